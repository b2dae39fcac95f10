// The field: one frame of game mode 1 and the actor update in depth order.
#pragma once

#include <array>
#include <cstdint>

namespace gameMain {

// 1 while some slot 5 to 10 holds a monster that can be fought (State > 0
// and MaxHp > 0), taken before the actors are updated.
extern int16_t EnemiesPresent;
// 1 while some slot 5 to 10 is active at all (monsters, people, items).
extern int16_t EnemySlotsUsed;
// Slots 5 to 10 whose State is above 0 after their update.
extern int16_t LiveEnemyCount;
// Frames counted towards the next poison damage of each slot (0 to 10).
extern std::array<int16_t, 11> PoisonTimer;
// Element 1: frames counted towards the leader's next regeneration heal.
extern std::array<int16_t, 2> RegenCounter;
// The pulse of the arena banner (climbs to 19, falls to -1).
extern int16_t BannerPulse;
extern int16_t BannerPulseFalling;
// Offsets of the scrolling window pattern (0 to 256).
extern float PatternScroll;
extern float PatternScrollSlow;
// Moves the pattern on by one frame (1 and 0.5, each back to 0 at 256); the
// field and every screen that shows windows call it once a frame.
void AdvancePatternScroll();

// One field frame (game mode 1, while the field is not frozen). An
// unexpected fault is shown in a message box and ends the game through the
// normal shutdown.
void FieldFrame();
// Updates and draws the 16 actor slots in depth order (further back first).
void UpdateActors();
// The leader's input procedure, by the leader's module key.
void DispatchLeaderInput();

// Puts the frame's state back to its start (tests).
void ResetFieldFrame();

}  // namespace gameMain
