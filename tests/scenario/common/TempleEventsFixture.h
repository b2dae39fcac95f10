// What the temples' event tests share: every map's events fixture on the
// temple's map, with the leader and the room a case names, and the
// dispatcher's outcome read against the temple's scenes by name.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapEventsFixture.h"
#include "scenario/home/dataMAP1.h"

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
    // A guardian's entrance as its scene queues it: the leader (slot 1), the
    // companion (4) and the guardian (5) walk to their places in commands 1
    // to 3; command 5 shows the guardian's title in window 2 at (50, 210).
    struct Place {
        int16_t x, y;
    };
    static void ExpectGuardianEntrance(Place leader, Place companion, Place guardian, const std::string& title) {
        const Place places[] = {leader, companion, guardian};
        const int16_t slots[] = {1, 4, 5};
        for (size_t at = 1; at <= 3; ++at) {
            SCOPED_TRACE(at);
            const dataMAP1::EventCommand& move = dataMAP1::EventQueue[at];
            EXPECT_EQ(move.Param, slots[at - 1]);
            EXPECT_EQ(move.A, places[at - 1].x);
            EXPECT_EQ(move.B, places[at - 1].y);
        }
        const dataMAP1::EventCommand& shown = dataMAP1::EventQueue[5];
        std::string spaces;
        for (int i = 0; i < 15; ++i) spaces += "　";
        EXPECT_EQ(shown.Text, "PEEES" + spaces + title);
        EXPECT_EQ((std::array<int16_t, 3>{shown.Param, shown.A, shown.B}), (std::array<int16_t, 3>{2, 50, 210}));
    }
    // After the dispatcher's call from a cleared queue with EventResult 7:
    // the scene `want` queued and left for the switchboard to start, or for
    // "" the trigger declined (EventResult -1, nothing written, nothing to
    // replay).
    static void ExpectQueued(const SceneListings& scenes, const std::string& want) {
        if (want.empty()) {
            EXPECT_EQ(modMAP::EventResult, -1);
            EXPECT_EQ(dataMAP1::SceneQueued, 0) << "nothing written, nothing replayed";
            EXPECT_EQ(dataMAP1::EventQueue[1].Kind, 99);
        } else {
            EXPECT_EQ(modMAP::EventResult, 7) << "left for the switchboard to start the scene";
            EXPECT_EQ(dataMAP1::SceneQueued, 1);
            EXPECT_EQ(SceneName(scenes, hometest::HomeEventsTest::Listing()), want);
        }
    }
};

// A temple's garden shares the first characters of its name: built as map
// `garden` under `name` by a module whose dispatcher queues a scene, its
// scene must still play in each of the rooms, which the temple's
// dispatcher, run after it, leaves alone.
struct RoomAt {
    int16_t x, y;
};
namespace garden {
inline std::string& Name() {
    static std::string name;
    return name;
}
inline void Build() { modMAP::MapName = Name(); }
inline void Event(int16_t&) {
    dataMAP1::SetEventCommand(1, 41, 0, "", 5, 0, "");
    dataMAP1::SetEventCommand(2, 0, 0, "", 0, 0, "");
}
}  // namespace garden
inline void ExpectGardenSceneKept(int16_t map, const char* name, std::initializer_list<RoomAt> rooms) {
    garden::Name() = name;
    modMAP::ReplaceMapModule(map, {nullptr, garden::Build, garden::Event, nullptr});
    modMAP::BuildMapByNumber(map);
    ASSERT_EQ(modMAP::MapName, name);
    for (RoomAt r : rooms) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
        hensu::TalkMode = 0;
        modMAP::RoomX = r.x;
        modMAP::RoomY = r.y;
        ActorSlots::ActorTable[5].State = 1;
        int16_t trigger = 0;
        modMAP::RunMapEvents(trigger);
        EXPECT_NE(modMAP::EventResult, -1);
        EXPECT_EQ(hensu::TalkMode, 1) << "the garden's scene plays";
    }
}

}  // namespace templetest
