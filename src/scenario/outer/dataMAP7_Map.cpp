// The coast's monster table and rooms: the pets and the coast's monsters as
// rows; the defaults and encounter lists of the shore and of the inland
// rows; the room template as an ordered table of pieces by side, exit and
// variant; the 30 rooms with their variants and their own geometry; the
// first build's items and the healing spot.
#include <array>
#include <cstdint>
#include <span>

#include "field/modMAP.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/outer/dataMAP7.h"

namespace dataMAP7 {

namespace {

constexpr int16_t kMapNumber = 7;

using MapFrame::LeaderLevel;

// ---- the monster table ----

constexpr int16_t kHighestType = 14;
constexpr std::array<int16_t, 6> kJelly = {44, 28, 64, 12, 14, 64};
constexpr std::array<int16_t, 6> kGoblin = {64, 35, 80, 25, 22, 64};
constexpr std::array<int16_t, 6> kSeaHorse = {64, 48, 64, 32, 24, 64};
constexpr std::array<int16_t, 5> kGrowth = {25, 25, 25, 25, 50};
constexpr std::array<int16_t, 5> kGoblinGrowth = {50, 25, 25, 50, 50};
constexpr std::array<int16_t, 5> kWaterproof = {0, 100, 100, 100, 100};

// Every row: think range 100, spawned away from the leader.
using MapFrame::TypeRow;

// clang-format off
const TypeRow kTypes[] = {
    {5, {.name = "スカイジェリー", .key = "zjfh", .key2 = "zjfk", .sizes = kJelly, .levelOffset = -3, .thinkRange = 100,
         .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {18, 10, 10, 15, 120}, .growth = kGrowth,
         .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 3, 5}, {2, 2, 40}}}, .statBonus = 25}},
    {6, {.name = "ブラッドジェリー", .key = "zjfh", .key2 = "zjfi", .sizes = kJelly, .levelOffset = -3, .thinkRange = 100,
         .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 10, 10, 18, 120}, .growth = kGrowth,
         .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 1, 25}, {2, 2, 40}}}, .statBonus = 25}},
    {7, {.name = "ポイゾンジェリー", .key = "zjfh", .key2 = "zjfh", .sizes = kJelly, .levelOffset = -3, .thinkRange = 100,
         .expBase = 3, .moneyBase = 20, .bonusBase = 2, .base = {6, 15, 15, 15, 100}, .growth = kGrowth,
         .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 2, 30}, {2, 2, 40}}}, .statBonus = 25}},
    {8, {.name = "アイスジェリー", .key = "zjfh", .key2 = "zjfj", .sizes = kJelly, .levelOffset = -3, .thinkRange = 100,
         .expBase = 2, .moneyBase = 20, .bonusBase = 3, .base = {6, 15, 15, 15, 120}, .growth = kGrowth,
         .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 3, 5}, {2, 2, 40}}}, .statBonus = 20}},
    {9, {.name = "ビッグジェリー", .key = "zjfb", .key2 = "zjfb", .sizes = {44, 28, 44, 16, 10, 24}, .knockbackResist = 0.6f,
         .levelOffset = -3, .thinkRange = 100, .expBase = 6, .moneyBase = 30, .bonusBase = 6,
         .base = {20, 12, 15, 20, 300}, .growth = kGrowth,
         .drops = {{{16, 1, 100}, {16, 2, 50}, {15, 1, 50}, {13, 2, 25}, {13, 8, 20}}}, .statBonus = 25, .blink = 2,
         .resists = kWaterproof}},
    {10, {.name = "ビッグジェリー", .key = "zjfb", .key2 = "zjfc", .sizes = {44, 28, 44, 16, 12, 24}, .knockbackResist = 0.6f,
          .levelOffset = -3, .thinkRange = 100, .expBase = 6, .moneyBase = 30, .bonusBase = 6,
          .base = {20, 12, 15, 20, 300}, .growth = kGrowth,
          .drops = {{{16, 2, 100}, {15, 4, 25}, {15, 5, 25}, {13, 8, 15}, {13, 8, 25}}}, .statBonus = 25, .blink = 2,
          .resists = kWaterproof}},
    {11, {.name = "シーホース", .key = "zsea", .key2 = "zseah", .sizes = kSeaHorse, .levelOffset = -3, .thinkRange = 100,
          .expBase = 3, .moneyBase = 30, .bonusBase = 3, .base = {15, 25, 10, 15, 120}, .growth = kGrowth,
          .drops = {{{15, 1, 40}, {15, 2, 40}, {15, 3, 40}, {16, 7, 23}}}, .statBonus = 20, .defaultElement = 2,
          .resists = kWaterproof}},
    {12, {.name = "ゴブリン", .key = "zgob", .key2 = "zgob", .sizes = kGoblin, .levelOffset = -3, .thinkRange = 100,
          .expBase = 4, .moneyBase = 50, .bonusBase = 4, .base = {20, 15, 20, 20, 170}, .growth = kGoblinGrowth,
          .drops = {{{6, 1, 40}, {2, 1, 35}, {6, 4, 20}, {16, 5, 40}}}, .weaponKey = "WH01", .drawStyle = 1,
          .statBonus = 25}},
    {13, {.name = "ゴブリン", .key = "zgob", .key2 = "zgoc", .sizes = kGoblin, .levelOffset = -3, .thinkRange = 100,
          .expBase = 4, .moneyBase = 50, .bonusBase = 4, .base = {22, 15, 20, 15, 170}, .growth = kGoblinGrowth,
          .drops = {{{6, 2, 30}, {4, 2, 30}, {6, 10, 25}, {16, 5, 50}}}, .weaponKey = "WH02", .drawStyle = 1,
          .statBonus = 25}},
    {14, {.name = "コネコッポイー", .key = "znek", .key2 = "znkk", .sizes = kSeaHorse, .levelOffset = -1, .thinkRange = 100,
          .expBase = 5, .moneyBase = 80, .bonusBase = 10, .base = {15, 15, 80, 15, 1}, .growth = {40, 25, 50, 33, 1},
          .drops = {{{}, {}, {2, 3, 10}, {13, 12, 100}}}, .statBonus = 20}},  // a wild kitten
};
// clang-format on

