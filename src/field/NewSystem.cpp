#include "field/NewSystem.h"

namespace NewSystem {

int16_t PhaseDefeatCount = 0;

// STAND-IN (weather and temple light): draws nothing.
void DrawDriftingSprites() {}
// STAND-IN (weather and temple light): draws nothing.
void DrawDaylightOverlay() {}
// STAND-IN (weather and temple light): draws nothing.
void DrawTempleLightOverlay() {}

// STAND-IN (weather and temple light): counts the defeat; the time of day is not advanced.
void TickTimeOfDay() {
    if (++PhaseDefeatCount > 25) PhaseDefeatCount = 0;
}

}  // namespace NewSystem
