#include "gamedata/hensu.h"

namespace hensu {

int16_t FieldState = 0;

void ResetGameState() { FieldState = 0; }

}  // namespace hensu
