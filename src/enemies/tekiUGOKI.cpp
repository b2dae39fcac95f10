// The engine of the kind procedures: the main's shape, the think, its roll,
// rules and windows.
#include "enemies/tekiUGOKI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/FILELOAD_Skill.h"
#include "actors/modMOVE.h"
#include "combat/SenM.h"
#include "enemies/tekiACT.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace tekiUGOKI {

using namespace ActorSlots;

namespace {

// Guards the slots that own an ActorTable entry. Targets are tested against kSlotCount instead,
// since only their position is read.
bool IsFighter(int16_t slot) { return slot >= 0 && slot < kFighterCount; }

// A NaN distance fails all four comparisons, so a window built on it with And, Or, XOnly or Sum
// does not hold.
bool Compare(float d, Cmp cmp, float bound) {
    switch (cmp) {
    case Cmp::Lt: return d < bound;
    case Cmp::Le: return d <= bound;
    case Cmp::Gt: return d > bound;
    case Cmp::Ge: return d >= bound;
    }
    return false;
}

// Reaching an entry means no earlier entry ended the routing: `Any` runs.
void RunRouting(std::span<const Route> routing, int16_t slot) {
    for (const Route& r : routing) {
        const int16_t state = ActorTable[slot].State;
        bool runs = false;
        switch (r.matches) {
        case Matches::Equal: runs = state == r.state; break;
        case Matches::Any: runs = true; break;
        case Matches::AtLeast: runs = state >= r.state; break;
        }
        if (!runs) continue;
        // An entry with a null handler still takes its state: nothing runs, and the routing ends
        // there unless goesOn is set.
        if (r.handler) r.handler(slot);
        if (!r.goesOn) return;
    }
}

void Turn(const FacingRule& facing, int16_t slot) {
    const SlotProc turn = facing.turn ? facing.turn : FacePlayer;
    switch (facing.when) {
    case Face::Never: break;
    case Face::Always: turn(slot); break;
    case Face::UpToState:
        if (ActorTable[slot].State <= facing.upTo) turn(slot);
        break;
    case Face::InState:
        if (ActorTable[slot].State == facing.upTo) turn(slot);
        break;
    case Face::Custom:
        if (facing.custom) facing.custom(slot);
        break;
    }
}

}  // namespace

void FaceSlot(int16_t slot, int16_t target) {
    if (!IsFighter(slot) || target < 0 || target >= kSlotCount) return;
    // A tie counts as not left: with both at x 500 this gives 0, where FacePlayerTieLeft gives 1.
    ActorTable[slot].Facing = ActorX[target] < ActorX[slot] ? 1 : 0;
}

void FacePlayer(int16_t slot) { FaceSlot(slot, 1); }

void FacePlayerTieLeft(int16_t slot) {
    if (!IsFighter(slot)) return;
    ActorTable[slot].Facing = ActorX[1] > ActorX[slot] ? 0 : 1;
}

void HomeIn(int16_t slot, int16_t target) {
    if (!IsFighter(slot) || target < 0 || target >= kSlotCount) return;
    constexpr double kStep = 0.1;
    // The step is a double, so each sum is formed wide and rounded to single once. Equal
    // coordinates take the minus branch, so the speed keeps changing even when the actor is level
    // with its target.
    FlightVelX[slot] = static_cast<float>(FlightVelX[slot] + (ActorX[slot] < ActorX[target] ? kStep : -kStep));
    FlightVelY[slot] = static_cast<float>(FlightVelY[slot] + (ActorY[slot] < ActorY[target] ? kStep : -kStep));
}

void FlightStep(int16_t slot, float maxVelX) {
    if (!IsFighter(slot)) return;
    // The steps are temporaries: MoveObject's changes to them never reach
    // the speeds. A speed grown past 16 bits against a wall moves as far as
    // 16 bits go.
    int16_t dx = vb::CIntHeld(FlightVelX[slot]);
    int16_t dy = vb::CIntHeld(FlightVelY[slot]);
    modMOVE::MoveObject(slot, dx, dy);
    // The cap comes after the move and before HomeIn, so the next move can start from up to 0.1
    // above maxVelX. Only the positive side is capped; a speed toward -x can keep growing.
    if (FlightVelX[slot] > maxVelX) FlightVelX[slot] = maxVelX;
    HomeIn(slot, 1);
}

