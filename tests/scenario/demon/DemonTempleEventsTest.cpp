// The demon temple's events without the main loop: the dispatcher over
// rooms, triggers, flags, keys and leaders; the hook's placements by flag
// and its ambushes, in a fresh and a spent room; the arena and trial scenes
// with what they change as they are queued; the trial's rewards 1 to 5 and
// at the hundredth.
#include <gtest/gtest.h>

#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/demon/DemonTempleEventsFixture.h"
#include "scenario/demon/dataMAP_MA.h"
#include "scenario/home/dataMAP1.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;

// Runs the temple's event code directly and reads what it leaves in the shared globals. A test
// sets the room with At, then the flags, keys and leader, and calls the dispatcher MapEvent, the
// RoomEnterHook or one scene function. It then compares Listing(), the queued commands as text,
// with an expected string, and checks the flags, actor slots and item tables the call changed.
// These globals outlive a table row, so each loop resets what its rows depend on before the call.
class DemonTempleEvents : public demontest::DemonEventsTest {};

// The expected strings carry a command's kind and, after a colon, its name. Numeric operands do
// not appear in them, so tests that care about Param, A or B read EventQueue directly.
constexpr const char* kArenaStart = "206 5:fight 25 7:tiacomB1 18:comB1";
constexpr const char* kArenaClear = "7:tiawin1 5:sinMA";
constexpr const char* kTrialStart = "2:damF1 2:damF1 2:damF1 226";
// Leader 1 gets five damF1 lines and a closing tiacom1, another leader only four lines; the
// dispatcher table checks both with leaders 1 and 2.
constexpr const char* kInviteTia = "2:damF1 2:damF1 2:damF1 2:damF1 2:damF1 7:tiacom1";
constexpr const char* kInviteOther = "2:damF1 2:damF1 2:damF1 2:damF1";

