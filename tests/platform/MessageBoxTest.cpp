// Message boxes a player can read and close: the text broken into lines of
// a readable width, the box closed by Return and Escape where no window
// manager gives it the focus, and never waited for without end.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/Sys.h"
#include "support/Headless.h"
#include "support/Process.h"
#include "support/Xvfb.h"

namespace {

struct WrapCase {
    const char* name;
    const char* text;
    int columns;
    const char* shown;
};

const WrapCase kWrapCases[] = {
    {"a short text stays one line", "no display", 60, "no display"},
    {"a line ends at the last space that fits", "aaa bbb ccc", 7, "aaa bbb\nccc"},
    {"a space exactly at the width", "aaa bbb", 3, "aaa\nbbb"},
    {"the spaces at a break are dropped", "aaa   bbb", 4, "aaa\nbbb"},
    {"a word wider than a line is cut between characters", "abcdefghij", 4, "abcd\nefgh\nij"},
    {"a Japanese character takes two columns", "あいうえお", 6, "あいう\nえお"},
    {"full-width forms take two columns", "ＡＢＣ", 4, "ＡＢ\nＣ"},
    {"no line starts with a closing mark", "あいう。えお", 6, "あい\nう。え\nお"},
    {"a character is never cut inside", "ééé", 2, "éé\né"},
    {"line breaks of the text stay", "one\ntwo\r\nthree", 60, "one\ntwo\nthree"},
    {"a line break at the end stays", "one\n", 60, "one\n"},
    {"a width below one wide character puts one on a line", "あい", 1, "あ\nい"},
    {"nothing", "", 60, ""},
};

TEST(MessageBoxText, IsBrokenIntoLinesOfTheWidth) {
    for (const WrapCase& c : kWrapCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sys::WrapMessageText(c.text, c.columns), c.shown);
    }
}

// The longest start-up failure: every line within 60 columns, the remedy
// whole on one line, and no word lost.
TEST(MessageBoxText, TheSoundFailureReadsWholeInLinesOfSixtyColumns) {
    const std::string text =
        "no sound device could be opened (SDL: ALSA: Couldn't open audio device: No such file or directory; "
        "pulseaudio: Connection refused; pipewire: no such device); to play without sound, start the game with "
        "TEMPLES_AUDIO_DRIVER=dummy";
    const std::string shown = sys::WrapMessageText(text);
    std::istringstream lines(shown);
    std::string line, joined;
    int count = 0;
    bool remedyWhole = false;
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_LE(line.size(), 60u) << line;
        EXPECT_FALSE(line.empty());
        remedyWhole = remedyWhole || line.find("TEMPLES_AUDIO_DRIVER=dummy") != std::string::npos;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_GE(count, 4);
    EXPECT_TRUE(remedyWhole) << shown;
    EXPECT_EQ(joined, text);
}

TEST(MessageBoxKeys, ReturnAndEscapeCloseTheBox) {
    const uint32_t flags = sys::MessageBoxButtonFlags();
    EXPECT_NE(flags & SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0u);
    EXPECT_NE(flags & SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0u);
}

// Keys pressed on an X server through its test extension (libXtst, loaded
// when there).
class FakeKeyboard {
public:
    explicit FakeKeyboard(const std::string& display) {
        x11_ = dlopen("libX11.so.6", RTLD_NOW);
        xtst_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11_ || !xtst_) return;
        open_ = reinterpret_cast<void* (*)(const char*)>(dlsym(x11_, "XOpenDisplay"));
        keycode_ = reinterpret_cast<unsigned char (*)(void*, unsigned long)>(dlsym(x11_, "XKeysymToKeycode"));
        flush_ = reinterpret_cast<int (*)(void*)>(dlsym(x11_, "XFlush"));
        close_ = reinterpret_cast<int (*)(void*)>(dlsym(x11_, "XCloseDisplay"));
        fake_ = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(dlsym(xtst_, "XTestFakeKeyEvent"));
        motion_ = reinterpret_cast<int (*)(void*, int, int, int, unsigned long)>(dlsym(xtst_, "XTestFakeMotionEvent"));
        if (open_ && keycode_ && flush_ && close_ && fake_ && motion_) dpy_ = open_(display.c_str());
    }
    ~FakeKeyboard() {
        if (dpy_) close_(dpy_);
        if (xtst_) dlclose(xtst_);
        if (x11_) dlclose(x11_);
    }
    bool Ready() const { return dpy_ != nullptr; }
    // Without a window manager the keys go to the window under the pointer.
    void PointAt(int x, int y) {
        motion_(dpy_, -1, x, y, 0);
        flush_(dpy_);
    }
    void Press(unsigned long keysym) {
        const unsigned code = keycode_(dpy_, keysym);
        fake_(dpy_, code, 1, 0);
        fake_(dpy_, code, 0, 0);
        flush_(dpy_);
    }

