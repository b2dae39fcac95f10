// The two floors of the block-maze temple: their builders and the exit
// setter their rooms are written with (the blocks come from the maze).
#include "field/modMAP.h"
#include "scenario/light/LightTempleRooms.h"
#include "scenario/light/dataMAP_LI.h"

namespace dataMAP_LI {

void SetRoomExits(int16_t up, int16_t left, int16_t down, int16_t right) {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    room.ExitUp = up;
    room.ExitLeft = left;
    room.ExitDown = down;
    room.ExitRight = right;
}

void BuildMap34() { LightTempleRooms::BuildLightTempleMap(LightTempleRooms::kFirstFloor, SetRoomExits); }

void BuildMap35() { LightTempleRooms::BuildLightTempleMap(LightTempleRooms::kSecondFloor, SetRoomExits); }

}  // namespace dataMAP_LI
