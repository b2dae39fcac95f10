// The light temple's garden: its monster table as rows; the defaults of
// every room and the regions of encounters; the 48 rooms by template with
// their overrides and statues; the first build's items and the healing
// spot.
#include <array>
#include <cstdint>
#include <span>

#include "field/modMAP.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/outer/dataMAP10.h"

namespace dataMAP10 {

namespace {

// Builds one map from tables. SetMapMonsters hands the type rows to MapFrame, and the region lists
// and boss fields refer to those types by number. BuildMap then works in layers, each written over
// the one before: defaults for the whole grid, the encounter regions, and the garden rooms. Last
// come the enemy level, the items and the healing spot. The room templates take no room argument:
// they act on the room at modMAP's build cursor, so the cursor has to be set before each of them.
constexpr int16_t kMapNumber = 10;

// ---- the monster table ----

constexpr int16_t kHighestType = 18;

// Shared by the four kobold rows, types 5, 6, 13 and 14, so a change here alters all of them.
constexpr std::array<int16_t, 6> kSmall = {44, 28, 64, 12, 14, 64};
// For the goblin rows, types 7 and 8.
constexpr std::array<int16_t, 6> kGoblin = {64, 35, 80, 25, 22, 64};
// For types 10 and 11, which also share kHarpyGrowth and differ in their base values, drops and
// resistances.
constexpr std::array<int16_t, 6> kHarpy = {44, 28, 144, 32, 24, 144};
// For types 17 and 18, which also share kWyvernGrowth and kWarded.
constexpr std::array<int16_t, 6> kWyvern = {120, 35, 80, 80, 35, 64};
// Reaches beyond the kobolds: type 16 takes this growth too, while keeping sizes of its own.
constexpr std::array<int16_t, 5> kPlainGrowth = {25, 25, 25, 25, 50};
constexpr std::array<int16_t, 5> kGoblinGrowth = {50, 25, 25, 50, 50};
constexpr std::array<int16_t, 5> kHarpyGrowth = {33, 33, 33, 33, 50};
constexpr std::array<int16_t, 5> kWyvernGrowth = {40, 15, 25, 40, 50};
// Given to types 12, 17 and 18; the other rows leave .resists at its default, except type 11,
// which has its own five values.
constexpr std::array<int16_t, 5> kWarded = {100, 100, 100, 100, 100};

// In the order they are written; besides their rows' defaults: spawned
// away from the leader. The second kobold writes its third drop
// twice, (6, 5, 30) then (6, 7, 22): the second stands.
const MapFrame::TypeRow kTypes[] = {
    {5,
     {.name = "コボルド", .key = "zkob", .key2 = "zkob", .sizes = kSmall, .levelOffset = -3, .thinkRange = 100,
      .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 15, 10, 18, 300}, .growth = kPlainGrowth,
      .drops = {{{16, 5, 30}, {6, 5, 30}, {8, 3, 30}, {2, 1, 35}, {13, 9, 50}}}, .weaponKey = "WH05", .drawStyle = 1}},
    {6,
     {.name = "コボルド", .key = "zkob", .key2 = "zkob", .sizes = kSmall, .levelOffset = -3, .thinkRange = 100,
      .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 15, 10, 18, 300}, .growth = kPlainGrowth,
      .drops = {{{2, 5, 25}, {16, 5, 50}, {6, 7, 22}, {}, {13, 9, 50}}}, .weaponKey = "WH05", .drawStyle = 1}},
    {7,
     {.name = "ゴブリン", .key = "zgob", .key2 = "zgob", .sizes = kGoblin, .levelOffset = 3, .thinkRange = 100,
      .expBase = 4, .moneyBase = 50, .bonusBase = 4, .base = {20, 15, 20, 20, 380}, .growth = kGoblinGrowth,
      .drops = {{{6, 10, 40}, {16, 5, 40}, {6, 4, 20}, {2, 1, 35}, {13, 10, 50}}}, .weaponKey = "WH04",
      .drawStyle = 1, .statBonus = 25}},
    {8,
     {.name = "ゴブリン", .key = "zgob", .key2 = "zgoc", .sizes = kGoblin, .levelOffset = 3, .thinkRange = 100,
      .expBase = 4, .moneyBase = 50, .bonusBase = 4, .base = {22, 15, 20, 15, 380}, .growth = kGoblinGrowth,
      .drops = {{{6, 4, 30}, {16, 5, 50}, {6, 7, 22}, {2, 5, 30}, {13, 10, 50}}}, .weaponKey = "WH04",
      .drawStyle = 1, .statBonus = 25}},
    {9,
     {.name = "ウォーターリーパー", .key = "zwlp", .key2 = "zwlp", .sizes = {44, 28, 44, 32, 24, 44},
      .levelOffset = 3, .thinkRange = 100, .expBase = 4, .moneyBase = 30, .bonusBase = 3,
      .base = {15, 13, 15, 15, 300}, .growth = {30, 25, 25, 25, 55}, .drops = {{{7, 7, 25}, {15, 1, 35}}},
      .statBonus = 25}},
    {10,
     {.name = "ハーピー", .key = "zhar", .key2 = "zhar", .sizes = kHarpy, .knockbackResist = 1.1f, .levelOffset = 3,
      .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 7, .base = {20, 20, 30, 18, 360},
      .growth = kHarpyGrowth, .drops = {{{15, 1, 40}, {15, 2, 30}, {8, 8, 25}, {13, 15, 30}}}, .weaponKey = "WB000",
      .spawnX = 1000, .statBonus = 35, .floating = 80, .elementRates = {1.0f, 1.0f, 1.0f, 0.5f, 1.5f, 1.0f, 1.0f}}},
    {11,
     {.name = "セイレーン", .key = "zhar", .key2 = "zharb", .sizes = kHarpy, .knockbackResist = 1.1f,
      .levelOffset = 3, .thinkRange = 100, .expBase = 5, .moneyBase = 60, .bonusBase = 6,
      .base = {20, 20, 30, 20, 350}, .growth = kHarpyGrowth, .drops = {{{8, 10, 40}, {}, {}, {13, 16, 40}}},
      .weaponKey = "WB000", .spawnX = 1000, .statBonus = 30, .floating = 80,
      .elementRates = {1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f}, .resists = {25, 10, 20, 0, 0}}},
    {12,
     {.name = "ウィルオーウィスプ", .key = "zwil", .key2 = "zwil", .sizes = {64, 35, 120, 25, 22, 100},
      .levelOffset = 3, .thinkRange = 100, .expBase = 30, .moneyBase = 600, .bonusBase = 30,
      .base = {15, 40, 15, 30, 350}, .growth = {30, 15, 20, 30, 50}, .drops = {{{}, {}, {3, 16, 30}, {1, 4, 50}}},
      .weaponKey = "WB01", .spawnX = 1000, .statBonus = 35, .evade = 30, .floating = 50,
      .elementRates = {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 1.5f}, .resists = kWarded}},
    {13,
     {.name = "コボルド", .key = "zkob", .key2 = "zkob", .sizes = kSmall, .levelOffset = -3, .thinkRange = 100,
      .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {23, 10, 10, 18, 300}, .growth = kPlainGrowth,
      .drops = {{{16, 5, 40}, {6, 5, 30}, {6, 7, 30}, {8, 3, 30}, {13, 9, 50}}}, .weaponKey = "WH05", .drawStyle = 1}},
    {14,
     {.name = "コボルド", .key = "zkob", .key2 = "zkob", .sizes = kSmall, .levelOffset = -3, .thinkRange = 100,
      .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {23, 10, 10, 18, 250}, .growth = kPlainGrowth,
      .drops = {{{16, 5, 40}, {6, 5, 30}, {6, 7, 30}, {8, 3, 30}, {13, 9, 50}}}, .weaponKey = "WH07", .drawStyle = 1,
      .blink = 1}},
    {15,
     {.name = "ミルメコレオ", .key = "zmil", .key2 = "zmil", .sizes = {120, 35, 64, 62, 34, 64},
      .knockbackResist = 0.5f, .levelOffset = 3, .thinkRange = 100, .expBase = 10, .moneyBase = 100,
      .bonusBase = 10, .base = {22, 20, 20, 20, 450}, .growth = {50, 25, 25, 30, 50},
      .drops = {{{8, 4, 20}, {15, 8, 50}, {8, 6, 20}, {7, 9, 20}}}, .weaponKey = "Wb00", .spawnX = 1000,
      .statBonus = 35, .defaultElement = 4, .blink = 1, .elementRates = {1.0f, 0.6f, 1.0f, 1.0f, 0.8f, 1.0f, 1.0f}}},
    {16,
     {.name = "グリフォン", .key = "zgri", .key2 = "zgri", .sizes = {44, 35, 64, 12, 40, 64}, .knockbackResist = 0.5f,
      .levelOffset = 3, .thinkRange = 100, .expBase = 3, .moneyBase = 15, .bonusBase = 1,
      .base = {25, 15, 15, 23, 400}, .growth = kPlainGrowth, .drops = {{{4, 7, 20}, {}, {8, 11, 40}, {16, 9, 20}}},
      .statBonus = 30, .defaultElement = 3, .blink = 1}},
    {17,
     {.name = "ワイバーン", .key = "zwyv", .key2 = "zwyv", .sizes = kWyvern, .knockbackResist = 0.5f,
      .levelOffset = 5, .thinkRange = 70, .expBase = 5, .moneyBase = 50, .bonusBase = 5,
      .base = {20, 15, 40, 25, 600}, .growth = kWyvernGrowth, .drops = {{{}, {}, {8, 11, 30}, {7, 11, 30}, {8, 7, 30}}},
      .weaponKey = "WB00", .spawnX = 600, .spawnY = 380, .statBonus = 35, .defaultElement = 3, .blink = 2,
      .floating = 40, .elementRates = {1.0f, 1.0f, 1.0f, 0.5f, 1.5f, 1.0f, 1.0f}, .resists = kWarded}},
    {18,  // the thieves' ring, three times in four
     {.name = "サラマンダー", .key = "zwyv", .key2 = "zwyb", .sizes = kWyvern, .knockbackResist = 0.25f,
      .levelOffset = 10, .thinkRange = 70, .expBase = 12, .moneyBase = 250, .bonusBase = 12,
      .base = {25, 8, 20, 25, 500}, .growth = kWyvernGrowth, .drops = {{{13, 14, 750}}}, .weaponKey = "WB00",
      .spawnX = 900, .spawnY = 250, .statBonus = 30, .defaultElement = 1, .blink = 2, .floating = 45,
      .elementRates = {1.0f, 0.25f, 1.5f, 1.0f, 1.0f, 1.0f, 1.0f}, .resists = kWarded}},
};

