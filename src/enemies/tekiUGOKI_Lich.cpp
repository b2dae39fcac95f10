// The short-lived actor ("ztob"), the liches ("zlic" and its variants by
// Key2), the jaguar ("zjab"), the hopper ("zhop") and the ant ("zant"). Their
// think rolls have no factor.
#include <array>
#include <cstdint>
#include <span>

#include "combat/SenM.h"
#include "enemies/tekiUGOKI.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace tekiUGOKI {

using namespace ActorSlots;
using SenM::EnemyCommonStep;

namespace {

// ---- ztob: one roll in 150 a frame, while idle or after an evade ----

// The vanishing: no hit points, dying, its "sin2" script, no script move.
// It dies through that script like any other actor.
constexpr Rule kZtobVanish = {Is(0), nullptr, NoWindow, "sin2", StateDying, true};

void Vanish(int16_t slot) {
    ActorTable[slot].Hp = 0;
    FireRule(kZtobVanish, slot);
    ScriptMoveMode[slot] = 0;
}

// ---- zlic: the walk of every variant, then the variant's casts ----

// A cast: on its roll, `choices` 1 loads the first suffix; otherwise a draw
// Int(Rnd x choices) picks one (a null one casts nothing). Every cast is a
// technique (State 5).
struct LichCast {
    int16_t roll;
    int16_t choices;
    std::array<const char*, 3> suffixes;
};
struct LichVariant {
    std::array<const char*, 2> keys2;  // the second keys that cast so
    std::span<const LichCast> casts;
};

// roll, choices, suffixes
constexpr LichCast kZlicCasts[] = {{10, 1, {"wazL1"}}, {11, 2, {"wazL2", nullptr}}};
constexpr LichCast kZlidCasts[] = {{10, 1, {"wazD1"}}, {11, 1, {"wazD1"}}};
constexpr LichCast kZlieCasts[] = {{10, 1, {"wazW1"}}, {11, 1, {"wazW1"}}};
constexpr LichCast kZlifCasts[] = {{10, 1, {"wazF1"}}, {11, 1, {"wazF1"}}};
constexpr LichCast kZligCasts[] = {{10, 1, {"wazK1"}}, {11, 1, {"wazK1"}}};
constexpr LichCast kZlihCasts[] = {{10, 1, {"wazE1"}}, {11, 1, {"wazE2"}}};
constexpr LichCast kZliiCasts[] = {
    {10, 1, {"wazL1"}}, {11, 2, {"wazL2", nullptr}}, {12, 1, {"wazF1"}}, {13, 3, {"wazE1", "wazE2", "wazE3"}},
    {14, 1, {"wazD1"}}, {15, 1, {"wazW1"}},          {16, 1, {"wazK1"}},
};
// second keys, casts
constexpr LichVariant kLichVariants[] = {
    {{"zlic"}, kZlicCasts}, {{"zlid"}, kZlidCasts}, {{"zlie"}, kZlieCasts},         {{"zlif"}, kZlifCasts},
    {{"zlig"}, kZligCasts}, {{"zlih"}, kZlihCasts}, {{"zlii", "zlij"}, kZliiCasts},
};

// roll values, other condition, window, suffix, next State
constexpr Rule kZlicRules[] = {
    {Is(0), nullptr, NoWindow, "ido1", StateMoving},
};

std::span<const LichCast> CastsOf(const std::string& key2) {
    for (const LichVariant& v : kLichVariants)
        for (const char* k : v.keys2)
            if (k && key2 == k) return v.casts;
    return {};
}

void Cast(int16_t slot, int16_t roll) {
    for (const LichCast& c : CastsOf(ActorTable[slot].Key2)) {
        if (c.roll != roll) continue;
        size_t t = 0;
        if (c.choices > 1) t = static_cast<size_t>(vb::Int(vb::Rnd() * static_cast<float>(c.choices)));
        const char* suffix = c.suffixes[std::min<size_t>(t, c.suffixes.size() - 1)];
        if (!suffix) continue;
        LoadKindScript(slot, suffix);
        ActorTable[slot].State = StateTechnique;
    }
}

// The lich of Key2 "zlic" turns in every state, the others only while idle
// or walking.
void FaceZlic(int16_t slot) {
    if (ActorTable[slot].Key2 == "zlic" || ActorTable[slot].State <= StateMoving) FacePlayer(slot);
}

// ---- zjab: the walks first, with their rewrite of the roll ----

constexpr Rule kZjabWalks[] = {
    {Is(1, 2), nullptr, Far(200, 60), "ido1", StateMoving},
    {Is(3, 4), nullptr, Far(200, 60), "ido2", StateMoving},
};
constexpr Rule kZjabAttacks[] = {
    {Is(10, 11, 12), nullptr, Near(320, 56), "waz1", StateTechnique},
    {Is(15, 16), nullptr, Near(250, 40), "waz2", StateTechnique},
};

constexpr Rule kZhopRules[] = {
    {Is(0), nullptr, Beyond(100, 80), "ido1", StateMoving},
    {Is(10), nullptr, Near(260, 140), "waz1", StateTechnique},
    {Is(11), nullptr, Near(140, 60), "waz3", StateTechnique},
};
constexpr Rule kZantRules[] = {
    {Is(0), nullptr, NoWindow, "ido1", StateMoving},
    {Is(10), nullptr, Near(130, 30), "waz1", StateTechnique},
};

// state, handler
constexpr Route kZtobRoutes[] = {
    {StateIdle, ZtobThink},   {StateMoving, EnemyCommonStep}, {StateTechnique, EnemyCommonStep},
    {StateEvaded, ZtobThink}, {StateDying, EnemyCommonStep},
};
constexpr Route kZlicRoutes[] = {
    {StateIdle, ZlicThink},
    {StateMoving, EnemyCommonStep},
    {StateDying, EnemyCommonStep},
    FromState(StateTechnique, EnemyCommonStep),
};
constexpr Route kZjabRoutes[] = {
    {StateIdle, ZjabThink},        {StateMoving, EnemyCommonStep}, {StateTechnique, EnemyCommonStep},
    {StateDying, EnemyCommonStep}, Otherwise(EnemyCommonStep),
};
constexpr Route kZhopRoutes[] = {
    {StateIdle, ZhopThink},
    {StateDying, EnemyCommonStep},
    {StateTechnique, EnemyCommonStep},
    Otherwise(EnemyCommonStep),
};
constexpr Route kZantRoutes[] = {
    {StateIdle, ZantThink},
    {StateMoving, ZantMove},
    {StateDying, EnemyCommonStep},
    {StateTechnique, EnemyCommonStep},
};

// key, pre-step, hold, facing, routing, roll factor, rules
const KindDef kZtob{"ztob", true, nullptr, {Face::Always}, kZtobRoutes, 1.0, {}};
const KindDef kZlic{"zlic", true, nullptr, {Face::Custom, 0, FaceZlic}, kZlicRoutes, 1.0, kZlicRules};
const KindDef kZjab{"zjab", true, nullptr, {Face::Always}, kZjabRoutes, 1.0, kZjabAttacks};
const KindDef kZhop{"zhop", true, nullptr, {Face::Always}, kZhopRoutes, 1.0, kZhopRules};
const KindDef kZant{"zant", true, nullptr, {Face::Always}, kZantRoutes, 1.0, kZantRules};

}  // namespace

