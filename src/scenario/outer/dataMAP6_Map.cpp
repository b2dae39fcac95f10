// The ground temple's garden: its monster table as rows; the defaults of
// every room with the drawn encounter list; the back pieces, front sets,
// wall pieces and props the rooms are put together from, by name; the 40
// rooms and the staircase head, the first build's items and the healing
// spot.
#include <array>
#include <cstdint>
#include <span>

#include "field/modMAP.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/outer/dataMAP6.h"

namespace dataMAP6 {

namespace {

// Used twice in BuildMap, to start the build and to apply the enemy level rule, so that both act
// on the same map.
constexpr int16_t kMapNumber = 6;

// ---- the monster table ----

constexpr int16_t kHighestType = 17;

// The three size sets are each shared by a pair of rows: this one by types 5 and 6, the next by 7
// and 8, the last by 15 and 16. Changing a number here changes both monsters of the pair.
constexpr std::array<int16_t, 6> kJelly = {44, 28, 64, 12, 14, 64};
constexpr std::array<int16_t, 6> kGoblin = {64, 35, 80, 25, 22, 64};
constexpr std::array<int16_t, 6> kLion = {120, 35, 64, 62, 34, 64};
// Growth has five figures, one for each of the five in a row's base.
constexpr std::array<int16_t, 5> kJellyGrowth = {25, 25, 25, 25, 50};
constexpr std::array<int16_t, 5> kGoblinGrowth = {50, 25, 25, 50, 50};
// Shared by types 15, 16 and 17, so tuning one of them alone needs its own array, as the kitten's
// row has.
constexpr std::array<int16_t, 5> kBossGrowth = {50, 25, 25, 30, 50};

// In the order they are written; 10 to 14 are not written. Besides their
// rows' defaults: all element rates 1, no resistances, on the ground,
// spawned away from the leader, think range 100.
const MapFrame::TypeRow kTypes[] = {
    {5,
     {.name = "アイアンジェリー", .key = "zjfh", .key2 = "zjfi", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 25, .bonusBase = 4, .base = {15, 18, 15, 21, 80},
      .growth = kJellyGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 1, 70}, {2, 2, 40}}}, .statBonus = 25,
      .blink = 2}},
    {6,
     {.name = "ポイゾンジェリー", .key = "zjfh", .key2 = "zjfh", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 25, .bonusBase = 3, .base = {20, 15, 15, 15, 150},
      .growth = kJellyGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 2, 50}, {2, 2, 40}}}, .statBonus = 25}},
    {7,
     {.name = "ゴブリン", .key = "zgob", .key2 = "zgob", .sizes = kGoblin, .levelOffset = -3, .thinkRange = 100,
      .expBase = 4, .moneyBase = 50, .bonusBase = 4, .base = {20, 15, 20, 20, 170}, .growth = kGoblinGrowth,
      .drops = {{{6, 1, 40}, {2, 1, 35}, {6, 2, 20}, {16, 5, 40}}}, .weaponKey = "WH01", .drawStyle = 1,
      .statBonus = 25}},
    {8,
     {.name = "ゴブリン", .key = "zgob", .key2 = "zgoc", .sizes = kGoblin, .levelOffset = -3, .thinkRange = 100,
      .expBase = 4, .moneyBase = 50, .bonusBase = 4, .base = {22, 15, 20, 15, 170}, .growth = kGoblinGrowth,
      .drops = {{{6, 1, 30}, {2, 1, 30}, {6, 10, 25}, {16, 5, 50}}}, .weaponKey = "WH10", .drawStyle = 1,
      .statBonus = 25}},
    {9,  // the wild kitten: one hit point
     {.name = "コネコッポイー", .key = "znek", .key2 = "znkk", .sizes = {64, 48, 64, 32, 24, 64}, .levelOffset = -1,
      .thinkRange = 100, .expBase = 5, .moneyBase = 80, .bonusBase = 10, .base = {15, 15, 80, 15, 1},
      .growth = {40, 25, 50, 33, 1}, .drops = {{{}, {}, {2, 3, 10}, {13, 12, 100}}}}},
    {15,
     {.name = "ミルメコレオ", .key = "zmil", .key2 = "zmil", .sizes = kLion, .knockbackResist = 0.5f,
      .levelOffset = 0, .thinkRange = 100, .expBase = 10, .moneyBase = 100, .bonusBase = 10,
      .base = {22, 20, 20, 20, 250}, .growth = kBossGrowth, .drops = {{{8, 3, 20}, {15, 8, 50}, {8, 6, 20}, {7, 9, 20}}},
      .weaponKey = "Wb00", .spawnX = 1000, .statBonus = 25, .defaultElement = 4, .blink = 1}},
    {16,
     {.name = "ミルメコレオ", .key = "zmil", .key2 = "zmil", .sizes = kLion, .knockbackResist = 0.5f,
      .levelOffset = 0, .thinkRange = 100, .expBase = 10, .moneyBase = 100, .bonusBase = 10,
      .base = {22, 20, 20, 20, 250}, .growth = kBossGrowth, .drops = {{{8, 6, 20}, {7, 3, 20}, {7, 9, 20}, {15, 4, 50}}},
      .weaponKey = "Wb00", .spawnX = 1000, .statBonus = 25, .defaultElement = 4, .blink = 2}},
    {17,  // drops nothing
     {.name = "ミノタウロス", .key = "zmin", .key2 = "zmin", .sizes = {44, 28, 44, 32, 24, 44},
      .knockbackResist = 0.5f, .levelOffset = -3, .thinkRange = 100, .expBase = 20, .moneyBase = 300,
      .bonusBase = 20, .base = {35, 20, 20, 30, 200}, .growth = kBossGrowth, .weaponKey = "WA13b", .drawStyle = 1,
      .spawnX = 1000, .statBonus = 25, .blink = 1, .evade = 50, .counter = 50}},
};

