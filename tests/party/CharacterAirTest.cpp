// mor, cro, liv and ril in the air: the drift by facing, held keys and speed
// factor, the poses around each bound of FallSpeed and near the ground, mor's
// tumble, the air step behind a menu, an action ending in the air, and a jump
// that ends exactly on the ground line.
#include "CharacterFixture.h"

namespace {

using namespace charactertest;

class CharacterAir : public CharacterTest {
protected:
    // High in the air over flat ground at 0.
    void Fly() {
        ActionState = "JUMP";
        Airborne = 1;
        ActorHeight[1] = -200;
    }
    static void Hold(std::string_view keys) {
        HeldLeft = keys.find('L') != std::string_view::npos;
        HeldRight = keys.find('R') != std::string_view::npos;
        HeldUp = keys.find('U') != std::string_view::npos;
        HeldDown = keys.find('D') != std::string_view::npos;
    }
};

TEST_F(CharacterAir, DriftByFacingHeldKeysAndSpeedFactor) {
    // Toward the facing 5, away from it 3, in depth 2; each times the factor
    // and 0.9, rounded half to even.
    struct Case {
        float factor;
        int16_t facing;
        const char* keys;
        float dx, dy;
    };
    const Case cases[] = {
        {1, 0, "L", -4, 0},      // 4.5 becomes 4
        {1, 0, "R", 3, 0},       // 2.7 becomes 3
        {1, 1, "L", -3, 0},      //
        {1, 1, "R", 4, 0},       //
        {1, 0, "LR", 3, 0},      // the right key wins: away from the facing
        {1, 1, "LR", 4, 0},      // ... and toward it
        {1, 0, "U", 0, -2},      // 1.8 becomes 2
        {1, 0, "UD", 0, 2},      // down wins
        {1, 1, "", 0, 0},        //
        {1.5f, 0, "L", -7, 0},   // 6.75
        {1.5f, 1, "L", -4, 0},   // 4.05
        {1.5f, 0, "D", 0, 3},    // 2.7
        {0.5f, 1, "R", 2, 0},    // 2.25
        {0.5f, 1, "UR", 2, -1},  // 0.9
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("factor ") + std::to_string(k.factor) + ", facing " + std::to_string(k.facing) +
                     ", keys " + k.keys);
        ForEachOfTheFour([&](const Character& c) {
            Fly();
            ActorTable[1].KnockbackResist = k.factor;
            ActorTable[1].Facing = k.facing;
            Hold(k.keys);
            c.jump();
            EXPECT_FLOAT_EQ(ActorX[1], 300 + k.dx);
            EXPECT_FLOAT_EQ(ActorY[1], 300 + k.dy);
            EXPECT_EQ(ActorTable[1].Facing, k.facing) << "the air never turns the character";
            EXPECT_DOUBLE_EQ(FallSpeed, 0.5 / k.factor) << "gravity divided by the factor";
        });
    }
}

