// The ground temple's garden built as tables: its monster types over what
// another map left and over every difficulty; the rooms' exits against the
// plan, every passage matched, every room reachable from the way in; the
// ways out to the south-west forest and down into the temple and back; the
// staircase's pit line; bosses and lists by room; items once; sampled
// heights of the pieces and props.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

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
#include "scenario/outer/GardenMapFixture.h"
#include "scenario/outer/OuterMapChecks.h"
#include "support/Headless.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;

using GroundGardenMap = gardentest::GardenMapTest<6>;

modMAP::MonsterType Leftover() {
    modMAP::MonsterType m;
    m.Name = m.Key = m.Key2 = "old";
    m.ThinkRange = 70;
    m.BaseHp = 700;
    m.LevelOffset = 7;
    m.Blink = m.Evade = m.Counter = m.Floating = 7;
    m.DropClass.fill(7);
    m.DropNumber.fill(7);
    m.DropChance.fill(7);
    return m;
}

// ---- the monster table ----

struct TypeCase {
    int t;
    const char *name, *key, *key2, *weapon;
    int16_t drawStyle, spawnX;
    float knockback;
    int16_t levelOffset, statBonus, exp;
    int32_t money, bonus;
    int16_t element, blink, evade, counter;
    std::array<int32_t, 5> base;  // into Strength, Magic, Dexterity, Defence, BaseHp
    std::array<int16_t, 5> growth;
    std::array<std::array<int16_t, 3>, 4> drops;  // entries 1 to 4
};

// clang-format off
const TypeCase kTypes[] = {
    {5, "アイアンジェリー", "zjfh", "zjfi", "W000", 0, 1001, 1.0f, -3, 25, 3, 25, 4, 0, 2, 0, 0, {15, 18, 15, 21, 80}, {25, 25, 25, 25, 50},
     {{{16, 1, 100}, {16, 2, 5}, {15, 1, 70}, {2, 2, 40}}}},
    {6, "ポイゾンジェリー", "zjfh", "zjfh", "W000", 0, 1001, 1.0f, -3, 25, 3, 25, 3, 0, 0, 0, 0, {20, 15, 15, 15, 150}, {25, 25, 25, 25, 50},
     {{{16, 1, 100}, {16, 2, 5}, {15, 2, 50}, {2, 2, 40}}}},
    {7, "ゴブリン", "zgob", "zgob", "WH01", 1, 1001, 1.0f, -3, 25, 4, 50, 4, 0, 0, 0, 0, {20, 15, 20, 20, 170}, {50, 25, 25, 50, 50},
     {{{6, 1, 40}, {2, 1, 35}, {6, 2, 20}, {16, 5, 40}}}},
    {8, "ゴブリン", "zgob", "zgoc", "WH10", 1, 1001, 1.0f, -3, 25, 4, 50, 4, 0, 0, 0, 0, {22, 15, 20, 15, 170}, {50, 25, 25, 50, 50},
     {{{6, 1, 30}, {2, 1, 30}, {6, 10, 25}, {16, 5, 50}}}},
    {9, "コネコッポイー", "znek", "znkk", "W000", 0, 1001, 1.0f, -1, 20, 5, 80, 10, 0, 0, 0, 0, {15, 15, 80, 15, 1}, {40, 25, 50, 33, 1},
     {{{0, 7, 7}, {0, 7, 7}, {2, 3, 10}, {13, 12, 100}}}},
    {15, "ミルメコレオ", "zmil", "zmil", "Wb00", 0, 1000, 0.5f, 0, 25, 10, 100, 10, 4, 1, 0, 0, {22, 20, 20, 20, 250}, {50, 25, 25, 30, 50},
     {{{8, 3, 20}, {15, 8, 50}, {8, 6, 20}, {7, 9, 20}}}},
    {16, "ミルメコレオ", "zmil", "zmil", "Wb00", 0, 1000, 0.5f, 0, 25, 10, 100, 10, 4, 2, 0, 0, {22, 20, 20, 20, 250}, {50, 25, 25, 30, 50},
     {{{8, 6, 20}, {7, 3, 20}, {7, 9, 20}, {15, 4, 50}}}},
    {17, "ミノタウロス", "zmin", "zmin", "WA13b", 1, 1000, 0.5f, -3, 25, 20, 300, 20, 0, 1, 50, 50, {35, 20, 20, 30, 200}, {50, 25, 25, 30, 50},
     {{{0, 7, 7}, {0, 7, 7}, {0, 7, 7}, {0, 7, 7}}}},
};
// clang-format on