// "" nothing (EventResult -1); "story" a story scene, whose commands the
// story's own tests check; "empty" a scene with no commands.
TEST_F(DemonTempleEvents, DispatcherByRoomTriggerFlagsKeysAndLeader) {
    // One dispatcher call: the state before it, the expected scene, and flags 72 and 73
    // afterwards. The After values matter even where no scene comes, since a rule that does not
    // match must leave both flags alone.
    struct Case {
        int16_t x, y, trigger;
        int16_t flag72, flag73, keys, leader;
        int16_t arenaFlag;  // of (1, 4) and (9, 11)
        const char* result;
        int16_t flag72After, flag73After;
    };
    // Neighbouring rows differ in one value to pin a boundary. With trigger 5 in (11, 6), 9 keys
    // give the reminder and 10 the delivery; with trigger 6, flag 73 at 0 gives nothing, at 1 the
    // offer, and at 2 or 5 the trial.
    const Case cases[] = {
        // the guide's and the keeper's room
        {11, 6, 0, 0, 0, 0, 1, 0, "story", 1, 0},   // the introduction
        {11, 6, 0, 0, 1, 0, 1, 0, "", 0, 1},        // not after the ending
        {11, 6, 0, 1, 0, 0, 1, 0, "", 1, 0},
        {11, 6, 5, 1, 0, 9, 1, 0, "story", 1, 0},   // the reminder
        {11, 6, 5, 1, 0, 9, 3, 0, "empty", 1, 0},   // the reminder under another leader
        {11, 6, 5, 1, 1, 9, 1, 0, "", 1, 1},        // after the ending: nothing
        {11, 6, 5, 1, 0, 10, 1, 0, "story", 1, 0},  // delivered
        {11, 6, 5, 1, 2, 10, 1, 0, "story", 1, 2},  // again after the ending
        {11, 6, 5, 1, 2, 10, 4, 0, "story", 1, 2},  // refused
        {11, 6, 5, 0, 0, 10, 1, 0, "", 0, 0},       // not before the introduction
        {11, 6, 6, 1, 1, 0, 1, 0, kInviteTia, 1, 2},
        {11, 6, 6, 1, 1, 0, 2, 0, kInviteOther, 1, 2},
        {11, 6, 6, 1, 2, 0, 1, 0, kTrialStart, 1, 2},
        {11, 6, 6, 1, 5, 0, 1, 0, kTrialStart, 1, 5},
        {11, 6, 6, 1, 0, 0, 1, 0, "", 1, 0},
        {11, 6, -2, 1, 2, 0, 1, 0, "", 1, 2},
        // the deep row and the keeper's reward
        {1, 3, 0, 1, 0, 0, 1, 0, "story", 1, 0},
        {1, 3, 5, 1, 0, 0, 1, 0, "", 1, 0},
        {11, 3, 0, 1, 0, 0, 1, 0, "story", 1, 0},
        {11, 3, -2, 1, 0, 0, 1, 0, "story", 1, 0},
        {11, 3, 6, 1, 0, 0, 1, 0, "", 1, 0},
        {11, 2, 5, 1, 2, 0, 1, 0, "", 1, 2},
        // the arenas
        {1, 4, 0, 1, 0, 0, 1, 0, kArenaStart, 1, 0},
        {1, 4, -2, 1, 0, 0, 1, 0, kArenaStart, 1, 0},  // any trigger while the flag is 0
        {1, 4, -2, 1, 0, 0, 1, 1, kArenaClear, 1, 0},
        {1, 4, 0, 1, 0, 0, 1, 1, "", 1, 0},            // entered again after the fight
        {9, 11, 5, 1, 0, 0, 1, 1, "", 1, 0},
        {9, 11, 0, 1, 0, 0, 1, 0, kArenaStart, 1, 0},
        // a room without rules
        {5, 5, 0, 1, 0, 0, 1, 0, "", 1, 0},
        {6, 1, -2, 1, 2, 0, 1, 0, "", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") trigger " << c.trigger << " flag72 "
                                        << c.flag72 << " flag73 " << c.flag73 << " keys " << c.keys << " leader "
                                        << c.leader << " arena " << c.arenaFlag);
        ClearQueue();
        At(c.x, c.y);
        Leader(c.leader);
        Keys() = c.keys;
        hensu::StoryFlags[72] = c.flag72;
        hensu::StoryFlags[73] = c.flag73;
        // Both arena flags get the same value, so a row need not say which arena it means; the
        // check further down picks the flag by room.
        hensu::StoryFlags[124] = hensu::StoryFlags[133] = c.arenaFlag;
        hensu::StoryFlags[65] = 0;
        // 7 is a marker: the dispatcher overwrites it with -1 when no scene applies and leaves it
        // when one does. That is the only difference between the results "" and "empty", as both
        // give an empty listing.
        modMAP::EventResult = 7;
        int16_t trigger = c.trigger;
        dataMAP_MA::MapEvent(trigger);
        const std::string want = c.result;
        if (want.empty()) {
            EXPECT_EQ(modMAP::EventResult, -1);
            EXPECT_EQ(dataMAP1::SceneQueued, 0);
            EXPECT_EQ(EventQueue[1].Kind, 99) << "nothing written";
        } else {
            EXPECT_EQ(modMAP::EventResult, 7) << "left for the switchboard to start the scene";
            if (want == "story") {
                EXPECT_NE(Listing(), "");
            } else {
                EXPECT_EQ(Listing(), want == "empty" ? "" : want);
            }
        }
        EXPECT_EQ(hensu::StoryFlags[72], c.flag72After);
        EXPECT_EQ(hensu::StoryFlags[73], c.flag73After);
        const bool arenaRoom = (c.x == 1 && c.y == 4) || (c.x == 9 && c.y == 11);
        if (arenaRoom) {
            // Flag 124 belongs to (1, 4) and 133 to (9, 11). Starting turns 0 into 1 at once, so a
            // second entry cannot start the fight again; the clear scene leaves the 1 in place.
            EXPECT_EQ(hensu::StoryFlags[c.x == 1 ? 124 : 133], want == kArenaStart ? 1 : c.arenaFlag)
                << "the flag set before the scene";
        }
        EXPECT_EQ(Keys(), c.keys) << "nothing takes keys";
    }
}

// The offer plays alone: the flag it sets does not start the trial in the
// same touch; the next touch does.
TEST_F(DemonTempleEvents, TheTrialIsOfferedOnceThenStarted) {
    // No leader is set here, so the test relies on the fixture starting with leader 1; another
    // leader would get the shorter invitation.
    At(11, 6);
    hensu::StoryFlags[72] = 1;
    hensu::StoryFlags[73] = 1;
    int16_t trigger = 6;
    dataMAP_MA::MapEvent(trigger);
    EXPECT_EQ(Listing(), kInviteTia);
    EXPECT_EQ(hensu::StoryFlags[73], 2);
    // Rows 1 and 2 are the trial's rooms. Row 3 gets the same 9 as a control, to show that the
    // reset stops at row 2.
    for (int x = 1; x <= 11; ++x)
        for (int y = 1; y <= 3; ++y) modMAP::RoomGrid[x][y].RespawnTimer = 9;
    ClearQueue();
    dataMAP_MA::MapEvent(trigger);
    EXPECT_EQ(Listing(), kTrialStart);
    // The queue counts from 1, so entry 4 is the 226 that follows the three damF1 lines.
    EXPECT_EQ(EventQueue[4].Param, 1) << "to (1, 1)";
    EXPECT_EQ(EventQueue[1].A, 70);
    EXPECT_EQ(EventQueue[1].B, 320);
    EXPECT_EQ(EventQueue[1].Param, 2);
    for (int x = 1; x <= 11; ++x) {
        EXPECT_EQ(modMAP::RoomGrid[x][1].RespawnTimer, 0) << x;
        EXPECT_EQ(modMAP::RoomGrid[x][2].RespawnTimer, 0) << x;
        EXPECT_EQ(modMAP::RoomGrid[x][3].RespawnTimer, 9) << x << ": not a trial room";
    }
}

