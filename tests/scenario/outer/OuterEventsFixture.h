// What the outer maps' event tests share: every map's events fixture on the
// map under test, and the dispatcher's outcome read against a map's scenes
// by name.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "actors/gameMain.h"
#include "field/modMAP.h"
#include "scenario/common/MapEventsFixture.h"
#include "scenario/home/dataMAP1.h"

namespace outertest {

using maptest::SceneListings;

template <int16_t Map>
class EventsTest : public maptest::MapEventsTest<Map> {
protected:
    void TearDown() override {
        gameMain::EnemiesPresent = 0;
        maptest::MapEventsTest<Map>::TearDown();
    }
    // The queued scene's name among `scenes`, or its listing.
    static std::string SceneName(const SceneListings& scenes) {
        return maptest::SceneName(scenes, hometest::HomeEventsTest::Listing());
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
