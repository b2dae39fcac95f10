// The per-enemy dispatcher and the room's enemy spawner.
//
// Not built yet: room actors stand still and no enemy is spawned.
#pragma once

#include <cstdint>
#include <string>

namespace tekiACT {

// The talk that starts once the room's enemies are all gone ("" none).
extern std::string RoomClearTalk;
// Frames counted towards that talk; every scene starts it again from 0.
extern int16_t RoomClearTalkDelay;

// One frame of the room actor in slot 5 to 10 (moving and drawing it).
void DispatchEnemy(int16_t slot);
// Fills free slots 5 to 10 from the room's encounters (once per frame).
void SpawnEnemies();

}  // namespace tekiACT
