// The south-east forest's monster table and rooms: the forest's monsters,
// the jaguars and the elk, the two event actors, as rows; the defaults of
// every room, the chapter's encounter list, the 25 rooms with their
// geometry by letter, the first-build items and the healing spot.
#include <array>
#include <cstdint>
#include <span>

#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/outer/dataMAP4.h"

namespace dataMAP4 {

namespace {

// StartMapBuild and ApplyEnemyLevelRule both take this number, so the map that is built and the
// map whose level rule is applied stay the same one.
constexpr int16_t kMapNumber = 4;

using MapFrame::LeaderLevel;

// ---- the monster table ----

constexpr int16_t kHighestType = 25;
// Type 14 is both a row of kTypes and the entry whose Blink SetMapMonsters overwrites afterwards,
// so both places use this name. The encounter lists below write it as a plain 14 and must be
// changed along with it.
constexpr int16_t kCactus = 14;

// Shared by the two jellies (5 and 6), the cactus (14) and its ball (11), so a change here resizes
// all four.
constexpr std::array<int16_t, 6> kJelly = {44, 28, 64, 12, 14, 64};
constexpr std::array<int16_t, 6> kBug = {44, 28, 44, 32, 24, 44};
// Differs from kBug only in its first two values, 64 and 35 against 44 and 28. The jaguar (12) and
// the boss (20) both use it.
constexpr std::array<int16_t, 6> kJaguar = {64, 35, 44, 32, 24, 44};
// Used by each row of kTypes except type 5, which carries its own much smaller growth of 1, 1, 1,
// 1, 5.
constexpr std::array<int16_t, 5> kForestGrowth = {25, 25, 25, 25, 50};

// In the order they are written; besides its defaults: all element rates 1,
// no resistances, no weapon picture, spawned away from the leader, element 0.
using MapFrame::TypeRow;
// The number that opens a row decides which type it fills; its position only decides when it is
// written, so 14 may stand before 11. Rows 12 and 20 are the same animal with the same base apart
// from the last value (220 against 280); the boss also has its own single drop and a blink of 1.
// The encounter lists and the bossType of room (4, 1) refer to types by these numbers, so
// renumbering a row means changing them too.
const TypeRow kTypes[] = {
    {5,
     {.name = "スカイジェリー", .key = "zjfh", .key2 = "zjfk", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 2, .bonusBase = 1, .base = {18, 10, 10, 15, 50},
      .growth = {1, 1, 1, 1, 5}, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 3, 5}, {2, 2, 40}}}, .statBonus = 22}},
    {6,
     {.name = "ブラッドジェリー", .key = "zjfh", .key2 = "zjfi", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 10, 10, 18, 100},
      .growth = kForestGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 1, 5}, {2, 2, 40}}}, .statBonus = 22}},
    {7,
     {.name = "モスキート", .key = "zmos", .key2 = "zmos", .sizes = {32, 28, 64, 12, 14, 64}, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 20, .bonusBase = 2, .base = {12, 10, 10, 12, 150},
      .growth = kForestGrowth, .drops = {{{15, 1, 30}}}, .statBonus = 22}},
    {8,
     {.name = "アント", .key = "zant", .key2 = "zant", .sizes = kBug, .levelOffset = -3, .thinkRange = 100,
      .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 15, 10, 16, 150}, .growth = kForestGrowth,
      .drops = {{{7, 1, 30}, {7, 2, 10}, {16, 3, 40}}}, .statBonus = 22}},
    {9,
     {.name = "アント", .key = "zant", .key2 = "zanb", .sizes = kBug, .levelOffset = -3, .thinkRange = 100,
      .expBase = 3, .moneyBase = 30, .bonusBase = 3, .base = {18, 16, 15, 18, 100}, .growth = kForestGrowth,
      .drops = {{{7, 1, 50}, {7, 2, 15}, {16, 3, 50}}}, .statBonus = 22}},
    {10,
     {.name = "ホッパー", .key = "zhop", .key2 = "zhop", .sizes = kBug, .levelOffset = -3, .thinkRange = 100,
      .expBase = 3, .moneyBase = 30, .bonusBase = 3, .base = {15, 14, 15, 13, 150}, .growth = kForestGrowth,
      .drops = {{{15, 1, 40}, {1, 2, 70}}}, .statBonus = 22, .evade = 15}},
    {kCactus,  // its Blink by the leader's level
     {.name = "サボテン", .key = "zsab", .key2 = "zsab", .sizes = kJelly, .knockbackResist = 0.5f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 2,
      .base = {15, 15, 10, 18, 250}, .growth = kForestGrowth, .drops = {{{16, 1, 50}, {16, 2, 5}, {16, 4, 50}}}}},
    {11,
     {.name = "サボテン玉", .key = "zsac", .key2 = "zsab", .sizes = kJelly, .knockbackResist = 0.5f,
      .levelOffset = 3, .thinkRange = 100, .expBase = 1, .moneyBase = 1, .bonusBase = 0,
      .base = {10, 10, 10, 18, 100}, .growth = kForestGrowth, .floating = 5}},
    {12,
     {.name = "ジャガー", .key = "zjab", .key2 = "zjag", .sizes = kJaguar, .levelOffset = 0, .thinkRange = 100,
      .expBase = 20, .moneyBase = 150, .bonusBase = 15, .base = {15, 10, 25, 17, 220}, .growth = kForestGrowth,
      .drops = {{{7, 2, 35}, {8, 1, 35}, {7, 3, 22}, {8, 2, 22}}}, .spawnX = 500, .spawnY = 250, .statBonus = 22}},
    {13,
     {.name = "エルク", .key = "zelk", .key2 = "zelk", .sizes = {70, 35, 44, 32, 24, 44}, .knockbackResist = 0.8f,
      .levelOffset = 0, .thinkRange = 180, .expBase = 6, .moneyBase = 80, .bonusBase = 7,
      .base = {18, 10, 15, 18, 250}, .growth = kForestGrowth,
      .drops = {{{15, 5, 30}, {15, 1, 50}, {16, 8, 30}, {16, 8, 20}}}, .statBonus = 22, .blink = 1}},
    {20,  // the boss of (4, 1)
     {.name = "ボスジャガー", .key = "zjab", .key2 = "zjag", .sizes = kJaguar, .levelOffset = 0, .thinkRange = 100,
      .expBase = 20, .moneyBase = 150, .bonusBase = 15, .base = {15, 10, 25, 17, 280}, .growth = kForestGrowth,
      .drops = {{{15, 4, 1000}}}, .spawnX = 500, .spawnY = 250, .statBonus = 22, .blink = 1}},
};

