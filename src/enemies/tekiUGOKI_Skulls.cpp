// The skull ape ("zskp"), the lost bodies ("zlos", a technique of their own
// by Key2) and the skull fighter ("zskl"). Their think rolls have no factor.
#include <cstdint>
#include <string>

#include "combat/SenM.h"
#include "enemies/tekiUGOKI.h"
#include "gamedata/hensu.h"

namespace tekiUGOKI {

using namespace ActorSlots;
using SenM::EnemyCommonStep;

namespace {

// roll values, other condition, window, suffix, next State
// The skull ape strikes on two roll values wherever the controlled
// character stands.
constexpr Rule kZskpRules[] = {
    {Is(80), nullptr, NoWindow, "waz1", StateTechnique},
    {Is(90), nullptr, NoWindow, "waz2", StateTechnique},
};
// The lost body walks as a technique.
constexpr Rule kZlosRules[] = {
    {Below(1), nullptr, NoWindow, "ido1", StateTechnique},
};
// The skull fighter's second close attack answers to an "or" window tested
// after the first: it replaces it when both hold.
constexpr Rule kZsklRules[] = {
    {Below(3), nullptr, Far(200, 60), "ido3", StateMoving},
    {Is(10, 11), nullptr, Near(150, 50), "waz1b", StateTechnique},
    {Is(10, 11), nullptr, NearEither(120, 40), "waz1", StateTechnique},
    {Is(15), LevelAbove<10>, Near(200, 80), "waz2", StateTechnique},
};

// The lost bodies' technique on roll 10, by Key2; State 5 whatever Key2
// (also one that loads nothing).
constexpr int16_t kLostBodyRoll = 10;
struct LostBodyTechnique {
    const char* key2;
    const char* suffix;
};
// second key, suffix
constexpr LostBodyTechnique kLostBodyTechniques[] = {{"zlos", "waz1"}, {"zlob", "waz3"}, {"zloc", "waz2"}};

// The skull fighter's walk ends at once within 100 x 30.
constexpr WalkEnd kZsklWalkEnd{900, 0, Near(100, 30), true};

// state, handler
constexpr Route kZskpRoutes[] = {{StateIdle, ZskpThink}, {StateDying, EnemyCommonStep}, {StateTechnique, EnemyCommonStep}};
constexpr Route kZlosRoutes[] = {{StateIdle, ZlosThink}, {StateDying, EnemyCommonStep}, {StateTechnique, EnemyCommonStep}};
constexpr Route kZsklRoutes[] = {{StateIdle, ZsklThink},
                                 {StateMoving, ZsklMove},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep}};

// key, pre-step, hold, facing, routing, roll factor, rules
const KindDef kZskp{"zskp", true, nullptr, {Face::InState, StateIdle}, kZskpRoutes, 1.0, kZskpRules};
const KindDef kZlos{"zlos", true, nullptr, {Face::Always}, kZlosRoutes, 1.0, kZlosRules};
const KindDef kZskl{"zskl", true, nullptr, {Face::UpToState, StateMoving}, kZsklRoutes, 1.0, kZsklRules};

void LostBodyTechniqueOf(int16_t slot) {
    for (const LostBodyTechnique& t : kLostBodyTechniques)
        if (ActorTable[slot].Key2 == t.key2) LoadKindScript(slot, t.suffix);
    ActorTable[slot].State = StateTechnique;
}

}  // namespace

void ZskpMain(int16_t slot) { RunKindMain(kZskp, slot); }
void ZlosMain(int16_t slot) { RunKindMain(kZlos, slot); }
void ZsklMain(int16_t slot) { RunKindMain(kZskl, slot); }
void ZskpThink(int16_t slot) { Think(kZskp, slot); }
void ZsklThink(int16_t slot) { Think(kZskl, slot); }
void ZsklMove(int16_t slot) { EndWalkOnRoll(slot, kZsklWalkEnd); }

void ZlosThink(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        const int16_t r = RollThink(slot, kZlos.rollFactor);
        ApplyRules(kZlos.rules, slot, r);
        if (r == kLostBodyRoll) LostBodyTechniqueOf(slot);
    }
    EnemyCommonStep(slot);
}

}  // namespace tekiUGOKI
