// The wind temple's six floors built as tables: each floor's name, extent
// and exits with every passage met by one back; the room builder by exit
// code; looks and second layers by room; the special rooms by their flags;
// the skeleton draws of the upper floors; the map level and the first
// build's items; every row of the floors' leave table with the real floors.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/RoomWays.h"
#include "scenario/outer/OuterMapFixture.h"
#include "scenario/wind/dataMAP_KA.h"

namespace {

using modMAP::RoomGrid;
using modMAP::RoomRecord;

// Map numbers 27 to 32 stand for floors 1 to 6, and BuildFloor is the way the tests here get a
// floor before reading its rooms. A room read afterwards belongs to the floor built last, so a
// test that changes a story flag has to build again to see its effect.
class WindTempleMap : public outertest::OuterMapTest {
protected:
    WindTempleMap() : OuterMapTest(27) {}
    static void BuildFloor(int16_t map) { modMAP::BuildMapByNumber(map); }
};

// What one floor must look like once built. In an exit string 0 is a closed side, 1 a passage to
// the next room, 2 the way out of the temple, 4 stairs up and 5 stairs down. Room (4, 3) of floor
// 1 is "1040": open at the top, stairs up on the left, closed below and on the right.
struct FloorCase {
    int16_t map;
    const char* name;
    const char* title;
    int16_t maxX, maxY, badgeX;
    // exits "UDLR" by row from y 1, room by room from x 1
    std::vector<std::vector<const char*>> exits;
};

// clang-format off
const std::vector<const char*> kUpper[] = {{"0105", "0041", "0110"}, {"1001", "0011", "1010"}};
// Floors 4 and 5 share both rows of kUpper. Floor 6 takes only the lower one, because its room (2,
// 1) has "0001" where the others have stairs, "0041". kUpper has to stay above this table: both
// are filled at run time in the order they are written.
const FloorCase kFloors[] = {
    {27, "風神殿", "風の神殿　1階", 7, 6, 0,
     {{"0000", "0101", "0011", "0111", "0011", "0110", "0000"},
      {"0101", "1010", "0140", "1101", "0110", "1001", "0110"},
      {"1100", "0101", "1010", "1040", "1001", "0110", "1000"},
      {"1120", "1001", "0110", "0104", "0101", "1010", "0100"},
      {"1001", "0110", "1040", "1100", "1001", "0111", "1010"},
      {"0000", "1001", "0011", "1011", "0011", "1010", "0000"}}},
    {28, "風神殿2", "風の神殿　2階", 7, 6, 32,
     {{"0000", "0101", "0110", "0100", "0101", "0110", "0000"},
      {"0101", "1015", "1100", "1100", "1100", "1001", "0110"},
      {"1001", "0010", "1005", "1100", "1004", "0001", "1110"},
      {"0101", "0011", "0110", "1100", "0150", "0001", "1110"},
      {"1004", "0105", "1100", "1100", "1100", "0101", "1010"},
      {"0000", "1001", "1010", "1000", "1001", "1010", "0000"}}},
    {29, "風神殿3", "風の神殿　3階", 5, 4, 64,
     {{"0000", "0100", "0001", "0110", "0000"},
      {"0101", "1010", "0140", "1100", "0150"},
      {"1001", "0111", "1010", "1101", "1010"},
      {"0000", "1050", "0001", "1010", "0000"}}},
    {30, "風神殿4", "風の神殿　4階", 3, 2, 96, {kUpper[0], kUpper[1]}},
    {31, "風神殿5", "風の神殿　5階", 3, 2, 128, {kUpper[0], kUpper[1]}},
    {32, "風神殿6", "風の神殿　6階", 3, 2, 160, {{"0105", "0001", "0110"}, kUpper[1]}},
};
// clang-format on

std::string Exits(const RoomRecord& r) {
    // The order up, down, left, right must match the strings of kFloors. Codes have one digit, so
    // a room gives four characters; a code of 10 or more would lengthen the string and fail the
    // comparison.
    return std::to_string(r.ExitUp) + std::to_string(r.ExitDown) + std::to_string(r.ExitLeft) +
           std::to_string(r.ExitRight);
}

// Two checks in one walk: the exits against the table, and the passages against each other, which
// would also catch a slip in the table itself. On floor 1, room (2, 1) is "0101", so (2, 2) below
// must open upward and (3, 1) must open to the left.
TEST_F(WindTempleMap, FloorsHaveTheirNamesAndExitsEachPassageMetByOneBack) {
    for (const FloorCase& f : kFloors) {
        SCOPED_TRACE(f.name);
        BuildFloor(f.map);
        EXPECT_EQ(modMAP::MapName, f.name);
        EXPECT_EQ(modMAP::MapMaxX, f.maxX);
        EXPECT_EQ(modMAP::MapMaxY, f.maxY);
        for (int y = 1; y <= f.maxY; ++y)
            for (int x = 1; x <= f.maxX; ++x) {
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
                const RoomRecord& r = Room(x, y);
                // Rooms count from 1 and the vectors from 0, hence the subtraction; the row is y
                // and comes first, while RoomGrid is indexed with x first.
                EXPECT_EQ(Exits(r), f.exits[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)]);
                EXPECT_EQ(r.Title, f.title);
                EXPECT_EQ(r.BadgeX, f.badgeX);
                EXPECT_EQ(r.BadgeRow, 224);
                EXPECT_EQ(r.Bgm, "sinKA");
                EXPECT_EQ(r.Backdrop, "ZI-sinI6.vbg");
                EXPECT_EQ(r.Layer[1], "SH-sin8.vbn");
                for (const maptest::Way& w : maptest::kWays) {
                    // Only code 1 has a partner on the same floor. Codes 2, 4 and 5 lead to
                    // another map, so the neighbouring room need not open toward them.
                    if (r.*w.exit != 1) continue;
                    const int nx = x + w.dx, ny = y + w.dy;
                    // This has to stop the test before the next line reads a room outside the
                    // floor, as a passage through the outer edge would make it do.
                    ASSERT_TRUE(nx >= 1 && nx <= f.maxX && ny >= 1 && ny <= f.maxY);
                    EXPECT_EQ(Room(nx, ny).*w.back, 1) << "toward " << w.dx << "," << w.dy;
                }
            }
    }
}