TEST_F(CharacterAir, PosesAroundEachBoundAndNearTheGround) {
    // Drawn on a frozen field, so that neither gravity nor the cycle changes
    // the case. Keys: F the facing's key, B the one away from it, U up, D down.
    // Height -200 is far from the ground; -25 is near it, -26 is not.
    struct Case {
        const char* key;
        const char* keys;
        double fall;
        float height;
        int16_t frame, tick;
        int cellX, cellY, width;
    };
    const Case cases[] = {
        // ril: the neutral pose by FallSpeed, its bounds -3, -1, 1, 2.5, 5
        {"ril", "", -3.25, -200, 0, 0, 0, 640, 64},
        {"ril", "", -3, -200, 0, 0, 64, 640, 64},
        {"ril", "", -1, -200, 0, 0, 128, 640, 64},
        {"ril", "", 1, -200, 0, 0, 192, 640, 64},
        {"ril", "", 2.5, -200, 0, 0, 256, 640, 64},
        {"ril", "", 4.75, -200, 0, 0, 256, 640, 64},
        {"ril", "", 5, -200, 0, 0, 320, 640, 64},
        {"ril", "", 6, -25, 0, 0, 128, 640, 64},  // near the ground
        {"ril", "", 6, -26, 0, 0, 320, 640, 64},
        {"ril", "D", 6, -200, 0, 0, 320, 640, 64},  // down does not count
        // ril: backward and forward blink on even ticks from FallSpeed 1
        {"ril", "B", 0.75, -200, 0, 0, 900, 512, 100},
        {"ril", "B", 1, -200, 0, 0, 800, 512, 100},
        {"ril", "B", 1, -200, 0, 1, 900, 512, 100},
        {"ril", "F", 0.75, -200, 0, 0, 900, 384, 100},
        {"ril", "F", 1, -200, 0, 0, 900, 256, 100},
        {"ril", "U", 1, -200, 0, 1, 900, 384, 100},   // up counts as forward
        {"ril", "FB", 1, -200, 0, 2, 900, 256, 100},  // forward wins over backward
        // cro
        {"cro", "", -1.25, -200, 0, 1, 128, 384, 64},
        {"cro", "", -1, -200, 0, 0, 0, 384, 64},
        {"cro", "", -1, -200, 0, 1, 64, 384, 64},
        {"cro", "B", 3, -200, 0, 1, 800, 256, 100},
        {"cro", "F", 0.75, -200, 0, 1, 200, 256, 100},
        {"cro", "F", 1, -200, 0, 1, 100, 256, 100},
        {"cro", "F", 1, -200, 0, 2, 200, 256, 100},
        // liv: one pose backward and neutral, rising and falling through the
        // same cells; its bounds -8 (at or below), -4.5, -3.5, 2.5, 5, 8
        {"liv", "", -8.25, -200, 0, 0, 0, 768, 100},
        {"liv", "", -8, -200, 0, 0, 0, 768, 100},
        {"liv", "", -7.75, -200, 0, 0, 100, 768, 100},
        {"liv", "", -4.75, -200, 0, 0, 100, 768, 100},
        {"liv", "", -4.5, -200, 0, 0, 200, 768, 100},
        {"liv", "", -3.75, -200, 0, 0, 200, 768, 100},
        {"liv", "", -3.5, -200, 0, 0, 300, 768, 100},
        {"liv", "B", 2.25, -200, 0, 0, 300, 768, 100},
        {"liv", "B", 2.5, -200, 0, 0, 200, 768, 100},
        {"liv", "", 4.75, -200, 0, 0, 200, 768, 100},
        {"liv", "", 5, -200, 0, 0, 100, 768, 100},
        {"liv", "", 7.75, -200, 0, 0, 100, 768, 100},
        {"liv", "", 8, -200, 0, 0, 0, 768, 100},
        {"liv", "B", 8, -25, 0, 0, 500, 768, 100},  // near the ground
        {"liv", "F", 1.25, -200, 0, 0, 400, 768, 100},
        {"liv", "F", 1.5, -200, 0, 0, 500, 768, 100},
        {"liv", "F", -9, -25, 0, 0, 500, 768, 100},
        // mor: backward blinks on frames 2 and 3 from FallSpeed 1
        {"mor", "B", 0.75, -200, 2, 0, 900, 384, 60},
        {"mor", "B", 1, -200, 1, 0, 900, 384, 60},
        {"mor", "B", 1, -200, 2, 0, 900, 512, 60},
        {"mor", "B", 0, -200, 0, 0, 900, 384, 60},  // the backward pose never tumbles
        // mor: the tumble of the forward and neutral pose from -4 to 5
        {"mor", "", -4.25, -200, 0, 0, 960, 512, 100},
        {"mor", "", -4, -200, 0, 0, 576, 448, 64},
        {"mor", "", 5, -200, 3, 0, 512, 384, 64},
        {"mor", "", 5.25, -200, 3, 0, 960, 384, 100},
        {"mor", "U", 0, -200, 1, 0, 576, 384, 64},
        {"mor", "F", 6, -200, 2, 0, 0, 512, 100},
        {"mor", "F", 0, -25, 2, 0, 512, 448, 64},   // no near-ground rows
        {"mor", "", 0, -200, 8, 0, 960, 384, 100},  // a frame past the tumble keeps the pose
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.key) + " keys \"" + k.keys + "\", fall " + std::to_string(k.fall) + ", height " +
                     std::to_string(k.height) + ", frame " + std::to_string(k.frame) + ", tick " +
                     std::to_string(k.tick));
        WithCharacter(k.key, [&](const Character& c) {
            for (int16_t facing : {0, 1}) {
                Fly();
                ActorTable[1].Facing = facing;
                const std::string keys = k.keys;
                const bool f = keys.find('F') != std::string::npos, b = keys.find('B') != std::string::npos;
                Hold(keys);
                (facing == 1 ? HeldRight : HeldLeft) = f;
                (facing == 1 ? HeldLeft : HeldRight) = b;
                FallSpeed = k.fall;
                ActorHeight[1] = k.height;
                ActionFrame = k.frame;
                ActionTick = k.tick;
                SkillStepTable[1][k.frame].P2 = 128;  // as the cycle's turn writes it
                hensu::FieldState = 3;
                calls.clear();
                c.jump();
                const DX3DM::RECT cell = LastBodyCell();
                EXPECT_EQ(cell.Left, k.cellX) << "facing " << facing;
                EXPECT_EQ(cell.Top, k.cellY) << "facing " << facing;
                EXPECT_EQ(cell.Right - cell.Left, k.width) << "facing " << facing;
            }
        });
    }
}

