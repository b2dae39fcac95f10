// The light temple of two floors (maps 34 "光神殿" and 35 "光神殿2"): its
// monster table, shared with the simple temple, its two builders, the block
// maze of its rooms and the pictures drawn from it.
//
// The block maze is not built yet: it writes no height boxes and draws
// nothing.
#pragma once

#include <cstdint>

namespace dataMAP_LI {

// ---- the monster table of both shapes ----

// Where the two room-guarding fighters, types 12 and 13, come in.
struct GuardSpawns {
    int16_t fighterX, fighterY;  // type 12
    int16_t soldierX, soldierY;  // type 13
};
// On the floors they stand at fixed places; in the simple temple they come
// in away from the leader at a random depth.
inline constexpr GuardSpawns kFloorGuards = {800, 270, 500, 270};
inline constexpr GuardSpawns kSimpleTempleGuards = {1000, 0, 1000, 0};

// Fills MonsterTypes for any of the three maps: drop 1 of types 1 to 20
// emptied, then types 1 to 10, 12 to 16 and 18 to 21 (the lancers' Counter
// by the leader's level), the pedestal 22; late in the story (flag 73) also
// 23 and 24. Types 11 and 17 keep the earlier map's. Then the difficulty's
// scaling up to the last type.
void SetLightTempleMonsters(const GuardSpawns& guards);

// The floors' table: the guards at their fixed places.
void SetMapMonsters();

// ---- the floors ----

// The first floor from "MP34": every room's defaults with its four random
// skeleton rows, the exits row by row, the rooms' own settings, the candles
// not yet taken, the record book, the enemy level and the first build's
// items.
void BuildMap34();
// The second floor from "MP35": the defaults (one wyvern), the fifteen
// rooms of its galleries, the green candle, the enemy level and the first
// build's items.
void BuildMap35();
// The cursor room's exits (note the order: up, left, down, right); nothing
// else.
void SetRoomExits(int16_t up, int16_t left, int16_t down, int16_t right);

// ---- the block maze ----

// Write the current room's height boxes from its 5 x 5 block maze (rooms of
// "光神殿"; rooms of "光神殿2" with RoomX above 0).
void BuildLightTempleGrid();
void BuildLightTempleGrid2();
// Draw the maze into BackdropTarget, and its two block layers into
// LayerTextures 1 and 2.
void RenderLightTempleBackdrop();
void RenderLightTempleLayer1();
void RenderLightTempleLayer2();

}  // namespace dataMAP_LI
