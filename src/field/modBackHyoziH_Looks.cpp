// The animated decorations that some room looks add to the backdrop and the
// foreground.
#include "field/modBackHyoziH.h"

namespace modBackHyoziH {

// STAND-IN (room look decorations): draws nothing.
void DrawFarLayers() {}
// STAND-IN (room look decorations): draws nothing.
void DrawPulsingLight() {}
// STAND-IN (room look decorations): draws nothing.
void DrawPulsingOverlay() {}
// STAND-IN (room look decorations): draws nothing and starts no effect.
void DrawLavaRoom() {}
// STAND-IN (room look decorations): draws nothing and starts no effect.
void UpdateFireRoom() {}
// STAND-IN (room look decorations): draws nothing.
void DrawLampGlows() {}
// STAND-IN (room look decorations): draws nothing.
void DrawTempleWindows() {}
// STAND-IN (room look decorations): draws nothing.
void DrawFogBanks() {}
// STAND-IN (room look decorations): draws nothing.
void DrawCloudBanks() {}

}  // namespace modBackHyoziH
