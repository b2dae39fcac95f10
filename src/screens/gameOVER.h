// Game mode 10: the game over (the leader has fallen with no lives left) and
// the main menu's end choice (back to the field or to the title). Both keep
// the field drawn and running behind them. Also the two ways back into field
// play: ReturnToField, and ResumeAfterPages after the ending's pages.
#pragma once

#include <cstdint>

namespace gameOVER {

// Frames until the choice is applied by itself (counted only on the game
// over, and not in the alternative reaction mode).
extern int32_t GameOverCountdown;
// 1 back to the field, 2 back to the title.
extern int16_t GameOverChoice;
// Frames until a held Up or Down moves the choice again.
extern int16_t GameOverRepeatUp;
extern int16_t GameOverRepeatDown;
// 1 once the screen has started its fade to the title.
extern int16_t GameOverFadeStarted;

// The leader is down with no lives left: game mode 10, the countdown, the
// leader's "sin2" motion and the state "SIN".
void StartGameOver();
// The main menu's end row: game mode 10 on choice 2, the countdown set.
void OpenEndChoice();
// One frame of game mode 10.
void GameOverFrame();
// The keys of game mode 10 (called by GameOverFrame).
void GameOverInput();
// Back to field play at once.
void ReturnToField();
// After the ending's last page: the party in room (10, 6) at (700, 300), led
// as before the recollection, story flag 73 set, the recollection's light
// cleared; the room is entered. The caller sets game mode 1.
void ResumeAfterPages();

// Puts the screen's state back to its start (tests).
void ResetGameOver();

}  // namespace gameOVER
