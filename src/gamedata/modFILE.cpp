#include "gamedata/modFILE.h"

namespace modFILE {

void FileSelectFrame() {}
void ReadRyonaSetting() {}

}  // namespace modFILE
