// The map table, building a map by its number, and the per-map visit
// counters.
#include "field/modMAP.h"

#include <algorithm>
#include <climits>

#include "field/MapModules.h"
#include "platform/Basic.h"

namespace modMAP {

std::string MapName;
int16_t MapLevel = 0;
std::array<int16_t, kMapNumberCount> MapAwayCount{};

namespace {

constexpr MapTableRow kMapTable[] = {
    {1, "安らぎの森", 5, 5, "MP1"},     // home forest
    {2, "北東の森", 5, 5, "MP2"},       // north-east forest
    {3, "南西の森", 5, 5, "MP3"},       // south-west forest
    {4, "南東の森", 5, 5, "MP4"},       // south-east forest
    {5, "北西の森", 5, 5, "MP5"},       // north-west forest
    {6, "地神殿外庭", 8, 5, "MP6"},     // ground-temple outer garden
    {7, "海岸", 10, 3, "MP7"},          // coast
    {8, "荒地", 10, 10, "MP8"},         // wasteland
    {9, "魔法の森", 8, 8, "MP9"},       // magic forest
    {10, "光外庭", 8, 6, "MP10"},       // light-temple outer garden
    {11, "風神殿外庭", 15, 1, "MP11"},  // wind-temple outer garden
    {22, "炎神殿", 13, 9, "MP22"},      // fire temple
    {23, "水神殿", 9, 9, "MP23"},       // water temple
    {24, "地神殿", 6, 5, "MP24"},       // ground temple, floor 1
    {25, "地神殿2", 6, 5, "MP25"},      // ground temple, floor 2
    {26, "地神殿3", 6, 5, "MP26"},      // ground temple, floor 3
    {27, "風神殿", 7, 6, "MP27"},       // wind temple, floor 1
    {28, "風神殿2", 7, 6, "MP28"},      // wind temple, floor 2
    {29, "風神殿3", 5, 4, "MP29"},      // wind temple, floor 3
    {30, "風神殿4", 3, 2, "MP30"},      // wind temple, floor 4
    {31, "風神殿5", 3, 2, "MP31"},      // wind temple, floor 5
    {32, "風神殿6", 3, 2, "MP32"},      // wind temple, floor 6
    {33, "闇神殿", 10, 10, "MP33"},     // dark temple
    {34, "光神殿", 9, 7, "MP34"},       // light temple, floor 1
    {35, "光神殿2", 9, 7, "MP35"},      // light temple, floor 2
    {36, "魔神殿", 11, 11, "MP36"},     // demon temple
    {37, "光神控", 9, 7, "MP37"},       // light-temple antechamber
};

// Enemy level = the leader's level + K, at least F.
constexpr int16_t kNoFloor = INT16_MIN;
struct EnemyLevelRule {
    std::array<int16_t, 6> maps;  // 0 ends the list
    int16_t k;
    int16_t floor;
};

constexpr EnemyLevelRule kEnemyLevelRules[] = {
    {{2, 3, 4, 5, 6, 24}, 5, kNoFloor},
    {{7, 11}, 5, 23},
    {{8}, 5, 30},
    {{9}, 7, 25},
    {{10, 33, 34, 35, 37}, 5, 25},
    {{22}, 10, 30},
    {{23, 27}, 5, 15},
    {{25, 26}, 1, kNoFloor},
    {{28, 29, 30, 31}, 2, 15},
    {{32}, 1, 15},
    {{36}, 7, kNoFloor},
};

const EnemyLevelRule* FindEnemyLevelRule(int16_t n) {
    if (n <= 0) return nullptr;
    for (const EnemyLevelRule& rule : kEnemyLevelRules)
        if (std::find(rule.maps.begin(), rule.maps.end(), n) != rule.maps.end()) return &rule;
    return nullptr;
}

int16_t RuleLevel(const EnemyLevelRule& rule, int16_t leaderLevel) {
    int16_t level = vb::I16(int32_t{leaderLevel} + rule.k);
    if (rule.floor != kNoFloor && level < rule.floor) level = rule.floor;
    return level;
}

// Everything of a room but what the map-state file keeps: the builders only
// write the fields they name, so the rest must not come from the map built
// before.
void KeepOnlySavedFields(RoomRecord& room) {
    RoomRecord fresh;
    fresh.Visited = room.Visited;
    fresh.EnemiesLeft = room.EnemiesLeft;
    fresh.RespawnTimer = room.RespawnTimer;
    fresh.ItemPending = room.ItemPending;
    fresh.ItemClass = room.ItemClass;
    fresh.ItemNumber = room.ItemNumber;
    fresh.ItemX = room.ItemX;
    fresh.ItemY = room.ItemY;
    fresh.ItemFlag = room.ItemFlag;
    room = std::move(fresh);
}

}  // namespace

const MapTableRow* FindMapRow(int16_t n) {
    for (const MapTableRow& row : kMapTable)
        if (row.number == n) return &row;
    return nullptr;
}

std::span<const MapTableRow> MapTable() { return kMapTable; }

void BuildMapByNumber(int16_t n) {
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y) RoomGrid[x][y].Visited = 0;
    for (int t = 0; t <= 25; ++t)
        for (int d = 1; d <= 5; ++d) {
            MonsterTypes[t].DropNumber[d] = 0;
            MonsterTypes[t].DropClass[d] = 0;
        }
    if (!FindMapRow(n)) return;
    const MapModule module = FindMapModule(n);
    if (!module.SetMapMonsters && !module.BuildMap) return;

