// The magic forest (map 9): an 8 by 8 maze drawn anew at every build and
// always connected from the entrance room (1, 1); the gate keeper's room
// (1, 0) above it, the gate room (0, 8) beside (1, 8); its monsters; the
// gate keeper's scenes and the pose at the forest's edge.
#pragma once

#include <cstdint>

namespace dataMAP9 {

// ---- the maze ----
// While the maze is drawn, the exit words of rooms 0 to 9 by 0 to 9 hold
// wall codes and their Visited words the walk's marks; BuildMap turns the
// codes into exits and clears the marks afterwards.

// Wall codes.
inline constexpr int16_t kWallBorder = -1;  // the outer border: never opened
inline constexpr int16_t kWallClosed = -2;  // a drawn wall: the walk may open it
inline constexpr int16_t kWallUndecided = 0;
inline constexpr int16_t kWallRedrawn = 1;  // opened by the redraw of a closed room
inline constexpr int16_t kWallOpen = 2;     // opened by default or by the walk

// Marks of the walk.
inline constexpr int16_t kMarkBehindWall = -1;  // seen across a closed wall, not reached
inline constexpr int16_t kMarkUnseen = 0;
inline constexpr int16_t kMarkReached = 1;  // reached, not spread from yet
inline constexpr int16_t kMarkSpread = 2;

// Every room 0 to 9 by 0 to 9: exits undecided, a drawn wall below and on
// the right with one chance in two each, marked -1; the border of the 8 by 8
// maze permanent.
void SeedMaze();
// Decides the top and left side of room (x, y) from its neighbours and one
// draw (none in row 1).
void SetRoomWalls(int16_t x, int16_t y);
// Decides every wall of the maze rooms, then mirrors each side into the
// neighbour and redraws a room closed on all four sides up to 20 times.
void MakeForestMaze();
// One step of the walk from the build cursor: marks the neighbours, moves
// the cursor to a neighbour marked reached (the last of below, right, above,
// left) and marks the cursor's room spread. 1 when it moved.
int16_t SpreadMazeReach();
// Opens a drawn wall between a room seen behind a wall (the one of the
// highest draw, the first in row order on a tie) and a room spread from; the
// cursor moves there.
void OpenMazeWall();
// Walks the maze from (1, 1) and opens walls until every maze room is
// reached. Returns the number of passes the walk took.
int32_t CheckMazeReach();

// ---- the map ----

// Fills MonsterTypes: drop 1 of types 1 to 20 emptied, the forest's
// monsters 1 to 9, 15 and the wyvern 16 as rows, the entrance effect 20 and
// the gate keeper 26 in their few fields; then the difficulty's scaling of
// types 1 to 26.
void SetMapMonsters();
// Builds map 9: every room's defaults and drawn encounters, the maze, its
// rooms with their geometry, the gate keeper's room and the gate room, the
// two healing spots, the map level; every visited mark cleared. Enters no
// room.
void BuildMap();
// The forest room at the build cursor, after its exits are final.
void BuildRoom();
// The gate room (0, 8) with its stair.
void BuildGateRoom();

// ---- the events ----

// The dispatcher: the pose of (8, 1) once under progress counter 3; in
// (1, 0) the gate keeper's scenes by leader and story flags 71 and 73.
void MapEvent(int16_t& trigger);
// In (1, 0): the gate keeper in slot 5 and the entrance effect in slot 6.
void RoomEnterHook();

// The heroine's pose at the forest's edge (only the end mark for another
// leader).
void SceneArrivalPose();
// The first meeting: the gate keeper's welcome and the sixth recollection.
void GateKeeperScene();
// Later meetings: the party is sent on to the demon temple.
void SceneGateKeeperReturn();
// Once story flag 73 is set: a short welcome and the send-off.
void SceneGateKeeperSendOff();
// Any leader but the first is turned away.
void SceneGateKeeperRefusal();

}  // namespace dataMAP9