// These two stand apart from kTypes because they go through SetEventActorType, which takes a much
// shorter row. Both numbers lie within kHighestType, so the difficulty scaling passes over them as
// well.
const MapFrame::EventActorRow kEventActors[] = {
    {23, FILESYSTEM::PersonName[6], "plas", "pam", {44, 28, 44, 32, 24, 44}},  // las
    {25, "ナビ用ダミー", "non", "non", {44, 28, 44, 10, 10, 10}},              // the navigation marker
};

// ---- the rooms ----

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::PropKindB;
using MapFrame::PropRow;
using MapFrame::T;
using MapFrame::TB;
using MapFrame::TileRow;

}  // namespace

// Defined between two unnamed namespaces because the header declares it extern; inside one of them
// it would be a separate object that other files could not link to. It names no encounterCount, as
// that depends on the chapter: BuildMap fills it in on a copy of its own.
const MapFrame::RoomDefaults kRoomDefaults = {
    .title = "深緑の森",
    .labelX = 80,
    .labelY = 208,
    .bgm = "forest",
    .outdoorLight = 1,
    .backdrop = "ZI-for1.vbg",
    .layer1 = "SH-for1.vbn",
    .layer2 = "SH-sin3.vbn",
    .nearForeground = -1,
    .waterLevel = -400,   // below every ground of the map: no water
    .hazardDepth = -600,  // below every ground of the map: no floor damage
    .maxEnemies = 3,
    .enemyRefill = 3,
    .respawnDelay = 12,
};

