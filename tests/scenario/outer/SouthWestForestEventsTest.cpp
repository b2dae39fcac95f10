// The south-west forest's events without the main loop: the dispatcher over
// room, story flag 81, the staff held or not, the chapter at and beside
// each bound, and every kind of trigger alike, with the flag each row
// writes; each scene as its command list (kinds, params, faces, places),
// the hand-over closing at record 63; what the scenes do as they are
// queued (the guardian dropped into slot 8, ril in slot 6, the staff taken,
// the room unlocked, the garden counter never lowered); the hook standing
// ril in the resting place.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/outer/OuterEventsFixture.h"
#include "scenario/outer/dataMAP3.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;

class SouthWestForestEvents : public outertest::EventsTest<3> {
protected:
    static int16_t& Staff() { return DATAWEPITEM::WeaponTable[17][2].Owned; }
};

const outertest::SceneListings kScenes = {
    {"watching", "1:rilF1 7:tiaTOKU1 1:rilF1 1:rilF1 2:tiaF4 34 205:pribkam2 1:rilF1 7:tiakam1 16"},
    {"hurry", "34 7:tiaTOKU1 1:rilF1 7:tiakam1 16"},
    {"sighted", "7:tiaTOKU1 2:tiaF4 7:tiakam1"},
    {"fight", "9 7:tiaTOKU1 5:fight 25 19:step4 2:tiaF1b 7:tiacom1"},
    {"handover",
     "41 7:tiaTOKU1 5:forest 2:tiaF4 1:rilF1 9 43 2:tiaF4 -1 -2 13 41 206 206 206 12 5:vecde 1:rilF1 1:rilF1 "
     "2:tiaF4 200 1:rilF1 43 1:rilF1 -1 -2 41 2:tiaF4 43 1:rilF1 1:rilF1 2:tiaF4 1:rilF1 43 1:rilF1 2:tiaF4 "
     "2:tiaF4 1:rilF1 43 1:rilF1 -1 -2 41 1:rilF1 2:tiaF4 43 200 1:rilF1 1:rilF1 1:rilF1 -1 7:priccom1 2:tiaF4 "
     "-1 -2 13 41 5:forest 206 220 12 7:tiacom1"},
    {"back1", "2:tiaF5 7:tiacom1 47"},
    {"back2", "18:com1 2:tiaF5 7:tiacom1 47"},
    {"back3", "2:tiaF4 7:tiacom1 47"},
};


// Which scene a room, flag 81, the staff and the chapter queue, and the
// flag's value after; "" for none (EventResult -1, nothing written). Each
// case is tried with every kind of trigger: the automatic event, a touch, a
// pickup, the cleared room.
TEST_F(SouthWestForestEvents, DispatcherQueuesByRoomAndStoryWhateverTheTrigger) {
    struct Case {
        int16_t x, y, flag81, staff, chapter;
        const char* scene;
        int16_t flagAfter;
    };
    std::vector<Case> cases;
    // the resting place: ril's scenes by the thread alone
    for (int16_t staff : {0, 1}) {
        cases.push_back({3, 4, 0, staff, 3, "watching", 1});
        cases.push_back({3, 4, 1, staff, 3, "hurry", 1});
        cases.push_back({3, 4, 2, staff, 9, "hurry", 2});
        cases.push_back({3, 4, -1, staff, 3, "hurry", -1});
        for (int16_t f : {3, 4, 5}) cases.push_back({3, 4, f, staff, 3, "", f});
    }
    // the staff room: the sighting first, the hand-over tried before the fight
    for (int16_t staff : {0, 1, 2}) {
        for (int16_t f : {-1, 0, 1}) cases.push_back({2, 4, f, staff, 3, "sighted", 2});
        cases.push_back({2, 4, 2, staff, 3, staff ? "fight" : "", static_cast<int16_t>(staff ? 3 : 2)});
        cases.push_back({2, 4, 3, staff, 3, staff ? "handover" : "", static_cast<int16_t>(staff ? 4 : 3)});
        for (int16_t f : {4, 5}) cases.push_back({2, 4, f, staff, 3, "", f});
    }
    // the way in: the turn-backs by chapter, at and beside each bound
    const std::pair<int16_t, const char*> chapters[] = {
        {INT16_MIN, "back1"}, {-1, "back1"}, {0, "back1"}, {1, "back1"}, {2, "back2"}, {3, "back2"},
        {4, "back2"},         {5, "back3"},  {6, ""},      {7, ""},      {INT16_MAX, ""},
    };
    for (auto [chapter, scene] : chapters) cases.push_back({5, 1, 2, 1, chapter, scene, 2});
    for (const Case& c : cases) {
        for (int16_t trigger : {0, 6, -2, 5}) {
            SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") flag " << c.flag81 << " staff "
                                            << c.staff << " chapter " << c.chapter << " trigger " << trigger);
            ClearQueue();
            modMAP::RoomX = c.x;
            modMAP::RoomY = c.y;
            hensu::StoryFlags[81] = c.flag81;
            Staff() = c.staff;
            hensu::ProgressCounters[1] = c.chapter;
            modMAP::EventResult = 0;
            int16_t t = trigger;
            dataMAP3::MapEvent(t);
            ExpectDispatched(kScenes, c.scene);
            EXPECT_EQ(hensu::StoryFlags[81], c.flagAfter);
            modMAP::RoomGrid[2][4].ArenaLock = 0;
        }
    }
}

