// Knock-back and launch of the leader.
#include <cmath>

#include "LeaderFixture.h"

namespace {

using namespace leadertest;
using namespace acKYOTU;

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
        EXPECT_NEAR(KnockbackSpeed[1], c.speedAfter, 1e-9);
        EXPECT_EQ(SkillStepTable[1][1].P3, c.motion);
        EXPECT_EQ(PlayerThrown, c.thrownAfter);
        TearDown();
    }
}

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
        ActionFrame = 5;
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

}  // namespace
