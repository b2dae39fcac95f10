// The coast built as tables: its monster types with the pets, by
// difficulty; the rooms' exits against the plan, every passage matched and
// every room reachable; the shore's and the inland's defaults and lists, each
// choice reached; the ways to the water temple and the north-west forest and
// back; the room template over its variants and open or closed sides; the
// limits of tiles and boxes; the first build's items and the healing spot.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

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
#include "scenario/common/TempleMonsterFixture.h"
#include "scenario/outer/OuterMapFixture.h"
#include "enemies/tekiACT.h"
#include "scenario/outer/dataMAP7.h"
#include "support/Headless.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;

using outertest::H;
using outertest::Leftover;
// Takes the column first, then the row. A cell is 10 units wide and deep, so callers divide a
// position by 10. The answer is about the room last given to Heights.
bool Free(int c, int r) { return H(c, r) < modMAP::kWallAbove; }

// Gives the shared outer map fixture the coast's number, 7, the same number as in the save name
// MP7 used further down.
class CoastMap : public outertest::OuterMapTest {
protected:
    CoastMap() : OuterMapTest(7) {}
};

// ---- the monster table ----

struct TypeCase {
    // One expected row of the monster table, with t as its index in MonsterTypes. The arrays here
    // start at 0 while the table's drop entries start at 1: the fourth class of type 14, 13, is
    // the one whose chance is checked as DropChance[4].
    int t;
    const char *name, *key, *key2, *weapon;
    int16_t drawStyle, levelOffset, statBonus, element, blink, resist2;
    float knockback;
    int32_t money;
    std::array<int32_t, 5> base;  // into Strength, Magic, Dexterity, Defence, BaseHp
    std::array<int16_t, 5> dropClass;  // entries 1 to 5
};
// clang-format off
const TypeCase kTypes[] = {
    {5, "スカイジェリー", "zjfh", "zjfk", "W000", 0, -3, 25, 0, 0, 0, 1.0f, 20, {18, 10, 10, 15, 120}, {16, 16, 15, 2, 0}},
    {6, "ブラッドジェリー", "zjfh", "zjfi", "W000", 0, -3, 25, 0, 0, 0, 1.0f, 20, {15, 10, 10, 18, 120}, {16, 16, 15, 2, 0}},
    {7, "ポイゾンジェリー", "zjfh", "zjfh", "W000", 0, -3, 25, 0, 0, 0, 1.0f, 20, {6, 15, 15, 15, 100}, {16, 16, 15, 2, 0}},
    {8, "アイスジェリー", "zjfh", "zjfj", "W000", 0, -3, 20, 0, 0, 0, 1.0f, 20, {6, 15, 15, 15, 120}, {16, 16, 15, 2, 0}},
    {9, "ビッグジェリー", "zjfb", "zjfb", "W000", 0, -3, 25, 0, 2, 100, 0.6f, 30, {20, 12, 15, 20, 300}, {16, 16, 15, 13, 13}},
    {10, "ビッグジェリー", "zjfb", "zjfc", "W000", 0, -3, 25, 0, 2, 100, 0.6f, 30, {20, 12, 15, 20, 300}, {16, 15, 15, 13, 13}},
    {11, "シーホース", "zsea", "zseah", "W000", 0, -3, 20, 2, 0, 100, 1.0f, 30, {15, 25, 10, 15, 120}, {15, 15, 15, 16, 0}},
    {12, "ゴブリン", "zgob", "zgob", "WH01", 1, -3, 25, 0, 0, 0, 1.0f, 50, {20, 15, 20, 20, 170}, {6, 2, 6, 16, 0}},
    {13, "ゴブリン", "zgob", "zgoc", "WH02", 1, -3, 25, 0, 0, 0, 1.0f, 50, {22, 15, 20, 15, 170}, {6, 4, 6, 16, 0}},
    {14, "コネコッポイー", "znek", "znkk", "W000", 0, -1, 20, 0, 0, 0, 1.0f, 80, {15, 15, 80, 15, 1}, {0, 0, 2, 13, 0}},
};
// clang-format on

