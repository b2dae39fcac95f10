// The south-west forest's monster table and rooms: the forest's own
// monsters in types 1 to 9, the cactus's seed, the water leaper and the
// staff's guardian as rows, ril's three actor types; the defaults of every
// room with its row's encounter list, the 25 rooms with their water and
// geometry by letter, the staff room's automatic event, the first-build
// items and the healing spot.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/outer/dataMAP3.h"

namespace dataMAP3 {

namespace {

constexpr int16_t kMapNumber = 3;

using MapFrame::LeaderLevel;

// ---- the monster table ----

constexpr int16_t kHighestType = 24;
constexpr int16_t kCactus = 9;

constexpr std::array<int16_t, 6> kJelly = {44, 28, 64, 12, 14, 64};
constexpr std::array<int16_t, 6> kBug = {44, 28, 44, 32, 24, 44};
constexpr std::array<int16_t, 5> kForestGrowth = {25, 25, 25, 25, 50};

// In the order they are written; besides their rows' defaults: all element
// rates 1, no resistances, spawned away from the leader.
const MapFrame::TypeRow kTypes[] = {
    {1,
     {.name = "スカイジェリー", .key = "zjfh", .key2 = "zjfk", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 2, .bonusBase = 1, .base = {18, 10, 10, 15, 50},
      .growth = {1, 1, 1, 1, 5}, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 3, 5}, {2, 2, 40}}}, .statBonus = 25}},
    {2,
     {.name = "ブラッドジェリー", .key = "zjfh", .key2 = "zjfi", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 10, 10, 18, 100},
      .growth = kForestGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 1, 25}, {2, 2, 40}}}, .statBonus = 25}},
    {3,
     {.name = "ポイゾンジェリー", .key = "zjfh", .key2 = "zjfh", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 2, .bonusBase = 1, .base = {6, 15, 15, 15, 80},
      .growth = kForestGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 2, 30}, {2, 2, 40}}}, .statBonus = 25}},
    {4,
     {.name = "モスキート", .key = "zmos", .key2 = "zmos", .sizes = {32, 28, 64, 12, 14, 64}, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 10, 13, 14, 150},
      .growth = kForestGrowth, .drops = {{{15, 1, 30}}}, .statBonus = 25}},
    {5,
     {.name = "アント", .key = "zant", .key2 = "zant", .sizes = kBug, .levelOffset = -3, .thinkRange = 100,
      .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 15, 10, 16, 200}, .growth = kForestGrowth,
      .drops = {{{7, 1, 30}, {7, 2, 10}, {16, 3, 40}}}, .statBonus = 25}},
    {6,
     {.name = "アント", .key = "zant", .key2 = "zanb", .sizes = kBug, .levelOffset = -3, .thinkRange = 100,
      .expBase = 2, .moneyBase = 30, .bonusBase = 3, .base = {18, 16, 15, 18, 100}, .growth = kForestGrowth,
      .drops = {{{7, 1, 50}, {7, 2, 15}, {16, 3, 50}}}, .statBonus = 25}},
    {7,
     {.name = "ホッパー", .key = "zhop", .key2 = "zhop", .sizes = kBug, .levelOffset = -3, .thinkRange = 100,
      .expBase = 3, .moneyBase = 30, .bonusBase = 3, .base = {15, 14, 15, 13, 150}, .growth = kForestGrowth,
      .drops = {{{15, 1, 40}, {1, 2, 70}}}, .statBonus = 25, .evade = 15}},
    {8,
     {.name = "ビー", .key = "zbee", .key2 = "zbee", .sizes = kBug, .levelOffset = -3, .thinkRange = 100,
      .expBase = 3, .moneyBase = 30, .bonusBase = 4, .base = {20, 14, 15, 13, 150}, .growth = kForestGrowth,
      .drops = {{{15, 2, 40}, {8, 5, 10}}}, .statBonus = 25, .floating = 60}},
    {kCactus,  // its Blink by the leader's level
     {.name = "サボテン", .key = "zsab", .key2 = "zsab", .sizes = kJelly, .knockbackResist = 0.5f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 2,
      .base = {15, 15, 10, 18, 250}, .growth = kForestGrowth, .drops = {{{16, 1, 50}, {16, 2, 5}, {16, 4, 50}}}}},
    {11,  // the cactus's seed, spawned by its script; in no room's list
     {.name = "サボテン玉", .key = "zsac", .key2 = "zsab", .sizes = kJelly, .knockbackResist = 0.5f,
      .levelOffset = 3, .thinkRange = 100, .expBase = 1, .moneyBase = 1, .bonusBase = 0,
      .base = {10, 10, 10, 18, 100}, .growth = kForestGrowth, .floating = 5}},
    {15,  // the water row's own
     {.name = "ウォーターリーパー", .key = "zwlp", .key2 = "zwlp", .sizes = kBug, .levelOffset = -3,
      .thinkRange = 100, .expBase = 4, .moneyBase = 30, .bonusBase = 3, .base = {15, 13, 15, 15, 150},
      .growth = {30, 25, 25, 25, 55}, .drops = {{{7, 7, 25}, {15, 1, 35}}}, .statBonus = 25}},
    {16,  // the staff's guardian
     {.name = "ミルメコレオ", .key = "zmil", .key2 = "zmil", .sizes = {120, 35, 64, 62, 34, 64},
      .knockbackResist = 0.5f, .levelOffset = 4, .thinkRange = 100, .expBase = 10, .moneyBase = 100,
      .bonusBase = 10, .base = {22, 20, 20, 20, 220}, .growth = {50, 25, 25, 30, 50},
      .drops = {{{8, 6, 20}, {7, 3, 20}, {7, 9, 20}, {15, 8, 50}}}, .weaponKey = "Wb00", .spawnX = 1000,
      .statBonus = 25, .defaultElement = 4, .blink = 1}},
};

