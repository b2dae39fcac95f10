// The water temple through the real main loop, headless, on the placeholder
// game folder, with injected keys and fixed random numbers: without the
// staff the entrance sends the party back to the coast; with it the arrival
// plays once; with four candles a room beside the pedestal starts the
// guardian's scene and locks the room; the pedestal touched plays the staff
// scene, the pedestal lights up and the recollection brings the party back.
#include <cmath>
#include <string>
#include <vector>

#include "scenario/common/TempleRunFixture.h"

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "scenario/home/dataMAP1.h"
#include "shell/FormVM.h"
#include "support/Process.h"
#include "scenario/outer/OuterMapFixture.h"

namespace {

using namespace ActorSlots;

// A coast of one room: (1, 1), whose way out leads into the temple.
constexpr outertest::StandInMap kCoast{"海岸", 10, 3, 1, 1, &modMAP::RoomRecord::ExitLeft,
                                       &modMAP::RoomRecord::ExitRight};

class WaterTempleRun : public templetest::RunTest {
protected:
    // ZI-sinI5, ZI-sinI4 and SH-sin7 are the backdrops and the layer of the rooms entered here,
    // and WT01 is the picture that the pedestal test looks for in a texture slot.
    WaterTempleRun()
        : RunTest({"ZI-sinI5", "ZI-sinI4", "SH-sin7", "WT01", "tiaF5", "tiaF4", "damF1", "tiacom1", "tiaTOKU1",
                   "tiawin1"}) {}
    void SetUp() override {
        RunTest::SetUp();
        outertest::ReplaceWithStandIn<kCoast>(7);
        hensu::ProgressCounters[1] = 8;
        hensu::StoryFlags[82] = 2;  // two recollections seen
        modMAP::BuildMapByNumber(23);
    }
    // Both return references into the item table, so a test can set a count and later read what a
    // scene did to it. The indices are item class and number: the candles are 17 and 10, as in the
    // map's rooms.
    static int16_t& Staffs() { return DATAWEPITEM::WeaponTable[17][2].Owned; }
    static int16_t& Candles() { return DATAWEPITEM::WeaponTable[17][10].Owned; }
    // Walks the leader toward the actor in the slot until `done` holds.
    template <typename Done>
    static bool WalkTo(int slot, Done done, int passes = 600) {
        // Steers anew on each pass and stops as soon as `done` holds. Within 8 across and 6 down
        // both keys of that axis are released, so the leader does not jitter around the target; at
        // dx = -20 only left is held.
        for (int p = 0; p < passes && !done(); ++p) {
            const float dx = ActorX[slot] - ActorX[1], dy = ActorY[slot] - ActorY[1];
            sys::InjectKey(sys::VK_LEFT, dx < -8);
            sys::InjectKey(sys::VK_RIGHT, dx > 8);
            sys::InjectKey(sys::VK_UP, dy < -6);
            sys::InjectKey(sys::VK_DOWN, dy > 6);
            FormVM::RendPass();
        }
        // Injected keys stay down until cleared and would otherwise carry on into the scene that
        // the walk has started.
        sys::ClearInjectedKeys();
        return done();
    }
};

TEST_F(WaterTempleRun, WithoutTheStaffTheEntranceSendsThePartyBackToTheCoast) {
    EnterAt(10, 5, 830, 240);
    ASSERT_TRUE(SceneStarts()) << "the entrance's automatic event";
    EXPECT_EQ(QueuedMessages().size(), 2u);
    PlayScene(true);
    EXPECT_EQ(modMAP::MapName, "海岸");
    EXPECT_EQ(modMAP::RoomX, 1);
    EXPECT_EQ(modMAP::RoomY, 1);
    EXPECT_EQ(ActorX[1], 190.0f);
    EXPECT_EQ(ActorY[1], 240.0f);
    // The counter stays at 0, so the arrival can still play once the party comes with the staff.
    EXPECT_EQ(hensu::ProgressCounters[6], 0);
}

TEST_F(WaterTempleRun, WithTheStaffTheArrivalPlaysOnce) {
    Staffs() = 1;
    EnterAt(10, 5, 830, 240);
    ASSERT_TRUE(SceneStarts());
    EXPECT_EQ(PlayScene(true).size(), 1u);
    EXPECT_EQ(hensu::ProgressCounters[6], 1);
    EXPECT_EQ(modMAP::MapName, "水神殿");
    // Leaves for the next hall and returns, because only a fresh entry could start the automatic
    // event again. The counter, now 1, holds it back.
    EnterAt(9, 5, 900, 240);
    Passes(60);
    EnterAt(10, 5, 830, 240);
    EXPECT_FALSE(SceneStarts(120)) << "nothing more plays at the entrance";
}

TEST_F(WaterTempleRun, WithFourCandlesTheRoomBesideThePedestalStartsTheGuardiansFight) {
    Staffs() = 1;
    Candles() = 4;
    // Marks the arrival as played. The staff and four candles are set before entering, since the
    // room's event is decided from them.
    hensu::ProgressCounters[6] = 1;
    EnterAt(5, 4, 512, 150);
    ASSERT_TRUE(SceneStarts()) << "the room's automatic event";
    EXPECT_EQ(hensu::StoryFlags[78], 1);
    EXPECT_EQ(QueuedMessages().size(), 1u) << "the guardian's title";
    PlayScene(true);
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 1) << "the fight locks the room";
    EXPECT_EQ(modMAP::CurrentRoom().BossType, 19);
    // The guardian takes slot 5 and its two escorts slots 6 and 7. The names are those of monster
    // type 20.
    EXPECT_EQ(ActorTable[5].Key, "zbis");
    EXPECT_GT(ActorTable[5].MaxHp, 0) << "a fighter";
    EXPECT_EQ(ActorTable[6].Name, "アーマーセイレーンお供");
    EXPECT_EQ(ActorTable[7].Name, "アーマーセイレーンお供");
}

