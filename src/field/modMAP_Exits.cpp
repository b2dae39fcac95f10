// Moving between rooms and the arena banner.
#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"

namespace modMAP {

using namespace ActorSlots;

int16_t CautionBannerX = 0;
int16_t CautionBannerTimer = 0;
int16_t RoomEnemiesStored = 0;

void StoreRoomEnemies() {
    // A room change that passes through two callers (an edge that leads
    // out of the map into the wind garden's next room, or into a row that
    // stores) would count the same live monsters twice; they are stored
    // once until the next room is entered.
    if (RoomEnemiesStored == 0) {
        RoomEnemiesStored = 1;
        RoomRecord& room = CurrentRoom();
        if (room.EnemiesLeft < 0) room.EnemiesLeft = 0;
        for (int s = 5; s <= 10; ++s) {
            const ActorRecord& a = ActorTable[s];
            if (a.State > 0 && a.MaxHp > 0) {
                room.EnemiesLeft = vb::I16(int32_t{room.EnemiesLeft} + 1);
                TrailOn[s] = 0;
            }
        }
    }
    modBackHyoziH::BackdropTint = 0;
    KAIWA::EventFadeTimer = 0;
}

void EnterRoomAfterMove() { EnterRoom(); }

void ExitRoomToward(int16_t& direction) {
    StoreRoomEnemies();
    const RoomRecord& room = CurrentRoom();
    bool moved = false;
    if (direction == 1) {
        if (room.ExitLeft == 1) {
            RoomX = vb::I16(RoomX - 1);
            moved = true;
        }
        ActorX[1] = 930;
        if (!moved && room.ExitLeft == 2) {
            int16_t d = 2;
            LeaveRoom(d);
        }
    } else if (direction == 2) {
        if (room.ExitRight == 1) {
            RoomX = vb::I16(RoomX + 1);
            moved = true;
        }
        ActorX[1] = 80;
        if (!moved && room.ExitRight == 2) {
            int16_t d = 4;
            LeaveRoom(d);
        }
    } else if (direction == 3) {
        const int16_t exitUp = room.ExitUp;
        if (exitUp == 1) {
            RoomY = vb::I16(RoomY - 1);
            moved = true;
        }
        if (!moved && exitUp == 2) {
            int16_t d = 1;
            LeaveRoom(d);
        }
        ActorY[1] = static_cast<float>(440 + (ActorGround[1] < 0 ? ActorGround[1] : 0));
    } else if (direction == 4) {
        const int16_t exitDown = room.ExitDown;
        if (exitDown == 1) {
            RoomY = vb::I16(RoomY + 1);
            moved = true;
        }
        if (!moved && exitDown == 2) {
            int16_t d = 3;
            LeaveRoom(d);
        }
        ActorY[1] = 120;
    }
    EnterRoomAfterMove();
}

void DrawCautionBanner() {
    CautionBannerTimer = vb::I16(int32_t{CautionBannerTimer} + 1);
    const int16_t t = CautionBannerTimer;
    if (t < 12) CautionBannerX = vb::I16(int32_t{CautionBannerX} + 55);
    if (t > 100) CautionBannerX = vb::I16(int32_t{CautionBannerX} + 40);
    DX3DM::DrawTextureEx(60, 0, 113, 256, 144, 2, 2, 0, 0, 0, CautionBannerX, 208, 0xFFFF0000u);
}

}  // namespace modMAP
