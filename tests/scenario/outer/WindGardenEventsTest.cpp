// The wind-temple garden's events without the main loop: the dispatcher over
// room, flag 119 and trigger; the arrival scene per leader.
#include <gtest/gtest.h>

#include <string>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/outer/dataMAP11.h"

namespace {

using dataMAP1::EventQueue;

// Drives the garden's event code directly, with no main loop and no map build. One test sets room,
// flag 119 and trigger, calls the dispatcher and reads back EventResult, the flag and the queue;
// the other calls the arrival scene itself once per leader. Both work on global state, so the data
// is reset before and after each test and the queue is cleared before each case.
class WindGardenEvents : public hometest::HomeEventsTest {
protected:
    void SetUp() override {
        HomeEventsTest::SetUp();
        dataMAP1::ResetDataMap1();
        modMAP::MapName = "風神殿外庭";
    }
    void TearDown() override {
        dataMAP1::ResetDataMap1();
        HomeEventsTest::TearDown();
    }
    // Hides the base version and also drops SceneQueued, so that no case starts with the mark of a
    // scene queued by the case before.
    static void ClearQueue() {
        HomeEventsTest::ClearQueue();
        dataMAP1::SceneQueued = 0;
    }
};

// The listing for leader 1, as the table in the second test shows. The dispatcher test sets no
// leader and so relies on the fixture leaving leader 1 in place.
const char* const kTia = "7:tiaTOKU1 2:tiaF5 2:tiaF4 2:tiaF5 7:tiacom1";

TEST_F(WindGardenEvents, DispatcherPlaysTheArrivalOnceInRoomEleven) {
    struct Case {
        int16_t x, flag, trigger;
        int16_t result;  // EventResult after the call (0 as set before it)
        bool queued;
        int16_t flagAfter;
    };
    // Flags 2 and -1 show that anything but 0 counts as played. Only room 11 answers -1 then; room
    // 15 with the flag set keeps the 0.
    const Case cases[] = {
        {11, 0, 0, 0, true, 1},   {11, 0, 5, 0, true, 1},  {11, 0, -2, 0, true, 1},  // any trigger
        {11, 1, 0, -1, false, 1}, {11, 2, 0, -1, false, 2}, {11, -1, 0, -1, false, -1},
        {10, 0, 0, 0, false, 0},  {12, 0, 0, 0, false, 0}, {1, 0, 0, 0, false, 0},  // left alone
        {15, 1, 0, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.x << " flag " << c.flag << " trigger " << c.trigger);
        ClearQueue();
        modMAP::RoomX = c.x;
        modMAP::RoomY = 1;
        hensu::StoryFlags[119] = c.flag;
        modMAP::EventResult = 0;
        int16_t trigger = c.trigger;
        dataMAP11::MapEvent(trigger);
        EXPECT_EQ(modMAP::EventResult, c.result);
        EXPECT_EQ(hensu::StoryFlags[119], c.flagAfter);
        if (c.queued) {
            EXPECT_EQ(Listing(), kTia);
        } else {
            EXPECT_EQ(EventQueue[1].Kind, 99) << "nothing written";
        }
    }
    // a second entry after the first: nothing more
    ClearQueue();
    // RoomY is still 1 from the last case. The flag is not reset between the two calls, so the
    // second one sees what the first one wrote.
    modMAP::RoomX = 11;
    hensu::StoryFlags[119] = 0;
    int16_t trigger = 0;
    dataMAP11::MapEvent(trigger);
    ClearQueue();
    modMAP::EventResult = 0;
    dataMAP11::MapEvent(trigger);
    EXPECT_EQ(modMAP::EventResult, -1);
    EXPECT_EQ(EventQueue[1].Kind, 99);
}

TEST_F(WindGardenEvents, TheArrivalSceneByLeader) {
    struct Case {
        int16_t leader;
        const char* listing;
    };
    const Case cases[] = {
        {1, kTia},
        {2, "2:morF1 2:morF1"},
        {3, "2:croF1 2:croF1"},
        {4, "2:livF1 2:livF1 2:livF1"},
        {5, "2:rilF1 2:rilF1 2:rilF1"},
        {0, ""},
        {6, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        ClearQueue();
        hensu::LeaderIndex = c.leader;
        dataMAP11::SceneClimbArrival();
        EXPECT_EQ(Listing(), c.listing);
        EXPECT_EQ(hensu::StoryFlags[119], 0) << "the scene itself sets nothing";
        // Queue entries count from 1. Commands of other kinds, such as leader 1's two of kind 7,
        // are skipped because the values below hold for kind 2 alone.
        for (int i = 1; i <= Count(); ++i) {
            const dataMAP1::EventCommand& cmd = EventQueue[static_cast<size_t>(i)];
            if (cmd.Kind != 2) continue;
            EXPECT_EQ(cmd.Param, 2) << i;
            EXPECT_EQ(cmd.A, 70) << i;
            EXPECT_EQ(cmd.B, 320) << i;
            EXPECT_EQ(cmd.Text.substr(0, 1), "P") << i;
        }
    }
}

}  // namespace
