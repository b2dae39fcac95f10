// The light temple through the real main loop, headless, on the placeholder
// game folder, with injected keys and fixed random numbers: the garden's
// door leads into either shape by the setting and (1, 4)'s door back; on
// the first floor a block's top takes the party up to the second, a pit of
// the second drops it back down; the simple temple never leaves by height;
// and a walk along the simple temple's row 4 and back.
#include <string>
#include <vector>

#include "scenario/home/HomeForestRunFixture.h"

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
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
    EnterAt(4, 2, 230, 270);  // on the high block, second from the left in row 3
    ActorHeight[1] = -210;
    ASSERT_TRUE(Until(30, [] { return modMAP::MapName == "光神殿2"; })) << "up onto the second floor";
    EXPECT_EQ(modMAP::RoomX, 4);
    EXPECT_EQ(modMAP::RoomY, 2);
    EXPECT_NEAR(ActorX[1], 230.0f, 12.0f) << "the same place, one floor up";
    EXPECT_NEAR(ActorY[1], 270.0f, 12.0f);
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
