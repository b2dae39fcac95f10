// Weather and temple light: the overlays that the room foreground lays over
// a room after the actors (the drifting sprites of the coast's look 8, the
// sun and its glare over outdoor rooms, the glow and the spinning pedestal
// light of temple rooms), and the clock that moves the time of day on as the
// party fights.
#pragma once

#include <array>
#include <cstdint>

namespace NewSystem {

// ---- the drifting sprites of look 8, numbered 1 to 5 ----
// They keep their state for the whole run, from room to room.
extern std::array<int16_t, 6> DrifterActive;  // 1 on screen and moving, 0 waiting
extern std::array<double, 6> DrifterX;        // room x
extern std::array<double, 6> DrifterY;        // screen y
extern std::array<int16_t, 6> DrifterSpeed;   // 10 to 16: DrifterSpeed + 1 pixels left a frame
extern std::array<int16_t, 6> DrifterFrame;   // 0 resting, 1 to 5 its animation steps
extern std::array<double, 6> DrifterTimer;    // frames in the current step

// ---- the pedestal light ----
extern double PedestalAngle;  // radians, 0 up to below 6.28
extern double PedestalSpin;   // radians a frame

// Defeats counted toward the next time of day, 0 to 25 (saved with the
// game, 0 in a new game).
extern int16_t PhaseDefeatCount;

// One frame of the drifting sprites (look 8); nothing moves or shows above
// effects level 1 or at night.
void DrawDriftingSprites();
// The sun and its glare over outdoor rooms (OutdoorLight 1); nothing above
// effects level 1 or at night.
void DrawDaylightOverlay();
// The glow over a temple's pedestal (OutdoorLight 2) and, once the temple's
// staff has been placed, the spinning light there.
void DrawTempleLightOverlay();
// A staff is placed on the pedestal: the light spins fast and slows down.
void SpinPedestalLight();
// Counts one defeat; the 26th moves the time of day on.
void TickTimeOfDay();

// Puts the sprites, the pedestal light and the count back to their start
// (tests).
void ResetWeather();

}  // namespace NewSystem
