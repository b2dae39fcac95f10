// The companion's drawing: its layers by facing, water, mirror floor,
// darkness and model, positions truncated or rounded, the blink, the shadow
// and its height, the afterimages and their alphas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/DX3DM_Companion.h"
#include "platform/Gfx.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;

// Fixture that puts the companion in actor slot 4 and records the draw calls it causes in calls_,
// so the tests compare slots, positions, scales and colours instead of pixels. Several tests call
// SetUp and TearDown themselves for every case of a table, on top of the framework's own calls, so
// both have to stand being run repeatedly on the same object.
class CompanionDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        ConfigFile::EffectLevel = 0;
        ConfigFile::Fps30Mode = false;
        const std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        // Slot 12 is the body, 13 the weapon and 15 the shadow. Two by two pixels are enough, as
        // the expected numbers come from the step and actor values below and not from the
        // picture's size.
        for (int s : {12, 13, 15}) DX3DM::TextureSlots[s] = gfx::CreateTexture(2, 2, px.data(), "pic");
        hensu::CompanionIndex = 1;
        FILESYSTEM::CompanionTable[1].WeaponLayer = 1;
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
        // Water counts once level plus height is above 0. At -400 even the case with height 300
        // gives -100, so the companion stays dry unless a test sets another level.
        modMAP::CurrentRoom().WaterLevel = -400;
        modBackHyoziH::SceneTint = 0x204060;
        modBackHyoziH::CameraX = 100;
        ActorTable[4].Step = 3;
        FILELOAD::SkillStep& st = FILELOAD::SkillStepTable[4][3];
        // The cell is 80 wide and 100 high, offset by -40 and -100 from the actor. With ActorX 300
        // and CameraX 100 the body lands at 300 - 100 - 40 = 160 facing right and, with the offset
        // turned round, at 240 facing left; its y is 400 - 100 = 300.
        st.P1 = 80;
        st.P2 = 100;
        st.P5 = -40;
        st.P6 = -100;
        ActorX[4] = 300;
        ActorY[4] = 400;
        acKYOTU::PlayerWeaponX = 6;
        acKYOTU::PlayerWeaponY = -20;
        acKYOTU::PlayerWeaponAngle = 0.5;
        calls_.clear();
        // The recorder keeps a pointer to this fixture's own vector, so emptying calls_ between
        // draws is enough to start a new recording.
        DX3DM::SetDrawRecorder(&calls_);
    }
    void TearDown() override {
        // Must happen before the fixture is destroyed, or later draws would be recorded into a
        // vector that no longer exists.
        DX3DM::SetDrawRecorder(nullptr);
        for (int s : {12, 13, 15}) DX3DM::TextureSlots[s].reset();
        hensu::ResetGameState();
    }
    // The draws as "slot" plus "r" for an upside-down one.
    std::vector<std::string> Layers() const {
        std::vector<std::string> out;
        for (const auto& c : calls_) out.push_back(std::to_string(c.slot) + (c.scaleY < 0 ? "r" : ""));
        return out;
    }
    // Searches from the end because a slot can be drawn more than once: reflections and the
    // translucent underwater copy come earlier, so the last match is the ordinary, opaque draw.
    const DX3DM::DrawCall& Last(int slot) const {
        // Static because the function returns a reference: after a failed search the caller still
        // reads a valid, empty call, and the test goes on to report its other mismatches.
        static const DX3DM::DrawCall none;
        for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
            if (it->slot == slot) return *it;
        ADD_FAILURE() << "no draw of slot " << slot;
        return none;
    }
    std::vector<DX3DM::DrawCall> calls_;
};