TEST_F(CoastMap, MonsterTypesArePetsThenTheCoastsRows) {
    Build();
    const char* const pets[] = {"zinu", "ztyo", "znek", "zhit"};
    // The pets take types 1 to 4, which is why the coast's own rows begin at 5 and the encounter
    // lists can name the pets as first 1, count 4.
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(MonsterTypes[t].Key, pets[t - 1]) << t;
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        templetest::ExpectTypeRow(c);
        // From here on the values are the same for the ten coast rows, so they are checked once
        // per row instead of being columns of the table. The think range of 100 holds for
        // difficulties 1 and 2; the next test covers the others.
        EXPECT_EQ(m.SpawnX, 1001);
        EXPECT_EQ(m.SpawnY, 0);
        EXPECT_EQ(m.ThinkRange, 100);
        EXPECT_EQ(m.Resist[1], 0);
        EXPECT_EQ(m.Evade, 0);
        EXPECT_EQ(m.Counter, 0);
        EXPECT_EQ(m.Floating, 0);
    }
    EXPECT_EQ(MonsterTypes[14].DropChance[4], 100);
    EXPECT_EQ(MonsterTypes[10].DropChance[5], 25);
    // Types 9 and 10 share their name and first key; the second key and this size are among the
    // few things that tell them apart.
    EXPECT_EQ(MonsterTypes[9].Sizes[5], 10);
    EXPECT_EQ(MonsterTypes[10].Sizes[5], 12);
    EXPECT_EQ(MonsterTypes[14].HpGrowth, 1);
}

TEST_F(CoastMap, HitPointsAndThinkRangeByDifficulty) {
    struct Case {
        int16_t difficulty;
        int32_t bigJellyHp, kittenHp;
        int16_t think;
    };
    // The hit points are the table's value scaled by difficulty: 300 becomes 240, 300, 360, 390
    // and 450, that is 80, 100, 120, 130 and 150 percent. The kitten's single point shows the
    // rounding: 0.8 gives 1 and not 0, 1.3 stays 1, and 1.5 gives 2.
    const Case cases[] = {{0, 240, 1, 140}, {1, 300, 1, 100}, {2, 360, 1, 100}, {3, 390, 1, 80}, {4, 450, 2, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // Set before Build, because the scaling is written into the monster table while the map is
        // built.
        ConfigFile::Difficulty = c.difficulty;
        Build();
        EXPECT_EQ(MonsterTypes[9].BaseHp, c.bigJellyHp);
        EXPECT_EQ(MonsterTypes[14].BaseHp, c.kittenHp);
        EXPECT_EQ(MonsterTypes[13].ThinkRange, c.think);
    }
}

// ---- the rooms ----

// The plan, row by row: exits by letter ("D2" and "L2" leave the map).
// clang-format off
const char* const kPlan[3][10] = {
    {"L2R", "DLR", "LR", "LR", "L", "DR", "DL", "DR", "LR", "DL"},
    {"DR", "ULR", "LR", "DL", "DR", "UL", "UR", "UDLR", "DLR", "UL"},
    {"UR", "LR", "L", "UR", "ULR", "LR", "L", "U", "UR", "D2L"},
};
// clang-format on

struct Exits {
    // 0 is a closed side, 1 a passage to the neighbouring room and 2 a way out of the map.
    int16_t up = 0, down = 0, left = 0, right = 0;
};
// Reads one cell of the plan, whose rows are y and whose columns are x, both counted from 1. In
// "D2L" the D is followed by a 2, so down becomes 2; the digit itself is skipped; L has no digit
// after it, so left becomes 1.
Exits Planned(int x, int y) {
    Exits e;
    const std::string cell = kPlan[y - 1][x - 1];
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '2') continue;
        int16_t* side = cell[i] == 'U' ? &e.up : cell[i] == 'D' ? &e.down : cell[i] == 'L' ? &e.left : &e.right;
        *side = i + 1 < cell.size() && cell[i + 1] == '2' ? 2 : 1;
    }
    return e;
}
// The plan's 10 by 3 rooms. Records outside it exist too, such as the event room (0, 3), but they
// take no part in the passages.
bool OnMap(int x, int y) { return x >= 1 && x <= 10 && y >= 1 && y <= 3; }

