#include "field/NewSystem.h"

namespace NewSystem {

int16_t PhaseDefeatCount = 0;

}  // namespace NewSystem
