// The north-east forest (map 2): its monster table, its rooms and its event
// dispatcher. It has no scenes of its own: its way in turns the party back
// with the south-east forest's scenes, and the rest-house keeper's welcome
// can start from it. Its room-entry hook is the north-west forest's empty one.
#pragma once

#include <cstdint>

#include "scenario/common/MapRooms.h"

namespace dataMAP2 {

// Fills MonsterTypes: drop 1 of types 1 to 20 emptied, types 1 to 11 (the
// cactus's Blink by the leader's level), then the keeper (24) and the
// navigation marker (25) with their few fields; then the difficulty's scaling
// of types 1 to 25.
void SetMapMonsters();
// Builds map 2 from its map-state file "MP2": every room's defaults and its
// seven encounters, the 25 rooms row by row with their exits and geometry,
// and the three technique books on the first build. Enters no room.
void BuildMap();
// The dispatcher: in (4, 3) the keeper touched (trigger 5) in chapter 0 plays
// the rest-house welcome; in (1, 5) the turn-backs by chapter (open in
// chapter 2 and from chapter 6: EventResult -1). Any other room, or (4, 3)
// otherwise, leaves EventResult as it was.
void MapEvent(int16_t& trigger);

// ---- shared with the north-west forest ----

// The defaults of every room of the two northern forests: the south-east
// forest's with their own backdrop, front layer and respawn delay, and seven
// encounter entries.
MapFrame::RoomDefaults NorthForestDefaults();
// Types 3 to 11 of the two northern forests, the mosquito to the cactus
// ball, the cactus not blinking; in order.
void SetNorthForestTypes();

}  // namespace dataMAP2
