// Shared game variables that no single module owns.
#pragma once

#include <cstdint>

namespace hensu {

// 0 in field play; 3 while the main menu or the status screen is open over
// the field. While it is not 0 the actors' counters, timers and movement
// stand still.
extern int16_t FieldState;

// Puts every shared game variable back to its start value (tests).
void ResetGameState();

}  // namespace hensu
