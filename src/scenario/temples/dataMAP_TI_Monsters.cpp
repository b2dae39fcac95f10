// The ground temple's monster table, one for its three floors: the
// scorpion in type 0, the jellies, skull fighters, lancers and soldiers, the
// liches, the myrmecoleos, the arena's dullahan, the guardian and its escort;
// the door, the switch and the pedestal as event actors; the shadow lich and
// the guardian's rematch late in the story.
#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/common/TempleFrame.h"
#include "scenario/temples/dataMAP_TI.h"

namespace dataMAP_TI {

namespace {

// Types 1 and 2 both take this body, so the two jellies stay the same size. It is a compile-time
// copy of TempleFrame's array: a change there reaches both rows here after a rebuild, and a change
// meant for this temple alone has to be made on this line.
constexpr std::array<int16_t, 6> kJelly = TempleFrame::kJellyBody;
// Seven rows use this body: the skull fighters, lancers and soldiers (types 3 to 8) and also the
// dullahan, type 19. Resizing the skeletons here therefore resizes the arena's boss too, unless
// that row is given an array of its own.
constexpr std::array<int16_t, 6> kSkull = {64, 35, 80, 25, 22, 64};
// Shared by the two liches, types 9 and 10, which also have their growth and element rates in
// common; what sets them apart is written in the rows themselves, such as the last base value, 250
// against 200.
constexpr std::array<int16_t, 6> kLich = TempleFrame::kLichBody;
// Used by the guardian in type 18 and again by its rematch in type 24, so both fights keep the
// same body. It differs from the myrmecoleo's only in the fifth entry, 27 against 30.
constexpr std::array<int16_t, 6> kHippogriff = {120, 35, 64, 62, 27, 64};
// Only types 16 and 17 read this. Type 15 has the same name and key but writes its sizes out in
// its own row, with 34 instead of 30 in the fifth place, so an edit here does not reach it.
constexpr std::array<int16_t, 6> kMyrmecoleo = {120, 35, 64, 62, 30, 64};

using TempleFrame::kJellyGrowth;
using TempleFrame::kLichGrowth;
// Types 4 to 8 grow by this. Type 3, although a skull fighter like type 4, writes {40, 15, 25, 40,
// 50} in its row, and the dullahan writes the same five numbers; tuning all the skeletons together
// means touching those two rows as well.
constexpr std::array<int16_t, 5> kSkullGrowth = TempleFrame::kSkeletonGrowth;
// One growth for the three myrmecoleos (types 15 to 17) and for the guardian in both its rows (18
// and 24). The rows differ in strength through their base values: the last one is 250 for types 15
// and 16, 450 for the escort, 550 for the guardian and 850 for the rematch.
constexpr std::array<int16_t, 5> kBeastGrowth = {50, 25, 25, 30, 50};

constexpr std::array<float, 7> kBones = {1, 1, 1, 1.5f, 0.5f, 1, 1};
// The same 1.5 in the fourth place as the skeletons have, but the fifth stays at 1 where theirs is
// 0.5, so the two arrays can't be merged.
constexpr std::array<float, 7> kLichRates = {1, 1, 1, 1.5f, 1, 1, 1};
// Read by types 15, 16 and 17. Unlike the bodies, the rates have no exception among the three, so
// an edit here changes every myrmecoleo in the table.
constexpr std::array<float, 7> kMyrmecoleoRates = {1, 0.6f, 1, 1, 0.8f, 1, 1};
// Only the fifth entry leaves the neutral 1. Types 18 and 24 both read it, so the guardian and its
// rematch answer to the elements alike.
constexpr std::array<float, 7> kHippogriffRates = {1, 1, 1, 1, 0.6f, 1, 1};
// Types 18 and 24 are the only rows written out in this table that set resists; the others keep
// the default. The third entry, 20, stands apart from the four at 100.
constexpr std::array<int16_t, 5> kHippogriffResists = {100, 100, 20, 100, 100};

// Rows besides their defaults: no resistances, element rates 1, stat bonus 25.
using MapFrame::TypeRow;

// clang-format off
// In the order they are written; every row's drops are listed by entry (an
// empty one writes nothing).
const TypeRow kTypes[] = {
    {0, {.name = "スコーピオン", .key = "zscc", .key2 = "zscc", .sizes = {50, 28, 64, 20, 17, 60},
         .knockbackResist = 0.9f, .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 5, .bonusBase = 1,
         .base = {20, 5, 15, 15, 200}, .growth = {25, 15, 25, 25, 50},
         .drops = {{{15, 2, 50}, {15, 1, 50}, {8, 5, 30}, {}, {13, 7, 30}}}, .statBonus = 25,
         .elementRates = {0.5f, 0.5f, 1.5f, 0.5f, 0.2f, 0.5f, 0.5f}}},
    {1, {.name = "アイアンジェリー", .key = "zjfh", .key2 = "zjfi", .sizes = kJelly, .levelOffset = -3,
         .thinkRange = 100, .expBase = 3, .moneyBase = 25, .bonusBase = 4, .base = {15, 18, 15, 21, 80},
         .growth = kJellyGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 1, 50}, {2, 2, 40}}}, .statBonus = 25,
         .blink = 2}},
    {2, {.name = "ポイゾンジェリー", .key = "zjfh", .key2 = "zjfh", .sizes = kJelly, .levelOffset = -3,
         .thinkRange = 100, .expBase = 3, .moneyBase = 25, .bonusBase = 3, .base = {20, 15, 15, 15, 150},
         .growth = kJellyGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 2, 50}, {2, 2, 40}}}, .statBonus = 25}},
    {3, {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kSkull, .levelOffset = -1,
         .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {20, 15, 10, 20, 220},
         .growth = {40, 15, 25, 40, 50}, .drops = {{{15, 1, 50}, {5, 1, 35}, {5, 3, 12}, {16, 6, 40}}},
         .weaponKey = "WK01", .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .evade = 20, .elementRates = kBones}},
    {4, {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kSkull, .levelOffset = -1,
         .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {18, 12, 10, 18, 220},
         .growth = kSkullGrowth, .drops = {{{5, 13, 35}, {4, 1, 40}, {4, 13, 32}, {4, 2, 30}}},
         .weaponKey = "WK13", .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .defaultElement = 4, .blink = 1,
         .evade = 10, .elementRates = kBones}},
    {5, {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kSkull, .levelOffset = -1,
         .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {22, 13, 10, 17, 220},
         .growth = kSkullGrowth, .drops = {{{1, 1, 50}, {1, 3, 30}, {1, 5, 12}, {16, 6, 40}}},
         .weaponKey = "WS01", .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .evade = 20, .elementRates = kBones}},
    {6, {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kSkull, .levelOffset = -1,
         .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {20, 10, 10, 15, 220},
         .growth = kSkullGrowth, .drops = {{{1, 1, 50}, {}, {1, 10, 40}, {13, 4, 12}}},
         .weaponKey = "WS10", .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .defaultElement = 4, .blink = 1,
         .evade = 10, .elementRates = kBones}},
    {7, {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kSkull, .knockbackResist = 0.9f,
         .levelOffset = -1, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 5,
         .base = {22, 13, 10, 20, 220}, .growth = kSkullGrowth,
         .drops = {{{3, 1, 40}, {2, 1, 40}, {3, 2, 30}, {16, 6, 50}}}, .weaponKey = "WA01", .drawStyle = 1,
         .spawnX = 1000, .statBonus = 30, .evade = 20, .elementRates = kBones}},
    {8, {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kSkull, .knockbackResist = 0.85f,
         .levelOffset = -1, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 6,
         .base = {20, 10, 10, 18, 220}, .growth = kSkullGrowth,
         .drops = {{{3, 1, 50}, {3, 13, 40}, {13, 4, 12}, {2, 13, 30}}}, .weaponKey = "WA13", .drawStyle = 1,
         .spawnX = 1000, .statBonus = 30, .defaultElement = 4, .blink = 1, .evade = 50, .elementRates = kBones}},
    {9, {.name = "リッチ", .key = "zlic", .key2 = "zlih", .sizes = kLich, .knockbackResist = 1.1f,
         .levelOffset = -3, .thinkRange = 100, .expBase = 6, .moneyBase = 70, .bonusBase = 6,
         .base = {15, 28, 10, 15, 250}, .growth = kLichGrowth,
         .drops = {{{14, 4, 40}, {6, 11, 23}, {16, 6, 50}, {13, 4, 12}}}, .weaponKey = "WB000", .spawnX = 1000,
         .statBonus = 25, .defaultElement = 4, .elementRates = kLichRates}},
    {10, {.name = "アーマーリッチ", .key = "zlic", .key2 = "zlih", .sizes = kLich, .knockbackResist = 1.1f,
          .levelOffset = -3, .thinkRange = 100, .expBase = 7, .moneyBase = 100, .bonusBase = 7,
          .base = {15, 28, 10, 15, 200}, .growth = kLichGrowth,
          .drops = {{{14, 4, 40}, {6, 11, 23}, {16, 6, 50}, {15, 5, 50}}}, .weaponKey = "WB000", .spawnX = 1000,
          .statBonus = 25, .defaultElement = 4, .blink = 2, .elementRates = kLichRates}},
    {15, {.name = "ミルメコレオ", .key = "zmil", .key2 = "zmil", .sizes = {120, 35, 64, 62, 34, 64},
          .knockbackResist = 0.5f, .levelOffset = 0, .thinkRange = 100, .expBase = 10, .moneyBase = 100,
          .bonusBase = 10, .base = {22, 20, 20, 20, 250}, .growth = kBeastGrowth,
          .drops = {{{8, 3, 20}, {15, 8, 50}, {8, 6, 20}, {7, 9, 20}}}, .weaponKey = "Wb00", .spawnX = 1000,
          .statBonus = 25, .defaultElement = 4, .blink = 1, .elementRates = kMyrmecoleoRates}},
    {16, {.name = "ミルメコレオ", .key = "zmil", .key2 = "zmil", .sizes = kMyrmecoleo, .knockbackResist = 0.5f,
          .levelOffset = 0, .thinkRange = 100, .expBase = 10, .moneyBase = 100, .bonusBase = 10,
          .base = {22, 20, 20, 20, 250}, .growth = kBeastGrowth,
          .drops = {{{7, 3, 20}, {15, 4, 50}, {8, 6, 20}, {7, 9, 20}}}, .weaponKey = "Wb00", .spawnX = 1000,
          .statBonus = 25, .defaultElement = 4, .blink = 2, .elementRates = kMyrmecoleoRates}},
    {17, {.name = "ミルメコレオボスお供", .key = "zmil", .key2 = "zmil", .sizes = kMyrmecoleo,
          .knockbackResist = 0.5f, .levelOffset = 0, .thinkRange = 100, .expBase = 10, .moneyBase = 100,
          .bonusBase = 10, .base = {22, 20, 20, 22, 450}, .growth = kBeastGrowth,
          .drops = {{{7, 3, 20}, {15, 4, 50}, {8, 6, 20}, {7, 9, 20}}}, .weaponKey = "Wb00", .spawnX = 1000,
          .statBonus = 25, .defaultElement = 4, .blink = 1, .elementRates = kMyrmecoleoRates}},
    {18, {.name = "ヒポグリフ", .key = "zhip", .key2 = "zhip", .sizes = kHippogriff, .knockbackResist = 0.5f,
          .levelOffset = 5, .thinkRange = 50, .expBase = 20, .moneyBase = 100, .bonusBase = 20,
          .base = {24, 24, 20, 25, 550}, .growth = kBeastGrowth, .drops = {{{15, 6, 900}}}, .weaponKey = "Wb00",
          .spawnX = 640, .spawnY = 280, .statBonus = 25, .blink = 1, .elementRates = kHippogriffRates,
          .resists = kHippogriffResists}},
    {19, {.name = "デュラハン", .key = "zdyu", .key2 = "zdyu", .sizes = kSkull, .knockbackResist = 0.7f,
          .levelOffset = 1, .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5,
          .base = {25, 25, 10, 25, 260}, .growth = {40, 15, 25, 40, 50}, .drops = {{{15, 4, 900}}},
          .weaponKey = "WK02", .drawStyle = 1, .spawnX = 680, .spawnY = 280, .statBonus = 25, .blink = 1,
          .evade = 33, .counter = 10, .elementRates = {1, 1, 1, 1, 1, 1.5f, 0.5f}}},
};

