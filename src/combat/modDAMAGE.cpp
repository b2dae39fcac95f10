#include "combat/modDAMAGE.h"

#include <cstdint>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "gamedata/hensu.h"

namespace modDAMAGE {

int16_t PlayerBlownDown = 0;
std::array<DamagePopup, 11> DamagePopups{};

// STAND-IN: empty until its module is built.
void CheckPlayerHits() {}
// STAND-IN: empty until its module is built.
void DrawDamageNumbers() {}

// STAND-IN (modDAMAGE enemy hits): the controlled character is never hit.
void CheckEnemyHits(int16_t) {}

// STAND-IN (modDAMAGE instant kill): the least of it; the actor dies with its "sin2" script.
void KillEnemyInstantly(int16_t slot) {
    using namespace ActorSlots;
    if (slot < 0 || slot >= kFighterCount) return;
    ActorRecord& a = ActorTable[slot];
    if (a.State < 1) return;
    a.Hp = a.Hp < INT32_MIN + 5 ? INT32_MIN : a.Hp - 5;
    a.State = StateDying;
    FILELOAD::LoadSkillScript(slot, a.Key + "sin2");
    ScriptMoveMode[slot] = 0;
    ParalysisFlag[slot] = 0;
    FaintFlag[slot] = 0;
}

void CollapsePlayer() {
    using namespace ActorSlots;
    ActorTable[1].State = 1;
    acKYOTU::ActionState = "DOWN";
    acKYOTU::Airborne = 0;
    ActorHeight[1] = static_cast<float>(-ActorGround[1]);
    ActorJumpOffset[1] = 0;
    hensu::Lives = static_cast<int16_t>(hensu::Lives - 1);
    ParalysisFlag[1] = 0;
    FaintFlag[1] = 0;
    PlayerBlownDown = 0;
    const char* motion = hensu::Lives <= 0 && hensu::LeaderIndex == 1 ? "dowOTO" : "sin1";
    FILELOAD::LoadSkillScript(1, ActorTable[1].Key + motion);
}

// STAND-IN: empty until its module is built.
void StealFromEnemy() {}

}  // namespace modDAMAGE
