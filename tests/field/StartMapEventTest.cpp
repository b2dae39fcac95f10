// Starting a scene: what it drops of the field's play before the first
// command runs.
#include <gtest/gtest.h>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "enemies/tekiACT.h"
#include "events/KAIWA.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;

// Every test starts in room (1, 1) of a reset game and writes the scripts it needs into its own
// scratch folder.
class StartMapEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
    }
    void TearDown() override { hensu::ResetGameState(); }
    testsupport::ScratchFolder folder;
};

// Puts a value other than the resting one into the state a scene has to drop, starts the scene
// once, then checks that each went back.
TEST_F(StartMapEventTest, TheFieldStandsStillForTheScene) {
    acKYOTU::QueuedState = "ATKN2";
    acKYOTU::QueuedMotion = "tiawaz2";
    acKYOTU::AttackKeyLatch = 1;
    acKYOTU::ChargeMeter = 30;
    acKYOTU::HeldRight = acKYOTU::HeldLeft = acKYOTU::HeldUp = acKYOTU::HeldDown = 1;
    for (int s = 1; s <= 10; ++s) {
        ScriptMoveMode[s] = 1;
        TrailOn[s] = 1;
    }
    // A positive state becomes 1 when MaxHp is above 0: slot 5 goes from 5 to 1. Slot 6 has MaxHp
    // 0 and keeps 5. States of 0 and below are left alone, whatever MaxHp says.
    const struct {
        int slot;
        int16_t state, maxHp, after;
    } actors[] = {
        {5, 5, 100, 1},       // a monster in a motion becomes idle
        {6, 5, 0, 5},         // a person in a motion keeps it
        {7, 0, 100, 0},       // a free slot stays free
        {8, -176, 0, -176},   // an item stays an item
    };
    for (const auto& a : actors) {
        ActorTable[a.slot].State = a.state;
        ActorTable[a.slot].MaxHp = a.maxHp;
    }
    // The companion acts in slot 4. Its state 5 is not the standing 1, so the start has to load
    // its stance script; the 4321 in the file's first line then turns up as P3 of step 1.
    hensu::CompanionIndex = 1;
    ActorTable[4].Key = "zinu";
    ActorTable[4].State = 5;
    folder.Write("stk/zinukam1.vrn", "HY,4321,0,80,128,-40,-128,5,0,0\nEND\n");
    KAIWA::TalkWindows[1] = {1, 41, 70, 320, 1, "P前", "前"};
    KAIWA::TalkWindows[2] = {1, 42, 50, 40, 2, "P前", "前"};
    KAIWA::EventPicture2Shown = 1;
    tekiACT::RoomClearTalkDelay = 90;
    // With the cursor left at 17, the command placed at 1 below would not run and its wait of 10
    // frames would not be set.
    dataMAP1::EventCursor = 17;
    dataMAP1::SetEventCommand(1, 41, 0, "", 10, 0, "");

    modMAP::StartMapEvent();

    // The wait of 10 keeps the scene running, unlike the empty command of the next test.
    EXPECT_EQ(hensu::TalkMode, 1);
    EXPECT_EQ(dataMAP1::EventCursor, 1) << "the queue ran from its start";
    EXPECT_EQ(KAIWA::EventWaitFrames, 10);
    for (int w = 1; w <= 2; ++w) {
        EXPECT_EQ(KAIWA::TalkWindows[w].Active, 0);
        EXPECT_EQ(KAIWA::TalkWindows[w].Shown, "");
    }
    EXPECT_EQ(KAIWA::EventPicture2Shown, 0);
    EXPECT_EQ(tekiACT::RoomClearTalkDelay, 0);
    EXPECT_EQ(acKYOTU::QueuedState, "");
    EXPECT_EQ(acKYOTU::QueuedMotion, "");
    EXPECT_EQ(acKYOTU::AttackKeyLatch, 0);
    EXPECT_EQ(acKYOTU::ChargeMeter, 0);
    EXPECT_EQ(acKYOTU::HeldRight + acKYOTU::HeldLeft + acKYOTU::HeldUp + acKYOTU::HeldDown, 0);
    for (int s = 1; s <= 10; ++s) {
        EXPECT_EQ(ScriptMoveMode[s], 0) << s;
        EXPECT_EQ(TrailOn[s], 0) << s;
    }
    for (const auto& a : actors) EXPECT_EQ(ActorTable[a.slot].State, a.after) << a.slot;
    EXPECT_EQ(ActorTable[4].State, 1);
    EXPECT_EQ(FILELOAD::SkillStepTable[4][1].P3, 4321) << "the companion's stance again";
}

// A companion that already stands keeps its script.
TEST_F(StartMapEventTest, AStandingCompanionIsNotReloaded) {
    hensu::CompanionIndex = 1;
    ActorTable[4].Key = "zinu";
    ActorTable[4].State = 1;
    // The script is there to be read, so P3 staying 0 means that it was not loaded, not that the
    // file could not be found.
    folder.Write("stk/zinukam1.vrn", "HY,4321,0,80,128,-40,-128,5,0,0\nEND\n");
    dataMAP1::SetEventCommand(1, 0, 0, "", 0, 0, "");
    modMAP::StartMapEvent();
    EXPECT_EQ(FILELOAD::SkillStepTable[4][1].P3, 0);
    EXPECT_EQ(hensu::TalkMode, 0) << "an empty scene ends at once";
}

}  // namespace
