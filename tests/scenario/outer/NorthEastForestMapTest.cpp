// The north-east forest built as tables: its monster types over what another
// map left, the difficulty's values, the cactus by the leader's level, the
// keeper and the marker with only their few fields; the exits against the
// forest's table, every passage matched, every room reachable from the way
// in; the ways out through the leave table and back; the seven-entry list
// with every choice drawn; the books once per game.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILESYSTEM.h"
#include "platform/ConfigFile.h"
#include "scenario/outer/OuterMapChecks.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;

class NorthEastForestMap : public outertest::OuterMapTest {
protected:
    NorthEastForestMap() : OuterMapTest(2) {}
};

using outertest::ExpectType;
using outertest::Leftover;
using outertest::TypeCase;

// ---- the monster table ----

const TypeCase kJellies[] = {
    {1, "ブラッドジェリー", "zjfh", "zjfi", 1.0f, -3, 20, 2, 20, 2, 0, 0, 0, {15, 10, 10, 18, 100}, {}},
    {2, "アイスジェリー", "zjfh", "zjfj", 1.0f, -3, 20, 2, 20, 3, 0, 0, 0, {15, 10, 10, 15, 100}, {}},
};

TEST_F(NorthEastForestMap, MonsterTypesAreTheirRowsOverThePreviousMapsValues) {
    MonsterTypes.fill(Leftover());
    MonsterTypes[25].StatBonus = 7;
    LeaderLevel(5);
    Build();
    for (const TypeCase& c : kJellies) ExpectType(c);
    for (const TypeCase& c : outertest::kNorthForestTypes) ExpectType(c);
    struct Actor {
        int t;
        const char* key;
        int16_t think, size4, statBonus;
    };
    for (const Actor& a : {Actor{24, "pam", 100, 32, 200}, Actor{25, "non", 1000, 10, 7}}) {
        SCOPED_TRACE(a.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(a.t)];
        EXPECT_EQ(m.Key, a.key);
        EXPECT_EQ(m.Key2, a.key);
        EXPECT_EQ(m.ThinkRange, a.think);
        EXPECT_EQ(m.Sizes[4], a.size4);
        EXPECT_EQ(m.StatBonus, a.statBonus) << "only the keeper's is written";
        EXPECT_EQ(m.SpawnX, 1001);
        EXPECT_EQ(m.LevelOffset, 1);
        EXPECT_EQ(m.KnockbackResist, 1.0f);
        EXPECT_EQ(m.ExpBase, 0);
        EXPECT_EQ(m.MoneyBase, 0);
        EXPECT_EQ(m.BaseHp, 700) << "hit points are not written";
        EXPECT_EQ(m.Blink, 7) << "nor anything else";
    }
    EXPECT_EQ(MonsterTypes[25].Name, "ナビ用ダミー");
    EXPECT_EQ(MonsterTypes[24].Name, FILESYSTEM::PersonName[FILESYSTEM::kPersonPam]);
    for (int t = 12; t <= 23; ++t) {
        EXPECT_EQ(MonsterTypes[t].Name, "old") << t;
        EXPECT_EQ(MonsterTypes[t].DropChance[1], t <= 20 ? 0 : 7) << t;
    }
}

