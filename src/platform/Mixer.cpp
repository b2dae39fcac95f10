/*
 * Converts the game's decibel, pan and level units to SDL_mixer's ranges and plays sounds and
 * music through them. Callers reach a backend through Current(), which is the single SdlBackend
 * unless SetBackend put another in its place. OpenDevice has to succeed before anything loads.
 * After that, handles from the load calls index the maps of sounds and tracks, and calls with
 * unknown handles do nothing. Volumes, pans and fades are stored with the sound or track and also
 * sent to the mixer if it is playing. Music fades are advanced by an SDL timer on its own thread,
 * so the track state is guarded by musicMutex_.
 */
#include "platform/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/Basic.h"
#include "platform/sdl/QuietStderr.h"
#include "platform/Files.h"
#include "platform/SoundFile.h"

namespace mixer {

// ---- conversions ----

int ChunkVolume(int32_t hundredthsOfDecibel) {
    if (hundredthsOfDecibel <= -10000) return 0;
    if (hundredthsOfDecibel >= 0) return MIX_MAX_VOLUME;
    // A loss of 2000 hundredths (20 dB) is a factor of 10^-1, so -2000 gives 128 * 0.1 = 12.8
    // before conversion to a whole number.
    return std::clamp<int>(vb::CInt(MIX_MAX_VOLUME * std::pow(10.0, hundredthsOfDecibel / 2000.0)), 0,
                           MIX_MAX_VOLUME);
}

// Only the side away from the pan is lowered; the near side stays at 255. A pan of 2000 gives
// right 255 and left 255 * 0.1 = 25.5 before conversion, and a pan of 0 leaves both at 255.
void PanLevels(int32_t pan, uint8_t& left, uint8_t& right) {
    pan = std::clamp<int32_t>(pan, -10000, 10000);
    auto attenuated = [](int32_t hdb) -> uint8_t {
        // The formula would still leave a trace at full pan, so the far side is cut to exact
        // silence here.
        if (hdb >= 10000) return 0;
        return static_cast<uint8_t>(std::clamp<int>(vb::CInt(255 * std::pow(10.0, -hdb / 2000.0)), 0, 255));
    };
    left = pan > 0 ? attenuated(pan) : 255;
    right = pan < 0 ? attenuated(-pan) : 255;
}

int MusicVolume(int32_t level) {
    level = std::clamp<int32_t>(level, 0, 10000);
    return vb::CInt(level * static_cast<double>(MIX_MAX_VOLUME) / 10000.0);
}

void VolumeRamp::Set(int32_t level) {
    from_ = to_ = level;
    length_ = 0;
}

void VolumeRamp::Start(int32_t from, int32_t to, int64_t milliseconds, int64_t now) {
    from_ = from;
    to_ = to;
    start_ = now;
    // A negative time counts as 0, which makes the ramp jump straight to its target.
    length_ = std::max<int64_t>(milliseconds, 0);
}

int32_t VolumeRamp::Level(int64_t now) const {
    // With no ramp running, a time before the start gives the first level and any other time the
    // target. After Set both are equal, so a stale start_ does not matter.
    if (!Running(now)) return now < start_ ? from_ : to_;
    double t = static_cast<double>(now - start_) / static_cast<double>(length_);
    // Linear in between: from 0 to 10000 over 2000 ms, 500 ms after the start t is 0.25 and the
    // level 2500.
    return vb::CLng(from_ + (to_ - from_) * t);
}

// The end itself is excluded, so at start_ + length_ Level returns exactly to_. The length test
// also keeps Level from dividing by 0.
bool VolumeRamp::Running(int64_t now) const { return length_ > 0 && now >= start_ && now - start_ < length_; }

// ---- the SDL_mixer backend ----

namespace {

// A steady clock, so that a change of the system time cannot make a fade jump or stall.
int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string g_deviceError;

class SdlBackend final : public Backend {
public:
    bool OpenDevice() override {
        if (open_) return true;
        g_deviceError.clear();
        // SDL reads its driver variable while the audio subsystem starts, so this must come before
        // SDL_InitSubSystem. An empty value counts as unset.
        if (const char* driver = std::getenv(kAudioDriverVariable); driver && *driver)
            SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        bool started;
        {
            // the sound library's own lines while SDL tries the devices
            sys::QuietStderr quiet;
            started = SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER) == 0;
        }
        if (!started) {
            g_deviceError = SDL_GetError();
            return false;
        }
        // Not fatal: without the decoder the device still opens and WAV sounds still play.
        if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
            std::fprintf(stderr, "sound device: no Ogg Vorbis decoder (%s)\n", Mix_GetError());
        bool opened;
        {
            sys::QuietStderr quiet;
            opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        }
        if (!opened) {
            // The message is copied before the shutdown calls below, which could replace it. They
            // undo the earlier steps, so a later OpenDevice starts afresh.
            g_deviceError = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
            return false;
        }
        Mix_AllocateChannels(kChannels);
        open_ = true;
        // If no timer can be made, timer_ is 0 and the device still counts as open, but nothing
        // then moves a fade along between calls.
        timer_ = SDL_AddTimer(kRampTickMs, &SdlBackend::RampTick, this);
        return true;
    }

