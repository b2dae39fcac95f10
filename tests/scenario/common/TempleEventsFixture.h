// What the temples' event tests share: the home forest's events fixture
// with the map-state folder, a fresh map `map` built, the queue cleared with
// no scene marked as queued, and the leader chosen with its actor key.
#pragma once

#include <cstdint>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"

namespace templetest {

class TempleEventsTest : public hometest::HomeEventsTest {
protected:
    explicit TempleEventsTest(int16_t map) : map_(map) {}
    void SetUp() override {
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        HomeEventsTest::SetUp();
        dataMAP1::ResetDataMap1();
        modMAP::BuildMapByNumber(map_);
    }
    void TearDown() override {
        dataMAP1::ResetDataMap1();
        HomeEventsTest::TearDown();
    }
    static void ClearQueue() {
        HomeEventsTest::ClearQueue();
        dataMAP1::SceneQueued = 0;
    }
    // Leaders 1 to 5, and 6 for one outside them.
    static void Leader(int16_t leader) {
        static const char* const keys[] = {"non", "tia", "mor", "cro", "liv", "ril", "lai"};
        hensu::LeaderIndex = leader;
        ActorSlots::ActorTable[1].Key = keys[leader];
    }

private:
    int16_t map_;
};

}  // namespace templetest
