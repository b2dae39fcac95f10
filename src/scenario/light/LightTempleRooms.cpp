// The light temple's rooms as rows: the defaults by map with the four
// random skeleton rows, the encounter overrides, the plan of exits, the
// rooms' own settings, the late story's guardian rooms, the candles by
// their flags, the record book and the first build's items.
#include "scenario/light/LightTempleRooms.h"

#include <cstdint>
#include <span>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"

namespace LightTempleRooms {

namespace {

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::EncounterRow;
using MapFrame::PropRow;
using MapFrame::RoomFields;

constexpr int16_t kLateStoryFlag = 73;  // above 0: the shadow liches in the guardian's room

struct RoomAt {
    int16_t x, y;
};

modMAP::RoomRecord& Room(RoomAt r) { return modMAP::RoomGrid[static_cast<size_t>(r.x)][static_cast<size_t>(r.y)]; }

// ---- the maps ----

struct MapRow {
    Map map;
    int16_t number;
    const char* backdrop;
    const char* layer1;
    const char* layer4;
    int16_t exitGround, pitDepth;
    int16_t maxEnemies, enemyRefill, encounterCount, respawnDelay;
};
constexpr MapRow kMaps[] = {
    {kSimple, 37, "ZI-sinL3.vbg", "SH-sinL1.vbn", "", 205, 0, 3, 3, 7, 18},
    {kFirstFloor, 34, "ZI-sinL1.vbg", "", "SH-sin14.vbn", 205, 0, 3, 3, 7, 18},
    {kSecondFloor, 35, "ZI-sinL2.vbg", "", "SH-sin14.vbn", 0, -85, 1, 1, 1, 20},
};

MapFrame::RoomDefaults DefaultsOf(const MapRow& m) {
    return {
        .title = "光の神殿",
        .labelX = 80,
        .labelY = 160,
        .bgm = "sinLI",
        .look = 29,
        .backdrop = m.backdrop,
        .layer1 = m.layer1,
        .layer2 = "",
        .layer4 = m.layer4,
        .surface = "cloud.vnn",
        .waterLevel = -850,   // below any depth reached
        .hazardDepth = -900,  // no floor damage
        .hazardInterval = 0,
        .exitGround = m.exitGround,
        .pitDepth = m.pitDepth,
        .clearTiles = true,
        .maxEnemies = m.maxEnemies,
        .enemyRefill = m.enemyRefill,
        .encounterCount = m.encounterCount,
        .respawnDelay = m.respawnDelay,
    };
}

// R1 to R4: a skeleton fighter, lancer, soldier or lich, types 3 to 10,
// drawn for every room.
constexpr int16_t kSkeletonFirst = 3, kSkeletonKinds = 8;
constexpr EncounterRow kTempleEncounters[] = {
    {1, kSkeletonFirst, kSkeletonKinds, 20}, {2, kSkeletonFirst, kSkeletonKinds, 20},
    {3, kSkeletonFirst, kSkeletonKinds, 20}, {4, kSkeletonFirst, kSkeletonKinds, 25},
    {5, 13, 1, 3},  {6, 15, 1, 7}, {7, 14, 1, 5},
};
constexpr EncounterRow kWyvernEncounters[] = {{1, 16, 1, 100}};

// Rooms of the simple temple and the first floor with their own list.
struct OverrideRow {
    RoomAt room;
    int16_t count;
    EncounterRow rows[2];
};
constexpr OverrideRow kOverrides[] = {
    {{3, 2}, 2, {{1, 13, 1, 70}, {2, 14, 1, 30}}}, {{3, 6}, 2, {{1, 13, 1, 70}, {2, 14, 1, 30}}},
    {{9, 4}, 2, {{1, 13, 1, 70}, {2, 14, 1, 30}}}, {{6, 2}, 1, {{1, 12, 1, 100}}},
    {{6, 6}, 1, {{1, 12, 1, 100}}},
};

// ---- the exits ----

struct Exits {
    int16_t up = 0, left = 0, down = 0, right = 0;
};
// "UDLR" as the plan writes them; a digit after a letter gives that side
// its code ("L2": the way out of the map).
constexpr Exits ExitsOf(const char* s) {
    Exits e;
    int16_t* last = nullptr;
    for (const char* c = s; *c; ++c) {
        switch (*c) {
            case 'U': last = &e.up; break;
            case 'D': last = &e.down; break;
            case 'L': last = &e.left; break;
            case 'R': last = &e.right; break;
            default: last = nullptr; break;
        }
        if (last) *last = 1;
        if (last && c[1] >= '2' && c[1] <= '9') *last = static_cast<int16_t>(c[1] - '0');
    }
    return e;
}

constexpr int16_t kColumns = 9, kRows = 7;
// The simple temple's plan, row by row from the back; the first floor's is
// the same but for the rooms below.
// clang-format off
constexpr const char* kPlan[kRows][kColumns] = {
    {"DR",  "LR",   "LR", "LR", "DL",   "DR",  "L",  "DR", "L"},
    {"UDR", "LR",   "L",  "R",  "UL",   "UDR", "L",  "UR", "DL"},
    {"UR",  "DL",   "R",  "LR", "DLR",  "ULR", "LR", "L",  "UD"},
    {"L2R", "UDLR", "LR", "LR", "UDLR", "LR",  "LR", "LR", "UDL"},
    {"DR",  "UL",   "R",  "LR", "ULR",  "DLR", "LR", "L",  "UD"},
    {"UDR", "LR",   "L",  "R",  "DL",   "UDR", "L",  "DR", "UL"},
    {"UR",  "LR",   "LR", "LR", "UL",   "UR",  "L",  "UR", "L"},
};
// clang-format on
struct PlanRoom {
    RoomAt room;
    const char* exits;
};
// On the first floor (7, 4) is a dead end and column 8 from (8, 3) to
// (8, 5) joins (7, 3) and (7, 5); the rooms beyond are reached only by
// falling from the second floor.
constexpr PlanRoom kFirstFloorRooms[] = {
    {{8, 3}, "DL"}, {{7, 4}, "L"}, {{8, 4}, "UD"}, {{9, 4}, "UD"}, {{8, 5}, "UL"},
};
// The second floor's five galleries.
constexpr PlanRoom kSecondFloorRooms[] = {
    {{3, 2}, "R"},  {{4, 2}, "L"},  {{5, 2}, "R"},  {{6, 2}, "LR"}, {{7, 2}, "LR"}, {{8, 2}, "L"},
    {{7, 4}, "R"},  {{8, 4}, "LR"}, {{9, 4}, "L"},
    {{3, 6}, "R"},  {{4, 6}, "L"},  {{5, 6}, "R"},  {{6, 6}, "LR"}, {{7, 6}, "LR"}, {{8, 6}, "L"},
};

// ---- the rooms' own settings ----

struct Geometry {
    PropRow props[1];
    BoxRow boxes[1];
};
// The pedestal's picture and block in the simple temple's (8, 4).
constexpr Geometry kPedestalGeometry = {
    {MapFrame::PropOut(1, 1, {300, 0, 500, 166}, 420, 213, 163)},
    {B(40, 62, 21, 33, 1000)},
};

struct SettingRow {
    uint8_t maps;
    RoomAt room;
    RoomFields fields;
    const Geometry* extra = nullptr;
};
constexpr RoomFields kRoomBoss = {.bossType = 18, .maxEnemies = 1, .enemyRefill = 1, .respawnDelay = 20};
constexpr RoomFields kNoEnemies = {.maxEnemies = 0, .enemyRefill = 0};
constexpr RoomFields kHint = {.maxEnemies = 0, .enemyRefill = 0, .autoEvent = 1};
constexpr RoomFields kAuto = {.autoEvent = 1};
// The pedestal rooms hold no enemies; the simple temple's also refills
// none, so it is cleared and its antidote shows.
constexpr RoomFields kSimplePedestal = {.maxEnemies = 0, .enemyRefill = 0, .outdoorLight = 2};
constexpr RoomFields kFloorPedestal = {.maxEnemies = 0, .outdoorLight = 2};
constexpr uint8_t kPlanMaps = kSimple | kFirstFloor;
constexpr SettingRow kSettings[] = {
    {kPlanMaps, {7, 1}, kRoomBoss},
    {kPlanMaps, {7, 2}, kRoomBoss},
    {kPlanMaps, {7, 6}, kRoomBoss},
    {kPlanMaps, {7, 7}, kRoomBoss},
    {kPlanMaps, {1, 4}, kAuto},  // the door to the garden
    {kPlanMaps, {3, 4}, kNoEnemies},
    {kFirstFloor, {4, 2}, kAuto},  // the climbing hint
    {kFirstFloor, {4, 6}, kAuto},
    {kPlanMaps, {6, 4}, kHint},  // the lights' hint; on the first floor the guardian
    {kSimple, {7, 4}, kAuto},    // the guardian
    {kSimple, {8, 4}, kSimplePedestal, &kPedestalGeometry},
    {kSecondFloor, {9, 4}, kFloorPedestal},
};

// Late in the story the guardian's room fills with shadow liches under the
// second guardian.
struct GuardianRoom {
    Map map;
    RoomAt room;
    bool quiet;  // its automatic event off
};
constexpr GuardianRoom kGuardianRooms[] = {{kFirstFloor, {6, 4}, false}, {kSimple, {7, 4}, true}};
constexpr int16_t kLateBoss = 24, kLateKind = 23, kLatePercent = 101;

void SetLateGuardianRoom(const GuardianRoom& g) {
    modMAP::RoomRecord& room = Room(g.room);
    if (g.quiet) room.AutoEvent = 0;
    room.RespawnDelay = 15;
    room.BossType = kLateBoss;
    room.RespawnTimer = 0;
    room.MaxEnemies = 3;
    room.EnemyRefill = 3;
    room.EncounterCount = 1;
    room.EncounterType[1] = kLateKind;
    room.EncounterPercent[1] = kLatePercent;
}

// ---- items ----

// A room item written out; `pending` 1 shows it once the room is cleared,
// 0 leaves the loaded word (it lies there on entry).
struct ItemRow {
    uint8_t maps;
    RoomAt room;
    void (*place)(int16_t&, int16_t&);  // one of the room-item setters, or the fields below
    int16_t itemClass = 0, number = 0, x = 0, y = 0;
    bool pending = false;
    int16_t flag = 0;
};

void PutItem(const ItemRow& i) {
    if (i.place) {
        int16_t x = i.room.x, y = i.room.y;
        i.place(x, y);
        return;
    }
    modMAP::RoomRecord& room = Room(i.room);
    room.ItemClass = i.itemClass;
    room.ItemNumber = i.number;
    room.ItemX = i.x;
    room.ItemY = i.y;
    if (i.pending) room.ItemPending = 1;
    room.ItemFlag = i.flag;
}

// The three light candles, each placed while its flag is 0; the flags are
// shared by both shapes.
constexpr int16_t kCandleClass = 17;
const ItemRow kCandles[] = {
    {kPlanMaps, {7, 1}, nullptr, kCandleClass, 7, 440, 300, true, 121},     // blue
    {kPlanMaps, {3, 5}, nullptr, kCandleClass, 8, 440, 250, true, 122},     // red
    {kSimple, {4, 2}, nullptr, kCandleClass, 9, 540, 270, false, 123},      // green
    {kSecondFloor, {3, 2}, nullptr, kCandleClass, 9, 540, 270, false, 123}, // green
};

const ItemRow kFirstBuildItems[] = {
    {kPlanMaps, {3, 1}, modMAP::SetRoomItem1},
    {kPlanMaps, {3, 3}, modMAP::SetRoomItem4},
    {kPlanMaps, {3, 7}, modMAP::SetRoomItem3},
    {kPlanMaps, {8, 4}, modMAP::SetRoomItem2},
    {kPlanMaps, {7, 2}, nullptr, 15, 9, 520, 300, true},  // the four cookies
    {kPlanMaps, {7, 3}, nullptr, 15, 10, 520, 300, true},
    {kPlanMaps, {7, 5}, nullptr, 15, 11, 520, 300, true},
    {kPlanMaps, {7, 6}, nullptr, 15, 12, 520, 300, true},
    {kPlanMaps, {7, 7}, nullptr, 17, 14, 300, 300},  // mor's technique book
    {kSimple, {9, 1}, nullptr, 14, 13, 300, 300, true},
    {kFirstFloor, {9, 1}, nullptr, 14, 13, 300, 300},
    {kSimple, {8, 3}, nullptr, 7, 5, 300, 300, true},  // the gold fang
    {kSimple, {9, 7}, nullptr, 14, 12, 820, 270, true},
    {kFirstFloor, {9, 7}, nullptr, 7, 5, 300, 300},
    {kSimple, {4, 6}, nullptr, 17, 13, 540, 270},  // tia's technique book
    {kSecondFloor, {3, 6}, nullptr, 17, 13, 540, 270},
    {kSecondFloor, {5, 2}, nullptr, 14, 12, 820, 270},
    {kSecondFloor, {5, 6}, nullptr, 14, 9, 820, 270},  // a cape
};

constexpr RoomAt kRecordBookRoom = {3, 4};

const MapRow& RowOf(Map map) {
    for (const MapRow& m : kMaps)
        if (m.map == map) return m;
    return kMaps[0];
}

// The room's plan on a map of the 9 by 7 plan.
const char* PlanExits(Map map, RoomAt r) {
    if (map == kFirstFloor)
        for (const PlanRoom& p : kFirstFloorRooms)
            if (p.room.x == r.x && p.room.y == r.y) return p.exits;
    return kPlan[r.y - 1][r.x - 1];
}

void BuildPlanRoom(Map map, RoomAt r, const char* exits,
                   void (*room)(int16_t up, int16_t left, int16_t down, int16_t right)) {
    const Exits e = ExitsOf(exits);
    MapFrame::RoomRow row{r.x, r.y, e.up, e.down, e.left, e.right};
    const Geometry* extra = nullptr;
    for (const SettingRow& s : kSettings)
        if ((s.maps & map) && s.room.x == r.x && s.room.y == r.y) {
            row.fields = s.fields;
            extra = s.extra;
        }
    MapFrame::BuildRoomRow(row);
    room(e.up, e.left, e.down, e.right);
    if (extra) MapFrame::AddRoomGeometry(extra->props, {}, {}, extra->boxes);
    if (hensu::StoryFlags[kLateStoryFlag] > 0)
        for (const GuardianRoom& g : kGuardianRooms)
            if (g.map == map && g.room.x == r.x && g.room.y == r.y) SetLateGuardianRoom(g);
}

}  // namespace

void BuildLightTempleMap(Map map, void (*room)(int16_t up, int16_t left, int16_t down, int16_t right)) {
    const MapRow& m = RowOf(map);
    MapFrame::StartMapBuild(m.number);

    if (map == kSecondFloor) {
        MapFrame::SetDefaultRooms(0, 1, DefaultsOf(m), kWyvernEncounters);
    } else {
        MapFrame::SetDefaultRooms(0, 1, DefaultsOf(m), kTempleEncounters);
        for (const OverrideRow& o : kOverrides) {
            modMAP::RoomRecord& r = Room(o.room);
            r.EncounterCount = o.count;
            MapFrame::SetEncounters(r, std::span(o.rows, static_cast<size_t>(o.count)));
        }
    }

    if (map == kSecondFloor) {
        for (const PlanRoom& p : kSecondFloorRooms) BuildPlanRoom(map, p.room, p.exits, room);
    } else {
        for (int16_t y = 1; y <= kRows; ++y)
            for (int16_t x = 1; x <= kColumns; ++x) BuildPlanRoom(map, {x, y}, PlanExits(map, {x, y}), room);
    }

    for (const ItemRow& c : kCandles)
        if ((c.maps & map) && hensu::StoryFlags[static_cast<size_t>(c.flag)] == 0) PutItem(c);
    if (map & kPlanMaps) {
        int16_t x = kRecordBookRoom.x, y = kRecordBookRoom.y;
        modMAP::SetRoomHealingSpot(x, y);
    }
    if (modMAP::ApplyEnemyLevelRule(m.number, MapFrame::LeaderLevel()))
        for (const ItemRow& i : kFirstBuildItems)
            if (i.maps & map) PutItem(i);
}

}  // namespace LightTempleRooms
