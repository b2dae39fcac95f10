// The north-west forest (map 5): its monster table, its rooms and its event
// dispatcher. It has no scenes of its own: its way in from the home forest
// turns the party back with the south-east forest's scenes until chapter 6.
#pragma once

#include <cstdint>

namespace dataMAP5 {

// Fills MonsterTypes: drop 1 of types 1 to 20 emptied, types 1 to 11 (the
// north-east forest's 3 to 11 with this forest's two jellies), then the
// difficulty's scaling of types 1 to 11.
void SetMapMonsters();
// Builds map 5 from its map-state file "MP5": every room's defaults and its
// seven encounters, the 25 rooms row by row with their exits and geometry,
// the way in's automatic event, and five items on the first build. Enters
// no room.
void BuildMap();
// The dispatcher: in (5, 5) the turn-backs by chapter (open from chapter 6:
// EventResult -1); any other room leaves EventResult as it was.
void MapEvent(int16_t& trigger);
// Does nothing; the north-east forest's rooms call it too.
void RoomEnterHook();

}  // namespace dataMAP5
