// Drawing the controlled character.
//
// The leader is drawn as its shadow, a translucent copy while its feet are
// under water, its floor reflection, the weapon layer behind or in front of
// the body, the body, and the additive glow pass, tinted by the time of day
// and its statuses; the hit shake moves everything but the reflection.
#include <algorithm>
#include <cmath>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"

namespace acKYOTU {

namespace {

using namespace ActorSlots;

constexpr int kSheetSlot = 10;   // the leader's sheet
constexpr int kWeaponSlot = 11;  // the leader's weapon picture, grip at the bottom middle
constexpr int kShadowSlot = 15;

const FILELOAD::SkillStep& DisplayStep() {
    static const FILELOAD::SkillStep none;
    if (ActionFrame < 0 || ActionFrame > FILELOAD::kMaxStep) return none;
    return FILELOAD::SkillStepTable[1][ActionFrame];
}

bool ShowsWeapon() {
    const Records::CastRecord* c = LeaderRecord();
    return c && c->WeaponLayer == 1;
}

// The equipped weapon's element (5 light draws the weapon untinted).
int16_t WeaponKind() {
    const Records::CastRecord* c = LeaderRecord();
    if (!c || c->WeaponClass < 0 || c->WeaponClass >= Records::kWeaponClasses || c->WeaponNumber < 0 ||
        c->WeaponNumber >= Records::kWeaponNumbers)
        return 0;
    return DATAWEPITEM::WeaponTable[c->WeaponClass][c->WeaponNumber].Kind;
}

uint32_t WithAlpha(uint32_t alpha, uint32_t rgb) { return (rgb & 0xFFFFFFu) | alpha; }
uint32_t Opaque(uint32_t rgb) { return WithAlpha(0xFF000000u, rgb); }

// Screen positions are 16-bit: one far outside (a script's extreme jump
// offset) is drawn at the edge of that range, off the screen, instead of
// stopping the game on an overflow.
double Pos(double v) { return std::isfinite(v) ? std::clamp(v, -32768.0, 32767.0) : -32768.0; }

// A body cell of `height` rows, unrotated, mirrored by a scale of -1 across
// and drawn upside down above y by a scale of -1 down. A cell of no rows
// (the water deeper than the cell is tall) is not drawn at all.
void DrawCell(int16_t srcX, int16_t srcY, double width, double height, float scaleX, float scaleY, double x,
              double y, uint32_t colour) {
    if (!(height > 0)) return;
    DX3DM::DrawTextureEx(kSheetSlot, srcX, srcY, srcX + width, srcY + height, scaleX, scaleY, 0, 0, 0, Pos(x),
                         Pos(y), colour);
}

// The cell's left edge on the screen for an actor at x: the step's offset
// counts from the cell's left edge as stored and mirrors with the cell.
double CellLeft(double x, int16_t p5, bool mirrored) {
    return (mirrored ? x - p5 : x + p5) - modBackHyoziH::CameraX;
}

// The weapon picture turns about its grip, the middle of its bottom edge:
// (64, 128) as stored, (-64, 128) mirrored, where the picture lies left of
// x. Either way the grip lands PlayerWeaponX + 64 pixels from the cell's
// left edge on the side the cell faces, and the turn mirrors with it.
void DrawWeapon(bool mirrored, double cellLeft, double cellTopY, uint32_t colour) {
    const double y = cellTopY + PlayerWeaponY;
    if (!mirrored)
        DX3DM::DrawTextureEx(kWeaponSlot, 0, 0, 128, 128, 1, 1, 64, 128, static_cast<float>(PlayerWeaponAngle),
                             Pos(cellLeft + PlayerWeaponX), Pos(y), colour);
    else
        DX3DM::DrawTextureEx(kWeaponSlot, 0, 0, 128, 128, -1, 1, -64, 128, static_cast<float>(-PlayerWeaponAngle),
                             Pos(cellLeft - PlayerWeaponX), Pos(y), colour);
}

// The weapon behind the body, the body, the weapon in front: the main pass
// and, with its own colours and height, the glow pass.
void DrawLayers(int16_t srcX, int16_t srcY, const FILELOAD::SkillStep& st, double height, double top, double shake,
                uint32_t bodyColour, uint32_t weaponColour) {
    const bool mirrored = ActorTable[1].Facing != 0;
    const double left = CellLeft(ActorX[1], st.P5, mirrored) + shake;
    const bool weapon = ShowsWeapon();
    if (weapon && PlayerWeaponLayer == 0) DrawWeapon(mirrored, left, top, weaponColour);
    DrawCell(srcX, srcY, st.P1, height, mirrored ? -1.0f : 1.0f, 1, left, top, bodyColour);
    if (weapon && PlayerWeaponLayer != 0) DrawWeapon(mirrored, left, top, weaponColour);
}

}  // namespace

void DrawPlayerSprite(int16_t srcX, int16_t srcY) {
    if (ActorX[1] < 10) ActorX[1] = 10;
    if (ActorX[1] > 1024) ActorX[1] = 1024;
    if (ActorY[1] < 30) ActorY[1] = 30;
    if (ActorY[1] > 490) ActorY[1] = 490;
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    if (ActorHeight[1] > 250 && room.Look == 25) return;  // fallen into the lava: gone

    const uint32_t scene = static_cast<uint32_t>(modBackHyoziH::SceneTint);
    uint32_t tint = scene;
    if (PoisonFlag[1] == 1) tint = 0xCC00CCu;
    const int16_t blink = ActorTable[1].Blink;
    if (blink > 0 && blink % 3 != 0) tint = 0xFFFF00u;

    const FILELOAD::SkillStep& st = DisplayStep();
    const bool mirrored = ActorTable[1].Facing != 0;
    const float e = ActorHeight[1] + ActorJumpOffset[1];
    const bool submerged = e > -room.WaterLevel;  // the feet are under the water's surface

    // The shadow stays on the ground; under water it is fainter and still.
    const double shadowShake = submerged ? 0.0 : PlayerShakeOffset;
    DX3DM::DrawTextureEx(kShadowSlot, 0, 0, 128, 128, 0.7f, 0.6f, 0, 0, 0,
                         Pos(ActorX[1] - modBackHyoziH::CameraX - 40 + shadowShake),
                         Pos(static_cast<double>(ActorY[1]) - 77 - ActorGround[1]),
                         submerged ? 0x55FFFFFFu : 0xAAFFFFFFu);

    double height = st.P2;
    if (submerged) {
        // The whole body shows through the water; the opaque body is cut at
        // the surface.
        DrawCell(srcX, srcY, st.P1, st.P2, mirrored ? -1.0f : 1.0f, 1, CellLeft(ActorX[1], st.P5, mirrored),
                 static_cast<double>(ActorY[1]) - st.P2 + ActorHeight[1] - 1, WithAlpha(0x55000000u, tint));
        height = st.P2 - (e + room.WaterLevel);
        if (height > 128) height = 128;
    }

    if (DarknessFlag[1] == 0 && room.Mirror == -1 && ConfigFile::EffectLevel == 0)
        DrawCell(srcX, srcY, st.P1, height, mirrored ? -1.0f : 1.0f, -1, CellLeft(ActorX[1], st.P5, mirrored),
                 static_cast<double>(ActorY[1]) - e / 2 - st.P6 - 10 - ActorGround[1], WithAlpha(0x66000000u, scene));

    if (PlayerShakeTimer > 0) {
        --PlayerShakeTimer;
        PlayerShakeOffset = static_cast<float>(vb::Int(vb::Rnd() * 10.0) - 5);
    } else {
        PlayerShakeOffset = 0;
    }
    const double shake = PlayerShakeOffset;
    const double top = static_cast<double>(ActorY[1]) - st.P2 + e;
    DrawLayers(srcX, srcY, st, height, top, shake, Opaque(tint), Opaque(WeaponKind() == 5 ? 0xFFFFFFu : tint));

    if (PlayerGlowTimer[1] >= 1) {
        --PlayerGlowTimer[1];
        DX3DM::BeginAdditive();
        DrawLayers(srcX, srcY, st, st.P2, top, shake, 0xFFFFFFFFu, Opaque(tint));
        DX3DM::EndAdditive();
    }
}

void DrawPlayerAfterimage(int16_t srcX, int16_t srcY, uint32_t alpha, float x, float y, float height, int16_t step,
                          int16_t) {
    if (step < 0 || step > FILELOAD::kMaxStep) return;
    const FILELOAD::SkillStep& rec = FILELOAD::SkillStepTable[1][step];
    const FILELOAD::SkillStep& now = DisplayStep();
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    double h = now.P2;
    if (ActorJumpOffset[1] + ActorHeight[1] > -room.WaterLevel) {
        h = now.P2 - (room.WaterLevel - ActorY[1]) / 4 - ActorHeight[1];
        if (h > 128) h = 128;
    }
    const uint32_t colour = WithAlpha(alpha & 0xFF000000u, 0x4444AAu);
    const double top = y - modBackHyoziH::CameraY + rec.P6 + height;
    const bool mirrored = ActorTable[1].Facing != 0;
    const double left = CellLeft(x, rec.P5, mirrored);
    DrawCell(srcX, srcY, rec.P1, h, mirrored ? -1.0f : 1.0f, 1, left, top, colour);
    if (ShowsWeapon()) DrawWeapon(mirrored, left, top, colour);
}

}  // namespace acKYOTU
