// The wasteland built as tables: its monster types over what another map
// left (13 and 14 kept and scaled again), the difficulty's values; the exit
// grid against the wasteland's table, every passage matched, every room
// reachable from the way in; the three ways out through the leave table and
// back; the variants by scripted rolls and the west strip's two maxima;
// BuildRoom over every room, its walls and corner pillars derived here from
// the grid; the decorations by room; the healing spots on every build; the
// map level at and beside its floor of 30 with the nineteen items once.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "platform/ConfigFile.h"
#include "scenario/outer/OuterMapChecks.h"
#include "scenario/outer/dataMAP8.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;
using outertest::TypeCase;

// Builds map 8 with chosen rolls, leader levels and saved states, then checks the global monster
// and room tables. What a build uses must be in place before Build(): the random source decides
// each room's variant, and the saved state \"MP8\" decides the map level and whether items are
// placed. The exits are compared with a written table, and from those same exits Derive works out
// which walls and pillars each room should have. These are then looked for among the room's tiles
// and in the height grid, which is refilled before each room is laid. Two tests skip Build() and
// call the module's own helpers on a room outside the 10 by 10 map.
class WastelandMap : public outertest::OuterMapTest {
protected:
    WastelandMap() : OuterMapTest(8) {}
};

// ---- the monster table ----

const TypeCase kTypes[] = {
    {5, "アイアンジェリー", "zjfh", "zjfi", 1.0f, -3, 25, 3, 25, 4, 2, 0, 0, {15, 18, 15, 21, 80},
     {{16, 1, 100}, {16, 2, 5}, {15, 1, 70}, {2, 2, 40}}},
    {6, "ポイゾンジェリー", "zjfh", "zjfh", 1.0f, -3, 25, 3, 25, 3, 0, 0, 0, {20, 15, 15, 15, 150},
     {{16, 1, 100}, {16, 2, 5}, {15, 2, 50}, {2, 2, 40}}},
    {7, "ゴブリン", "zgob", "zgob", 1.0f, -3, 25, 4, 50, 4, 0, 0, 0, {20, 15, 20, 20, 270},
     {{6, 2, 40}, {16, 5, 40}, {6, 3, 20}, {2, 5, 30}}, "WH02"},
    {8, "ゴブリン", "zgob", "zgoc", 1.0f, -3, 25, 4, 50, 4, 0, 0, 0, {22, 15, 20, 15, 270},
     {{6, 2, 30}, {16, 5, 50}, {6, 4, 25}, {2, 5, 35}}, "WH02"},
    {9, "スコーピオン", "zscc", "zscc", 0.9f, -3, 25, 5, 5, 1, 0, 0, 0, {20, 5, 15, 15, 200},
     {{15, 2, 40}, {15, 1, 50}, {8, 5, 30}, outertest::kNotWritten, {13, 7, 30}}},
    {10, "スコーピオンタンク", "zsco", "zsco", 0.8f, -3, 21, 5, 8, 1, 1, 0, 0, {18, 5, 15, 22, 240},
     {{15, 2, 50}, {15, 1, 50}, {7, 6, 30}, {13, 7, 5}, {13, 7, 30}}},
    {11, "アント", "zant", "zanc", 1.0f, -3, 22, 3, 30, 3, 0, 0, 0, {18, 16, 15, 20, 200},
     {{15, 1, 50}, {7, 3, 30}, {7, 12, 25}}},
    {12, "ジャガー", "zjab", "zjag", 1.0f, 0, 25, 2, 5, 1, 0, 0, 0, {15, 10, 35, 15, 200},
     {{7, 2, 50}, {7, 3, 35}, {7, 12, 25}, {15, 1, 25}}, "W000", 500},
    {15, "ミルメコレオ", "zmil", "zmil", 0.5f, 0, 25, 10, 100, 10, 1, 0, 0, {22, 20, 20, 20, 250},
     {{8, 3, 20}, {15, 8, 50}, {8, 6, 20}, {7, 9, 20}}, "Wb00", 1000},
};