// An entry the row leaves empty keeps what the last map left, its class
// emptied by the build: drop entry 1 by the frame's first step, 2 to 4 by
// the map's load.
TEST_F(GroundGardenMap, MonsterTypesAreTheirRowsOverThePreviousMapsValues) {
    MonsterTypes.fill(Leftover());
    Build();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        templetest::ExpectTypeRow(c);
        EXPECT_EQ(m.SpawnY, 0);
        EXPECT_EQ(m.ThinkRange, 100);
        EXPECT_EQ(m.Floating, 0);
        for (size_t k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(m.DropClass[k], c.drops[k - 1][0]);
            if (c.drops[k - 1][0] != 0) {
                EXPECT_EQ(m.DropNumber[k], c.drops[k - 1][1]);
                EXPECT_EQ(m.DropChance[k], c.drops[k - 1][2]);
            }
        }
        for (float rate : m.ElementRate) EXPECT_EQ(rate, 1.0f);
        for (size_t k = 1; k <= 5; ++k) EXPECT_EQ(m.Resist[k], 0);
    }
    EXPECT_EQ(MonsterTypes[1].Key, "zinu") << "the pets in 1 to 4";
    EXPECT_EQ(MonsterTypes[4].Key, "zhit");
    for (int t = 10; t <= 14; ++t) {
        EXPECT_EQ(MonsterTypes[t].Name, "old") << t << ": not written";
        EXPECT_EQ(MonsterTypes[t].DropClass[1], 0) << t << ": its first drop emptied";
    }
    EXPECT_EQ(MonsterTypes[18].ThinkRange, 70) << "beyond 17: not scaled";
}