// The jaguar and a leftover type at each difficulty; the leftovers within 25
// are scaled again on every build, the one beyond is not.
TEST_F(NorthEastForestMap, DifficultyScalesEveryTypeUpToTwentyFive) {
    struct Case {
        int16_t difficulty;
        int32_t jaguarHp;
        int16_t jaguarThink;
        int32_t leftoverHp;  // type 12 from 700, one build
        int16_t markerThink;
    };
    const Case cases[] = {
        {0, 160, 140, 560, 1400}, {1, 200, 100, 700, 1000}, {2, 240, 100, 840, 1000},
        {3, 260, 80, 910, 800},   {4, 300, 80, 1050, 800},  {-1, 200, 100, 700, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        BuildOverLeftoversAt(c.difficulty);
        EXPECT_EQ(MonsterTypes[8].BaseHp, c.jaguarHp);
        EXPECT_EQ(MonsterTypes[8].ThinkRange, c.jaguarThink);
        EXPECT_EQ(MonsterTypes[12].BaseHp, c.leftoverHp);
        EXPECT_EQ(MonsterTypes[24].BaseHp, c.leftoverHp) << "the keeper's hit points are not written";
        EXPECT_EQ(MonsterTypes[25].ThinkRange, c.markerThink);
        EXPECT_EQ(MonsterTypes[26].BaseHp, 700);
    }
    MonsterTypes.fill(Leftover());
    ConfigFile::Difficulty = 4;
    Build();
    Build();
    EXPECT_EQ(MonsterTypes[12].BaseHp, 1575) << "compounds: 700 x 1.5 x 1.5";
    EXPECT_EQ(MonsterTypes[8].BaseHp, 300) << "written anew, never compounds";
}

TEST_F(NorthEastForestMap, TheCactusBlinksByTheLeadersLevel) {
    const std::pair<int16_t, int16_t> cases[] = {{1, 0}, {9, 0}, {10, 1}, {15, 1}, {16, 2}, {99, 2}};
    for (auto [level, blink] : cases) {
        LeaderLevel(level);
        Build();
        EXPECT_EQ(MonsterTypes[10].Blink, blink) << level;
    }
}

// ---- the rooms ----

TEST_F(NorthEastForestMap, ExitsAreTheForestsTableEveryRoomReachableFromTheWayIn) {
    Build();
    EXPECT_EQ(modMAP::MapName, "北東の森");
    EXPECT_EQ(modMAP::MapMaxX, 5);
    EXPECT_EQ(modMAP::MapMaxY, 5);
    const std::vector<std::vector<std::string>> want = {
        {"D1 R1", "L1 R1", "L1", "D1 R1", "D1 L1"},
        {"U1 D1 R1", "D1 L1 R1", "L1 R1", "U1 D1 L1", "U1 D1"},
        {"U1 D1", "U1 D1", "D1 R1", "U1 L1", "U1 R2"},
        {"U1", "U1 D1", "U1 R1", "L1 R1", "D1 L1"},
        {"L2 R1", "U1 L1 R1", "L1 R1", "L1 R1", "U1 L1"},
    };
    EXPECT_EQ(outertest::ExitTable(5, 5), want);
    EXPECT_EQ(outertest::MatchedPassages(5, 5), 25) << "one ring among them";
    EXPECT_EQ(maptest::ReachableFrom(1, 5).size(), 25u);
}

// A one-room wind-temple garden: its way back leaves through the leave table.
constexpr outertest::StandInMap kWindGarden = {"風神殿外庭", 15, 1, 1, 1, &RoomRecord::ExitLeft};

TEST_F(NorthEastForestMap, EachWayOutLeadsToARoomWhoseWayOutReturns) {
    outertest::ReplaceWithStandIn<kWindGarden>(11);
    const outertest::WayOut cases[] = {
        {1, 5, 1, 5, 1, &RoomRecord::ExitRight},  // the home forest's north-east corner
        {5, 3, 11, 1, 1, &RoomRecord::ExitLeft},  // the wind-temple garden's first room
    };
    outertest::ExpectWaysOutReturn(2, "北東の森", cases);
}

TEST_F(NorthEastForestMap, SevenEncountersInEveryRoomWithEveryChoiceDrawn) {
    const std::vector<std::set<int16_t>> want = {{1, 2}, {3, 4, 5, 6, 7}, {8, 9}, {1, 2}, {3, 4, 5, 6, 7}, {8, 9}, {10}};
    const int16_t percents[] = {10, 20, 15, 15, 20, 10, 11};  // 101
    EXPECT_EQ(outertest::DrawnEncounters(2, rnd, percents), want);
}

TEST_F(NorthEastForestMap, RoomsHaveTheirFields) {
    Build();
    const std::set<std::pair<int, int>> props = {{1, 1}, {3, 1}, {4, 1}, {5, 1}, {2, 2}, {4, 2}, {2, 3},
                                                 {3, 3}, {4, 3}, {5, 4}, {3, 5}, {5, 5}};
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            EXPECT_EQ(r.Title, "深緑の森");
            EXPECT_EQ(r.Backdrop, "ZI-for4.vbg");
            EXPECT_EQ(r.Layer[1], "SH-for1.vbn");
            EXPECT_EQ(r.Layer[2], "SH-for2.vbn");
            EXPECT_EQ(r.Bgm, "forest");
            EXPECT_EQ(r.RespawnDelay, 15);
            EXPECT_EQ(r.MaxEnemies, 3);
            EXPECT_EQ(r.NearForeground, -1);
            EXPECT_EQ(r.AutoEvent, x == 1 && y == 5 ? 1 : 0);
            EXPECT_EQ(r.PropLayer[1] != 0, props.count({x, y}) == 1);
            EXPECT_EQ(r.HeightBox[1].BoxHeight, 0) << "the level floor first";
        }
    EXPECT_EQ(Room(1, 1).PropX[1], -160);
    EXPECT_EQ(Room(2, 2).PropX[1], 350);
}

TEST_F(NorthEastForestMap, TheBooksArePlacedOncePerGame) {
    LeaderLevel(7);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 12) << "the leader's level + 5";
    struct Item {
        int x, y;
        int16_t number, itemX;
    };
    for (const Item& i : {Item{3, 1, 14, 520}, Item{1, 4, 15, 520}, Item{3, 5, 17, 720}}) {
        SCOPED_TRACE(testing::Message() << "room (" << i.x << "," << i.y << ")");
        const RoomRecord& r = Room(i.x, i.y);
        EXPECT_EQ(r.ItemClass, 17);
        EXPECT_EQ(r.ItemNumber, i.number);
        EXPECT_EQ(r.ItemX, i.itemX);
        EXPECT_EQ(r.ItemY, 280);
        EXPECT_EQ(r.ItemPending, 0) << "lying there from the first entry";
    }
    RoomGrid[3][1].ItemClass = 0;  // mor's book taken
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP2"));
    LeaderLevel(30);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 12);
    EXPECT_EQ(Room(3, 1).ItemClass, 0);
    EXPECT_EQ(Room(1, 4).ItemClass, 17);
    modMAP::MapLevel = -1;
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP2"));
    LeaderLevel(10);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 15) << "a forgotten level is the leader's + 5 again";
    EXPECT_EQ(Room(3, 1).ItemClass, 0) << "and places nothing";
}

}  // namespace
