// The fire temple's events without the main loop: the dispatcher over rooms,
// the staff held or placed, flags 74 and 93, counter 8 and slot 5; the
// pedestal placed on entry by the flag; each scene's commands for every
// leader, with what it sets as it is queued.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/common/TempleEventsFixture.h"
#include "scenario/fire/dataMAP_HI.h"
#include "scenario/home/dataMAP1.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;

// Puts the game's globals into a chosen state, calls the fire temple's dispatcher, a scene or the
// room-entry hook, and reads back the queue, the flags and actor slot 5. The dispatcher test turns
// a listing into a scene name through tia's table, so it needs tia as leader; other leaders'
// listings are compared as text. What no listing shows, such as slots, places and times, is
// checked by queue index. Each dispatcher and hook case sets every input again, because these
// globals outlive the case.
class FireTempleEvents : public templetest::EventsTest<22> {
protected:
    // Returns a reference to the owned count itself, so a test can set it and afterwards see the
    // pedestal scene bring it to 0.
    static int16_t& Staffs() { return DATAWEPITEM::WeaponTable[17][1].Owned; }
};

// tia's listings of the four scenes.
const templetest::SceneListings kScenes = {
    {"no staff", "7:tiaTOKU1 2:tiaF5 2:tiaF5 7:tiacom1 -2 41 47"},
    {"arrival", "7:tiaTOKU1 2:tiaF5 2:tiaF5 7:tiacom1"},
    {"guardian", "206 206 206 5:gear 2:damF1 25 7:tiacomB1 18:comB1 7:zsekwaz2"},
    {"pedestal", "2:tiaF5 2:tiaF5 7:tiacom1 19:flash2 17 -2 41 2:tiaF4 7:tiawin1 -2 15 41 13 41 222"},
};

// Binds the shared lookup to this temple's table, so the dispatcher cases can name a scene without
// repeating its commands.
std::string SceneName(const std::string& listing) { return templetest::SceneName(kScenes, listing); }