// ---- the rooms ----

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::PropKindB;
using MapFrame::PropRow;
using MapFrame::RoomRow;
using MapFrame::TB;
using MapFrame::TileRow;
using Tiles = std::span<const TileRow>;

// Written to the rooms before any row of kRooms, so a row names only the fields in which its room
// differs: (5, 3) caps its enemies at 2 and keeps the title, music and layers from here. The
// encounter count of 7 has to match the length of kEncounters.
constexpr MapFrame::RoomDefaults kRoomDefaults = {
    .title = "神殿・外庭",
    .labelY = 176,
    .bgm = "sotoniwa",
    .outdoorLight = 1,
    .backdrop = "ZI-sinO1.vbg",  // a capital O
    .layer1 = "SH-sin2.vbn",
    .layer2 = "SH-sin3.vbn",
    .nearForeground = -1,
    .waterLevel = -400,   // no water
    .hazardDepth = -600,  // no floor damage
    .maxEnemies = 3,
    .enemyRefill = 3,
    .encounterCount = 7,
    .respawnDelay = 15,
};

// entry, type, spread (type + Int(Rnd x spread), anew per room), percent
constexpr MapFrame::EncounterRow kEncounters[] = {
    {1, 9, 1, 1},   // the wild kitten
    {2, 5, 2, 15},  // a jelly
    {3, 7, 2, 15},  // a goblin
    {4, 1, 4, 20},  // a pet
    {5, 1, 4, 15},
    {6, 5, 2, 15},
    {7, 1, 4, 20},
};
// With a spread of 1 the draw adds Int(Rnd x 1) = 0, so the type is always 15. The percentage
// equals the total of the default list, 1 + 15 + 15 + 20 + 15 + 15 + 20 = 101. Only entry 1 is
// replaced and entries 2 to 7 stay as drawn, which is why a room using this list must also set its
// encounter count to 1.
constexpr MapFrame::EncounterRow kLionsOnly[] = {{1, 15, 1, 101}};
// Works like the lions' list: a spread of 1 pins the draw to type 5, where the default jelly entry
// with spread 2 gives 5 or 6. Room (2, 4) uses it beside its boss, again with an encounter count
// of 1.
constexpr MapFrame::EncounterRow kIronJelliesOnly[] = {{1, 5, 1, 101}};

