#include "combat/NewSystem.h"

#include <algorithm>

#include "combat/ActorSlots.h"
#include "platform/Basic.h"

namespace NewSystem {

int16_t LevelUpMark = 0;
int16_t CompanionLevelUpMark = 0;
int16_t LevelUpBannerY = 0;
int16_t CompanionLevelUpBannerY = 0;

namespace {
// The banner starts at the actor's feet: its height plus the display step's
// jump offset, rounded.
int16_t BannerStart(int slot) {
    const double h = static_cast<double>(ActorSlots::ActorHeight[slot]) + ActorSlots::ActorJumpOffset[slot];
    return vb::CInt(std::clamp(h, -32768.0, 32767.0));
}
}  // namespace

// STAND-IN (experience and level-ups): marks the banner and places it;
// the level, stats, motion and sound come with the module.
void LevelUp() {
    LevelUpMark = 1;
    LevelUpBannerY = BannerStart(1);
}

// STAND-IN (experience and level-ups): marks the companion's banner and
// places it; its level, stats and motion come with the module.
void LevelUpCompanion() {
    CompanionLevelUpMark = 1;
    CompanionLevelUpBannerY = BannerStart(4);
}

void ResetLevelUps() {
    LevelUpMark = 0;
    CompanionLevelUpMark = 0;
    LevelUpBannerY = 0;
    CompanionLevelUpBannerY = 0;
}

// STAND-IN (NewSystem experience): no reward is given.
void AwardExperience(int16_t) {}

}  // namespace NewSystem
