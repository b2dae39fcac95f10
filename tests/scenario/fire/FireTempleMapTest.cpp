// The fire temple built as tables: exits matched and reachable, the only way
// out at the entrance, the wasteland and back; looks, hazards and enemies by
// column; the special rooms by the story; the pools as data within their
// halls' floors; the pool, hall, bridgehead and bridge builders by their
// pieces; the enemy level and the first build's items.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "scenario/common/RoomWays.h"
#include "scenario/fire/dataMAP_HI.h"
#include "scenario/outer/OuterMapFixture.h"
#include "support/Headless.h"

namespace {

using modMAP::RoomGrid;
using modMAP::RoomRecord;

// Builds the fire temple and compares the global room grid with the plan, and also runs single
// builders on one blank room. Build() fills the grid under the story flags and saved state of the
// moment, so tests set those first and read rooms afterwards. The builder tests go through Fresh,
// which points the build cursor at a room and clears the floor flag that PlaceBlock and BuildRoom
// share. Tiles and height boxes count from 1, and their order in a room shows the order of the
// builder calls.
class FireTempleMap : public outertest::OuterMapTest {
protected:
    // 22 is the map's number; its state file, saved by the enemy level test, is MP22.
    FireTempleMap() : OuterMapTest(22) {}
    // A fresh room at the build cursor for one builder call.
    static RoomRecord& Fresh(int16_t x, int16_t y) {
        // The builders take no room argument and write where the cursor points, so it is set
        // before anything else. The blank record makes the counts start at 0, and the flag at 0
        // means no floor is laid yet. The returned reference is to the grid's own record: a second
        // call for the same room wipes what the first one returned.
        modMAP::BuildCursorX = x;
        modMAP::BuildCursorY = y;
        RoomGrid[x][y] = RoomRecord{};
        modMAP::BeginRoomBuild();
        dataMAP_HI::FloorBoxDone = 0;
        return RoomGrid[x][y];
    }
};

// A pool is known by the corner of its source picture: left 120 with top 125 for the small one,
// top 215 for the large one, as PlaceBlock sets them.
bool IsPool(const RoomRecord& r, int i, int top) { return r.TileLeft[i] == 120 && r.TileTop[i] == top; }

// ---- the plan ----

TEST_F(FireTempleMap, ExitsAreMatchedAndEveryRoomIsReachableFromTheEntrance) {
    Build();
    EXPECT_EQ(modMAP::MapMaxX, 13);
    EXPECT_EQ(modMAP::MapMaxY, 9);
    EXPECT_EQ(modMAP::MapName, "炎神殿");
    for (int x = 1; x <= 13; ++x)
        for (int y = 1; y <= 9; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            // Each way names an exit and the neighbour's opposite one through member pointers, so
            // one loop body covers all the sides.
            for (const maptest::Way& w : maptest::kWays) {
                const int nx = x + w.dx, ny = y + w.dy;
                // The value 2 leads to another map and has no neighbour in the grid to match, so
                // this side is left out of the pairing.
                if (x == 1 && y == 5 && w.dx == -1) {
                    EXPECT_EQ(r.*w.exit, 2) << "the way out";
                    continue;
                }
                EXPECT_NE(r.*w.exit, 2);
                if (r.*w.exit != 1) continue;
                // Has to stop the test, since the next step reads the neighbour's record by these
                // indexes.
                ASSERT_TRUE(nx >= 1 && nx <= 13 && ny >= 1 && ny <= 9);
                EXPECT_EQ(Room(nx, ny).*w.back, 1) << "met by one back";
            }
        }
    // Matched exits alone could still leave a closed group of rooms. The walk from the entrance
    // has to find all 13 x 9 = 117.
    EXPECT_EQ(maptest::ReachableFrom(1, 5).size(), 13u * 9u);
    // a few rows of the plan
    struct Exits {
        int x, y;
        int16_t up, down, left, right;
    };
    for (const Exits& e : {Exits{1, 1, 0, 1, 0, 1}, Exits{10, 2, 1, 1, 1, 1}, Exits{13, 4, 0, 0, 1, 0},
                           Exits{9, 6, 1, 0, 0, 0}, Exits{5, 2, 1, 0, 1, 0}, Exits{10, 8, 1, 1, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "room (" << e.x << "," << e.y << ")");
        const RoomRecord& r = Room(e.x, e.y);
        EXPECT_EQ((std::array<int16_t, 4>{r.ExitUp, r.ExitDown, r.ExitLeft, r.ExitRight}),
                  (std::array<int16_t, 4>{e.up, e.down, e.left, e.right}));
    }
}

TEST_F(FireTempleMap, LooksHazardsAndEnemiesByColumn) {
    Build();
    struct Case {
        int x, y;
        int16_t look;
        const char *backdrop, *layer;
        int16_t depth, interval, maxEnemies, refill, count;
        std::array<int16_t, 4> firstTypes;
    };
    // The rows follow the columns: hazard interval 3 up to column 9 and 0 from column 10 on, and
    // the number of encounter types grows from 4 over 8 to 10.
    const Case cases[] = {
        {2, 3, 26, "ZI-sinI10.vbg", "SH-sin10.vbn", -2, 3, 3, 3, 4, {1, 2, 11, 12}},
        {4, 4, 26, "ZI-sinI10.vbg", "SH-sin10.vbn", -2, 3, 3, 3, 8, {11, 12, 3, 4}},
        {7, 5, 26, "ZI-sinI10.vbg", "SH-sin10.vbn", -2, 3, 3, 4, 10, {11, 12, 3, 4}},
        {9, 1, 26, "ZI-sinI10.vbg", "SH-sin10.vbn", -2, 3, 4, 4, 10, {11, 12, 3, 4}},
        {10, 2, 26, "ZI-sinI11.vbg", "SH-sin10.vbn", -4, 0, 4, 4, 10, {11, 12, 3, 4}},
        {12, 8, 25, "ZI-sinI9.vbg", "SH-sin9.vbn", -180, 0, 4, 4, 10, {11, 12, 3, 4}},
        {13, 2, 25, "ZI-sinI9.vbg", "SH-sin9.vbn", -180, 0, 4, 4, 10, {11, 12, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ")");
        const RoomRecord& r = Room(c.x, c.y);
        EXPECT_EQ(r.Look, c.look);
        EXPECT_EQ(r.Backdrop, c.backdrop);
        EXPECT_EQ(r.Layer[1], c.layer);
        EXPECT_EQ(r.HazardDepth, c.depth);
        EXPECT_EQ(r.HazardInterval, c.interval);
        EXPECT_EQ(r.MaxEnemies, c.maxEnemies);
        EXPECT_EQ(r.EnemyRefill, c.refill);
        EXPECT_EQ(r.EncounterCount, c.count);
        EXPECT_EQ(r.RespawnDelay, 15);
        EXPECT_EQ((std::array<int16_t, 4>{r.EncounterType[1], r.EncounterType[2], r.EncounterType[3],
                                          r.EncounterType[4]}),
                  c.firstTypes);
        EXPECT_EQ(r.Title, "炎の神殿");
        EXPECT_EQ(r.Bgm, "sinHI");
        EXPECT_EQ(r.WaterLevel, -130);
        EXPECT_EQ(r.LabelY, 144);
        EXPECT_EQ(r.Exists, 1);
    }
    // Encounter lists are read from 1, so index 10 is the last of this room's ten types.
    EXPECT_EQ(Room(7, 5).EncounterType[10], 10);
    EXPECT_EQ(Room(7, 5).EncounterPercent[9], 15);
    EXPECT_EQ(Room(5, 5).EncounterPercent[2], 5);
    EXPECT_EQ(Room(2, 2).EncounterPercent[3], 30);
    // These rooms hold a single enemy: one type, 14, at 100 percent, with the limit and the refill
    // both at 1.
    for (auto [x, y] : {std::pair{11, 1}, {11, 2}, {11, 3}, {10, 4}, {10, 5}, {10, 6}, {11, 7}, {11, 8}, {11, 9}}) {
        SCOPED_TRACE(testing::Message() << "salamander room (" << x << "," << y << ")");
        const RoomRecord& r = Room(x, y);
        EXPECT_EQ((std::array<int16_t, 5>{r.MaxEnemies, r.EnemyRefill, r.EncounterCount, r.EncounterType[1],
                                          r.EncounterPercent[1]}),
                  (std::array<int16_t, 5>{1, 1, 1, 14, 100}));
    }
}

TEST_F(FireTempleMap, SpecialRoomsByTheStory) {
    struct Case {
        int16_t flag73, flag74;
        int16_t autoEvent, delay, boss, attendant;
    };
    // The two flags act independently. Flag 74 decides only whether the entry event is armed, at
    // 0; flag 73 at 1 or 2 changes boss and attendant from 18 and 17 to 24 and 23 and shortens the
    // delay from 500 to 15.
    for (const Case& c : {Case{0, 0, 1, 500, 18, 17}, Case{0, 1, 0, 500, 18, 17}, Case{1, 0, 1, 15, 24, 23},
                          Case{2, 1, 0, 15, 24, 23}}) {
        SCOPED_TRACE(testing::Message() << "flags 73 " << c.flag73 << " 74 " << c.flag74);
        // Set before building, because the results are written into the room record during the
        // build.
        hensu::StoryFlags[73] = c.flag73;
        hensu::StoryFlags[74] = c.flag74;
        Build();
        const RoomRecord& g = Room(12, 5);
        EXPECT_EQ(g.AutoEvent, c.autoEvent);
        EXPECT_EQ(g.RespawnDelay, c.delay);
        EXPECT_EQ(g.BossType, c.boss);
        EXPECT_EQ(g.EncounterType[1], c.attendant);
        EXPECT_EQ(g.EncounterPercent[1], 101);
        EXPECT_EQ((std::array<int16_t, 3>{g.MaxEnemies, g.EnemyRefill, g.EncounterCount}),
                  (std::array<int16_t, 3>{3, 3, 1}));
    }
    // Both rooms are read from the loop's last build, made with flag 73 at 2 and flag 74 at 1.
    const RoomRecord &e = Room(1, 5), &p = Room(13, 5);
    EXPECT_EQ((std::array<int16_t, 4>{e.AutoEvent, e.OutdoorLight, e.MaxEnemies, e.EnemyRefill}),
              (std::array<int16_t, 4>{1, 1, 0, 0}));
    EXPECT_EQ(e.BackTiles, 1) << "only the back wall's middle: the left side stays open";
    EXPECT_EQ(e.HeightBoxes, 3) << "floor, back and front walls: no pools, no doorway, no side wall";
    EXPECT_EQ((std::array<int16_t, 3>{p.OutdoorLight, p.MaxEnemies, p.EnemyRefill}), (std::array<int16_t, 3>{2, 0, 0}));
    EXPECT_EQ(p.PropLayer[3], 1);
    EXPECT_EQ((std::array<int16_t, 7>{p.PropLeft[3], p.PropTop[3], p.PropRight[3], p.PropBottom[3], p.PropX[3],
                                      p.PropDepth[3], p.PropDrawY[3]}),
              (std::array<int16_t, 7>{700, 750, 900, 925, 270, 213, 133}));
    // Boxes count from 1, so the count is also the index of the last one added. At ten pixels a
    // cell it covers x 250 to 470, and the prop above starts at 270 within it.
    EXPECT_EQ(p.HeightBox[p.HeightBoxes], (modMAP::HeightBoxRecord{25, 18, 47, 30, 1000}));
    for (auto [x, y] : {std::pair{1, 5}, {8, 2}, {9, 6}, {9, 8}}) {
        SCOPED_TRACE(testing::Message() << "record book (" << x << "," << y << ")");
        EXPECT_EQ(Room(x, y).ItemClass, 18);
        EXPECT_EQ(Room(x, y).ItemNumber, 6);
        EXPECT_EQ(Room(x, y).MaxEnemies, 0);
    }
}

TEST_F(FireTempleMap, FirstBuildItemsAndTheEnemyLevel) {
    Build();  // the first, without a state file
    struct Item {
        int x, y;
        int16_t itemClass, number, pending, ix, iy;
    };
    // Class 15 items are marked pending and have no place to check, shown by -1; the others are
    // not pending and come with their place.
    const Item items[] = {
        {6, 1, 15, 1, 1, -1, -1},  {1, 7, 15, 1, 1, -1, -1},  {1, 8, 15, 1, 1, -1, -1},  {3, 9, 15, 1, 1, -1, -1},
        {6, 4, 15, 2, 1, -1, -1},  {5, 4, 15, 2, 1, -1, -1},  {7, 7, 15, 2, 1, -1, -1},  {2, 2, 15, 3, 1, -1, -1},
        {7, 1, 15, 3, 1, -1, -1},  {9, 4, 17, 13, 0, 510, 280}, {6, 9, 17, 14, 0, 510, 280},
        {1, 2, 17, 17, 0, 510, 280}, {13, 1, 2, 7, 0, 300, 230}, {13, 2, 1, 6, 0, 300, 240},
        {13, 3, 14, 16, 0, 300, 230}, {13, 7, 17, 15, 0, 300, 230}, {13, 8, 17, 6, 0, 300, 240},
        {13, 9, 3, 6, 0, 300, 230},
    };
    for (const Item& i : items) {
        SCOPED_TRACE(testing::Message() << "room (" << i.x << "," << i.y << ")");
        const RoomRecord& r = Room(i.x, i.y);
        EXPECT_EQ(r.ItemClass, i.itemClass);
        EXPECT_EQ(r.ItemNumber, i.number);
        EXPECT_EQ(r.ItemPending, i.pending);
        if (i.ix >= 0) {
            EXPECT_EQ(r.ItemX, i.ix);
            EXPECT_EQ(r.ItemY, i.iy);
        }
    }
    // later builds: the level by what the state file brought back
    struct Case {
        int16_t stored, level, expected;
        bool items;
    };
    // The new levels fit the leader's level plus 10 with a floor of 30: 19 gives 30, 21 gives 31,
    // 25 gives 35. A stored -1 is worked out anew in the same way, 12 giving 30, while a stored 32
    // stays although the leader is at 40. The cases without a state file come first, because the
    // file a later case saves would otherwise be there for them.
    for (const Case& c : {Case{0, 19, 30, true}, Case{0, 21, 31, true}, Case{0, 25, 35, true},
                          Case{-1, 12, 30, false}, Case{32, 40, 32, false}}) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " level " << c.level);
        hensu::ResetGameState();
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        // Blanked before saving, so the file carries no items over from the build before; a room
        // that then shows an item got it from the new build.
        for (auto& column : RoomGrid)
            for (RoomRecord& r : column) r = RoomRecord{};
        LeaderLevel(c.level);
        // Must be set before the save, as the file is what carries the level into the build.
        modMAP::MapLevel = c.stored;
        if (c.stored != 0) {
            ASSERT_TRUE(FILELOAD::SaveMapFile("MP22"));  // the level comes back with the state
        }
        Build();
        EXPECT_EQ(modMAP::MapLevel, c.expected);
        // Items are laid out only when no state came back; after a save the blank rooms stay
        // without them.
        EXPECT_EQ(Room(6, 1).ItemClass, c.items ? 15 : 0);
        EXPECT_EQ(Room(13, 8).ItemNumber, c.items ? 6 : 0);
    }
}

TEST_F(FireTempleMap, TheEntranceAndTheWastelandLeadToEachOther) {
    // Puts a small wasteland in place of map 8, so the test does not depend on that map's own
    // tables. The way right out of (10, 8) must be 2, or the walk back would not leave the map.
    modMAP::ReplaceMapModule(8, {nullptr, [] {
                                     modMAP::MapMaxX = 10;
                                     modMAP::MapMaxY = 10;
                                     modMAP::MapName = "荒地";
                                     RoomGrid[10][8].ExitRight = 2;
                                 },
                                 nullptr, nullptr});
    Build();
    modMAP::RoomX = 1;
    modMAP::RoomY = 5;
    // Direction 2 uses the left exit and 4 the right one. The leader arrives near the side he
    // comes in by: at x 830 in the wasleland's last column, and at 230 back in the temple.
    int16_t direction = 2;  // left
    modMAP::LeaveRoom(direction);
    EXPECT_EQ(modMAP::RoomX, 10);
    EXPECT_EQ(modMAP::RoomY, 8);
    EXPECT_EQ(ActorSlots::ActorX[1], 830.0f);
    EXPECT_EQ(ActorSlots::ActorY[1], 240.0f);
    direction = 4;
    modMAP::LeaveRoom(direction);
    EXPECT_EQ(modMAP::MapName, "炎神殿");
    EXPECT_EQ(modMAP::RoomX, 1);
    EXPECT_EQ(modMAP::RoomY, 5);
    EXPECT_EQ(ActorSlots::ActorX[1], 230.0f);
    EXPECT_EQ(ActorSlots::ActorY[1], 240.0f);
}

// ---- the pools ----

TEST_F(FireTempleMap, PoolsAreDataWithinTheirHallsFloors) {
    Build();
    // Both counters run over the whole map, while the one declared inside the loop starts again
    // for each room.
    int small = 0, large = 0;
    for (int x = 1; x <= 13; ++x)
        for (int y = 1; y <= 9; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            // The most a room may use: 14 tiles, back and front together, and 16 height boxes.
            // Both limits are reached, by (5, 2) with 11 + 3 tiles and by (10, 8) with 16 boxes,
            // so another piece there would break them.
            EXPECT_LE(r.BackTiles + r.FrontTiles, 14);
            EXPECT_LE(r.HeightBoxes, 16);
            int pools = 0;
            for (int i = 1; i <= r.BackTiles; ++i) {
                if (IsPool(r, i, 125)) ++small, ++pools;
                if (IsPool(r, i, 215)) ++large, ++pools;
            }
            // Columns 10 to 13 and the entrance have no pools; the other 80 rooms must have at
            // least one.
            if (x >= 10 || (x == 1 && y == 5)) {
                EXPECT_EQ(pools, 0);
                continue;
            }
            EXPECT_GE(pools, 1);
            EXPECT_LE(pools, 10);
            // the pools' boxes follow the floor box and lie inside the walls
            EXPECT_EQ(r.HeightBox[1], (modMAP::HeightBoxRecord{0, 0, 104, 48, 0}));
            // The first pool lays the floor as box 1 and each pool adds one box, all before the
            // walls, so the pools take boxes 2 to pools + 1.
            for (int b = 2; b <= pools + 1; ++b) {
                const modMAP::HeightBoxRecord& h = r.HeightBox[b];
                EXPECT_EQ(h.BoxHeight, -10);
                // The wall boxes end at 8 on the left and at 12 at the back, so 9 and 13 are the
                // first cells a pool may touch.
                EXPECT_GE(h.BoxX0, 9);
                EXPECT_LE(h.BoxX1, 93);
                EXPECT_GE(h.BoxY0, 13);
                EXPECT_LE(h.BoxY1, 41);
            }
        }
    // Fixed totals: a single pool added, removed or changed in size fails here even if it fits its
    // room.
    EXPECT_EQ(small, 193);
    EXPECT_EQ(large, 207);
    EXPECT_EQ(Room(5, 2).BackTiles + Room(5, 2).FrontTiles, 14);
}

TEST_F(FireTempleMap, PlaceBlockByKind) {
    struct Case {
        int16_t kind;
        int16_t tiles;
        std::array<int16_t, 6> tile;  // left, top, right, bottom, x, y
        modMAP::HeightBoxRecord box;
    };
    // Traced for the cell (40, 23) at ten pixels a cell: the small picture is 180 x 90, so it
    // starts at 400 - 90 = 310 and 230 - 45 = 185, and its box reaches from 36 to 44 and from 21
    // to 26. The large one is 100 high and starts at 230 - 50 = 180, with a box one cell larger on
    // the top, right and bottom.
    const Case cases[] = {
        {0, 1, {120, 125, 300, 215, 310, 185}, {36, 21, 44, 26, -10}},
        {1, 1, {120, 215, 300, 315, 310, 180}, {36, 20, 45, 27, -10}},
        {2, 0, {}, {}},
        {-1, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RoomRecord& r = Fresh(3, 3);
        dataMAP_HI::PlaceBlock(c.kind, 40, 23);
        // The floor is laid even for the kinds that place nothing: 2 and -1 end with one box, no
        // tile and the flag at -1.
        EXPECT_EQ(dataMAP_HI::FloorBoxDone, -1);
        EXPECT_EQ(r.BackTiles, c.tiles);
        EXPECT_EQ(r.HeightBoxes, c.tiles + 1);
        EXPECT_EQ(r.HeightBox[1], (modMAP::HeightBoxRecord{0, 0, 104, 48, 0}));
        if (c.tiles == 0) continue;
        EXPECT_EQ((std::array<int16_t, 6>{r.TileLeft[1], r.TileTop[1], r.TileRight[1], r.TileBottom[1], r.TileX[1],
                                          r.TileY[1]}),
                  c.tile);
        EXPECT_EQ(r.HeightBox[2], c.box);
        // The second call finds the flag at -1 and adds only its pool: floor, pool, pool.
        dataMAP_HI::PlaceBlock(c.kind, 40, 23);
        EXPECT_EQ(r.HeightBoxes, 3) << "the floor only once";
    }
}

// ---- the builders ----

TEST_F(FireTempleMap, HallsBridgeheadsAndBridgesByTheirPieces) {
    Build();
    struct Case {
        int x, y;
        int16_t back, front, boxes;
        int16_t props;
    };
    const Case cases[] = {
        {1, 1, 3, 2, 6, 0},   // a pool, the back wall's middle, the left wall
        {2, 1, 5, 3, 7, 0},   // four pools and the back wall's middle; the front closed
        {5, 2, 11, 3, 15, 0},
        {10, 5, 0, 2, 15, 2},
        {10, 8, 1, 2, 16, 2},  // its left side closed
        {11, 4, 3, 0, 4, 2},  // whole
        {11, 2, 3, 0, 7, 2},  // broken
        {13, 6, 2, 0, 7, 2},  // the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ")");
        const RoomRecord& r = Room(c.x, c.y);
        EXPECT_EQ(r.BackTiles, c.back);
        EXPECT_EQ(r.FrontTiles, c.front);
        EXPECT_EQ(r.HeightBoxes, c.boxes);
        int props = 0;
        // A used prop slot has a layer other than 0; the comparison adds 1 for each of those among
        // slots 1 to 5.
        for (int i = 1; i <= 5; ++i) props += r.PropLayer[i] != 0;
        EXPECT_EQ(props, c.props);
    }
    const RoomRecord& hall = Room(1, 1);
    // The pool lies at cell (70, 23): 700 - 90 = 610 and 230 - 45 = 185, with its box from 66 to
    // 74.
    EXPECT_EQ(hall.TileX[1], 610);
    EXPECT_EQ(hall.TileY[1], 185);
    EXPECT_EQ(hall.HeightBox[2], (modMAP::HeightBoxRecord{66, 21, 74, 26, -10}));
    EXPECT_EQ(hall.HeightBox[5], (modMAP::HeightBoxRecord{35, 42, 65, 48, 0})) << "the front doorway";
    EXPECT_EQ(hall.HeightBox[6], (modMAP::HeightBoxRecord{0, 0, 8, 48, 1000}));
    const RoomRecord& broken = Room(11, 2);
    EXPECT_EQ((std::array<int16_t, 3>{broken.TileX[1], broken.TileX[2], broken.TileX[3]}),
              (std::array<int16_t, 3>{180, 380, 720}));
    // Box 5 is the gap, cells 48 to 70 at height -300; the last of the three pieces starts at 720,
    // beyond it.
    EXPECT_EQ(broken.HeightBox[5], (modMAP::HeightBoxRecord{48, 17, 70, 25, -300}));
    EXPECT_EQ(Room(13, 6).PropRight[1], 512);
    EXPECT_EQ(Room(12, 5).TileX[2], 450);
    EXPECT_EQ(Room(10, 8).HeightBox[16], (modMAP::HeightBoxRecord{0, 0, 8, 48, 1000})) << "its left side closed";
}

// The hall builder lays the floor itself only when no pool did, and leaves
// the flag at 0 for the next room.
TEST_F(FireTempleMap, TheHallBuilderAndTheFloorFlag) {
    RoomRecord& r = Fresh(4, 4);
    // No pool came before, so the builder sees the flag at 0 and lays the floor itself, the first
    // of the five boxes.
    dataMAP_HI::BuildRoom(1, 1, 1, 1);
    EXPECT_EQ(r.HeightBoxes, 5) << "floor, walls, both doorways";
    EXPECT_EQ(dataMAP_HI::FloorBoxDone, 0);
    RoomRecord& p = Fresh(4, 4);
    // The pool lays the floor first, so the hall builder starts with the back wall as box 3. The
    // total is the five from before plus the pool's.
    dataMAP_HI::PlaceBlock(0, 50, 30);
    dataMAP_HI::BuildRoom(1, 1, 1, 1);
    EXPECT_EQ(p.HeightBoxes, 6);
    EXPECT_EQ(p.HeightBox[3], (modMAP::HeightBoxRecord{0, 0, 104, 12, 1000}));
    // Back at 0 after a hall with pools as well; if it stayed at -1, the next hall without a pool
    // would get no floor.
    EXPECT_EQ(dataMAP_HI::FloorBoxDone, 0);
    RoomRecord& b = Fresh(12, 4);
    // Set by hand to a value the hall builder would have reset, so the check below can tell the
    // two builders apart.
    dataMAP_HI::FloorBoxDone = -1;
    dataMAP_HI::BuildBridgeRoom(0, 1, 1);
    EXPECT_EQ(dataMAP_HI::FloorBoxDone, -1) << "the bridge builder leaves the flag";
    EXPECT_EQ(b.HeightBoxes, 4);
    // The cursor's column decides: the same builder that gives a hall its back wall tiles draws
    // none at column 10.
    RoomRecord& far = Fresh(10, 3);
    dataMAP_HI::BuildRoom(0, 1, 1, 1);
    EXPECT_EQ(far.BackTiles, 0) << "no far wall picture from column 10 on";
}

}  // namespace