// Rooms outside the three blocks are left as the switchboard set them.
TEST_F(SouthWestForestEvents, OtherRoomsAreLeftUntouched) {
    for (auto [x, y] : {std::pair{1, 1}, {4, 4}, {3, 5}, {2, 3}, {0, 0}}) {
        SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
        ClearQueue();
        modMAP::RoomX = static_cast<int16_t>(x);
        modMAP::RoomY = static_cast<int16_t>(y);
        hensu::StoryFlags[81] = 0;
        hensu::ProgressCounters[1] = 0;
        modMAP::EventResult = 7;
        int16_t trigger = 0;
        dataMAP3::MapEvent(trigger);
        EXPECT_EQ(modMAP::EventResult, 7);
        EXPECT_EQ(dataMAP1::SceneQueued, 0);
        EXPECT_EQ(hensu::StoryFlags[81], 0);
    }
}

// Every window's face, style and place, the closes' param, the texts' page
// codes (a window that goes on from the last starts without one), and the
// numbers of the other commands.
TEST_F(SouthWestForestEvents, ScenesWriteTheirCommandsFields) {
    struct Window {
        const char* face;
        int16_t param, x, y;
    };
    struct Scene {
        void (*write)();
        std::map<int, Window> windows;        // by kind
        std::vector<int> continuing;          // windows that go on from the last
        std::vector<std::tuple<int, int16_t, int16_t, int16_t>> fields;  // index, Param, A, B
    };
    const Window rilLow = {"rilF1", 1, 70, 320}, rilHigh = {"rilF1", 2, 50, 40};
    const Scene scenes[] = {
        {dataMAP3::SceneRilWatching, {{1, rilLow}, {2, {"tiaF4", 2, 50, 40}}}, {}, {{6, 5, 0, 0}, {7, 5, 0, 0}, {10, 3, 1, 0}}},
        {dataMAP3::SceneRilHurryOn, {{1, rilLow}}, {}, {{1, 5, 0, 0}, {5, 3, 1, 0}}},
        {dataMAP3::SceneStaffSighted, {{2, {"tiaF4", 2, 70, 320}}}, {}, {{1, 0, 0, 0}}},
        {dataMAP3::SceneStaffGuardianFight, {{2, {"tiaF1b", 2, 70, 320}}}, {}, {{1, 0, 0, 0}}},
        {dataMAP3::SceneStaffHandedOver,
         {{1, rilHigh}, {2, {"tiaF4", 1, 70, 320}}},
         {31, 37},
         {{1, 0, 90, 0},   {6, 1, 0, 0},    {7, 4, 0, 0},     {12, 0, 30, 0},  {13, 1, 440, 310}, {14, 6, 550, 310},
          {15, 4, 420, 340}, {21, 10, 0, 0}, {23, 6, 1, 0},   {27, 0, 60, 0},  {29, 6, 0, 0},     {34, 6, 0, 0},
          {39, 6, 1, 0},   {43, 0, 60, 0},  {46, 6, 0, 0},    {47, 10, 0, 0},  {52, 6, 0, 0},     {57, 0, 30, 0},
          {59, 6, 10, 20}, {60, 6, 0, 0},   {62, 0, 0, 0}}},
    };
    for (const Scene& s : scenes) {
        ClearQueue();
        Staff() = 1;
        s.write();
        for (size_t i = 1; EventQueue[i].Kind != 0; ++i) {
            const dataMAP1::EventCommand& c = EventQueue[i];
            SCOPED_TRACE(testing::Message() << SceneName(kScenes) << " at " << i);
            if (c.Kind == 1 || c.Kind == 2) {
                const Window& w = s.windows.at(c.Kind);
                EXPECT_EQ(c.Name, w.face);
                EXPECT_EQ(c.Param, w.param);
                EXPECT_EQ(c.A, w.x);
                EXPECT_EQ(c.B, w.y);
                EXPECT_FALSE(c.Text.empty());
                const bool continues = std::find(s.continuing.begin(), s.continuing.end(), i) != s.continuing.end();
                EXPECT_EQ(c.Text.rfind("P", 0) == 0, !continues) << c.Text;
            } else if (c.Kind < 0) {
                EXPECT_EQ(c.Param, 1);
            }
        }
        for (auto [i, param, a, b] : s.fields) {
            SCOPED_TRACE(testing::Message() << SceneName(kScenes) << " at " << i);
            EXPECT_EQ(EventQueue[static_cast<size_t>(i)].Param, param);
            EXPECT_EQ(EventQueue[static_cast<size_t>(i)].A, a);
            EXPECT_EQ(EventQueue[static_cast<size_t>(i)].B, b);
        }
    }
    ClearQueue();
    dataMAP3::SceneStaffHandedOver();
    EXPECT_EQ(Count(), 62);
    EXPECT_EQ(EventQueue[63].Kind, 0) << "the end mark is record 63";
}