// A height of the room's boxes at (column, row), over ground 0.
int16_t HeightIn(const RoomRecord& r, int c, int row) {
    // The boxes are laid anew on each call, so heights of different rooms can be asked for in any
    // order.
    outertest::LayRoomHeights(r, 0);
    return outertest::H(c, row);
}

// A height of 1000 is a wall. Stairs up set ExitGround to 50 and stairs down set PitDepth to -50;
// the outermost step lies past that value, at 60 or -60. Room (6, 5) of floor 1 is "0111": column
// 50 is walled at row 0, since the top is closed, yet 0 at row 48, the front doorway, while column
// 42 beside it is wall again.
TEST_F(WindTempleMap, RoomBuilderByExitCode) {
    struct Case {
        int16_t map, x, y;
        int16_t backTiles, frontTiles, boxes;
        int16_t exitGround, pitDepth;
        std::vector<std::array<int16_t, 3>> heights;  // column, row, height
    };
    // clang-format off
    const Case cases[] = {
        // stairs up on the left: the top step keeps column 7, the wall covers 0 to 6
        {27, 4, 3, 2, 3, 10, 50, 0, {{7, 30, 60}, {6, 30, 1000}, {12, 30, 43}, {22, 30, 10}, {50, 10, 0}, {50, 45, 1000},
                                     {100, 30, 1000}}},
        // stairs up on the right keep 94 to 96
        {27, 4, 4, 3, 2, 10, 50, 0, {{94, 30, 60}, {96, 30, 60}, {97, 30, 1000}, {79, 30, 10}, {50, 45, 0}}},
        // stairs down on the right: the corner wall, the bottom step kept at 93 to 96
        {28, 2, 2, 1, 3, 10, 0, -50, {{93, 30, -60}, {96, 30, -60}, {97, 30, 1000}, {95, 10, 1000}, {90, 18, 1000},
                                      {89, 30, -45}, {92, 30, -45}, {0, 30, 0}, {50, 10, 0}}},
        // stairs down on the left: the bottom step kept at 7 to 10
        {29, 5, 2, 3, 2, 11, 0, -50, {{7, 30, -60}, {10, 30, -60}, {6, 30, 1000}, {11, 10, 1000}, {50, 45, 0}}},
        // an open room: no walls on its sides, doorways where it opens
        {27, 6, 5, 1, 2, 4, 0, 0, {{0, 30, 0}, {104, 30, 0}, {50, 0, 1000}, {50, 48, 0}, {42, 48, 1000}}},
        // the map's exit on the left has no wall
        {27, 1, 4, 1, 2, 6, 0, 0, {{0, 30, 0}, {104, 30, 1000}, {50, 0, 0}, {50, 48, 0}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " (" << c.x << "," << c.y << ")");
        BuildFloor(c.map);
        const RoomRecord& r = Room(c.x, c.y);
        // The back tiles in these cases come to one for each of the top, left and right sides that
        // is closed or has stairs. Room (4, 3) of floor 1, with stairs on the left and the right
        // closed, has 2. A closed front adds a third front tile to the usual two.
        EXPECT_EQ(r.BackTiles, c.backTiles);
        EXPECT_EQ(r.FrontTiles, c.frontTiles);
        EXPECT_EQ(r.HeightBoxes, c.boxes);
        EXPECT_EQ(r.ExitGround, c.exitGround);
        EXPECT_EQ(r.PitDepth, c.pitDepth);
        for (const auto& h : c.heights) EXPECT_EQ(HeightIn(r, h[0], h[1]), h[2]) << h[0] << "," << h[1];
    }
}

// The front tiles always (0, 400) and (620, 400); the middle one where the
// front is closed; the wall tiles by side.
TEST_F(WindTempleMap, TilesByClosedSides) {
    // This room is the first case of the test above, with 2 back tiles and 3 front tiles, which is
    // why indices 1 to 5 are read below.
    BuildFloor(27);
    const RoomRecord& r = Room(4, 3);  // up open, left stairs, right and down closed
    EXPECT_EQ(r.TileLayer[1], 1);
    EXPECT_EQ((std::array<int16_t, 6>{r.TileLeft[1], r.TileTop[1], r.TileRight[1], r.TileBottom[1], r.TileX[1],
                                      r.TileY[1]}),
              (std::array<int16_t, 6>{50, 0, 99, 450, 981, 0}));
    // The closed right wall comes first, at x 981 on layer 1. The stairs on the left follow, at x
    // 0 on layer 2.
    EXPECT_EQ(r.TileLayer[2], 2);
    EXPECT_EQ((std::array<int16_t, 4>{r.TileLeft[2], r.TileRight[2], r.TileX[2], r.TileY[2]}),
              (std::array<int16_t, 4>{0, 250, 0, 0}));
    // Front tiles are numbered on from the back ones: 3 and 4 are the fixed pair, and 5 is the
    // middle one, present because the front is closed. With another number of back tiles these
    // indices would shift.
    EXPECT_EQ((std::array<int16_t, 3>{r.TileX[3], r.TileX[4], r.TileX[5]}), (std::array<int16_t, 3>{0, 620, 390}));
    EXPECT_EQ(r.TileRight[5], 230);
}

TEST_F(WindTempleMap, LooksAndSecondLayersByRoom) {
    struct Case {
        int16_t map;
        // stairsLayer lists the rooms with stairs up on the left or stairs down on the right.
        // Stairs the other way round keep the ordinary layer: room (4, 4) of floor 1 is "0104" and
        // is not listed, while (4, 3), "1040", is.
        std::vector<std::pair<int, int>> look21, look20, stairsLayer;
    };
    const std::vector<std::pair<int, int>> upperRow1 = {{1, 1}, {2, 1}, {3, 1}}, upperRow2 = {{1, 2}, {2, 2}, {3, 2}};
    // clang-format off
    const Case cases[] = {
        {27, {{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}},
             {{1, 5}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 5}, {7, 6}}, {{3, 2}, {4, 3}, {3, 5}}},
        {28, {{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}},
             {{1, 5}, {2, 6}, {3, 6}, {5, 6}, {6, 6}, {7, 5}, {7, 6}}, {{2, 2}, {3, 3}, {2, 5}}},
        {29, {{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}, {{1, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 3}}, {{3, 2}}},
        {30, upperRow1, upperRow2, {{1, 1}, {2, 1}}},
        {31, upperRow1, upperRow2, {{1, 1}, {2, 1}}},
        {32, upperRow1, upperRow2, {{1, 1}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        BuildFloor(c.map);
        const std::set<std::pair<int, int>> l21(c.look21.begin(), c.look21.end()),
            l20(c.look20.begin(), c.look20.end()), layer(c.stairsLayer.begin(), c.stairsLayer.end());
        for (int y = 1; y <= modMAP::MapMaxY; ++y)
            for (int x = 1; x <= modMAP::MapMaxX; ++x) {
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
                // Rooms in neither list must have look 22, so a look given to a wrong room fails
                // too. The lists are not symmetrical: on floors 1 and 2 the closed corner (7, 6)
                // has look 20, but the closed corner (1, 6) has 22.
                EXPECT_EQ(Room(x, y).Look, l21.count({x, y}) ? 21 : l20.count({x, y}) ? 20 : 22);
                EXPECT_EQ(Room(x, y).Layer[2], layer.count({x, y}) ? "ZI-sinI8.vbg" : "ZI-sinI7.vbg");
            }
    }
}

// One flag drives two rooms in opposite ways: at 0 the switch tile is there and the pit is shut,
// at 1 the tile is gone and the pit is open. The floor is built again for each value because the
// rooms take the flag up while being built.
TEST_F(WindTempleMap, Floor3SwitchTileAndPitFollowFlag118) {
    for (int16_t flag : {0, 1}) {
        SCOPED_TRACE(flag);
        hensu::StoryFlags[118] = flag;
        BuildFloor(29);
        const RoomRecord& sw = Room(2, 1);
        EXPECT_EQ(sw.ArenaLock, 1);
        // With the switch tile gone, index 1 holds another tile, so several fields together tell
        // which one it is. Comparing the result with the flag checks presence and absence in one
        // line.
        EXPECT_EQ(sw.TileLeft[1] == 390 && sw.TileX[1] == 420 && sw.TileY[1] == 264, flag == 0);
        EXPECT_EQ(sw.BackTiles, flag == 0 ? 4 : 3);
        const RoomRecord& pit = Room(3, 1);
        EXPECT_EQ(pit.PitDepth, flag == 1 ? -300 : 0);
        EXPECT_EQ(HeightIn(pit, 50, 30), flag == 1 ? -600 : 0);
        EXPECT_EQ(pit.TileLeft[1] == 800 && pit.TileX[1] == 450, flag == 1);
    }
    // The flag is cleared first to show that floor 2's pit does not depend on it. The heights mark
    // the pit's edge: column 45 is inside at -600, column 44 is still floor at 0.
    hensu::StoryFlags[118] = 0;
    BuildFloor(28);  // floor 2's pit is there on every build
    EXPECT_EQ(Room(4, 6).PitDepth, -300);
    EXPECT_EQ(HeightIn(Room(4, 6), 45, 20), -600);
    EXPECT_EQ(HeightIn(Room(4, 6), 57, 41), -600);
    EXPECT_EQ(HeightIn(Room(4, 6), 44, 30), 0);
    EXPECT_EQ(Room(4, 6).Look, 22);
}

// The staff depends on flag 97 and not on the saved floor. The first pass removes it and saves,
// and the second build must still put it back; only the flag keeps it away.
TEST_F(WindTempleMap, LightStaffLiesUntilTaken) {
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        BuildFloor(29);
        const RoomRecord& r = Room(3, 4);
        EXPECT_EQ(r.ItemClass, 17);
        EXPECT_EQ(r.ItemNumber, 5);
        EXPECT_EQ(r.ItemX, 440);
        EXPECT_EQ(r.ItemY, 300);
        EXPECT_EQ(r.ItemFlag, 97);
        RoomGrid[3][4].ItemClass = 0;
        ASSERT_TRUE(FILELOAD::SaveMapFile("MP29"));
    }
    hensu::StoryFlags[97] = 1;
    BuildFloor(29);
    EXPECT_EQ(Room(3, 4).ItemClass, 0);
}

// The two flags act separately: 76 decides only whether the event starts by itself, while 73
// changes the boss, its escort and the delay. The four cases cover each combination.
TEST_F(WindTempleMap, GuardianRoomByFlags76And73) {
    struct Case {
        int16_t seen, late;
        int16_t autoEvent, boss, delay, escort;
    };
    const Case cases[] = {{0, 0, 1, 19, 500, 17}, {1, 0, 0, 19, 500, 17}, {1, 1, 0, 24, 10, 23}, {0, 1, 1, 24, 10, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag 76 " << c.seen << " flag 73 " << c.late);
        hensu::StoryFlags[76] = c.seen;
        hensu::StoryFlags[73] = c.late;
        // A leftover value is planted so that the reset to 0 under flag 73 can be seen. Without
        // that flag the timer is not checked.
        RoomGrid[2][2].RespawnTimer = 99;
        BuildFloor(32);
        const RoomRecord& r = Room(2, 2);
        EXPECT_EQ(r.AutoEvent, c.autoEvent);
        EXPECT_EQ(r.BossType, c.boss);
        EXPECT_EQ(r.RespawnDelay, c.delay);
        EXPECT_EQ(r.MaxEnemies, 3);
        EXPECT_EQ(r.EnemyRefill, 3);
        EXPECT_EQ(r.EncounterCount, 1);
        EXPECT_EQ(r.EncounterType[1], c.escort);
        EXPECT_EQ(r.EncounterPercent[1], 101);
        if (c.late) {
            EXPECT_EQ(r.RespawnTimer, 0);
        }
    }
    // the pedestal room and the griffon rooms
    const RoomRecord& pedestal = Room(2, 1);
    // The pedestal room is read from the floor built for the last case above, so floor 6 must not
    // be replaced before these checks.
    EXPECT_EQ(pedestal.OutdoorLight, 2);
    EXPECT_EQ(pedestal.MaxEnemies, 0);
    EXPECT_EQ(pedestal.PropLayer[1], 1);
    EXPECT_EQ((std::array<int16_t, 7>{pedestal.PropLeft[1], pedestal.PropTop[1], pedestal.PropRight[1],
                                      pedestal.PropBottom[1], pedestal.PropX[1], pedestal.PropDepth[1],
                                      pedestal.PropDrawY[1]}),
              (std::array<int16_t, 7>{570, 280, 770, 449, 420, 233, 183}));
    EXPECT_EQ(HeightIn(pedestal, 50, 30), 1000);
    for (int16_t map : {30, 31}) {
        BuildFloor(map);
        const RoomRecord& g = Room(2, 2);
        EXPECT_EQ((std::array<int16_t, 5>{g.BossType, g.MaxEnemies, g.EnemyRefill, g.RespawnDelay, g.ArenaLock}),
                  (std::array<int16_t, 5>{15, 1, 1, 10, 1}))
            << map;
    }
    BuildFloor(27);
    EXPECT_EQ(Room(1, 4).AutoEvent, 1);
}

// Floors 4 to 6 draw one skeleton of each pair per room; the lower floors
// keep their fixed rows.
TEST_F(WindTempleMap, UpperFloorsDrawTheirSkeletonsPerRoom) {
    // A roll of 0.25 must pick the first of each pair, types 3, 5 and 7, and 0.75 the second,
    // types 4, 6 and 8.
    for (float roll : {0.25f, 0.75f}) {
        rnd = [roll] { return roll; };
        const int16_t pick = roll < 0.5f ? 0 : 1;
        for (int16_t map : {30, 31, 32}) {
            SCOPED_TRACE(testing::Message() << map << " roll " << roll);
            BuildFloor(map);
            const RoomRecord& r = Room(1, 2);
            EXPECT_EQ(r.EncounterCount, 8);
            EXPECT_EQ((std::array<int16_t, 3>{r.EncounterType[3], r.EncounterType[4], r.EncounterType[5]}),
                      (std::array<int16_t, 3>{static_cast<int16_t>(3 + pick), static_cast<int16_t>(5 + pick),
                                              static_cast<int16_t>(7 + pick)}));
            EXPECT_EQ(r.EncounterType[8], 16);
        }
    }
    // The roll is still 0.75 here, and floor 1 keeps its own nine rows regardless.
    BuildFloor(27);
    EXPECT_EQ(Room(2, 2).EncounterCount, 9);
    EXPECT_EQ(Room(2, 2).EncounterType[9], 9);
    EXPECT_EQ(Room(2, 2).EncounterPercent[9], 10);
    EXPECT_EQ(Room(2, 2).RespawnDelay, 13);
}

// Saving each floor is what makes the later build of floor 2 a rebuild. The leader's level has
// gone from 11 to 30 by then, but the level of 15 stored with the floor must win.
TEST_F(WindTempleMap, MapLevelByFloorKeptLaterWithItsFirstBuildItems) {
    LeaderLevel(11);
    for (int16_t map : {27, 28, 29, 30, 31, 32}) {
        SCOPED_TRACE(map);
        BuildFloor(map);
        EXPECT_EQ(modMAP::MapLevel, map == 27 ? 16 : 15);
        ASSERT_TRUE(FILELOAD::SaveMapFile("MP" + std::to_string(map)));
    }
    LeaderLevel(30);
    BuildFloor(28);
    EXPECT_EQ(modMAP::MapLevel, 15) << "the stored level is kept";
}

TEST_F(WindTempleMap, FirstBuildItemsOnceAndRecordBooksAlways) {
    struct Item {
        int16_t map, x, y, itemClass, number;
    };
    const Item items[] = {{27, 7, 3, 17, 17}, {27, 7, 4, 17, 16}, {28, 2, 3, 17, 14}, {28, 4, 1, 14, 19},
                          {28, 4, 3, 15, 6},  {28, 4, 4, 15, 4},  {28, 4, 5, 15, 5},  {30, 2, 2, 15, 7},
                          {31, 2, 2, 15, 8}};
    const Item books[] = {{27, 1, 4, 18, 6}, {28, 6, 4, 18, 6}, {29, 3, 3, 18, 6}};
    // Floors with several items are built again for each one. For the second item of floor 2 the
    // build already starts from the file saved after the first was taken, so this also shows that
    // the items not yet taken survive saving.
    for (const Item& i : items) {
        SCOPED_TRACE(testing::Message() << i.map << " (" << i.x << "," << i.y << ")");
        BuildFloor(i.map);
        EXPECT_EQ(Room(i.x, i.y).ItemClass, i.itemClass);
        EXPECT_EQ(Room(i.x, i.y).ItemNumber, i.number);
        RoomGrid[i.x][i.y].ItemClass = 0;  // taken
        ASSERT_TRUE(FILELOAD::SaveMapFile("MP" + std::to_string(i.map)));
        BuildFloor(i.map);
        EXPECT_EQ(Room(i.x, i.y).ItemClass, 0) << "placed on the first build only";
    }
    for (const Item& b : books) {
        SCOPED_TRACE(testing::Message() << "book " << b.map);
        BuildFloor(b.map);
        EXPECT_EQ(Room(b.x, b.y).ItemClass, b.itemClass);
        EXPECT_EQ(Room(b.x, b.y).ItemNumber, b.number);
        EXPECT_EQ(Room(b.x, b.y).MaxEnemies, 0);
    }
    // This item was taken and saved in the loop above, yet its place remains in the record; only
    // the class was set to 0.
    BuildFloor(27);
    EXPECT_EQ(Room(7, 3).ItemX, 512);
    EXPECT_EQ(Room(7, 3).ItemY, 300);
    EXPECT_EQ(Room(7, 3).ItemPending, 0);
}

// Every row of the floors' leave table, from the real floors: the party
// lands in the room it names, at its place; a pit keeps room and place.
TEST_F(WindTempleMap, LeaveTableRowsReachTheRealFloors) {
    struct Case {
        int16_t map, x, y, toMap, toX, toY;
        float ax, ay;  // -1: the place kept
    };
    // clang-format off
    const Case cases[] = {
        {27, 3, 2, 28, 2, 2, 830, 240}, {27, 4, 3, 28, 3, 3, 830, 240}, {27, 4, 4, 28, 5, 4, 230, 240},
        {27, 3, 5, 28, 2, 5, 830, 240}, {28, 2, 2, 27, 3, 2, 230, 240}, {28, 3, 3, 27, 4, 3, 230, 240},
        {28, 5, 3, 29, 5, 2, 230, 240}, {28, 5, 4, 27, 4, 4, 830, 240}, {28, 1, 5, 29, 2, 4, 230, 240},
        {28, 2, 5, 27, 3, 5, 230, 240}, {28, 4, 6, 27, 4, 6, -1, -1},   {29, 2, 4, 28, 1, 5, 830, 240},
        {29, 5, 2, 28, 5, 3, 830, 240}, {29, 3, 2, 30, 1, 1, 830, 240}, {29, 3, 1, 28, 4, 2, -1, -1},
        {30, 1, 1, 29, 3, 2, 230, 240}, {30, 2, 1, 31, 1, 1, 830, 240}, {31, 1, 1, 30, 2, 1, 230, 240},
        {31, 2, 1, 32, 1, 1, 830, 240}, {32, 1, 1, 31, 2, 1, 230, 240},
    };
    // clang-format on
    hensu::StoryFlags[118] = 1;
    // Flag 118 has to be set before the builds, or room (3, 1) of floor 3 would have no pit to
    // leave by.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " (" << c.x << "," << c.y << ")");
        BuildFloor(c.map);
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        const RoomRecord& from = modMAP::CurrentRoom();
        // Checked before LeaveRoom, since afterwards the grid holds the destination floor. Stairs
        // up show in ExitGround, stairs down and pits in PitDepth.
        EXPECT_TRUE(from.ExitGround != 0 || from.PitDepth != 0) << "the room is left by its stairs or pit";
        // The starting place differs from the landing places in the table, so a kept place cannot
        // be mistaken for a stairs landing.
        ActorSlots::ActorX[1] = 512;
        ActorSlots::ActorY[1] = 300;
        int16_t direction = 0;
        modMAP::LeaveRoom(direction);
        EXPECT_EQ(modMAP::GetMapNumber(), c.toMap);
        EXPECT_EQ(modMAP::RoomX, c.toX);
        EXPECT_EQ(modMAP::RoomY, c.toY);
        EXPECT_EQ(ActorSlots::ActorX[1], c.ax < 0 ? 512.0f : c.ax);
        EXPECT_EQ(ActorSlots::ActorY[1], c.ay < 0 ? 300.0f : c.ay);
    }
}

// Leaving floor 1's entrance by its left side, in any direction, reaches
// the garden's last room.
TEST_F(WindTempleMap, EntranceLeadsToTheGarden) {
    // The floor is built again on each pass because the previous one ended in the garden. Room (1,
    // 4) is "1120", and its left exit of code 2 is the one that leaves the temple.
    for (int16_t direction : {0, 2, 4}) {
        SCOPED_TRACE(direction);
        BuildFloor(27);
        modMAP::RoomX = 1;
        modMAP::RoomY = 4;
        int16_t d = direction;
        modMAP::LeaveRoom(d);
        EXPECT_EQ(modMAP::MapName, "風神殿外庭");
        EXPECT_EQ(modMAP::RoomX, 15);
        EXPECT_EQ(modMAP::RoomY, 1);
        EXPECT_EQ(ActorSlots::ActorX[1], 830.0f);
        EXPECT_EQ(ActorSlots::ActorY[1], 260.0f);
    }
}

}  // namespace
