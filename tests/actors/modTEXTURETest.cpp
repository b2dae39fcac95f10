// Script move set-up, vector directions and the drawing of sprite effects.
#include <gtest/gtest.h>

#include <vector>

#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modBackHyoziH.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using FILELOAD::SkillStepTable;

// A positive dy lies at 90 degrees and results stay between 0 and 360, so (1, -1) gives 315 and
// not -45. The zero vector has no direction and must come out as 0.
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
        // The hook reads rnd through this at each draw, so a test can still change the value after
        // set-up.
        vb::SetRndHook([this] { return rnd; });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        vb::SetRndHook({});
        hensu::ResetGameState();
    }
    // A move step of the actor: rule, offsets, speed or frames.
    FILELOAD::SkillStep& Step(int actor, int16_t rule, int16_t p3, int16_t p4, int16_t p2) {
        // Row 2 is the row these tests pass to SetupStepMove. The reference returned is to the
        // table's own row, so a test can read back what the set-up writes there.
        FILELOAD::SkillStep& st = SkillStepTable[actor][2];
        st.Duration = rule;
        st.P3 = p3;
        st.P4 = p4;
        st.P2 = p2;
        return st;
    }
    float rnd = 0.5f;
};

// Mode 2 reads P2 as a number of frames: 100 px over 10 frames is 10 a frame, and 0 frames must
// give speed 0 instead of a division by zero. Mode 1 reads P2 as the speed itself: the target lies
// 200 px along y, so all of the 4 goes into speedY.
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
        // The target is far enough away here for the move to stay on; a near one can clear the
        // mode.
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
        // Rules -1 and 1 measure from actor 1, at 500 - 60 = 440 and 500 + 60 = 560, with y 300 +
        // 10. Rule 0 measures from the actor itself: 100 + 60 = 160 and 250 + 10 = 260.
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

// Both actors get a target 30 px ahead. Slot 6 has its mode set to 0, which cancels the move,
// while slot 1 keeps mode 2 and moves even that short way.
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
    // A P2 of 999 asks for a random speed. The draw of 0.75 gives 2, which replaces the 999 in the
    // step, so the row then holds an ordinary speed. The target is straight along +x, so the whole
    // speed shows in MoveSpeedX.
    FILELOAD::SkillStep& st = Step(1, 0, 100, 0, 999);
    modTEXTURE::SetupStepMove(1, 2);
    EXPECT_EQ(st.P2, 2);
    EXPECT_FLOAT_EQ(MoveSpeedX[1], 2);
}

// An effect of actor 5 in instance 10, on definition 1 whose row r takes its
// picture from x = 10 r.
class ActorEffects : public ::testing::Test {
protected:
    // DriftMirrorAndBlend also calls this once for each case, so everything a frame changes has to
    // be put back here, including the instance and the recorded calls.
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        const std::vector<uint32_t> px(64 * 64, 0xFFFFFFFFu);
        DX3DM::TextureSlots[103] = gfx::CreateTexture(64, 64, px.data(), "effect");
        FILELOAD::EffectDef& d = FILELOAD::EffectDefTable[1];
        d.Name = "e";
        d.TextureSlot = 103;
        // Rows count from 1, so the arrays are filled up to and including index kEffectRows.
        for (int r = 1; r <= FILELOAD::kEffectRows; ++r) {
            d.SrcX[r] = static_cast<int16_t>(10 * r);
            d.Width[r] = 8;
            d.Height[r] = 6;
            d.ScaleX[r] = 1.5f;
            d.ScaleY[r] = 2;
            d.OffsetX[r] = 7;
            d.OffsetY[r] = -4;
            d.Colour[r] = 0xFF112233u;
        }
        Durations({3, 2, 0});
        EffectInstance& e = Instance();
        e = EffectInstance{};
        e.Row = 1;
        e.X = 300;
        e.Y = 200;
        e.Mode = 3;
        e.Def = 1;
        modBackHyoziH::CameraX = 100;
        calls.clear();
        DX3DM::SetDrawRecorder(&calls);
    }
    void TearDown() override {
        // The recorder points at the fixture's own vector and must be detached before that vector
        // is destroyed.
        DX3DM::SetDrawRecorder(nullptr);
        DX3DM::TextureSlots[103].reset();
        hensu::ResetGameState();
    }
    static void Durations(std::vector<int16_t> rows) {
        auto& duration = FILELOAD::EffectDefTable[1].Duration;
        // Rows not given stay at duration 0, which marks the end row: {3, 2, 0} ends at row 3.
        // Only a list that fills every row leaves no end row.
        duration.fill(0);
        for (size_t r = 0; r < rows.size(); ++r) duration[r + 1] = rows[r];
    }
    static EffectInstance& Instance() { return EffectInstanceTable[5][10]; }
    // The rows drawn so far, by their source rectangles.
    std::vector<int> RowsDrawn() const {
        std::vector<int> rows;
        // Row r has its source at x = 10 r, so a left edge of 20 means row 2.
        for (const auto& c : calls) rows.push_back(c.src.Left / 10);
        return rows;
    }
    std::vector<DX3DM::DrawCall> calls;
};