TEST_F(DemonTempleEvents, TheArenaStartPutsTheBossOnTheGround) {
    // Values other than 0 first, so that the zeros below can only come from the scene.
    ActorHeight[5] = -40;
    ActorJumpOffset[5] = -12;
    dataMAP_MA::SceneArenaStart();
    EXPECT_EQ(ActorHeight[5], 0.0f);
    EXPECT_EQ(ActorJumpOffset[5], 0.0f);
    EXPECT_EQ(EventQueue[1].Param, 5);
    EXPECT_EQ(EventQueue[1].A, 510);
    EXPECT_EQ(EventQueue[1].B, 260);
    // The winner's line depends on the leader: livwin1 for 4, where leader 1 has tiawin1. The
    // queue is not cleared in between, so the two-command listing also shows that the scene
    // replaces the longer start scene.
    Leader(4);
    dataMAP_MA::SceneArenaClear();
    EXPECT_EQ(Listing(), "7:livwin1 5:sinMA");
}

// ---- the hook ----

TEST_F(DemonTempleEvents, TheHookPlacesTheGuideAndTheKeeperByFlags) {
    struct Case {
        int16_t x, y, flag73;
        const char* slot5;  // Key, "" empty
        const char* slot6;
    };
    // The guide stands in (11, 6) with flag 73 at 0 or 1. The keeper is in (11, 2) at both tested
    // values, but joins the guide in (11, 6) only in the row with flag 73 at 1.
    const Case cases[] = {
        {11, 2, 0, "", "zwra"}, {11, 2, 2, "", "zwra"}, {11, 6, 0, "pels", ""},
        {11, 6, 1, "pels", "zwra"}, {5, 5, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") flag73 " << c.flag73);
        FreeSlots();
        // Heights live in an array apart from ActorTable, so FreeSlots does not reset them; -50
        // makes the later 0 proof that the hook grounded the actor.
        ActorHeight[5] = ActorHeight[6] = -50;
        At(c.x, c.y);
        hensu::StoryFlags[73] = c.flag73;
        dataMAP_MA::RoomEnterHook();
        EXPECT_EQ(ActorTable[5].Key, c.slot5);
        EXPECT_EQ(ActorTable[6].Key, c.slot6);
        if (*c.slot6) {
            EXPECT_EQ(ActorTable[6].MaxHp, 0) << "placed, no enemy";
            EXPECT_EQ(ActorX[6], c.y == 2 ? 600.0f : 480.0f);
            EXPECT_EQ(ActorY[6], c.y == 2 ? 300.0f : 370.0f);
            EXPECT_EQ(ActorHeight[6], 0.0f);
        }
        if (*c.slot5) {
            EXPECT_EQ(ActorX[5], 680.0f);
            EXPECT_EQ(ActorY[5], 280.0f);
            EXPECT_EQ(ActorHeight[5], 0.0f);
        }
        EXPECT_EQ(hensu::TalkMode, 0);
    }
}

// The ambush on first entry; once the villain's talk has cleared its flag,
// a room whose count is spent brings only the types above 14.
TEST_F(DemonTempleEvents, AmbushesInAFreshAndASpentRoom) {
    struct Case {
        int16_t x, y, flag;
        int16_t enemiesLeft, flagBefore;
        const char* keys[3];  // slots 5, 6, 7
    };
    // Survivors keep their own slots: in the spent (7, 3) slot 5 stays empty while zhip and zmin
    // still come in 6 and 7. The last row has the flag already at 1, so nobody comes though three
    // enemies are left.
    const Case cases[] = {
        {7, 3, 69, 3, 0, {"zwyv", "zhip", "zmin"}},
        {9, 3, 70, 3, 0, {"zsek", "zbis", "zvge"}},
        {7, 3, 69, 0, 0, {"", "zhip", "zmin"}},
        {9, 3, 70, 0, 0, {"", "", "zvge"}},
        {7, 3, 69, 3, 1, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") left " << c.enemiesLeft << " flag "
                                        << c.flagBefore);
        ClearQueue();
        FreeSlots();
        hensu::TalkMode = 0;
        // The cursor goes back to 0 so that a value above 0 after the call shows this row's hook
        // ran commands, not an earlier row's.
        dataMAP1::EventCursor = 0;
        At(c.x, c.y);
        // This has to follow At, because CurrentRoom() depends on the room just chosen.
        modMAP::CurrentRoom().EnemiesLeft = c.enemiesLeft;
        hensu::StoryFlags[c.flag] = c.flagBefore;
        dataMAP_MA::RoomEnterHook();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ActorTable[5 + i].Key, c.keys[i]) << "slot " << 5 + i;
            if (*c.keys[i]) {
                EXPECT_EQ(ActorHeight[5 + i], 0.0f);
                EXPECT_GT(ActorTable[5 + i].MaxHp, 0) << "an enemy";
            }
        }
        EXPECT_EQ(hensu::StoryFlags[c.flag], 1);
        if (c.flagBefore == 0) {
            EXPECT_EQ(Listing(), kArenaStart);
            // Unlike the dispatcher, which leaves its scene for the switchboard, the hook starts
            // the ambush scene itself, so nothing stays marked as queued.
            EXPECT_EQ(dataMAP1::SceneQueued, 0) << "started by the hook";
            EXPECT_GT(dataMAP1::EventCursor, 0) << "its commands run";
        } else {
            EXPECT_EQ(EventQueue[1].Kind, 99);
            EXPECT_EQ(dataMAP1::EventCursor, 0);
        }
    }
}