TEST_F(CharacterAir, WeaponLayersAndAnchorsOfThePoses) {
    struct Case {
        const char* key;
        const char* keys;  // F forward, B backward (facing left)
        double fall;
        int16_t layer;  // -1: left as it was
        int16_t anchor, height;
    };
    const Case cases[] = {
        {"ril", "", -4, 1, -32, 128},  {"ril", "", -2, 1, -32, 128},  {"ril", "", 0, 0, -32, 128},
        {"ril", "B", 0, 0, -50, 128},  {"cro", "F", 0, 0, -50, 128},  {"liv", "", 0, 0, -50, 128},
        {"mor", "B", 6, -1, -30, 128}, {"mor", "F", 6, -1, -32, 128}, {"mor", "", 0, -1, -32, 64},
        {"mor", "", 6, -1, 55, 128},  // the neutral pose keeps the anchor of the record
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.key) + " \"" + k.keys + "\" " + std::to_string(k.fall));
        WithCharacter(k.key, [&](const Character& c) {
            Fly();
            HeldLeft = std::string(k.keys) == "F";
            HeldRight = std::string(k.keys) == "B";
            FallSpeed = k.fall;
            PlayerWeaponLayer = 7;
            SkillStepTable[1][0].P5 = 55;
            SkillStepTable[1][0].P2 = 128;
            hensu::FieldState = 3;
            c.jump();
            EXPECT_EQ(PlayerWeaponLayer, k.layer < 0 ? 7 : k.layer);
            EXPECT_EQ(SkillStepTable[1][0].P5, k.anchor);
            EXPECT_EQ(SkillStepTable[1][0].P2, k.height);
        });
    }
}

TEST_F(CharacterAir, MorTumblesThroughItsCellsInFrameOrder) {
    WithCharacter("mor", [&](const Character& c) {
        Fly();
        FallSpeed = -4.5;  // -4 after the first call's gravity
        ActionFrame = 0;
        ActionTick = 0;
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < 19; ++i) {
            calls.clear();
            c.jump();
            cells.emplace_back(LastBodyCell().Left, LastBodyCell().Top);
        }
        using P = std::pair<int, int>;
        const P a{576, 448}, b{576, 384}, d{512, 448}, e{512, 384};
        // Frame 0 for one call, then each frame for two calls, 4 back to 0,
        // until FallSpeed passes 5 on the 20th call.
        const std::vector<P> expected = {a, b, b, d, d, e, e, a, a, b, b, d, d, e, e, a, a, b, b};
        EXPECT_EQ(cells, expected);
        EXPECT_DOUBLE_EQ(FallSpeed, 5);
        calls.clear();
        c.jump();
        EXPECT_EQ(LastBodyCell().Left, 960) << "past 5: the neutral pose again";
        EXPECT_EQ(SkillStepTable[1][ActionFrame].P6, -128) << "every turn writes the reflection anchor";
    });
}