// "" nothing (EventResult -1).
TEST_F(FireTempleEvents, DispatcherByRoomStaffFlagsCounterAndSlotFive) {
    struct Case {
        int16_t x, y;
        int16_t staffs, flag93, counter, flag74, state5, trigger;
        const char* result;
    };
    // Read together, the rows give the conditions. Room (1, 5) asks for the staff unless flag 93
    // is 2, and otherwise plays the arrival while counter 8 is below 1, -1 included. The guardian
    // needs flag 74 at exactly 0, since -1 gives nothing too. The pedestal needs slot 5 at state 1
    // and flag 93 not yet 2.
    const Case cases[] = {
        {1, 5, 0, 0, 0, 0, 0, 0, "no staff"},
        {1, 5, 0, 1, 1, 1, 0, 0, "no staff"},  // every entry, whatever the counter
        {1, 5, 0, 0, 0, 0, 0, 5, "no staff"},  // on any trigger
        {1, 5, 1, 0, 0, 0, 0, 0, "arrival"},
        {1, 5, 2, 1, -1, 0, 0, 0, "arrival"},
        {1, 5, 1, 0, 1, 0, 0, 0, ""},
        {1, 5, 0, 2, 1, 1, 0, 0, ""},  // the staff placed: nothing to test any more
        {1, 5, 0, 2, 0, 1, 0, 0, "arrival"},
        {13, 5, 1, 0, 1, 1, 1, 5, "pedestal"},
        {13, 5, 0, 1, 1, 1, 1, 5, "pedestal"},  // the staff count is not asked
        {13, 5, 1, 0, 1, 1, 0, 5, ""},           // no pedestal in slot 5
        {13, 5, 1, 0, 1, 1, -1, 5, ""},
        {13, 5, 1, 2, 1, 1, 1, 5, ""},
        {12, 5, 1, 0, 1, 0, 1, 0, "guardian"},
        {12, 5, 1, 0, 1, 1, 1, 0, ""},
        {12, 5, 1, 0, 1, -1, 1, 0, ""},
        {2, 5, 1, 0, 0, 0, 1, 0, ""},
        {11, 5, 0, 0, 0, 0, 1, 0, ""},
        {13, 4, 1, 0, 1, 0, 1, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") staffs " << c.staffs << " flag93 "
                                        << c.flag93 << " counter " << c.counter << " flag74 " << c.flag74
                                        << " state5 " << c.state5 << " trigger " << c.trigger);
        ClearQueue();
        At(c.x, c.y);
        Staffs() = c.staffs;
        hensu::StoryFlags[93] = c.flag93;
        hensu::ProgressCounters[8] = c.counter;
        hensu::StoryFlags[74] = c.flag74;
        ActorTable[5].State = c.state5;
        // The guardian's last command is named after slot 5's key, "zsek" plus "waz2"; with
        // another key its listing would match no entry of the table.
        ActorTable[5].Key = "zsek";
        // A marker value: -1 afterwards means that no event applied, 7 that a scene was queued.
        modMAP::EventResult = 7;
        int16_t trigger = c.trigger;
        dataMAP_HI::MapEvent(trigger);
        const std::string want = c.result;
        if (want.empty()) {
            EXPECT_EQ(modMAP::EventResult, -1);
            EXPECT_EQ(dataMAP1::SceneQueued, 0) << "nothing written, nothing replayed";
            // 99 is what the cleared entry holds, so not even an end mark was written.
            EXPECT_EQ(EventQueue[1].Kind, 99);
        } else {
            EXPECT_EQ(modMAP::EventResult, 7) << "left for the switchboard to start the scene";
            EXPECT_EQ(SceneName(Listing()), want);
        }
        // what each sets as it is queued
        EXPECT_EQ(hensu::ProgressCounters[8], want == "arrival" ? 1 : c.counter);
        EXPECT_EQ(hensu::StoryFlags[74], want == "guardian" ? 1 : c.flag74);
        EXPECT_EQ(Staffs(), want == "pedestal" ? 0 : c.staffs);
        // Flag 93 changes only when the queued 17 command runs, so right after queueing it must
        // still have its old value.
        EXPECT_EQ(hensu::StoryFlags[93], c.flag93) << "the pedestal's flag is the scene's command";
    }
}