TEST_F(CoastMap, RoomsAreThePlanWithMatchedPassagesAllReachable) {
    Build();
    EXPECT_EQ(modMAP::MapName, "海岸");
    EXPECT_EQ(modMAP::MapMaxX, 10);
    EXPECT_EQ(modMAP::MapMaxY, 3);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 3; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            const Exits e = Planned(x, y);
            EXPECT_EQ(r.ExitUp, e.up);
            EXPECT_EQ(r.ExitDown, e.down);
            EXPECT_EQ(r.ExitLeft, e.left);
            EXPECT_EQ(r.ExitRight, e.right);
            for (const maptest::Way& w : maptest::kWays) {
                const int nx = x + w.dx, ny = y + w.dy;
                // A passage of 1 needs a neighbour on the map whose opposite side is 1 as well.
                // The assertion stops the test before a room off the map is taken for a neighbour.
                if (r.*w.exit == 1) {
                    ASSERT_TRUE(OnMap(nx, ny));
                    EXPECT_EQ(Room(nx, ny).*w.back, 1);
                }
                // A closed side must be closed from the other side too, or the party could walk
                // through one way and not return. An exit of 2 meets neither condition, since it
                // has no neighbour here.
                if (r.*w.exit == 0 && OnMap(nx, ny)) {
                    EXPECT_EQ(Room(nx, ny).*w.back, 0);
                }
            }
            // The two kinds of tile share one limit, so their sum is what counts. (1, 1), checked
            // in detail further down, has 5 + 4 = 9 tiles and 13 boxes.
            EXPECT_LE(r.BackTiles + r.FrontTiles, 13);
            EXPECT_LE(r.HeightBoxes, 15);
            EXPECT_EQ(r.AutoEvent, 0) << "the coast starts no event itself";
        }
    // 10 columns by 3 rows. Matched passages alone would still allow a group of rooms cut off from
    // the rest; this rules that out.
    EXPECT_EQ(maptest::ReachableFrom(1, 1).size(), 30u);
    EXPECT_EQ(Room(1, 1).Layer[1], "SH-sin6.vbn");
    EXPECT_EQ(Room(2, 1).Layer[1], "SH-sin4.vbn");
    EXPECT_EQ(Room(0, 3).Title, "海岸") << "the other event room has the defaults";
    EXPECT_EQ(Room(0, 3).HeightBoxes, 0);
}

