// The temple gardens through the real main loop, headless, on the
// placeholder game folder, with injected keys and fixed random numbers:
// from the south-west forest into the ground garden's (8, 1), whose arrival
// plays once; at the staircase head the entrance plays, and down the stairs
// the party reaches the ground temple; from the north-west forest into the
// light garden's (1, 4), whose rooms without an up exit show the odd look.
// The neighbouring maps are one-room modules of the test's own.
#include <string>

#include "scenario/home/HomeForestRunFixture.h"

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

// A flat room with one way out.
void OneRoom(const char* name, int16_t x, int16_t y, int16_t modMAP::RoomRecord::*exit) {
    modMAP::MapName = name;
    modMAP::MapMaxX = 8;
    modMAP::MapMaxY = 8;
    modMAP::RoomRecord& room = modMAP::RoomGrid[x][y];
    room = modMAP::RoomRecord{};
    room.*exit = 2;
    room.WaterLevel = -400;
    room.HazardDepth = -600;
    modMAP::BuildCursorX = x;
    modMAP::BuildCursorY = y;
    modMAP::AddHeightBox(0, 104, 0, 48, 0);
    modMAP::AddHeightBox(0, 104, 0, 15, 500);
    modMAP::AddHeightBox(0, 104, 45, 48, 500);
}
void NoMonsters() {}
void SouthWestForest() { OneRoom("南西の森", 1, 1, &modMAP::RoomRecord::ExitLeft); }
void NorthWestForest() { OneRoom("北西の森", 5, 1, &modMAP::RoomRecord::ExitRight); }
void GroundTemple() { OneRoom("地神殿", 6, 3, &modMAP::RoomRecord::ExitRight); }

class GardensRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        testing::internal::CaptureStderr();
        StartNewGame();
        modMAP::ReplaceMapModule(3, {NoMonsters, SouthWestForest, nullptr, nullptr});
        modMAP::ReplaceMapModule(5, {NoMonsters, NorthWestForest, nullptr, nullptr});
        modMAP::ReplaceMapModule(24, {NoMonsters, GroundTemple, nullptr, nullptr});
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* missing : {"tiaF5", "tiaTOKU1", "tiacom1", "ZI-sinO1", "SH-sin2", "SH-sin12", "SU-sin01"})
            EXPECT_EQ(err.find(missing), std::string::npos) << "the fixture has it: " << err;
        modMAP::ClearMapModuleReplacements();
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    static void EnterMapAt(int16_t map, int16_t x, int16_t y, float x0, float y0) {
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        modMAP::BuildMapByNumber(map);
        ActorX[1] = x0;
        ActorY[1] = y0;
        modMAP::EnterRoom();
    }
    static bool SceneWithin(int passes) {
        for (int p = 0; p < passes && hensu::TalkMode != 1; ++p) FormVM::RendPass();
        return hensu::TalkMode == 1;
    }
};

TEST_F(GardensRun, FromTheForestThroughTheGroundGardenDownIntoTheTemple) {
    for (int i = 1; i <= 5; ++i) ActorTable[i].State = i == 1 ? 1 : 0;  // tia alone
    EnterMapAt(3, 1, 1, 200, 300);
    Passes(70);
    ASSERT_TRUE(HoldUntil(sys::VK_LEFT, [] { return modMAP::MapName == "地神殿外庭"; })) << "off the left edge";
    EXPECT_EQ(modMAP::RoomX, 8);
    EXPECT_EQ(modMAP::RoomY, 1);
    ASSERT_TRUE(SceneWithin(200)) << "the arrival plays on entry";
    EXPECT_EQ(QueuedMessages().size(), 2u);
    EXPECT_EQ(PlayScene(true).size(), 2u);
    EXPECT_EQ(hensu::ProgressCounters[3], 3);

    // back into (8, 1): nothing plays again
    EnterMapAt(6, 8, 1, 500, 300);
    EXPECT_FALSE(SceneWithin(150)) << "the arrival once";

    // from the rise of (1, 3) over its left edge to the staircase head
    EnterMapAt(6, 1, 3, 300, 330);
    Passes(70);
    ASSERT_TRUE(HoldUntil(sys::VK_LEFT, [] { return modMAP::RoomX == 0; }, 600))
        << "at " << ActorX[1] << "," << ActorY[1];
    ASSERT_TRUE(SceneWithin(200)) << "the entrance plays at the stairs";
    EXPECT_EQ(QueuedMessages().size(), 3u);
    EXPECT_EQ(PlayScene(true).size(), 3u);
    EXPECT_EQ(hensu::ProgressCounters[3], 4);

    // down the steps past the pit line
    ASSERT_TRUE(HoldUntil(sys::VK_LEFT, [] { return modMAP::MapName == "地神殿"; }, 600))
        << "at " << ActorX[1] << "," << ActorY[1] << " height " << ActorHeight[1];
    EXPECT_EQ(modMAP::RoomX, 6);
    EXPECT_EQ(modMAP::RoomY, 3);
}

TEST_F(GardensRun, FromTheForestIntoTheLightGardenTheWallsShowTheOddLook) {
    EnterMapAt(5, 5, 1, 800, 300);
    Passes(70);
    ASSERT_TRUE(HoldUntil(sys::VK_RIGHT, [] { return modMAP::MapName == "光外庭"; })) << "off the right edge";
    EXPECT_EQ(modMAP::RoomX, 1);
    EXPECT_EQ(modMAP::RoomY, 4);
    EXPECT_EQ(ActorY[1], 260.0f);
    for (auto [x, y] : {std::pair{1, 1}, {1, 5}, {7, 1}}) {
        const modMAP::RoomRecord& r = modMAP::RoomGrid[x][y];
        bool odd = false;
        for (int i = 1; i <= r.BackTiles; ++i)
            odd = odd || (r.TileX[static_cast<size_t>(i)] == 220 && r.TileY[static_cast<size_t>(i)] == -50);
        EXPECT_TRUE(odd) << x << "," << y;
    }
    EXPECT_FALSE(SceneWithin(150)) << "no automatic event in the light garden";
}

}  // namespace
