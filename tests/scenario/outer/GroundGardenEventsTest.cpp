// The ground temple's garden's events without the main loop: the
// dispatcher over room and the garden counter (0 to 4) with what it leaves
// in EventResult; each scene as its command list, its windows, and tia's
// face and motions whoever leads.
#include <gtest/gtest.h>

#include <string>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/outer/dataMAP6.h"
#include "scenario/outer/dataMAP10.h"
#include "support/Headless.h"

namespace {

class GroundGardenEvents : public hometest::HomeEventsTest {
protected:
    void SetUp() override {
        HomeEventsTest::SetUp();
        modMAP::MapName = "地神殿外庭";
    }
};

constexpr const char* kArrival = "7:tiaTOKU1 2:tiaF5 2:tiaF5 7:tiacom1";
constexpr const char* kEntrance = "7:tiaTOKU1 2:tiaF5 2:tiaF5 2:tiaF5 7:tiacom1";

// Room and counter to the scene queued ("" none), the counter after and
// EventResult after (it starts at 0, as the switchboard leaves it).
TEST_F(GroundGardenEvents, DispatcherByRoomAndGardenCounter) {
    struct Case {
        int16_t x, y, counter;
        const char* scene;
        int16_t counterAfter, result;
    };
    const Case cases[] = {
        {8, 1, 0, kArrival, 3, 0},  {8, 1, 1, kArrival, 3, 0},  {8, 1, 2, kArrival, 3, 0},
        {8, 1, 3, "", 3, -1},       {8, 1, 4, "", 4, -1},
        {0, 3, 0, kEntrance, 4, 0}, {0, 3, 2, kEntrance, 4, 0}, {0, 3, 3, kEntrance, 4, 0},
        {0, 3, 4, "", 4, -1},
        {1, 3, 0, "", 0, 0},        {7, 1, 2, "", 2, 0},        {1, 3, 3, "", 3, 0},   {8, 2, 4, "", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") counter " << c.counter);
        ClearQueue();
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        hensu::ProgressCounters[3] = c.counter;
        modMAP::EventResult = 0;
        int16_t trigger = 1;
        dataMAP6::MapEvent(trigger);
        if (*c.scene) {
            EXPECT_EQ(Listing(), c.scene);
        } else {
            EXPECT_EQ(dataMAP1::EventQueue[1].Kind, 99) << "nothing written";
        }
        EXPECT_EQ(hensu::ProgressCounters[3], c.counterAfter);
        EXPECT_EQ(modMAP::EventResult, c.result);
    }
}

// Each scene once: the second entry into its room plays nothing; reaching
// the stairs first also spends the arrival.
TEST_F(GroundGardenEvents, EachSceneOnce) {
    auto enter = [](int16_t x, int16_t y) {
        ClearQueue();
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        modMAP::EventResult = 0;
        int16_t trigger = 0;
        dataMAP6::MapEvent(trigger);
        return modMAP::EventResult == 0 && dataMAP1::EventQueue[1].Kind != 99;
    };
    EXPECT_TRUE(enter(8, 1));
    EXPECT_FALSE(enter(8, 1));
    EXPECT_TRUE(enter(0, 3));
    EXPECT_FALSE(enter(0, 3));
    EXPECT_FALSE(enter(8, 1));
    hensu::ProgressCounters[3] = 0;
    EXPECT_TRUE(enter(0, 3));
    EXPECT_FALSE(enter(8, 1)) << "the stairs seen first: no arrival afterwards";
}

// Every window is window 2 at (70, 320), style 2, tia's face, a new page;
// the motions are the leader's (slot 0) and tia's whoever leads.
TEST_F(GroundGardenEvents, ScenesShowTiaWhoeverLeads) {
    for (int16_t leader : {1, 2, 5}) {
        SCOPED_TRACE(leader);
        hensu::LeaderIndex = leader;
        for (void (*scene)() : {dataMAP6::SceneGardenArrival, dataMAP6::SceneTempleEntrance}) {
            ClearQueue();
            scene();
            const int n = Count();
            EXPECT_EQ(n, scene == dataMAP6::SceneGardenArrival ? 4 : 5);
            for (int i = 1; i <= n; ++i) {
                const dataMAP1::EventCommand& c = dataMAP1::EventQueue[static_cast<size_t>(i)];
                SCOPED_TRACE(i);
                if (c.Kind == 2) {
                    EXPECT_EQ(c.Name, "tiaF5");
                    EXPECT_EQ(c.Param, 2);
                    EXPECT_EQ(c.A, 70);
                    EXPECT_EQ(c.B, 320);
                    EXPECT_EQ(c.Text.substr(0, 1), "P");
                } else {
                    EXPECT_EQ(c.Kind, 7);
                    EXPECT_EQ(c.Param, 0);
                    EXPECT_EQ(c.Name.substr(0, 3), "tia");
                }
            }
        }
    }
}

// The light garden's dispatcher: the ground garden's arrival in (8, 1)
// while the counter is below 3; other rooms keep EventResult.
TEST_F(GroundGardenEvents, LightGardenDispatcherByRoomAndGardenCounter) {
    modMAP::MapName = "光外庭";
    struct Case {
        int16_t x, y, counter;
        bool plays;
        int16_t counterAfter, result;
    };
    const Case cases[] = {
        {8, 1, 0, true, 3, 0},  {8, 1, 2, true, 3, 0},  {8, 1, 3, false, 3, -1}, {8, 1, 4, false, 4, -1},
        {1, 4, 0, false, 0, 0}, {8, 4, 2, false, 2, 0}, {0, 3, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") counter " << c.counter);
        ClearQueue();
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        hensu::ProgressCounters[3] = c.counter;
        modMAP::EventResult = 0;
        int16_t trigger = 3;
        dataMAP10::MapEvent(trigger);
        if (c.plays) {
            EXPECT_EQ(Listing(), kArrival);
        } else {
            EXPECT_EQ(dataMAP1::EventQueue[1].Kind, 99) << "nothing written";
        }
        EXPECT_EQ(hensu::ProgressCounters[3], c.counterAfter);
        EXPECT_EQ(modMAP::EventResult, c.result);
    }
}

}  // namespace
