// The south-east forest's events without the main loop: the dispatcher over
// room, chapter (at and beside each bound), trigger, enemies, flag 120 and
// counter 2; each scene as its command list with what it sets as it is
// queued; the warp record that keeps its other fields; the hook's markers on
// a shortest way to (4, 1) over the built exits, and the creature; the
// creature joining as the companion where it stood.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/outer/OuterEventsFixture.h"
#include "scenario/outer/dataMAP4.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;

using SouthEastForestEvents = outertest::EventsTest<4>;

const outertest::SceneListings kScenes = {
    {"relic", "2:tiaF5 7:tiaTOKU1 2:tiaF5 2:tiaF5 7:tiacom1"},
    {"back1", "2:tiaF5 7:tiacom1 47"},
    {"back2", "18:com1 2:tiaF5 7:tiacom1 47"},
    {"fight", "18:com1 205:znekdow1 205:zjabkam1 5:fight 2:tiaF1b 2:tiaF1b 25 2:damF1 2:damF1 7:tiacom1 18:comB1"},
    {"rescued", "5:forest 10 205:znekhuk1 2:tiaF4 205:znekcom1 2:tiaF4 18:com1 9 2:tiaF4 10 18:idom 9 2:tiaF4 201 "
                "7:tiacom1"},
};


// The dispatcher: which scene a room, chapter, trigger and story queue;
// "" for none (EventResult -1, nothing written).
TEST_F(SouthEastForestEvents, DispatcherQueuesByRoomChapterTriggerAndStory) {
    struct Case {
        int16_t x, y, chapter, trigger;
        int16_t enemies = 0, flag120 = 0, counter2 = 0;
        const char* scene;
    };
    const Case cases[] = {
        {1, 1, INT16_MIN, 0, 0, 0, 1, "back1"},
        {1, 1, -1, 0, 0, 0, 1, "back1"},
        {1, 1, 0, 0, 0, 0, 1, "back1"},
        {1, 1, 1, 5, 0, 0, 1, "back1"},  // any trigger
        {1, 1, 2, 0, 0, 0, 1, "back2"},
        {1, 1, 3, -2, 0, 0, 1, "back2"},
        {1, 1, 4, 0, 0, 0, 1, ""},
        {1, 1, 5, 0, 0, 0, 0, ""},
        {3, 1, 5, 0, 0, 0, 0, "relic"},
        {3, 1, 0, 7, 0, 1, 0, "relic"},  // any trigger, any chapter
        {3, 1, 5, 0, 0, 0, 1, ""},
        {4, 1, 4, 0, 0, 0, 1, "fight"},
        {4, 1, 4, -2, 1, 0, 1, "fight"},
        {4, 1, 4, 0, 0, 1, 1, ""},        // the fight has been queued
        {4, 1, 3, 0, 0, 0, 1, ""},
        {4, 1, 5, 0, 0, 0, 1, ""},
        {4, 1, 4, 6, 1, 1, 1, ""},        // the creature touched while the boss lives
        {4, 1, 4, 6, 0, 1, 1, "rescued"},
        {4, 1, 4, 6, 0, 0, 1, "rescued"},  // trigger 6 never starts the fight
        {4, 1, 9, 6, 0, 1, 1, "rescued"},  // any chapter
        {4, 1, 4, 5, 0, 1, 1, ""},
        {2, 1, 2, 0, 0, 0, 0, ""},
        {5, 5, 4, 6, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") chapter " << c.chapter << " trigger "
                                        << c.trigger << " enemies " << c.enemies << " flag " << c.flag120
                                        << " counter " << c.counter2);
        ClearQueue();
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        hensu::ProgressCounters[1] = c.chapter;
        hensu::ProgressCounters[2] = c.counter2;
        hensu::StoryFlags[120] = c.flag120;
        gameMain::EnemiesPresent = c.enemies;
        modMAP::EventResult = 0;
        int16_t trigger = c.trigger;
        dataMAP4::MapEvent(trigger);
        ExpectDispatched(kScenes, c.scene);
    }
}

// The queue-time state of the story scenes: each plays once.
TEST_F(SouthEastForestEvents, StoryScenesSetTheirFlagsAsTheyAreQueued) {
    ActorTable[6].State = 1;
    dataMAP4::SceneAncientRelic();
    EXPECT_EQ(hensu::ProgressCounters[2], 1);
    dataMAP4::ScenePetRescueFight();
    EXPECT_EQ(hensu::StoryFlags[120], 1);
    EXPECT_EQ(ActorTable[6].State, 5);
    hensu::ProgressCounters[1] = 4;
    dataMAP4::ScenePetRescued();
    EXPECT_EQ(hensu::ProgressCounters[1], 5);
    EXPECT_EQ(SceneName(kScenes), "rescued");
}