// Back pieces (layer 1), preset B types at (x, y).
constexpr TileRow kB1[] = {TB(12, 280, -90), TB(12, -10, -85), TB(2, 520, -60), TB(2, 780, -55)};
// The three kB sets belong to rooms whose way up is closed and go with the kBack wall. A room that
// gains an exit up needs a kO set and the corner walls instead.
constexpr TileRow kB2[] = {TB(12, -40, -90), TB(10, 320, -165), TB(2, 550, -60), TB(10, 780, -165)};
constexpr TileRow kB3[] = {TB(12, -40, -95), TB(12, 320, -90), TB(2, 550, -60), TB(10, 780, -165)};
// The four kO sets belong to rooms whose way up is open. They keep the middle of the far side
// free: their tiles stand at x -300 to -250 and 890 to 930.
constexpr TileRow kO1[] = {TB(2, -250, -50), TB(2, 890, -50)};
constexpr TileRow kO2[] = {TB(2, -250, -50), TB(2, 915, -50)};
constexpr TileRow kO3[] = {TB(2, -270, -50), TB(12, -300, -90), TB(2, 930, -50)};
constexpr TileRow kO4[] = {TB(2, -250, -50), TB(2, 930, -50)};
// Added wherever the exit left is 0; the room's boxes then hold kLeft or kLeft8 to make the side
// solid.
constexpr TileRow kLw[] = {TB(14, -50, -80)};
// Added where the exit right is 0, together with the kRight box. kRn below takes its place in (1,
// 2), (3, 2) and (8, 2), with the second tile nearer the middle and lower.
constexpr TileRow kRw[] = {TB(2, 900, -5), TB(13, 930, -100)};
constexpr TileRow kRn[] = {TB(2, 900, -5), TB(13, 915, -50)};
constexpr TileRow kStairsBack[] = {TB(2, 890, -50)};  // (1, 3): one tile

// Front sets (layer 2).
constexpr TileRow kF1[] = {TB(12, 820, 300), TB(3, -750, 250), TB(10, -120, 390)};
// TB(5, 820, 180) marks a closed right side: the sets holding it, this one and kF7, kF14, kF16 and
// kF17, are used only in rooms with no exit right.
constexpr TileRow kF2[] = {TB(5, 820, 180), TB(12, 820, 300), TB(10, -110, 320)};
constexpr TileRow kF3[] = {TB(11, 400, 280), TB(12, 640, 335), TB(3, -130, 300)};
// The same as kF3 without its first tile; kF3 goes with back piece kB1 and this one with kB3.
constexpr TileRow kF4[] = {TB(12, 640, 335), TB(3, -130, 300)};
constexpr TileRow kF5[] = {TB(12, 820, 300), TB(10, -105, 320)};
// Its first three tiles are kF8, the set for rooms open below and closed on the left; the other
// three are extra and appear only in (1, 2).
constexpr TileRow kF6[] = {TB(5, -120, 200), TB(12, 820, 300), TB(10, -105, 320),
                           TB(29, 470, 400), TB(3, -450, 300), TB(30, 0, 420)};
// TB(3, -750, 250) is found only in sets for rooms closed on the left. Without it this set is
// exactly kF17, which serves rooms that are open on the left.
constexpr TileRow kF7[] = {TB(3, -750, 250), TB(11, 700, 280), TB(3, -330, 300),
                           TB(12, -10, 375), TB(3, 330, 300), TB(5, 820, 180)};
constexpr TileRow kF8[] = {TB(5, -120, 200), TB(12, 820, 300), TB(10, -105, 320)};
constexpr TileRow kF9[] = {TB(3, -750, 250), TB(11, 600, 280), TB(3, -330, 300), TB(12, -10, 375), TB(3, 330, 300)};
constexpr TileRow kF10[] = {TB(3, 600, 300), TB(12, 640, 360), TB(3, -130, 300)};
constexpr TileRow kF11[] = {TB(11, 700, 280), TB(12, -10, 355), TB(3, 330, 300)};
// Seven copies of one tile run across the whole width, from x 850 down to 0. The staircase head
// has no back pieces, so these are its main scenery.
constexpr TileRow kF12[] = {TB(31, 850, 70), TB(31, 700, 70), TB(31, 567, 70), TB(31, 430, 70), TB(31, 280, 70),
                            TB(31, 130, 70), TB(31, 0, 70),   TB(3, -150, 350), TB(3, 550, 350)};
