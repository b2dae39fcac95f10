// The ground temple's three floors as rows: every room's defaults and its
// region's encounters, the rooms with their exits, stairs, spike pits, pit
// rooms, locked doors and the switch's passage, the room builder they share,
// the keys, the first build's items and the healing spots.
#include <array>
#include <cstdint>
#include <span>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapRooms.h"
#include "scenario/temples/dataMAP_TI.h"
#include "scenario/temples/dataMAP_TI_Floors.h"

namespace dataMAP_TI {

namespace {

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::EncounterRow;
using MapFrame::PropOut;
using MapFrame::PropRow;
using MapFrame::RoomFields;
using MapFrame::RoomRow;
using MapFrame::T;
using MapFrame::TileRow;

// ---- the room builder ----

constexpr int16_t kWall = 0, kOpen = 1, kClosedByRoom = 4, kStairsUp = 4, kStairsDown = 5;

// Back tiles (walls at the sides and at the back), the front edge, the
// front wall, each with the exit word that leaves it out.
struct EdgeTile {
    int16_t RoomExits::*exit;  // the tile is laid while this exit is a wall
    int16_t list;
    TileRow tile;
};
constexpr EdgeTile kEdgeTiles[] = {
    {&RoomExits::left, 1, T(11, 0, 30)},
    {&RoomExits::right, 1, T(12, 981, 30)},
    {&RoomExits::up, 1, T(10, 410, 0)},
    {nullptr, 2, T(13, 0, 390)},  // always
    {&RoomExits::down, 2, T(14, 410, 410)},
};

// The floor, the back wall with its two niches, the front wall with its two.
constexpr BoxRow kFrame[] = {
    B(0, 104, 0, 48, 0),   B(0, 104, 0, 15, 1000), B(12, 26, 12, 15, 0), B(76, 89, 12, 15, 0),
    B(0, 104, 42, 48, 1000), B(9, 25, 42, 44, 0),  B(76, 92, 42, 44, 0),
};

// Five steps of stairs: columns and height, over the rows of their kind.
struct Step {
    int16_t x0, x1, height;
};
constexpr int16_t kRisingRows[] = {12, 43};
constexpr int16_t kSinkingRows[] = {14, 43};
constexpr Step kRisingRight[] = {{74, 79, 10}, {79, 84, 25}, {84, 89, 43}, {89, 94, 60}, {94, 100, 75}};
constexpr Step kRisingLeft[] = {{22, 26, 10}, {17, 22, 25}, {12, 17, 43}, {7, 12, 60}, {0, 7, 75}};
constexpr Step kSinkingLeft[] = {{23, 26, -15}, {19, 23, -30}, {15, 19, -45}, {10, 15, -60}, {5, 10, -75}};
constexpr Step kSinkingRight[] = {{74, 79, -15}, {79, 84, -30}, {84, 89, -45}, {89, 92, -60}, {93, 98, -75}};

// The stairs by the side's exit word, in the order they are tried; sinking
// stairs close their niche first and wall in their corner after.
struct StairsRow {
    int16_t RoomExits::*side;
    int16_t exit;
    std::span<const Step> steps;
    std::span<const int16_t, 2> rows;
    bool walled;
    BoxRow niche, corner;
};
constexpr StairsRow kStairs[] = {
    {&RoomExits::right, kStairsUp, kRisingRight, kRisingRows, false, {}, {}},
    {&RoomExits::left, kStairsUp, kRisingLeft, kRisingRows, false, {}, {}},
    {&RoomExits::left, kStairsDown, kSinkingLeft, kSinkingRows, true, B(12, 26, 12, 15, 1000), B(0, 11, 0, 18, 1000)},
    {&RoomExits::right, kStairsDown, kSinkingRight, kSinkingRows, true, B(76, 89, 12, 15, 1000),
     B(90, 104, 0, 18, 1000)},
};

void AddBox(const BoxRow& b) { modMAP::AddHeightBox(b.x0, b.x1, b.y0, b.y1, b.height); }
void AddStairs(const StairsRow& st) {
    if (st.walled) AddBox(st.niche);
    for (const Step& s : st.steps) modMAP::AddHeightBox(s.x0, s.x1, st.rows[0], st.rows[1], s.height);
    if (st.walled) AddBox(st.corner);
}

// ---- the room pieces ----

// What a room adds around the builder: tiles and props before it, height
// boxes and front tiles after it, and the words it sets.
struct Piece {
    std::array<PropRow, 1> props{};
    std::array<TileRow, 1> before{};  // back tiles
    std::array<BoxRow, 2> boxes{};
    std::array<TileRow, 1> front{};
    RoomFields fields{};
    bool lancerAt8 = false;  // encounter entry 8 becomes the lancer of type 5
};

constexpr RoomFields kSpikes = {.hazardDepth = -130, .hazardInterval = 5};
constexpr int16_t kSpikeFloor = -139;

// clang-format off
constexpr Piece kPieces[] = {
    /* StairsUpLeft */    {.before = {T(15, 0, 0)}, .fields = {.exitGround = 60}, .lancerAt8 = true},
    /* StairsUpRight */   {.before = {T(16, 720, 0)}, .fields = {.exitGround = 60}, .lancerAt8 = true},
    /* StairsDownLeft */  {.before = {T(15, 0, 0)}, .fields = {.pitDepth = -60}, .lancerAt8 = true},
    /* StairsDownRight */ {.before = {T(16, 720, 0)}, .fields = {.pitDepth = -60}, .lancerAt8 = true},
    /* SpikesLeft */      {.before = {T(21, 188, 200)}, .boxes = {B(22, 29, 20, 44, kSpikeFloor)}, .fields = kSpikes,
                           .lancerAt8 = true},
    /* SpikesMiddle */    {.before = {T(22, 450, 200)}, .boxes = {B(47, 55, 20, 44, kSpikeFloor)}, .fields = kSpikes,
                           .lancerAt8 = true},
    /* SpikesRight */     {.before = {T(23, 715, 200)}, .boxes = {B(73, 82, 20, 44, kSpikeFloor)}, .fields = kSpikes,
                           .lancerAt8 = true},
    /* Pit */             {.before = {T(17, 400, 0)}, .boxes = {B(41, 61, 12, 43, -600)}, .fields = {.pitDepth = -300},
                           .lancerAt8 = true},
    /* WalledPit */       {.before = {T(17, 400, 0)}, .boxes = {B(41, 53, 12, 43, 1000), B(53, 61, 12, 43, -600)},
                           .fields = {.pitDepth = -300}, .lancerAt8 = true},
    /* UpDoor */          {.before = {T(18, 412, 0)}},
    /* DownDoor */        {.front = {T(19, 412, 405)}},
    /* Switch */          {.before = {T(20, 430, 241)}},
    /* Pedestal */        {.props = {PropOut(1, 1, {560, 0, 750, 166}, 420, 213, 163)}, .boxes = {B(40, 62, 21, 33, 1000)}},
};
// clang-format on

const Piece& PieceOf(PieceKind k) { return kPieces[static_cast<size_t>(k) - 1]; }

void AddPiecesBefore(std::span<const PieceKind> pieces) {
    for (PieceKind k : pieces)
        if (k != PieceKind::None) MapFrame::AddRoomGeometry(PieceOf(k).props, PieceOf(k).before, {}, {});
}
void AddPiecesAfter(std::span<const PieceKind> pieces) {
    for (PieceKind k : pieces)
        if (k != PieceKind::None) MapFrame::AddRoomGeometry({}, {}, PieceOf(k).front, PieceOf(k).boxes);
}

// ---- the floors ----

// One region's encounters: entry k of the table at k + 1.
using Encounters = std::array<EncounterRow, 9>;

// clang-format off
constexpr Encounters kFloor1A = {{{1, 1, 2, 35}, {2, 3, 1, 12}, {3, 4, 1, 4}, {4, 5, 1, 12}, {5, 6, 1, 4},
                                  {6, 3, 1, 13}, {7, 5, 1, 4}, {8, 9, 1, 14}, {9, 15, 1, 2, 8}}};
constexpr Encounters kFloor1B = {{{1, 1, 2, 35}, {2, 3, 1, 14}, {3, 4, 1, 2}, {4, 5, 1, 14}, {5, 6, 1, 2},
                                  {6, 7, 1, 15}, {7, 8, 1, 2}, {8, 9, 1, 14}, {9, 15, 1, 2, 8}}};
constexpr Encounters kFloor2A = {{{1, 1, 2, 30}, {2, 3, 1, 11}, {3, 4, 1, 7}, {4, 5, 1, 11}, {5, 6, 1, 7},
                                  {6, 7, 1, 12}, {7, 8, 1, 6}, {8, 9, 1, 14, 8}, {9, 15, 1, 2, 8}}};
constexpr Encounters kFloor2B = {{{1, 0, 2, 30}, {2, 3, 1, 13}, {3, 4, 1, 4}, {4, 5, 1, 13}, {5, 6, 1, 5},
                                  {6, 7, 1, 14}, {7, 8, 1, 5}, {8, 9, 1, 14}, {9, 15, 1, 2, 8}}};
constexpr Encounters kFloor3A = {{{1, 1, 2, 10}, {2, 3, 1, 15}, {3, 4, 1, 9}, {4, 5, 1, 15}, {5, 6, 1, 9},
                                  {6, 7, 1, 15}, {7, 8, 1, 8}, {8, 9, 1, 15, 6}, {9, 15, 1, 5, 6}}};
constexpr Encounters kFloor3B = {{{1, 1, 2, 10}, {2, 3, 1, 18}, {3, 4, 1, 6}, {4, 5, 1, 18}, {5, 6, 1, 6},
                                  {6, 7, 1, 19}, {7, 8, 1, 5}, {8, 9, 1, 14, 8}, {9, 15, 1, 5, 8}}};
// clang-format on

constexpr MapFrame::RoomDefaults Defaults(const char* title, int16_t badgeX, int16_t refill) {
    return {.title = title,
            .labelX = 0,
            .labelY = 160,
            .badgeX = badgeX,
            .badgeRow = 240,
            .bgm = "sinTI",
            .outdoorLight = 0,
            .look = 24,
            .backdrop = "ZI-sinI1.vbg",
            .layer1 = "SH-sinI4.vbn",
            .layer2 = "ZI-sinI2.vbg",
            .surface = "",
            .nearForeground = 0,
            .mirror = 0,
            .waterLevel = -900,
            .hazardDepth = -600,
            .maxEnemies = 3,
            .enemyRefill = refill,
            .encounterCount = 9,
            .respawnDelay = 18};
}

constexpr const char* kLowerLayer = "ZI-sinI3.vbg";
constexpr RoomFields kQuiet = {.maxEnemies = 0, .enemyRefill = 0};

using P = PieceKind;
constexpr TempleRoom R(int16_t x, int16_t y, int16_t u, int16_t d, int16_t l, int16_t r,
                       std::array<PieceKind, 3> pieces = {}, RoomFields fields = {},
                       std::span<const EncounterRow> encounters = {}) {
    return {{x, y, u, d, l, r, fields}, pieces, encounters};
}

// The switch room's own arena monster; the guardian's escort, and the
// rematch's lich late in the story.
constexpr EncounterRow kSwitchRoomEncounter[] = {{1, 19, 1, 100}};
constexpr EncounterRow kGuardianEscort[] = {{1, 17, 1, 101}};
constexpr EncounterRow kRematchEscort[] = {{1, 23, 1, 101}};
constexpr RoomFields Lower() { return {.layer2 = kLowerLayer}; }

// clang-format off
// room, exits up, down, left, right (a locked door or the switch's passage
// as while it is closed), pieces, fields besides the defaults
constexpr TempleRoom kFloor1Rooms[] = {
    R(1, 1, 0, 1, 0, 1),
    R(2, 1, 0, 0, 1, 1, {P::SpikesRight}),
    R(3, 1, 0, 0, 1, 0, {P::Switch}, {.maxEnemies = 2, .enemyRefill = 1, .encounterCount = 1, .respawnDelay = 30,
                                      .arenaLock = 1}, kSwitchRoomEncounter),
    R(4, 1, 0, 4, 0, 1, {P::DownDoor}),
    R(5, 1, 4, 0, 1, 1, {P::WalledPit}),
    R(6, 1, 0, 1, 1, 0),
    R(1, 2, 4, 0, 0, 1, {P::UpDoor}),
    R(2, 2, 0, 1, 1, 0),
    R(3, 2, 0, 0, 5, 1, {P::StairsDownLeft}),
    R(4, 2, 1, 0, 1, 0, {}, kQuiet),
    R(5, 2, 0, 1, 0, 1),
    R(6, 2, 1, 0, 1, 0),
    R(1, 3, 0, 1, 0, 1),
    R(2, 3, 1, 1, 1, 0),
    R(3, 3, 0, 1, 0, 1),
    R(4, 3, 0, 0, 1, 1),
    R(5, 3, 1, 1, 1, 1),
    R(6, 3, 0, 0, 1, 4, {P::StairsUpRight}),
    R(1, 4, 1, 1, 0, 0),
    R(2, 4, 1, 0, 0, 0),
    R(3, 4, 1, 4, 0, 1, {P::DownDoor}),
    R(4, 4, 0, 1, 1, 0),
    R(5, 4, 1, 0, 0, 1),
    R(6, 4, 0, 1, 1, 0),
    R(1, 5, 1, 0, 0, 1),
    R(2, 5, 0, 0, 1, 1, {P::SpikesMiddle}),
    R(3, 5, 1, 0, 1, 0),
    R(4, 5, 1, 0, 0, 0),
    R(5, 5, 0, 0, 5, 1, {P::StairsDownLeft}),
    R(6, 5, 1, 0, 1, 0),
};

constexpr TempleRoom kFloor2Rooms[] = {
    R(1, 1, 0, 1, 0, 1),
    R(2, 1, 0, 0, 1, 1),
    R(3, 1, 0, 1, 1, 0),
    R(4, 1, 0, 1, 0, 1),
    R(5, 1, 0, 0, 1, 1),
    R(6, 1, 0, 1, 1, 0),
    R(1, 2, 1, 1, 0, 1),
    R(2, 2, 0, 0, 1, 4, {P::StairsUpRight}),
    R(3, 2, 1, 0, 0, 0),
    R(4, 2, 1, 0, 0, 1),
    R(5, 2, 0, 1, 1, 1),
    R(6, 2, 1, 0, 1, 0),
    R(1, 3, 1, 1, 0, 1),
    R(2, 3, 0, 0, 1, 1, {P::SpikesMiddle}),
    R(3, 3, 0, 0, 1, 5, {P::StairsDownRight}, Lower()),
    R(4, 3, 0, 1, 0, 1),
    R(5, 3, 1, 0, 1, 1, {P::SpikesMiddle}),
    R(6, 3, 0, 1, 1, 0),
    R(1, 4, 1, 1, 0, 0),
    R(2, 4, 0, 1, 0, 0),
    R(3, 4, 0, 1, 0, 1),
    R(4, 4, 1, 0, 1, 1),
    R(5, 4, 0, 0, 1, 5, {P::StairsDownRight}, Lower()),
    R(6, 4, 1, 1, 0, 0),
    R(1, 5, 1, 0, 0, 1),
    R(2, 5, 1, 0, 1, 0),
    R(3, 5, 1, 0, 0, 1),
    R(4, 5, 0, 0, 1, 4, {P::StairsUpRight}),
    R(5, 5, 4, 0, 0, 1, {P::Pit}, Lower()),
    R(6, 5, 1, 0, 1, 0),
};

constexpr TempleRoom kFloor3Rooms[] = {
    R(1, 1, 0, 1, 0, 1),
    R(2, 1, 0, 0, 1, 1),
    R(3, 1, 0, 1, 1, 0),
    R(4, 1, 0, 0, 0, 1),
    R(5, 1, 0, 0, 1, 1, {P::SpikesLeft}),
    R(6, 1, 0, 1, 1, 0),
    R(1, 2, 1, 0, 0, 1),
    R(2, 2, 0, 0, 1, 0),
    R(3, 2, 1, 1, 0, 1, {}, kQuiet),
    R(4, 2, 0, 0, 1, 1, {P::SpikesRight}),
    R(5, 2, 0, 1, 1, 0),
    R(6, 2, 1, 1, 0, 0),
    R(1, 3, 0, 1, 0, 1),
    R(2, 3, 0, 0, 1, 1, {P::SpikesLeft, P::SpikesMiddle, P::SpikesRight}),
    R(3, 3, 1, 0, 1, 0),
    R(4, 3, 0, 0, 4, 1, {P::StairsUpLeft}, Lower()),
    R(5, 3, 1, 0, 1, 1),
    R(6, 3, 1, 0, 1, 0),
    R(1, 4, 1, 4, 0, 0, {P::DownDoor}),
    R(2, 4, 0, 1, 0, 1, {}, {.bossType = 18, .maxEnemies = 3, .enemyRefill = 3, .encounterCount = 1,
                             .respawnDelay = 500}, kGuardianEscort),
    R(3, 4, 0, 0, 1, 0, {P::Pedestal}, {.maxEnemies = 0, .enemyRefill = 0, .outdoorLight = 2}),
    R(4, 4, 0, 1, 0, 1),
    R(5, 4, 0, 1, 1, 0),
    R(6, 4, 0, 1, 4, 0, {P::StairsUpLeft}, Lower()),
    R(1, 5, 1, 0, 0, 1, {P::SpikesMiddle}),
    R(2, 5, 4, 0, 1, 0, {P::UpDoor}),
    R(3, 5, 0, 0, 0, 1),
    R(4, 5, 1, 0, 1, 0),
    R(5, 5, 1, 0, 0, 1),
    R(6, 5, 1, 0, 1, 0),
};
// clang-format on

constexpr RoomAt kNoSpot = {0, 0};

struct FloorTable {
    int16_t map;
    MapFrame::RoomDefaults defaults;
    // Region A: x from minX, y from yFrom to yTo; the rest is region B.
    int16_t minX, yFrom, yTo;
    const Encounters* regionA;
    const Encounters* regionB;
    std::span<const TempleRoom> rooms;
    RoomAt healingSpot;
};

const FloorTable kFloorTables[] = {
    {24, Defaults("地の神殿　地下1階", 0, 3), 3, 1, 2, &kFloor1A, &kFloor1B, kFloor1Rooms, {4, 2}},
    {25, Defaults("地の神殿　地下2階", 64, 3), 2, 4, 15, &kFloor2A, &kFloor2B, kFloor2Rooms, kNoSpot},
    {26, Defaults("地の神殿　地下3階", 128, 4), 3, 4, 15, &kFloor3A, &kFloor3B, kFloor3Rooms, {3, 2}},
};

constexpr int16_t kLancerType = 5, kLancerEntry = 8;
constexpr size_t kGuardianSeenFlag = 79, kLateFlag = 73;

// Keys lie in their rooms until taken; the first build's items once.
struct ItemRow {
    int16_t map, x, y;
    int16_t itemClass, number;
    int16_t itemX, itemY;
    int16_t flag;  // the story flag the pickup sets; 0: the item has none
};
constexpr int16_t kKeyClass = 17, kKeyNumber = 11;
constexpr ItemRow kKeys[] = {
    {24, 4, 5, kKeyClass, kKeyNumber, 440, 300, 102}, {24, 2, 4, kKeyClass, kKeyNumber, 440, 300, 100},
    {25, 3, 2, kKeyClass, kKeyNumber, 500, 220, 101}, {25, 4, 2, kKeyClass, kKeyNumber, 440, 300, 103},
    {26, 2, 2, kKeyClass, kKeyNumber, 440, 300, 104},
};
constexpr ItemRow kFirstBuildItems[] = {
    {25, 5, 5, 1, 9, 300, 300, 112},
    {25, 2, 4, 15, 8, 500, 220, 0},
    {26, 4, 1, 5, 3, 512, 280, 0},
    {26, 3, 5, 17, 15, 512, 280, 0},
};

void PlaceItem(const ItemRow& i) {
    modMAP::RoomRecord& room = modMAP::RoomGrid[i.x][i.y];
    room.ItemClass = i.itemClass;
    room.ItemNumber = i.number;
    room.ItemX = i.itemX;
    room.ItemY = i.itemY;
    if (i.flag != 0) room.ItemFlag = i.flag;
}

const FloorTable* FindFloorTable(int16_t map) {
    for (const FloorTable& f : kFloorTables)
        if (f.map == map) return &f;
    return nullptr;
}

// A door or the switch's passage in its room: while closed the row as it
// stands; once open, its exit as the lock gives it and none of the room's
// pieces.
void ApplyLock(const LockRow& lock, int16_t map, TempleRoom& r) {
    if (lock.map != map || lock.x != r.row.x || lock.y != r.row.y) return;
    if (hensu::StoryFlags[static_cast<size_t>(lock.flag)] == 0) return;
    if (lock.way == Way::Up) r.row.up = lock.openExit;
    if (lock.way == Way::Down) r.row.down = lock.openExit;
    r.pieces = {};
}

void BuildOne(int16_t map, TempleRoom r) {
    for (const LockRow& lock : kDoors) ApplyLock(lock, map, r);
    for (const LockRow& lock : kSwitchLocks) ApplyLock(lock, map, r);
    MapFrame::BuildRoomRow(r.row);
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    MapFrame::SetEncounters(room, r.encounters);
    for (PieceKind k : r.pieces) {
        if (k == PieceKind::None) continue;
        MapFrame::SetRoomFields(room, PieceOf(k).fields);
        if (PieceOf(k).lancerAt8) room.EncounterType[kLancerEntry] = kLancerType;
    }
    AddPiecesBefore(r.pieces);
    BuildRoom();
    AddPiecesAfter(r.pieces);
}

// The guardian's room waits for its scene until it has played; late in the
// story it holds the rematch, refilled on the next entry after every build.
void BuildGuardianRoom() {
    modMAP::RoomRecord& room = modMAP::RoomGrid[kGuardianRoom.x][kGuardianRoom.y];
    if (hensu::StoryFlags[kGuardianSeenFlag] == 0) room.AutoEvent = 1;
    if (hensu::StoryFlags[kLateFlag] <= 0) return;
    room.BossType = 24;
    MapFrame::SetEncounters(room, kRematchEscort);
    room.RespawnDelay = 15;
    room.RespawnTimer = 0;
    room.MaxEnemies = 3;
    room.EnemyRefill = 3;
    room.EncounterCount = 1;
}

}  // namespace

void BuildFloor(int16_t map, MapFrame::MapState state) {
    const FloorTable* f = FindFloorTable(map);
    if (!f) return;
    MapFrame::StartMapBuild(map, state);

    for (int x = 0; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y) {
            modMAP::RoomRecord& room = modMAP::RoomGrid[x][y];
            MapFrame::SetRoomDefaults(room, f->defaults);
            const bool a = x >= f->minX && y >= f->yFrom && y <= f->yTo;
            MapFrame::SetEncounters(room, *(a ? f->regionA : f->regionB));
        }

    for (const TempleRoom& r : f->rooms) BuildOne(map, r);
    if (map == 26) BuildGuardianRoom();

    for (const ItemRow& k : kKeys)
        if (k.map == map && hensu::StoryFlags[static_cast<size_t>(k.flag)] == 0) PlaceItem(k);

    if (modMAP::ApplyEnemyLevelRule(map, MapFrame::LeaderLevel()))
        for (const ItemRow& i : kFirstBuildItems)
            if (i.map == map) PlaceItem(i);

    if (f->healingSpot.x != 0) {
        int16_t x = f->healingSpot.x, y = f->healingSpot.y;
        modMAP::SetRoomHealingSpot(x, y);
    }
}

void BuildMap24() { BuildFloor(24); }
void BuildMap25() { BuildFloor(25); }
void BuildMap26() { BuildFloor(26); }

void BuildRoom() {
    const modMAP::RoomRecord& room = modMAP::BuildRoom();
    const RoomExits e = {room.ExitUp, room.ExitDown, room.ExitLeft, room.ExitRight};

    for (const EdgeTile& t : kEdgeTiles)
        if (!t.exit || e.*t.exit == kWall) modMAP::AddTilePresetA(t.list, t.tile.type, t.tile.x, t.tile.y);

    for (const BoxRow& b : kFrame) AddBox(b);
    for (const StairsRow& st : kStairs)
        if (e.*st.side == st.exit) AddStairs(st);
    // The back and front doorways: open to the edge only where the exit is.
    modMAP::AddHeightBox(43, 59, e.up == kOpen ? 0 : 12, 15, 0);
    modMAP::AddHeightBox(43, 59, 42, e.down == kOpen ? 48 : 44, 0);
    if (e.left != kOpen) modMAP::AddHeightBox(0, 6, 0, 48, 1000);
    if (e.right != kOpen) modMAP::AddHeightBox(96, 104, 0, 48, 1000);
}

}  // namespace dataMAP_TI
