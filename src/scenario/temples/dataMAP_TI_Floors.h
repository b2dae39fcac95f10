// What the ground temple's builders and its events share: the floors by map
// number and name, the locked doors and the switch's passage with their
// flags, the special rooms, and a floor built from the state file or from
// the rooms as they stand.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "scenario/common/MapRooms.h"

namespace dataMAP_TI {

struct FloorRow {
    int16_t map;
    const char* name;  // MapName while the floor is current
};
inline constexpr FloorRow kFloors[] = {{24, "地神殿"}, {25, "地神殿2"}, {26, "地神殿3"}};
// The floor whose whole name MapName is; nullptr elsewhere (the garden).
const FloorRow* CurrentFloor();

// Builds floor `map` (24 to 26).
void BuildFloor(int16_t map, MapFrame::MapState state = MapFrame::MapState::FromFile);

// A room's four exit words.
struct RoomExits {
    int16_t up, down, left, right;
};

// What a room adds around the room builder (its rows in dataMAP_TI_Map.cpp).
enum class PieceKind : int8_t {
    None,
    StairsUpLeft,
    StairsUpRight,
    StairsDownLeft,
    StairsDownRight,
    SpikesLeft,
    SpikesMiddle,
    SpikesRight,
    Pit,        // a pit to the floor below
    WalledPit,  // the same, walled off from the left until the switch is pressed
    UpDoor,     // a locked door in the back wall
    DownDoor,   // a locked door in the front wall
    Switch,
    Pedestal,
};

struct TempleRoom {
    MapFrame::RoomRow row;
    std::array<PieceKind, 3> pieces{};
    std::span<const MapFrame::EncounterRow> encounters{};  // entries besides the region's
};

// A door, or the switch's passage and tile: closed while `flag` is 0, its
// exit (up or down, or none) then as the room's row gives it and the room's
// pieces laid; once the flag is set, the exit `openExit` and no pieces.
enum class Way : int8_t { None, Up, Down };
struct LockRow {
    int16_t map, x, y;
    int16_t flag;
    Way way;
    int16_t openExit;
};
// The five locked doors, each opened by a key.
inline constexpr LockRow kDoors[] = {
    {24, 4, 1, 105, Way::Down, 1}, {24, 1, 2, 106, Way::Up, 1}, {24, 3, 4, 107, Way::Down, 1},
    {26, 1, 4, 108, Way::Down, 1}, {26, 2, 5, 109, Way::Up, 1},
};
// The switch of floor 1 and what it opens: the passage of (5, 1) becomes a
// room with a back wall and no pit, and the switch's tile goes.
inline constexpr int16_t kSwitchFlag = 111;
inline constexpr LockRow kSwitchLocks[] = {
    {24, 5, 1, kSwitchFlag, Way::Up, 0},
    {24, 3, 1, kSwitchFlag, Way::None, 0},
};

struct RoomAt {
    int16_t x, y;
};
inline constexpr RoomAt kSwitchRoom = {3, 1};   // floor 1
inline constexpr RoomAt kGuardianRoom = {2, 4};  // floor 3
inline constexpr RoomAt kPedestalRoom = {3, 4};  // floor 3

}  // namespace dataMAP_TI
