#include "gamedata/hensu.h"

#include "platform/angouVOX.h"

namespace hensu {

int16_t FieldState = 0;

void ResetGameState() {
    FieldState = 0;
    angouVOX::ResetMusicState();
}

}  // namespace hensu