    void CloseDevice() override {
        if (!open_) return;
        // The timer goes first, while the tracks still exist. The lock is not held here; a tick
        // that is already running takes it by itself.
        if (timer_) SDL_RemoveTimer(timer_);
        timer_ = 0;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Chunks and music must be freed before Mix_CloseAudio and Mix_Quit, and the maps emptied
        // so that old handles find nothing.
        for (auto& [h, s] : sounds_) Mix_FreeChunk(s.chunk);
        sounds_.clear();
        {
            std::lock_guard<std::mutex> lock(musicMutex_);
            for (auto& [h, t] : tracks_) Mix_FreeMusic(t.music);
            tracks_.clear();
            playing_ = -1;
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
        open_ = false;
    }

    // ---- sounds ----

    SoundHandle LoadSound(const std::filesystem::path& file) override {
        if (!open_ || file.empty()) return 0;
        // Only a checked WAV reaches the mixer, as a clean copy of its format
        // and samples: its own loader takes any format it knows, and some
        // malformed ones make it ask for impossible allocations.
        std::optional<std::string> data = ReadSmall(file, soundfile::kMaxWaveFileBytes);
        if (!data) return 0;  // missing: plays nothing, as ever
        std::string clean, why;
        if (!soundfile::CleanWave(*data, clean, nullptr, &why)) {
            Refused(file, why);
            return 0;
        }
        data.reset();
        // The memory stream only borrows the bytes of clean, which must live until the call
        // returns; the chunk has its own sample buffer. The final 1 makes the mixer close the
        // stream, on failure too.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clean.data(), static_cast<int>(clean.size())), 1);
        if (!chunk) {
            Refused(file, Mix_GetError());
            return 0;
        }
        SoundHandle h = nextSound_++;
        if (nextSound_ <= 0) nextSound_ = 1;
        // Creates the entry with the defaults of Sound: full volume, centred and on no channel.
        sounds_[h].chunk = chunk;
        return h;
    }

    void FreeSound(SoundHandle sound) override {
        auto it = sounds_.find(sound);
        if (it == sounds_.end()) return;
        // Halts the channel only if it still plays this chunk, since another sound may have taken
        // it over. The chunk is freed after that.
        if (PlayingOn(it->second) >= 0) Mix_HaltChannel(it->second.channel);
        Mix_FreeChunk(it->second.chunk);
        sounds_.erase(it);
    }

    void SetSoundVolume(SoundHandle sound, int32_t hundredthsOfDecibel) override {
        Sound* s = Find(sound);
        if (!s) return;
        // Kept even when the sound is silent, because PlaySound applies the stored value to
        // whichever channel it gets.
        s->volume = ChunkVolume(hundredthsOfDecibel);
        if (int ch = PlayingOn(*s); ch >= 0) Mix_Volume(ch, s->volume);
    }

    void SetSoundPan(SoundHandle sound, int32_t pan) override {
        Sound* s = Find(sound);
        if (!s) return;
        PanLevels(pan, s->left, s->right);
        if (int ch = PlayingOn(*s); ch >= 0) Mix_SetPanning(ch, s->left, s->right);
    }

    void PlaySound(SoundHandle sound, bool looped) override {
        Sound* s = Find(sound);
        if (!s || PlayingOn(*s) >= 0) return;
        int ch = Mix_GroupAvailable(-1);
        if (ch < 0) {
            // An argument of -1 only asks for the current count. The pool grows by 16 at a time
            // from 32 up to 256; at 256 the next step would be 272, over the limit.
            int more = Mix_AllocateChannels(-1) + 16;
            if (more > kMaxChannels) return;  // too many sounds at once: this one is dropped
            Mix_AllocateChannels(more);
            ch = Mix_GroupAvailable(-1);
            if (ch < 0) return;
        }
        // Volume and panning belong to the channel, which may have carried another sound, so both
        // are set before each start.
        Mix_Volume(ch, s->volume);
        Mix_SetPanning(ch, s->left, s->right);
        // The last argument counts extra repeats: 0 plays once, -1 repeats without end. The
        // channel is remembered only if playback started.
        if (Mix_PlayChannel(ch, s->chunk, looped ? -1 : 0) < 0) return;
        s->channel = ch;
    }

    void StopSound(SoundHandle sound) override {
        Sound* s = Find(sound);
        if (!s) return;
        if (int ch = PlayingOn(*s); ch >= 0) Mix_HaltChannel(ch);
        s->channel = -1;
    }

    int PlayingSounds() override { return open_ ? Mix_Playing(-1) : 0; }

    // ---- music ----

    MusicHandle LoadMusic(const std::filesystem::path& file) override {
        if (!open_ || file.empty()) return -1;
        // Music is Ogg Vorbis alone, whatever the mixer could decode: a file
        // that is none is refused like a missing one.
        std::optional<std::string> head = ReadHead(file, soundfile::kOggHeadBytes);
        if (!head) return -1;
        std::string why;
        if (!soundfile::IsOggVorbis(*head, &why)) {
            Refused(file, why);
            return -1;
        }
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        // The type is given outright, so the mixer does not guess the format. The final 1 hands it
        // the stream to close.
        Mix_Music* music = rw ? Mix_LoadMUSType_RW(rw, MUS_OGG, 1) : nullptr;
        if (!music) {
            Refused(file, Mix_GetError());
            return -1;
        }
        // Taken only after the slow file work, so loading does not hold up the timer thread.
        std::lock_guard<std::mutex> lock(musicMutex_);
        // The search starts after the last handle given out and skips those in use, going from
        // 32767 back to 0. Handles therefore stay non-negative, and -1 can mean none.
        MusicHandle h = nextTrack_;
        while (tracks_.count(h)) h = static_cast<MusicHandle>(h == INT16_MAX ? 0 : h + 1);
        nextTrack_ = static_cast<MusicHandle>(h == INT16_MAX ? 0 : h + 1);
        tracks_[h].music = music;
        return h;
    }

    void SetMusicLoop(MusicHandle track, int32_t count) override {
        std::lock_guard<std::mutex> lock(musicMutex_);
        // The flag is read when PlayMusic starts the track, so a change during playback counts
        // from the next start.
        if (auto it = tracks_.find(track); it != tracks_.end()) it->second.loop = count != 0;
    }

    void SetMusicVolume(MusicHandle track, int32_t level) override {
        std::lock_guard<std::mutex> lock(musicMutex_);
        auto it = tracks_.find(track);
        if (it == tracks_.end()) return;
        // Set also ends a fade in progress; otherwise the next tick would overwrite this volume.
        it->second.ramp.Set(level);
        if (track == playing_) Mix_VolumeMusic(MusicVolume(level));
    }

    void PlayMusic(MusicHandle track) override {
        std::lock_guard<std::mutex> lock(musicMutex_);
        auto it = tracks_.find(track);
        if (it == tracks_.end()) return;
        Mix_VolumeMusic(MusicVolume(it->second.ramp.Level(NowMs())));
        // For music the count is the number of plays, so once is 1 here and not 0 as for a
        // channel. playing_ is not cleared when a track ends by itself, so it names the last one
        // started.
        if (Mix_PlayMusic(it->second.music, it->second.loop ? -1 : 1) == 0) playing_ = track;
    }

    void FadeMusic(MusicHandle track, int32_t from, int32_t to, int32_t milliseconds) override {
        std::lock_guard<std::mutex> lock(musicMutex_);
        auto it = tracks_.find(track);
        if (it == tracks_.end()) return;
        int64_t now = NowMs();
        // The fade runs by the clock even if the track is not playing; PlayMusic then starts at
        // the level reached by that time.
        it->second.ramp.Start(from, to, milliseconds, now);
        if (track == playing_) Mix_VolumeMusic(MusicVolume(it->second.ramp.Level(now)));
    }

    void ReleaseMusic(MusicHandle track) override {
        std::lock_guard<std::mutex> lock(musicMutex_);
        auto it = tracks_.find(track);
        if (it == tracks_.end()) return;
        if (track == playing_) {
            Mix_HaltMusic();
            playing_ = -1;
        }
        Mix_FreeMusic(it->second.music);
        tracks_.erase(it);
    }

    void DeleteMusic(MusicHandle) override {}  // the handle went with ReleaseMusic

    bool MusicPlaying() override { return open_ && Mix_PlayingMusic() != 0; }

    void ForgetRefused() { refused_.clear(); }

private:
    static constexpr int kChannels = 32;
    static constexpr int kMaxChannels = 256;
    static constexpr Uint32 kRampTickMs = 20;

    struct Sound {
        Mix_Chunk* chunk = nullptr;
        int channel = -1;  // the channel it last played on
        int volume = MIX_MAX_VOLUME;
        uint8_t left = 255, right = 255;
    };
    struct Track {
        Mix_Music* music = nullptr;
        bool loop = false;
        VolumeRamp ramp;
    };

    // Names a sound or track that was refused, once per file for the run.
    void Refused(const std::filesystem::path& file, const std::string& why) {
        // The insert reports true only for a name not yet in the set, which limits the message to
        // one per file.
        if (refused_.insert(file.string()).second)
            std::fprintf(stderr, "sound not loaded: %s (%s)\n", file.string().c_str(), why.c_str());
    }
    // The whole file when it is no larger than the limit (a larger one is
    // named and read as missing); nothing when it cannot be read.
    std::optional<std::string> ReadSmall(const std::filesystem::path& file, uint64_t limit) {
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(file, ec);
        if (ec) return std::nullopt;
        if (size > limit) {
            Refused(file, "file of " + std::to_string(size) + " bytes: too large");
            return std::nullopt;
        }
        return gamefs::ReadAll(file, limit);
    }
    // The first bytes of a file (fewer when it is shorter); nothing when it
    // is missing.
    static std::optional<std::string> ReadHead(const std::filesystem::path& file, size_t bytes) {
        if (!gamefs::IsRegularFile(file)) return std::nullopt;
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::string head(bytes, '\0');
        in.read(head.data(), static_cast<std::streamsize>(bytes));
        // A short file sets the stream's fail state, but gcount still tells how many bytes
        // arrived, and the padding is cut off.
        head.resize(static_cast<size_t>(in.gcount()));
        return head;
    }

    // The pointer stays valid while other sounds come and go, as map entries do not move, but not
    // past the removal of this one.
    Sound* Find(SoundHandle h) {
        auto it = sounds_.find(h);
        return it == sounds_.end() ? nullptr : &it->second;
    }
    // The channel the sound is still playing on, or -1.
    static int PlayingOn(const Sound& s) {
        // A channel number alone proves nothing, since channels are reused: it must be active and
        // still hold this sound's chunk.
        if (s.channel < 0 || !Mix_Playing(s.channel) || Mix_GetChunk(s.channel) != s.chunk) return -1;
        return s.channel;
    }

    // Runs on SDL's timer thread: carries a running fade forward.
    static Uint32 RampTick(Uint32 interval, void* self) {
        auto* b = static_cast<SdlBackend*>(self);
        std::lock_guard<std::mutex> lock(b->musicMutex_);
        auto it = b->tracks_.find(b->playing_);
        if (it != b->tracks_.end()) {
            int64_t now = NowMs();
            int v = MusicVolume(it->second.ramp.Level(now));
            // Once a fade is over, an unchanged volume is not sent again every 20 ms. The first
            // tick after the end still sends the final level if it differs from the last one sent.
            if (v != b->lastVolume_ || it->second.ramp.Running(now)) {
                Mix_VolumeMusic(v);
                b->lastVolume_ = v;
            }
        }
        // Returning the interval makes SDL call again after the same time; returning 0 would end
        // the timer.
        return interval;
    }

    bool open_ = false;
    SDL_TimerID timer_ = 0;
    std::map<SoundHandle, Sound> sounds_;
    SoundHandle nextSound_ = 1;
    std::mutex musicMutex_;  // the tracks are shared with the timer thread
    std::map<MusicHandle, Track> tracks_;
    MusicHandle nextTrack_ = 0;
    MusicHandle playing_ = -1;
    // No real volume is -1, so the first tick with a track sends its volume.
    int lastVolume_ = -1;
    std::set<std::string> refused_;
};

SdlBackend& Sdl() {
    static SdlBackend backend;
    return backend;
}

// Not owned: whoever sets a backend keeps it alive until it is replaced.
Backend* g_backend = nullptr;

}  // namespace

const std::string& DeviceError() { return g_deviceError; }

Backend& Current() { return g_backend ? *g_backend : Sdl(); }
// Goes to the SDL backend even while another one is set.
void ForgetRefusedSounds() { Sdl().ForgetRefused(); }
void SetBackend(Backend* backend) { g_backend = backend; }

}  // namespace mixer