// ---- the defaults ----

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::EncounterRow;
using MapFrame::P;
using MapFrame::PropKindB;
using MapFrame::PropOut;
using MapFrame::PropRow;
using MapFrame::RoomFields;
using MapFrame::T;
using MapFrame::TileRow;

constexpr int16_t kRock = 800;

constexpr MapFrame::RoomDefaults Defaults(int16_t look, int16_t waterLevel, int16_t encounterCount) {
    return {
        .title = "海岸",
        .labelY = 208,
        .bgm = "forest",
        .outdoorLight = 1,
        .look = look,
        .backdrop = "ZI-sinO2.vbg",
        .layer1 = "SH-sin4.vbn",
        .layer2 = "SH-sin5.vbn",
        .surface = "SU-umi01.vbn",
        .surfaceScroll = 2.0f,
        .waterLevel = waterLevel,
        .hazardDepth = -600,  // no floor damage
        .maxEnemies = 3,
        .enemyRefill = 3,
        .encounterCount = encounterCount,
        .respawnDelay = 15,
    };
}
// Entry k of a list at k + 1: type + Int(Rnd x spread), drawn per room.
constexpr EncounterRow E(int16_t k, int16_t type, int16_t spread, int16_t percent) {
    return {static_cast<int16_t>(k + 1), type, spread, percent};
}
// The pets 1 to 4, the small jellies 5 to 8, the sea horse and the goblins
// 11 to 13; on the shore the big jellies, inland the kitten (one percent).
constexpr EncounterRow kShoreEncounters[] = {
    E(0, 1, 4, 15), E(1, 5, 4, 15), E(2, 11, 3, 15), E(3, 1, 4, 15),
    E(4, 5, 4, 15), E(5, 11, 3, 15), E(6, 9, 1, 8),  E(7, 10, 1, 3),
};
constexpr EncounterRow kInlandEncounters[] = {
    E(0, 14, 1, 1), E(1, 5, 4, 18), E(2, 11, 3, 17), E(3, 1, 4, 15), E(4, 5, 4, 18), E(5, 11, 3, 18), E(6, 1, 4, 15),
};
const MapFrame::DefaultBand kBands[] = {
    {1, Defaults(6, -5, 8), kShoreEncounters},         // the shore, in the water's edge
    {15, Defaults(8, -400, 7), kInlandEncounters},     // inland, dry
};

