// The four pet kinds ("zinu", "znek", "zhit", "ztyo"): small beasts whose
// keys are also companion models'. One shape: pre-step; an actor without hit
// points (placed by an event) only plays its script; facing; the routing
// 1 think, 2 PetMove, -1 and 5 the common step.
#include <cstdint>

#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "enemies/tekiUGOKI.h"
#include "platform/Basic.h"

namespace tekiUGOKI {

using namespace ActorSlots;

namespace {

// An actor placed by an event (MaxHp 0) plays its script and never thinks.
bool StepWithoutHitPoints(int16_t slot) {
    if (ActorTable[slot].MaxHp != 0) return false;
    SenM::EnemyCommonStep(slot);
    return true;
}

// The sheep faces the actor of slot 3 while there is one, the controlled
// character while slot 3 is free, and keeps its facing while slot 3 is below 0.
void FaceZhit(int16_t slot) {
    const int16_t other = ActorTable[3].State;
    if (other > 0) FaceSlot(slot, 3);
    else if (other == 0) FacePlayer(slot);
}

// state, handler
constexpr Route kZinuRoutes[] = {{1, ZinuThink}, {2, PetMove}, {-1, SenM::EnemyCommonStep}, {5, SenM::EnemyCommonStep}};
constexpr Route kZnekRoutes[] = {{1, ZnekThink}, {2, PetMove}, {-1, SenM::EnemyCommonStep}, {5, SenM::EnemyCommonStep}};
constexpr Route kZhitRoutes[] = {{1, ZhitThink}, {2, PetMove}, {-1, SenM::EnemyCommonStep}, {5, SenM::EnemyCommonStep}};
constexpr Route kZtyoRoutes[] = {{1, ZtyoThink}, {2, PetMove}, {-1, SenM::EnemyCommonStep}, {5, SenM::EnemyCommonStep}};

// roll values, other condition, window, suffix, next State
constexpr Rule kZinuRules[] = {
    {Is(0), nullptr, NoWindow, "ido1", 2},
    {Is(1), nullptr, NoWindow, "ido2", 2},
    {Is(10, 11), nullptr, Near(150, 35), "waz1", 5},
    {Is(10), LevelAtLeast<20>, Near(180, 50), "waz4", 5},
};
constexpr Rule kZnekRules[] = {
    {Is(0), nullptr, NoWindow, "ido1", 2},
    {Is(1, 2), nullptr, NoWindow, "ido2", 2},
    {Is(3, 4), nullptr, Near(150, 35), "waz1", 5},
    {Is(5), LevelAtLeast<15>, Near(150, 35), "waz1b", 5},
};
constexpr Rule kZhitRules[] = {
    {Is(0), nullptr, NoWindow, "ido1", 2},
    {Is(10, 11), nullptr, Near(150, 25), "waz1", 5},
    {AnyRoll(), Slot3Idle, Near(150, 15, 3), "waz2", 5},
};
constexpr Rule kZtyoRules[] = {
    {Is(0, 1), nullptr, NoWindow, "ido1", 2},
    {Is(10, 11), nullptr, Near(210, 50), "waz1", 5},
    {Is(15, 16), nullptr, NoWindow, "wazT1", 5},
};

}  // namespace

// key, pre-step, hold, facing, routing, roll factor, rules
const KindDef kZinu{"zinu", true, StepWithoutHitPoints, {Face::UpToState, 2}, kZinuRoutes, 1.2, kZinuRules};
const KindDef kZnek{"znek", true, StepWithoutHitPoints, {Face::Always}, kZnekRoutes, 1.2, kZnekRules};
const KindDef kZhit{"zhit", true, StepWithoutHitPoints, {Face::Custom, 0, FaceZhit}, kZhitRoutes, 1.2, kZhitRules};
const KindDef kZtyo{"ztyo", true, StepWithoutHitPoints, {Face::Always}, kZtyoRoutes, 1.2, kZtyoRules};

void ZinuMain(int16_t slot) { RunKindMain(kZinu, slot); }
void ZnekMain(int16_t slot) { RunKindMain(kZnek, slot); }
void ZhitMain(int16_t slot) { RunKindMain(kZhit, slot); }
void ZtyoMain(int16_t slot) { RunKindMain(kZtyo, slot); }
void ZinuThink(int16_t slot) { Think(kZinu, slot); }
void ZnekThink(int16_t slot) { Think(kZnek, slot); }
void ZhitThink(int16_t slot) { Think(kZhit, slot); }
void ZtyoThink(int16_t slot) { Think(kZtyo, slot); }

void PetMove(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    const double m = vb::Int(vb::Rnd() * 200.0f);
    if (ScriptMoveMode[slot] <= 0 || m == 0) EndWalk(slot);
    SenM::EnemyCommonStep(slot);
}

}  // namespace tekiUGOKI