// ---- the defaults and the regions ----

constexpr MapFrame::RoomDefaults kRoomDefaults = {
    .title = "神殿・外庭",
    .labelY = 176,
    .bgm = "mizuniwa",
    .outdoorLight = 1,
    .backdrop = "ZI-sinO1.vbg",  // a capital O
    .layer1 = "SH-sin1.vbn",
    .layer2 = "SH-sin12.vbn",
    .surface = "SU-sin01.vbg",
    .nearForeground = -1,
    .waterLevel = -22,
    .hazardDepth = -600,
};

using MapFrame::EncounterRow;
using MapFrame::kDefault;

// entry, type, spread (type + Int(Rnd x spread), anew per room), percent;
// R1 is a dog or a butterfly, R3 a cat or a sheep.
constexpr EncounterRow kListA[] = {{1, 1, 1, 15}, {2, 2, 1, 15},  {3, 3, 1, 15},  {4, 4, 1, 15}, {5, 7, 1, 15},
                                   {6, 8, 1, 10}, {7, 15, 1, 5},  {8, 16, 1, 5},  {9, 12, 1, 5}};
// With a spread of 2 one entry covers a pair of types: a draw of 0.7 in entry 1 gives 1 + Int(1.4)
// = 2, a draw of 0.3 gives 1. Here two entries reach all four pets, where kListA needs four. The
// percents of each list add up to 100, here 4 x 15 + 2 x 10 + 2 x 7 + 6, so raising one entry
// means lowering another.
constexpr EncounterRow kListB[] = {{1, 1, 2, 15},  {2, 3, 2, 15},  {3, 7, 1, 15},  {4, 8, 1, 15}, {5, 13, 1, 10},
                                   {6, 14, 1, 10}, {7, 15, 1, 7},  {8, 16, 1, 7},  {9, 12, 1, 6}};
