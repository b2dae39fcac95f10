// Hits and their damage. Only the leader's collapse and the steal step are
// here yet; the hit tests and the damage formulas come with the rest of the
// module.
#pragma once

#include <cstdint>

namespace modDAMAGE {

// 1 while the leader's current fall is a blow-down, 0 after a plain fall.
extern int16_t PlayerBlownDown;

// The leader's hit points ran out outside a hit (a floor hazard): down on the
// ground with its fall motion, one life less.
void CollapsePlayer();
// The leader's steal step. Stealing is not built yet: until it is, the step
// takes nothing.
void StealFromEnemy();

}  // namespace modDAMAGE
