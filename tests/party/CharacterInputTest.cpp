// The input of mor, cro, liv and ril: charge releases by state around each
// multiple of 40 and the cut at the top of the stages, the strict gauge
// thresholds, the jump latch after a cancel, the take-off, and the first
// frame in a room.
#include "CharacterFixture.h"
#include "field/modMAP.h"
#include "screens/modCASTSET.h"

namespace {

using namespace charactertest;

// Fixture for the input step. Tests press and release keys, run Input and read the state, the
// queued step and the motion it leaves. Script writes a motion whose P3 is a number of the test's
// choosing, and finding that number in record 1 proves which motion was loaded.
class CharacterInput : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // Above every gauge threshold tested below, so a release or a step is not refused for want
        // of gauge unless a test lowers it.
        ActionGauge[1] = 200;
        // The take-off test looks for any name at all in the sound cache, so names left from the
        // set-up would count as a voice.
        ForgetSounds();
    }
    // Sets the height and the Airborne flag together, since the leader must count as flying by
    // both. The state is left to the caller.
    void InTheAir() {
        ActorHeight[1] = -100;
        Airborne = 1;
    }
};

// In the air a multiple of 40 still belongs to the lower level: from JUMP, 40 frames give wazJ1
// and 41 give wazJ2. From JUMB the result is one level lower, so 40 frames start nothing and 41
// give the first technique. From J-ATK1 the other three use wazJ2 for 41 and for 121 frames, while
// mor has the same techniques as from JUMB.
TEST_F(CharacterInput, AirReleasesByStateAroundEachMultipleOf40) {
    // Differs from every speed a release sets, so a kept FallSpeed cannot be mistaken for a
    // written one.
    constexpr double kKept = 1.5;  // FallSpeed before the release
    struct Case {
        const char* state;
        int16_t stages;
        int frames;
        const char* suffix;  // cro, liv, ril; "" nothing starts
        double fall;
        const char* morSuffix;
        double morFall;
    };
    const Case cases[] = {
        {"JUMP", 5, 1, "wazJ1", kKept, "wazJ1", kKept},
        {"JUMP", 5, 40, "wazJ1", kKept, "wazJ1", kKept},
        {"JUMP", 5, 41, "wazJ2", kKept, "wazJ2", kKept},
        {"JUMP", 5, 121, "wazJ4", kKept, "wazJ4", kKept},
        {"JUMP", 5, 161, "wazJ5", kKept, "wazJ5", kKept},
        {"JUMP", 5, 200, "wazJ5", kKept, "wazJ5", kKept},  // the top of five stages: cut to 190
        {"JUMP", 2, 80, "wazJ2", kKept, "wazJ2", kKept},   // the top of two stages: cut to 70
        {"JUMB", 5, 40, "", kKept, "", kKept},
        {"JUMB", 5, 41, "wazJ1", -2, "wazJT1", -2},
        {"JUMB", 5, 81, "wazJ2", -2, "wazJ7", -2},  // the -2 of the first row stays
        {"JUMB", 5, 121, "wazJ3", -2, "wazJ8", -7},
        {"JUMB", 5, 161, "wazJ4", -2, "wazJ9", -10},
        {"JUMB", 2, 80, "wazJ1", -2, "wazJT1", -2},
        {"J-ATK1", 5, 40, "", kKept, "", kKept},
        {"J-ATK1", 5, 41, "wazJ2", kKept, "wazJT1", -2},
        {"J-ATK1", 5, 121, "wazJ2", kKept, "wazJ8", -7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.state) + ", " + std::to_string(k.stages) + " stages, " + std::to_string(k.frames) +
                     " frames");
        ForEachOfTheFour([&](const Character& c) {
            const bool mor = std::string(c.key) == "mor";
            const std::string suffix = mor ? k.morSuffix : k.suffix;
            // Written before the key is held, so the motion is there when the release asks for it.
            // Cases that start nothing get no script.
            if (!suffix.empty()) Script(c.key + suffix, Hy(777, 30) + "END\n");
            FILESYSTEM::CastTable[c.index].ChargeStages = k.stages;
            InTheAir();
            ActionState = k.state;
            FallSpeed = kKept;
            QueuedMotion = "before";
            HoldFor(kX, k.frames);
            // The meter is emptied by the release whether or not a technique starts.
            EXPECT_EQ(ChargeMeter, 0);
            EXPECT_DOUBLE_EQ(FallSpeed, mor ? k.morFall : k.fall);
            if (suffix.empty()) {
                EXPECT_EQ(ActionState, k.state) << "nothing starts";
                // Leaves the lambda for this character only; the others still run.
                return;
            }
            EXPECT_EQ(ActionState, "J-ATK1");
            EXPECT_EQ(SkillStepTable[1][1].P3, 777) << "the technique's motion";
            // mor's release from JUMP is the one case where QueuedMotion is not compared. There
            // the 777 above shows that the right motion was loaded.
            if (std::string(k.state) != "JUMP" || !mor) {
                EXPECT_EQ(QueuedMotion, c.key + suffix);
            }
        });
    }
}

