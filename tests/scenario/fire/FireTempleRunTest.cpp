// The fire temple through the real main loop, headless, on the placeholder
// game folder, with injected keys and fixed random numbers: the wasteland's
// (10, 8) leads into the entrance; without the staff the remarks play and
// the warp returns the party to the wasteland, every time; with it the
// arrival plays once; the floor hazard counts in a pool and in a
// bridgehead's lava; the entrance's left edge leads back to the wasteland.
#include <string>

#include "scenario/common/TempleRunFixture.h"
#include "scenario/outer/OuterMapFixture.h"

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

// A wasteland of one room: (10, 8), whose right side leads out of the map.
constexpr outertest::StandInMap kWasteland{"荒地", 10, 10, 10, 8, &modMAP::RoomRecord::ExitRight,
                                           &modMAP::RoomRecord::ExitLeft};

class FireTempleRun : public templetest::RunTest {
protected:
    FireTempleRun() : RunTest({"ZI-sinI10", "ZI-sinI11", "SH-sin10", "tiaF5", "tiacom1", "tiaTOKU1"}) {}
    void SetUp() override {
        RunTest::SetUp();
        outertest::ReplaceWithStandIn<kWasteland>(8);
        hensu::ProgressCounters[1] = 8;
        modMAP::BuildMapByNumber(8);
    }
    static int16_t& Staffs() { return DATAWEPITEM::WeaponTable[17][1].Owned; }
    // From the wasteland's (10, 8) out by its right side, as the leader
    // crossing the edge does.
    static void IntoTheTemple() {
        modMAP::RoomX = 10;
        modMAP::RoomY = 8;
        int16_t direction = 2;
        modMAP::ExitRoomToward(direction);
    }
    static void ExpectInTheWasteland() {
        EXPECT_EQ(modMAP::MapName, "荒地");
        EXPECT_EQ(modMAP::RoomX, 10);
        EXPECT_EQ(modMAP::RoomY, 8);
        EXPECT_EQ(ActorX[1], 830.0f);
        EXPECT_EQ(ActorY[1], 240.0f);
    }
    // Hit points the leader loses standing at (x, y) of room (rx, ry) over
    // the frames, the room emptied of enemies first.
    int LossOver(int16_t rx, int16_t ry, float x, float y, int frames) {
        modMAP::RoomGrid[rx][ry].MaxEnemies = 0;
        modMAP::RoomGrid[rx][ry].EnemyRefill = 0;
        modMAP::RoomGrid[rx][ry].EnemiesLeft = 0;
        EnterAt(rx, ry, x, y);
        Passes(5);
        ActorTable[1].Hp = ActorTable[1].MaxHp = 999;
        Passes(frames);
        return 999 - ActorTable[1].Hp;
    }
};

TEST_F(FireTempleRun, WithoutTheStaffTheRemarksPlayAndTheWarpReturnsThePartyEveryTime) {
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        IntoTheTemple();
        EXPECT_EQ(modMAP::MapName, "炎神殿");
        EXPECT_EQ(modMAP::RoomX, 1);
        EXPECT_EQ(modMAP::RoomY, 5);
        EXPECT_EQ(ActorX[1], 230.0f);
        EXPECT_EQ(ActorY[1], 240.0f);
        ASSERT_TRUE(SceneStarts()) << "the entrance's automatic event";
        EXPECT_EQ(QueuedMessages().size(), 2u);
        PlayScene(true);
        ExpectInTheWasteland();
        EXPECT_EQ(hensu::ProgressCounters[8], 0);
    }
}

TEST_F(FireTempleRun, WithTheStaffTheArrivalPlaysOnce) {
    Staffs() = 1;
    IntoTheTemple();
    ASSERT_TRUE(SceneStarts());
    EXPECT_EQ(PlayScene(true).size(), 2u);
    EXPECT_EQ(hensu::ProgressCounters[8], 1);
    EXPECT_EQ(modMAP::MapName, "炎神殿");
    EnterAt(2, 5, 512, 240);
    Passes(30);
    EnterAt(1, 5, 830, 240);
    EXPECT_FALSE(SceneStarts(120)) << "nothing more plays at the entrance";
}

TEST_F(FireTempleRun, TheFloorHazardInAPoolAndInTheBridgeheadsLava) {
    Staffs() = 1;
    hensu::ProgressCounters[8] = 1;
    IntoTheTemple();
    Passes(10);
    // hall (2, 1)'s small pool over columns 46 to 54, rows 18 to 23: one hit
    // every third frame
    const int pool = LossOver(2, 1, 500, 210, 60);
    EXPECT_GE(pool, 18);
    EXPECT_LE(pool, 21);
    // the hall's floor beside it is safe
    EXPECT_EQ(LossOver(2, 1, 200, 300, 60), 0);
    // bridgehead (10, 5)'s lava: once more than 4 down, every frame
    const int lava = LossOver(10, 5, 800, 390, 60);
    EXPECT_GE(lava, 40);
    EXPECT_LE(lava, 61);
    EXPECT_EQ(LossOver(10, 5, 800, 240, 60), 0) << "the bridge's deck is safe";
}

TEST_F(FireTempleRun, TheEntrancesLeftEdgeLeadsBackToTheWasteland) {
    Staffs() = 1;
    hensu::ProgressCounters[8] = 1;
    IntoTheTemple();
    Passes(10);
    sys::InjectKey(sys::VK_LEFT, true);
    for (int p = 0; p < 600 && modMAP::MapName == "炎神殿"; ++p) FormVM::RendPass();
    sys::ClearInjectedKeys();
    ExpectInTheWasteland();
}

}  // namespace
