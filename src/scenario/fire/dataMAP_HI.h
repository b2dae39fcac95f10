// The fire temple (map 22, "炎神殿"): its monster table, its halls with
// sunken lava pools in columns 1 to 9, the bridgeheads of column 10 and the
// bridges over the lava sea of columns 11 to 13, its event dispatcher,
// room-entry hook and scenes: the party without the fire staff is turned
// back to the wasteland, the guardian waits on the bridge (12, 5), and the
// staff is set on its pedestal at that bridge's end (13, 5).
#pragma once

#include <cstdint>

namespace dataMAP_HI {

// ---- the map ----

// Fills MonsterTypes: drop 1 of types 1 to 20 emptied, then types 1 to 12,
// 14, 17, 18, 21 and the pedestal 22 (the lancers' Counter by the leader's
// level); late in the story (flag 73) also 23 and 24. Types 13, 15, 16, 19
// and 20 keep the earlier map's. Then the difficulty's scaling up to the
// last type written.
void SetMapMonsters();
// Builds map 22 from its map-state file "MP22": every room's defaults, the
// halls, bridgeheads and bridges row by row, the entrance, the guardian's
// bridge and the pedestal, the record books, the enemy level and the first
// build's items.
void BuildMap();

// One lava pool at the build cursor: kind 0 small, 1 large, centred near
// the height cell (column, row); any kind first lays the floor box once.
void PlaceBlock(int16_t kind, int16_t column, int16_t row);
// A hall at the build cursor (note the order: up, left, down, right).
void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right);
// A hall whose right half opens onto a bridge over the lava.
void BuildBridgeheadRoom(int16_t up, int16_t left, int16_t down, int16_t right);
// A bridge over the lava sea: kind 0 whole, 1 broken, 2 the bridge's end.
void BuildBridgeRoom(int16_t kind, int16_t left, int16_t right);

// Whether the floor box of the room being built is laid already (-1) or
// not (0).
extern int16_t FloorBoxDone;

// ---- the events ----

// The dispatcher: the entrance (1, 5) turns a party without the staff back
// or greets it once; the pedestal (13, 5) sets the staff; the guardian's
// bridge (12, 5) opens the fight once. Every other room declines.
void MapEvent(int16_t& trigger);
// In (13, 5) while the staff is not yet placed: the pedestal in slot 5.
void RoomEnterHook();

// The scenes, each written from entry 1 with what it sets as it is queued.
void FireTempleNoStaffScene();   // the warp back to the wasteland
void FireTempleArrivalScene();   // progress counter 8 becomes 1
void FireGuardianScene();        // places the three, locks the room; flag 74 becomes 1
void FireTemplePedestalScene();  // the light spins; the staff leaves the bag

}  // namespace dataMAP_HI
