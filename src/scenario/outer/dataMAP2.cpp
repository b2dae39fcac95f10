// The north-east forest: the dispatcher, the monster table as rows (types 3
// to 11 shared with the north-west forest), the seven-entry encounter list,
// the 25 rooms with their geometry by letter and the technique books.
#include "scenario/outer/dataMAP2.h"

#include <array>
#include <climits>
#include <cstdint>
#include <span>

#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/outer/dataMAP4.h"

namespace dataMAP2 {

namespace {

// Selects the map for both StartMapBuild and ApplyEnemyLevelRule, which have to agree.
constexpr int16_t kMapNumber = 2;

using MapFrame::LeaderLevel;
using MapFrame::TypeRow;

// ---- the monster table ----

constexpr int16_t kHighestType = 25;
// Names the type both in its table row and where SetMapMonsters adjusts its Blink. The last row of
// kEncounters spells the same type out as a plain 10, so renumbering the cactus means changing
// that row too.
constexpr int16_t kCactus = 10;

// Used by the two jellies and also by the cactus and the ball it spawns, so a change here reaches
// four types.
constexpr std::array<int16_t, 6> kJelly = {44, 28, 64, 12, 14, 64};
// Shared by types 4 to 7: both ants, the hopper and the bee. The mosquito has sizes of its own.
constexpr std::array<int16_t, 6> kBug = {44, 28, 44, 32, 24, 44};
// Growth of every monster row in this file, types 1 to 11. The event actors have none.
constexpr std::array<int16_t, 5> kForestGrowth = {25, 25, 25, 25, 50};

// Besides its defaults: all element rates 1, no resistances, no weapon
// picture, spawned away from the leader, element 0.
const TypeRow kJellies[] = {
    {1,
     {.name = "ブラッドジェリー", .key = "zjfh", .key2 = "zjfi", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 10, 10, 18, 100},
      .growth = kForestGrowth}},
    {2,
     {.name = "アイスジェリー", .key = "zjfh", .key2 = "zjfj", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 3, .base = {15, 10, 10, 15, 100},
      .growth = kForestGrowth}},
};

// Kept apart from the jellies so that SetNorthForestTypes can hand out types 3 to 11 alone. Level
// offsets follow the role: -3 for the small monsters and the cactus, 0 for the jaguar and the elk,
// and 3 for the cactus's ball.
const TypeRow kNorthForestTypes[] = {
    {3,
     {.name = "モスキート", .key = "zmos", .key2 = "zmos", .sizes = {32, 28, 64, 12, 14, 64}, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 20, .bonusBase = 2, .base = {12, 10, 10, 12, 150},
      .growth = kForestGrowth, .drops = {{{15, 1, 30}}}, .statBonus = 22}},
    {4,
     {.name = "アント", .key = "zant", .key2 = "zant", .sizes = kBug, .levelOffset = -3, .thinkRange = 100,
      .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 15, 10, 16, 150}, .growth = kForestGrowth,
      .drops = {{{7, 1, 30}, {7, 2, 10}, {16, 3, 40}}}, .statBonus = 22}},
    {5,
     {.name = "アント", .key = "zant", .key2 = "zanb", .sizes = kBug, .levelOffset = -3, .thinkRange = 100,
      .expBase = 3, .moneyBase = 30, .bonusBase = 3, .base = {18, 16, 15, 18, 100}, .growth = kForestGrowth,
      .drops = {{{7, 1, 50}, {7, 2, 15}, {16, 3, 50}}}, .statBonus = 22}},
    {6,
     {.name = "ホッパー", .key = "zhop", .key2 = "zhop", .sizes = kBug, .levelOffset = -3, .thinkRange = 100,
      .expBase = 3, .moneyBase = 30, .bonusBase = 3, .base = {15, 14, 15, 13, 150}, .growth = kForestGrowth,
      .drops = {{{15, 1, 40}, {1, 2, 70}}}, .statBonus = 22, .evade = 15}},
    {7,
     {.name = "ビー", .key = "zbee", .key2 = "zbee", .sizes = kBug, .levelOffset = -3, .thinkRange = 100,
      .expBase = 3, .moneyBase = 30, .bonusBase = 4, .base = {20, 14, 15, 13, 150}, .growth = kForestGrowth,
      .drops = {{{15, 2, 40}, {8, 5, 10}}}, .statBonus = 25, .floating = 60}},
    {8,
     {.name = "ジャガー", .key = "zjab", .key2 = "zjag", .sizes = {64, 35, 44, 32, 24, 44}, .knockbackResist = 0.9f,
      .levelOffset = 0, .thinkRange = 100, .expBase = 6, .moneyBase = 80, .bonusBase = 5,
      .base = {17, 10, 30, 17, 200}, .growth = kForestGrowth,
      .drops = {{{7, 2, 35}, {8, 1, 35}, {7, 3, 22}, {8, 2, 22}}}, .statBonus = 22}},
    {9,
     {.name = "エルク", .key = "zelk", .key2 = "zelk", .sizes = {70, 35, 44, 32, 24, 44}, .knockbackResist = 0.8f,
      .levelOffset = 0, .thinkRange = 100, .expBase = 6, .moneyBase = 80, .bonusBase = 7,
      .base = {18, 10, 15, 18, 250}, .growth = kForestGrowth,
      .drops = {{{15, 5, 30}, {15, 1, 50}, {16, 8, 30}, {16, 8, 20}}}, .statBonus = 22, .blink = 1}},
    {kCactus,
     {.name = "サボテン", .key = "zsab", .key2 = "zsab", .sizes = kJelly, .knockbackResist = 0.5f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 2,
      .base = {15, 15, 10, 18, 250}, .growth = kForestGrowth, .drops = {{{16, 1, 50}, {16, 2, 5}, {16, 4, 50}}}}},
    {11,  // spawned by the cactus's script, in no list
     {.name = "サボテン玉", .key = "zsac", .key2 = "zsab", .sizes = kJelly, .knockbackResist = 0.5f,
      .levelOffset = 3, .thinkRange = 100, .expBase = 1, .moneyBase = 1, .bonusBase = 0,
      .base = {10, 10, 10, 18, 100}, .growth = kForestGrowth, .floating = 5}},
};

