// The page window (game mode 7): five full-screen pages one after the
// other, each fading in from black, staying and fading out again; a key cuts
// a page short. After the fifth the party is put back into the world and
// field play resumes.
#pragma once

#include <cstdint>

namespace stageNameWindow {

// The page shown, 1 to 5; 6 once the window has closed.
extern int16_t PageNumber;
// The page's position, 0 to 150, one step every 5 frames: fading in to 15,
// fading out from 135.
extern int16_t PageTimer;
// Frames of the current step, 0 to 4.
extern int16_t PageTick;

// Opens the window on page 1.
void OpenStageWindow();
// One frame of game mode 7.
void StageWindowFrame();
// The colour a page is drawn in at a position of its timer: black at 0 and
// 150, white from 15 to 135, grey steps between.
uint32_t PageColour(int16_t timer);

// Puts the window's state back to its start (tests).
void ResetStageWindow();

}  // namespace stageNameWindow