// Hit points and think range by difficulty, never compounding over builds;
// the pets and the types 10 to 14 the garden does not write are scaled too.
TEST_F(GroundGardenMap, DifficultyScalesTypesOneToSeventeen) {
    struct Case {
        int16_t difficulty;
        int32_t jellyHp, kittenHp, lionHp;
        int16_t think;
    };
    const Case cases[] = {
        {0, 64, 1, 200, 140}, {1, 80, 1, 250, 100}, {2, 96, 1, 300, 100}, {3, 104, 1, 325, 80}, {4, 120, 2, 375, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        ConfigFile::Difficulty = c.difficulty;
        const int32_t dogHp = [] {
            ConfigFile::Difficulty = 1;
            modMAP::BuildMapByNumber(6);
            return MonsterTypes[1].BaseHp;
        }();
        ConfigFile::Difficulty = c.difficulty;
        for (int build = 0; build < 2; ++build) {
            Build();
            EXPECT_EQ(MonsterTypes[5].BaseHp, c.jellyHp);
            EXPECT_EQ(MonsterTypes[9].BaseHp, c.kittenHp);
            EXPECT_EQ(MonsterTypes[15].BaseHp, c.lionHp);
            for (int t : {1, 5, 9, 15, 17}) EXPECT_EQ(MonsterTypes[t].ThinkRange, c.think) << t;
        }
        const double hp[] = {0.8, 1.0, 1.2, 1.3, 1.5};
        EXPECT_EQ(MonsterTypes[1].BaseHp, vb::CLng(dogHp * hp[c.difficulty])) << "the dog scaled too";
    }
}

// ---- the rooms ----

// Exits by room as up, down, left, right; (0, 3) outside the grid.
struct ExitCase {
    int x, y;
    std::array<int16_t, 4> exits;
};
// clang-format off
const ExitCase kExits[] = {
    {1, 1, {0, 1, 0, 1}}, {2, 1, {0, 1, 1, 0}}, {3, 1, {0, 1, 0, 1}}, {4, 1, {0, 1, 1, 0}},
    {5, 1, {0, 1, 0, 1}}, {6, 1, {0, 0, 1, 1}}, {7, 1, {0, 0, 1, 1}}, {8, 1, {0, 1, 1, 2}},
    {1, 2, {1, 1, 0, 0}}, {2, 2, {1, 0, 0, 0}}, {3, 2, {1, 1, 0, 0}}, {4, 2, {1, 0, 0, 1}},
    {5, 2, {1, 0, 1, 1}}, {6, 2, {0, 0, 1, 1}}, {7, 2, {0, 1, 1, 0}}, {8, 2, {1, 1, 0, 0}},
    {0, 3, {0, 0, 0, 1}},
    {1, 3, {1, 0, 1, 1}}, {2, 3, {0, 1, 1, 0}}, {3, 3, {1, 0, 0, 1}}, {4, 3, {0, 0, 1, 1}},
    {5, 3, {0, 0, 1, 1}}, {6, 3, {0, 0, 1, 0}}, {7, 3, {1, 1, 0, 1}}, {8, 3, {1, 0, 1, 0}},
    {1, 4, {0, 1, 0, 1}}, {2, 4, {1, 0, 1, 1}}, {3, 4, {0, 1, 1, 1}}, {4, 4, {0, 1, 1, 0}},
    {5, 4, {0, 1, 0, 1}}, {6, 4, {0, 1, 1, 1}}, {7, 4, {1, 0, 1, 0}}, {8, 4, {0, 1, 0, 0}},
    {1, 5, {1, 0, 0, 1}}, {2, 5, {0, 0, 1, 0}}, {3, 5, {1, 0, 0, 1}}, {4, 5, {1, 0, 1, 1}},
    {5, 5, {1, 0, 1, 0}}, {6, 5, {1, 0, 0, 1}}, {7, 5, {0, 0, 1, 1}}, {8, 5, {1, 0, 1, 0}},
};
// clang-format on

TEST_F(GroundGardenMap, ExitsAreThePlansAndEveryPassageIsMatched) {
    Build();
    EXPECT_EQ(modMAP::MapName, "地神殿外庭");
    EXPECT_EQ(modMAP::MapMaxX, 8);
    EXPECT_EQ(modMAP::MapMaxY, 5);
    auto exists = [](int x, int y) { return (x >= 1 && x <= 8 && y >= 1 && y <= 5) || (x == 0 && y == 3); };
    int passages = 0;
    for (const ExitCase& c : kExits) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ")");
        const RoomRecord& r = Room(c.x, c.y);
        EXPECT_EQ((std::array<int16_t, 4>{r.ExitUp, r.ExitDown, r.ExitLeft, r.ExitRight}), c.exits);
        for (const maptest::Way& w : maptest::kWays) {
            const int nx = c.x + w.dx, ny = c.y + w.dy;
            if (r.*w.exit == 1) {
                ++passages;
                ASSERT_TRUE(exists(nx, ny));
                EXPECT_EQ(Room(nx, ny).*w.back, 1);
            }
        }
    }
    EXPECT_EQ(passages % 2, 0);
    EXPECT_EQ(maptest::ReachableFrom(8, 1).size(), 41u) << "the 40 rooms and the staircase head";
}

// A one-room stand-in for each neighbour: its way in leads out again.
constexpr outertest::StandInMap kForest = {"南西の森", 5, 5, 1, 1, &RoomRecord::ExitLeft};
constexpr outertest::StandInMap kTemple = {"地神殿", 6, 5, 6, 3, &RoomRecord::ExitRight};

// (8, 1)'s right edge and the staircase of (0, 3) lead through the leave
// table to the forest's (1, 1) and the temple's (6, 3), and back.
TEST_F(GroundGardenMap, TheWaysOutLeadToTheForestAndTheTempleAndBack) {
    outertest::ReplaceWithStandIn<kForest>(3);
    outertest::ReplaceWithStandIn<kTemple>(24);
    const outertest::WayOut cases[] = {{8, 1, 3, 1, 1, &RoomRecord::ExitLeft}, {0, 3, 24, 6, 3, &RoomRecord::ExitRight}};
    outertest::ExpectWaysOutReturn(6, "地神殿外庭", cases);
}

