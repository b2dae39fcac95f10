// The message windows and the event pictures of scenes.
//
// Not built yet: no window or picture is ever shown.
#pragma once

#include <cstdint>

namespace KAIWA {

// 0 no event picture; 1 fading in, 2 fading out: the field frame then only
// draws the pictures.
extern int16_t EventPictureFade;

// Draws the event pictures and the message windows over the whole screen.
void DrawEventPictures();
// Draws and runs the message windows for one frame (while TalkMode is 1).
void TalkWindowFrame();

}  // namespace KAIWA
