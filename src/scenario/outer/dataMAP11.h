// The wind-temple garden (map 11): one row of fifteen rooms, the path at
// the forest's edge (1 to 5), the stairway climbed room by room (6 to 10)
// and the terrace before the temple (11 to 15) with its arrival scene.
#pragma once

#include <cstdint>

namespace dataMAP11 {

// Fills MonsterTypes: drop 1 of types 1 to 20 emptied, the goblins, kobolds,
// harpy and griffin of types 1 to 4, 6 and 7 (no pets), then the
// difficulty's scaling of types 1 to 7.
void SetMapMonsters();
// Builds map 11 from its map-state file "MP11": the defaults of every room,
// the terrace, the stairway and the path with their exits, encounters and
// geometry, the griffin of (13, 1), the first build's items and the healing
// spot of (1, 1). Enters no room.
void BuildMap();

// The dispatcher: in (11, 1) the arrival scene on the first entry (story
// flag 119 set as it is queued), EventResult -1 after; other rooms are left
// alone.
void MapEvent(int16_t& trigger);
// The leader, relieved at the top of the climb, by who leads (1 to 5); any
// other leader only the end mark.
void SceneClimbArrival();

}  // namespace dataMAP11
