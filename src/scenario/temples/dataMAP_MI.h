// The water temple (map 23, "水神殿"): its monster table, its 9 by 9 halls
// and the entrance (10, 5), its event dispatcher, room-entry hook and
// scenes: the party without the water staff is turned back to the coast, the
// pedestal's inscription asks for the four candles of the flooded corners,
// the guardian is fought in a room beside the pedestal, and the staff is set
// on its pedestal.
#pragma once

#include <cstdint>

namespace dataMAP_MI {

// ---- the map ----

// Fills MonsterTypes: drop 1 of types 1 to 20 emptied (no pets), then types
// 1 to 17, 19, 20 (the lancers' Counter by the leader's level), the statue
// 21 and the pedestal 22; late in the story (flag 73) also 23 and 24. Type
// 18 keeps the earlier map's. Then the difficulty's scaling up to the last
// type written.
void SetMapMonsters();
// Builds map 23 from its map-state file "MP23": every room's defaults, the
// halls row by row through BuildRoom, the entrance, the corner blocks in the
// water, the candles not yet taken, the healing spots, the enemy level and
// the first build's items.
void BuildMap();
// One hall at the build cursor: its exits (note the order: up, left, down,
// right), its wall pictures and height boxes by the closed sides and Mirror,
// and the enemy set 1 to 5 (any other set leaves the enemy fields).
void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right, int16_t set);

// ---- the events ----

// The dispatcher: the entrance (10, 5) turns a party without the staff back
// or greets it once; the pedestal (5, 5) plays its inscription, the reminder
// or the staff scene by the candles; the four rooms beside it start the
// guardian's fight (four candles, on entry only) or stand the statue. Other
// rooms keep EventResult.
void MapEvent(int16_t& trigger);
// In (5, 5) while the staff is not yet placed: the pedestal in slot 5.
void RoomEnterHook();

// The scenes, each written from entry 1 with what it sets as it is queued.
void SceneWaterArrival();         // progress counter 6 becomes 1
void SceneWaterNoStaff();         // the warp back to the coast
void SceneWaterPedestalSealed();  // progress counter 6 becomes 2
void SceneWaterCandlesMissing();
void SceneWaterGuardian();        // places the three, locks the room; flag 78 becomes 1
void SceneWaterStaff();           // the pedestal lit, counter 6 3; the staff leaves the bag

}  // namespace dataMAP_MI
