// The wind temple's monster table, one for its six floors: the jellies,
// the skull fighters, lancers and soldiers, the liches, the harpies, the
// griffons, the guardian wyvern; the switch and the pedestal as event
// actors; the shadow lich and the second wyvern late in the story.
#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/common/TempleFrame.h"
#include "scenario/wind/dataMAP_KA.h"

namespace dataMAP_KA {

namespace {

// Body shapes: the five sizes, the sixth word the body height again.
constexpr std::array<int16_t, 6> kBodyA = TempleFrame::kJellyBody;
// Shared by the six skull types 3 to 8, so a change resizes fighters, lancers and soldiers alike.
// The third word is the height that the sixth repeats; the two 80s must be changed together.
constexpr std::array<int16_t, 6> kBodyB = {64, 35, 80, 25, 22, 80};
// Taken from the temples' common lich shape and worn by the harpies 11 and 12 as well as the
// liches 9 and 10. A change there reaches the harpies too.
constexpr std::array<int16_t, 6> kBodyC = TempleFrame::kLichBody;
// One shape for all three griffon rows: 15, the boss of maps 30 and 31; 16, drawn from the
// encounters of maps 30 to 32; and 17, the guardian's escort. They differ in strength and drops,
// not in size.
constexpr std::array<int16_t, 6> kBodyD = {44, 35, 64, 12, 40, 64};
// Both wyverns, 19 and 24, use this shape, so the late one takes up the same space as the guardian
// it replaces.
constexpr std::array<int16_t, 6> kBodyE = {120, 35, 80, 80, 35, 80};
// The switch, type 21. Its height of 1000, in the third and sixth words, is far above the 64 to 80
// of the shapes B, D and E.
constexpr std::array<int16_t, 6> kBodyF = {100, 20, 1000, 40, 28, 1000};
// The pedestal, type 22: the switch's shape with only the fourth and fifth words widened, from 40
// and 28 to 100 and 70.
constexpr std::array<int16_t, 6> kBodyG = {100, 20, 1000, 100, 70, 1000};

// Used by the jellies 1 and 2 and by the griffons 15 to 17. Tuning the common jelly growth
// therefore moves the griffons as well.
constexpr std::array<int16_t, 5> kEvenGrowth = TempleFrame::kJellyGrowth;
// Used by type 3 and by both wyverns, but not by type 4, which has the same displayed name as type
// 3 and grows by kSkullGrowth.
constexpr std::array<int16_t, 5> kFighterGrowth = TempleFrame::kFighterGrowth;
// Types 4 to 8: the second fighter row, both lancers and both soldiers.
constexpr std::array<int16_t, 5> kSkullGrowth = TempleFrame::kSkeletonGrowth;
// Only the lich rows 9 and 10 use it; the harpies share the liches' body but have their own
// growth.
constexpr std::array<int16_t, 5> kLichGrowth = TempleFrame::kLichGrowth;
// Both harpy rows use this. It is written out here instead of being taken from TempleFrame, so
// changing it touches no other temple.
constexpr std::array<int16_t, 5> kHarpyGrowth = {33, 33, 33, 33, 50};

// Element 3 halved, element 4 at half as much again.
constexpr std::array<float, 7> kWindRates = {1, 1, 1, 0.5f, 1.5f, 1, 1};
// The index is the element number, as in kWindRates. The liches keep the 0.5 for element 3, but
// element 4 stays at 1 where the skulls, harpies and wyverns have 1.5.
constexpr std::array<float, 7> kLichRates = {1, 1, 1, 0.5f, 1, 1, 1};
// For the griffons 15 to 17, whose rows name no element rates and so differ from the other
// monsters of element 3 here.
constexpr std::array<int16_t, 5> kHalfResist = {50, 50, 50, 50, 50};
// Given to the wyverns 19 and 24 only, on top of kWindRates; the two tables are separate fields of
// a row, and changing one leaves the other as it was.
constexpr std::array<int16_t, 5> kImmune = TempleFrame::kImmune;

using MapFrame::TypeRow;

// clang-format off
// In the order they are written; every row's drops by entry (an empty one
// writes nothing).
const TypeRow kTypes[] = {
    {1, {.name = "アイアンジェリー", .key = "zjfh", .key2 = "zjfi", .sizes = kBodyA, .levelOffset = -3,
         .thinkRange = 100, .expBase = 3, .moneyBase = 25, .bonusBase = 4, .base = {15, 18, 15, 21, 150},
         .growth = kEvenGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 1, 50}, {2, 2, 40}}}, .statBonus = 25,
         .blink = 2}},
    {2, {.name = "ポイゾンジェリー", .key = "zjfh", .key2 = "zjfh", .sizes = kBodyA, .levelOffset = -3,
         .thinkRange = 100, .expBase = 3, .moneyBase = 25, .bonusBase = 3, .base = {20, 15, 15, 15, 150},
         .growth = kEvenGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 2, 50}, {2, 2, 40}}}, .statBonus = 25}},
    {3, {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kBodyB, .levelOffset = -1,
         .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {20, 15, 10, 20, 310},
         .growth = kFighterGrowth, .drops = {{{15, 1, 50}, {5, 3, 25}, {5, 4, 12}, {16, 6, 40}}},
         .weaponKey = "WK03", .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .evade = 20,
         .elementRates = kWindRates}},
    {4, {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kBodyB, .levelOffset = -1,
         .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {18, 12, 10, 18, 270},
         .growth = kSkullGrowth, .drops = {{{5, 12, 30}, {4, 2, 40}, {4, 12, 32}, {4, 3, 30}}},
         .weaponKey = "WK12", .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .defaultElement = 3, .blink = 1,
         .evade = 10, .elementRates = kWindRates}},
    {5, {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kBodyB, .levelOffset = -1,
         .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {22, 13, 10, 17, 310},
         .growth = kSkullGrowth, .drops = {{{1, 1, 50}, {1, 3, 25}, {1, 5, 20}, {16, 6, 40}}},
         .weaponKey = "WS03", .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .evade = 20,
         .elementRates = kWindRates}},
    {6, {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kBodyB, .levelOffset = -1,
         .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {20, 10, 10, 15, 270},
         .growth = kSkullGrowth, .drops = {{{1, 1, 50}, {15, 1, 50}, {1, 9, 40}, {13, 3, 20}}},
         .weaponKey = "WS09", .drawStyle = 1, .spawnX = 1000, .statBonus = 25, .defaultElement = 3, .blink = 1,
         .evade = 10, .elementRates = kWindRates}},
    {7, {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kBodyB, .knockbackResist = 0.9f,
         .levelOffset = -1, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 5,
         .base = {22, 13, 10, 20, 310}, .growth = kSkullGrowth,
         .drops = {{{3, 2, 40}, {2, 1, 40}, {3, 5, 25}, {2, 5, 20}}}, .weaponKey = "WA05", .drawStyle = 1,
         .spawnX = 1000, .statBonus = 30, .evade = 20, .elementRates = kWindRates}},
    {8, {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kBodyB, .knockbackResist = 0.85f,
         .levelOffset = -1, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 6,
         .base = {20, 10, 10, 18, 270}, .growth = kSkullGrowth,
         .drops = {{{3, 1, 50}, {13, 3, 20}, {3, 12, 40}, {2, 5, 40}}}, .weaponKey = "WA12b", .drawStyle = 1,
         .spawnX = 1000, .statBonus = 30, .defaultElement = 3, .blink = 1, .evade = 50, .elementRates = kWindRates}},
    {9, {.name = "リッチ", .key = "zlic", .key2 = "zlig", .sizes = kBodyC, .knockbackResist = 1.1f,
         .levelOffset = -3, .thinkRange = 100, .expBase = 6, .moneyBase = 70, .bonusBase = 6,
         .base = {15, 28, 10, 15, 300}, .growth = kLichGrowth,
         .drops = {{{14, 4, 40}, {6, 11, 23}, {2, 12, 40}, {13, 3, 22}}}, .weaponKey = "WB000", .spawnX = 1000,
         .statBonus = 25, .defaultElement = 3, .elementRates = kLichRates}},
    {10, {.name = "アーマーリッチ", .key = "zlic", .key2 = "zlig", .sizes = kBodyC, .knockbackResist = 1.1f,
          .levelOffset = -3, .thinkRange = 100, .expBase = 7, .moneyBase = 100, .bonusBase = 7,
          .base = {15, 28, 10, 15, 290}, .growth = kLichGrowth,
          .drops = {{{14, 4, 40}, {6, 12, 20}, {16, 6, 50}, {2, 12, 40}}}, .weaponKey = "WB000", .spawnX = 1000,
          .statBonus = 25, .defaultElement = 3, .blink = 2, .elementRates = kLichRates}},
    {11, {.name = "ハーピー", .key = "zhar", .key2 = "zhar", .sizes = kBodyC, .knockbackResist = 1.1f,
          .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 7,
          .base = {20, 20, 30, 18, 310}, .growth = kHarpyGrowth,
          .drops = {{{15, 1, 40}, {15, 2, 30}, {8, 8, 25}, {13, 15, 30}}}, .weaponKey = "WB000", .spawnX = 1000,
          .statBonus = 25, .floating = 80, .elementRates = kWindRates}},
    {12, {.name = "ハーピー", .key = "zhar", .key2 = "zhar", .sizes = kBodyC, .knockbackResist = 1.1f,
          .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 7,
          .base = {20, 20, 30, 18, 310}, .growth = kHarpyGrowth,
          .drops = {{{15, 1, 40}, {15, 2, 30}, {8, 8, 30}, {13, 15, 35}}}, .weaponKey = "WB000", .spawnX = 1000,
          .statBonus = 25, .defaultElement = 3, .blink = 1, .floating = 50, .elementRates = kWindRates}},
    {15, {.name = "グリフォン", .key = "zgri", .key2 = "zgri", .sizes = kBodyD, .knockbackResist = 0.5f,
          .levelOffset = -3, .thinkRange = 100, .expBase = 10, .moneyBase = 150, .bonusBase = 10,
          .base = {25, 15, 15, 23, 400}, .growth = kEvenGrowth,
          .drops = {{{}, {}, {8, 11, 40}, {16, 9, 20}, {4, 9, 20}}}, .statBonus = 20, .defaultElement = 3,
          .blink = 1, .resists = kHalfResist}},
    {16, {.name = "グリフォン雑魚", .key = "zgri", .key2 = "zgri", .sizes = kBodyD, .knockbackResist = 0.5f,
          .levelOffset = -3, .thinkRange = 100, .expBase = 10, .moneyBase = 150, .bonusBase = 10,
          .base = {25, 15, 15, 23, 300}, .growth = kEvenGrowth,
          .drops = {{{}, {}, {8, 11, 40}, {16, 9, 20}, {4, 9, 40}}}, .statBonus = 20, .defaultElement = 3,
          .resists = kHalfResist}},
    {17, {.name = "グリフォンボスお供", .key = "zgri", .key2 = "zgri", .sizes = kBodyD, .knockbackResist = 0.5f,
          .levelOffset = -3, .thinkRange = 100, .expBase = 8, .moneyBase = 150, .bonusBase = 8,
          .base = {25, 15, 15, 23, 400}, .growth = kEvenGrowth,
          .drops = {{{}, {}, {8, 11, 40}, {16, 9, 20}, {4, 9, 25}}}, .statBonus = 20, .defaultElement = 3,
          .blink = 1, .resists = kHalfResist}},
    {19, {.name = "ワイバーン", .key = "zwyv", .key2 = "zwyv", .sizes = kBodyE, .knockbackResist = 0.5f,
          .levelOffset = 5, .thinkRange = 70, .expBase = 20, .moneyBase = 300, .bonusBase = 20,
          .base = {20, 15, 40, 25, 500}, .growth = kFighterGrowth, .drops = {{{}, {}, {}, {7, 11, 40}, {7, 11, 40}}},
          .weaponKey = "WB00", .spawnX = 600, .spawnY = 380, .statBonus = 25, .defaultElement = 3, .blink = 2,
          .floating = 70, .elementRates = kWindRates, .resists = kImmune}},
};