constexpr TileRow kF13[] = {TB(3, 600, 300), TB(20, 290, 90), TB(12, 640, 360), TB(3, -130, 280)};
constexpr TileRow kF14[] = {TB(5, 820, 180), TB(12, 820, 300), TB(10, -100, 320)};
constexpr TileRow kF15[] = {TB(3, -750, 250), TB(3, -330, 300), TB(12, -10, 375), TB(3, 330, 300)};
// kF11 plus the tile for a closed right side: (6, 2) is open to the right and takes kF11, while
// (6, 3) and (2, 5) are closed there and take this one.
constexpr TileRow kF16[] = {TB(11, 700, 280), TB(12, -10, 355), TB(3, 330, 300), TB(5, 820, 180)};
constexpr TileRow kF17[] = {TB(11, 700, 280), TB(3, -330, 300), TB(12, -10, 375), TB(3, 330, 300),
                            TB(5, 820, 180)};
constexpr TileRow kF18[] = {TB(12, 820, 300), TB(10, -110, 320)};
constexpr TileRow kF19[] = {TB(12, 820, 300), TB(10, -100, 320)};
constexpr TileRow kF20[] = {TB(3, -750, 250), TB(11, 600, 280), TB(3, 550, 300), TB(12, 640, 345), TB(3, -130, 300)};

// Wall pieces: a closed side is a wall across it, an open up or down side
// keeps its corners; 500 is a wall.
constexpr BoxRow kFloor = B(0, 104, 0, 48, 0);
// Columns run from 0 to 104 and rows from 0 at the back to 48 at the front, so this closes the
// whole far side to a depth of 15 rows.
constexpr BoxRow kBack = B(0, 104, 0, 15, 500);
// With kBackRight this leaves the columns between 10 and 90 open as the way up. Where a side is
// closed, its side wall already fills that corner: (3, 2) is open above and below and needs only
// kLeft and kRight.
constexpr BoxRow kBackLeft = B(0, 10, 0, 15, 500);
constexpr BoxRow kBackRight = B(90, 104, 0, 15, 500);
constexpr BoxRow kFront = B(0, 104, 45, 48, 500);
// The front corners frame the way down as the back corners frame the way up. They replace kFront,
// which would block the exit.
constexpr BoxRow kFrontLeft = B(0, 10, 45, 48, 500);
constexpr BoxRow kFrontRight = B(90, 104, 45, 48, 500);
constexpr BoxRow kLeft = B(0, 10, 0, 48, 500);
// Two columns narrower than kLeft and used in just the rooms with front set kF1. Those rooms also
// list kFrontLeft, which carries the front corner out to column 10.
constexpr BoxRow kLeft8 = B(0, 8, 0, 48, 500);
constexpr BoxRow kRight = B(90, 104, 0, 48, 500);

// Props of preset B, each in its slot with its own boxes.
struct PropPiece {
    // The prop row holds its own slot number, so two pieces with the same slot can't share a room.
    PropRow prop;
    // A piece with fewer than two boxes leaves the rest as default rows, and BuildMap hands over
    // the whole array.
    std::array<BoxRow, 2> boxes;
};
// L pieces sit in slot 1 and R pieces in slot 2, so a room may combine any L with any R, as (1, 1)
// does. The R box is the L box moved 36 columns, 28 to 64, to follow the drawing's shift of about
// 360 in x. Move the prop and its box together.
constexpr PropPiece kP22L = {PropKindB(1, 22, 250, -163), {B(28, 39, 30, 34, 500)}};
constexpr PropPiece kP22R = {PropKindB(2, 22, 615, -163), {B(64, 75, 30, 34, 500)}};
// Unlike the full wall of prop 22, this one is low: 80 high in its back rows and 85 in front.
constexpr PropPiece kP23L = {PropKindB(1, 23, 280, 207), {B(28, 38, 30, 31, 80), B(28, 38, 32, 34, 85)}};
constexpr PropPiece kP23R = {PropKindB(2, 23, 640, 207), {B(64, 74, 30, 31, 80), B(64, 74, 32, 34, 85)}};
// Takes slot 1, so it can't stand beside an L piece. It brings no boxes; anything solid in (1, 3)
// must be in the room's own list.
constexpr PropPiece kStairsProp = {PropKindB(1, 29, 450, -20), {}};