namespace {

// entry, type, spread (type + Int(Rnd x spread), anew per room), percent
constexpr MapFrame::EncounterRow kEarlyEncounters[] = {
    {1, 5, 3, 30},  // the jellies or the mosquito
    {2, 7, 3, 30},  // the mosquito or the ants
    {3, 8, 3, 30},  // the ants or the hopper
    {4, 14, 1, 10},  // the cactus
};
// The percentages of this list sum to 100, as do those of the early one. Entry 4 shows how a type
// is drawn: with Rnd at 0.6, 12 + Int(0.6 x 2) is 13, the elk, while anything below 0.5 gives 12,
// the jaguar. Because Rnd stays below 1, a spread of 1 always yields the type itself.
constexpr MapFrame::EncounterRow kLateEncounters[] = {
    {1, 5, 3, 30}, {2, 7, 3, 25}, {3, 8, 3, 20},
    {4, 12, 2, 15},  // the jaguar or the elk
    {5, 14, 1, 10},
};
// Compared with >=, so chapter 5, which begins when the creature is rescued, still uses the early
// list.
constexpr int16_t kLateChapter = 6;

// clang-format off
constexpr MapFrame::RoomGeometry kGeometry[] = {
    // letter, props, layer 1 tiles, layer 2 tiles, height boxes
    {'A', {},
     {T(1, -270, -50), T(1, 920, -50)},
     {T(5, -160, 50), T(2, 520, 340), T(2, -130, 340)},
     {B(0, 10, 0, 48, 500), B(0, 104, 45, 48, 500), B(93, 104, 0, 15, 500)}},
    {'B', {},
     {TB(2, 200, -60), TB(2, 450, -60), TB(2, -10, -50), TB(2, 720, -50)},
     {TB(3, -100, 320), TB(3, 400, 300)},
     {B(0, 104, 45, 48, 500), B(0, 104, 0, 15, 500)}},
    {'C', {PropKindB(1, 1, 500, 0)},
     {TB(2, 180, -60), TB(2, -10, -50), TB(10, 800, -140), TB(13, 950, -100), TB(12, 470, -80)},
     {TB(3, 740, 260), TB(3, -730, 320), TB(12, 600, 370)},
     {B(0, 104, 0, 15, 500), B(92, 104, 0, 48, 500), B(0, 10, 45, 48, 500), B(49, 63, 32, 38, 500),
      B(65, 104, 45, 48, 500)}},
    {'D', {},
     {TB(2, 180, -60), TB(2, 550, -60), TB(2, -10, -50), TB(2, 760, -50), TB(14, -50, -80)},
     {TB(3, 600, 300), TB(3, -130, 310), TB(5, -70, 220)},
     {B(0, 104, 0, 15, 500), B(0, 10, 0, 48, 500), B(0, 104, 45, 48, 500)}},
    {'E', {},
     {TB(2, 180, -60), TB(2, 550, -60), TB(2, -10, -50), TB(2, 760, -50), TB(13, 930, -100)},
     {TB(3, 840, 280), TB(3, -730, 320)},
     {B(0, 104, 0, 15, 500), B(92, 104, 0, 48, 500), B(0, 10, 45, 48, 500)}},
    {'F', {},
     {TB(2, 180, -60), TB(2, 550, -60), TB(2, -10, -50), TB(2, 760, -50), TB(14, -50, -80)},
     {TB(3, 820, 320), TB(3, -740, 250)},
     {B(0, 104, 0, 15, 500), B(0, 10, 0, 48, 500), B(92, 104, 45, 48, 500)}},
    {'G', {},
     {TB(2, 180, -60), TB(2, 550, -60), TB(2, -10, -50), TB(2, 760, -50)},
     {TB(3, 820, 320), TB(3, -730, 300)},
     {B(0, 104, 0, 15, 500), B(0, 10, 45, 48, 500), B(92, 104, 45, 48, 500)}},
    {'H', {},
     {TB(2, -270, -50), TB(2, 930, -50), TB(12, 650, -100)},
     {TB(3, 820, 320), TB(3, -730, 300)},
     {B(0, 10, 0, 15, 500), B(0, 10, 45, 48, 500), B(92, 104, 45, 48, 500), B(65, 104, 0, 15, 500)}},
    {'I', {},
     {TB(2, -270, -100), TB(2, 920, -100), TB(13, 950, -20), TB(14, -30, -80)},
     {TB(3, 820, 320), TB(3, -730, 320), TB(5, 820, 180), TB(5, -70, 220)},
     {B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500)}},
    {'J', {},
     {TB(2, -240, -80), TB(2, 920, -50), TB(14, -50, -80)},
     {TB(3, 600, 300), TB(3, -130, 310), TB(5, -70, 220)},
     {B(92, 104, 0, 15, 500), B(92, 104, 45, 48, 500), B(0, 10, 0, 48, 500), B(0, 104, 45, 48, 500)}},
    {'K', {},
     {TB(2, -255, -50), TB(2, 920, -50), TB(13, 930, -100)},
     {TB(3, 840, 280), TB(3, -730, 320)},
     {B(0, 10, 0, 15, 500), B(92, 104, 0, 48, 500), B(0, 10, 45, 48, 500)}},
    {'L', {},
     {TB(2, -240, -100), TB(2, 920, -100), TB(13, 950, -20), TB(14, -50, -80)},
     {TB(3, 820, 320), TB(3, -730, 320), TB(5, 820, 180), TB(5, -70, 220)},
     {B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500)}},
    {'M', {},
     {TB(2, -240, -100), TB(2, 920, -100), TB(13, 950, -20), TB(14, -50, -80)},
     {TB(3, 600, 300), TB(3, -130, 310), TB(5, 820, 180), TB(5, -70, 220)},
     {B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500), B(0, 104, 45, 48, 500)}},
    {'N', {},
     {TB(2, -270, -100), TB(2, 920, -100), TB(13, 950, -20), TB(14, -30, -80)},
     {TB(3, 600, 300), TB(3, -130, 310), TB(5, 820, 180), TB(5, -70, 220)},
     {B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500), B(0, 104, 45, 48, 500)}},
    {'O', {},
     {TB(2, 180, -60), TB(2, 550, -60), TB(2, -10, -50), TB(2, 760, -50), TB(13, 930, -100)},
     {TB(3, 700, 280), TB(3, -130, 320)},
     {B(0, 104, 0, 15, 500), B(92, 104, 0, 48, 500), B(0, 104, 45, 48, 500)}},
};
// clang-format on

