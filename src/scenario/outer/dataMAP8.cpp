// The wasteland: the dispatcher, the monster table as rows, the defaults and
// the five encounter variants, the exit grid as the rows of its table, the
// room builder's walls and corner pillars as rules, the decorations by room,
// the first build's items and the healing spots.
#include "scenario/outer/dataMAP8.h"

#include <array>
#include <cstdint>
#include <span>

#include "field/modMAP.h"
#include "platform/Basic.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/outer/dataMAP4.h"

namespace dataMAP8 {

namespace {

constexpr int16_t kMapNumber = 8;
constexpr int16_t kSize = 10;

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::PropRow;
using MapFrame::T;
using MapFrame::TileRow;
using MapFrame::TypeRow;
using modMAP::RoomRecord;

// ---- the monster table ----

constexpr int16_t kHighestType = 15;
constexpr std::array<int16_t, 6> kJelly = {44, 28, 64, 12, 14, 64};
constexpr std::array<int16_t, 6> kGoblin = {64, 35, 80, 25, 22, 64};
constexpr std::array<int16_t, 5> kGrowth = {25, 25, 25, 25, 50};
constexpr std::array<int16_t, 5> kGoblinGrowth = {50, 25, 25, 50, 50};
constexpr std::array<int16_t, 5> kScorpionGrowth = {25, 15, 25, 25, 50};

// Besides its defaults: no resistances, element 0 unless given, think range
// 100, spawned away from the leader unless given.
const TypeRow kTypes[] = {
    {5,
     {.name = "アイアンジェリー", .key = "zjfh", .key2 = "zjfi", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 25, .bonusBase = 4, .base = {15, 18, 15, 21, 80},
      .growth = kGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 1, 70}, {2, 2, 40}}}, .statBonus = 25,
      .blink = 2}},
    {6,
     {.name = "ポイゾンジェリー", .key = "zjfh", .key2 = "zjfh", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 25, .bonusBase = 3, .base = {20, 15, 15, 15, 150},
      .growth = kGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 2, 50}, {2, 2, 40}}}, .statBonus = 25}},
    {7,
     {.name = "ゴブリン", .key = "zgob", .key2 = "zgob", .sizes = kGoblin, .levelOffset = -3, .thinkRange = 100,
      .expBase = 4, .moneyBase = 50, .bonusBase = 4, .base = {20, 15, 20, 20, 270}, .growth = kGoblinGrowth,
      .drops = {{{6, 2, 40}, {16, 5, 40}, {6, 3, 20}, {2, 5, 30}}}, .weaponKey = "WH02", .drawStyle = 1,
      .statBonus = 25}},
    {8,
     {.name = "ゴブリン", .key = "zgob", .key2 = "zgoc", .sizes = kGoblin, .levelOffset = -3, .thinkRange = 100,
      .expBase = 4, .moneyBase = 50, .bonusBase = 4, .base = {22, 15, 20, 15, 270}, .growth = kGoblinGrowth,
      .drops = {{{6, 2, 30}, {16, 5, 50}, {6, 4, 25}, {2, 5, 35}}}, .weaponKey = "WH02", .drawStyle = 1,
      .statBonus = 25}},
    {9,
     {.name = "スコーピオン", .key = "zscc", .key2 = "zscc", .sizes = {50, 28, 64, 20, 17, 60},
      .knockbackResist = 0.9f, .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 5, .bonusBase = 1,
      .base = {20, 5, 15, 15, 200}, .growth = kScorpionGrowth,
      .drops = {{{15, 2, 40}, {15, 1, 50}, {8, 5, 30}, {}, {13, 7, 30}}}, .statBonus = 25,
      .elementRates = {0.5f, 0.5f, 1.5f, 0.5f, 0.2f, 0.5f, 0.5f}}},
    {10,
     {.name = "スコーピオンタンク", .key = "zsco", .key2 = "zsco", .sizes = {50, 28, 64, 30, 20, 80},
      .knockbackResist = 0.8f, .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 8, .bonusBase = 1,
      .base = {18, 5, 15, 22, 240}, .growth = kScorpionGrowth,
      .drops = {{{15, 2, 50}, {15, 1, 50}, {7, 6, 30}, {13, 7, 5}, {13, 7, 30}}}, .statBonus = 21, .blink = 1,
      .elementRates = {0.5f, 0.5f, 1.5f, 1.0f, 0.5f, 1.0f, 1.0f}}},
    {11,
     {.name = "アント", .key = "zant", .key2 = "zanc", .sizes = {44, 28, 44, 32, 24, 44}, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 30, .bonusBase = 3, .base = {18, 16, 15, 20, 200},
      .growth = kGrowth, .drops = {{{15, 1, 50}, {7, 3, 30}, {7, 12, 25}}}, .statBonus = 22}},
    {12,  // always in the middle of its room
     {.name = "ジャガー", .key = "zjab", .key2 = "zjag", .sizes = {64, 35, 44, 32, 24, 44}, .levelOffset = 0,
      .thinkRange = 100, .expBase = 2, .moneyBase = 5, .bonusBase = 1, .base = {15, 10, 35, 15, 200},
      .growth = kGrowth, .drops = {{{7, 2, 50}, {7, 3, 35}, {7, 12, 25}, {15, 1, 25}}}, .spawnX = 500,
      .spawnY = 250, .statBonus = 25}},
    {15,
     {.name = "ミルメコレオ", .key = "zmil", .key2 = "zmil", .sizes = {120, 35, 64, 62, 34, 64},
      .knockbackResist = 0.5f, .levelOffset = 0, .thinkRange = 100, .expBase = 10, .moneyBase = 100,
      .bonusBase = 10, .base = {22, 20, 20, 20, 250}, .growth = {50, 25, 25, 30, 50},
      .drops = {{{8, 3, 20}, {15, 8, 50}, {8, 6, 20}, {7, 9, 20}}}, .weaponKey = "Wb00", .spawnX = 1000,
      .statBonus = 25, .defaultElement = 4, .blink = 1, .elementRates = {1.0f, 0.6f, 1.0f, 1.0f, 0.8f, 1.0f, 1.0f}}},
};