TEST_F(WastelandMap, MonsterTypesAreTheirRowsOverThePreviousMapsValues) {
    MonsterTypes.fill(outertest::Leftover());
    Build();
    for (const TypeCase& c : kTypes) outertest::ExpectType(c);
    // The values from here on are not in the rows of the table, so they are checked one by one.
    EXPECT_EQ(MonsterTypes[7].DrawStyle, 1);
    EXPECT_EQ(MonsterTypes[9].ElementRate[4], 0.2f);
    EXPECT_EQ(MonsterTypes[10].ElementRate[2], 1.5f);
    EXPECT_EQ(MonsterTypes[15].DefaultElement, 4);
    EXPECT_EQ(MonsterTypes[15].ElementRate[1], 0.6f);
    EXPECT_EQ(MonsterTypes[3].Key, "znek") << "the pets in 1 to 4";
    for (int t : {13, 14}) {
        // Types 13 and 14 keep the previous map's name, yet their first drop is emptied like that
        // of the written types.
        EXPECT_EQ(MonsterTypes[t].Name, "old") << t;
        EXPECT_EQ(MonsterTypes[t].DropChance[1], 0) << t;
    }
    EXPECT_EQ(MonsterTypes[16].BaseHp, 700) << "beyond 15: not scaled";
}

