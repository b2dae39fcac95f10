// The light temple's monster table, one for both shapes: jellies, skeleton
// fighters, lancers and soldiers in two elements, liches, the wisp, the
// griffin, the wyvern of the second floor, the room boss and the guardian's
// attendants, the guardian, the missile, the pedestal; late in the story the
// shadow lich and a second guardian.
#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/common/TempleFrame.h"
#include "scenario/light/dataMAP_LI.h"

namespace dataMAP_LI {

namespace {

using TempleFrame::kImmune;
using TempleFrame::kJellyGrowth;
using TempleFrame::kLichGrowth;
using TempleFrame::kSkeletonGrowth;

// Named apart from the table because the roster hands them over as a list of their own; a further
// lancer type has to be added here as well as to kTypes.
constexpr int16_t kLancers[] = {5, 6};
// Each number is used twice, as the type of a row in kTypes and as the key SetGuard looks that row
// up by. Those two rows give no spawn place, since it depends on the floor.
constexpr int16_t kFighterGuard = 12, kSoldierGuard = 13;

// The bodies, size words 1 to 6 (the sixth is the body height again).
constexpr std::array<int16_t, 6> kJelly = TempleFrame::kJellyBody;
// The third and sixth words both hold the height, 80 here, and have to be changed together.
// Fighters, lancers, soldiers and both Sekhmet rows share this body.
constexpr std::array<int16_t, 6> kSkeleton = {64, 35, 80, 25, 22, 80};
// Used by the two liches and also by the guardian in both its rows, 20 and 24, so a new size for
// one resizes the other.
constexpr std::array<int16_t, 6> kLich = TempleFrame::kLichBody;
// The skeleton's body with 120 for 80 in both height words.
constexpr std::array<int16_t, 6> kWisp = {64, 35, 120, 25, 22, 120};
constexpr std::array<int16_t, 6> kGriffin = {44, 35, 64, 12, 40, 64};
// The missile's body below differs from this one only in the fourth and fifth words, 60 and 25
// instead of 80 and 35.
constexpr std::array<int16_t, 6> kWyvern = {120, 35, 80, 80, 35, 80};
constexpr std::array<int16_t, 6> kMissile = {120, 35, 80, 60, 25, 80};

// Shared by the fighter of type 3, both Sekhmet rows and the wyvern; the other skeletons grow by
// kSkeletonGrowth.
constexpr std::array<int16_t, 5> kStrongGrowth = TempleFrame::kFighterGrowth;
// Both guardian rows, the one in kTypes and the late one, grow by these values.
constexpr std::array<int16_t, 5> kGuardianGrowth = {10, 20, 25, 20, 50};

// Skeletons of no element and of light (element 5).
constexpr std::array<float, 7> kBoneRates = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.75f, 1.25f};
// The 0.5 stands at index 5, the element that types 4, 6, 8, 12 and 13 carry. Compared with
// kBoneRates the spread is doubled, from 0.25 to 0.5 on either side of 1.
constexpr std::array<float, 7> kLightBoneRates = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 1.5f};
// The liches carry element 5 too, but their rate at index 5 stays 1; the one that stands out is
// 1.5 at index 2.
constexpr std::array<float, 7> kLichRates = {1.0f, 1.0f, 1.5f, 1.0f, 1.0f, 1.0f, 1.0f};
// The half rate is at index 1, matching the defaultElement of 1 that Sekhmet() sets.
constexpr std::array<float, 7> kSekhmetRates = {1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
// Halved at index 5 like the light skeletons, but with 1.25 instead of 1.5 at index 6.
constexpr std::array<float, 7> kGuardianRates = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 1.25f};
// Goes to the boss and the attendants alike through Sekhmet().
constexpr std::array<int16_t, 5> kSekhmetResists = {50, 100, 100, 0, 0};
// Used by rows 20 and 24, so the late guardian resists exactly as the first one does.
constexpr std::array<int16_t, 5> kGuardianResists = {90, 75, 50, 0, 0};

using Drops = std::array<modMAP::MonsterDropRow, 5>;
// Four of the five places are filled; the fifth is value-initialised to an empty row, as in every
// shorter list in this table.
constexpr Drops kJellyDrops = {{{16, 1, 100}, {16, 2, 5}, {15, 3, 5}, {2, 2, 40}}};
// The empty braces hold the second place open so that the next two rows stay third and fourth.
// Leaving them out would move those rows up by one.
constexpr Drops kSekhmetDrops = {{{15, 1, 500}, {}, {14, 10, 500}, {16, 18, 50}}};

// Rows besides their defaults: element 0, all rates 1.
using MapFrame::TypeRow;

