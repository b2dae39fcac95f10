// What the rest house's story scenes of chapters 5 to 10 change as they are
// queued, before their first command plays: the gifts (counts held at
// 32,767, the ones set outright), the roster's statuses, the story flags,
// the healing item's record, the leader change and full Hp, the visitors
// placed, and the chapter, at queue time or left to its command.
#include <algorithm>
#include <string>

#include "HomeForestEventsFixture.h"
#include "gamedata/Records.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;
using hometest::HomeEventsTest;

int16_t& Owned(int cls, int number) {
    return DATAWEPITEM::WeaponTable[static_cast<size_t>(cls)][static_cast<size_t>(number)].Owned;
}

// Each gift of the two scenes that hand out supplies, from a count and at the
// top of the 16 bits: an added count stops at 32,767, a count set outright
// is set whatever it was.
TEST_F(HomeEventsTest, TheSuppliesGrowFromTheirCountAndStopAt32767) {
    struct Gift {
        const char* what;
        void (*scene)();
        int cls, number;
        int16_t added;  // 0: set outright to `set`
        int16_t set;
    };
    const Gift gifts[] = {
        {"quest: the ground staff", dataMAP1::SceneStaffQuestBegins, 17, 4, 0, 1},
        {"quest: healing", dataMAP1::SceneStaffQuestBegins, 15, 1, 10, 0},
        {"quest: poison cure", dataMAP1::SceneStaffQuestBegins, 15, 2, 5, 0},
        {"quest: darkness cure", dataMAP1::SceneStaffQuestBegins, 15, 3, 5, 0},
        {"quest: warp home", dataMAP1::SceneStaffQuestBegins, 15, 7, 1, 0},
        {"quest: warp back", dataMAP1::SceneStaffQuestBegins, 15, 8, 1, 0},
        {"quest: dismissal", dataMAP1::SceneStaffQuestBegins, 15, 19, 0, 999},
        {"return: the halberd", dataMAP1::SceneStaffsRestored, 1, 6, 1, 0},
        {"return: healing", dataMAP1::SceneStaffsRestored, 15, 1, 20, 0},
        {"return: poison cure", dataMAP1::SceneStaffsRestored, 15, 2, 8, 0},
        {"return: darkness cure", dataMAP1::SceneStaffsRestored, 15, 3, 8, 0},
        {"return: warp home", dataMAP1::SceneStaffsRestored, 15, 7, 2, 0},
        {"return: warp back", dataMAP1::SceneStaffsRestored, 15, 8, 2, 0},
        {"return: dismissal", dataMAP1::SceneStaffsRestored, 15, 19, 0, 999},
    };
    for (const Gift& g : gifts) {
        for (int16_t before : {0, 3, 2000, 32760, 32766, 32767}) {
            SCOPED_TRACE(testing::Message() << g.what << " from " << before);
            hensu::LeaderIndex = 1;
            Owned(g.cls, g.number) = before;
            ClearQueue();
            g.scene();
            const int16_t expected =
                g.added == 0 ? g.set : static_cast<int16_t>(std::min(32767, before + g.added));
            EXPECT_EQ(Owned(g.cls, g.number), expected);
            EXPECT_NE(EventQueue[1].Kind, 99) << "the scene is written all the same";
        }
    }
}

// The roster's statuses from hidden, owned and for sale: the cat becomes
// owned; cro becomes for sale only from hidden; ril, mor and liv become for
// sale whatever they were.
TEST_F(HomeEventsTest, TheRosterStatusesTheScenesSet) {
    struct Case {
        const char* what;
        void (*scene)();
        int entry;
        int16_t after[3];  // from 0, 1, 2
    };
    const Case cases[] = {
        {"the cat", dataMAP1::SceneStaffQuestBegins, 12, {1, 1, 1}},
        {"cro", dataMAP1::SceneCroOffersHelp, 3, {2, 1, 2}},
        {"ril", dataMAP1::SceneRilCaught, 5, {2, 2, 2}},
        {"mor", dataMAP1::SceneWindStaffReport, 2, {2, 2, 2}},
        {"liv", dataMAP1::SceneWindStaffReport, 4, {2, 2, 2}},
    };
    for (const Case& c : cases)
        for (int16_t from = 0; from <= 2; ++from) {
            SCOPED_TRACE(testing::Message() << c.what << " from " << from);
            FILESYSTEM::Roster[static_cast<size_t>(c.entry)].Status = from;
            c.scene();
            EXPECT_EQ(FILESYSTEM::Roster[static_cast<size_t>(c.entry)].Status, c.after[from]);
        }
}

