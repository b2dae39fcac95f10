// The message windows and the event pictures of scenes.
//
// Not built yet: no window or picture is ever shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace KAIWA {

// 0 no event picture; 1 fading in, 2 fading out: the field frame then only
// draws the pictures.
extern int16_t EventPictureFade;

struct TalkWindow {
    int16_t Active = 0;    // 1 open, 0 closed
    int16_t FaceSlot = 0;  // texture slot of the speaker's face
    int16_t X = 0;         // top-left corner on the screen
    int16_t Y = 0;
    int16_t Style = 0;     // 1 face at the left, 2 face at the right
    std::string Text;      // the whole text of the current command
    std::string Shown;     // what has been typed of the current page
};
// Windows 1 and 2 are used.
extern std::array<TalkWindow, 3> TalkWindows;

// Draws the event pictures and the message windows over the whole screen.
void DrawEventPictures();
// Draws and runs the message windows for one frame (while TalkMode is 1).
void TalkWindowFrame();
// Fills the rectangle at (x, y), w x h pixels (each at most 256), with the
// scrolling window pattern; the shop and the file screen use it too.
void DrawScrollingPattern(int16_t x, int16_t y, int16_t w, int16_t h);

}  // namespace KAIWA