// ril as an actor of the scenes: 22 and 23 her two stances (the hook and the
// hand-over stand 23), 24 the ril of later maps.
const std::string kRilName(FILESYSTEM::PersonName[5]);
const std::string kRil2 = kRilName + "2";
const std::string kRilLater = kRilName + "本番";
const MapFrame::EventActorRow kEventActors[] = {
    {22, kRilName, "prib", "pam", kBug},
    {23, kRil2, "pric", "pam", kBug},
    {24, kRilLater, "ril", "rill", kBug},
};

// ---- the rooms ----

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::P;
using MapFrame::PropKind;
using MapFrame::PropKindAtDepth;
using MapFrame::T;

constexpr MapFrame::RoomDefaults kForestDefaults = {
    .title = "深緑の森",
    .labelX = 80,
    .labelY = 208,
    .bgm = "forest",
    .outdoorLight = 1,
    .backdrop = "ZI-for4.vbg",
    .layer1 = "SH-for1.vbn",
    .layer2 = "SH-for2.vbn",
    .nearForeground = -1,
    .waterLevel = -400,   // below every ground of the map: no water
    .hazardDepth = -600,  // below every ground of the map: no floor damage
    .maxEnemies = 3,
    .enemyRefill = 3,
    .respawnDelay = 10,
};

// entry, type, spread (type + Int(Rnd x spread), anew per room), percent;
// by the room's row y 1 to 5 (the rows below it get none)
constexpr MapFrame::EncounterRow kRow1[] = {{1, 1, 2, 40}, {2, 4, 2, 25}, {3, 6, 2, 25}, {4, kCactus, 1, 10}};
constexpr MapFrame::EncounterRow kRow2[] = {{1, 1, 2, 25}, {2, 4, 2, 25}, {3, 6, 3, 40}, {4, kCactus, 1, 10}};
constexpr MapFrame::EncounterRow kRow3[] = {{1, 1, 3, 40}, {2, 4, 2, 25}, {3, 6, 2, 25}, {4, kCactus, 1, 10}};
constexpr MapFrame::EncounterRow kRow4[] = {{1, 2, 2, 25}, {2, 4, 2, 25}, {3, 6, 3, 40}, {4, kCactus, 1, 10}};
constexpr MapFrame::EncounterRow kRow5[] = {{1, 1, 3, 20}, {2, 15, 1, 80}};  // the jellies, the water leaper

// The forest's defaults with the length of a row's list as its count.
constexpr MapFrame::RoomDefaults WithCount(int16_t count) {
    MapFrame::RoomDefaults d = kForestDefaults;
    d.encounterCount = count;
    return d;
}
const MapFrame::DefaultBand kBands[] = {
    {1, WithCount(4), kRow1}, {2, WithCount(4), kRow2}, {3, WithCount(4), kRow3},
    {4, WithCount(4), kRow4}, {5, WithCount(2), kRow5}, {15, WithCount(0), {}},
};

