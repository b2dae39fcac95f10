// What the light temple's three maps build alike: one plan of 9 by 7 rooms
// for the simple temple and the first floor, the second floor's galleries,
// the rooms' own settings, the candles and the first build's items, each a
// row naming the maps it is for.
#pragma once

#include <cstdint>

namespace LightTempleRooms {

// The three maps, as bits of a row's maps.
enum Map : uint8_t {
    kSimple = 1,       // map 37, "光神控"
    kFirstFloor = 2,   // map 34, "光神殿"
    kSecondFloor = 4,  // map 35, "光神殿2"
};

// Builds map 34, 35 or 37 in its seven steps; `room` writes the cursor
// room's exits (up, left, down, right) and what the map's rooms draw.
void BuildLightTempleMap(Map map, void (*room)(int16_t up, int16_t left, int16_t down, int16_t right));

}  // namespace LightTempleRooms
