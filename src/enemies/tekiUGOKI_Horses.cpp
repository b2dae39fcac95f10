// The sea horse ("zsea"), the fire horse ("zseab"), the skull lancer ("zsll"),
// the skull soldier ("zssl"), the jellies ("zjfh", variants by Key2) and the
// big jelly ("zjfb"). None has a move handler: their walks run as
// techniques. Their think rolls have no factor.
#include <cmath>
#include <cstdint>

#include "actors/modMOVE.h"
#include "combat/SenM.h"
#include "enemies/tekiUGOKI.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace tekiUGOKI {

using namespace ActorSlots;
using SenM::EnemyCommonStep;

namespace {

// The big jelly fights otherwise in the demon temple.
bool InDemonTemple(int16_t) { return modMAP::MapName == "魔神殿"; }
bool BigJellyElsewhere(int16_t slot) { return !InDemonTemple(slot) && Key2Is<"zjfb">(slot); }
bool OtherJellyElsewhere(int16_t slot) { return !InDemonTemple(slot) && !Key2Is<"zjfb">(slot); }

// roll values, other condition, window, suffix, next State, State first, or suffix
constexpr Rule kZseaRules[] = {
    {Is(10), nullptr, Near(300, 120), "waz1", StateTechnique},
};
constexpr Rule kZseabRules[] = {
    {Is(10), nullptr, NoWindow, "waz1", StateTechnique},
};
// The lancer's "kam2" keeps it idle, thinking on while it plays; its two
// walks and its two close attacks answer to complementary windows.
constexpr Rule kZsllRules[] = {
    {Is(5), nullptr, NoWindow, "kam2", StateIdle},
    {Is(0, 1), nullptr, Far(200, 60), "ido1", StateTechnique},
    {Is(0, 1), nullptr, Within(200, 60), "ido2", StateTechnique},
    {Is(10, 11), nullptr, Near(100, 25), "waz1b", StateTechnique},
    {Is(10, 11), nullptr, NotNear(100, 25), "waz1", StateTechnique},
    {Is(20, 21), nullptr, Beyond(100, 50), "waz2", StateTechnique},
};
constexpr Rule kZsslRules[] = {
    {Below(3), nullptr, Far(200, 60), "ido1", StateTechnique},
    {Is(10), nullptr, Within(160, 55), "waz1", StateTechnique, false, "waz1b"},
    {Is(11), LevelAbove<10>, Within(160, 65), "waz2", StateTechnique},
    {Is(12), LevelAbove<35>, Within(450, 70), "waz3", StateTechnique},
};
constexpr Rule kZjfhRules[] = {
    {Is(10), Key2Is<"zjfh">, Near(80, 50), "waz2", StateTechnique},
    {Is(10), Key2Is<"zjfi">, Near(80, 50), "waz1", StateTechnique},
    {Is(10), Key2Is<"zjfj">, Near(80, 50), "waz3", StateTechnique},
    {Is(10), Key2Is<"zjfk">, Near(80, 50), "waz1", StateTechnique},
};
constexpr Rule kZjfbRules[] = {
    {Below(2), InDemonTemple, Near(70, 35), "waz4", StateTechnique},
    {Below(2), BigJellyElsewhere, Near(70, 35), "waz1", StateTechnique},
    {Below(2), OtherJellyElsewhere, Near(70, 35), "waz2", StateTechnique},
    {Is(3), InDemonTemple, Near(170, 75), "waz3", StateTechnique},
};

// state, handler
constexpr Route kZseaRoutes[] = {{StateIdle, ZseaThink},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep}};
constexpr Route kZseabRoutes[] = {{StateIdle, ZseabThink},
                                  {StateDying, EnemyCommonStep},
                                  {StateTechnique, EnemyCommonStep},
                                  {StateEvaded, EnemyCommonStep}};
constexpr Route kZsllRoutes[] = {{StateIdle, ZsllThink},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep}};
constexpr Route kZsslRoutes[] = {{StateIdle, ZsslThink},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep}};
constexpr Route kZjfhRoutes[] = {
    {StateIdle, ZjfhThink}, {StateDying, EnemyCommonStep}, {StateTechnique, EnemyCommonStep}};
constexpr Route kZjfbRoutes[] = {
    {StateIdle, ZjfbThink}, {StateDying, EnemyCommonStep}, {StateTechnique, EnemyCommonStep}};

// key, pre-step, hold, facing, routing, roll factor, rules
const KindDef kZsea{"zsea", true, nullptr, {Face::UpToState, StateMoving}, kZseaRoutes, 1.0, kZseaRules};
const KindDef kZseab{"zseab", true, nullptr, {Face::UpToState, StateMoving}, kZseabRoutes, 1.0, kZseabRules};
const KindDef kZsll{"zsll", true, nullptr, {Face::UpToState, StateMoving}, kZsllRoutes, 1.0, kZsllRules};
const KindDef kZssl{"zssl", true, nullptr, {Face::UpToState, StateMoving}, kZsslRoutes, 1.0, kZsslRules};
const KindDef kZjfh{"zjfh", true, nullptr, {Face::Always}, kZjfhRoutes, 1.0, kZjfhRules};
const KindDef kZjfb{"zjfb", true, nullptr, {Face::Always}, kZjfbRoutes, 1.0, kZjfbRules};

// The sway's phase steps by 3.14159 / 82.
constexpr double kSwayStep = 3.14159 / 82;

}  // namespace

void ZseaMain(int16_t slot) { RunKindMain(kZsea, slot); }
void ZseabMain(int16_t slot) { RunKindMain(kZseab, slot); }
void ZsllMain(int16_t slot) { RunKindMain(kZsll, slot); }
void ZsslMain(int16_t slot) { RunKindMain(kZssl, slot); }
void ZjfhMain(int16_t slot) { RunKindMain(kZjfh, slot); }
void ZjfbMain(int16_t slot) { RunKindMain(kZjfb, slot); }
void ZseaThink(int16_t slot) { Think(kZsea, slot); }
void ZsllThink(int16_t slot) { Think(kZsll, slot); }
void ZsslThink(int16_t slot) { Think(kZssl, slot); }
void ZjfhThink(int16_t slot) { Think(kZjfh, slot); }
void ZjfbThink(int16_t slot) { Think(kZjfb, slot); }

void FireHorseSway(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    float& phase = FlightVelX[slot];
    AdvancePhase(phase, kSwayStep);
    // Twice across and once up and down per cycle, in whole steps.
    int16_t dx = vb::CInt(4 * std::sin(2.0 * phase));
    int16_t dy = vb::CInt(4 * std::sin(static_cast<double>(phase)));
    modMOVE::MoveObject(slot, dx, dy);
    DriftTowardPlayer(slot);
}

// The fire horse sways after its roll and before its rule, while it thinks.
void ZseabThink(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        const int16_t r = RollThink(slot, kZseab.rollFactor);
        FireHorseSway(slot);
        ApplyRules(kZseab.rules, slot, r);
    }
    EnemyCommonStep(slot);
}

}  // namespace tekiUGOKI
