#include "screens/modCASTSET.h"

namespace modCASTSET {

std::array<int16_t, 6> TechniqueUsed{};

}  // namespace modCASTSET