// The bottom row's shallow water.
constexpr MapFrame::WaterSurface kWater = {
    .waterLevel = -25, .look = 4, .picture = "SU-for01.vbn", .scroll = 1.0f, .rowY1 = 253, .rowY2 = -999};
constexpr MapFrame::RoomFields kWaterRoom = {.backdrop = "ZI-for3.vbg", .water = &kWater};

// Over the level floor: 500 a wall, -60 the water's sunken floor, -130 the
// corridor's low ground.
// clang-format off
constexpr MapFrame::RoomGeometry kGeometry[] = {
    // letter, props, layer 1 tiles, layer 2 tiles, height boxes
    {'a', {PropKind(1, 1, 870, 0)},
     {T(1, 180, -60), T(1, 550, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, 920, 0), T(2, 820, 340), T(2, -730, 340)},
     {B(0, 104, 0, 15, 500), B(92, 104, 0, 48, 500), B(0, 10, 45, 48, 500)}},
    {'b', {PropKind(1, 1, -160, 0)},
     {T(1, 150, -60), T(1, 450, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, -180, 0), T(2, -700, 340), T(2, 820, 340)},
     {B(0, 104, 0, 15, 500), B(0, 10, 0, 48, 500), B(93, 104, 45, 48, 500)}},
    {'c', {PropKind(1, 1, 900, 0)},
     {T(1, 200, -100), T(1, 450, -100), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 320), T(2, 400, 300)},
     {B(0, 104, 0, 15, 500), B(95, 104, 0, 48, 500), B(0, 104, 45, 48, 500),
      B(35, 70, 10, 15, 0)}},
    {'d', {},
     {T(1, 200, -60), T(1, 450, -60), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 320), T(2, 400, 300)},
     {B(0, 104, 45, 48, 500), B(0, 104, 0, 15, 500)}},
    {'e', {},
     {T(1, -270, -50), T(1, 920, -50)},
     {T(5, -160, 50), T(2, 520, 340), T(2, -130, 340)},
     {B(0, 10, 0, 48, 500), B(0, 104, 45, 48, 500), B(93, 104, 0, 15, 500)}},
    {'f', {PropKind(1, 1, -160, 0)},
     {T(1, 150, -60), T(1, 450, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, -180, 0), T(2, -540, 340), T(2, 540, 340)},
     {B(0, 104, 0, 15, 500), B(0, 10, 0, 48, 500), B(93, 104, 45, 48, 500),
      B(60, 104, 45, 48, 500), B(0, 35, 45, 48, 500)}},
    {'g', {PropKind(1, 1, 840, 160)},
     {T(1, -270, -50), T(1, 920, -50)},
     {T(5, 820, -60), T(2, 520, 340), T(2, -130, 340)},
     {B(0, 104, 45, 48, 500), B(92, 104, 0, 48, 500), B(0, 10, 0, 15, 500)}},
    {'h', {PropKind(1, 1, 870, 0)},
     {T(1, 180, -100), T(1, 550, -100), T(1, -10, -20), T(1, 820, -20), T(1, -100, 40)},
     {T(5, 920, 0), T(2, 820, 340), T(5, -160, 50), T(2, -730, 340)},
     {B(0, 104, 0, 18, 500), B(37, 80, 12, 18, 0), B(92, 104, 0, 48, 500),
      B(0, 10, 0, 48, 500), B(0, 28, 0, 25, 500)}},
    {'i', {},
     {T(1, -270, -100), T(1, 920, -100)},
     {T(5, 800, 0), T(2, 820, 340), T(5, -160, 50), T(2, -730, 340)},
     {B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500)}},
    {'j', {PropKindAtDepth(1, 2, 800, -220, 195)},  // the staff's rock
     {T(1, -20, -40), T(1, 600, -40), T(3, 820, -250)},
     {T(2, 580, 360), T(5, -160, 50), T(2, -440, 340), T(5, 750, 280)},
     {B(0, 10, 0, 48, 500), B(92, 104, 37, 48, 500), B(63, 104, 45, 48, 500),
      B(60, 104, 0, 15, 500), B(92, 104, 0, 24, 500), B(0, 35, 0, 15, 500), B(0, 42, 45, 48, 500)}},
    {'k', {PropKind(1, 1, 870, 0)},
     {T(1, 180, -60), T(1, 550, -60), T(1, -10, -50), T(1, 820, -50), T(5, -100, -240), T(5, -170, -220)},
     {T(5, 920, 0), T(5, -120, 280), T(2, 820, 340), T(2, -730, 340)},
     {B(0, 104, 0, 15, 500), B(92, 104, 0, 48, 500), B(0, 10, 37, 48, 500),
      B(0, 15, 0, 24, 500)}},
    {'l', {},
     {T(1, -270, -100), T(1, 930, -50)},
     {T(2, 820, 340), T(5, -160, 50), T(2, -730, 340)},
     {B(0, 10, 0, 48, 500), B(92, 104, 46, 48, 500), B(92, 104, 0, 15, 500)}},
    {'m', {},
     {T(1, -270, -50), T(1, 900, -90)},
     {T(5, 820, -60), T(2, 520, 340), T(2, -130, 340), T(5, -170, 20)},
     {B(0, 104, 22, 48, -60), B(0, 104, 45, 48, 500), B(92, 104, 0, 21, 500),
      B(0, 10, 0, 48, 500)}},
    {'n', {PropKind(1, 5, 920, 250), PropKind(2, 1, -250, -155)},
     {T(1, 55, -50), T(1, 630, -50)},
     {T(5, 820, -60), T(2, 520, 340), T(2, -130, 340)},
     {B(0, 104, 22, 48, -60), B(0, 104, 45, 48, 500), B(92, 104, 0, 48, 500),
      B(0, 10, 0, 21, 500), B(0, 42, 0, 15, 500), B(63, 104, 0, 15, 500)}},
    {'o', {PropKind(1, 1, -150, -215), PropKind(2, 5, -40, 220)},
     {T(1, -270, -50), T(1, 920, -50)},
     {T(5, 820, -60), T(2, 520, 340), T(2, -130, 340), T(5, -170, 20)},
     {B(0, 104, 22, 48, -60), B(0, 104, 45, 48, 500), B(92, 104, 0, 21, 500),
      B(0, 10, 0, 48, 500)}},
    {'p', {PropKind(1, 1, -250, -155)},
     {T(1, -270, -50), T(1, 920, -50)},
     {T(2, 520, 340), T(2, -130, 340)},
     {B(0, 104, 22, 48, -60), B(0, 104, 45, 48, 500), B(92, 104, 0, 13, 500),
      B(0, 10, 0, 21, 500)}},
    {'q', {PropKind(1, 5, 920, 250)},
     {T(1, -20, -70), T(1, 300, -70), T(1, 800, -70), T(1, 550, -70)},
     {T(5, 820, -60), T(2, 520, 340), T(2, -130, 340)},
     {B(0, 104, 22, 48, -60), B(0, 104, 45, 48, 500), B(92, 104, 0, 48, 500),
      B(0, 104, 0, 13, 500)}},
    {'r', {},  // the corridor: its banks and ledges cut out of the second picture
     {T(1, -270, -100), T(1, 920, -100),
      P(2, {0, 202, 512, 332}, 0, 200), P(2, {0, 202, 512, 332}, 512, 200),
      P(2, {512, 25, 1024, 37}, -50, 193), P(2, {512, 25, 1024, 37}, 462, 193),
      P(2, {512, 0, 1024, 18}, 0, 320), P(2, {512, 0, 1024, 18}, 512, 320)},
     {T(5, 800, 0), T(2, 820, 340), T(5, -160, 50), T(2, -730, 340)},
     {B(0, 104, 21, 48, -130), B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500)}},
};
// clang-format on

