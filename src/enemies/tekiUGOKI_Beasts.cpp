// The elk ("zelk") and "zshe", the scorpion tank and metal scorpion ("zsco"),
// the water leaper ("zwlp"), the scorpion ("zscc"), the ant lion ("zmil"),
// the mosquito ("zmos") and the bee ("zbee"). Their think rolls have no
// factor.
#include <cmath>
#include <cstdint>

#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "enemies/tekiUGOKI.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"

namespace tekiUGOKI {

using namespace ActorSlots;
using SenM::EnemyCommonStep;

namespace {

// The water leaper's high technique wants it at or above the zero height
// line (not the water's surface) and past level 20.
bool AtOrAboveZeroPast20(int16_t slot) { return ActorHeight[slot] <= 0 && ActorTable[slot].Level > 20; }
bool AboveWater(int16_t slot) { return !UnderWater(slot); }

// The bee compares its stored height with its stored ground (not its height
// above the ground): near 0 it walks with "ido1", else with either walk.
bool BeeLow(int16_t slot) { return std::fabs(ActorHeight[slot] - static_cast<float>(ActorGround[slot])) < 20; }
bool BeeHigh(int16_t slot) { return !BeeLow(slot); }

// roll values, other condition, window, suffix, next State, State first, or suffix
constexpr Rule kZelkRules[] = {
    {Is(0), nullptr, Far(210, 50), "ido1", StateTechnique},
    {Is(10), nullptr, Near(230, 80), "waz1", StateTechnique},
    {Is(11), LevelAbove<20>, Near(280, 130), "waz2", StateTechnique},
};
constexpr Rule kZsheRules[] = {
    {Is(0), nullptr, NearX(200), "ido1", StateTechnique},
    {Is(1), nullptr, NearX(300), "ido2", StateTechnique},
};
constexpr Rule kZscoRules[] = {
    {Is(0), nullptr, NoWindow, "ido1", StateMoving},
    {Is(10), nullptr, Near(210, 50), "waz1", StateTechnique},
};
constexpr Rule kZsccRules[] = {
    {AtMost(2), nullptr, NoWindow, "ido1", StateMoving},
    {Is(10), nullptr, Near(210, 70), "waz1", StateTechnique},
};
constexpr Rule kZmosRules[] = {
    {Is(0), nullptr, NoWindow, "ido1", StateMoving},
    {Is(10), nullptr, Near(210, 120), "waz1", StateTechnique},
};
constexpr Rule kZwlpRules[] = {
    {AtMost(2), UnderWater, NoWindow, "ido1", StateMoving},
    {AtMost(2), AboveWater, NoWindow, "ido2", StateMoving},
    {Is(10), nullptr, Near(220, 100), "waz1", StateTechnique},
    {Is(11), AtOrAboveZeroPast20, Near(300, 120), "waz2", StateTechnique},
};
constexpr Rule kZmilRules[] = {
    {AtMost(0), nullptr, NoWindow, "ido1", StateMoving, true, "ido2"},
    {Is(10), nullptr, Near(160, 40), "waz1", StateTechnique},
    {Is(11), nullptr, Near(250, 50), "waz2", StateTechnique},
};
constexpr Rule kZbeeRules[] = {
    {AtMost(1), BeeLow, NoWindow, "ido1", StateMoving},
    {AtMost(1), BeeHigh, NoWindow, "ido1", StateMoving, false, "ido2"},
    {Is(10), nullptr, Near(220, 120), "waz1", StateTechnique},
};

// state, handler
constexpr Route kZelkRoutes[] = {{StateIdle, ZelkThink},
                                 {StateEvaded, EnemyCommonStep},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep}};
constexpr Route kZsheRoutes[] = {{StateIdle, ZsheThink},
                                 {StateEvaded, EnemyCommonStep},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep}};
constexpr Route kZscoRoutes[] = {
    {StateIdle, ZscoThink}, {StateMoving, ZscoMove}, {StateDying, EnemyCommonStep}, {StateTechnique, EnemyCommonStep}};
constexpr Route kZwlpRoutes[] = {
    {StateIdle, ZwlpThink}, {StateMoving, ZwlpMove}, {StateDying, EnemyCommonStep}, {StateTechnique, EnemyCommonStep}};
constexpr Route kZsccRoutes[] = {
    {StateIdle, ZsccThink}, {StateMoving, ZsccMove}, {StateDying, EnemyCommonStep}, {StateTechnique, EnemyCommonStep}};