// ---- every room ----

constexpr MapFrame::RoomDefaults kRoomDefaults = {
    .title = "荒野",
    .labelX = 160,
    .labelY = 208,
    .bgm = "sotoniwa",
    .outdoorLight = 1,
    .look = 7,
    .backdrop = "ZI-for5.vbg",
    .layer2 = "SH-for3.vbn",
    .surface = "cloud.vnn",
    .surfaceScroll = 2.0f,
    .waterLevel = -400,   // below every ground of the map: no water
    .hazardDepth = -600,  // below every ground of the map: no floor damage
    .enemyRefill = 4,
    .respawnDelay = 15,
};

// The encounter variants: type and percent of entries 1 on (no draws).
struct Variant {
    int16_t maxEnemies;
    std::span<const MapFrame::EncounterRow> encounters;
};
constexpr MapFrame::EncounterRow kWest[] = {
    {1, 7, 1, 15}, {2, 8, 1, 15}, {3, 9, 1, 15}, {4, 10, 1, 15}, {5, 15, 1, 11}, {6, 7, 1, 15}, {7, 9, 1, 15},
};
constexpr MapFrame::EncounterRow kVariant0[] = {
    {1, 5, 1, 10}, {2, 6, 1, 10}, {3, 9, 1, 25}, {4, 10, 1, 25}, {5, 11, 1, 15}, {6, 12, 1, 15},
};
constexpr MapFrame::EncounterRow kVariant1[] = {
    {1, 5, 1, 10}, {2, 6, 1, 10}, {3, 9, 1, 20}, {4, 10, 1, 20},
    {5, 11, 1, 10}, {6, 12, 1, 10}, {7, 7, 1, 10}, {8, 9, 1, 11},
};
constexpr MapFrame::EncounterRow kVariant2[] = {
    {1, 9, 1, 20}, {2, 10, 1, 20}, {3, 11, 1, 10}, {4, 12, 1, 10},
    {5, 7, 1, 10}, {6, 8, 1, 10}, {7, 7, 1, 10}, {8, 9, 1, 11},
};
constexpr MapFrame::EncounterRow kVariant3[] = {
    {1, 9, 1, 15}, {2, 10, 1, 15}, {3, 11, 1, 12}, {4, 12, 1, 12}, {5, 7, 1, 10},
    {6, 8, 1, 10}, {7, 7, 1, 10}, {8, 9, 1, 11}, {9, 15, 1, 6},
};
constexpr Variant kVariants[] = {{4, kVariant0}, {3, kVariant1}, {3, kVariant2}, {3, kVariant3}};
// The west strip: columns up to 2, rows from 4; 3 or 4 enemies at a time.
constexpr int16_t kWestLastColumn = 2, kWestFirstRow = 4;

