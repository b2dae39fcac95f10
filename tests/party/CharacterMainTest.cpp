// The per-frame update of mor, cro, liv and ril: leaving by the exit ground
// and the pit, the floor hazard, the hold, the statuses, walking with opposed
// keys, the gauge behind a menu, and mor's extra ground probe; and where
// their update differs from tia's.
#include "CharacterFixture.h"
#include "field/modMAP.h"

namespace {

using namespace charactertest;

// Fixture for the whole per-frame update. Each Main is one frame, in which the held keys,
// statuses, hazards, gauge and drawing act together, so a test sets up everything that could
// disturb the one thing it looks at.
class CharacterMain : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // Well inside the range, so the gauge can rise or fall for a few frames without reaching
        // either end.
        ActionGauge[1] = 100;
    }
    // Sets the height grid, the leader's own ground value and the leader's height so that they
    // agree. Ground levels grow upwards and heights downwards, hence the sign: level 20 puts the
    // leader at height -20.
    void StandOnGround(int16_t level) {
        for (auto& column : modMAP::HeightGrid) column.fill(level);
        ActorGround[1] = level;
        ActorHeight[1] = static_cast<float>(-level);
    }
    // Leaving the room saves the current map's state: its file tells a leave.
    void WatchForLeaving() {
        // The saved file is named after the current map, so the map name and the watched path are
        // both taken from the same row, and the folder is made beforehand.
        modMAP::MapName = modMAP::FindMapRow(1)->name;
        std::filesystem::create_directories(folder.Path() / "SAVE" / "MAP" / "dat-1");
        mapFile = folder.Path() / "SAVE" / "MAP" / "dat-1" / (std::string(modMAP::FindMapRow(1)->key) + ".vrm");
    }
    // Reads and then removes the file, so each call answers only for the time since the last one
    // and the next character starts without a leftover.
    bool Left() {
        const bool left = std::filesystem::exists(mapFile);
        std::filesystem::remove(mapFile);
        return left;
    }
    std::filesystem::path mapFile;
};

