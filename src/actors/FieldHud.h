// The field's head-up display.
#pragma once

#include <cstdint>

namespace FieldHud {

// Frames the hit-point bar still flashes after a hit (counted down by the
// main loop).
extern int16_t HpFlashTimer;
// Frames the charge bar still flashes.
extern int16_t ChargeFlashTimer;

// Draws the head-up display (while no conversation runs). Not built yet:
// it draws nothing.
void DrawFieldHud();

}  // namespace FieldHud
