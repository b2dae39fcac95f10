// The first playable character: input, chains and charge, walking, the
// cycles, the jump poses, statuses and the floor hazard.
#include "LeaderFixture.h"
#include "actors/actTIAL.h"
#include "combat/modDAMAGE.h"
#include "screens/modCASTSET.h"

namespace {

using namespace leadertest;
using namespace acKYOTU;

// Fixture for the tests that drive the leader in slot 1 through ActInput and ActMain. Many tests
// loop over a table of cases and call SetUp and TearDown by hand in each round, on top of the
// calls gtest makes around the body. Both therefore have to stand being run twice in a row, and
// anything a case sets must come after its SetUp.
class Tia : public LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        // A gauge of 200 is enough for the guard, the cancel, the back-step and the queued air
        // attack, so a case about a shortage has to lower it itself.
        ActionGauge[1] = 200;
        // Each stub script carries its own number in its first step, so a test can tell from the
        // loaded steps which script was taken.
        Script("tiawaz20b", Hy(2020, 30) + "END\n");
        Script("tiawaz21b", Hy(2121, 30) + "END\n");
        Script("tiawazJ1", Hy(1111, 30) + "END\n");
        Script("tiawazJ2", Hy(2222, 30) + "END\n");
        Script("tiaback", Hy(3333, 30) + "END\n");
        Script("tiawaz1", Hy(101, 30) + "REN\n" + Hy(102, 30) + "END\n");
        // Has to follow the Script call for "tiawaz1", whose text it loads ahead. The chain test
        // then finds 101, the number of its first step, in SkillStepTable.
        FILELOAD::PreloadSkillScript(1, "tiawaz1", 1);
    }
};

// Holds the charge key for a number of frames and checks which level the release gives. The
// expected levels follow frames / 40 + 1, with the fraction dropped: 39 gives 1, 40 gives 2, 159
// gives 4. With two stages a hold of 100 is cut to 70, and 70 / 40 + 1 is still 2.
TEST_F(Tia, ChargeLevels) {
    // tia's charge slots 1 to 5 hold techniques 1, 2, 1, 1, 1: "tiawaz20",
    // "tiawaz21", "tiawaz20", ...
    struct Case {
        int16_t stages;
        int frames;
        // Paralysis halves what a frame adds, so 100 frames count as 50 and reach level 2 without
        // touching the cut.
        bool paralysed;
        int level;
    };
    const Case cases[] = {
        {2, 1, false, 1},  {2, 39, false, 1},  {2, 40, false, 2},  // exactly 40 is level 2
        {2, 79, false, 2}, {2, 100, false, 2},                     // above 80: cut to 70
        {2, 80, false, 2},  // a release on the top of the stages is cut too: no level past them
        {3, 130, false, 3}, {5, 159, false, 4}, {5, 199, false, 5}, {5, 230, false, 5},
        {2, 1, true, 1},   {2, 100, true, 2},  // 0.5 a frame while paralysed: 50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stages " + std::to_string(c.stages) + ", " + std::to_string(c.frames) + " frames" +
                     (c.paralysed ? ", paralysed" : ""));
        // A fresh state for each row, since the row before has raised the use counts and marked
        // its level as used. The stage count and the paralysis below would be lost if they were
        // set before it.
        SetUp();
        FILESYSTEM::CastTable[1].ChargeStages = c.stages;
        ParalysisFlag[1] = c.paralysed ? 1 : 0;
        Records::CastRecord& tia = FILESYSTEM::CastTable[1];
        const int tech = tia.SlotTech[c.level];
        // Read before the hold, because the release itself raises the count by 2.
        const int16_t use = tia.TechUse[tech];
        HoldFor(kX, c.frames);
        EXPECT_EQ(ActionState, "ATKLV");
        // Started from a stand, the technique runs its script with a "b" at the end: level 2 holds
        // technique 2, so "tiawaz21b" is expected. Released during a chain it is queued without
        // the "b", as the next test shows.
        EXPECT_EQ(QueuedMotion, tia.TechKey[tech] + "b");
        EXPECT_EQ(modCASTSET::TechniqueUsed[c.level], 1);
        EXPECT_EQ(tia.TechUse[tech], use + 2);
        EXPECT_EQ(ChargeMeter, 0);
        TearDown();
    }
}

