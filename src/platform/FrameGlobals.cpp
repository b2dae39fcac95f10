#include "platform/FrameGlobals.h"

namespace FormVM {
int16_t GameMode = 0;
int16_t QuitFlag = 0;
float FocusPause = 0.0f;
int16_t Fps30Phase = 0;
int16_t CursorFrame = 0;
}  // namespace FormVM
