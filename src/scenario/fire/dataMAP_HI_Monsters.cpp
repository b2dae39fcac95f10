// The fire temple's monster table: jellies, the three skeleton kinds in two
// elements, liches, the fire horse and the hell hound, the salamander and
// its attendants, the guardian and its missile as rows; the pedestal as an
// event actor; the late story's shadow lich and second guardian.
#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/common/TempleFrame.h"
#include "scenario/fire/dataMAP_HI.h"

namespace dataMAP_HI {

namespace {

using MapFrame::TypeRow;
using TempleFrame::kFighterGrowth;
using TempleFrame::kImmune;
using TempleFrame::kLichGrowth;
using TempleFrame::kSkeletonGrowth;

// The types whose Counter depends on the leader's level and so can't stand in the constant table.
// Both have to be rows of kTypes, and another lancer added there would need its number here as
// well.
constexpr int16_t kLancers[] = {5, 6};

// Body shapes: the five sizes, the sixth word the body height again.
constexpr std::array<int16_t, 6> kBodyA = TempleFrame::kJellyBody;
// Shared by the skeletons, the hell hound and both forms of the guardian, so a change made for one
// alters them all. The last word has to follow the third: both are 80 here.
constexpr std::array<int16_t, 6> kBodyB = {64, 35, 80, 25, 22, 80};
// Worn by the two liches of types 9 and 10.
constexpr std::array<int16_t, 6> kBodyC = TempleFrame::kLichBody;
// Only the fire horse has this one; its height is 64, given in the third and the sixth word.
constexpr std::array<int16_t, 6> kBodyD = {64, 48, 64, 32, 24, 64};
// For the salamander and the guardian's attendants, which also share their keys, drops and element
// rates.
constexpr std::array<int16_t, 6> kBodyE = {120, 35, 80, 80, 35, 80};
// The missile's shape: the same first three words as kBodyE, with 60 and 25 in place of 80 and 35.
constexpr std::array<int16_t, 6> kBodyF = {120, 35, 80, 60, 25, 80};

// Used by the two jellies alone. The other kinds name a shared growth or, like the fire horse and
// the attendants, carry their own numbers in the row.
constexpr std::array<int16_t, 5> kGrowth = TempleFrame::kJellyGrowth;

// Fire-born kinds: element 1 halved, element 2 at 1.5.
constexpr std::array<float, 7> kFireRates = {1.0f, 0.5f, 1.5f, 1.0f, 1.0f, 1.0f, 1.0f};
// The index is the element's number, as in kFireRates. Liches take element 1 in full, although it
// is their own default element, and element 2 at 1.5: a hit of 100 becomes 100 from the one and
// 150 from the other.
constexpr std::array<float, 7> kLichRates = {1.0f, 1.0f, 1.5f, 1.0f, 1.0f, 1.0f, 1.0f};
// Element 1 is cut to a quarter, half of what the fire-born kinds take: 100 becomes 25. Element 2
// stays at 1.5, so 100 becomes 150.
constexpr std::array<float, 7> kSalamanderRates = {1.0f, 0.25f, 1.5f, 1.0f, 1.0f, 1.0f, 1.0f};
// Halves element 1 like the fire-born kinds but leaves element 2 at 1.0, so the guardian has no
// element that hurts it more than another. Types 18 and 24 both use it.
constexpr std::array<float, 7> kGuardianRates = {1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
// The guardian is the exception among the big enemies: the salamander, the attendants and the
// missile take kImmune. Types 18 and 24 share these five values, so the early and the late fight
// change together.
constexpr std::array<int16_t, 5> kGuardianResists = {50, 100, 100, 0, 0};

using Drops = std::array<modMAP::MonsterDropRow, 5>;
// The first place is left blank on purpose of position: the three drops belong to places 2 to 4,
// and removing the empty braces would move each up by one. The fifth place is not written and is
// blank too. Types 14 and 17 share the table, so the attendants drop what the lone salamanders do.
constexpr Drops kSalamanderDrops = {{{}, {7, 9, 35}, {8, 4, 25}, {8, 9, 18}}};

// In the order they are written; the lancers' Counter is set afterwards.
const TypeRow kTypes[] = {
    {1,
     {.name = "アイアンジェリー", .key = "zjfh", .key2 = "zjfi", .sizes = kBodyA, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 25, .bonusBase = 4, .base = {15, 18, 15, 21, 100},
      .growth = kGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 1, 50}, {2, 2, 40}}}, .spawnX = 1001,
      .statBonus = 33, .blink = 2}},
    {2,
     {.name = "ポイゾンジェリー", .key = "zjfh", .key2 = "zjfh", .sizes = kBodyA, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 25, .bonusBase = 3, .base = {20, 15, 15, 15, 150},
      .growth = kGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 2, 50}, {2, 2, 40}}}, .spawnX = 1001,
      .statBonus = 33}},
    {3,
     {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kBodyB, .levelOffset = -1,
      .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {20, 15, 10, 20, 260},
      .growth = kFighterGrowth, .drops = {{{15, 1, 50}, {5, 4, 25}, {5, 2, 12}, {16, 6, 40}}},
      .weaponKey = "WK02", .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .evade = 20,
      .elementRates = kFireRates}},
    {4,
     {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kBodyB, .levelOffset = -1,
      .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {18, 12, 10, 18, 220},
      .growth = kSkeletonGrowth, .drops = {{{5, 10, 30}, {4, 3, 40}, {4, 10, 32}, {4, 3, 30}}},
      .weaponKey = "WK10", .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .defaultElement = 1, .blink = 1,
      .evade = 10, .elementRates = kFireRates}},
    {5,
     {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kBodyB, .levelOffset = -1,
      .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {22, 13, 10, 17, 260},
      .growth = kSkeletonGrowth, .drops = {{{1, 5, 23}, {1, 3, 50}, {1, 6, 20}, {16, 6, 40}}},
      .weaponKey = "WS05", .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .evade = 20,
      .elementRates = kFireRates}},
    {6,
     {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kBodyB, .levelOffset = -1,
      .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {20, 10, 10, 15, 220},
      .growth = kSkeletonGrowth, .drops = {{{1, 1, 50}, {15, 1, 50}, {1, 7, 35}, {13, 1, 20}}},
      .weaponKey = "WS07", .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .defaultElement = 1, .blink = 1,
      .evade = 10, .elementRates = kFireRates}},
    {7,
     {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kBodyB, .knockbackResist = 0.9f,
      .levelOffset = -1, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 5,
      .base = {22, 13, 10, 20, 260}, .growth = kSkeletonGrowth, .drops = {{{3, 1, 40}, {2, 6, 20}, {3, 4, 22}}},
      .weaponKey = "WA04", .drawStyle = 1, .spawnX = 1000, .statBonus = 30, .evade = 20,
      .elementRates = kFireRates}},
    {8,
     {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kBodyB, .knockbackResist = 0.85f,
      .levelOffset = -1, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 6,
      .base = {20, 10, 10, 18, 220}, .growth = kSkeletonGrowth,
      .drops = {{{3, 2, 50}, {13, 1, 20}, {3, 10, 40}, {2, 6, 25}}}, .weaponKey = "WA10", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 30, .defaultElement = 1, .blink = 1, .evade = 50, .elementRates = kFireRates}},
    {9,
     {.name = "リッチ", .key = "zlic", .key2 = "zlif", .sizes = kBodyC, .knockbackResist = 1.1f, .levelOffset = -3,
      .thinkRange = 100, .expBase = 6, .moneyBase = 70, .bonusBase = 6, .base = {15, 28, 10, 15, 250},
      .growth = kLichGrowth, .drops = {{{14, 4, 40}, {13, 1, 22}, {2, 10, 40}, {6, 12, 23}}},
      .weaponKey = "WB000", .spawnX = 1000, .statBonus = 33, .defaultElement = 1, .elementRates = kLichRates}},
    {10,
     {.name = "アーマーリッチ", .key = "zlic", .key2 = "zlif", .sizes = kBodyC, .knockbackResist = 1.1f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 7, .moneyBase = 100, .bonusBase = 7,
      .base = {15, 28, 10, 15, 240}, .growth = kLichGrowth,
      .drops = {{{14, 4, 40}, {6, 12, 23}, {16, 6, 50}, {2, 10, 40}}}, .weaponKey = "WB000", .spawnX = 1000,
      .statBonus = 33, .defaultElement = 1, .blink = 2, .elementRates = kLichRates}},
    {11,
     {.name = "ファイアホース", .key = "zseab", .key2 = "zseab", .sizes = kBodyD, .levelOffset = -1,
      .thinkRange = 100, .expBase = 3, .moneyBase = 30, .bonusBase = 3, .base = {15, 30, 10, 12, 250},
      .growth = {20, 25, 20, 25, 25}, .drops = {{{15, 1, 40}, {15, 2, 40}, {15, 3, 40}, {16, 7, 23}}},
      .spawnX = 1001, .statBonus = 28, .defaultElement = 1, .floating = 50, .elementRates = kFireRates}},
    {12,
     {.name = "ヘルハウンド", .key = "zhel", .key2 = "zhel", .sizes = kBodyB, .knockbackResist = 0.8f,
      .levelOffset = -1, .thinkRange = 70, .expBase = 7, .moneyBase = 50, .bonusBase = 7,
      .base = {20, 15, 10, 20, 250}, .growth = kFighterGrowth, .drops = {{{7, 9, 25}, {}, {7, 4, 10}, {16, 9, 20}}},
      .weaponKey = "W102", .spawnX = 999, .statBonus = 33, .elementRates = kFireRates}},
    {14,  // the salamander, alone in nine bridge rooms
     {.name = "サラマンダー", .key = "zwyv", .key2 = "zwyb", .sizes = kBodyE, .knockbackResist = 0.25f,
      .levelOffset = 5, .thinkRange = 70, .expBase = 12, .moneyBase = 250, .bonusBase = 12,
      .base = {30, 8, 20, 28, 300}, .growth = kFighterGrowth, .drops = kSalamanderDrops, .weaponKey = "WB00",
      .spawnX = 900, .spawnY = 250, .statBonus = 25, .blink = 2, .floating = 45, .elementRates = kSalamanderRates,
      .resists = kImmune}},
    {17,  // the guardian's attendants
     {.name = "サラマンダーお供", .key = "zwyv", .key2 = "zwyb", .sizes = kBodyE, .knockbackResist = 0.25f,
      .levelOffset = 5, .thinkRange = 70, .expBase = 9, .moneyBase = 250, .bonusBase = 9,
      .base = {22, 15, 20, 20, 200}, .growth = {40, 20, 25, 40, 50}, .drops = kSalamanderDrops,
      .weaponKey = "WB00", .spawnX = 900, .spawnY = 250, .statBonus = 25, .defaultElement = 1, .blink = 2,
      .floating = 45, .elementRates = kSalamanderRates, .resists = kImmune}},
    {18,  // the guardian
     {.name = "セクメト", .key = "zsek", .key2 = "zsek", .sizes = kBodyB, .knockbackResist = 0.7f,
      .levelOffset = 10, .thinkRange = 80, .expBase = 25, .moneyBase = 500, .bonusBase = 25,
      .base = {25, 25, 10, 30, 800}, .growth = kFighterGrowth, .drops = {{{15, 1, 500}, {}, {}, {14, 10, 950}}},
      .weaponKey = "WA07", .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .defaultElement = 1, .blink = 2,
      .counter = 10, .elementRates = kGuardianRates, .resists = kGuardianResists}},
    {21,  // the guardian's missile
     {.name = "セクメト武器", .key = "zseb", .key2 = "zseb", .sizes = kBodyF, .knockbackResist = 0.25f,
      .levelOffset = 1, .thinkRange = 70, .expBase = 3, .moneyBase = 0, .bonusBase = 3, .base = {35, 1, 50, 1, 1},
      .growth = {}, .drops = {{{1, 2, 200}, {3, 7, 20}, {4, 5, 20}, {1, 4, 20}}}, .weaponKey = "WB00",
      .spawnX = 1000, .spawnY = 280, .statBonus = 25, .floating = 20,
      .elementRates = {1.0f, 0.25f, 1.25f, 1.0f, 1.0f, 1.0f, 1.0f}, .resists = kImmune}},
};

