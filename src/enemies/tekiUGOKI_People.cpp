// The actors without a fighting kind: the passive actors, which only play
// the scripts events give them, and the people, who turn toward the
// controlled character (pam also plays her cue after a talk).
#include <cstdint>
#include <string>

#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "enemies/tekiUGOKI.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"

namespace tekiUGOKI {

using namespace ActorSlots;

namespace {

// People who keep the facing an event gave them.
bool KeepsFacing(const std::string& key) { return key == "pcro" || key == "ptia" || key.starts_with("pri"); }

// pam's cue by the leader: mor, liv and ril have their own.
const char* PamCueSuffix() {
    switch (hensu::LeaderIndex) {
    case 2: return "comM";
    case 4:
    case 5: return "comL";
    default: return "com1";
    }
}

}  // namespace

void PassiveActorMain(int16_t slot) { SenM::EnemyCommonStep(slot); }

void NpcActorMain(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    ActorRecord& a = ActorTable[slot];
    const bool turns = !KeepsFacing(a.Key);
    if (a.Key == "pam" && ActorX[1] < 280 && dataMAP1::PamCuePending == 1) {
        dataMAP1::PamCuePending = 0;
        a.State = StateTechnique;
        LoadKindScript(slot, PamCueSuffix());
    }
    // People look toward +x with Facing 1, the other way from the monsters.
    if (turns) a.Facing = ActorX[1] > ActorX[slot] ? 1 : 0;
    SenM::EnemyCommonStep(slot);
}

}  // namespace tekiUGOKI
