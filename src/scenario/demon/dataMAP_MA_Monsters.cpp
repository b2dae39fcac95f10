// The demon temple's monster table: its knights, liches, skeletons, jelly,
// beasts and bosses as rows, the two missiles its skills fire, and the two
// story characters (the dream guide and the adviser's recollection cast)
// by their looks only.
#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/demon/dataMAP_MA.h"

namespace dataMAP_MA {

namespace {

// The lancers' counter once the leader's level is above 30.
struct CounterByLevel {
    // A type number from kTypes; it also serves directly as the index into modMAP::MonsterTypes.
    int16_t type;
    int16_t counter;
};
// Both entries are lancer rows that give no Counter in kTypes, so up to the level limit they keep
// whatever SetMonsterRow stores for a row without one. Above it, type 3 gets 18 and type 5 gets
// 15.
constexpr CounterByLevel kLancerCounters[] = {{3, 18}, {5, 15}};
// The comparison is strict: a leader at level 30 leaves the lancers as their rows have them, and
// level 31 raises both.
constexpr int16_t kCounterLevel = 30;  // the leader's level it must exceed
// The upper end of the range handed to ScaleByDifficulty, and equal to the highest type in
// kPeople. Types 24 and 25 fall inside it although neither table sets them. Raise it when adding a
// type with a higher number, or that type is left out of the scaling.
constexpr int16_t kHighestType = 26;

// Body shapes: hit-box width and height, body height, half-width, depth;
// the spare word 0.
using Body = std::array<int16_t, 6>;
// Shared by seven rows: types 1, 3, 4, 5, 6, 11 and 12. Changing one number alters all of them, so
// give a single monster a shape of its own instead.
constexpr Body kBodyA = {64, 35, 80, 25, 22, 0};
// The tall shape, with a body height of 144 against 80 in the one above; types 2, 13 and 16 to 20
// use it, including both casters and the large bosses.
constexpr Body kBodyB = {44, 28, 144, 32, 24, 0};
constexpr Body kBodyC = {44, 28, 44, 16, 10, 0};
// Used by types 8 and 14, which also share their first picture key, so the shape and the picture
// should change together.
constexpr Body kBodyD = {120, 35, 80, 80, 35, 0};
constexpr Body kBodyE = {44, 35, 64, 34, 40, 0};
// Differs from the next shape in depth alone, 34 against 27. Type 10 takes this one and type 15
// the other.
constexpr Body kBodyF = {120, 35, 64, 62, 34, 0};
constexpr Body kBodyG = {120, 35, 64, 62, 27, 0};
// The missile of type 21: the hit box and body height equal those of kBodyD, but the half-width
// drops from 80 to 60 and the depth from 35 to 25.
constexpr Body kBodyH = {120, 35, 80, 60, 25, 0};
// The lightning of type 22. Its body height of 400 is by far the largest here, while its
// half-width and depth are among the smallest, which makes a narrow column.
constexpr Body kBodyI = {50, 50, 400, 20, 15, 0};
// This shape and the next belong to the two story characters in kPeople, not to any row of kTypes;
// they differ in half-width and depth.
constexpr Body kBodyJ = {30, 24, 44, 35, 28, 0};
constexpr Body kBodyK = {30, 24, 44, 30, 20, 0};

using Rates = std::array<float, 7>;  // elements 0 to 6
// Position is the element number, so the last two values belong to elements 5 and 6. Types 4, 5
// and 6 share these rates; type 3 writes its own, with 0.5 and 1.5 in those places, and does not
// follow a change made here.
constexpr Rates kUndeadRates = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.25f, 0.75f};
// Shared by types 17, 19 and 20, so adjusting the minotaur through this constant also adjusts the
// trial keeper and the row 1 boss.
constexpr Rates kMinotaurRates = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.25f, 0.5f};
constexpr std::array<int16_t, 5> kNoResist = {0, 0, 0, 0, 0};
// For types 8 and 14 and both missiles, types 21 and 22.
constexpr std::array<int16_t, 5> kFullResist = {100, 100, 100, 100, 100};
// Used by types 5 and 6. Type 3 has the same five numbers written out in its row, so an edit here
// must be repeated there if the skeletons are to stay alike.
constexpr std::array<int16_t, 5> kSkeletonGrowth = {40, 20, 25, 33, 50};
// Not limited to the knight: types 1, 4, 8, 11, 12 and 14 grow by it, so a change reaches six
// monsters.
constexpr std::array<int16_t, 5> kKnightGrowth = {40, 15, 25, 40, 50};
// The first four values are equal and the fifth is 50, the same fifth value as in the other tables
// that are not zero.
constexpr std::array<int16_t, 5> kEvenGrowth = {25, 25, 25, 25, 50};
constexpr std::array<int16_t, 5> kLichGrowth = {25, 50, 25, 20, 50};
constexpr std::array<int16_t, 5> kBeastGrowth = {50, 25, 25, 30, 50};
// Matches kBeastGrowth except for the fourth value, 40 against 30. Types 17 to 20 use it.
constexpr std::array<int16_t, 5> kBossGrowth = {50, 25, 25, 40, 50};
// For the two missiles, types 21 and 22, whose rows describe a shot rather than a monster that
// grows.
constexpr std::array<int16_t, 5> kNoGrowth = {0, 0, 0, 0, 0};

