// The wyverns ("zwyv": the wyvern "zwyv" and the salamanders "zwyb"), the
// statue ("zbib"), the sea bishop ("zbis") and the skull spider ("zsks").
// The wyverns drift on their own speeds, swinging toward the controlled
// character, and are held 30 px above height 0 while they live; the statue
// only plays its script; the skull spider's chance of evading follows what
// it does.
#include <cstdint>

#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "enemies/tekiUGOKI.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace tekiUGOKI {

using namespace ActorSlots;
using SenM::EnemyCommonStep;

namespace {

// ---- the wyverns ----

// Their flight's speed across is bounded from above only; in depth not at all.
constexpr float kWyvernMaxVelX = 50;
// While they live they stay at least 30 px above height 0.
constexpr float kWyvernFloor = -30;
// The think roll's factor.
constexpr double kWyvernRollFactor = 1.5;

// Above its ground: more than 100 px, less than 120 px.
bool MoreThan100Up(int16_t slot) {
    return ActorHeight[slot] < -100.0f - static_cast<float>(ActorGround[slot]);
}
bool LessThan120Up(int16_t slot) {
    return ActorHeight[slot] > -120.0f - static_cast<float>(ActorGround[slot]);
}

// roll values, other condition, window, suffix, next State, State first
// Its height scripts, on roll 3 and one draw in three for both: between 100
// and 120 px above the ground both load and "idoH" stays.
constexpr Rule kZwyvHeights[] = {
    {Is(3), MoreThan100Up, NoWindow, "idoL", StateTechnique},
    {Is(3), LessThan120Up, NoWindow, "idoH", StateTechnique},
};
// Its walk, from a dead stop, State set before the load.
constexpr Rule kZwyvWalk = {Is(4), nullptr, NoWindow, "ido1", StateMoving, true};
// Its techniques: whenever the roll and variant match, window or not, its
// jump offset is then taken into its height.
constexpr Rule kZwyvTechniques[] = {
    {AtMost(1), Key2Is<"zwyb">, Near(160, 80), "waz1", StateTechnique},
    {Is(2), nullptr, SumBetween(130, 350), "waz2", StateTechnique},
    {Is(3), Key2Is<"zwyv">, SumBetween(50, 350), "waz3", StateTechnique},
};
// Its technique from the walk, on the move handler's roll of 3.
constexpr Rule kZwyvWalkTechnique = {Is(3), nullptr, Near(150, 70), "waz2", StateTechnique};

void TakeInJumpOffset(int16_t slot) { ActorHeight[slot] += ActorJumpOffset[slot]; }

void StopDead(int16_t slot) {
    FlightVelX[slot] = 0;
    FlightVelY[slot] = 0;
}

void WyvernFloor(int16_t slot) { HoldHeightAtMost(slot, kWyvernFloor); }
void WyvernFlightStep(int16_t slot) { FlightStep(slot, kWyvernMaxVelX); }

// ---- the sea bishop and the skull spider ----

// The sea bishop's walk runs as a technique.
constexpr Rule kZbisRules[] = {
    {Is(3), nullptr, NearEither(180, 100), "waz1", StateTechnique},
    {Is(4), nullptr, Near(190, 70), "waz2", StateTechnique},
    {Is(5), nullptr, Near(150, 50), "waz3", StateTechnique},
    {AtMost(1), nullptr, NoWindow, "ido1", StateTechnique},
};
// The skull spider evades 93 in a hundred while idle, not at all in its
// techniques, 80 after a walk its move handler ended.
constexpr int16_t kSpiderIdleEvade = 93;
constexpr int16_t kSpiderWalkedEvade = 80;
constexpr Rule kZsksWalk[] = {
    {AtMost(2), nullptr, NoWindow, "ido1", StateMoving},
};
constexpr Rule kZsksTechniques[] = {
    {Is(3), nullptr, NoWindow, "ido2", StateTechnique},
    {Is(10), nullptr, Near(210, 70), "waz1", StateTechnique},
    {Is(11), nullptr, Near(210, 70), "waz2", StateTechnique, false, nullptr, OneIn(3)},
};

// state, handler
constexpr Route kZwyvRoutes[] = {{StateIdle, ZwyvThink},
                                 {StateMoving, ZwyvMove},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateDying, EnemyCommonStep},
                                 Otherwise(EnemyCommonStep)};