constexpr MapFrame::RoomFields kNoEnemies = {.maxEnemies = 0, .enemyRefill = 0};

// In the order they are built; the corridor last.
constexpr MapFrame::LetterRoom kRooms[] = {
    // room, exits up, down, left, right, fields besides the defaults; geometry
    {{1, 1, 0, 1, 2, 0}, 'a'},  // the way to the ground-temple garden
    {{2, 1, 0, 1, 0, 1}, 'b'},
    {{3, 1, 0, 0, 1, 0}, 'c'},  // mor's technique book
    {{4, 1, 0, 1, 0, 1}, 'b'},
    {{5, 1, 0, 0, 1, 2, {.autoEvent = 1}}, 'd'},  // the way in from the home forest; the turn-backs
    {{2, 2, 1, 0, 0, 1}, 'e'},
    {{3, 2, 0, 1, 1, 0}, 'a'},
    {{4, 2, 1, 0, 0, 1}, 'e'},
    {{5, 2, 0, 1, 1, 0}, 'a'},
    {{2, 3, 0, 1, 0, 1}, 'f'},  // a first-build item
    {{3, 3, 1, 0, 1, 0}, 'g'},
    {{4, 3, 0, 1, 0, 0}, 'h'},  // a first-build item
    {{5, 3, 1, 1, 0, 0}, 'i'},
    {{2, 4, 1, 1, 0, 1, {.maxEnemies = 0, .enemyRefill = 0, .respawnDelay = 500}}, 'j'},  // the staff
    {{3, 4, 0, 1, 1, 0, kNoEnemies}, 'k'},  // the resting place: ril, the healing spot
    {{4, 4, 1, 1, 0, 1}, 'l'},
    {{5, 4, 1, 0, 1, 0}, 'g'},
    {{1, 5, 1, 0, 0, 1, kWaterRoom}, 'm'},
    {{2, 5, 1, 0, 1, 0, kWaterRoom}, 'n'},  // a first-build item
    {{3, 5, 1, 0, 0, 1, kWaterRoom}, 'o'},
    {{4, 5, 1, 0, 1, 1, kWaterRoom}, 'p'},
    {{5, 5, 0, 0, 1, 0, kWaterRoom}, 'q'},  // a first-build item
    {{1, 2, 1, 1, 0, 0}, 'r'},
    {{1, 3, 1, 1, 0, 0}, 'r'},
    {{1, 4, 1, 1, 0, 0}, 'r'},
};

