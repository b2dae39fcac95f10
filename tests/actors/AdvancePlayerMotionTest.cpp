// The leader's motion executor.
#include <functional>

#include "LeaderFixture.h"
#include "events/KAIWA.h"
#include "support/RecordingMixer.h"
#include "actors/modTEXTURE.h"
#include "actors/modMOVE.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"

namespace {

using namespace leadertest;
using acKYOTU::ActionFrame;
using acKYOTU::ActionState;
using acKYOTU::AdvancePlayerMotion;

// Fixture for tests that load a short script with Run and step it frame by frame. Table tests call
// SetUp and TearDown themselves around each row, on top of the calls the framework makes, so both
// must bear being run repeatedly within one test.
class Executor : public LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        // Set after the base set-up, so that every test starts in the middle of an attack; an
        // ended motion then shows as a change of this name.
        ActionState = "ATKN1";
    }
    // Runs n frames and gives the body cell drawn in each (-1: none).
    std::vector<int> Frames(int n) {
        std::vector<int> shown;
        calls.clear();
        for (int i = 0; i < n; ++i) {
            AdvancePlayerMotion();
            shown.push_back(BodyDrawn());
        }
        return shown;
    }
};

// Pins how many frames each kind of step takes, by the list of cells seen frame after frame.
TEST_F(Executor, StepTiming) {
    struct Case {
        const char* what;
        std::string script;
        std::vector<int> shown;
        bool frozen = false;
    };
    // Hy takes a cell and its duration. The opening cell loses one frame and later cells do not:
    // Hy(100, 3) then Hy(300, 2) shows 100 twice and 300 twice, and the fifth frame shows nothing.
    // The loss happens once per load: in the RET row the cell of duration 2 shows once at first,
    // then twice on the repeat. The opening MUTEKI,5 follows the same rule with four empty frames.
    const Case cases[] = {
        {"the first cell shows its duration less one frame, a voice takes no time",
         Hy(100, 3) + "VOI,a,b,c\n" + Hy(300, 2) + "END\n", {100, 100, 300, 300, -1}},
        {"a first cell of duration 1 is passed over", Hy(100, 1) + Hy(200, 2) + "END\n", {200, 200, -1}},
        {"so is one of duration 0", Hy(100, 0) + Hy(200, 2) + "END\n", {200, 200, -1}},
        {"a later cell of duration 0 shows for one frame", Hy(100, 2) + Hy(200, 0) + Hy(300, 2) + "END\n",
         {100, 200, 300, 300, -1}},
        {"an instant step first is shown for its number (a cell of no rows: nothing shows), never run",
         "MUTEKI,5\n" + Hy(200, 2) + "END\n", {-1, -1, -1, -1, 200, 200, -1}},
        {"RET repeats the motion; the repeated first cell shows its whole duration",
         Hy(100, 2) + "VOI,a,b,c\n" + Hy(300, 1) + "RET,0,0\n", {100, 300, 100, 100, 300, 100}},
        {"STOP holds the cell before it", Hy(100, 2) + "STOP\n" + Hy(300, 2), {100, 100, 100, 100, 100}},
        {"WAZAEND ends like END", Hy(100, 2) + "WAZAEND,x\n" + Hy(300, 2), {100, -1}},
        {"a frozen field holds the cell", Hy(100, 2) + Hy(200, 2) + "END\n", {100, 100, 100}, true},
    };
    for (const Case& c : cases) {
        SetUp();
        // In this table 3 is the field state that freezes the motion and 0 the one that lets it
        // run.
        hensu::FieldState = c.frozen ? 3 : 0;
        Run(c.script);
        EXPECT_EQ(Frames(static_cast<int>(c.shown.size())), c.shown) << c.what;
        // Only rows whose last frame is empty have ended; STOP, RET and the frozen row are still
        // running, with their state kept.
        if (!c.frozen && c.shown.back() == -1) {
            EXPECT_EQ(ActionState, "") << c.what << ": the motion ended";
        }
        TearDown();
    }
}