// The door, the switch and the pedestal: touched, never fought.
const MapFrame::EventActorRow kEventActors[] = {
    {20, "扉", "non", "non", {100, 20, 1000, 100, 25, 1000}},
    {21, "スイッチ", "non", "non", {100, 20, 1000, 30, 24, 1000}},
    {22, "台座", "non", "non", {100, 20, 1000, 100, 70, 1000}},
};

// The rematch in the guardian's room once flag 73 is set.
const TypeRow kLateTypes[] = {
    TempleFrame::kShadowLich,
    {24, {.name = "ヒポグリフ", .key = "zhip", .key2 = "zhip", .sizes = kHippogriff, .knockbackResist = 0.5f,
          .levelOffset = 5, .thinkRange = 40, .expBase = 20, .moneyBase = 100, .bonusBase = 20,
          .base = {34, 32, 20, 30, 850}, .growth = kBeastGrowth,
          .drops = {{{15, 1, 50}, {}, {6, 9, 10}, {1, 16, 10}, {4, 9, 22}}}, .weaponKey = "Wb00", .spawnX = 640,
          .spawnY = 280, .statBonus = 30, .blink = 1, .elementRates = kHippogriffRates,
          .resists = kHippogriffResists}},
};
// clang-format on

constexpr int16_t kLancers[] = {5, 6};

// Takes no arguments and returns nothing because kRoster stores it as a callback. Each row carries
// its own type number, so a further actor needs only a new line in kEventActors, with a number
// that neither kTypes nor kLateTypes uses.
void SetEventActors() {
    for (const MapFrame::EventActorRow& r : kEventActors) MapFrame::SetEventActorType(r);
}

// Rows are identified by the number they begin with, not by their place in the array: types 11 to
// 14 have no row, so the twelfth entry, index 11, is type 15. The lancers list holds such type
// numbers, 5 and 6, and has to be changed along with those rows if they are renumbered; neither of
// them sets a counter itself. The roster stands after the tables and the callback it refers to,
// and its designated fields must keep the order in which Roster declares them.
const TempleFrame::Roster kRoster = {
    .types = kTypes, .lancers = kLancers, .eventActors = SetEventActors, .lateTypes = kLateTypes};

}  // namespace

// The one entry point from outside, as everything above has internal linkage. The late rows are
// handed over on every call and flag 73 is not tested here; choosing between the tables is left to
// SetTempleMonsters. The roster is constant, so a repeated call passes exactly the same data.
void SetMapMonsters() { TempleFrame::SetTempleMonsters(kRoster); }

}  // namespace dataMAP_TI
