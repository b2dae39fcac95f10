// Leaving a map: the map state is saved, then the destination table, the
// topology of the world, says where the room leads.
#include <cstdio>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"

namespace modMAP {

using namespace ActorSlots;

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

// The rooms a row leaves from: columns x0 to x1, rows y0 to y1.
struct RoomSpan {
    int16_t x0, x1, y0, y1;
    bool Holds(int16_t x, int16_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
constexpr RoomSpan Room(int16_t x, int16_t y) { return {x, x, y, y}; }
constexpr RoomSpan Column(int16_t x) { return {x, x, 0, 16}; }
constexpr RoomSpan Columns(int16_t x0, int16_t x1) { return {x0, x1, 0, 16}; }
constexpr RoomSpan kAnyRoom = {0, 16, 0, 16};

// What a row requires besides the room.
enum class Also : uint8_t {
    Nothing,
    NormalLightTemple,  // the light-temple shape setting off
    SimpleLightTemple,  // on
    Direction0,         // left by falling or other means
    Direction1,         // left through the upper edge
};

// What a row does besides setting the room and the position.
enum class Then : uint8_t {
    Nothing,         // the caller enters the room
    StoresEnters,    // StoreRoomEnemies before, EnterRoomAfterMove after
    EntersFromAbove, // as StoresEnters; then the leader's height is -200
    WindGarden,      // the wind garden's rule, below
};

constexpr int16_t kKeep = -1;      // x or depth: as the caller left it
constexpr int16_t kSameRoom = -1;  // to room: the room that is left

struct Destination {
    int16_t fromMap;
    RoomSpan from;
    Also also;
    int16_t toMap;  // the same map: nothing is built
    int16_t toX, toY;
    int16_t x, depth;
    Then then;
};

// from map, from room, also required, to map, to room, x, depth, then.
// Within a map the first row that matches is taken.
constexpr Destination kDestinations[] = {
    {1, Room(1, 1), Also::Nothing, 5, 5, 5, kKeep, kKeep, Then::Nothing},  // 安らぎの森
    {1, Room(5, 1), Also::Nothing, 2, 1, 5, kKeep, kKeep, Then::Nothing},
    {1, Room(1, 5), Also::Nothing, 3, 5, 1, kKeep, kKeep, Then::Nothing},
    {1, Room(5, 5), Also::Nothing, 4, 1, 1, 512, kKeep, Then::Nothing},
    {2, Room(1, 5), Also::Nothing, 1, 5, 1, kKeep, kKeep, Then::Nothing},  // 北東の森
    {2, Room(5, 3), Also::Nothing, 11, 1, 1, 100, 320, Then::Nothing},
    {3, Room(5, 1), Also::Nothing, 1, 1, 5, kKeep, kKeep, Then::Nothing},  // 南西の森
    {3, Room(1, 1), Also::Nothing, 6, 8, 1, kKeep, kKeep, Then::Nothing},
    {4, Room(1, 1), Also::Nothing, 1, 5, 5, 512, kKeep, Then::Nothing},  // 南東の森
    {4, Room(5, 5), Also::Nothing, 8, 1, 1, kKeep, kKeep, Then::Nothing},
    {5, Room(1, 1), Also::Nothing, 7, 10, 3, 512, 410, Then::Nothing},  // 北西の森
    {5, Room(5, 5), Also::Nothing, 1, 1, 1, 512, 100, Then::Nothing},
    {5, Room(5, 1), Also::Nothing, 10, 1, 4, kKeep, 260, Then::Nothing},
    {11, Column(1), Also::Nothing, 2, 5, 3, kKeep, kKeep, Then::Nothing},  // 風神殿外庭
    {11, Column(15), Also::Nothing, 27, 1, 4, kKeep, kKeep, Then::Nothing},
    {11, Columns(5, 11), Also::Nothing, 11, kSameRoom, kSameRoom, kKeep, kKeep, Then::WindGarden},
    {10, Room(1, 4), Also::Nothing, 5, 5, 1, kKeep, 260, Then::Nothing},  // 光外庭
    {10, Room(8, 4), Also::NormalLightTemple, 34, 1, 4, kKeep, 260, Then::Nothing},
    {10, Room(8, 4), Also::SimpleLightTemple, 37, 1, 4, kKeep, 260, Then::Nothing},
    {6, Room(8, 1), Also::Nothing, 3, 1, 1, kKeep, kKeep, Then::Nothing},  // 地神殿外庭
    {6, Room(0, 3), Also::Nothing, 24, 6, 3, 890, 240, Then::StoresEnters},
    {24, Room(6, 3), Also::Nothing, 6, 0, 3, 230, 240, Then::StoresEnters},  // 地神殿
    {24, Room(5, 1), Also::Nothing, 25, 5, 1, 230, 240, Then::StoresEnters},
    {24, Room(3, 2), Also::Nothing, 25, 2, 2, 830, 240, Then::StoresEnters},
    {24, Room(5, 5), Also::Nothing, 25, 4, 5, 830, 240, Then::StoresEnters},
    {25, Room(4, 5), Also::Nothing, 24, 5, 5, 230, 240, Then::StoresEnters},  // 地神殿2
    {25, Room(2, 2), Also::Nothing, 24, 3, 2, 230, 240, Then::StoresEnters},
    {25, Room(3, 3), Also::Nothing, 26, 4, 3, 230, 240, Then::StoresEnters},
    {25, Room(5, 4), Also::Nothing, 26, 6, 4, 230, 240, Then::StoresEnters},
    {25, Room(5, 5), Also::Nothing, 26, 5, 5, kKeep, kKeep, Then::StoresEnters},
    {26, Room(4, 3), Also::Nothing, 25, 3, 3, 830, 240, Then::StoresEnters},  // 地神殿3
    {26, Room(6, 4), Also::Nothing, 25, 5, 4, 830, 240, Then::StoresEnters},
    {8, Room(1, 1), Also::Nothing, 4, 5, 5, 512, 410, Then::Nothing},  // 荒地
    {8, Room(1, 10), Also::Nothing, 9, 8, 1, 900, 280, Then::Nothing},
    {8, Room(10, 8), Also::Nothing, 22, 1, 5, 230, 240, Then::Nothing},
    {7, Room(1, 1), Also::Nothing, 23, 10, 5, 830, 240, Then::Nothing},  // 海岸
    {7, Room(10, 3), Also::Nothing, 5, 1, 1, 512, 100, Then::Nothing},
    {9, Room(8, 1), Also::Nothing, 8, 1, 10, 100, 240, Then::Nothing},  // 魔法の森
    {9, Room(0, 8), Also::Nothing, 33, 10, 6, 830, 260, Then::Nothing},
    {9, Room(1, 0), Also::Nothing, 36, 11, 6, 460, 280, Then::Nothing},
    {22, Room(1, 5), Also::Nothing, 8, 10, 8, 830, 240, Then::Nothing},  // 炎神殿
    {23, Room(10, 5), Also::Nothing, 7, 1, 1, 100, 240, Then::Nothing},  // 水神殿
    {27, Room(1, 4), Also::Nothing, 11, 15, 1, 830, 260, Then::StoresEnters},  // 風神殿
    {27, Room(3, 2), Also::Nothing, 28, 2, 2, 830, 240, Then::StoresEnters},
    {27, Room(4, 3), Also::Nothing, 28, 3, 3, 830, 240, Then::StoresEnters},
    {27, Room(4, 4), Also::Nothing, 28, 5, 4, 230, 240, Then::StoresEnters},
    {27, Room(3, 5), Also::Nothing, 28, 2, 5, 830, 240, Then::StoresEnters},
    {28, Room(2, 2), Also::Nothing, 27, 3, 2, 230, 240, Then::StoresEnters},  // 風神殿2
    {28, Room(3, 3), Also::Nothing, 27, 4, 3, 230, 240, Then::StoresEnters},
    {28, Room(5, 3), Also::Nothing, 29, 5, 2, 230, 240, Then::StoresEnters},
    {28, Room(5, 4), Also::Nothing, 27, 4, 4, 830, 240, Then::StoresEnters},
    {28, Room(1, 5), Also::Nothing, 29, 2, 4, 230, 240, Then::StoresEnters},
    {28, Room(2, 5), Also::Nothing, 27, 3, 5, 230, 240, Then::StoresEnters},
    {28, Room(4, 6), Also::Nothing, 27, 4, 6, kKeep, kKeep, Then::StoresEnters},
    {29, Room(2, 4), Also::Nothing, 28, 1, 5, 830, 240, Then::StoresEnters},  // 風神殿3
    {29, Room(5, 2), Also::Nothing, 28, 5, 3, 830, 240, Then::StoresEnters},
    {29, Room(3, 2), Also::Nothing, 30, 1, 1, 830, 240, Then::StoresEnters},
    {29, Room(3, 1), Also::Nothing, 28, 4, 2, kKeep, kKeep, Then::StoresEnters},
    {30, Room(1, 1), Also::Nothing, 29, 3, 2, 230, 240, Then::StoresEnters},  // 風神殿4
    {30, Room(2, 1), Also::Nothing, 31, 1, 1, 830, 240, Then::StoresEnters},
    {31, Room(1, 1), Also::Nothing, 30, 2, 1, 230, 240, Then::StoresEnters},  // 風神殿5
    {31, Room(2, 1), Also::Nothing, 32, 1, 1, 830, 240, Then::StoresEnters},
    {32, Room(1, 1), Also::Nothing, 31, 2, 1, 230, 240, Then::StoresEnters},  // 風神殿6
    {33, Room(10, 6), Also::Nothing, 9, 0, 8, 100, 240, Then::Nothing},       // 闇神殿
    {34, Room(1, 4), Also::Nothing, 10, 8, 4, 880, 280, Then::Nothing},       // 光神殿
    {34, kAnyRoom, Also::Nothing, 35, kSameRoom, kSameRoom, kKeep, kKeep, Then::StoresEnters},
    {35, kAnyRoom, Also::Nothing, 34, kSameRoom, kSameRoom, kKeep, kKeep, Then::EntersFromAbove},  // 光神殿2
    {36, Room(11, 2), Also::Nothing, 36, 10, 6, 750, 280, Then::Nothing},  // 魔神殿
    {36, Room(11, 6), Also::Direction0, 36, 1, 3, 650, 280, Then::Nothing},
    {36, Room(11, 6), Also::Direction1, 36, 1, 1, 300, 280, Then::Nothing},
    {37, Room(1, 4), Also::Nothing, 10, 8, 4, 880, 280, Then::Nothing},  // 光神控
};

bool AlsoHolds(Also also, int16_t direction) {
    switch (also) {
        case Also::Nothing: return true;
        case Also::NormalLightTemple: return !ConfigFile::SimpleLightTemple;
        case Also::SimpleLightTemple: return ConfigFile::SimpleLightTemple;
        case Also::Direction0: return direction == 0;
        case Also::Direction1: return direction == 1;
    }
    return false;
}

const Destination* FindDestination(int16_t map, int16_t direction) {
    if (map <= 0) return nullptr;
    for (const Destination& row : kDestinations)
        if (row.fromMap == map && row.from.Holds(RoomX, RoomY) && AlsoHolds(row.also, direction)) return &row;
    return nullptr;
}

// The wind garden's rooms 5 to 11 lead to each other: falling (the leader
// below the floor) or the left edge one room to the left, rising above it or
// the right edge one to the right; the room is entered in every case.
void CrossWindGarden(int16_t direction) {
    StoreRoomEnemies();
    if (ActorHeight[1] > 50 || direction == 2) {
        RoomX = vb::I16(int32_t{RoomX} - 1);
        ActorX[1] = 900;
    } else if (ActorHeight[1] < -50 || direction == 4) {
        RoomX = vb::I16(int32_t{RoomX} + 1);
        ActorX[1] = 120;
        if (RoomX == 11) ActorY[1] = 250;
    }
    EnterRoom();
}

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

void LeaveRoom(int16_t& direction) {
    SaveMapState();
    const Destination* row = FindDestination(GetMapNumber(), direction);
    if (!row) return;
    if (row->then == Then::WindGarden) {
        CrossWindGarden(direction);
        return;
    }
    const bool entering = row->then == Then::StoresEnters || row->then == Then::EntersFromAbove;
    if (entering) StoreRoomEnemies();
    if (row->toX != kSameRoom) RoomX = row->toX;
    if (row->toY != kSameRoom) RoomY = row->toY;
    if (row->x != kKeep) ActorX[1] = row->x;
    if (row->depth != kKeep) ActorY[1] = row->depth;
    if (row->toMap != row->fromMap) BuildMapByNumber(row->toMap);
    if (entering) EnterRoomAfterMove();
    if (row->then == Then::EntersFromAbove) ActorHeight[1] = -200;
}

}  // namespace modMAP
