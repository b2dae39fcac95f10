// The dark temple's monster table: the hound, the spectre, the three
// skeleton kinds in two elements, liches, the dullahan, the skull spider
// and the floating eye as rows; the two crystal gatekeepers, whose only
// drop is the black crystal; the guardian and its escort; the pedestal as
// an event actor; the late story's shadow lich and second guardian.
#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/common/TempleFrame.h"
#include "scenario/temples/dataMAP_YA.h"

namespace dataMAP_YA {

namespace {

// The type numbers of the two lancer rows in kTypes, handed to the roster apart from them. Rows 5
// and 6 write no .counter of their own, because the lancers' Counter is filled in after the rows.
// If a lancer row is renumbered, or a lancer kind added, this list has to change with it, or the
// late Counter goes to the wrong type.
constexpr int16_t kLancers[] = {5, 6};

// Body shapes: the five sizes, the sixth word the body height again.
constexpr std::array<int16_t, 6> kBodyA = {64, 35, 80, 25, 22, 80};
// Taken from TempleFrame rather than spelled out here, and worn by more than the liches: the
// spectres (2, 21), the liches (9, 10, 18) and both minotaurs (20, 24) use it. A change to
// kLichBody therefore resizes the guardians of this temple too. The floating-eye gatekeeper, type
// 19, keeps kBodyA.
constexpr std::array<int16_t, 6> kBodyB = TempleFrame::kLichBody;

using TempleFrame::kFighterGrowth;
using TempleFrame::kLichGrowth;
using TempleFrame::kSkeletonGrowth;
// Shared by the guardian (20) and the late story's guardian (24), so the two grow alike and differ
// in their base values instead: 40 and 800 in the first and last places for type 20, 37 and 750
// for type 24.
constexpr std::array<int16_t, 5> kMinotaurGrowth = {50, 25, 25, 40, 50};

// Dark-born kinds take more from element 5 and less from element 6.
constexpr std::array<float, 7> kDarkRates = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.25f, 0.5f};
// The position in the array is the element number, counted from 0. This set goes to the skeletons
// that name no defaultElement (3, 5, 7). It has the same 1.25 at element 5 as kDarkRates, but
// takes only a quarter off element 6 where kDarkRates takes half.
constexpr std::array<float, 7> kBoneRates = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.25f, 0.75f};
// For the shade skeletons (4, 6, 8), the liches 9 and 10, and both floating eyes (13, 19). Element
// 5 counts one and a half times and element 6 half, so the same skeleton kind goes from 1.25 to
// 1.5 at element 5 when it is drawn as its shade twin. The gatekeeper lich, 18, does not use it:
// its own row raises element 3 instead.
constexpr std::array<float, 7> kShadeRates = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 0.5f};
// Used by the spectre that the column bands draw as a boss (2) and by the guardian's escort (21),
// so an edit here changes the guardian fight as well as the ordinary rooms.
constexpr std::array<int16_t, 5> kSpectreResists = {50, 100, 100, 0, 0};
// Shared by the floating eye of the eastern columns (13) and the gatekeeper eye (19). The two rows
// part in other fields, such as knockbackResist, 0.1 against 0.5, and the last base value, 260
// against 400.
constexpr std::array<int16_t, 5> kEyeResists = {80, 100, 100, 0, 0};
// For both guardians, 20 and 24. Unlike the spectres' and eyes' sets, the second and third values
// stay below 100 here.
constexpr std::array<int16_t, 5> kMinotaurResists = {50, 90, 60, 0, 0};

using Drops = std::array<modMAP::MonsterDropRow, 5>;
// The third number of an entry is its chance against a draw of 0 to 999, so 40 comes to about 4 in
// 100 and 50 to about 5 in 100. All five entries are filled, and types 2 and 21 share them: the
// guardian's escorts drop what the ordinary spectre drops.
constexpr Drops kSpectreDrops = {{{14, 4, 40}, {6, 11, 23}, {16, 6, 50}, {2, 15, 40}, {6, 13, 23}}};
// The black crystal in entry 4, above every draw of 0 to 999.
constexpr Drops kCrystalDrops = {{{}, {}, {}, {18, 5, 1005}}};

