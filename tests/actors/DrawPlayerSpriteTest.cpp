// Drawing the leader: the layers of a frame by facing, water, floor
// reflection, darkness, blink, poison and glow, the hit shake, the clamps,
// the weapon's turn about its grip, and the afterimages.
#include <cmath>
#include <functional>

#include "LeaderFixture.h"
#include "field/modBackHyoziH.h"
#include "gamedata/DATAWEPITEM.h"

namespace {

using namespace leadertest;
using namespace acKYOTU;

// One recorded draw, as the tables below write it.
struct Drawn {
    // Texture slot of the draw: 10 is the body, 11 the weapon and 15 the shadow.
    int slot;
    DX3DM::RECT src;
    float x, y;
    float scaleX, scaleY;
    // The point the picture turns about, measured from x and y, and the turn in radians; all zero
    // for every layer but the weapon.
    float centreX, centreY, rotation;
    uint32_t colour;
    // Last and defaulted, so that the tables name it only for the glow pass, through Glowing.
    bool additive = false;
};

constexpr float kAngle = 2.29f;  // the first stand pose's weapon
constexpr uint32_t kScene = 0x808080u;

// The draws of the base frame: the leader at (300, 300) on the floor, cell
// (160, 0) of 80 x 128 centred on it, the weapon at (9, -53) behind the body.
Drawn Shadow(float x = 260, uint32_t colour = 0xAAFFFFFFu) {
    // Only x and the colour vary between the cases: the shadow stays at 223 on the floor even when
    // the leader's height changes.
    return {15, {0, 0, 128, 128}, x, 223, 0.7f, 0.6f, 0, 0, 0, colour};
}
// Drawn from the cell's left edge at 300 - 40 = 260, or mirrored from its right edge at 340, since
// a scale of -1 runs leftwards from x. The top is 300 - 128 = 172. Fewer rows cut the cell off at
// the feet, not at the head.
Drawn Body(bool mirrored, int rows = 128, float y = 172, uint32_t colour = 0xFF000000u | kScene, float shake = 0) {
    return {10, {160, 0, 240, rows}, (mirrored ? 340.0f : 260.0f) + shake, y, mirrored ? -1.0f : 1.0f, 1, 0, 0, 0,
            colour};
}
// Both forms put the grip equally far from the leader at 300: 269 + 64 = 333 on one side, 331 - 64
// = 267 on the other, and 119 + 128 = 247 down. The mirrored form needs the centre and the angle
// negated along with the scale.
Drawn Weapon(bool mirrored, uint32_t colour = 0xFF000000u | kScene, float shake = 0) {
    if (mirrored) return {11, {0, 0, 128, 128}, 331 + shake, 119, -1, 1, -64, 128, -kAngle, colour};
    return {11, {0, 0, 128, 128}, 269 + shake, 119, 1, 1, 64, 128, kAngle, colour};
}
Drawn Glowing(Drawn d) {
    d.additive = true;
    return d;
}

// Builds the base frame that the helpers above describe, by filling the globals directly instead
// of loading a script. A test changes what it needs, calls Draw and compares the recorded calls.
class LeaderDrawing : public LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        // Any picture will do here: the comparison is of the recorded calls, not of pixels.
        DX3DM::TextureSlots[15] = gfx::CreateTexture(2, 2, px.data(), "shadow");
        modBackHyoziH::SceneTint = kScene;
        // Frame 1 selects step 1, filled in below. P1 and P2 are the cell's size, 80 by 128; P5
        // and P6 are its offset from the leader, so 300 - 40 gives x 260 and 300 - 128 gives y
        // 172.
        ActionFrame = 1;
        FILELOAD::SkillStep& st = SkillStepTable[1][1];
        st.P1 = 80;
        st.P2 = 128;
        st.P5 = -40;
        st.P6 = -128;
        PlayerWeaponX = 9;
        PlayerWeaponY = -53;
        PlayerWeaponAngle = kAngle;
        PlayerWeaponLayer = 0;
        // Not 0, as a character with 0 here has no weapon drawn at all; PlayerWeaponLayer above
        // decides between behind and in front.
        FILESYSTEM::CastTable[1].WeaponLayer = 1;
        // Keeps water and the cut at the feet out of the base frame; 0 would already cut a leader
        // who stands below the floor.
        modMAP::CurrentRoom().WaterLevel = -400;
        ConfigFile::EffectLevel = 0;
    }
    void TearDown() override {
        // The slot, the blend mode and the effect level are globals that outlive the fixture, so
        // they are put back for the tests that follow.
        DX3DM::TextureSlots[15].reset();
        DX3DM::EndAdditive();
        ConfigFile::EffectLevel = 0;
        LeaderTest::TearDown();
    }
    void Draw() {
        calls.clear();
        // 160 and 0 are the cell's place in its sheet, the left and top of the source rectangle in
        // Body.
        DrawPlayerSprite(160, 0);
    }
    void ExpectDrawn(const std::vector<Drawn>& want) const {
        // The loop below indexes both lists by the same number, so their lengths must agree first.
        // A failure leaves this helper only; the calling test goes on to its next case.
        ASSERT_EQ(calls.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE("draw " + std::to_string(i));
            const DX3DM::DrawCall& c = calls[i];
            const Drawn& w = want[i];
            EXPECT_EQ(c.slot, w.slot);
            EXPECT_EQ(c.src.Left, w.src.Left);
            EXPECT_EQ(c.src.Top, w.src.Top);
            EXPECT_EQ(c.src.Right, w.src.Right);
            EXPECT_EQ(c.src.Bottom, w.src.Bottom);
            EXPECT_FLOAT_EQ(c.x, w.x);
            EXPECT_FLOAT_EQ(c.y, w.y);
            EXPECT_FLOAT_EQ(c.scaleX, w.scaleX);
            EXPECT_FLOAT_EQ(c.scaleY, w.scaleY);
            EXPECT_FLOAT_EQ(c.centreX, w.centreX);
            EXPECT_FLOAT_EQ(c.centreY, w.centreY);
            EXPECT_FLOAT_EQ(c.rotation, w.rotation);
            EXPECT_EQ(c.color, w.colour);
            EXPECT_EQ(c.additive, w.additive);
        }
    }
};

