// What the temples' event tests share: the home forest's events fixture (a
// fresh game's party and items, tia leading at (300, 300), the queue as
// text) on the temple's map as built, the leader and the room a case names,
// and a queued scene read by name against the temple's listings.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"

namespace templetest {

// A temple's scenes: a name for each listing ("kind" or "kind:name" per
// command, as HomeEventsTest::Listing writes them).
using SceneListings = std::map<std::string, std::string>;

// The listing's name among `scenes`, or the listing itself.
inline std::string SceneName(const SceneListings& scenes, const std::string& listing) {
    for (const auto& [name, l] : scenes)
        if (l == listing) return name;
    return listing;
}

template <int16_t Map>
class EventsTest : public hometest::HomeEventsTest {
protected:
    void SetUp() override {
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        HomeEventsTest::SetUp();
        dataMAP1::ResetDataMap1();
        modMAP::BuildMapByNumber(Map);
    }
    void TearDown() override {
        dataMAP1::ResetDataMap1();
        HomeEventsTest::TearDown();
    }
    static void ClearQueue() {
        HomeEventsTest::ClearQueue();
        dataMAP1::SceneQueued = 0;
    }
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
