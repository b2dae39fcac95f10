// Drawing the controlled character.
//
// The leader is drawn as its weapon and body cells, tinted by the time of day
// and its statuses; its shadow, the water and floor reflections, the hit
// shake and the glow pass come with the rest of the player drawing.
#include <algorithm>
#include <cmath>

#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"

namespace acKYOTU {

namespace {

using namespace ActorSlots;

constexpr int kSheetSlot = 10;   // the leader's sheet
constexpr int kWeaponSlot = 11;  // the leader's weapon picture, grip at the bottom middle

const FILELOAD::SkillStep& DisplayStep() {
    static const FILELOAD::SkillStep none;
    if (ActionFrame < 0 || ActionFrame > FILELOAD::kMaxStep) return none;
    return FILELOAD::SkillStepTable[1][ActionFrame];
}

const Records::CastRecord* LeaderRecord() {
    const int i = hensu::LeaderIndex;
    if (i < 0 || i >= Records::kCastCount) return nullptr;
    return &FILESYSTEM::CastTable[i];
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

uint32_t Opaque(uint32_t rgb) { return (rgb & 0xFFFFFFu) | 0xFF000000u; }

// Screen positions are 16-bit: one far outside (a script's extreme jump
// offset) is drawn at the edge of that range, off the screen, instead of
// stopping the game on an overflow.
double Pos(double v) { return std::isfinite(v) ? std::clamp(v, -32768.0, 32767.0) : -32768.0; }

// A body cell: unrotated, mirrored by a scale of -1 across.
void DrawCell(int16_t srcX, int16_t srcY, double width, double height, float scaleX, double x, double y,
              uint32_t colour) {
    DX3DM::DrawTextureEx(kSheetSlot, srcX, srcY, srcX + width, srcY + height, scaleX, 1, 0, 0, 0, Pos(x), Pos(y),
                         colour);
}

// The weapon picture turns about its grip, the middle of its bottom edge.
void DrawWeaponPicture(bool mirrored, double x, double y, uint32_t colour) {
    if (!mirrored)
        DX3DM::DrawTextureEx(kWeaponSlot, 0, 0, 128, 128, 1, 1, 64, 128, static_cast<float>(PlayerWeaponAngle), Pos(x),
                             Pos(y), colour);
    else
        DX3DM::DrawTextureEx(kWeaponSlot, 0, 0, 128, 128, -1, 1, -64, 128, static_cast<float>(-PlayerWeaponAngle),
                             Pos(x), Pos(y), colour);
}

// The weapon beside the body cell whose top is at cellTopY: its offset counts
// from the cell's left edge as stored, and mirrors with the cell.
void DrawWeapon(double actorX, double cellTopY, int16_t p5, uint32_t colour) {
    const double y = cellTopY + PlayerWeaponY;
    const double cam = modBackHyoziH::CameraX;
    if (ActorTable[1].Facing == 0) DrawWeaponPicture(false, actorX + p5 - cam + PlayerWeaponX, y, colour);
    else DrawWeaponPicture(true, actorX - p5 - cam - PlayerWeaponX, y, colour);
}

}  // namespace

void DrawPlayerSprite(int16_t srcX, int16_t srcY) {
    if (ActorX[1] < 10) ActorX[1] = 10;
    if (ActorX[1] > 1024) ActorX[1] = 1024;
    if (ActorY[1] < 30) ActorY[1] = 30;
    if (ActorY[1] > 490) ActorY[1] = 490;
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    if (ActorHeight[1] > 250 && room.Look == 25) return;

    uint32_t tint = static_cast<uint32_t>(modBackHyoziH::SceneTint);
    if (PoisonFlag[1] == 1) tint = 0xCC00CCu;
    const int16_t blink = ActorTable[1].Blink;
    if (blink > 0 && blink % 3 != 0) tint = 0xFFFF00u;

    const FILELOAD::SkillStep& st = DisplayStep();
    const float e = ActorHeight[1] + ActorJumpOffset[1];
    double height = st.P2;
    if (e > -room.WaterLevel) {  // the feet are under water: the body is cut at the surface
        height = st.P2 - (e + room.WaterLevel);
        if (height > 128) height = 128;
    }
    const uint32_t weaponColour = Opaque(WeaponKind() == 5 ? 0xFFFFFFu : tint);
    const double top = ActorY[1] - st.P2 + e;
    const bool weapon = ShowsWeapon();
    if (weapon && PlayerWeaponLayer == 0) DrawWeapon(ActorX[1], top, st.P5, weaponColour);
    const double cam = modBackHyoziH::CameraX;
    if (ActorTable[1].Facing == 0) DrawCell(srcX, srcY, st.P1, height, 1, ActorX[1] + st.P5 - cam, top, Opaque(tint));
    else DrawCell(srcX, srcY, st.P1, height, -1, ActorX[1] - st.P5 - cam, top, Opaque(tint));
    if (weapon && PlayerWeaponLayer != 0) DrawWeapon(ActorX[1], top, st.P5, weaponColour);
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
    const uint32_t colour = (alpha & 0xFF000000u) + 0x4444AAu;
    const double cam = modBackHyoziH::CameraX;
    const double top = y - modBackHyoziH::CameraY + rec.P6 + height;
    const bool mirrored = ActorTable[1].Facing != 0;
    const double left = mirrored ? x - rec.P5 - cam : x + rec.P5 - cam;
    DrawCell(srcX, srcY, rec.P1, h, mirrored ? -1.0f : 1.0f, left, top, colour);
    if (!ShowsWeapon()) return;
    DrawWeaponPicture(mirrored, mirrored ? left - PlayerWeaponX : left + PlayerWeaponX, top + PlayerWeaponY, colour);
}

}  // namespace acKYOTU
