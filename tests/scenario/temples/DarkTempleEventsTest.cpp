// The dark temple's events without the main loop: the dispatcher over rooms,
// the staff held or placed, flags 77 and 98, counter 9 and the trigger; the
// arrival's extra line by the light temple's lights; the pedestal placed on
// entry by flag 98; each scene's commands for every leader, with what it
// sets as it is queued.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/common/TempleEventsFixture.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/temples/dataMAP_YA.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;

// Each test sets global story state, calls into dataMAP_YA, and reads back the event queue that
// call filled. Scenes are only queued here, not played, so a test sees two kinds of effect apart:
// what a scene writes at once, such as counter 9 or the staff count, and what it leaves to a
// queued command, such as flag 98.
class DarkTempleEvents : public templetest::EventsTest<33> {
protected:
    // Returns a reference into the weapon table, so a test can both set the count before a call
    // and read what a scene left of it.
    static int16_t& Staffs() { return DATAWEPITEM::WeaponTable[17][6].Owned; }
};

// tia's listings of the five scenes.
const templetest::SceneListings kScenes = {
    {"no staff", "7:tiaTOKU1 2:tiaF5 2:tiaF5 7:tiacom1 -2 41 47"},
    {"arrival", "7:tiaTOKU1 2:tiaF5 7:tiacom1"},
    {"warp", "41 7:tiaTOKU1 2:tiaF1b 2:tiaF5 2:tiaF5 7:tiacom1"},
    {"guardian", "206 206 206 5:gear 2:damF1 25 7:tiacomB1 18:comB1"},
    {"pedestal", "2:tiaF5 2:tiaF5 7:tiacom1 19:flash2 17 -2 41 2:tiaF4 7:tiawin1 -2 15 41 13 41 222"},
};

// Binds this temple's listings to the shared lookup. The listings spell tia's picture keys, so a
// queue made for another leader finds no name here; the tests for other leaders compare the
// listing text itself.
std::string SceneName(const std::string& listing) { return templetest::SceneName(kScenes, listing); }

