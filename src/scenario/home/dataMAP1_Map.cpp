// The home forest's rooms: the defaults of every room, the encounter lists,
// the 25 rooms and the start room as rows, the rest house's automatic
// event, the technique books, the first-build items and the record book.
#include <climits>
#include <cstdint>

#include "actors/acKYOTU.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/home/dataMAP1.h"

namespace dataMAP1 {

namespace {

constexpr int16_t kMapNumber = 1;
constexpr const char* kForestTitle = "安らぎの森";
constexpr const char* kRestHouse = "安らぎの家";

// ---- encounters ----

struct Encounter {
    int16_t type;
    int16_t otherType;  // not 0: the build picks one of the two, anew per room
    int16_t percent;
};
struct EncounterRow {
    int16_t entry;
    Encounter edge, inner;
};
constexpr EncounterRow kEncounters[] = {
    // entry, edge room (type, or type, percent), inner room (type, or type, percent)
    {1, {5, 0, 20}, {5, 0, 25}},  // blood jelly
    {2, {6, 7, 40}, {6, 7, 50}},  // one of the two ants
    {3, {8, 9, 40}, {8, 0, 25}},  // mosquito, or on the edge the hopper
};

bool IsEdgeRoom(int x, int y) { return x == 1 || x == 5 || y == 1 || y == 5; }

void SetEncounters(modMAP::RoomRecord& room, bool edge) {
    for (const EncounterRow& row : kEncounters) {
        const Encounter& e = edge ? row.edge : row.inner;
        int16_t type = e.type;
        if (e.otherType != 0 && vb::Rnd() >= 0.5f) type = e.otherType;
        room.EncounterType[static_cast<size_t>(row.entry)] = type;
        room.EncounterPercent[static_cast<size_t>(row.entry)] = e.percent;
    }
}

// What every room x 0 to 15, y 0 to 15 starts from.
void SetRoomDefaults(modMAP::RoomRecord& room, bool edge) {
    room.AutoEvent = 0;
    room.Title = kForestTitle;
    room.LabelX = 80;
    room.LabelY = 192;
    room.BadgeX = 0;
    room.BadgeRow = 0;
    room.Bgm = "forest";
    room.OutdoorLight = 1;
    room.Look = 0;
    room.Backdrop = "ZI-for1.vbg";
    room.Layer[1] = "SH-for1.vbn";
    room.Layer[2] = "SH-for2.vbn";
    room.Surface = "";
    room.NearForeground = -1;
    room.Mirror = 0;
    room.ExitGround = 0;
    room.PitDepth = 0;
    room.WaterLevel = -400;   // below every ground of the map: no water
    room.HazardDepth = -600;  // below every ground of the map: no floor damage
    room.MaxEnemies = 3;
    room.EnemyRefill = 2;
    room.EncounterCount = 3;
    room.RespawnDelay = 10;
    room.BossType = 0;
    room.ArenaLock = 0;
    for (int i = 1; i <= 5; ++i) room.PropLayer[static_cast<size_t>(i)] = 0;
    for (int b = 1; b <= 20; ++b) room.HeightBox[static_cast<size_t>(b)].BoxHeight = 0;
    SetEncounters(room, edge);
}

// ---- the rooms ----

constexpr int16_t kDefault = INT16_MIN;  // the field keeps its default

// The fields a room sets besides the defaults.
struct RoomFields {
    const char* title = nullptr;  // nullptr: the default
    int16_t labelX = kDefault;
    const char* backdrop = nullptr;
    const char* layer1 = nullptr;
    const char* bgm = nullptr;
    int16_t bossType = kDefault;
    int16_t maxEnemies = kDefault;
    int16_t enemyRefill = kDefault;
    int16_t encounterCount = kDefault;
    int16_t autoEvent = kDefault;
};

struct RoomRow {
    int16_t x, y;
    int16_t up, down, left, right;  // 0 closed, 1 the neighbouring room, 2 out of the map
    RoomFields fields{};
};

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

void SetIf(int16_t& field, int16_t value) {
    if (value != kDefault) field = value;
}
void SetIf(std::string& field, const char* value) {
    if (value) field = value;
}

void SetRoomFields(modMAP::RoomRecord& room, const RoomRow& r) {
    room.ExitUp = r.up;
    room.ExitDown = r.down;
    room.ExitLeft = r.left;
    room.ExitRight = r.right;
    const RoomFields& f = r.fields;
    SetIf(room.Title, f.title);
    SetIf(room.LabelX, f.labelX);
    SetIf(room.Backdrop, f.backdrop);
    SetIf(room.Layer[1], f.layer1);
    SetIf(room.Bgm, f.bgm);
    SetIf(room.BossType, f.bossType);
    SetIf(room.MaxEnemies, f.maxEnemies);
    SetIf(room.EnemyRefill, f.enemyRefill);
    SetIf(room.EncounterCount, f.encounterCount);
    SetIf(room.AutoEvent, f.autoEvent);
}

void MoveCursorTo(int16_t x, int16_t y) {
    modMAP::BuildCursorX = x;
    modMAP::BuildCursorY = y;
}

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

int16_t LeaderLevel() {
    const Records::CastRecord* leader = acKYOTU::LeaderRecord();
    return leader ? leader->Level : int16_t{0};
}

}  // namespace

void BuildMap() {
    FILELOAD::LoadMapFile("MP1");
    const modMAP::MapTableRow* map = modMAP::FindMapRow(kMapNumber);
    modMAP::MapMaxX = map->maxX;
    modMAP::MapMaxY = map->maxY;
    modMAP::MapName = map->name;

    for (int x = 0; x <= 15; ++x)
        for (int y = 0; y <= 15; ++y) SetRoomDefaults(modMAP::RoomGrid[x][y], IsEdgeRoom(x, y));

    // The start room: level ground over the whole grid, so that a new game
    // never stands on the ground of the room entered before.
    MoveCursorTo(kStartRoom.x, kStartRoom.y);
    SetRoomFields(modMAP::BuildRoom(), kStartRoom);
    modMAP::AddHeightBox(0, modMAP::kHeightColumns - 1, 0, modMAP::kHeightRows - 1, 0);

    for (const RoomRow& r : kRooms) {
        MoveCursorTo(r.x, r.y);
        SetRoomFields(modMAP::BuildRoom(), r);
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
