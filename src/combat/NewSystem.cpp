#include "combat/NewSystem.h"

namespace NewSystem {

// STAND-IN (NewSystem experience): no reward is given.
void AwardExperience(int16_t) {}

}  // namespace NewSystem
