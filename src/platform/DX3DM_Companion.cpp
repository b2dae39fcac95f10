/*
 * Turns an actor's current display step into a stack of DrawTextureEx calls, painted back to
 * front: floor reflection, shadow, faint under-water copy, then the live body. The weapon goes
 * just before or after the body it belongs to, both in the reflection and in the live picture.
 * Positions, facing and step come from the shared actor arrays, and the weapon's pose from
 * acKYOTU, so both must be up to date before the call. Afterimages take their place and step from
 * the arguments instead, but still use the current facing and camera.
 */
#include "platform/DX3DM_Companion.h"

#include <algorithm>
#include <cmath>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"

namespace DX3DM {

namespace {

using namespace ActorSlots;

constexpr int kSheetSlot = 12;   // the companion's sheet
constexpr int kWeaponSlot = 13;  // its weapon picture, 128 x 128, grip at the bottom middle
constexpr int kShadowSlot = 15;
// An ActorGround of exactly this value suppresses the shadow; the reflection does not test it.
constexpr int16_t kNoShadowGround = -300;

// The alpha of an afterimage by its age: the first row whose age it does
// not pass.
struct AgeAlpha {
    int age;
    uint32_t alpha;
};
// Rows must stay in rising order of age, because the first match ends the search: age 7 passes the
// row for 5 and takes 0x88 from the row for 10.
constexpr AgeAlpha kAfterimageAlphas[] = {
    // age up to, alpha
    {5, 0xBB000000u},  {10, 0x88000000u}, {15, 0x66000000u}, {20, 0x33000000u}, {25, 0x33000000u},
    {30, 0x33000000u}, {35, 0x33000000u}, {40, 0x22000000u}, {45, 0x22000000u},
};
constexpr uint32_t kOldestAlpha = 0x22000000u;  // 50 and more

// A colour made by adding an alpha to the tint (32-bit arithmetic).
uint32_t Added(uint32_t alpha, int32_t tint) { return alpha + static_cast<uint32_t>(tint); }

// Screen positions are 16-bit: one far outside (an extreme jump offset in
// a script) is drawn at the edge of that range, off the screen.
double Pos(double v) { return std::isfinite(v) ? std::clamp(v, -32768.0, 32767.0) : -32768.0; }

// Null for a slot or step outside the table; both drawing functions then draw nothing. kMaxStep
// itself is a valid step.
const FILELOAD::SkillStep* StepOf(int16_t slot, int16_t step) {
    if (slot < 0 || slot >= FILELOAD::kScriptSlots || step < 0 || step > FILELOAD::kMaxStep) return nullptr;
    return &FILELOAD::SkillStepTable[slot][step];
}

bool ShowsWeapon() {
    const int16_t i = hensu::CompanionIndex;
    return i >= 0 && i < Records::kCompanionCount && FILESYSTEM::CompanionTable[i].WeaponLayer == 1;
}

// The body cell: as stored facing right, mirrored facing left; upside
// down (below y) for the reflection.
void DrawCell(int16_t srcX, int16_t srcY, double width, double height, bool right, float scaleY, double x, double y,
              uint32_t colour) {
    // The height reaches zero or less when the water covers the whole cell; written this way, the
    // test also turns away a NaN.
    if (!(height > 0)) return;
    DrawTextureEx(kSheetSlot, srcX, srcY, srcX + width, srcY + height, right ? 1.0f : -1.0f, scaleY, 0, 0, 0, Pos(x),
                  Pos(y), colour);
}

// The weapon picture turns about its grip; the reflection turns the other
// way about the grip seen upside down.
void DrawWeapon(bool right, bool reflected, double cellLeft, double y, uint32_t colour) {
    const float sy = reflected ? -1.0f : 1.0f;
    const float angle = static_cast<float>(acKYOTU::PlayerWeaponAngle);
    const double x = right ? cellLeft + acKYOTU::PlayerWeaponX : cellLeft - acKYOTU::PlayerWeaponX;
    // A flip on one axis reverses the sense of a turn and flips on both cancel out, so the angle
    // keeps its sign only for right-facing live and left-facing reflected weapons.
    const bool turnsForward = right != reflected;
    // The centre takes the signs of the scale, which keeps the grip the turning point in a flipped
    // picture.
    DrawTextureEx(kWeaponSlot, 0, 0, 128, 128, right ? 1.0f : -1.0f, sy, right ? 64.0f : -64.0f, 128.0f * sy,
                  turnsForward ? angle : -angle, Pos(x), Pos(y), colour);
}

}  // namespace

void DrawCompanionSprite(int16_t slot, int16_t srcX, int16_t srcY, int16_t layer) {
    // The slot is checked here before ActorTable is read; StepOf then checks it against the script
    // table.
    const FILELOAD::SkillStep* found = slot >= 0 && slot < kSlotCount ? StepOf(slot, ActorTable[slot].Step) : nullptr;
    if (!found) return;
    const FILELOAD::SkillStep& st = *found;
    ActorRecord& a = ActorTable[slot];
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    const double x = ActorX[slot], y = ActorY[slot];
    const double camera = modBackHyoziH::CameraX;
    const int32_t tint = modBackHyoziH::SceneTint;
    const float e = ActorHeight[slot] + ActorJumpOffset[slot];
    const bool right = a.Facing == 0;
    const bool weapon = ShowsWeapon();
    // P5 is mirrored about the actor's x. With x 500, camera 200 and P5 -40, facing right gives
    // 260 and facing left 340.
    const double cellLeft = right ? x + st.P5 - camera : x - st.P5 - camera;
    uint32_t colour = Added(0xFF000000u, tint);

    if (DarknessFlag[1] == 0 && room.Mirror == -1 && ConfigFile::EffectLevel == 0) {
        const uint32_t faint = Added(0x66000000u, tint);
        // The reflection moves against the jump at half its size: at e = -40 the body rises 40 and
        // the reflection sinks 20.
        const double weaponY = y - st.P6 - acKYOTU::PlayerWeaponY - e / 2 - 10 - ActorGround[slot];
        if (weapon && layer == 0) DrawWeapon(right, true, cellLeft, weaponY, faint);
        DrawCell(srcX, srcY, st.P1, st.P2, right, -1, vb::Fix(cellLeft),
                 vb::Fix(y - st.P6 - e / 2) - 10 - ActorGround[slot], faint);
        if (weapon && layer != 0) DrawWeapon(right, true, cellLeft, weaponY, faint);
    }

    // Heights are negative upwards. With WaterLevel 30 and e = -10 the body is 20 deep, so a cell
    // 128 high shows its top 108 rows; at e = -30 it is just clear of the water.
    const bool submerged = e > -room.WaterLevel;
    const double visible = submerged ? st.P2 - (e + room.WaterLevel) : st.P2;
    if (ActorGround[slot] != kNoShadowGround) {
        const uint32_t shade = submerged ? 0x44FFFFFFu : 0x88FFFFFFu;
        // ActorHeight alone picks the shadow's size, without the jump offset. The small one scales
        // its offsets too (64 to 38.4, 118 to 70.8), so it stays centred under the actor.
        if (ActorHeight[slot] > -100)
            DrawTextureEx(kShadowSlot, 0, 0, 128, 128, 1, 1, 0, 0, 0, Pos(x - camera - 64),
                          Pos(y - 118 - ActorGround[slot]), shade);
        else
            DrawTextureEx(kShadowSlot, 0, 0, 128, 128, 0.6f, 0.6f, 0, 0, 0, Pos(x - camera - 38.4),
                          Pos(y - 70.8 - ActorGround[slot]), shade);
    }
    // The whole cell goes down faintly first, and the shortened live body is then painted over it.
    if (submerged) DrawCell(srcX, srcY, st.P1, st.P2, right, 1, cellLeft, y - st.P2 + e, Added(0x66000000u, tint));

    if (a.Blink > 0) {
        // Counted down before the test, so a Blink of 4 gives normal, yellow, yellow, normal. A
        // second call in one frame would make it run out sooner.
        --a.Blink;
        if (a.Blink % 3 != 0) colour = 0xFFFFFF00u;
    }
    const double weaponY = y + st.P6 + acKYOTU::PlayerWeaponY + e;
    // The weapon shares the blink colour and is drawn whole, since the water shortens only the
    // body.
    if (weapon && layer == 0) DrawWeapon(right, false, cellLeft, weaponY, colour);
    DrawCell(srcX, srcY, st.P1, visible, right, 1, vb::Fix(cellLeft), vb::Fix(y + st.P6 + e), colour);
    if (weapon && layer != 0) DrawWeapon(right, false, cellLeft, weaponY, colour);
}

void DrawCompanionAfterimage(int16_t slot, int16_t srcX, int16_t srcY, uint32_t colour, float x, float y,
                             float height, int16_t step, int16_t) {
    // The recorded step is used because the actor may have moved on to another cell since.
    const FILELOAD::SkillStep* rec = StepOf(slot, step);
    if (!rec) return;
    const bool right = ActorTable[slot].Facing == 0;
    const double camera = modBackHyoziH::CameraX;
    const double left = right ? x + rec->P5 - camera : x - rec->P5 - camera;
    // The colour is passed on as given: SceneTint is not added here, so the caller has to include
    // it.
    DrawCell(srcX, srcY, rec->P1, rec->P2, right, 1, left, static_cast<double>(y) + rec->P6 + height + rec->Real,
             colour);
}

uint32_t CompanionAfterimageAlpha(int age) {
    for (const AgeAlpha& row : kAfterimageAlphas)
        if (age <= row.age) return row.alpha;
    return kOldestAlpha;
}

}  // namespace DX3DM