// Used for the whole columns 3 and 5, but from y 4 down region D writes its own eight entries over
// these.
constexpr EncounterRow kListC[] = {{1, 9, 1, 35},  {2, 7, 1, 15},  {3, 8, 1, 15}, {4, 12, 1, 5},
                                   {5, 13, 1, 10}, {6, 14, 1, 10}, {7, 10, 1, 5}, {8, 11, 1, 5}};
// The same types in the same order as kListC; only the percents move, 5 points each from types 7
// and 8 to types 10 and 11.
constexpr EncounterRow kListD[] = {{1, 9, 1, 35},  {2, 7, 1, 10},  {3, 8, 1, 10},  {4, 12, 1, 5},
                                   {5, 13, 1, 10}, {6, 14, 1, 10}, {7, 10, 1, 10}, {8, 11, 1, 10}};
// Same types as kListF, with 10 points taken from the pets and given to types 10 and 11.
constexpr EncounterRow kListE[] = {{1, 1, 2, 10},  {2, 3, 2, 10},  {3, 10, 1, 20}, {4, 11, 1, 20},
                                   {5, 15, 1, 15}, {6, 16, 1, 15}, {7, 12, 1, 10}};
constexpr EncounterRow kListF[] = {{1, 1, 2, 15},  {2, 3, 2, 15},  {3, 10, 1, 15}, {4, 11, 1, 15},
                                   {5, 15, 1, 15}, {6, 16, 1, 15}, {7, 12, 1, 10}};