// One room as BuildMap assembles it. The initializers are positional, so a room that sets
// encounters but has no props, like (5, 3), must still write an empty pair of braces for them.
struct Room {
    RoomRow row;
    // Up to three pieces, usually the far side first and then the closed sides. Unused places are
    // empty spans and add no tiles.
    std::array<Tiles, 3> back;  // pieces in order
    Tiles front;
    // Order matters: the floor comes first and later boxes change the height of the part they
    // cover. At the staircase head the floor is 50 and the steps after it go down from 28 to -120.
    // The array is full in (1, 3), which has fifteen boxes; one more there needs a larger size.
    std::array<BoxRow, 15> boxes;  // in order, before the props'
    // Null where there is no prop; BuildMap skips those.
    std::array<const PropPiece*, 2> props{};
    // Empty in all rooms but (5, 3) and (2, 4), which leaves the others the list drawn for them
    // with the defaults.
    std::span<const MapFrame::EncounterRow> encounters{};  // written over the default list
};

// A lone type 15 as the boss. The encounter count of 0 takes the drawn default list out of use, so
// nothing else joins it. Used by (6, 2) and (6, 4); (2, 4) writes its own fields because its boss
// comes with iron jellies.
constexpr MapFrame::RoomFields kLionBoss = {
    .bossType = 15, .maxEnemies = 1, .enemyRefill = 1, .encounterCount = 0, .respawnDelay = 18};