// Types 24 and 25 sit well above the monsters and appear in no encounter row. They set the value
// of kHighestType, so adding a higher type here means raising that constant as well.
const MapFrame::EventActorRow kEventActors[] = {
    {.type = 24, .name = FILESYSTEM::PersonName[FILESYSTEM::kPersonPam], .key = "pam", .key2 = "pam",
     .sizes = {44, 28, 44, 32, 24, 44}, .spawnX = 1001, .thinkRange = 100, .statBonus = 200},  // the keeper
    {.type = 25, .name = "ナビ用ダミー", .key = "non", .key2 = "non", .sizes = {44, 28, 44, 10, 10, 10},
     .spawnX = 1001},
};

// ---- the rooms ----

using MapFrame::B;
using MapFrame::PropKind;
using MapFrame::T;

// entry, type, spread (type + Int(Rnd x spread), anew per room), percent:
// summing to 101.
constexpr MapFrame::EncounterRow kEncounters[] = {
    {1, 1, 2, 10},   // the jellies
    {2, 3, 5, 20},   // the mosquito, the ants, the hopper, the bee
    {3, 8, 2, 15},   // the jaguar or the elk
    {4, 1, 2, 15},
    {5, 3, 5, 20},
    {6, 8, 2, 10},
    {7, 10, 1, 11},  // the cactus
};

