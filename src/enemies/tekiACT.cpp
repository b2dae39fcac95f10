#include "enemies/tekiACT.h"

namespace tekiACT {

std::string RoomClearTalk;
int16_t RoomClearTalkDelay = 0;

// STAND-IN: empty until its module is built.
void DispatchEnemy(int16_t) {}
// STAND-IN: empty until its module is built.
void SpawnEnemies() {}

}  // namespace tekiACT
