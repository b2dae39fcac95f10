// The demon temple's events without the main loop: the home forest's
// events fixture over a built map 36, with the leader, the room and the
// keys set by the test.
#pragma once

#include <gtest/gtest.h>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"

namespace demontest {

class DemonEventsTest : public hometest::HomeEventsTest {
protected:
    void SetUp() override {
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        HomeEventsTest::SetUp();
        dataMAP1::ResetDataMap1();
        modMAP::BuildMapByNumber(36);
    }
    void TearDown() override {
        dataMAP1::ResetDataMap1();
        HomeEventsTest::TearDown();
    }
    static void ClearQueue() {
        HomeEventsTest::ClearQueue();
        dataMAP1::SceneQueued = 0;
    }
    static int16_t& Keys() { return DATAWEPITEM::WeaponTable[17][12].Owned; }
    static void Leader(int16_t leader) {
        static const char* const keys[] = {"non", "tia", "mor", "cro", "liv", "ril"};
        hensu::LeaderIndex = leader;
        ActorSlots::ActorTable[1].Key = keys[leader];
    }
    static void At(int16_t x, int16_t y) {
        modMAP::RoomX = x;
        modMAP::RoomY = y;
    }
    static void FreeSlots() {
        for (int slot = 5; slot <= 10; ++slot) ActorSlots::ActorTable[static_cast<size_t>(slot)] = {};
    }
};

}  // namespace demontest