// Every command's fields: windows low at (70, 320), the leader's face on
// style 1 and a notice's on 2; the numbers of the facings and the texts'
// page codes.
TEST_F(SouthEastForestEvents, ScenesWriteTheirCommandsFields) {
    struct Scene {
        void (*write)();
        std::vector<std::pair<int, int16_t>> params;  // (index, Param) besides the windows
    };
    const Scene scenes[] = {
        {dataMAP4::SceneTurnBack1, {{3, 4}}},
        {dataMAP4::SceneTurnBack2, {{4, 4}}},
        {dataMAP4::SceneTurnBack3, {{3, 4}}},
        {dataMAP4::SceneAncientRelic, {{2, 0}}},
        {dataMAP4::ScenePetRescueFight, {{2, 6}, {3, 5}}},
        {dataMAP4::ScenePetRescued, {{2, 2}, {3, 6}, {5, 6}, {8, 2}, {10, 1}, {12, 3}}},
    };
    for (const Scene& s : scenes) {
        ClearQueue();
        s.write();
        for (size_t i = 1; EventQueue[i].Kind != 0; ++i) {
            const dataMAP1::EventCommand& c = EventQueue[i];
            SCOPED_TRACE(testing::Message() << Listing() << " at " << i);
            if (c.Kind == 1 || c.Kind == 2) {
                EXPECT_EQ(c.Kind, 2);
                EXPECT_EQ(c.A, 70);
                EXPECT_EQ(c.B, 320);
                EXPECT_EQ(c.Param, c.Name == "damF1" ? 2 : 1);
                EXPECT_FALSE(c.Text.empty());
                const bool continues = s.write == dataMAP4::SceneAncientRelic && i == 3;
                EXPECT_EQ(c.Text.rfind("P", 0) == 0, !continues) << c.Text;
            }
        }
        for (auto [i, param] : s.params) EXPECT_EQ(EventQueue[static_cast<size_t>(i)].Param, param) << i;
    }
    ClearQueue();
    dataMAP4::ScenePetRescued();
    EXPECT_EQ(EventQueue[12].A, 6) << "the leader turns toward slot 6";
}

// The warp by place keeps the name, numbers and text its record held; the
// other turn-backs forget the map level at once outside the forests.
TEST_F(SouthEastForestEvents, TurnBacksWarpByPlaceAndForgetTheLevelOutsideForests) {
    struct Case {
        void (*write)();
        size_t warpAt;
        const char* map;
        int16_t level;
    };
    const Case cases[] = {
        {dataMAP4::SceneTurnBack1, 3, "荒地", 9},       {dataMAP4::SceneTurnBack2, 4, "南東の森", 9},
        {dataMAP4::SceneTurnBack2, 4, "荒地", 0},       {dataMAP4::SceneTurnBack3, 3, "北西の森", 9},
        {dataMAP4::SceneTurnBack3, 3, "荒地", 0},       {dataMAP4::SceneTurnBack3, 3, "", 0},
        {dataMAP4::SceneTurnBack2, 4, "森の外", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " " << c.warpAt);
        ClearQueue();
        EventQueue[c.warpAt] = {5, "held", 11, 22, 33, "held text"};
        modMAP::MapName = c.map;
        modMAP::MapLevel = 9;
        c.write();
        EXPECT_EQ(modMAP::MapLevel, c.level);
        const dataMAP1::EventCommand& w = EventQueue[c.warpAt];
        EXPECT_EQ(w.Kind, 47);
        EXPECT_EQ(w.Param, 4);
        EXPECT_EQ(w.Name, "held");
        EXPECT_EQ(w.A, 11);
        EXPECT_EQ(w.B, 22);
        EXPECT_EQ(w.Text, "held text");
        EXPECT_EQ(EventQueue[c.warpAt + 1].Kind, 0);
    }
}

// ---- the hook ----

// The side slot 5's marker stands at: 1 top, 2 left, 3 bottom, 4 right.
int MarkerSide() {
    const float x = ActorX[5], y = ActorY[5];
    if (y < 0) return 1;
    if (y > 500) return 3;
    if (x < 0) return 2;
    if (x > 1024) return 4;
    return 0;
}