TEST_F(Executor, AnInstantStepRunsOnTheFrameItsNextCellFirstShowsAndOncePerLoad) {
    Run(Hy(100, 3) + "MUTEKI,30\n" + Hy(300, 2) + "RET,0,0\n");
    // The opening cell of duration 3 shows for two frames, so the MUTEKI behind it has not run
    // yet; the next frame runs it.
    Frames(2);
    EXPECT_EQ(NoHitTimer[1], 0);
    Frames(1);
    EXPECT_EQ(NoHitTimer[1], 30);
    // Step 2 is the MUTEKI line. Its opcode is overwritten once it has run, which is what keeps a
    // repeat from running it again.
    EXPECT_EQ(SkillStepTable[1][2].Op, FILELOAD::OpDone);
    // A round is five frames, three of 100 and two of 300, so these twelve pass the spent step
    // twice.
    Frames(12);  // the motion repeats; the executed step does not run again
    EXPECT_EQ(NoHitTimer[1], 30);
    Run(Hy(100, 3) + "MUTEKI,30\n" + Hy(300, 2) + "RET,0,0\n");
    Frames(3);
    // MUTEKI adds to the timer instead of replacing it: 30 and 30 make 60.
    EXPECT_EQ(NoHitTimer[1], 60);  // a fresh load runs it again
}

TEST_F(Executor, TheVoiceSoundsOnTheFrameTheNextCellFirstShowsUnlessAMessageWindowIsOpen) {
    testsupport::RecordingMixer mixer;
    folder.Write("def/tiavo.vrw", "RIFF");
    auto played = [&] {
        int n = 0;
        // rfind with position 0 matches only at the start of the text, so this counts the entries
        // that begin with "play ".
        for (const std::string& c : mixer.Take()) n += c.rfind("play ", 0) == 0;
        return n;
    };
    struct Case {
        int16_t talk, window;
        std::vector<int> plays;  // per frame
    };
    // Talk mode alone does not silence the voice; the open window does. The sound falls on the
    // third frame, after the two that the opening cell of duration 3 shows.
    for (const Case& c : {Case{0, 0, {0, 0, 1, 0}}, Case{1, 0, {0, 0, 1, 0}}, Case{1, 1, {0, 0, 0, 0}}}) {
        SetUp();
        hensu::TalkMode = c.talk;
        KAIWA::TalkWindows[2].Active = c.window;
        Run(Hy(100, 3) + "VOI,tiavo,tiavo,tiavo\n" + Hy(300, 9));
        // Throws away whatever the mixer recorded before the first frame, so that the counts
        // belong to the frames alone.
        mixer.Take();
        std::vector<int> plays;
        for (size_t f = 0; f < c.plays.size(); ++f) {
            AdvancePlayerMotion();
            plays.push_back(played());
        }
        EXPECT_EQ(plays, c.plays) << "talk " << c.talk << ", window " << c.window;
        // The step is spent even when the window kept it silent, so the voice does not come late
        // once the window closes.
        EXPECT_EQ(SkillStepTable[1][2].Op, FILELOAD::OpDone) << "done either way";
        // Put back by hand so that the open window does not reach the next row or another test.
        KAIWA::TalkWindows[2].Active = 0;
        TearDown();
    }
    // Done while the local mixer still exists; it is destroyed at the end of this test.
    DX3DM::ReleaseSound();
}

// With no cell anywhere in the script, the search for the next step has to give up within one call
// instead of going round forever. It reports this on stderr and ends the motion as END would.
TEST_F(Executor, AMotionWithNothingToShowIsEndedWithinTheFrame) {
    struct Case {
        const char* what;
        int16_t op;  // every step holds this opcode
        const char* state;
        const char* after;
    };
    const Case cases[] = {
        {"a script that was never loaded (all steps empty)", FILELOAD::OpNone, "ATKN1", ""},
        {"every step already carried out", FILELOAD::OpDone, "ATKLV", ""},
        {"a knock-down with nothing left gets the leader up", FILELOAD::OpDone, "DOWN", "ATKHUK"},
    };
    for (const Case& c : cases) {
        SetUp();
        // Fills the leader's whole table, so no cell left over from an earlier script can be
        // found.
        for (auto& st : SkillStepTable[1]) st.Op = c.op;
        ActionState = c.state;
        ActionFrame = 1;
        // Only the one call is captured, so the message found must come from it.
        testing::internal::CaptureStderr();
        AdvancePlayerMotion();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ActionState, c.after) << c.what;
        EXPECT_NE(err.find("no step left to show"), std::string::npos) << c.what;
        TearDown();
    }
}

