// The demon temple's events without the main loop: the home forest's
// events fixture over a built map 36, with the leader, the room and the
// keys set by the test.
#pragma once

#include <gtest/gtest.h>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "scenario/common/TempleEventsFixture.h"

namespace demontest {

class DemonEventsTest : public templetest::TempleEventsTest {
protected:
    DemonEventsTest() : TempleEventsTest(36) {}
    static int16_t& Keys() { return DATAWEPITEM::WeaponTable[17][12].Owned; }
    static void At(int16_t x, int16_t y) {
        modMAP::RoomX = x;
        modMAP::RoomY = y;
    }
    static void FreeSlots() {
        for (int slot = 5; slot <= 10; ++slot) ActorSlots::ActorTable[static_cast<size_t>(slot)] = {};
    }
};

}  // namespace demontest