void ZtobMain(int16_t slot) { RunKindMain(kZtob, slot); }
void ZlicMain(int16_t slot) { RunKindMain(kZlic, slot); }
void ZjabMain(int16_t slot) { RunKindMain(kZjab, slot); }
void ZhopMain(int16_t slot) { RunKindMain(kZhop, slot); }
void ZantMain(int16_t slot) { RunKindMain(kZant, slot); }
void ZhopThink(int16_t slot) { Think(kZhop, slot); }
void ZantThink(int16_t slot) { Think(kZant, slot); }
void ZantMove(int16_t slot) { EndWalkOnRoll(slot, 100); }

void ZtobThink(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0 && vb::Int(vb::Rnd() * 150.0f) == 0) Vanish(slot);
    EnemyCommonStep(slot);
}

void ZlicThink(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        const int16_t r = RollThink(slot, kZlic.rollFactor);
        ApplyRules(kZlic.rules, slot, r);
        Cast(slot, r);
    }
    EnemyCommonStep(slot);
}

void ZjabThink(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        int16_t r = RollThink(slot, kZjab.rollFactor);
        // A walk whose window fails turns the roll into 10 for the rules
        // after it: the jaguar attacks instead when it is close enough.
        for (const Rule& walk : kZjabWalks) {
            if (RuleHolds(walk, slot, r))
                FireRule(walk, slot);
            else if (walk.rolls.Match(r))
                r = 10;
        }
        ApplyRules(kZjab.rules, slot, r);
    }
    EnemyCommonStep(slot);
}

}  // namespace tekiUGOKI
