// The harpies ("zhar"; "zharb" dives), the goblin ("zgob"), the wraiths
// ("zwra"; only "zwra" has techniques, "zwrb" only walks), the griffon
// ("zgri"), the eye ("zvge"), the hippogriff ("zhip") and the hounds ("zhel";
// the other variants their own pair of techniques). The first five turn with
// a tie counted as the left; the hippogriff and the hounds turn as they
// think. Their think rolls have no factor.
#include <cstdint>
#include <limits>

#include "actors/modMOVE.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "enemies/tekiUGOKI.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace tekiUGOKI {

using namespace ActorSlots;
using SenM::EnemyCommonStep;

namespace {

// ---- the harpy: its techniques and its three move modes ----

// The move modes kept in KindWorkA; a technique leaves 3 or 4 there, which
// moves nothing.
constexpr float kAway = 1;
constexpr float kToward = 2;
constexpr float kDive = 5;
constexpr Window kHarpyReach = Within(250, 140);  // its techniques on rolls 0 and 1
constexpr Window kHarpyFar = NotNear(240, 200);   // on roll 10 it steps toward
bool Diver(int16_t slot) { return Key2Is<"zharb">(slot); }

// roll values, other condition, window, suffix, next State, State first, or
// suffix, draw, unless the rule before fired
// The diver's walk keeps it idle, thinking on while it plays.
constexpr Rule kZharRules[] = {
    {Is(5), Key2Is<"zharb">, NoWindow, "ido1", StateIdle},
};
constexpr Rule kZgobRules[] = {
    {Below(1), nullptr, Far(200, 150), "aho1", StateTechnique},
    {Is(5, 6), nullptr, Far(150, 60), "ido1", StateMoving},
    {Is(10), nullptr, Within(150, 60), "waz1", StateTechnique},
    {Is(11), nullptr, Within(150, 60), "waz2", StateTechnique},
    {Is(12), nullptr, Within(250, 180), "waz3", StateTechnique},
};
// Every wraith walks; only "zwra" strikes. Its draw on roll 5 is made for
// every variant.
constexpr Rule kZwraRules[] = {
    {Is(0), nullptr, NoWindow, "ido1", StateMoving},
    {Is(5), Key2Is<"zwra">, NoWindow, "waz1", StateTechnique, false, nullptr, OneIn(2)},
    {Is(10), Key2Is<"zwra">, Near(280, 150), "waz3", StateTechnique},
    {Is(11), Key2Is<"zwra">, Near(280, 150), "waz4", StateTechnique},
};
// The griffon's "com1" wants its slot's working value at 0, which none of
// its procedures writes. Its walks on roll 5 are written beside.
constexpr Rule kZgriRules[] = {
    {Below(2), KindWorkAZero, NoWindow, "com1", StateMoving},
    {Is(10), nullptr, Near(250, 180), "waz1", StateTechnique},
    {Is(10), nullptr, Near(320, 250), "waz1b", StateTechnique, false, nullptr, {}, true},
    {Is(11), nullptr, Near(180, 150), "waz2", StateTechnique},
};
constexpr Rule kZvgeRules[] = {
    {Is(0), nullptr, NoWindow, "ido1", StateMoving, false, nullptr, OneIn(2)},
    {Is(10), nullptr, Near(320, 250), "waz1", StateTechnique},
    {Is(11), nullptr, Near(200, 60), "waz2", StateTechnique},
};
constexpr Rule kZhipRules[] = {
    {Is(3), nullptr, Far(150, 60), "ido1", StateTechnique},
    {Is(1), nullptr, NearEither(300, 60), "waz2", StateTechnique},
    {Is(2), nullptr, Near(100, 60), "waz1", StateTechnique},
    {Is(5), nullptr, Near(250, 200), "waz3", StateTechnique, false, nullptr, OneIn(3)},
};
// On roll 5 a hound always starts a technique: close or not, its variant's
// pair.
constexpr Window kHoundClose = Near(150, 100);
constexpr Window kHoundNotClose = NotNear(150, 100);
constexpr Rule kZhelRules[] = {
    {Below(2), nullptr, NoWindow, "ido1", StateMoving},
    {Is(3, 4), nullptr, Far(280, 100), "ido2", StateTechnique},
    {Is(7), nullptr, NoWindow, "ido3", StateTechnique},
    {Is(5), Key2Is<"zhel">, kHoundClose, "waz1", StateTechnique, true},
    {Is(5), Key2Is<"zhel">, kHoundNotClose, "waz3", StateTechnique, true},
    {Is(5), Key2IsNot<"zhel">, kHoundClose, "waz4", StateTechnique, true},
    {Is(5), Key2IsNot<"zhel">, kHoundNotClose, "waz5", StateTechnique, true},
    {Is(6), nullptr, Near(150, 120), "waz2", StateTechnique, false, nullptr, OneIn(3)},
};

// The goblin's walk ends on a roll of 1, and at once within 120 x 50.
constexpr WalkEnd kZgobWalkEnd{200, 1, Near(120, 50)};
// The hound's walk ends within 140 in x, whatever the depth.
constexpr WalkEnd kZhelWalkEnd{50, 0, NearX(140), true};

// state, handler
constexpr Route kZharRoutes[] = {{StateIdle, ZharThink},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateMoving, ZharMove},
                                 {StateEvaded, EnemyCommonStep}};
