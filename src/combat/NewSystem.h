// Experience and level-ups of the leader and the companion.
//
// A level-up earned in a fight is only marked here; the room background
// carries it out once the leader stands or walks (or the companion is idle),
// and the room foreground shows its rising banner.
#pragma once

#include <cstdint>

namespace NewSystem {

// 0 nothing, 2 a level-up is due, 1 the banner is rising.
extern int16_t LevelUpMark;
extern int16_t CompanionLevelUpMark;
// The banner's offset above the actor (slot 1, slot 4); it falls by 4 a
// frame while it rises.
extern int16_t LevelUpBannerY;
extern int16_t CompanionLevelUpBannerY;

// Raises the leader by one level and starts its banner.
void LevelUp();
// Raises the companion by one level and starts its banner.
void LevelUpCompanion();

// Puts the marks back to their start (tests and a fresh run).
void ResetLevelUps();

// Gives the rewards of the defeated enemy in slot 5 to 10 (experience,
// money, bonus points, kills) once its dying script has ended.
void AwardExperience(int16_t slot);

}  // namespace NewSystem