// ---- the room template ----

enum class Side : int8_t { Whole, Top, Left, Bottom, Right };
enum class Exit : int8_t { Any, Open, Closed };
enum class Rows : int8_t { Any, Shore, Inland };

// Variant sets of a side.
constexpr uint8_t V(int v) { return static_cast<uint8_t>(1u << v); }
constexpr uint8_t kAnyVariant = 0xF;

// One piece of the template: drawn while its side's exit and variant, the
// room's row and column hold; its tiles on one layer, then its boxes.
struct Piece {
    Side side;
    Exit exit;
    uint8_t variants;
    Rows rows;
    int16_t firstX, lastX;
    int16_t layer;
    std::array<TileRow, 4> tiles;
    std::array<BoxRow, 6> boxes;
};
constexpr int16_t kAll = 15;

// clang-format off
constexpr Piece kPieces[] = {
    // the ground
    {Side::Whole, Exit::Any, kAnyVariant, Rows::Any, 0, kAll, 1, {}, {B(0, 104, 0, 48, 0)}},
    // the top side: its gap, or the far rocks
    {Side::Top, Exit::Open, V(0), Rows::Any, 0, kAll, 1, {T(28, -300, 15), T(28, 550, 15)},
     {B(0, 40, 0, 14, kRock), B(56, 104, 0, 12, kRock), B(63, 104, 13, 14, kRock)}},
    {Side::Top, Exit::Open, V(2), Rows::Any, 0, kAll, 1, {T(28, -400, 15), T(28, 650, 15)},
     {B(0, 30, 0, 14, kRock), B(66, 104, 0, 12, kRock), B(73, 104, 13, 14, kRock)}},
    {Side::Top, Exit::Closed, kAnyVariant, Rows::Shore, 6, kAll, 1,
     {T(29, 0, -110), T(29, 256, -110), T(29, 512, -110), T(29, 768, -110)}, {}},
    {Side::Top, Exit::Closed, kAnyVariant, Rows::Shore, 3, 5, 1,
     {T(29, 0, 0), T(29, 256, 0), T(29, 512, 0), T(29, 768, 0)}, {}},
    {Side::Top, Exit::Closed, kAnyVariant, Rows::Inland, 0, kAll, 1, {T(28, 420, -12), T(28, 0, 0)},
     {B(0, 104, 0, 14, kRock)}},
    // the left side behind the actors
    {Side::Left, Exit::Open, V(0), Rows::Inland, 0, kAll, 1, {T(25, -20, -260)}, {}},
    {Side::Left, Exit::Open, V(2), Rows::Inland, 0, kAll, 1, {T(25, -20, -300)}, {}},
    {Side::Left, Exit::Open, V(3), Rows::Shore, 0, kAll, 1,
     {T(31, -30, 0), T(31, -20, 50), T(31, -30, 100), T(31, -10, 150)}, {}},
    {Side::Left, Exit::Closed, kAnyVariant, Rows::Inland, 0, kAll, 1, {T(25, -20, -220), T(25, -20, -100)}, {}},
    // the right side behind the actors
    {Side::Right, Exit::Open, V(0), Rows::Inland, 0, kAll, 1, {T(26, 880, -250)}, {}},
    {Side::Right, Exit::Open, V(2), Rows::Inland, 0, kAll, 1, {T(26, 880, -290)}, {}},
    {Side::Right, Exit::Open, V(3), Rows::Shore, 0, kAll, 1,
     {T(31, 910, 0), T(31, 930, 50), T(31, 920, 100), T(31, 935, 150)}, {}},
    {Side::Right, Exit::Closed, kAnyVariant, Rows::Inland, 0, kAll, 1, {T(26, 880, -220), T(26, 880, -70)}, {}},
    // the left side in front
    {Side::Left, Exit::Open, V(0), Rows::Any, 0, kAll, 2, {T(25, 0, 170)}, {}},
    {Side::Left, Exit::Open, V(2) | V(3), Rows::Any, 0, kAll, 2, {T(25, 0, 250)}, {}},
    {Side::Left, Exit::Closed, kAnyVariant, Rows::Shore, 0, kAll, 2, {T(25, -20, -220), T(25, -20, -70)}, {}},
    {Side::Left, Exit::Closed, kAnyVariant, Rows::Any, 0, kAll, 2, {T(25, -20, 130)}, {}},
    // the right side in front
    {Side::Right, Exit::Open, V(0), Rows::Any, 0, kAll, 2, {T(26, 850, 180)}, {}},
    {Side::Right, Exit::Open, V(2) | V(3), Rows::Any, 0, kAll, 2, {T(26, 850, 260)}, {}},
    {Side::Right, Exit::Closed, kAnyVariant, Rows::Shore, 0, kAll, 2, {T(26, 880, -220), T(26, 880, -70)}, {}},
    {Side::Right, Exit::Closed, kAnyVariant, Rows::Any, 0, kAll, 2, {T(26, 880, 180)}, {}},
    // the sea slope along the shore's far side
    {Side::Whole, Exit::Any, kAnyVariant, Rows::Shore, 6, kAll, 1, {},
     {B(0, 104, 15, 18, -10), B(0, 104, 12, 15, -20), B(0, 104, 10, 12, -30), B(0, 104, 7, 10, -40),
      B(0, 104, 4, 7, -50), B(0, 104, 0, 4, -60)}},
    // the left side's rock: a passage between two blocks, or a wall
    {Side::Left, Exit::Open, V(0), Rows::Inland, 0, kAll, 1, {}, {B(0, 11, 0, 20, kRock), B(9, 11, 19, 20, 0)}},
    {Side::Left, Exit::Open, V(0), Rows::Any, 0, kAll, 1, {}, {B(0, 11, 32, 48, kRock), B(9, 11, 32, 36, 0)}},
    {Side::Left, Exit::Open, V(2), Rows::Inland, 0, kAll, 1, {}, {B(0, 11, 0, 16, kRock), B(9, 11, 15, 16, 0)}},
    {Side::Left, Exit::Open, V(2), Rows::Any, 0, kAll, 1, {}, {B(0, 11, 40, 48, kRock)}},
    {Side::Left, Exit::Closed, kAnyVariant, Rows::Any, 0, kAll, 1, {}, {B(0, 11, 0, 48, kRock)}},
    // the right side's rock
    {Side::Right, Exit::Open, V(0), Rows::Inland, 0, kAll, 1, {}, {B(88, 104, 0, 20, kRock), B(88, 89, 19, 20, 0)}},
    {Side::Right, Exit::Open, V(0), Rows::Any, 0, kAll, 1, {}, {B(88, 104, 32, 48, kRock), B(88, 90, 32, 36, 0)}},
    {Side::Right, Exit::Open, V(2), Rows::Inland, 0, kAll, 1, {}, {B(88, 104, 0, 16, kRock), B(88, 89, 15, 16, 0)}},
    {Side::Right, Exit::Open, V(2), Rows::Any, 0, kAll, 1, {}, {B(88, 104, 40, 48, kRock)}},
    {Side::Right, Exit::Closed, kAnyVariant, Rows::Any, 0, kAll, 1, {}, {B(88, 104, 0, 48, kRock)}},
    // the bottom side: its gap, or the near rocks
    {Side::Bottom, Exit::Open, V(0), Rows::Any, 0, kAll, 2, {T(27, 550, 319), T(27, -300, 319)},
     {B(0, 40, 43, 48, kRock), B(56, 104, 43, 48, kRock)}},
    {Side::Bottom, Exit::Open, V(2), Rows::Any, 0, kAll, 2, {T(27, 650, 319), T(27, -400, 319)},
     {B(0, 30, 43, 48, kRock), B(66, 104, 43, 48, kRock)}},
    {Side::Bottom, Exit::Closed, kAnyVariant, Rows::Any, 0, kAll, 2, {T(27, 510, 319), T(27, -50, 319)},
     {B(0, 104, 43, 48, kRock)}},
};
// clang-format on