// clang-format off
const Room kRooms[] = {
    // the head of the temple's staircase: the floor at 50, walls behind and
    // in front, steps falling toward the left edge (the two lowest past the
    // pit line, into the temple), the left wall
    {{0, 3, 0, 0, 0, 1, {.backdrop = "ZI-sin03.vbg", .maxEnemies = 0, .enemyRefill = 0, .autoEvent = 1,
                         .pitDepth = -100}},
     {}, kF12,
     {B(0, 104, 0, 48, 50), B(0, 104, 0, 18, 500), B(0, 104, 47, 48, 500),
      B(39, 43, 18, 48, 28), B(34, 38, 18, 48, 6), B(29, 34, 18, 48, -14), B(25, 29, 18, 48, -34),
      B(20, 24, 18, 48, -50), B(15, 20, 18, 48, -70), B(11, 15, 18, 48, -88), B(7, 11, 18, 48, -105),
      B(3, 7, 18, 48, -120), B(0, 3, 0, 48, 500)}},
    // room, exits up, down, left, right, fields; back pieces, front set; boxes; props
    {{1, 1, 0, 1, 0, 1}, {kB1, kLw}, kF1, {kFloor, kBack, kFrontLeft, kLeft8, kFrontRight}, {&kP22L, &kP23R}},
    {{2, 1, 0, 1, 1, 0}, {kB2, kRw}, kF2, {kFloor, kBack, kFrontLeft, kRight}, {&kP22L, &kP22R}},
    {{3, 1, 0, 1, 0, 1}, {kB2, kLw}, kF1, {kFloor, kBack, kFrontLeft, kLeft8, kFrontRight}},
    {{4, 1, 0, 1, 1, 0}, {kB1, kRw}, kF2, {kFloor, kBack, kFrontLeft, kRight}},
    {{5, 1, 0, 1, 0, 1}, {kB2, kLw}, kF1, {kFloor, kBack, kFrontLeft, kLeft8, kFrontRight}},
    {{6, 1, 0, 0, 1, 1}, {kB1}, kF3, {kFloor, kBack, kFront}},
    {{7, 1, 0, 0, 1, 1}, {kB3}, kF4, {kFloor, kBack, kFront}},
    {{8, 1, 0, 1, 1, 2, {.autoEvent = 1}}, {kB2}, kF5, {kFloor, kBack, kFrontLeft, kFrontRight}},  // from the forest

    {{1, 2, 1, 1, 0, 0}, {kO1, kRn, kLw}, kF6, {kFloor, kLeft, B(0, 41, 46, 48, 500), kRight}, {&kP22L, &kP22R}},
    {{2, 2, 1, 0, 0, 0}, {kO4, kRw, kLw}, kF7, {kFloor, kLeft, kFront, kRight}, {&kP22L, &kP23R}},
    {{3, 2, 1, 1, 0, 0}, {kO1, kRn, kLw}, kF8, {kFloor, kLeft, kRight}},
    {{4, 2, 1, 0, 0, 1}, {kO2, kLw}, kF9, {kFloor, kLeft, kFront, kFrontRight, kBackRight}},
    {{5, 2, 1, 0, 1, 1}, {kO1}, kF10, {kFloor, kBackRight, kBackLeft, kFront}},
    {{6, 2, 0, 0, 1, 1, kLionBoss}, {kB1}, kF11, {kFloor, kBack, kFront}},
    {{7, 2, 0, 1, 1, 0}, {kB2, kRw}, kF2, {kFloor, kBack, kFrontLeft, kRight}},
    {{8, 2, 1, 1, 0, 0}, {kO1, kRn, kLw}, kF8, {kFloor, kLeft, kRight}},

    // the rise before the staircase head
    {{1, 3, 1, 0, 1, 1, {.backdrop = "ZI-sin02.vbg"}}, {kStairsBack}, kF13,
     {kFloor, B(27, 32, 17, 48, 22), B(22, 27, 17, 48, 45), B(17, 22, 17, 48, 65), B(12, 17, 17, 48, 80),
      B(7, 12, 17, 48, 90), B(0, 7, 17, 48, 110), kBackRight, kBackLeft, B(0, 104, 47, 48, 500),
      B(33, 104, 45, 48, 500), B(54, 66, 29, 34, 500), B(31, 41, 0, 24, 500), B(0, 41, 0, 18, 500),
      B(11, 17, 0, 23, 500)},
     {&kStairsProp}},
    {{2, 3, 0, 1, 1, 0}, {kB1, kRw}, kF14, {kFloor, kBack, kFrontLeft, kRight}, {&kP23L, &kP23R}},
    {{3, 3, 1, 0, 0, 1}, {kO2, kLw}, kF15, {kFloor, kLeft, kFront, kFrontRight, kBackRight}},
    {{4, 3, 0, 0, 1, 1}, {kB1}, kF3, {kFloor, kBack, kFront}},
    {{5, 3, 0, 0, 1, 1, {.maxEnemies = 2, .enemyRefill = 2, .encounterCount = 1, .respawnDelay = 18}},
     {kB3}, kF4, {kFloor, kBack, kFront}, {}, kLionsOnly},
    {{6, 3, 0, 0, 1, 0}, {kB1, kRw}, kF16, {kFloor, kBack, kFront, kRight}},
    {{7, 3, 1, 1, 0, 1}, {kO1, kLw}, kF8, {kFloor, kLeft, kBackRight, kFrontRight}},
    {{8, 3, 1, 0, 1, 0}, {kO3, kRw}, kF17, {kFloor, kBackLeft, kFront, kRight}},

    {{1, 4, 0, 1, 0, 1}, {kB2, kLw}, kF1, {kFloor, kBack, kFrontLeft, kLeft8, kFrontRight}, {&kP22L, &kP23R}},
    {{2, 4, 1, 0, 1, 1, {.bossType = 15, .maxEnemies = 3, .enemyRefill = 3, .encounterCount = 1,
                         .respawnDelay = 18}},
     {kO1}, kF10, {kFloor, kBackRight, kBackLeft, kFront}, {&kP22L, &kP22R}, kIronJelliesOnly},
    {{3, 4, 0, 1, 1, 1}, {kB2}, kF18, {kFloor, kBack, kFrontLeft, kFrontRight}},
    {{4, 4, 0, 1, 1, 0}, {kB2, kRw}, kF2, {kFloor, kBack, kFrontLeft, kRight}},
    {{5, 4, 0, 1, 0, 1}, {kB2, kLw}, kF1, {kFloor, kBack, kFrontLeft, kLeft8, kFrontRight}},
    {{6, 4, 0, 1, 1, 1, kLionBoss}, {kB2}, kF19, {kFloor, kBack, kFrontLeft, kFrontRight}},
    {{7, 4, 1, 0, 1, 0}, {kO3, kRw}, kF17, {kFloor, kBackLeft, kFront, kRight}},
    {{8, 4, 0, 1, 0, 0}, {kB2, kLw, kRw}, kF1, {kFloor, kBack, kFrontLeft, kLeft8, kRight}},

    {{1, 5, 1, 0, 0, 1}, {kO2, kLw}, kF9, {kFloor, kLeft, kFront, kFrontRight, kBackRight}, {&kP23L, &kP23R}},
    {{2, 5, 0, 0, 1, 0}, {kB1, kRw}, kF16, {kFloor, kBack, kFront, kRight}, {&kP23L, &kP22R}},
    {{3, 5, 1, 0, 0, 1}, {kO2, kLw}, kF9, {kFloor, kLeft, kFront, kFrontRight, kBackRight}},
    {{4, 5, 1, 0, 1, 1}, {kO1}, kF10, {kFloor, kBackRight, kBackLeft, kFront}},
    {{5, 5, 1, 0, 1, 0}, {kO3, kRw}, kF17, {kFloor, kBackLeft, kFront, kRight}},
    {{6, 5, 1, 0, 0, 1}, {kO2, kLw}, kF20, {kFloor, kLeft, kFront, kFrontRight, kBackRight}},
    {{7, 5, 0, 0, 1, 1}, {kB3}, kF4, {kFloor, kBack, kFront}},
    {{8, 5, 1, 0, 1, 0}, {kO3, kRw}, kF17, {kFloor, kBackLeft, kFront, kRight}},
};
// clang-format on