TEST_F(SouthEastForestEvents, MarkersStandOnAShortestWayToTheCreatureOverTheBuiltExits) {
    using modMAP::RoomGrid;
    struct Step {
        int dx, dy;
        int16_t modMAP::RoomRecord::*exit;
    };
    const Step steps[] = {{0, 0, nullptr},
                          {0, -1, &modMAP::RoomRecord::ExitUp},
                          {-1, 0, &modMAP::RoomRecord::ExitLeft},
                          {0, 1, &modMAP::RoomRecord::ExitDown},
                          {1, 0, &modMAP::RoomRecord::ExitRight}};
    // Distances to (4, 1) through the exits (passages are matched both ways).
    std::map<std::pair<int, int>, int> dist = {{{4, 1}, 0}};
    std::queue<std::pair<int, int>> todo;
    todo.push({4, 1});
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop();
        for (int s = 1; s <= 4; ++s) {
            const Step& st = steps[s];
            if (RoomGrid[x][y].*st.exit != 1) continue;
            if (dist.emplace(std::pair{x + st.dx, y + st.dy}, dist[{x, y}] + 1).second) todo.push({x + st.dx, y + st.dy});
        }
    }
    ASSERT_EQ(dist.size(), 25u);

    for (int16_t chapter : {3, 4, 5}) {
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 5; ++y) {
                SCOPED_TRACE(testing::Message() << "chapter " << chapter << " room (" << x << "," << y << ")");
                hensu::ProgressCounters[1] = chapter;
                for (int slot = 5; slot <= 10; ++slot) ActorTable[static_cast<size_t>(slot)].State = 0;
                ActorX[5] = ActorY[5] = 400;
                modMAP::RoomX = static_cast<int16_t>(x);
                modMAP::RoomY = static_cast<int16_t>(y);
                dataMAP4::RoomEnterHook();
                if (chapter != 4) {
                    for (int slot = 5; slot <= 10; ++slot) EXPECT_EQ(ActorTable[static_cast<size_t>(slot)].State, 0);
                    continue;
                }
                if (x == 4 && y == 1) {
                    EXPECT_EQ(ActorTable[5].State, 0);
                    EXPECT_NE(ActorTable[6].State, 0);
                    EXPECT_EQ(ActorTable[6].Key, "znek");
                    EXPECT_EQ(ActorX[6], 650.0f);
                    EXPECT_EQ(ActorY[6], 300.0f);
                    EXPECT_EQ(ActorTable[6].MaxHp, 0) << "a touch target";
                    continue;
                }
                EXPECT_EQ(ActorTable[5].Name, "ナビ用ダミー");
                EXPECT_EQ(ActorTable[5].Hp, 1);
                EXPECT_EQ(ActorTable[5].MaxHp, 0);
                const int side = MarkerSide();
                ASSERT_GE(side, 1);
                const Step& st = steps[side];
                EXPECT_EQ(RoomGrid[x][y].*st.exit, 1) << "an exit within the map";
                const int here = dist[{x, y}], there = dist[{x + st.dx, y + st.dy}];
                EXPECT_EQ(there, here - 1) << "one room nearer";
            }
    }
}

// A second entry of (4, 1) in chapter 4 stands the creature again, and the
// dispatcher plays no second fight.
TEST_F(SouthEastForestEvents, ReenteringTheCreaturesRoomPlacesItWithoutASecondFight) {
    hensu::ProgressCounters[1] = 4;
    modMAP::RoomX = 4;
    modMAP::RoomY = 1;
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        ActorTable[6].State = 0;
        ClearQueue();
        dataMAP4::RoomEnterHook();
        EXPECT_NE(ActorTable[6].State, 0);
        modMAP::EventResult = 0;
        int16_t trigger = 0;
        dataMAP4::MapEvent(trigger);
        EXPECT_EQ(modMAP::EventResult, entry == 1 ? 0 : -1);
    }
}

TEST_F(SouthEastForestEvents, TheCreatureJoinsWhereItStood) {
    hensu::CompanionIndex = 1;
    ActorTable[4].State = 1;
    ActorX[4] = 100;
    ActorY[4] = 100;
    ActorX[6] = 650;
    ActorY[6] = 300;
    ActorTable[6].State = 5;
    KAIWA::EventFadeTimer = 9;
    modBackHyoziH::BackdropTint = 0x808080;
    dataMAP4::JoinCompanionFromSlot6();
    EXPECT_EQ(hensu::CompanionIndex, 2);
    EXPECT_EQ(ActorX[4], 650.0f);
    EXPECT_EQ(ActorY[4], 300.0f);
    EXPECT_EQ(ActorTable[6].State, 0);
    EXPECT_EQ(KAIWA::EventFadeTimer, 0);
    EXPECT_EQ(modBackHyoziH::TintFadeCounter, 30) << "the backdrop fades in from black";
    EXPECT_EQ(ActorTable[4].State, StateTechnique) << "model 2 installed in its stance";
    EXPECT_EQ(ActorTable[4].Key, FILESYSTEM::CompanionTable[2].Key);
}

}  // namespace
