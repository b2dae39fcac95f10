// Shared test helpers: a headless drawing device, a scratch game folder, a
// fake clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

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

// A clock that only moves when told to, or when the game sleeps.
class FakeClock {
public:
    FakeClock();
    ~FakeClock();
    void Advance(int64_t ms) { now_ += ms; }
    int64_t Now() const { return now_; }
    int64_t Slept() const { return slept_; }

private:
    int64_t now_ = 1000;
    int64_t slept_ = 0;
};

// A key (virtual-key code) pressed or let go, as the window would report it.
void HoldKey(int vk);
void ReleaseKey(int vk);

// Writes a PNG picture of one colour (ARGB) for fixtures.
bool WriteSolidPng(const std::filesystem::path& file, int width, int height, uint32_t argb);

}  // namespace testsupport
