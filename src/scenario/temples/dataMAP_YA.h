// The dark temple (map 33, "闇神殿"): its monster table with the crystal
// gatekeepers, its 10 by 10 rooms cut into sixteen regions that no open
// exit joins, the trench rooms, the black crystal's warps between the
// regions, its event dispatcher, room-entry hook and scenes: the party
// without the dark staff is turned back to the magic forest, the first warp
// is remarked on, the guardian waits in (1, 2) and the staff is set on its
// pedestal in (2, 2).
#pragma once

#include <cstdint>

namespace dataMAP_YA {

// ---- the map ----

// Fills MonsterTypes: drop 1 of types 1 to 20 emptied, then types 1 to 13,
// the gatekeepers 18 and 19, the guardian 20 and its escort 21, the
// pedestal 22 (the lancers' Counter by the leader's level); late in the
// story (flag 73) also 23 and 24. Types 14 to 17 keep the earlier map's.
// Then the difficulty's scaling up to the last type written.
void SetMapMonsters();
// Builds map 33 from its map-state file "MP33": every room's defaults with
// its column band's boss and encounter draws, the rooms row by row through
// BuildRoom or BuildTrenchRoom, the gatekeeper rooms, the guardian, the
// pedestal and the entrance, the enemy level and the first build's items,
// the record books.
void BuildMap();
// A room at the build cursor (note the order: up, left, down, right): its
// exits, an even draw for the darker look, its wall pictures and height
// boxes by the closed sides.
void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right);
// A room with a trench across its middle, always in the darker look.
void BuildTrenchRoom(int16_t up, int16_t left, int16_t down, int16_t right);

// The black crystal's warp: the first of the temple's fixed room-to-room
// warps that starts in the current room moves the party to its target room,
// the leader at (800, 280); the live enemies are counted back into the room
// left. A room no warp names is entered again.
void DarkTempleWarp();

// ---- the events ----

// The dispatcher: the entrance (10, 6) turns a party without the staff back
// or greets it once; (4, 6) remarks on the first warp; the guardian appears
// once in (1, 2); the pedestal (2, 2) takes the staff. Every other room and
// state declines, whatever the trigger.
void MapEvent(int16_t& trigger);
// In (2, 2) while the staff is not yet placed: the pedestal in slot 5.
void RoomEnterHook();

// The scenes, each written from entry 1 with what it sets as it is queued.
void DarkTempleGuardianScene();  // the guardian high above the floor; flag 77 becomes 1
void DarkTempleArrivalScene();   // progress counter 9 becomes 1
void DarkTempleNoStaffScene();   // the warp back to the magic forest
void DarkTempleWarpScene();      // progress counter 9 becomes 2
void DarkTemplePedestalScene();  // the light spins; the staff leaves the bag

}  // namespace dataMAP_YA
