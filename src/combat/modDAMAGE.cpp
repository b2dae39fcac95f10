#include "combat/modDAMAGE.h"

#include <cstdint>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "gamedata/hensu.h"

namespace modDAMAGE {

int16_t PlayerBlownDown = 0;

// STAND-IN (modDAMAGE enemy hits): the controlled character is never hit.
void CheckEnemyHits(int16_t) {}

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

// STAND-IN (damage to the leader): the holder lets go without a throw or a fall.
void ReleaseGrab(int16_t) {}

}  // namespace modDAMAGE