    ClearRoomForBuild();
    if (module.SetMapMonsters) module.SetMapMonsters();
    if (module.BuildMap) module.BuildMap();
}

void ClearRoomForBuild() {
    for (auto& column : RoomGrid)
        for (RoomRecord& room : column) KeepOnlySavedFields(room);
    // The map's first room starts afresh even at the cursor of the last map.
    BuildRoomX = -1;
    BuildRoomY = -1;
}

void RebuildCurrentMap() { BuildMapByNumber(GetMapNumber()); }

int16_t GetMapNumber() {
    for (const MapTableRow& row : kMapTable)
        if (MapName == row.name) return row.number;
    return 0;
}

void TickMapVisitCounters() {
    const int16_t m = GetMapNumber();
    for (int i = 1; i <= 37; ++i) {
        if (i == m) {
            MapAwayCount[i] = 0;
        } else {
            MapAwayCount[i] = static_cast<int16_t>(std::min(int32_t{MapAwayCount[i]} + 1, int32_t{1000}));
        }
    }
}

bool ApplyEnemyLevelRule(int16_t n, int16_t leaderLevel) {
    if (n == 1) {
        if (MapLevel != 0) return false;
        MapLevel = 1;
        return true;
    }
    const EnemyLevelRule* rule = FindEnemyLevelRule(n);
    if (!rule) return false;
    if (MapLevel < 0) MapLevel = RuleLevel(*rule, leaderLevel);
    if (MapLevel != 0) return false;
    MapLevel = RuleLevel(*rule, leaderLevel);
    return true;
}

void ResetMapState() {
    for (auto& column : RoomGrid) column.fill(RoomRecord{});
    MapMaxX = 0;
    MapMaxY = 0;
    RoomX = 0;
    RoomY = 0;
    RoomLabelX = 0;
    RoomLabelY = 0;
    RoomBadgeX = 0;
    RoomBadgeRow = 0;
    RoomTitle.clear();
    ShownRoomTitle.clear();
    RoomTitleTimer = 0;
    for (auto& column : HeightGrid) column.fill(0);
    BuildCursorX = 0;
    BuildCursorY = 0;
    BuildRoomX = -1;
    BuildRoomY = -1;
    BuildMapName.clear();
    NextTileIndex = 1;
    NextBoxIndex = 1;
    MonsterTypes.fill(MonsterType{});
    MapName.clear();
    MapLevel = 0;
    MapAwayCount.fill(0);
    RoomEntryFrame = 0;
    SkipRoomItemOnce = 0;
    for (std::string& name : LayerNames) name.clear();
    SurfaceName.clear();
    CautionBannerX = 0;
    CautionBannerTimer = 0;
    RoomEnemiesStored = 0;
    EventResult = 0;
}

}  // namespace modMAP