// The first build's items: four lying in their rooms from the first entry,
// two released when their rooms are cleared.
constexpr MapFrame::LyingItemRow kLyingItems[] = {
    {2, 2, 17, 17, 512, 280},  // ril's technique book
    {6, 3, 17, 13, 512, 280},  // tia's technique book
    {8, 4, 13, 4, 500, 220},   // the Gaia talisman
    {2, 5, 15, 7, 500, 220},   // the return ring
};
struct RoomAt {
    int16_t x, y;
};
// Both rooms hold enemies, which the release on clearing depends on: (4, 4) has the default
// encounters and (6, 2) the lion boss.
constexpr RoomAt kSalveRoom = {4, 4}, kAntidoteRoom = {6, 2};
// The staircase head, where the row sets the enemy maximum to 0.
constexpr RoomAt kHealingSpot = {0, 3};

}  // namespace

// The highest type is the upper end of the difficulty scaling, so a new row above 17 needs it
// raised or that monster stays unscaled. The encounter lists and boss fields of this map name only
// types 1 to 9 and 15, never the unwritten 10 to 14.
void SetMapMonsters() { MapFrame::SetPetsAndTypes(kTypes, kHighestType); }

// Runs from general to particular: defaults for the whole grid, then each room over them, then the
// enemy level, items and healing spot, which need the finished rooms. Moving the defaults later
// would wipe out what the rows wrote.
void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);
    MapFrame::SetDefaultRooms(0, 1, kRoomDefaults, kEncounters);

    for (const Room& r : kRooms) {
        // Comes first in the loop because it selects the room: BuildRoom on the next line and the
        // geometry calls after it all work on the room at the build cursor.
        MapFrame::BuildRoomRow(r.row);
        MapFrame::SetEncounters(modMAP::BuildRoom(), r.encounters);
        // One call per piece, so tiles are added in the order the row lists them.
        for (Tiles piece : r.back) MapFrame::AddRoomGeometry({}, piece, {}, {});
        MapFrame::AddRoomGeometry({}, {}, r.front, r.boxes);
        // Props go last so that their boxes come after kFloor, which covers the whole room at
        // height 0 and would otherwise flatten them.
        for (const PropPiece* p : r.props)
            if (p) MapFrame::AddRoomGeometry({&p->prop, 1}, {}, {}, p->boxes);
    }

    // The call does two jobs: it applies the enemy level from the leader's level, and its result
    // tells whether this is the first build. It must therefore run on every build, while the items
    // inside the branch are placed once; placing them again would bring back what the party
    // already took.
    if (modMAP::ApplyEnemyLevelRule(kMapNumber, MapFrame::LeaderLevel())) {
        MapFrame::PlaceLyingItems(kLyingItems);
        int16_t x = kSalveRoom.x, y = kSalveRoom.y;
        modMAP::SetRoomItem1(x, y);
        // Both variables are set afresh, so nothing the first call may do to them reaches the
        // second.
        x = kAntidoteRoom.x;
        y = kAntidoteRoom.y;
        modMAP::SetRoomItem2(x, y);
    }

    // Kept outside the branch above, since the rooms are rebuilt from their defaults each time and
    // the spot has to be set again.
    int16_t spotX = kHealingSpot.x, spotY = kHealingSpot.y;
    modMAP::SetRoomHealingSpot(spotX, spotY);
}

}  // namespace dataMAP6
