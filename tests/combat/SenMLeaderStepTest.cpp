// The enemy steps that act on the leader, each as the third step of the
// enemy's script, with and without a landed attack (the enemy's current row
// being the last that hit the leader): the four statuses with their two
// draws, the follow-ups of CHECK by key, the grab and its release, healing.
#include <functional>

#include "LeaderHitFixture.h"

namespace {

using namespace leaderhit;

// Runs a short enemy script up to its third step and checks what that step did to the leader in
// slot 1. Steps() loads the script and sets whether the enemy's row landed last; the test then
// changes the globals the step reads, scripts the random draws where there are any, and Reach()
// plays three frames. The cases of a table share globals, so each is framed by its own SetUp and
// TearDown. Values such as PlayerThrown -1 are planted beforehand so that a step that leaves them
// alone can be told from one that writes 0.
class LeaderStep : public LeaderHitTest {
protected:
    // Loads the enemy's script with `line` as its third step; `hit`: its row
    // is the last that hit the leader.
    void Steps(const std::string& line, bool hit) {
        // A copy, taken before Run and put back after it, so the row the step sees is the
        // fixture's whatever loading the script does to it.
        const AttackDef row = EnemyRow();
        Run(Hy(1, 1) + Hy(2, 2) + line + Hy(3, 40));
        AttackRow[kSlot] = 1;
        EnemyRow() = row;
        // A landed attack is recognised by the row's Id alone; any other text counts as a miss.
        LastHitId[1] = hit ? row.Id : "another";
    }
    // The cell shown in the frame that reaches the third step.
    int Reach() { return Frames(3).back(); }
};

TEST_F(LeaderStep, StatusesTakeHoldAfterALandedAttackByTwoDraws) {
    struct Case {
        const char* what;
        std::string line;
        bool hit;
        std::vector<float> rnd;
        std::function<void()> set;
        std::function<void()> check;
        size_t draws;
    };
    // "ID" is set in the loop below and "old" is the motion before the step, so this also catches
    // a step that lays the leader down without setting a flag.
    const auto nothing = [] {
        EXPECT_EQ(PoisonFlag[1] + ParalysisFlag[1] + FaintFlag[1] + DarknessFlag[1], 0);
        EXPECT_EQ(acKYOTU::ActionState, "ID");
        EXPECT_EQ(Motion(), "old");
    };
    // Paralysis and faint also knock the leader down and forget the last hit; poison and darkness
    // leave its action state alone.
    const auto laidDown = [] {
        EXPECT_EQ(LastHitId[1], "");
        EXPECT_EQ(Motion(), "dow1");
        EXPECT_EQ(acKYOTU::ActionState, "DOWN");
        EXPECT_EQ(acKYOTU::PlayerThrown, 0);
        EXPECT_EQ(ScriptMoveMode[1], 0);
    };
    // The first draw is held against the resistance and must exceed it: 0.99 fails against 99 and
    // passes against 98. The second must stay below the chance: with 50, 0.485 takes hold and 0.5
    // does not. Both are drawn even when the first already fails. The resisted cases use 0.0 as
    // second draw, so the resistance alone can stop them.
    const Case cases[] = {
        {"poison", "DOKU,100\n", true, {0.5f, 0.5f}, [] {},
         [] {
             EXPECT_EQ(PoisonFlag[1], 1);
             EXPECT_EQ(acKYOTU::ActionState, "ID");
         },
         2},
        {"no landed attack: no draws", "DOKU,100\n", false, {}, [] {}, nothing, 0},
        {"a chance of 0", "DOKU,0\n", true, {0.0f, 0.0f}, [] {}, nothing, 2},
        {"a resistance of 99", "DOKU,100\n", true, {0.99f, 0.0f}, [] { ActorTable[1].Resist[1] = 99; }, nothing, 2},
        {"a resistance of 98", "DOKU,100\n", true, {0.99f, 0.0f}, [] { ActorTable[1].Resist[1] = 98; },
         [] { EXPECT_EQ(PoisonFlag[1], 1); }, 2},
        {"paralysis, against its own resistance", "MAHI,100,60\n", true, {0.5f, 0.5f},
         [] { ActorTable[1].Resist[1] = 99; },
         [&] {
             EXPECT_EQ(ParalysisFlag[1], 1);
             EXPECT_EQ(ParalysisTimer[1], 60);
             laidDown();
         },
         2},
        {"paralysis starts again", "MAHI,100,60\n", true, {0.5f, 0.5f},
         [] {
             ParalysisFlag[1] = 1;
             ParalysisTimer[1] = 5;
         },
         [] { EXPECT_EQ(ParalysisTimer[1], 60); }, 2},
        {"faint within its chance", "KIZETU,50,70\n", true, {0.5f, 0.485f}, [] {},
         [&] {
             EXPECT_EQ(FaintFlag[1], 1);
             EXPECT_EQ(FaintTimer[1], 70);
             laidDown();
         },
         2},
        {"faint at its chance", "KIZETU,50,70\n", true, {0.5f, 0.5f}, [] {}, nothing, 2},
        {"faint resisted", "KIZETU,100,70\n", true, {0.99f, 0.0f}, [] { ActorTable[1].Resist[3] = 99; }, nothing, 2},
        {"darkness", "DARK,100,90\n", true, {0.5f, 0.5f}, [] {},
         [] {
             EXPECT_EQ(DarknessFlag[1], 1);
             EXPECT_EQ(DarknessTimer[1], 90);
             EXPECT_EQ(acKYOTU::ActionState, "ID");
             EXPECT_EQ(Motion(), "old");
         },
         2},
    };
    for (const Case& c : cases) {
        // The test framework also calls SetUp before the test and TearDown after it, so both have
        // to bear running twice in a row.
        SetUp();
        Steps(c.line, c.hit);
        acKYOTU::ActionState = "ID";
        acKYOTU::PlayerThrown = -1;
        ScriptMoveMode[1] = 1;
        c.set();
        rnd.Script(c.rnd);
        // The enemy goes on to the next display step in the same frame, whether the status took
        // hold or not.
        EXPECT_EQ(Reach(), 3) << c.what;
        SCOPED_TRACE(c.what);
        c.check();
        EXPECT_EQ(rnd.Drawn(), c.draws);
        TearDown();
    }
}

TEST_F(LeaderStep, CheckLoadsTheFollowUpOfTheEnemysKey) {
    struct Case {
        const char* key;
        int16_t level, holder, alt;
        bool hit;
        int32_t hp;
        std::vector<float> rnd;
        int shown;  // the cell of the frame: a follow-up's, or the step after CHECK (3)
        size_t draws;
    };
    // A leader without hit points counts like a landed attack for zhip. For zhar level 18 fails
    // even with a draw of 0.9, which is still used up. zsks needs to be the holder itself; only
    // with the alternative mode on does it draw, 0.2 giving 703 and 0.7 giving 704, otherwise it
    // takes 704 without a draw.
    const Case cases[] = {
        {"zhip", 1, 0, 0, true, 100, {}, 701, 0},
        {"zhip", 1, 0, 0, false, 100, {}, 3, 0},
        {"zhip", 1, 0, 0, false, 0, {}, 701, 0},
        {"zhar", 19, 0, 0, true, 100, {0.5f}, 702, 1},
        {"zhar", 19, 0, 0, true, 100, {0.2f}, 3, 1},
        {"zhar", 18, 0, 0, true, 100, {0.9f}, 3, 1},
        {"zsks", 1, kSlot, 0, true, 100, {}, 704, 0},
        {"zsks", 1, kSlot, -1, true, 100, {0.2f}, 703, 1},
        {"zsks", 1, kSlot, -1, true, 100, {0.7f}, 704, 1},
        {"zsks", 1, 7, 0, true, 100, {}, 3, 0},
        {"zgob", 1, 0, 0, true, 100, {}, 3, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // Each follow-up shows a cell of its own, so the cell Reach() returns names the script
        // that was loaded.
        Script("zhipwaz2b", Hy(701, 5));
        Script("zharwaz2", Hy(702, 5));
        Script("zskswaz2b", Hy(703, 5));
        Script("zskswaz2c", Hy(704, 5));
        Steps("CHECK\n", c.hit);
        ActorTable[kSlot].Key = c.key;
        ActorTable[kSlot].Level = c.level;
        hensu::PlayerHolder = c.holder;
        modFILE::AltReactionMode = c.alt;
        ActorTable[1].Hp = c.hp;
        rnd.Script(c.rnd);
        const std::string what = std::string(c.key) + " level " + std::to_string(c.level) + " holder " +
                                 std::to_string(c.holder) + (c.alt ? " alt" : "") + (c.hit ? " hit" : "") +
                                 " hp " + std::to_string(c.hp);
        EXPECT_EQ(Reach(), c.shown) << what;
        // A loaded follow-up starts again at its first step; without one the script has gone past
        // CHECK to step 4.
        EXPECT_EQ(ActorTable[kSlot].Step, c.shown == 3 ? 4 : 1) << what;
        EXPECT_EQ(rnd.Drawn(), c.draws) << what;
        TearDown();
    }
}

TEST_F(LeaderStep, LockGrabsALeaderHitByTheRowWhileNobodyHoldsIt) {
    struct Case {
        const char* what;
        bool hit;
        int16_t holder;
        int32_t hp;
        int16_t holderAfter;
        const char* motion;
    };
    // Holder and motion are separate results: a leader at 0 hit points is grabbed, yet keeps its
    // motion and PlayerThrown. Holder 3 is overwritten, while 7 keeps its hold.
    const Case cases[] = {
        {"a landed attack grabs", true, 0, 100, kSlot, "damR"},
        {"a leader without hit points: no held motion", true, 0, 0, kSlot, "old"},
        {"held by another already", true, 7, 100, 7, "old"},
        {"a holder below 5 is nobody", true, 3, 100, kSlot, "damR"},
        {"no landed attack", false, 0, 100, 0, "old"},
    };
    for (const Case& c : cases) {
        SetUp();
        Steps("LOCK,40,5,-20\n", c.hit);
        hensu::PlayerHolder = c.holder;
        ActorTable[1].Hp = c.hp;
        acKYOTU::PlayerThrown = -1;
        Reach();
        const bool grabbed = c.holderAfter == kSlot;
        EXPECT_EQ(hensu::PlayerHolder, c.holderAfter) << c.what;
        EXPECT_EQ(Motion(), c.motion) << c.what;
        EXPECT_EQ(acKYOTU::PlayerThrown, std::string(c.motion) == "damR" ? 0 : -1) << c.what;
        if (grabbed) {
            EXPECT_EQ(hensu::HoldOffsetX, 40) << c.what;
            EXPECT_EQ(hensu::HoldOffsetY, 5) << c.what;
            EXPECT_EQ(hensu::HoldOffsetHeight, -20) << c.what;
        }
        TearDown();
    }
}

TEST_F(LeaderStep, UnlockLetsOnlyAHoldGo) {
    struct Case {
        const char* what;
        int16_t holder;
        int32_t hp;
        int16_t holderAfter;
        const char* state;
        int16_t lives;
    };
    // With hit points left only the holder itself can let go, and the leader goes to DAM. At 0 any
    // enemy frees it, which costs a life and ends in DOWN. Holder 3 counts as nobody, so it is
    // neither released nor reset to 0.
    const Case cases[] = {
        {"the holder lets go", kSlot, 50, 0, "DAM", 2},
        {"another's hold stays while the leader has hit points", 7, 50, 7, "ID", 2},
        {"at no hit points any enemy lets a hold go", 7, 0, 0, "DOWN", 1},
        {"nobody holds the fallen leader: nothing to let go", 0, 0, 0, "ID", 2},
        {"a holder below 5 is nobody", 3, 0, 3, "ID", 2},
    };
    for (const Case& c : cases) {
        SetUp();
        // No landed attack is set: letting go does not depend on one.
        Steps("UNLOCK\n", false);
        hensu::PlayerHolder = c.holder;
        ActorTable[1].Hp = c.hp;
        acKYOTU::ActionState = "ID";
        Reach();
        EXPECT_EQ(hensu::PlayerHolder, c.holderAfter) << c.what;
        EXPECT_EQ(acKYOTU::ActionState, c.state) << c.what;
        EXPECT_EQ(hensu::Lives, c.lives) << c.what;
        TearDown();
    }
}

TEST_F(LeaderStep, HealRestoresTheLeaderAndLeavesParalysisAndFaint) {
    Steps("HEAL\n", false);
    ActorTable[1].Hp = 10;
    // All four are set, so that the two the step leaves alone are seen to survive it.
    PoisonFlag[1] = DarknessFlag[1] = ParalysisFlag[1] = FaintFlag[1] = 1;
    ActorTable[kSlot].Hp = 40;
    Reach();
    EXPECT_EQ(ActorTable[1].Hp, 100);
    EXPECT_EQ(PoisonFlag[1], 0);
    EXPECT_EQ(DarknessFlag[1], 0);
    EXPECT_EQ(ParalysisFlag[1], 1);
    EXPECT_EQ(FaintFlag[1], 1);
    EXPECT_EQ(ActorTable[kSlot].Hp, 40) << "the enemy's own hit points are left alone";
}

}  // namespace
