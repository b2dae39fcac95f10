#include "gamedata/hensu.h"

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "platform/angouVOX.h"

namespace hensu {

int16_t FieldState = 0;
int16_t LeaderIndex = 0;
int16_t CompanionIndex = 0;
int16_t Lives = 0;
int32_t Money = 0;
int32_t BonusPoints = 0;
std::array<int16_t, 201> StoryFlags{};
std::array<int16_t, 21> ProgressCounters{};

void ResetGameState() {
    FieldState = 0;
    ActorSlots::ResetActorSlots();
    FILELOAD::ResetSkillTables();
    acKYOTU::ResetActionLayer();
    modMAP::ResetMapState();
    LeaderIndex = 0;
    CompanionIndex = 0;
    Lives = 0;
    Money = 0;
    BonusPoints = 0;
    StoryFlags.fill(0);
    ProgressCounters.fill(0);
    FILESYSTEM::ResetRecords();
    DATAWEPITEM::ResetWeaponTable();
    angouVOX::ResetMusicState();
}

}  // namespace hensu
