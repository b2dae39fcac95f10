// Monster spawning and placing, and the room's enemy preparation on entry.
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

// Fills actor slot 5 to 10 with a fighting monster of MonsterTypes(type, 0
// to 27): level (the leader's plus the type's offset, at least 1), stats and
// hit points grown at random from the level and the map's least level,
// rewards, drop chances by the difficulty, a place by the type's spawn rules
// (fixed, random, or away from the leader), facing the leader; then its
// sprites, its preloaded hurt and stance scripts, and its start: the stance
// in state 1, or its "sta1" entrance script in state 5 for a fixed x of 1 to
// 1000. Each spawn spends one of the room's EnemiesLeft (never below 0). In
// a room whose count is spent only types above 14 and the keys "zseb",
// "zsac" (shown at once, without a fade) and "zslb" (sheet) spawn; a refused
// spawn only restarts the slot's fade. A type with no name leaves the slot
// free. Other slots and types change nothing.
void SpawnMonster(int16_t slot, int16_t type);

// Puts a scripted actor of MonsterTypes(type) into slot 5 to 10 at the place
// the caller set (ActorX, ActorY): no hit points (never an enemy), standing
// on its ground, facing the leader, its stance script running at once, its
// effects freed. Other slots and types change nothing.
void PlaceMonster(int16_t slot, int16_t type);

// ---- the pet monster types that several maps share ----

// Each fills MonsterTypes(type) with one of the four pets: names, keys,
// sizes, spawn rules, think range, knock-back, stats and growths (through
// the monster-type setters), level offset, rewards, elements, resistances,
// armour, evasion, counter, hover height and drops 1 to 3 (zinu, znek) or 1
// to 4 (ztyo, zhit); every other field keeps what it held. A type outside
// 0 to 27 raises run-time error 9.
void SetZinuType(int16_t type);
void SetZnekType(int16_t type);
void SetZtyoType(int16_t type);
void SetZhitType(int16_t type);

}  // namespace SenM
