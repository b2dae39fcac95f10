// The south-east forest built as tables: its monster types over what another
// map left, the difficulty's values, the cactus by the leader's level; every
// room's exits, the passages, the rooms reachable from the way in, the ways
// out through the leave table and back; the encounter lists by chapter with
// every choice drawn; the first build's items once per game; the healing
// spot; open ground on a room's edges exactly at its exits.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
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
#include "scenario/outer/OuterMapChecks.h"
#include "scenario/outer/OuterMapFixture.h"
#include "support/Headless.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;

// Map 4 on the outer maps' fixture.
class SouthEastForestMap : public outertest::OuterMapTest {
protected:
    SouthEastForestMap() : OuterMapTest(4) {}
};

// ---- the monster table ----

using outertest::TypeCase;

// Number, name, keys, knockback, level offset, stat bonus, experience,
// money, bonus, blink, evade, floating, base stats, drops (weapon "W000",
// spawn column and think range where they are not 1001 and 100).
const TypeCase kTypes[] = {
    {5, "スカイジェリー", "zjfh", "zjfk", 1.0f, -3, 22, 2, 2, 1, 0, 0, 0, {18, 10, 10, 15, 50},
     {{16, 1, 100}, {16, 2, 5}, {15, 3, 5}, {2, 2, 40}}},
    {6, "ブラッドジェリー", "zjfh", "zjfi", 1.0f, -3, 22, 2, 20, 2, 0, 0, 0, {15, 10, 10, 18, 100},
     {{16, 1, 100}, {16, 2, 5}, {15, 1, 5}, {2, 2, 40}}},
    {7, "モスキート", "zmos", "zmos", 1.0f, -3, 22, 3, 20, 2, 0, 0, 0, {12, 10, 10, 12, 150}, {{15, 1, 30}}},
    {8, "アント", "zant", "zant", 1.0f, -3, 22, 2, 20, 2, 0, 0, 0, {15, 15, 10, 16, 150},
     {{7, 1, 30}, {7, 2, 10}, {16, 3, 40}}},
    {9, "アント", "zant", "zanb", 1.0f, -3, 22, 3, 30, 3, 0, 0, 0, {18, 16, 15, 18, 100},
     {{7, 1, 50}, {7, 2, 15}, {16, 3, 50}}},
    {10, "ホッパー", "zhop", "zhop", 1.0f, -3, 22, 3, 30, 3, 0, 15, 0, {15, 14, 15, 13, 150}, {{15, 1, 40}, {1, 2, 70}}},
    {11, "サボテン玉", "zsac", "zsab", 0.5f, 3, 20, 1, 1, 0, 0, 0, 5, {10, 10, 10, 18, 100}, {}},
    {12, "ジャガー", "zjab", "zjag", 1.0f, 0, 22, 20, 150, 15, 0, 0, 0, {15, 10, 25, 17, 220},
     {{7, 2, 35}, {8, 1, 35}, {7, 3, 22}, {8, 2, 22}}, "W000", 500},
    {13, "エルク", "zelk", "zelk", 0.8f, 0, 22, 6, 80, 7, 1, 0, 0, {18, 10, 15, 18, 250},
     {{15, 5, 30}, {15, 1, 50}, {16, 8, 30}, {16, 8, 20}}, "W000", 1001, 180},
    {14, "サボテン", "zsab", "zsab", 0.5f, -3, 20, 2, 20, 2, 0, 0, 0, {15, 15, 10, 18, 250},
     {{16, 1, 50}, {16, 2, 5}, {16, 4, 50}}},
    {20, "ボスジャガー", "zjab", "zjag", 1.0f, 0, 22, 20, 150, 15, 1, 0, 0, {15, 10, 25, 17, 280},
     {{15, 4, 1000}}, "W000", 500},
};

using outertest::Leftover;

