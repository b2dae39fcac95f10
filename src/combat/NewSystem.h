// Experience and level-ups of the leader and the companion.
//
// A defeat pays its experience to whoever dealt the finishing blow (the
// other one gets half) and marks a level-up once the experience reaches the
// next level; the room background carries it out once the leader stands or
// walks (or the companion is idle), and the room foreground shows its rising
// banner. One defeat raises at most one level: experience beyond the new
// threshold waits for the next defeat.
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

// Raises the leader (CastTable(LeaderIndex)) by one level: the next
// threshold, the charge stages at levels 7, 18, 25 and 30, hit points (the
// live ones too), the stats and the gauge at random, the "lvup1" motion in
// "ATKPOSE", its sound and 100 frames without hits; starts its banner.
void LevelUp();
// Raises the companion (CompanionTable(CompanionIndex)) by one level: the
// next threshold, the techniques its level unlocks, its stats at random, the
// "lvup1" motion in state 5 and its sound; starts its banner. Without a
// companion in the table nothing changes.
void LevelUpCompanion();

// Puts the marks back to their start (tests and a fresh run).
void ResetLevelUps();

// Gives the rewards of the defeated enemy in slot s once its dying script
// has ended: its experience to the leader and the companion by the slot's
// last finishing blow (LastHitBy 1 or 4; the other gets half, rounded half
// to even), a kill to the one who dealt it, the level-up marks, its bonus
// points to the party whoever dealt it; from chapter 6 on the defeat also
// counts toward the time of day. Sums are held within their fields.
void AwardExperience(int16_t slot);

}  // namespace NewSystem
