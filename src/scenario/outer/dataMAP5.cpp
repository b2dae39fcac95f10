// The north-west forest: the dispatcher, the monster table (its own jellies
// over the northern forests' types), the seven-entry encounter list, the 25
// rooms with their geometry by letter (rooms written as another share its
// letter) and the first build's items.
#include "scenario/outer/dataMAP5.h"

#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/outer/dataMAP2.h"
#include "scenario/outer/dataMAP4.h"

namespace dataMAP5 {

namespace {

constexpr int16_t kMapNumber = 5;

using MapFrame::B;
using MapFrame::PropKind;
using MapFrame::T;
using MapFrame::TileRow;
using MapFrame::TypeRow;

// ---- the monster table ----

constexpr int16_t kHighestType = 11;
constexpr std::array<int16_t, 6> kJelly = {44, 28, 64, 12, 14, 64};
constexpr std::array<int16_t, 5> kForestGrowth = {25, 25, 25, 25, 50};

// Besides its defaults: all element rates 1, no resistances, no weapon
// picture, spawned away from the leader, element 0.
const TypeRow kJellies[] = {
    {1,
     {.name = "ブラッドジェリー", .key = "zjfh", .key2 = "zjfi", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 1, .base = {15, 10, 10, 18, 100},
      .growth = kForestGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 1, 25}, {2, 2, 40}}}}},
    {2,
     {.name = "アイスジェリー", .key = "zjfh", .key2 = "zjfj", .sizes = kJelly, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 2, .bonusBase = 1, .base = {15, 10, 10, 18, 100},
      .growth = kForestGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 3, 5}, {2, 2, 40}}}}},
};

// ---- the rooms ----

// entry, type, spread (type + Int(Rnd x spread), anew per room), percent:
// summing to 101.
constexpr MapFrame::EncounterRow kEncounters[] = {
    {1, 1, 2, 12},   // the jellies
    {2, 3, 5, 20},   // the mosquito, the ants, the hopper, the bee
    {3, 8, 2, 15},   // the jaguar or the elk
    {4, 1, 2, 13},
    {5, 3, 5, 20},
    {6, 8, 2, 11},
    {7, 10, 1, 10},  // the cactus
};

// The first layer's trees of (2, 1), which three rooms of the lowest row share.
constexpr decltype(MapFrame::RoomGeometry::back) kTreesOf21 = {T(1, 200, -100), T(1, 450, -100), T(1, -10, -50), T(1, 720, -50)};