TEST_F(WastelandMap, DifficultyScalesTypesOneToFifteen) {
    struct Case {
        int16_t difficulty;
        int32_t leoHp, leftoverHp;
        int16_t think;
    };
    // The leo starts from 250 and the leftover from 700, scaled by 0.8, 1, 1.2, 1.3 and 1.5: at
    // difficulty 3 they have 325 and 910. Difficulty -1 has no scaling and matches 1.
    const Case cases[] = {{0, 200, 560, 140}, {1, 250, 700, 100}, {2, 300, 840, 100},
                          {3, 325, 910, 80},  {4, 375, 1050, 80}, {-1, 250, 700, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        BuildOverLeftoversAt(c.difficulty);
        EXPECT_EQ(MonsterTypes[15].BaseHp, c.leoHp);
        EXPECT_EQ(MonsterTypes[15].ThinkRange, c.think);
        // The build does not write type 13 but still scales it, so the leftovers must be put back
        // before each case or the results would compound.
        EXPECT_EQ(MonsterTypes[13].BaseHp, c.leftoverHp);
        EXPECT_EQ(MonsterTypes[16].BaseHp, 700);
    }
}

// ---- the exits ----

TEST_F(WastelandMap, ExitsAreTheGridEveryRoomReachableFromTheWayIn) {
    Build();
    EXPECT_EQ(modMAP::MapName, "荒地");
    EXPECT_EQ(modMAP::MapMaxX, 10);
    EXPECT_EQ(modMAP::MapMaxY, 10);
    // Each inner list is a row y, read from x = 1 to 10. The three exits of 2 are the ways out: up
    // from (1, 1), left from (1, 10) and right from (10, 8).
    const std::vector<std::vector<std::string>> want = {
        {"U2 D1 R1", "L1 R1", "L1 R1", "D1 L1 R1", "L1 R1", "D1 L1 R1", "L1 R1", "D1 L1 R1", "L1 R1", "D1 L1"},
        {"U1 D1", "D1 R1", "D1 L1 R1", "U1 D1 L1 R1", "D1 L1 R1", "U1 D1 L1 R1", "L1", "U1 R1", "D1 L1 R1", "U1 D1 L1"},
        {"U1 R1", "U1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "D1 L1", "R1",
         "U1 D1 L1 R1", "U1 D1 L1"},
        {"D1 R1", "L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "D1 L1",
         "U1 D1 R1", "U1 L1"},
        {"U1 D1 R1", "L1", "U1 D1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1",
         "U1 D1 R1", "D1 L1"},
        {"U1 D1", "R1", "U1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1", "U1 R1",
         "U1 D1 L1"},
        {"U1 D1 R1", "D1 L1 R1", "L1", "U1 D1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "L1",
         "U1 D1"},
        {"U1 D1 R1", "U1 D1 L1", "R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 L1", "D1 R1",
         "U1 D1 L1 R2"},
        {"U1 R1", "U1 D1 L1 R1", "L1", "U1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "U1 D1 L1 R1", "D1 L1", "U1 D1 R1",
         "U1 D1 L1"},
        {"L2 R1", "U1 L1 R1", "L1 R1", "L1", "U1 R1", "U1 L1 R1", "U1 L1 R1", "U1 L1 R1", "U1 L1 R1", "U1 L1"},
    };
    EXPECT_EQ(outertest::ExitTable(10, 10), want);
    outertest::MatchedPassages(10, 10);
    // All 100 rooms of the 10 by 10 map, so no room is cut off even though many have closed sides.
    EXPECT_EQ(maptest::ReachableFrom(1, 1).size(), 100u);
    EXPECT_EQ(Room(1, 1).AutoEvent, 1);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (x != 1 || y != 1) {
                EXPECT_EQ(Room(x, y).AutoEvent, 0) << x << "," << y;
            }
}

// A one-room magic forest and fire temple: their ways back leave through the
// leave table.
constexpr outertest::StandInMap kMagicForest = {"魔法の森", 8, 8, 8, 1, &RoomRecord::ExitRight};
// Room (1, 5) and its left exit have to agree with the fire temple's row in the test below, which
// expects the way back there.
constexpr outertest::StandInMap kFireTemple = {"炎神殿", 13, 9, 1, 5, &RoomRecord::ExitLeft};

TEST_F(WastelandMap, EachWayOutLeadsToARoomWhoseWayOutReturns) {
    // Maps 9 and 22 are replaced before the ways are tried. Map 4 is not, so its row is checked
    // against the forest's own module.
    outertest::ReplaceWithStandIn<kMagicForest>(9);
    outertest::ReplaceWithStandIn<kFireTemple>(22);
    // Room left, then map and room arrived in, then the exit there that leads back: (10, 8) goes
    // to room (1, 5) of map 22, whose left exit must return to the wasteland.
    const outertest::WayOut cases[] = {
        {1, 1, 4, 5, 5, &RoomRecord::ExitDown},     // the south-east forest's last room
        {1, 10, 9, 8, 1, &RoomRecord::ExitRight},   // the magic forest
        {10, 8, 22, 1, 5, &RoomRecord::ExitLeft},   // the fire temple
    };
    outertest::ExpectWaysOutReturn(8, "荒地", cases);
}

// ---- the variants ----

TEST_F(WastelandMap, EachRoomDrawsItsVariantTheWestStripItsOwn) {
    struct Case {
        float roll;
        int16_t maxEnemies, count;
        std::vector<std::pair<int16_t, int16_t>> entries;  // type, percent
        int16_t westMax;
    };
    // Each quarter of the roll picks one variant, and 0.2499 against 0.25 tests the edge. The west
    // strip ignores the variant's list but takes its own maximum: 3 for rolls below 0.5, 4 from
    // there on.
    const Case cases[] = {
        {0.0f, 4, 6, {{5, 10}, {6, 10}, {9, 25}, {10, 25}, {11, 15}, {12, 15}}, 3},
        {0.2499f, 4, 6, {{5, 10}, {6, 10}, {9, 25}, {10, 25}, {11, 15}, {12, 15}}, 3},
        {0.25f, 3, 8, {{5, 10}, {6, 10}, {9, 20}, {10, 20}, {11, 10}, {12, 10}, {7, 10}, {9, 11}}, 3},
        {0.4999f, 3, 8, {{5, 10}, {6, 10}, {9, 20}, {10, 20}, {11, 10}, {12, 10}, {7, 10}, {9, 11}}, 3},
        {0.5f, 3, 8, {{9, 20}, {10, 20}, {11, 10}, {12, 10}, {7, 10}, {8, 10}, {7, 10}, {9, 11}}, 4},
        {0.75f, 3, 9, {{9, 15}, {10, 15}, {11, 12}, {12, 12}, {7, 10}, {8, 10}, {7, 10}, {9, 11}, {15, 6}}, 4},
        {0.999f, 3, 9, {{9, 15}, {10, 15}, {11, 12}, {12, 12}, {7, 10}, {8, 10}, {7, 10}, {9, 11}, {15, 6}}, 4},
    };
    const std::vector<std::pair<int16_t, int16_t>> west = {{7, 15}, {8, 15}, {9, 15}, {10, 15},
                                                           {15, 11}, {7, 15}, {9, 15}};
    auto entries = [](const RoomRecord& r) {
        std::vector<std::pair<int16_t, int16_t>> out;
        // Entries count from 1 up to EncounterCount; slots after that are not looked at.
        for (int k = 1; k <= r.EncounterCount; ++k)
            out.push_back({r.EncounterType[static_cast<size_t>(k)], r.EncounterPercent[static_cast<size_t>(k)]});
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        // Returns the same roll at each draw, so a build gives all rooms the same variant and one
        // expected list serves for the whole grid.
        rnd = [&c] { return c.roll; };
        Build();
        // Goes past the 10 by 10 map, because the build fills lists for column 0 and for rows and
        // columns up to 15 as well.
        for (int x = 0; x <= 15; ++x)
            for (int y = 1; y <= 15; ++y) {
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
                const RoomRecord& r = Room(x, y);
                const bool healing = (x == 1 && y == 1) || (x == 5 && y == 6) || (x == 1 && y == 10);
                int sum = 0;
                for (auto [type, percent] : entries(r)) sum += percent;
                // Not an exact 100: the first variant adds up to 100, but the other three and the
                // west strip's list come to 101.
                EXPECT_GE(sum, 100);
                // The strip is columns 0 to 2 from row 4 down. The healing room (1, 10) lies in it
                // and (1, 1) above it, so either branch has to allow for a maximum of 0.
                if (x <= 2 && y >= 4) {
                    EXPECT_EQ(entries(r), west);
                    EXPECT_EQ(r.MaxEnemies, healing ? 0 : c.westMax);
                } else {
                    EXPECT_EQ(entries(r), c.entries);
                    EXPECT_EQ(r.MaxEnemies, healing ? 0 : c.maxEnemies);
                }
                EXPECT_EQ(r.EnemyRefill, healing ? 0 : 4);
            }
    }
}

// Rooms draw in the loop's order, columns outer and rows inner: each room
// the roll after the one before.
TEST_F(WastelandMap, VariantsAreDrawnRoomByRoomColumnsFirst) {
    int n = 0;
    // Gives 0, 0.25, 0.5, 0.75 and starts over, so each further draw moves on by one variant.
    rnd = [&n] { return static_cast<float>(n++ % 4) / 4.0f; };
    Build();
    // the variant by its count and first type: 0 (6, 5), 1 (8, 5), 2 (8, 9), 3 (9, 9)
    auto variant = [](int x, int y) {
        const RoomRecord& r = RoomGrid[x][y];
        // The counts 6 and 9 each belong to one variant. The two variants with 8 entries are told
        // apart by their first type, 5 or 9.
        return r.EncounterCount == 6 ? 0 : r.EncounterCount == 9 ? 3 : r.EncounterType[1] == 5 ? 1 : 2;
    };
    // Column 3 lies outside the west strip, whose fixed list would hide the variant. A step of
    // exactly one from row to row shows that each room draws once.
    for (int y = 1; y < 15; ++y) EXPECT_EQ(variant(3, y + 1), (variant(3, y) + 1) % 4) << y;
    // Row 15 of column 3 is followed directly by row 1 of column 4, so the drawing does not stop
    // at the map's tenth row.
    EXPECT_EQ(variant(4, 1), (variant(3, 15) + 1) % 4) << "then the next column";
}

// ---- the rooms' walls and pillars ----

// What a room's edges are, from the grid: a wall on each closed side; a
// pillar at each corner whose two sides are open unless the four rooms
// around the corner join in a ring (a room outside the grid joins nothing).
struct Expected {
    bool back, left, right, front;          // walls
    bool backLeft, backRight, frontLeft, frontRight;  // pillars
};
Expected Derive(int x, int y) {
    auto open = [](int rx, int ry, int16_t RoomRecord::*exit) {
        // A room outside the grid counts as closed, which also keeps the lookup within the rooms
        // of the map. Any exit other than 0 is open, ways out of the map included.
        return rx >= 1 && rx <= 10 && ry >= 1 && ry <= 10 && RoomGrid[rx][ry].*exit != 0;
    };
    const RoomRecord& r = RoomGrid[x][y];
    // around the corner toward (dx, dy): this room's two sides, the side
    // room's exit across, the diagonal room's exit back toward this column
    auto pillar = [&](int dx, int dy) {
        auto vertical = dy < 0 ? &RoomRecord::ExitUp : &RoomRecord::ExitDown;
        auto horizontal = dx < 0 ? &RoomRecord::ExitLeft : &RoomRecord::ExitRight;
        auto backHorizontal = dx < 0 ? &RoomRecord::ExitRight : &RoomRecord::ExitLeft;
        // With one of the two sides closed there is no pillar, as that side already has its wall.
        if (r.*vertical == 0 || r.*horizontal == 0) return false;
        // A ring takes four openings: this room's two, the side room's in the same vertical
        // direction, and the diagonal room's back towards this column. In (1, 1) up and right are
        // open, but (2, 1) has no exit up, so the back right corner gets a pillar.
        const bool ring = open(x + dx, y, vertical) && open(x + dx, y + dy, backHorizontal);
        return !ring;
    };
    // The order must follow the members of Expected: back, left, right, front, then the four
    // pillars. Swapped values would still compile, since all of them are bool.
    return {r.ExitUp == 0,  r.ExitLeft == 0,  r.ExitRight == 0, r.ExitDown == 0,
            pillar(-1, -1), pillar(1, -1), pillar(-1, 1),  pillar(1, 1)};
}

TEST_F(WastelandMap, BuildRoomPutsWallsOnClosedSidesAndPillarsWhereCornersDoNotRing) {
    Build();
    struct Mark {
        bool Expected::*piece;
        int16_t tileX, tileY;
        int column, row;  // a wall cell of the piece's box
    };
    // Each piece is known by the position of its tile, with one height cell that its box has to
    // raise to 800.
    const Mark marks[] = {
        {&Expected::back, -60, 0, 50, 5},       {&Expected::left, -20, -120, 5, 30},
        {&Expected::right, 880, -120, 98, 30},  {&Expected::front, 510, 329, 50, 45},
        {&Expected::backLeft, -600, 15, 5, 5},  {&Expected::backRight, 900, 15, 96, 13},
        {&Expected::frontLeft, -580, 319, 5, 45}, {&Expected::frontRight, 900, 319, 96, 45},
    };
    int pillars = 0;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            const Expected want = Derive(x, y);
            std::set<std::pair<int16_t, int16_t>> tiles;
            for (int t = 1; t <= r.BackTiles + r.FrontTiles; ++t)
                tiles.insert({r.TileX[static_cast<size_t>(t)], r.TileY[static_cast<size_t>(t)]});
            // Clears away the heights of the room before. 777 is neither ground nor wall, so an
            // untouched cell fails both kinds of check.
            for (auto& column : modMAP::HeightGrid) column.fill(777);
            modMAP::ApplyHeightBoxes(r);
            for (const Mark& m : marks) {
                const bool has = want.*m.piece;
                EXPECT_EQ(tiles.count({m.tileX, m.tileY}) == 1, has) << "tile at " << m.tileX << "," << m.tileY;
                // The height is checked only for a piece that is there. A missing one proves
                // nothing about its cell, since a neighbouring piece may cover it too: cell (5, 5)
                // counts as open below only with back wall, left wall and pillar all absent.
                if (has) {
                    EXPECT_EQ(modMAP::HeightGrid[m.column][m.row], 800) << m.column << "," << m.row;
                }
            }
            if (!want.back && !want.backLeft && !want.left) {
                EXPECT_EQ(modMAP::HeightGrid[5][5], 0) << "an open back-left corner";
            }
            if (!want.front && !want.frontRight && !want.right) {
                EXPECT_EQ(modMAP::HeightGrid[96][45], 0) << "an open front-right corner";
            }
            EXPECT_EQ(r.HeightBox[1].BoxHeight, 0) << "the floor first";
            pillars += want.backLeft + want.backRight + want.frontLeft + want.frontRight;
        }
    // Guards against a Derive that finds no pillars at all, which would leave half of the marks
    // untested for presence.
    EXPECT_GT(pillars, 0);
    EXPECT_EQ(Room(5, 5).HeightBoxes, 1) << "open on all sides, every corner a ring: the floor only";
    // Worked by hand from the exits \"U2 D1 R1\" as a check on Derive itself: only the left side
    // is closed, and neither corner on the right joins in a ring.
    const Expected first = Derive(1, 1);
    EXPECT_TRUE(first.left && first.backRight && first.frontRight);
    EXPECT_FALSE(first.back || first.front || first.right || first.backLeft || first.frontLeft);
}

