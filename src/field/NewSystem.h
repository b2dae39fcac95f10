// Weather and temple light: the overlays that the room foreground lays over
// a room after the actors.
#pragma once

namespace NewSystem {

// The drifting sprites of look 8.
void DrawDriftingSprites();
// The sun and its glare over outdoor rooms (OutdoorLight 1).
void DrawDaylightOverlay();
// The glow over a temple's pedestal (OutdoorLight 2).
void DrawTempleLightOverlay();

}  // namespace NewSystem
