// Hit tests and damage: the leader's and the companion's attack rows tested
// against the room's actors, the damage of a hit in both directions, a hit
// applied to a monster (evasion, counters, combos, statuses, knock-back,
// defeat), the damage numbers that hop up from the struck, and the steal
// techniques that take an item from a monster's drop list.
#pragma once

#include <array>
#include <cstdint>

namespace modDAMAGE {

// One damage number on the field.
struct DamagePopup {
    int16_t Active = 0;  // 0 free, 1 shown
    int16_t Value = 0;   // shown without its sign
    int32_t X = 0;       // field x of the left edge
    int32_t Y = 0;       // screen y of the top
    int16_t Age = 0;     // frames since it was filled
    int16_t Owner = 0;   // enemy slot 5 to 10 whose combo it shows; 0 the leader's damage
};
// Entries 1 to 10.
extern std::array<DamagePopup, 11> DamagePopups;

// 1 while the leader's current fall is a blow-down, 0 after a plain fall.
extern int16_t PlayerBlownDown;

// ---- hit tests ----
// One call per frame: while the attacker's active row counts (the call that
// brings its timer to 0 included), every actor of slots 5 to 10 inside the
// row's reach, depth and height windows that the row has not hit yet takes
// the hit, in slot order. The weapon's reach factor widens the reach and the
// depth window, not the height window.
void CheckPlayerHits();     // the leader's row (slot 1)
void CheckCompanionHits();  // the companion's row (slot 4)
// Tests the active attack row of the room actor in the slot against the
// controlled character.
void CheckEnemyHits(int16_t slot);

// ---- a hit on a monster ----
// Applies one hit of attacker 1 or 4 to slot 5 to 10: evade or counter,
// damage, sound, combo, hit points, the number, then defeat (loot first) or
// the weapon's statuses, the flinch, hit stun, launch and push.
void DamageEnemy(int16_t target, int16_t attacker);
// The hit sound of class 1 to 4; any other class plays nothing.
void PlayHitSound(int16_t attacker, int16_t soundClass);
// Rolls the attacker's weapon statuses (poison, paralysis, faint, darkness)
// against the target, two draws for each status the weapon carries.
void ApplyWeaponStatus(int16_t target, int16_t attacker);

// ---- damage ----
// The damage of the attacker's (1 or 4) current row on the target, a whole
// number (the fraction cut toward zero); a critical starts its effects on
// the target. One random draw.
float CalcAttackDamage(int16_t attacker, int16_t target);
// The damage of the enemy's current row on the leader, likewise; also shows
// it as the leader's damage number (rounded to the nearest). One draw.
float CalcEnemyDamage(int16_t enemy);

// ---- damage numbers ----
// Shows the running combo total of enemy slot 5 to 10 above it.
void AddEnemyDamageNumber(int16_t slot);
// Shows damage the leader took.
void AddPlayerDamageNumber(int16_t value);
// Ages, moves and draws the shown numbers (once a frame, below effects
// level 2).
void DrawDamageNumbers();
// An enemy fallen out of a room into a deadly drop dies at once.
void KillEnemyInstantly(int16_t slot);

// ---- the leader ----
// The leader's hit points ran out outside a hit (a floor hazard): down on the
// ground with its fall motion, one life less.
void CollapsePlayer();
// The enemy in the holder slot lets the leader go.
void ReleaseGrab(int16_t holder);

// ---- stealing ----
// The steal steps of the leader (STEAL) and the companion (STEALG): every
// monster of slots 5 to 10 within the thief's reach rolls its drop entries
// (the leader's 1, 2 and 5, the companion's 1 and 2; one draw per entry, the
// leader's for all five), and the last entry that wins is taken: used up,
// one more in the bag, the sparkle sound and the steal pop-up. The leader
// plays its success or miss motion (nothing without a monster in reach); the
// companion's miss, or no monster, plays the miss sound.
void StealFromEnemy();
void CompanionStealFromEnemy();
// Composes the item pop-up of the cell with the steal caption.
void ShowStealPopup(int16_t itemClass, int16_t itemNumber);

}  // namespace modDAMAGE
