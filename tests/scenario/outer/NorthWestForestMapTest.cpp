// The north-west forest built as tables: its monster types over what another
// map left (types 12 on kept, only their first drop emptied up to 20), the
// difficulty's values over 1 to 11 only; the exits against the forest's
// table, every passage matched, every room reachable from the way in; the
// three ways out through the leave table and back; the seven-entry list with
// every choice drawn; the five items once per game; rooms written as another
// share its geometry.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "platform/ConfigFile.h"
#include "scenario/outer/OuterMapChecks.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;
using outertest::TypeCase;

class NorthWestForestMap : public outertest::OuterMapTest {
protected:
    NorthWestForestMap() : OuterMapTest(5) {}
};

const TypeCase kJellies[] = {
    {1, "ブラッドジェリー", "zjfh", "zjfi", 1.0f, -3, 20, 2, 20, 1, 0, 0, 0, {15, 10, 10, 18, 100},
     {{16, 1, 100}, {16, 2, 5}, {15, 1, 25}, {2, 2, 40}}},
    {2, "アイスジェリー", "zjfh", "zjfj", 1.0f, -3, 20, 2, 2, 1, 0, 0, 0, {15, 10, 10, 18, 100},
     {{16, 1, 100}, {16, 2, 5}, {15, 3, 5}, {2, 2, 40}}},
};

TEST_F(NorthWestForestMap, MonsterTypesAreTheirRowsOverThePreviousMapsValues) {
    MonsterTypes.fill(outertest::Leftover());
    LeaderLevel(20);  // the cactus does not blink here at any level
    Build();
    for (const TypeCase& c : kJellies) outertest::ExpectType(c);
    for (const TypeCase& c : outertest::kNorthForestTypes) outertest::ExpectType(c);
    for (int t = 12; t <= 27; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(MonsterTypes[t].Name, "old");
        EXPECT_EQ(MonsterTypes[t].BaseHp, 700) << "not scaled";
        EXPECT_EQ(MonsterTypes[t].DropChance[1], t <= 20 ? 0 : 7);
        EXPECT_EQ(MonsterTypes[t].DropChance[2], 7);
    }
}