constexpr Route kZgobRoutes[] = {{StateIdle, ZgobThink},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateMoving, ZgobMove},
                                 {StateEvaded, EnemyCommonStep}};
constexpr Route kZwraRoutes[] = {{StateIdle, ZwraThink},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateMoving, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep}};
// The griffon keeps thinking while it moves.
constexpr Route kZgriRoutes[] = {{StateIdle, ZgriThink},
                                 {StateDying, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateMoving, ZgriThink},
                                 {StateEvaded, EnemyCommonStep}};
constexpr Route kZvgeRoutes[] = {{StateIdle, ZvgeThink}, Otherwise(EnemyCommonStep)};
constexpr Route kZhipRoutes[] = {{StateIdle, ZhipThink}, Otherwise(EnemyCommonStep)};
constexpr Route kZhelRoutes[] = {{StateIdle, ZhelThink}, {StateMoving, ZhelMove}, Otherwise(EnemyCommonStep)};

// Turning with a tie counted as the left: the harpy also in its techniques,
// the others only below them.
constexpr FacingRule kUpToTechnique{Face::UpToState, StateTechnique, nullptr, FacePlayerTieLeft};
constexpr FacingRule kBelowTechnique{Face::UpToState, StateTechnique - 1, nullptr, FacePlayerTieLeft};

// key, pre-step, hold, facing, routing, roll factor, rules, after the
// routing, faces as it thinks, thinks while
const KindDef kZhar{"zhar", true, nullptr, kUpToTechnique, kZharRoutes, 1.0, kZharRules};
const KindDef kZgob{"zgob", true, nullptr, kBelowTechnique, kZgobRoutes, 1.0, kZgobRules};
const KindDef kZwra{"zwra", true, nullptr, kBelowTechnique, kZwraRoutes, 1.0, kZwraRules, nullptr, false, MaxHpNotZero};
const KindDef kZgri{"zgri", true, nullptr, kBelowTechnique, kZgriRoutes, 1.0, kZgriRules};
const KindDef kZvge{"zvge", true, nullptr, kBelowTechnique, kZvgeRoutes, 1.0, kZvgeRules};
const KindDef kZhip{"zhip", true, nullptr, {Face::Never}, kZhipRoutes, 1.0, kZhipRules, nullptr, true};
const KindDef kZhel{"zhel", true, nullptr, {Face::Never}, kZhelRoutes, 1.0, kZhelRules, nullptr, true};

// Rolls 0 and 1 within reach: a technique, its mode left at 3 or 4 by a
// draw made before the load.
void HarpyTechnique(int16_t slot) {
    ActorTable[slot].State = StateTechnique;
    KindWorkA[slot] = static_cast<float>(vb::Int(vb::Rnd() * 2.0f) + 3);
    LoadKindScript(slot, Diver(slot) ? "waz3" : "waz1");
}