// The staff room's automatic event (the sighting) while flag 80 is 0.
constexpr int16_t kStaffRoomX = 2, kStaffRoomY = 4;
constexpr int16_t kStaffRoomFlag = 80;

// On the map's first build: a wound salve in four rooms once cleared; mor's
// book and the water staff lying in theirs from the first entry (the staff's
// story flag cleared).
constexpr MapFrame::ClearedItemRow kClearedItems[] = {
    {2, 3, modMAP::SetRoomItem1}, {4, 3, modMAP::SetRoomItem1}, {2, 5, modMAP::SetRoomItem1}, {5, 5, modMAP::SetRoomItem1}};
constexpr int16_t kKeyItems = 17;
constexpr MapFrame::LyingItemRow kLyingItems[] = {
    // room, class, number, x, y
    {3, 1, kKeyItems, 14, 520, 250},                    // mor's technique book
    {kStaffRoomX, kStaffRoomY, kKeyItems, 2, 520, 250},  // the water staff
};
constexpr int16_t kHealingSpotX = 3, kHealingSpotY = 4;

}  // namespace

void SetMapMonsters() {
    MapFrame::ClearFirstDrops();
    MapFrame::SetTypeRows(kTypes);
    modMAP::MonsterTypes[kCactus].Blink = MapFrame::CactusBlink(LeaderLevel());
    for (const MapFrame::EventActorRow& r : kEventActors) MapFrame::SetEventActorType(r);
    MapFrame::ScaleByDifficulty(kHighestType, MapFrame::LevelShift::ByDifficulty);
}

void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);

    MapFrame::SetDefaultRooms(1, 1, kBands);

    MapFrame::BuildLetterRooms(kRooms, kGeometry);
    modMAP::RoomRecord& staffRoom = modMAP::RoomGrid[static_cast<size_t>(kStaffRoomX)][static_cast<size_t>(kStaffRoomY)];
    if (hensu::StoryFlags[kStaffRoomFlag] == 0) staffRoom.AutoEvent = 1;

    if (modMAP::ApplyEnemyLevelRule(kMapNumber, LeaderLevel())) {
        MapFrame::PlaceClearedItems(kClearedItems);
        MapFrame::PlaceLyingItems(kLyingItems);
        staffRoom.ItemFlag = 0;
    }

    int16_t spotX = kHealingSpotX, spotY = kHealingSpotY;
    modMAP::SetRoomHealingSpot(spotX, spotY);
}

}  // namespace dataMAP3
