/*
 * Checks how a map's number, name and key belong together, what building a map by number does to
 * the room grid and the monster types, and how the enemy level and the away counters change. The
 * build tests call BuildMapByNumber with the module that testmap::Install registers, which logs
 * its calls in testmap::Calls. The state under test is global, so the MapBuilding fixture resets
 * it around each test, and the tests without a fixture tidy up after themselves.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "field/MapModules.h"
#include "field/TestMapModule.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "support/Headless.h"

namespace {

using namespace modMAP;

TEST(MapTable, NumberNameAndKeyRoundTripForEveryMap) {
    struct {
        int16_t number;
        const char* name;
        int16_t maxX, maxY;
        const char* key;
    } maps[] = {
        {1, "安らぎの森", 5, 5, "MP1"},    {2, "北東の森", 5, 5, "MP2"},      {3, "南西の森", 5, 5, "MP3"},
        {4, "南東の森", 5, 5, "MP4"},      {5, "北西の森", 5, 5, "MP5"},      {6, "地神殿外庭", 8, 5, "MP6"},
        {7, "海岸", 10, 3, "MP7"},         {8, "荒地", 10, 10, "MP8"},        {9, "魔法の森", 8, 8, "MP9"},
        {10, "光外庭", 8, 6, "MP10"},      {11, "風神殿外庭", 15, 1, "MP11"}, {22, "炎神殿", 13, 9, "MP22"},
        {23, "水神殿", 9, 9, "MP23"},      {24, "地神殿", 6, 5, "MP24"},      {25, "地神殿2", 6, 5, "MP25"},
        {26, "地神殿3", 6, 5, "MP26"},     {27, "風神殿", 7, 6, "MP27"},      {28, "風神殿2", 7, 6, "MP28"},
        {29, "風神殿3", 5, 4, "MP29"},     {30, "風神殿4", 3, 2, "MP30"},     {31, "風神殿5", 3, 2, "MP31"},
        {32, "風神殿6", 3, 2, "MP32"},     {33, "闇神殿", 10, 10, "MP33"},    {34, "光神殿", 9, 7, "MP34"},
        {35, "光神殿2", 9, 7, "MP35"},     {36, "魔神殿", 11, 11, "MP36"},    {37, "光神控", 9, 7, "MP37"},
    };
    // Comparing the sizes first makes a row added to the table fail here until it is listed above
    // as well.
    ASSERT_EQ(MapTable().size(), std::size(maps));
    for (auto& m : maps) {
        const MapTableRow* row = FindMapRow(m.number);
        ASSERT_NE(row, nullptr) << m.number;
        EXPECT_STREQ(row->name, m.name) << m.number;
        EXPECT_STREQ(row->key, m.key) << m.number;
        EXPECT_EQ(row->maxX, m.maxX) << m.number;
        EXPECT_EQ(row->maxY, m.maxY) << m.number;
        // GetMapNumber takes no argument: it looks up the global MapName, so the name has to be
        // set before the call.
        MapName = m.name;
        EXPECT_EQ(GetMapNumber(), m.number) << m.name;
    }
    // Numbers just outside the table (-1, 0, 38) and inside its gap from 12 to 21 have no row, so
    // a map number is not a row index.
    for (int16_t n : {0, 12, 16, 21, 38, -1}) EXPECT_EQ(FindMapRow(n), nullptr) << n;
    // Near misses: one temple too many, an empty name, a trailing space, a bare prefix. The name
    // has to match exactly, and 0 means no map.
    for (const char* name : {"風神殿7", "", "海岸 ", "光神殿3", "地神"}) {
        MapName = name;
        EXPECT_EQ(GetMapNumber(), 0) << name;
    }
    MapName.clear();
}

class MapBuilding : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        testmap::Calls.clear();
        testmap::LeaderLevel = 1;
        testmap::Install();
    }
    void TearDown() override {
        // The replacements are global too; left registered, they would still answer for their maps
        // in later tests.
        ClearMapModuleReplacements();
        hensu::ResetGameState();
    }
    // As a member, the folder is constructed before SetUp and destroyed after TearDown, so it
    // exists for the whole test.
    testsupport::ScratchFolder folder_;
};

TEST_F(MapBuilding, ClearsVisitedMarksAndDropsThenRunsTheModule) {
    // Marks the whole grid, border included, so that the checks below can tell the cleared rooms
    // (1 to 15) from the untouched border.
    for (auto& column : RoomGrid)
        for (RoomRecord& r : column) r.Visited = 1;
    for (MonsterType& t : MonsterTypes)
        for (int d = 0; d <= 5; ++d) t.DropClass[d] = t.DropNumber[d] = t.DropChance[d] = 9;

    BuildMapByNumber(7);

    EXPECT_EQ(testmap::Calls, (std::vector<std::string>{"monsters", "build"}));
    EXPECT_EQ(MapName, "海岸");
    EXPECT_EQ(RoomGrid[1][1].Visited, 0);
    EXPECT_EQ(RoomGrid[15][15].Visited, 0);
    EXPECT_EQ(RoomGrid[0][3].Visited, 1);  // row 0, column 0 and 16 keep theirs
    EXPECT_EQ(RoomGrid[3][0].Visited, 1);
    EXPECT_EQ(RoomGrid[16][5].Visited, 1);
    EXPECT_EQ(MonsterTypes[0].DropClass[1], 0);
    EXPECT_EQ(MonsterTypes[25].DropNumber[5], 0);
    EXPECT_EQ(MonsterTypes[25].DropChance[5], 9);  // chances stay
    EXPECT_EQ(MonsterTypes[25].DropClass[0], 9);   // entry 0 stays
    EXPECT_EQ(MonsterTypes[26].DropClass[1], 9);   // types 26 and 27 stay
    EXPECT_EQ(MonsterTypes[5].DropClass[1], 15);   // written by the module after the clear
}

TEST_F(MapBuilding, AMapWithoutModuleOrNumberBuildsNothing) {
    // numbers that are no map, and the first map of the table that no module
    // builds yet, while there is one
    std::vector<int16_t> numbers = {12, 0, 99};
    // Picks the lowest map number that has a row but no builder. Once every map has a builder
    // nothing is added, and the three fixed numbers still run.
    for (int16_t n = 1; n <= 37; ++n)
        if (FindMapRow(n) && !FindMapModule(n).BuildMap) {
            numbers.insert(numbers.begin(), n);
            break;
        }
    for (int16_t n : numbers) {
        // Set again for each number, because the build before has already cleared the visited mark
        // and the drop class.
        MapName = "前の地図";
        RoomGrid[2][2].Visited = 1;
        RoomGrid[2][2].Title = "前の部屋";
        RoomGrid[2][2].ClearEvent = 1;
        MonsterTypes[3].DropClass[1] = 4;
        BuildMapByNumber(n);
        // The name stays because no map was built, yet the visited marks and drops are cleared all
        // the same: that clearing does not depend on finding a module.
        EXPECT_EQ(MapName, "前の地図") << n;
        EXPECT_EQ(RoomGrid[2][2].Visited, 0) << n;
        EXPECT_EQ(MonsterTypes[3].DropClass[1], 0) << n;
        EXPECT_EQ(RoomGrid[2][2].Title, "前の部屋") << n;  // the grid keeps the rest
        EXPECT_EQ(RoomGrid[2][2].ClearEvent, 1) << n;
    }
    EXPECT_TRUE(testmap::Calls.empty());
}

TEST_F(MapBuilding, FieldsTheBuilderDoesNotWriteDoNotComeFromTheMapBefore) {
    // What another map left in rooms the coast's builder never writes
    // these fields of; and the part of a room the map-state file keeps.
    RoomRecord& r = RoomGrid[4][2];
    r.ClearEvent = 1;
    r.PitDepth = 120;
    r.ExitGround = 80;
    r.Layer[3] = "SH-umi3.vbn";
    r.SurfaceScroll = 2.5f;
    r.EncounterCount = 2;
    r.EncounterType[9] = 14;
    r.BackTiles = 3;
    r.TileLayer[2] = 1;
    r.HeightBoxes = 2;
    r.HeightBox[22] = {1, 2, 3, 4, 500};
    r.EnemiesLeft = 4;
    r.Visited = 1;
    // Room (0, 3) lies in the border column, where a build clears the exit but keeps the visited
    // mark and the enemy count.
    RoomGrid[0][3].ExitRight = 2;
    RoomGrid[0][3].Visited = 1;
    RoomGrid[0][3].EnemiesLeft = 2;

    BuildMapByNumber(7);

    RoomRecord expected;  // the builder's own defaults on a fresh room
    expected.Exists = 1;
    expected.Title = "海岸";
    expected.Bgm = "umi";
    expected.Backdrop = "ZI-umi1.vbg";
    expected.HazardDepth = -600;
    expected.WaterLevel = -400;
    expected.MaxEnemies = 3;
    expected.EnemyRefill = 3;
    expected.RespawnDelay = 10;
    expected.EnemiesLeft = 4;  // kept for the map-state file to restore
    // Compares the whole record, so a value left over in a field not named above shows up as well.
    EXPECT_EQ(RoomGrid[4][2], expected);
    EXPECT_EQ(RoomGrid[0][3].ExitRight, 0);
    EXPECT_EQ(RoomGrid[0][3].Visited, 1);
    EXPECT_EQ(RoomGrid[0][3].EnemiesLeft, 2);
}

TEST_F(MapBuilding, BuildingTwiceGivesTheSameGrid) {
    BuildMapByNumber(7);
    const auto first = RoomGrid;
    const RoomRecord& room = RoomGrid[2][1];
    EXPECT_EQ(room.BackTiles, 1);
    EXPECT_EQ(room.FrontTiles, 1);
    EXPECT_EQ(room.HeightBoxes, 2);
    EXPECT_EQ(room.PropDepth[1], 435);

    // The map ends on the room that it starts with: the next build of that
    // room starts afresh instead of adding to it.
    BuildMapByNumber(7);
    EXPECT_TRUE(RoomGrid == first);
    // A builder that added to the old room would give 1 + 1 = 2 back tiles and 2 + 2 = 4 height
    // boxes here.
    EXPECT_EQ(RoomGrid[2][1].BackTiles, 1);
    EXPECT_EQ(RoomGrid[2][1].HeightBoxes, 2);
}

TEST_F(MapBuilding, FirstBuildPlacesItsItemsAndTheStateComesBack) {
    testmap::LeaderLevel = 3;
    BuildMapByNumber(7);  // no map-state file yet
    EXPECT_EQ(MapLevel, 23);  // 3 + 5, at least 23
    EXPECT_EQ(RoomGrid[3][2].ItemClass, 15);

    RoomGrid[3][2].ItemClass = 0;  // picked up
    RoomGrid[3][2].ItemPending = 0;
    RoomGrid[2][1].Visited = 1;
    RoomGrid[2][1].EnemiesLeft = 2;
    RoomGrid[2][1].RespawnTimer = 8;
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP7"));

    // A recomputed level would now be 40 + 5 = 45, so the 23 below can only come from the stored
    // state.
    testmap::LeaderLevel = 40;
    BuildMapByNumber(7);
    EXPECT_EQ(MapLevel, 23);                   // stored: used as it is
    EXPECT_EQ(RoomGrid[3][2].ItemClass, 0);   // a taken item stays taken
    EXPECT_EQ(RoomGrid[2][1].Visited, 1);
    EXPECT_EQ(RoomGrid[2][1].EnemiesLeft, 2);
    EXPECT_EQ(RoomGrid[2][1].RespawnTimer, 8);

    // A negative level asks for a new one: 40 + 5 = 45, above the floor of 23. Unlike 0, it does
    // not count as a first build, so the item is not placed again.
    MapLevel = -1;  // stored so while a temple's staff is missing
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP7"));
    BuildMapByNumber(7);
    EXPECT_EQ(MapLevel, 45);
    EXPECT_EQ(RoomGrid[3][2].ItemClass, 0);  // recomputed: no first-build placements
}

TEST_F(MapBuilding, RebuildCurrentMapBuildsTheMapOfMapName) {
    MapName = "海岸";
    RebuildCurrentMap();
    // One build logs two calls, "monsters" and "build". The unknown name below must add none, so
    // the count stays at 2.
    EXPECT_EQ(testmap::Calls.size(), 2u);
    MapName = "どこでもない";
    RebuildCurrentMap();
    EXPECT_EQ(testmap::Calls.size(), 2u);
}

// MapLevel is both input and output. A positive level is kept; 0 or a negative one is replaced by
// the leader's level plus the map's bonus, raised to the map's floor if it has one. For map 9,
// leader 10 gives 17, raised to 25, while leader 20 gives 27. The result is true for a first
// build, that is when the level was 0 or comes out as 0 (-5 + 5 on map 2). Map 1 only turns 0 into
// 1, and a number without a map changes nothing.
TEST(EnemyLevelRule, LevelAndFirstBuildByMap) {
    struct {
        int16_t map, before, leader, after;
        bool firstBuild;
    } cases[] = {
        {8, -1, 3, 30, false},  // wasteland: floor 30
        {8, -1, 40, 45, false},
        {8, 0, 3, 30, true},
        {8, 12, 40, 12, false},  // stored level used as it is
        {2, -1, 1, 6, false},    // no floor
        {24, 0, 50, 55, true},
        {7, -1, 30, 35, false},
        {11, 0, 2, 23, true},
        {9, -1, 10, 25, false},
        {9, -1, 20, 27, false},
        {10, 0, 1, 25, true},
        {37, -1, 21, 26, false},
        {22, 0, 25, 35, true},
        {23, -1, 5, 15, false},
        {27, -1, 11, 16, false},
        {25, 0, 4, 5, true},
        {26, -2, 9, 10, false},
        {31, -1, 20, 22, false},
        {32, -1, 3, 15, false},
        {36, 0, 1, 8, true},
        {1, 0, 50, 1, true},  // home forest: 0 becomes 1, nothing else
        {1, -1, 50, -1, false},
        {1, 4, 50, 4, false},
        {2, -1, -5, 0, true},  // a recomputed 0 still counts as a first build
        {12, 0, 5, 0, false},  // no map
    };
    for (auto& c : cases) {
        MapLevel = c.before;
        EXPECT_EQ(ApplyEnemyLevelRule(c.map, c.leader), c.firstBuild) << c.map << " " << c.before;
        EXPECT_EQ(MapLevel, c.after) << c.map << " " << c.before << " " << c.leader;
    }
    // No fixture resets the level here, so the last case must not leak into later tests.
    MapLevel = 0;
}

TEST(MapVisitCounters, TheCurrentMapIsZeroAndTheOthersCountUpTo1000) {
    hensu::ResetGameState();
    MapAwayCount.fill(5);
    // One below the limit and at the limit: 999 still rises to 1000, and 1000 stays there.
    MapAwayCount[9] = 999;
    MapAwayCount[10] = 1000;
    MapName = "海岸";
    TickMapVisitCounters();
    EXPECT_EQ(MapAwayCount[7], 0);
    EXPECT_EQ(MapAwayCount[1], 6);
    EXPECT_EQ(MapAwayCount[37], 6);
    EXPECT_EQ(MapAwayCount[9], 1000);
    EXPECT_EQ(MapAwayCount[10], 1000);
    EXPECT_EQ(MapAwayCount[0], 5);  // entry 0 never counts

    MapName = "風神殿7";  // not a map: every counter counts
    TickMapVisitCounters();
    // The counter that was zeroed as the current map's now counts like the others, from 0 to 1.
    EXPECT_EQ(MapAwayCount[7], 1);
    EXPECT_EQ(MapAwayCount[0], 5);
    hensu::ResetGameState();
}

}  // namespace