// The flags, the staffs and the chapter as each scene is queued: the chapters
// of the quest and of ril's scene wait for their commands, the staffs'
// return sets chapter 10 at once.
TEST_F(HomeEventsTest, TheFlagsStaffsAndChapterAsQueued) {
    struct Case {
        const char* what;
        void (*scene)();
        int16_t chapter;
        int16_t f64, f81, f84;            // after
        int staff;                        // (17, staff) owned 1 after; 0 none
        int16_t chapterAfter;             // at queue time
        int16_t chapterCommand;           // the value of its kind-16 command; 0 none
    };
    const Case cases[] = {
        {"quest", dataMAP1::SceneStaffQuestBegins, 5, 0, 4, 0, 4, 5, 6},
        {"visitor", dataMAP1::SceneVisitorNoticed, 7, 0, 4, 1, 0, 7, 0},
        {"cro", dataMAP1::SceneCroOffersHelp, 7, 1, 4, 2, 1, 7, 0},
        {"quarrel", dataMAP1::SceneQuarrelOverheard, 7, 0, 4, 0, 0, 7, 0},
        {"ril", dataMAP1::SceneRilCaught, 7, 0, 5, 0, 2, 7, 8},
        {"wind", dataMAP1::SceneWindStaffReport, 8, 0, 6, 0, 3, 8, 0},
        {"return", dataMAP1::SceneStaffsRestored, 9, 0, 4, 0, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hensu::ProgressCounters[1] = c.chapter;
        hensu::StoryFlags[64] = 0;
        hensu::StoryFlags[81] = 4;
        hensu::StoryFlags[84] = 0;
        for (int n = 1; n <= 6; ++n) Owned(17, n) = 0;
        ClearQueue();
        c.scene();
        EXPECT_EQ(hensu::StoryFlags[64], c.f64);
        EXPECT_EQ(hensu::StoryFlags[81], c.f81);
        EXPECT_EQ(hensu::StoryFlags[84], c.f84);
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(Owned(17, n), n == c.staff ? 1 : 0) << "staff " << n;
        EXPECT_EQ(hensu::ProgressCounters[1], c.chapterAfter);
        int16_t commanded = 0;
        for (int i = 1; EventQueue[static_cast<size_t>(i)].Kind != 0; ++i)
            if (EventQueue[static_cast<size_t>(i)].Kind == 16 && EventQueue[static_cast<size_t>(i)].Param == 1) commanded = EventQueue[static_cast<size_t>(i)].A;
        EXPECT_EQ(commanded, c.chapterCommand);
    }
}

// cro's salve: the healing item heals 150, with its new icon cell,
// description and price; its count stays.
TEST_F(HomeEventsTest, CrosSalveIsTheHealingItemsNewRecord) {
    Records::WeaponRecord& salve = DATAWEPITEM::WeaponTable[15][1];
    salve.Owned = 7;
    dataMAP1::SceneCroOffersHelp();
    EXPECT_EQ(salve.Name, "傷薬");
    EXPECT_EQ(salve.IconX, 112);
    EXPECT_EQ(salve.IconY, 48);
    EXPECT_EQ(salve.Desc1, "HPを150回復。");
    EXPECT_EQ(salve.Price, 80);
    EXPECT_EQ(salve.Owned, 7);
    EXPECT_EQ(hensu::StoryFlags[64], 1) << "150 from the menu";
}

// The quest heals the leader to full; the staffs' return makes tia the
// leader under any leader: the outgoing Hp back in its record, tia in slot 1
// at her full MaxHp with her own weapon, the leader placed at (650, 100).
TEST_F(HomeEventsTest, TheQuestHealsTheLeaderAndTheReturnHandsTheLeadToTia) {
    ActorTable[1].Hp = 1;
    dataMAP1::SceneStaffQuestBegins();
    EXPECT_EQ(ActorTable[1].Hp, ActorTable[1].MaxHp);

    const Records::CastRecord& tia = FILESYSTEM::CastTable[1];
    const std::string tiaWeapon = DATAWEPITEM::WeaponTable[static_cast<size_t>(tia.WeaponClass)]
                                                          [static_cast<size_t>(tia.WeaponNumber)].Code;
    ASSERT_FALSE(tiaWeapon.empty());
    for (int16_t leader = 1; leader <= 5; ++leader) {
        SCOPED_TRACE(leader);
        FILESYSTEM::InitCharacters();
        FILESYSTEM::CastTable[1].Hp = 5;  // tia's stored Hp, below her MaxHp
        hensu::LeaderIndex = leader;
        ActorTable[1].Key = FILESYSTEM::CastTable[static_cast<size_t>(leader)].Key;
        ActorTable[1].Hp = 17;
        ActorTable[1].WeaponKey = "none";
        ActorX[1] = 300;
        ActorY[1] = 300;
        dataMAP1::SceneStaffsRestored();
        EXPECT_EQ(hensu::LeaderIndex, 1);
        if (leader != 1) {
            EXPECT_EQ(FILESYSTEM::CastTable[static_cast<size_t>(leader)].Hp, 17) << "its Hp stored";
        }
        EXPECT_EQ(ActorTable[1].Key, tia.Key);
        EXPECT_EQ(ActorTable[1].MaxHp, tia.MaxHp);
        EXPECT_EQ(ActorTable[1].Hp, tia.MaxHp) << "at full Hp";
        EXPECT_EQ(ActorTable[1].WeaponKey, tiaWeapon);
        EXPECT_FLOAT_EQ(ActorX[1], 650);
        EXPECT_FLOAT_EQ(ActorY[1], 100);
    }
}

// The wind staff's visitors: mor (type 15) in slot 7 and liv (type 16) in
// slot 8, whatever stood there, at (10, 20) looking to -x.
TEST_F(HomeEventsTest, TheWindStaffsVisitorsWaitInTheCorner) {
    ActorTable[7].Key = "pric";
    ActorX[7] = 515;
    ActorX[8] = 600;
    dataMAP1::SceneWindStaffReport();
    for (const auto& [slot, key] : {std::pair{7, "pmor"}, {8, "pliv"}}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(ActorTable[slot].Key, key);
        EXPECT_GT(ActorTable[slot].State, 0);
        EXPECT_FLOAT_EQ(ActorX[slot], 10);
        EXPECT_FLOAT_EQ(ActorY[slot], 20);
        EXPECT_EQ(ActorTable[slot].Facing, 1);
    }
}

}  // namespace
