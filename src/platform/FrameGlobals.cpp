/*
 * Defines the state that the main loop and the drawing code share, and runs a frame's steps behind
 * an exception handler.
 */
#include "platform/FrameGlobals.h"

#include <exception>

#include "platform/Basic.h"
#include "platform/Sys.h"

namespace FormVM {
int16_t GameMode = 0;
int16_t QuitFlag = 0;
float FocusPause = 0.0f;
int16_t Fps30Phase = 0;
int16_t CursorFrame = 0;

void RunFrameSteps(void (*steps)()) {
    try {
        // A throw skips the steps that remain; what the earlier ones changed stays changed.
        steps();
    } catch (const std::exception& e) {
        sys::MsgBox(vb::ErrorText(e), sys::MsgIcon::Critical);
        QuitFlag = 1;
    }
}

}  // namespace FormVM
