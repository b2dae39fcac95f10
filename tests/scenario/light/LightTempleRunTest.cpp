// The light temple through the real main loop, headless, on the placeholder
// game folder, with injected keys and fixed random numbers: the garden's
// door leads into either shape by the setting and (1, 4)'s door back; on
// the first floor the leader climbs the steps of (4, 2) up to the second
// floor and falls through its shallow pit back down; the simple temple
// never leaves by height; (6, 4) stays walled with two lights and opens with
// three, where the guardian drops in and the room locks; the block layers
// before and behind the leader by depth; and a walk along the simple
// temple's row 4 and back.
#include <string>
#include <vector>

#include "scenario/home/HomeForestRunFixture.h"

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "platform/FrameGlobals.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/Gfx.h"
#include "platform/angouVOX.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"
#include "support/Process.h"

namespace {

using namespace ActorSlots;

// A garden of one room, (8, 4), whose right side leads into the temple.
void GardenMonsters() {}
void GardenBuild() {
    modMAP::MapName = modMAP::FindMapRow(10)->name;
    modMAP::MapMaxX = 8;
    modMAP::MapMaxY = 7;
    modMAP::RoomGrid[8][4].ExitLeft = 1;
    modMAP::RoomGrid[8][4].ExitRight = 2;
}

class LightTempleRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        testing::internal::CaptureStderr();
        StartNewGame();
        savedShape = ConfigFile::SimpleLightTemple;
        modMAP::ReplaceMapModule(10, {GardenMonsters, GardenBuild, nullptr, nullptr});
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* missing : {"ZI-sinL1", "ZI-sinL2", "ZI-sinL3", "SH-sinL1", "SH-sin14"})
            EXPECT_EQ(err.find(missing), std::string::npos) << "the fixture has it: " << err;
        ConfigFile::SimpleLightTemple = savedShape;
        modMAP::ClearMapModuleReplacements();
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    // The ground of the whole room at one height, as the block maze would
    // leave it under the leader.
    static void GroundEverywhere(int16_t height) {
        for (auto& column : modMAP::HeightGrid) column.fill(height);
    }
    static bool Until(int passes, bool (*done)()) {
        for (int p = 0; p < passes && !done(); ++p) FormVM::RendPass();
        return done();
    }
    bool savedShape = false;
};

TEST_F(LightTempleRun, TheGardensDoorLeadsIntoTheShapeTheSettingChooses) {
    for (bool simple : {false, true}) {
        SCOPED_TRACE(simple ? "simple" : "block maze");
        ConfigFile::SimpleLightTemple = simple;
        modMAP::BuildMapByNumber(10);
        EnterAt(8, 4, 900, 300);
        ActorX[1] = 640;
        int16_t right = 2;
        modMAP::ExitRoomToward(right);
        EXPECT_EQ(modMAP::MapName, simple ? "光神控" : "光神殿");
        EXPECT_EQ(modMAP::RoomX, 1);
        EXPECT_EQ(modMAP::RoomY, 4);
        EXPECT_EQ(ActorY[1], 260.0f) << "the depth the door sets";
        EXPECT_EQ(ActorX[1], 80.0f) << "the entry edge, kept";
        EXPECT_EQ(modMAP::CurrentRoom().Title, "光の神殿");
        Passes(70);
        // and back through (1, 4)'s left door
        int16_t left = 1;
        modMAP::ExitRoomToward(left);
        EXPECT_EQ(modMAP::MapName, modMAP::FindMapRow(10)->name);
        EXPECT_EQ(modMAP::RoomX, 8);
        EXPECT_EQ(modMAP::RoomY, 4);
        EXPECT_EQ(ActorX[1], 880.0f);
        EXPECT_EQ(ActorY[1], 280.0f);
    }
}