using MapFrame::RoomRow;

// Passages are written from both sides: the right exit of (1, 1) is matched by the left exit of
// (2, 1), and changing only one of them makes a one-way door. The value 2 appears only on the
// outer edge, where the way leads off the map. The kMarkerSides table in dataMAP4.cpp follows
// these exits towards (4, 1), so moving a passage means working out its sides again. The rooms
// with autoEvent are exactly those that have rules in that file's dispatcher.
constexpr MapFrame::LetterRoom kRooms[] = {
    // room, exits up, down, left, right, fields besides the defaults; geometry
    {{1, 1, 2, 0, 0, 1, {.layer2 = "SH-for2.vbn", .autoEvent = 1}}, 'A'},  // the way home; the turn-backs
    {{2, 1, 0, 0, 1, 1}, 'B'},
    {{3, 1, 0, 1, 1, 0, {.autoEvent = 1}}, 'C'},  // the relic
    {{4, 1, 0, 0, 0, 1,
      {.bossType = 20, .maxEnemies = 1, .enemyRefill = 1, .encounterCount = 0, .respawnDelay = 500, .autoEvent = 1}},
     'D'},                                // the lost creature and the boss
    {{5, 1, 0, 1, 1, 0}, 'E'},            // the healing spot
    {{1, 2, 0, 1, 0, 1}, 'F'},
    {{2, 2, 0, 1, 1, 1}, 'G'},
    {{3, 2, 1, 1, 1, 1}, 'H'},            // a first-build item
    {{4, 2, 0, 1, 1, 0}, 'E'},
    {{5, 2, 1, 1, 0, 0}, 'I'},
    {{1, 3, 1, 1, 0, 0}, 'I'},
    {{2, 3, 1, 1, 0, 0}, 'I'},
    {{3, 3, 1, 1, 0, 0}, 'I'},
    {{4, 3, 1, 0, 0, 1}, 'J'},
    {{5, 3, 1, 1, 1, 0}, 'K'},
    {{1, 4, 1, 1, 0, 0}, 'L'},
    {{2, 4, 1, 1, 0, 0}, 'I'},
    {{3, 4, 1, 0, 0, 1}, 'J'},
    {{4, 4, 0, 1, 1, 0}, 'E'},
    {{5, 4, 1, 0, 0, 0}, 'M'},            // a first-build item
    {{1, 5, 1, 0, 0, 0}, 'N'},            // liv's technique book
    {{2, 5, 1, 0, 0, 1}, 'J'},
    {{3, 5, 0, 0, 1, 0}, 'O'},            // cro's technique book
    {{4, 5, 1, 0, 0, 1}, 'J'},
    {{5, 5, 0, 2, 1, 0}, 'E'},            // the way to the wasteland
};

