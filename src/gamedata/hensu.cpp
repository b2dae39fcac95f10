#include "gamedata/hensu.h"

#include "field/modMAP.h"

namespace hensu {

int16_t FieldState = 0;

void ResetGameState() {
    FieldState = 0;
    modMAP::ResetMapState();
}

}  // namespace hensu