// A cursor on a row's column 0 walks right through SetNextRoomExits, writing
// up, left, down, right in that order.
TEST_F(WastelandMap, SetNextRoomExitsStepsRightAndTakesUpLeftDownRight) {
    // One column left of the room wanted, because SetNextRoomExits moves the cursor before it
    // writes. Row 12 lies below the map.
    modMAP::BuildCursorX = 0;
    modMAP::BuildCursorY = 12;
    // The arguments are up, left, down, right, while Exits prints up, down, left, right: (1, 2, 0,
    // 1) therefore reads \"U1 L2 R1\". The 2 on the left shows if left and down are swapped.
    dataMAP8::SetNextRoomExits(1, 2, 0, 1);
    dataMAP8::SetNextRoomExits(0, 1, 2, 0);
    EXPECT_EQ(modMAP::BuildCursorX, 2);
    EXPECT_EQ(outertest::Exits(Room(1, 12)), "U1 L2 R1");
    EXPECT_EQ(outertest::Exits(Room(2, 12)), "D2 L1");
}

// ---- the decorations ----

// The rock and the dead tree are cut from the front layer's picture.
TEST_F(WastelandMap, TheRockAndTheDeadTreeComeFromTheFrontLayersPicture) {
    // Both helpers write into the room under the cursor, so no build is needed. The tile goes to
    // the next free slot, here 1, while the prop goes to the slot given, here 4.
    modMAP::BuildCursorX = 3;
    modMAP::BuildCursorY = 12;
    dataMAP8::AddWastelandTile(120, -40);
    dataMAP8::PutWastelandProp(4, 600, 280, 190);
    const RoomRecord& r = Room(3, 12);
    EXPECT_EQ(r.BackTiles, 1) << "behind the actors";
    // Layer, then the four edges of the piece cut from the picture, 338 wide and 176 high, then
    // the position passed in.
    EXPECT_EQ((std::array<int16_t, 7>{r.TileLayer[1], r.TileLeft[1], r.TileTop[1], r.TileRight[1], r.TileBottom[1],
                                      r.TileX[1], r.TileY[1]}),
              (std::array<int16_t, 7>{2, 512, 150, 850, 326, 120, -40}));
    // The last three are the arguments after the slot number, in order: position, depth and
    // drawing height.
    EXPECT_EQ((std::array<int16_t, 8>{r.PropLayer[4], r.PropLeft[4], r.PropTop[4], r.PropRight[4], r.PropBottom[4],
                                      r.PropX[4], r.PropDepth[4], r.PropDrawY[4]}),
              (std::array<int16_t, 8>{2, 0, 512, 100, 660, 600, 280, 190}));
}

