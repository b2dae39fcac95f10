// The leader's action states: ending, cancelling and restarting actions, the
// hurt step, the chain starters, technique training, paralysis and faint.
#include "LeaderFixture.h"
#include "screens/modCASTSET.h"

namespace {

using namespace leadertest;
using namespace acKYOTU;

using ActionLayer = LeaderTest;

// Puts the leader into a chosen state, calls one of its action functions once and checks what that
// call changed: the state, the queue, timers, flags and the loaded motion. Most values are set
// beforehand to something the call should replace, so that a cleared field differs from an
// untouched one. The recorded draws serve as a further witness, since BodyDrawn returns the cell
// drawn since the last call, or -1 when no motion drew the leader.
TEST_F(ActionLayer, FinishingAnActionStandsOnTheGroundAndGoesOnInTheAir) {
    struct Case {
        const char* what;
        float height, jumpOffset;
        const char* state;
        int16_t airborne;
        bool queueKept;
        double fallAfter;
    };
    // In the second row -12 + 12 = 0 puts the leader on the ground, yet the fall speed stays 3
    // because it was tested at height -12. In the air the jump step that runs at once raises it
    // from 3 to 3.5, and the queued attack survives.
    const Case cases[] = {
        {"standing exactly on the ground", 0, 0, "", 0, false, 0},
        // the fall speed is tested before the jump offset is folded in
        {"the jump offset is folded into the height", -12, 12, "", 0, false, 3},
        {"in the air", -100, 0, "JUMB", 1, true, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ActorHeight[1] = c.height;
        ActorJumpOffset[1] = c.jumpOffset;
        FallSpeed = 3;
        ActionState = "ATKN2";
        QueuedState = "ATKN3";
        LastHitId[1] = "ATKN2";
        modCASTSET::TechniqueUsed[2] = 1;
        HeldLeft = 1;
        TrailOn[1] = 1;
        FinishPlayerAction();
        EXPECT_EQ(ActionState, c.state);
        EXPECT_EQ(Airborne, c.airborne);
        EXPECT_EQ(QueuedState, c.queueKept ? "ATKN3" : "");
        EXPECT_FLOAT_EQ(ActorJumpOffset[1], 0);
        EXPECT_EQ(FallSpeed, c.fallAfter);
        EXPECT_EQ(modCASTSET::TechniqueUsed[2], 0);
        EXPECT_EQ(HeldLeft, 0);
        EXPECT_EQ(TrailOn[1], 0);
        if (c.airborne == 0) {
            EXPECT_EQ(ActionFrame, 1);
            EXPECT_EQ(ActionTick, 20);  // the stand cycle turns its frame at once
            EXPECT_EQ(LastHitId[1], "");
            // On the ground only the state changes during the call; the standing leader is not
            // drawn by it.
            EXPECT_EQ(BodyDrawn(), -1);
        } else {
            EXPECT_EQ(BodyDrawn(), 704);  // the jump step ran at once and drew the leader
        }
        TearDown();
    }
}

// The height alone decides between standing and falling. A cancelled action goes on as JUMP in the
// air, where a finished one goes on as JUMB.
TEST_F(ActionLayer, AHitCancelsTheActionOnTheGroundOrInTheAir) {
    for (float height : {0.0f, -60.0f}) {
        SetUp();
        ActorHeight[1] = height;
        ActionState = "ATKN3";
        modCASTSET::TechniqueUsed[1] = 1;
        ScriptMoveMode[1] = 2;
        ResetPlayerAction();
        EXPECT_EQ(ActionState, height == 0 ? "" : "JUMP");
        EXPECT_EQ(Airborne, height == 0 ? 0 : 1);
        EXPECT_EQ(modCASTSET::TechniqueUsed[1], 0);
        EXPECT_EQ(ScriptMoveMode[1], 0);
        TearDown();
    }
}

TEST_F(ActionLayer, AQueuedStepInstallsAPreloadedBasicAttackOrLoadsItsScript) {
    Script("tiawaz3", Hy(333, 4) + "END\n");
    Script("tiawaz20", Hy(2020, 4) + "END\n");
    FILELOAD::PreloadSkillScript(3, "tiawaz3", 1);
    // Cell 333 can now come only from the preloaded copy; 999 would mean that the file was read
    // again. The motion tiawaz20 is not preloaded, so its cell 2020 has to come from its file.
    Script("tiawaz3", Hy(999, 4) + "END\n");  // the file changed after the preload
    struct Case {
        const char* motion;
        int firstCell;
    };
    for (const Case& c : {Case{"tiawaz3", 333}, Case{"tiawaz20", 2020}}) {
        SCOPED_TRACE(c.motion);
        // A frame other than 1 shows that the new step restarts the count.
        ActionFrame = 7;
        QueuedState = "ATKN3";
        QueuedMotion = c.motion;
        // The queued level is the index of the entry marked in TechniqueUsed.
        QueuedTechniqueLevel = 2;
        ScriptMoveMode[1] = 1;
        StartQueuedStep();
        EXPECT_EQ(ActionState, "ATKN3");
        EXPECT_EQ(QueuedState, "");
        EXPECT_EQ(ActionFrame, 1);
        EXPECT_EQ(SkillStepTable[1][1].P3, c.firstCell);
        EXPECT_EQ(ScriptMoveMode[1], 0);
        EXPECT_EQ(modCASTSET::TechniqueUsed[2], 1);
    }
}

// The limit is tested after adding: 199 + 2 = 201 is past 200, so the use returns to 0 instead of
// keeping the surplus 1, and the cost drops from 3 to 2. The cost never falls below 1 in these
// rows.
TEST_F(ActionLayer, TechniqueTraining) {
    struct Case {
        int16_t use, cost, points;
        int16_t useAfter, costAfter;
    };
    const Case cases[] = {
        {199, 3, 2, 0, 2},    // past 200: the points restart and the cost falls
        {199, 3, 1, 200, 3},  // 200 is not past it
        {200, 1, 1, 0, 1},    // a cost of 1 stays 1
        {0, 2, 2, 2, 2},
    };
    // This is a reference, so the values set below go into the table that GainTechniqueUse works
    // on.
    Records::CastRecord& tia = FILESYSTEM::CastTable[1];
    // The counters are indexed by the technique assigned to slot 2, not by the slot number itself.
    const int t = tia.SlotTech[2];
    for (const Case& c : cases) {
        tia.TechUse[t] = c.use;
        tia.TechCost[t] = c.cost;
        GainTechniqueUse(2, c.points);
        EXPECT_EQ(tia.TechUse[t], c.useAfter) << c.use << " + " << c.points;
        EXPECT_EQ(tia.TechCost[t], c.costAfter) << c.use << " + " << c.points;
    }
}

TEST_F(ActionLayer, ParalysisAndFaintAreNotInflictedOnASlotThatHasEither) {
    struct Case {
        const char* what;
        int16_t paralysed, fainted;
        bool faint;  // inflict a faint, else a paralysis
        int16_t paralysisAfter, faintAfter;
    };
    const Case cases[] = {
        {"paralysis", 0, 0, false, 1, 0},
        {"faint", 0, 0, true, 0, 1},
        {"faint on a paralysed slot", 1, 0, true, 1, 0},
        {"paralysis on a fainted slot", 0, 1, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParalysisFlag[6] = c.paralysed;
        FaintFlag[6] = c.fainted;
        // Both timers start at 7, so a refused infliction is recognised by a timer that still
        // reads 7 instead of 90.
        ParalysisTimer[6] = 7;
        FaintTimer[6] = 7;
        if (c.faint) InflictFaint(6, 90);
        else InflictParalysis(6, 90);
        EXPECT_EQ(ParalysisFlag[6], c.paralysisAfter);
        EXPECT_EQ(FaintFlag[6], c.faintAfter);
        // Either flag blocks both afflictions, so the new one applies only when neither was set.
        const bool applied = c.paralysed == 0 && c.fainted == 0;
        EXPECT_EQ(c.faint ? FaintTimer[6] : ParalysisTimer[6], applied ? 90 : 7);
    }
    ParalysisFlag[6] = 1;
    InflictParalysis(6, 500);
    EXPECT_EQ(ParalysisTimer[6], 7) << "a running paralysis is not refreshed";
}

TEST_F(ActionLayer, TheHurtStepEndsTheStun) {
    struct Case {
        const char* what;
        const char* state;
        int16_t stun;
        double launch;
        int16_t thrown;
        const char* after;
    };
    // A stun of 1 reaches 0 within the call and ends; 5 only drops to 4. At the end a launch speed
    // leads to J-DAM and a throw to ATKHUK, while DOWN keeps its state even though its stun is
    // over.
    const Case cases[] = {
        {"still stunned", "DAM", 5, 0, 0, "DAM"},
        {"the stun ends on the ground", "DAM", 1, 0, 0, ""},
        {"the stun ends while launched", "DAM", 1, -3, 0, "J-DAM"},
        {"the stun ends after a throw", "DAM", 1, 0, -1, "ATKHUK"},
        {"a knock-down stays down", "DOWN", 1, 0, 0, "DOWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The single display step lasts 50 frames, so the motion still has a cell to draw during
        // the one call tested.
        Run(Hy(100, 50));
        ActionState = c.state;
        HitStunTimer[1] = c.stun;
        LaunchSpeed[1] = c.launch;
        PlayerThrown = c.thrown;
        // The holder and the last hit must outlive the stun: they are kept while it runs and
        // cleared in the call that ends it.
        hensu::PlayerHolder = 6;
        LastHitId[1] = "x";
        UpdatePlayerHurt();
        EXPECT_EQ(ActionState, c.after);
        EXPECT_EQ(HitStunTimer[1], c.stun > 1 ? c.stun - 1 : 0);
        EXPECT_EQ(hensu::PlayerHolder, c.stun > 1 ? 6 : 0);
        EXPECT_EQ(LastHitId[1], c.stun > 1 ? "x" : "");
        // The end of a throw also clears the thrown flag and starts 40 on the no-hit timer.
        if (c.thrown == -1) {
            EXPECT_EQ(PlayerThrown, 0);
            EXPECT_EQ(NoHitTimer[1], 40);
        }
        EXPECT_NE(BodyDrawn(), -1) << "the motion ran";
        TearDown();
    }
}

// No script is loaded here, so the drawn cell 400 comes from the character's own hit step and not
// from a display step of a motion.
TEST_F(ActionLayer, ThrownTheHurtStepIsTheCharactersHitStep) {
    ActionState = "DAM";
    HitStunTimer[1] = 10;
    PlayerThrown = -1;
    ActorHeight[1] = -100;
    LaunchSpeed[1] = -6;
    UpdatePlayerHurt();
    EXPECT_EQ(BodyDrawn(), 400);  // the first launch pose
}

TEST_F(ActionLayer, AFrozenFieldStopsTheHurtStep) {
    Run(Hy(100, 50));
    ActionState = "DAM";
    // A stun of 1 would end in this very call if the field were running, so the unchanged state
    // and timer show that the step did nothing.
    HitStunTimer[1] = 1;
    hensu::FieldState = 3;
    UpdatePlayerHurt();
    EXPECT_EQ(ActionState, "DAM");
    EXPECT_EQ(HitStunTimer[1], 1);
    EXPECT_EQ(BodyDrawn(), -1);
}

}  // namespace