// A wound salve once the room is cleared, and the two technique books lying
// in their rooms from the first entry, on the map's first build.
constexpr MapFrame::ClearedItemRow kClearedRoomItems[] = {
    {3, 2, modMAP::SetRoomItem1},
    {5, 4, modMAP::SetRoomItem1},
};
// Each row opens with the room's x and y. The fourth number tells the books apart, 16 for liv's
// and 15 for cro's; the north-west forest's list also uses 16 for liv's.
constexpr MapFrame::LyingItemRow kBooks[] = {
    {1, 5, 17, 16, 500, 280},  // liv's
    {3, 5, 17, 15, 500, 280},  // cro's
};
struct RoomAt {
    int16_t x, y;
};
// Column first, then row, as in kRooms. This is the room directly to the right of the boss room
// (4, 1), joined to it by an exit on each side.
constexpr RoomAt kHealingSpot = {5, 1};

}  // namespace

// The table is filled in layers, each step writing over or working on what the earlier ones left,
// so the order of the calls matters.
void SetMapMonsters() {
    // Has to come before the rows are written, since it would otherwise empty the first drops they
    // have just set.
    MapFrame::ClearFirstDrops();
    MapFrame::SetPetTypes();
    MapFrame::SetTypeRows(kTypes);
    // The cactus row gives no blink of its own. This must follow SetTypeRows, which would
    // otherwise write over it, and it uses the leader's level at the moment of the call.
    modMAP::MonsterTypes[kCactus].Blink = MapFrame::CactusBlink(LeaderLevel());
    for (const MapFrame::EventActorRow& r : kEventActors) MapFrame::SetEventActorType(r);
    // Last, because it scales the values already in the table; a type written after it would keep
    // its unscaled numbers.
    MapFrame::ScaleByDifficulty(kHighestType);
}

// Rooms are written from the general to the particular: the same defaults everywhere, then the 25
// rooms with their own fields and geometry, then the items and the healing spot in single rooms.
void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);

    // Progress counter 1 is the chapter. It is read once, so the encounter count and the list
    // chosen below cannot disagree; a chapter that changes later has no effect on the encounters
    // set here.
    const bool late = hensu::ProgressCounters[1] >= kLateChapter;
    // A copy, because kRoomDefaults is constant and the north-east forest starts from it too.
    MapFrame::RoomDefaults defaults = kRoomDefaults;
    // Must equal the number of rows in the chosen list, so adding a row to either list means
    // changing its number here.
    defaults.encounterCount = late ? 5 : 4;
    using Encounters = std::span<const MapFrame::EncounterRow>;
    // Both arms are turned into spans first: the arrays have different lengths, and left bare they
    // would decay to pointers and lose them. The spans only refer to the constant tables above and
    // copy nothing.
    const Encounters encounters = late ? Encounters(kLateEncounters) : Encounters(kEarlyEncounters);
    // Runs before BuildLetterRooms so that a room's own fields win. Room (4, 1), for example, gets
    // an encounterCount of 4 or 5 here and then replaces it with 0, leaving the boss without
    // random company.
    MapFrame::SetDefaultRooms(1, 1, defaults, encounters);
    MapFrame::BuildLetterRooms(kRooms, kGeometry);
    // The level rule is applied on each build because the call is the condition itself; its result
    // is true only on the map's first build, which keeps the items from being placed again later.
    if (modMAP::ApplyEnemyLevelRule(kMapNumber, LeaderLevel())) {
        MapFrame::PlaceClearedItems(kClearedRoomItems);
        MapFrame::PlaceLyingItems(kBooks);
    }

    // Stands outside the condition above because the healing spot is wanted on each build, not
    // only the first.
    int16_t spotX = kHealingSpot.x, spotY = kHealingSpot.y;
    modMAP::SetRoomHealingSpot(spotX, spotY);
}

}  // namespace dataMAP4
