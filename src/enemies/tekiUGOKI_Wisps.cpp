// The wisp ("zwil"), the dullahan ("zdyu"), the gatekeeper ("zbea"),
// Sekhmet ("zsek") and its thrown weapon ("zseb"), the cactus ("zsab") and
// its balls ("zsac"), the kobold ("zkob") and thunder ("zwrt"). The weapon,
// the balls and thunder are launched by a caster's script; they play their
// script once a frame in every state, the weapon and the balls flying until
// they leave the room (the balls also until they land, below level 10),
// thunder until its script ends. Their think rolls have no factor.
#include <cmath>
#include <cstdint>

#include "actors/modMOVE.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/SenM.h"
#include "enemies/tekiUGOKI.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace tekiUGOKI {

using namespace ActorSlots;
using SenM::EnemyCommonStep;

namespace {

// ---- the gatekeeper: its hover, its guarded and exposed phases ----

// The hover's phase (in FlightVelX, from whatever the slot holds) steps by
// 3.14159 / 182.
constexpr double kHoverStep = 3.14159 / 182;
constexpr int16_t kGuardedDefence = 200;
constexpr int16_t kExposedDefence = 50;

// A sway of at most 1 px across and a bob in height, twice per turn of the
// phase; only while the field is still.
bool Hover(int16_t slot) {
    if (hensu::FieldState != 0) return false;
    float& phase = FlightVelX[slot];
    AdvancePhase(phase, kHoverStep);
    int16_t dx = vb::CInt(std::sin(2.0 * phase));
    int16_t dy = 0;
    modMOVE::MoveObject(slot, dx, dy);
    ActorHeight[slot] = static_cast<float>(ActorHeight[slot] + std::cos(2.0 * phase));
    return false;
}

// roll values, other condition, window, suffix, next State, State first, or
// suffix, draw
constexpr Rule kZbeaGuarded[] = {
    {Is(1), nullptr, NoWindow, "com1", StateMoving},
};
// Exposed it guards again on one chance in ten, or attacks.
constexpr Rule kZbeaExposed[] = {
    {Is(1), nullptr, NoWindow, "com2", StateIdle, false, nullptr, OneIn(10)},
    {Is(10), nullptr, NoWindow, "waz1", StateTechnique},
};

// An evade leaves it exposed at once.
void Exposed(int16_t slot) {
    ActorTable[slot].State = StateMoving;
    ZbeaMove(slot);
}

// ---- Sekhmet: held from sinking more than 30 px below height 0 ----

constexpr float kSekhmetDepth = 30;
bool SekhmetDepth(int16_t slot) {
    HoldHeightAtMost(slot, kSekhmetDepth);
    return false;
}

// ---- the weapon and the balls in flight ----

constexpr double kWeaponSpeedUp = 1.03;
constexpr double kBallGravity = 0.5;
constexpr float kBallBounce = -3;
constexpr int16_t kBouncingLevel = 10;

void Free(int16_t slot) { ActorTable[slot].State = StateFree; }

// Four tests: past x 0 or 1024, or y 30 or 500, the slot is freed.
void FreeOutsideRoom(int16_t slot) {
    if (ActorX[slot] < 0) Free(slot);
    if (ActorY[slot] < 30) Free(slot);
    if (ActorX[slot] > 1024) Free(slot);
    if (ActorY[slot] > 500) Free(slot);
}

// Straight on, 3 % faster a frame, its trail behind it also in the frame it
// leaves the room.
bool WeaponFlight(int16_t slot) {
    if (hensu::FieldState != 0) return false;
    ActorX[slot] += FlightVelX[slot];
    FlightVelX[slot] = static_cast<float>(FlightVelX[slot] * kWeaponSpeedUp);
    ActorY[slot] += FlightVelY[slot];
    FlightVelY[slot] = static_cast<float>(FlightVelY[slot] * kWeaponSpeedUp);
    FreeOutsideRoom(slot);
    FILELOAD::SpawnEffect(slot, "EFFseku1", ActorX[slot], ActorY[slot] - 120, 2, 1);
    return false;
}

// Under gravity; below height 0 (whatever the ground) it bounces from level
// 10 on, else it is gone.
bool BallFlight(int16_t slot) {
    if (hensu::FieldState != 0) return false;
    ActorX[slot] += FlightVelX[slot];
    ActorY[slot] += FlightVelY[slot];
    ActorHeight[slot] += FlightVelZ[slot];
    FlightVelZ[slot] = static_cast<float>(FlightVelZ[slot] + kBallGravity);
    FreeOutsideRoom(slot);
    if (ActorHeight[slot] > 0) {
        if (ActorTable[slot].Level >= kBouncingLevel)
            FlightVelZ[slot] = kBallBounce;
        else
            Free(slot);
    }
    return false;
}

// A launched actor whose script ended flies on in its technique: the ball
// with its "sta1" again.
void FliesOn(int16_t slot) { ActorTable[slot].State = StateTechnique; }
void RollsOn(int16_t slot) {
    ActorTable[slot].State = StateTechnique;
    LoadKindScript(slot, "sta1");
}

// ---- the walkers ----

// roll values, other condition, window, suffix, next State, State first, or
// suffix, draw
constexpr Rule kZwilRules[] = {
    {Below(1), nullptr, NoWindow, "ido1", StateTechnique},
};
constexpr Rule kZdyuRules[] = {
    {Below(1), nullptr, Far(150, 70), "ido1", StateMoving},
    {Is(10), nullptr, Near(160, 70), "waz1", StateTechnique},
    {Is(11), nullptr, Near(200, 50), "waz2", StateTechnique},
};
// Sekhmet's walk one time in two; its techniques set State before the load.
constexpr Rule kZsekRules[] = {
    {AtMost(0), nullptr, NoWindow, "ido1", StateMoving, false, nullptr, OneIn(2)},
    {Is(10), nullptr, Near(350, 70), "waz1", StateTechnique, true},
    {Is(11), nullptr, Near(280, 120), "waz2", StateTechnique, true},
};
// The cactus walks from level 8 on; its techniques fire at any distance.
constexpr Rule kZsabRules[] = {
    {Below(1), LevelAbove<7>, Far(150, 70), "ido1", StateMoving},
    {Is(10), nullptr, NoWindow, "waz1", StateTechnique},
    {Is(11), nullptr, NoWindow, "waz2", StateTechnique},
};
constexpr Rule kZkobRules[] = {
    {Is(5), nullptr, Far(200, 100), "ido1", StateMoving},
    {Is(6), nullptr, Far(150, 60), "ido2", StateMoving},
    {Is(10), nullptr, Within(150, 60), "waz1", StateTechnique},
    {Is(11), LevelAbove<15>, Within(220, 120), "waz2", StateTechnique},
    {Is(12), LevelAbove<25>, Within(350, 60), "waz3", StateTechnique},
};

// The dullahan's and the cactus's walks end also as soon as the controlled
// character is within 150 x 70; the kobold's within 140 x 55, or on a roll
// of 1 in 200.
constexpr WalkEnd kCloseWalkEnd{100, 0, Near(150, 70), true};
constexpr WalkEnd kZkobWalkEnd{200, 1, Near(140, 55)};

// The dullahan and the cactus turn as they walk, while the field is still.
void WalkUntilClose(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        FacePlayer(slot);
        if (WalkOver(slot, kCloseWalkEnd)) EndWalk(slot);
    }
    EnemyCommonStep(slot);
}