// clang-format off
constexpr MapFrame::RoomGeometry kGeometry[] = {
    // letter, prop, layer 1 tiles, layer 2 tiles, height boxes
    {'A', {PropKind(1, 1, -160, 0)},
     {T(1, 150, -60), T(1, 450, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, -180, 0), T(2, -700, 340), T(2, 820, 340)},
     {B(0, 104, 0, 15, 500), B(0, 10, 0, 48, 500), B(93, 104, 45, 48, 500)}},
    {'B', {},
     {T(1, 200, -60), T(1, 450, -60), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 320), T(2, 400, 300)},
     {B(0, 104, 45, 48, 500), B(0, 104, 0, 15, 500)}},
    {'C', {PropKind(1, 1, 900, 0)},
     {T(1, 200, -100), T(1, 450, -100), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 320), T(2, 400, 300)},
     {B(0, 104, 0, 15, 500), B(95, 104, 0, 48, 500), B(0, 104, 45, 48, 500), B(35, 70, 10, 15, 0)}},
    {'D', {PropKind(1, 1, -160, 0)},
     {T(1, 150, -60), T(1, 450, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, -180, 0), T(2, -700, 340), T(2, 820, 340)},
     {B(0, 104, 0, 15, 500), B(0, 10, 0, 48, 500), B(92, 104, 45, 48, 500)}},
    {'E', {PropKind(1, 1, 870, 0)},
     {T(1, 180, -60), T(1, 550, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, 920, 0), T(2, 820, 340), T(2, -730, 340)},
     {B(0, 104, 0, 15, 500), B(92, 104, 0, 48, 500), B(0, 10, 45, 48, 500)}},
    {'F', {},
     {T(1, -270, -100), T(1, 920, -100)},
     {T(2, 820, 340), T(5, -160, 50), T(2, -730, 340)},
     {B(0, 10, 0, 48, 500), B(92, 104, 46, 48, 500), B(93, 104, 0, 15, 500)}},
    {'G', {PropKind(1, 2, 350, -100)},
     {T(1, 330, -80), T(1, 650, -70), T(1, -10, -70)},
     {T(5, 350, 160), T(2, 820, 375), T(2, -730, 360)},
     {B(0, 10, 45, 48, 500), B(92, 104, 45, 48, 500), B(43, 62, 0, 48, 500), B(0, 104, 0, 15, 500)}},
    {'H', {},
     {T(1, 200, -100), T(1, 450, -100), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 360), T(2, 400, 350)},
     {B(0, 104, 0, 15, 500), B(0, 104, 45, 48, 500), B(35, 70, 10, 15, 0)}},
    {'I', {PropKind(1, 1, 840, 160)},
     {T(1, -250, -50), T(1, 920, -50)},
     {T(5, 820, -60), T(2, 820, 340), T(2, -730, 340)},
     {B(0, 10, 45, 48, 500), B(92, 104, 0, 48, 500), B(0, 10, 0, 15, 500)}},
    {'J', {},
     {T(1, -270, -100), T(1, 920, -100)},
     {T(5, 800, 0), T(2, 820, 340), T(5, -160, 50), T(2, -730, 340)},
     {B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500)}},
    {'K', {PropKind(1, 2, 350, -100)},
     {T(1, -270, -100), T(1, 920, -100), T(3, 350, -200)},
     {T(5, 800, 0), T(2, 820, 340), T(5, -160, 50), T(2, -730, 340)},
     {B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500), B(43, 62, 0, 35, 500)}},
    {'L', {PropKind(1, 1, -160, 0)},
     {T(1, -10, -50), T(1, 350, -50), T(1, 600, -50), T(1, 820, -50)},
     {T(5, -180, 0), T(2, -700, 340), T(2, 820, 340)},
     {B(0, 104, 0, 15, 500), B(0, 10, 0, 48, 500), B(93, 104, 45, 48, 500)}},
    {'M', {PropKind(1, 1, 840, 160)},
     {T(1, -270, -50), T(1, 920, -50)},
     {T(5, 820, -60), T(2, 520, 340), T(2, -130, 340)},
     {B(0, 104, 45, 48, 500), B(92, 104, 0, 48, 500), B(0, 10, 0, 15, 500)}},
    {'N', {},
     {T(1, -270, -50), T(1, 920, -50)},
     {T(5, -160, 50), T(2, 520, 340), T(2, -130, 340)},
     {B(0, 10, 0, 48, 500), B(0, 104, 45, 48, 500), B(92, 104, 0, 15, 500)}},
    {'O', {},
     {T(1, -270, -100), T(1, 920, -100)},
     {T(5, 800, 0), T(2, 500, 340), T(5, -160, 50), T(2, -30, 340)},
     {B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500), B(0, 108, 45, 48, 500)}},
    {'P', {},
     {T(1, -270, -100), T(1, 920, -100)},
     {T(5, 790, 0), T(5, -160, 50), T(2, 630, 330), T(2, -500, 330)},
     {B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500), B(0, 37, 45, 48, 500), B(71, 104, 45, 48, 500)}},
    {'Q', {},
     {T(1, -270, -50), T(1, 920, -50)},
     {T(5, -160, 50), T(2, 520, 340), T(2, -130, 340)},
     {B(0, 10, 0, 48, 500), B(0, 104, 45, 48, 500), B(93, 104, 0, 15, 500)}},
    {'R', {},
     {T(1, 200, -100), T(1, 450, -100), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 360), T(2, 400, 350)},
     {B(0, 40, 0, 15, 500), B(53, 104, 0, 15, 500), B(0, 104, 45, 48, 500), B(35, 70, 10, 15, 0)}},
    {'S', {},
     {T(1, -10, -50), T(1, 720, -90)},
     {T(2, -100, 320), T(2, 450, 350)},
     {B(0, 37, 0, 15, 500), B(71, 104, 0, 12, 500), B(0, 104, 45, 48, 500)}},
    {'T', {PropKind(1, 2, 350, -100)},
     {T(1, 360, -70), T(1, 700, -50), T(1, -10, -70)},
     {T(5, 350, 160), T(2, 520, 375), T(2, -100, 360)},
     {B(0, 104, 45, 48, 500), B(43, 62, 0, 48, 500), B(0, 55, 0, 12, 500), B(56, 104, 0, 15, 500)}},
};
// clang-format on

