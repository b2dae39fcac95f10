#include "events/dataKAISOU.h"

namespace dataKAISOU {

int32_t PlayRecollectionSceneCalls = 0;

// STAND-IN (recollections): counts its calls and queues no scene.
void PlayRecollectionScene() { ++PlayRecollectionSceneCalls; }

void ResetKaisou() { PlayRecollectionSceneCalls = 0; }

}  // namespace dataKAISOU
