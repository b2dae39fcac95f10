// The recollection interludes: the stage of room (0, 0) and its scenes.
#pragma once

#include <cstdint>

namespace dataKAISOU {

// Queues the scene of the recollection that is due (or the waking-up scene)
// when room (0, 0) is entered; the running scene goes on with it.
void PlayRecollectionScene();
// Until the recollections are written, the calls are only counted.
extern int32_t PlayRecollectionSceneCalls;

// Forgets the recollection state (tests).
void ResetKaisou();

}  // namespace dataKAISOU