void DriftTowardPlayer(int16_t slot) {
    if (!IsFighter(slot)) return;
    KindWorkA[slot] = static_cast<float>(KindWorkA[slot] + (ActorX[slot] < ActorX[1] ? 0.2 : -0.2));
}

void AdvancePhase(float& phase, double step) {
    constexpr float kCycle = 6.28318f;
    phase = static_cast<float>(phase + step);
    // The overshoot is dropped, not carried over: 6.25 advanced by 0.1 goes to 0, not to about
    // 0.067. A negative step is never wrapped.
    if (phase >= kCycle) phase = 0;
}

void HoldHeightAtMost(int16_t slot, float limit) {
    if (!IsFighter(slot) || ActorTable[slot].State < 1) return;
    if (ActorHeight[slot] > limit) {
        ActorHeight[slot] = limit;
        ActorJumpOffset[slot] = 0;
    }
}

void LoadKindScript(int16_t slot, const char* suffix) {
    if (!IsFighter(slot)) return;
    FILELOAD::LoadSkillScript(slot, ActorTable[slot].Key + suffix);
}

void EndWalk(int16_t slot) {
    if (!IsFighter(slot)) return;
    // The stance goes in first, so State and ScriptMoveMode end with the values set below whatever
    // the install does to them.
    FILELOAD::InstallEnemyStanceScript(slot);
    ActorTable[slot].State = StateIdle;
    ScriptMoveMode[slot] = 0;
}

bool WalkOver(int16_t slot, int16_t n) { return WalkOver(slot, WalkEnd{n}); }

bool WalkOver(int16_t slot, const WalkEnd& end) {
    if (!IsFighter(slot)) return false;
    // The roll runs from 0 to n - 1. With the default n of 1 it is always 0, which equals the
    // default endsOn, so such a walk is over at once.
    double m = vb::Int(vb::Rnd() * static_cast<float>(end.n));
    // Join::None has to be excluded here because WindowHolds answers true for it, which would end
    // every walk that has no window.
    if (end.near.join != Join::None && WindowHolds(end.near, slot)) m = end.endsOn;
    const int16_t mode = ScriptMoveMode[slot];
    return mode == 0 || (end.overAtOrBelow0 && mode < 0) || m == end.endsOn;
}

void EndWalkOnRoll(int16_t slot, int16_t n) { EndWalkOnRoll(slot, WalkEnd{n}); }

void EndWalkOnRoll(int16_t slot, const WalkEnd& end) {
    if (!IsFighter(slot)) return;
    if (WalkOver(slot, end)) EndWalk(slot);
    SenM::EnemyCommonStep(slot);
}

bool Slot3Idle(int16_t) { return ActorTable[3].State == StateIdle; }
bool MaxHpNotZero(int16_t slot) { return IsFighter(slot) && ActorTable[slot].MaxHp != 0; }
bool KindWorkAZero(int16_t slot) { return IsFighter(slot) && KindWorkA[slot] == 0; }

int16_t RollThink(int16_t slot, double factor) {
    if (!IsFighter(slot)) return 0;
    // The roll of a large ThinkRange would not fit 16 bits; it is held at
    // the end of the range instead.
    const float scaled = vb::Rnd() * static_cast<float>(ActorTable[slot].ThinkRange);
    // A ThinkRange of 200 with factor 0.5 and a draw of 0.75 gives 150, then 75.
    const double r = vb::Int(static_cast<double>(scaled) * factor);
    // clamp would let a NaN through, and converting that to an integer is undefined.
    if (std::isnan(r)) return 0;
    return static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
}