TEST_F(WaterTempleRun, ThePedestalTouchedTakesTheStaffAndTheRecollectionReturnsTheParty) {
    Staffs() = 1;
    Candles() = 4;
    hensu::ProgressCounters[6] = 2;
    hensu::StoryFlags[78] = 1;
    // Emptied so that the sound name found in entry 10 after the touch must come from this scene.
    // The spin is set to 0 for the same reason.
    DX3DM::SoundNameCache[0].fill("");
    NewSystem::PedestalSpin = 0;
    EnterAt(5, 5, 300, 268);
    Passes(40);
    ASSERT_EQ(ActorTable[5].Name, "台座") << "the hook's pedestal";
    ASSERT_TRUE(WalkTo(5, [] { return hensu::TalkMode == 1; })) << "the pedestal touched, at " << ActorX[1];
    EXPECT_EQ(modMAP::CurrentRoom().OutdoorLight, 2) << "lit as the scene is queued";
    EXPECT_EQ(hensu::ProgressCounters[6], 3);
    EXPECT_EQ(Staffs(), 0);
    EXPECT_GT(NewSystem::PedestalSpin, 0.0);
    EXPECT_EQ(DX3DM::SoundNameCache[0][10], "\\def\\warp2");
    // Ends the test on an empty slot, before the next line dereferences it.
    ASSERT_TRUE(DX3DM::TextureSlots[30]);
    EXPECT_NE(gfx::Name(DX3DM::TextureSlots[30].get()).find("WT01.vwn"), std::string::npos);

    bool staged = false;
    // Played by hand to watch for room (0,0), the recollection's stage, which lies outside the
    // plan and is gone again by the end. The pass limit ends a scene that hangs, and the check on
    // TalkMode below then fails.
    for (int pass = 0; pass < 40000 && hensu::TalkMode == 1; ++pass) {
        staged = staged || (modMAP::RoomX == 0 && modMAP::RoomY == 0);
        if (!WaitingForAKey()) {
            FormVM::RendPass();
            continue;
        }
        Tap('Z');
    }
    EXPECT_TRUE(staged) << "the recollection's stage";
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(hensu::StoryFlags[82], 3) << "counted on the way back";
    EXPECT_EQ(hensu::StoryFlags[94], 2) << "the staff stands on the pedestal";
    EXPECT_EQ(modMAP::MapName, "水神殿");
    EXPECT_EQ(modMAP::RoomX, 5);
    EXPECT_EQ(modMAP::RoomY, 5);
    EXPECT_EQ(modMAP::CurrentRoom().OutdoorLight, 2);
    // A name may linger in a slot no longer in use, so it counts only together with a State other
    // than 0.
    EXPECT_FALSE(ActorTable[5].State != 0 && ActorTable[5].Name == "台座") << "no pedestal once the staff is placed";
    EXPECT_EQ(Candles(), 4);
}

}  // namespace