// "" nothing (EventResult -1).
TEST_F(DarkTempleEvents, DispatcherByRoomStaffFlagsAndCounter) {
    // The columns run room, staff count, flag 98, counter 9, flag 77, trigger, so flag 77 comes
    // after the counter although the dispatcher's rules are easier to read flags first.
    struct Case {
        int16_t x, y;
        int16_t staffs, flag98, counter, flag77, trigger;
        const char* result;
    };
    // Rows sit on both sides of each limit. The arrival needs counter 9 below 1 and the warp needs
    // it below 2, while flag 98 stops the staff and pedestal scenes from 2 upward. Flag 77 must be
    // exactly 0 for the guardian, since -1 gives nothing too. In {10, 6, 0, 2, 2, 1, 0} no staff
    // is held, but flag 98 at 2 skips that scene, and counter 2 is past the arrival, so nothing is
    // queued.
    const Case cases[] = {
        {10, 6, 0, 0, 0, 0, 0, "no staff"},
        {10, 6, 0, 1, 2, 1, 0, "no staff"},  // every entry, whatever the counter
        {10, 6, 0, 0, 0, 0, 5, "no staff"},  // on any trigger
        {10, 6, 0, 0, 0, 0, -2, "no staff"},
        {10, 6, 1, 0, 0, 0, 0, "arrival"},
        {10, 6, 2, 1, -1, 0, 0, "arrival"},
        {10, 6, 1, 0, 1, 0, 0, ""},  // once
        {10, 6, 1, 0, 2, 0, 0, ""},
        {10, 6, 0, 2, 0, 1, 0, "arrival"},  // the staff placed: it is not asked for any more
        {10, 6, 0, 2, 2, 1, 0, ""},
        {4, 6, 1, 0, 1, 0, 0, "warp"},
        {4, 6, 1, 0, 0, 0, 0, "warp"},
        {4, 6, 0, 2, -3, 1, -2, "warp"},
        {4, 6, 1, 0, 2, 0, 0, ""},
        {4, 6, 1, 0, 3, 0, 0, ""},
        {1, 2, 1, 0, 2, 0, 0, "guardian"},
        {1, 2, 1, 0, 2, 0, 5, "guardian"},  // a touch as well
        {1, 2, 1, 0, 2, 1, 0, ""},
        {1, 2, 1, 0, 2, -1, 0, ""},
        {2, 2, 1, 0, 2, 1, 5, "pedestal"},
        {2, 2, 0, 1, 2, 1, 5, "pedestal"},  // the staff count is not asked
        {2, 2, 1, 0, 2, 1, 0, "pedestal"},
        {2, 2, 1, 2, 2, 1, 5, ""},
        {2, 2, 1, 3, 2, 1, 5, ""},
        {5, 6, 0, 0, 0, 0, 0, ""},
        {8, 6, 1, 0, 1, 0, -2, ""},
        {3, 2, 1, 0, 2, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") staffs " << c.staffs << " flag98 "
                                        << c.flag98 << " counter " << c.counter << " flag77 " << c.flag77
                                        << " trigger " << c.trigger);
        // Without this the queue and SceneQueued of the row before would still be there, and a row
        // that expects nothing would fail.
        ClearQueue();
        At(c.x, c.y);
        Staffs() = c.staffs;
        hensu::StoryFlags[98] = c.flag98;
        hensu::ProgressCounters[9] = c.counter;
        hensu::StoryFlags[77] = c.flag77;
        // 7 is neither outcome of the dispatcher, so -1 proves that it wrote "nothing" and 7
        // proves that it left the result alone.
        modMAP::EventResult = 7;
        // The dispatcher gets a writable local, so whatever it does to its argument cannot reach
        // the const table row.
        int16_t trigger = c.trigger;
        dataMAP_YA::MapEvent(trigger);
        const std::string want = c.result;
        if (want.empty()) {
            EXPECT_EQ(modMAP::EventResult, -1);
            EXPECT_EQ(dataMAP1::SceneQueued, 0) << "nothing written, nothing replayed";
            // The queue is used from index 1, so its first slot still holding 99 means no command
            // was written over the cleared queue.
            EXPECT_EQ(EventQueue[1].Kind, 99);
        } else {
            EXPECT_EQ(modMAP::EventResult, 7) << "left for the switchboard to start the scene";
            EXPECT_EQ(SceneName(Listing()), want);
        }
        // what each sets as it is queued
        const int16_t counter = want == "arrival" ? 1 : want == "warp" ? 2 : c.counter;
        // The scenes assign the counter, they do not add to it: the warp row that starts at -3
        // must end at 2, and the arrival row that starts at -1 must end at 1.
        EXPECT_EQ(hensu::ProgressCounters[9], counter);
        EXPECT_EQ(hensu::StoryFlags[77], want == "guardian" ? 1 : c.flag77);
        // The pedestal takes the staff as it is queued, before any of its commands run. The row
        // with no staff held must also end at 0, not at -1.
        EXPECT_EQ(Staffs(), want == "pedestal" ? 0 : c.staffs);
        EXPECT_EQ(hensu::StoryFlags[98], c.flag98) << "the pedestal's flag is the scene's command";
    }
}

// The arrival's line about the light temple's light, added by any one of
// its three flags, for every leader; liv always closes with one line more.
TEST_F(DarkTempleEvents, TheArrivalAddsALineWithAnyLight) {
    // dark is the listing with none of the three flags set, lit the listing with one of them set.
    struct Case {
        int16_t leader;
        const char* dark;
        const char* lit;
    };
    const Case cases[] = {
        {1, "7:tiaTOKU1 2:tiaF5 7:tiacom1", "7:tiaTOKU1 2:tiaF5 2:tiaF5 7:tiacom1"},
        {2, "2:morF1", "2:morF1 2:morF1"},
        {3, "2:croF1", "2:croF1 2:croF1"},
        {4, "2:livF1 2:livF1", "2:livF1 2:livF1 2:livF1"},
        {5, "2:rilF1", "2:rilF1 2:rilF1"},
    };
    for (const Case& c : cases)
        for (int16_t flag : {0, 121, 122, 123}) {
            SCOPED_TRACE(testing::Message() << "leader " << c.leader << " flag " << flag);
            Leader(c.leader);
            // Writes all three flags on each pass, so one left from the pass before cannot light
            // the line. The value 0 in the loop stands for no flag at all and matches none of
            // them.
            for (int16_t f : {121, 122, 123}) hensu::StoryFlags[f] = f == flag ? 1 : 0;
            ClearQueue();
            dataMAP_YA::DarkTempleArrivalScene();
            EXPECT_EQ(Listing(), flag ? c.lit : c.dark);
            EXPECT_EQ(hensu::ProgressCounters[9], 1);
        }
}

