// The map-event switchboard: which dispatchers and hooks a map name reaches,
// in which order, and when the queued scene is played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "events/dataKAISOU.h"
#include "field/MapModules.h"
#include "field/ProbeModules.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"

namespace {

using namespace modMAP;
using Names = std::vector<std::string>;

class MapEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        probe::Clear();
        probe::Install();
        RoomX = 2;
        RoomY = 2;
    }
    void TearDown() override {
        probe::Clear();
        hensu::ResetGameState();
    }
    static Names Events(const std::string& name, int16_t trigger) {
        probe::Log.clear();
        MapName = name;
        RunMapEvents(trigger);
        return probe::Calls("event");
    }
    // Plays the running scene to its end, a frame at a time.
    static void PlayToTheEnd() {
        for (int frame = 0; frame < 100 && hensu::TalkMode == 1; ++frame) KAIWA::TalkWindowFrame();
        ASSERT_EQ(hensu::TalkMode, 0);
    }
};

Names EventCalls(std::initializer_list<int> modules, int16_t trigger) {
    Names out;
    for (int m : modules) out.push_back("event " + std::to_string(m) + " trigger " + std::to_string(trigger));
    return out;
}

// Whole names, and the first three characters for four temples, which the
// gardens of the ground and wind temples share: their own dispatcher first.
TEST_F(MapEventsTest, EveryMatchingDispatcherRunsInRowOrder) {
    const struct {
        const char* name;
        std::initializer_list<int> modules;
    } cases[] = {
        {"安らぎの森", {1}},   {"北東の森", {2}},   {"南西の森", {3}},       {"南東の森", {4}},
        {"北西の森", {5}},     {"地神殿外庭", {6, 24}}, {"風神殿外庭", {11, 27}}, {"海岸", {7}},
        {"荒地", {8}},         {"魔法の森", {9}},   {"光外庭", {10}},        {"地神殿", {24}},
        {"地神殿3", {24}},     {"水神殿", {23}},    {"水神殿の奥", {23}},    {"風神殿4", {27}},
        {"炎神殿", {22}},      {"闇神殿", {33}},    {"魔神殿", {36}},        {"光神殿2", {34}},
        {"光神控", {37}},      {"地神", {}},        {"", {}},                {"海岸2", {}},
        {"炎神殿2", {}},       {"光神", {}},
    };
    for (const auto& c : cases) {
        for (int16_t trigger : {0, -2, 7}) EXPECT_EQ(Events(c.name, trigger), EventCalls(c.modules, trigger)) << c.name;
    }
}

TEST_F(MapEventsTest, EveryMatchingHookRunsInRowOrder) {
    const struct {
        const char* name;
        int16_t x, y;
        Names hooks;
    } cases[] = {
        {"安らぎの森", 2, 2, {"hook 1"}},
        {"北西の森", 2, 2, {"hook 5"}},
        {"北東の森", 2, 2, {"hook 5"}},  // the north-west forest's hook serves it
        {"南東の森", 2, 2, {"hook 4"}},
        {"南西の森", 3, 4, {"hook 3"}},
        {"南西の森", 3, 5, {}},
        {"南西の森", 4, 4, {}},
        {"水神殿", 2, 2, {"hook 23"}},
        {"地神殿2", 2, 2, {"hook 24"}},
        {"地神殿外庭", 2, 2, {"hook 24"}},
        {"風神殿外庭", 2, 2, {"hook 27"}},
        {"風神殿6", 2, 2, {"hook 27"}},
        {"炎神殿", 2, 2, {"hook 22"}},
        {"闇神殿", 2, 2, {"hook 33"}},
        {"光神殿2", 2, 2, {"hook 34"}},
        {"魔神殿", 2, 2, {"hook 36"}},
        {"魔法の森", 2, 2, {"hook 9"}},
        {"光神控", 2, 2, {"hook 37"}},
        {"海岸", 2, 2, {}},
        {"荒地", 2, 2, {}},
        {"光外庭", 2, 2, {}},
        {"水神殿の奥", 2, 2, {}},  // the water temple's hook wants the whole name
    };
    for (const auto& c : cases) {
        probe::Log.clear();
        MapName = c.name;
        RoomX = c.x;
        RoomY = c.y;
        RunRoomEnterHooks();
        EXPECT_EQ(probe::Calls("hook"), c.hooks) << c.name << " (" << c.x << ", " << c.y << ")";
        EXPECT_EQ(dataMAP1::SceneQueued, 0) << c.name << ": no recollection scene";
    }
}

// Room (0, 0) of every map is the recollection stage: its scene comes after
// the map's own hook.
int16_t queuedBeforeHook = -1;
void HomeHook() { queuedBeforeHook = dataMAP1::SceneQueued; }

TEST_F(MapEventsTest, TheRecollectionStageQueuesItsSceneAfterTheMapsHook) {
    ReplaceMapModule(1, {nullptr, nullptr, nullptr, HomeHook});
    RoomX = 0;
    RoomY = 0;
    MapName = "安らぎの森";
    dataKAISOU::StagePending = 1;
    RunRoomEnterHooks();
    EXPECT_EQ(queuedBeforeHook, 0);
    EXPECT_EQ(dataMAP1::SceneQueued, 1);
    for (const char* name : {"海岸", "どこでもない"}) {
        dataMAP1::SceneQueued = 0;
        dataKAISOU::StagePending = 1;
        MapName = name;
        RunRoomEnterHooks();
        EXPECT_EQ(dataMAP1::SceneQueued, 1) << name;
    }
    dataMAP1::SceneQueued = 0;
    dataKAISOU::StagePending = 1;
    RoomX = 1;
    RunRoomEnterHooks();
    EXPECT_EQ(dataMAP1::SceneQueued, 0);
}

