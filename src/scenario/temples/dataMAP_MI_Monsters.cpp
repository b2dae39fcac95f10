// The water temple's monster table: jellies, the sea horse, the three
// skeleton kinds in two elements, liches, sirens, the guardian and its
// attendants as rows; the statue and the pedestal as event actors; the late
// story's shadow lich and second sea bishop.
#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/common/TempleFrame.h"
#include "scenario/temples/dataMAP_MI.h"

namespace dataMAP_MI {

namespace {

using TempleFrame::kLichGrowth;
using TempleFrame::kSkeletonGrowth;

// These numbers must match the keys of the two zsll rows in kTypes, 6 for the plain one and 7 for
// the one with element 2. The rows don't mark themselves as lancers, so renumbering them without
// changing this list would point the later Counter step at other types.
constexpr int16_t kLancers[] = {6, 7};

// Shared by the two small jellies, types 1 and 2. It is an alias of the temples' common body, so a
// different size for this temple needs its own array here rather than an edit in TempleFrame.
constexpr std::array<int16_t, 6> kJelly = TempleFrame::kJellyBody;
// Used by type 3 alone, so it can be tuned without touching another row.
constexpr std::array<int16_t, 6> kSeaHorse = {64, 48, 64, 32, 24, 64};
// One body for all six skeleton rows, types 4 to 9. The three kinds and their element 2 variants
// differ in keys, weapons and stats but not in size.
constexpr std::array<int16_t, 6> kSkeleton = {64, 35, 80, 25, 22, 64};
// Reaches well beyond the liches (10, 11, 16): the sirens (14, 15, 20) and both bishops (19, 24)
// take the same body, so replacing it resizes them too.
constexpr std::array<int16_t, 6> kLich = TempleFrame::kLichBody;
// Type 12 alone uses this one; the other two big jellies take kBigJelly2.
constexpr std::array<int16_t, 6> kBigJelly = {44, 28, 44, 16, 10, 24};
// For types 13 and 17. It differs from kBigJelly in the fifth value alone, 12 against 10, so a
// change to the common five numbers has to be made in both arrays.
constexpr std::array<int16_t, 6> kBigJelly2 = {44, 28, 44, 16, 12, 24};

// Despite its source it isn't limited to jellies: the sea horse, type 3, grows by it as well as
// the jellies 1, 2, 12, 13 and 17.
constexpr std::array<int16_t, 5> kGrowth = TempleFrame::kJellyGrowth;
// Shared by the sirens 14 and 15 and the attendants, type 20, which therefore differ in their base
// values and level offset but not in growth.
constexpr std::array<int16_t, 5> kSirenGrowth = {33, 33, 33, 33, 50};

// Water-born kinds: elements 1 and 2 at 1.5 and 0.5.
constexpr std::array<float, 7> kWaterRates = {1.0f, 1.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f};
// The index is the element number, as in kWaterRates. Sirens keep the 0.5 for element 2 but stay
// at 1.0 for element 1, where the water-born kinds have 1.5. Their rows also leave defaultElement
// at 0, so they aren't simply another water kind.
constexpr std::array<float, 7> kSirenRates = {1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f};
// Between the other two tables: element 1 stands at 1.25, halfway from the sirens' 1.0 to the
// water-born 1.5, and element 2 at the common 0.5. Both bishops, types 19 and 24, use it.
constexpr std::array<float, 7> kBishopRates = {1.0f, 1.25f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f};
// Given to the big jellies 12, 13 and 17. The small ones, types 1 and 2, name no resists and keep
// the row's default, so sharing a family name doesn't mean sharing this table.
constexpr std::array<int16_t, 5> kJellyResists = {0, 100, 100, 100, 100};
// Common to types 14, 15 and 20, so the attendants resist exactly as the ordinary sirens do.
constexpr std::array<int16_t, 5> kSirenResists = {25, 10, 20, 0, 0};
// Both bishops share this, so a change made for the guardian also alters the late story's boss.
constexpr std::array<int16_t, 5> kBishopResists = {50, 75, 50, 50, 50};

using Drops = std::array<modMAP::MonsterDropRow, 5>;
// Four rows are given for five places, and the language fills the last with an empty row. The
// middle pair of braces belongs to the array inside std::array; without it the list of braced rows
// doesn't compile.
constexpr Drops kJellyDrops = {{{16, 1, 100}, {16, 2, 5}, {15, 3, 5}, {2, 2, 40}}};
// Types 13 and 17 share this list, which fills all five places. Type 12 has its own list written
// in its row, so an edit here doesn't reach it.
constexpr Drops kBigJelly2Drops = {{{16, 2, 100}, {15, 4, 25}, {15, 5, 25}, {13, 8, 15}, {13, 8, 25}}};
// The two empty rows hold places two and three, so that {13, 16, 50} stays in the fourth; deleting
// them would move it up to the second. Type 20 repeats this layout in its own row with 800 instead
// of 50, so a changed item has to be entered there as well.
constexpr Drops kSirenDrops = {{{8, 10, 40}, {}, {}, {13, 16, 50}}};

// Rows besides their defaults: think range 100, stat bonus 20, element 0, all rates 1.
using MapFrame::TypeRow;

// In the order they are written; the lancers' Counter is set afterwards.
const TypeRow kTypes[] = {
    {1,
     {.name = "スカイジェリー", .key = "zjfh", .key2 = "zjfk", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {18, 10, 10, 15, 120},
      .growth = kGrowth, .drops = kJellyDrops, .statBonus = 25}},
    {2,
     {.name = "アイスジェリー", .key = "zjfh", .key2 = "zjfj", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 3, .base = {6, 15, 15, 15, 120},
      .growth = kGrowth, .drops = kJellyDrops}},
    {3,
     {.name = "シーホース", .key = "zsea", .key2 = "zseah", .sizes = kSeaHorse, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 30, .bonusBase = 3, .base = {15, 25, 10, 15, 120},
      .growth = kGrowth, .drops = {{{15, 1, 40}, {15, 2, 40}, {15, 3, 40}, {16, 7, 23}}}, .defaultElement = 2}},
    {4,
     {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kSkeleton, .levelOffset = -1,
      .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {20, 15, 10, 20, 220},
      .growth = {40, 15, 25, 40, 50}, .drops = {{{15, 1, 50}, {5, 1, 35}, {5, 3, 20}, {5, 4, 12}}},
      .weaponKey = "WK01", .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .evade = 20}},
    {5,
     {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kSkeleton, .levelOffset = -1,
      .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {18, 12, 10, 18, 220},
      .growth = kSkeletonGrowth, .drops = {{{5, 11, 30}, {4, 1, 40}, {4, 11, 32}, {4, 2, 30}}},
      .weaponKey = "WK11", .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .defaultElement = 2, .blink = 1,
      .evade = 10, .elementRates = kWaterRates}},
    {6,
     {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kSkeleton, .levelOffset = -1,
      .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {22, 13, 10, 17, 220},
      .growth = kSkeletonGrowth, .drops = {{{1, 1, 40}, {1, 3, 30}, {1, 5, 25}, {16, 6, 40}}}, .weaponKey = "WS01",
      .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .evade = 20}},
    {7,
     {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kSkeleton, .levelOffset = -1,
      .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {20, 10, 10, 15, 220},
      .growth = kSkeletonGrowth, .drops = {{{1, 1, 50}, {1, 8, 40}, {13, 2, 20}}}, .weaponKey = "WS08",
      .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .defaultElement = 2, .blink = 1, .evade = 10,
      .elementRates = kWaterRates}},
    {8,
     {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kSkeleton, .knockbackResist = 0.9f,
      .levelOffset = -1, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 5,
      .base = {22, 13, 10, 20, 220}, .growth = kSkeletonGrowth,
      .drops = {{{3, 2, 40}, {2, 1, 30}, {2, 5, 20}, {16, 6, 50}}}, .weaponKey = "WA02b", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 30, .evade = 20}},
    {9,
     {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kSkeleton, .knockbackResist = 0.85f,
      .levelOffset = -1, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 6,
      .base = {20, 10, 10, 18, 220}, .growth = kSkeletonGrowth,
      .drops = {{{3, 1, 50}, {3, 11, 40}, {13, 2, 20}, {16, 6, 50}}}, .weaponKey = "WA11", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 30, .defaultElement = 2, .blink = 1, .evade = 50, .elementRates = kWaterRates}},
    {10,
     {.name = "リッチ", .key = "zlic", .key2 = "zlie", .sizes = kLich, .knockbackResist = 1.1f, .levelOffset = -3,
      .thinkRange = 100, .expBase = 7, .moneyBase = 70, .bonusBase = 7, .base = {15, 28, 10, 15, 250},
      .growth = kLichGrowth, .drops = {{{14, 4, 40}, {6, 11, 23}, {16, 6, 50}, {2, 11, 40}}},
      .weaponKey = "WB000", .spawnX = 1000, .defaultElement = 2, .elementRates = kWaterRates}},
    {11,
     {.name = "アーマーリッチ", .key = "zlic", .key2 = "zlie", .sizes = kLich, .knockbackResist = 1.1f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 8, .moneyBase = 100, .bonusBase = 10,
      .base = {15, 28, 10, 15, 250}, .growth = kLichGrowth,
      .drops = {{{14, 4, 40}, {6, 12, 23}, {2, 11, 40}, {13, 2, 20}}}, .weaponKey = "WB000", .spawnX = 1000,
      .defaultElement = 2, .blink = 2, .elementRates = kWaterRates}},
    {12,
     {.name = "ビッグジェリー", .key = "zjfb", .key2 = "zjfb", .sizes = kBigJelly, .knockbackResist = 0.6f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 6, .moneyBase = 30, .bonusBase = 6,
      .base = {20, 12, 15, 20, 300}, .growth = kGrowth,
      .drops = {{{16, 1, 100}, {16, 2, 50}, {15, 1, 50}, {15, 6, 25}, {13, 8, 20}}}, .statBonus = 25, .blink = 2,
      .resists = kJellyResists}},
    {13,
     {.name = "ビッグジェリー", .key = "zjfb", .key2 = "zjfc", .sizes = kBigJelly2, .knockbackResist = 0.6f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 6, .moneyBase = 30, .bonusBase = 6,
      .base = {20, 12, 15, 20, 300}, .growth = kGrowth, .drops = kBigJelly2Drops, .statBonus = 25, .blink = 2,
      .resists = kJellyResists}},
    {14,
     {.name = "セイレーン", .key = "zhar", .key2 = "zharb", .sizes = kLich, .knockbackResist = 1.1f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 6,
      .base = {20, 20, 30, 20, 200}, .growth = kSirenGrowth, .drops = kSirenDrops, .weaponKey = "WB000",
      .spawnX = 1000, .floating = 80, .elementRates = kSirenRates, .resists = kSirenResists}},
    {15,  // the only kind of the corner blocks, and the boss of two of them
     {.name = "アーマーセイレーン", .key = "zhar", .key2 = "zharb", .sizes = kLich, .knockbackResist = 1.1f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 10, .moneyBase = 100, .bonusBase = 9,
      .base = {20, 20, 30, 15, 300}, .growth = kSirenGrowth, .drops = kSirenDrops, .weaponKey = "WB000",
      .spawnX = 1000, .blink = 2, .floating = 80, .elementRates = kSirenRates, .resists = kSirenResists}},
    {16,  // the boss of the other two corner blocks, standing at (512, 280)
     {.name = "アーマーリッチ", .key = "zlic", .key2 = "zlie", .sizes = kLich, .knockbackResist = 1.1f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 10, .moneyBase = 100, .bonusBase = 10,
      .base = {15, 28, 10, 15, 300}, .growth = kLichGrowth,
      .drops = {{{14, 4, 40}, {6, 12, 23}, {16, 6, 50}, {15, 5, 50}}}, .weaponKey = "WB000", .spawnX = 512,
      .spawnY = 280, .defaultElement = 2, .blink = 2, .elementRates = kWaterRates}},
    {17,
     {.name = "ビッグジェリー半透明", .key = "zjfb", .key2 = "zjfd", .sizes = kBigJelly2, .knockbackResist = 0.6f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 6, .moneyBase = 30, .bonusBase = 6,
      .base = {20, 12, 15, 20, 300}, .growth = kGrowth, .drops = kBigJelly2Drops, .statBonus = 25, .blink = 2,
      .resists = kJellyResists}},
    {19,  // the guardian
     {.name = "シービショップ", .key = "zbis", .key2 = "zbis", .sizes = kLich, .knockbackResist = 0.6f,
      .levelOffset = 18, .thinkRange = 100, .expBase = 20, .moneyBase = 700, .bonusBase = 20,
      .base = {15, 28, 10, 25, 620}, .growth = kLichGrowth,
      .drops = {{{15, 7, 500}, {15, 7, 500}, {14, 6, 800}}}, .weaponKey = "WB000", .spawnX = 1000,
      .defaultElement = 2, .blink = 1, .elementRates = kBishopRates, .resists = kBishopResists}},
    {20,  // its attendants
     {.name = "アーマーセイレーンお供", .key = "zhar", .key2 = "zharb", .sizes = kLich, .knockbackResist = 1.1f,
      .levelOffset = 3, .thinkRange = 100, .expBase = 9, .moneyBase = 100, .bonusBase = 9,
      .base = {20, 20, 30, 20, 400}, .growth = kSirenGrowth, .drops = {{{8, 10, 40}, {}, {}, {13, 16, 800}}},
      .weaponKey = "WB000", .spawnX = 1000, .blink = 2, .floating = 80, .elementRates = kSirenRates,
      .resists = kSirenResists}},
};

// The statue that stands in the rooms beside the pedestal, and the pedestal.
constexpr MapFrame::StandingActorRow kStatue = {
    21, "彫像", "zbib", "zbis", {44, 28, 544, 32, 24, 544}, "WB000", 0, 750, 290, 100, 0.6f, 15, 20, 2};
// Types 21 and 22 are left out of kTypes, which goes from 17 to 19 and ends at 20, because the
// statue and the pedestal have row kinds of their own. Keep both numbers free there, or one type
// would be described in two places.
constexpr MapFrame::EventActorRow kPedestal = TempleFrame::PedestalRow(22, 1000);

// Late in the story: the only kind of (6, 5) and its boss.
const TypeRow kLateTypes[] = {
    TempleFrame::kShadowLich,
    {24,
     {.name = "シービショップ", .key = "zbis", .key2 = "zbis", .sizes = kLich, .knockbackResist = 0.6f,
      .levelOffset = 8, .thinkRange = 100, .expBase = 20, .moneyBase = 700, .bonusBase = 20,
      .base = {15, 35, 10, 32, 850}, .growth = kLichGrowth,
      .drops = {{{15, 1, 50}, {16, 18, 50}, {14, 6, 22}, {1, 14, 10}}}, .weaponKey = "WB000", .spawnX = 500,
      .spawnY = 280, .statBonus = 30, .defaultElement = 2, .blink = 1, .elementRates = kBishopRates,
      .resists = kBishopResists}},
};

// Handed to the roster as a callback, not called from this code. Both setters take fixed rows and
// no story flag is tested here, so whether an actor stands in a room has to be decided elsewhere.
void SetEventActors() {
    MapFrame::SetStandingActorType(kStatue);
    MapFrame::SetEventActorType(kPedestal);
}

// Defined after the tables it names, since objects of one source file that need initializing at
// run time are initialized in the order they are defined. Designated fields must also follow the
// order in which Roster declares them, so they can't be rearranged freely.
const TempleFrame::Roster kRoster = {
    .types = kTypes, .lancers = kLancers, .eventActors = SetEventActors, .lateTypes = kLateTypes};

}  // namespace

// Everything particular to this temple lies in kRoster, and the writing itself is the temples'
// shared routine. New or changed monsters belong in the tables above; a change to how the rows are
// written would reach whatever else uses that routine.
void SetMapMonsters() { TempleFrame::SetTempleMonsters(kRoster); }

}  // namespace dataMAP_MI