// Releases a charge in states other than standing. In the air it turns into J-ATK1, with
// "tiawazJ2" for 50 frames and "tiawazJ1" for 90. During a chain step it waits as the queued step.
// In the guard, when hurt or when down, it is dropped and the queue stays as it was. The meter
// ends at 0 in each row.
TEST_F(Tia, AChargeReleasedInEachState) {
    struct Case {
        const char* state;
        int frames;
        bool levelUsed;
        const char* stateAfter;
        const char* queuedState;
        const char* queuedMotion;
    };
    const Case cases[] = {
        {"JUMP", 50, false, "J-ATK1", "", "tiawazJ2"},
        {"JUMB", 40, false, "JUMB", "", ""},  // 40 or less starts nothing
        {"JUMB", 90, false, "J-ATK1", "", "tiawazJ1"},  // two stages: 90 is cut to 70
        {"J-ATK1", 50, false, "J-ATK1", "", "tiawazJ2"},
        {"J-ATK1", 30, false, "J-ATK1", "", ""},
        {"ATKN2", 50, false, "ATKN2", "ATKLV", "tiawaz21"},  // the technique waits for the next REN
        {"ATKN2", 50, true, "ATKN2", "", ""},                // a used level drops the queued step
        {"DEF", 50, false, "DEF", "ATKN3", ""},
        {"DAM", 50, false, "DAM", "ATKN3", ""},
        {"DOWN", 50, false, "DOWN", "ATKN3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + ", " + std::to_string(c.frames) + " frames");
        SetUp();
        ActorHeight[1] = -100;  // in the air: the guard is not broken by the ground
        Airborne = 1;
        ActionState = c.state;
        // A queued step set in advance separates three outcomes: left alone it stays ATKN3,
        // replaced it becomes ATKLV, dropped it is empty.
        QueuedState = "ATKN3";
        QueuedMotion.clear();
        // Index 2, because the 50 frames of the chain rows give level 50 / 40 + 1 = 2. Marking
        // another level would leave the release unaffected.
        modCASTSET::TechniqueUsed[2] = c.levelUsed ? 1 : 0;
        Press(kC);  // keeps a guard up
        HoldFor(kX, c.frames);
        EXPECT_EQ(ActionState, c.stateAfter);
        // For the air rows the queued state is not compared; their outcome is read from the action
        // state and the queued motion.
        if (std::string(c.state) != "JUMP" && std::string(c.state) != "JUMB" &&
            std::string(c.state) != "J-ATK1") {
            EXPECT_EQ(QueuedState, c.queuedState);
        }
        EXPECT_EQ(QueuedMotion, c.queuedMotion);
        EXPECT_EQ(ChargeMeter, 0);
        TearDown();
    }
}

// One tap of the attack key in each state. From a stand or a recovery it starts ATKN1 at once.
// During step n it queues step n + 1 and its script, so ATKN4 gives ATKN5 and "tiawaz5", and ATKN5
// queues nothing.
TEST_F(Tia, TheAttackKeyStartsAndQueuesTheChain) {
    struct Case {
        const char* state;
        bool jumpHeld;
        const char* stateAfter;
        const char* queuedState;
        const char* queuedMotion;
    };
    const Case cases[] = {
        {"", false, "ATKN1", "", ""},
        {"ID", false, "ATKN1", "", ""},
        {"ATKREC", false, "ATKN1", "", ""},
        {"ATKLV", false, "ATKLV", "ATKN1", "tiawaz1"},
        {"ATKN1", false, "ATKN1", "ATKN2", "tiawaz2"},
        {"ATKN4", false, "ATKN4", "ATKN5", "tiawaz5"},
        {"ATKN5", false, "ATKN5", "", ""},  // the chain ends
        {"JUMP", false, "J-ATK1", "", ""},  // the air attack starts at once
        {"JUMP", true, "JUMP", "J-ATK1", "tiawazJ1"},  // holding jump with gauge above 80 queues it
        {"DEF", false, "DEF", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.state + "\"" + (c.jumpHeld ? " holding jump" : ""));
        SetUp();
        ActionState = c.state;
        if (c.state == std::string("JUMP")) {
            ActorHeight[1] = -100;
            Airborne = 1;
            // With the latch at 1 the jump key counts as already held, so the Press(kV) below is
            // no new jump press. The gauge of 200 from SetUp puts the second JUMP row above the 80
            // it needs.
            JumpKeyLatch = 1;  // held since the take-off
        }
        if (c.state == std::string("DEF")) Press(kC);
        if (c.jumpHeld) Press(kV);
        Tap(kZ);
        EXPECT_EQ(ActionState, c.stateAfter);
        EXPECT_EQ(QueuedState, c.queuedState);
        EXPECT_EQ(QueuedMotion, c.queuedMotion);
        // Picks the rows in which the tap started the chain. The row that begins in ATKN1 also
        // ends there, but it queues the next step and starts nothing.
        if (std::string(c.stateAfter) == "ATKN1" && std::string(c.state) != "ATKN1") {
            EXPECT_EQ(SkillStepTable[1][1].P3, 101) << "the preloaded first step";
        }
        TearDown();
    }
}

// The key acts on the change from up to down. The second pass with the key still down must leave
// the queue empty, and a new press after a release queues ATKN2.
TEST_F(Tia, TheAttackActsOncePerPress) {
    Press(kZ);
    actTIAL::ActInput();
    EXPECT_EQ(ActionState, "ATKN1");
    actTIAL::ActInput();
    EXPECT_EQ(QueuedState, "") << "a held key queues nothing";
    Release(kZ);
    // One pass with the key up lies between the two presses. Without it the input code would see
    // the key down throughout and take the tap for the same hold.
    actTIAL::ActInput();
    Tap(kZ);
    EXPECT_EQ(QueuedState, "ATKN2");
}

// Heights count upwards as negative numbers, so a negative FallSpeed rises. With the water level
// at 50, above the ground at 0, the take-off is weaker: -9 where the dry room gives -12.
TEST_F(Tia, JumpTakeOff) {
    for (int16_t water : {-400, 50}) {
        SetUp();
        modMAP::CurrentRoom().WaterLevel = water;
        Press(kV);
        actTIAL::ActInput();
        EXPECT_EQ(ActionState, "JUMP");
        EXPECT_EQ(Airborne, 1);
        EXPECT_EQ(FallSpeed, water > 0 ? -9 : -12) << "water " << water;
        TearDown();
    }
}

// Tests the gauge limits on both sides and what each move takes. The guard needs more than 70 and
// costs nothing. The ground recovery leaves 0 of 71, the cancel takes 170 (200 to 30) and the
// back-step 150 (151 to 1). Only ActInput runs here, because ActMain refills the gauge and would
// blur the sums.
TEST_F(Tia, GaugePaidMoves) {
    struct Case {
        const char* what;
        const char* state;
        double gauge;
        float height;  // feet height; the ground is at 0
        int key;
        const char* after;
        double gaugeAfter;
    };
    const Case cases[] = {
        {"guard", "", 71, 0, kC, "DEF", 71},
        {"no guard at 70", "", 70, 0, kC, "", 70},
        {"ground recovery", "DAM", 71, 0, kV, "ATKREC", 0},
        {"no ground recovery at 70", "DAM", 70, 0, kV, "DAM", 70},
        {"cancel", "ATKN2", 200, 0, kV, "", 30},
        {"no cancel in the air", "ATKN2", 200, -20, kV, "ATKN2", 200},
        {"no cancel of a recovery", "ATKREC", 200, 0, kV, "ATKREC", 200},
        {"back-step", "DEF", 151, 0, kV, "ATKREC", 1},
        {"no back-step at 150", "DEF", 150, 0, kV, "DEF", 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ActionState = c.state;
        ActionGauge[1] = c.gauge;
        ActorHeight[1] = c.height;
        // The guard lasts while its key is held, so without this press the back-step rows would
        // not be tried from DEF.
        if (std::string(c.state) == "DEF") Press(kC);
        Press(c.key);
        actTIAL::ActInput();
        EXPECT_EQ(ActionState, c.after);
        EXPECT_DOUBLE_EQ(ActionGauge[1], c.gaugeAfter);
        TearDown();
    }
}

// After the cancel 400 - 170 = 230 is left, more than the 150 of a back-step. It is therefore the
// latch and not the gauge that must stop the second move while the jump key stays down.
TEST_F(Tia, TheCancelDoesNotAlsoBackStepOnTheSameHold) {
    ActionState = "ATKN1";
    ActionGauge[1] = 400;
    Press(kV);
    actTIAL::ActInput();
    EXPECT_EQ(ActionState, "");
    EXPECT_EQ(JumpKeyLatch, 2);
    Press(kC);
    actTIAL::ActInput();  // the guard goes up while the jump key is still held
    // The first pass raises the guard; the second is the one that starts in DEF and could take the
    // held jump key for a back-step.
    actTIAL::ActInput();
    EXPECT_EQ(ActionState, "DEF");
    EXPECT_DOUBLE_EQ(ActionGauge[1], 230);
}

// A leader thrown into the air recovers with the jump key: the launch is stopped, an ordinary jump
// with an upward speed of -11 takes its place, and the gauge of 71 is used up.
TEST_F(Tia, AirRecovery) {
    ActionState = "J-DAM";
    LaunchState[1] = 1;
    LaunchSpeed[1] = -4;
    ActorHeight[1] = -31;
    ActionGauge[1] = 71;
    Press(kV);
    actTIAL::ActInput();
    EXPECT_EQ(ActionState, "JUMP");
    EXPECT_EQ(FallSpeed, -11);
    EXPECT_EQ(LaunchSpeed[1], 0);
    EXPECT_EQ(ActionGauge[1], 0);
}

TEST_F(Tia, DirectionsAndFacing) {
    struct Case {
        const char* state;
        std::vector<int> keys;
        // 1 is right and 0 is left. The leader starts out facing left, so a 0 after pressing Right
        // means that the turn was refused.
        int16_t facingAfter;
    };
    const Case cases[] = {
        {"", {sys::VK_RIGHT}, 1},
        {"ID", {sys::VK_LEFT}, 0},
        {"DEF", {sys::VK_RIGHT}, 1},
        {"", {sys::VK_LEFT, sys::VK_RIGHT}, 0},  // Left is read after Right
        {"JUMP", {sys::VK_RIGHT}, 0},            // no turning in the air
        {"ATKN1", {sys::VK_RIGHT}, 0},           // nor during a motion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        SetUp();
        ActionState = c.state;
        if (std::string(c.state) == "DEF") Press(kC);
        for (int k : c.keys) Press(k);
        actTIAL::ActInput();
        EXPECT_EQ(ActorTable[1].Facing, c.facingAfter);
        TearDown();
    }
}

// Feeds the stick and buttons through the joystick state, with no key pressed, and expects the
// flags and actions the keyboard would give.
TEST_F(Tia, TheGamePadDrivesTheSameActions) {
    // The button settings are static and outlive the test, so they are kept here and put back at
    // the end. The EXPECT checks in between do not leave the function when they fail, so the
    // restoring lines are still reached.
    const int16_t attack = ConfigFile::PadButtonAttackZ, jump = ConfigFile::PadButtonJump,
                  menu = ConfigFile::PadButtonMenu;
    ConfigFile::PadButtonAttackZ = 2;
    ConfigFile::PadButtonJump = 3;
    ConfigFile::PadButtonMenu = 4;
    // A large x reads as right and a small y as up. A button counts as pressed at 128 and as
    // released at 0.
    FormVM::JoyState.x = 8000;
    FormVM::JoyState.y = 2000;
    FormVM::JoyState.buttons[2] = 128;
    actTIAL::ActInput();
    EXPECT_EQ(HeldRight, 1);
    EXPECT_EQ(HeldUp, 1);
    EXPECT_EQ(ActorTable[1].Facing, 1);
    EXPECT_EQ(ActionState, "ATKN1");
    FormVM::JoyState.buttons[2] = 0;
    FormVM::JoyState.buttons[3] = 128;
    // The jump button pressed during ATKN1 would be a cancel, as the gauge is full enough for one.
    // Clearing the state makes it a jump from a stand.
    ActionState.clear();
    actTIAL::ActInput();
    EXPECT_EQ(ActionState, "JUMP");
    ConfigFile::PadButtonAttackZ = attack;
    ConfigFile::PadButtonJump = jump;
    ConfigFile::PadButtonMenu = menu;
}

// While the leader is hurt, a pass with the menu key down leaves the confirm latch at 1. Back in a
// stand with the key up, the next pass clears it.
TEST_F(Tia, TheMenuKeyIsIgnoredWhileHurtAndNothingIsReadOnTheFirstFrameInARoom) {
    hensu::ConfirmLatch = 1;
    ActionState = "DAM";
    Press(sys::VK_ESCAPE);
    actTIAL::ActInput();
    Release(sys::VK_ESCAPE);
    EXPECT_EQ(hensu::ConfirmLatch, 1);
    ActionState.clear();
    actTIAL::ActInput();
    EXPECT_EQ(hensu::ConfirmLatch, 0);

    // Set by hand so that a pass which only cleared the held flags would also show. On the entry
    // frame ActInput must leave both flags alone: the old Left stays and the pressed Right is not
    // taken up.
    HeldLeft = 1;
    modMAP::RoomEntryFrame = 1;
    Press(sys::VK_RIGHT);
    actTIAL::ActInput();
    EXPECT_EQ(HeldLeft, 1);
    EXPECT_EQ(HeldRight, 0);
}

using TiaMain = Tia;

// TiaMain is another name for the same fixture, under which gtest lists these tests as a group of
// their own. ActInput turns the keys into held flags and ActMain takes the step from them: 6
// sideways, 4 in depth, and 5 with 4 on a diagonal. Left wins over Right and Up over Down.
TEST_F(TiaMain, Walking) {
    struct Case {
        std::vector<int> keys;
        float dx, dy;
    };
    using sys::VK_DOWN, sys::VK_LEFT, sys::VK_RIGHT, sys::VK_UP;
    const Case cases[] = {
        {{VK_LEFT, VK_UP}, -5, -4},   {{VK_LEFT, VK_DOWN}, -5, 4}, {{VK_LEFT}, -6, 0},
        {{VK_RIGHT, VK_UP}, 5, -4},   {{VK_RIGHT, VK_DOWN}, 5, 4}, {{VK_RIGHT}, 6, 0},
        {{VK_UP}, 0, -4},             {{VK_DOWN}, 0, 4},           {{VK_LEFT, VK_RIGHT}, -6, 0},
        {{VK_LEFT, VK_UP, VK_DOWN}, -5, -4}, {{}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        SetUp();
        for (int k : c.keys) Press(k);
        actTIAL::ActInput();
        actTIAL::ActMain();
        // The fixture places the leader at (300, 300), so a step of -6 ends at 294.
        EXPECT_FLOAT_EQ(ActorX[1], 300 + c.dx);
        EXPECT_FLOAT_EQ(ActorY[1], 300 + c.dy);
        EXPECT_EQ(ActionState, c.keys.empty() ? "" : "ID");
        TearDown();
    }
}

TEST_F(TiaMain, AFasterCharacterWalksFurtherRoundedHalfToEven) {
    // KnockbackResist serves as the factor on the walking step. 7.5 lies halfway between 7 and 8
    // and goes to the even one; 6.5 would go to 6.
    ActorTable[1].KnockbackResist = 1.25f;  // 6 x 1.25 = 7.5 -> 8; 4 x 1.25 = 5
    Press(sys::VK_RIGHT);
    actTIAL::ActInput();
    actTIAL::ActMain();
    EXPECT_FLOAT_EQ(ActorX[1], 308);
    // Right has to be up before Down is tested, or the step would be the diagonal one.
    Release(sys::VK_RIGHT);
    Press(sys::VK_DOWN);
    actTIAL::ActInput();
    actTIAL::ActMain();
    EXPECT_FLOAT_EQ(ActorY[1], 305);
}

TEST_F(TiaMain, ReleasingTheDirectionsStandsInTheSameFrame) {
    Press(sys::VK_UP);
    for (int i = 0; i < 3; ++i) {
        actTIAL::ActInput();
        actTIAL::ActMain();
        EXPECT_EQ(ActionState, "ID");
    }
    // Three frames of 4 pixels upwards: 300 - 12 = 288.
    EXPECT_FLOAT_EQ(ActorY[1], 288);
    Release(sys::VK_UP);
    // Drops the draw calls of the walk, so that the cell looked at below comes from the frame of
    // the release.
    calls.clear();
    actTIAL::ActInput();
    actTIAL::ActMain();
    EXPECT_EQ(ActionState, "");
    EXPECT_EQ(BodyDrawn() % 80, 0) << "a stand cell";
}

// Starts a cycle at a given frame and tick and records the cell drawn in each following frame. A
// stand cell is the frame times 80. From frame 1 with tick 20 the cycle turns at once to frame 2
// (160), holds it for four ticks and goes on to frame 3 (240). From frame 9 with tick 3 the next
// tick is the fourth, and the cycle wraps to frame 0.
TEST_F(TiaMain, Cycles) {
    struct Case {
        const char* state;
        int16_t frame, tick;
        std::vector<int> cells;
    };
    const Case cases[] = {
        // the stand cycle turns every 4 ticks; frame 1 after an action, turned at once
        {"", 1, 20, {160, 160, 160, 160, 240}},
        {"", 9, 3, {0, 0}},
        // the guard: frame 0 shows once, then two ticks a frame, 9 goes back to 6
        {"DEF", 0, 0, {800, 576, 576, 640, 640, 704}},
        {"DEF", 8, 1, {832, 832, 832}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.state + "\" from frame " + std::to_string(c.frame));
        SetUp();
        ActionState = c.state;
        ActionFrame = c.frame;
        ActionTick = c.tick;
        // ActInput runs in each round of the loop below and would end the guard if its key were
        // up.
        if (std::string(c.state) == "DEF") Press(kC);
        std::vector<int> cells;
        calls.clear();
        for (size_t i = 0; i < c.cells.size(); ++i) {
            actTIAL::ActInput();
            actTIAL::ActMain();
            cells.push_back(BodyDrawn());
        }
        EXPECT_EQ(cells, c.cells);
        TearDown();
    }
}

// The gauge stops at exactly 200 and at exactly 0. Reaching 0 in DEF ends the guard in the same
// ActMain call.
TEST_F(TiaMain, TheGaugeFillsDrainsInTheGuardAndBreaksIt) {
    ActionGauge[1] = 199.8;
    actTIAL::ActMain();
    EXPECT_DOUBLE_EQ(ActionGauge[1], 200) << "held at the cap";
    ActionGauge[1] = 0.5;
    ActionState = "DEF";
    actTIAL::ActMain();
    EXPECT_DOUBLE_EQ(ActionGauge[1], 0);
    EXPECT_EQ(ActionState, "");
}

// With a direction held, the cell depends on whether it points the way the leader faces and, for
// the forward pose, on the fall speed. Without one, the fall speed alone picks a cell in row 640,
// from 448 at -4 to 768 at 6. Close to the ground both sets change: a fall of 4 gives cell 240 at
// height -40 instead of 400, and a fall of 6 gives 832 at -25 instead of 768.
TEST_F(TiaMain, JumpPoses) {
    // Drawn on a frozen field: neither gravity nor drift changes the case.
    struct Case {
        int16_t facing;
        std::vector<int> keys;
        double fall;
        float height;
        int cellX, cellY;
    };
    using sys::VK_LEFT, sys::VK_RIGHT, sys::VK_UP;
    const Case cases[] = {
        {0, {VK_LEFT}, 0, -200, 320, 128},          {0, {VK_LEFT}, 2, -200, 240, 128},
        {0, {VK_LEFT}, 4, -200, 400, 128},          {0, {VK_LEFT}, 4, -40, 240, 128},  // near the ground
        {0, {VK_RIGHT}, 0, -200, 480, 0},           {1, {VK_LEFT}, 0, -200, 480, 0},
        {0, {VK_RIGHT, VK_UP}, 0, -200, 320, 128},  // forward wins over back
        {1, {VK_RIGHT}, 0, -200, 320, 128},
        {0, {}, -4, -200, 448, 640},                {0, {}, -2, -200, 512, 640},
        {0, {}, 0, -200, 576, 640},                 {0, {}, 2, -200, 640, 640},
        {0, {}, 3, -200, 704, 640},                 {0, {}, 6, -200, 768, 640},
        {0, {}, 6, -25, 832, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("facing " + std::to_string(c.facing) + ", fall " + std::to_string(c.fall) + ", height " +
                     std::to_string(c.height));
        SetUp();
        ActionState = "JUMP";
        Airborne = 1;
        ActorTable[1].Facing = c.facing;
        FallSpeed = c.fall;
        ActorHeight[1] = c.height;
        for (int k : c.keys) Press(k);
        actTIAL::ActInput();
        // Set again after the input pass, so that forward and back are judged by the facing of the
        // row.
        ActorTable[1].Facing = c.facing;
        // Frozen after ActInput, so the keys are read on a running field and only the drawing
        // happens on a frozen one.
        hensu::FieldState = 3;
        SkillStepTable[1][ActionFrame].P2 = 128;  // as the cycle's first turn left it
        calls.clear();
        actTIAL::ActJump();
        ExpectBodyCell(c.cellX, c.cellY);
        TearDown();
    }
}

TEST_F(TiaMain, AJumpRisesFallsAndLands) {
    Press(kV);
    actTIAL::ActInput();
    Release(kV);
    float top = 0;
    int frames = 0;
    // The limit of 200 frames ends the loop if the leader does not land; the checks below then
    // fail instead of the test hanging.
    while (ActionState == "JUMP" && frames < 200) {
        actTIAL::ActInput();
        actTIAL::ActMain();
        top = std::min(top, ActorHeight[1]);
        ++frames;
    }
    EXPECT_EQ(ActionState, "");
    EXPECT_EQ(Airborne, 0);
    EXPECT_FLOAT_EQ(ActorHeight[1], 0);
    EXPECT_FLOAT_EQ(top, -138);  // -11.5 -11 ... -0.5: 138 pixels up
    // The speed after frame n is -12 + 0.5 n. After 47 frames the steps add up to -12 x 47 + 0.5 x
    // 1128 = 0, back at ground height, and the 48th frame goes below it and lands.
    EXPECT_EQ(frames, 48);
}

// One HP is lost each time the counter reaches the interval of 3 frames. The 2 HP therefore last
// for two full rounds, and the second ends in the collapse.
TEST_F(TiaMain, FloorHazard) {
    Script("tiadowOTO", Hy(5555, 100));
    // The grid counts ground upwards as positive, while ActorHeight counts it as negative. A
    // ground of -20 therefore goes with feet at +20, which is below the hazard level of 0.
    for (auto& column : modMAP::HeightGrid) column.fill(-20);
    ActorHeight[1] = 20;
    ActorGround[1] = -20;
    modMAP::CurrentRoom().HazardDepth = 0;  // the hazard level is height 0
    modMAP::CurrentRoom().HazardInterval = 3;
    ActorTable[1].Hp = 2;
    for (int i = 0; i < 3; ++i) actTIAL::ActMain();
    EXPECT_EQ(ActorTable[1].Hp, 1);
    EXPECT_EQ(FieldHud::HpFlashTimer, 5);
    // 5 outlasts the three frames that follow, so none of them is counted.
    NoHitTimer[1] = 5;
    for (int i = 0; i < 3; ++i) actTIAL::ActMain();
    EXPECT_EQ(ActorTable[1].Hp, 1) << "the counter stops while the leader cannot be hit";
    NoHitTimer[1] = 0;
    for (int i = 0; i < 3; ++i) actTIAL::ActMain();
    EXPECT_EQ(ActorTable[1].Hp, 0);
    EXPECT_EQ(ActionState, "DOWN") << "collapsed";
    EXPECT_EQ(hensu::Lives, 0);
}

// The counter carries over between rooms, so it can already be past the new interval. With 70
// against 50 the hit must come on the next frame; a test for equality would miss it and count on.
TEST_F(TiaMain, AFloorHazardCounterAboveTheRoomsIntervalHitsAtOnce) {
    for (auto& column : modMAP::HeightGrid) column.fill(-20);
    ActorHeight[1] = 20;
    ActorGround[1] = -20;
    modMAP::CurrentRoom().HazardDepth = 0;
    modMAP::CurrentRoom().HazardInterval = 50;
    FloorDamageCounter = 70;  // counted in a room of a longer interval
    actTIAL::ActMain();
    // One HP off the 80 that the fixture gives.
    EXPECT_EQ(ActorTable[1].Hp, 79);
    EXPECT_EQ(FloorDamageCounter, 0);
}

// The timer of 3 runs out in the third ActMain call. Until then the leader is held in DOWN;
// afterwards it gets up with ATKREV on the ground or goes into JUMP in the air, with 50 frames in
// which it cannot be hit.
TEST_F(TiaMain, TheEndOfAParalysis) {
    Script("tiahuk1", Hy(4444, 30) + "END\n");
    struct Case {
        float height;
        const char* after;
        double fall;
        double launch;
    };
    for (const Case& c : {Case{0, "ATKREV", 0, 0}, Case{-100, "JUMP", -6, -5}}) {
        SCOPED_TRACE(c.after);
        SetUp();
        ActorHeight[1] = c.height;
        ActionGauge[1] = 100;
        Script("tiadow1", Hy(6666, 100));
        FILELOAD::LoadSkillScript(1, "tiadow1");
        ParalysisFlag[1] = 1;
        ParalysisTimer[1] = 3;
        actTIAL::ActMain();
        EXPECT_EQ(ActionState, "DOWN");
        // Taken after the first frame, so the comparison covers just the frame in which Left is
        // held.
        const float x = ActorX[1];
        Press(sys::VK_LEFT);
        actTIAL::ActInput();
        actTIAL::ActMain();
        EXPECT_EQ(ActionState, "DOWN");
        EXPECT_FLOAT_EQ(ActorX[1], x) << "a paralysed leader does not walk";
        // ActMain adds to the gauge of a free leader, so an unchanged 100 shows that the gain is
        // held back.
        EXPECT_DOUBLE_EQ(ActionGauge[1], 100) << "nor gains gauge";
        Release(sys::VK_LEFT);
        actTIAL::ActMain();
        EXPECT_EQ(ParalysisFlag[1], 0);
        EXPECT_EQ(NoHitTimer[1], 50);
        EXPECT_EQ(ActionState, c.after);
        if (c.height < 0) {
            EXPECT_EQ(LaunchSpeed[1], c.launch);
        }
        TearDown();
    }
}

// A plain collapse lies still in one cell. With PlayerBlownDown set, height and launch speed
// choose the cell: in the air the column grows from 400 to 768 as the speed goes from -6 to 3, and
// on the ground it is 640 in row 832.
TEST_F(TiaMain, HitAndCollapsePoses) {
    struct Case {
        const char* what;
        const char* state;
        int16_t blownDown;
        float height;
        double launch;
        int cellX, cellY;
    };
    const Case cases[] = {
        {"a plain fall lies still", "SIN", 0, 0, 0, 0, 128},
        {"flung up fast", "SIN", 1, -200, -6, 400, 768},
        {"rising slowly", "SIN", 1, -200, -3, 500, 768},
        {"at the top", "SIN", 1, -200, 0.5, 640, 768},
        {"falling", "SIN", 1, -200, 3, 768, 768},
        {"a blow on the ground", "SIN", 1, 0, 0, 640, 832},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ActionState = c.state;
        modDAMAGE::PlayerBlownDown = c.blownDown;
        ActorHeight[1] = c.height;
        LaunchSpeed[1] = c.launch;
        hensu::FieldState = 3;  // no launch step
        calls.clear();
        actTIAL::ActCollapse();
        ExpectBodyCell(c.cellX, c.cellY);
        TearDown();
    }
}

}  // namespace
