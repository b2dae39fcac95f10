#include "enemies/tekiACT.h"

namespace tekiACT {

std::string RoomClearTalk;

void DispatchEnemy(int16_t) {}
void SpawnEnemies() {}

}  // namespace tekiACT
