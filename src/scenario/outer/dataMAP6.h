// The ground temple's garden (map 6): its monster table, its rooms (a maze
// of garden rooms by named pieces, and the head of the temple's staircase),
// its event dispatcher and the two monologues of the garden. The garden
// scenes are rows other gardens write too.
#pragma once

#include <cstdint>
#include <span>

#include "scenario/common/MapFrame.h"

namespace dataMAP6 {

// ---- the map ----

// Fills MonsterTypes for the garden: drop 1 of types 1 to 20 emptied, the
// four pets, types 5 to 9 and 15 to 17 (10 to 14 keep the last map's), then
// the difficulty's scaling of types 1 to 17.
void SetMapMonsters();
// Builds map 6 from its map-state file "MP6": every room's defaults and the
// drawn encounter list (x 0 to 15, y 1 to 15), the staircase head (0, 3),
// the 40 rooms row by row with their pieces, sets and props, the enemy
// level and the first build's six items, and the healing spot of (0, 3) on
// every build.
void BuildMap();

// ---- the events ----

// The dispatcher: the arrival monologue in (8, 1) and the entrance one in
// (0, 3), each once by the garden counter (progress counter 3: 3 then 4).
// Nothing to play there: EventResult -1; another room keeps it.
void MapEvent(int16_t& trigger);

void SceneGardenArrival();
void SceneTempleEntrance();

// The two scenes as rows: tia's monologues, whoever leads. The coast and
// the light and wind gardens write copies of them (WriteScene).
std::span<const MapFrame::SceneLine> GardenArrivalLines();
std::span<const MapFrame::SceneLine> TempleEntranceLines();

// The garden counter's values once each scene has been queued.
inline constexpr int16_t kArrivalSeen = 3, kEntranceSeen = 4;

}  // namespace dataMAP6
