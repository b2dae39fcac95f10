// The light temple's events without the main loop, as tables by map, room,
// the staff held or set, counter 10, the lights' flags, flag 75 and the
// leader: the no-staff warp at every entry, the arrival once, the climbing
// hint once in either room, the lights hint with and without the wall, the
// guardian's start once, the pedestal; each scene's commands with what it
// sets as it is queued; the hooks placing the pedestal while flag 97 is
// below 2.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/common/TempleEventsFixture.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/light/dataMAP_LI.h"
#include "scenario/light/dataMAP_LIH.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;

// Runs the temple's dispatchers and scene functions directly and reads back what they leave in the
// event queue, the story flags and the actor table. Nothing plays the queue here, so a change seen
// after a dispatch was made while the scene was being queued, not by one of its commands.
class LightTempleEvents : public templetest::EventsTest<34> {
protected:
    // A reference, so that one helper both sets the staff count before a dispatch and reads it
    // after, when the pedestal scene has taken it to 0.
    static int16_t& Staffs() { return DATAWEPITEM::WeaponTable[17][5].Owned; }
    // Fills flags 121, 122 and 123 in that order: {1, 2, 0} puts 1 in 121, 2 in 122 and 0 in 123.
    static void Lights(const std::array<int16_t, 3>& flags) {
        for (int i = 0; i < 3; ++i) hensu::StoryFlags[121 + i] = flags[static_cast<size_t>(i)];
    }
    // The map by number, its dispatcher run in room (x, y).
    static void Dispatch(int16_t map, int16_t x, int16_t y) {
        // The dispatchers are not given the number. Maps 34 and 35 share one dispatcher, so the
        // name and the room must be set before the call for it to tell the two floors apart.
        modMAP::MapName = map == 34 ? "光神殿" : map == 35 ? "光神殿2" : "光神控";
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        int16_t trigger = 0;
        if (map == 37) dataMAP_LIH::MapEvent(trigger);
        else dataMAP_LI::MapEvent(trigger);
    }
};

// tia's listings of the scenes.
const templetest::SceneListings kScenes = {
    {"no staff", "7:tiaTOKU1 2:tiaF5 2:tiaF5 -2 41 47"},
    {"arrival", "7:tiaTOKU1 2:tiaF5"},
    {"climb", "41 7:tiaTOKU1 2:tiaF5 7:tiacom1"},
    {"lights", "41 2:damF1 2:damF1"},
    {"guardian", "206 206 206 5:gear 2:damF1 25 7:tiacomB1 18:comB1"},
    {"pedestal", "2:tiaF5 2:tiaF5 19:flash2 17 -2 41 2:tiaF4 7:tiawin1 -2 15 41 13 41 222"},
};

// Names a listing by kScenes, so that the tables can say "arrival" instead of spelling out its
// commands. The table holds tia's lines, so it fits that leader only; ScenesByLeader compares the
// raw listings for the others.
std::string SceneName(const std::string& listing) { return templetest::SceneName(kScenes, listing); }

