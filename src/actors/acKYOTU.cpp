#include "actors/acKYOTU.h"

namespace acKYOTU {

int16_t ActionFrame = 0;
int16_t ActionTick = 0;
std::string ActionState;
int16_t Airborne = 0;
int16_t PlayerThrown = 0;
double FallSpeed = 0;
int16_t HeldLeft = 0;
int16_t HeldRight = 0;
int16_t HeldUp = 0;
int16_t HeldDown = 0;

void ResetActionLayer() {
    ActionFrame = 0;
    ActionTick = 0;
    ActionState.clear();
    Airborne = 0;
    PlayerThrown = 0;
    FallSpeed = 0;
    HeldLeft = 0;
    HeldRight = 0;
    HeldUp = 0;
    HeldDown = 0;
}

}  // namespace acKYOTU
