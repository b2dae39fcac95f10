#include "field/NewSystem.h"

namespace NewSystem {

int16_t PhaseDefeatCount = 0;

// STAND-IN (weather and temple light): draws nothing.
void DrawDriftingSprites() {}
// STAND-IN (weather and temple light): draws nothing.
void DrawDaylightOverlay() {}
// STAND-IN (weather and temple light): draws nothing.
void DrawTempleLightOverlay() {}

}  // namespace NewSystem