// "" nothing (EventResult -1).
TEST_F(LightTempleEvents, DispatchersByMapRoomStaffCounterLightsAndFlags) {
    // All but the last field are written to the globals before the dispatch. The result is the
    // scene's name, and it also decides which side effects are expected further down.
    struct Case {
        int16_t map, x, y;
        int16_t staffs, flag97, counter;
        std::array<int16_t, 3> lights;
        int16_t flag75;
        const char* result;
    };
    // Counter 10 moves from 0 to 1 to 2: the arrival is expected at 0 and at -1 but not at 1 or 2,
    // the climbing hint at 0 and 1 but not at 2. For the lights, 1 + 2 + 0 = 3 brings the guardian
    // although one flag is still 0, while 1 + 1 + 0 = 2 brings only the hint.
    const Case cases[] = {
        {34, 1, 4, 0, 0, 0, {0, 0, 0}, 0, "no staff"},
        {35, 1, 4, 0, 1, 2, {1, 1, 1}, 1, "no staff"},  // every entry, whatever the counter
        {37, 1, 4, 0, 0, 1, {0, 0, 0}, 0, "no staff"},
        {34, 1, 4, 1, 0, 0, {0, 0, 0}, 0, "arrival"},
        {37, 1, 4, 2, 1, -1, {0, 0, 0}, 0, "arrival"},
        {34, 1, 4, 1, 0, 1, {0, 0, 0}, 0, ""},
        {37, 1, 4, 1, 0, 2, {0, 0, 0}, 0, ""},
        {34, 1, 4, 0, 2, 1, {0, 0, 0}, 0, ""},  // the staff set: nothing to test any more
        {35, 9, 4, 0, 0, 1, {1, 1, 1}, 1, "pedestal"},
        {35, 9, 4, 1, 1, 1, {1, 1, 1}, 1, "pedestal"},
        {35, 9, 4, 0, 2, 1, {1, 1, 1}, 1, ""},
        {34, 9, 4, 1, 0, 1, {1, 1, 1}, 1, ""},  // the first floor's (9, 4) has no pedestal
        {37, 8, 4, 1, 0, 1, {1, 1, 1}, 1, "pedestal"},
        {37, 8, 4, 1, 2, 1, {1, 1, 1}, 1, ""},
        {37, 9, 4, 1, 0, 1, {1, 1, 1}, 1, ""},
        {34, 4, 2, 1, 0, 1, {0, 0, 0}, 0, "climb"},
        {34, 4, 6, 1, 0, 0, {0, 0, 0}, 0, "climb"},
        {34, 4, 2, 1, 0, 2, {0, 0, 0}, 0, ""},
        {34, 4, 6, 1, 0, 2, {0, 0, 0}, 0, ""},
        {35, 4, 2, 1, 0, 1, {0, 0, 0}, 0, ""},  // only on the first floor
        {37, 4, 2, 1, 0, 1, {0, 0, 0}, 0, ""},  // and never in the simple temple
        {34, 6, 4, 1, 0, 1, {1, 1, 0}, 0, "lights"},
        {34, 6, 4, 1, 0, 1, {0, 0, 0}, 1, "lights"},
        {34, 6, 4, 1, 0, 1, {1, 2, 0}, 0, "guardian"},  // the dispatcher sums the flags
        {34, 6, 4, 1, 0, 1, {1, 1, 1}, 0, "guardian"},
        {34, 6, 4, 1, 0, 1, {1, 1, 1}, 1, ""},
        {35, 6, 4, 1, 0, 1, {0, 0, 0}, 0, ""},
        {37, 6, 4, 1, 0, 1, {1, 1, 0}, 0, "lights"},
        {37, 6, 4, 1, 0, 1, {1, 1, 1}, 0, ""},
        {37, 7, 4, 1, 0, 1, {0, 0, 0}, 0, "guardian"},  // reached only through (6, 4)
        {37, 7, 4, 1, 0, 1, {1, 1, 1}, 1, ""},
        {34, 7, 4, 1, 0, 1, {1, 1, 1}, 0, ""},
        {34, 2, 2, 0, 0, 0, {0, 0, 0}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " room (" << c.x << "," << c.y << ") staffs "
                                        << c.staffs << " flag97 " << c.flag97 << " counter " << c.counter
                                        << " lights " << c.lights[0] << c.lights[1] << c.lights[2] << " flag75 "
                                        << c.flag75);
        // Without this the commands of the case before would still be listed, and the check below
        // for an untouched first entry would say nothing.
        ClearQueue();
        Staffs() = c.staffs;
        hensu::StoryFlags[97] = c.flag97;
        hensu::ProgressCounters[10] = c.counter;
        hensu::StoryFlags[75] = c.flag75;
        Lights(c.lights);
        // The guardian's start fills slots 5 to 7, and slot 5's State is read below to tell
        // whether it did, so nothing may remain from an earlier case.
        for (int s = 5; s <= 7; ++s) ActorTable[s] = {};
        // The 7 only has to differ from -1. The dispatcher writes -1 when it has no scene and
        // leaves the value alone when it has queued one, so both outcomes can be seen.
        modMAP::EventResult = 7;
        Dispatch(c.map, c.x, c.y);
        const std::string want = c.result;
        if (want.empty()) {
            EXPECT_EQ(modMAP::EventResult, -1);
            EXPECT_EQ(EventQueue[1].Kind, 99) << "nothing written";
        } else {
            EXPECT_EQ(modMAP::EventResult, 7) << "left for the switchboard to start the scene";
            EXPECT_EQ(SceneName(Listing()), want);
        }
        // what each sets as it is queued
        EXPECT_EQ(hensu::ProgressCounters[10], want == "arrival" ? 1 : want == "climb" ? 2 : c.counter);
        // The flag rises while the scene is only queued. It is what keeps the guardian from
        // starting twice: on map 34, room (6, 4) with lights 1 1 1 starts it at flag 75 = 0 and
        // does nothing at 1.
        EXPECT_EQ(hensu::StoryFlags[75], want == "guardian" ? 1 : c.flag75);
        // The pedestal's rows begin with a count of 0 or 1 and end at 0 alike, so the scene sets
        // the count and does not subtract from it.
        EXPECT_EQ(Staffs(), want == "pedestal" ? 0 : c.staffs) << "count 0 at queue time";
        // The pedestal scene carries the change of flag 97 as its command 17, so until that
        // command runs the flag keeps its old value while the count is already 0.
        EXPECT_EQ(hensu::StoryFlags[97], c.flag97) << "the staff's flag is the scene's command";
        EXPECT_EQ(ActorTable[5].State > 0, want == "guardian");
        if (want == "guardian") {
            // The guardian itself is monster type 20 in slot 5; its two companions in slots 6 and
            // 7 are both type 19.
            EXPECT_EQ(ActorTable[5].Name, modMAP::MonsterTypes[20].Name);
            EXPECT_EQ(ActorTable[6].Name, modMAP::MonsterTypes[19].Name);
            EXPECT_EQ(ActorTable[7].Name, modMAP::MonsterTypes[19].Name);
            EXPECT_EQ(ActorHeight[5], -3000.0f) << "it drops in";
            EXPECT_EQ(ActorJumpOffset[5], -3000.0f);
            EXPECT_EQ(ActorTable[1].Facing, 1);
            EXPECT_EQ(ActorTable[4].Facing, 0);
            EXPECT_EQ(ActorTable[5].Facing, 1);
            // The case's own x serves both temples here: 6 on map 34 and 7 on map 37. The build
            // cursor is left on the same room.
            EXPECT_EQ(modMAP::RoomGrid[c.x][4].RespawnDelay, 500);
            EXPECT_EQ(modMAP::BuildCursorX, c.x);
            EXPECT_EQ(modMAP::BuildCursorY, 4);
        }
    }
}

