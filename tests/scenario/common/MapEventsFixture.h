// What every map's event tests share: the home forest's events fixture (a
// fresh game's party and items, tia leading at (300, 300), the queue as
// text) on the map under test as built, and a queued scene read by name
// against the map's listings.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "field/modMAP.h"
#include "platform/Files.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"

namespace maptest {

// A map's scenes: a name for each listing ("kind" or "kind:name" per
// command, as HomeEventsTest::Listing writes them).
using SceneListings = std::map<std::string, std::string>;

// The listing's name among `scenes`, or the listing itself.
inline std::string SceneName(const SceneListings& scenes, const std::string& listing) {
    for (const auto& [name, l] : scenes)
        if (l == listing) return name;
    return listing;
}

template <int16_t Map>
class MapEventsTest : public hometest::HomeEventsTest {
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
};

}  // namespace maptest
