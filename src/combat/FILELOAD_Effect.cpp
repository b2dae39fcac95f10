#include "combat/FILELOAD_Effect.h"

namespace FILELOAD {

// STAND-IN: empty until its module is built.
void RunEffectStep(int16_t, int16_t, std::string_view, float, float) {}
// STAND-IN: empty until its module is built.
void SpawnEffect(int16_t, std::string_view, float, float, int16_t, int16_t) {}

}  // namespace FILELOAD