TEST_F(SouthEastForestMap, MonsterTypesAreTheirRowsOverThePreviousMapsValues) {
    MonsterTypes.fill(Leftover());
    LeaderLevel(5);
    Build();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        outertest::ExpectType(c);
        EXPECT_EQ(MonsterTypes[static_cast<size_t>(c.t)].DefaultElement, 0);
    }
    EXPECT_EQ(MonsterTypes[3].Key, "znek") << "the pets in 1 to 4";
    for (int t : {23, 25}) {
        SCOPED_TRACE(t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(t)];
        EXPECT_EQ(m.ThinkRange, 1000);
        EXPECT_EQ(m.LevelOffset, 1);
        EXPECT_EQ(m.KnockbackResist, 1.0f);
        EXPECT_EQ(m.MoneyBase, 0);
        EXPECT_EQ(m.BaseHp, 700) << "hit points are not written";
        EXPECT_EQ(m.Blink, 7) << "nor anything else";
    }
    EXPECT_EQ(MonsterTypes[23].Key, "plas");
    EXPECT_EQ(MonsterTypes[25].Name, "ナビ用ダミー");
    EXPECT_EQ(MonsterTypes[25].Sizes[4], 10);
    for (int t : {15, 16, 17, 18, 19, 21, 22, 24, 26, 27}) EXPECT_EQ(MonsterTypes[t].Name, "old") << t;
    EXPECT_EQ(MonsterTypes[26].BaseHp, 700);
}

