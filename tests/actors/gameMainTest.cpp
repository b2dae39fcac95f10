/*
 * Runs the field frame and the actor update on the global state and checks what they leave behind:
 * the drawing order, the event and item of a cleared room, poison and regeneration, the play clock
 * and the handling of a fault. A test fills the actor and room tables directly, calls UpdateActors
 * or FieldFrame as often as it needs frames, and reads the same tables back. Since that state is
 * shared, the fixture resets it before and after each test, and some loops reset it again between
 * rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "field/ProbeModules.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/FrameGlobals.h"
#include "platform/Sys.h"

namespace {

using namespace ActorSlots;

class FieldFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        FormVM::QuitFlag = 0;
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
        // Puts the water far below the ground, so the room counts as dry.
        modMAP::CurrentRoom().WaterLevel = -400;
    }
    void TearDown() override {
        // The hook of the fault test holds a reference to a local list, which is gone once the
        // test body returns. It has to be removed here before anything else can open a message
        // box.
        sys::SetMsgBoxHook({});
        FormVM::QuitFlag = 0;
        hensu::ResetGameState();
    }
    // Slot and depth are enough to take part in the ordering; state 1 is an ordinary active actor.
    static void Activate(int s, float y, int16_t state = 1) {
        ActorTable[s].State = state;
        ActorY[s] = y;
    }
    // DrawOrder is used from index 1, so entry 1 of the table becomes element 0 of the result.
    static std::vector<int16_t> Order() {
        std::vector<int16_t> order;
        for (int k = 1; k <= 15; ++k) order.push_back(DrawOrder[k]);
        return order;
    }
};

// Further back first; equal rounded depths keep the lower slot first; a
// depth that rounds to 999 or more is never updated nor drawn. The parked
// slot 2 (depth -490) always comes first.
TEST_F(FieldFrameTest, DepthOrder) {
    // Depths are compared after rounding. 300.5 becomes 300 and ties with slot 5, so 5 comes
    // before 6, while 301.5 becomes 302 and falls behind both. 998.6 rounds to 999 and is left
    // out.
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> actors;  // slot, depth
        std::vector<int16_t> order;                 // the start of DrawOrder; the rest is 0
    } cases[] = {
        {"by depth", {{1, 300}, {5, 200}, {12, 400}}, {2, 5, 1, 12}},
        {"ties: the lower slot first", {{7, 250}, {1, 250}, {5, 250}}, {2, 1, 5, 7}},
        {"halves to even make a tie", {{6, 300.5f}, {5, 300}, {1, 301.5f}}, {2, 5, 6, 1}},
        {"999 and beyond are left out", {{1, 998.6f}, {5, 999}, {6, 1500}, {7, 100}}, {2, 7}},
    };
    for (const Case& c : cases) {
        SetUp();
        for (auto [s, y] : c.actors) Activate(s, y);
        gameMain::UpdateActors();
        std::vector<int16_t> want = c.order;
        // Pads the expected order to all 15 entries, so an actor drawn by mistake after the listed
        // ones also fails the comparison.
        want.resize(15, 0);
        EXPECT_EQ(Order(), want) << c.what;
    }
}

TEST_F(FieldFrameTest, TheRoomIsNotClearedOnTheFrameItWasEntered) {
    probe::Install();
    probe::Answers[7] = probe::Answer::Decline;
    modMAP::MapName = "海岸";
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.ClearEvent = 1;
    room.EnemiesLeft = 0;
    // Entering sets RoomEntryFrame. The first frame uses that mark up without looking at the clear
    // event, the second runs the event and zeroes ClearEvent, and the third finds nothing left to
    // run.
    modMAP::EnterRoom();
    ASSERT_EQ(modMAP::RoomEntryFrame, 1);
    gameMain::FieldFrame();
    EXPECT_EQ(modMAP::RoomEntryFrame, 0);
    EXPECT_EQ(room.ClearEvent, 1);
    EXPECT_TRUE(probe::Calls("event").empty());
    gameMain::FieldFrame();
    EXPECT_EQ(room.ClearEvent, 0);
    // The room's clear event reports trigger -2, not the slot of an actor.
    EXPECT_EQ(probe::Calls("event"), std::vector<std::string>{"event 7 trigger -2"});
    gameMain::FieldFrame();
    EXPECT_EQ(probe::Calls("event").size(), 1u);  // once
    probe::Clear();
}

// A dying monster no longer counts as present, so the clear event runs, but
// its slot holds the room's item back until it is freed.
TEST_F(FieldFrameTest, ADyingEnemyHoldsTheItemBack) {
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.ClearEvent = 1;
    room.ItemPending = 1;
    room.ItemClass = 15;
    room.ItemNumber = 1;
    Activate(5, 300, StateDying);
    // A maximum HP above 0 marks the slot as a monster, not a person.
    ActorTable[5].MaxHp = 100;
    gameMain::FieldFrame();
    EXPECT_EQ(gameMain::EnemiesPresent, 0);
    EXPECT_EQ(room.ClearEvent, 0);
    // The item must not move to another slot while slot 5 is still taken by the dying monster.
    for (int s = 6; s <= 10; ++s) EXPECT_EQ(ActorTable[s].State, 0);
    ActorTable[5].State = StateFree;
    gameMain::FieldFrame();
    EXPECT_EQ(ActorTable[5].State, StateItem);
}

// 122 frames hold two poison ticks of 61 frames, so 50 falls to 48. Regeneration with a timer of 3
// heals three times by 2, from 50 to 56, and then clears its flag. At 99 a heal is cut to the
// maximum of 100 and the flag stays, as heals are left.
TEST_F(FieldFrameTest, StatusTicks) {
    struct Case {
        const char* what;
        int16_t poison, regen;
        int32_t regenTimer, hp;
        const char* action;
        int frames;
        int32_t wantHp;
        int16_t wantRegen;
    } cases[] = {
        {"poison takes 1 every 61 frames", 1, 0, 0, 50, "", 122, 48, 0},
        {"poison never defeats", 1, 0, 0, 1, "", 61, 1, 0},
        {"unless the leader is down", 1, 0, 0, 1, "DOWN", 61, 0, 0},
        {"regeneration heals three times", 0, 1, 3, 50, "", 200, 56, 0},
        {"regeneration stops at the maximum", 0, 1, 3, 99, "", 16, 100, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        ActorTable[1].Hp = c.hp;
        ActorTable[1].MaxHp = 100;
        PoisonFlag[1] = c.poison;
        RegenFlag[1] = c.regen;
        RegenTimer[1] = c.regenTimer;
        acKYOTU::ActionState = c.action;
        for (int f = 0; f < c.frames; ++f) gameMain::FieldFrame();
        EXPECT_EQ(ActorTable[1].Hp, c.wantHp) << c.what;
        EXPECT_EQ(RegenFlag[1], c.wantRegen) << c.what;
    }
}

// A talk stops poison, blinking and the play clock together. Afterwards 125 frames are counted at
// 60 to the second: 2 seconds and 5 frames.
TEST_F(FieldFrameTest, NoTicksNorClockDuringATalk) {
    hensu::TalkMode = 1;
    PoisonFlag[1] = 1;
    ActorTable[1].Hp = 50;
    ActorTable[1].Blink = 5;
    for (int f = 0; f < 100; ++f) gameMain::FieldFrame();
    EXPECT_EQ(ActorTable[1].Hp, 50);
    EXPECT_EQ(ActorTable[1].Blink, 5);
    EXPECT_EQ(hensu::PlayFrames, 0);
    hensu::TalkMode = 0;
    for (int f = 0; f < 125; ++f) gameMain::FieldFrame();
    EXPECT_EQ(hensu::PlaySeconds, 2);
    EXPECT_EQ(hensu::PlayFrames, 5);
    EXPECT_EQ(ActorTable[1].Blink, 0);
}

// An unexpected fault shows its message and ends the game through the
// normal shutdown (the main loop runs it once QuitFlag is set).
TEST_F(FieldFrameTest, AFaultIsShownAndEndsTheGameThroughTheShutdown) {
    std::vector<std::string> shown;
    // Stands in for the message box, so the test does not wait for a user.
    sys::SetMsgBoxHook([&](const std::string& text, const std::string&) { shown.push_back(text); });
    modMAP::RoomX = 40;  // no such room
    EXPECT_NO_THROW(gameMain::FieldFrame());
    EXPECT_EQ(FormVM::QuitFlag, 1);
    // Has to stop the test on failure, since the next line reads the first entry.
    ASSERT_EQ(shown.size(), 1u);
    // Looks for the error number and leaves the wording of the message open.
    EXPECT_NE(shown[0].find("9"), std::string::npos) << shown[0];
}

}  // namespace
