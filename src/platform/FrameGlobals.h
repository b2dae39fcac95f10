// The main form's frame globals. They belong to the main form (FormVM) but
// the drawing layer reads them too (the 30-frames skip, the cursor frame,
// the quit request of the start-up decryption), so they are declared here;
// so is the view of the room drawing, which the particles are drawn in.
#pragma once

#include <cstdint>

namespace FormVM {

// Selects the frame procedure of the main loop (0 before the title opens).
extern int16_t GameMode;
// The main loop runs while it is below 1.
extern int16_t QuitFlag;
// 0.0 while the main window has the focus, 1.0 after it lost it.
extern float FocusPause;
// 0 or 1, toggled every pass while the 30-frames setting is on; the drawing
// routines and the present step skip the frame while it is 0.
extern int16_t Fps30Phase;
// 0 to 15, the cursor animation frame, advanced once per pass.
extern int16_t CursorFrame;

}  // namespace FormVM

namespace FormVM {

// Runs the steps of one frame procedure. A fault inside them is shown in a
// message box and ends the game through the normal shutdown (QuitFlag 1).
void RunFrameSteps(void (*steps)());

}  // namespace FormVM

namespace modBackHyoziH {

// World x of the view's left edge, 0 to 384, and the view's vertical offset
// (0 in every field frame); set by the room drawing.
extern double CameraX;
extern double CameraY;

}  // namespace modBackHyoziH