// Builds types 18 and 19 from one set of numbers, so the boss and the attendants differ only in
// name and blink. Any change to strength, drops or rates here reaches both.
modMAP::MonsterRow Sekhmet(const char* name, int16_t blink) {
    // Designated initialisers have to follow the order in which MonsterRow declares its fields,
    // and a field left out takes its default. Evade, floating and spawnY are left out here.
    return {.name = name, .key = "zsek", .key2 = "zsek", .sizes = kSkeleton, .knockbackResist = 0.7f,
            .levelOffset = 5, .thinkRange = 80, .expBase = 25, .moneyBase = 500, .bonusBase = 25,
            .base = {25, 25, 10, 30, 600}, .growth = kStrongGrowth, .drops = kSekhmetDrops, .weaponKey = "WA07",
            .drawStyle = 1, .spawnX = 1000, .statBonus = 35, .defaultElement = 1, .blink = blink, .counter = 10,
            .elementRates = kSekhmetRates, .resists = kSekhmetResists};
}

// In the order they are written; the guards' spawn places and the lancers'
// Counter are set afterwards.
const TypeRow kTypes[] = {
    {1,
     {.name = "スカイジェリー", .key = "zjfh", .key2 = "zjfk", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {18, 10, 10, 15, 180},
      .growth = kJellyGrowth, .drops = kJellyDrops, .statBonus = 25, .blink = 2}},
    {2,
     {.name = "アイスジェリー", .key = "zjfh", .key2 = "zjfj", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 3, .base = {6, 15, 15, 15, 180},
      .growth = kJellyGrowth, .drops = kJellyDrops, .statBonus = 20, .blink = 2}},
    {3,
     {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kSkeleton, .levelOffset = 3,
      .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {20, 15, 10, 20, 330},
      .growth = kStrongGrowth, .drops = {{{15, 1, 50}, {5, 2, 25}, {5, 5, 12}, {16, 6, 40}}}, .weaponKey = "WK02",
      .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .evade = 20, .elementRates = kBoneRates}},
    {4,
     {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kSkeleton, .levelOffset = 3,
      .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {18, 12, 10, 18, 300},
      .growth = kSkeletonGrowth, .drops = {{{5, 14, 50}, {4, 4, 20}, {4, 14, 25}, {13, 5, 12}}},
      .weaponKey = "WK14", .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .defaultElement = 5, .blink = 1,
      .evade = 10, .elementRates = kLightBoneRates}},
    {5,
     {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kSkeleton, .levelOffset = 3,
      .thinkRange = 100, .expBase = 5, .moneyBase = 50, .bonusBase = 5, .base = {22, 13, 10, 17, 330},
      .growth = kSkeletonGrowth, .drops = {{{1, 5, 23}, {15, 1, 50}, {1, 6, 20}, {16, 6, 40}}},
      .weaponKey = "WS06", .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .evade = 20,
      .elementRates = kBoneRates}},
    {6,
     {.name = "スカルランサー", .key = "zsll", .key2 = "zsll", .sizes = kSkeleton, .levelOffset = 3,
      .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {20, 10, 10, 15, 280},
      .growth = kSkeletonGrowth, .drops = {{{1, 1, 50}, {}, {1, 11, 35}, {13, 5, 12}}}, .weaponKey = "WS11",
      .drawStyle = 1, .spawnX = 1000, .statBonus = 33, .defaultElement = 5, .blink = 1, .evade = 10,
      .elementRates = kLightBoneRates}},
    {7,
     {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kSkeleton, .knockbackResist = 0.9f,
      .levelOffset = 3, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 5,
      .base = {22, 13, 10, 20, 330}, .growth = kSkeletonGrowth,
      .drops = {{{3, 1, 40}, {2, 6, 37}, {3, 4, 22}, {2, 7, 5}}}, .weaponKey = "WA04", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 30, .evade = 20, .elementRates = kLightBoneRates}},
    {8,
     {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kSkeleton, .knockbackResist = 0.85f,
      .levelOffset = 3, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 6,
      .base = {20, 10, 10, 18, 270}, .growth = kSkeletonGrowth,
      .drops = {{{3, 2, 50}, {13, 5, 12}, {3, 14, 35}, {2, 6, 25}}}, .weaponKey = "WA14b", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 30, .defaultElement = 5, .blink = 1, .evade = 50,
      .elementRates = kLightBoneRates}},
    {9,
     {.name = "リッチ", .key = "zlic", .key2 = "zlic", .sizes = kLich, .knockbackResist = 1.1f, .levelOffset = 3,
      .thinkRange = 100, .expBase = 6, .moneyBase = 70, .bonusBase = 6, .base = {15, 28, 10, 15, 350},
      .growth = kLichGrowth, .drops = {{{14, 4, 40}, {13, 5, 12}, {2, 14, 40}, {6, 12, 23}, {6, 13, 23}}},
      .weaponKey = "WB000", .spawnX = 1000, .statBonus = 27, .defaultElement = 5, .elementRates = kLichRates}},
    {10,
     {.name = "アーマーリッチ", .key = "zlic", .key2 = "zlic", .sizes = kLich, .knockbackResist = 1.1f,
      .levelOffset = 3, .thinkRange = 100, .expBase = 7, .moneyBase = 100, .bonusBase = 7,
      .base = {15, 28, 10, 15, 290}, .growth = kLichGrowth,
      .drops = {{{14, 4, 40}, {6, 11, 23}, {16, 6, 50}, {2, 14, 40}, {6, 13, 23}}}, .weaponKey = "WB000",
      .spawnX = 1000, .statBonus = 25, .defaultElement = 5, .blink = 2, .elementRates = kLichRates}},
    {kFighterGuard,
     {.name = "スカルファイター", .key = "zskl", .key2 = "zskl", .sizes = kSkeleton, .levelOffset = 3,
      .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 6, .base = {18, 12, 10, 18, 320},
      .growth = kSkeletonGrowth, .drops = {{{5, 14, 50}, {4, 4, 40}, {4, 14, 25}, {13, 5, 12}}},
      .weaponKey = "WK14", .drawStyle = 1, .statBonus = 33, .defaultElement = 5, .blink = 1, .evade = 10,
      .elementRates = kLightBoneRates}},
    {kSoldierGuard,
     {.name = "スカルソルジャー", .key = "zssl", .key2 = "zssl", .sizes = kSkeleton, .knockbackResist = 0.85f,
      .levelOffset = 5, .thinkRange = 100, .expBase = 6, .moneyBase = 60, .bonusBase = 6,
      .base = {20, 10, 10, 18, 320}, .growth = kSkeletonGrowth,
      .drops = {{{3, 2, 50}, {13, 5, 12}, {3, 14, 35}, {2, 7, 5}}}, .weaponKey = "WA14b", .drawStyle = 1,
      .statBonus = 30, .defaultElement = 5, .blink = 1, .evade = 50, .elementRates = kLightBoneRates}},
    {14,
     {.name = "ウィルオーウィスプ", .key = "zwil", .key2 = "zwil", .sizes = kWisp, .levelOffset = 3,
      .thinkRange = 100, .expBase = 30, .moneyBase = 600, .bonusBase = 30, .base = {15, 40, 15, 30, 350},
      .growth = {30, 15, 20, 30, 50}, .drops = {{{1, 1, 50}, {}, {3, 16, 30}, {1, 4, 50}}}, .weaponKey = "WB01",
      .spawnX = 1000, .statBonus = 35, .evade = 30, .floating = 50,
      .elementRates = {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 1.5f}, .resists = kImmune}},
    {15,
     {.name = "グリフォン", .key = "zgri", .key2 = "zgri", .sizes = kGriffin, .knockbackResist = 0.5f,
      .levelOffset = 5, .thinkRange = 100, .expBase = 10, .moneyBase = 150, .bonusBase = 10,
      .base = {25, 15, 15, 23, 440}, .growth = kJellyGrowth, .drops = {{{}, {}, {8, 11, 40}, {16, 9, 20}, {4, 9, 20}}},
      .statBonus = 20, .defaultElement = 3, .blink = 1}},
    {16,  // the second floor's one kind
     {.name = "ワイバーン", .key = "zwyv", .key2 = "zwyv", .sizes = kWyvern, .knockbackResist = 0.5f,
      .levelOffset = 5, .thinkRange = 70, .expBase = 14, .moneyBase = 200, .bonusBase = 14,
      .base = {20, 15, 40, 25, 500}, .growth = kStrongGrowth,
      .drops = {{{}, {}, {8, 11, 30}, {7, 11, 30}, {8, 7, 30}}}, .weaponKey = "WB00", .spawnX = 600, .spawnY = 380,
      .statBonus = 30, .defaultElement = 3, .blink = 2, .floating = 70,
      .elementRates = {1.0f, 1.0f, 1.0f, 0.5f, 1.5f, 1.0f, 1.0f}, .resists = kImmune}},
    {18, Sekhmet("セクメト", 2)},      // the room boss
    {19, Sekhmet("セクメトお供", 1)},  // the guardian's attendants
    {20,                                // the guardian
     {.name = "ウジャト", .key = "zvge", .key2 = "zvge", .sizes = kLich, .knockbackResist = 0.8f,
      .levelOffset = 10, .thinkRange = 100, .expBase = 20, .moneyBase = 300, .bonusBase = 20,
      .base = {15, 35, 10, 34, 800}, .growth = kGuardianGrowth, .drops = {{{}, {}, {6, 14, 850}}},
      .weaponKey = "WH14", .drawStyle = 1, .spawnX = 1000, .statBonus = 30, .defaultElement = 5, .blink = 2,
      .evade = 20, .floating = 10, .elementRates = kGuardianRates, .resists = kGuardianResists}},
    {21,  // the missile the attendants fire
     {.name = "セクメト武器", .key = "zseb", .key2 = "zseb", .sizes = kMissile, .knockbackResist = 0.25f,
      .levelOffset = 1, .thinkRange = 70, .expBase = 3, .moneyBase = 0, .bonusBase = 3, .base = {35, 1, 50, 1, 1},
      .growth = {}, .drops = {{{1, 2, 200}, {3, 7, 20}, {4, 5, 20}, {1, 4, 20}}}, .weaponKey = "WB00",
      .spawnX = 1000, .spawnY = 280, .statBonus = 25, .defaultElement = 3, .floating = 20,
      .elementRates = {1.0f, 0.25f, 1.25f, 1.0f, 1.0f, 1.0f, 1.0f}, .resists = kImmune}},
};

