// Items lying in a room: item actors, drops and pickups.
//
// An item actor is a slot of 5 to 10 in State -176 carrying the class and
// number of an item-table cell: the room's item, dropped in from above, or
// the loot of a defeated monster, thrown out of its body. Item actors do not
// fly yet, are not drawn and cannot be picked up.
#pragma once

#include <cstdint>

namespace modITEMDISPLAY {

// Frames left of the item-get pop-up.
extern int16_t ItemPopupTimer;

// Puts the current room's item into the first free slot of 5 to 10 (none
// free: nothing), dropping in from above.
void PlaceRoomItem();
// Rolls the loot of the defeated monster in the slot (drop entries 1 to 4,
// the highest winning entry; else the money, invincibility and heal
// fallbacks, the later beating the earlier) into the first free slot of 5
// to 10 and throws it out. No free slot: no roll at all.
void DropEnemyLoot(int16_t enemy);
// Makes the item slot (its class and number set) an item actor at the
// enemy's body, thrown along the knock-back of the leader's current row.
void LaunchDropItem(int16_t item, int16_t enemy);
// One frame of the item actor in slot 5 to 10 (State -176): its flight,
// drawing and pickup.
void UpdateItemActor(int16_t slot);
// Sets the icon cell of an item actor (its hit-box words) by its item class;
// classes 13 and 14 leave it as it was.
void SetItemIconCell(int16_t slot);

}  // namespace modITEMDISPLAY