using MapFrame::TypeRow;

// In the order they are written; the lancers' Counter is set afterwards.
const TypeRow kTypes[] = {
    {1,
     {.name = "ガーム", .key = "zhel", .key2 = "zheb", .sizes = kBodyA, .knockbackResist = 0.8f, .levelOffset = 0,
      .thinkRange = 70, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {20, 15, 10, 20, 280},
      .growth = kFighterGrowth, .drops = {{{7, 9, 25}, {}, {7, 4, 10}, {16, 9, 20}}}, .weaponKey = "W102",
      .spawnX = 999, .statBonus = 33, .elementRates = kDarkRates, .resists = {20, 30, 30, 0, 0}}},
    {2,
     {.name = "スペクター", .key = "zlic", .key2 = "zlij", .sizes = kBodyB, .knockbackResist = 1.1f,
      .levelOffset = 2, .thinkRange = 100, .expBase = 7, .moneyBase = 100, .bonusBase = 7,
      .base = {15, 28, 10, 15, 340}, .growth = kLichGrowth, .drops = kSpectreDrops, .weaponKey = "WB000",
      .spawnX = 1000, .statBonus = 33, .defaultElement = 6, .blink = 1, .evade = 25, .resists = kSpectreResists}},
    {3,
     {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kBodyA, .levelOffset = 2,
      .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {20, 15, 10, 20, 360},
      .growth = kFighterGrowth, .drops = {{{15, 1, 50}, {5, 2, 25}, {5, 5, 12}, {16, 6, 40}}},
      .weaponKey = "WK02", .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .evade = 20,
      .elementRates = kBoneRates}},
    {4,
     {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kBodyA, .levelOffset = 3,
      .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {18, 12, 10, 18, 320},
      .growth = kSkeletonGrowth, .drops = {{{5, 15, 50}, {4, 4, 25}, {4, 15, 25}, {4, 7, 20}}},
      .weaponKey = "WK15", .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .defaultElement = 6, .blink = 1,
      .evade = 10, .elementRates = kShadeRates}},
    {5,
     {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kBodyA, .levelOffset = 2,
      .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {22, 13, 10, 17, 360},
      .growth = kSkeletonGrowth, .drops = {{{1, 5, 23}, {15, 1, 50}, {1, 6, 20}, {16, 6, 40}}},
      .weaponKey = "WS06", .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .evade = 20,
      .elementRates = kBoneRates}},
    {6,
     {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kBodyA, .levelOffset = 3,
      .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {20, 10, 10, 15, 320},
      .growth = kSkeletonGrowth, .drops = {{{1, 1, 50}, {13, 6, 15}, {1, 12, 40}, {1, 18, 5}}},
      .weaponKey = "WS12", .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .defaultElement = 6, .blink = 1,
      .evade = 10, .elementRates = kShadeRates}},
    // Entry 2 is written twice, (2, 6) at 32 first: the later one stays.
    {7,
     {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kBodyA, .knockbackResist = 0.9f,
      .levelOffset = 2, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 5,
      .base = {22, 13, 10, 20, 360}, .growth = kSkeletonGrowth, .drops = {{{3, 5, 40}, {2, 7, 10}, {3, 6, 22}}},
      .weaponKey = "WA06", .drawStyle = 1, .spawnX = 1000, .statBonus = 30, .evade = 20,
      .elementRates = kBoneRates}},
    // Entry 2 is written twice, (13, 6) at 20 first: the later one stays.
    {8,
     {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kBodyA, .knockbackResist = 0.85f,
      .levelOffset = 3, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 6,
      .base = {20, 10, 10, 18, 320}, .growth = kSkeletonGrowth, .drops = {{{3, 4, 50}, {3, 17, 2}, {3, 15, 35}}},
      .weaponKey = "WA15b", .drawStyle = 1, .spawnX = 1000, .statBonus = 30, .defaultElement = 6, .blink = 1,
      .evade = 50, .elementRates = kShadeRates}},
    {9,
     {.name = "リッチ", .key = "zlic", .key2 = "zlid", .sizes = kBodyB, .knockbackResist = 1.1f, .levelOffset = 0,
      .thinkRange = 100, .expBase = 6, .moneyBase = 70, .bonusBase = 6, .base = {15, 28, 10, 15, 320},
      .growth = kLichGrowth, .drops = {{{14, 4, 40}, {13, 6, 12}, {2, 15, 35}, {6, 12, 23}, {6, 13, 23}}},
      .weaponKey = "WB000", .spawnX = 1000, .statBonus = 33, .defaultElement = 6, .elementRates = kShadeRates}},
    {10,
     {.name = "アーマーリッチ", .key = "zlic", .key2 = "zlid", .sizes = kBodyB, .knockbackResist = 1.1f,
      .levelOffset = 0, .thinkRange = 100, .expBase = 7, .moneyBase = 100, .bonusBase = 7,
      .base = {15, 28, 10, 15, 340}, .growth = kLichGrowth,
      .drops = {{{14, 5, 20}, {6, 12, 23}, {16, 6, 50}, {2, 15, 40}, {6, 13, 23}}}, .weaponKey = "WB000",
      .spawnX = 1000, .statBonus = 33, .defaultElement = 6, .blink = 2, .elementRates = kShadeRates}},
    {11,
     {.name = "デュラハン", .key = "zdyu", .key2 = "zdyu", .sizes = kBodyA, .knockbackResist = 0.7f,
      .levelOffset = -1, .thinkRange = 100, .expBase = 9, .moneyBase = 50, .bonusBase = 9,
      .base = {25, 25, 10, 26, 360}, .growth = kFighterGrowth,
      .drops = {{{15, 1, 50}, {5, 5, 20}, {6, 8, 7}, {3, 15, 5}}}, .weaponKey = "WA17", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 30, .blink = 1, .evade = 30, .counter = 20,
      .elementRates = {0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 1.25f, 0.5f}, .resists = {100, 80, 50, 0, 0}}},
    {12,
     {.name = "スカルスパイダー", .key = "zsks", .key2 = "zsks", .sizes = kBodyA, .knockbackResist = 0.85f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 60, .bonusBase = 5,
      .base = {15, 25, 15, 20, 270}, .growth = {30, 15, 20, 30, 50}, .drops = {{{15, 1, 50}, {}, {}, {13, 11, 10}}},
      .weaponKey = "WB01", .spawnX = 1001, .statBonus = 25, .evade = 80, .resists = {100, 100, 100, 0, 0}}},
    {13,
     {.name = "ベアード", .key = "zbea", .key2 = "zbea", .sizes = kBodyA, .knockbackResist = 0.1f,
      .levelOffset = -1, .thinkRange = 100, .expBase = 12, .moneyBase = 50, .bonusBase = 12,
      .base = {25, 50, 10, 100, 260}, .growth = kFighterGrowth, .weaponKey = "WB00", .spawnX = 1000,
      .statBonus = 25, .blink = 2, .counter = 8, .floating = 50, .elementRates = kShadeRates,
      .resists = kEyeResists}},
    // The crystal gatekeepers, standing in the middle of their rooms.
    {18,
     {.name = "水晶の門番リッチ", .key = "zlic", .key2 = "zlid", .sizes = kBodyB, .knockbackResist = 1.1f,
      .levelOffset = 5, .thinkRange = 100, .expBase = 5, .moneyBase = 100, .bonusBase = 5,
      .base = {15, 25, 10, 15, 280}, .growth = kLichGrowth, .drops = kCrystalDrops, .weaponKey = "WB000",
      .spawnX = 512, .spawnY = 280, .statBonus = 25, .defaultElement = 6, .blink = 2,
      .elementRates = {1.0f, 1.0f, 1.0f, 1.5f, 1.0f, 1.0f, 1.0f}}},
    {19,
     {.name = "水晶の門番ベアード", .key = "zbea", .key2 = "zbea", .sizes = kBodyA, .knockbackResist = 0.5f,
      .levelOffset = 5, .thinkRange = 100, .expBase = 5, .moneyBase = 150, .bonusBase = 5,
      .base = {25, 50, 10, 100, 400}, .growth = kFighterGrowth, .drops = kCrystalDrops, .weaponKey = "WB00",
      .spawnX = 512, .spawnY = 310, .statBonus = 30, .blink = 2, .counter = 10, .floating = 35,
      .elementRates = kShadeRates, .resists = kEyeResists}},
    {20,  // the guardian
     {.name = "ボスミノタウロス", .key = "zmin", .key2 = "zmin", .sizes = kBodyB, .knockbackResist = 0.5f,
      .levelOffset = 5, .thinkRange = 100, .expBase = 20, .moneyBase = 300, .bonusBase = 20,
      .base = {40, 30, 30, 32, 800}, .growth = kMinotaurGrowth, .drops = {{{}, {}, {12, 2, 850}}},
      .weaponKey = "WO01", .drawStyle = 1, .spawnX = 1000, .statBonus = 30, .blink = 2, .counter = 10,
      .elementRates = kDarkRates, .resists = kMinotaurResists}},
    {21,  // its escort
     {.name = "お供スペクター", .key = "zlic", .key2 = "zlij", .sizes = kBodyB, .knockbackResist = 1.1f,
      .levelOffset = 5, .thinkRange = 100, .expBase = 7, .moneyBase = 100, .bonusBase = 7,
      .base = {25, 25, 10, 25, 440}, .growth = kLichGrowth, .drops = kSpectreDrops, .weaponKey = "WB000",
      .spawnX = 1000, .statBonus = 33, .defaultElement = 6, .blink = 1, .evade = 25, .resists = kSpectreResists}},
};

