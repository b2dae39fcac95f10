// Hit tests and damage.
//
// Not built yet: attacks hit nothing and no damage number is shown. The
// leader's collapse on a floor hazard is here; the steal step takes nothing
// until stealing is built.
#pragma once

#include <cstdint>

namespace modDAMAGE {

// 1 while the leader's current fall is a blow-down, 0 after a plain fall.
extern int16_t PlayerBlownDown;

// Tests the leader's active attack row against slots 5 to 10.
void CheckPlayerHits();
// Draws the floating damage numbers.
void DrawDamageNumbers();
// The leader's hit points ran out outside a hit (a floor hazard): down on the
// ground with its fall motion, one life less.
void CollapsePlayer();
// The leader's steal step.
void StealFromEnemy();

}  // namespace modDAMAGE