TEST_F(LightTempleRun, ABlocksTopLeadsUpAndAPitDropsBackDown) {
    modMAP::BuildMapByNumber(34);
    DATAWEPITEM::WeaponTable[17][5].Owned = 1;
    hensu::ProgressCounters[10] = 2;  // the hints seen
    // Up the steps of row 3 (low, middle, high block from the right),
    // jumping while walking left.
    EnterAt(4, 2, 800, 170);
    EXPECT_EQ(modMAP::HeightGrid[80][25], 50);
    float lastX = 0, lastY = 0;
    bool up = false;
    for (int p = 0; p < 900 && !up; ++p) {
        const float dy = 270 - ActorY[1];
        sys::InjectKey(sys::VK_DOWN, dy > 6);
        sys::InjectKey(sys::VK_UP, dy < -6);
        sys::InjectKey(sys::VK_LEFT, ActorX[1] > 230);
        sys::InjectKey('V', p % 30 < 2);
        lastX = ActorX[1];
        lastY = ActorY[1];
        FormVM::RendPass();
        up = modMAP::MapName == "光神殿2";
    }
    sys::ClearInjectedKeys();
    ASSERT_TRUE(up) << "up onto the second floor; at " << ActorX[1] << ", " << ActorY[1] << " height "
                    << ActorHeight[1];
    EXPECT_EQ(modMAP::RoomX, 4);
    EXPECT_EQ(modMAP::RoomY, 2);
    EXPECT_NEAR(ActorX[1], lastX, 12.0f) << "the same place, one floor up";
    EXPECT_NEAR(ActorY[1], lastY, 12.0f);
    EXPECT_GE(ActorX[1], 90.0f) << "on the high block's column";
    EXPECT_LT(ActorX[1], 380.0f);
    EXPECT_EQ(modMAP::CurrentRoom().PitDepth, -85);
    Passes(70);
    EXPECT_EQ(modMAP::MapName, "光神殿2") << "the platform holds; the second floor does not send the party up again";

    // Along row 3 into the shallow pit of column 3.
    ASSERT_TRUE(HoldUntil(sys::VK_RIGHT, [] { return modMAP::MapName == "光神殿"; }, 200))
        << "the fall ends on the first floor; at " << ActorX[1] << ", " << ActorY[1];
    EXPECT_EQ(modMAP::RoomX, 4);
    EXPECT_EQ(modMAP::RoomY, 2);
    EXPECT_LT(ActorHeight[1], -150.0f) << "dropping in from above";
    EXPECT_GT(ActorX[1], 370.0f);
    EXPECT_LT(ActorX[1], 670.0f) << "within the pit's column";
}

// (6, 4) with two lights: the hint plays and the right side stays walled;
// with the third the way opens, the guardian drops in and the room locks.
TEST_F(LightTempleRun, TheLightsRoomOpensWithThreeLightsAndTheGuardianDropsIn) {
    modMAP::BuildMapByNumber(34);
    DATAWEPITEM::WeaponTable[17][5].Owned = 1;
    hensu::ProgressCounters[10] = 2;
    hensu::StoryFlags[121] = hensu::StoryFlags[122] = 1;
    EnterAt(6, 4, 500, 270);
    EXPECT_EQ(hensu::TalkMode, 1) << "the voice bars the way";
    PlayScene(true);
    EXPECT_EQ(modMAP::HeightGrid[100][25], 800);
    EXPECT_FALSE(HoldUntil(sys::VK_RIGHT, [] { return modMAP::RoomX == 7; }, 150)) << "walled";
    EXPECT_EQ(ActorTable[5].State, 0) << "no guardian yet";

    hensu::StoryFlags[123] = 1;
    EnterAt(6, 4, 500, 270);
    EXPECT_EQ(modMAP::HeightGrid[100][25], 0) << "the right side open";
    EXPECT_EQ(hensu::StoryFlags[75], 1);
    EXPECT_EQ(ActorTable[5].Name, modMAP::MonsterTypes[20].Name) << "the guardian";
    PlayScene(true);
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 1) << "the room locks";
    EXPECT_EQ(modMAP::CurrentRoom().RespawnDelay, 500);
    Passes(120);
    EXPECT_GT(ActorHeight[5], -300.0f) << "it has dropped in";
    EXPECT_EQ(modMAP::CurrentRoom().Bgm, "sinLI");

    // Leaving and coming back starts nothing again.
    EnterAt(6, 4, 500, 270);
    EXPECT_EQ(hensu::TalkMode, 0);
}

// The block layers among the actors: the leader behind row 3's low block
// (depth 180, under layer 1) is hidden where it covers, and in front of it
// standing on the block (depth 300).
TEST_F(LightTempleRun, BlocksStandBeforeAndBehindTheLeaderByDepth) {
    modMAP::BuildMapByNumber(34);
    modMAP::RoomGrid[1][1].ExitUp = 0;
    modMAP::RoomGrid[1][1].ExitDown = 1;
    // Pure blue is the low block's colour on the fixture's sheet.
    auto blueAround = [](float x, float feet) {
        const std::vector<uint32_t> px = gfx::ReadBackBuffer();
        const int sx = static_cast<int>(x - modBackHyoziH::CameraX);
        int blue = 0, all = 0;
        for (int y = static_cast<int>(feet) - 24; y < static_cast<int>(feet) - 4; ++y)
            for (int dx = -6; dx <= 6; ++dx) {
                const uint32_t p = px.at(static_cast<size_t>(y) * 640 + static_cast<size_t>(sx + dx));
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                if (r < 12 && g < 12 && b > 40) ++blue;
                ++all;
            }
        return blue * 100 / all;
    };
    EnterAt(1, 1, 800, 180);
    Passes(3);
    EXPECT_EQ(ActorTable[11].State, 1) << "layer 1 stands among the actors";
    EXPECT_GE(blueAround(ActorX[1], ActorY[1] + ActorHeight[1]), 95) << "the block hides the leader's feet";

    EnterAt(1, 1, 800, 300);
    ActorHeight[1] = -50;
    Passes(5);
    EXPECT_EQ(modMAP::HeightGrid[80][30], 50);
    EXPECT_LT(blueAround(ActorX[1], ActorY[1] + ActorHeight[1]), 60) << "the leader stands before the block";
}