constexpr Route kZbibRoutes[] = {Otherwise(EnemyCommonStep)};
constexpr Route kZbisRoutes[] = {{StateIdle, ZbisThink},
                                 {StateMoving, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateDying, EnemyCommonStep},
                                 Otherwise(EnemyCommonStep)};
constexpr Route kZsksRoutes[] = {{StateIdle, ZsksThink},
                                 {StateMoving, ZsksMove},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep}};

// The sea bishop turns before its pre-step.
constexpr FacingRule kTurnsFirst{Face::Always, 0, nullptr, nullptr, true};

// key, pre-step, hold, facing, routing, roll factor, rules, after the
// routing
const KindDef kZwyv{"zwyv", true, nullptr, {Face::Never}, kZwyvRoutes, kWyvernRollFactor, kZwyvTechniques,
                    WyvernFloor};
const KindDef kZbib{"zbib", false, nullptr, {Face::Never}, kZbibRoutes, 1.0, {}};
const KindDef kZbis{"zbis", true, nullptr, kTurnsFirst, kZbisRoutes, 1.0, kZbisRules};
const KindDef kZsks{"zsks", true, nullptr, {Face::Always}, kZsksRoutes, 1.0, kZsksTechniques};

}  // namespace

void ZwyvMain(int16_t slot) { RunKindMain(kZwyv, slot); }
void ZbibMain(int16_t slot) { RunKindMain(kZbib, slot); }
void ZbisMain(int16_t slot) { RunKindMain(kZbis, slot); }
void ZsksMain(int16_t slot) { RunKindMain(kZsks, slot); }
void ZbisThink(int16_t slot) { Think(kZbis, slot); }

void ZwyvThink(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        FacePlayer(slot);
        const int16_t r = RollThink(slot, kZwyv.rollFactor);
        if (r == 3 && vb::Int(vb::Rnd() * 3.0f) == 0) ApplyRules(kZwyvHeights, slot, r);
        if (r == 4) {
            StopDead(slot);
            FireRule(kZwyvWalk, slot);
            TakeInJumpOffset(slot);
        }
        for (const Rule& rule : kZwyv.rules) {
            if (!rule.rolls.Match(r) || (rule.condition && !rule.condition(slot))) continue;
            if (WindowHolds(rule.window, slot)) FireRule(rule, slot);
            TakeInJumpOffset(slot);
        }
        WyvernFlightStep(slot);
    }
    EnemyCommonStep(slot);
}

void ZwyvMove(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    FacePlayer(slot);
    if (hensu::FieldState <= 0) {
        const int16_t m = static_cast<int16_t>(vb::Int(vb::Rnd() * 150.0f));
        WyvernFlightStep(slot);
        if (m < 2) {
            ActorTable[slot].State = StateIdle;
            FILELOAD::InstallEnemyStanceScript(slot);
            StopDead(slot);
        }
        if (RuleHolds(kZwyvWalkTechnique, slot, m)) FireRule(kZwyvWalkTechnique, slot);
    }
    EnemyCommonStep(slot);
}

void ZsksThink(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        int16_t& evade = ActorTable[slot].Evade;
        if (evade == 0) evade = kSpiderIdleEvade;
        const int16_t r = RollThink(slot, kZsks.rollFactor);
        ApplyRules(kZsksWalk, slot, r);
        if (ApplyRules(kZsks.rules, slot, r)) evade = 0;
    }
    EnemyCommonStep(slot);
}

// The skull spider's walk ends when its move step is over or on a roll of 0
// or 1 in 64, also in a frozen field.
void ZsksMove(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    const double m = vb::Int(vb::Rnd() * 64.0f);
    if (ScriptMoveMode[slot] < 1 || m <= 1) {
        EndWalk(slot);
        ActorTable[slot].Evade = kSpiderWalkedEvade;
    }
    EnemyCommonStep(slot);
}

}  // namespace tekiUGOKI
