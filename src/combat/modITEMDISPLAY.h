// Items lying in a room: item actors, drops and pickups.
//
// Only the placing of the room's item is here yet; item actors do not fly,
// are not drawn and cannot be picked up.
#pragma once

#include <cstdint>

namespace modITEMDISPLAY {

// Frames left of the item-get pop-up.
extern int16_t ItemPopupTimer;

// Puts the current room's item into the first free slot of 5 to 10 (none
// free: nothing), dropping in from above.
void PlaceRoomItem();
// One frame of the item actor in slot 5 to 10 (State -176): its flight,
// drawing and pickup.
void UpdateItemActor(int16_t slot);
// Sets the icon cell of an item actor (its hit-box words) by its item class;
// classes 13 and 14 leave it as it was.
void SetItemIconCell(int16_t slot);

}  // namespace modITEMDISPLAY