TEST_F(CharacterAir, FrozenButDrawnBehindAMenu) {
    ForEachOfTheFour([&](const Character& c) {
        Fly();
        FallSpeed = -3;
        ActionFrame = 2;
        ActionTick = 1;
        SkillStepTable[1][2].P2 = 128;  // as the turn to frame 2 wrote it
        HeldLeft = 1;
        HeldUp = 1;
        hensu::FieldState = 3;
        for (int i = 0; i < 5; ++i) {
            calls.clear();
            Main();
            EXPECT_GE(BodyDrawn(), 0) << "drawn on every frame";
        }
        EXPECT_FLOAT_EQ(ActorX[1], 300);
        EXPECT_FLOAT_EQ(ActorY[1], 300);
        EXPECT_FLOAT_EQ(ActorHeight[1], -200);
        EXPECT_DOUBLE_EQ(FallSpeed, -3);
        EXPECT_EQ(ActionFrame, 2);
        EXPECT_EQ(ActionTick, 1);
        hensu::FieldState = 0;
        Main();
        EXPECT_EQ(ActionFrame, 3) << "the cycle goes on in play";
        EXPECT_DOUBLE_EQ(FallSpeed, -2.5);
    });
}

TEST_F(CharacterAir, AnActionEndingInTheAirRunsTheAirStepThatFrame) {
    // The neutral pose at FallSpeed -1.5 on frame 2.
    struct Case {
        const char* key;
        int cellX, cellY;
    };
    for (const Case& k : {Case{"mor", 512, 448}, Case{"cro", 128, 384}, Case{"liv", 300, 768}, Case{"ril", 64, 640}}) {
        SCOPED_TRACE(k.key);
        WithCharacter(k.key, [&](const Character&) {
            ActionState = "J-ATK1";
            Airborne = 1;
            ActorHeight[1] = -150;
            ActorJumpOffset[1] = -10;
            FallSpeed = -2;
            HeldRight = 1;
            calls.clear();
            FinishPlayerAction();
            EXPECT_EQ(ActionState, "JUMB");
            EXPECT_EQ(ActionFrame, 2) << "the tick of 20 turns the frame at once";
            EXPECT_EQ(ActionTick, 0);
            EXPECT_EQ(SkillStepTable[1][2].P6, -128);
            EXPECT_EQ(HeldRight, 0);
            EXPECT_FLOAT_EQ(ActorJumpOffset[1], 0);
            EXPECT_DOUBLE_EQ(FallSpeed, -1.5) << "gravity of the same frame";
            EXPECT_FLOAT_EQ(ActorHeight[1], -161.5f) << "the offset added in, then the fall";
            EXPECT_FLOAT_EQ(ActorX[1], 300) << "the held keys were cleared first";
            ExpectBodyCell(k.cellX, k.cellY);
        });
    }
}

TEST_F(CharacterAir, AJumpEndingOnTheGroundLineStaysAJumpUntilTheNextFrame) {
    // Take-off speeds -13, -12, -11 with gravity 0.5 come back exactly to
    // the ground line after 51, 47 and 43 frames.
    struct Case {
        const char* key;
        int frames;
    };
    for (const Case& k : {Case{"mor", 51}, Case{"cro", 47}, Case{"liv", 43}, Case{"ril", 51}}) {
        SCOPED_TRACE(k.key);
        WithCharacter(k.key, [&](const Character&) {
            ActionGauge[1] = 100;
            Press(kV);
            Input();
            Release(kV);
            for (int f = 0; f < k.frames; ++f) {
                Input();
                Main();
            }
            EXPECT_FLOAT_EQ(ActorHeight[1], 0);
            EXPECT_EQ(Airborne, 0);
            EXPECT_EQ(ActionState, "JUMP") << "on the line, not yet below it";
            Input();
            Main();
            EXPECT_EQ(ActionState, "") << "landed";
            EXPECT_FLOAT_EQ(ActorHeight[1], 0);
        });
    }
}

}  // namespace
