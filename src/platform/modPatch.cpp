#include "platform/modPatch.h"

namespace modPatch {

void ApplyPatches() {}

}  // namespace modPatch
