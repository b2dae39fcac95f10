#include "events/KAIWA.h"

namespace KAIWA {

int16_t EventPictureFade = 0;
std::array<TalkWindow, 3> TalkWindows{};

// STAND-IN (scenes): no event picture is drawn.
void DrawEventPictures() {}
// STAND-IN (scenes): no message window is drawn or run.
void TalkWindowFrame() {}
// STAND-IN (scenes): the window pattern is not drawn.
void DrawScrollingPattern(int16_t, int16_t, int16_t, int16_t) {}

}  // namespace KAIWA