// The boss and the elk at each difficulty; a leftover is scaled up to type
// 25, and again on every build, never beyond.
TEST_F(SouthEastForestMap, DifficultyScalesEveryTypeUpToTwentyFive) {
    struct Case {
        int16_t difficulty;
        int32_t bossHp;
        int16_t bossThink;
        int32_t elkHp;
        int16_t elkThink;
        int32_t leftoverHp;  // type 24 from 700, one build
    };
    const Case cases[] = {
        {0, 224, 140, 200, 252, 560}, {1, 280, 100, 250, 180, 700}, {2, 336, 100, 300, 180, 840},
        {3, 364, 80, 325, 144, 910},  {4, 420, 80, 375, 144, 1050}, {5, 280, 100, 250, 180, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        BuildOverLeftoversAt(c.difficulty);
        EXPECT_EQ(MonsterTypes[20].BaseHp, c.bossHp);
        EXPECT_EQ(MonsterTypes[20].ThinkRange, c.bossThink);
        EXPECT_EQ(MonsterTypes[13].BaseHp, c.elkHp);
        EXPECT_EQ(MonsterTypes[13].ThinkRange, c.elkThink);
        EXPECT_EQ(MonsterTypes[24].BaseHp, c.leftoverHp);
        EXPECT_EQ(MonsterTypes[26].BaseHp, 700) << "type 26 is beyond the map's types";
    }
    ConfigFile::Difficulty = 4;
    MonsterTypes[24].BaseHp = 2000000000;
    MonsterTypes[24].ThinkRange = 30000;
    Build();
    Build();
    EXPECT_EQ(MonsterTypes[24].BaseHp, INT32_MAX);
    EXPECT_EQ(MonsterTypes[24].ThinkRange, 19200);
    ConfigFile::Difficulty = 0;
    Build();
    Build();
    EXPECT_EQ(MonsterTypes[24].ThinkRange, 32767) << "held at its field's limit";
}

TEST_F(SouthEastForestMap, TheCactusBlinksByTheLeadersLevel) {
    const std::pair<int16_t, int16_t> cases[] = {{1, 0}, {9, 0}, {10, 1}, {15, 1}, {16, 2}, {99, 2}};
    for (auto [level, blink] : cases) {
        LeaderLevel(level);
        Build();
        EXPECT_EQ(MonsterTypes[14].Blink, blink) << level;
    }
}

// ---- the rooms ----

using maptest::kWays;
using maptest::Way;
bool Inside(int x, int y) { return x >= 1 && x <= 5 && y >= 1 && y <= 5; }

TEST_F(SouthEastForestMap, EveryPassageIsMatchedAndEveryRoomReachableFromTheWayIn) {
    Build();
    EXPECT_EQ(modMAP::MapName, "南東の森");
    EXPECT_EQ(modMAP::MapMaxX, 5);
    EXPECT_EQ(modMAP::MapMaxY, 5);
    int passages = 0;
    std::vector<std::string> leaving;
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            for (const Way& w : kWays) {
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
                const int16_t e = Room(x, y).*w.exit;
                const int nx = x + w.dx, ny = y + w.dy;
                if (e == 1) {
                    ++passages;
                    ASSERT_TRUE(Inside(nx, ny));
                    EXPECT_EQ(Room(nx, ny).*w.back, 1);
                } else if (e == 2) {
                    leaving.push_back(std::to_string(x) + std::to_string(y) + std::to_string(w.dx) + std::to_string(w.dy));
                } else {
                    EXPECT_EQ(e, 0);
                    if (Inside(nx, ny)) {
                        EXPECT_EQ(Room(nx, ny).*w.back, 0);
                    }
                }
            }
    EXPECT_EQ(passages, 2 * 24);  // 24 passages, each from both sides
    EXPECT_EQ(leaving, (std::vector<std::string>{"110-1", "5501"})) << "(1,1) up and (5,5) down";

    EXPECT_EQ(maptest::ReachableFrom(1, 1).size(), 25u);
}

// A one-room module for the wasteland: its way in from the forest leads
// out again through the leave table.
constexpr outertest::StandInMap kWasteland = {"荒地", 10, 10, 1, 1, &RoomRecord::ExitUp};

// Each way out reaches a room whose own way out leads back to the room it
// came from.
TEST_F(SouthEastForestMap, EachWayOutLeadsToARoomWhoseWayOutReturns) {
    outertest::ReplaceWithStandIn<kWasteland>(8);
    const outertest::WayOut cases[] = {
        {1, 1, 1, 5, 5, &RoomRecord::ExitDown},  // the home forest's south-east corner
        {5, 5, 8, 1, 1, &RoomRecord::ExitUp},    // the wasteland's first room
    };
    outertest::ExpectWaysOutReturn(4, "南東の森", cases);
}

// Chapter 5 and 6 lists in every room of the extent but (4, 1); each
// drawn entry takes each of its types at some draw.
TEST_F(SouthEastForestMap, EncounterListsByChapterWithEveryChoiceDrawn) {
    struct Case {
        int16_t chapter;
        int16_t count;
        std::vector<std::vector<int16_t>> types;  // entries 1 to count: the types drawn
        std::vector<int16_t> percents;
    };
    const Case cases[] = {
        {-1, 4, {{5, 6, 7}, {7, 8, 9}, {8, 9, 10}, {14}}, {30, 30, 30, 10}},
        {5, 4, {{5, 6, 7}, {7, 8, 9}, {8, 9, 10}, {14}}, {30, 30, 30, 10}},
        {6, 5, {{5, 6, 7}, {7, 8, 9}, {8, 9, 10}, {12, 13}, {14}}, {30, 25, 20, 15, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        hensu::ProgressCounters[1] = c.chapter;
        std::vector<std::set<int16_t>> drawn(static_cast<size_t>(c.count) + 1);
        for (float draw : {0.0f, 0.34f, 0.5f, 0.67f, 0.99f}) {
            rnd = [draw] { return draw; };
            Build();
            for (int x = 1; x <= 15; ++x)
                for (int y = 1; y <= 15; ++y) {
                    const RoomRecord& r = Room(x, y);
                    if (x == 4 && y == 1) {
                        EXPECT_EQ(r.EncounterCount, 0);
                        continue;
                    }
                    ASSERT_EQ(r.EncounterCount, c.count) << x << "," << y;
                    for (int k = 1; k <= c.count; ++k) {
                        drawn[static_cast<size_t>(k)].insert(r.EncounterType[static_cast<size_t>(k)]);
                        EXPECT_EQ(r.EncounterPercent[static_cast<size_t>(k)], c.percents[static_cast<size_t>(k - 1)]);
                    }
                }
        }
        for (int k = 1; k <= c.count; ++k) {
            const std::vector<int16_t>& want = c.types[static_cast<size_t>(k - 1)];
            EXPECT_EQ(drawn[static_cast<size_t>(k)], std::set<int16_t>(want.begin(), want.end())) << "entry " << k;
        }
    }
}

TEST_F(SouthEastForestMap, RoomsHaveTheirFields) {
    Build();
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            const bool first = x == 1 && y == 1, boss = x == 4 && y == 1, healing = x == 5 && y == 1;
            EXPECT_EQ(r.Title, "深緑の森");
            EXPECT_EQ(r.LabelY, 208);
            EXPECT_EQ(r.Backdrop, "ZI-for1.vbg");
            EXPECT_EQ(r.Layer[1], "SH-for1.vbn");
            EXPECT_EQ(r.Layer[2], first ? "SH-for2.vbn" : "SH-sin3.vbn");
            EXPECT_EQ(r.Bgm, "forest");
            EXPECT_EQ(r.NearForeground, -1);
            EXPECT_EQ(r.AutoEvent, (first || boss || (x == 3 && y == 1)) ? 1 : 0);
            EXPECT_EQ(r.BossType, boss ? 20 : 0);
            EXPECT_EQ(r.MaxEnemies, boss ? 1 : healing ? 0 : 3) << "the healing spot has no enemies";
            EXPECT_EQ(r.EnemyRefill, boss ? 1 : healing ? 0 : 3);
            EXPECT_EQ(r.RespawnDelay, boss ? 500 : 12);
            EXPECT_EQ(r.PropLayer[1] != 0, x == 3 && y == 1) << "the relic is the map's one prop";
        }
}

// The wound salves appear once their rooms are cleared, the books lie in
// theirs from the first entry; only on the game's first build.
TEST_F(SouthEastForestMap, FirstBuildItemsArePlacedOncePerGame) {
    LeaderLevel(7);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 12) << "the leader's level + 5";
    struct Item {
        int x, y;
        int16_t itemClass, number, pending;
    };
    const Item items[] = {{3, 2, 15, 1, 1}, {5, 4, 15, 1, 1}, {1, 5, 17, 16, 0}, {3, 5, 17, 15, 0}};
    for (const Item& i : items) {
        SCOPED_TRACE(testing::Message() << "room (" << i.x << "," << i.y << ")");
        const RoomRecord& r = Room(i.x, i.y);
        EXPECT_EQ(r.ItemClass, i.itemClass);
        EXPECT_EQ(r.ItemNumber, i.number);
        EXPECT_EQ(r.ItemPending, i.pending);
        EXPECT_EQ(r.ItemFlag, 0);
        if (i.itemClass == 17) {
            EXPECT_EQ(r.ItemX, 500);
            EXPECT_EQ(r.ItemY, 280);
        }
    }
    // liv's book taken and the state saved: nothing comes back, the rest stays.
    ExpectTakenItemNotPlacedAgain(1, 5, 12, {{3, 5, 17}, {3, 2, 15}});
}

TEST_F(SouthEastForestMap, TheHealingSpotIsPlacedOnEveryBuild) { ExpectHealingSpotOnEveryBuild(5, 1); }

// On each side of a room (column 0 or 104, row 0 or 48) there is ground
// below a wall's height exactly where the room has an exit.
TEST_F(SouthEastForestMap, OpenGroundOnARoomsEdgesExactlyWhereItHasAnExit) {
    Build();
    auto open = [](int c0, int c1, int r0, int r1) {
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r)
                if (modMAP::HeightGrid[c][r] < modMAP::kWallAbove) return true;
        return false;
    };
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            for (auto& column : modMAP::HeightGrid) column.fill(777);
            const RoomRecord& r = Room(x, y);
            modMAP::ApplyHeightBoxes(r);
            EXPECT_EQ(open(0, 0, 0, 48), r.ExitLeft != 0);
            EXPECT_EQ(open(104, 104, 0, 48), r.ExitRight != 0);
            EXPECT_EQ(open(0, 104, 0, 0), r.ExitUp != 0);
            EXPECT_EQ(open(0, 104, 48, 48), r.ExitDown != 0);
            EXPECT_EQ(modMAP::HeightGrid[52][30], 0) << "level ground in the middle";
        }
}

}  // namespace
