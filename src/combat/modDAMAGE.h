// Hit tests and damage.
//
// Not built yet: attacks hit nothing and no damage number is shown. The
// leader's collapse on a floor hazard is here; the steal step takes nothing
// until stealing is built.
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

// Tests the leader's active attack row against slots 5 to 10.
void CheckPlayerHits();
// Tests the active attack row of the room actor in the slot against the
// controlled character.
void CheckEnemyHits(int16_t slot);
// Kills a living room actor at once (a fall into a drop): 5 hit points
// less, dying with its "sin2" script, no script move, paralysis and faint
// ended. Nothing for an actor whose State is below 1 or a slot outside 0 to
// 10.
void KillEnemyInstantly(int16_t slot);
// Draws the floating damage numbers.
void DrawDamageNumbers();
// The leader's hit points ran out outside a hit (a floor hazard): down on the
// ground with its fall motion, one life less.
void CollapsePlayer();
// The leader's steal step.
void StealFromEnemy();

}  // namespace modDAMAGE
