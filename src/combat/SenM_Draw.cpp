// Drawing the room's actors: shadow, water copy, floor reflection, weapon and
// body with their tints, and the afterimages of the trail.
#include <algorithm>
#include <cmath>
#include <string>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"

namespace SenM {

uint32_t EnemyDrawColour = 0;
uint32_t EnemyMirrorColour = 0;

namespace {

using namespace ActorSlots;
using FILELOAD::SkillStep;

constexpr int kShadowSlot = 15;
constexpr int kFirstWeaponSlot = 29;  // the weapon picture of actor slot s is 29 + s
constexpr int16_t kNoShadowGround = -300;

// Screen positions are 16-bit: one beyond that range is drawn at its edge,
// off the screen.
double Pos(double v) { return std::isfinite(v) ? std::clamp(v, -32768.0, 32767.0) : -32768.0; }

// The step's cell, or null outside the table.
const SkillStep* StepOf(int slot, int step) {
    if (step < 0 || step > FILELOAD::kMaxStep) return nullptr;
    return &FILELOAD::SkillStepTable[slot][step];
}

// Names lit by white light whatever the room's light.
bool LitWhite(const ActorRecord& a) {
    return a.Name.starts_with("ロスト") || a.Name == "スカルゴールド" || a.Name == "スカルゴールド爆弾" ||
           a.Name == "zaza" || a.Key == "zwil";
}

// An x offset counted ahead of the actor: added facing +x, taken off facing -x.
double Ahead(const ActorRecord& a, double offset) { return a.Facing == 0 ? offset : -offset; }
float Across(const ActorRecord& a) { return a.Facing == 0 ? 1.0f : -1.0f; }

void DrawShadow(int slot, double drawY, uint32_t colour) {
    const double x = ActorX[slot] - modBackHyoziH::CameraX;
    if (drawY > -100)
        DX3DM::DrawTextureEx(kShadowSlot, 0, 0, 128, 128, 1, 1, 0, 0, 0, Pos(x - 64),
                             Pos(ActorY[slot] - 118.0 - ActorGround[slot]), colour);
    else
        DX3DM::DrawTextureEx(kShadowSlot, 0, 0, 128, 128, 0.6f, 0.6f, 0, 0, 0, Pos(x - 38.4),
                             Pos(ActorY[slot] - 70.8 - ActorGround[slot]), colour);
}

// The weapon picture turns about its grip, the middle of its bottom edge;
// upside down (a reflection) about the middle of its top edge.
void DrawWeapon(int slot, double x, double y, bool upsideDown, uint32_t colour) {
    const float sx = Across(ActorTable[slot]);
    const float sy = upsideDown ? -1.0f : 1.0f;
    DX3DM::DrawTextureEx(kFirstWeaponSlot + slot, 0, 0, 128, 128, sx, sy, 64 * sx, 128 * sy,
                         static_cast<float>(acKYOTU::PlayerWeaponAngle) * sx * sy, Pos(x), Pos(y), colour);
}

// The weapon's x: the cell's drawn corner and the pose's offset, both ahead
// of the actor.
double WeaponX(int slot, double actorX, const SkillStep& st) {
    const ActorRecord& a = ActorTable[slot];
    return actorX + Ahead(a, st.P5) + Ahead(a, acKYOTU::PlayerWeaponX) - modBackHyoziH::CameraX;
}

// The alpha of a fading actor, by its counter (before the final -0x01000000).
uint32_t FadeColour(int16_t counter) {
    const uint32_t tint = static_cast<uint32_t>(modBackHyoziH::SceneTint);
    if (counter < 5) return tint + 0x22000000u;
    if (counter < 10) return tint + 0x44000000u;
    if (counter < 15) return tint + 0x66000000u;
    if (counter < 20) return tint - 0x78000000u;
    if (counter < 25) return tint - 0x56000000u;
    return tint - 0x34000000u;
}

void StepFade(int slot) {
    int16_t& state = FadeState[slot];
    int16_t& counter = FadeCounter[slot];
    if (state == 1) {
        if (counter < 30) ++counter;
        if (counter >= 30) {
            counter = 30;
            state = 0;
        }
    }
    if (state == 2) {
        if (counter > 0) --counter;
        if (counter < 0) counter = 0;
    }
    if (state == 1 || state == 2) EnemyDrawColour = FadeColour(counter);
}

void DrawReflection(int slot, int16_t cellX, int16_t cellY, int16_t weaponLayer, const SkillStep& st, double drawY) {
    const ActorRecord& a = ActorTable[slot];
    EnemyMirrorColour = EnemyDrawColour + 0x66000000u;
    const double weaponY =
        ActorY[slot] - st.P6 - acKYOTU::PlayerWeaponY - drawY / 2 - 10 - ActorGround[slot];
    const bool weapon = a.WeaponShown == 1;
    if (weapon && weaponLayer == 0) DrawWeapon(slot, WeaponX(slot, ActorX[slot], st), weaponY, true, EnemyMirrorColour);
    DX3DM::DrawTextureEx(a.TextureSlot, cellX, cellY, cellX + st.P1, cellY + st.P2, Across(a), -1, 0, 0, 0,
                         Pos(vb::Fix(ActorX[slot] + Ahead(a, st.P5) - modBackHyoziH::CameraX)),
                         Pos(vb::Fix(ActorY[slot] - st.P6 - drawY / 2) - 10 - ActorGround[slot]), EnemyMirrorColour);
    if (weapon && weaponLayer != 0) DrawWeapon(slot, WeaponX(slot, ActorX[slot], st), weaponY, true, EnemyMirrorColour);
}

}  // namespace

void DrawEnemySprite(int16_t slot, int16_t cellX, int16_t cellY, int16_t weaponLayer) {
    if (slot < 0 || slot >= kFighterCount) return;
    const ActorRecord& a = ActorTable[slot];
    if (a.Key2 == "non") return;
    const SkillStep* step = StepOf(slot, a.Step);
    if (!step) return;
    const SkillStep& st = *step;
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    const double drawY = static_cast<double>(ActorHeight[slot]) + ActorJumpOffset[slot];
    const double cam = modBackHyoziH::CameraX;

    EnemyDrawColour = static_cast<uint32_t>(modBackHyoziH::SceneTint);
    if (LitWhite(a)) EnemyDrawColour = 0xFFFFFFu;
    if (PoisonFlag[slot] == 1) EnemyDrawColour = 0xCC00CCu;

    // The feet under the water surface: the opaque body is cut at it.
    const bool inWater = drawY > -room.WaterLevel;
    double cut = st.P2;
    if (inWater) cut = std::min(st.P2 - (drawY + room.WaterLevel), 128.0);

    const double dx = std::fabs(static_cast<double>(ActorX[slot]) - ActorX[1]);
    const double dy = std::fabs(static_cast<double>(ActorY[slot]) - ActorY[1]);
    const bool shadowGround = ActorGround[slot] != kNoShadowGround;
    if (inWater) {
        if (shadowGround && (dx > 40 || dy > 20)) DrawShadow(slot, drawY, 0x66FFFFFFu);
        DX3DM::DrawTextureEx(a.TextureSlot, cellX, cellY, cellX + st.P1, cellY + st.P2, Across(a), 1, 0, 0, 0,
                             Pos(ActorX[slot] + Ahead(a, st.P5) - cam), Pos(ActorY[slot] + st.P6 + drawY),
                             EnemyDrawColour + 0x66000000u);
    } else if (shadowGround && (dx > 30 || dy > 20)) {
        DrawShadow(slot, drawY, 0xBBFFFFFFu);
    }

    const int16_t darkness = DarknessFlag[1];
    if (darkness > 0) EnemyDrawColour = 0;
    if (darkness == 0 && room.Mirror == -1 && ConfigFile::EffectLevel < 1)
        DrawReflection(slot, cellX, cellY, weaponLayer, st, drawY);

    StepFade(slot);
    if (FadeState[slot] == 0 && darkness == 0 && EnemyDrawPhase == 1 &&
        (a.Blink == 2 || (a.Blink == 1 && a.State == StateTechnique)))
        EnemyDrawColour = 0xFFFFFF00u;

    const uint32_t colour = EnemyDrawColour - 0x01000000u;  // alpha 0 becomes opaque
    const bool weapon = a.WeaponShown == 1;
    const double weaponY = ActorY[slot] + st.P6 + acKYOTU::PlayerWeaponY + drawY;
    if (weapon && weaponLayer == 0) DrawWeapon(slot, WeaponX(slot, ActorX[slot], st), weaponY, false, colour);
    // An actor deeper in the water than its cell is tall shows only its
    // translucent copy.
    if (!inWater || cut > 0)
        DX3DM::DrawTextureEx(a.TextureSlot, cellX, cellY, cellX + st.P1, cellY + cut, Across(a), 1, 0, 0, 0,
                             Pos(vb::Fix(ActorX[slot] + Ahead(a, st.P5) - cam)),
                             Pos(vb::Fix(ActorY[slot] + st.P6 + drawY)), colour);
    if (weapon && weaponLayer != 0) DrawWeapon(slot, WeaponX(slot, ActorX[slot], st), weaponY, false, colour);
}

void DrawEnemyAfterimage(int16_t slot, int16_t cellX, int16_t cellY, uint32_t colour, float trailX, float trailY,
                         float trailHeight, int16_t trailStep, int16_t) {
    if (slot < 0 || slot >= kFighterCount || DarknessFlag[1] > 0) return;
    const SkillStep* recorded = StepOf(slot, trailStep);
    if (!recorded) return;
    const ActorRecord& a = ActorTable[slot];
    // The cell's bottom edge sits at the recorded feet.
    const double top = static_cast<double>(trailY) - recorded->P2 + trailHeight + ActorDrawOffset[slot];
    DX3DM::DrawTextureEx(a.TextureSlot, cellX, cellY, cellX + recorded->P1, cellY + recorded->P2, Across(a), 1, 0, 0,
                         0, Pos(trailX + Ahead(a, recorded->P5) - modBackHyoziH::CameraX), Pos(top), colour);
    if (a.WeaponShown == 1)
        DrawWeapon(slot, WeaponX(slot, trailX, *recorded), top + acKYOTU::PlayerWeaponY, false, colour);
}

}  // namespace SenM