// The staircase falls toward the left edge; a step below the pit depth
// leaves the room when the leader stands on it.
TEST_F(GroundGardenMap, TheStaircasesTwoLowestStepsLiePastItsPitLine) {
    Build();
    const RoomRecord& r = Room(0, 3);
    EXPECT_EQ(r.PitDepth, -100);
    Heights(r);
    struct Step {
        int column;
        int16_t height;
        bool leaves;
    };
    const Step steps[] = {{60, 50, false},  {41, 28, false},  {36, 6, false},    {31, -14, false}, {27, -34, false},
                          {22, -50, false}, {17, -70, false}, {13, -88, false},  {9, -105, true},  {5, -120, true},
                          {1, 500, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.column);
        EXPECT_EQ(modMAP::HeightGrid[s.column][30], s.height);
        EXPECT_EQ(modMAP::HeightGrid[s.column][30] < r.PitDepth, s.leaves);
    }
    EXPECT_EQ(modMAP::HeightGrid[50][10], 500) << "the back wall";
    EXPECT_EQ(modMAP::HeightGrid[50][47], 500) << "the front wall";
}

// Sampled heights of the pieces, the props' boxes and the rise of (1, 3).
TEST_F(GroundGardenMap, PiecesAndPropsRaiseTheirCells) {
    Build();
    struct Sample {
        int x, y, column, row;
        int16_t height;
    };
    const Sample samples[] = {
        {1, 1, 50, 10, 500},  {1, 1, 50, 46, 0},   {1, 1, 5, 46, 500},  {1, 1, 8, 30, 500},   {1, 1, 9, 30, 0},
        {1, 1, 33, 32, 500},  {1, 1, 70, 30, 80},  {1, 1, 70, 33, 85},  {1, 1, 95, 46, 500},  {1, 1, 95, 30, 0},
        {1, 2, 30, 47, 500},  {1, 2, 50, 47, 0},   {1, 2, 50, 5, 0},    {1, 2, 95, 20, 500},  {5, 2, 5, 5, 500},
        {5, 2, 50, 5, 0},     {5, 2, 50, 46, 500}, {2, 5, 30, 31, 80},  {2, 5, 70, 32, 500},  {2, 3, 30, 33, 85},
        {1, 3, 3, 30, 110},   {1, 3, 10, 30, 90},  {1, 3, 29, 30, 22},  {1, 3, 50, 30, 0},    {1, 3, 60, 30, 500},
        {1, 3, 35, 20, 500},  {1, 3, 14, 20, 500}, {1, 3, 5, 5, 500},   {1, 3, 50, 46, 500},  {1, 3, 20, 46, 65},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(testing::Message() << "room (" << s.x << "," << s.y << ") cell " << s.column << "," << s.row);
        Heights(Room(s.x, s.y));
        EXPECT_EQ(modMAP::HeightGrid[s.column][s.row], s.height);
    }
    EXPECT_NE(Room(1, 3).PropLayer[1], 0) << "the staircase's prop";
    EXPECT_EQ(Room(1, 1).PropLayer[3], 0);
}

// On each side of an ordinary room there is ground below a wall's height
// exactly where the room has an exit (the staircase's steps run out to the
// front edge of (0, 3), over its front wall).
TEST_F(GroundGardenMap, OpenGroundOnARoomsEdgesExactlyWhereItHasAnExit) {
    Build();
    auto open = [](int c0, int c1, int r0, int r1) {
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r)
                if (modMAP::HeightGrid[c][r] < modMAP::kWallAbove) return true;
        return false;
    };
    for (const ExitCase& c : kExits) {
        if (c.x == 0) continue;
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ")");
        const RoomRecord& r = Room(c.x, c.y);
        Heights(r);
        EXPECT_EQ(open(0, 0, 0, 48), r.ExitLeft != 0);
        EXPECT_EQ(open(104, 104, 0, 48), r.ExitRight != 0);
        EXPECT_EQ(open(0, 104, 0, 0), r.ExitUp != 0);
        EXPECT_EQ(open(0, 104, 48, 48), r.ExitDown != 0);
    }
}

