// The simple light temple (map 37, "光神控"): the first floor's grid of rooms
// as plain walled boxes, with the second floor's pedestal room and items
// on the same floor.
#pragma once

#include <cstdint>

namespace dataMAP_LIH {

// The light temple's monster table, the two guards coming in away from the
// leader.
void SetMapMonsters();
// Builds map 37 from "MP37": the defaults, every room through BuildRoom
// with its own settings, the pedestal room, the candles not yet taken, the
// record book, the enemy level and the first build's items.
void BuildMap();
// One room at the build cursor (note the order: up, left, down, right): its
// exits, a wall picture over each closed side, the room walled in with a
// floor and a doorway on each open side.
void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right);

}  // namespace dataMAP_LIH