// An entry runs the hook, then the automatic event with trigger 0.
TEST_F(MapEventsTest, AnEntryRunsTheHookThenTheAutomaticEvent) {
    MapName = "南東の森";
    EnterRoom();
    EXPECT_EQ(probe::Log, Names{"hook 4"});
    CurrentRoom().AutoEvent = 1;
    probe::Log.clear();
    EnterRoom();
    EXPECT_EQ(probe::Log, (Names{"hook 4", "event 4 trigger 0"}));
}

// The queued scene plays unless a dispatcher declined, whatever the others
// queued; EventResult starts at 0 for every trigger.
TEST_F(MapEventsTest, TheSceneStartsUnlessADispatcherDeclined) {
    using probe::Answer;
    const struct {
        const char* what;
        const char* name;
        Answer first, second;  // the dispatchers of maps 6 and 24, in this order
        bool plays;
    } cases[] = {
        {"the garden queues", "地神殿外庭", Answer::Queue, Answer::Ignore, true},
        {"the temple queues", "地神殿外庭", Answer::Ignore, Answer::Queue, true},
        {"the temple declines after the garden queued", "地神殿外庭", Answer::Queue, Answer::Decline, false},
        {"the garden declines before the temple queues", "地神殿外庭", Answer::Decline, Answer::Queue, false},
        {"both ignore it", "地神殿外庭", Answer::Ignore, Answer::Ignore, false},
        {"no dispatcher for the name", "地の神殿", Answer::Queue, Answer::Queue, false},
    };
    for (const auto& c : cases) {
        SetUp();
        probe::Answers[6] = c.first;
        probe::Answers[24] = c.second;
        ActorSlots::ActorTable[5].State = 5;
        ActorSlots::ActorTable[5].MaxHp = 10;
        acKYOTU::HeldLeft = 1;
        EventResult = -1;  // left from an earlier trigger
        MapName = c.name;
        int16_t trigger = 0;
        RunMapEvents(trigger);
        EXPECT_EQ(hensu::TalkMode, c.plays ? 1 : 0) << c.what;
        EXPECT_EQ(dataMAP1::EventCursor, c.plays ? 1 : 0) << c.what;
        EXPECT_EQ(acKYOTU::HeldLeft, c.plays ? 0 : 1) << c.what;
        EXPECT_EQ(ActorSlots::ActorTable[5].State, c.plays ? 1 : 5) << c.what;
        // whichever queued: the wait is the number of its map
        if (c.plays) {
            EXPECT_EQ(KAIWA::EventWaitFrames, c.first == Answer::Queue ? 6 : 24) << c.what;
        }
    }
}

// A trigger that nobody answers does not play the queue again: not the scene
// that ended, nor one that was declined, nor anything in a map without a
// module.
TEST_F(MapEventsTest, AnUnansweredTriggerReplaysNothing) {
    int16_t trigger = 0;
    probe::Answers[4] = probe::Answer::Queue;
    MapName = "南東の森";
    RunMapEvents(trigger);
    ASSERT_EQ(hensu::TalkMode, 1);
    PlayToTheEnd();
    const int16_t cursor = dataMAP1::EventCursor;

    probe::Answers[4] = probe::Answer::Ignore;
    RunMapEvents(trigger);
    EXPECT_EQ(hensu::TalkMode, 0) << "the ended scene stays ended";
    EXPECT_EQ(dataMAP1::EventCursor, cursor);

    probe::Answers[6] = probe::Answer::Queue;
    probe::Answers[24] = probe::Answer::Decline;
    MapName = "地神殿外庭";
    RunMapEvents(trigger);
    ASSERT_EQ(hensu::TalkMode, 0);
    probe::Answers[6] = probe::Answer::Ignore;
    probe::Answers[24] = probe::Answer::Ignore;
    RunMapEvents(trigger);
    EXPECT_EQ(hensu::TalkMode, 0) << "the declined scene does not come later";

    // The maps have no modules at all: nothing runs.
    probe::Clear();
    for (const char* name : {"南東の森", "どこでもない"}) {
        MapName = name;
        RunMapEvents(trigger);
        EXPECT_EQ(hensu::TalkMode, 0) << name;
        EXPECT_EQ(dataMAP1::EventCursor, cursor) << name;
    }
    // Nor does a scene start without one written.
    acKYOTU::HeldRight = 1;
    StartMapEvent();
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(acKYOTU::HeldRight, 1);
}

// What a hook wrote on this entry (as the recollection stage's does) plays
// when the automatic event finds nothing of its own to play.
void IgnoreTrigger(int16_t&) {}
void QueueOnEntry() {
    dataMAP1::SetEventCommand(1, 41, 0, "", 99, 0, "");
    dataMAP1::SetEventCommand(2, 0, 0, "", 0, 0, "");
}

TEST_F(MapEventsTest, ASceneWrittenEarlierInTheEntryStillPlays) {
    ReplaceMapModule(1, {nullptr, nullptr, IgnoreTrigger, QueueOnEntry});
    MapName = "安らぎの森";
    CurrentRoom().AutoEvent = 1;
    EnterRoom();
    EXPECT_EQ(hensu::TalkMode, 1);
    EXPECT_EQ(KAIWA::EventWaitFrames, 99);
}

}  // namespace
