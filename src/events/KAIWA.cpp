#include "events/KAIWA.h"

namespace KAIWA {

int16_t EventPictureFade = 0;

void DrawEventPictures() {}
void TalkWindowFrame() {}

}  // namespace KAIWA
