#include "combat/FILELOAD_Effect.h"

namespace FILELOAD {

void RunEffectStep(int16_t, int16_t, std::string_view, float, float) {}
void SpawnEffect(int16_t, std::string_view, float, float, int16_t, int16_t) {}

}  // namespace FILELOAD