// The ril scenes leave the garden counter at 1 at least and never lower it,
// so that the gardens' arrivals once seen stay seen; the value is taken as
// the scene is queued, the counter itself changes when it plays.
TEST_F(SouthWestForestEvents, RilScenesNeverLowerTheGardenCounter) {
    const std::pair<int16_t, int16_t> cases[] = {{INT16_MIN, 1}, {-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {9, 9}};
    for (void (*write)() : {dataMAP3::SceneRilWatching, dataMAP3::SceneRilHurryOn})
        for (auto [counter, written] : cases) {
            SCOPED_TRACE(counter);
            ClearQueue();
            hensu::ProgressCounters[3] = counter;
            write();
            const dataMAP1::EventCommand& c = EventQueue[static_cast<size_t>(Count())];
            EXPECT_EQ(c.Kind, 16);
            EXPECT_EQ(c.Param, 3);
            EXPECT_EQ(c.A, written);
            EXPECT_EQ(hensu::ProgressCounters[3], counter);
        }
}

TEST_F(SouthWestForestEvents, TheGuardianIsDroppedIntoSlotEightAsTheFightIsQueued) {
    modMAP::RoomX = 2;
    modMAP::RoomY = 4;
    modMAP::CurrentRoom().EnemiesLeft = 0;  // its count spent: the guardian comes all the same
    ActorTable[8].State = 0;
    ClearQueue();
    dataMAP3::SceneStaffGuardianFight();
    EXPECT_NE(ActorTable[8].State, 0);
    EXPECT_EQ(ActorTable[8].Key, "zmil");
    EXPECT_GT(ActorTable[8].MaxHp, 0) << "an enemy";
    EXPECT_EQ(ActorX[8], 340.0f);
    EXPECT_EQ(ActorY[8], 280.0f);
    EXPECT_EQ(ActorHeight[8], -500.0f) << "500 above the floor";
    EXPECT_EQ(modMAP::CurrentRoom().ClearEvent, 1) << "beating it raises the cleared room's event";
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 0) << "the lock is the scene's command";
}

TEST_F(SouthWestForestEvents, TheHandOverTakesTheStaffAndUnlocksTheRoomAsItIsQueued) {
    modMAP::RoomX = 2;
    modMAP::RoomY = 4;
    modMAP::RoomGrid[2][4].ArenaLock = 1;
    Staff() = 1;
    ActorTable[6].State = 0;
    ClearQueue();
    dataMAP3::SceneStaffHandedOver();
    EXPECT_EQ(Staff(), 0);
    EXPECT_EQ(modMAP::RoomGrid[2][4].ArenaLock, 0);
    EXPECT_NE(ActorTable[6].State, 0);
    EXPECT_EQ(ActorTable[6].Key, "pric");
    EXPECT_EQ(ActorTable[6].MaxHp, 0) << "a scripted actor, never an enemy";
    EXPECT_EQ(ActorX[6], 10.0f);
    EXPECT_EQ(ActorY[6], 20.0f);
    EXPECT_EQ(ActorTable[6].Facing, 0);
}

// ril stands in the resting place until the guardian's fight has begun.
TEST_F(SouthWestForestEvents, TheHookStandsRilInTheRestingPlaceUntilTheFight) {
    modMAP::RoomX = 3;
    modMAP::RoomY = 4;
    for (int16_t flag : {-1, 0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(flag);
        ActorTable[5].State = 0;
        ActorX[5] = ActorY[5] = 0;
        ActorTable[5].Facing = 1;
        hensu::StoryFlags[81] = flag;
        dataMAP3::RoomEnterHook();
        if (flag > 2) {
            EXPECT_EQ(ActorTable[5].State, 0);
            continue;
        }
        EXPECT_NE(ActorTable[5].State, 0);
        EXPECT_EQ(ActorTable[5].Key, "pric");
        EXPECT_EQ(ActorTable[5].Name, "リル2");
        EXPECT_EQ(ActorTable[5].MaxHp, 0);
        EXPECT_EQ(ActorX[5], 125.0f);
        EXPECT_EQ(ActorY[5], 260.0f);
        EXPECT_EQ(ActorTable[5].Facing, 0) << "facing left";
    }
}

}  // namespace