// ---- the trial's rewards ----

TEST_F(DemonTempleEvents, TrialRewardsOneToFiveAndAtTheHundredth) {
    struct Case {
        int16_t before, after;
        int lines;  // the count's own lines
    };
    // The count stops at 100: 99 becomes 100, and 100 stays there and still gets a reward scene.
    // The third win alone has two lines of its own.
    const Case cases[] = {{0, 1, 1}, {1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 1}, {99, 100, 1}, {100, 100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ClearQueue();
        hensu::StoryFlags[65] = c.before;
        hensu::StoryFlags[64] = 0;
        hensu::StoryFlags[67] = 0;
        // Rebuilding the table undoes the stronger heal item from the second win; otherwise the
        // third row would still find 200 where it expects 100.
        DATAWEPITEM::InitWeaponTable();
        FILESYSTEM::Roster[23].Status = Records::RosterHidden;
        DATAWEPITEM::WeaponTable[13][13].Owned = 0;
        At(11, 2);
        int16_t trigger = 6;
        dataMAP_MA::MapEvent(trigger);
        EXPECT_EQ(hensu::StoryFlags[65], c.after);
        // One opening line, the count's own lines, one closing line, then the fixed tail. For the
        // third win that makes 1 + 2 + 1 = 4 damF1 before the -1.
        std::string want = "2:damF1";
        for (int i = 0; i < c.lines; ++i) want += " 2:damF1";
        want += " 2:damF1 -1 -2 41 13 41 226";
        EXPECT_EQ(Listing(), want);
        EXPECT_EQ(EventQueue[static_cast<size_t>(Count())].Param, 0) << "back to (10, 6)";
        // Flag 67 is raised by the first win and by those from the fifth on; wins 2, 3 and 4 give
        // the heal upgrade, the roster entry and the item instead.
        EXPECT_EQ(hensu::StoryFlags[67], c.after == 1 || c.after >= 5 ? 1 : 0);
        EXPECT_EQ(hensu::StoryFlags[64], c.after == 2 ? 2 : 0);
        EXPECT_EQ(DATAWEPITEM::WeaponTable[15][1].Desc1, c.after == 2 ? "HPを200回復。" : "HPを100回復。");
        EXPECT_EQ(FILESYSTEM::Roster[23].Status, c.after == 3 ? Records::RosterForSale : Records::RosterHidden);
        EXPECT_EQ(DATAWEPITEM::WeaponTable[13][13].Owned, c.after == 4 ? 1 : 0);
    }
    // the heal item's whole row from the table's tier rows
    const Records::WeaponRecord& heal = DATAWEPITEM::WeaponTable[15][1];
    // The heal reference sees the change because WriteHealItem rewrites the table row in place.
    DATAWEPITEM::WriteHealItem(2);
    EXPECT_EQ(heal.Name, "傷薬");
    EXPECT_EQ(heal.IconX, 112);
    EXPECT_EQ(heal.IconY, 48);
    EXPECT_EQ(heal.Price, 80);
    EXPECT_EQ(heal.Desc1, "HPを200回復。");
    DATAWEPITEM::WriteHealItem(3);
    EXPECT_EQ(heal.Desc1, "HPを200回復。") << "no tier 3: nothing written";
    // the roster reward leaves an owned entry alone
    hensu::StoryFlags[65] = 2;
    // With the count at 2 the scene reaches the third win's reward, which would otherwise put
    // entry 23 up for sale and so take it from a player who owns it.
    FILESYSTEM::Roster[23].Status = Records::RosterOwned;
    dataMAP_MA::SceneTrialReward();
    EXPECT_EQ(FILESYSTEM::Roster[23].Status, Records::RosterOwned);
}

}  // namespace
