// The common enemy step: timing of the steps, the steps that act once, the
// end of a script by the actor's state, effects, moves, the frozen field,
// the pose clock, and scripts and values that would leave the tables.
#include <cmath>
#include <functional>

#include "EnemyFixture.h"
#include "actors/acKYOTU.h"
#include "field/modBackHyoziH.h"
#include "platform/Particle.h"
#include "support/RecordingMixer.h"

namespace {

using namespace enemytest;
using FILELOAD::OpDone;

class EnemyStep : public EnemyTest {};

TEST_F(EnemyStep, StepTiming) {
    struct Case {
        const char* what;
        std::string script;
        std::vector<int> shown;
    };
    // A script's first cell lasts one frame less than its duration, a cell reached by advancing
    // lasts all of it. In the second row Hy(1, 10) gives nine 1s and Hy(2, 3) three 2s, then RET
    // starts again with nine 1s. A first cell of duration 1 is left with no frame, so a script
    // opening with Hy(1, 1) shows cell 2 first. A shown 0 is a frame held by a step without a
    // cell, as HAN does.
    const Case cases[] = {
        {"a cell entered by advancing shows its duration; the step after a voice shows in the same frame",
         Hy(1, 1) + Hy(2, 10) + "VOI,v,v,v\n" + Hy(3, 50), {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3}},
        {"the first cell after a load shows its duration less one; after RET too",
         Hy(1, 10) + Hy(2, 3) + "RET,0,0\n", {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {"a first cell of duration 1 or less is passed at once", Hy(1, 1) + Hy(2, 2) + Hy(3, 9), {2, 2, 3}},
        {"STOP keeps the cell before it for good", Hy(1, 1) + Hy(2, 3) + "STOP\n" + Hy(3, 2),
         {2, 2, 2, 2, 2, 2, 2, 2}},
        {"a step no enemy handles holds like a cell", Hy(1, 1) + "HAN\n" + Hy(3, 2), {0, 3, 3}},
    };
    for (const Case& c : cases) {
        // SetUp and TearDown run by hand around each row, because a script leaves its step, timers
        // and used-up steps behind in the slot.
        SetUp();
        Run(c.script);
        EXPECT_EQ(Frames(static_cast<int>(c.shown.size())), c.shown) << c.what;
        TearDown();
    }
}

// The script shows cell 1 for two frames and cell 2 for three, so the step between them is passed
// in the third frame and, after RET, in the eighth. The first pass uses up a voice but not a
// sound. At step 1 neither plays, and the file is not even loaded.
TEST_F(EnemyStep, VoicesPlayOncePerLoadSoundsAtEveryPass) {
    testsupport::RecordingMixer mixer;
    folder.Write("def/v.vrw", "RIFF");
    struct Case {
        const char* what;
        std::string step;
        std::vector<int> plays;  // per frame
        bool first;              // placed at step 1
    };
    const Case cases[] = {
        {"a voice, once", "VOI,v,v,v\n", {0, 0, 1, 0, 0, 0, 0, 0, 0}, false},
        {"a sound, at every pass", "WAV,v\n", {0, 0, 1, 0, 0, 0, 0, 1, 0}, false},
        {"a voice at step 1, never", "VOI,v,v,v\n", {0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"a sound at step 1, never", "WAV,v\n", {0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SetUp();
        DX3DM::ReleaseSound();  // no sound kept from earlier tests
        Run(c.first ? c.step + Hy(2, 3) + "RET,0,0\n" : Hy(1, 3) + c.step + Hy(2, 3) + "RET,0,0\n");
        // Take empties the record, so calls made while the script was being loaded are dropped and
        // only those of the frames below count.
        mixer.Take();
        std::vector<int> plays;
        bool loaded = false;
        for (size_t f = 0; f < c.plays.size(); ++f) {
            SenM::EnemyCommonStep(kSlot);
            int n = 0;
            for (const std::string& call : mixer.Take()) {
                // With start position 0, rfind can match only at the beginning of the call, so
                // this is a prefix test, and its bool adds 0 or 1.
                n += call.rfind("play ", 0) == 0;
                loaded |= call.rfind("load def/v.vrw", 0) == 0;
            }
            plays.push_back(n);
        }
        EXPECT_EQ(plays, c.plays) << c.what;
        EXPECT_EQ(loaded, !c.first) << c.what;
        TearDown();
    }
    DX3DM::ReleaseSound();
}

// Each step that acts once, as the step after a first cell: what it does,
// and that it is used up (a RET does not restore it).
TEST_F(EnemyStep, StepsThatActOnce) {
    struct Case {
        const char* what;
        std::string line;
        std::function<void()> before;
        std::function<void()> check;  // after the frame that reached the step
    };
    // The checks come after the script has passed the step a second time, so the numbers also
    // prove single use: MUTEKI gives 5 + 30 = 35 and not 65, DAM moves the row to 1 and not 2, and
    // TAB gives 50 + 80 = 130 although the maximum is 60.
    const Case cases[] = {
        {"MUKI turns the actor", "MUKI\n", [] {}, [] { EXPECT_EQ(ActorTable[kSlot].Facing, 1); }},
        {"ZISIN shakes the screen", "ZISIN,12\n", [] {}, [] { EXPECT_EQ(modBackHyoziH::ShakeFrames, 12); }},
        {"TAB frees slot 3 and heals 80 past the maximum",
         "TAB\n",
         [] {
             ActorTable[3].State = 1;
             ActorTable[kSlot].Hp = 50;
             ActorTable[kSlot].MaxHp = 60;
         },
         [] {
             EXPECT_EQ(ActorTable[3].State, 0);
             EXPECT_EQ(ActorTable[kSlot].Hp, 130);
         }},
        {"MUTEKI adds unhittable frames", "MUTEKI,30\n", [] { NoHitTimer[kSlot] = 5; },
         [] { EXPECT_EQ(NoHitTimer[kSlot], 35); }},
        {"SINI starts the fade-out of a dying actor", "SINI\n", [] {},
         [] {
             EXPECT_EQ(FadeState[kSlot], 2);
             EXPECT_EQ(ActorTable[kSlot].State, StateDying);
         }},
        {"DAM makes the next row active and keeps the leader's state as the last hit",
         "DAM,0,80,20,20,-100,0,7,10,1,0,1,1.5,1,3,0,kiri\n", [] { acKYOTU::ActionState = "ATKN2"; },
         [] {
             EXPECT_EQ(AttackRow[kSlot], 1);
             EXPECT_EQ(AttackActiveTimer[kSlot], 7);
             EXPECT_EQ(LastHitId[kSlot], "ATKN2");
         }},
        {"MOVEND stops a script move", "MOVEND\n", [] { ScriptMoveMode[kSlot] = 2; },
         [] { EXPECT_EQ(ScriptMoveMode[kSlot], 0); }},
        {"CHECK, HEAL, REGE, the statuses and the grab are used up", "CHECK\nHEAL\nREGE,3\nDOKU,100\nMAHI,100,60\n"
                                                                    "KIZETU,100,60\nDARK,100,60\nLOCK,0,0,0\nUNLOCK\n",
         [] { ActorTable[1].Hp = ActorTable[1].MaxHp = 10; }, [] { EXPECT_EQ(ActorTable[1].Hp, 10); }},
    };
    for (const Case& c : cases) {
        SetUp();
        Run(Hy(1, 1) + Hy(2, 2) + c.line + Hy(3, 1) + "RET,0,0\n");
        c.before();
        Frames(6);  // the step is reached in the third frame and passed again, done, in the fifth
        c.check();
        int done = 0, left = 0;
        // The tested lines begin at step 3, behind the two cells. The longest row has nine of
        // them, steps 3 to 11, and the cell at step 12 ends the count. A step in between that is
        // not OpDone counts as left.
        for (int s = 3; s <= 12; ++s) {
            const int16_t op = SkillStepTable[kSlot][s].Op;
            if (op == FILELOAD::OpHY || op == FILELOAD::OpRET) break;
            (op == OpDone ? done : left) += 1;
        }
        EXPECT_GT(done, 0) << c.what;
        EXPECT_EQ(left, 0) << c.what;
        TearDown();
    }
}

// Past step 300 the script starts over at step 1, which then shows for its
// whole duration; its done steps stay done.
TEST_F(EnemyStep, PastTheLastStepTheScriptStartsOver) {
    // Cell 7 shows for two frames at first and for three in each later round, so the script starts
    // over in frames 3, 6 and 9. The timer stays at 5 because MUTEKI was used up in the first
    // round.
    Run(Hy(7, 3) + "MUTEKI,5\n");
    EXPECT_EQ(Frames(9), std::vector<int>(9, 7));
    EXPECT_EQ(ActorTable[kSlot].Step, 1);
    EXPECT_EQ(NoHitTimer[kSlot], 5);
}

// END by the actor's state.
TEST_F(EnemyStep, EndByState) {
    struct Case {
        const char* what;
        int16_t state, paralysed;
        int16_t stateAfter;
        int shown;            // cell drawn in the END frame (-1 none)
        bool stance;          // the stance script is in place
        bool lastHitCleared;
        bool moved;           // the running script move went on in the END frame
    };
    // Frames 1 and 2 show cell 2, the third reaches END. Hurt, evaded and technique go to the
    // stance, which draws its cell 50 in that same frame; only the first two clear the last hit.
    // Paralysis changes this for a technique: the state becomes idle, but the script stays on END.
    // A held END draws cell 0 and lets the script move go on, while in the other rows x stays put.
    const Case cases[] = {
        {"hurt: back to its stance, hittable again, the frame ends", StateHurt, 0, StateIdle, 50, true, true, false},
        {"evaded: the same", StateEvaded, 0, StateIdle, 50, true, true, false},
        {"a technique: idle in its stance, which holds at once", StateTechnique, 0, StateIdle, 50, true, false, false},
        {"paralysed: idle, keeping its script, the END held", StateTechnique, 1, StateIdle, 0, false, false, true},
        {"dying: freed, not drawn", StateDying, 0, StateFree, -1, false, false, false},
        {"free: nothing, the END held", StateFree, 0, StateFree, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SetUp();
        PreloadStance();
        Run(Hy(1, 1) + Hy(2, 2) + "END\n" + Hy(3, 5));
        ActorTable[kSlot].State = c.state;
        ParalysisFlag[kSlot] = c.paralysed;
        LastHitId[kSlot] = "bite61";
        Frames(2);
        // The move is set after the first two frames, so a change of x can come only from the END
        // frame.
        ScriptMoveMode[kSlot] = 1;
        MoveSpeedX[kSlot] = 4;
        MoveSpeedY[kSlot] = 0;
        const float x = ActorX[kSlot];
        EXPECT_EQ(Frames(1), std::vector<int>{c.shown}) << c.what;
        EXPECT_EQ(ActorTable[kSlot].State, c.stateAfter) << c.what;
        // P3 of step 1 tells the scripts apart: 50 in the stance, 1 in the script under test.
        EXPECT_EQ(SkillStepTable[kSlot][1].P3 == 50, c.stance) << c.what;
        EXPECT_EQ(LastHitId[kSlot].empty(), c.lastHitCleared) << c.what;
        EXPECT_EQ(ActorX[kSlot] != x, c.moved) << c.what;
        TearDown();
    }
}

TEST_F(EnemyStep, EndFoldsTheJumpIntoTheHeight) {
    PreloadStance();
    Run(Hy(1, 1) + Hy(2, 1, -30) + "END\n");
    // END adds the offset to the height, -100 - 30 = -130, and then sets the offset to 0. Their
    // sum stays the same, so the actor does not drop by 30 when its script changes.
    ActorHeight[kSlot] = -100;
    Frames(1);
    EXPECT_EQ(ActorJumpOffset[kSlot], -30);
    Frames(1);
    EXPECT_EQ(ActorHeight[kSlot], -130);
    EXPECT_EQ(ActorJumpOffset[kSlot], 0);
}

TEST_F(EnemyStep, ChainLoadsTheNamedScriptAndRestarts) {
    Script("next", Hy(8, 3) + Hy(9, 9));
    Run(Hy(1, 1) + Hy(2, 1) + "CHAIN,next\n" + Hy(3, 9));
    // Frame 2 runs CHAIN and already shows cell 8. The new script counts as freshly loaded, so
    // Hy(8, 3) lasts two frames, not three.
    EXPECT_EQ(Frames(5), (std::vector<int>{2, 8, 8, 9, 9}));
    Run(Hy(1, 1) + Hy(2, 1) + "CHAIN,missing\n" + Hy(3, 9));  // a missing file restarts the old script
    // Each restart skips cell 1, shows cell 2 for one frame and meets CHAIN again, so cell 3 is
    // never reached.
    EXPECT_EQ(Frames(3), (std::vector<int>{2, 2, 2}));
}

// The effect point ahead of the actor; the step is used up whether or not
// an effect starts.
TEST_F(EnemyStep, EffectSteps) {
    std::vector<Particle::StartedEffect> started;
    // The recorder holds a pointer to this local vector, so it has to be taken off before the
    // vector goes out of scope.
    Particle::SetStartRecorder(&started);
    struct Case {
        const char* what;
        float x;
        int16_t facing, p5, p6, ground;
        bool starts;
        double ex, ey;
    };
    // The point lies p5 pixels ahead of the actor, and p6 is added to its y, negative being up. A
    // p6 of -1020 contains -1000, which selects the ground: ground 30 and the remaining -20 give
    // 300 - 30 - 20 = 250. Columns are 10 pixels wide and run from 0 to 104. Integer division
    // truncates toward zero, so -9 / 10 is column 0, while -10 / 10 is -1.
    const Case cases[] = {
        {"ahead facing +x, above the feet", 300, 0, 50, -20, 0, true, 350, 280},
        {"ahead facing -x", 300, 1, 50, -20, 0, true, 250, 280},
        {"measured from the ground under the point", 300, 0, 50, -1020, 30, true, 350, 250},
        {"x -10 is outside the columns", 40, 1, 50, 0, 0, false, 0, 0},
        {"x -9 is in column 0", 41, 1, 50, 0, 0, true, -9, 300},
        {"x 1049 is in column 104", 999, 0, 50, 0, 0, true, 1049, 300},
        {"x 1050 is outside", 1000, 0, 50, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        for (auto& column : modMAP::HeightGrid) column.fill(c.ground);
        ActorX[kSlot] = c.x;
        // Height is negative upwards, so this stands the actor exactly on the row's ground.
        ActorHeight[kSlot] = -static_cast<float>(c.ground);
        ActorTable[kSlot].Facing = c.facing;
        ActorY[kSlot] = 300;
        Run(Hy(1, 1) + Hy(2, 1) + "EFF,spark," + std::to_string(c.p5) + "," + std::to_string(c.p6) + ",1,3\n" +
            Hy(3, 9));
        started.clear();
        Frames(2);
        EXPECT_EQ(SkillStepTable[kSlot][3].Op, OpDone) << c.what;
        ASSERT_EQ(started.size(), c.starts ? 1u : 0u) << c.what;
        if (c.starts) {
            EXPECT_EQ(started[0].x, c.ex) << c.what;
            EXPECT_EQ(started[0].y, c.ey) << c.what;
        }
        TearDown();
    }
    Particle::SetStartRecorder(nullptr);
}

TEST_F(EnemyStep, ScriptMoveGoesOnWhileStepsHoldUntilMovend) {
    // 100 px ahead at 3 px a frame, under two cells, then stopped.
    Run(Hy(1, 1) + "MOVC,0,100,0,3\n" + Hy(2, 2) + Hy(3, 2) + "MOVEND\n" + Hy(4, 9));
    std::vector<float> xs;
    std::vector<int> shown;
    for (int f = 0; f < 6; ++f) {
        shown.push_back(Frames(1)[0]);
        xs.push_back(ActorX[kSlot]);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 2, 3, 3, 4, 4}));
    // MOVC already moves the actor in the frame that passes it, so x is 303 after frame 1 and 312
    // after frame 4, across both cells. Frame 5 meets MOVEND before the actor is moved, so x stays
    // at 312. Only 12 of the 100 pixels are covered by then, so the move has not ended by itself.
    EXPECT_EQ(xs, (std::vector<float>{303, 306, 309, 312, 312, 312}));
    EXPECT_EQ(SkillStepTable[kSlot][2].Op, FILELOAD::OpMOVC) << "a move step is never used up";
}

TEST_F(EnemyStep, FrozenFieldOnlyDraws) {
    Run(Hy(1, 1) + "ZAN,3\n" + "MOVC,0,100,0,3\n" + Hy(2, 4) + Hy(3, 4) + "WY,0,0,0,0,0,1\nWY,0,0,0,0,0,1\n");
    Frames(2);
    // Two of cell 2's four frames are used up here. The ten frames at state 3 draw the cell
    // without counting, so once the state is 0 again it shows for its other two frames before cell
    // 3 follows.
    hensu::FieldState = 3;
    const float x = ActorX[kSlot];
    const int16_t timer = ActorTable[kSlot].StepTimer, pose = WeaponPoseIndex[kSlot];
    const float trail = TrailX[kSlot][1];
    EXPECT_EQ(Frames(10), std::vector<int>(10, 2));
    EXPECT_EQ(ActorX[kSlot], x);
    EXPECT_EQ(ActorTable[kSlot].StepTimer, timer);
    EXPECT_EQ(WeaponPoseIndex[kSlot], pose);
    EXPECT_EQ(TrailX[kSlot][1], trail);
    hensu::FieldState = 0;
    EXPECT_EQ(Frames(3), (std::vector<int>{2, 2, 3}));
}

TEST_F(EnemyStep, RivalFollowUpsDrawOnlyForTheirKeys) {
    for (const char* key : {"tia", "mor", "cro", "zgob", "liv"}) {
        SetUp();
        ActorTable[kSlot].Key = key;
        Run(Hy(1, 1) + Hy(2, 1) + "REN\n" + Hy(3, 9));
        rnd.Script({});
        Frames(2);
        const bool rival = std::string(key) == "tia" || std::string(key) == "mor" || std::string(key) == "cro";
        // A drawn random number is the sign that REN acted. For the other keys nothing is drawn,
        // but the step is used up all the same.
        EXPECT_EQ(rnd.Drawn(), rival ? 1u : 0u) << key;
        EXPECT_EQ(SkillStepTable[kSlot][3].Op, OpDone) << key;
        TearDown();
    }
}

TEST_F(EnemyStep, JumpOffsetAndPoseClock) {
    // Pose lines of 2 and 3 frames, then the end of the lines.
    Run(Hy(1, 1) + Hy(2, 4, -40) + Hy(3, 4, 25) + "WY,0,1,5,6,0.5,2\nWY,0,0,7,8,0.25,3\n");
    ActorHeight[kSlot] = -100;  // in the air
    std::vector<int> poses, layers;
    std::vector<float> jumps;
    for (int f = 0; f < 8; ++f) {
        Frames(1);
        poses.push_back(WeaponPoseIndex[kSlot]);
        layers.push_back(acKYOTU::PlayerWeaponLayer);
        jumps.push_back(ActorJumpOffset[kSlot]);
    }
    // The first pose line lasts one frame less than its 2, as a first cell does. Pose 2 then stays
    // beyond its 3 frames, because no line follows it.
    EXPECT_EQ(poses, (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(layers, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1}));
    // An offset of 25 points down, but -100 + 25 = -75 is still above the ground at 0, so it is
    // kept.
    EXPECT_EQ(jumps, (std::vector<float>{-40, -40, -40, -40, 25, 25, 25, 25}));
    ActorHeight[kSlot] = 0;  // on its ground, the offset would put the feet below it
    Frames(1);
    EXPECT_EQ(ActorJumpOffset[kSlot], 0);
}

// A script that comes round without a step to show is ended as at END and
// named once.
TEST_F(EnemyStep, ScriptWithoutAHoldingStepIsEnded) {
    struct Case {
        const char* what;
        int16_t state;
        int16_t stateAfter;
        std::vector<int> shown;
    };
    // Nothing in this script holds a frame, so without an end the step would go round it forever.
    // The dying actor is freed and not drawn in frame 1; in frame 2 it is a free one and gives 0.
    const Case cases[] = {
        {"a technique goes back to its stance", StateTechnique, StateIdle, {50, 50}},
        {"a dying actor is freed", StateDying, StateFree, {-1, 0}},
        {"a free one stays as it is", StateFree, StateFree, {0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        PreloadStance();
        Run("VOI,v,v,v\nMUTEKI,2\nRET,0,0\n");
        ActorTable[kSlot].State = c.state;
        // Capturing starts after Run, so only messages from the two frames count. The free actor
        // keeps its script and meets the same dead end in both frames, yet one line is expected.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Frames(2), c.shown) << c.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ActorTable[kSlot].State, c.stateAfter) << c.what;
        size_t lines = 0;
        for (size_t at = err.find("slot 6"); at != std::string::npos; at = err.find("slot 6", at + 1)) ++lines;
        EXPECT_EQ(lines, 1u) << c.what << ": " << err;
        TearDown();
    }
}

// Values beyond the tables or the 16-bit range leave the action out; the
// frame goes on.
TEST_F(EnemyStep, OddValuesAreLeftOut) {
    struct Case {
        const char* what;
        std::string script;
        std::function<void()> odd;
        std::function<void()> check;
    };
    // An action that does not fit is dropped whole, not cut to the limit: 32760 + 30 would pass
    // 32767, so the timer stays at 32760, and TAB's 80 points are not added to INT32_MAX - 10. A
    // step timer at 32767 ends its cell, so step 2 follows, and step 600 starts over at 1. A trail
    // that is too long is still switched on.
    const Case cases[] = {
        {"a step beyond the table", Hy(1, 5), [] { ActorTable[kSlot].Step = 600; },
         [] { EXPECT_EQ(ActorTable[kSlot].Step, 1); }},
        {"a step timer at its limit", Hy(1, 5) + Hy(2, 5), [] { ActorTable[kSlot].StepTimer = 32767; },
         [] { EXPECT_EQ(ActorTable[kSlot].Step, 2); }},
        {"a pose line beyond the table", Hy(1, 5), [] { WeaponPoseIndex[kSlot] = 250; },
         [] { EXPECT_EQ(WeaponPoseIndex[kSlot], 250); }},
        {"a move faster than 16 bits", Hy(1, 5),
         [] {
             ScriptMoveMode[kSlot] = 1;
             MoveSpeedX[kSlot] = 1e9f;
         },
         [] { EXPECT_EQ(ActorX[kSlot], 300); }},
        {"a move that is no number", Hy(1, 5),
         [] {
             ScriptMoveMode[kSlot] = 1;
             // NaN makes every ordered comparison false, so a check that asks only whether the
             // speed is too large would let it through.
             MoveSpeedY[kSlot] = std::nanf("");
         },
         [] { EXPECT_EQ(ActorY[kSlot], 300); }},
        {"an attack row past the last", Hy(1, 1) + "DAM,0,80,20,20,-100,0,7,10,1,0,1,1.5,1,3,0,k\n" + Hy(2, 5),
         [] { AttackRow[kSlot] = 32767; }, [] { EXPECT_EQ(AttackRow[kSlot], 32767); }},
        {"unhittable frames at the limit", Hy(1, 1) + "MUTEKI,30\n" + Hy(2, 5), [] { NoHitTimer[kSlot] = 32760; },
         [] { EXPECT_EQ(NoHitTimer[kSlot], 32760); }},
        {"hit points at the limit", Hy(1, 1) + "TAB\n" + Hy(2, 5), [] { ActorTable[kSlot].Hp = INT32_MAX - 10; },
         [] { EXPECT_EQ(ActorTable[kSlot].Hp, INT32_MAX - 10); }},
        {"a ground cell outside the grid", Hy(1, 1) + "EFF,spark,0,-1000,1,3\n" + Hy(2, 5),
         [] { ActorY[kSlot] = 600; }, [] { EXPECT_EQ(SkillStepTable[kSlot][2].Op, OpDone); }},
        {"a trail longer than its history", Hy(1, 1) + "ZAN,32767\n" + Hy(2, 5), [] {},
         [] { EXPECT_EQ(TrailOn[kSlot], 1); }},
    };
    for (const Case& c : cases) {
        SetUp();
        Run(c.script);
        // The odd value is set after Run, so that it meets the frames and is not replaced when the
        // script is loaded.
        c.odd();
        EXPECT_NO_THROW(Frames(3)) << c.what;
        c.check();
        TearDown();
    }
}

}  // namespace
