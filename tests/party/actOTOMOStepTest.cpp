// The companion's executor: step timing, the steps and their marks, moves,
// effects, status riders, the cure, afterimages, the weapon pose, the
// frozen field, and scripts that would hang the frame.
#include <functional>

#include "actors/acKYOTU.h"
#include "CompanionFixture.h"
#include "field/modBackHyoziH.h"
#include "support/EffectLog.h"

namespace {

using namespace companiontest;
using FILELOAD::OpDone;

// Many scripts here open with Hy(1, 1), a first cell that is passed within the first frame, so the
// step under test is step 2 and acts in that same frame. The cell after it gives the cursor a
// place to hold; without one the frame would run on to whatever comes next.
class CompanionStep : public CompanionTest {};

// A cell reached on the way shows for its full duration, but step 1 after a load or a RET has
// already lost one frame. So Hy(1, 3), Hy(2, 2) and RET show 1, 1, 2, 2 and then the same again,
// while a first cell of duration 1 is never seen.
TEST_F(CompanionStep, StepTiming) {
    struct Case {
        const char* what;
        std::string script;
        // The cell drawn in each frame, -1 where the step holding the cursor has no cell to draw.
        // Its length is also the number of frames run.
        std::vector<int> shown;
        // Changes the loaded rows by hand for a state the script text does not give, such as an
        // empty step between two cells.
        std::function<void()> poke = [] {};  // after the load
    };
    // An instant step: the cursor goes past it in the same frame, so it adds no entry to the cells
    // shown.
    const std::string tok = "TOK,0,0,0,0\n";
    const Case cases[] = {
        {"a cell entered mid-script shows its duration; a cell after an instant step shows in the same frame",
         Hy(1, 1) + Hy(2, 6) + tok + Hy(3, 50), {2, 2, 2, 2, 2, 2, 3, 3}},
        {"step 1 after a load shows its duration less one", Hy(1, 6) + Hy(2, 50), {1, 1, 1, 1, 1, 2}},
        {"a first cell of duration 1 or less is passed at once", Hy(1, 1) + Hy(2, 2) + Hy(3, 9), {2, 2, 3}},
        {"RET starts over: step 1 again its duration less one", Hy(1, 3) + Hy(2, 2) + "RET,0,0\n",
         {1, 1, 2, 2, 1, 1, 2, 2}},
        {"STOP keeps the cell before it", Hy(1, 1) + Hy(2, 3) + "STOP\n" + Hy(3, 2), {2, 2, 2, 2, 2, 2, 2, 2}},
        {"CHAIN loads the next script, shown from its step 1", Hy(1, 1) + Hy(2, 2) + "CHAIN,next,next\n",
         {2, 2, 7, 7, 8}},
        {"past step 300 the cursor wraps to step 1, shown but not run", Hy(1, 1) + Hy(2, 2) + tok,
         {2, 2, 1, 2, 2, 1}},
        {"an empty step takes no time", Hy(1, 1) + Hy(2, 2) + Hy(9, 5) + Hy(3, 5), {2, 2, 3},
         [] { SkillStepTable[kSelf][3].Op = 0; }},
        {"a step the companion does not run holds like a cell, drawn with its own (empty) cell fields",
         Hy(1, 1) + "MUTEKIPLAYER,3\n" + Hy(3, 9), {-1, -1, -1, 3}},
    };
    for (const Case& c : cases) {
        // gtest has already run SetUp for the test and runs TearDown once more after it, so both
        // must bear being repeated. Calling them around each case keeps marks, moves and timers of
        // one script out of the next.
        SetUp();
        // Written before the run because CHAIN loads it in the middle of a frame. Its Hy(7, 3) is
        // step 1 after a load, so cell 7 shows for two frames and cell 8 follows.
        Script("next", Hy(7, 3) + Hy(8, 9));
        Run(c.script);
        // Must come after Run, since the load fills the step rows and would write over the change.
        c.poke();
        EXPECT_EQ(Frames(static_cast<int>(c.shown.size())), c.shown) << c.what;
        TearDown();
    }
}

// In play, an END turns the last cell's jump offset into real height, installs the stance and sets
// the idle state, all in the frame that meets it. The stance's Hy(50, 3) then shows for three full
// frames, unlike a script's first cell after a plain load, which loses one.
TEST_F(CompanionStep, EndGoesBackToTheStanceOnlyInPlay) {
    PreloadStanceAndWalk(Hy(50, 3) + Hy(51, 40));
    Run(Hy(1, 1) + Hy(2, 2, -20) + "END\n");
    // With the cell's jump offset of -20 this must end at -30. Losing either part would make the
    // companion jump in height as the stance begins.
    ActorHeight[kSelf] = -10;
    EXPECT_EQ(Frames(6), (std::vector<int>{2, 2, 50, 50, 50, 51})) << "the stance's step 1 entered as the end is met";
    EXPECT_EQ(ActorTable[kSelf].State, StateIdle);
    EXPECT_FLOAT_EQ(ActorHeight[kSelf], -30) << "the jump offset became height";

    // Out of play (state 0) an END installs nothing.
    SetUp();
    // The stance is preloaded here as well, so that staying out of it comes from state 0 and not
    // from having nothing to install.
    PreloadStanceAndWalk(Hy(50, 3) + Hy(51, 40));
    ActorTable[kSelf].State = 0;
    Run(Hy(1, 1) + Hy(2, 2) + "END\n" + Hy(4, 9));
    // Steps are recorded instead of cells because the END has no cell of its own. Cell 2 holds
    // step 2 for two frames, the END holds step 3 for one, and step 4 follows.
    std::vector<int16_t> steps;
    for (int f = 0; f < 4; ++f) {
        actOTOMO::RunCompanionAction();
        steps.push_back(ActorTable[kSelf].Step);
    }
    EXPECT_EQ(steps, (std::vector<int16_t>{2, 2, 3, 4})) << "the END itself holds a frame";
    EXPECT_EQ(ActorTable[kSelf].State, 0);
}

// A voice is used up when it plays and stays silent when RET brings the cursor back, while a sound
// is left in place. Step 1 is shown but not run, so a voice placed there is heard neither after
// the load nor after a RET.
TEST_F(CompanionStep, VoicesPlayOncePerLoadSoundsAtEveryPass) {
    testsupport::EffectLog log;
    testsupport::WriteSound(folder, "v");
    struct Case {
        const char* what;
        std::string step;
        // With Hy(1, 3) first, cell 1 takes frames 0 and 1, and the step is reached in frame 2.
        // Cell 2 fills frames 2 to 4, cell 1 comes back for 5 and 6, and the second pass over the
        // step falls in frame 7.
        std::vector<int> plays;  // per frame
        bool first;              // placed at step 1
    };
    const Case cases[] = {
        {"a voice, once", "VOI,v,v,v\n", {0, 0, 1, 0, 0, 0, 0, 0, 0}, false},
        {"a sound, at every pass", "WAV,v\n", {0, 0, 1, 0, 0, 0, 0, 1, 0}, false},
        {"a voice at step 1, never", "VOI,v,v,v\n", {0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Run(c.first ? c.step + Hy(2, 3) + "RET,0,0\n" : Hy(1, 3) + c.step + Hy(2, 3) + "RET,0,0\n");
        // Empties the log, so that what the load may have left there is not counted in the first
        // frame.
        log.Sounds();
        std::vector<int> plays;
        for (size_t f = 0; f < c.plays.size(); ++f) {
            actOTOMO::RunCompanionAction();
            plays.push_back(static_cast<int>(log.Sounds().size()));
        }
        EXPECT_EQ(plays, c.plays) << c.what;
        TearDown();
    }
}

// The pan follows from the distance to the leader, who counts as the middle of the screen at 512.
// With the companion at 400 and the leader at 700 the position is 400 - 700 + 512 = 212, and a
// negative pan means the left side.
TEST_F(CompanionStep, AVoiceIsPannedByTheCompanionsPlaceBesideTheLeader) {
    testsupport::RecordingMixer mixer;
    DX3DM::ReleaseSound();
    testsupport::WriteSound(folder, "v");
    Run(Hy(1, 1) + "VOI,v,v,v\n" + Hy(2, 9));
    // Drops the calls recorded so far, so that the pan found below belongs to the frame that
    // reaches the voice.
    mixer.Take();
    actOTOMO::RunCompanionAction();
    bool panned = false;
    // 300 px left of the leader: position 212, pan (212 - 512) x 19.
    for (const std::string& call : mixer.Take()) panned |= call.find("pan ") == 0 && call.ends_with(" -5700");
    EXPECT_TRUE(panned);
    DX3DM::ReleaseSound();
}

// Each step as the step after a first cell: what it does, and whether it is
// used up (marked) or left to act again.
TEST_F(CompanionStep, StepsAndTheirMarks) {
    struct Case {
        const char* what;
        std::string line;
        // True when the step's Op has become OpDone after it acted. Such a step is passed over
        // when RET brings the cursor round again, which is what keeps a heal or a warp from
        // repeating in a loop.
        bool marked;
        std::function<void()> before;
        std::function<void()> check;  // after the frame that reached the step
    };
    const auto none = [] {};
    const Case cases[] = {
        {"MUKI turns the companion", "MUKI\n", true, none, [] { EXPECT_EQ(ActorTable[kSelf].Facing, 1); }},
        {"ZISIN shakes the screen", "ZISIN,12\n", true, none, [] { EXPECT_EQ(modBackHyoziH::ShakeFrames, 12); }},
        {"TAB frees slot 3 and heals 80 past the maximum", "TAB\n", true,
         [] {
             // Slot 3 is made active first, so that the check can tell a freed slot from one that
             // was empty all along.
             ActorTable[3].State = 1;
             ActorTable[kSelf].Hp = 50;
             ActorTable[kSelf].MaxHp = 60;
         },
         [] {
             EXPECT_EQ(ActorTable[3].State, 0);
             // 50 + 80 = 130, with no clamp to the maximum of 60.
             EXPECT_EQ(ActorTable[kSelf].Hp, 130);
         }},
        {"EFFTO does nothing more", "EFFTO,x,0,0,0,0,0,0,0,0,0\n", true, none, none},
        {"TOK does nothing more", "TOK,0,0,0,0\n", true, none, none},
        {"MOVA warps beside the target", "MOVA,0,50,10\n", true, [] { actOTOMO::CompanionTarget = 1; },
         [] {
             // The offsets 50 and 10 are added to the leader's place at (700, 300), not to the
             // companion's own.
             EXPECT_FLOAT_EQ(ActorX[kSelf], 750);
             EXPECT_FLOAT_EQ(ActorY[kSelf], 310);
         }},
        {"STEALG", "STEALG\n", true, none, none},
        {"UMB", "UMB\n", true, none, none},
        {"SINI leaves the companion as it is", "SINI\n", true, none,
         [] { EXPECT_EQ(ActorTable[kSelf].State, StateTechnique); }},
        {"REGE regenerates the leader for its count of heals", "REGE,5\n", true, none,
         [] {
             EXPECT_EQ(RegenFlag[1], 1);
             EXPECT_EQ(RegenTimer[1], 5);
         }},
        {"MUTEKI gives the leader no-hit frames, the companion none", "MUTEKI,60\n", true,
         [] {
             NoHitTimer[1] = 10;
             NoHitTimer[kSelf] = 3;
         },
         [] {
             // The 60 frames are added to the 10 still running and do not replace them. The sum is
             // held at 32767, because 32750 + 60 would wrap to a negative count in 16 bits.
             EXPECT_EQ(NoHitTimer[1], 70);
             EXPECT_EQ(NoHitTimer[kSelf], 3);
         }},
        {"MUTEKI stops at the end of 16 bits", "MUTEKI,60\n", true, [] { NoHitTimer[1] = 32750; },
         [] { EXPECT_EQ(NoHitTimer[1], 32767); }},
        {"MOVEND stops a script move", "MOVEND\n", true, [] { ScriptMoveMode[kSelf] = 2; },
         [] { EXPECT_EQ(ScriptMoveMode[kSelf], 0); }},
        {"ZAN starts the trail with every age at the companion", "ZAN,2\n", true,
         [] { ActorJumpOffset[kSelf] = -30; },
         [] {
             EXPECT_EQ(TrailOn[kSelf], 1);
             // The length is only 2, yet the ages are filled up to 100. The history therefore
             // starts from one known place, and lengthening the trail later cannot bring up
             // positions left from an earlier one.
             EXPECT_EQ(TrailLength[kSelf], 2);
             EXPECT_FLOAT_EQ(TrailX[kSelf][100], 400);
             EXPECT_FLOAT_EQ(TrailHeight[kSelf][100], 0) << "without the jump offset";
             // The step recorded is the ZAN itself, step 2. It has no cell, so ages that have not
             // yet been overtaken by real frames draw nothing.
             EXPECT_EQ(TrailStep[kSelf][100], 2);
         }},
        {"ZANEND ends it and empties every age", "ZANEND\n", true,
         [] {
             TrailOn[kSelf] = 1;
             TrailX[kSelf][77] = 5;
         },
         [] {
             EXPECT_EQ(TrailOn[kSelf], 0);
             EXPECT_FLOAT_EQ(TrailX[kSelf][77], 0);
         }},
        {"DAM arms the next attack row for its frames", "DAM,0,80,20,20,-100,0,7,10,1,0,1,1.5,1,3,0,kiri\n", true,
         none,
         [] {
             // The row counter goes from 0 to 1 before the row is armed, so rows count from 1, and
             // the 7 of the DAM line becomes the row's active frames.
             EXPECT_EQ(AttackRow[kSelf], 1);
             EXPECT_EQ(AttackActiveTimer[kSelf], 7);
         }},
        {"WAV stays to sound again", "WAV,v\n", false, none, none},
        {"HEAL holds like a cell and heals nobody", "HEAL\n", false, [] { ActorTable[1].Hp = 10; },
         [] { EXPECT_EQ(ActorTable[1].Hp, 10); }},
    };
    for (const Case& c : cases) {
        SetUp();
        Run(Hy(1, 1) + c.line + Hy(2, 3) + "RET,0,0\n");
        // Runs after the load and before the frame, so the values set here are the ones the step
        // finds.
        c.before();
        actOTOMO::RunCompanionAction();
        SCOPED_TRACE(c.what);
        c.check();
        EXPECT_EQ(SkillStepTable[kSelf][2].Op == OpDone, c.marked);
        TearDown();
    }
}

// There are ten attack rows. The counter still moves on to 11, but the line's 7 active frames are
// not stored, so the timer stays at 0 and nothing is written past the last row.
TEST_F(CompanionStep, AnEleventhAttackRowArmsNothing) {
    Run(Hy(1, 1) + "DAM,0,80,20,20,-100,0,7,10,1,0,1,1.5,1,3,0,kiri\n" + Hy(2, 50));
    AttackRow[kSelf] = 10;  // ten rows used
    actOTOMO::RunCompanionAction();
    EXPECT_EQ(AttackRow[kSelf], 11);
    EXPECT_EQ(AttackActiveTimer[kSelf], 0) << "no row to arm";
}

// A script that comes round through RET over steps that act once would
// keep the frame's loop going for ever; it ends after 500 steps as at an
// END, named once.
TEST_F(CompanionStep, AScriptWithoutAStepToHoldIsEndedAfterAPassLimit) {
    PreloadStanceAndWalk();
    struct Case {
        const char* what;
        std::string script;
        // Empty when the case needs no second script.
        std::string extra;  // a second script for the chains
    };
    const Case cases[] = {
        {"RET over instant steps", "TOK,0,0,0,0\nRET,0,0\n", ""},
        {"a first cell of one frame and RET", Hy(1, 1) + "RET,0,0\n", ""},
        {"two scripts that chain into each other", "TOK,0,0,0,0\nCHAIN,other,other\n",
         "TOK,0,0,0,0\nCHAIN,loop,loop\n"},
    };
    for (const Case& c : cases) {
        SetUp();
        // SetUp starts the companion afresh, so the stance that the forced end falls back to is
        // preloaded again for each case.
        PreloadStanceAndWalk();
        if (!c.extra.empty()) Script("other", c.extra);
        // Loaded under the name "loop" because the second script chains back to that name.
        Run(c.script, "loop");
        testing::internal::CaptureStderr();
        // Without the limit this call would not return, so a broken limit shows up as a hanging
        // test and not as a failed check.
        const std::vector<int> shown = Frames(3);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(shown.front(), 50) << c.what << ": the stance, as after an END";
        EXPECT_EQ(ActorTable[kSelf].State, StateIdle) << c.what;
        EXPECT_NE(err.find("slot 4"), std::string::npos) << c.what << err;
        TearDown();
    }
}

// MOVB spreads its distance over its frames, 40 over 4 giving 10 a frame, and needs a MOVEND to
// stop. MOVC keeps a fixed speed and goes on past its target. Each frame's movement is rounded to
// whole pixels, so 40 over 100 frames, 0.4 a frame, never gets anywhere.
TEST_F(CompanionStep, MovesByFrame) {
    struct Case {
        const char* what;
        std::string script;
        std::vector<int> dx;  // per frame
    };
    const Case cases[] = {
        {"MOVB reaches its target in its frames; MOVEND stops it",
         Hy(1, 1) + "MOVB,0,40,0,4\n" + Hy(2, 4) + "MOVEND\n" + Hy(3, 50), {10, 10, 10, 10, 0, 0}},
        {"MOVC at its own place goes toward larger x and never stops; the frame that wraps moves nothing",
         Hy(1, 1) + "MOVC,0,0,0,5\n" + Hy(2, 2), {5, 5, 0, 5, 5, 0}},
        {"MOVB over 0 frames moves nothing and the script goes on", Hy(1, 1) + "MOVB,0,40,0,0\n" + Hy(2, 2) + Hy(3, 5),
         {0, 0, 0}},
        {"MOVB of 0.4 a frame rounds to nothing", Hy(1, 1) + "MOVB,0,40,0,100\n" + Hy(2, 50), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        Run(c.script);
        std::vector<int> dx;
        for (size_t f = 0; f < c.dx.size(); ++f) {
            // Taken before each frame, so dx holds that frame's movement alone and a single frame
            // that stands still is not lost in a total.
            const float x = ActorX[kSelf];
            actOTOMO::RunCompanionAction();
            dx.push_back(static_cast<int>(ActorX[kSelf] - x));
        }
        EXPECT_EQ(dx, c.dx) << c.what;
        TearDown();
    }
    // Mode 3: the move step holds the cursor for two frames.
    Run(Hy(1, 1) + "MOVC,3,0,0,2\n" + Hy(2, 50));
    // The steps show the hold directly: the move at step 2 keeps the cursor for its two frames,
    // and the cell at step 3 is reached in the third.
    std::vector<int16_t> steps;
    for (int f = 0; f < 3; ++f) {
        actOTOMO::RunCompanionAction();
        steps.push_back(ActorTable[kSelf].Step);
    }
    EXPECT_EQ(steps, (std::vector<int16_t>{2, 2, 3}));
}

// A movement that ends in exactly one half goes to the even neighbour: 0.5 moves 0, while 1.5 and
// 2.5 both move 2. Rounding with std::round would give 1, 2 and 3, and cutting off the fraction
// would lose the pixel of 0.6.
TEST_F(CompanionStep, ScriptMovesRoundHalvesToEven) {
    const std::pair<float, int> speeds[] = {{0.4f, 0}, {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {0.6f, 1}};
    for (const auto& [speed, moved] : speeds) {
        SetUp();
        Run(Hy(1, 1) + Hy(2, 50));
        // The mode and speed are set directly and not through a MOVC line, so that the fraction
        // tested is exact and has not passed through an angle.
        ScriptMoveMode[kSelf] = 1;
        MoveSpeedX[kSelf] = speed;
        MoveSpeedY[kSelf] = 0;
        actOTOMO::RunCompanionAction();
        EXPECT_FLOAT_EQ(ActorX[kSelf], 400.0f + static_cast<float>(moved)) << speed;
        TearDown();
    }
}

// The mode picks the point the offsets start from and whose facing mirrors the one across. From
// the target at (600, 200), 30 and 5 give (630, 205), or (570, 205) when mirrored. Mode 1 also
// shifts the depth by a draw from -10 upward: 205 - 10 + 7 = 202.
TEST_F(CompanionStep, MoveTargetsByMode) {
    struct Case {
        const char* what;
        int16_t mode, p3, p4;
        int16_t facing, targetFacing, talk;
        float x, y;  // the target set
        // Exactly the draws the mode may take. The count is checked too, since one draw too many
        // would shift each later random decision.
        std::vector<float> draws;
    };
    // The companion at (400, 300), its target slot 6 at (600, 200), the
    // leader at (700, 300); the last target (111, 222).
    const Case cases[] = {
        {"-1: ahead of the target as the target faces", -1, 30, 5, 0, 0, 0, 630, 205, {}},
        {"-1: mirrored when the target faces -x", -1, 30, 5, 0, 1, 0, 570, 205, {}},
        {"1: ahead of the target as the companion faces, with a depth draw", 1, 30, 5, 1, 0, 0, 570, 195 + 7,
         {Gives(7, 20)}},
        {"1 during a scene: around the leader", 1, 30, 5, 0, 0, 1, 730, 305 - 10, {0.0f}},
        {"0: around the companion itself", 0, 30, 5, 1, 0, 0, 370, 305, {}},
        {"3: a random point in the middle of the room", 3, 0, 0, 0, 0, 0, 50 + 450, 250 + 60, {0.5f, 0.5f}},
        {"2: the last target", 2, 30, 5, 0, 0, 0, 111, 222, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        Enemy(6, 600, 200);
        actOTOMO::CompanionTarget = 6;
        ActorTable[kSelf].Facing = c.facing;
        ActorTable[6].Facing = c.targetFacing;
        hensu::TalkMode = c.talk;
        // A recognisable old target. Mode 2 must leave it as it is, and the other modes must
        // replace it.
        MoveTargetX[kSelf] = 111;
        MoveTargetY[kSelf] = 222;
        // The step is filled in by hand and set up directly, so the case depends neither on the
        // script parser nor on a frame's movement, and the speed can be compared from the starting
        // place.
        FILELOAD::SkillStep& st = SkillStepTable[kSelf][7];
        st.Op = FILELOAD::OpMOVB;
        st.Duration = c.mode;
        st.P3 = c.p3;
        st.P4 = c.p4;
        st.P2 = 10;
        // Mode 2 here is the move that arrives in a given number of frames: the speed is the
        // distance over P2, for example (630 - 400) / 10 = 23 across.
        ScriptMoveMode[kSelf] = 2;
        rnd.Script(c.draws);
        actOTOMO::SetupCompanionStepMove(kSelf, 7);
        EXPECT_FLOAT_EQ(MoveTargetX[kSelf], c.x) << c.what;
        EXPECT_FLOAT_EQ(MoveTargetY[kSelf], c.y) << c.what;
        EXPECT_EQ(rnd.Drawn(), c.draws.size()) << c.what;
        EXPECT_FLOAT_EQ(MoveSpeedX[kSelf], (c.x - 400) / 10) << c.what;
        TearDown();
    }
}

// In move mode 1, P2 is a speed in pixels a frame and is split by the angle to the target. A
// target 40 below gives 0 across and 4 in depth.
TEST_F(CompanionStep, ConstantSpeedMovesAimAtTheTarget) {
    FILELOAD::SkillStep& st = SkillStepTable[kSelf][7];
    st.Duration = 0;  // around itself
    st.P3 = 0;
    st.P4 = 40;
    st.P2 = 4;
    ScriptMoveMode[kSelf] = 1;
    actOTOMO::SetupCompanionStepMove(kSelf, 7);
    // A tolerance is needed because the cosine of a right angle does not come out as exactly 0 in
    // floating point.
    EXPECT_NEAR(MoveSpeedX[kSelf], 0, 1e-5) << "straight down";
    EXPECT_NEAR(MoveSpeedY[kSelf], 4, 1e-5);
    st.P4 = 0;
    actOTOMO::SetupCompanionStepMove(kSelf, 7);
    // This is why a MOVC aimed at its own place walks toward larger x and does not stand still.
    EXPECT_FLOAT_EQ(MoveSpeedX[kSelf], 4) << "the zero vector's angle is 0";
    EXPECT_FLOAT_EQ(MoveSpeedY[kSelf], 0);
}

// The offset across is mirrored by the facing: 400 + 30 and 460 - 30 both give 430. An offset of
// -1000 in height stands for the ground under the point, 300 - 50 = 250, and -1040 for 40 above
// that. A point outside the height grid starts nothing, even when the ground is not asked for.
TEST_F(CompanionStep, EffectsByFacingAndGroundMode) {
    testsupport::EffectLog log;
    struct Case {
        const char* what;
        std::string line;
        int16_t facing;
        float x;
        std::vector<std::string> started;
    };
    // Ground 50 under column 43 (x 430 to 439), row 30 (y 300).
    const Case cases[] = {
        {"forward facing +x, from the feet", "EFF,fx,30,-20,1,3\n", 0, 400, {"fx 430,280"}},
        {"forward facing -x", "EFF,fx,30,-20,1,3\n", 1, 460, {"fx 430,280"}},
        {"on the ground under the point", "EFF,fx,30,-1000,1,3\n", 0, 400, {"fx 430,250"}},
        {"40 above the ground under the point", "EFP,fx,30,-1040,1,3\n", 0, 400, {"fx 430,210"}},
        {"past column 104: nothing", "EFF,fx,60,-20,1,3\n", 0, 1000, {}},
        {"left of column 0: nothing", "EFF,fx,60,-1000,1,3\n", 1, 50, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        modMAP::HeightGrid[43][30] = 50;
        Run(Hy(1, 1) + c.line + Hy(2, 9));
        ActorTable[kSelf].Facing = c.facing;
        // 1000 and 50, used by the two outside cases, are the field's own edges. The frame does
        // not pull the companion back from them, and the 60 across alone takes the point off the
        // grid.
        ActorX[kSelf] = c.x;
        log.Particles();
        actOTOMO::RunCompanionAction();
        EXPECT_EQ(log.Particles(), c.started) << c.what;
        // A step that started nothing is marked as well, so it does not try again on a later pass.
        EXPECT_EQ(SkillStepTable[kSelf][2].Op, OpDone) << c.what << ": used up wherever it falls";
        TearDown();
    }
}

// Dust needs a companion that does not float and whose height is that of its ground. One condition
// is broken at a time, so each is shown to stop the effect by itself.
TEST_F(CompanionStep, AWalkerOnItsGroundRaisesDustAsAMoveStarts) {
    struct Case {
        const char* what;
        int16_t floating;
        float height;
        size_t effects;
    };
    const Case cases[] = {
        {"a walker on its ground", 0, 0, 1},
        {"a floater", 30, 0, 0},
        {"a walker in the air", 0, -40, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        testsupport::WriteSpriteEffect(folder, "EFFtuti1");
        Run(Hy(1, 1) + "MOVC,0,50,0,3\n" + Hy(2, 9));
        ActorTable[kSelf].Floating = c.floating;
        ActorHeight[kSelf] = c.height;
        actOTOMO::RunCompanionAction();
        EXPECT_EQ(testsupport::SpawnedEffects(kSelf).size(), c.effects) << c.what;
        TearDown();
    }
}

// A rider draws its chance for slots 5 to 10, whether or not they were hit, which makes six draws.
// Only a slot that passes and was hit by the current attack row while still reeling draws again
// for its resistance, which makes seven. The draw must be above the resistance: 51 gets past 50,
// 50 does not.
TEST_F(CompanionStep, StatusRidersByChanceResistanceAndRow) {
    struct Case {
        const char* what;
        std::string line;
        int16_t resist;
        double launch;
        bool currentRow;
        std::vector<float> draws;  // slot 5's chance and resistance, then slots 6 to 10
        bool affected;
        size_t drawn;
    };
    // 0.0 passes any chance above 0. 0.995 gives 99, which is still below a chance of 100 but not
    // above a resistance of 99.
    const float pass = 0.0f, high = 0.995f;
    const Case cases[] = {
        {"a chance of 0 never", "DOKU,0\n", 0, 1, true, {pass}, false, 6},
        {"a chance of 100 always passes; a resistance of 99 still protects", "DOKU,100\n", 99, 1, true,
         {high, high}, false, 7},
        {"past the resistance", "DOKU,100\n", 50, 1, true, {high, Gives(51, 100)}, true, 7},
        {"at the resistance: protected", "DOKU,100\n", 50, 1, true, {high, Gives(50, 100)}, false, 7},
        {"not reeling any more", "DOKU,100\n", 0, 0, true, {pass}, false, 6},
        {"hit by an earlier row", "DOKU,100\n", 0, 1, false, {pass}, false, 6},
        {"ARMOR rolls the chance for every slot and gives nothing", "ARMOR,100\n", 0, 1, true, {pass}, false, 6},
    };
    for (const Case& c : cases) {
        SetUp();
        Run(Hy(1, 1) + c.line + Hy(2, 9));
        Enemy(5, 500, 300);
        AttackRow[kSelf] = 2;
        FILELOAD::AttackId(kSelf, 1) = "kiri41";
        FILELOAD::AttackId(kSelf, 2) = "kiri42";
        // The rider goes by the id of the row used last. A victim still carrying the id of row 1
        // was hit by an earlier blow and is left alone.
        LastHitId[5] = c.currentRow ? "kiri42" : "kiri41";
        LaunchState[5] = c.launch;
        ActorTable[5].Resist[1] = c.resist;
        // The 0.99 answers the draws after the list. It passes a chance of 100 for slots 6 to 10
        // as well, so the count of 7 shows that slots that were not hit draw no resistance.
        rnd.Script(c.draws, 0.99f);
        actOTOMO::RunCompanionAction();
        EXPECT_EQ(PoisonFlag[5], c.affected ? 1 : 0) << c.what;
        EXPECT_EQ(rnd.Drawn(), c.drawn) << c.what;
        EXPECT_EQ(SkillStepTable[kSelf][2].Op, OpDone) << c.what;
        TearDown();
    }
}

// The second number of these lines is the duration and goes straight into the status timer, while
// the first is the chance, as with DOKU.
TEST_F(CompanionStep, EachRiderItsStatus) {
    struct Case {
        std::string line;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"MAHI,100,90\n", [] {
             EXPECT_EQ(ParalysisFlag[5], 1);
             EXPECT_EQ(ParalysisTimer[5], 90);
         }},
        {"KIZETU,100,90\n", [] {
             EXPECT_EQ(FaintFlag[5], 1);
             EXPECT_EQ(FaintTimer[5], 90);
         }},
        {"DARK,100,90\n", [] {
             EXPECT_EQ(DarknessFlag[5], 1);
             EXPECT_EQ(DarknessTimer[5], 90);
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        Script("zgobdow1", Hy(5, 9));
        Run(Hy(1, 1) + c.line + Hy(2, 9));
        Enemy(5, 500, 300);
        AttackRow[kSelf] = 1;
        FILELOAD::AttackId(kSelf, 1) = "kiri41";
        LastHitId[5] = "kiri41";
        LaunchState[5] = 1;
        // 0.0 is the chance for slot 5 and 0.5 its resistance draw. The 0.99 answers the slots
        // behind it.
        rnd.Script({0.0f, 0.5f}, 0.99f);
        actOTOMO::RunCompanionAction();
        SCOPED_TRACE(c.line);
        c.check();
        TearDown();
    }
}

// The cure clears the four status flags and leaves their timers, so the flags alone say whether a
// status holds. Paralysis or a faint also took away the leader's control, so he is sent into
// getting up on the ground or falling in the air. Poison and darkness did not, and his action goes
// on undisturbed.
TEST_F(CompanionStep, CureOnTheGroundAndInTheAir) {
    struct Case {
        const char* what;
        float leaderHeight;
        bool paralysed, fainted;
        std::string state;
        bool gotUp;  // "huk1" loaded
    };
    const Case cases[] = {
        {"paralysed on the ground: gets up", 0, true, false, "ATKREV", true},
        {"paralysed in the air: falls", -200, true, false, "JUMP", false},
        {"fainted on the ground: gets up", 0, false, true, "ATKREV", true},
        {"only poisoned and dark: no get-up", 0, false, false, "ATKN1", false},
    };
    for (const Case& c : cases) {
        SetUp();
        Script("tiahuk1", Hy(77, 9));
        Run(Hy(1, 1) + "CURE\n" + Hy(2, 9));
        acKYOTU::ActionState = "ATKN1";
        ActorHeight[1] = c.leaderHeight;
        PoisonFlag[1] = DarknessFlag[1] = 1;
        DarknessTimer[1] = 300;
        ParalysisFlag[1] = c.paralysed;
        FaintFlag[1] = c.fainted;
        ParalysisTimer[1] = FaintTimer[1] = 120;
        actOTOMO::RunCompanionAction();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PoisonFlag[1] + DarknessFlag[1] + ParalysisFlag[1] + FaintFlag[1], 0);
        EXPECT_EQ(DarknessTimer[1], 300) << "the timers keep their values";
        EXPECT_EQ(ParalysisTimer[1], 120);
        EXPECT_EQ(FaintTimer[1], 120);
        EXPECT_EQ(acKYOTU::ActionState, c.state);
        // Cell 77 appears only in the get-up script, so finding it in the leader's step 1 shows
        // that this script was loaded.
        EXPECT_EQ(SkillStepTable[1][1].P3 == 77, c.gotUp);
        TearDown();
    }
}

// A length of n asks for n + 1 images, one for every five ages, and the trail ends at age 100. So
// 3 gives four images, 19 gives twenty, and 30 gives twenty as well and not thirty-one. Images
// further back are fainter, down to a floor of 0x22.
TEST_F(CompanionStep, AfterimagesByTrailLength) {
    struct Case {
        int16_t length;
        bool oldAgesShown;  // ages 51 to 100 recorded on a cell
        std::vector<uint32_t> alphas;
    };
    const std::vector<uint32_t> toFifty = {0xBB, 0x88, 0x66, 0x33, 0x33, 0x33, 0x33, 0x22, 0x22, 0x22};
    std::vector<uint32_t> toHundred = toFifty;
    toHundred.resize(20, 0x22);
    const Case cases[] = {
        {0, false, {0xBB}},
        {3, false, {0xBB, 0x88, 0x66, 0x33}},
        {30, false, toFifty},  // ages past 50 still hold the ZAN step, which draws nothing
        {30, true, toHundred},  // none past age 100
        {19, true, toHundred},
    };
    for (const Case& c : cases) {
        SetUp();
        Run(Hy(1, 1) + "ZAN," + std::to_string(c.length) + "\n" + Hy(2, 400));
        // Long enough to replace the ages up to 50 with real frames. The cell of 400 frames
        // outlasts the test, so the recorded step stays the same.
        Frames(60);
        // Step 3 is the cell after the ZAN. Writing it into the old ages lets them draw, which
        // shows that the images end at age 100 by the limit and not for want of a cell.
        if (c.oldAgesShown)
            for (int age = 51; age <= 100; ++age) TrailStep[kSelf][age] = 3;
        calls.clear();
        actOTOMO::RunCompanionAction();
        EXPECT_EQ(Afterimages(), c.alphas) << c.length;
        TearDown();
    }
}

// The WY lines stand behind the STOP, where the cursor does not go, so the pose must run on a
// cursor and timer of its own. The first pose lasts its 2 frames less one, like a first cell, and
// the second stays on after its own 2 frames are over.
TEST_F(CompanionStep, TheWeaponPoseIsSetBeforeTheDrawingAndItsLastLineHolds) {
    Model().WeaponLayer = 1;
    Run(Hy(1, 1) + Hy(2, 3) + "STOP\n" + "WY,0,0,5,6,0.5,2\nWY,0,1,7,8,1.0,2\n");
    struct Seen {
        int16_t x, layer;
        int cell;
    };
    std::vector<Seen> seen;
    for (int f = 0; f < 6; ++f) {
        actOTOMO::RunCompanionAction();
        seen.push_back({acKYOTU::PlayerWeaponX, acKYOTU::PlayerWeaponLayer, BodyDrawn()});
    }
    const int16_t xs[] = {5, 7, 7, 7, 7, 7};
    const int16_t layers[] = {1, 0, 0, 0, 0, 0};
    for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(seen[f].x, xs[f]) << f;
        EXPECT_EQ(seen[f].layer, layers[f]) << f;
        EXPECT_EQ(seen[f].cell, 2) << f << ": STOP keeps the cell";
    }
    EXPECT_DOUBLE_EQ(acKYOTU::PlayerWeaponAngle, 1.0);
    EXPECT_EQ(acKYOTU::PlayerWeaponY, 8);
}

// The state is built in play first, with a trail showing, a script move set and a pose running.
// Each thing that stands still behind the menu would therefore have changed in a frame of play.
TEST_F(CompanionStep, BehindAMenuNothingAdvances) {
    Run(Hy(1, 1) + "ZAN,3\n" + Hy(2, 30) + "WY,0,0,5,6,0.5,2\nWY,0,1,7,8,1.0,2\n");
    Frames(7);
    calls.clear();
    actOTOMO::RunCompanionAction();
    // Guards the checks below: without an image in play, finding none behind the menu would prove
    // nothing.
    ASSERT_EQ(Afterimages().size(), 1u) << "in play the trail shows";
    ScriptMoveMode[kSelf] = 1;
    MoveSpeedX[kSelf] = 5;
    ActorX[kSelf] = 20;  // outside the field: not pulled back behind a menu
    hensu::FieldState = 3;
    const int16_t step = ActorTable[kSelf].Step, timer = ActorTable[kSelf].StepTimer;
    const int16_t pose = WeaponPoseIndex[kSelf], poseTimer = WeaponPoseTimer[kSelf];
    for (int f = 0; f < 5; ++f) {
        calls.clear();
        actOTOMO::RunCompanionAction();
        EXPECT_EQ(Afterimages().size(), 0u);
        EXPECT_EQ(BodyDrawn(), 2) << "drawn on its current cell";
    }
    EXPECT_EQ(ActorTable[kSelf].Step, step);
    EXPECT_EQ(ActorTable[kSelf].StepTimer, timer);
    EXPECT_EQ(WeaponPoseIndex[kSelf], pose);
    EXPECT_EQ(WeaponPoseTimer[kSelf], poseTimer);
    EXPECT_FLOAT_EQ(ActorX[kSelf], 20);
    hensu::FieldState = 0;
    actOTOMO::RunCompanionAction();
    // The order matters: 20 is first pulled to 50 and then moved by 5. Moving first would give 25
    // and end at 50.
    EXPECT_FLOAT_EQ(ActorX[kSelf], 55) << "pulled back to 50, then moved";
}

// The field runs from 50 to 1000 across and from 40 to 480 in depth, edges included: (50, 40)
// stays where it is. The two axes are held separately, so a correction across leaves the depth
// alone.
TEST_F(CompanionStep, PlayKeepsTheCompanionWithinTheField) {
    struct Case {
        float x, y, heldX, heldY;
    };
    const Case cases[] = {{10, 300, 50, 300}, {1200, 300, 1000, 300}, {400, 10, 400, 40}, {400, 600, 400, 480},
                          {50, 40, 50, 40}};
    for (const Case& c : cases) {
        SetUp();
        Run(Hy(1, 1) + Hy(2, 50));
        ActorX[kSelf] = c.x;
        ActorY[kSelf] = c.y;
        actOTOMO::RunCompanionAction();
        EXPECT_FLOAT_EQ(ActorX[kSelf], c.heldX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(ActorY[kSelf], c.heldY) << c.x << "," << c.y;
        TearDown();
    }
}

}  // namespace
