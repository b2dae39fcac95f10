#include "actors/gameMain.h"

namespace gameMain {

void FieldFrame() {}

}  // namespace gameMain
