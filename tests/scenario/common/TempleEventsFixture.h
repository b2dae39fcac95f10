// What the temples' event tests share: every map's events fixture on the
// temple's map, with the leader and the room a case names.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapEventsFixture.h"

namespace templetest {

using maptest::SceneListings;
using maptest::SceneName;

template <int16_t Map>
class EventsTest : public maptest::MapEventsTest<Map> {
protected:
    // The leader 1 to 5 with its actor key in slot 1; 6 one of none of the
    // five ("oth").
    static void Leader(int16_t leader) {
        static const char* const keys[] = {"non", "tia", "mor", "cro", "liv", "ril", "oth"};
        hensu::LeaderIndex = leader;
        ActorSlots::ActorTable[1].Key = keys[leader];
    }
    static void At(int16_t x, int16_t y) {
        modMAP::RoomX = x;
        modMAP::RoomY = y;
    }
};

}  // namespace templetest