private:
    void* x11_ = nullptr;
    void* xtst_ = nullptr;
    void* dpy_ = nullptr;
    void* (*open_)(const char*) = nullptr;
    unsigned char (*keycode_)(void*, unsigned long) = nullptr;
    int (*flush_)(void*) = nullptr;
    int (*close_)(void*) = nullptr;
    int (*fake_)(void*, unsigned, int, unsigned long) = nullptr;
    int (*motion_)(void*, int, int, int, unsigned long) = nullptr;
};

constexpr unsigned long kReturnKey = 0xFF0D, kEscapeKey = 0xFF1B;

// The game shows its boxes on its own thread; a test shows them on a thread
// of its own, whose SDL error state SDL frees only when told to.
template <class Show>
bool ShownOnItsOwnThread(Show show) {
    const bool closed = show();
    SDL_TLSCleanup();
    return closed;
}

// A box on a virtual X server without a window manager.
class MessageBoxOnX : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::HaveXTools()) {
            if (std::getenv("CI")) FAIL() << "Xvfb, xwd and xwininfo are needed (scripts/install-deps installs them)";
            GTEST_SKIP() << "no Xvfb here";
        }
        xvfb_ = std::make_unique<testsupport::Xvfb>(dir_.Path(), 1024, 768);
        ASSERT_FALSE(xvfb_->Display().empty()) << xvfb_->Log();
        const char* old = std::getenv("DISPLAY");
        oldDisplay_ = old ? old : "";
        hadDisplay_ = old != nullptr;
        setenv("DISPLAY", xvfb_->Display().c_str(), 1);
        wasHeadless_ = sys::Headless();
        sys::SetHeadless(false);
    }
    void TearDown() override {
        sys::SetMessageBoxTimeLimit(0);
        sys::SetHeadless(wasHeadless_);
        if (hadDisplay_) setenv("DISPLAY", oldDisplay_.c_str(), 1);
        else unsetenv("DISPLAY");
        xvfb_.reset();
    }
    // Whether a window of the caption is on the screen.
    bool BoxShown(const std::string& caption) {
        auto tree = testsupport::RunCommand("DISPLAY=" + xvfb_->Display() + " xwininfo -root -tree");
        return tree.output.find(caption) != std::string::npos;
    }
    struct Geometry {
        int w = 0, h = 0, left = 0, top = 0;
    };
    // Every window of exactly that caption on the screen ("name": ()  WxH+X+Y).
    std::vector<Geometry> WindowsNamed(const std::string& caption) {
        auto tree = testsupport::RunCommand("DISPLAY=" + xvfb_->Display() + " xwininfo -root -tree");
        std::vector<Geometry> found;
        const std::string name = "\"" + caption + "\"";
        for (size_t at = tree.output.find(name); at != std::string::npos; at = tree.output.find(name, at + 1)) {
            Geometry g;
            const size_t size = tree.output.find(')', at);
            if (size != std::string::npos &&
                std::sscanf(tree.output.c_str() + size + 1, " %dx%d+%d+%d", &g.w, &g.h, &g.left, &g.top) == 4)
                found.push_back(g);
        }
        return found;
    }
    // The centre of the caption's window.
    bool BoxCentre(const std::string& caption, int& x, int& y) {
        const std::vector<Geometry> windows = WindowsNamed(caption);
        if (windows.empty()) return false;
        x = windows[0].left + windows[0].w / 2;
        y = windows[0].top + windows[0].h / 2;
        return true;
    }
    // The box shown from a thread of its own; whether it was closed, when it ends.
    static std::future<bool> Show(const std::string& text, const std::string& caption) {
        return std::async(std::launch::async, [text, caption] {
            return ShownOnItsOwnThread([&] { return sys::ShowMessageBox(text, sys::MsgIcon::Critical, caption); });
        });
    }
    // A busy machine may take its time to put the box up: looked for over
    // a quarter of a minute.
    bool WaitForBox(const std::string& caption) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < until) {
            if (BoxShown(caption)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    testsupport::ScratchFolder dir_;
    std::unique_ptr<testsupport::Xvfb> xvfb_;
    std::string oldDisplay_;
    bool hadDisplay_ = false;
    bool wasHeadless_ = false;
};

TEST_F(MessageBoxOnX, AKeyClosesTheBox) {
    FakeKeyboard keys(xvfb_->Display());
    if (!keys.Ready()) GTEST_SKIP() << "no X test extension library (libXtst) here";
    sys::SetMessageBoxTimeLimit(30000);
    for (unsigned long key : {kReturnKey, kEscapeKey}) {
        SCOPED_TRACE(key == kReturnKey ? "Return" : "Escape");
        const std::string caption = key == kReturnKey ? "box closed by Return" : "box closed by Escape";
        auto show = [&] { return Show("press a key", caption); };
        // SDL puts the box up from a copy of this process; a copy made while
        // another thread held a lock can hang before it shows anything, and
        // the box's time limit then ends it: such a box is shown again.
        auto box = show();
        bool shown = WaitForBox(caption);
        for (int again = 0; again < 2 && !shown; ++again) {
            ASSERT_EQ(box.wait_for(std::chrono::seconds(40)), std::future_status::ready);
            EXPECT_FALSE(box.get()) << "a box nobody saw was reported closed";
            box = show();
            shown = WaitForBox(caption);
        }
        ASSERT_TRUE(shown);
        int x = 0, y = 0;
        ASSERT_TRUE(BoxCentre(caption, x, y));
        keys.PointAt(x, y);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the box draws itself first
        // a box still mapping itself on a busy machine misses a key: pressed
        // again until it goes
        const auto pressed = std::chrono::steady_clock::now();
        for (int i = 0; i < 40 && box.wait_for(std::chrono::milliseconds(500)) != std::future_status::ready; ++i) {
            keys.PointAt(x, y);
            keys.Press(key);
        }
        ASSERT_EQ(box.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        EXPECT_TRUE(box.get());
        EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(25));
        EXPECT_FALSE(BoxShown(caption));
    }
}

TEST_F(MessageBoxOnX, ABoxNobodyClosesEndsItsWaitAndGoes) {
    // long enough for the box to come up on a busy machine before its time
    // runs out
    sys::SetMessageBoxTimeLimit(4000);
    const std::string caption = "box nobody closes";
    // On a loaded machine the box may come up late and be gone again before
    // a look finds it; that it shows at all is the key test's business. Here
    // the wait must end by itself, after its time, and take the box with it.
    // SDL's copy of this process that shows the box can also fail at once
    // when the X server is slow to take it (among many tests at a time): such
    // a box, never seen and ended before its time, is shown again.
    auto start = std::chrono::steady_clock::now();
    bool failedAtOnce = true;
    for (int attempt = 0; attempt < 3 && failedAtOnce; ++attempt) {
        start = std::chrono::steady_clock::now();
        auto box = Show("nobody reads this", caption);
        bool seen = false;
        while (!(seen = BoxShown(caption)) && box.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        }
        ASSERT_EQ(box.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_FALSE(box.get());  // not closed by anyone: the caller writes the words to stderr
        failedAtOnce = !seen && std::chrono::steady_clock::now() - start < std::chrono::milliseconds(3900);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3900));
    // the X server forgets the ended box's window a moment later
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        gone = !BoxShown(caption);
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(gone);
}

// The game itself on the X server, its start-up failing once its window is
// open (no sound device): the box is shown, nobody closes it, and the game
// ends by itself after the box's time limit (long enough for a look to find
// the box on a busy machine), with its one line on stderr.
TEST_F(MessageBoxOnX, TheGameEndsAfterAStartUpFailureNobodyReads) {
    ASSERT_TRUE(testsupport::MakeFixture(dir_.Path() / "game"));
    const auto start = std::chrono::steady_clock::now();
    auto run = std::async(std::launch::async, [&] {
        return testsupport::RunCommand(
            "env -u SDL_VIDEODRIVER DISPLAY=" + xvfb_->Display() + " TEMPLES_AUDIO_DRIVER=nosuch " +
            sys::kMessageBoxSecondsVariable + "=4 ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" timeout 90 " +
            testsupport::Quote(testsupport::GameBinary()) + " --root " +
            testsupport::Quote((dir_.Path() / "game").string()) + " --frames 50 2>&1");
    });
    // the box: a window of the game's caption narrower than the game's own
    bool boxSeen = false;
    for (int i = 0; i < 200 && !boxSeen; ++i) {
        for (const Geometry& g : WindowsNamed("七つの神殿")) boxSeen = boxSeen || (g.w > 0 && g.w < 640);
        if (!boxSeen) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(run.wait_for(std::chrono::seconds(100)), std::future_status::ready);
    const auto result = run.get();
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(result.status, 1) << result.output;  // not the 124 of the timeout
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_NE(result.output.find("temples: no sound device could be opened"), std::string::npos) << result.output;
}

}  // namespace
