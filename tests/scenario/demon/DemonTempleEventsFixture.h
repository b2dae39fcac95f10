// The demon temple's events without the main loop: the temples' events
// fixture over a built map 36, with the leader, the room and the keys set by
// the test.
#pragma once

#include <gtest/gtest.h>

#include "combat/ActorSlots.h"
#include "gamedata/DATAWEPITEM.h"
#include "scenario/common/TempleEventsFixture.h"

namespace demontest {

class DemonEventsTest : public templetest::EventsTest<36> {
protected:
    static int16_t& Keys() { return DATAWEPITEM::WeaponTable[17][12].Owned; }
    static void FreeSlots() {
        for (int slot = 5; slot <= 10; ++slot) ActorSlots::ActorTable[static_cast<size_t>(slot)] = {};
    }
};

}  // namespace demontest
