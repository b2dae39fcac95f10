// Knock-back and launch of the leader.
#include <cmath>

#include "LeaderFixture.h"
#include "field/modBackHyoziH.h"
#include "support/EffectLog.h"

namespace {

using namespace leadertest;
using namespace acKYOTU;

// Pushes and launches the leader by calling ApplyPlayerKnockbackX and ApplyPlayerLaunch directly,
// without the main loop, and checks the place, speed, state and motion they leave. The scripts
// written in SetUp start at different cells, so P3 of the slot's first step tells which motion a
// call loaded, and 0 that it loaded none. The looping tests call SetUp and TearDown around each
// row, on top of the pair gtest runs around the test, so no row inherits the speed, height or
// state of the row before it.
class Knockback : public LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        Script("tiadam1", Hy(1000, 30));
        Script("tiadam4", Hy(4000, 30));
        Script("tiaback2", Hy(2000, 30));
        ActionState = "DAM";
    }
};

TEST_F(Knockback, AgainstAWall) {
    struct Case {
        const char* what;
        double speed;
        int16_t facing, thrown, stun;
        float xAfter;
        double speedAfter;
        int motion;  // first cell of the motion loaded, 0 none
        int16_t thrownAfter;
    };
    // Speed 9 throws the leader back by a third, x 300 - 3 = 297, and speed 18 by 6 to 294; 2/3 of
    // the returned speed is then lost, leaving -7/3 and -16/3. Only the hard bump loads a motion,
    // chosen by facing: tiadam4 for 0, tiadam1 for 1. Stun 14 and 15 mark both sides of the limit
    // that ends a throw.
    const Case cases[] = {
        {"a soft bump moves back in the same call", 9, 0, 0, 0, 297, -7.0 / 3, 0, 0},
        {"a hard bump backward into the wall", 18, 0, 0, 0, 294, -16.0 / 3, 4000, 0},
        {"a hard bump face first", 18, 1, 0, 0, 294, -16.0 / 3, 1000, 0},
        {"a thrown leader with little stun left stops being thrown", 18, 0, -1, 14, 294, -16.0 / 3, 4000, 0},
        {"with more stun it stays thrown and gets no motion", 18, 0, -1, 15, 294, -16.0 / 3, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // a wall just right of the leader (x 310 and on)
        for (int col = 31; col < modMAP::kHeightColumns; ++col) modMAP::HeightGrid[col].fill(401);
        KnockbackSpeed[1] = c.speed;
        ActorTable[1].Facing = c.facing;
        PlayerThrown = c.thrown;
        HitStunTimer[1] = c.stun;
        ApplyPlayerKnockbackX();
        EXPECT_FLOAT_EQ(ActorX[1], c.xAfter);
        // The thirds have no exact binary form, hence a tolerance here instead of an exact
        // comparison.
        EXPECT_NEAR(KnockbackSpeed[1], c.speedAfter, 1e-9);
        EXPECT_EQ(SkillStepTable[1][1].P3, c.motion);
        EXPECT_EQ(PlayerThrown, c.thrownAfter);
        TearDown();
    }
}

// The place moves by the speed held before the slowdown, so both states end at 300 - 3 = 297; then
// DAM takes 0.5 off the speed and ID takes 0.75.
TEST_F(Knockback, ASlideSlowsDownFasterWhileWalking) {
    for (const char* state : {"DAM", "ID"}) {
        SetUp();
        ActionState = state;
        KnockbackSpeed[1] = -3;
        ApplyPlayerKnockbackX();
        EXPECT_FLOAT_EQ(ActorX[1], 297);
        EXPECT_DOUBLE_EQ(KnockbackSpeed[1], std::string(state) == "ID" ? -2.25 : -2.5) << state;
        TearDown();
    }
}

TEST_F(Knockback, ALaunchRisesFallsAndLands) {
    ActionState = "J-DAM";
    LaunchSpeed[1] = -10;
    int frames = 0;
    bool sawTop = false;
    // Landing is what sets the speed to 0, so the loop ends there. The top of the arc must not
    // read 0, or the loop would stop in mid-air. The bound of 100 keeps a launch that never lands
    // from hanging the test.
    while (LaunchSpeed[1] != 0 && frames < 100) {
        ApplyPlayerLaunch();
        sawTop = sawTop || LaunchSpeed[1] == 0.1;
        ++frames;
    }
    EXPECT_EQ(frames, 39);
    EXPECT_TRUE(sawTop) << "the top of the arc reads 0.1";
    EXPECT_FLOAT_EQ(ActorHeight[1], 0);
    EXPECT_EQ(ActionState, "");
}

TEST_F(Knockback, Landings) {
    struct Case {
        const char* what;
        const char* state;
        int16_t stun, thrown;
        const char* after;
        int16_t thrownAfter;
        int motion;
    };
    // State, remaining stun and the thrown flag together choose the outcome. Only the roll loads a
    // motion, tiaback2 with cell 2000, and clears the flag; DOWN and SIN keep their state on
    // landing.
    const Case cases[] = {
        {"hurt and still stunned", "J-DAM", 5, 0, "DAM", 0, 0},
        {"thrown and still stunned: the motion restarts", "J-DAM", 5, -1, "DAM", -1, 0},
        {"thrown after the stun: the roll", "J-DAM", 0, -1, "ATKREC", 0, 2000},
        {"after the stun", "J-DAM", 0, 0, "", 0, 0},
        {"knocked down", "DOWN", 0, 0, "DOWN", 0, 0},
        {"collapsing", "SIN", 0, -1, "SIN", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ActionState = c.state;
        HitStunTimer[1] = c.stun;
        PlayerThrown = c.thrown;
        // A frame other than 0 makes the restart checked below visible.
        ActionFrame = 5;
        // Heights are negative above the ground, so a fall of 3 from -2 reaches it within the
        // single call.
        ActorHeight[1] = -2;
        LaunchSpeed[1] = 3;
        ApplyPlayerLaunch();
        EXPECT_EQ(LaunchSpeed[1], 0);
        EXPECT_FLOAT_EQ(ActorHeight[1], 0);
        EXPECT_EQ(ActionState, c.after);
        EXPECT_EQ(PlayerThrown, c.thrownAfter);
        EXPECT_EQ(SkillStepTable[1][1].P3, c.motion);
        if (c.stun > 0 && c.thrown == -1) {
            EXPECT_EQ(ActionFrame, 0);
        }
        TearDown();
    }
}

// What a hit shows and sounds: the hard bump's sound and burst at the middle
// of the body, the dust of a walking slide, the dust and steps of landings.
TEST_F(Knockback, BumpsSlidesAndLandingsShowAndSound) {
    using Strings = std::vector<std::string>;
    struct Case {
        const char* what;
        const char* state;
        double speed, launch;
        int16_t facing, stun;
        float rnd;
        Strings sounds, effects;
    };
    // The burst is at the x held before the push, 300, and half the body height up: 300 - 80 / 2 =
    // 260. The slide's dust uses the x after the move, 300 - 3 = 297, plus or minus 50 by facing.
    // Landing dust appears 20 to either side of x 300.
    const Case cases[] = {
        {"a hard bump", "DAM", 18, 0, 0, 0, 0.5f, {"def/dam-sw1.vrw"}, {"EFFdam1 300,260"}},
        {"a soft bump", "DAM", 9, 0, 0, 0, 0.5f, {}, {}},
        {"a walking slide raises dust ahead", "ID", -3, 0, 0, 0, 0.1f, {}, {"EFFKem2 347,268"}},
        {"facing larger positions", "ID", -3, 0, 1, 0, 0.1f, {}, {"EFFKem2 247,268"}},
        {"in four frames of five it does not", "ID", -3, 0, 0, 0, 0.2f, {}, {}},
        {"landing after the stun", "J-DAM", 0, 3, 0, 0, 0.5f, {"def/foot2.vrw"},
         {"EFFtuti2 320,288", "EFFtuti1 280,288"}},
        {"landing while stunned", "J-DAM", 0, 3, 1, 5, 0.5f, {}, {"EFFtuti2 280,288", "EFFtuti1 320,288"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (const char* e : {"EFFdam1", "EFFKem2", "EFFtuti1", "EFFtuti2"}) testsupport::WriteSpriteEffect(folder, e);
        for (const char* s : {"dam-sw1", "foot2"}) testsupport::WriteSound(folder, s);
        testsupport::EffectLog log;
        if (c.speed > 0)  // a wall just right of the leader
            for (int col = 31; col < modMAP::kHeightColumns; ++col) modMAP::HeightGrid[col].fill(401);
        modMAP::CurrentRoom().Look = 21;
        ActorTable[1].BodyHeight = 80;
        ActorTable[1].Facing = c.facing;
        ActionState = c.state;
        HitStunTimer[1] = c.stun;
        // SetUp leaves this member alone, so each row has to set its own number; the hook reads it
        // at every draw.
        rnd = c.rnd;
        KnockbackSpeed[1] = c.speed;
        if (c.speed != 0) ApplyPlayerKnockbackX();
        if (c.launch != 0) {
            ActorHeight[1] = -2;
            LaunchSpeed[1] = c.launch;
            ApplyPlayerLaunch();
        }
        EXPECT_EQ(log.Sounds(), c.sounds);
        EXPECT_EQ(testsupport::SpawnedEffects(1), c.effects);
        // Only the hard bump has both a positive speed and an effect, so the draw order of the
        // burst is checked for that row alone.
        if (!c.effects.empty() && c.speed > 0) {
            EXPECT_EQ(EffectInstanceTable[1][10].Mode, 3) << "in front of the body";
            EXPECT_EQ(EffectInstanceTable[1][10].Blend, 1);
        }
        TearDown();
    }
}

}  // namespace
