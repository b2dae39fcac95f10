// The coast's events without the main loop: the dispatcher over room and the
// garden counter 3 from 0 to 4 (flag 119 is the wind garden's and changes
// nothing here); the two scenes as their command lists.
#include <gtest/gtest.h>

#include <string>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/outer/dataMAP7.h"

namespace {

using dataMAP1::EventQueue;

// Runs each coast event test with the queue of dataMAP1 reset before and after it, because the
// coast's scenes write into that shared queue. The base fixture is set up first and torn down
// last, so the reset happens while it is still in place.
class CoastEvents : public hometest::HomeEventsTest {
protected:
    void SetUp() override {
        HomeEventsTest::SetUp();
        dataMAP1::ResetDataMap1();
        modMAP::MapName = "海岸";
    }
    void TearDown() override {
        dataMAP1::ResetDataMap1();
        HomeEventsTest::TearDown();
    }
};

// Expected texts of Listing(), one entry per queued command with the commands separated by spaces.
// The arrival queues two commands of kind 2 between its two of kind 7, the entrance three.
const char* const kArrival = "7:tiaTOKU1 2:tiaF5 2:tiaF5 7:tiacom1";
const char* const kEntrance = "7:tiaTOKU1 2:tiaF5 2:tiaF5 2:tiaF5 7:tiasta2";

TEST_F(CoastEvents, DispatcherOverRoomAndTheGardenCounter) {
    struct Room {
        int16_t x, y;
    };
    // The first two rooms have an event. (8, 2), (8, 3) and (0, 1) share a column with one of
    // them, so a dispatcher that looked at x alone would fail here.
    for (const Room room : {Room{8, 1}, Room{0, 3}, Room{8, 2}, Room{8, 3}, Room{1, 1}, Room{0, 1}})
        for (int16_t counter = 0; counter <= 4; ++counter)
            for (int16_t flag119 : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "room (" << room.x << "," << room.y << ") counter " << counter
                                                << " flag " << flag119);
                ClearQueue();
                modMAP::RoomX = room.x;
                modMAP::RoomY = room.y;
                hensu::ProgressCounters[3] = counter;
                hensu::StoryFlags[119] = flag119;
                hensu::LeaderIndex = 3;  // tia's face whoever leads
                modMAP::EventResult = 0;
                int16_t trigger = 5;
                dataMAP7::MapEvent(trigger);
                const bool arrival = room.x == 8 && room.y == 1, entrance = room.x == 0 && room.y == 3;
                // A scene plays while the counter is below its bound and raises it to that bound,
                // skipping values between. Counter 1 in (8, 1) becomes 3; counter 3 does nothing
                // more there but still plays the entrance in (0, 3) and becomes 4.
                const int16_t bound = arrival ? 3 : 4;
                if ((arrival || entrance) && counter < bound) {
                    EXPECT_EQ(modMAP::EventResult, 0);
                    EXPECT_EQ(hensu::ProgressCounters[3], bound);
                    EXPECT_EQ(Listing(), arrival ? kArrival : kEntrance);
                } else {
                    // A spent event room answers -1, a room without an event leaves the 0 set
                    // above. A scene that played also leaves 0, so the result alone does not tell
                    // it from an ordinary room; the queue does.
                    EXPECT_EQ(modMAP::EventResult, arrival || entrance ? -1 : 0);
                    EXPECT_EQ(hensu::ProgressCounters[3], counter);
                    EXPECT_EQ(EventQueue[1].Kind, 99) << "nothing written";
                }
                EXPECT_EQ(hensu::StoryFlags[119], flag119);
            }
}

TEST_F(CoastEvents, ScenesAreTheGardensWithTheirWindowsAndSetNothing) {
    struct Case {
        void (*scene)();
        const char* listing;
    };
    for (const Case& c : {Case{dataMAP7::SceneGardenArrival, kArrival}, Case{dataMAP7::SceneTempleEntrance, kEntrance}}) {
        ClearQueue();
        // 1 lies below both bounds, so a scene that raised the counter itself would show. Raising
        // it is the dispatcher's part.
        hensu::ProgressCounters[3] = 1;
        c.scene();
        EXPECT_EQ(Listing(), c.listing);
        EXPECT_EQ(hensu::ProgressCounters[3], 1);
        // The queue counts from 1, so the last command stands at Count() itself.
        for (int i = 1; i <= Count(); ++i) {
            const dataMAP1::EventCommand& cmd = EventQueue[static_cast<size_t>(i)];
            if (cmd.Kind == 7) {
                EXPECT_EQ(cmd.Param, 0) << i;
                continue;
            }
            EXPECT_EQ(cmd.Param, 2) << i;
            EXPECT_EQ(cmd.A, 70) << i;
            EXPECT_EQ(cmd.B, 320) << i;
            EXPECT_EQ(cmd.Text.substr(0, 1), "P") << i;
        }
    }
    // The queue still holds the last case of the loop, the entrance. Entry 1 is of kind 7, so
    // entry 3 is the second line of text.
    EXPECT_NE(EventQueue[3].Text.find("？"), std::string::npos) << "the entrance's second line asks";
}

}  // namespace
