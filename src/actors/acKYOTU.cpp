#include "actors/acKYOTU.h"

namespace acKYOTU {

int16_t ActionFrame = 0;
int16_t ActionTick = 0;

void ResetActionLayer() {
    ActionFrame = 0;
    ActionTick = 0;
}

}  // namespace acKYOTU
