// Moving between rooms, the arena banner, and leaving a map.
#include <cstdio>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"

namespace modMAP {

using namespace ActorSlots;

int16_t CautionBannerX = 0;
int16_t CautionBannerTimer = 0;

void StoreRoomEnemies() {
    RoomRecord& room = CurrentRoom();
    if (room.EnemiesLeft < 0) room.EnemiesLeft = 0;
    for (int s = 5; s <= 10; ++s) {
        const ActorRecord& a = ActorTable[s];
        if (a.State > 0 && a.MaxHp > 0) {
            room.EnemiesLeft = vb::I16(int32_t{room.EnemiesLeft} + 1);
            TrailOn[s] = 0;
        }
    }
    modBackHyoziH::BackdropTint = 0;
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

namespace {

// Outer maps whose enemy level is computed again at the next visit while
// the staff of the temple behind them is neither placed nor owned.
struct StaffRule {
    int16_t map;
    int16_t storyFlag;
    int16_t staff;  // class 17 number
};
constexpr StaffRule kStaffRules[] = {
    {6, 96, 4},   // ground staff
    {7, 94, 2},   // water staff
    {8, 93, 1},   // fire staff
    {9, 98, 6},   // dark staff
    {10, 97, 5},  // light staff
    {11, 95, 3},  // wind staff
};

}  // namespace

bool SaveMapState() {
    const int16_t n = GetMapNumber();
    const MapTableRow* row = n > 0 ? FindMapRow(n) : nullptr;
    if (!row) return true;
    for (const StaffRule& rule : kStaffRules)
        if (rule.map == n && hensu::StoryFlags[rule.storyFlag] < 1 &&
            DATAWEPITEM::WeaponTable[17][rule.staff].Owned == 0)
            MapLevel = -1;
    std::string error;
    if (FILELOAD::SaveMapFile(row->key, &error)) return true;
    std::fprintf(stderr, "map state of %s not saved: %s\n", row->key, error.c_str());
    return false;
}

// The destinations of the map exits come with the map topology; until then
// leaving a map only saves its state and the current room is entered again.
// STAND-IN (leaving a map): saves the map state only.
void LeaveRoom(int16_t&) { SaveMapState(); }

}  // namespace modMAP