bool WindowHolds(const Window& w, int16_t slot) {
    if (w.join == Join::None) return true;
    if (!IsFighter(slot) || w.target < 0 || w.target >= kSlotCount) return false;
    const float dx = std::fabs(ActorX[slot] - ActorX[w.target]);
    const float dy = std::fabs(ActorY[slot] - ActorY[w.target]);
    if (w.join == Join::Sum) {
        const float sum = dx + dy;
        // Both bounds test the same sum: for SumBetween(100, 200), dx 90 and dy 60 give 150, which
        // holds, though neither distance alone exceeds 100.
        return Compare(sum, w.xCmp, w.x) && Compare(sum, w.yCmp, w.y);
    }
    const bool x = Compare(dx, w.xCmp, w.x);
    switch (w.join) {
    case Join::And: return x && Compare(dy, w.yCmp, w.y);
    case Join::Or: return x || Compare(dy, w.yCmp, w.y);
    case Join::XOnly: return x;
    case Join::Sum:
    case Join::None: break;
    }
    return true;
}

bool RuleHolds(const Rule& rule, int16_t slot, int16_t roll) {
    // Leaving here first means a rule whose roll misses uses up no random number.
    if (!rule.rolls.Match(roll)) return false;
    if (rule.draw.n > 0 && vb::Int(vb::Rnd() * static_cast<float>(rule.draw.n)) != rule.draw.want) return false;
    // Conditions such as LevelAtLeast index ActorTable unchecked, so the caller must pass a valid
    // slot, as Think does.
    if (rule.condition && !rule.condition(slot)) return false;
    return WindowHolds(rule.window, slot);
}

void FireRule(const Rule& rule, int16_t slot) {
    if (!IsFighter(slot)) return;
    if (rule.stateFirst) ActorTable[slot].State = rule.next;
    const char* suffix = rule.suffix;
    if (rule.orSuffix && vb::Int(vb::Rnd() * 2.0f) != 0) suffix = rule.orSuffix;
    LoadKindScript(slot, suffix);
    // Also runs for stateFirst, so State ends at next whatever the load left there; stateFirst
    // only decides which State is in place during the load.
    ActorTable[slot].State = rule.next;
}

bool ApplyRules(std::span<const Rule> rules, int16_t slot, int16_t roll) {
    bool any = false;
    bool before = false;  // the rule before fired
    for (const Rule& rule : rules) {
        // A skipped rule counts as not fired. If A fires and both B and C are unlessBefore, B is
        // skipped and C is tried again.
        const bool tried = !(rule.unlessBefore && before);
        before = tried && RuleHolds(rule, slot, roll);
        // Later rules share the same roll, but their conditions read the actor as this rule left
        // it.
        if (before) FireRule(rule, slot);
        any = any || before;
    }
    return any;
}

void Think(const KindDef& kind, int16_t slot) {
    if (!IsFighter(slot)) return;
    if (hensu::FieldState <= 0) {
        if (kind.facesAsItThinks) FacePlayer(slot);
        // While thinksWhile refuses, not even the roll is drawn.
        if (!kind.thinksWhile || kind.thinksWhile(slot)) ApplyRules(kind.rules, slot, RollThink(slot, kind.rollFactor));
    }
    // Comes after the rules, so a script loaded by this think is already in place for this frame's
    // step.
    SenM::EnemyCommonStep(slot);
}

void RunKindMain(const KindDef& kind, int16_t slot) {
    if (!IsFighter(slot)) return;
    if (kind.facing.beforePreStep) Turn(kind.facing, slot);
    if (kind.preStep) tekiACT::ApplyEnemyKnockback(slot);
    // Called once, after the knock-back, because a hold may act as well as test. A true result
    // skips only the routing; the turn and afterRouting still run.
    const bool held = kind.hold && kind.hold(slot);
    if (!kind.facing.beforePreStep) Turn(kind.facing, slot);
    if (!held) RunRouting(kind.routing, slot);
    if (kind.afterRouting) kind.afterRouting(slot);
}

}  // namespace tekiUGOKI
