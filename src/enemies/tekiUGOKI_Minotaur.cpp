// The minotaur ("zmin"), the skull demon ("zdem") and the homing flyer
// ("ztou"). The first two have no move handler: their walks run as scripts
// to their end. The flyer has no think: it homes in on the controlled
// character in free flight. Their think rolls have no factor.
#include <cstdint>

#include "actors/acKYOTU.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "enemies/tekiUGOKI.h"
#include "gamedata/hensu.h"

namespace tekiUGOKI {

using namespace ActorSlots;
using SenM::EnemyCommonStep;

namespace {

// The minotaur summoned by another monster has no "waz4".
constexpr const char kSummonedMinotaur[] = "召喚ミノタウロス";

// roll values, other condition, window, suffix, next State, State first
constexpr Rule kZminRules[] = {
    {Is(1, 2), nullptr, Near(150, 40), "waz1", StateTechnique},
    {Is(5), nullptr, Near(350, 250), "waz2", StateTechnique},
    {Is(10), nullptr, Near(180, 50), "waz3", StateTechnique},
    // its walk runs as a technique, only when the controlled character is far
    {Is(11, 12), nullptr, Far(280, 50), "ido1", StateTechnique},
    {Is(15), NameIsNot<kSummonedMinotaur>, Near(320, 250), "waz4", StateTechnique},
};
// "waz2" and "waz3" play in State 2, set before the load; without a move
// handler they run to their end like techniques.
constexpr Rule kZdemRules[] = {
    {Is(0), nullptr, NoWindow, "waz2", StateMoving, true},
    {Is(1), nullptr, NoWindow, "waz3", StateMoving, true},
    {Is(10), nullptr, NoWindow, "waz1", StateTechnique},
    {Is(11), nullptr, Near(280, 250), "waz4", StateTechnique},
    {Is(12, 13), nullptr, Near(100, 40), "waz5", StateTechnique},
};

// state, handler
constexpr Route kZminRoutes[] = {{StateIdle, ZminThink},
                                 {StateMoving, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateDying, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep}};
constexpr Route kZdemRoutes[] = {{StateIdle, ZdemThink},
                                 {StateMoving, EnemyCommonStep},
                                 {StateTechnique, EnemyCommonStep},
                                 {StateDying, EnemyCommonStep},
                                 {StateEvaded, EnemyCommonStep}};
// The flyer steps in every state.
constexpr Route kZtouRoutes[] = {Otherwise(ZtouStep)};

// The flyer turns with a dead band of 100 px either way.
void FaceZtou(int16_t slot) {
    int16_t& facing = ActorTable[slot].Facing;
    if (facing == 0 && ActorX[slot] > ActorX[1] + 100.0f) facing = 1;
    if (facing == 1 && ActorX[slot] < ActorX[1] - 100.0f) facing = 0;
}

// key, pre-step, hold, facing, routing, roll factor, rules
const KindDef kZmin{"zmin", true, nullptr, {Face::UpToState, 40}, kZminRoutes, 1.0, kZminRules};
const KindDef kZdem{"zdem", true, nullptr, {Face::UpToState, StateMoving}, kZdemRoutes, 1.0, kZdemRules};
const KindDef kZtou{"ztou", true, nullptr, {Face::Custom, 0, FaceZtou}, kZtouRoutes, 1.0, {}};

// The flyer's limits: past them it dies, its death script started again
// every frame it is out.
constexpr float kLeftLimit = -250;
constexpr float kRightLimit = 1350;

}  // namespace

void ZminMain(int16_t slot) { RunKindMain(kZmin, slot); }
void ZdemMain(int16_t slot) { RunKindMain(kZdem, slot); }
void ZtouMain(int16_t slot) { RunKindMain(kZtou, slot); }
void ZdemThink(int16_t slot) { Think(kZdem, slot); }

// After its rules the minotaur clears its launch when a rule set it to a
// technique while it stands at or below the zero line.
void ZminThink(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        ApplyRules(kZmin.rules, slot, RollThink(slot, kZmin.rollFactor));
        if (ActorTable[slot].State == StateTechnique && ActorHeight[slot] >= 0) LaunchState[slot] = 0;
    }
    EnemyCommonStep(slot);
}

void ZtouStep(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState <= 0) {
        // Straight through walls, actors and ground: no MoveObject.
        ActorX[slot] += FlightVelX[slot];
        ActorY[slot] += FlightVelY[slot];
        HomeIn(slot, 1);
        if (ActorX[slot] < kLeftLimit || ActorX[slot] > kRightLimit) {
            LoadKindScript(slot, "sin2");
            ActorTable[slot].State = StateDying;
        }
        // While its script stays on its first step, its first attack row is
        // active: the dispatcher's attack test hurts the leader on contact.
        if (ActorTable[slot].Step == 1 && ActorTable[slot].State > 0) {
            AttackRow[slot] = 1;
            LastHitId[slot] = acKYOTU::ActionState;
            AttackActiveTimer[slot] = FILELOAD::AttackActiveTime(slot, 1);
        }
    }
    EnemyCommonStep(slot);
}

}  // namespace tekiUGOKI
