// Checks of the sound files before they reach the mixer's decoders.
//
// Sound effects are WAV files of plain samples: their header is checked
// (one or two channels, a usable sample rate, 8- to 32-bit integer or 32-bit
// float samples, a data chunk that the file holds) and the mixer is given a
// clean copy with nothing but the format and the samples. Music is Ogg
// Vorbis alone: a file whose first page does not hold a sound Vorbis
// identification header is no music, whatever decoders the mixer has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace soundfile {

// The largest sound-effect file read.
inline constexpr uint64_t kMaxWaveFileBytes = 128ull << 20;
// Sample rates taken, in hertz.
inline constexpr uint32_t kMinRate = 1000;
inline constexpr uint32_t kMaxRate = 192000;
// The longest sound effect taken, in seconds (the mixer holds it whole,
// converted to its own rate).
inline constexpr uint32_t kMaxWaveSeconds = 600;

struct WaveFormat {
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    bool floating = false;
    uint64_t frames = 0;
};

// Checks a WAV file. True with `clean` set to the same sound as a minimal
// WAV file (a 16-byte format chunk and the whole sample frames of the data
// chunk); false with the reason.
bool CleanWave(std::string_view file, std::string& clean, WaveFormat* format = nullptr,
               std::string* error = nullptr);

// How much of a file's start IsOggVorbis needs at most.
inline constexpr size_t kOggHeadBytes = 27 + 255 + 30;

// Checks the start of a music file: an Ogg page that begins a stream and
// holds the whole Vorbis identification header (version 0, one or two
// channels, a usable rate, valid block sizes). False with the reason.
bool IsOggVorbis(std::string_view head, std::string* error = nullptr);

}  // namespace soundfile