// Here the state is set once and carried through three entries. The first, in (4, 6), lifts the
// counter from 1 to 2, and (4, 2) reads the same counter, so the hint heard in one room is spent
// for the other as well.
TEST_F(LightTempleEvents, ClimbingHintPlaysOnceInEitherRoom) {
    Staffs() = 1;
    hensu::ProgressCounters[10] = 1;
    for (auto [x, y, want] : {std::tuple{4, 6, "climb"}, std::tuple{4, 2, ""}, std::tuple{4, 6, ""}}) {
        ClearQueue();
        Dispatch(34, static_cast<int16_t>(x), static_cast<int16_t>(y));
        EXPECT_EQ(std::string(want).empty() ? "" : SceneName(Listing()), want) << x << "," << y;
    }
    EXPECT_EQ(hensu::ProgressCounters[10], 2);
}

TEST_F(LightTempleEvents, TheSimpleTemplesHintWallsTheRightDoorway) {
    // A zeroed grid makes each later height readable as written by the hint or not: 0 means
    // untouched, 1000 means wall.
    for (auto& column : modMAP::HeightGrid) column.fill(0);
    Lights({1, 1, 0});
    Dispatch(34, 6, 4);
    EXPECT_EQ(modMAP::HeightGrid[100][25], 0) << "the floors' blocks close the way instead";
    Dispatch(37, 6, 4);
    EXPECT_NE(EventQueue[3].Text.find("三つの光"), std::string::npos);
    // Three points in the wall, two of them its opposite corners, and three just outside it.
    // Columns 95 to 104 and rows 10 to 30 are raised, while column 94 and rows 9 and 31 stay at 0.
    for (auto [x, y, h] : {std::tuple{95, 10, 1000}, std::tuple{104, 30, 1000}, std::tuple{100, 22, 1000},
                           std::tuple{94, 25, 0}, std::tuple{100, 31, 0}, std::tuple{100, 9, 0}})
        EXPECT_EQ(modMAP::HeightGrid[static_cast<size_t>(x)][static_cast<size_t>(y)], h) << x << "," << y;
}