constexpr Route kZmilRoutes[] = {
    {StateIdle, ZmilThink}, {StateMoving, ZmilMove}, {StateDying, EnemyCommonStep}, {StateTechnique, EnemyCommonStep}};
constexpr Route kZmosRoutes[] = {
    {StateIdle, ZmosThink}, {StateMoving, ZmosMove}, {StateDying, EnemyCommonStep}, {StateTechnique, EnemyCommonStep}};
constexpr Route kZbeeRoutes[] = {
    {StateIdle, ZbeeThink}, {StateMoving, ZbeeMove}, {StateDying, EnemyCommonStep}, {StateTechnique, EnemyCommonStep}};

// key, pre-step, hold, facing, routing, roll factor, rules, after the
// routing, faces as it thinks
const KindDef kZelk{"zelk", true, nullptr, {Face::Always}, kZelkRoutes, 1.0, kZelkRules};
const KindDef kZshe{"zshe", true, nullptr, {Face::Always}, kZsheRoutes, 1.0, kZsheRules};
const KindDef kZsco{"zsco", true, nullptr, {Face::Always}, kZscoRoutes, 1.0, kZscoRules};
const KindDef kZwlp{"zwlp", true, nullptr, {Face::Always}, kZwlpRoutes, 1.0, kZwlpRules};
const KindDef kZscc{"zscc", true, nullptr, {Face::Always}, kZsccRoutes, 1.0, kZsccRules};
const KindDef kZmil{"zmil", true, nullptr, {Face::Never}, kZmilRoutes, 1.0, kZmilRules, nullptr, true};
const KindDef kZmos{"zmos", true, nullptr, {Face::Always}, kZmosRoutes, 1.0, kZmosRules};
const KindDef kZbee{"zbee", true, nullptr, {Face::Always}, kZbeeRoutes, 1.0, kZbeeRules};

}  // namespace

bool UnderWater(int16_t slot) { return ActorHeight[slot] > -static_cast<float>(modMAP::CurrentRoom().WaterLevel); }

void ZelkMain(int16_t slot) { RunKindMain(kZelk, slot); }
void ZsheMain(int16_t slot) { RunKindMain(kZshe, slot); }
void ZscoMain(int16_t slot) { RunKindMain(kZsco, slot); }
void ZwlpMain(int16_t slot) { RunKindMain(kZwlp, slot); }
void ZsccMain(int16_t slot) { RunKindMain(kZscc, slot); }
void ZmilMain(int16_t slot) { RunKindMain(kZmil, slot); }
void ZmosMain(int16_t slot) { RunKindMain(kZmos, slot); }
void ZbeeMain(int16_t slot) { RunKindMain(kZbee, slot); }
void ZelkThink(int16_t slot) { Think(kZelk, slot); }
void ZsheThink(int16_t slot) { Think(kZshe, slot); }
void ZscoThink(int16_t slot) { Think(kZsco, slot); }
void ZwlpThink(int16_t slot) { Think(kZwlp, slot); }
void ZsccThink(int16_t slot) { Think(kZscc, slot); }
void ZmilThink(int16_t slot) { Think(kZmil, slot); }
void ZmosThink(int16_t slot) { Think(kZmos, slot); }
void ZbeeThink(int16_t slot) { Think(kZbee, slot); }
void ZscoMove(int16_t slot) { EndWalkOnRoll(slot, 100); }
void ZsccMove(int16_t slot) { EndWalkOnRoll(slot, 64); }
void ZmilMove(int16_t slot) { EndWalkOnRoll(slot, 50); }
void ZbeeMove(int16_t slot) { EndWalkOnRoll(slot, 70); }


// Its walk over, the water leaper takes its stance under water and its
// "kam2" stance above it.
void ZwlpMove(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (WalkOver(slot, 100)) {
        if (UnderWater(slot))
            FILELOAD::InstallEnemyStanceScript(slot);
        else
            LoadKindScript(slot, "kam2");
        ActorTable[slot].State = StateIdle;
        ScriptMoveMode[slot] = 0;
    }
    EnemyCommonStep(slot);
}

// The mosquito's walk over, it flies again ("ido2") as a technique.
void ZmosMove(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (WalkOver(slot, 100)) {
        LoadKindScript(slot, "ido2");
        ActorTable[slot].State = StateTechnique;
        ScriptMoveMode[slot] = 0;
    }
    EnemyCommonStep(slot);
}

}  // namespace tekiUGOKI