// clang-format off
constexpr MapFrame::RoomGeometry kGeometry[] = {
    // letter, prop, layer 1 tiles, layer 2 tiles, height boxes
    {'a', {MapFrame::PropOut(1, 1, {0, 64, 384, 512}, -160, 435, 0)},  // the way to the coast
     {T(1, 50, -100), T(1, 550, -100), T(1, -10, -50), T(1, 720, -50)},
     {T(5, -180, 0), T(2, -500, 320), T(2, 600, 320)},
     {B(0, 40, 0, 15, 500), B(54, 104, 0, 15, 500), B(0, 8, 0, 48, 500), B(0, 104, 46, 48, 500),
      B(34, 70, 45, 48, 0), B(35, 70, 10, 15, 0)}},
    {'b', {PropKind(1, 1, 900, 0)}, kTreesOf21,
     {T(2, -100, 320), T(2, 400, 300)},
     {B(0, 104, 0, 15, 500), B(95, 104, 0, 48, 500), B(0, 104, 46, 48, 500), B(35, 70, 10, 15, 0)}},
    {'c', {PropKind(1, 1, 870, 0)},  // (3, 1), and (4, 1) and (1, 3) as it
     {T(1, 180, -100), T(1, 550, -100), T(1, -10, -20), T(1, 820, -20), T(1, -100, 40)},
     {T(5, 920, 0), T(2, 820, 340), T(5, -160, 50), T(2, -730, 340)},
     {B(0, 104, 0, 18, 500), B(37, 80, 12, 18, 0), B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500),
      B(0, 28, 0, 25, 500)}},
    {'d', {PropKind(1, 1, -160, 0)},  // the way to the light-temple garden
     {T(1, 150, -60), T(1, 450, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, -180, 0), T(2, -700, 340), T(2, 820, 340)},
     {B(0, 104, 0, 15, 500), B(0, 10, 0, 48, 500), B(92, 104, 45, 48, 500)}},
    {'e', {PropKind(1, 1, -150, 0)},
     {T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 320), T(2, 700, 300)},
     {B(0, 33, 0, 15, 500), B(71, 104, 0, 15, 500), B(0, 10, 0, 48, 500), B(0, 104, 45, 48, 500)}},
    {'f', {},
     {T(1, 330, -60), T(1, 650, -50), T(1, -10, -50)},
     {T(2, 820, 375), T(2, -730, 360)},
     {B(0, 10, 45, 48, 500), B(92, 104, 45, 48, 500), B(0, 104, 0, 15, 500)}},
    {'g', {PropKind(1, 1, 840, 160)},  // (3, 2), and (5, 2) as it
     {T(1, -250, -50), T(1, 920, -50)},
     {T(5, 820, -60), T(2, 820, 340), T(2, -730, 340)},
     {B(0, 10, 45, 48, 500), B(92, 104, 0, 48, 500), B(0, 10, 0, 15, 500)}},
    {'h', {},  // (4, 2), and (3, 3), (1, 4) and (4, 4) as it
     {T(1, -270, -50), T(1, 920, -50)},
     {T(5, -160, 50), T(2, 520, 340), T(2, -130, 340)},
     {B(0, 10, 0, 48, 500), B(0, 104, 45, 48, 500), B(92, 104, 0, 15, 500)}},
    {'i', {},
     {T(1, -270, -100), T(1, 920, -100)},
     {T(5, 800, 0), T(5, -160, 50), T(2, 630, 330), T(2, -500, 330)},
     {B(92, 104, 0, 48, 500), B(0, 10, 0, 48, 500), B(0, 37, 45, 48, 500), B(71, 104, 45, 48, 500)}},
    {'j', {},  // the boxes of (2, 2)
     {T(1, 330, -80), T(1, 680, -70), T(1, -10, -70)},
     {T(2, 820, 375), T(2, -730, 360)},
     {B(0, 10, 45, 48, 500), B(92, 104, 45, 48, 500), B(0, 104, 0, 15, 500)}},
    {'k', {PropKind(1, 1, 840, 160)},
     {T(1, -270, -50), T(1, 920, -50)},
     {T(5, 820, -60), T(2, 520, 340), T(2, -130, 340)},
     {B(0, 104, 45, 48, 500), B(92, 104, 0, 48, 500), B(0, 10, 0, 15, 500)}},
    {'l', {},  // (2, 4), and (3, 5) as it
     {T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 320), T(2, 450, 350)},
     {B(0, 37, 0, 15, 500), B(71, 104, 0, 15, 500), B(0, 104, 45, 48, 500)}},
    {'m', {PropKind(1, 1, 870, 0)},
     {T(1, 180, -60), T(1, 550, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, 920, 0), T(2, 630, 330), T(2, -500, 330)},
     {B(0, 104, 0, 15, 500), B(92, 104, 0, 48, 500), B(0, 37, 45, 48, 500), B(71, 104, 45, 48, 500)}},
    {'n', {PropKind(1, 1, 900, 0)}, kTreesOf21,  // the prop and trees of (2, 1)
     {T(2, -100, 320), T(2, 400, 300)},
     {B(0, 104, 0, 15, 500), B(95, 104, 0, 48, 500), B(0, 104, 45, 48, 500), B(35, 70, 10, 15, 0)}},
    {'o', {}, kTreesOf21,
     {T(2, -100, 320), T(2, 400, 300), T(5, -160, 50), T(2, -130, 340)},
     {B(0, 104, 0, 15, 500), B(0, 104, 45, 48, 500), B(35, 70, 10, 15, 0), B(0, 10, 0, 48, 500)}},
    {'p', {}, kTreesOf21,
     {T(2, -100, 360), T(2, 400, 350)},
     {B(0, 40, 0, 15, 500), B(0, 104, 0, 15, 500), B(0, 104, 45, 48, 500), B(35, 70, 10, 15, 0)}},
    {'r', {},
     {T(1, 200, -60), T(1, 450, -60), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 340), T(2, 400, 330)},
     {B(0, 104, 45, 48, 500), B(0, 104, 0, 15, 500)}},
    {'s', {PropKind(1, 1, 870, 0)},  // the way in from the home forest
     {T(1, 180, -60), T(1, 550, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, 920, 0), T(2, 500, 340), T(2, -500, 320)},
     {B(0, 104, 0, 15, 500), B(95, 104, 0, 48, 500), B(60, 104, 45, 48, 500), B(0, 33, 45, 48, 500)}},
};
// clang-format on