// Each row changes a few globals and lists the full sequence of draws. Order counts as much as
// content, since a later layer covers an earlier one.
TEST_F(LeaderDrawing, LayersOfAFrame) {
    const uint32_t opaque = 0xFF000000u | kScene;
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::vector<Drawn> drawn;
    } cases[] = {
        {"facing left: shadow, weapon behind, body", [] {}, {Shadow(), Weapon(false), Body(false)}},
        {"facing right: both mirrored about the leader, the weapon's turn too",
         [] { ActorTable[1].Facing = 1; },
         {Shadow(), Weapon(true), Body(true)}},
        {"a weapon in front comes after the body", [] { PlayerWeaponLayer = 1; },
         {Shadow(), Body(false), Weapon(false)}},
        {"no weapon picture for a character without one", [] { FILESYSTEM::CastTable[1].WeaponLayer = 0; },
         {Shadow(), Body(false)}},
        {"30 pixels of water: a full translucent copy under the top 98 rows, a faint still shadow",
         [] {
             // 128 - 30 leaves the 98 rows of the upper body. The translucent copy sits one pixel
             // higher, at 171.
             modMAP::CurrentRoom().WaterLevel = 30;
             // A leftover offset with no shake running: in water the shadow ignores it and stays
             // at 260.
             PlayerShakeOffset = 3;
         },
         {Shadow(260, 0x55FFFFFFu), Body(false, 128, 171, 0x55000000u | kScene), Weapon(false), Body(false, 98)}},
        {"no water, feet below the floor: cut at height 0",
         [] {
             // A height of 10 is below the floor. Body, copy and weapon move down by 10, to 182,
             // 181 and 129, and the body loses its 10 lowest rows, leaving 118. The shadow stays
             // where it was.
             modMAP::CurrentRoom().WaterLevel = 0;
             ActorHeight[1] = 10;
         },
         {Shadow(260, 0x55FFFFFFu), Body(false, 128, 181, 0x55000000u | kScene),
          Drawn{11, {0, 0, 128, 128}, 269, 129, 1, 1, 64, 128, kAngle, opaque}, Body(false, 118, 182)}},
        {"water deeper than the cell is tall: no body over the copy",
         [] { modMAP::CurrentRoom().WaterLevel = 200; },
         {Shadow(260, 0x55FFFFFFu), Body(false, 128, 171, 0x55000000u | kScene), Weapon(false)}},
        {"a mirror floor: the reflection upside down below, in the scene's tint only",
         [] {
             // The flipped picture runs upwards from 418 to 290, so its feet meet the leader's at
             // 300 with an overlap of ten pixels.
             modMAP::CurrentRoom().Mirror = -1;
             // Blinking turns the weapon and body yellow; the reflection must keep the plain scene
             // colour.
             ActorTable[1].Blink = 4;
         },
         {Shadow(), Drawn{10, {160, 0, 240, 128}, 260, 418, 1, -1, 0, 0, 0, 0x66000000u | kScene},
          Weapon(false, 0xFFFFFF00u), Body(false, 128, 172, 0xFFFFFF00u)}},
        {"the reflection mirrored too",
         [] {
             modMAP::CurrentRoom().Mirror = -1;
             ActorTable[1].Facing = 1;
         },
         {Shadow(), Drawn{10, {160, 0, 240, 128}, 340, 418, -1, -1, 0, 0, 0, 0x66000000u | kScene}, Weapon(true),
          Body(true)}},
        {"blinded: no reflection",
         [] {
             modMAP::CurrentRoom().Mirror = -1;
             DarknessFlag[1] = 1;
         },
         {Shadow(), Weapon(false), Body(false)}},
        {"fewer effects: no reflection",
         [] {
             modMAP::CurrentRoom().Mirror = -1;
             ConfigFile::EffectLevel = 1;
         },
         {Shadow(), Weapon(false), Body(false)}},
        {"poisoned", [] { PoisonFlag[1] = 1; }, {Shadow(), Weapon(false, 0xFFCC00CCu), Body(false, 128, 172, 0xFFCC00CCu)}},
        {"blinking (5) wins over poison",
         [] {
             // Both are set at once to show the order of precedence: the yellow replaces the
             // purple instead of mixing with it.
             PoisonFlag[1] = 1;
             ActorTable[1].Blink = 5;
         },
         {Shadow(), Weapon(false, 0xFFFFFF00u), Body(false, 128, 172, 0xFFFFFF00u)}},
        {"a blink of 6 shows no yellow", [] { ActorTable[1].Blink = 6; }, {Shadow(), Weapon(false), Body(false)}},
        {"a light weapon is untinted",
         [] {
             // Class and number together pick the entry of WeaponTable; its Kind of 5 is what
             // keeps the weapon free of the scene's tint.
             FILESYSTEM::CastTable[1].WeaponClass = 1;
             FILESYSTEM::CastTable[1].WeaponNumber = 1;
             DATAWEPITEM::WeaponTable[1][1].Kind = 5;
         },
         {Shadow(), Weapon(false, 0xFFFFFFFFu), Body(false)}},
        {"glowing: the layers again, added, the body white and whole, the light weapon tinted",
         [] {
             // The tints swap between the passes: the weapon is white first and tinted in the
             // glow, the body the reverse. The glow also ignores the water and adds all 128 rows
             // of the body.
             PlayerGlowTimer[1] = 1;
             modMAP::CurrentRoom().WaterLevel = 30;
             FILESYSTEM::CastTable[1].WeaponClass = 1;
             FILESYSTEM::CastTable[1].WeaponNumber = 1;
             DATAWEPITEM::WeaponTable[1][1].Kind = 5;
         },
         {Shadow(260, 0x55FFFFFFu), Body(false, 128, 171, 0x55000000u | kScene), Weapon(false, 0xFFFFFFFFu),
          Body(false, 98), Glowing(Weapon(false)), Glowing(Body(false, 128, 172, 0xFFFFFFFFu))}},
        {"a hit shake moves all but the shadow, which keeps the last frame's",
         [this] {
             PlayerShakeTimer = 10;
             PlayerShakeOffset = -3;
             // This makes the new offset 4 for the weapon and body. The shadow still uses the old
             // -3 and lands at 260 - 3 = 257.
             rnd = 0.95f;  // Int(9.5) - 5
         },
         {Shadow(257), Weapon(false, opaque, 4), Body(false, 128, 172, opaque, 4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the base frame, so no row sees the globals changed by the one before it.
        SetUp();
        c.setup();
        Draw();
        ExpectDrawn(c.drawn);
        TearDown();
    }
}

TEST_F(LeaderDrawing, TheShakeAndTheGlowRunDownOncePerCallAlsoOnSkippedFrames) {
    PlayerShakeTimer = 2;
    PlayerGlowTimer[1] = 2;
    rnd = 0.0f;  // Int(0) - 5
    ConfigFile::Fps30Mode = true;
    // With the 30 frames mode on, phase 0 is a frame that is not shown. The timers must step all
    // the same, or effects would last twice as long in that mode.
    FormVM::Fps30Phase = 0;
    Draw();
    EXPECT_TRUE(calls.empty()) << "nothing shows on a skipped frame";
    EXPECT_EQ(PlayerShakeTimer, 1);
    EXPECT_FLOAT_EQ(PlayerShakeOffset, -5);
    EXPECT_EQ(PlayerGlowTimer[1], 1);
    ConfigFile::Fps30Mode = false;
    Draw();
    EXPECT_EQ(PlayerShakeTimer, 0);
    EXPECT_EQ(PlayerGlowTimer[1], 0);
    // The second call brings the timer to 0 but still shakes; only this third one finds it at 0
    // and clears the offset.
    Draw();
    EXPECT_FLOAT_EQ(PlayerShakeOffset, 0) << "the offset clears once the timer is out";
    EXPECT_EQ(PlayerGlowTimer[1], 0);
    for (const DX3DM::DrawCall& c : calls) EXPECT_FALSE(c.additive) << "no glow at 0";
    // The glow pass must hand back the normal blend, or whatever is drawn next would be added as
    // well.
    EXPECT_EQ(gfx::CurrentBlend(), gfx::Blend::Normal);
}

TEST_F(LeaderDrawing, ThePositionIsKeptInTheRoom) {
    struct Case {
        // The limits are 10 to 1024 across and 30 to 490 down. Drawing writes the corrected
        // position back into the actor, so it changes more than the picture.
        float x, y, keptX, keptY;
    } cases[] = {{5, 300, 10, 300}, {1100, 300, 1024, 300}, {500, 500, 500, 490}, {500, 10, 500, 30}};
    for (const Case& c : cases) {
        ActorX[1] = c.x;
        ActorY[1] = c.y;
        Draw();
        EXPECT_FLOAT_EQ(ActorX[1], c.keptX);
        EXPECT_FLOAT_EQ(ActorY[1], c.keptY);
    }
}

TEST_F(LeaderDrawing, FallenIntoTheLavaTheLeaderIsGoneAndItsTimersStandStill) {
    // The room look for which the leader vanishes below a certain depth.
    modMAP::CurrentRoom().Look = 25;
    // Heights grow downwards. The limit itself still counts as visible: 250 is drawn and its
    // timers step, while at 251 the call returns before touching them.
    for (float height : {251.0f, 250.0f}) {
        PlayerShakeTimer = 5;
        PlayerGlowTimer[1] = 3;
        ActorHeight[1] = height;
        Draw();
        const bool gone = height > 250;
        EXPECT_EQ(calls.empty(), gone) << height;
        EXPECT_EQ(PlayerShakeTimer, gone ? 5 : 4) << height;
        EXPECT_EQ(PlayerGlowTimer[1], gone ? 3 : 2) << height;
    }
}

TEST_F(LeaderDrawing, NoWeaponInAnyPassWithoutAWeaponPicture) {
    FILESYSTEM::CastTable[1].WeaponLayer = 0;
    PlayerGlowTimer[1] = 1;
    PlayerWeaponLayer = 1;
    Draw();
    // Called straight after Draw, without clearing the list, so the check covers the normal pass,
    // the glow and the afterimage together.
    DrawPlayerAfterimage(160, 0, 0xBB000000u, 300, 300, 0, 1, 0);
    // An empty list would pass the loop below without proving anything.
    ASSERT_FALSE(calls.empty());
    for (const DX3DM::DrawCall& c : calls) EXPECT_NE(c.slot, 11);
}

// The weapon turns about its grip, clockwise on the screen for a positive
// angle when drawn as stored; mirrored, the grip lands as far from the leader
// on the other side and the turn goes the other way. A 4-pixel blade runs up
// from the grip in the weapon picture.
TEST_F(LeaderDrawing, TheWeaponTurnsAboutItsGripOnTheSideTheLeaderFaces) {
    // Transparent except for four columns around x 64, the column of the grip, which lies at the
    // bottom edge of the picture.
    std::vector<uint32_t> blade(128 * 128, 0);
    for (int y = 0; y < 128; ++y)
        for (int x = 62; x < 66; ++x) blade[y * 128 + x] = 0xFFFF0000u;
    DX3DM::TextureSlots[11] = gfx::CreateTexture(128, 128, blade.data(), "blade");
    // Body and shadow lose their textures, so red on the screen can come from the blade alone.
    DX3DM::TextureSlots[10].reset();
    DX3DM::TextureSlots[15].reset();
    DX3DM::SetRenderTarget(nullptr);
    // A white tint leaves the red pure; the grey of the other tests would darken it and the exact
    // comparison would fail.
    modBackHyoziH::SceneTint = 0xFFFFFF;
    struct Case {
        int16_t facing;
        int16_t weaponX, weaponY;
        double angle;
        // An offset of 0 puts the grip at 260 + 64 = 324, 24 pixels from the leader, and mirrored
        // at 276. The stand pose adds 9 across and -53 down: 333 or 267, and 247.
        int gripX, gripY;  // where the grip lands
        double dx, dy;     // the blade's direction from the grip
    } cases[] = {
        {0, 0, 0, 1.2, 324, 300, std::sin(1.2), -std::cos(1.2)},  // clockwise: the blade points up and right
        {1, 0, 0, 1.2, 276, 300, -std::sin(1.2), -std::cos(1.2)},
        {0, 9, -53, kAngle, 333, 247, std::sin(kAngle), -std::cos(kAngle)},  // the stand pose: down and out
        {1, 9, -53, kAngle, 267, 247, -std::sin(kAngle), -std::cos(kAngle)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("facing " + std::to_string(c.facing) + ", angle " + std::to_string(c.angle));
        ActorTable[1].Facing = c.facing;
        PlayerWeaponX = c.weaponX;
        PlayerWeaponY = c.weaponY;
        PlayerWeaponAngle = c.angle;
        DX3DM::Clear(0);
        Draw();
        const std::vector<uint32_t> px = gfx::ReadBackBuffer();
        auto red = [&](double x, double y) {
            // The alpha byte is masked off; only the colour is compared.
            return (px[static_cast<size_t>(std::lround(y)) * gfx::kScreenWidth + std::lround(x)] & 0xFFFFFFu) ==
                   0xFF0000u;
        };
        // All three points lie within the blade's 128 pixels, the last close to its tip.
        for (double along : {10.0, 60.0, 120.0})
            EXPECT_TRUE(red(c.gripX + c.dx * along, c.gripY + c.dy * along)) << "along the blade " << along;
        // These two fail if the blade is turned by half or by a quarter, which the points along it
        // might not explain by themselves.
        EXPECT_FALSE(red(c.gripX - c.dx * 60, c.gripY - c.dy * 60)) << "nothing behind the grip";
        EXPECT_FALSE(red(c.gripX + c.dy * 60, c.gripY - c.dx * 60)) << "nothing across";
    }
}

}  // namespace