// Layer 0 puts the weapon behind the body, while 1 and 7 put it in front. A reflection repeats
// that same order, upside down, ahead of the shadow.
TEST_F(CompanionDrawing, LayersInTheirOrder) {
    using L = std::vector<std::string>;
    struct Case {
        const char* what;
        int16_t layer, mirror, effects, darkness, weaponLayer, ground, water;
        float height;
        L layers;
    } cases[] = {
        {"weapon behind", 0, 0, 0, 0, 1, 0, -400, 0, {"15", "13", "12"}},
        {"weapon in front", 1, 0, 0, 0, 1, 0, -400, 0, {"15", "12", "13"}},
        {"a mirror floor: the reflection comes first", 0, -1, 0, 0, 1, 0, -400, 0,
         {"13r", "12r", "15", "13", "12"}},
        {"its weapon in front", 7, -1, 0, 0, 1, 0, -400, 0, {"12r", "13r", "15", "12", "13"}},
        {"no reflection while the leader is blinded", 0, -1, 0, 1, 1, 0, -400, 0, {"15", "13", "12"}},
        {"nor above effects level 0", 0, -1, 1, 0, 1, 0, -400, 0, {"15", "13", "12"}},
        {"a model without its weapon picture", 1, -1, 0, 0, 0, 0, -400, 0, {"12r", "15", "12"}},
        {"no shadow over ground -300", 0, 0, 0, 0, 1, -300, -400, 300, {"13", "12"}},
        {"submerged: the whole body shows through", 0, 0, 0, 0, 1, 0, 30, 0, {"15", "12", "13", "12"}},
    };
    // A full reset per row keeps one row's mirror, water or darkness from leaking into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        modMAP::CurrentRoom().Mirror = c.mirror;
        modMAP::CurrentRoom().WaterLevel = c.water;
        ConfigFile::EffectLevel = c.effects;
        DarknessFlag[1] = c.darkness;
        FILESYSTEM::CompanionTable[1].WeaponLayer = c.weaponLayer;
        ActorGround[4] = c.ground;
        ActorHeight[4] = c.height;
        DX3DM::DrawCompanionSprite(4, 160, 320, c.layer);
        EXPECT_EQ(Layers(), c.layers);
        TearDown();
    }
}

// Facing right draws the cell as stored, facing left mirrored; the body's
// x is truncated, the weapon's rounded halves to even.
TEST_F(CompanionDrawing, PlacesByFacing) {
    // Worked for the first row: 150.7 - 100 - 40 = 10.7 is cut to 10 for the body, and adding the
    // weapon's 6 gives 16.7, rounded to 17. Facing left both offsets change sign: 56.5 - 100 + 40
    // = -3.5 is cut towards zero to -3, and taking off 6 gives -9.5, which rounds to the even -10.
    struct Case {
        int16_t facing;
        float x;
        float bodyX, weaponX;
        float scaleX, centreX, rotation;
    } cases[] = {
        {0, 150.7f, 10, 17, 1, 64, 0.5f},     // body 10.7 -> 10; weapon 16.7 -> 17
        {1, 56.5f, -3, -10, -1, -64, -0.5f},  // body -3.5 -> -3; weapon -9.5 -> -10
        {0, 144.5f, 4, 10, 1, 64, 0.5f},      // weapon 10.5 -> 10
        {0, 145.5f, 5, 12, 1, 64, 0.5f},      // weapon 11.5 -> 12
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SetUp();
        ActorTable[4].Facing = c.facing;
        ActorX[4] = c.x;
        ActorJumpOffset[4] = -30;
        DX3DM::DrawCompanionSprite(4, 160, 320, 0);
        const DX3DM::DrawCall& body = Last(12);
        EXPECT_EQ(body.x, c.bodyX);
        EXPECT_EQ(body.y, 400 - 100 - 30);
        EXPECT_EQ(body.scaleX, c.scaleX);
        EXPECT_EQ(body.src.Left, 160);
        EXPECT_EQ(body.src.Right, 240);
        EXPECT_EQ(body.src.Bottom, 420);
        EXPECT_EQ(body.color, 0xFF204060u);
        const DX3DM::DrawCall& weapon = Last(13);
        EXPECT_EQ(weapon.x, c.weaponX);
        EXPECT_EQ(weapon.y, 400 - 100 - 20 - 30);
        EXPECT_EQ(weapon.scaleX, c.scaleX);
        EXPECT_EQ(weapon.centreX, c.centreX);
        EXPECT_EQ(weapon.centreY, 128);
        EXPECT_FLOAT_EQ(weapon.rotation, c.rotation);
        TearDown();
    }
}