// The defaults by row and the lists, each random choice reached over the
// draws 0 to 1.
TEST_F(CoastMap, ShoreAndInlandDefaultsAndListsWithEveryChoice) {
    // One entry of an encounter list: a build draws one type out of the run of neighbouring types,
    // and percent is the weight the spawner later gives the entry.
    struct Entry {
        int16_t first, count, percent;  // types first .. first + count - 1
    };
    const std::vector<Entry> shore = {{1, 4, 15}, {5, 4, 15}, {11, 3, 15}, {1, 4, 15},
                                      {5, 4, 15}, {11, 3, 15}, {9, 1, 8},  {10, 1, 3}};
    const std::vector<Entry> inland = {{14, 1, 1}, {5, 4, 18}, {11, 3, 17}, {1, 4, 15},
                                       {5, 4, 18}, {11, 3, 18}, {1, 4, 15}};
    std::vector<std::set<int16_t>> seenShore(shore.size()), seenInland(inland.size());
    // The draws are spaced to hit each choice. With four types they pick offsets 0, 1, 2, 3, 3,
    // since 0.3 * 4 = 1.2 and 0.55 * 4 = 2.2; with three types 0, 0, 1, 2, 2. 0.999 makes sure
    // that the top end does not run past the last type.
    for (float draw : {0.0f, 0.3f, 0.55f, 0.8f, 0.999f}) {
        // The hook has to be in place before Build, which draws the types. It holds its own copy
        // of the draw.
        vb::SetRndHook([draw] { return draw; });
        Build();
        // Goes beyond the 10 by 3 rooms of the plan on purpose: the defaults are laid over columns
        // 0 to 15 and rows 1 to 15, which is how the event room (0, 3) gets its title.
        for (int x = 0; x <= 15; ++x)
            for (int y = 1; y <= 15; ++y) {
                const RoomRecord& r = Room(x, y);
                const bool onShore = y == 1;
                const std::vector<Entry>& list = onShore ? shore : inland;
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ") draw " << draw);
                // An assertion, not an expectation: the loop below reads as many entries as the
                // expected list has, so the lengths must agree first.
                ASSERT_EQ(r.EncounterCount, static_cast<int16_t>(list.size()));
                EXPECT_EQ(r.Look, onShore ? 6 : 8);
                EXPECT_EQ(r.WaterLevel, onShore ? -5 : -400);
                EXPECT_EQ(r.Surface, "SU-umi01.vbn");
                EXPECT_EQ(r.SurfaceScroll, 2.0f);
                EXPECT_EQ(r.LabelY, 208);
                EXPECT_EQ(r.Backdrop, "ZI-sinO2.vbg");
                EXPECT_EQ(r.HazardDepth, -600);
                EXPECT_EQ(r.RespawnDelay, 15);
                // These two rooms set their own limit of 0 after the defaults. (2, 1) is checked
                // below, (5, 2) with the healing spot.
                if (!(x == 2 && y == 1) && !(x == 5 && y == 2)) {
                    EXPECT_EQ(r.MaxEnemies, 3);
                }
                for (size_t k = 0; k < list.size(); ++k) {
                    // The room's lists count from 1, the expected vectors from 0.
                    const int16_t t = r.EncounterType[k + 1];
                    EXPECT_GE(t, list[k].first) << "entry " << k;
                    EXPECT_LT(t, list[k].first + list[k].count) << "entry " << k;
                    EXPECT_EQ(r.EncounterPercent[k + 1], list[k].percent) << "entry " << k;
                    (onShore ? seenShore : seenInland)[k].insert(t);
                }
            }
    }
    // Each type seen was already checked to lie within its entry's run, so a set as large as the
    // run means that each type of it was drawn.
    for (size_t k = 0; k < shore.size(); ++k) EXPECT_EQ(seenShore[k].size(), size_t(shore[k].count)) << k;
    for (size_t k = 0; k < inland.size(); ++k) EXPECT_EQ(seenInland[k].size(), size_t(inland[k].count)) << k;
    EXPECT_EQ(Room(2, 1).MaxEnemies, 0);
    EXPECT_EQ(RoomGrid[3][0].Title, "") << "row 0 is not touched";
}

