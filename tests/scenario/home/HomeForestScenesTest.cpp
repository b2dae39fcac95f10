// The rest-house scenes as command lists, by leader and condition, and what
// they change as they are queued; the scene shape's writer; the scenes not
// written yet.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "HomeForestEventsFixture.h"
#include "actors/acKYOTU.h"
#include "combat/FILELOAD_Skill.h"

namespace {

using dataMAP1::EventQueue;
using namespace ActorSlots;
using hometest::HomeEventsTest;

bool StartsAPage(const std::string& t) { return t.rfind("PE　", 0) == 0; }
bool ContinuesThePage(const std::string& t) { return t.rfind("E　", 0) == 0; }

// The welcome, by tia's lead: its list (the numbers as with tia leading) and
// the dog that joins where it stood.
TEST_F(HomeEventsTest, TheWelcomeMakesTheDogTheCompanionWhereItStands) {
    // the ground under the dog's place
    for (int c = 60; c <= 70; ++c)
        for (int r = 20; r <= 30; ++r) modMAP::HeightGrid[static_cast<size_t>(c)][static_cast<size_t>(r)] = 10;
    for (int16_t leader : {1, 2}) {
        SCOPED_TRACE(leader);
        hensu::LeaderIndex = leader;
        hensu::CompanionIndex = 0;
        ActorTable[4] = {};
        ActorTable[6].State = 1;
        ActorTable[6].Key = "zinu";
        ActorX[6] = 650;
        ActorY[6] = 250;
        Healing() = 2;
        ClearQueue();
        dataMAP1::SceneRestHouseWelcome();

        const bool tia = leader == 1;
        ASSERT_EQ(Count(), tia ? 61 : 60);
        // The numbers of the table, with tia leading; without her, every one
        // after the first comes one earlier.
        auto at = [&](int n) -> const dataMAP1::EventCommand& {
            return EventQueue[static_cast<size_t>(tia || n == 1 ? n : n - 1)];
        };
        if (tia) {
            EXPECT_EQ(at(2).Kind, 7);
            EXPECT_EQ(at(2).Name, "tiaTOKU1");
            EXPECT_EQ(at(2).Param, 0);
        }
        const int continued[] = {11, 15, 28, 34, 40, 48, 49, 53, 57};
        for (int n = 1; n <= 61; ++n) {
            if (n == 2) continue;
            SCOPED_TRACE(n);
            const dataMAP1::EventCommand& c = at(n);
            if (c.Kind == 1) {
                EXPECT_EQ(c.Name, "pamF1");
                EXPECT_EQ(c.Param, 2);
                EXPECT_EQ(c.A, 70);
                EXPECT_EQ(c.B, 320);
            } else if (c.Kind == 2) {
                EXPECT_EQ(c.Name.rfind("tiaF", 0), 0u) << c.Name;
                EXPECT_EQ(c.Param, 1);
                EXPECT_EQ(c.A, 50);
                EXPECT_EQ(c.B, 40);
            }
            if (c.Kind == 1 || c.Kind == 2) {
                const bool cont = std::find(std::begin(continued), std::end(continued), n) != std::end(continued);
                EXPECT_TRUE(cont ? ContinuesThePage(c.Text) : StartsAPage(c.Text)) << c.Text;
            }
        }
        // the windows close and the pause; the dog's reactions; the chapter;
        // the last motion
        EXPECT_EQ(at(24).Kind, -1);
        EXPECT_EQ(at(25).Kind, -2);
        EXPECT_EQ(at(26).Kind, 41);
        EXPECT_EQ(at(26).A, 90);
        for (int n : {46, 50, 60}) {
            EXPECT_EQ(at(n).Kind, 18) << n;
            EXPECT_EQ(at(n).Name, "com1") << n;
        }
        EXPECT_EQ(at(59).Kind, 16);
        EXPECT_EQ(at(59).Param, 1);
        EXPECT_EQ(at(59).A, 4);
        EXPECT_EQ(at(61).Kind, 7);
        EXPECT_EQ(at(61).Name, "tiacom1");
        for (int n = 3; n <= 23; ++n) EXPECT_TRUE(at(n).Kind == 1 || at(n).Kind == 2) << n;
        for (int n = 27; n <= 45; ++n) EXPECT_TRUE(at(n).Kind == 1 || at(n).Kind == 2) << n;
        for (int n : {47, 48, 49}) EXPECT_EQ(at(n).Kind, 1) << n;
        for (int n = 51; n <= 58; ++n) EXPECT_TRUE(at(n).Kind == 1 || at(n).Kind == 2) << n;
        for (int n = 27; n <= 58; ++n) {
            if (at(n).Kind == 2) {
                EXPECT_EQ(at(n).Name, "tiaF4") << n;
            }
        }

        // queued: the dog left slot 6 and stands in slot 4 on its ground,
        // looking to +x; the chapter waits for its command
        EXPECT_EQ(ActorTable[6].State, 0);
        EXPECT_EQ(ActorTable[4].State, 1);
        EXPECT_EQ(hensu::CompanionIndex, 1);
        EXPECT_EQ(ActorTable[4].Key, "zinu");
        EXPECT_FLOAT_EQ(ActorX[4], 650);
        EXPECT_FLOAT_EQ(ActorY[4], 250);
        EXPECT_EQ(ActorGround[4], 10);
        EXPECT_FLOAT_EQ(ActorHeight[4], -10);
        EXPECT_EQ(ActorTable[4].Facing, 1);
        EXPECT_EQ(Healing(), 10);
        EXPECT_EQ(hensu::ProgressCounters[1], 0);
    }
}

// The healer by the leader's health, poison, darkness and who leads: the
// offer and its question only for a leader who needs care.
TEST_F(HomeEventsTest, TheHealerOffersCareOnlyToALeaderWhoNeedsIt) {
    struct Row {
        const char* what;
        int16_t leader;
        int32_t hp;  // of 80
        int16_t poison, dark;
        const char* listing;
    };
    const Row rows[] = {
        {"tia well", 1, 80, 0, 0, "1:lasF1 7:tiacom1"},
        {"ril well", 5, 80, 0, 0, "1:lasF1 7:rilcom1"},
        {"mor well", 2, 80, 0, 0, "1:lasF1"},
        {"tia above her maximum", 1, 95, 0, 0, "1:lasF1 7:tiacom1"},
        {"tia hurt", 1, 79, 0, 0, "1:lasF1 7:tiaTOKU1 29 1:lasF1 7:tiacom1"},
        {"ril poisoned", 5, 80, 1, 0, "1:lasF1 7:rilTOKU1 29 1:lasF1 7:rilcom1"},
        {"cro in the dark", 3, 80, 0, 1, "1:lasF1 29 1:lasF1"},
        {"liv hurt and poisoned", 4, 1, 1, 0, "1:lasF1 29 1:lasF1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        hensu::LeaderIndex = r.leader;
        ActorTable[1].Hp = r.hp;
        ActorSlots::PoisonFlag[1] = r.poison;
        ActorSlots::DarknessFlag[1] = r.dark;
        ActorTable[6].Key = "plas";
        ActorTable[6].State = 1;
        ClearQueue();
        dataMAP1::SceneHealerWelcome();
        EXPECT_EQ(Listing(), r.listing);
        EXPECT_EQ(ActorTable[6].State, 5) << "las plays her motion";
        for (int n = 1; n <= Count(); ++n)
            if (EventQueue[static_cast<size_t>(n)].Kind == 1) {
                EXPECT_EQ(EventQueue[static_cast<size_t>(n)].Param, 2);
                EXPECT_TRUE(StartsAPage(EventQueue[static_cast<size_t>(n)].Text));
            }
    }
}

// The answers to las's offer: "回復して" stands the leader in its stance
// and las plays her healing technique, and the talk ends there; "不要" has
// las reply and the leader stand, and the scene goes on. Neither writes a
// command.
TEST_F(HomeEventsTest, TheAnswersToTheHealersOffer) {
    auto motion = [&](const char* name, int cell) {
        folder.Write(std::string("stk/") + name + ".vrn",
                     "HY," + std::to_string(cell) + ",0,80,128,-40,-128,20,0,0\nEND\n");
    };
    motion("tiawait1", 101);
    motion("rilwait1", 105);
    motion("plaswazH1", 201);
    motion("plascomE2", 202);
    struct Row {
        const char* what;
        void (*answer)();
        const char* leaderKey;
        int leaderCell;  // 0: the leader's motion is not touched
        int lasCell;
        const char* actionState;
        int16_t talkMode, fieldState, confirmLatch;
    };
    const Row rows[] = {
        {"yes, tia", dataMAP1::AnswerHealYes, "tia", 101, 201, "ATKPOSE", 0, 0, 1},
        {"yes, ril", dataMAP1::AnswerHealYes, "ril", 105, 201, "ATKPOSE", 0, 0, 1},
        {"no, tia", dataMAP1::AnswerHealNo, "tia", 0, 202, "", 1, 4, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ActorTable[1].Key = r.leaderKey;
        ActorTable[6].Key = "plas";
        ActorTable[6].State = 1;
        FILELOAD::SkillStepTable[1][1].P3 = -1;
        acKYOTU::ActionState = "WALK";
        hensu::TalkMode = 1;
        hensu::FieldState = 4;
        hensu::ConfirmLatch = 0;
        ClearQueue();
        dataMAP1::EventCursor = 5;
        r.answer();
        EXPECT_EQ(FILELOAD::SkillStepTable[1][1].P3, r.leaderCell ? r.leaderCell : -1);
        EXPECT_EQ(FILELOAD::SkillStepTable[6][1].P3, r.lasCell);
        EXPECT_EQ(ActorTable[6].State, 5);
        EXPECT_EQ(acKYOTU::ActionState, r.actionState);
        EXPECT_EQ(hensu::TalkMode, r.talkMode);
        EXPECT_EQ(hensu::FieldState, r.fieldState);
        EXPECT_EQ(hensu::ConfirmLatch, r.confirmLatch);
        for (size_t n = 1; n < EventQueue.size(); ++n) EXPECT_EQ(EventQueue[n].Kind, 99) << n;
    }
}

// pam's service by her cue, the leader and the staffs carried (exactly one
// each), the hints in the order ground, fire, water, wind, light, dark.
TEST_F(HomeEventsTest, PamsServiceByCueLeaderAndTheStaffsCarried) {
    struct Row {
        const char* what;
        int16_t cue, leader;
        std::array<int16_t, 7> staffs;  // Owned of (17, 1) to (17, 6)
        const char* listing;
    };
    const Row rows[] = {
        {"first talk, tia", 0, 1, {}, "1:pamF1 7:tiaTOKU1 28 1:pamF1 1:pamF1 7:tiakam1"},
        {"first talk, mor", 0, 2, {}, "1:pamF1 28 1:pamF1 1:pamF1"},
        {"again, tia", 1, 1, {}, "7:tiaTOKU1 28 1:pamF1 1:pamF1 7:tiakam1"},
        {"again, ril", 1, 5, {}, "28 1:pamF1 1:pamF1"},
        {"the dark staff", 1, 5, {0, 0, 0, 0, 0, 0, 1}, "28 1:pamF1 1:pamF1 1:pamF1 1:pamF1"},
        {"two of a staff are not carried", 1, 5, {0, 2, 0, 0, 0, 0, 0}, "28 1:pamF1 1:pamF1"},
        {"all six", 1, 5, {0, 1, 1, 1, 1, 1, 1},
         "28 1:pamF1 1:pamF1 1:pamF1 1:pamF1 1:pamF1 1:pamF1 1:pamF1 1:pamF1 1:pamF1"},  // seven hints
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        dataMAP1::PamCuePending = r.cue;
        hensu::LeaderIndex = r.leader;
        for (int n = 1; n <= 6; ++n) DATAWEPITEM::WeaponTable[17][static_cast<size_t>(n)].Owned = r.staffs[static_cast<size_t>(n)];
        ClearQueue();
        dataMAP1::ScenePamService();
        EXPECT_EQ(Listing(), r.listing);
        for (int n = 1; n <= Count(); ++n) {
            const dataMAP1::EventCommand& c = EventQueue[static_cast<size_t>(n)];
            if (c.Kind != 1) continue;
            EXPECT_EQ(c.Param, 1);
            EXPECT_EQ(c.A, 70);
            EXPECT_EQ(c.B, 320);
            EXPECT_TRUE(StartsAPage(c.Text));
        }
        // the question is asked by the message right after kind 28
        int q = 1;
        while (EventQueue[static_cast<size_t>(q)].Kind != 28) ++q;
        EXPECT_EQ(EventQueue[static_cast<size_t>(q + 1)].Kind, 1);
    }
    // The asking line follows the cue; the hints come in the temples' order.
    dataMAP1::PamCuePending = 0;
    dataMAP1::ScenePamService();
    const std::string firstAsk = EventQueue[3].Text;  // after the welcome and the question
    dataMAP1::PamCuePending = 1;
    dataMAP1::ScenePamService();
    EXPECT_NE(EventQueue[2].Text, firstAsk);
    const char* const temples[] = {"地", "炎", "水", "風", "光", "闇", "魔法の森"};
    for (int i = 0; i < 7; ++i)
        EXPECT_NE(EventQueue[static_cast<size_t>(3 + i)].Text.find(temples[i]), std::string::npos)
            << EventQueue[static_cast<size_t>(3 + i)].Text;
}

// The gloves: once, under mor's lead after flag 73; the count stops at its
// top instead of overflowing, and the gift is given all the same.
TEST_F(HomeEventsTest, PamsGiftOfGlovesComesOnceUnderItsConditions) {
    int16_t& gloves = DATAWEPITEM::WeaponTable[2][8].Owned;
    const char* const gift = "1:pamF5 1:morF1 1:pamF5 1:morF1 1:pamF5 1:morF1";
    struct Row {
        const char* what;
        int16_t leader, flag68, flag73, gloves;
        bool given;
        int16_t glovesAfter;
    };
    const Row rows[] = {
        {"mor after flag 73", 2, 0, 1, 0, true, 1},
        {"mor after flag 73 at 2", 2, 0, 2, 3, true, 4},
        {"at the count's top", 2, 0, 1, 32767, true, 32767},
        {"before flag 73", 2, 0, 0, 0, false, 0},
        {"given before", 2, 1, 1, 0, false, 0},
        {"tia leads", 1, 0, 1, 0, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        hensu::LeaderIndex = r.leader;
        hensu::StoryFlags[68] = r.flag68;
        hensu::StoryFlags[73] = r.flag73;
        gloves = r.gloves;
        ClearQueue();
        dataMAP1::ScenePamService();
        EXPECT_EQ(Listing() == gift, r.given) << Listing();
        EXPECT_EQ(hensu::StoryFlags[68], r.given ? 1 : r.flag68);
        EXPECT_EQ(gloves, r.glovesAfter);
    }
    // the next talk after the gift is the service
    hensu::LeaderIndex = 2;
    hensu::StoryFlags[68] = 0;
    hensu::StoryFlags[73] = 1;
    dataMAP1::ScenePamService();
    dataMAP1::ScenePamService();
    EXPECT_NE(Listing().find("28"), std::string::npos) << Listing();
}

// The refill sets ten healing items, from below and from above; the cheer
// changes nothing. The refill's last motion is tia's whoever leads.
TEST_F(HomeEventsTest, TheRefillSetsTenHealingItemsTheCheerChangesNothing) {
    struct Row {
        const char* what;
        void (*scene)();
        int16_t leader, healing;
        const char* listing;
        int16_t after;
    };
    const Row rows[] = {
        {"refill, tia, 3", dataMAP1::ScenePamRefill, 1, 3, "1:pamF1 7:tiaTOKU1 1:pamF1 1:pamF1 7:tiakam1", 10},
        {"refill, mor, 25", dataMAP1::ScenePamRefill, 2, 25, "1:pamF1 1:pamF1 1:pamF1 7:tiakam1", 10},
        {"cheer, tia, 10", dataMAP1::ScenePamCheer, 1, 10, "1:pamF1 1:pamF1", 10},
        {"cheer, tia, 4", dataMAP1::ScenePamCheer, 1, 4, "1:pamF1 1:pamF1", 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        hensu::LeaderIndex = r.leader;
        Healing() = r.healing;
        ClearQueue();
        r.scene();
        EXPECT_EQ(Listing(), r.listing);
        EXPECT_EQ(Healing(), r.after);
        // one page, continued: a new page first, then "E" lines
        bool first = true;
        for (int n = 1; n <= Count(); ++n) {
            const dataMAP1::EventCommand& c = EventQueue[static_cast<size_t>(n)];
            if (c.Kind != 1) continue;
            EXPECT_EQ(c.Param, 1);
            EXPECT_TRUE(first ? StartsAPage(c.Text) : ContinuesThePage(c.Text)) << c.Text;
            first = false;
        }
    }
}

// The touched pet's reaction: its key with "com1", for the slot touched.
TEST_F(HomeEventsTest, APetReactsWithItsOwnMotion) {
    for (int16_t slot : {6, 8, 9}) {
        ActorTable[static_cast<size_t>(slot)].Key = slot == 8 ? "ztyo" : "zinu";
        ClearQueue();
        dataMAP1::ScenePetReaction(slot);
        const dataMAP1::EventCommand& c = EventQueue[1];
        EXPECT_EQ(Count(), 1);
        EXPECT_EQ(c.Kind, 32);
        EXPECT_EQ(c.Param, slot);
        EXPECT_EQ(c.Name, ActorTable[static_cast<size_t>(slot)].Key + "com1");
        EXPECT_EQ(c.A, slot);
        EXPECT_EQ(c.B, 0);
        EXPECT_EQ(c.Text, "");
    }
    // a slot beside the table plays nothing
    int16_t outside = 16;
    ClearQueue();
    testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    dataMAP1::ScenePetReaction(outside);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("16"), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Count(), 0);
}

// The writer: conditions leave no gaps, the end mark follows the last
// command, and an answer's reply starts after the question's message.
TEST_F(HomeEventsTest, TheSceneWriterNumbersWithoutGaps) {
    static bool yes = true;
    const dataMAP1::SceneLine lines[] = {
        dataMAP1::Say1(1, "pamF1", "PE　一"),
        dataMAP1::Only([] { return !yes; }, dataMAP1::LeaderMotion("tiaTOKU1")),
        dataMAP1::Say2(1, "tiaF4", "PE　二"),
        dataMAP1::Only([] { return yes; }, dataMAP1::WaitFrames(30)),
    };
    ClearQueue();
    dataMAP1::SceneWriter w;
    w.Add(lines);
    w.End();
    EXPECT_EQ(w.Count(), 3);
    EXPECT_EQ(Listing(), "1:pamF1 2:tiaF4 41");
    EXPECT_EQ(EventQueue[2].A, 50);
    EXPECT_EQ(EventQueue[2].B, 40);
    EXPECT_EQ(EventQueue[3].A, 30);

    dataMAP1::EventCursor = 7;
    auto reply = dataMAP1::SceneWriter::AfterCursor();
    reply.Add(dataMAP1::CloseWindow(2));
    reply.End();
    EXPECT_EQ(EventQueue[8].Kind, -2);
    EXPECT_EQ(EventQueue[9].Kind, 0);
    EXPECT_EQ(EventQueue[3].Kind, 41) << "the scene before the reply stays";
}

}  // namespace