constexpr MapFrame::LetterRoom kRooms[] = {
    // room, exits up, down, left, right, fields besides the defaults; geometry
    {{1, 1, 0, 1, 0, 1}, 'A'},
    {{2, 1, 0, 0, 1, 1}, 'B'},
    {{3, 1, 0, 0, 1, 0}, 'C'},  // mor's technique book
    {{4, 1, 0, 1, 0, 1}, 'D'},
    {{5, 1, 0, 1, 1, 0}, 'E'},
    {{1, 2, 1, 1, 0, 1}, 'F'},
    {{2, 2, 0, 1, 1, 1}, 'G'},
    {{3, 2, 0, 0, 1, 1}, 'H'},
    {{4, 2, 1, 1, 1, 0}, 'I'},
    {{5, 2, 1, 1, 0, 0}, 'J'},
    {{1, 3, 1, 1, 0, 0}, 'J'},
    {{2, 3, 1, 1, 0, 0}, 'K'},
    {{3, 3, 0, 1, 0, 1}, 'L'},
    {{4, 3, 1, 0, 1, 0}, 'M'},  // where the keeper's welcome would start
    {{5, 3, 1, 0, 0, 2}, 'N'},  // the way to the wind-temple garden
    {{1, 4, 1, 0, 0, 0}, 'O'},  // cro's technique book
    {{2, 4, 1, 1, 0, 0}, 'P'},
    {{3, 4, 1, 0, 0, 1}, 'Q'},
    {{4, 4, 0, 0, 1, 1}, 'H'},
    {{5, 4, 0, 1, 1, 0}, 'E'},
    {{1, 5, 0, 0, 2, 1, {.autoEvent = 1}}, 'R'},  // the way in from the home forest; the turn-backs
    {{2, 5, 1, 0, 1, 1}, 'S'},
    {{3, 5, 0, 0, 1, 1}, 'T'},  // ril's technique book
    {{4, 5, 0, 0, 1, 1}, 'H'},
    {{5, 5, 1, 0, 1, 0}, 'M'},
};

// The technique books lying in their rooms from the first entry, on the
// map's first build.
constexpr MapFrame::LyingItemRow kBooks[] = {
    {3, 1, 17, 14, 520, 280},  // mor's
    {1, 4, 17, 15, 520, 280},  // cro's
    {3, 5, 17, 17, 720, 280},  // ril's
};

// ---- the dispatcher ----

constexpr int16_t kKeeperTouched = 5;
// The keeper's room, which has to match the room's row in kRooms. MapEvent deals with it
// separately from all other rooms.
constexpr int16_t kWelcomeX = 4, kWelcomeY = 3;
// The room where the party comes in from the home forest. It must stay the same room as the kRooms
// row that carries autoEvent 1, since the turn-back scenes are looked up for these coordinates.
constexpr int16_t kWayInX = 1, kWayInY = 5;

// Lowest and highest chapter, then the scene. Both ends count, as the row {5, 5} shows, and
// INT16_MIN leaves the first range open downwards. Chapter 4 falls into {3, 4} and gives
// SceneTurnBack2, while chapter 2 and those above 5 have no row and so no scene.
const MapFrame::ChapterScene kTurnBacks[] = {
    {INT16_MIN, 1, dataMAP4::SceneTurnBack1},
    {3, 4, dataMAP4::SceneTurnBack2},
    {5, 5, dataMAP4::SceneTurnBack3},
};

}  // namespace

