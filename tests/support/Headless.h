// Shared test helpers: a headless drawing device, a scratch game folder, a
// fake clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Opens the headless device once for the whole test run (SDL's dummy video
// driver with the software renderer), with the fonts. True when ready.
bool EnsureHeadlessDevice();

// A fresh empty folder under the system's temporary folder, removed when the
// object goes away; also made the game folder while it lives.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    // Writes a file under the folder (game path or plain relative path).
    std::filesystem::path Write(const std::string& relative, const std::string& data) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previousRoot_;
};

// A clock that only moves when told to, or when the game sleeps (or, when
// asked, a little at every reading, like a slow machine). Counts in
// microseconds; the whole-millisecond calls read and move it in milliseconds.
class FakeClock {
public:
    FakeClock();
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    void Advance(int64_t ms) { nowUs_ += ms * 1000; }
    void AdvanceMicros(int64_t us) { nowUs_ += us; }
    // Every reading of the clock moves it on by this much first.
    void StepEveryReading(int64_t ms) { stepUs_ = ms * 1000; }
    // Every sleep lasts this much longer than asked (a late wake-up).
    void SleepsLonger(int64_t us) { lateUs_ = us; }
    int64_t Now() const { return nowUs_ / 1000; }
    int64_t NowMicros() const { return nowUs_; }
    int64_t Slept() const { return sleptUs_ / 1000; }
    int64_t SleptMicros() const { return sleptUs_; }
    // The lengths of the sleeps, in microseconds, in order.
    const std::vector<int64_t>& Sleeps() const { return sleeps_; }

private:
    int64_t nowUs_ = 1000 * 1000;
    int64_t stepUs_ = 0;
    int64_t lateUs_ = 0;
    int64_t sleptUs_ = 0;
    std::vector<int64_t> sleeps_;
};

// A key (virtual-key code) pressed or let go, as the window would report it.
void HoldKey(int vk);
void ReleaseKey(int vk);

// Writes a PNG picture of one colour (ARGB) for fixtures.
bool WriteSolidPng(const std::filesystem::path& file, int width, int height, uint32_t argb);

}  // namespace testsupport
