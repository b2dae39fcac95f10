// A new game's first minutes through the game binary on the placeholder
// folder, replayed from tests/replays/opening.keys with the random numbers
// seeded: the title's New game, the first dream entered from the start room,
// played on its stage and left for the clearing, tia's monologue advanced key by key, chapter 1
// and ten healing items, into the rest house and back, onto the record book:
// its hint, the save screen in save mode and a save. Seen from outside, by
// the state log, shots and the save the game writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OpeningReplay.h"
#include "gamedata/FILELOAD_Save.h"
#include "platform/Files.h"
#include "support/Headless.h"
#include "support/Process.h"
#include "support/Replay.h"

namespace {

struct Picture {
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * 640 + x]; }
    // Pixels of a row that look like the placeholder windows' blue.
    int WindowPixels(int y, int x0, int x1) const {
        int n = 0;
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = At(x, y);
            const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (b > g + 10 && b > r + 10) ++n;
        }
        return n;
    }
    // The placeholder face's skin around a point.
    bool SkinAt(int x, int y) const {
        const uint32_t p = At(x, y);
        return ((p >> 16) & 255) > 200 && ((p >> 8) & 255) > 170 && ((p >> 8) & 255) < 230 && (p & 255) < 200;
    }
};

class OpeningReplay : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::MakeFixture(dir.Path())); }
    Picture Read(const std::string& name) {
        Picture p;
        int w = 0, h = 0;
        EXPECT_TRUE(testsupport::ReadPng(dir.Path() / name, w, h, p.px)) << name;
        if (p.px.size() != 640u * 480u) p.px.assign(640u * 480u, 0);
        return p;
    }
    testsupport::ScratchFolder dir;
};

TEST_F(OpeningReplay, ANewGamesFirstMinutes) {
    const std::string keys = testsupport::ReplayKeys("opening.keys");
    ASSERT_FALSE(keys.empty()) << "tests/replays/opening.keys";
    // the monologue's first message typed out; the book's hint; the field
    // after the save screen
    const testsupport::ReplayRun run = testsupport::RunReplay(
        dir.Path(), keys, hometest::kOpeningDone + 20, hometest::kOpeningSeed,
        {"2640:monologue.png", "3790:hint.png", std::to_string(hometest::kOpeningDone) + ":field.png"});
    hometest::ExpectOpening(run);

    // Every picture, sound and script these minutes ask for is in the folder.
    for (const char* name : {"epb1", "tiaF4", "tiaF5", "tiaF1b", "elsF2", "ptiakam2", "pelssta1", "pelsend1", "damF1",
                             "kira1", "tiaTOKU1", "tiakam1", "tiawaz", "itm"})
        EXPECT_EQ(run.result.output.find(name), std::string::npos) << name << ": " << run.result.output;

    // The monologue's window at the bottom with tia's face at its left; the
    // hint's with the notice face at its right; none over the field.
    const Picture monologue = Read("monologue.png"), hint = Read("hint.png"), field = Read("field.png");
    EXPECT_GT(monologue.WindowPixels(430, 200, 570), 180);
    EXPECT_GT(hint.WindowPixels(430, 80, 440), 180);
    EXPECT_LT(field.WindowPixels(430, 200, 570), 50);
    EXPECT_TRUE(monologue.SkinAt(134, 388));
    EXPECT_FALSE(monologue.SkinAt(518, 388));
    EXPECT_TRUE(hint.SkinAt(518, 388));
    EXPECT_FALSE(hint.SkinAt(134, 388));

    // The first dream saved the map's state as it left the start room.
    EXPECT_TRUE(gamefs::Exists(dir.Path() / "SAVE" / "MAP" / "dat-1" / "MP1.vrm"));

    // The save in slot 1 holds the clearing, tia alone, chapter 1, ten
    // healing items and the hint's flag.
    const auto text = gamefs::ReadAll(dir.Path() / "SAVE" / "MAP" / "dat1" / "data.vrm");
    ASSERT_TRUE(text) << "slot 1 saved";
    FILELOAD::SaveData saved;
    std::string error;
    ASSERT_TRUE(FILELOAD::ParseSaveData(*text, saved, &error)) << error;
    EXPECT_EQ(saved.MapName, "安らぎの森");
    EXPECT_EQ(saved.RoomX, 3);
    EXPECT_EQ(saved.RoomY, 3);
    EXPECT_NEAR(saved.LeaderX, 540, 45);
    EXPECT_EQ(saved.LeaderY, 280);
    EXPECT_EQ(saved.LeaderIndex, 1);
    EXPECT_EQ(saved.CompanionIndex, 0);
    EXPECT_EQ(saved.ProgressCounters[1], 1);
    EXPECT_EQ(saved.Owned[15][1], 10);
    EXPECT_EQ(saved.StoryFlags[83], 1);
}

}  // namespace
