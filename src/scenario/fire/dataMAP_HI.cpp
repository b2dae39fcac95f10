// The fire temple's events.
#include "scenario/fire/dataMAP_HI.h"

namespace dataMAP_HI {

void MapEvent(int16_t&) {}
void RoomEnterHook() {}

}  // namespace dataMAP_HI