// On the ground the level is 1 plus the whole multiples of 40 in the charge, so 39 frames give
// level 1 and 40 already give level 2, one frame earlier than in the air. The cut keeps the level
// within the stages: with two stages, 80 frames are cut to 70 and stay at level 2.
TEST_F(CharacterInput, GroundReleasesGiveTheLevelOfTheCharge) {
    struct Case {
        int16_t stages;
        int frames;
        int level;
    };
    const Case cases[] = {
        {2, 1, 1}, {2, 39, 1}, {2, 40, 2}, {2, 79, 2}, {2, 80, 2},  // cut to 70
        {3, 119, 3}, {3, 120, 3}, {5, 160, 5}, {5, 199, 5}, {5, 230, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.stages) + " stages, " + std::to_string(k.frames) + " frames");
        ForEachOfTheFour([&](const Character& c) {
            Records::CastRecord& r = FILESYSTEM::CastTable[c.index];
            r.ChargeStages = k.stages;
            // The level picks a slot, the slot a technique number, and that number the key and the
            // use count. On the ground the motion started is the key with "b" added.
            const int tech = r.SlotTech[k.level];
            const int16_t use = r.TechUse[tech];
            Script(r.TechKey[tech] + "b", Hy(888, 30) + "END\n");
            HoldFor(kX, k.frames);
            EXPECT_EQ(ActionState, "ATKLV");
            EXPECT_EQ(QueuedMotion, r.TechKey[tech] + "b");
            EXPECT_EQ(SkillStepTable[1][1].P3, 888);
            EXPECT_EQ(modCASTSET::TechniqueUsed[k.level], 1);
            // A release that starts the technique at once adds 2 to its use count; the release in
            // the next test, with the technique already marked as used, adds 1.
            EXPECT_EQ(r.TechUse[tech], use + 2);
        });
    }
}

// During a chain step the technique waits its turn: the running state stays, and ATKLV takes the
// place of the queued ATKN3. Fifty frames make level 2. Once that level is marked as used, a
// second release empties the queue instead of filling it again.
TEST_F(CharacterInput, AReleaseDuringAChainQueuesTheTechniqueOnce) {
    ForEachOfTheFour([&](const Character& c) {
        Records::CastRecord& r = FILESYSTEM::CastTable[c.index];
        const int tech = r.SlotTech[2];
        ActionState = "ATKN2";
        QueuedState = "ATKN3";
        HoldFor(kX, 50);
        EXPECT_EQ(ActionState, "ATKN2");
        EXPECT_EQ(QueuedState, "ATKLV");
        // Queued under the plain key, without the "b" of a start from standing.
        EXPECT_EQ(QueuedMotion, r.TechKey[tech]);
        EXPECT_EQ(QueuedTechniqueLevel, 2);
        modCASTSET::TechniqueUsed[2] = 1;  // started by the chain step
        // Read after the first release, so only the second one is measured.
        const int16_t use = r.TechUse[tech];
        HoldFor(kX, 50);
        EXPECT_EQ(QueuedState, "") << "the waiting step is dropped";
        EXPECT_EQ(QueuedMotion, "");
        EXPECT_EQ(r.TechUse[tech], use + 1);
    });
}

