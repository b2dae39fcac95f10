// The title, the settings screen and a new game in whole-program runs on
// the placeholder folder, driven by key scripts and seen through shots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/SaveFixture.h"
#include "support/Headless.h"
#include "support/Process.h"

namespace {

using testsupport::Quote;

struct Shot {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * 640 + x]; }
    // Pixels in a box that look like the placeholder cursor (pale blue,
    // red and green alike).
    int CursorPixels(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = At(x, y);
                const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
                if (b > 240 && r > 140 && r - g < 10 && g - r < 10) ++n;
            }
        return n;
    }
};

int Brightness(uint32_t p) { return static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)); }

class TitleRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::MakeFixture(dir.Path())); }
    // Runs the game with a key script and shots "frame:name", and reads them.
    testsupport::CommandResult Run(const std::string& keys, int frames, const std::vector<std::string>& shots) {
        dir.Write("keys.txt", keys);
        std::string args = "--headless --no-pace --seed 1 --frames " + std::to_string(frames) + " --keys " +
                           Quote((dir.Path() / "keys.txt").string());
        for (const std::string& s : shots) {
            const size_t colon = s.find(':');
            args += " --shot " + s.substr(0, colon + 1) + Quote((dir.Path() / s.substr(colon + 1)).string());
        }
        return testsupport::RunCommand(Quote(testsupport::GameBinary()) + " --root " +
                                       Quote(dir.Path().string()) + " " + args);
    }
    Shot Read(const std::string& name) {
        Shot s;
        EXPECT_TRUE(testsupport::ReadPng(dir.Path() / name, s.w, s.h, s.px)) << name;
        if (s.px.size() != 640u * 480u) s.px.assign(640u * 480u, 0);
        return s;
    }
    testsupport::ScratchFolder dir;
};

TEST_F(TitleRun, TheTitleShowsItsPictureAndTheCursorBesideTheRow) {
    auto r = Run("40 Down down\n42 Down up\n", 60, {"38:row1.png", "55:row2.png"});
    ASSERT_EQ(r.status, 0) << r.output;
    const Shot row1 = Read("row1.png"), row2 = Read("row2.png");
    // The night sky of the picture, faded in whole.
    const uint32_t sky = row1.At(20, 20);
    EXPECT_GT(sky & 255, (sky >> 16) & 255);
    EXPECT_EQ(sky, row2.At(20, 20));
    // New game (row 1, no save yet), then settings: the markers move down a row.
    EXPECT_GT(row1.CursorPixels(200, 330, 300, 355), 20);
    EXPECT_EQ(row1.CursorPixels(200, 355, 300, 380), 0);
    EXPECT_GT(row2.CursorPixels(200, 355, 300, 380), 20);
    EXPECT_GT(row2.CursorPixels(340, 360, 440, 385), 20);
}

TEST_F(TitleRun, SettingsAreChangedWrittenAndTheTitleShowsAgain) {
    // Down to settings and in; then on the music row Right, the sound row
    // Left twice, the effects row Left, the difficulty row Right; on to the
    // first row and out.
    const std::string keys =
        "40 Down down\n42 Down up\n"
        "50 Return down\n52 Return up\n"
        "60 Right down\n62 Right up\n"          // music 0 -> 1000
        "70 Down down\n72 Down up\n"            // row 3
        "80 Left down\n82 Left up\n"            // sound -1000
        "84 Left down\n86 Left up\n"            // -2000
        "90 Down down\n92 Down up\n"            // row 4
        "94 Down down\n96 Down up\n"            // row 5
        "98 Down down\n100 Down up\n"           // row 6
        "102 Left down\n104 Left up\n"          // effects level 0 -> 2
        "110 Down down\n112 Down up\n"          // row 7
        "114 Down down\n116 Down up\n"          // row 8
        "118 Down down\n120 Down up\n"          // row 9
        "122 Right down\n124 Right up\n"        // difficulty 0 -> 1
        "130 Down down\n132 Down up\n"          // row 10
        "134 Down down\n136 Down up\n"          // row 1
        "140 Return down\n142 Return up\n";
    auto r = Run(keys, 200, {"38:title.png", "125:settings.png", "190:again.png"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(savetest::Lines(dir.Path() / "SAVE/config.ine"),
              (std::vector<std::string>{"1000", "-2000", "0", "#FALSE#", "2", "0,0,0,0,0", "0", "1", "#FALSE#", "1"}));
    const Shot title = Read("title.png"), settings = Read("settings.png"), again = Read("again.png");
    // The settings show the title picture darkened, the title shows it whole.
    EXPECT_LT(Brightness(settings.At(20, 20)), Brightness(title.At(20, 20)));
    EXPECT_EQ(again.At(20, 20), title.At(20, 20));
    EXPECT_EQ(again.At(320, 240), title.At(320, 240));
}

TEST_F(TitleRun, NewGameReachesTheField) {
    auto r = Run("40 Return down\n42 Return up\n", 120, {"38:title.png", "110:field.png"});
    ASSERT_EQ(r.status, 0) << r.output;
    const Shot title = Read("title.png"), field = Read("field.png");
    EXPECT_NE(field.At(20, 200), title.At(20, 200));
    // The opening's monologue in the bottom window (the placeholder's
    // blue), in place of the head-up display.
    int blue = 0;
    for (int x = 200; x < 570; ++x) {
        const uint32_t p = field.At(x, 430);
        if ((p & 255) > ((p >> 8) & 255) + 10 && (p & 255) > ((p >> 16) & 255) + 10) ++blue;
    }
    EXPECT_GT(blue, 180);
    EXPECT_EQ(field.At(150, 17) & 0xFFFFFF, 0u) << "no hit-point bar while the scene plays";
    // The black bars of the field frame.
    EXPECT_EQ(field.At(320, 470) & 0xFFFFFF, 0u);
}

}  // namespace
