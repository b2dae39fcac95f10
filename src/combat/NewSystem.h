// Experience and level-ups of the leader and the companion.
#pragma once

#include <cstdint>

namespace NewSystem {

// Gives the rewards of the defeated enemy in slot 5 to 10 (experience,
// money, bonus points, kills) once its dying script has ended.
void AwardExperience(int16_t slot);

}  // namespace NewSystem