constexpr MapFrame::LetterRoom kRooms[] = {
    // room, exits up, down, left, right, fields besides the defaults; geometry
    {{1, 1, 2, 1, 0, 1}, 'a'},  // the way to the coast
    {{2, 1, 0, 0, 1, 0}, 'b'},  // the warp ring once cleared
    {{3, 1, 0, 1, 0, 0}, 'c'},  // liv's technique book
    {{4, 1, 0, 1, 0, 0}, 'c'},  // a wound salve once cleared
    {{5, 1, 0, 1, 0, 2}, 'd'},  // the way to the light-temple garden
    {{1, 2, 1, 0, 0, 1}, 'e'},
    {{2, 2, 0, 1, 1, 1}, 'f'},
    {{3, 2, 1, 1, 1, 0}, 'g'},
    {{4, 2, 1, 0, 0, 1}, 'h'},
    {{5, 2, 1, 1, 1, 0}, 'g'},
    {{1, 3, 0, 1, 0, 0}, 'c'},  // mor's technique book
    {{2, 3, 1, 1, 0, 0}, 'i'},
    {{3, 3, 1, 0, 0, 1}, 'h'},
    {{4, 3, 0, 1, 1, 1}, 'j'},
    {{5, 3, 1, 0, 1, 0}, 'k'},
    {{1, 4, 1, 0, 0, 1}, 'h'},
    {{2, 4, 1, 0, 1, 1}, 'l'},
    {{3, 4, 0, 1, 1, 0}, 'm'},
    {{4, 4, 1, 0, 0, 1}, 'h'},
    {{5, 4, 0, 0, 1, 0}, 'n'},  // a wound salve once cleared
    {{1, 5, 0, 0, 0, 1}, 'o'},
    {{2, 5, 0, 0, 1, 1}, 'p'},
    {{3, 5, 1, 0, 1, 1}, 'l'},
    {{4, 5, 0, 0, 1, 1}, 'r'},
    {{5, 5, 0, 2, 1, 0, {.autoEvent = 1}}, 's'},  // the way in; the turn-backs
};

// The first build's items: the books lying in their rooms from the first
// entry, then the warp ring and the wound salves once their rooms are cleared.
constexpr MapFrame::LyingItemRow kBooks[] = {
    {3, 1, 17, 16, 500, 280},  // liv's
    {1, 3, 17, 14, 500, 280},  // mor's
};
constexpr MapFrame::ClearedItemRow kClearedRoomItems[] = {
    {2, 1, modMAP::SetRoomItem8},  // the warp ring
    {4, 1, modMAP::SetRoomItem1},  // wound salves
    {5, 4, modMAP::SetRoomItem1},
};

constexpr int16_t kWayInX = 5, kWayInY = 5;

}  // namespace

void SetMapMonsters() {
    MapFrame::ClearFirstDrops();
    MapFrame::SetTypeRows(kJellies);
    dataMAP2::SetNorthForestTypes();
    MapFrame::ScaleByDifficulty(kHighestType);
}

void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);
    MapFrame::SetDefaultRooms(1, 1, dataMAP2::NorthForestDefaults(), kEncounters);
    MapFrame::BuildLetterRooms(kRooms, kGeometry);
    if (modMAP::ApplyEnemyLevelRule(kMapNumber, MapFrame::LeaderLevel())) {
        MapFrame::PlaceLyingItems(kBooks);
        MapFrame::PlaceClearedItems(kClearedRoomItems);
    }
}

void MapEvent(int16_t& trigger) {
    (void)trigger;  // any trigger
    MapFrame::RunChapterScenes(kWayInX, kWayInY, dataMAP4::kTurnBacksBeforeChapter6);
}

// The switchboard calls this hook for maps 2 and 5; neither forest stands
// anyone on entry, so it places nothing.
void RoomEnterHook() {}

}  // namespace dataMAP5
