// The game in a real window on an X server (Xvfb): the player's path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/Files.h"
#include "support/Headless.h"
#include "support/Process.h"
#include "support/Xvfb.h"

namespace {

using testsupport::Quote;

// Where the 640 x 480 picture lies on a screen in full screen: scaled by the
// larger factor that fits, the aspect kept, centred.
struct Placement {
    double scale, left, top;
};
Placement FullScreenPlacement(int w, int h) {
    double scale = std::min(w / 640.0, h / 480.0);
    return {scale, (w - 640 * scale) / 2, (h - 480 * scale) / 2};
}

// Pixels of the picture that the screen shows (within a small tolerance per
// channel) when the screen is scaled back: the centre of every picture pixel
// is looked up on the screen.
int MatchingPixels(const std::vector<uint32_t>& screen, int w, int h, const std::vector<uint32_t>& picture) {
    Placement at = FullScreenPlacement(w, h);
    int same = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            int sx = static_cast<int>(at.left + (x + 0.5) * at.scale);
            int sy = static_cast<int>(at.top + (y + 0.5) * at.scale);
            if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
            uint32_t a = screen[static_cast<size_t>(sy) * w + sx], b = picture[static_cast<size_t>(y) * 640 + x];
            bool close = true;
            for (int shift : {0, 8, 16})
                close = close && std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) <= 12;
            same += close;
        }
    return same;
}

// The screen outside the picture: every pixel black.
int LitPixelsAround(const std::vector<uint32_t>& screen, int w, int h) {
    Placement at = FullScreenPlacement(w, h);
    int lit = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool inside = x >= at.left - 1 && x < at.left + 640 * at.scale + 1 && y >= at.top - 1 &&
                          y < at.top + 480 * at.scale + 1;
            if (!inside && (screen[static_cast<size_t>(y) * w + x] & 0xFFFFFF) != 0) ++lit;
        }
    return lit;
}

// Full screen (the start without a settings file) on X servers of several
// sizes, with no window manager: the window's picture scaled back is the
// headless picture of the same frame, so a crop, an offset or a stretch
// fails.
class Window : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Window, TheTitleFillsTheScreenWithItsAspectKept) {
    if (!testsupport::HaveXTools()) {
        if (std::getenv("CI")) FAIL() << "Xvfb, xwd and xwininfo are needed (scripts/install-deps installs them)";
        GTEST_SKIP() << "no Xvfb here";
    }
    const auto [screenW, screenH] = GetParam();
    testsupport::ScratchFolder dir;
    ASSERT_TRUE(testsupport::MakeFixture(dir.Path()));
    // the headless picture of frame 60
    auto headless = dir.Path() / "headless.png";
    auto h = testsupport::RunCommand(Quote(testsupport::GameBinary()) + " --root " + Quote(dir.Path().string()) +
                                     " --headless --no-pace --frames 60 --shot 60:" + Quote(headless.string()));
    ASSERT_EQ(h.status, 0) << h.output;

    testsupport::Xvfb xvfb(dir.Path(), screenW, screenH);
    ASSERT_FALSE(xvfb.Display().empty()) << xvfb.Log();
    const std::string d = xvfb.Display();

    auto shot = dir.Path() / "shot.png";
    auto dump = dir.Path() / "screen.xwd";
    auto log = dir.Path() / "game.log";
    // about 6 seconds of paced frames in a window (no --headless); the screen
    // is read once the game has written its own picture of frame 60 (the
    // title stands still, so later frames show the same). Leaks are not
    // looked for in this run: the X server's GL driver, which SDL loads for
    // the window and unloads at the end, keeps memory that LeakSanitizer
    // cannot name once it is unloaded (the headless runs check the game's
    // own code for leaks).
    testsupport::RunCommand("( env -u SDL_VIDEODRIVER DISPLAY=" + d +
                            " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " +
                            Quote(testsupport::GameBinary()) +
                            " --root " + Quote(dir.Path().string()) + " --frames 400 --shot 60:" +
                            Quote(shot.string()) + " >" + Quote(log.string()) + " 2>&1; echo $? >" +
                            Quote((dir.Path() / "status").string()) + " ) >/dev/null 2>&1 &");
    for (int i = 0; i < 600 && !gamefs::Exists(shot); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto tree = testsupport::RunCommand("DISPLAY=" + d + " xwininfo -root -tree");
    auto grab = testsupport::RunCommand("DISPLAY=" + d + " xwd -root -silent -out " + Quote(dump.string()));
    for (int i = 0; i < 600 && !gamefs::Exists(dir.Path() / "status"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));

    ASSERT_TRUE(gamefs::Exists(dir.Path() / "status")) << "the game did not end";
    EXPECT_EQ(gamefs::ReadAll(dir.Path() / "status").value_or(""), "0\n") << *gamefs::ReadAll(log);
    EXPECT_NE(tree.output.find("七つの神殿"), std::string::npos) << tree.output;
    ASSERT_EQ(grab.status, 0) << grab.output;
    int w = 0, hgt = 0;
    std::vector<uint32_t> screen;
    ASSERT_TRUE(testsupport::ReadXwd(dump, w, hgt, screen));
    ASSERT_EQ(w, screenW);
    ASSERT_EQ(hgt, screenH);
    // somewhere on the screen is the title's sky: many bluish pixels
    int blue = 0;
    for (uint32_t p : screen)
        if ((p & 0xFF) >= 45 && (p & 0xFF) > ((p >> 16) & 0xFF) + 30) ++blue;
    EXPECT_GT(blue, 640 * 480 / 4);
    int sw = 0, sh = 0;
    std::vector<uint32_t> own, picture;
    ASSERT_TRUE(testsupport::ReadPng(shot, sw, sh, own));
    EXPECT_EQ(sw, 640);
    ASSERT_TRUE(testsupport::ReadPng(headless, sw, sh, picture));
    ASSERT_EQ(sw, 640);
    ASSERT_EQ(sh, 480);
    EXPECT_GE(MatchingPixels(screen, w, hgt, picture), 640 * 480 * 99 / 100);
    EXPECT_EQ(LitPixelsAround(screen, w, hgt), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Window,
                         ::testing::Values(std::pair{800, 600}, std::pair{1280, 1024}, std::pair{1920, 1080}),
                         [](const auto& row) {
                             return std::to_string(row.param.first) + "x" + std::to_string(row.param.second);
                         });

}  // namespace
