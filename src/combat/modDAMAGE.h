// Hit tests and damage: the leader's and the companion's attack rows tested
// against the room's actors and the enemies' rows against the leader, the
// damage of a hit in both directions, a hit applied to a monster (evasion,
// counters, combos, statuses, knock-back, defeat), a hit on the leader (the
// side-step, the companion's guard, hurt motions and voices, throws, falls,
// the end of a grab), the damage numbers that hop up from the struck, and
// the steal techniques that take an item from a monster's drop list.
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
// 1 once the leader's current fall at no health has cost its life; the
// get-up (or a new start) puts it back to 0. Every fall costs one life only.
extern int16_t PlayerFallCounted;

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

// ---- enemy attacks on the leader ----
// One frame's test of the active row of the enemy in slot 5 to 10 against the
// leader: nothing while the leader cannot be hit or the row has hit it
// already; otherwise a row that meets the leader's box (100 wide about its x,
// its depth band and its hit height over its feet; every edge strict) is
// side-stepped by a guarding leader facing the attacker when the row may be
// evaded (never one of the shadow's), costing the gauge the row's power, and
// hurts the leader in every other case.
void CheckEnemyHits(int16_t enemy);
// The side-step of a row: the character's voice, sound, guard frame, sparks
// and push, 40 frames without hits and glow; the row's power is halved until
// the attacker's script is loaded again. The row may reach the leader again
// once the frames have passed.
void PlayerDodge(int16_t enemy);
// The companion takes the hit meant for the leader: it flashes and plays its
// guard script, and the leader cannot be hit for 30 more frames.
void CompanionGuardsPlayer();

// ---- damage to the leader ----
// The enemy's current row hits the leader: the companion may intercept it
// (slot 4 close by, the model's GuardChance, a row that may be evaded);
// otherwise hit sound, sparks, the damage (and its number), then a fall at
// no health (one life), or the armour's effects and the reaction: the hurt
// motion by facing and knock, a throw, "DOWN" while paralysed or held, hit
// stun, launch and push. A fallen leader is only knocked about.
void DamagePlayer(int16_t enemy);
// A hit on the fallen leader (no health left, or the game over): a sound,
// sparks, 22 frames without hits, a cry or a blow-down, a push and a launch;
// no health and no life is lost. Nothing while an enemy holds the leader.
void KnockDownPlayer(int16_t enemy);
// One of the current character's three hurt voices, at random.
void PlayPlayerHurtVoice();
// The leader's hit points ran out outside a hit (a floor hazard): down on the
// ground with its fall motion, one life less.
void CollapsePlayer();
// The enemy in the holder slot lets the leader go: back to the hurt state
// while it has hit points, else it falls, thrown by the holder's current row
// (one life less unless the fall has already cost it).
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
// The companion's steal step (STEALG).
void CompanionStealFromEnemy();
// Composes the item pop-up of the cell with the steal caption.
void ShowStealPopup(int16_t itemClass, int16_t itemNumber);

}  // namespace modDAMAGE
