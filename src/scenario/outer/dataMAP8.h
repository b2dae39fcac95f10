// The wasteland (map 8): its monster table, its hundred rooms built from an
// exit grid and one room builder, and its event dispatcher. It has no scenes
// of its own: its way in from the south-east forest turns the party back
// with that forest's scenes until chapter 6.
#pragma once

#include <cstdint>

namespace dataMAP8 {

// Fills MonsterTypes: drop 1 of types 1 to 20 emptied, the four pets, types
// 5 to 12 and 15; then the difficulty's scaling of types 1 to 15 (13 and 14
// keep what the previous map left, scaled again).
void SetMapMonsters();
// Builds map 8 from its map-state file "MP8": every room's defaults and the
// encounters of the variant it draws (columns 0 to 15), the exit grid row by
// row, the way in's automatic event, every room of the extent through
// BuildRoom with its decorations around it, the first build's nineteen items
// and the three healing spots. Enters no room.
void BuildMap();
// The dispatcher: in (1, 1) the turn-backs by chapter (open from chapter 6:
// EventResult -1); any other room leaves EventResult as it was.
void MapEvent(int16_t& trigger);

// ---- the room builder's steps ----

// The build cursor one room to the right, and that room's exits; note the
// order up, left, down, right.
void SetNextRoomExits(int16_t up, int16_t left, int16_t down, int16_t right);
// The room at the build cursor from its exits and its four neighbours': the
// floor, a wall along each closed side, and a pillar at each corner whose
// two sides are open but whose four rooms do not join in a ring.
void BuildRoom();
// A rock of the front layer's picture, behind the actors, at (x, y).
void AddWastelandTile(int16_t x, int16_t y);
// Prop i: a dead tree of the front layer's picture at x, depth y, drawn at
// drawY.
void PutWastelandProp(int16_t i, int16_t x, int16_t y, int16_t drawY);

}  // namespace dataMAP8