// The exit ground takes a standing or walking leader whose ground is higher than it: 20 against 10
// leaves, 20 against 20 does not, and 0 means there is none. A guarding leader stays. The pit
// takes the leader when the ground is lower than the pit level, as with 0 against 10.
TEST_F(CharacterMain, ExitGroundAndPit) {
    struct Case {
        const char* what;
        const char* state;
        int16_t exitGround, ground, pit;
        bool leaves, walks;
    };
    const Case cases[] = {
        {"standing on the exit ground", "", 10, 20, 0, true, false},  // the leave is the frame's move
        {"walking on the exit ground", "ID", 10, 20, 0, true, false},
        {"guarding on the exit ground", "DEF", 10, 20, 0, false, false},
        {"ground not above the exit ground", "", 20, 20, 0, false, true},
        {"no exit ground", "", 0, 20, 0, false, true},
        {"below the pit level", "", 0, 0, 10, true, true},  // the pit does not stop the walk
        {"above the pit level", "", 0, 0, -10, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ForEachOfTheFour([&](const Character&) {
            WatchForLeaving();
            StandOnGround(k.ground);
            modMAP::CurrentRoom().ExitGround = k.exitGround;
            modMAP::CurrentRoom().PitDepth = k.pit;
            ActionState = k.state;
            // Right is held in every case, so the x afterwards tells whether the walking step also
            // ran in that frame.
            HeldRight = 1;
            Main();
            EXPECT_EQ(Left(), k.leaves);
            EXPECT_FLOAT_EQ(ActorX[1], 300 + (k.walks ? Scaled(6) : 0));
        });
    }
}

TEST_F(CharacterMain, TheFloorHazardCountsAcrossInterruptionsAndLeaders) {
    ForEachOfTheFour([&](const Character& c) {
        // Every character gets the collapse motion, because the lead changes half-way and the one
        // who collapses at the end is not the one who began.
        for (const Character& d : kFour) Script(std::string(d.key) + "sin1", Hy(5555, 100));
        StandOnGround(-20);  // the feet 20 below height 0, the hazard level
        modMAP::CurrentRoom().HazardDepth = 0;
        modMAP::CurrentRoom().HazardInterval = 5;
        ActorTable[1].Hp = 10;
        Main();
        Main();
        EXPECT_EQ(FloorDamageCounter, 2);
        // These two frames are skipped by the counter, first because the leader cannot be hit and
        // then because a menu is open. The count must neither rise nor start again.
        NoHitTimer[1] = 5;
        Main();
        NoHitTimer[1] = 0;
        hensu::FieldState = 3;
        Main();
        hensu::FieldState = 0;
        EXPECT_EQ(FloorDamageCounter, 2) << "neither while it cannot be hit nor behind a menu";
        // Takes the next of the four, and from the last goes back to the first. The count of 2
        // carries over, so the new leader loses the point on its own third frame.
        Lead(c.index == 5 ? kFour[0] : kFour[c.index - 1]);  // another character takes the lead
        Main();
        Main();
        EXPECT_EQ(ActorTable[1].Hp, 10);
        Main();
        EXPECT_EQ(ActorTable[1].Hp, 9) << "the fifth frame in the hazard";
        EXPECT_EQ(FloorDamageCounter, 0);
        EXPECT_EQ(FieldHud::HpFlashTimer, 5);
        // With an interval of 1 the next frame already takes a point, which brings the last one
        // down to 0.
        modMAP::CurrentRoom().HazardInterval = 1;
        ActorTable[1].Hp = 1;
        Main();
        EXPECT_EQ(ActorTable[1].Hp, 0);
        EXPECT_EQ(ActionState, "DOWN") << "collapsed in the same frame";
    });
}

// The leader is placed at the holder's position plus the offset, with the x offset mirrored by
// facing: 500 + 30 facing 0, 500 - 30 facing 1. The height is -10 - 40 = -50; with an offset of 40
// it would be 30, below the ground, and is held at 0.
TEST_F(CharacterMain, AHeldLeaderFollowsItsHolder) {
    struct Case {
        int16_t holderFacing, holderState;
        int16_t offsetHeight;
        float x, height;
        const char* state;
    };
    const Case cases[] = {
        {0, 1, -40, 530, -50, "DAM"},
        {1, 1, -40, 470, -50, "DAM"},
        {0, 5, 40, 530, 0, ""},  // never below its own ground; a holder in state 5 keeps the state
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("holder facing " + std::to_string(k.holderFacing) + ", state " + std::to_string(k.holderState));
        ForEachOfTheFour([&](const Character&) {
            ActorTable[5].State = k.holderState;
            ActorTable[5].Facing = k.holderFacing;
            ActorX[5] = 500;
            ActorY[5] = 310;
            ActorHeight[5] = -10;
            hensu::PlayerHolder = 5;
            hensu::HoldOffsetX = 30;
            hensu::HoldOffsetY = 5;
            hensu::HoldOffsetHeight = k.offsetHeight;
            hensu::FieldState = 3;  // nothing else moves the leader
            Main();
            EXPECT_FLOAT_EQ(ActorX[1], k.x);
            EXPECT_FLOAT_EQ(ActorY[1], 315);
            EXPECT_FLOAT_EQ(ActorHeight[1], k.height);
            EXPECT_EQ(ActionState, k.state);
        });
    }
}

// While held, tia neither regains gauge nor is drawn, but the other four still gain 0.5 and draw
// their stand cycle.
TEST_F(CharacterMain, WhileHeldTiaStandsStillAndTheFourKeepTheirOwnSteps) {
    struct Case {
        const char* key;
        int16_t index;
        double gauge;
        bool drawn;
    };
    const Case cases[] = {
        {"tia", 1, 100, false}, {"mor", 2, 100.5, true}, {"cro", 3, 100.5, true},
        {"liv", 4, 100.5, true}, {"ril", 5, 100.5, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        // SetUp and TearDown are run again around each case, inside the pair the test framework
        // runs around the whole test, so that every case begins from the fixture's values.
        SetUp();
        // ForEachOfTheFour leaves tia out, so the character is built by hand. Its two procedures
        // may be null because this test does not call them through it.
        Lead(Character{k.key, k.index, nullptr, nullptr});
        ActorTable[6].State = 5;  // the holder in its technique leaves the state alone
        hensu::PlayerHolder = 6;
        ActorX[6] = 300;
        ActorY[6] = 300;
        calls.clear();
        Main();
        EXPECT_DOUBLE_EQ(ActionGauge[1], k.gauge);
        EXPECT_EQ(BodyDrawn() >= 0, k.drawn) << "the stand cycle";
        TearDown();
    }
}

// A timer of 2 makes the first Main a frame under the status and the second the one that ends it.
// On the ground the leader gets up with its own motion; in the air it goes into JUMP with a new
// launch. Gravity is added in the same frame, so a fall speed of -6 is read as -5.5, and the one
// liv keeps as 3.5.
TEST_F(CharacterMain, StatusesEndOnTheGroundAndInTheAir) {
    struct Case {
        const char* what;
        bool paralysis;  // else a faint
        float height;    // the ground is at 0
        const char* state;
        double fall;     // FallSpeed after; 3 when kept
        double launch;
    };
    const Case cases[] = {
        {"paralysis on the ground", true, 0, "ATKREV", 3, 0},
        {"paralysis in the air", true, -100, "JUMP", -6, -5},
        {"faint on the ground", false, 0, "ATKREV", 3, 0},
        {"faint in the air", false, -100, "JUMP", -6, -5},  // liv: the fall speed is kept
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ForEachOfTheFour([&](const Character& c) {
            Script(std::string(c.key) + "huk1", Hy(4444, 30) + "END\n");
            ActorHeight[1] = k.height;
            FallSpeed = 3;
            // References, so that the checks further down read the live arrays and not copies.
            auto& flag = k.paralysis ? ParalysisFlag : FaintFlag;
            auto& timer = k.paralysis ? ParalysisTimer : FaintTimer;
            flag[1] = 1;
            timer[1] = 2;
            // Held to show that the status stops the walk.
            HeldRight = 1;
            calls.clear();
            Main();
            EXPECT_EQ(ActionState, "") << "the four are not forced into DOWN";
            EXPECT_FLOAT_EQ(ActorX[1], 300) << "no walking";
            EXPECT_EQ(BodyDrawn(), -1) << "nor drawn while standing";
            Main();
            EXPECT_EQ(flag[1], 0);
            // The end of the status leaves the leader unhittable for a while.
            EXPECT_EQ(NoHitTimer[1], 50);
            EXPECT_EQ(ActionState, k.state);
            const bool kept = !k.paralysis && std::string(c.key) == "liv";
            // In the air the air step runs in the same frame, with its gravity.
            const double gravity = k.height < 0 ? 0.5 : 0;
            EXPECT_DOUBLE_EQ(FallSpeed, (kept ? 3 : k.fall) + gravity);
            EXPECT_DOUBLE_EQ(LaunchSpeed[1], k.launch);
            if (k.height == 0) {
                EXPECT_EQ(SkillStepTable[1][1].P3, 4444) << "the get-up motion";
            }
        });
    }
}

// The timer and the end of a status are separate steps. Below its ground the leader's timer runs
// on from 1 to -1, but the paralysis stays until the leader is back on the ground.
TEST_F(CharacterMain, AStatusWaitsBelowTheGroundAndWhileHeld) {
    ForEachOfTheFour([&](const Character&) {
        ActorHeight[1] = 10;  // sunk below its ground
        ParalysisFlag[1] = 1;
        ParalysisTimer[1] = 1;
        Main();
        Main();
        EXPECT_EQ(ParalysisFlag[1], 1);
        EXPECT_EQ(ParalysisTimer[1], -1) << "counted on below 0";
        // Back on the ground, so from here being held is the only thing that keeps the overdue
        // paralysis from ending.
        ActorHeight[1] = 0;
        ActorTable[6].State = 5;
        hensu::PlayerHolder = 6;
        DarknessFlag[1] = 1;
        DarknessTimer[1] = 5;
        Main();
        EXPECT_EQ(ParalysisTimer[1], -1) << "not counted while held";
        EXPECT_EQ(DarknessTimer[1], 4) << "darkness counts while held";
    });
}

// When opposed keys are held together, left wins over right and up over down. The speed is 6
// straight along x and 5 on a diagonal, while depth is always 4. Left and right together count as
// one direction, so with nothing else held they give the full 6.
TEST_F(CharacterMain, WalkingWithOpposedKeys) {
    struct Case {
        int16_t left, right, up, down;
        int dx, dy;
    };
    const Case cases[] = {
        {1, 1, 0, 0, -6, 0}, {0, 0, 1, 1, 0, -4}, {1, 0, 1, 1, -5, -4}, {0, 1, 1, 0, 5, -4},
        {0, 1, 0, 1, 5, 4},  {1, 1, 1, 1, -5, -4}, {0, 0, 0, 1, 0, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.left) + std::to_string(k.right) + std::to_string(k.up) + std::to_string(k.down));
        ForEachOfTheFour([&](const Character&) {
            HeldLeft = k.left;
            HeldRight = k.right;
            HeldUp = k.up;
            HeldDown = k.down;
            Main();
            EXPECT_EQ(ActionState, "ID");
            // Scaled is given the size of the step and the sign is put on afterwards, so both
            // directions are expected to move by equal amounts.
            EXPECT_FLOAT_EQ(ActorX[1], 300 + (k.dx < 0 ? -Scaled(-k.dx) : Scaled(k.dx)));
            EXPECT_FLOAT_EQ(ActorY[1], 300 + (k.dy < 0 ? -Scaled(-k.dy) : Scaled(k.dy)));
        });
    }
}

TEST_F(CharacterMain, NothingHeldEndsTheWalkAndStandsInTheSameFrame) {
    ForEachOfTheFour([&](const Character&) {
        ActionState = "ID";
        calls.clear();
        Main();
        EXPECT_EQ(ActionState, "");
        EXPECT_EQ(LastBodyCell().Top, 0) << "a stand cell";
    });
}

// For tia only the down key keeps ID going here, and with up held the walk still ends. For the
// others up or down is enough, and it ends when nothing is held.
TEST_F(CharacterMain, WhenTheWalkEndsTiaAgainstTheFour) {
    // Fainted, so that no walking step sets "ID" again.
    struct Case {
        const char* key;
        int16_t index;
        int16_t up, down;
        const char* state;
    };
    const Case cases[] = {
        {"tia", 1, 1, 0, ""},   {"tia", 1, 0, 1, "ID"}, {"tia", 1, 0, 0, ""},
        {"mor", 2, 1, 0, "ID"}, {"cro", 3, 0, 1, "ID"}, {"ril", 5, 0, 0, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.key) + " up " + std::to_string(k.up) + " down " + std::to_string(k.down));
        SetUp();
        Lead(Character{k.key, k.index, nullptr, nullptr});
        ActionState = "ID";
        FaintFlag[1] = 1;
        // Long enough that the faint does not end within the one frame tested.
        FaintTimer[1] = 100;
        HeldUp = k.up;
        HeldDown = k.down;
        Main();
        EXPECT_EQ(ActionState, k.state);
        TearDown();
    }
}