// Region G sets a count of 6 with only these two entries. In room (5, 6) entries 3 to 6 are
// therefore still those of region D, types 8, 12, 13 and 14; in columns 6 to 8 no earlier region
// holds at y 6, so they are what the defaults left.
constexpr EncounterRow kListG[] = {{1, 10, 1, 50}, {2, 11, 1, 50}};  // the entries after them keep what they held
// Only for room (8, 6), where the count of 1 leaves region G's second entry, type 11, outside the
// list.
constexpr EncounterRow kListI[] = {{1, 17, 1, 100}};

// A region writes only the fields it names (kDefault: not written).
struct Region {
    char name;
    // A plain function pointer, so a test can depend on nothing but the room's coordinates and its
    // lambda must not capture. Several tests have no upper bound: x >= 6 also takes in columns 9
    // to 15, which the loop in BuildMap visits although the garden ends at column 8.
    bool (*holds)(int x, int y);
    // encounterCount is written on its own and not taken from the list's length. The two agree in
    // every region but G, with a count of 6 over two entries, and H, which writes neither. When a
    // list gains or loses a row, change its count as well.
    int16_t maxEnemies, enemyRefill, respawnDelay, bossType, arenaLock, encounterCount;
    // A view only: the rows must outlive kRegions, which the namespace-level lists do. An empty
    // list, as in H, names no entries.
    std::span<const EncounterRow> list;
};

// Tested in this order, a later region over an earlier one.
const Region kRegions[] = {
    {'A', [](int x, int y) { return (x <= 2 || x == 4) && y <= 4; }, 3, 4, 15, kDefault, kDefault, 9, kListA},
    {'B', [](int x, int y) { return x >= 6 && y <= 4; }, 3, 4, 15, kDefault, kDefault, 9, kListB},
    {'C', [](int x, int) { return x == 3 || x == 5; }, 3, 4, 15, kDefault, kDefault, 8, kListC},
    {'D', [](int x, int y) { return x >= 3 && x <= 5 && y >= 4; }, 4, 4, 15, kDefault, kDefault, 8, kListD},
    {'E', [](int x, int y) { return x <= 2 && y >= 5; }, 4, 4, 15, kDefault, kDefault, 7, kListE},
    {'F', [](int x, int y) { return x >= 6 && y == 5; }, 4, 4, 15, kDefault, kDefault, 7, kListF},
    {'G', [](int x, int y) { return x >= 5 && y == 6; }, 4, 4, 15, 17, kDefault, 6, kListG},
    {'H', [](int x, int y) { return x == 7 && y == 6; }, kDefault, kDefault, 5, 18, kDefault, kDefault, {}},
    {'I', [](int x, int y) { return x == 8 && y == 6; }, 2, 2, 100, 17, 1, 1, kListI},  // the arena
};

// kDefault is the mark for "leave alone", so a region cannot set a field to that very value.
void SetIf(int16_t& field, int16_t value) {
    if (value != kDefault) field = value;
}

