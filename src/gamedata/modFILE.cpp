#include "gamedata/modFILE.h"

namespace modFILE {

// STAND-IN: empty until its module is built.
void FileSelectFrame() {}
// STAND-IN: empty until its module is built.
void ReadRyonaSetting() {}

}  // namespace modFILE
