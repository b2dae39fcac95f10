// The home forest's room-entry hook: the people, pets and signs of its rooms,
// by chapter, flags, roster and leader; the navigation marker of chapter 4;
// liv placed in a scene.
#include <array>
#include <cstdint>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"

namespace dataMAP1 {

namespace {

using namespace ActorSlots;

int16_t Chapter() { return hensu::ProgressCounters[1]; }
int16_t Flag(int i) { return hensu::StoryFlags[static_cast<size_t>(i)]; }
bool Owned(int rosterEntry) { return FILESYSTEM::Roster[static_cast<size_t>(rosterEntry)].Status == Records::RosterOwned; }

// A member stands in the rest house while owned and not leading.
template <int16_t Member>
bool StandsAside() {
    return hensu::LeaderIndex != Member && Owned(Member);
}

constexpr int16_t kKeep = INT16_MIN;  // the facing or height PlaceMonster gave

enum class Then : uint8_t {
    Nothing,
    PamTo350,    // pam (slot 5) steps to y 350
    SkipTheRoom, // the room's later steps are left out
};

struct Placement {
    int16_t roomX, roomY;
    bool (*when)();  // null: always
    int16_t slot, type;
    int16_t x, y;
    int16_t facing;  // kKeep: as placed
    int16_t height;  // kKeep: on its ground
    Then then;
};

constexpr Then No = Then::Nothing;

// room, condition, slot, type, x, y, facing, height, then; in order: a later
// step in the same slot replaces the earlier one.
constexpr Placement kPlacements[] = {
    // the rest house's first room
    {4, 3, nullptr, 5, 12, 600, 368, 0, -110, No},                                                   // 1 pam
    {4, 3, [] { return Chapter() == 9; }, 6, 18, 650, 440, 0, -110, No},                             // 2 the gathering
    {4, 3, [] { return Chapter() == 9; }, 7, 26, 10, 10, 0, -110, Then::SkipTheRoom},                // 3 els
    {4, 3, [] { return hensu::LeaderIndex != 1; }, 7, 14, 820, 430, 0, kKeep, No},                   // 4 tia
    {4, 3, [] { return Flag(81) == 4 && Chapter() == 7; }, 7, 22, 515, 350, 1, -110, Then::PamTo350},  // 5 ril sells
    {4, 3, [] { return Flag(84) <= 1 && Chapter() >= 7 && Flag(82) >= 2; }, 9, 17, 515, 350, 1, -110,
     Then::PamTo350},                                                                                // 6 cro
    {4, 3, [] { return Owned(7); }, 6, 13, 720, 270, 0, -110, No},                                   // 7 las
    {4, 3, [] { return Chapter() == 5 || Chapter() <= 1; }, 6, 1, 650, 250, kKeep, kKeep, No},       // 8 the dog
    {4, 3, [] { return Chapter() <= 4; }, 8, 2, 770, 350, kKeep, kKeep, No},                         // 9 the butterfly
    {4, 3, [] { return Chapter() <= 4; }, 9, 4, 830, 300, kKeep, kKeep, No},                         // 10 the sheep
    {4, 3, [] { return Chapter() == 5; }, 7, 15, 630, 310, kKeep, kKeep, No},                        // 11 mor
    {4, 3, StandsAside<2>, 8, 15, 420, 270, 0, -110, No},                                            // 12 mor
    // the rest house's second room
    {5, 3, [] { return Flag(67) > 0; }, 5, 19, 780, 390, kKeep, -110, No},                           // 13 mit
    {5, 3, [] { return Chapter() >= 6 && hensu::CompanionIndex != 1; }, 6, 1, 210, 220, kKeep, -110, No},  // 14 the dog
    {5, 3, StandsAside<5>, 7, 20, 460, 440, 0, -110, No},                                            // 15 ril
    {5, 3, StandsAside<3>, 9, 17, 800, 440, 0, -110, No},                                            // 16 cro
    {5, 3, StandsAside<4>, 8, 16, 600, 260, 0, -110, No},                                            // 17 liv
    // the clearing
    {3, 3, nullptr, 5, 23, 870, 150, kKeep, 0, No},                                                  // 18 the signboard
};

// The side of the navigation marker in chapter 4 by room (row y, column x,
// 1 to 5); 0: none.
constexpr std::array<std::array<int16_t, 5>, 5> kMarkerSides = {{
    {3, 2, 3, 0, 3},
    {4, 4, 3, 2, 2},
    {3, 4, 3, 0, 0},
    {4, 1, 3, 0, 3},
    {4, 4, 4, 4, 3},
}};

int16_t MarkerSide(int16_t x, int16_t y) {
    if (x < 1 || x > 5 || y < 1 || y > 5) return 0;
    return kMarkerSides[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
}

struct Point {
    int16_t x, y;
};
// The marker's place by side 1 to 5.
constexpr Point kGuideSides[] = {{512, -50}, {-50, 250}, {512, 510}, {1100, 250}, {200, -50}};

void Place(int16_t slot, int16_t type, int16_t x, int16_t y) {
    ActorX[slot] = x;
    ActorY[slot] = y;
    SenM::PlaceMonster(slot, type);
}

}  // namespace

void RoomEnterHook() {
    bool skipping = false;
    for (const Placement& p : kPlacements) {
        if (p.roomX != modMAP::RoomX || p.roomY != modMAP::RoomY || skipping) continue;
        if (p.when && !p.when()) continue;
        Place(p.slot, p.type, p.x, p.y);
        if (p.facing != kKeep) ActorTable[p.slot].Facing = p.facing;
        if (p.height != kKeep) ActorHeight[p.slot] = p.height;
        if (p.then == Then::PamTo350) ActorY[5] = 350;
        if (p.then == Then::SkipTheRoom) skipping = true;
    }
    if (Chapter() == 4) {
        int16_t side = MarkerSide(modMAP::RoomX, modMAP::RoomY);
        if (side != 0) PlaceGuideNpc(side);
    }
}

void PlaceGuideNpc(int16_t& side) {
    if (side >= 1 && side <= 5) {
        const Point& p = kGuideSides[side - 1];
        ActorX[5] = p.x;
        ActorY[5] = p.y;
    }
    SenM::PlaceMonster(5, 25);
    ActorTable[5].Hp = 1;
}

void PlaceLivInScene() {
    Place(8, 21, 100, 310);
    ActorTable[8].Facing = 1;
}

}  // namespace dataMAP1