// The reflection keeps the scene tint but with alpha 0x66, and hangs below the feet instead of
// standing above them. The odd height -21 is chosen for its half, 10.5, which shows the body's y
// being truncated where the weapon's is rounded.
TEST_F(CompanionDrawing, TheReflection) {
    modMAP::CurrentRoom().Mirror = -1;
    ActorGround[4] = 20;
    ActorHeight[4] = -21;  // e -21: y = Fix(400 + 100 + 10.5) - 10 - 20
    for (int16_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        calls_.clear();
        ActorTable[4].Facing = facing;
        DX3DM::DrawCompanionSprite(4, 0, 0, 0);
        ASSERT_GE(calls_.size(), 2u);
        // Layer 0 draws the weapon first, and the reflection precedes everything else, so the
        // first two calls are the reflected weapon and body.
        const DX3DM::DrawCall& weapon = calls_[0];
        const DX3DM::DrawCall& body = calls_[1];
        EXPECT_EQ(body.y, 480);
        EXPECT_EQ(body.scaleY, -1);
        EXPECT_EQ(body.color, 0x66204060u);
        EXPECT_EQ(body.x, facing == 0 ? 160 : 240);
        EXPECT_EQ(weapon.y, 500);  // 400 + 100 + 20 + 10.5 - 10 - 20, half to even
        EXPECT_EQ(weapon.centreY, -128);
        EXPECT_EQ(weapon.centreX, facing == 0 ? 64 : -64);
        // Flipping vertically reverses the turn, so the signs are the opposite of those in
        // PlacesByFacing for the same facing.
        EXPECT_FLOAT_EQ(weapon.rotation, facing == 0 ? -0.5f : 0.5f);
        EXPECT_EQ(weapon.x, facing == 0 ? 166 : 234);
    }
}

// Drawing itself counts Blink down by one and stops at 0. The yellow shows when the count left
// over is even and not zero: 3 leaves 2 and is yellow, 4 leaves 3 and is not, and 1 leaves 0 and
// is not.
TEST_F(CompanionDrawing, Blink) {
    struct Case {
        int16_t blink, after;
        uint32_t colour;
    } cases[] = {{3, 2, 0xFFFFFF00u}, {4, 3, 0xFF204060u}, {1, 0, 0xFF204060u}, {0, 0, 0xFF204060u},
                 {5, 4, 0xFFFFFF00u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blink);
        SetUp();
        ActorTable[4].Blink = c.blink;
        DX3DM::DrawCompanionSprite(4, 0, 0, 0);
        EXPECT_EQ(ActorTable[4].Blink, c.after);
        EXPECT_EQ(Last(12).color, c.colour);
        EXPECT_EQ(Last(13).color, c.colour);
        EXPECT_EQ(Last(15).color, 0x88FFFFFFu) << "the shadow does not blink";
        TearDown();
    }
}

// The shadow is centred on the actor's screen x of 200: 200 - 64 = 136 at full size, 200 - 64 *
// 0.6 = 161.6 when small. Its y follows the same scale, 400 - 118 = 282 against 400 - 118 * 0.6 =
// 329.2, and raised ground of 40 lifts it to 242. Water halves the alpha from 0x88 to 0x44.
TEST_F(CompanionDrawing, ShadowByHeightAndWater) {
    struct Case {
        const char* what;
        float height;
        int16_t ground, water;
        float scale, x, y;
        uint32_t colour;
    } cases[] = {
        {"on the ground", 0, 0, -400, 1, 136, 282, 0x88FFFFFFu},
        {"a little up", -99, 0, -400, 1, 136, 282, 0x88FFFFFFu},
        {"100 up: smaller", -100, 0, -400, 0.6f, 162, 329, 0x88FFFFFFu},  // 161.6, 329.2
        {"over raised ground", -40, 40, -400, 1, 136, 242, 0x88FFFFFFu},
        {"in water", 0, 0, 30, 1, 136, 282, 0x44FFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ActorHeight[4] = c.height;
        ActorGround[4] = c.ground;
        modMAP::CurrentRoom().WaterLevel = c.water;
        DX3DM::DrawCompanionSprite(4, 0, 0, 0);
        const DX3DM::DrawCall& shadow = Last(15);
        EXPECT_EQ(shadow.scaleX, c.scale);
        EXPECT_EQ(shadow.scaleY, c.scale);
        EXPECT_EQ(shadow.x, c.x);
        EXPECT_EQ(shadow.y, c.y);
        EXPECT_EQ(shadow.color, c.colour);
        TearDown();
    }
}

// Without water (level 0) feet below height 0 count as submerged: the body
// is cut at the surface over a translucent whole copy; water deeper than the
// cell is tall hides the body but not its copy.
TEST_F(CompanionDrawing, UnderWater) {
    // The visible rows are 100 - (water + height): 30 and -29 leave 99, while 30 and -30 sum to 0,
    // which is not submerged, so the whole cell is drawn once. Water 150 would leave -50 rows,
    // hence no cut body at all.
    struct Case {
        int16_t water;
        float height;
        int bodyRows;  // -1: not drawn
    } cases[] = {{0, 5, 95}, {30, 0, 70}, {30, -29, 99}, {30, -30, 100}, {150, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.water) + " / " + std::to_string(c.height));
        SetUp();
        modMAP::CurrentRoom().WaterLevel = c.water;
        ActorHeight[4] = c.height;
        DX3DM::DrawCompanionSprite(4, 0, 0, 0);
        std::vector<DX3DM::DrawCall> bodies;
        for (const auto& d : calls_)
            if (d.slot == 12) bodies.push_back(d);
        // A row count of 100 marks the dry case with a single body. Otherwise the translucent copy
        // comes first, followed by the cut body if it has rows left.
        const bool submerged = c.bodyRows != 100;
        ASSERT_EQ(bodies.size(), static_cast<size_t>(submerged ? (c.bodyRows > 0 ? 2 : 1) : 1));
        if (submerged) {
            EXPECT_EQ(bodies[0].color, 0x66204060u);
            EXPECT_EQ(bodies[0].src.Bottom, 100);
            EXPECT_EQ(bodies[0].y, 400 - 100 + c.height);
        }
        if (c.bodyRows > 0) {
            EXPECT_EQ(bodies.back().src.Bottom, c.bodyRows);
            EXPECT_EQ(bodies.back().color, 0xFF204060u);
        }
        TearDown();
    }
}

