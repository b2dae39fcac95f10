// The title screen (game mode 2).
#pragma once

namespace Title {

// Opens the title: game mode 2, the title music and picture.
void InitTitle();
// One frame of the title screen.
void TitleFrame();

}  // namespace Title