// Needs the defaults already in the room, since a region writes over them only in part. Room (7,
// 6) shows the layering: G writes 4, 4, 15, boss 17 and count 6, then H changes only the delay to
// 5 and the boss to 18. Coordinates index RoomGrid directly and must lie inside it.
void ApplyRegions(int x, int y) {
    modMAP::RoomRecord& room = modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)];
    for (const Region& r : kRegions) {
        // The search goes on after a match, because regions overlap on purpose. Room (4, 4) first
        // takes A's maximum of 3 and count of 9, then D's 4 and 8. Stopping at the first match
        // would leave D without effect there.
        if (!r.holds(x, y)) continue;
        SetIf(room.MaxEnemies, r.maxEnemies);
        SetIf(room.EnemyRefill, r.enemyRefill);
        SetIf(room.RespawnDelay, r.respawnDelay);
        SetIf(room.BossType, r.bossType);
        SetIf(room.ArenaLock, r.arenaLock);
        SetIf(room.EncounterCount, r.encounterCount);
        MapFrame::SetEncounters(room, r.list);
    }
}

// ---- the rooms ----

enum class Template : int8_t { Lawn, Arch, Causeway, Pier, Pool, Bridge };

// A passage is written from both sides and the two must agree: (4, 3) has 4 to the right and (5,
// 3) has 1 to the left, both open. An open quarter is a corner shared by four rooms, so it stands
// in four rows: (2, 2) front-right, (3, 2) front-left, (2, 3) back-right and (3, 3) back-left are
// all 1. Changing one row alone breaks the match.
struct GardenRoom {
    int16_t x, y;
    Template t;
    // Read only for Template::Pier; the other rows hold 0.
    int16_t pierKind;
    std::array<int16_t, 4> exits;     // up, left, down, right
    // Passed on for every template except Lawn, whose rows leave it empty.
    std::array<int16_t, 4> quarters;  // back-left, back-right, front-left, front-right
    // True in exactly the causeway, pier, pool and bridge rows. Nothing derives it from the
    // template, so a row moved between a lawn and a water template needs this changed too.
    bool water;                       // the water look, before the template
    std::array<int16_t, 4> statues;   // left, right, pillar A, pillar B
    // Null keeps the picture from kRoomDefaults; the same holds for backdrop.
    const char* layer1 = nullptr;
    const char* backdrop = nullptr;
};

// Replaces SH-sin1.vbn in (4, 4) and (4, 5), the two bridge rooms, joined by a down and an up
// exit.
constexpr const char* kBridgeLayer = "SH-sin13.vbn";
constexpr const char* kTempleDoor = "ZI-sinO4.vbg";