bool Holds(const Piece& p, const modMAP::RoomRecord& room, const std::array<int16_t, 5>& variant) {
    const int16_t x = modMAP::BuildCursorX, y = modMAP::BuildCursorY;
    if (x < p.firstX || x > p.lastX) return false;
    if (p.rows == Rows::Shore && y != 1) return false;
    if (p.rows == Rows::Inland && y < 2) return false;
    if (p.side == Side::Whole) return true;
    const int16_t exit = p.side == Side::Top    ? room.ExitUp
                         : p.side == Side::Left ? room.ExitLeft
                         : p.side == Side::Bottom ? room.ExitDown
                                                  : room.ExitRight;
    if (p.exit == Exit::Open && exit == 0) return false;
    if (p.exit == Exit::Closed && exit != 0) return false;
    const int16_t v = variant[static_cast<size_t>(p.side)];
    return v >= 0 && v <= 3 && (p.variants & V(v)) != 0;
}

// ---- the rooms ----

// A room's own geometry besides the template: props, front tiles, boxes.
struct OwnGeometry {
    std::array<PropRow, 4> props{};
    std::array<TileRow, 1> front{};
    std::array<BoxRow, 11> boxes{};
};
// The shore's slope toward the sea, over columns 0 to lastColumn, then the
// room's rocks.
template <size_t N>
constexpr std::array<BoxRow, 11> SlopeAnd(int16_t lastColumn, const BoxRow (&rocks)[N]) {
    std::array<BoxRow, 11> boxes = {B(0, lastColumn, 28, 30, -10), B(0, lastColumn, 25, 28, -20),
                                    B(0, lastColumn, 15, 26, -30), B(0, lastColumn, 10, 15, -40),
                                    B(0, lastColumn, 5, 10, -50),  B(0, lastColumn, 0, 5, -60)};
    for (size_t i = 0; i < N; ++i) boxes[6 + i] = rocks[i];
    return boxes;
}
constexpr BoxRow kLowRocks[] = {B(14, 22, 34, 36, 255), B(37, 45, 34, 36, 255), B(74, 82, 34, 36, 255)};

