#include "events/KAIWA.h"

namespace KAIWA {

int16_t EventPictureFade = 0;
std::array<TalkWindow, 3> TalkWindows{};

void DrawEventPictures() {}
void TalkWindowFrame() {}

}  // namespace KAIWA
