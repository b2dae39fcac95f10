// The home forest's rooms: the defaults of every room, the encounter lists,
// the 25 rooms and the start room as rows, the rest house's automatic
// event, the technique books, the first-build items and the record book.
#include <cstdint>
#include <span>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapRooms.h"
#include "scenario/home/dataMAP1.h"

namespace dataMAP1 {

namespace {

constexpr int16_t kMapNumber = 1;
constexpr const char* kForestTitle = "安らぎの森";
constexpr const char* kRestHouse = "安らぎの家";

using MapFrame::RoomFields;
using MapFrame::RoomRow;

// ---- encounters ----

// entry, type, spread (the type or the next, anew per room), percent
constexpr MapFrame::EncounterRow kEdgeEncounters[] = {
    {1, 5, 1, 20},  // blood jelly
    {2, 6, 2, 40},  // one of the two ants
    {3, 8, 2, 40},  // mosquito or hopper
};
constexpr MapFrame::EncounterRow kInnerEncounters[] = {
    {1, 5, 1, 25},
    {2, 6, 2, 50},
    {3, 8, 1, 25},  // mosquito
};

bool IsEdgeRoom(int x, int y) { return x == 1 || x == 5 || y == 1 || y == 5; }

// What every room x 0 to 15, y 0 to 15 starts from.
constexpr MapFrame::RoomDefaults kRoomDefaults = {
    .title = kForestTitle,
    .labelX = 80,
    .labelY = 192,
    .bgm = "forest",
    .outdoorLight = 1,
    .backdrop = "ZI-for1.vbg",
    .layer1 = "SH-for1.vbn",
    .layer2 = "SH-for2.vbn",
    .nearForeground = -1,
    .waterLevel = -400,   // below every ground of the map: no water
    .hazardDepth = -600,  // below every ground of the map: no floor damage
    .maxEnemies = 3,
    .enemyRefill = 2,
    .encounterCount = 3,
    .respawnDelay = 10,
};

// ---- the rooms ----

constexpr RoomRow kRooms[] = {
    // room, exits up, down, left, right, fields besides the defaults
    {1, 1, 2, 1, 0, 1},
    {2, 1, 0, 0, 1, 0},  // a first-build item
    {3, 1, 0, 1, 0, 1},
    {4, 1, 0, 1, 1, 0, {.bossType = 24, .maxEnemies = 1, .enemyRefill = 50, .autoEvent = 1}},  // training room
    {5, 1, 0, 1, 0, 2},
    {1, 2, 1, 0, 0, 1},
    {2, 2, 0, 0, 1, 1},
    {3, 2, 1, 1, 1, 1},
    {4, 2, 1, 0, 1, 1},  // a first-build item
    {5, 2, 1, 0, 1, 0},
    {1, 3, 0, 1, 0, 0},  // a technique book
    {2, 3, 0, 1, 0, 1},  // a first-build item
    {3, 3, 1, 1, 1, 1, {.maxEnemies = 0, .enemyRefill = 0, .autoEvent = 1}},  // the record book
    {4, 3, 0, 0, 1, 1,
     {.title = kRestHouse, .labelX = 160, .backdrop = "ZI-for2.vbg", .maxEnemies = 0, .enemyRefill = 0,
      .encounterCount = 0}},  // the rest house; its automatic event by the story
    {5, 3, 0, 0, 1, 0,
     {.title = kRestHouse, .labelX = 160, .backdrop = "ZI-for9.vbg", .layer1 = "SH-for4.vbn", .maxEnemies = 0,
      .enemyRefill = 0, .encounterCount = 0}},
    {1, 4, 1, 0, 0, 1},
    {2, 4, 1, 0, 1, 0},
    {3, 4, 1, 1, 0, 1},
    {4, 4, 0, 0, 1, 1},  // a technique book
    {5, 4, 0, 1, 1, 0},
    {1, 5, 0, 0, 2, 1},
    {2, 5, 0, 0, 1, 1},  // a first-build item
    {3, 5, 1, 0, 1, 1},
    {4, 5, 0, 0, 1, 1},  // a first-build item
    {5, 5, 1, 2, 1, 0},
};

// Where a new game begins; it has no geometry of its own.
constexpr RoomRow kStartRoom = {6, 6, 2, 1, 0, 1, {.bgm = "se-non", .autoEvent = 1}};

// The rest house calls the map's events on entry while the story waits for
// one of its scenes.
bool RestHouseSceneDue() {
    const auto& f = hensu::StoryFlags;
    return f[81] == 4 || (f[84] == 0 && f[82] >= 2) || hensu::ProgressCounters[1] == 9;
}

// ---- the room items ----

// tia's technique book (17/13) lies in the room while its story flag is 0;
// picking it up sets the flag. Its ItemPending stays as the map state left it.
struct BookRow {
    int16_t x, y;
    int16_t flag;
    int16_t itemX, itemY;
};
constexpr int16_t kBookClass = 17, kBookNumber = 13;
constexpr BookRow kBooks[] = {
    // room, story flag, item x, y
    {1, 3, 1, 500, 180},
    {4, 4, 2, 760, 250},
};

struct RoomAt {
    int16_t x, y;
};
// A wound salve once the room is cleared, placed on the map's first build.
constexpr RoomAt kFirstBuildItems[] = {{2, 1}, {4, 2}, {2, 3}, {2, 5}, {4, 5}};
constexpr RoomAt kRecordBookRoom = {3, 3};
constexpr RoomAt kRestHouseRoom = {4, 3};

using MapFrame::LeaderLevel;

}  // namespace

void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);

    for (int x = 0; x <= 15; ++x)
        for (int y = 0; y <= 15; ++y) {
            modMAP::RoomRecord& room = modMAP::RoomGrid[x][y];
            MapFrame::SetRoomDefaults(room, kRoomDefaults);
            MapFrame::SetEncounters(room, IsEdgeRoom(x, y) ? std::span(kEdgeEncounters) : std::span(kInnerEncounters));
        }

    // The start room: level ground over the whole grid, so that a new game
    // never stands on the ground of the room entered before.
    MapFrame::BuildRoomRow(kStartRoom);
    modMAP::AddHeightBox(0, modMAP::kHeightColumns - 1, 0, modMAP::kHeightRows - 1, 0);

    for (const RoomRow& r : kRooms) {
        MapFrame::BuildRoomRow(r);
        BuildRoomGeometry(r.x, r.y);
    }
    if (RestHouseSceneDue()) modMAP::RoomGrid[kRestHouseRoom.x][kRestHouseRoom.y].AutoEvent = 1;

    for (const BookRow& b : kBooks) {
        if (hensu::StoryFlags[static_cast<size_t>(b.flag)] != 0) continue;
        modMAP::RoomRecord& room = modMAP::RoomGrid[b.x][b.y];
        room.ItemClass = kBookClass;
        room.ItemNumber = kBookNumber;
        room.ItemX = b.itemX;
        room.ItemY = b.itemY;
        room.ItemFlag = b.flag;
    }

    if (modMAP::ApplyEnemyLevelRule(kMapNumber, LeaderLevel()))
        for (const RoomAt& r : kFirstBuildItems) {
            int16_t x = r.x, y = r.y;
            modMAP::SetRoomItem1(x, y);
        }

    int16_t bookX = kRecordBookRoom.x, bookY = kRecordBookRoom.y;
    modMAP::SetRoomHealingSpot(bookX, bookY);
}

}  // namespace dataMAP1