// clang-format off
constexpr OwnGeometry kShore2 = {  // (2, 1), after the template
    {PropKindB(1, 31, 180, 260), PropKindB(2, 32, 380, 160), PropKindB(3, 33, 750, 60), PropKindB(4, 31, 580, 110)},
    {T(26, 900, 80)},
    {B(0, 104, 13, 17, -10), B(0, 104, 10, 13, -20), B(0, 104, 7, 10, -30), B(0, 104, 4, 7, -40),
     B(0, 104, 0, 4, -50), B(60, 68, 19, 21, 55), B(20, 28, 34, 36, 55), B(40, 48, 34, 36, 155),
     B(77, 85, 34, 36, 255), B(93, 104, 0, 42, 255), B(87, 104, 43, 48, kRock)}};
constexpr BoxRow kShore3Rocks[] = {B(14, 22, 34, 36, 255), B(42, 50, 34, 36, 155), B(74, 82, 34, 36, 255),
                                   B(57, 65, 19, 21, 155), B(0, 10, 0, 42, 255)};
constexpr OwnGeometry kShore3 = {
    {PropKindB(1, 33, 120, 60), PropKindB(2, 32, 400, 160), PropKindB(3, 33, 720, 60), PropKindB(4, 34, 550, 10)},
    {T(25, -20, 80)},
    SlopeAnd(104, kShore3Rocks)};
constexpr OwnGeometry kShore4 = {
    {PropKindB(1, 33, 120, 60), PropKindB(2, 33, 350, 60), PropKindB(3, 33, 720, 60)}, {}, SlopeAnd(104, kLowRocks)};
constexpr OwnGeometry kShore5 = {kShore4.props, {}, SlopeAnd(87, kLowRocks)};
// the cliff pillars of the inland rooms' left half, and of both halves
constexpr OwnGeometry kCliffLeft = {
    {PropKindB(1, 35, 170, -40), PropKindB(2, 35, 180, -220)}, {},
    {B(18, 30, 32, 39, kRock), B(19, 31, 15, 21, kRock)}};