// Each leader's lines and faces.
TEST_F(DarkTempleEvents, ScenesByLeader) {
    // Leader 1 is left out because the dispatcher test already compares tia's listings in full.
    struct Case {
        int16_t leader;
        const char* noStaff;
        const char* warp;
        const char* pedestalEnd;  // from the last window to the recollection
    };
    // ril speaks four windows in the warp scene where the others speak three, so the listings
    // differ by more than the key.
    const Case cases[] = {
        {2, "2:morF1 2:morF1 -2 41 47", "41 2:morF1 2:morF1 2:morF1", "2:morF1 7:morwin1 -2 15 41 13 41 222"},
        {3, "2:croF1 2:croF1 -2 41 47", "41 2:croF1 2:croF1 2:croF1", "2:croF1 7:crowin1 -2 15 41 13 41 222"},
        {4, "2:livF1 2:livF1 -2 41 47", "41 2:livF1 2:livF1 2:livF1", "2:livF1 7:livwin1 -2 15 41 13 41 222"},
        {5, "2:rilF1 2:rilF1 -2 41 47", "41 2:rilF1 2:rilF1 2:rilF1 2:rilF1", "2:rilF1 7:rilwin1 -2 15 41 13 41 222"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        Leader(c.leader);
        ClearQueue();
        dataMAP_YA::DarkTempleNoStaffScene();
        EXPECT_EQ(Listing(), c.noStaff);
        // Commands count from 1: two windows, then -2, 41 and 47, which puts the warp at index 5
        // and its destination in Param.
        EXPECT_EQ(EventQueue[5].Param, 3) << "the warp to the magic forest";
        ClearQueue();
        dataMAP_YA::DarkTempleWarpScene();
        EXPECT_EQ(Listing(), c.warp);
        ClearQueue();
        dataMAP_YA::DarkTempleGuardianScene();
        // Only the closing stance is searched for, with the key read from slot 1, so the same
        // check serves each leader in the table.
        EXPECT_NE(Listing().find(std::string("7:") + ActorTable[1].Key + "comB1 18:comB1"), std::string::npos);
        ClearQueue();
        dataMAP_YA::DarkTemplePedestalScene();
        const std::string l = Listing();
        EXPECT_NE(l.find(c.pedestalEnd), std::string::npos) << l;
        // Catches a picture key written out for tia where the leader's own key belongs.
        EXPECT_EQ(l.find("tia"), std::string::npos);
    }
}

TEST_F(DarkTempleEvents, SceneCommandsInDetail) {
    // Each actor starts facing the opposite way to what the scene must set, so a facing the scene
    // forgot to write would fail the check below.
    ActorTable[5].Facing = 0;
    ActorTable[1].Facing = 0;
    ActorTable[4].Facing = 1;
    dataMAP_YA::DarkTempleGuardianScene();
    // at is the index in the queue; the slot is expected in the command's Param and the position
    // in its A and B.
    struct Move {
        size_t at;
        int16_t slot, x, y;
    };
    for (const Move& m : {Move{1, 1, 250, 270}, Move{2, 4, 330, 280}, Move{3, 5, 520, 270}}) {
        EXPECT_EQ(EventQueue[m.at].Param, m.slot);
        EXPECT_EQ(EventQueue[m.at].A, m.x);
        EXPECT_EQ(EventQueue[m.at].B, m.y);
    }
    const dataMAP1::EventCommand& title = EventQueue[5];
    EXPECT_EQ(title.Text, "PEEES　　　　　　　　　　　　　　　闇の神殿守護者");
    EXPECT_EQ((std::array<int16_t, 3>{title.Param, title.A, title.B}), (std::array<int16_t, 3>{2, 50, 210}));
    EXPECT_EQ(EventQueue[9].Kind, 0) << "the end after the companion's stance";
    // Both values are written while the scene is queued, so the guardian is already out of sight
    // height when the first command runs.
    EXPECT_EQ(ActorHeight[5], -3000.0f) << "the guardian high above the floor";
    EXPECT_EQ(ActorJumpOffset[5], -3000.0f);
    EXPECT_EQ((std::array<int16_t, 3>{ActorTable[1].Facing, ActorTable[4].Facing, ActorTable[5].Facing}),
              (std::array<int16_t, 3>{1, 0, 1}));

    ClearQueue();
    dataMAP_YA::DarkTempleWarpScene();
    EXPECT_EQ(EventQueue[1].A, 60) << "a wait before the first line";

    ClearQueue();
    dataMAP_YA::DarkTemplePedestalScene();
    // Index 5 follows two windows, a pose and the flash. Its command puts the value A into the
    // story flag Param, here 2 into flag 98, which is the value that ends both this scene and the
    // pedestal's placing on entry.
    const dataMAP1::EventCommand& set = EventQueue[5];
    EXPECT_EQ(set.Kind, 17);
    EXPECT_EQ(set.Param, 98);
    EXPECT_EQ(set.A, 2);
    EXPECT_EQ(EventQueue[7].A, 90);
    EXPECT_EQ(EventQueue[11].A, 1000) << "the music's fade";
    EXPECT_EQ(EventQueue[12].A, 120);
    EXPECT_EQ(EventQueue[14].A, 90);
    EXPECT_EQ(EventQueue[15].Param, 0) << "the recollection chosen by the story";
    const dataMAP1::EventCommand& window = EventQueue[1];
    EXPECT_EQ((std::array<int16_t, 4>{window.Kind, window.Param, window.A, window.B}),
              (std::array<int16_t, 4>{2, 2, 70, 320}));
}

// The pedestal stands in (2, 2) while the staff is not placed, at its place
// on the floor.
TEST_F(DarkTempleEvents, TheHookPlacesThePedestalByTheFlag) {
    struct Case {
        int16_t x, y, flag98;
        bool placed;
    };
    // Flag 98 at 1 still places the pedestal and 2 does not. Rooms (1, 2) and (2, 1) each differ
    // from (2, 2) in one coordinate, so a check of only x or only y would be caught.
    for (const Case& c : {Case{2, 2, 0, true}, Case{2, 2, 1, true}, Case{2, 2, 2, false}, Case{1, 2, 0, false},
                          Case{2, 1, 0, false}, Case{10, 6, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") flag98 " << c.flag98);
        // The slot is wiped and given the odd height 55, so an occupied slot or a height of 0
        // afterwards can only come from the hook.
        ActorTable[5] = {};
        ActorX[5] = ActorY[5] = 0;
        ActorHeight[5] = 55;
        At(c.x, c.y);
        hensu::StoryFlags[98] = c.flag98;
        dataMAP_YA::RoomEnterHook();
        EXPECT_EQ(ActorTable[5].State, c.placed ? 1 : 0);
        // An empty slot has nothing more to compare; its key and position are not part of the
        // rule.
        if (!c.placed) continue;
        EXPECT_EQ(ActorTable[5].Key, "non");
        EXPECT_EQ(ActorTable[5].MaxHp, 0) << "an event actor, touched for its event";
        EXPECT_EQ(ActorX[5], 512.0f);
        EXPECT_EQ(ActorY[5], 268.0f);
        EXPECT_EQ(ActorHeight[5], 0.0f);
    }
}

}  // namespace