TEST_F(CharacterInput, AReleaseInOtherStatesOnlyEmptiesTheMeter) {
    for (const char* state : {"DEF", "DAM", "DOWN"}) {
        SCOPED_TRACE(state);
        ForEachOfTheFour([&](const Character&) {
            ActionState = state;
            // The guard key is held along with the charge, as the state is expected to be DEF
            // still after the release.
            if (std::string(state) == "DEF") Press(kC);
            // A waiting step is put in to show that the release leaves the queue alone here,
            // unlike during a chain.
            QueuedState = "ATKN3";
            HoldFor(kX, 50);
            EXPECT_EQ(ActionState, state);
            EXPECT_EQ(QueuedState, "ATKN3");
            EXPECT_EQ(ChargeMeter, 0);
        });
    }
}

// Each action is tried half a point above its threshold and exactly on it, and only the first may
// succeed. A back-step takes 150 and a cancel 170, which leaves 0.5 of the gauge, while a ground
// recovery from 70.5 leaves 0. The air attack works the other way round: with the jump key held it
// starts at 80 and is held back above that.
TEST_F(CharacterInput, GaugeThresholdsAreStrict) {
    struct Case {
        const char* what;
        const char* state;
        double gauge;
        int key;
        bool holdJump;
        const char* after;
        double gaugeAfter;
    };
    const Case cases[] = {
        {"guard", "", 70.5, kC, false, "DEF", 70.5},
        {"no guard at 70", "", 70, kC, false, "", 70},
        {"ground recovery", "DAM", 70.5, kV, false, "ATKREC", 0},
        {"no ground recovery at 70", "DAM", 70, kV, false, "DAM", 70},
        {"back-step", "DEF", 150.5, kV, false, "ATKREC", 0.5},
        {"no back-step at 150", "DEF", 150, kV, false, "DEF", 150},
        {"cancel", "ATKN2", 170.5, kV, false, "", 0.5},
        {"no cancel at 170", "ATKN2", 170, kV, false, "ATKN2", 170},
        {"air attack held back above 80", "JUMP", 80.5, kZ, true, "JUMP", 80.5},
        {"air attack at 80", "JUMP", 80, kZ, true, "J-ATK1", 80},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ForEachOfTheFour([&](const Character& c) {
            Script(std::string(c.key) + "back", Hy(3333, 30) + "END\n");
            ActionState = k.state;
            ActionGauge[1] = k.gauge;
            if (std::string(k.state) == "JUMP") {
                InTheAir();
                // The jump key counts as already pressed, so holding it below is not read as a new
                // press in the air.
                JumpKeyLatch = 1;
            }
            // The guard key, the jump key and the tested key are all down before the single Input,
            // so one frame has to sort them out.
            if (std::string(k.state) == "DEF") Press(kC);
            if (k.holdJump) Press(kV);
            Press(k.key);
            Input();
            EXPECT_EQ(ActionState, k.after);
            EXPECT_DOUBLE_EQ(ActionGauge[1], k.gaugeAfter);
            if (std::string(k.after) == "ATKREC") {
                EXPECT_EQ(SkillStepTable[1][1].P3, 3333) << "the character's back motion";
            }
            // Held back does not mean lost: the attack waits in the queue with the first air
            // motion.
            if (k.holdJump && std::string(k.after) == "JUMP") {
                EXPECT_EQ(QueuedState, "J-ATK1");
                EXPECT_EQ(QueuedMotion, std::string(c.key) + "wazJ1");
            }
        });
    }
}

TEST_F(CharacterInput, AfterACancelTheBackStepNeedsTheJumpKeyAgain) {
    ForEachOfTheFour([&](const Character& c) {
        Script(std::string(c.key) + "back", Hy(3333, 30) + "END\n");
        ActionState = "ATKN1";
        // Enough for both steps at once: 400 less 170 for the cancel leaves 230, still above the
        // 150 of the back-step. So while the key stays down it is the latch, and not the gauge,
        // that prevents the step.
        ActionGauge[1] = 400;
        Press(kV);
        Input();
        EXPECT_EQ(ActionState, "");
        // The cancel leaves the latch at 2, and only letting go of the key brings it back to 0.
        EXPECT_EQ(JumpKeyLatch, 2);
        Press(kC);
        Input();  // the guard goes up while the jump key is still held
        Input();
        EXPECT_EQ(ActionState, "DEF");
        Release(kV);
        Input();
        EXPECT_EQ(JumpKeyLatch, 0);
        Press(kV);
        Input();
        EXPECT_EQ(ActionState, "ATKREC");
        EXPECT_DOUBLE_EQ(ActionGauge[1], 400 - 170 - 150);
    });
}

