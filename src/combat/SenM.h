// Monster spawning, the room's enemy preparation on entry and the common
// enemy step.
//
// The spawning itself is a stand-in yet (see SpawnMonster).
#pragma once

#include <cstdint>

namespace SenM {

// 0, 1, 2: the three-frame phase of the enemy drawing, advanced by the
// field's actor update.
extern int16_t EnemyDrawPhase;

// On every room entry: the respawn timers of the map, the entered room's
// refill, its boss, the companion at the leader, the arena banner and a
// room item waiting for a cleared room.
void PrepareRoomEnemies();

// Fills actor slot 5 to 10 with a monster of MonsterTypes(type) and spends
// one of the room's EnemiesLeft. Stand-in: the type's names, sizes, hit
// points and hovering are copied and the monster stands idle at the middle
// of the room on its ground; levels, stats, placement rules, scripts and
// sprites come with the spawner.
void SpawnMonster(int16_t slot, int16_t type);

}  // namespace SenM