struct TypeRow {
    // The number by which the rest of the map refers to this monster: encounter slots, BossType
    // and escorts in the room tables all hold it. Renumbering a row therefore means changing those
    // tables too.
    int16_t type;
    modMAP::MonsterRow row;
};

// In the order they are written; the lancers' Counter is set afterwards.
const TypeRow kTypes[] = {
    {1,
     {.name = "デュラハン", .key = "zdyu", .key2 = "zdyu", .sizes = kBodyA, .knockbackResist = 0.7f,
      .levelOffset = -1, .thinkRange = 100, .expBase = 9, .moneyBase = 50, .bonusBase = 9,
      .base = {35, 25, 10, 36, 360}, .growth = kKnightGrowth,
      .drops = {{{15, 1, 50}, {6, 8, 18}, {5, 16, 10}, {3, 17, 15}}}, .weaponKey = "WA17", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 30, .blink = 1, .evade = 30, .counter = 20,
      .elementRates = {0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 1.25f, 0.5f}, .resists = {100, 80, 50, 0, 0}}},
    {2,
     {.name = "スペクター", .key = "zlic", .key2 = "zlij", .sizes = kBodyB, .knockbackResist = 1.1f,
      .levelOffset = 2, .thinkRange = 100, .expBase = 7, .moneyBase = 100, .bonusBase = 7,
      .base = {15, 32, 10, 22, 340}, .growth = kLichGrowth,
      .drops = {{{15, 1, 25}, {16, 6, 50}, {6, 15, 18}, {14, 5, 25}, {6, 13, 23}}}, .weaponKey = "WB000",
      .spawnX = 1000, .statBonus = 33, .defaultElement = 6, .blink = 1, .evade = 25,
      .resists = {50, 100, 100, 0, 0}}},
    {3,
     {.name = "スカルランサー", .key = "zsll", .key2 = "zslb", .sizes = kBodyA, .levelOffset = 5,
      .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {28, 10, 10, 25, 350},
      .growth = {40, 20, 25, 33, 50}, .drops = {{{15, 1, 45}}}, .weaponKey = "WS11", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 33, .defaultElement = 5, .blink = 1, .evade = 10,
      .elementRates = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 1.5f}, .resists = kNoResist}},
    {4,
     {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kBodyA, .levelOffset = 2,
      .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {28, 15, 10, 28, 360},
      .growth = kKnightGrowth, .drops = {{{15, 1, 50}, {4, 7, 25}, {5, 5, 15}, {4, 8, 15}}}, .weaponKey = "WK05",
      .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .evade = 20, .elementRates = kUndeadRates}},
    {5,
     {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kBodyA, .levelOffset = 2,
      .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {29, 13, 10, 24, 360},
      .growth = kSkeletonGrowth, .drops = {{{}, {15, 1, 50}, {1, 6, 35}, {1, 18, 13}}}, .weaponKey = "WS06",
      .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .evade = 20, .elementRates = kUndeadRates}},
    {6,
     {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kBodyA, .knockbackResist = 0.9f,
      .levelOffset = 2, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 5,
      .base = {32, 13, 10, 25, 360}, .growth = kSkeletonGrowth,
      .drops = {{{}, {15, 1, 50}, {3, 4, 40}, {2, 7, 15}, {2, 16, 20}}}, .weaponKey = "WA04", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 30, .evade = 20, .elementRates = kUndeadRates}},
    {7,
     {.name = "ビッグジェリー", .key = "zjfb", .key2 = "zjfd", .sizes = kBodyC, .knockbackResist = 0.6f,
      .levelOffset = 2, .thinkRange = 100, .expBase = 6, .moneyBase = 30, .bonusBase = 6,
      .base = {22, 12, 15, 23, 300}, .growth = kEvenGrowth,
      .drops = {{{16, 1, 100}, {16, 2, 50}, {15, 1, 50}, {15, 6, 25}, {13, 8, 20}}}, .spawnX = 1001,
      .statBonus = 25, .blink = 2, .resists = {0, 100, 100, 100, 100}}},
    {8,
     {.name = "サラマンダー", .key = "zwyv", .key2 = "zwyb", .sizes = kBodyD, .knockbackResist = 0.25f,
      .levelOffset = 5, .thinkRange = 70, .expBase = 12, .moneyBase = 250, .bonusBase = 12,
      .base = {32, 8, 20, 28, 300}, .growth = kKnightGrowth,
      .drops = {{{15, 1, 50}, {7, 4, 35}, {16, 17, 22}, {7, 5, 14}}}, .weaponKey = "WB00", .spawnX = 1001,
      .statBonus = 25, .defaultElement = 3, .blink = 2, .floating = 45,
      .elementRates = {1.0f, 0.25f, 1.5f, 1.0f, 1.0f, 1.0f, 1.0f}, .resists = kFullResist}},
    {9,
     {.name = "グリフォン", .key = "zgri", .key2 = "zgri", .sizes = kBodyE, .knockbackResist = 0.5f,
      .levelOffset = 5, .thinkRange = 100, .expBase = 10, .moneyBase = 150, .bonusBase = 10,
      .base = {35, 25, 15, 28, 440}, .growth = kEvenGrowth,
      .drops = {{{15, 1, 50}, {}, {8, 7, 14}, {16, 9, 42}, {4, 9, 22}}}, .spawnX = 1001, .defaultElement = 3,
      .blink = 1}},
    {10,
     {.name = "ミルメコレオ", .key = "zmil", .key2 = "zmil", .sizes = kBodyF, .knockbackResist = 0.5f,
      .levelOffset = 0, .thinkRange = 100, .expBase = 10, .moneyBase = 100, .bonusBase = 10,
      .base = {34, 24, 20, 25, 250}, .growth = kBeastGrowth,
      .drops = {{{8, 4, 20}, {15, 7, 30}, {8, 6, 20}, {7, 9, 20}}}, .weaponKey = "Wb00", .spawnX = 1000,
      .statBonus = 35, .defaultElement = 4, .blink = 1,
      .elementRates = {1.0f, 0.6f, 1.0f, 1.0f, 0.8f, 1.0f, 1.0f}}},
    {11,
     {.name = "ベアード", .key = "zbea", .key2 = "zbea", .sizes = kBodyA, .knockbackResist = 0.1f,
      .levelOffset = -1, .thinkRange = 100, .expBase = 12, .moneyBase = 50, .bonusBase = 12,
      .base = {25, 50, 10, 100, 260}, .growth = kKnightGrowth, .drops = {{{15, 1, 50}, {}, {}, {}, {4, 16, 22}}},
      .weaponKey = "WB00", .spawnX = 1000, .statBonus = 35, .blink = 2, .counter = 8, .floating = 50,
      .elementRates = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 0.5f}, .resists = {80, 100, 100, 0, 0}}},
    {12,
     {.name = "セクメト", .key = "zsek", .key2 = "zsek", .sizes = kBodyA, .knockbackResist = 0.7f,
      .levelOffset = 5, .thinkRange = 80, .expBase = 25, .moneyBase = 500, .bonusBase = 25,
      .base = {35, 25, 10, 30, 600}, .growth = kKnightGrowth,
      .drops = {{{16, 18, 50}, {14, 10, 22}, {8, 14, 10}, {1, 13, 10}}}, .weaponKey = "WA07", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 35, .defaultElement = 1, .blink = 2, .counter = 10,
      .elementRates = {1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, .resists = {50, 100, 100, 0, 0}}},
    {13,
     {.name = "シービショップ", .key = "zbis", .key2 = "zbis", .sizes = kBodyB, .knockbackResist = 0.6f,
      .levelOffset = 8, .thinkRange = 100, .expBase = 20, .moneyBase = 700, .bonusBase = 20,
      .base = {15, 35, 10, 32, 850}, .growth = kLichGrowth,
      .drops = {{{15, 1, 50}, {16, 18, 50}, {14, 6, 22}, {1, 14, 10}}}, .weaponKey = "WB000", .spawnX = 1000,
      .statBonus = 30, .defaultElement = 2, .blink = 1,
      .elementRates = {1.0f, 1.25f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f}, .resists = {50, 75, 50, 50, 50}}},
    {14,
     {.name = "ワイバーン", .key = "zwyv", .key2 = "zwyv", .sizes = kBodyD, .knockbackResist = 0.5f,
      .levelOffset = 5, .thinkRange = 70, .expBase = 20, .moneyBase = 300, .bonusBase = 20,
      .base = {30, 15, 80, 25, 700}, .growth = kKnightGrowth,
      .drops = {{{15, 1, 50}, {16, 17, 22}, {8, 15, 12}, {1, 15, 12}}}, .weaponKey = "WB00", .spawnX = 1000,
      .statBonus = 33, .defaultElement = 3, .blink = 2, .floating = 40,
      .elementRates = {1.0f, 1.0f, 1.0f, 0.5f, 1.5f, 1.0f, 1.0f}, .resists = kFullResist}},
    {15,
     {.name = "ヒポグリフ", .key = "zhip", .key2 = "zhip", .sizes = kBodyG, .knockbackResist = 0.5f,
      .levelOffset = 5, .thinkRange = 40, .expBase = 20, .moneyBase = 100, .bonusBase = 20,
      .base = {34, 32, 20, 30, 850}, .growth = kBeastGrowth,
      .drops = {{{15, 1, 50}, {}, {6, 9, 10}, {1, 16, 10}, {4, 9, 22}}}, .weaponKey = "Wb00", .spawnX = 1000,
      .statBonus = 30, .blink = 1, .elementRates = {1.0f, 1.0f, 1.0f, 1.0f, 0.6f, 1.0f, 1.0f},
      .resists = {100, 100, 20, 100, 100}}},
    {16,
     {.name = "ウジャト", .key = "zvge", .key2 = "zvge", .sizes = kBodyB, .knockbackResist = 0.8f,
      .levelOffset = 5, .thinkRange = 100, .expBase = 20, .moneyBase = 300, .bonusBase = 20,
      .base = {15, 38, 10, 34, 800}, .growth = {10, 20, 25, 20, 50},
      .drops = {{{16, 18, 50}, {14, 9, 22}, {6, 14, 15}, {2, 17, 10}}}, .weaponKey = "WH14", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 30, .defaultElement = 5, .blink = 2, .evade = 15, .floating = 10,
      .elementRates = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 1.25f}, .resists = {90, 75, 50, 0, 0}}},
    {17,
     {.name = "ミノタウロス", .key = "zmin", .key2 = "zmin", .sizes = kBodyB, .knockbackResist = 0.5f,
      .levelOffset = 5, .thinkRange = 100, .expBase = 20, .moneyBase = 300, .bonusBase = 20,
      .base = {37, 30, 30, 32, 750}, .growth = kBossGrowth,
      .drops = {{{15, 1, 50}, {12, 2, 15}, {12, 1, 10}, {3, 18, 10}}}, .weaponKey = "WO01", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 30, .blink = 2, .counter = 10, .elementRates = kMinotaurRates,
      .resists = {50, 90, 60, 0, 0}}},
    {18,  // the adviser as the villain's boss
     {.name = "ブラムス", .key = "zwra", .key2 = "zwra", .sizes = kBodyB, .knockbackResist = 0.7f,
      .levelOffset = 10, .thinkRange = 100, .expBase = 20, .moneyBase = 300, .bonusBase = 20,
      .base = {30, 40, 30, 32, 1700}, .growth = kBossGrowth, .spawnX = 1001, .statBonus = 30, .blink = 1,
      .evade = 15, .elementRates = {1.0f, 0.75f, 0.75f, 0.75f, 0.75f, 1.0f, 0.5f},
      .resists = {95, 100, 100, 0, 0}}},
    {19,  // the trial keeper
     {.name = "スカルレイス", .key = "zwra", .key2 = "zwrb", .sizes = kBodyB, .knockbackResist = 0.5f,
      .levelOffset = 5, .thinkRange = 100, .expBase = 20, .moneyBase = 300, .bonusBase = 20,
      .base = {40, 30, 30, 32, 800}, .growth = kBossGrowth, .drops = {{{}, {}, {12, 2, 850}}},
      .weaponKey = "WO00", .spawnX = 1000, .statBonus = 30, .blink = 2, .counter = 10,
      .elementRates = kMinotaurRates, .resists = {50, 90, 60, 0, 0}}},
    {20,
     {.name = "スカルデーモン", .key = "zdem", .key2 = "zdem", .sizes = kBodyB, .knockbackResist = 0.5f,
      .levelOffset = 12, .thinkRange = 100, .expBase = 20, .moneyBase = 300, .bonusBase = 20,
      .base = {40, 40, 30, 33, 1800}, .growth = kBossGrowth,
      .drops = {{{15, 1, 50}, {6, 15, 500}, {1, 17, 18}, {7, 13, 18}}}, .weaponKey = "WO00", .spawnX = 1000,
      .statBonus = 30, .blink = 2, .counter = 10, .elementRates = kMinotaurRates,
      .resists = {100, 100, 100, 0, 0}}},
    {21,  // the aimed minion's missile
     {.name = "セクメト武器", .key = "zseb", .key2 = "zseb", .sizes = kBodyH, .knockbackResist = 0.25f,
      .levelOffset = 5, .thinkRange = 70, .expBase = 3, .moneyBase = 0, .bonusBase = 3,
      .base = {35, 1, 50, 1, 1}, .growth = kNoGrowth,
      .drops = {{{1, 2, 200}, {3, 7, 40}, {4, 5, 20}, {1, 4, 20}, {3, 19, 22}}}, .weaponKey = "WB00",
      .spawnX = 1000, .spawnY = 280, .statBonus = 25, .floating = 20,
      .elementRates = {1.0f, 0.25f, 1.25f, 1.0f, 1.0f, 1.0f, 1.0f}, .resists = kFullResist}},
    {22,  // the side shot's lightning
     {.name = "雷", .key = "zwrt", .key2 = "zwra", .sizes = kBodyI, .knockbackResist = 0.25f, .levelOffset = 1,
      .thinkRange = 70, .expBase = 3, .moneyBase = 0, .bonusBase = 3, .base = {35, 30, 50, 1, 1},
      .growth = kNoGrowth, .weaponKey = "WB00", .spawnX = 1000, .statBonus = 30, .blink = 2, .evade = 90,
      .resists = kFullResist}},
};