using T = Template;
// clang-format off
const GardenRoom kRooms[] = {
    // room, template, pier kind, exits U L D R, quarters, water look, statues; overrides
    {1, 1, T::Lawn, 0, {0, 0, 1, 1}, {}, false, {}},
    {1, 2, T::Lawn, 0, {1, 0, 1, 1}, {}, false, {}},
    {1, 3, T::Lawn, 0, {1, 0, 1, 0}, {}, false, {}},
    {1, 4, T::Lawn, 0, {1, 2, 0, 0}, {}, false, {}},  // to the north-west forest
    {1, 5, T::Lawn, 0, {0, 0, 1, 1}, {}, false, {}},
    {1, 6, T::Lawn, 0, {1, 0, 0, 1}, {}, false, {}},
    {2, 1, T::Arch, 0, {0, 1, 0, 3}, {0, 0, 0, 0}, false, {}},
    {2, 2, T::Arch, 0, {0, 1, 1, 3}, {0, 0, 0, 1}, false, {}},
    {2, 3, T::Arch, 0, {1, 0, 0, 3}, {0, 1, 0, 0}, false, {}},
    {2, 4, T::Arch, 0, {0, 0, 0, 3}, {0, 0, 0, 0}, false, {}},
    {2, 5, T::Arch, 0, {0, 1, 0, 3}, {0, 0, 0, 0}, false, {}},
    {2, 6, T::Arch, 0, {0, 1, 0, 3}, {0, 0, 0, 0}, false, {}},
    {3, 1, T::Pier, 3, {0, 1, 1, 1}, {0, 0, 0, 1}, true, {}},
    {3, 2, T::Causeway, 0, {1, 1, 1, 1}, {0, 1, 1, 1}, true, {}},
    {3, 3, T::Pier, 3, {1, 1, 0, 1}, {1, 1, 0, 0}, true, {}},
    {3, 4, T::Pier, 4, {0, 1, 0, 1}, {0, 0, 0, 0}, true, {}},
    {3, 5, T::Pier, 4, {0, 1, 0, 1}, {0, 0, 0, 0}, true, {}},
    {3, 6, T::Causeway, 0, {0, 1, 0, 1}, {0, 0, 0, 0}, true, {}},
    {4, 1, T::Arch, 0, {0, 3, 1, 3}, {0, 0, 1, 1}, false, {}},
    {4, 2, T::Arch, 0, {1, 3, 1, 3}, {1, 1, 1, 1}, false, {}},  // the healing spot
    {4, 3, T::Arch, 0, {1, 3, 0, 4}, {1, 1, 0, 0}, false, {}},
    {4, 4, T::Bridge, 0, {0, 1, 1, 1}, {0, 0, 0, 0}, true, {}, kBridgeLayer},
    {4, 5, T::Bridge, 0, {1, 1, 0, 1}, {0, 0, 0, 0}, true, {}, kBridgeLayer},
    {4, 6, T::Arch, 0, {0, 3, 0, 4}, {0, 0, 0, 0}, false, {}},
    {5, 1, T::Causeway, 0, {0, 1, 1, 1}, {0, 0, 1, 1}, true, {}},
    {5, 2, T::Pier, 1, {1, 1, 1, 1}, {1, 1, 1, 0}, true, {}},
    {5, 3, T::Pool, 0, {1, 1, 0, 1}, {1, 0, 0, 0}, true, {}},
    {5, 4, T::Pier, 5, {0, 1, 0, 1}, {0, 0, 0, 0}, true, {}},
    {5, 5, T::Pool, 0, {0, 1, 0, 1}, {0, 0, 0, 0}, true, {}},
    {5, 6, T::Pool, 0, {0, 1, 0, 1}, {0, 0, 0, 0}, true, {}},
    {6, 1, T::Arch, 0, {0, 3, 1, 0}, {0, 0, 1, 0}, false, {2, 1, 1, 0}},
    {6, 2, T::Arch, 0, {1, 3, 0, 1}, {1, 0, 0, 0}, false, {1, 2, 1, 1}},
    {6, 3, T::Arch, 0, {0, 4, 1, 0}, {0, 0, 0, 0}, false, {1, 1, 0, 0}},
    {6, 4, T::Arch, 0, {1, 3, 0, 0}, {0, 0, 0, 0}, false, {2, 2, 0, 0}},
    {6, 5, T::Arch, 0, {0, 4, 0, 1}, {0, 0, 0, 0}, false, {2, 2, 0, 0}},
    {6, 6, T::Pool, 0, {0, 1, 0, 1}, {0, 0, 0, 0}, true, {3, 3, 0, 0}},
    {7, 1, T::Lawn, 0, {0, 0, 1, 1}, {}, false, {1, 1, 1, 0}},
    {7, 2, T::Lawn, 0, {1, 1, 0, 0}, {}, false, {1, 2, 0, 0}},
    {7, 3, T::Lawn, 0, {0, 0, 1, 1}, {}, false, {2, 2, 1, 0}},
    {7, 4, T::Lawn, 0, {1, 0, 0, 1}, {}, false, {1, 2, 0, 0}},
    {7, 5, T::Lawn, 0, {0, 1, 0, 1}, {}, false, {1, 2, 0, 1}},
    {7, 6, T::Pool, 0, {0, 1, 0, 1}, {0, 0, 0, 0}, true, {4, 3, 0, 0}},
    {8, 1, T::Lawn, 0, {0, 1, 1, 0}, {}, false, {2, 1, 0, 0}},
    {8, 2, T::Lawn, 0, {1, 0, 1, 0}, {}, false, {2, 2, 1, 0}},
    {8, 3, T::Lawn, 0, {1, 1, 0, 0}, {}, false, {1, 2, 1, 0}},
    {8, 4, T::Lawn, 0, {0, 1, 0, 2}, {}, false, {1, 5, 0, 0}, nullptr, kTempleDoor},  // to the light temple
    {8, 5, T::Lawn, 0, {0, 1, 0, 0}, {}, false, {2, 2, 1, 1}},
    {8, 6, T::Arch, 0, {0, 4, 0, 0}, {0, 0, 0, 0}, false, {1, 1, 0, 0}},  // the wyvern's arena
};
// clang-format on