TEST_F(NorthWestForestMap, DifficultyScalesTypesOneToEleven) {
    struct Case {
        int16_t difficulty;
        int32_t elkHp, jellyHp;
        int16_t think;
    };
    const Case cases[] = {{0, 200, 80, 140}, {1, 250, 100, 100}, {2, 300, 120, 100},
                          {3, 325, 130, 80}, {4, 375, 150, 80},  {5, 250, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        BuildOverLeftoversAt(c.difficulty);
        Build();
        EXPECT_EQ(MonsterTypes[9].BaseHp, c.elkHp) << "written anew on every build";
        EXPECT_EQ(MonsterTypes[1].BaseHp, c.jellyHp);
        EXPECT_EQ(MonsterTypes[11].ThinkRange, c.think);
        EXPECT_EQ(MonsterTypes[12].BaseHp, 700);
    }
}

TEST_F(NorthWestForestMap, ExitsAreTheForestsTableEveryRoomReachableFromTheWayIn) {
    Build();
    EXPECT_EQ(modMAP::MapName, "北西の森");
    EXPECT_EQ(modMAP::MapMaxX, 5);
    EXPECT_EQ(modMAP::MapMaxY, 5);
    const std::vector<std::vector<std::string>> want = {
        {"U2 D1 R1", "L1", "D1", "D1", "D1 R2"},
        {"U1 R1", "D1 L1 R1", "U1 D1 L1", "U1 R1", "U1 D1 L1"},
        {"D1", "U1 D1", "U1 R1", "D1 L1 R1", "U1 L1"},
        {"U1 R1", "U1 L1 R1", "D1 L1", "U1 R1", "L1"},
        {"R1", "L1 R1", "U1 L1 R1", "L1 R1", "D2 L1"},
    };
    EXPECT_EQ(outertest::ExitTable(5, 5), want);
    EXPECT_EQ(outertest::MatchedPassages(5, 5), 24);
    EXPECT_EQ(maptest::ReachableFrom(5, 5).size(), 25u);
}

// One-room coast and light-temple garden: their ways back leave through the
// leave table.
constexpr outertest::StandInMap kCoast = {"海岸", 10, 3, 10, 3, &RoomRecord::ExitDown};
constexpr outertest::StandInMap kLightGarden = {"光外庭", 8, 6, 1, 4, &RoomRecord::ExitLeft};

TEST_F(NorthWestForestMap, EachWayOutLeadsToARoomWhoseWayOutReturns) {
    outertest::ReplaceWithStandIn<kCoast>(7);
    outertest::ReplaceWithStandIn<kLightGarden>(10);
    const outertest::WayOut cases[] = {
        {5, 5, 1, 1, 1, &RoomRecord::ExitUp},     // the home forest's north-west corner
        {1, 1, 7, 10, 3, &RoomRecord::ExitDown},  // the coast
        {5, 1, 10, 1, 4, &RoomRecord::ExitLeft},  // the light-temple garden
    };
    outertest::ExpectWaysOutReturn(5, "北西の森", cases);
}

TEST_F(NorthWestForestMap, SevenEncountersInEveryRoomWithEveryChoiceDrawn) {
    const std::vector<std::set<int16_t>> want = {{1, 2}, {3, 4, 5, 6, 7}, {8, 9}, {1, 2}, {3, 4, 5, 6, 7}, {8, 9}, {10}};
    const int16_t percents[] = {12, 20, 15, 13, 20, 11, 10};  // 101
    EXPECT_EQ(outertest::DrawnEncounters(5, rnd, percents), want);
}

// Rooms written as another: the same props, tiles and boxes.
TEST_F(NorthWestForestMap, RoomsWrittenAsAnotherShareItsGeometry) {
    Build();
    auto same = [](const RoomRecord& a, const RoomRecord& b) {
        return a.PropLayer == b.PropLayer && a.PropX == b.PropX && a.PropDepth == b.PropDepth &&
               a.BackTiles == b.BackTiles && a.FrontTiles == b.FrontTiles && a.TileX == b.TileX &&
               a.TileY == b.TileY && a.TileLeft == b.TileLeft && a.HeightBoxes == b.HeightBoxes &&
               a.HeightBox == b.HeightBox;
    };
    struct Pair {
        int x, y, asX, asY;
    };
    for (const Pair& p : {Pair{4, 1, 3, 1}, Pair{1, 3, 3, 1}, Pair{5, 2, 3, 2}, Pair{3, 3, 4, 2}, Pair{1, 4, 4, 2},
                          Pair{4, 4, 4, 2}, Pair{3, 5, 2, 4}}) {
        EXPECT_TRUE(same(Room(p.x, p.y), Room(p.asX, p.asY))) << p.x << "," << p.y;
    }
    EXPECT_FALSE(same(Room(5, 4), Room(2, 1))) << "its own front boxes";
    EXPECT_EQ(Room(1, 1).PropLayer[1], 1) << "the coast's way: a prop cut from the first layer";
    EXPECT_EQ(Room(1, 1).PropDepth[1], 435);
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            EXPECT_EQ(Room(x, y).AutoEvent, x == 5 && y == 5 ? 1 : 0) << x << "," << y;
            EXPECT_EQ(Room(x, y).Backdrop, "ZI-for4.vbg");
            EXPECT_EQ(Room(x, y).RespawnDelay, 15);
        }
}

TEST_F(NorthWestForestMap, FirstBuildItemsArePlacedOncePerGame) {
    LeaderLevel(3);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 8);
    struct Item {
        int x, y;
        int16_t itemClass, number, pending;
    };
    const Item items[] = {{3, 1, 17, 16, 0}, {1, 3, 17, 14, 0}, {2, 1, 15, 8, 1}, {4, 1, 15, 1, 1}, {5, 4, 15, 1, 1}};
    for (const Item& i : items) {
        SCOPED_TRACE(testing::Message() << "room (" << i.x << "," << i.y << ")");
        EXPECT_EQ(Room(i.x, i.y).ItemClass, i.itemClass);
        EXPECT_EQ(Room(i.x, i.y).ItemNumber, i.number);
        EXPECT_EQ(Room(i.x, i.y).ItemPending, i.pending) << "books lie there, the rest wait for the room cleared";
    }
    RoomGrid[1][3].ItemClass = 0;
    modMAP::MapLevel = -1;
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP5"));
    LeaderLevel(10);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 15);
    EXPECT_EQ(Room(1, 3).ItemClass, 0) << "nothing placed again";
    EXPECT_EQ(Room(3, 1).ItemClass, 17);
}

}  // namespace
