// The coast (map 7): thirty rooms along the sea, the shore of row 1 with its
// water and rocks and the inland rooms of rows 2 and 3, built by one room
// template; its monsters, and the temple garden's two arrival scenes.
#pragma once

#include <cstdint>

namespace dataMAP7 {

// ---- the map ----

// Fills MonsterTypes: drop 1 of types 1 to 20 emptied, the four pets, the
// jellies, sea horse, goblins and the wild kitten of types 5 to 14, then the
// difficulty's scaling of types 1 to 14.
void SetMapMonsters();
// Builds map 7 from its map-state file "MP7": every room's defaults and
// encounter list by row (the shore's and the inland's), the 30 rooms in
// order with their exits, the template's geometry and each room's own, the
// first build's items and the healing spot of (5, 2). Enters no room.
void BuildMap();
// The room template at the build cursor, from the exits written before it
// and one variant per side: top and bottom 0 (a gap of 15 columns), 2 (35
// columns) or 1 (the whole side open); left and right 0 or 2 (a passage
// between two rock blocks), 1 or 3 (open; on the shore 3 with its rocks).
void BuildRoom(int16_t top, int16_t left, int16_t bottom, int16_t right);

// ---- the events ----

// The dispatcher: the arrival scene in (8, 1) while counter 3 is below 3,
// the entrance scene in (0, 3) while it is below 4, each setting the counter
// as it is queued; EventResult -1 in those rooms otherwise; every other room
// is left alone.
void MapEvent(int16_t& trigger);
// The temple garden's scenes, tia's face and motions whoever leads.
void SceneGardenArrival();
void SceneTempleEntrance();

}  // namespace dataMAP7