// The water look, written before the template.
constexpr int16_t kWaterLook = 5, kWaterSurfaceRow = 256;
constexpr float kWaterScroll = 3.0f;

// The cursor comes first: BuildRoom(), the template and PlaceGardenStatues all take their room
// from it. The look and picture overrides go in before the template, so whatever the template
// writes to the same fields stands.
void BuildGardenRoom(const GardenRoom& r) {
    modMAP::BuildCursorX = r.x;
    modMAP::BuildCursorY = r.y;
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    if (r.water) {
        room.Look = kWaterLook;
        room.SurfaceRowY2 = kWaterSurfaceRow;
        room.SurfaceScroll = kWaterScroll;
    }
    if (r.layer1) room.Layer[1] = r.layer1;
    if (r.backdrop) room.Backdrop = r.backdrop;
    // The names bind by position, so their order must stay that of the arrays in GardenRoom: up,
    // left, down, right. Swapping two would compile and quietly turn the exits round.
    const auto [up, left, down, right] = r.exits;
    const auto [bl, br, fl, fr] = r.quarters;
    // There is no default case: a new Template value needs its own case, or its rooms would get
    // statues but no exits or walls.
    switch (r.t) {
        case T::Lawn: BuildRoom(up, left, down, right); break;
        case T::Arch: BuildArchRoom(up, left, down, right, bl, br, fl, fr); break;
        case T::Causeway: BuildCausewayRoom(up, left, down, right, bl, br, fl, fr); break;
        case T::Pier: BuildPierRoom(r.pierKind, up, left, down, right, bl, br, fl, fr); break;
        case T::Pool: BuildPoolRoom(up, left, down, right, bl, br, fl, fr); break;
        case T::Bridge: BuildBridgeRoom(up, left, down, right, bl, br, fl, fr); break;
    }
    const auto [sl, sr, pa, pb] = r.statues;
    // Called for every room, also those with an empty statue row, whose kinds of 0 place none. The
    // right kind 5 of (8, 4) is likewise outside 1 to 4, so the temple door's room has a statue on
    // the left only.
    PlaceGardenStatues(sl, sr, pa, pb);
}

// The first build's items, lying in their rooms from the first entry.
constexpr MapFrame::LyingItemRow kItems[] = {
    {8, 6, 17, 13, 510, 300},  // tia's technique book
    {2, 4, 17, 15, 510, 300},  // cro's
    {3, 1, 17, 16, 510, 300},  // liv's
    {1, 5, 17, 17, 510, 300},  // ril's
    {8, 5, 14, 18, 510, 300},  // Adam's leaf
};
struct RoomAt {
    int16_t x, y;
};
constexpr RoomAt kHealingSpot = {4, 2};

}  // namespace

// The table starts at type 5, as types 1 to 4 are the pets and come from MapFrame. kHighestType
// must follow the last row, or a type added after 18 would miss the difficulty's scaling.
void SetMapMonsters() { MapFrame::SetPetsAndTypes(kTypes, kHighestType); }

// The order matters: the defaults would wipe out anything written before them, and the regions
// have to be in place over those defaults before the rooms are built. The grid loops cover more
// rooms than kRooms, which fills only columns 1 to 8 and rows 1 to 6.
void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);
    MapFrame::SetDefaultRooms(0, 1, kRoomDefaults, {});
    // The regions' draws come room by room in the defaults' order.
    for (int x = 0; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y) ApplyRegions(x, y);

    for (const GardenRoom& r : kRooms) BuildGardenRoom(r);

    // The call does work besides answering: it applies the enemy level, so it has to run on every
    // build. Only its result decides whether the items are laid out, which keeps a later build
    // from placing them again.
    if (modMAP::ApplyEnemyLevelRule(kMapNumber, MapFrame::LeaderLevel())) {
        MapFrame::PlaceLyingItems(kItems);
    }
    int16_t spotX = kHealingSpot.x, spotY = kHealingSpot.y;
    modMAP::SetRoomHealingSpot(spotX, spotY);
}

}  // namespace dataMAP10