// Starts from a copy of dataMAP4's defaults and changes four fields, so the original stays as it
// was and later changes to it carry over here in all other fields. It lies outside the unnamed
// namespace so that other maps can build on it too.
MapFrame::RoomDefaults NorthForestDefaults() {
    MapFrame::RoomDefaults d = dataMAP4::kRoomDefaults;
    d.backdrop = "ZI-for4.vbg";
    d.layer2 = "SH-for2.vbn";
    d.respawnDelay = 15;
    // Has to equal the number of rows in kEncounters. A row's spread widens its type: {2, 3, 5,
    // 20} gives 3 plus 0 to 4, so types 3 to 7, and {1, 1, 2, 10} gives type 1 or 2. No row
    // reaches type 11, the ball.
    d.encounterCount = 7;
    return d;
}

// Writes the rows of types 3 to 11 and nothing more. A caller still has to clear the first drops
// beforehand, and to set the cactus's Blink and scale by difficulty afterwards, as SetMapMonsters
// does.
void SetNorthForestTypes() { MapFrame::SetTypeRows(kNorthForestTypes); }

// Fills the table from general to particular: clear, write the rows, adjust the cactus, add the
// event actors, scale. Each step changes what the one before it left, so they cannot be reordered
// freely.
void SetMapMonsters() {
    // Comes before any row is written, because several rows define a first drop, such as the
    // mosquito's {15, 1, 30}, which a later clearing would empty. The jellies name no drops at
    // all.
    MapFrame::ClearFirstDrops();
    MapFrame::SetTypeRows(kJellies);
    SetNorthForestTypes();
    // The cactus's row leaves Blink out because it depends on the leader's level. The line has to
    // follow SetNorthForestTypes, which writes that row, and the value is fixed from the level at
    // this moment; a later level gain shows only when the table is filled again.
    modMAP::MonsterTypes[kCactus].Blink = MapFrame::CactusBlink(LeaderLevel());
    for (const MapFrame::EventActorRow& r : kEventActors) MapFrame::SetEventActorType(r);
    // Runs last and covers everything up to type 25, so the jellies, the forest monsters and both
    // event actors are already in place when the scaling reaches them.
    MapFrame::ScaleByDifficulty(kHighestType);
}

// Lays the defaults and the encounter list over the map first, then builds the 25 rooms, then
// places the books. The rows in kRooms name no encounters, so all rooms share the one list.
void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);
    MapFrame::SetDefaultRooms(1, 1, NorthForestDefaults(), kEncounters);
    // Joins each room to its geometry by letter. Twenty letters serve 25 rooms: H is used by
    // three, and E, J and M by two each, so editing one of these changes every room that uses it.
    // A room that needs to differ takes a new letter, as Q does beside the nearly equal N.
    MapFrame::BuildLetterRooms(kRooms, kGeometry);
    // The level rule is applied on every build, whatever happens to the books. They are placed
    // only when it returns true, on the first build, so a book already taken does not come back.
    if (modMAP::ApplyEnemyLevelRule(kMapNumber, LeaderLevel())) MapFrame::PlaceLyingItems(kBooks);
}

// Splits by room: the keeper's room is handled here, and everything else goes to the turn-back
// table. The trigger is only read, and only in the keeper's room.
void MapEvent(int16_t& trigger) {
    if (MapFrame::InRoom(kWelcomeX, kWelcomeY)) {
        // Both conditions must hold: the trigger has to be the keeper's 5, and ProgressCounters[1]
        // must still be 0. Once that counter has moved on, touching the keeper starts nothing
        // here.
        if (trigger == kKeeperTouched && hensu::ProgressCounters[1] == 0) dataMAP1::SceneRestHouseWelcome();
        // Leaves whether or not the scene was started, so the turn-backs are not tried in this
        // room.
        return;
    }
    // Called from all the remaining rooms; the coordinates passed along tie the scenes to the way
    // in.
    MapFrame::RunChapterScenes(kWayInX, kWayInY, kTurnBacks);
}

}  // namespace dataMAP2
