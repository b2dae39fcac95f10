// The black crystal's warps between the dark temple's regions: the fixed
// table of room-to-room warps, tried in order, at most one per crystal.
#include "scenario/temples/dataMAP_YA.h"

#include <cstdint>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"

namespace dataMAP_YA {

namespace {

struct Warp {
    int16_t fromX, fromY, toX, toY;
};
// Pairs that lead both ways stand together; (8, 6), the entrance region's
// only gatekeeper, sends the party on to (4, 6) where the first warp is
// remarked on; the last five lead back to the entrance.
constexpr Warp kWarps[] = {
    {3, 2, 8, 1},  {8, 1, 3, 2},  {10, 1, 7, 3}, {7, 3, 10, 1}, {7, 1, 10, 4}, {10, 4, 7, 1}, {6, 2, 7, 9},
    {7, 9, 6, 2},  {5, 3, 9, 10}, {9, 10, 5, 3}, {8, 3, 10, 8}, {10, 8, 8, 3}, {1, 4, 10, 5}, {10, 5, 1, 4},
    {3, 4, 4, 8},  {4, 8, 3, 4},  {5, 4, 1, 5},  {1, 5, 5, 4},  {7, 4, 3, 10}, {3, 10, 7, 4}, {3, 5, 10, 9},
    {10, 9, 3, 5}, {3, 6, 1, 7},  {1, 7, 3, 6},  {5, 6, 8, 6},  {8, 6, 4, 6},  {7, 6, 9, 9},  {9, 9, 7, 6},
    {2, 10, 8, 10}, {8, 10, 2, 10}, {5, 1, 10, 6}, {5, 5, 10, 6}, {7, 5, 10, 6}, {1, 6, 10, 6}, {6, 9, 10, 6},
};
constexpr float kArrivalX = 800.0f, kArrivalY = 280.0f;

}  // namespace

void DarkTempleWarp() {
    modMAP::StoreRoomEnemies();
    ActorSlots::ActorX[1] = kArrivalX;
    ActorSlots::ActorY[1] = kArrivalY;
    for (const Warp& w : kWarps)
        if (modMAP::RoomX == w.fromX && modMAP::RoomY == w.fromY) {
            modMAP::RoomX = w.toX;
            modMAP::RoomY = w.toY;
            break;  // the room just reached is not tried again
        }
    modMAP::EnterRoomAfterMove();
}

}  // namespace dataMAP_YA