// Each leader's lines and faces; a leader outside 1 to 5 has none.
TEST_F(LightTempleEvents, ScenesByLeader) {
    // Holds the four scenes whose lines change with the leader. The guardian's scene needs no
    // column, since only the name in its command 7 varies and that is built from slot 1's Key.
    struct Case {
        int16_t leader;
        const char *noStaff, *arrival, *climb, *pedestal;
    };
    // Leaders 2 to 5 have one line in each scene, except 5, who has two in the no-staff and
    // pedestal scenes. Leader 6 gets no lines at all, yet the commands that act remain: the warp
    // 47, the flag's 17 and the closing 222.
    const Case cases[] = {
        {2, "2:morF1 -2 41 47", "2:morF1", "41 2:morF1",
         "2:morF1 19:flash2 17 -2 41 2:morF1 7:morwin1 -2 15 41 13 41 222"},
        {3, "2:croF1 -2 41 47", "2:croF1", "41 2:croF1",
         "2:croF1 19:flash2 17 -2 41 2:croF1 7:crowin1 -2 15 41 13 41 222"},
        {4, "2:livF1 -2 41 47", "2:livF1", "41 2:livF1",
         "2:livF1 19:flash2 17 -2 41 2:livF1 7:livwin1 -2 15 41 13 41 222"},
        {5, "2:rilF1 2:rilF1 -2 41 47", "2:rilF1", "41 2:rilF1",
         "2:rilF1 2:rilF1 19:flash2 17 -2 41 2:rilF1 7:rilwin1 -2 15 41 13 41 222"},
        {6, "-2 41 47", "", "41", "19:flash2 17 -2 41 7:othwin1 -2 15 41 13 41 222"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        Leader(c.leader);
        ClearQueue();
        // The scenes are called without the dispatcher that would choose them, so the counter and
        // the light flags need no setting up. Each call follows a ClearQueue, which makes the
        // listing that scene's alone.
        dataMAP_LI::LightTempleNoStaffScene();
        EXPECT_EQ(Listing(), c.noStaff);
        ClearQueue();
        dataMAP_LI::LightTempleArrivalScene();
        EXPECT_EQ(Listing(), c.arrival);
        ClearQueue();
        dataMAP_LI::LightTempleClimbHintScene();
        EXPECT_EQ(Listing(), c.climb);
        ClearQueue();
        dataMAP_LI::LightTemplePedestalScene();
        EXPECT_EQ(Listing(), c.pedestal);
        ClearQueue();
        dataMAP_LI::SceneGuardianIntro();
        EXPECT_EQ(Listing(), std::string("206 206 206 5:gear 2:damF1 25 7:") + ActorTable[1].Key + "comB1 18:comB1");
    }
}

// The queue counts from 1, and the positions used here are those of tia's listings: the no-staff
// scene's warp is the sixth command. With leader 2, who has a single line and no command 7, it
// would be the fourth.
TEST_F(LightTempleEvents, SceneCommandsInDetail) {
    dataMAP_LI::LightTempleNoStaffScene();
    const dataMAP1::EventCommand& warp = EventQueue[6];
    EXPECT_EQ(warp.Kind, 47);
    EXPECT_EQ(warp.Param, 6) << "the light garden";
    // Entry 4 is the listing's -2 and entry 5 its 41, the two commands just before the warp. The 1
    // and 1000 belong to the first, the 30 to the second.
    EXPECT_EQ((std::array<int16_t, 3>{EventQueue[4].Param, EventQueue[4].A, EventQueue[5].A}),
              (std::array<int16_t, 3>{1, 1000, 30}));
    const dataMAP1::EventCommand& line = EventQueue[2];
    EXPECT_EQ((std::array<int16_t, 4>{line.Kind, line.Param, line.A, line.B}), (std::array<int16_t, 4>{2, 2, 70, 320}));

    // Each namespace has its own copy of this scene, so a change to one must be made in the other
    // for both to keep the same positions and title.
    for (void (*scene)() : {dataMAP_LI::SceneGuardianIntro, dataMAP_LIH::SceneGuardianIntro}) {
        ClearQueue();
        scene();
        struct Move {
            size_t at;
            int16_t slot, x, y;
        };
        // The first three commands are the 206s, one for each actor: Param is the slot, A and B
        // the point. Slot 5, the guardian, gets x 600, which is 300 to the right of slot 1.
        for (const Move& m : {Move{1, 1, 300, 270}, Move{2, 4, 330, 280}, Move{3, 5, 600, 270}}) {
            EXPECT_EQ(EventQueue[m.at].Param, m.slot);
            EXPECT_EQ(EventQueue[m.at].A, m.x);
            EXPECT_EQ(EventQueue[m.at].B, m.y);
        }
        // The guardian's title is an ordinary kind 2 command, the fifth in the queue after the
        // three moves and the gear.
        const dataMAP1::EventCommand& title = EventQueue[5];
        EXPECT_EQ(title.Text, "PEEES　　　　　　　　　　　　　　　光の神殿守護者");
        EXPECT_EQ((std::array<int16_t, 3>{title.Param, title.A, title.B}), (std::array<int16_t, 3>{2, 50, 210}));
    }

    ClearQueue();
    dataMAP_LI::LightTemplePedestalScene();
    // This command ends the pedestal's part. The dispatcher's table and the hooks below both treat
    // it as present while flag 97 is 0 or 1, and as gone at 2.
    const dataMAP1::EventCommand& set = EventQueue[4];
    EXPECT_EQ(set.Kind, 17);
    EXPECT_EQ(set.Param, 97);
    EXPECT_EQ(set.A, 2);
    EXPECT_EQ(EventQueue[6].A, 90);
    EXPECT_EQ(EventQueue[7].Name, "tiaF4");
    EXPECT_EQ(EventQueue[10].A, 1000) << "the music's fade";
    EXPECT_EQ(EventQueue[11].A, 120);
    EXPECT_EQ(EventQueue[14].Kind, 222);
    EXPECT_EQ(EventQueue[14].Param, 0);
    EXPECT_EQ(EventQueue[15].Kind, 0) << "222 last";

    ClearQueue();
    dataMAP_LI::LightTempleLightsHintScene();
    EXPECT_EQ(EventQueue[1].A, 30);
    EXPECT_EQ(EventQueue[3].Text, "P神殿内の三つの光を探すがよい");
}

// The pedestal stands in slot 5 of the pedestal room while the staff is not
// set, on the floor at (512, 268).
TEST_F(LightTempleEvents, TheHooksPlaceThePedestalByTheFlag) {
    struct Case {
        int16_t map, x, y, flag97;
        bool placed;
    };
    // The pedestal's room is (9, 4) on map 35 but (8, 4) on map 37, so each of the two is also
    // tried with the other's room, where nothing may appear. Flag 97 = 1 still places it; only 2
    // stops it.
    for (const Case& c : {Case{35, 9, 4, 0, true}, Case{35, 9, 4, 1, true}, Case{35, 9, 4, 2, false},
                          Case{34, 9, 4, 0, false}, Case{35, 8, 4, 0, false}, Case{37, 8, 4, 0, true},
                          Case{37, 8, 4, 2, false}, Case{37, 9, 4, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " room (" << c.x << "," << c.y << ") flag97 "
                                        << c.flag97);
        ActorTable[5] = {};
        ActorX[5] = ActorY[5] = 0;
        // Height starts at 50, and x and y at 0, so the 0, 512 and 268 expected below can only
        // come from the hook.
        ActorHeight[5] = 50;
        modMAP::MapName = c.map == 34 ? "光神殿" : c.map == 35 ? "光神殿2" : "光神控";
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        hensu::StoryFlags[97] = c.flag97;
        if (c.map == 37) dataMAP_LIH::RoomEnterHook();
        else dataMAP_LI::RoomEnterHook();
        EXPECT_EQ(ActorTable[5].State > 0, c.placed);
        // When nothing is placed the slot is still in its cleared state, and the remaining checks
        // have nothing to compare.
        if (!c.placed) continue;
        EXPECT_EQ(ActorTable[5].Name, modMAP::MonsterTypes[22].Name);
        EXPECT_EQ(ActorTable[5].MaxHp, 0) << "an event actor";
        EXPECT_EQ(ActorX[5], 512.0f);
        EXPECT_EQ(ActorY[5], 268.0f);
        EXPECT_EQ(ActorHeight[5], 0.0f);
    }
}

}  // namespace
