// The title screen (game mode 2): the title picture with its four rows
// (continue, new game, settings, exit); the program starts here and every
// finished game comes back here.
#pragma once

#include <cstdint>

namespace Title {

// The selected row: 0 continue (only while a save slot was used last), 1 new
// game, 2 settings, 3 exit.
extern int16_t TitleCursor;
// Frames until a held Up or Down moves the cursor again.
extern int16_t TitleRepeatUp;
extern int16_t TitleRepeatDown;
// 1 once the exit is chosen: the program ends when the fade to black has run.
extern int16_t TitleExitChosen;

// Enters the title: reads the last-used slot, fades in from grey, puts the
// leader and the field back to their places at rest, plays the title music,
// picks the heal button and loads the title picture.
void InitTitle();
// One frame of the title screen.
void TitleFrame();
// The keys of the title (called by TitleFrame).
void TitleInput();
// The sparkle and sounds of a cursor move or a choice, at the cursor's row.
void TitleCursorFeedback();

// The leader standing at rest at (x, y) on an empty field, as the title and
// the settings screen put it: state, facing, height and script move, held
// directions, action state, field bounds, charge flash, glow and camera.
void PlaceLeaderAtRest(float x, float y);

// Puts the screen's state back to its start (tests).
void ResetTitle();

}  // namespace Title
