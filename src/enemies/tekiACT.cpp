#include "enemies/tekiACT.h"

#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "combat/modDAMAGE.h"
#include "combat/modITEMDISPLAY.h"
#include "gamedata/hensu.h"

namespace tekiACT {

using namespace ActorSlots;

std::string RoomClearTalk;
int16_t RoomClearTalkDelay = 0;

namespace {

// The actor's effects of one mode: 2 behind it, 3 in front.
void DrawEffects(int16_t slot, int16_t mode) {
    for (int16_t n = 1; n < kEffectInstances; ++n)
        if (EffectInstanceTable[slot][n].Mode == mode) modTEXTURE::DrawActorEffect(slot, n);
}

}  // namespace

// STAND-IN (tekiACT dispatcher): no flight, statuses or kind behaviour; every
// actor tests its active attack row and runs its common enemy step.
void DispatchEnemy(int16_t slot) {
    if (slot < 0 || slot > 10) return;
    if (ActorTable[slot].Key == "non") return;
    DrawEffects(slot, 2);
    if (ActorTable[slot].State == StateItem) {
        modITEMDISPLAY::UpdateItemActor(slot);
    } else {
        // The active row is tested before the actor moves, not during a talk
        // nor while the actor is paralysed or fainted.
        if (hensu::TalkMode != 1 && ParalysisFlag[slot] != 1 && FaintFlag[slot] != 1 && AttackActiveTimer[slot] > 0) {
            --AttackActiveTimer[slot];
            modDAMAGE::CheckEnemyHits(slot);
        }
        SenM::EnemyCommonStep(slot);
    }
    DrawEffects(slot, 3);
}

// STAND-IN (tekiACT hit stun): the stun is not counted; only the best combo is recorded.
void EndEnemyHitStun(int16_t slot) { SenM::RecordBestCombo(slot); }

// STAND-IN (tekiACT rival combos): no follow-up is loaded.
void TiaRivalCombo(int16_t) {}
// STAND-IN (tekiACT rival combos): no follow-up is loaded.
void MorRivalCombo(int16_t) {}
// STAND-IN (tekiACT rival combos): no follow-up is loaded.
void CroRivalCombo(int16_t) {}

// STAND-IN (tekiACT spawner): no enemy is spawned.
void SpawnEnemies() {}

}  // namespace tekiACT
