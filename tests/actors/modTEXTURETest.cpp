// Script move set-up and vector directions.
#include <gtest/gtest.h>

#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace {

using namespace ActorSlots;
using FILELOAD::SkillStepTable;

TEST(VectorAngle, PointsAroundTheCircle) {
    struct Case {
        double dx, dy, degrees;
    };
    const Case cases[] = {
        {0, 0, 0}, {0, 5, 90}, {0, -5, 270}, {-1, 0, 180}, {1, -1, 315}, {-1, -1, 225}, {3, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(modTEXTURE::VectorAngle(c.dx, c.dy), c.degrees, 1e-6) << c.dx << ", " << c.dy;
}

class StepMove : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        vb::SetRndHook([this] { return rnd; });
    }
    void TearDown() override {
        vb::SetRndHook({});
        hensu::ResetGameState();
    }
    // A move step of the actor: rule, offsets, speed or frames.
    FILELOAD::SkillStep& Step(int actor, int16_t rule, int16_t p3, int16_t p4, int16_t p2) {
        FILELOAD::SkillStep& st = SkillStepTable[actor][2];
        st.Duration = rule;
        st.P3 = p3;
        st.P4 = p4;
        st.P2 = p2;
        return st;
    }
    float rnd = 0.5f;
};

TEST_F(StepMove, SpeedsOfTheTwoKinds) {
    struct Case {
        const char* what;
        int16_t mode, rule, p3, p4, p2;
        float speedX, speedY;
    };
    const Case cases[] = {
        {"fixed time: 100 px ahead in 10 frames", 2, 0, 100, 0, 10, 10, 0},
        {"fixed time over no frames has no speed", 2, 0, 100, 0, 0, 0, 0},
        {"constant speed straight toward the viewer", 1, 0, 0, 200, 4, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActorX[5] = 300;
        ActorY[5] = 200;
        ScriptMoveMode[5] = c.mode;
        Step(5, c.rule, c.p3, c.p4, c.p2);
        modTEXTURE::SetupStepMove(5, 2);
        EXPECT_NEAR(MoveSpeedX[5], c.speedX, 1e-5);
        EXPECT_NEAR(MoveSpeedY[5], c.speedY, 1e-5);
        EXPECT_EQ(ScriptMoveMode[5], c.mode);
    }
}

TEST_F(StepMove, TargetRules) {
    ActorX[1] = 500;
    ActorY[1] = 300;
    ActorTable[1].Facing = 1;
    ActorX[6] = 100;
    ActorY[6] = 250;
    ActorTable[6].Facing = 0;
    struct Case {
        int16_t rule;
        float x, y;
    };
    // rnd 0.5: jitter 0, random point (500, 310)
    for (const Case& c : {Case{-1, 440, 310}, Case{1, 560, 310}, Case{0, 160, 260}, Case{3, 500, 310}}) {
        ScriptMoveMode[6] = 2;
        Step(6, c.rule, 60, 10, 5);
        modTEXTURE::SetupStepMove(6, 2);
        EXPECT_FLOAT_EQ(MoveTargetX[6], c.x) << "rule " << c.rule;
        EXPECT_FLOAT_EQ(MoveTargetY[6], c.y) << "rule " << c.rule;
    }
}

TEST_F(StepMove, AMonsterSkipsANearTargetTheLeaderDoesNot) {
    for (int actor : {1, 6}) {
        ActorX[actor] = 300;
        ActorY[actor] = 300;
        ScriptMoveMode[actor] = 2;
        Step(actor, 0, 30, 0, 5);
        modTEXTURE::SetupStepMove(static_cast<int16_t>(actor), 2);
        EXPECT_EQ(ScriptMoveMode[actor], actor == 1 ? 2 : 0) << "slot " << actor;
    }
}

TEST_F(StepMove, ARandomSpeedIsDrawnOnceAndKept) {
    rnd = 0.75f;
    ScriptMoveMode[1] = 1;
    FILELOAD::SkillStep& st = Step(1, 0, 100, 0, 999);
    modTEXTURE::SetupStepMove(1, 2);
    EXPECT_EQ(st.P2, 2);
    EXPECT_FLOAT_EQ(MoveSpeedX[1], 2);
}

}  // namespace
