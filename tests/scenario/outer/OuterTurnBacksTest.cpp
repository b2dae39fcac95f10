// The dispatchers of the north-east and north-west forests and the
// wasteland as one table over map, room, chapter at and beside each bound
// (signed) and trigger: the turn-back scene each way in queues, the way open
// (EventResult -1), or a room the dispatcher leaves alone (EventResult as it
// was, nothing written); the keeper's welcome in the north-east forest's
// (4, 3).
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>

#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/outer/dataMAP4.h"

namespace {

class OuterTurnBacks : public hometest::HomeEventsTest {
protected:
    void SetUp() override {
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        HomeEventsTest::SetUp();
        dataMAP1::ResetDataMap1();
    }
    void TearDown() override {
        dataMAP1::ResetDataMap1();
        HomeEventsTest::TearDown();
    }
    static void ClearQueue() {
        HomeEventsTest::ClearQueue();
        dataMAP1::SceneQueued = 0;
    }
    // The listing a scene procedure writes.
    static std::string ListingOf(void (*scene)()) {
        ClearQueue();
        scene();
        return Listing();
    }
};

constexpr const char* kLeft = "left";  // EventResult untouched, nothing written
constexpr const char* kOpen = "";      // EventResult -1, nothing written

TEST_F(OuterTurnBacks, DispatchersQueueByRoomChapterAndTrigger) {
    const std::map<std::string, std::string> scenes = {
        {"back1", ListingOf(dataMAP4::SceneTurnBack1)},
        {"back2", ListingOf(dataMAP4::SceneTurnBack2)},
        {"back3", ListingOf(dataMAP4::SceneTurnBack3)},
        {"welcome", ListingOf(dataMAP1::SceneRestHouseWelcome)},
    };
    struct Case {
        int16_t map, x, y, chapter, trigger;
        const char* scene;
    };
    const Case cases[] = {
        // the north-east forest's way in: back in 1 and below, 3 to 5
        {2, 1, 5, INT16_MIN, 0, "back1"},
        {2, 1, 5, -1, 0, "back1"},
        {2, 1, 5, 1, 5, "back1"},  // any trigger
        {2, 1, 5, 2, 0, kOpen},
        {2, 1, 5, 3, -2, "back2"},
        {2, 1, 5, 4, 0, "back2"},
        {2, 1, 5, 5, 0, "back3"},
        {2, 1, 5, 6, 0, kOpen},
        {2, 1, 5, INT16_MAX, 0, kOpen},
        // its (4, 3): the keeper touched in chapter 0
        {2, 4, 3, 0, 5, "welcome"},
        {2, 4, 3, 0, 6, kLeft},
        {2, 4, 3, 0, 0, kLeft},
        {2, 4, 3, 1, 5, kLeft},
        {2, 4, 3, -1, 5, kLeft},
        {2, 1, 4, 0, 5, kLeft},
        {2, 5, 3, 1, 0, kLeft},
        // the north-west forest's way in (5, 5) and the wasteland's (1, 1):
        // back in 1 and below, 2 to 4, 5
        {5, 5, 5, INT16_MIN, 0, "back1"},
        {5, 5, 5, 1, 7, "back1"},
        {5, 5, 5, 2, 0, "back2"},
        {5, 5, 5, 4, -2, "back2"},
        {5, 5, 5, 5, 0, "back3"},
        {5, 5, 5, 6, 0, kOpen},
        {5, 1, 1, 0, 0, kLeft},
        {5, 5, 4, 3, 0, kLeft},
        {8, 1, 1, -1, 0, "back1"},
        {8, 1, 1, 1, 0, "back1"},
        {8, 1, 1, 2, 5, "back2"},
        {8, 1, 1, 4, 0, "back2"},
        {8, 1, 1, 5, 0, "back3"},
        {8, 1, 1, 6, 0, kOpen},
        {8, 1, 1, 7, 0, kOpen},
        {8, 2, 1, 3, 0, kLeft},
        {8, 1, 2, 3, 0, kLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " room (" << c.x << "," << c.y << ") chapter "
                                        << c.chapter << " trigger " << c.trigger);
        auto* dispatch = modMAP::FindMapModule(c.map).MapEvent;
        ASSERT_NE(dispatch, nullptr);
        ClearQueue();
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        hensu::ProgressCounters[1] = c.chapter;
        modMAP::EventResult = 7;
        int16_t trigger = c.trigger;
        dispatch(trigger);
        const std::string want = c.scene;
        if (want == kLeft || want == kOpen) {
            EXPECT_EQ(modMAP::EventResult, want == kLeft ? 7 : -1);
            EXPECT_EQ(dataMAP1::SceneQueued, 0) << "nothing written";
            EXPECT_EQ(dataMAP1::EventQueue[1].Kind, 99);
        } else {
            EXPECT_EQ(modMAP::EventResult, 7) << "the scene starts";
            EXPECT_EQ(dataMAP1::SceneQueued, 1);
            EXPECT_EQ(Listing(), scenes.at(want));
            EXPECT_EQ(hensu::ProgressCounters[1], c.chapter) << "the welcome's chapter is set as it plays";
        }
    }
}

// The turn-backs forget the map level as they are queued outside the forests
// only: the wasteland's comes back from its floor when it is next built.
TEST_F(OuterTurnBacks, TheWastelandsLevelIsForgottenAsItsTurnBackIsQueued) {
    struct Case {
        const char* map;
        void (*scene)();
        int16_t level;
    };
    const Case cases[] = {
        {"荒地", dataMAP4::SceneTurnBack1, 33}, {"荒地", dataMAP4::SceneTurnBack2, 0},
        {"荒地", dataMAP4::SceneTurnBack3, 0},  {"北東の森", dataMAP4::SceneTurnBack2, 33},
        {"北西の森", dataMAP4::SceneTurnBack3, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        modMAP::MapName = c.map;
        modMAP::MapLevel = 33;
        c.scene();
        EXPECT_EQ(modMAP::MapLevel, c.level);
    }
}

}  // namespace
