/*
 * Supplies map 7 for tests through two functions: one fills the monster types, the other loads the
 * map file and writes name, extent and rooms. Both note their call in Calls, which nothing here
 * empties, so a test that checks the order has to clear it first. LeaderLevel is read during the
 * build and must be set before it.
 */
#include "field/TestMapModule.h"

#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"

namespace testmap {

int16_t LeaderLevel = 1;
std::vector<std::string> Calls;

using namespace modMAP;

void SetMapMonsters() {
    Calls.push_back("monsters");
    MonsterType& crab = MonsterTypes[5];
    crab.Name = "カニ";
    crab.Key = "zkan";
    crab.Key2 = "zkan";
    SetMonsterBaseStats(5, 30, 10, 5, 20, 300);
    SetMonsterDrop(5, 1, 15, 1, 50);
    // The four pets, in the maps' order (type, name, key).
    struct Pet {
        int16_t type;
        const char* name;
        const char* key;
    };
    for (const Pet& p : {Pet{1, "イヌッポイー", "zinu"}, Pet{2, "チョウッポイー", "ztyo"}, Pet{3, "ネコッポイー", "znek"},
                         Pet{4, "ヒツジッポイー", "zhit"}}) {
        MonsterType& t = MonsterTypes[p.type];
        t.Name = p.name;
        t.Key = p.key;
        t.Key2 = p.key;
        t.SpawnX = 1001;  // away from the leader, in its stance
        t.ThinkRange = 100;
        t.KnockbackResist = 1;
        SetMonsterBaseStats(p.type, 20, 15, 15, 15, 200);
    }
}

void BuildMap() {
    Calls.push_back("build");
    FILELOAD::LoadMapFile("MP7");
    MapName = "海岸";
    MapMaxX = 10;
    MapMaxY = 3;
    // Fills more rooms than the 10 x 3 extent, so the cells around the map hold the same plain
    // values.
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y) {
            RoomRecord& r = RoomGrid[x][y];
            r.Exists = 1;
            r.Title = "海岸";
            r.Bgm = "umi";
            r.Backdrop = "ZI-umi1.vbg";
            r.HazardDepth = -600;
            r.WaterLevel = -400;
            r.MaxEnemies = 3;
            r.EnemyRefill = 3;
            r.RespawnDelay = 10;
            for (int i = 1; i <= 5; ++i) r.PropLayer[i] = 0;
            for (int b = 1; b <= 20; ++b) r.HeightBox[b].BoxHeight = 0;
        }
    // One room with geometry, the way every room of a map gets its own.
    BuildCursorX = 2;
    BuildCursorY = 1;
    BuildRoom().ExitLeft = 1;
    BuildRoom().ExitRight = 1;
    PutPropPresetA(1, 1, -160, 0);
    AddTilePresetA(1, 3, 0, 0);
    AddTilePresetA(2, 1, 0, 0);
    AddHeightBox(0, 104, 0, 48, 0);
    // Later boxes win: this one raises rows 0 to 15 to 500 on top of the flat floor laid by the
    // box before it. In the other order the floor would erase it.
    AddHeightBox(0, 104, 0, 15, 500);

    // A room of pets on a flat floor.
    RoomRecord& pets = RoomGrid[4][1];
    pets.MaxEnemies = 4;
    pets.EnemyRefill = 6;
    pets.EncounterCount = 4;
    // Four types at 25 percent each share out the full 100.
    for (int16_t i = 1; i <= 4; ++i) {
        pets.EncounterType[i] = i;
        pets.EncounterPercent[i] = 25;
    }
    pets.HeightBoxes = 1;
    pets.HeightBox[1] = {0, 0, 104, 48, 0};

    // The item is placed just when the rule reports true for this map and level; otherwise the
    // room's item fields are not touched here.
    if (ApplyEnemyLevelRule(7, LeaderLevel)) {
        RoomRecord& r = RoomGrid[3][2];
        r.ItemClass = 15;
        r.ItemNumber = 1;
        r.ItemX = 540;
        r.ItemY = 270;
        r.ItemPending = 1;
    }
}

// Registers the functions without running them; Calls grows when the map is built.
void Install() { ReplaceMapModule(7, {SetMapMonsters, BuildMap}); }

}  // namespace testmap