// A failed load must not touch the table or the frame. The opening cell has two frames to show;
// one is used before the load and the other comes after it, and then the motion ends.
TEST_F(Executor, AMissingScriptLeavesTheRunningMotionAsItWas) {
    Run(Hy(100, 3) + "END\n");
    Frames(1);
    FILELOAD::LoadSkillScript(1, "nosuchmotion");
    EXPECT_EQ(ActionFrame, 1);
    EXPECT_EQ(Frames(2), (std::vector<int>{100, -1}));
}

// Each row runs one kind of step and looks at the state it leaves behind after the given number of
// frames.
TEST_F(Executor, InstantSteps) {
    struct Case {
        const char* what;
        std::string script;
        int frames;
        std::function<void()> check;
    };
    // The leading Hy(0, 1) is passed over as an opening cell of duration 1. Without it the step
    // under test would itself come first and be shown for its number instead of run. This way it
    // runs on the first frame.
    const Case cases[] = {
        {"ARMOR sets the blink counter", Hy(0, 1) + "ARMOR,60\n" + Hy(0, 9), 1,
         [] { EXPECT_EQ(ActorTable[1].Blink, 60); }},
        {"REGE 5 gives 300 heals", Hy(0, 1) + "REGE,5\n" + Hy(0, 9), 1, [] {
             EXPECT_EQ(RegenFlag[1], 1);
             EXPECT_EQ(RegenTimer[1], 300);
         }},
        {"MUKI turns the leader", Hy(0, 1) + "MUKI\n" + Hy(0, 9), 1, [] { EXPECT_EQ(ActorTable[1].Facing, 1); }},
        {"MUKI twice restores the facing", Hy(0, 1) + "MUKI\nMUKI\n" + Hy(0, 9), 1,
         [] { EXPECT_EQ(ActorTable[1].Facing, 0); }},
        {"ZISIN shakes the screen", Hy(0, 1) + "ZISIN,12\n" + Hy(0, 9), 1,
         [] { EXPECT_EQ(modBackHyoziH::ShakeFrames, 12); }},
        {"DAM makes the next attack row active", Hy(0, 1) + "DAM,0,80,20,20,-100,0,7,10,1,0,1,1.5,1,3,0,kiri\n" + Hy(0, 9),
         1, [] {
             // The first DAM takes row 1, and its seventh number, 7, is the time the row stays
             // active. The hit id is the state name given in SetUp.
             EXPECT_EQ(AttackRow[1], 1);
             EXPECT_EQ(AttackActiveTimer[1], 7);
             EXPECT_EQ(LastHitId[1], "ATKN1");
         }},
        {"MOVA moves the leader across at its speed", Hy(0, 1) + "MOVA,3,0,0\n" + Hy(0, 9), 3, [] {
             // Three frames at 3 pixels take the leader from 300 to 309; the frame that runs the
             // step already moves.
             EXPECT_EQ(ScriptMoveMode[1], 1);
             EXPECT_FLOAT_EQ(ActorX[1], 309);
         }},
        {"MOVB over 10 frames to 100 px ahead", Hy(0, 1) + "MOVB,0,100,0,10\n" + Hy(0, 20), 10, [] {
             // 100 pixels over 10 frames make 10 a frame, so the tenth frame arrives at 400.
             EXPECT_EQ(ScriptMoveMode[1], 2);
             EXPECT_FLOAT_EQ(ActorX[1], 400);
         }},
        {"MOVB over 0 frames gets no speed", Hy(0, 1) + "MOVB,0,100,0,0\n" + Hy(0, 20), 5, [] {
             // The distance cannot be shared out over 0 frames, so the leader stays at 300.
             EXPECT_FLOAT_EQ(MoveSpeedX[1], 0);
             EXPECT_FLOAT_EQ(ActorX[1], 300);
         }},
        {"MOVC at speed 4, then MOVEND", Hy(0, 1) + "MOVC,0,200,0,4\n" + Hy(0, 2) + "MOVEND\n" + Hy(0, 20), 4, [] {
             // Two frames at 4 pixels give 308; MOVEND on the third frame stops the move long
             // before the 200 pixels are covered.
             EXPECT_EQ(ScriptMoveMode[1], 0);
             EXPECT_FLOAT_EQ(ActorX[1], 308);  // moved on the two frames of its cell
         }},
        {"ZAN starts the trail from where the leader stands", Hy(0, 1) + "ZAN,3\n" + Hy(0, 9), 1, [] {
             EXPECT_EQ(TrailOn[1], 1);
             EXPECT_EQ(TrailLength[1], 3);
             // An entry far beyond the length of 3 is read on purpose: starting the trail fills
             // the old positions too, so no image appears at a place from an earlier trail.
             EXPECT_FLOAT_EQ(TrailX[1][100], 300);
         }},
        {"ZANEND clears it", Hy(0, 1) + "ZAN,3\nZANEND\n" + Hy(0, 9), 1, [] {
             EXPECT_EQ(TrailOn[1], 0);
             EXPECT_FLOAT_EQ(TrailX[1][100], 0);
         }},
        {"the display step's jump offset is the leader's", Hy(0, 1) + Hy(0, 9, -30), 1,
         [] { EXPECT_FLOAT_EQ(ActorJumpOffset[1], -30); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Run(c.script);
        Frames(c.frames);
        c.check();
        TearDown();
    }
}

TEST_F(Executor, ACellFarOffTheScreenIsDrawnThereWithoutStoppingTheGame) {
    // Water far below any feet: the cell far under the floor is not cut away.
    modMAP::CurrentRoom().WaterLevel = -32768;
    // The offsets are the two ends of the 16-bit range, where sums kept in 16 bits would overflow.
    // The first cell shows four of its five frames, then the second follows.
    Run(Hy(100, 5, 32767) + Hy(200, 5, -32768));
    std::vector<int> shown;
    EXPECT_NO_THROW(shown = Frames(8));
    EXPECT_EQ(shown, (std::vector<int>{100, 100, 100, 100, 200, 200, 200, 200}));
}

TEST_F(Executor, AChainStepStartsTheQueuedStepAndTheNewMotionRunsAtOnce) {
    Script("tiawaz2", Hy(700, 4) + "END\n");
    // The second script goes in beforehand, under the name the queue gives below.
    FILELOAD::PreloadSkillScript(2, "tiawaz2", 1);
    Run(Hy(100, 2) + "REN\n" + Hy(300, 2) + "END\n");
    acKYOTU::QueuedState = "ATKN2";
    acKYOTU::QueuedMotion = "tiawaz2";
    // The first script shows its cell once; on the second frame REN switches over and 700 shows in
    // that same frame. Cell 300 never appears.
    EXPECT_EQ(Frames(2), (std::vector<int>{100, 700}));
    EXPECT_EQ(ActionState, "ATKN2");
    // The queue is emptied as it is used, so a later REN does not start the same motion again.
    EXPECT_EQ(acKYOTU::QueuedState, "");
    // with nothing queued the motion goes on
    Run(Hy(100, 2) + "REN\n" + Hy(300, 2) + "END\n");
    EXPECT_EQ(Frames(2), (std::vector<int>{100, 300}));
}

// The third value of Hy is a jump offset. The new script's cell has none, so without the fold the
// leader would drop 40 pixels at the change; moving -40 into the height keeps the leader in the
// air.
TEST_F(Executor, RenmoFoldsTheJumpOffsetIntoTheHeightBeforeItLoads) {
    Script("tiawaz20", Hy(700, 4) + "END\n");
    Run(Hy(100, 2, -40) + "RENMO\n" + Hy(300, 2) + "END\n");
    acKYOTU::QueuedState = "ATKLV";
    acKYOTU::QueuedMotion = "tiawaz20";
    Frames(1);
    EXPECT_FLOAT_EQ(ActorJumpOffset[1], -40);
    EXPECT_EQ(Frames(1), std::vector<int>{700});
    EXPECT_FLOAT_EQ(ActorHeight[1], -40);
    EXPECT_EQ(ActionState, "ATKLV");
}

TEST_F(Executor, ChainContinuesInTheNamedScript) {
    Script("next", Hy(700, 2) + "END\n");
    Run(Hy(100, 2) + "CHAIN,next\n" + Hy(300, 2));
    // CHAIN needs nothing queued. Cell 700 gets its full two frames although it opens its script,
    // because it is reached in the middle of a motion.
    EXPECT_EQ(Frames(4), (std::vector<int>{100, 700, 700, -1}));
}

// Four enemies, of which only slot 5 meets every condition: 6 was hit by the earlier row, 7
// resists and 8 has its launch state at -1.
TEST_F(Executor, ParalysisStepAffectsOnlyTheEnemiesHitByTheCurrentRow) {
    const std::string dam = "DAM,0,80,20,20,-100,0,7,10,1,0,1,1.5,1,3,0,";
    Run(Hy(0, 1) + dam + "a\n" + dam + "b\n" + Hy(0, 2) + "MAHI,100,90\n" + Hy(0, 9));
    Frames(1);
    // The first frame runs both DAM lines, making row 2 current. The hit ids below are built on
    // that, so the test stops here if it fails.
    ASSERT_EQ(AttackRow[1], 2);
    for (int k = 5; k <= 8; ++k) {
        ActorTable[k].State = 1;
        LastHitId[k] = FILELOAD::AttackId(1, 2);  // hit by the current row
    }
    LastHitId[6] = FILELOAD::AttackId(1, 1);  // by the earlier row
    ActorTable[7].Resist[2] = 100;            // resists every roll
    LaunchState[8] = -1;
    // The cell of duration 2 has one frame left; MAHI runs on the second of these.
    Frames(2);
    EXPECT_EQ(ParalysisFlag[5], 1);
    EXPECT_EQ(ParalysisTimer[5], 90);
    EXPECT_EQ(ParalysisFlag[6], 0);
    EXPECT_EQ(ParalysisFlag[7], 0);
    EXPECT_EQ(ParalysisFlag[8], 0);
}

TEST_F(Executor, TrailDrawsOneAfterimageEveryFiveAges) {
    struct Case {
        int length;
        int drawn;
    };
    // One image more than the length: 9 gives ten, and even 0 gives one.
    for (const Case& c : {Case{9, 10}, Case{12, 13}, Case{0, 1}}) {
        SetUp();
        // A first cell of duration 0 is passed over, so ZAN runs and the trail is drawn within the
        // single frame below.
        Run(Hy(100, 0) + "ZAN," + std::to_string(c.length) + "\n" + Hy(200, 100));
        AdvancePlayerMotion();
        EXPECT_EQ(AfterimagesDrawn(), c.drawn) << "length " << c.length;
        TearDown();
    }
}

TEST_F(Executor, WeaponPoseStepsBesideTheCellsAndStandsStillOnTheStopFrames) {
    Run(Hy(100, 3) + "STOP\n" + "WY,0,1,10,0,0.5,2\nWY,0,0,20,0,0.5,2\nWY,0,0,30,0,0.5,2\n");
    std::vector<int> x, layer;
    for (int i = 0; i < 8; ++i) {
        AdvancePlayerMotion();
        x.push_back(acKYOTU::PlayerWeaponX);
        layer.push_back(acKYOTU::PlayerWeaponLayer);
    }
    // Each pose lasts 2. The first loses a frame as an opening cell does, and the second stays for
    // three because the cells reach STOP beneath it on the third frame. With no pose after it, the
    // last one holds.
    EXPECT_EQ(x, (std::vector<int>{10, 20, 20, 20, 30, 30, 30, 30}));
    // The second field of WY reads the other way round from the layer: 1 gives layer 0 and 0 gives
    // layer 1.
    EXPECT_EQ(layer, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(Executor, AKnockDownMotionEndsInTheGetUpOrTheGameOver) {
    struct Case {
        int16_t lives;
        const char* after;
        int32_t hp;
    };
    // With a life left the leader gets up with 300 hit points; with none the state turns to SIN
    // and they read 80.
    for (const Case& c : {Case{1, "ATKHUK", 300}, Case{0, "SIN", 80}}) {
        SetUp();
        hensu::Lives = c.lives;
        Run(Hy(100, 2) + "END\n");
        // Set after the script is loaded; the same END that clears an attack's state leads on from
        // this one.
        ActionState = "DOWN";
        Frames(2);
        EXPECT_EQ(ActionState, c.after) << "lives " << c.lives;
        EXPECT_EQ(ActorTable[1].Hp, c.hp) << "lives " << c.lives;
        TearDown();
    }
}

}  // namespace