// The shadow lich and the second wyvern of the guardian's room, once flag
// 73 is set; never scaled by the difficulty.
const TypeRow kLateTypes[] = {
    TempleFrame::kShadowLich,
    {24, {.name = "ワイバーン", .key = "zwyv", .key2 = "zwyv", .sizes = kBodyE, .knockbackResist = 0.5f,
          .levelOffset = 5, .thinkRange = 70, .expBase = 20, .moneyBase = 300, .bonusBase = 20,
          .base = {30, 15, 80, 25, 700}, .growth = kFighterGrowth,
          .drops = {{{15, 1, 50}, {16, 17, 22}, {8, 15, 12}, {1, 15, 12}}}, .weaponKey = "WB00", .spawnX = 600,
          .spawnY = 380, .statBonus = 33, .defaultElement = 3, .blink = 2, .floating = 40,
          .elementRates = kWindRates, .resists = kImmune}},
};
// clang-format on

// The switch and the pedestal: touched, never fought.
const MapFrame::EventActorRow kEventActors[] = {
    {21, "スイッチ", "non", "non", kBodyF},
    {22, "台座", "non", "non", kBodyG},
};

// These are type numbers, not positions in kTypes. They must follow the two rows with the key
// "zsll" if those are renumbered.
constexpr int16_t kLancers[] = {5, 6};
// Carries the late rows along with the ordinary ones, yet SetMapMonsters still passes lateTypes to
// SetTypeRows itself, because they depend on a story flag.
const TempleFrame::Roster kRoster = {.types = kTypes, .lancers = kLancers, .lateTypes = kLateTypes};
// The bound lies between the tables: the guardian 19 and the event actors 21 and 22 are within it,
// the late wyvern 24 is beyond it. A new ordinary type numbered above 22 would miss the scaling.
constexpr int16_t kHighestScaledType = 22;
// Must stay equal to the flag of the same name in dataMAP_KA_Map.cpp. There it makes type 24 the
// boss of room 2,2 on map 32; if the two differed, that room could ask for a type whose row was
// not written here.
constexpr size_t kLateFlag = 73;

}  // namespace

// Fills the type table for the whole temple without asking which floor is being entered, so the
// type numbers in all six floors' encounter rows must exist here. The story flag is read at the
// time of the call: a flag set later changes nothing until this runs again.
void SetMapMonsters() {
    // The ordinary rows go in first, since the scaling at the end is given only a highest number
    // and has to find the types already in place.
    TempleFrame::SetTempleTypes(kRoster);
    // Tests for above 0, just as the map's Late() does, so that the late boss and its row appear
    // under the same condition. Otherwise these types are left unwritten.
    if (hensu::StoryFlags[kLateFlag] > 0) MapFrame::SetTypeRows(kRoster.lateTypes);
    // These rows hold only a number, a name, two keys and a body, with no stats, growth or drops.
    // Their numbers 21 and 22 occur in no row of kTypes, so they replace no monster.
    for (const MapFrame::EventActorRow& r : kEventActors) MapFrame::SetEventActorType(r);
    // Stays last: rows written after it would keep their unscaled values. The late rows are
    // already in the table by now, and it is the bound of 22 that keeps type 24 out, not the
    // order.
    MapFrame::ScaleByDifficulty(kHighestScaledType);  // the late types never scaled
}

}  // namespace dataMAP_KA
