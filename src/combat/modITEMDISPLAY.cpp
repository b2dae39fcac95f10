#include "combat/modITEMDISPLAY.h"

#include "combat/ActorSlots.h"
#include "field/modMAP.h"

namespace modITEMDISPLAY {

using namespace ActorSlots;

int16_t ItemPopupTimer = 0;

// STAND-IN (floor items): the item actor lies still, undrawn.
void UpdateItemActor(int16_t) {}

void SetItemIconCell(int16_t slot) {
    ActorRecord& a = ActorTable[slot];
    const int16_t c = a.ItemClass;
    if (c >= 1 && c <= 6) {
        a.HitWidth = static_cast<int16_t>((c - 1) * 32);
        a.HitHeight = 128;
    } else if (c == 7 || c == 8) {
        a.HitWidth = 192;
        a.HitHeight = 0;
    } else if (c >= 9 && c <= 11) {
        a.HitWidth = 160;
        a.HitHeight = 0;
    } else if (c == 12) {
        a.HitWidth = 192;
        a.HitHeight = 128;
    } else if (c >= 15) {
        a.HitWidth = 32;
        a.HitHeight = 32;
    }
}

// STAND-IN (floor items): places the item actor; no flight, drawing or pickup.
void PlaceRoomItem() {
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    for (int16_t s = 5; s <= 10; ++s) {
        ActorRecord& a = ActorTable[s];
        if (a.State != StateFree) continue;
        for (EffectInstance& e : EffectInstanceTable[s]) e.Mode = 0;
        a.ItemClass = room.ItemClass;
        a.ItemNumber = room.ItemNumber;
        a.State = StateItem;
        ActorHeight[s] = -500;
        ActorJumpOffset[s] = -20;
        ActorX[s] = room.ItemX;
        ActorY[s] = room.ItemY;
        DropVelocityX[s] = 0;
        DropVelocityY[s] = -5;
        RoomItemActor[s] = 1;
        SetItemIconCell(s);
        return;
    }
}

}  // namespace modITEMDISPLAY
