// The per-enemy dispatcher, the end of an enemy's hit stun, the rival
// combos and the room's enemy spawner.
//
// Only a part is here yet: the dispatcher draws an actor's effects around
// its item update, or its attack test against the leader and its common
// enemy step; no kind behaviour runs and no enemy is spawned.
#pragma once

#include <cstdint>
#include <string>

namespace tekiACT {

// The talk that starts once the room's enemies are all gone ("" none).
extern std::string RoomClearTalk;
// Frames counted towards that talk; every scene starts it again from 0.
extern int16_t RoomClearTalkDelay;

// One frame of the room actor in slot 5 to 10 (moving and drawing it). An
// actor whose Key is "non" is left alone.
void DispatchEnemy(int16_t slot);
// Ends an enemy's hit stun, raising the best-combo records.
void EndEnemyHitStun(int16_t slot);
// The next technique of the combo of a rival whose Key is tia, mor or cro.
void TiaRivalCombo(int16_t slot);
void MorRivalCombo(int16_t slot);
void CroRivalCombo(int16_t slot);
// Fills free slots 5 to 10 from the room's encounters (once per frame).
void SpawnEnemies();

}  // namespace tekiACT
