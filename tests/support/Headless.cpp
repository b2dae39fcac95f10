/*
 * Sets up the surroundings a test runs in: a drawing device without a window on screen, a
 * temporary game folder, a controlled clock and key input. The folder and the clock work through
 * process-wide settings, the game root and the clock hooks, which their constructors install and
 * their destructors take back. Nested scratch folders must end in reverse order of creation, since
 * each puts back the root it found.
 */
#include "support/Headless.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"

namespace testsupport {

bool EnsureHeadlessDevice() {
    static bool ready = [] {
        sys::SetHeadless(true);
        gfx::InitOptions o;
        o.headless = true;
        o.title = "test";
        if (!gfx::Init(o)) return false;
        DX3DM::CreateFonts();
        return true;
    }();
    return ready && gfx::Ready();
}

ScratchFolder::ScratchFolder() {
    // A folder of its own (mkdtemp), so that runs at once never share one.
    std::string pattern = (std::filesystem::temp_directory_path() / "temples-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    path_ = pattern;
    // Readable by others, as a folder made the usual way (a test runs the
    // game as another user in it).
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                            std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                            std::filesystem::perms::others_exec);
    previousRoot_ = gamefs::Root();
    gamefs::SetRoot(path_);
}

ScratchFolder::~ScratchFolder() {
    gamefs::SetRoot(previousRoot_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path ScratchFolder::Write(const std::string& relative, const std::string& data) const {
    std::string rel = relative;
    // The game path \def\a.vrw becomes def/a.vrw; with its leading slash it would count as
    // absolute, and path_ / rel would drop path_.
    for (char& c : rel)
        if (c == '\\') c = '/';
    while (!rel.empty() && rel[0] == '/') rel.erase(0, 1);
    std::filesystem::path p = path_ / rel;
    std::filesystem::create_directories(p.parent_path());
    gamefs::WriteAtomic(p, data);
    return p;
}

FakeClock::FakeClock() {
    sys::ClockHooks hooks;
    hooks.nowMicros = [this] { return nowUs_ += stepUs_; };
    // Lateness goes into the clock and the total but not into the list: asked for 2000 with 500
    // late, the clock moves 2500 and sleeps_ gets 2000.
    hooks.sleepMicros = [this](int64_t us) {
        if (us <= 0) return;
        nowUs_ += us + lateUs_;
        sleptUs_ += us + lateUs_;
        sleeps_.push_back(us);
    };
    sys::SetClockHooks(hooks);
}

// The hooks hold a pointer to this object, so they have to go before it does.
FakeClock::~FakeClock() { sys::SetClockHooks({}); }

void HoldKey(int vk) {
    sys::InjectKey(vk, true);
    sys::DoEvents();
}

void ReleaseKey(int vk) {
    sys::InjectKey(vk, false);
    sys::DoEvents();
}

bool WriteSolidPng(const std::filesystem::path& file, int width, int height, uint32_t argb) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<uint32_t> px(static_cast<size_t>(width) * height, argb);
    return gfx::SavePng(file, px, width, height, false);
}

}  // namespace testsupport