constexpr OwnGeometry kCliffBoth = {
    {PropKindB(1, 35, 170, -40), PropKindB(2, 35, 180, -220), PropKindB(3, 35, 670, -40), PropKindB(4, 35, 660, -220)},
    {},
    {B(18, 30, 32, 39, kRock), B(19, 31, 15, 21, kRock), B(68, 80, 32, 39, kRock), B(67, 79, 15, 21, kRock)}};
// clang-format on

// (2, 1)'s far rocks, before its template.
constexpr TileRow kShore2Before[] = {T(29, 0, -110), T(29, 256, -110), T(29, 512, -110), T(29, 768, -110)};

struct Variants {
    int16_t top, left, bottom, right;
};
struct Room {
    MapFrame::RoomRow row;  // exits up, down, left, right
    Variants variants;
    const OwnGeometry* own = nullptr;
};

constexpr RoomFields kNoEnemies = {.maxEnemies = 0};

// clang-format off
// In the order they are built.
constexpr Room kRooms[] = {
    {{2, 1, 0, 1, 1, 1, kNoEnemies}, {0, 1, 2, 3}, &kShore2},
    {{3, 1, 0, 0, 1, 1}, {0, 3, 0, 2}, &kShore3},
    {{4, 1, 0, 0, 1, 1}, {0, 2, 0, 2}, &kShore4},
    {{5, 1, 0, 0, 1, 0}, {0, 2, 0, 0}, &kShore5},
    {{6, 1, 0, 1, 0, 1}, {0, 0, 0, 0}},
    {{7, 1, 0, 1, 1, 0}, {0, 0, 2, 0}},
    {{8, 1, 0, 1, 0, 1}, {0, 0, 1, 2}},  // the arrival scene's room
    {{9, 1, 0, 0, 1, 1}, {0, 2, 0, 2}},
    {{10, 1, 0, 1, 1, 0}, {0, 2, 2, 0}},
    {{1, 2, 0, 1, 0, 1}, {0, 0, 2, 0}, &kCliffBoth},
    {{2, 2, 1, 0, 1, 1}, {2, 0, 0, 2}, &kCliffLeft},
    {{3, 2, 0, 0, 1, 1}, {0, 2, 0, 0}},
    {{4, 2, 0, 1, 1, 0}, {0, 0, 0, 0}},
    {{5, 2, 0, 1, 0, 1}, {0, 0, 0, 1}},  // the healing spot
    {{6, 2, 1, 0, 1, 0}, {0, 1, 0, 0}},
    {{7, 2, 1, 0, 0, 1}, {2, 0, 0, 0}},
    {{8, 2, 1, 1, 1, 1}, {1, 0, 0, 2}},
    {{9, 2, 0, 1, 1, 1}, {0, 2, 0, 1}},
    {{10, 2, 1, 0, 1, 0}, {2, 1, 0, 0}},
    {{1, 3, 1, 0, 0, 1}, {2, 0, 0, 2}, &kCliffBoth},
    {{2, 3, 0, 0, 1, 1}, {1, 2, 0, 0}, &kCliffLeft},
    {{3, 3, 0, 0, 1, 0}, {0, 0, 0, 0}},  // ril's technique book
    {{4, 3, 1, 0, 0, 1}, {0, 0, 0, 1}},
    {{5, 3, 1, 0, 1, 1}, {0, 1, 0, 0}},
    {{6, 3, 0, 0, 1, 1}, {0, 0, 0, 1}},
    {{7, 3, 0, 0, 1, 0}, {0, 1, 0, 0}},  // tia's technique book
    {{8, 3, 1, 0, 0, 0}, {0, 0, 0, 0}},  // a wound salve once cleared
    {{9, 3, 1, 0, 0, 1}, {0, 0, 0, 0}},
    {{10, 3, 0, 2, 1, 0}, {0, 0, 2, 0}},  // down to the north-west forest
};