// Each leader's lines and faces; ril's victory motion twice.
TEST_F(FireTempleEvents, ScenesByLeader) {
    struct Case {
        int16_t leader;
        const char* noStaff;
        const char* pedestalEnd;  // from the last window to the recollection
    };
    const Case cases[] = {
        {2, "2:morF1 2:morF1 -2 41 47", "2:morF1 7:morwin1 -2 15 41 13 41 222"},
        {3, "2:croF1 2:croF1 -2 41 47", "2:croF1 7:crowin1 -2 15 41 13 41 222"},
        {4, "2:livF1 2:livF1 -2 41 47", "2:livF1 7:livwin1 -2 15 41 13 41 222"},
        {5, "2:rilF1 2:rilF1 -2 41 47", "2:rilF1 7:rilwin1 7:rilwin1 -2 15 41 13 41 222"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        Leader(c.leader);
        ClearQueue();
        dataMAP_HI::FireTempleNoStaffScene();
        EXPECT_EQ(Listing(), c.noStaff);
        // The 47 is command 5 only for these leaders. Tia's scene has two motions more and holds
        // it at 7, which is why she is not in the table.
        EXPECT_EQ(EventQueue[5].Param, 1) << "the warp to the wasteland";
        ClearQueue();
        dataMAP_HI::FireTempleArrivalScene();
        // Just the two windows; tia's arrival has four commands, because her two motions surround
        // them.
        EXPECT_EQ(Count(), 2);
        ClearQueue();
        dataMAP_HI::FireTemplePedestalScene();
        const std::string l = Listing();
        // Searches for the end as a part of the whole listing, so the commands before it are not
        // compared here.
        EXPECT_NE(l.find(c.pedestalEnd), std::string::npos) << l;
        EXPECT_EQ(l.find("7:tiacom1"), std::string::npos);
    }
}

TEST_F(FireTempleEvents, SceneCommandsInDetail) {
    // Needed before the scene is queued, because command 9 takes its name from this key.
    ActorTable[5].Key = "zsek";
    dataMAP_HI::FireGuardianScene();
    struct Move {
        size_t at;
        int16_t slot, x, y;
    };
    // Each entry gives the queue index, the slot and the target: slot 1 goes to (300, 240), slot 4
    // to (330, 250) and slot 5 to (550, 250).
    for (const Move& m : {Move{1, 1, 300, 240}, Move{2, 4, 330, 250}, Move{3, 5, 550, 250}}) {
        EXPECT_EQ(EventQueue[m.at].Param, m.slot);
        EXPECT_EQ(EventQueue[m.at].A, m.x);
        EXPECT_EQ(EventQueue[m.at].B, m.y);
    }
    const dataMAP1::EventCommand& title = EventQueue[5];
    EXPECT_EQ(title.Text, "PEEES　　　　　　　　　　　　　　　炎の神殿守護者");
    EXPECT_EQ((std::array<int16_t, 3>{title.Param, title.A, title.B}), (std::array<int16_t, 3>{2, 50, 210}));
    EXPECT_EQ(EventQueue[9].Param, 5) << "the guardian's own motion";

    ClearQueue();
    dataMAP_HI::FireTemplePedestalScene();
    // Command 5 sets flag 93 to 2 when it runs, the value at which the dispatcher no longer asks
    // for the staff and the hook no longer places the pedestal.
    const dataMAP1::EventCommand& set = EventQueue[5];
    EXPECT_EQ(set.Kind, 17);
    EXPECT_EQ(set.Param, 93);
    EXPECT_EQ(set.A, 2);
    EXPECT_EQ(EventQueue[6].A, 1000);
    EXPECT_EQ(EventQueue[7].A, 90);
    EXPECT_EQ(EventQueue[11].A, 1000) << "the music's fade";
    EXPECT_EQ(EventQueue[12].A, 120);
    EXPECT_EQ(EventQueue[16].Param, 0);
    const dataMAP1::EventCommand& window = EventQueue[1];
    EXPECT_EQ((std::array<int16_t, 4>{window.Kind, window.Param, window.A, window.B}),
              (std::array<int16_t, 4>{2, 2, 70, 320}));
}

// The pedestal stands in (13, 5) while the staff is not placed, at its place
// and height.
TEST_F(FireTempleEvents, TheHookPlacesThePedestalByTheFlag) {
    struct Case {
        int16_t x, y, flag93;
        bool placed;
    };
    // Flag 93 at 0 and at 1 both place it; only 2 stops it. The last two cases change the column
    // or the row alone, so both must match.
    for (const Case& c : {Case{13, 5, 0, true}, Case{13, 5, 1, true}, Case{13, 5, 2, false}, Case{12, 5, 0, false},
                          Case{13, 4, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") flag93 " << c.flag93);
        // Slot 5 is emptied first, so a state of 1 afterwards can only come from the hook and not
        // from the case before.
        ActorTable[5] = {};
        ActorX[5] = ActorY[5] = ActorHeight[5] = 0;
        At(c.x, c.y);
        hensu::StoryFlags[93] = c.flag93;
        dataMAP_HI::RoomEnterHook();
        // State 1 in slot 5 is also what the dispatcher requires before it plays the pedestal
        // scene.
        EXPECT_EQ(ActorTable[5].State, c.placed ? 1 : 0);
        if (!c.placed) continue;
        EXPECT_EQ(ActorTable[5].Key, "non");
        EXPECT_EQ(ActorTable[5].MaxHp, 0) << "an event actor";
        EXPECT_EQ(ActorX[5], 362.0f);
        EXPECT_EQ(ActorY[5], 288.0f);
        EXPECT_EQ(ActorHeight[5], 100.0f);
    }
}

}  // namespace
