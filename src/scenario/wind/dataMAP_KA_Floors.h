// What the wind temple's builders and its events share: a floor built from
// its state file or from the rooms as they stand.
#pragma once

#include <cstdint>

#include "scenario/common/MapRooms.h"

namespace dataMAP_KA {

// Builds floor `map` (27 to 32); other numbers build nothing.
void BuildFloor(int16_t map, MapFrame::MapState state = MapFrame::MapState::FromFile);

}  // namespace dataMAP_KA