// The pedestal the room hooks place: only its names, body and place.
constexpr MapFrame::EventActorRow kPedestal = TempleFrame::PedestalRow(22, 1000);

// Late in the story: the only kind of the guardian's room and its boss.
const TypeRow kLateTypes[] = {
    TempleFrame::kShadowLich,
    {24,
     {.name = "ウジャト", .key = "zvge", .key2 = "zvge", .sizes = kLich, .knockbackResist = 0.8f, .levelOffset = 5,
      .thinkRange = 100, .expBase = 20, .moneyBase = 300, .bonusBase = 20, .base = {15, 38, 10, 34, 800},
      .growth = kGuardianGrowth, .drops = {{{16, 18, 50}, {14, 9, 22}, {6, 14, 15}, {2, 17, 10}}},
      .weaponKey = "WH14", .drawStyle = 1, .spawnX = 640, .spawnY = 265, .statBonus = 30, .defaultElement = 5,
      .blink = 2, .evade = 15, .floating = 10, .elementRates = kGuardianRates, .resists = kGuardianResists}},
};

// Finds the type's row in kTypes and writes it again with another spawn place. A type that is not
// in the table writes nothing.
void SetGuard(int16_t type, int16_t x, int16_t y) {
    for (const TypeRow& r : kTypes) {
        // There is no early exit after a match, so if a type were listed twice its last row would
        // be the one that stays. Each guard has one row.
        if (r.type != type) continue;
        // A copy, because kTypes is const and serves every floor: one floor's places must not
        // carry over to the next.
        modMAP::MonsterRow placed = r.row;
        placed.spawnX = x;
        placed.spawnY = y;
        // The whole row is written, not just the place, so anything set on this type since the
        // first pass is replaced. That suits the guards, which are not among the lancers whose
        // Counter is set separately.
        modMAP::SetMonsterRow(type, placed);
    }
}

