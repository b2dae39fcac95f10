// The magic forest's events without the main loop: the dispatcher over
// room, leader, story flags 71 and 73, the garden counter and the trigger,
// with what each call writes as it queues; the scenes as command lists with
// their fields; the hook's two actors in the gate keeper's room only.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/outer/dataMAP9.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;

// The home forest's events fixture (a fresh game's party, tia leading at
// (300, 300), the queue as text) on map 9 as built.
class MagicForestEvents : public hometest::HomeEventsTest {
protected:
    void SetUp() override {
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        HomeEventsTest::SetUp();
        dataMAP1::ResetDataMap1();
        hensu::ProgressCounters[1] = 10;
        modMAP::BuildMapByNumber(9);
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

const std::string kMeetingBegins = "-1 -2 13 41 7:tiaTOKU1 206 206 206 43 43 12 1:elsF2 1:elsF2 1:elsF2 -1 -2 41 "
                                   "7:pelsend1 13 41";
const std::map<std::string, std::string> kScenes = {
    {"pose", "7:tiaTOKU1"},
    {"first", kMeetingBegins + " 222"},
    {"return", kMeetingBegins + " 7:tiakam1 226"},
    {"send-off", "7:tiaTOKU1 1:elsF2 1:elsF2 -1 -2 41 226"},
    {"send-off, another leader", "1:elsF2 1:elsF2 -1 -2 41 226"},
    {"refusal", "1:elsF2 -1 -2"},
};

std::string SceneName(const std::string& listing) {
    if (listing.empty()) return "(only the end mark)";
    for (const auto& [name, l] : kScenes)
        if (l == listing) return name;
    return listing;
}

// What one call queues, and what it writes as it does: flags 71 and 82 and
// the garden counter. "" queues nothing: EventResult -1, or, outside the two
// event rooms, nothing at all.
TEST_F(MagicForestEvents, DispatcherQueuesByRoomLeaderFlagsAndTrigger) {
    struct Case {
        int16_t x, y, leader, flag71, flag73, counter3, trigger;
        const char* scene;
        int16_t result;  // EventResult after the call
        int16_t flag71After, flag82After, counter3After;
    };
    const Case cases[] = {
        // the pose of (8, 1), once under the garden counter, any trigger
        {8, 1, 1, 0, 0, 0, 0, "pose", 0, 0, 0, 3},
        {8, 1, 1, 0, 0, 2, 5, "pose", 0, 0, 0, 3},
        {8, 1, 2, 0, 0, -4, -2, "(only the end mark)", 0, 0, 0, 3},
        {8, 1, 1, 0, 0, 3, 0, "", -1, 0, 0, 3},
        {8, 1, 1, 0, 1, 9, 5, "", -1, 0, 0, 9},
        // the rest of the maze: nothing, not even a refusal of an old scene
        {1, 1, 1, 0, 1, 0, 5, "", 0, 0, 0, 0},
        {4, 4, 1, 1, 0, 0, 0, "", 0, 1, 0, 0},
        {0, 8, 1, 0, 0, 0, 6, "", 0, 0, 0, 0},
        // the gate keeper touched
        {1, 0, 1, 0, 0, 0, 5, "first", 0, 1, 6, 0},
        {1, 0, 2, 0, 0, 0, 5, "refusal", 0, 0, 0, 0},
        {1, 0, 5, 0, 0, 0, 5, "refusal", 0, 0, 0, 0},
        {1, 0, 1, 1, 0, 0, 5, "return", 0, 1, 0, 0},
        {1, 0, 3, 1, 0, 0, 5, "refusal", 0, 1, 0, 0},
        {1, 0, 1, 2, 0, 0, 5, "", -1, 2, 0, 0},
        // other triggers in her room
        {1, 0, 1, 0, 0, 0, 6, "", -1, 0, 0, 0},
        {1, 0, 1, 1, 0, 0, 0, "", -1, 1, 0, 0},
        {1, 0, 1, 0, 0, 0, -2, "", -1, 0, 0, 0},
        // once flag 73 is set, every trigger sends the party off; over a
        // meeting queued in the same call, whose flags stay written
        {1, 0, 1, 1, 1, 0, 6, "send-off", 0, 1, 0, 0},
        {1, 0, 1, 0, 2, 0, 0, "send-off", 0, 0, 0, 0},
        {1, 0, 1, 0, 1, 0, 5, "send-off", 0, 1, 6, 0},
        {1, 0, 1, 1, 1, 0, 5, "send-off", 0, 1, 0, 0},
        {1, 0, 4, 0, 1, 0, 5, "send-off, another leader", 0, 0, 0, 0},
        {1, 0, 1, 0, -1, 0, 6, "", -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") leader " << c.leader << " flags "
                                        << c.flag71 << "/" << c.flag73 << " counter " << c.counter3 << " trigger "
                                        << c.trigger);
        ClearQueue();
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        hensu::LeaderIndex = c.leader;
        hensu::StoryFlags[71] = c.flag71;
        hensu::StoryFlags[73] = c.flag73;
        hensu::StoryFlags[82] = 0;
        hensu::ProgressCounters[3] = c.counter3;
        modMAP::EventResult = 0;
        int16_t trigger = c.trigger;
        dataMAP9::MapEvent(trigger);
        EXPECT_EQ(modMAP::EventResult, c.result);
        EXPECT_EQ(hensu::StoryFlags[71], c.flag71After);
        EXPECT_EQ(hensu::StoryFlags[82], c.flag82After);
        EXPECT_EQ(hensu::StoryFlags[73], c.flag73) << "only read";
        EXPECT_EQ(hensu::ProgressCounters[3], c.counter3After);
        const std::string want = c.scene;
        if (want.empty()) {
            EXPECT_EQ(dataMAP1::SceneQueued, 0) << "nothing written";
            EXPECT_EQ(EventQueue[1].Kind, 99);
        } else {
            EXPECT_EQ(dataMAP1::SceneQueued, 1);
            EXPECT_EQ(SceneName(Listing()), want);
        }
    }
}

// Every command's fields: the gate keeper's windows, the placements and
// facings, the gate keeper's motion on her slot, the recollection and the
// way out by parameter 0.
TEST_F(MagicForestEvents, ScenesWriteTheirCommandsFields) {
    struct Field {
        size_t at;
        int16_t kind, param, a, b;
    };
    struct Scene {
        void (*write)();
        int16_t leader;
        std::vector<Field> fields;
    };
    const std::vector<Field> meeting = {
        {3, 13, 0, 0, 0},   {4, 41, 0, 30, 0},  {5, 7, 0, 0, 0},     {6, 206, 1, 410, 305}, {7, 206, 5, 620, 305},
        {8, 206, 4, 400, 340}, {9, 43, 1, 1, 0}, {10, 43, 5, 0, 0},  {11, 12, 0, 0, 0},     {17, 41, 0, 90, 0},
        {18, 7, 5, 0, 0},   {19, 13, 0, 0, 0},  {20, 41, 0, 60, 0},
    };
    std::vector<Field> first = meeting, back = meeting;
    first.push_back({21, 222, 0, 0, 0});
    back.push_back({21, 7, 0, 0, 0});
    back.push_back({22, 226, 0, 0, 0});
    const Scene scenes[] = {
        {dataMAP9::SceneArrivalPose, 1, {{1, 7, 0, 0, 0}}},
        {dataMAP9::GateKeeperScene, 1, first},
        {dataMAP9::SceneGateKeeperReturn, 1, back},
        {dataMAP9::SceneGateKeeperSendOff, 1, {{1, 7, 0, 0, 0}, {6, 41, 0, 90, 0}, {7, 226, 0, 0, 0}}},
        {dataMAP9::SceneGateKeeperSendOff, 2, {{5, 41, 0, 90, 0}, {6, 226, 0, 0, 0}}},
        {dataMAP9::SceneGateKeeperRefusal, 2, {}},
    };
    for (const Scene& s : scenes) {
        ClearQueue();
        hensu::LeaderIndex = s.leader;
        s.write();
        SCOPED_TRACE(Listing());
        for (size_t i = 1; EventQueue[i].Kind != 0 && i < EventQueue.size(); ++i) {
            const dataMAP1::EventCommand& c = EventQueue[i];
            SCOPED_TRACE(i);
            if (c.Kind == 1 || c.Kind == 2) {
                EXPECT_EQ(c.Kind, 1);
                EXPECT_EQ(c.Param, 2);
                EXPECT_EQ(c.Name, "elsF2");
                EXPECT_EQ(c.A, 70);
                EXPECT_EQ(c.B, 320);
                EXPECT_EQ(c.Text.rfind("P", 0), 0u) << c.Text;
            }
        }
        for (const Field& f : s.fields) {
            SCOPED_TRACE(f.at);
            const dataMAP1::EventCommand& c = EventQueue[f.at];
            EXPECT_EQ(c.Kind, f.kind);
            EXPECT_EQ(c.Param, f.param);
            EXPECT_EQ(c.A, f.a);
            EXPECT_EQ(c.B, f.b);
        }
    }
    ClearQueue();
    hensu::LeaderIndex = 3;
    dataMAP9::SceneArrivalPose();
    EXPECT_EQ(EventQueue[1].Kind, 0) << "another leader's pose scene ends at once";
}

// The hook stands the gate keeper and the entrance effect in (1, 0) on
// every entry, and nothing anywhere else.
TEST_F(MagicForestEvents, TheHookPlacesTheGateKeepersRoomsActors) {
    struct Case {
        int16_t x, y;
        bool placed;
    };
    for (const Case& c : {Case{1, 0, true}, Case{1, 1, false}, Case{0, 8, false}, Case{8, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ")");
        for (int s : {5, 6}) {
            ActorTable[s] = {};
            ActorX[s] = ActorY[s] = 1;
        }
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        dataMAP9::RoomEnterHook();
        if (!c.placed) {
            EXPECT_EQ(ActorTable[5].State, 0);
            EXPECT_EQ(ActorTable[6].State, 0);
            EXPECT_EQ(ActorX[5], 1.0f);
            continue;
        }
        EXPECT_NE(ActorTable[5].State, 0);
        EXPECT_EQ(ActorTable[5].Key, "pels");
        EXPECT_EQ(ActorTable[5].Name, "エルス");
        EXPECT_EQ(ActorX[5], 630.0f);
        EXPECT_EQ(ActorY[5], 300.0f);
        EXPECT_NE(ActorTable[6].State, 0);
        EXPECT_EQ(ActorTable[6].Key, "pefe");
        EXPECT_EQ(ActorX[6], 512.0f);
        EXPECT_EQ(ActorY[6], 280.0f);
        EXPECT_EQ(ActorTable[5].MaxHp, 0) << "a touch of her is an event trigger";
    }
}

}  // namespace