// The row timer is advanced before drawing, so row 1 with duration 3 is drawn in two frames and
// the third already shows row 2. Row 2 gets its full two frames.
TEST_F(ActorEffects, RowsAreShownForTheirFramesAndTheEndRowInvisibly) {
    for (int frame = 1; frame <= 5; ++frame) {
        EXPECT_EQ(Instance().Mode, 3) << "before frame " << frame;
        modTEXTURE::DrawActorEffect(5, 10);
    }
    EXPECT_EQ(RowsDrawn(), (std::vector<int>{1, 1, 2, 2, 3}));
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[3].color, 0xFF112233u);
    // The end row is still sent to the renderer, with colour 0, and the instance is freed in that
    // same fifth frame.
    EXPECT_EQ(calls[4].color, 0u);
    EXPECT_EQ(Instance().Mode, 0);
    EXPECT_EQ(Instance().Def, 0);
}

// A definition whose hundred rows all have frames ends after row 100; no row
// outside the table is read or drawn.
TEST_F(ActorEffects, TheRowAfterRowHundredEndsTheEffect) {
    Durations(std::vector<int16_t>(FILELOAD::kEffectRows, 1));
    for (int frame = 1; frame <= 100; ++frame) modTEXTURE::DrawActorEffect(5, 10);
    // With duration 1 the first frame already moves on to row 2, so 100 frames draw rows 2 to 100,
    // which is 99 pictures; the hundredth frame only frees the instance.
    ASSERT_EQ(calls.size(), 99u);
    EXPECT_EQ(RowsDrawn().back(), 100);
    EXPECT_EQ(Instance().Mode, 0);
    EXPECT_EQ(Instance().Def, 0);
    modTEXTURE::DrawActorEffect(5, 10);  // a freed instance draws nothing
    EXPECT_EQ(calls.size(), 99u);
}

TEST_F(ActorEffects, DriftMirrorAndBlend) {
    // Facing 1 turns round the x velocity, the x offset and the x scale, but nothing in y: 300 - 3
    // = 297, drawn at 297 - 7 - 100 = 190. Blend 2 adds a drift of -2 in x whichever way the actor
    // faces, giving 301 or 295. In field state 3 the drift and the row timer stop, while velocity
    // and drawing go on.
    struct Case {
        const char* what;
        int16_t facing, blend, fieldState, velX, velY;
        int16_t x;       // the point after the frame (it started at 300, 200)
        float drawnX;    // where the row is drawn
        float scaleX;
        bool additive;
        int16_t rowTimer;
    } cases[] = {
        {"facing +x", 0, 0, 0, 3, 1, 303, 303 + 7 - 100, 1.5f, false, 1},
        {"facing -x mirrors", 1, 0, 0, 3, 1, 297, 297 - 7 - 100, -1.5f, false, 1},
        {"additive", 0, 1, 0, 0, 0, 300, 300 + 7 - 100, 1.5f, true, 1},
        {"a blend below 0 draws normally", 0, -1, 0, 0, 0, 300, 300 + 7 - 100, 1.5f, false, 1},
        {"drifting, facing +x", 0, 2, 0, 3, 0, 301, 301 + 7 - 100, 1.5f, true, 1},
        {"drifting, facing -x", 1, 2, 0, 3, 0, 295, 295 - 7 - 100, -1.5f, true, 1},
        {"paused: only the velocity", 1, 2, 3, 3, 1, 297, 297 - 7 - 100, -1.5f, true, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        ActorTable[5].Facing = c.facing;
        hensu::FieldState = c.fieldState;
        Instance().Blend = c.blend;
        FILELOAD::EffectDefTable[1].VelX = c.velX;
        FILELOAD::EffectDefTable[1].VelY = c.velY;
        modTEXTURE::DrawActorEffect(5, 10);
        EXPECT_EQ(Instance().X, c.x) << c.what;
        EXPECT_EQ(Instance().Y, 200 + c.velY) << c.what;
        EXPECT_EQ(Instance().RowTimer, c.rowTimer) << c.what;
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0].slot, 103) << c.what;
        EXPECT_EQ(calls[0].x, c.drawnX) << c.what;
        EXPECT_EQ(calls[0].y, 200 + c.velY - 4) << c.what;
        EXPECT_EQ(calls[0].scaleX, c.scaleX) << c.what;
        EXPECT_EQ(calls[0].scaleY, 2.0f) << c.what;
        EXPECT_EQ(calls[0].src.Right - calls[0].src.Left, 8) << c.what;
        EXPECT_EQ(calls[0].src.Bottom - calls[0].src.Top, 6) << c.what;
        EXPECT_EQ(calls[0].additive, c.additive) << c.what;
        // An additive effect must not leave its blend mode on for whatever is drawn next.
        EXPECT_EQ(gfx::CurrentBlend(), gfx::Blend::Normal) << c.what;  // restored
        TearDown();
    }
}

}  // namespace
