// The south-west forest through the real main loop, headless, on the
// placeholder game folder, with injected keys and fixed random numbers:
// ril touched in the resting place plays her scene and leaves the garden
// counter where a garden left it; entering the staff room plays the
// sighting, taking the staff drops its guardian into the locked room, and
// once it is beaten the hand-over plays, the staff is gone and the room
// opens.
#include <string>
#include <vector>

#include "scenario/home/HomeForestRunFixture.h"

#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Sys.h"
#include "scenario/home/dataMAP1.h"
#include "shell/FormVM.h"
#include "support/Process.h"

namespace {

using namespace ActorSlots;

class SouthWestForestRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        testing::internal::CaptureStderr();
        StartNewGame();
        hensu::ProgressCounters[1] = 6;  // past the turn-backs
        modMAP::BuildMapByNumber(3);
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* missing : {"rilF1", "tiaF1b", "tiaF4", "ZI-for4", "ZI-for3", "SU-for01", "tiaTOKU1",
                                    "tiakam1", "tiacom1", "pribkam2", "priccom1", "prickam1", "pam1", "zmil", "step4"})
            EXPECT_EQ(err.find(missing), std::string::npos) << "the fixture has it: " << err;
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    static int16_t& Staff() { return DATAWEPITEM::WeaponTable[17][2].Owned; }
    static bool Talking() { return hensu::TalkMode == 1; }
    static void PassUntilTalking() {
        for (int p = 0; p < 200 && !Talking(); ++p) FormVM::RendPass();
    }
};

TEST_F(SouthWestForestRun, RilTouchedInTheRestingPlaceLeavesTheGardenCounterAsAGardenLeftIt) {
    hensu::ProgressCounters[3] = 3;  // a temple garden's arrival seen
    EnterAt(3, 4, 300, 300);  // left of the record book
    ASSERT_EQ(ActorTable[5].Key, "pric") << "ril stands in the resting place";
    EXPECT_EQ(ActorX[5], 125.0f);
    EXPECT_EQ(ActorTable[5].Facing, 0);
    ASSERT_TRUE(WalkTowards(ActorX[5], ActorY[5], Talking)) << "ril touched";
    EXPECT_EQ(hensu::StoryFlags[81], 1);
    EXPECT_EQ(QueuedMessages().size(), 5u);
    EXPECT_EQ(PlayScene(true).size(), 5u);
    EXPECT_EQ(hensu::ProgressCounters[3], 3) << "the garden's arrival is not played again";

    // a second touch sends the leader on again
    ActorX[1] = 400;
    Passes(30);
    ASSERT_TRUE(WalkTowards(ActorX[5], ActorY[5], Talking));
    EXPECT_EQ(QueuedMessages().size(), 1u);
    PlayScene(true);
    EXPECT_EQ(hensu::StoryFlags[81], 1);
    EXPECT_EQ(hensu::ProgressCounters[3], 3);
}

TEST_F(SouthWestForestRun, TheStaffsGuardianFallsIntoTheLockedRoomAndTheStaffIsHandedOver) {
    EnterAt(2, 4, 300, 300);
    PassUntilTalking();
    ASSERT_TRUE(Talking()) << "the room's automatic event plays the sighting";
    EXPECT_EQ(hensu::StoryFlags[81], 2) << "meeting ril first is optional";
    EXPECT_EQ(PlayScene(true).size(), 1u);

    // the staff lies in the room from the first entry
    ASSERT_EQ(ActorTable[6].State, StateItem);
    ASSERT_EQ(ActorTable[6].ItemClass, 17);
    ASSERT_EQ(ActorTable[6].ItemNumber, 2);
    ASSERT_TRUE(WalkTowards(ActorX[6], ActorY[6], Talking)) << "the staff picked up";
    EXPECT_EQ(Staff(), 1);
    EXPECT_EQ(hensu::StoryFlags[81], 3);
    ASSERT_EQ(ActorTable[8].Key, "zmil") << "the guardian in slot 8";
    EXPECT_GT(ActorTable[8].MaxHp, 0);
    EXPECT_LT(ActorHeight[8], -300.0f) << "high above the floor";
    EXPECT_EQ(modMAP::CurrentRoom().ClearEvent, 1);
    EXPECT_EQ(PlayScene(true).size(), 1u);
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 1) << "the fight locks the room";
    for (int p = 0; p < 100 && ActorHeight[8] < -1.0f; ++p) FormVM::RendPass();
    EXPECT_GE(ActorHeight[8], -1.0f) << "it has fallen in";

    ActorTable[8].Hp = 1;
    ActorTable[1].Hp = ActorTable[1].MaxHp;
    ASSERT_TRUE(WalkTo(
        8, true, [] { return ActorTable[8].State == StateDying || ActorTable[8].State == StateFree || Talking(); },
        1500, 200)) << "the guardian falls; at " << ActorX[1] << "," << ActorY[1] << " guardian " << ActorX[8] << ","
         << ActorY[8] << " hp " << ActorTable[8].Hp << " state " << ActorTable[8].State;
    PassUntilTalking();
    ASSERT_TRUE(Talking()) << "the cleared room plays the hand-over";
    EXPECT_EQ(hensu::StoryFlags[81], 4);
    EXPECT_EQ(Staff(), 0) << "the staff is gone as the scene is queued";
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 0) << "and the room open";
    EXPECT_EQ(ActorTable[6].Key, "pric") << "ril comes in";
    const std::vector<std::string> queued = QueuedMessages();
    EXPECT_EQ(queued.size(), 24u);
    EXPECT_EQ(PlayScene(true), queued);
    EXPECT_EQ(ActorTable[6].State, StateFree) << "ril has gone";
    EXPECT_EQ(Staff(), 0);
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 0);

    // the room has nothing more to play
    EnterAt(2, 4, 300, 300);
    Passes(30);
    EXPECT_FALSE(Talking());
}

}  // namespace