// The pedestal: only its plain fields.
constexpr MapFrame::EventActorRow kPedestal = TempleFrame::PedestalRow(22, 1001);

// Late in the story: the guardian's bridge holds the second guardian over
// shadow liches.
const TypeRow kLateTypes[] = {
    TempleFrame::kShadowLich,
    {24,
     {.name = "セクメト", .key = "zsek", .key2 = "zsek", .sizes = kBodyB, .knockbackResist = 0.7f,
      .levelOffset = 5, .thinkRange = 80, .expBase = 25, .moneyBase = 500, .bonusBase = 25,
      .base = {35, 25, 10, 30, 600}, .growth = kFighterGrowth,
      .drops = {{{16, 18, 50}, {14, 10, 22}, {8, 14, 10}, {1, 13, 10}}}, .weaponKey = "WA07", .drawStyle = 1,
      .spawnX = 550, .spawnY = 250, .statBonus = 35, .defaultElement = 1, .blink = 2, .counter = 10,
      .elementRates = kGuardianRates, .resists = kGuardianResists}},
};

// Wraps the pedestal's row in a function without arguments, the form in which the roster takes its
// event actors. The pedestal can't be a row of kTypes, since it is an EventActorRow and not a
// TypeRow.
void SetPedestalType() { MapFrame::SetEventActorType(kPedestal); }

// Gathers the tables for the shared temple routine and adds no values of its own. The late types
// are kept apart because they are wanted only from the late story on; put into kTypes, they would
// be written on every call.
const TempleFrame::Roster kRoster = {
    .types = kTypes, .lancers = kLancers, .eventActors = SetPedestalType, .lateTypes = kLateTypes};

}  // namespace

// The type numbers written here are the ones the rooms' encounters name, so a type added to a room
// needs a row in these tables. Both sides hang on the late story flag: once it is above 0,
// BuildGuardianBridge asks for types 24 and 23, and these come only from the late rows. If the two
// were to disagree about the flag, the bridge would name types this map had not filled.
void SetMapMonsters() { TempleFrame::SetTempleMonsters(kRoster); }

}  // namespace dataMAP_HI