// In play the gauge gains 0.5 a frame up to 200 and loses 1 while guarding; at 0 the guard ends,
// as from 0.5. Behind a menu it neither gains nor loses, but it is still brought into the range 0
// to 200, and a guard at the bottom ends there too.
TEST_F(CharacterMain, TheGaugeInPlayAndBehindAMenu) {
    struct Case {
        int16_t fieldState;
        const char* state;
        double gauge, gaugeAfter;
        const char* stateAfter;
    };
    const Case cases[] = {
        {0, "", 100, 100.5, ""},    {0, "", 199.8, 200, ""},  // held at the cap
        {0, "DEF", 100, 99, "DEF"}, {0, "DEF", 0.5, 0, ""},   // the guard breaks
        {3, "", 100, 100, ""},      {3, "", 250, 200, ""},    // behind a menu: only the cap
        {3, "DEF", -5, 0, ""},                                 // and the floor
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("\"") + k.state + "\" " + std::to_string(k.gauge) + " field state " +
                     std::to_string(k.fieldState));
        ForEachOfTheFour([&](const Character&) {
            hensu::FieldState = k.fieldState;
            ActionState = k.state;
            ActionGauge[1] = k.gauge;
            Main();
            EXPECT_DOUBLE_EQ(ActionGauge[1], k.gaugeAfter);
            EXPECT_EQ(ActionState, k.stateAfter);
        });
    }
}

