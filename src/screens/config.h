// The settings screen (game mode 3), opened from the title: the music,
// effect and voice volumes, window or full screen (Left and Right; in window
// mode decide picks the window's scale, 1 to 4), the effects level, 30 or
// 60 frames, the five pad buttons, the difficulty and the light temple's
// shape. Every value but the pad buttons changes at once; the pad buttons
// are edited in a copy and applied when the screen is left through its first
// row, which also writes the settings file and returns to the title. The
// first playable character stands on the screen as a preview.
#pragma once

#include <array>
#include <cstdint>

namespace config {

// The selected row, 1 to ConfigRowCount (10).
extern int16_t ConfigCursor;
extern int16_t ConfigRowCount;
// Frames until a held direction acts again (20 for Up and Down, 10 for Left
// and Right).
extern int16_t ConfigRepeatUp;
extern int16_t ConfigRepeatDown;
extern int16_t ConfigRepeatLeft;
extern int16_t ConfigRepeatRight;
// The pad buttons being edited (0 to 31; shown plus 1), elements 1 to 5: attack
// Z, attack X, guard C, jump V, menu.
extern std::array<int16_t, 6> PadEditButtons;
// The selected column 1 to 5 of the pad table on row 8.
extern int16_t PadEditColumn;

void OpenConfig();
// One frame of game mode 3.
void ConfigFrame();
// The keys of the screen (called by ConfigFrame).
void ConfigInput();
// The rows, their values, the volume bars, the pad table and the preview.
void DrawConfig();
// Row 8: the first of the pad's buttons 0 to 11 held goes to the selected
// column; a column that held it already is given another button.
void CapturePadButton();
// Gives column k the highest of buttons 0 to 4 that no column holds.
void SettleDuplicatePadButton(int16_t column);
// The edited buttons become the pad buttons.
void ApplyPadButtons();

// Puts the screen's state back to its start (tests).
void ResetConfig();

}  // namespace config