// Checks the speed of the jump in and out of water and the voice that goes with it. A water level
// of -400 leaves the leader dry and 50 puts the take-off in water, where every one of the four
// starts more slowly.
TEST_F(CharacterInput, TheTakeOff) {
    struct Case {
        const char* key;
        double speed, inWater;
        const char* voice;  // "" silent
    };
    const Case cases[] = {
        {"mor", -13, -9, ""},
        {"cro", -12, -9, "croido02"},
        {"liv", -11, -8, "livido1"},
        {"ril", -13, -9, "rilido02"},
    };
    for (const Case& k : cases)
        for (int16_t water : {-400, 50}) {
            SCOPED_TRACE(std::string(k.key) + (water > 0 ? " in water" : ""));
            WithCharacter(k.key, [&](const Character&) {
            modMAP::CurrentRoom().WaterLevel = water;
            Press(kV);
            Input();
            EXPECT_EQ(ActionState, "JUMP");
            EXPECT_EQ(Airborne, 1);
            // Negative is upwards. The speed is compared right after the one Input, before any air
            // step has added gravity.
            EXPECT_EQ(FallSpeed, water > 0 ? k.inWater : k.speed);
            bool anyVoice = false;
            for (const std::string& s : DX3DM::SoundNameCache[1]) anyVoice = anyVoice || !s.empty();
            if (*k.voice) EXPECT_TRUE(Played(1, k.voice));
            else EXPECT_FALSE(anyVoice) << "mor takes off silently";
            });
        }
}

// While RoomEntryFrame is 1, Input must change nothing. The presets contradict the keys: left
// counts as held though only right and jump are down, and the meter holds 30 with the charge key
// up, so any reading at all would show.
TEST_F(CharacterInput, NothingIsReadOnTheFirstFrameInARoom) {
    ForEachOfTheFour([&](const Character&) {
        HeldLeft = 1;
        AttackKeyLatch = 1;
        ChargeMeter = 30;
        modMAP::RoomEntryFrame = 1;
        Press(sys::VK_RIGHT);
        Press(kV);
        Input();
        EXPECT_EQ(HeldLeft, 1);
        EXPECT_EQ(HeldRight, 0);
        EXPECT_EQ(AttackKeyLatch, 1);
        EXPECT_EQ(ChargeMeter, 30);
        EXPECT_EQ(ActionState, "");
        modMAP::RoomEntryFrame = 0;
        // Emptied first, because with the charge key up the leftover 30 could be taken as a
        // release and start a technique instead of the jump.
        ChargeMeter = 0;
        Input();
        EXPECT_EQ(HeldRight, 1);
        EXPECT_EQ(ActionState, "JUMP");
    });
}

// The first press starts ATKN1 from the motion loaded in advance; a second press, made while that
// motion is still running, does not interrupt it but queues ATKN2 with its motion.
TEST_F(CharacterInput, TheAttackKeyRunsTheChain) {
    ForEachOfTheFour([&](const Character& c) {
        Script(std::string(c.key) + "waz1", Hy(101, 30) + "END\n");
        FILELOAD::PreloadSkillScript(1, std::string(c.key) + "waz1", 1);
        HoldFor(kZ, 1);
        EXPECT_EQ(ActionState, "ATKN1");
        EXPECT_EQ(SkillStepTable[1][1].P3, 101) << "the preloaded first step";
        HoldFor(kZ, 1);
        EXPECT_EQ(QueuedState, "ATKN2");
        EXPECT_EQ(QueuedMotion, std::string(c.key) + "waz2");
    });
}

}  // namespace
