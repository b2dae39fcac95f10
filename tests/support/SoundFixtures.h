// Sound files written by tests (and the fuzz seeds): WAV files of any
// header, and real Ogg Vorbis tracks made with the Vorbis encoder.
#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// The fields of a WAV file's format chunk; the data chunk holds `frames`
// frames of a quiet tone unless dataSize says otherwise.
struct WaveSpec {
    uint16_t format = 1;  // 1 PCM, 3 float
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint32_t frames = 2205;
    int64_t blockAlign = -1;  // -1: channels * bits / 8
    int64_t dataSize = -1;    // -1: the samples' size; else the size written (the samples stay)
};
std::string WaveBytes(const WaveSpec& spec);

// An Ogg Vorbis stream of a tone (of amplitude 0 to 1; 0 is silence); empty
// when the encoder fails. The placeholder tool writes its music with it too.
std::string OggVorbisBytes(double seconds, int rate = 22050, int channels = 2, double amplitude = 0.25);

}  // namespace testsupport
