// The load and save screen (game mode 11) and the optional reaction setting.
#pragma once

namespace modFILE {

// One frame of the file screen.
void FileSelectFrame();
// Reads the optional one-line file "\SAVE\ryona.txt" (start-up).
void ReadRyonaSetting();

}  // namespace modFILE
