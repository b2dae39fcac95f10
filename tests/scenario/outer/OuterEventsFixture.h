// What the outer maps' event tests share: the home forest's events fixture
// (a fresh game's party and items, tia leading at (300, 300), the queue as
// text) on the map under test as built, and the dispatcher's outcome read
// against a map's scenes by name.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "actors/gameMain.h"
#include "field/modMAP.h"
#include "platform/Files.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"

namespace outertest {

// A map's scenes: a name for each listing ("kind" or "kind:name" per
// command, as HomeEventsTest::Listing writes them).
using SceneListings = std::map<std::string, std::string>;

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
        gameMain::EnemiesPresent = 0;
        dataMAP1::ResetDataMap1();
        HomeEventsTest::TearDown();
    }
    static void ClearQueue() {
        HomeEventsTest::ClearQueue();
        dataMAP1::SceneQueued = 0;
    }
    // The queued scene's name among `scenes`, or its listing.
    static std::string SceneName(const SceneListings& scenes) {
        const std::string listing = Listing();
        for (const auto& [name, l] : scenes)
            if (l == listing) return name;
        return listing;
    }
    // After a dispatcher's call from a cleared queue: the scene `want`
    // queued, or for "" the trigger declined (EventResult -1, nothing
    // written, nothing to replay).
    static void ExpectDispatched(const SceneListings& scenes, const std::string& want) {
        if (want.empty()) {
            EXPECT_EQ(modMAP::EventResult, -1);
            EXPECT_EQ(dataMAP1::SceneQueued, 0) << "nothing written, nothing replayed";
            EXPECT_EQ(dataMAP1::EventQueue[1].Kind, 99);
        } else {
            EXPECT_EQ(modMAP::EventResult, 0);
            EXPECT_EQ(dataMAP1::SceneQueued, 1);
            EXPECT_EQ(SceneName(scenes), want);
        }
    }
};

}  // namespace outertest
