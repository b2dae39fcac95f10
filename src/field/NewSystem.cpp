#include "field/NewSystem.h"

namespace NewSystem {

// STAND-IN (weather and temple light): draws nothing.
void DrawDriftingSprites() {}
// STAND-IN (weather and temple light): draws nothing.
void DrawDaylightOverlay() {}
// STAND-IN (weather and temple light): draws nothing.
void DrawTempleLightOverlay() {}

}  // namespace NewSystem
