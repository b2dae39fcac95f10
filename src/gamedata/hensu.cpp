#include "gamedata/hensu.h"

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"

namespace hensu {

int16_t FieldState = 0;

void ResetGameState() {
    FieldState = 0;
    ActorSlots::ResetActorSlots();
    FILELOAD::ResetSkillTables();
    acKYOTU::ResetActionLayer();
    modMAP::ResetMapState();
}

}  // namespace hensu
