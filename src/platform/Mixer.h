// The sound device under the sound effects and the music: sound buffers and
// one music track at a time, through SDL_mixer.
//
// The game speaks in the units of its original sound layers: sound volumes
// in hundredths of a decibel (-10000 silent, 0 full), pans from -10000 (left
// only) to 10000 (right only), music levels from 0 (silent) to 10000 (full).
// Only the SDL backend converts them; tests replace the backend with one that
// records the calls and their numbers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace mixer {

// A loaded sound: 0 is none.
using SoundHandle = int32_t;
// A loaded music track: negative is none.
using MusicHandle = int16_t;

class Backend {
public:
    virtual ~Backend() = default;

    // Opens the sound device; false when there is none.
    virtual bool OpenDevice() = 0;
    // Stops and frees every sound and track, and closes the device.
    virtual void CloseDevice() = 0;

    // 0 when the file is missing or not a sound, or no device is open. The
    // SDL backend takes checked WAV files alone (see SoundFile.h) and names
    // a refused file once on stderr.
    virtual SoundHandle LoadSound(const std::filesystem::path& file) = 0;
    virtual void FreeSound(SoundHandle sound) = 0;
    virtual void SetSoundVolume(SoundHandle sound, int32_t hundredthsOfDecibel) = 0;
    virtual void SetSoundPan(SoundHandle sound, int32_t pan) = 0;
    // Plays the sound; a sound still playing goes on (it is not restarted).
    virtual void PlaySound(SoundHandle sound, bool looped) = 0;
    virtual void StopSound(SoundHandle sound) = 0;
    // Sounds playing now.
    virtual int PlayingSounds() = 0;

    // Negative when the file cannot be loaded or no device is open. The SDL
    // backend takes Ogg Vorbis alone and names a refused file once.
    virtual MusicHandle LoadMusic(const std::filesystem::path& file) = 0;
    // A count other than 0 makes the track repeat.
    virtual void SetMusicLoop(MusicHandle track, int32_t count) = 0;
    virtual void SetMusicVolume(MusicHandle track, int32_t level) = 0;
    virtual void PlayMusic(MusicHandle track) = 0;
    // Moves the volume from one level to another over the time; the track
    // keeps playing at the level it reaches.
    virtual void FadeMusic(MusicHandle track, int32_t from, int32_t to, int32_t milliseconds) = 0;
    // Stops the track and frees what it loaded.
    virtual void ReleaseMusic(MusicHandle track) = 0;
    // Frees the handle itself.
    virtual void DeleteMusic(MusicHandle track) = 0;
    // True while a track is playing.
    virtual bool MusicPlaying() { return false; }
};

// Why the SDL_mixer backend's last OpenDevice failed (SDL's own words);
// empty after a success.
const std::string& DeviceError();

// The backend in use: the SDL_mixer one unless a test set another.
Backend& Current();
// Replaces the backend (tests); null returns to the SDL_mixer one.
void SetBackend(Backend* backend);
// Forgets which files the SDL_mixer backend has named as refused, so that
// they are named again (tests and fuzzing, which leave nothing behind an
// input).
void ForgetRefusedSounds();

// Environment variable naming the SDL audio driver to open instead of the
// usual one (headless runs use "dummy"); a driver that does not exist makes
// the sound device fail, which is how tests force that failure.
inline constexpr const char* kAudioDriverVariable = "TEMPLES_AUDIO_DRIVER";

// ---- conversions of the SDL backend ----
// SDL_mixer volume 0 to 128 of hundredths of a decibel (-10000 and below
// silent).
int ChunkVolume(int32_t hundredthsOfDecibel);
// Left and right levels 0 to 255 of a pan: the far side is attenuated by
// the pan's hundredths of a decibel.
void PanLevels(int32_t pan, uint8_t& left, uint8_t& right);
// SDL_mixer music volume 0 to 128 of a level 0 to 10000.
int MusicVolume(int32_t level);

// A straight volume ramp from one level to another over a time.
class VolumeRamp {
public:
    // Holds a level, no ramp.
    void Set(int32_t level);
    void Start(int32_t from, int32_t to, int64_t milliseconds, int64_t now);
    int32_t Level(int64_t now) const;
    bool Running(int64_t now) const;

private:
    int32_t from_ = 10000, to_ = 10000;
    int64_t start_ = 0, length_ = 0;
};

}  // namespace mixer
