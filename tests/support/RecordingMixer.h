// A stand-in for the sound device that records every call with its numbers.
// Sounds and tracks load when their file exists.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Mixer.h"

namespace testsupport {

// Turns the calls made on the mixer, apart from the PlayingSounds query, into lines of text in the
// order they came, so that a test compares strings instead of listening. The lines gather in one
// shared list, which both Take and TakePlayed empty. Handles are numbered by the object itself,
// and the load lines tie each number to its file. The object is the mixer's backend from its
// construction to its destruction, so it has to outlive the code that plays sound, and a second
// one alive beside it would take its place.
class RecordingMixer final : public mixer::Backend {
public:
    RecordingMixer() { mixer::SetBackend(this); }
    ~RecordingMixer() override { mixer::SetBackend(nullptr); }

    std::vector<std::string> calls;
    // Set to false before the device is opened to play through a machine without sound; the "open"
    // line is recorded either way.
    bool deviceWorks = true;

    // The calls recorded since the last Take, and forgets them.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // Swapping with a fresh vector hands the lines over and leaves the list empty in one step.
        out.swap(calls);
        return out;
    }
    // The files of the sounds played since the last Take ("def/a.vrw"), in
    // order; the sounds' loads are remembered from call to call.
    std::vector<std::string> TakePlayed() {
        std::vector<std::string> played;
        // Draining through Take means that the other lines, such as volumes and stops, are dropped
        // by this call.
        for (const std::string& c : Take()) {
            const size_t arrow = c.find(" -> ");
            // For "load def/a.vrw -> 3" the arrow is at 14, so the handle is the text from 18,
            // "3", and the file the 9 characters from 5. A load line that an earlier Take carried
            // off is not seen here, and its sound would then be listed as an empty name.
            if (c.rfind("load ", 0) == 0) soundFiles_[c.substr(arrow + 4)] = c.substr(5, arrow - 5);
            if (c.rfind("play ", 0) == 0) played.push_back(soundFiles_[c.substr(5)]);
        }
        return played;
    }

    bool OpenDevice() override {
        calls.push_back("open");
        return deviceWorks;
    }
    void CloseDevice() override { calls.push_back("close"); }
    mixer::SoundHandle LoadSound(const std::filesystem::path& file) override {
        bool ok = gamefs::IsRegularFile(file);
        // Sounds count from 1 because 0 is the answer for a missing file; a failed load uses up no
        // number.
        mixer::SoundHandle h = ok ? nextSound_++ : 0;
        calls.push_back("load " + Relative(file) + " -> " + std::to_string(h));
        return h;
    }
    void FreeSound(mixer::SoundHandle s) override { calls.push_back("free " + std::to_string(s)); }
    void SetSoundVolume(mixer::SoundHandle s, int32_t v) override {
        calls.push_back("volume " + std::to_string(s) + " " + std::to_string(v));
    }
    void SetSoundPan(mixer::SoundHandle s, int32_t p) override {
        calls.push_back("pan " + std::to_string(s) + " " + std::to_string(p));
    }
    void PlaySound(mixer::SoundHandle s, bool looped) override {
        // The two words keep looped sounds out of TakePlayed, which looks for "play " only.
        calls.push_back((looped ? "loop " : "play ") + std::to_string(s));
    }
    void StopSound(mixer::SoundHandle s) override { calls.push_back("stop " + std::to_string(s)); }
    int PlayingSounds() override { return 0; }

    mixer::MusicHandle LoadMusic(const std::filesystem::path& file) override {
        bool ok = gamefs::IsRegularFile(file);
        // Tracks count from 0, so a failed load is -1 here and not 0 as for sounds.
        mixer::MusicHandle h = ok ? nextTrack_++ : -1;
        calls.push_back("music " + Relative(file) + " -> " + std::to_string(h));
        return h;
    }
    void SetMusicLoop(mixer::MusicHandle t, int32_t n) override {
        calls.push_back("music-loop " + std::to_string(t) + " " + std::to_string(n));
    }
    void SetMusicVolume(mixer::MusicHandle t, int32_t v) override {
        calls.push_back("music-volume " + std::to_string(t) + " " + std::to_string(v));
    }
    void PlayMusic(mixer::MusicHandle t) override { calls.push_back("music-play " + std::to_string(t)); }
    void FadeMusic(mixer::MusicHandle t, int32_t from, int32_t to, int32_t ms) override {
        calls.push_back("music-fade " + std::to_string(t) + " " + std::to_string(from) + " " + std::to_string(to) +
                        " " + std::to_string(ms));
    }
    void ReleaseMusic(mixer::MusicHandle t) override { calls.push_back("music-release " + std::to_string(t)); }
    void DeleteMusic(mixer::MusicHandle t) override { calls.push_back("music-delete " + std::to_string(t)); }

private:
    // The file as a path under the game folder ("def/a.vrw").
    static std::string Relative(const std::filesystem::path& file) {
        // Works on the text of the paths alone, so a file that does not exist still gets its name
        // in the line.
        return file.lexically_relative(gamefs::Root()).generic_string();
    }
    std::map<std::string, std::string> soundFiles_;  // handle -> file
    mixer::SoundHandle nextSound_ = 1;
    mixer::MusicHandle nextTrack_ = 0;
};

}  // namespace testsupport