// state, handler, goes on
constexpr Route kZwilRoutes[] = {
    {StateIdle, ZwilThink}, {StateDying, EnemyCommonStep}, {StateTechnique, EnemyCommonStep},
    {StateEvaded, EnemyCommonStep}};
constexpr Route kZdyuRoutes[] = {{StateIdle, ZdyuThink},
                                 {StateMoving, ZdyuMove},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep}};
constexpr Route kZbeaRoutes[] = {{StateIdle, ZbeaThink},
                                 {StateMoving, ZbeaMove},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateEvaded, Exposed}};
constexpr Route kZsekRoutes[] = {{StateIdle, ZsekThink},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateMoving, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep},
                                 Otherwise(EnemyCommonStep)};
constexpr Route kZsebRoutes[] = {{StateIdle, FliesOn, true},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateMoving, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep},
                                 Otherwise(EnemyCommonStep)};
constexpr Route kZsabRoutes[] = {{StateIdle, ZsabThink},
                                 {StateMoving, ZsabMove},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep}};
constexpr Route kZsacRoutes[] = {{StateIdle, RollsOn, true},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateMoving, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep},
                                 Otherwise(EnemyCommonStep)};
constexpr Route kZkobRoutes[] = {{StateIdle, ZkobThink},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateMoving, ZkobMove},
                                 {StateEvaded, EnemyCommonStep}};
