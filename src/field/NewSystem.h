// Weather and temple light: the overlays that the room foreground lays over
// a room after the actors, and the clock that moves the time of day on as
// the party fights.
#pragma once

#include <cstdint>

namespace NewSystem {

// Defeats counted toward the next time of day, 0 to 25 (saved with the game).
extern int16_t PhaseDefeatCount;

// The drifting sprites of look 8.
void DrawDriftingSprites();
// The sun and its glare over outdoor rooms (OutdoorLight 1).
void DrawDaylightOverlay();
// The glow over a temple's pedestal (OutdoorLight 2).
void DrawTempleLightOverlay();

// Counts one defeat toward the next time of day (every 26th advances it).
void TickTimeOfDay();

}  // namespace NewSystem