TEST_F(WastelandMap, DecorationsByRoom) {
    Build();
    // rocks before the room's own tiles: the first tiles of the room
    struct Rocks {
        int x, y;
        std::vector<std::pair<int16_t, int16_t>> at;
    };
    // The order matters: the first rock listed for a room must be its tile 1, the next its tile 2,
    // ahead of the tiles for walls and pillars.
    const Rocks rocks[] = {
        {1, 1, {{0, -30}, {300, 0}, {200, 60}, {600, -10}, {420, 20}}}, {2, 1, {{300, 230}}}, {7, 1, {{350, 280}}},
        {9, 3, {{250, 230}}}, {5, 4, {{350, 250}}}, {3, 6, {{350, 250}}}, {7, 6, {{350, 250}}}, {5, 8, {{350, 250}}},
    };
    // Gathers the rooms with rocks, trees or the gate, so that the last loop can require the
    // remaining ones to have no first prop.
    std::set<std::pair<int, int>> decorated;
    for (const Rocks& r : rocks) {
        SCOPED_TRACE(testing::Message() << "room (" << r.x << "," << r.y << ")");
        decorated.insert({r.x, r.y});
        const RoomRecord& room = Room(r.x, r.y);
        for (size_t i = 0; i < r.at.size(); ++i) {
            EXPECT_EQ(room.TileX[i + 1], r.at[i].first);
            EXPECT_EQ(room.TileY[i + 1], r.at[i].second);
            EXPECT_EQ(room.TileLayer[i + 1], 2) << "cut from the front layer's picture";
            EXPECT_EQ(room.TileLeft[i + 1], 512);
            EXPECT_EQ(room.TileTop[i + 1], 150);
        }
        EXPECT_EQ(room.PropLayer[1], 0);
    }
    // the dead trees after the room's own
    const std::pair<int, int> trees[] = {{9, 6}, {9, 7}, {9, 8}, {9, 9}, {9, 10}, {10, 6}, {10, 9}, {10, 10}, {10, 7}};
    for (auto [x, y] : trees) {
        SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
        decorated.insert({x, y});
        const RoomRecord& room = Room(x, y);
        EXPECT_EQ(room.PropX[1], 350);
        EXPECT_EQ(room.PropX[2], 650);
        EXPECT_EQ(room.PropDepth[1], 290);
        EXPECT_EQ(room.PropDrawY[2], 200);
        EXPECT_EQ(room.PropTop[1], 512);
        // Boxes count from 1, so HeightBoxes is the index of the last one. The trees' box comes
        // after the floor and the walls.
        const modMAP::HeightBoxRecord& last = room.HeightBox[static_cast<size_t>(room.HeightBoxes)];
        EXPECT_EQ(last.BoxHeight, 90);
        EXPECT_EQ(last.BoxX0, 66);
    }
    const RoomRecord& gateSide = Room(10, 7);
    // Back and front tiles share one numbering, so their sum is the index of the last tile, which
    // is where this room's extra one must be.
    const int last = gateSide.BackTiles + gateSide.FrontTiles;
    EXPECT_EQ(gateSide.TileX[static_cast<size_t>(last)], 330);
    EXPECT_EQ(gateSide.TileY[static_cast<size_t>(last)], 380);
    // the fire temple's way: its own prop 1 and a wall before it
    const RoomRecord& gate = Room(10, 8);
    decorated.insert({10, 8});
    EXPECT_EQ(gate.TileX[1], 512) << "a back tile before the room's own";
    EXPECT_EQ(gate.TileLeft[1], 512);
    // The temple's own prop takes slot 1, which holds a tree in the rooms above, while slot 2
    // keeps the tree at 650.
    EXPECT_EQ(gate.PropLeft[1], 200);
    EXPECT_EQ(gate.PropDepth[1], 295);
    EXPECT_EQ(gate.PropDrawY[1], 5);
    EXPECT_EQ(gate.PropX[2], 650);
    for (auto& column : modMAP::HeightGrid) column.fill(777);
    modMAP::ApplyHeightBoxes(gate);
    // Both cells lie in row 31: column 40 is under the wall in front of the temple's way, column
    // 70 under the remaining tree with its height of 90.
    EXPECT_EQ(modMAP::HeightGrid[40][31], 800);
    EXPECT_EQ(modMAP::HeightGrid[70][31], 90);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (!decorated.count({x, y})) {
                EXPECT_EQ(Room(x, y).PropLayer[1], 0) << x << "," << y;
            }
}