// The dream guide, whose name the enemy drawing knows, and the adviser as
// the recollection cast the villain's scene places.
const MapFrame::PlacedActorRow kPeople[] = {
    {.type = 23, .name = FILESYSTEM::PersonName[FILESYSTEM::kPersonEls], .key = "pels", .key2 = "pam",
     .sizes = kBodyJ, .floating = 20},
    {.type = 26, .name = "ブラムス", .key = "kbra", .key2 = "kaisou", .sizes = kBodyK},
};

}  // namespace

// Fills the monster types from the tables above in a fixed order: full rows, then the lancers'
// exception, then the story characters, and the difficulty scaling over the finished result. The
// leader's level is read during the call, so a later level gain does not change the counters until
// this runs again.
void SetMapMonsters() {
    // Comes before any row is written, since the rows bring drops of their own.
    MapFrame::ClearFirstDrops();
    // Each row goes to the type it names, so gaps or a different order in the table do no harm; if
    // a type appeared twice, the later row would be written last. Empty braces among a row's drops
    // hold a place, so the entries after them keep their slots: type 5 leaves its first slot empty
    // and starts with the second.
    for (const TypeRow& r : kTypes) modMAP::SetMonsterRow(r.type, r.row);
    // Has to follow the loop above, which writes the lancers' rows; done earlier, the raised
    // counters would be overwritten. It stands before the scaling so that the scaling sees the
    // final rows.
    if (MapFrame::LeaderLevel() > kCounterLevel)
        for (const CounterByLevel& c : kLancerCounters)
            modMAP::MonsterTypes[static_cast<size_t>(c.type)].Counter = c.counter;
    // These go through a separate call because their rows carry just a name, picture keys, a shape
    // and, for type 23, a floating height. They have no growth, drops or rewards as the rows in
    // kTypes do.
    for (const MapFrame::PlacedActorRow& p : kPeople) MapFrame::SetPlacedActorType(p);
    // Kept last. A row written after this call would hold its unscaled table values, whatever the
    // difficulty. Because every call of SetMapMonsters writes the rows again first, the scaling of
    // types 1 to 22 starts from the table's numbers each time.
    MapFrame::ScaleByDifficulty(kHighestType);
}

}  // namespace dataMAP_MA