// ---- the exit grid ----

// "U2 D1 R1": each letter's exit and its value, a missing letter 0 (the
// room's place is the grid's).
consteval MapFrame::RoomRow E(const char* s) { return MapFrame::ExitsRow(0, 0, s); }

// clang-format off
// Rows 1 to 10, columns 1 to 10.
constexpr MapFrame::RoomRow kExits[kSize][kSize] = {
    {E("U2 D1 R1"), E("L1 R1"), E("L1 R1"), E("D1 L1 R1"), E("L1 R1"), E("D1 L1 R1"), E("L1 R1"), E("D1 L1 R1"), E("L1 R1"), E("D1 L1")},
    {E("U1 D1"), E("D1 R1"), E("D1 L1 R1"), E("U1 D1 L1 R1"), E("D1 L1 R1"), E("U1 D1 L1 R1"), E("L1"), E("U1 R1"), E("D1 L1 R1"), E("U1 D1 L1")},
    {E("U1 R1"), E("U1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("D1 L1"), E("R1"), E("U1 D1 L1 R1"), E("U1 D1 L1")},
    {E("D1 R1"), E("L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("D1 L1"), E("U1 D1 R1"), E("U1 L1")},
    {E("U1 D1 R1"), E("L1"), E("U1 D1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1"), E("U1 D1 R1"), E("D1 L1")},
    {E("U1 D1"), E("R1"), E("U1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1"), E("U1 R1"), E("U1 D1 L1")},
    {E("U1 D1 R1"), E("D1 L1 R1"), E("L1"), E("U1 D1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("L1"), E("U1 D1")},
    {E("U1 D1 R1"), E("U1 D1 L1"), E("R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 L1"), E("D1 R1"), E("U1 D1 L1 R2")},
    {E("U1 R1"), E("U1 D1 L1 R1"), E("L1"), E("U1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("U1 D1 L1 R1"), E("D1 L1"), E("U1 D1 R1"), E("U1 D1 L1")},
    {E("L2 R1"), E("U1 L1 R1"), E("L1 R1"), E("L1"), E("U1 R1"), E("U1 L1 R1"), E("U1 L1 R1"), E("U1 L1 R1"), E("U1 L1 R1"), E("U1 L1")},
};
// clang-format on

// ---- the room builder ----

// A piece of a room's edge: its tiles and its boxes, each in order.
struct Piece {
    std::array<TileRow, 2> tiles;
    std::array<BoxRow, 2> boxes;
};
constexpr int16_t kWall = 800;
constexpr Piece kBackWall = {{T(28, -60, 0), T(28, 520, -12)}, {B(0, 104, 0, 14, kWall)}};
constexpr Piece kBackLeftPillar = {{T(28, -600, 15)}, {B(0, 10, 0, 14, kWall)}};
constexpr Piece kBackRightPillar = {{T(28, 900, 15)}, {B(92, 104, 0, 12, kWall), B(95, 104, 13, 14, kWall)}};
constexpr Piece kLeftWall = {{T(25, -20, -120), T(25, -20, 100)}, {B(0, 10, 0, 48, kWall)}};
constexpr Piece kRightWall = {{T(26, 880, -120), T(26, 880, 100)}, {B(92, 104, 0, 48, kWall)}};
constexpr Piece kFrontWall = {{T(27, 510, 329), T(27, -50, 329)}, {B(0, 104, 43, 48, kWall)}};
constexpr Piece kFrontLeftPillar = {{T(27, -580, 319)}, {B(0, 10, 43, 48, kWall)}};
constexpr Piece kFrontRightPillar = {{T(27, 900, 319)}, {B(92, 104, 43, 48, kWall)}};

void AddPiece(int16_t layer, const Piece& p) {
    for (const TileRow& t : p.tiles)
        if (t.how != TileRow::How::None) modMAP::AddTilePresetA(layer, t.type, t.x, t.y);
    for (const BoxRow& b : p.boxes)
        if (b.used) modMAP::AddHeightBox(b.x0, b.x1, b.y0, b.y1, b.height);
}

using Exit = int16_t RoomRecord::*;

// An edge of the room (its back or front) with the pillars at its two ends.
struct Edge {
    Exit exit;        // the edge's own exit
    int dy;           // toward the room beyond the edge
    int16_t layer;    // 1 behind the actors, 2 in front
    const Piece* wall;
    const Piece* leftPillar;
    const Piece* rightPillar;
};
constexpr Edge kBack = {&RoomRecord::ExitUp, -1, 1, &kBackWall, &kBackLeftPillar, &kBackRightPillar};
constexpr Edge kFront = {&RoomRecord::ExitDown, 1, 2, &kFrontWall, &kFrontLeftPillar, &kFrontRightPillar};

const RoomRecord& Neighbour(int x, int y) {
    // The grid reaches one room beyond every side of the extent.
    return modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// The edge's wall when its exit is closed; otherwise, at each end whose
// side is open, a pillar unless the four rooms around that corner join in a
// ring: the side room's exit across the edge and the room beyond's exit to
// that side both open.
void AddEdge(int x, int y, const Edge& e) {
    const RoomRecord& room = Neighbour(x, y);
    if (room.*e.exit == 0) {
        AddPiece(e.layer, *e.wall);
        return;
    }
    struct Side {
        Exit exit;
        int dx;
        const Piece* pillar;
    };
    const Side sides[] = {{&RoomRecord::ExitLeft, -1, e.leftPillar}, {&RoomRecord::ExitRight, 1, e.rightPillar}};
    for (const Side& s : sides) {
        if (room.*s.exit <= 0) continue;
        const bool ring = Neighbour(x + s.dx, y).*e.exit != 0 && Neighbour(x, y + e.dy).*s.exit != 0;
        if (!ring) AddPiece(e.layer, *s.pillar);
    }
}

// ---- the decorations ----

constexpr MapFrame::Rect kRock = {512, 150, 850, 326};
constexpr MapFrame::Rect kDeadTree = {0, 512, 100, 660};
constexpr TileRow WastelandTile(int16_t x, int16_t y) { return MapFrame::P(2, kRock, x, y); }
constexpr PropRow WastelandProp(int16_t i, int16_t x, int16_t y, int16_t drawY) {
    return MapFrame::PropOut(i, 2, kDeadTree, x, y, drawY);
}
constexpr MapFrame::Rect kGateSide = {200, 512, 380, 840};

// Before BuildRoom: back tiles; after it: props, front tiles, boxes.
struct Decoration {
    char name;
    std::array<TileRow, 5> before;
    std::array<PropRow, 2> props;
    std::array<TileRow, 1> front;
    std::array<BoxRow, 2> boxes;
};
// clang-format off
constexpr Decoration kDecorations[] = {
    {'a', {WastelandTile(0, -30), WastelandTile(300, 0), WastelandTile(200, 60), WastelandTile(600, -10),
           WastelandTile(420, 20)}, {}, {}, {}},
    {'b', {WastelandTile(300, 230)}, {}, {}, {}},
    {'c', {WastelandTile(350, 280)}, {}, {}, {}},
    {'d', {WastelandTile(250, 230)}, {}, {}, {}},
    {'e', {WastelandTile(350, 250)}, {}, {}, {}},
    {'t', {}, {WastelandProp(1, 350, 290, 200), WastelandProp(2, 650, 290, 200)}, {},
     {B(36, 45, 30, 33, 90), B(66, 75, 30, 33, 90)}},  // two dead trees
    {'u', {}, {WastelandProp(1, 350, 290, 200), WastelandProp(2, 650, 290, 200)},
     {MapFrame::P(2, kGateSide, 330, 380)},
     {B(36, 45, 30, 33, 90), B(66, 75, 30, 33, 90)}},
    {'g', {MapFrame::P(2, {512, 512, 1024, 1024}, 512, 0)},  // the way into the fire temple
     {MapFrame::PropOut(1, 2, kGateSide, 330, 295, 5), WastelandProp(2, 650, 290, 200)}, {},
     {B(34, 48, 30, 33, kWall), B(66, 75, 30, 33, 90)}},
};
// clang-format on

struct DecoratedRoom {
    int16_t x, y;
    char decoration;
};
constexpr DecoratedRoom kDecoratedRooms[] = {
    {1, 1, 'a'}, {2, 1, 'b'}, {7, 1, 'c'}, {9, 3, 'd'},
    {5, 4, 'e'}, {3, 6, 'e'}, {7, 6, 'e'}, {5, 8, 'e'},
    {9, 6, 't'}, {9, 7, 't'}, {9, 8, 't'}, {9, 9, 't'}, {9, 10, 't'}, {10, 6, 't'}, {10, 9, 't'}, {10, 10, 't'},
    {10, 7, 'u'},
    {10, 8, 'g'},
};

const Decoration* DecorationOf(int16_t x, int16_t y) {
    for (const DecoratedRoom& r : kDecoratedRooms) {
        if (r.x != x || r.y != y) continue;
        for (const Decoration& d : kDecorations)
            if (d.name == r.decoration) return &d;
    }
    return nullptr;
}

// ---- the items ----

// Wound salves, antidotes and eye drops once their rooms are cleared, in
// that order; then the books and the return ring lying in theirs.
using modMAP::SetRoomItem1;
using modMAP::SetRoomItem2;
using modMAP::SetRoomItem3;
constexpr MapFrame::ClearedItemRow kClearedItems[] = {
    {3, 1, SetRoomItem1}, {7, 1, SetRoomItem1}, {5, 2, SetRoomItem1},  {2, 4, SetRoomItem1},
    {3, 8, SetRoomItem1}, {10, 4, SetRoomItem1}, {7, 9, SetRoomItem1}, {2, 2, SetRoomItem2},
    {2, 6, SetRoomItem2}, {8, 3, SetRoomItem2},  {9, 7, SetRoomItem2}, {10, 10, SetRoomItem2},
    {7, 2, SetRoomItem3}, {3, 9, SetRoomItem3},
};
constexpr MapFrame::LyingItemRow kLyingItems[] = {
    {5, 4, 17, 16, 500, 220},   // liv's technique book
    {7, 5, 17, 17, 500, 220},   // ril's
    {6, 8, 17, 14, 500, 220},   // mor's
    {10, 1, 17, 15, 500, 220},  // cro's
    {4, 10, 15, 7, 500, 220},   // the return ring
};
struct RoomAt {
    int16_t x, y;
};
constexpr RoomAt kHealingSpots[] = {{1, 1}, {5, 6}, {1, 10}};

constexpr int16_t kWayInX = 1, kWayInY = 1;

}  // namespace

void SetNextRoomExits(int16_t up, int16_t left, int16_t down, int16_t right) {
    ++modMAP::BuildCursorX;
    RoomRecord& room = modMAP::BuildRoom();
    room.ExitUp = up;
    room.ExitLeft = left;
    room.ExitDown = down;
    room.ExitRight = right;
}

void BuildRoom() {
    const int x = modMAP::BuildCursorX, y = modMAP::BuildCursorY;
    modMAP::AddHeightBox(0, 104, 0, 48, 0);  // the level floor
    AddEdge(x, y, kBack);
    const RoomRecord& room = Neighbour(x, y);
    if (room.ExitLeft == 0) AddPiece(1, kLeftWall);
    if (room.ExitRight == 0) AddPiece(1, kRightWall);
    AddEdge(x, y, kFront);
}

void AddWastelandTile(int16_t x, int16_t y) {
    const TileRow t[] = {WastelandTile(x, y)};
    MapFrame::AddRoomGeometry({}, t, {}, {});
}

void PutWastelandProp(int16_t i, int16_t x, int16_t y, int16_t drawY) {
    const PropRow p[] = {WastelandProp(i, x, y, drawY)};
    MapFrame::AddRoomGeometry(p, {}, {}, {});
}

void SetMapMonsters() {
    MapFrame::ClearFirstDrops();
    MapFrame::SetPetTypes();
    MapFrame::SetTypeRows(kTypes);
    MapFrame::ScaleByDifficulty(kHighestType);
}

void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);
    for (int x = 0; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y) {
            RoomRecord& room = modMAP::RoomGrid[x][y];
            MapFrame::SetRoomDefaults(room, kRoomDefaults);
            Variant v;
            if (x <= kWestLastColumn && y >= kWestFirstRow) {
                v = {vb::Int(vb::Rnd() * 2) != 0 ? int16_t{4} : int16_t{3}, kWest};
            } else {
                v = kVariants[static_cast<size_t>(vb::Int(vb::Rnd() * 4)) % std::size(kVariants)];
            }
            room.MaxEnemies = v.maxEnemies;
            room.EncounterCount = static_cast<int16_t>(v.encounters.size());
            MapFrame::SetEncounters(room, v.encounters);
        }

    for (int16_t y = 1; y <= kSize; ++y) {
        modMAP::BuildCursorX = 0;
        modMAP::BuildCursorY = y;
        for (const MapFrame::RoomRow& e : kExits[y - 1]) SetNextRoomExits(e.up, e.left, e.down, e.right);
    }
    modMAP::RoomGrid[kWayInX][kWayInY].AutoEvent = 1;

    for (int16_t y = 1; y <= modMAP::MapMaxY; ++y)
        for (int16_t x = 1; x <= modMAP::MapMaxX; ++x) {
            modMAP::BuildCursorX = x;
            modMAP::BuildCursorY = y;
            const Decoration* d = DecorationOf(x, y);
            if (d) MapFrame::AddRoomGeometry({}, d->before, {}, {});
            BuildRoom();
            if (d) MapFrame::AddRoomGeometry(d->props, {}, d->front, d->boxes);
        }

    if (modMAP::ApplyEnemyLevelRule(kMapNumber, MapFrame::LeaderLevel())) {
        MapFrame::PlaceClearedItems(kClearedItems);
        MapFrame::PlaceLyingItems(kLyingItems);
    }

    for (const RoomAt& r : kHealingSpots) {
        int16_t x = r.x, y = r.y;
        modMAP::SetRoomHealingSpot(x, y);
    }
}

void MapEvent(int16_t& trigger) {
    (void)trigger;  // any trigger
    MapFrame::RunChapterScenes(kWayInX, kWayInY, dataMAP4::kTurnBacksBeforeChapter6);
}

}  // namespace dataMAP8
