// The room-item setters that the home forest's builder uses.
#include "field/modMAP.h"
#include "platform/Basic.h"

namespace modMAP {

namespace {

RoomRecord& RoomOf(int16_t x, int16_t y) {
    if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize) vb::RaiseError(vb::ErrSubscript);
    return RoomGrid[x][y];
}

void SetRoomItem(RoomRecord& room, int16_t itemClass, int16_t number, int16_t pending) {
    room.ItemClass = itemClass;
    room.ItemNumber = number;
    room.ItemX = 540;
    room.ItemY = 270;
    room.ItemPending = pending;
    room.ItemFlag = 0;
}

}  // namespace

void SetRoomItem1(int16_t x, int16_t y) {
    // STAND-IN (room items): the wound salve setter alone of the eight.
    SetRoomItem(RoomOf(x, y), 15, 1, 1);
}

void SetRoomHealingSpot(int16_t x, int16_t y) {
    // STAND-IN (room items): the record book, with the room kept free of monsters.
    RoomRecord& room = RoomOf(x, y);
    SetRoomItem(room, 18, 6, 0);
    room.MaxEnemies = 0;
    room.EnemyRefill = 0;
}

}  // namespace modMAP