// Has to stay below the tables it names. kTypes is filled at start-up, as it calls Sekhmet(), and
// objects in one source file are initialised in the order they are defined.
const TempleFrame::Roster kRoster = {.types = kTypes, .lancers = kLancers, .lateTypes = kLateTypes};

}  // namespace

// The guards are written again at the floor's places (they are no lancers).
void SetLightTempleMonsters(const GuardSpawns& guards) {
    // Comes first because it lays down the whole table, the guards' rows included; placing the
    // guards before it would let the placeless rows replace them.
    TempleFrame::SetTempleTypes(kRoster);
    // The caller picks the places, so the block floors and the simple temple share one table and
    // differ only in the GuardSpawns they pass.
    SetGuard(kFighterGuard, guards.fighterX, guards.fighterY);
    SetGuard(kSoldierGuard, guards.soldierX, guards.soldierY);
    // The pedestal is an event actor row, not a TypeRow, so it is no part of the roster and needs
    // its own call.
    MapFrame::SetEventActorType(kPedestal);
    // Stays last, so that it works on a table already holding the placed guards and the pedestal.
    // A SetGuard after it would put the plain row from kTypes back.
    TempleFrame::SetLateTypesAndScale(kRoster);
}

// The block floors' entry, with kFloorGuards; the simple temple calls SetLightTempleMonsters with
// its own places.
void SetMapMonsters() { SetLightTempleMonsters(kFloorGuards); }

}  // namespace dataMAP_LI