// An afterimage takes its cell from the step number passed in, here 9, and its place from the x
// and y passed in, not from the actor's present step 3 and position. Only the facing is read from
// the actor. The step's Real value is added to y.
TEST_F(CompanionDrawing, Afterimages) {
    FILELOAD::SkillStep& rec = FILELOAD::SkillStepTable[4][9];
    rec.P1 = 64;
    rec.P2 = 90;
    rec.P5 = -30;
    rec.P6 = -90;
    rec.Real = 2.5;
    modBackHyoziH::CameraY = 40;  // not applied
    for (int16_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        calls_.clear();
        ActorTable[4].Facing = facing;
        // Facing right x is 250.5 - 100 - 30 = 120.5, facing left 250.5 - 100 + 30 = 180.5. Both
        // halves round to the even number below, unlike the body of DrawCompanionSprite, which is
        // truncated.
        DX3DM::DrawCompanionAfterimage(4, 64, 180, 0x88204060u, 250.5f, 300, -20, 9, 3);
        ASSERT_EQ(calls_.size(), 1u);
        const DX3DM::DrawCall& c = calls_[0];
        EXPECT_EQ(c.slot, 12);
        EXPECT_EQ(c.src.Left, 64);
        EXPECT_EQ(c.src.Right, 128);
        EXPECT_EQ(c.src.Bottom, 270);
        EXPECT_EQ(c.color, 0x88204060u);
        EXPECT_EQ(c.y, 192);  // 300 - 90 - 20 + 2.5 = 192.5, half to even
        EXPECT_EQ(c.x, facing == 0 ? 120 : 180);  // 120.5 -> 120; 180.5 -> 180
        EXPECT_EQ(c.scaleX, facing == 0 ? 1 : -1);
    }
    calls_.clear();
    DX3DM::DrawCompanionAfterimage(4, 0, 0, 0xFFFFFFFFu, 0, 0, 0, 501, 0);  // no such step
    EXPECT_TRUE(calls_.empty());
}

// The ages tested run from 5 to 55 in fives: 0xBB at 5, 0x88 at 10, 0x66 at 15, 0x33 from 20 to 35
// and 0x22 from 40 to 55. The result holds the alpha in the top byte and zeros below, so a tint
// can be combined with it.
TEST(CompanionAfterimageAlpha, ByAge) {
    const uint32_t want[] = {0xBB000000u, 0x88000000u, 0x66000000u, 0x33000000u, 0x33000000u,
                             0x33000000u, 0x33000000u, 0x22000000u, 0x22000000u, 0x22000000u, 0x22000000u};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(DX3DM::CompanionAfterimageAlpha(5 * (i + 1)), want[i]) << 5 * (i + 1);
}

}  // namespace