TEST_F(CoastMap, BothEndsLeadOutAndBack) {
    // Each line gives a neighbouring map the room the party arrives in, with an exit of 2 on the
    // side that leads back: the right side of (10, 5) and the upper side of (1, 1).
    maptest::StandIn<23>(10, 5, {{&RoomRecord::ExitRight, 2}});
    maptest::StandIn<5>(1, 1, {{&RoomRecord::ExitUp, 2}});
    // Directions are 1 up, 2 left, 3 down and 4 right, as the exits show: (1, 1) leaves the map on
    // its left and is entered again from the temple's right side.
    struct Case {
        int16_t x, y, direction;
        const char* map;
        int16_t toX, toY;
        float arriveX, arriveDepth;  // there
        int16_t back;
        float returnX, returnDepth;  // here again
    };
    const Case cases[] = {
        {1, 1, 2, "水神殿", 10, 5, 830, 240, 4, 100, 240},
        {10, 3, 3, "北西の森", 1, 1, 512, 100, 1, 512, 410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        Build();
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        // A starting place that differs from each expected arrival, so a coordinate that the way
        // out failed to set would show.
        ActorSlots::ActorX[1] = 400;
        ActorSlots::ActorY[1] = 300;
        int16_t direction = c.direction;
        modMAP::LeaveRoom(direction);
        EXPECT_EQ(modMAP::MapName, c.map);
        EXPECT_EQ(modMAP::RoomX, c.toX);
        EXPECT_EQ(modMAP::RoomY, c.toY);
        EXPECT_EQ(ActorSlots::ActorX[1], c.arriveX);
        EXPECT_EQ(ActorSlots::ActorY[1], c.arriveDepth);
        direction = c.back;
        modMAP::LeaveRoom(direction);
        EXPECT_EQ(modMAP::MapName, "海岸");
        EXPECT_EQ(modMAP::RoomX, c.x);
        EXPECT_EQ(modMAP::RoomY, c.y);
        EXPECT_EQ(ActorSlots::ActorX[1], c.returnX);
        EXPECT_EQ(ActorSlots::ActorY[1], c.returnDepth);
        // where the party comes in it stands free
        Heights(Room(c.x, c.y));
        // Turns the arrival into a grid cell: 100, 240 is column 10, row 24, and 512, 410 is
        // column 51, row 41, inside the bottom gap of columns 31 to 65. A wall there would leave
        // the party stuck on return.
        EXPECT_TRUE(Free(static_cast<int>(c.returnX) / 10, static_cast<int>(c.returnDepth) / 10));
    }
}

// ---- the room template ----

// The template on a scratch room of the given row and exits; the height grid
// it makes.
void Template(int16_t x, int16_t y, Exits e, int16_t top, int16_t left, int16_t bottom, int16_t right) {
    // The cursor chooses which record BuildRoom returns, so it is set first. Mind the two orders:
    // Exits lists up, down, left, right, while the variants go top, left, bottom, right.
    modMAP::BuildCursorX = x;
    modMAP::BuildCursorY = y;
    RoomRecord& room = modMAP::BuildRoom();
    // Several cases use the same record, so it is emptied to keep the tiles and boxes of the case
    // before out of this one. The exits follow, and must be set before the template runs, as it
    // builds a side open or closed by them.
    room = RoomRecord{};
    room.ExitUp = e.up;
    room.ExitDown = e.down;
    room.ExitLeft = e.left;
    room.ExitRight = e.right;
    modMAP::BuildRoomX = -1;  // a new room for the setters
    dataMAP7::BuildRoom(top, left, bottom, right);
}

// The free rows of a side passage (columns 0 to 8 on the left, 91 to 104 on
// the right, rows 0 to 42), and the free columns of the bottom row 45.
std::set<int> FreeRows(int c0, int c1) {
    // A row counts when each column from c0 to c1 is free, so the result is the passage that runs
    // through the whole strip, not just a niche in it.
    std::set<int> rows;
    for (int r = 0; r <= 42; ++r) {
        bool free = true;
        for (int c = c0; c <= c1; ++c) free = free && H(c, r) < modMAP::kWallAbove;
        if (free) rows.insert(r);
    }
    return rows;
}
// Looks at a single row over the full width, so blocks at the sides of the room narrow the result
// as well.
std::set<int> FreeColumns(int r) {
    std::set<int> columns;
    for (int c = 0; c <= 104; ++c)
        if (H(c, r) < modMAP::kWallAbove) columns.insert(c);
    return columns;
}
// Both ends belong to the set: 41 to 55 is 15 columns.
std::set<int> Range(int a, int b) {
    std::set<int> s;
    for (int i = a; i <= b; ++i) s.insert(i);
    return s;
}

// Checks the template apart from the map, each side by its free cells. Variants 0 and 2 are the
// narrow and the wider gap, 11 and 23 rows high at the sides; 1 and 3 leave the side open as far
// as the rest of the room allows.
TEST_F(CoastMap, TemplateSidesByVariantAndExit) {
    struct Case {
        int16_t y;
        bool open;
        int16_t variant;
        std::set<int> left, right;  // free rows of the side passages, 0..42
        std::set<int> bottom;       // free columns of row 45
    };
    // inland rows: the top band (rows 0 to 14) is rock when the top is closed
    const Case cases[] = {
        {2, true, 0, Range(21, 31), Range(21, 31), Range(41, 55)},
        {2, true, 2, Range(17, 39), Range(17, 39), Range(31, 65)},
        {2, true, 1, Range(15, 42), Range(15, 42), Range(0, 104)},
        {2, true, 3, Range(15, 42), Range(15, 42), Range(0, 104)},
        {2, false, 0, {}, {}, {}},
        {3, false, 2, {}, {}, {}},
        // the shore: no upper block, the passage runs to the far side
        {1, true, 0, Range(0, 31), Range(0, 31), Range(41, 55)},
        {1, true, 2, Range(0, 39), Range(0, 39), Range(31, 65)},
        {1, true, 3, Range(0, 42), Range(0, 42), Range(0, 104)},
        {1, false, 1, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.y << (c.open ? " open" : " closed") << " variant "
                                        << c.variant);
        const int16_t exit = c.open ? 1 : 0;
        // The top stays closed here and is tested by itself below. The other three sides share one
        // exit and one variant, so one case covers them together.
        Template(4, c.y, {0, exit, exit, exit}, 0, c.variant, c.variant, c.variant);
        // Heights lays the room's boxes into the grid, and the two functions below read that grid.
        // Without this step they would report the room before.
        Heights(modMAP::BuildRoom());
        EXPECT_EQ(FreeRows(0, 8), c.left);
        EXPECT_EQ(FreeRows(91, 104), c.right);
        EXPECT_EQ(FreeColumns(45), c.bottom);
    }
    // the top side: its gap by variant, rock or open
    struct Top {
        int16_t y;
        bool open;
        int16_t variant;
        std::set<int> free;  // free columns of row 5
    };
    // Columns 12 to 87 are what remains between the blocks at the two sides when nothing stands at
    // the top. Inland this takes variant 1 with an open exit; on the shore it holds although the
    // exit is closed.
    const Top tops[] = {
        {2, true, 0, Range(41, 55)}, {2, true, 2, Range(31, 65)}, {2, true, 1, Range(12, 87)},
        {2, false, 0, {}},           {1, false, 0, Range(12, 87)},  // the shore's far side is the sea
    };
    for (const Top& t : tops) {
        SCOPED_TRACE(testing::Message() << "top, row " << t.y << (t.open ? " open" : " closed") << " variant "
                                        << t.variant);
        Template(4, t.y, {static_cast<int16_t>(t.open ? 1 : 0), 0, 0, 0}, t.variant, 0, 0, 0);
        Heights(modMAP::BuildRoom());
        EXPECT_EQ(FreeColumns(5), t.free);
    }
}

TEST_F(CoastMap, TheShoreSlopesIntoTheSeaFromColumnSix) {
    // Room columns, not grid columns: 3 lies before the slope begins, 6 is the first with it and
    // 10 the last on the map.
    for (int16_t x : {int16_t{3}, int16_t{6}, int16_t{10}}) {
        SCOPED_TRACE(x);
        Template(x, 1, {0, 0, 1, 1}, 0, 1, 0, 1);
        Heights(modMAP::BuildRoom());
        // The ground falls away toward the far side in steps of 10, from -10 at row 17 to -60 at
        // row 2. Row 25 is level in each of the three rooms.
        const std::array<int16_t, 6> slope = {-60, -50, -40, -30, -20, -10};
        const std::array<int, 6> rows = {2, 5, 8, 11, 13, 17};
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(H(50, rows[i]), x >= 6 ? slope[i] : 0) << rows[i];
        EXPECT_EQ(H(50, 25), 0);
        const RoomRecord& r = modMAP::BuildRoom();
        EXPECT_EQ(r.BackTiles, x >= 3 ? 4 : 0) << "the far rocks along the shore";
    }
}

TEST_F(CoastMap, RoomsAsBuiltMatchTheirEdgeCases) {
    Build();
    Heights(Room(8, 2));  // open on all four sides
    // The built room repeats the template's table: variant 0 on the left and at the bottom,
    // variant 2 on the right. This shows that the variants reach the sides they are meant for.
    EXPECT_EQ(FreeRows(0, 8), Range(21, 31));
    EXPECT_EQ(FreeRows(91, 104), Range(17, 39));
    EXPECT_EQ(FreeColumns(45), Range(41, 55));
    EXPECT_EQ(FreeColumns(5), Range(12, 87)) << "no top geometry: only the side blocks";
    Heights(Room(10, 3));
    // Variant 2 at the bottom, the side that leads out to the forest; the party returning at
    // column 51 comes in through this gap.
    EXPECT_EQ(FreeColumns(45), Range(31, 65));
    // the shore's own rocks and slope
    Heights(Room(3, 1));
    EXPECT_EQ(H(5, 30), 255) << "the left rocks";
    // The template gives room column 3 no slope, as the test before shows, so this height comes
    // from the room's own build.
    EXPECT_EQ(H(50, 2), -60);
    Heights(Room(4, 1));
    EXPECT_EQ(H(95, 2), -60) << "the slope under the open right side";
    Heights(Room(5, 1));
    // Columns 87 and 88 are the two sides of the edge where the block of a closed right side
    // begins, the same edge as in the template's free columns 12 to 87.
    EXPECT_EQ(H(87, 2), -60);
    EXPECT_EQ(H(88, 2), 800) << "the slope ends under the closed right side";
    Heights(Room(2, 1));
    // One step shallower than the -60 of its neighbours (3, 1) to (5, 1) at the same row.
    EXPECT_EQ(H(50, 2), -50);
    EXPECT_EQ(H(95, 30), 255);
    EXPECT_EQ(H(90, 45), 800);
    const RoomRecord& west = Room(1, 1);
    EXPECT_EQ(west.BackTiles, 5);
    EXPECT_EQ(west.FrontTiles, 4);
    EXPECT_EQ(west.HeightBoxes, 13);
    EXPECT_EQ(west.PropLeft[3], 256);
    EXPECT_EQ(west.PropDrawY[4], -130);
    Heights(west);
    // The same cell that the way back from the temple works out from 100, 240; a change to this
    // room's boxes must keep it free.
    EXPECT_EQ(H(10, 24), 0) << "where the party comes in from the temple";
    EXPECT_EQ(H(40, 23), 800);
    EXPECT_EQ(Room(1, 2).PropLayer[4], Room(1, 2).PropLayer[1]) << "both cliff pairs";
    // Entry 2 is in use and entry 3 is still 0, so this room has the first pair and not the
    // second, unlike (1, 2) above.
    EXPECT_NE(Room(2, 2).PropLayer[2], 0);
    EXPECT_EQ(Room(2, 2).PropLayer[3], 0);
}

TEST_F(CoastMap, FirstBuildItemsOnceAndTheHealingSpotEveryBuild) {
    // Set before the first Build, which takes the map's level; the leader's later rise to 30 must
    // not change it.
    LeaderLevel(10);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 23);
    const outertest::FirstBuildItem items[] = {
        {8, 3, 15, 1, 1, 540, 270}, {7, 3, 17, 13, 0, 500, 270}, {3, 3, 17, 17, 0, 500, 270},
        {5, 1, 14, 15, 0, 780, 360}, {5, 2, 18, 6, 0, 540, 270},
    };
    // Four items to take and, as the last row, the healing spot of class 18 in (5, 2).
    outertest::ExpectFirstBuildItems(items);
    EXPECT_EQ(Room(5, 2).MaxEnemies, 0);
    // all four taken and saved: nothing comes back; the healing spot does
    for (const outertest::FirstBuildItem& i : items) RoomGrid[i.x][i.y].ItemClass = 0;
    // The file now holds the rooms without their items and the level 23. The loop above also
    // cleared the healing spot, so finding it after the next Build proves that it is set anew and
    // not read back.
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP7"));
    LeaderLevel(30);
    Build();
    // Still 23 with a leader of level 30: the saved level wins. The 35 further down is what a new
    // computation gives for the same leader.
    EXPECT_EQ(modMAP::MapLevel, 23);
    for (const outertest::FirstBuildItem& i : items) EXPECT_EQ(Room(i.x, i.y).ItemClass, i.x == 5 && i.y == 2 ? 18 : 0) << i.x << i.y;
    // a level set below 0 is computed again, without the items
    modMAP::MapLevel = -5;
    // The negative level has to go through the file, because Build takes the level from there.
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP7"));
    Build();
    EXPECT_EQ(modMAP::MapLevel, 35);
    EXPECT_EQ(Room(7, 3).ItemClass, 0);
    EXPECT_EQ(Room(5, 2).ItemClass, 18);
}

}  // namespace