// Thunder whose script ended frees its slot and still plays one step.
constexpr Route kZwrtRoutes[] = {{StateIdle, Free, true},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateMoving, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep},
                                 Otherwise(EnemyCommonStep)};

// Sekhmet and the kobold turn below their techniques, a tie counted as the
// left.
constexpr FacingRule kBelowTechnique{Face::UpToState, StateTechnique - 1, nullptr, FacePlayerTieLeft};

// key, pre-step, hold, facing, routing, roll factor, rules, after the
// routing, faces as it thinks
const KindDef kZwil{"zwil", true, nullptr, {Face::Always}, kZwilRoutes, 1.0, kZwilRules};
const KindDef kZdyu{"zdyu", true, nullptr, {Face::Never}, kZdyuRoutes, 1.0, kZdyuRules, nullptr, true};
const KindDef kZbea{"zbea", true, Hover, {Face::Never}, kZbeaRoutes, 1.0, kZbeaGuarded};
const KindDef kZsek{"zsek", true, SekhmetDepth, kBelowTechnique, kZsekRoutes, 1.0, kZsekRules};
const KindDef kZseb{"zseb", true, WeaponFlight, {Face::Never}, kZsebRoutes, 1.0, {}};
const KindDef kZsab{"zsab", true, nullptr, {Face::Never}, kZsabRoutes, 1.0, kZsabRules};
const KindDef kZsac{"zsac", true, BallFlight, {Face::Never}, kZsacRoutes, 1.0, {}};
const KindDef kZkob{"zkob", true, nullptr, kBelowTechnique, kZkobRoutes, 1.0, kZkobRules};
const KindDef kZwrt{"zwrt", true, nullptr, {Face::Never}, kZwrtRoutes, 1.0, {}};

}  // namespace

void ZwilMain(int16_t slot) { RunKindMain(kZwil, slot); }
void ZdyuMain(int16_t slot) { RunKindMain(kZdyu, slot); }
void ZbeaMain(int16_t slot) { RunKindMain(kZbea, slot); }
void ZsekMain(int16_t slot) { RunKindMain(kZsek, slot); }
void ZsebMain(int16_t slot) { RunKindMain(kZseb, slot); }
void ZsabMain(int16_t slot) { RunKindMain(kZsab, slot); }
void ZsacMain(int16_t slot) { RunKindMain(kZsac, slot); }
void ZkobMain(int16_t slot) { RunKindMain(kZkob, slot); }
void ZwrtMain(int16_t slot) { RunKindMain(kZwrt, slot); }
void ZwilThink(int16_t slot) { Think(kZwil, slot); }
void ZdyuThink(int16_t slot) { Think(kZdyu, slot); }
void ZsekThink(int16_t slot) { Think(kZsek, slot); }
void ZsabThink(int16_t slot) { Think(kZsab, slot); }
void ZkobThink(int16_t slot) { Think(kZkob, slot); }
void ZdyuMove(int16_t slot) { WalkUntilClose(slot); }
void ZsabMove(int16_t slot) { WalkUntilClose(slot); }
void ZkobMove(int16_t slot) { EndWalkOnRoll(slot, kZkobWalkEnd); }

// Guarded: a high magic defence every think frame, before its one rule.
void ZbeaThink(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        FacePlayer(slot);
        const int16_t r = RollThink(slot, kZbea.rollFactor);
        ActorTable[slot].MagicDefence = kGuardedDefence;
        DriftTowardPlayer(slot);
        ApplyRules(kZbea.rules, slot, r);
    }
    EnemyCommonStep(slot);
}

// Exposed: a low magic defence every frame; it does not turn.
void ZbeaMove(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        const int16_t m = RollThink(slot, 1.0);
        ActorTable[slot].MagicDefence = kExposedDefence;
        DriftTowardPlayer(slot);
        ApplyRules(kZbeaExposed, slot, m);
    }
    EnemyCommonStep(slot);
}

}  // namespace tekiUGOKI