// Type 22 is missing from kTypes, which ends at 21, and gets its row through this function
// instead, since an event actor is written by SetEventActorType and not as a monster row. It takes
// no arguments so that the roster can carry it as a callback. It only describes the type; it puts
// no actor into a room.
void SetPedestal() { MapFrame::SetEventActorType(TempleFrame::PedestalRow(22, 1000)); }

// Late in the story: the guardian room's escort and its second guardian.
const MapFrame::TypeRow kLateTypes[] = {
    TempleFrame::kShadowLich,
    {24,
     {.name = "ミノタウロス", .key = "zmin", .key2 = "zmin", .sizes = kBodyB, .knockbackResist = 0.5f,
      .levelOffset = 5, .thinkRange = 100, .expBase = 20, .moneyBase = 300, .bonusBase = 20,
      .base = {37, 30, 30, 32, 750}, .growth = kMinotaurGrowth,
      .drops = {{{15, 1, 50}, {12, 2, 15}, {12, 1, 10}, {3, 18, 10}}}, .weaponKey = "WO01", .drawStyle = 1,
      .spawnX = 700, .spawnY = 280, .statBonus = 30, .blink = 2, .counter = 10, .elementRates = kDarkRates,
      .resists = kMinotaurResists}},
};

// Everything the shared temple setup needs, in one value. The room tables name monsters by type
// number alone, so the numbers here and there must agree: an encounter row starting at type 3 with
// three choices in steps of 2 needs rows 3, 5 and 7. The late types are kept apart because the
// guardian's room asks for boss 24 and escort 23 only while story flag 73 is above 0, and for 20
// and 21 otherwise.
const TempleFrame::Roster kRoster = {
    .types = kTypes, .lancers = kLancers, .eventActors = SetPedestal, .lateTypes = kLateTypes};

}  // namespace

// Holds no condition of its own: the lancers' Counter, the event actors and the late types are
// left to the shared setup, which gets them as separate roster fields. A monster is added or
// changed in the tables above, not here.
void SetMapMonsters() { TempleFrame::SetTempleMonsters(kRoster); }

}  // namespace dataMAP_YA