// ---- items and the level ----

TEST_F(WastelandMap, TheHealingSpotsArePlacedOnEveryBuild) {
    for (int build = 0; build < 3; ++build) {
        SCOPED_TRACE(build);
        Build();
        for (auto [x, y] : {std::pair{1, 1}, std::pair{5, 6}, std::pair{1, 10}}) {
            const RoomRecord& r = Room(x, y);
            EXPECT_EQ(r.ItemClass, 18) << x << "," << y;
            EXPECT_EQ(r.ItemNumber, 6);
            EXPECT_EQ(r.MaxEnemies, 0);
            EXPECT_EQ(r.EnemyRefill, 0);
            // Takes the item away and saves the room without it, so the next round passes only if
            // the build puts it back by itself.
            RoomGrid[x][y].ItemClass = 0;
        }
        ASSERT_TRUE(FILELOAD::SaveMapFile("MP8"));
    }
}

TEST_F(WastelandMap, TheLevelHasAFloorOfThirtyAndTheItemsComeOnce) {
    auto items = [] {
        int n = 0;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                if (RoomGrid[x][y].ItemClass != 0 && RoomGrid[x][y].ItemClass != 18) ++n;
        return n;
    };
    struct Case {
        int16_t saved, leader, level;
        int items;
    };
    // A saved 0 or less gives the leader's level + 5 but at least 30: leader 24 would make 29 and
    // gets 30, leader 26 gets 31. Only 0 brings the nineteen items. A saved level above 0 is kept
    // as it is, even 12 with a leader of 40.
    const Case cases[] = {
        {0, 3, 30, 19}, {0, 24, 30, 19}, {0, 25, 30, 19}, {0, 26, 31, 19}, {0, 40, 45, 19},
        {-1, 10, 30, 0}, {-1, 26, 31, 0}, {-5, 40, 45, 0}, {30, 3, 30, 0}, {12, 40, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved << " leader " << c.leader);
        // Items of the previous case would otherwise be saved along with the grid and counted
        // again.
        for (auto& column : RoomGrid)
            for (RoomRecord& r : column) r.ItemClass = 0;
        modMAP::MapLevel = c.saved;  // 0: a state never built in this game
        // Has to come after the grid and the level are set and before Build(), which takes the
        // level from the saved state.
        ASSERT_TRUE(FILELOAD::SaveMapFile("MP8"));
        LeaderLevel(c.leader);
        Build();
        EXPECT_EQ(modMAP::MapLevel, c.level);
        EXPECT_EQ(items(), c.items);
    }
    for (auto& column : RoomGrid)
        for (RoomRecord& r : column) r.ItemClass = 0;
    // Back to 0, so that this build places the items again and single ones can be looked at.
    modMAP::MapLevel = 0;
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP8"));
    LeaderLevel(1);
    Build();
    EXPECT_EQ(Room(5, 4).ItemNumber, 16);
    EXPECT_EQ(Room(5, 4).ItemY, 220);
    EXPECT_EQ(Room(5, 4).ItemPending, 0) << "lying there from the first entry";
    EXPECT_EQ(Room(4, 10).ItemClass, 15);
    EXPECT_EQ(Room(4, 10).ItemNumber, 7);
    EXPECT_EQ(Room(3, 1).ItemPending, 1) << "waits for the room cleared";
    EXPECT_EQ(Room(3, 9).ItemNumber, 3);
    EXPECT_EQ(Room(10, 10).ItemNumber, 2);
}

}  // namespace
