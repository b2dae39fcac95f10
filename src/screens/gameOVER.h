// The game over and the end choice (game mode 10).
#pragma once

#include <cstdint>

namespace gameOVER {

// Frames until the game-over choice appears, and the choice's row.
extern int16_t GameOverCountdown;
extern int16_t GameOverChoice;

void GameOverFrame();
// The leader is down with no lives left: game mode 10, the countdown, the
// leader's "sin2" motion and the state "SIN".
void StartGameOver();
// Opens the end choice over the field (game mode 10) from the main menu's
// last row: back to the field or to the title.
void OpenEndChoice();
// Until the end choice is built, its openings are counted.
extern int32_t OpenEndChoiceCalls;

}  // namespace gameOVER
