// The light and sky effects laid over a room, and the clock that moves the
// time of day on as the party fights.
//
// Only the defeat counter is here yet; the overlays and TickTimeOfDay come
// with the rest of the module.
#pragma once

#include <cstdint>

namespace NewSystem {

// Defeats counted toward the next time of day, 0 to 25 (saved with the game).
extern int16_t PhaseDefeatCount;

}  // namespace NewSystem
