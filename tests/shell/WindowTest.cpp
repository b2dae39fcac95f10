// The game in a real window on an X server (Xvfb): the player's path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/Files.h"
#include "support/Headless.h"
#include "support/Process.h"

namespace {

using testsupport::Quote;

// Reads an X window dump (xwd) of a true-colour screen into ARGB pixels.
bool ReadXwd(const std::filesystem::path& file, int& w, int& h, std::vector<uint32_t>& argb) {
    auto data = gamefs::ReadAll(file);
    if (!data || data->size() < 100) return false;
    auto u32 = [&](size_t i) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(data->data()) + i * 4;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    };
    uint32_t headerSize = u32(0), bpp = u32(11), bytesPerLine = u32(12), ncolors = u32(19), byteOrder = u32(7);
    w = static_cast<int>(u32(4));
    h = static_cast<int>(u32(5));
    const size_t bytesPerPixel = bpp / 8;
    if ((bpp != 24 && bpp != 32) || bytesPerLine < static_cast<uint32_t>(w) * bytesPerPixel) return false;
    size_t start = headerSize + static_cast<size_t>(ncolors) * 12;
    if (data->size() < start + static_cast<size_t>(bytesPerLine) * h) return false;
    argb.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(data->data()) + start +
                                     static_cast<size_t>(y) * bytesPerLine + static_cast<size_t>(x) * bytesPerPixel;
            // least significant byte first (blue, green, red) or the other way
            uint32_t v = byteOrder == 0 ? (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]
                                        : (uint32_t(p[bytesPerPixel - 3]) << 16) | (uint32_t(p[bytesPerPixel - 2]) << 8) |
                                              p[bytesPerPixel - 1];
            argb[static_cast<size_t>(y) * w + x] = v | 0xFF000000u;
        }
    return true;
}

TEST(Window, TheTitleShowsInARealWindow) {
    if (testsupport::RunCommand("command -v Xvfb && command -v xwd && command -v xwininfo").status != 0) {
        if (std::getenv("CI")) FAIL() << "Xvfb, xwd and xwininfo are needed (scripts/install-deps installs them)";
        GTEST_SKIP() << "no Xvfb here";
    }
    testsupport::ScratchFolder dir;
    ASSERT_TRUE(testsupport::MakeFixture(dir.Path()));
    const int display = 90 + static_cast<int>(::getpid() % 500);
    const std::string d = ":" + std::to_string(display);
    auto xvfbLog = dir.Path() / "xvfb.log";
    testsupport::RunCommand("Xvfb " + d + " -screen 0 800x600x24 -nolisten tcp >" + Quote(xvfbLog.string()) +
                            " 2>&1 & echo $! >" + Quote((dir.Path() / "xvfb.pid").string()));
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    for (int i = 0; i < 100 && !gamefs::Exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(gamefs::Exists(socket)) << *gamefs::ReadAll(xvfbLog);

    auto shot = dir.Path() / "shot.png";
    auto dump = dir.Path() / "screen.xwd";
    auto log = dir.Path() / "game.log";
    // about 6 seconds of paced frames in a window (no --headless); the screen
    // is read once the game has written its own picture of frame 60. Leaks
    // are not looked for in this run: the X server's GL driver, which SDL
    // loads for the window and unloads at the end, keeps memory that
    // LeakSanitizer cannot name once it is unloaded (the headless runs check
    // the game's own code for leaks).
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
    testsupport::RunCommand("kill $(cat " + Quote((dir.Path() / "xvfb.pid").string()) + ")");

    ASSERT_TRUE(gamefs::Exists(dir.Path() / "status")) << "the game did not end";
    EXPECT_EQ(gamefs::ReadAll(dir.Path() / "status").value_or(""), "0\n") << *gamefs::ReadAll(log);
    EXPECT_NE(tree.output.find("七つの神殿"), std::string::npos) << tree.output;
    ASSERT_EQ(grab.status, 0) << grab.output;
    int w = 0, h = 0;
    std::vector<uint32_t> screen;
    ASSERT_TRUE(ReadXwd(dump, w, h, screen));
    ASSERT_EQ(w, 800);
    // somewhere on the screen is the title's sky: many bluish pixels
    int blue = 0;
    for (uint32_t p : screen)
        if ((p & 0xFF) >= 45 && (p & 0xFF) > ((p >> 16) & 0xFF) + 30) ++blue;
    EXPECT_GT(blue, 640 * 480 / 4);
    int sw = 0, sh = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(testsupport::ReadPng(shot, sw, sh, px));
    EXPECT_EQ(sw, 640);
}

}  // namespace
