// The message windows of scenes and talks. Only the windows' records are here
// yet; the typing, the questions and the frame come with the event runner.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace KAIWA {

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

}  // namespace KAIWA