// Roll 10: a move toward the controlled character when it is far, else away
// from it, with the script the harpy has; the diver dives from rest with its
// "kam3".
void HarpyMove(int16_t slot) {
    ActorTable[slot].State = StateMoving;
    KindWorkA[slot] = WindowHolds(kHarpyFar, slot) ? kToward : kAway;
    if (!Diver(slot)) return;
    KindWorkA[slot] = kDive;
    FlightVelX[slot] = 0;
    FlightVelY[slot] = 0;
    ActorTable[slot].State = StateMoving;
    LoadKindScript(slot, "kam3");
}

// The dive: a free flight with no bound on its speeds.
void Dive(int16_t slot) { FlightStep(slot, std::numeric_limits<float>::infinity()); }

// Two px across and one in depth, away from (sign 1) or toward (sign -1)
// the controlled character.
void Step(int16_t slot, int16_t sign) {
    int16_t dx = static_cast<int16_t>(sign * (ActorX[slot] > ActorX[1] ? 2 : -2));
    int16_t dy = static_cast<int16_t>(sign * (ActorY[slot] > ActorY[1] ? 1 : -1));
    modMOVE::MoveObject(slot, dx, dy);
}

// The griffon's walks on roll 5: two draws always, "ido1" on the first's 0,
// else "ido2" on the second's 0.
void GriffonWalk(int16_t slot) {
    const double t = vb::Int(vb::Rnd() * 3.0f);
    const double u = vb::Int(vb::Rnd() * 2.0f);
    if (t == 0)
        LoadKindScript(slot, "ido1");
    else if (u == 0)
        LoadKindScript(slot, "ido2");
    else
        return;
    ActorTable[slot].State = StateTechnique;
}

}  // namespace

void ZharMain(int16_t slot) { RunKindMain(kZhar, slot); }
void ZgobMain(int16_t slot) { RunKindMain(kZgob, slot); }
void ZwraMain(int16_t slot) { RunKindMain(kZwra, slot); }
void ZgriMain(int16_t slot) { RunKindMain(kZgri, slot); }
void ZvgeMain(int16_t slot) { RunKindMain(kZvge, slot); }
void ZhipMain(int16_t slot) { RunKindMain(kZhip, slot); }
void ZhelMain(int16_t slot) { RunKindMain(kZhel, slot); }
void ZgobThink(int16_t slot) { Think(kZgob, slot); }
void ZwraThink(int16_t slot) { Think(kZwra, slot); }
void ZvgeThink(int16_t slot) { Think(kZvge, slot); }
void ZhipThink(int16_t slot) { Think(kZhip, slot); }
void ZhelThink(int16_t slot) { Think(kZhel, slot); }
void ZgobMove(int16_t slot) { EndWalkOnRoll(slot, kZgobWalkEnd); }

void ZharThink(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        const int16_t r = RollThink(slot, kZhar.rollFactor);
        if ((r == 0 || r == 1) && WindowHolds(kHarpyReach, slot)) HarpyTechnique(slot);
        ApplyRules(kZhar.rules, slot, r);
        if (r == 10) HarpyMove(slot);
    }
    EnemyCommonStep(slot);
}

void ZharMove(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        const double m = vb::Int(vb::Rnd() * static_cast<float>(ActorTable[slot].ThinkRange));
        const float mode = KindWorkA[slot];
        if (mode == kDive) {
            Dive(slot);
            if (m < 2) {
                ActorTable[slot].State = StateIdle;
                FILELOAD::InstallEnemyStanceScript(slot);
            }
        } else if (mode == kAway || mode == kToward) {
            // the move ends on its roll but keeps its script
            Step(slot, mode == kAway ? 1 : -1);
            if (m < 3) ActorTable[slot].State = StateIdle;
        }
    }
    EnemyCommonStep(slot);
}

void ZgriThink(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        const int16_t r = RollThink(slot, kZgri.rollFactor);
        ApplyRules(kZgri.rules, slot, r);
        if (r == 5) GriffonWalk(slot);
    }
    EnemyCommonStep(slot);
}

// The hound turns as it walks; its walk over, it follows up with "ido1o".
void ZhelMove(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        FacePlayer(slot);
        if (WalkOver(slot, kZhelWalkEnd)) {
            LoadKindScript(slot, "ido1o");
            ActorTable[slot].State = StateTechnique;
            ScriptMoveMode[slot] = 0;
        }
    }
    EnemyCommonStep(slot);
}

}  // namespace tekiUGOKI