// The grid is raised to 30 while the leader's own ground value still says 0. After one frame with
// the leader lifted by its motion, only mor has taken over the new level.
TEST_F(CharacterMain, MorAloneProbesTheGroundWhileLifted) {
    ForEachOfTheFour([&](const Character& c) {
        for (auto& column : modMAP::HeightGrid) column.fill(30);
        ActorGround[1] = 0;  // not looked at since the ground rose
        ActorHeight[1] = 0;
        ActorJumpOffset[1] = -5;  // a display step lifts the leader
        ActionState = "ATKPOSE";
        // The motion lifts by the same -5 as the offset set above, so the leader is off the ground
        // throughout the frame.
        Script("pose", Hy(1, 100, -5));
        FILELOAD::LoadSkillScript(1, "pose");
        // Set again after the load, so that the update starts in this state whatever the loading
        // did to it.
        ActionState = "ATKPOSE";
        Main();
        EXPECT_EQ(ActorGround[1], std::string(c.key) == "mor" ? 30 : 0);
    });
}

// Up held while a script move runs steers the leader in depth by 4 only in
// the walking states; an attacking or guarding leader keeps its depth.
TEST_F(CharacterMain, DepthSteeringDuringAScriptMoveOnlyWhileWalkingOrStanding) {
    struct Case {
        const char* state;
        bool scriptMove;
        float dy;  // the depth moved in the frame
    };
    // Walking and steering each move the leader 4 in depth, so both together give -8 and the walk
    // alone -4. An attack or a guard gets neither, even while the script move runs.
    const Case cases[] = {
        {"", true, -8},  // the walking step and the steering
        {"ID", true, -8},
        {"ATKN1", true, 0},
        {"DEF", true, 0},
        {"", false, -4},  // the walking step alone
        {"ATKN1", false, 0},
    };
    const Character tia{"tia", 1, nullptr, nullptr};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("state \"") + k.state + "\"" + (k.scriptMove ? ", script move" : ""));
        for (const Character& c : {tia, kFour[0], kFour[1], kFour[2], kFour[3]}) {
            SCOPED_TRACE(c.key);
            SetUp();
            Lead(c);
            // Run comes before the state, frame and tick are set, so that those below are the
            // values the update starts from.
            Run(Hy(100, 50));
            ActionState = k.state;
            ActionFrame = 1;
            ActionTick = 1;
            ScriptMoveMode[1] = k.scriptMove ? 1 : 0;
            // The script move is on but has no speed of its own, so it adds nothing to the
            // steering being measured.
            MoveSpeedX[1] = 0;
            HeldUp = 1;
            Main();
            EXPECT_FLOAT_EQ(ActorY[1], 300 + k.dy);
            TearDown();
        }
    }
}

}  // namespace