// Every room's list drawn from the default's choices, the rooms of their
// own lists and bosses, and the staircase head without enemies.
TEST_F(GroundGardenMap, BossesAndEncounterListsByRoom) {
    const std::vector<std::set<int16_t>> choices = {{9}, {5, 6}, {7, 8}, {1, 2, 3, 4}, {1, 2, 3, 4}, {5, 6}, {1, 2, 3, 4}};
    const std::array<int16_t, 7> percents = {1, 15, 15, 20, 15, 15, 20};
    std::vector<std::set<int16_t>> drawn(7);
    for (float draw : {0.0f, 0.3f, 0.55f, 0.8f, 0.99f}) {
        rnd = [draw] { return draw; };
        Build();
        for (const ExitCase& c : kExits) {
            SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ")");
            const RoomRecord& r = Room(c.x, c.y);
            const bool lions = c.x == 5 && c.y == 3, jellies = c.x == 2 && c.y == 4;
            const bool bossAlone = (c.x == 6 && (c.y == 2 || c.y == 4)), head = c.x == 0 && c.y == 3;
            EXPECT_EQ(r.BossType, (bossAlone || jellies) ? 15 : 0);
            EXPECT_EQ(r.AutoEvent, (head || (c.x == 8 && c.y == 1)) ? 1 : 0);
            if (lions || jellies) {
                EXPECT_EQ(r.EncounterCount, 1);
                EXPECT_EQ(r.EncounterType[1], lions ? 15 : 5);
                EXPECT_EQ(r.EncounterPercent[1], 101);
                EXPECT_EQ(r.MaxEnemies, lions ? 2 : 3);
                EXPECT_EQ(r.RespawnDelay, 18);
            } else if (bossAlone) {
                EXPECT_EQ(r.EncounterCount, 0);
                EXPECT_EQ(r.MaxEnemies, 1);
                EXPECT_EQ(r.EnemyRefill, 1);
                EXPECT_EQ(r.RespawnDelay, 18);
            } else if (head) {
                EXPECT_EQ(r.MaxEnemies, 0);
                EXPECT_EQ(r.EnemyRefill, 0);
                EXPECT_EQ(r.Backdrop, "ZI-sin03.vbg");
            } else {
                ASSERT_EQ(r.EncounterCount, 7);
                EXPECT_EQ(r.MaxEnemies, 3);
                EXPECT_EQ(r.EnemyRefill, 3);
                EXPECT_EQ(r.RespawnDelay, 15);
                for (size_t k = 1; k <= 7; ++k) {
                    EXPECT_TRUE(choices[k - 1].count(r.EncounterType[k])) << k;
                    drawn[k - 1].insert(r.EncounterType[k]);
                    EXPECT_EQ(r.EncounterPercent[k], percents[k - 1]);
                }
                EXPECT_EQ(r.Backdrop, c.x == 1 && c.y == 3 ? "ZI-sin02.vbg" : "ZI-sinO1.vbg");
            }
            EXPECT_EQ(r.Title, "神殿・外庭");
            EXPECT_EQ(r.Bgm, "sotoniwa");
            EXPECT_EQ(r.Layer[1], "SH-sin2.vbn");
            EXPECT_EQ(r.Layer[2], "SH-sin3.vbn");
            EXPECT_EQ(r.NearForeground, -1);
            EXPECT_EQ(r.WaterLevel, -400);
            EXPECT_EQ(r.HazardDepth, -600);
        }
    }
    EXPECT_EQ(drawn, choices) << "every choice drawn at some draw";
}

// Four items lying in their rooms and two released on clearing, once per
// game; the healing spot of (0, 3) on every build.
TEST_F(GroundGardenMap, FirstBuildItemsOnceAndTheHealingSpotAlways) {
    LeaderLevel(9);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 14) << "the leader's level + 5";
    const outertest::FirstBuildItem items[] = {{2, 2, 17, 17, 0, 512, 280}, {6, 3, 17, 13, 0, 512, 280}, {8, 4, 13, 4, 0, 500, 220},
                          {2, 5, 15, 7, 0, 500, 220},  {4, 4, 15, 1, 1, 540, 270},  {6, 2, 15, 2, 1, 540, 270}};
    outertest::ExpectFirstBuildItems(items);
    EXPECT_EQ(Room(0, 3).ItemClass, 18) << "the record book";
    ExpectItemsOnceAndSpotAlways({8, 4}, {2, 2}, {0, 3}, 14);
}

}  // namespace