// (1, 1), the western end toward the water temple: built without the template.
constexpr MapFrame::RoomRow kWestEnd = {1, 1, 0, 0, 2, 1, {.layer1 = "SH-sin6.vbn"}};
constexpr PropRow kWestEndProps[] = {
    PropKindB(1, 30, 230, -100), PropKindB(2, 30, 220, 30),
    PropOut(3, 1, {256, 0, 512, 191}, 0, 0, 0), PropOut(4, 1, {700, 0, 813, 410}, 710, 225, -130),
};
constexpr TileRow kWestEndBack[] = {
    T(30, 0, -110), T(30, 256, -110), T(30, 512, -110), T(30, 768, -110), P(1, {0, 0, 256, 512}, 0, 0),
};
constexpr TileRow kWestEndFront[] = {
    P(1, {512, 0, 700, 512}, 0, 0), P(1, {700, 0, 813, 410}, 700, 50), T(27, 510, 319), T(27, -30, 319),
};
constexpr BoxRow kWestEndBoxes[] = {
    B(0, 104, 0, 48, 0), B(0, 104, 13, 17, -10), B(0, 104, 10, 13, -20), B(0, 104, 7, 10, -30),
    B(0, 104, 4, 7, -40), B(0, 104, 0, 4, -50), B(0, 17, 0, 16, kRock), B(0, 6, 35, 48, kRock),
    B(0, 104, 43, 48, kRock), B(33, 46, 21, 25, kRock), B(32, 45, 34, 38, kRock), B(72, 83, 22, 28, kRock),
    B(71, 82, 39, 45, kRock),
};
// clang-format on

// Items on the first build: a wound salve once (8, 3) is cleared; a cloak
// and two technique books lying in their rooms from the first entry.
struct ItemRow {
    int16_t x, y;
    int16_t itemClass, number;
    int16_t itemX, itemY;
};
constexpr int16_t kClearedX = 8, kClearedY = 3;
constexpr ItemRow kLyingItems[] = {
    {7, 3, 17, 13, 500, 270},  // tia's book
    {3, 3, 17, 17, 500, 270},  // ril's book
    {5, 1, 14, 15, 780, 360},
};
constexpr int16_t kHealingX = 5, kHealingY = 2;

}  // namespace

void SetMapMonsters() {
    MapFrame::ClearFirstDrops();
    MapFrame::SetPetTypes();
    MapFrame::SetTypeRows(kTypes);
    MapFrame::ScaleByDifficulty(kHighestType);
}

void BuildRoom(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    const modMAP::RoomRecord& room = modMAP::BuildRoom();
    const std::array<int16_t, 5> variant = {0, top, left, bottom, right};  // by Side
    for (const Piece& p : kPieces) {
        if (!Holds(p, room, variant)) continue;
        const std::span<const TileRow> tiles = p.tiles;
        MapFrame::AddRoomGeometry({}, p.layer == 1 ? tiles : std::span<const TileRow>{},
                                  p.layer == 2 ? tiles : std::span<const TileRow>{}, p.boxes);
    }
}

void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);
    MapFrame::SetDefaultRooms(0, 1, kBands);

    MapFrame::BuildRoomRow(kWestEnd);
    MapFrame::AddRoomGeometry(kWestEndProps, kWestEndBack, kWestEndFront, kWestEndBoxes);
    for (const Room& r : kRooms) {
        MapFrame::BuildRoomRow(r.row);
        if (r.own == &kShore2) MapFrame::AddRoomGeometry({}, kShore2Before, {}, {});
        BuildRoom(r.variants.top, r.variants.left, r.variants.bottom, r.variants.right);
        if (r.own) MapFrame::AddRoomGeometry(r.own->props, {}, r.own->front, r.own->boxes);
    }

    if (modMAP::ApplyEnemyLevelRule(kMapNumber, LeaderLevel())) {
        int16_t x = kClearedX, y = kClearedY;
        modMAP::SetRoomItem1(x, y);
        for (const ItemRow& i : kLyingItems) {
            modMAP::RoomRecord& room = modMAP::RoomGrid[static_cast<size_t>(i.x)][static_cast<size_t>(i.y)];
            room.ItemClass = i.itemClass;
            room.ItemNumber = i.number;
            room.ItemX = i.itemX;
            room.ItemY = i.itemY;
        }
    }

    int16_t spotX = kHealingX, spotY = kHealingY;
    modMAP::SetRoomHealingSpot(spotX, spotY);
}

}  // namespace dataMAP7