namespace {

// The inland list's first entry of 1 percent takes the spawner's rolls 0
// and 1 (a roll counts while it is at most the running total); 2 goes on to
// the second entry (drawn at the build's 0.25: type 6).
TEST_F(CoastMap, TheKittensOnePercentTakesRollsZeroAndOne) {
    // Comes before the capture, so that leaving the test here does not leave the error stream
    // captured.
    ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
    testing::internal::CaptureStderr();  // no scripts in the scratch folder
    struct Case {
        int roll;
        const char* name;
    };
    for (const Case& c : {Case{0, "コネコッポイー"}, Case{1, "コネコッポイー"}, Case{2, "ブラッドジェリー"}}) {
        SCOPED_TRACE(c.roll);
        Build();
        // An inland room, whose list begins with the one percent entry; the rooms of row 1 have
        // another list.
        modMAP::RoomX = 3;
        modMAP::RoomY = 2;
        RoomRecord& room = modMAP::CurrentRoom();
        // One enemy to come and room for one, so a single roll decides the test and the result
        // stands in the first enemy slot, 5.
        room.EnemiesLeft = 1;
        room.MaxEnemies = 1;
        // Empties the enemy slots, or the enemy of the case before could still hold slot 5 and be
        // taken for the new one.
        for (int s = 5; s <= 10; ++s) ActorSlots::ActorTable[s].State = 0;
        bool first = true;
        // Set after Build, so the first draw it gives is the spawner's roll. The half keeps the
        // value away from a whole number: 0.015 * 100 is cut to 1 without rounding trouble. Rolls
        // 0 and 1 are within the first total of 1; 2 passes it and falls within 1 + 18 = 19. Later
        // draws give 0.
        rnd = [&] {
            const float v = first ? (static_cast<float>(c.roll) + 0.5f) / 100.0f : 0.0f;
            first = false;
            return v;
        };
        tekiACT::SpawnEnemies();
        EXPECT_EQ(ActorSlots::ActorTable[5].Name, c.name);
        // The function refers to first and c, which end with this pass of the loop, so it must not
        // stay installed.
        rnd = nullptr;
    }
    // Ends the capture begun above; the text is dropped, since messages about absent scripts are
    // expected here.
    testing::internal::GetCapturedStderr();
}

}  // namespace
