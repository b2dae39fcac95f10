// The wind temple's six floors as rows: the floors with their defaults and
// encounters, each floor's grid of exits and of looks, the special rooms
// (the entrance, the pits, the switch, the light staff, the griffons, the
// pedestal, the guardian), the room builder's tiles and boxes by exit code,
// the record books, the map level and the first build's items.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapRooms.h"
#include "scenario/wind/dataMAP_KA.h"
#include "scenario/wind/dataMAP_KA_Floors.h"

namespace dataMAP_KA {

namespace {

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::EncounterRow;
using MapFrame::P;
using MapFrame::PropOut;
using MapFrame::PropRow;
using MapFrame::Rect;
using MapFrame::RoomFields;
using MapFrame::TileRow;

// ---- the room builder ----

constexpr int16_t kWall = 0, kOpen = 1, kOut = 2, kStairsUp = 4, kStairsDown = 5;

struct Exits {
    int16_t up, left, down, right;
};

// Back tiles of the walls, each laid while its side is closed.
struct WallTile {
    int16_t Exits::*side;
    TileRow tile;
};
constexpr WallTile kWallTiles[] = {
    {&Exits::left, P(1, {0, 0, 44, 450}, 0, 0)},
    {&Exits::right, P(1, {50, 0, 99, 450}, 981, 0)},
    {&Exits::up, P(1, {400, 0, 623, 145}, 400, 30)},
};

// The floor, the back band, the front band.
constexpr BoxRow kFrame[] = {B(0, 104, 0, 48, 0), B(0, 104, 0, 18, 1000), B(0, 104, 42, 48, 1000)};

// Stairs on one side: the code that makes them, the field that leaves the
// room by them, the picture of the steps, four steps over rows 19 to 43
// and, going down, the wall box of the corner behind them.
struct Step {
    int16_t x0, x1, height;
};
struct Stairs {
    int16_t Exits::*side;
    int16_t code;
    RoomFields leave;
    TileRow tile;
    std::array<Step, 4> steps;
    BoxRow corner;
};
constexpr int16_t kStepTop = 19, kStepBottom = 43;
constexpr TileRow kStairsRightTile = P(2, {750, 0, 1024, 512}, 750, 0);
constexpr TileRow kStairsLeftTile = P(2, {0, 0, 250, 512}, 0, 0);
// In the order they are laid.
constexpr Stairs kStairs[] = {
    {&Exits::right, kStairsUp, {.exitGround = 50}, kStairsRightTile,
     {{{79, 84, 10}, {84, 89, 25}, {89, 94, 43}, {94, 100, 60}}}, {}},
    {&Exits::left, kStairsUp, {.exitGround = 50}, kStairsLeftTile,
     {{{17, 22, 10}, {12, 17, 25}, {7, 12, 43}, {0, 7, 60}}}, {}},
    {&Exits::left, kStairsDown, {.pitDepth = -50}, kStairsLeftTile,
     {{{19, 23, -15}, {15, 19, -30}, {10, 15, -45}, {5, 10, -60}}}, B(0, 11, 0, 18, 1000)},
    {&Exits::right, kStairsDown, {.pitDepth = -50}, kStairsRightTile,
     {{{79, 84, -15}, {84, 89, -30}, {89, 92, -45}, {93, 98, -60}}}, B(90, 104, 0, 18, 1000)},
};

// The front edge, and the middle of it where the front is closed.
constexpr Rect kFrontEdge = {0, 450, 400, 500};
constexpr TileRow kFrontTiles[] = {P(1, kFrontEdge, 0, 400), P(1, kFrontEdge, 620, 400)};
constexpr TileRow kClosedFront = P(1, {0, 450, 230, 500}, 390, 400);
// The doorways through the back and front bands; the side walls.
constexpr BoxRow kBackDoorway = B(43, 59, 0, 18, 0), kFrontDoorway = B(43, 59, 42, 48, 0);
constexpr BoxRow kLeftWall = B(0, 6, 0, 48, 1000), kRightWall = B(97, 104, 0, 48, 1000);

void AddTile(int16_t list, const TileRow& t) {
    if (list == 1) MapFrame::AddRoomGeometry({}, {&t, 1}, {}, {});
    else MapFrame::AddRoomGeometry({}, {}, {&t, 1}, {});
}
void AddBox(const BoxRow& b) { MapFrame::AddRoomGeometry({}, {}, {}, {&b, 1}); }

// ---- the floors ----

struct Floor {
    int16_t map;
    const char* title;
    int16_t badgeX;
    int16_t maxEnemies, enemyRefill, encounterCount, respawnDelay;
    std::span<const EncounterRow> encounters;
    // Row y's exits, room by room from x 1, "|" between rooms (the letters
    // of MapFrame::ExitsRow: "L4" stairs up on the left, "R5" stairs down on
    // the right, "L2" out of the map); and row y's looks, one digit a room
    // (0: 20, 1: 21, 2: 22).
    std::span<const char* const> exits;
    std::span<const char* const> looks;
};

// clang-format off
constexpr EncounterRow kFloor1Encounters[] = {{1, 1, 1, 8}, {2, 2, 1, 7}, {3, 3, 1, 20}, {4, 4, 1, 5},
    {5, 5, 1, 20}, {6, 6, 1, 5}, {7, 7, 1, 20}, {8, 8, 1, 5}, {9, 9, 1, 10}};
constexpr EncounterRow kFloor2Encounters[] = {{1, 9, 1, 20}, {2, 10, 1, 5}, {3, 3, 1, 20}, {4, 4, 1, 5},
    {5, 5, 1, 20}, {6, 6, 1, 5}, {7, 7, 1, 20}, {8, 8, 1, 5}};
constexpr EncounterRow kFloor3Encounters[] = {{1, 9, 1, 15}, {2, 10, 1, 5}, {3, 3, 1, 18}, {4, 4, 1, 5},
    {5, 5, 1, 18}, {6, 6, 1, 5}, {7, 7, 1, 18}, {8, 8, 1, 5}, {9, 11, 1, 12}};
// A, B and C: one skeleton of each pair (3 or 4, 5 or 6, 7 or 8) drawn per room.
constexpr EncounterRow kFloor4Encounters[] = {{1, 9, 1, 15}, {2, 10, 1, 5}, {3, 3, 2, 20}, {4, 5, 2, 20},
    {5, 7, 2, 20}, {6, 11, 1, 15}, {7, 12, 1, 3}, {8, 16, 1, 3}};
constexpr EncounterRow kFloor5Encounters[] = {{1, 9, 1, 15}, {2, 10, 1, 5}, {3, 3, 2, 20}, {4, 5, 2, 20},
    {5, 7, 2, 20}, {6, 11, 1, 12}, {7, 12, 1, 5}, {8, 16, 1, 5}};
constexpr EncounterRow kFloor6Encounters[] = {{1, 9, 1, 15}, {2, 10, 1, 5}, {3, 3, 2, 20}, {4, 5, 2, 20},
    {5, 7, 2, 20}, {6, 11, 1, 12}, {7, 12, 1, 6}, {8, 16, 1, 5}};

constexpr const char* kFloor1Exits[] = {
    "     | D R | L R  | D L R | L R  | D L   |     ",
    "D R  | U L | D L4 | U D R | D L  | U R   | D L ",
    "U D  | D R | U L  | U L4  | U R  | D L   | U   ",
    "U D L2| U R | D L | D R4  | D R  | U L   | D   ",
    "U R  | D L | U L4 | U D   | U R  | D L R | U L ",
    "     | U R | L R  | U L R | L R  | U L   |     ",
};
constexpr const char* kFloor1Looks[] = {"2111112", "1222221", "2222222", "2222222", "0222220", "2000000"};
constexpr const char* kFloor2Exits[] = {
    "     | D R     | D L  | D   | D R  | D L | ",
    "D R  | U L R5  | U D  | U D | U D  | U R | D L",
    "U R  | L       | U R5 | U D | U R4 | R   | U D L",
    "D R  | L R     | D L  | U D | D L5 | R   | U D L",
    "U R4 | D R5    | U D  | U D | U D  | D R | U L",
    "     | U R     | U L  | U   | U R  | U L | ",
};
constexpr const char* kFloor2Looks[] = {"2111112", "1222221", "2222222", "2222222", "0222220", "2002000"};
constexpr const char* kFloor3Exits[] = {
    "     | D    | R    | D L   | ",
    "D R  | U L  | D L4 | U D   | D L5",
    "U R  | D L R| U L  | U D R | U L",
    "     | U L5 | R    | U L   | ",
};
constexpr const char* kFloor3Looks[] = {"21112", "12221", "02220", "20002"};
constexpr const char* kUpperExits[] = {"D R5 | R L4 | D L", "U R | L R | U L"};
constexpr const char* kTopExits[] = {"D R5 | R | D L", "U R | L R | U L"};
constexpr const char* kUpperLooks[] = {"111", "000"};

constexpr Floor kFloors[] = {
    {27, "風の神殿　1階", 0, 3, 3, 9, 13, kFloor1Encounters, kFloor1Exits, kFloor1Looks},
    {28, "風の神殿　2階", 32, 3, 4, 8, 13, kFloor2Encounters, kFloor2Exits, kFloor2Looks},
    {29, "風の神殿　3階", 64, 4, 4, 9, 9, kFloor3Encounters, kFloor3Exits, kFloor3Looks},
    {30, "風の神殿　4階", 96, 4, 4, 8, 8, kFloor4Encounters, kUpperExits, kUpperLooks},
    {31, "風の神殿　5階", 128, 4, 4, 8, 8, kFloor5Encounters, kUpperExits, kUpperLooks},
    {32, "風の神殿　6階", 160, 4, 4, 8, 8, kFloor6Encounters, kTopExits, kUpperLooks},
};
// clang-format on

constexpr MapFrame::RoomDefaults Defaults(const Floor& f) {
    return {.title = f.title,
            .labelX = 160,
            .labelY = 144,
            .badgeX = f.badgeX,
            .badgeRow = 224,
            .bgm = "sinKA",
            .outdoorLight = 0,
            .look = 22,
            .backdrop = "ZI-sinI6.vbg",
            .layer1 = "SH-sin8.vbn",
            .layer2 = "ZI-sinI7.vbg",
            .surface = "",
            .nearForeground = 0,
            .mirror = 0,
            .waterLevel = -900,
            .hazardDepth = -600,
            .maxEnemies = f.maxEnemies,
            .enemyRefill = f.enemyRefill,
            .encounterCount = f.encounterCount,
            .respawnDelay = f.respawnDelay};
}
// The second layer of a room whose stairs come up on the left or go down
// on the right.
constexpr const char* kStairsLayer = "ZI-sinI8.vbg";

// ---- the special rooms ----

constexpr size_t kLateFlag = 73, kGuardianSeenFlag = 76, kLightStaffFlag = 97, kSwitchFlag = 118;

bool SwitchStands() { return hensu::StoryFlags[kSwitchFlag] == 0; }
bool SwitchUsed() { return hensu::StoryFlags[kSwitchFlag] == 1; }
bool GuardianWaits() { return hensu::StoryFlags[kGuardianSeenFlag] == 0; }
bool Late() { return hensu::StoryFlags[kLateFlag] > 0; }

// What a room adds to the room builder while its condition holds (null:
// always): fields, a prop and a back tile before it, a box and its
// encounters after it.
struct SpecialRoom {
    int16_t map, x, y;
    bool (*when)() = nullptr;
    RoomFields fields{};
    PropRow prop{};
    TileRow before{};
    BoxRow after{};
    std::span<const EncounterRow> encounters{};
};

// A pit to the floor below: its depth, the hole's picture, the hole.
constexpr RoomFields kPitFields = {.pitDepth = -300};
constexpr TileRow kPitTile = P(1, {800, 140, 930, 370}, 450, 200);
constexpr BoxRow kPitHole = B(45, 57, 20, 41, -600);

constexpr RoomFields kGriffonRoom = {.bossType = 15, .maxEnemies = 1, .enemyRefill = 1, .respawnDelay = 10,
                                     .arenaLock = 1};
constexpr EncounterRow kGuardianEscort[] = {{1, 17, 1, 101}};
constexpr EncounterRow kLateEscort[] = {{1, 23, 1, 101}};

// clang-format off
constexpr SpecialRoom kSpecialRooms[] = {
    {27, 1, 4, nullptr, {.autoEvent = 1}},
    {28, 4, 6, nullptr, kPitFields, {}, kPitTile, kPitHole},
    {29, 2, 1, nullptr, {.arenaLock = 1}},
    {29, 2, 1, SwitchStands, {}, {}, P(1, {390, 280, 570, 340}, 420, 264)},
    {29, 3, 1, SwitchUsed, kPitFields, {}, kPitTile, kPitHole},
    {30, 2, 2, nullptr, kGriffonRoom},
    {31, 2, 2, nullptr, kGriffonRoom},
    {32, 2, 1, nullptr, {.maxEnemies = 0, .enemyRefill = 0, .outdoorLight = 2},
     PropOut(1, 1, {570, 280, 770, 449}, 420, 233, 183), {}, B(40, 62, 23, 35, 1000)},
    {32, 2, 2, GuardianWaits, {.autoEvent = 1}},
    {32, 2, 2, nullptr, {.bossType = 19, .maxEnemies = 3, .enemyRefill = 3, .encounterCount = 1,
                         .respawnDelay = 500}, {}, {}, {}, kGuardianEscort},
    {32, 2, 2, Late, {.bossType = 24, .maxEnemies = 3, .enemyRefill = 3, .encounterCount = 1,
                      .respawnDelay = 10, .respawnTimer = 0}, {}, {}, {}, kLateEscort},
};
// clang-format on

// The light staff lies on floor 3 until it is taken.
struct RoomAt {
    int16_t map, x, y;
};
constexpr RoomAt kLightStaffRoom = {29, 3, 4};
constexpr int16_t kLightStaffClass = 17, kLightStaffNumber = 5, kLightStaffX = 440, kLightStaffY = 300;

// The record books (no enemies in their rooms) on every build; the first
// build's items.
struct FloorItems {
    int16_t map;
    std::span<const MapFrame::ClearedItemRow> recordBooks;
    std::span<const MapFrame::LyingItemRow> lying;
    std::span<const MapFrame::ClearedItemRow> cleared;
};
constexpr MapFrame::ClearedItemRow kFloor1Book[] = {{1, 4, modMAP::SetRoomHealingSpot}};
constexpr MapFrame::ClearedItemRow kFloor2Book[] = {{6, 4, modMAP::SetRoomHealingSpot}};
constexpr MapFrame::LyingItemRow kFloor1Lying[] = {{7, 3, 17, 17, 512, 300}, {7, 4, 17, 16, 512, 300}};
constexpr MapFrame::LyingItemRow kFloor2Lying[] = {{2, 3, 17, 14, 512, 300}, {4, 1, 14, 19, 512, 300}};
constexpr MapFrame::ClearedItemRow kFloor2Cleared[] = {
    {4, 3, modMAP::SetRoomItem6}, {4, 4, modMAP::SetRoomItem4}, {4, 5, modMAP::SetRoomItem5}};
constexpr MapFrame::ClearedItemRow kFloor3Book[] = {{3, 3, modMAP::SetRoomHealingSpot}};
constexpr MapFrame::ClearedItemRow kFloor4Cleared[] = {{2, 2, modMAP::SetRoomItem7}};
constexpr MapFrame::ClearedItemRow kFloor5Cleared[] = {{2, 2, modMAP::SetRoomItem8}};
constexpr FloorItems kFloorItems[] = {
    {27, kFloor1Book, kFloor1Lying, {}},
    {28, kFloor2Book, kFloor2Lying, kFloor2Cleared},
    {29, kFloor3Book, {}, kFloor3Book},  // the book once more on the first build
    {30, {}, {}, kFloor4Cleared},
    {31, {}, {}, kFloor5Cleared},
};

// Room x's cell of a row: the text between its "|"s.
std::string_view Cell(const char* row, int16_t x) {
    std::string_view s(row);
    for (int16_t i = 1; i < x; ++i) {
        const size_t bar = s.find('|');
        if (bar == std::string_view::npos) return {};
        s.remove_prefix(bar + 1);
    }
    return s.substr(0, s.find('|'));
}

MapFrame::RoomRow RoomOf(const Floor& f, int16_t x, int16_t y) {
    const std::string_view cell = Cell(f.exits[static_cast<size_t>(y - 1)], x);
    char exits[16] = {};
    cell.copy(exits, std::min(cell.size(), sizeof exits - 1));
    MapFrame::RoomRow row = MapFrame::ExitsRow(x, y, exits);
    row.fields.look = static_cast<int16_t>(20 + (f.looks[static_cast<size_t>(y - 1)][x - 1] - '0'));
    if (row.left == kStairsUp || row.right == kStairsDown) row.fields.layer2 = kStairsLayer;
    return row;
}

bool Applies(const SpecialRoom& s, int16_t map, int16_t x, int16_t y) {
    return s.map == map && s.x == x && s.y == y && (!s.when || s.when());
}

void BuildFloorRoom(const Floor& f, int16_t x, int16_t y) {
    const MapFrame::RoomRow row = RoomOf(f, x, y);
    MapFrame::BuildRoomRow(row);
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    for (const SpecialRoom& s : kSpecialRooms) {
        if (!Applies(s, f.map, x, y)) continue;
        MapFrame::SetRoomFields(room, s.fields);
        MapFrame::AddRoomGeometry({&s.prop, 1}, {&s.before, 1}, {}, {});
    }
    BuildRoom(row.up, row.left, row.down, row.right);
    for (const SpecialRoom& s : kSpecialRooms) {
        if (!Applies(s, f.map, x, y)) continue;
        AddBox(s.after);
        MapFrame::SetEncounters(room, s.encounters);
    }
}

}  // namespace

void BuildFloor(int16_t map, MapFrame::MapState state) {
    const Floor* f = nullptr;
    for (const Floor& row : kFloors)
        if (row.map == map) f = &row;
    if (!f) return;
    MapFrame::StartMapBuild(map, state);
    MapFrame::SetDefaultRooms(0, 1, Defaults(*f), f->encounters);
    for (int16_t y = 1; y <= modMAP::MapMaxY; ++y)
        for (int16_t x = 1; x <= modMAP::MapMaxX; ++x) BuildFloorRoom(*f, x, y);

    const FloorItems* items = nullptr;
    for (const FloorItems& i : kFloorItems)
        if (i.map == map) items = &i;
    if (items) MapFrame::PlaceClearedItems(items->recordBooks);
    if (map == kLightStaffRoom.map && hensu::StoryFlags[kLightStaffFlag] == 0) {
        modMAP::RoomRecord& room = modMAP::RoomGrid[kLightStaffRoom.x][kLightStaffRoom.y];
        room.ItemClass = kLightStaffClass;
        room.ItemNumber = kLightStaffNumber;
        room.ItemX = kLightStaffX;
        room.ItemY = kLightStaffY;
        room.ItemFlag = static_cast<int16_t>(kLightStaffFlag);
    }
    if (!modMAP::ApplyEnemyLevelRule(map, MapFrame::LeaderLevel()) || !items) return;
    MapFrame::PlaceLyingItems(items->lying);
    MapFrame::PlaceClearedItems(items->cleared);
}

void BuildMap27() { BuildFloor(27); }
void BuildMap28() { BuildFloor(28); }
void BuildMap29() { BuildFloor(29); }
void BuildMap30() { BuildFloor(30); }
void BuildMap31() { BuildFloor(31); }
void BuildMap32() { BuildFloor(32); }

void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right) {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    const Exits e = {up, left, down, right};
    room.ExitUp = up;
    room.ExitLeft = left;
    room.ExitDown = down;
    room.ExitRight = right;

    for (const WallTile& w : kWallTiles)
        if (e.*w.side == kWall) AddTile(1, w.tile);
    for (const BoxRow& b : kFrame) AddBox(b);
    for (const Stairs& s : kStairs) {
        if (e.*s.side != s.code) continue;
        MapFrame::SetRoomFields(room, s.leave);
        AddTile(1, s.tile);
        for (const Step& st : s.steps) modMAP::AddHeightBox(st.x0, st.x1, kStepTop, kStepBottom, st.height);
        AddBox(s.corner);
    }
    for (const TileRow& t : kFrontTiles) AddTile(2, t);
    if (e.down == kWall) AddTile(2, kClosedFront);
    if (e.up == kOpen) AddBox(kBackDoorway);
    if (e.down == kOpen) AddBox(kFrontDoorway);
    if (e.left != kOpen && e.left != kOut) AddBox(kLeftWall);
    if (e.right != kOpen) AddBox(kRightWall);
}

}  // namespace dataMAP_KA