TEST_F(LightTempleRun, TheSimpleTempleNeverLeavesByHeight) {
    modMAP::BuildMapByNumber(37);
    EnterAt(3, 3, 500, 300);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 7; ++y) {
            const modMAP::RoomRecord& r = modMAP::RoomGrid[x][y];
            for (int b = 1; b <= r.HeightBoxes; ++b) {
                const int16_t h = r.HeightBox[b].BoxHeight;
                EXPECT_TRUE(h <= r.ExitGround || h > 400) << "(" << x << "," << y << ") box " << b
                                                          << ": ground to stand on above the exit ground";
            }
        }
    GroundEverywhere(300);
    Passes(30);
    EXPECT_EQ(modMAP::MapName, "光神控");
    EXPECT_EQ(modMAP::RoomX, 3);
    EXPECT_EQ(modMAP::RoomY, 3);
}

// Along row 4 from the door to the lights' hint room and back: each room
// entered through its doorway, its title and music, its walls where the
// exits are closed; the record book's room without enemies, a room with
// enemies filled from its list.
TEST_F(LightTempleRun, AWalkAlongRowFourAndBack) {
    modMAP::BuildMapByNumber(37);
    DATAWEPITEM::WeaponTable[17][5].Owned = 1;  // the staff held and the temple greeted
    hensu::ProgressCounters[10] = 1;
    hensu::StoryFlags[121] = hensu::StoryFlags[122] = hensu::StoryFlags[123] = 1;  // (6, 4) open
    EnterAt(1, 4, 300, 315);  // along the doorways, below the record book
    std::vector<int> rooms = {1};
    auto walk = [&](int vk, int16_t to) {
        // the record book read on the way plays its scene out
        bool ok = false;
        for (int tries = 0; tries < 3 && !ok; ++tries) {
            ok = HoldUntil(vk, [to] { return modMAP::RoomX == to || hensu::TalkMode == 1; }, 600, 1) &&
                 modMAP::RoomX == to;
            if (hensu::TalkMode == 1) PlayScene(true);
        }
        EXPECT_TRUE(ok) << "into (" << to << ", 4) from " << modMAP::RoomX << " at " << ActorX[1] << ", "
                        << ActorY[1];
        if (!ok) return false;
        rooms.push_back(to);
        const modMAP::RoomRecord& r = modMAP::CurrentRoom();
        EXPECT_EQ(r.Title, "光の神殿");
        EXPECT_EQ(r.Bgm, "sinLI");
        EXPECT_EQ(angouVOX::CurrentMusic, "sinLI") << "the room's music";
        EXPECT_EQ(modMAP::ShownRoomTitle, "光の神殿");
        EXPECT_EQ(r.Visited, 1);
        EXPECT_EQ(r.BackTiles, (r.ExitUp == 0) + (r.ExitDown == 0)) << "walls over the closed sides";
        EXPECT_EQ(modMAP::HeightGrid[50][5], r.ExitUp ? 0 : 1000) << "the back doorway";
        EXPECT_EQ(modMAP::HeightGrid[5][27], 0) << "the left doorway";
        EXPECT_EQ(modMAP::HeightGrid[100][27], 0) << "the right doorway";
        if (to == 3) {
            EXPECT_EQ(r.ItemClass, 18);
            EXPECT_EQ(r.ItemNumber, 6) << "the record book";
            for (int s = 5; s <= 10; ++s) {
                EXPECT_FALSE(ActorTable[s].State > 0 && ActorTable[s].MaxHp > 0) << "no enemy in slot " << s;
            }
        }
        Passes(40);
        return true;
    };
    bool filled = false;
    for (int16_t x = 2; x <= 6; ++x) {
        if (!walk(sys::VK_RIGHT, x)) return;
        if (x == 2 || x == 4 || x == 5) {
            const modMAP::RoomRecord& r = modMAP::CurrentRoom();
            EXPECT_EQ(r.EnemiesLeft > 0 || r.EnemyRefill == 3, true);
            for (int s = 5; s <= 10; ++s)
                if (ActorTable[s].State > 0 && ActorTable[s].MaxHp > 0) {
                    bool listed = false;
                    for (int k = 1; k <= r.EncounterCount; ++k)
                        if (ActorTable[s].Name == modMAP::MonsterTypes[r.EncounterType[k]].Name) listed = true;
                    EXPECT_TRUE(listed) << ActorTable[s].Name;
                    filled = true;
                }
        }
    }
    EXPECT_TRUE(filled) << "a room with enemies fills from its list";
    for (int16_t x = 5; x >= 1; --x)
        if (!walk(sys::VK_LEFT, x)) return;
    EXPECT_EQ(rooms, (std::vector<int>{1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(modMAP::MapName, "光神控");
}

}  // namespace
