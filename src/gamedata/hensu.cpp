#include "gamedata/hensu.h"

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "screens/modCASTSET.h"

namespace hensu {

int16_t FieldState = 0;
int16_t LeaderIndex = 0;
int16_t CompanionIndex = 0;
int16_t Lives = 0;
int16_t TalkMode = 0;
int16_t ConfirmLatch = 0;
int16_t CancelLatch = 0;
int16_t PlayerHolder = 0;
int16_t HoldOffsetX = 0;
int16_t HoldOffsetY = 0;
int16_t HoldOffsetHeight = 0;
int32_t Money = 0;
int32_t BonusPoints = 0;
std::array<int16_t, 201> StoryFlags{};
std::array<int16_t, 21> ProgressCounters{};

void ResetGameState() {
    FieldState = 0;
    ActorSlots::ResetActorSlots();
    FILELOAD::ResetSkillTables();
    acKYOTU::ResetActionLayer();
    modCASTSET::TechniqueUsed.fill(0);
    modDAMAGE::PlayerBlownDown = 0;
    modMAP::ResetMapState();
    LeaderIndex = 0;
    CompanionIndex = 0;
    Lives = 0;
    TalkMode = 0;
    ConfirmLatch = 0;
    CancelLatch = 0;
    PlayerHolder = 0;
    HoldOffsetX = 0;
    HoldOffsetY = 0;
    HoldOffsetHeight = 0;
    Money = 0;
    BonusPoints = 0;
    StoryFlags.fill(0);
    ProgressCounters.fill(0);
    FILESYSTEM::ResetRecords();
    DATAWEPITEM::ResetWeaponTable();
}

}  // namespace hensu
