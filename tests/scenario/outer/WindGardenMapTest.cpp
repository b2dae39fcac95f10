// The wind-temple garden built as tables: its monster types over what
// another map left, by difficulty; each stretch's exits and words room by
// room; the stairway's steps against the exit ground and pit depth; the
// arrival points; the ways to the north-east forest and the wind temple and
// back; the first build's items, the enemy level and the healing spot.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "scenario/common/TempleMonsterFixture.h"
#include "scenario/outer/OuterMapFixture.h"
#include "support/Headless.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;
using outertest::H;
using outertest::Leftover;

// Builds the garden's map and compares the resulting global tables with expected rows: monster
// types, room records, step heights and items. The garden is a single row of fifteen rooms in
// three stretches, with the stairway in the middle, where ground height rather than a side exit
// moves the party on. Most tests call Build first and then read the tables; those that look at
// ground must also call Heights for a room before H, since H reads the grid of the room loaded
// last. The exit test goes further and leaves the map through LeaveRoom, and the item test saves
// the map and builds it again.
class WindGardenMap : public outertest::OuterMapTest {
protected:
    WindGardenMap() : OuterMapTest(11) {}
    // The second index is fixed at 1 because the map is one room deep.
    static const modMAP::RoomRecord& Room(int x) { return modMAP::RoomGrid[x][1]; }
    static void Heights(int x) { OuterMapTest::Heights(Room(x)); }
};

// ---- the monster table ----

struct TypeCase {
    // One expected row per written type. BaseHp here is the value at difficulty 1, for example 270
    // for type 1 and 400 for type 7, as the difficulty test below shows.
    int t;
    const char *name, *key, *key2, *weapon;
    int16_t drawStyle, spawnX;
    float knockback;
    int16_t statBonus, element, blink, floating;
    int32_t money;
    std::array<int32_t, 5> base;  // into Strength, Magic, Dexterity, Defence, BaseHp
    std::array<int16_t, 5> dropClass;  // entries 1 to 5; the build empties those not listed
    float rate3, rate4;
    int16_t resist1;
};
// clang-format off
const TypeCase kTypes[] = {
    {1, "ゴブリン", "zgob", "zgob", "WH01", 1, 1001, 1.0f, 25, 0, 0, 0, 50, {20, 15, 20, 20, 270}, {6, 16, 6, 2, 13}, 1.0f, 1.0f, 0},
    {2, "ゴブリン", "zgob", "zgoc", "WH04", 1, 1001, 1.0f, 25, 0, 0, 0, 50, {22, 15, 20, 15, 270}, {6, 16, 0, 2, 13}, 1.0f, 1.0f, 0},
    {3, "コボルド", "zkob", "zkob", "WH05", 1, 1001, 1.0f, 20, 0, 0, 0, 20, {23, 10, 10, 18, 250}, {0, 16, 6, 8, 13}, 1.0f, 1.0f, 0},
    {4, "コボルド", "zkob", "zkob", "WH05", 1, 1001, 1.0f, 20, 0, 1, 0, 20, {23, 10, 10, 18, 200}, {0, 16, 6, 8, 13}, 1.0f, 1.0f, 0},
    {6, "ハーピー", "zhar", "zhar", "WB000", 0, 1000, 1.1f, 25, 0, 0, 80, 70, {20, 20, 30, 18, 260}, {15, 15, 8, 13, 0}, 0.5f, 1.5f, 0},
    {7, "グリフォン", "zgri", "zgri", "W000", 0, 1001, 0.5f, 20, 3, 1, 0, 15, {25, 15, 15, 23, 400}, {0, 0, 16, 0, 4}, 1.0f, 1.0f, 50},
};
// clang-format on

TEST_F(WindGardenMap, MonsterTypesAreTheirRowsOverThePreviousMapsValues) {
    // The fill has to come before the build: a field the build does not write then still shows the
    // old value, which is how type 5 is recognised as skipped.
    MonsterTypes.fill(Leftover());
    Build();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        templetest::ExpectTypeRow(c);
        EXPECT_EQ(m.SpawnY, 0);
        EXPECT_EQ(m.ThinkRange, 100);
        EXPECT_EQ(m.LevelOffset, -3);
        EXPECT_EQ(m.Evade, 0);
        EXPECT_EQ(m.Counter, 0);
    }
    EXPECT_EQ(MonsterTypes[1].DropChance[5], 50);
    EXPECT_EQ(MonsterTypes[7].DropChance[5], 30);
    EXPECT_EQ(MonsterTypes[7].DropNumber[3], 8);
    EXPECT_EQ(MonsterTypes[4].DropNumber[4], 3);
    EXPECT_EQ(MonsterTypes[5].Name, "old") << "type 5 is not written";
    EXPECT_EQ(MonsterTypes[5].DropClass[1], 0) << "its first drop emptied";
    EXPECT_NE(MonsterTypes[1].Key, "zinu") << "no pets on this map";
}

TEST_F(WindGardenMap, HitPointsAndThinkRangeByDifficulty) {
    struct Case {
        int16_t difficulty;
        int32_t goblinHp, griffinHp, skippedHp;  // types 1, 7, 5
        int16_t think;
    };
    // Hit points scale by 0.8, 1, 1.2, 1.3 and 1.5 from difficulty 0 to 4: type 1 goes from 270 to
    // 216, 324, 351 and 405. Type 5 does the same from the leftover 700. The think range goes the
    // other way, from 140 down to 80.
    const Case cases[] = {
        {0, 216, 320, 560, 140}, {1, 270, 400, 700, 100}, {2, 324, 480, 840, 100},
        {3, 351, 520, 910, 80},  {4, 405, 600, 1050, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        BuildOverLeftoversAt(c.difficulty);
        EXPECT_EQ(MonsterTypes[1].BaseHp, c.goblinHp);
        EXPECT_EQ(MonsterTypes[7].BaseHp, c.griffinHp);
        EXPECT_EQ(MonsterTypes[5].BaseHp, c.skippedHp) << "a skipped type is scaled too";
        EXPECT_EQ(MonsterTypes[6].ThinkRange, c.think);
        // Type 8 keeps the leftover 700 at each difficulty, so the scaling must not run past type
        // 7.
        EXPECT_EQ(MonsterTypes[8].BaseHp, 700) << "beyond the map's types";
    }
}

// ---- the rooms ----

struct StretchCase {
    int first, last;
    const char *backdrop, *layer1, *layer2;
    int16_t look, exitGround, pitDepth;
    std::array<int16_t, 5> percents;  // types 1, 2, 3, 4, 6
};
// The five percents of a row add up to 100, for example 25+25+25+20+5; keep that sum when changing
// one.
const StretchCase kStretches[] = {
    {1, 5, "ZI-for7.vbg", "SH-KAK01.vbn", "ZI-for8.vbg", 0, 0, 0, {25, 25, 25, 20, 5}},
    {6, 10, "ZI-for6.vbg", "SH-KAK01.vbn", "", 0, 80, -80, {20, 20, 20, 20, 20}},
    {11, 15, "SH-KAK02.vbn", "SH-KAK03.vbn", "SH-KAK04.vbn", 3, 0, 0, {5, 5, 5, 5, 80}},
};

TEST_F(WindGardenMap, EachStretchHasItsExitsAndWords) {
    Build();
    EXPECT_EQ(modMAP::MapName, "風神殿外庭");
    EXPECT_EQ(modMAP::MapMaxX, 15);
    EXPECT_EQ(modMAP::MapMaxY, 1);
    for (const StretchCase& s : kStretches)
        for (int x = s.first; x <= s.last; ++x) {
            SCOPED_TRACE(testing::Message() << "room " << x);
            const RoomRecord& r = Room(x);
            // Rooms 6 to 10 have both side exits shut, because there the height of the ground
            // decides when the party leaves.
            const bool stairs = x >= 6 && x <= 10;
            EXPECT_EQ(r.ExitUp, 0);
            EXPECT_EQ(r.ExitDown, 0);
            // 1 leads to the neighbouring room and 0 is shut. 2 marks the ends of a stretch that
            // need a way of their own: out of the map at rooms 1 and 15, and from the terrace's
            // left side back down to room 10.
            EXPECT_EQ(r.ExitLeft, x == 1 || x == 11 ? 2 : stairs ? 0 : 1);
            EXPECT_EQ(r.ExitRight, x == 15 ? 2 : stairs || x == 5 ? 0 : 1);
            EXPECT_EQ(r.Backdrop, s.backdrop);
            EXPECT_EQ(r.Layer[1], s.layer1);
            EXPECT_EQ(r.Layer[2], s.layer2);
            EXPECT_EQ(r.Look, s.look);
            // Room 5 belongs to the path but already has the stairway's first steps on its right,
            // so it carries the exit ground of 80 while its pit depth stays 0.
            EXPECT_EQ(r.ExitGround, x == 5 ? 80 : s.exitGround);
            EXPECT_EQ(r.PitDepth, s.pitDepth);
            EXPECT_EQ(r.Title, "神殿・外庭");
            EXPECT_EQ(r.Bgm, "forest");
            EXPECT_EQ(r.LabelY, 176);
            EXPECT_EQ(r.WaterLevel, -400);
            EXPECT_EQ(r.HazardDepth, -600);
            EXPECT_EQ(r.OutdoorLight, 1);
            EXPECT_EQ(r.AutoEvent, x == 11 ? 1 : 0);
            EXPECT_EQ(r.BossType, x == 13 ? 7 : 0);
            EXPECT_EQ(r.EnemyRefill, x == 13 ? 3 : x == 1 ? 0 : 4);
            EXPECT_EQ(r.MaxEnemies, x == 1 ? 0 : 3) << "the healing spot has no enemies";
            EXPECT_EQ(r.RespawnDelay, 18);
            EXPECT_EQ(r.EncounterCount, 5);
            const std::array<int16_t, 5> types = {1, 2, 3, 4, 6};
            for (size_t k = 0; k < 5; ++k) {
                EXPECT_EQ(r.EncounterType[k + 1], types[k]) << "entry " << k;
                EXPECT_EQ(r.EncounterPercent[k + 1], s.percents[k]) << "entry " << k;
            }
            EXPECT_LE(r.BackTiles + r.FrontTiles, 15);
            EXPECT_LE(r.HeightBoxes, 25);
        }
    // the rooms around the row keep the defaults only
    EXPECT_EQ(RoomGrid[0][1].Backdrop, "ZI-sinO1.vbg");
    // A default room shows what the build adds to the row: its respawn delay is 5, where the
    // garden's rooms have 18.
    EXPECT_EQ(RoomGrid[3][2].Layer[1], "SH-sin2.vbn");
    EXPECT_EQ(RoomGrid[3][2].RespawnDelay, 5);
    // Only side exits are followed here: room 5 is shut on the right, so the walk from room 1 ends
    // after rooms 1 to 5.
    EXPECT_EQ(maptest::ReachableFrom(1, 1).size(), 5u) << "the path; the stairs carry the party on";
    EXPECT_EQ(maptest::ReachableFrom(11, 1).size(), 5u) << "the terrace";
}

// Finds the two highest and two lowest distinct heights in each room with steps. The thresholds
// must fall between them: with 80, the step at 90 leaves and the one at 75 does not; with -80, the
// step at -90 leaves and the one at -75 does not. A threshold moved past the neighbouring step
// would send the party on too early, or not at all.
TEST_F(WindGardenMap, StairStepsLeaveAtTheTopAndTheFootOnly) {
    Build();
    for (int x = 5; x <= 10; ++x) {
        SCOPED_TRACE(testing::Message() << "room " << x);
        const RoomRecord& r = Room(x);
        Heights(x);
        // the walkable band between the rocks
        int16_t top = INT16_MIN, nextTop = INT16_MIN, foot = INT16_MAX, nextFoot = INT16_MAX;
        // Columns and rows count in tens of position units, so rows 25 to 40 are depths 250 to
        // 400.
        for (int c = 0; c <= 104; ++c)
            for (int row = 25; row <= 40; ++row) {
                const int16_t h = H(c, row);
                // Rock is left out, or its height would be taken for the top step.
                if (h >= modMAP::kWallAbove) continue;
                // A new highest value pushes the old one into second place: 60, 75, 90 ends with
                // 90 and 75. The other branch takes a value lower than the top but above the
                // second, and ignores repeats of the top, so the order of the scan does not
                // matter.
                if (h > top) nextTop = top, top = h;
                else if (h > nextTop && h != top) nextTop = h;
                // The same search downwards, for the lowest height and the one next above it.
                if (h < foot) nextFoot = foot, foot = h;
                else if (h < nextFoot && h != foot) nextFoot = h;
            }
        EXPECT_EQ(top, 90);
        EXPECT_EQ(nextTop, 75);
        EXPECT_GT(top, r.ExitGround) << "the top step leaves";
        EXPECT_LE(nextTop, r.ExitGround) << "the step below it does not";
        if (x == 5) {
            EXPECT_EQ(r.PitDepth, 0) << "no pit at the foot of the stairway";
            EXPECT_EQ(foot, 0);
        } else {
            EXPECT_EQ(foot, -90);
            EXPECT_EQ(nextFoot, -75);
            EXPECT_LT(foot, r.PitDepth) << "the bottom step leaves";
            EXPECT_GE(nextFoot, r.PitDepth) << "the step above it does not";
        }
        // the top steps at the right edge, the foot at the left
        EXPECT_EQ(H(100, 30), 90);
        if (x > 5) {
            EXPECT_EQ(H(2, 30), -90);
        }
    }
}

// Where the party arrives in a room stands on ground that does not send it
// on at once: not above the exit ground, not below the pit, not in rock.
TEST_F(WindGardenMap, EveryArrivalPointStandsWhereItDoesNotLeave) {
    Build();
    struct Arrival {
        int room;
        int x, firstDepth, lastDepth;  // the depths it may keep
    };
    // On the stairs, x 120 is the arrival from the room below and x 900 the return from the room
    // above. Both must lie clear of the outermost steps, since the foot step is at the left edge
    // and the top step at the right.
    const Arrival arrivals[] = {
        {1, 100, 320, 320},   // from the north-east forest
        {15, 830, 260, 260},  // from the wind temple
        {11, 120, 250, 250},  // up from room 10
        {6, 120, 230, 410}, {7, 120, 230, 410}, {8, 120, 230, 410}, {9, 120, 230, 410}, {10, 120, 230, 410},
        {5, 900, 230, 410}, {6, 900, 230, 410}, {7, 900, 230, 410}, {8, 900, 230, 410}, {9, 900, 230, 410},
        {10, 900, 250, 370},  // back from the terrace, at its walkable depths
    };
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(testing::Message() << "room " << a.room << " at x " << a.x);
        const RoomRecord& r = Room(a.room);
        Heights(a.room);
        // Ten units are one grid row, so each row in the range is tested once.
        for (int depth = a.firstDepth; depth <= a.lastDepth; depth += 10) {
            const int16_t h = H(a.x / 10, depth / 10);
            EXPECT_LT(h, modMAP::kWallAbove) << "depth " << depth;
            // 0 means the room has no exit ground, as on the terrace; comparing with it would
            // wrongly demand ground no higher than 0. The pit depth below works the same way.
            if (r.ExitGround != 0) {
                EXPECT_LE(h, r.ExitGround) << "depth " << depth;
            }
            if (r.PitDepth != 0) {
                EXPECT_GE(h, r.PitDepth) << "depth " << depth;
            }
        }
    }
}

TEST_F(WindGardenMap, BothEndsLeadOutAndBack) {
    ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
    // the north-east forest's (5, 3) and the wind temple's (1, 4) lead here
    maptest::StandIn<2>(5, 3, {{&RoomRecord::ExitRight, 2}});
    maptest::StandIn<27>(1, 4, {{&RoomRecord::ExitLeft, 2}});
    testing::internal::CaptureStderr();
    struct Case {
        int16_t room, direction;
        const char* map;
        int16_t toX, toY;
        float x, depth;
    };
    const Case cases[] = {
        {1, 2, "北東の森", 5, 3, 100, 320},  // x and depth kept
        {15, 4, "風神殿", 1, 4, 830, 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        Build();
        modMAP::RoomX = c.room;
        modMAP::RoomY = 1;
        // The position is set by hand and must come through both changes of map unchanged, so it
        // is compared again after the return.
        ActorSlots::ActorX[1] = c.x;
        ActorSlots::ActorY[1] = c.depth;
        int16_t direction = c.direction;
        modMAP::LeaveRoom(direction);
        EXPECT_EQ(modMAP::MapName, c.map);
        EXPECT_EQ(modMAP::RoomX, c.toX);
        EXPECT_EQ(modMAP::RoomY, c.toY);
        // Turns the direction round: 2, out of the left side, becomes 4, out of the right side,
        // and the reverse.
        direction = static_cast<int16_t>(6 - c.direction);
        modMAP::LeaveRoom(direction);
        EXPECT_EQ(modMAP::MapName, "風神殿外庭");
        EXPECT_EQ(modMAP::RoomX, c.room);
        EXPECT_EQ(modMAP::RoomY, 1);
        EXPECT_EQ(ActorSlots::ActorX[1], c.x);
        EXPECT_EQ(ActorSlots::ActorY[1], c.depth);
    }
    // Ends the capture begun above; the text itself is not checked.
    testing::internal::GetCapturedStderr();
}

TEST_F(WindGardenMap, FirstBuildItemsTheEnemyLevelAndTheHealingSpot) {
    struct Level {
        int16_t leader, map;
    };
    // The level follows the leader's plus 5, but not below 23: 8 gives 23 rather than 13, 18 gives
    // 23 and 30 gives 35. The last round's state is used further down, so the case with 30 has to
    // stay last.
    for (const Level& c : {Level{8, 23}, Level{18, 23}, Level{30, 35}}) {
        SCOPED_TRACE(c.leader);
        // A level once computed is kept by later builds, so each round needs a fresh game state to
        // have it computed anew.
        hensu::ResetGameState();
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        LeaderLevel(c.leader);
        Build();
        EXPECT_EQ(modMAP::MapLevel, c.map);
    }
    struct Item {
        int x;
        int16_t itemClass, number, pending;
    };
    // Class 15 items are still pending after the build, while the class 17 ones are not and have a
    // fixed place, checked below.
    const Item items[] = {{2, 15, 1, 1},  {4, 15, 1, 1},  {6, 15, 1, 1}, {8, 15, 1, 1},  {10, 15, 1, 1},
                          {14, 15, 2, 1}, {3, 15, 2, 1},  {9, 15, 2, 1}, {13, 15, 5, 1}, {7, 17, 15, 0},
                          {12, 17, 14, 0}};
    for (const Item& i : items) {
        SCOPED_TRACE(testing::Message() << "room " << i.x);
        EXPECT_EQ(Room(i.x).ItemClass, i.itemClass);
        EXPECT_EQ(Room(i.x).ItemNumber, i.number);
        EXPECT_EQ(Room(i.x).ItemPending, i.pending);
        if (i.itemClass == 17) {
            EXPECT_EQ(Room(i.x).ItemX, 520);
            EXPECT_EQ(Room(i.x).ItemY, 280);
        }
    }
    for (int x : {5, 11, 15}) EXPECT_EQ(Room(x).ItemClass, 0) << x;
    EXPECT_EQ(Room(1).ItemClass, 18) << "the healing spot";
    EXPECT_EQ(Room(1).MaxEnemies, 0);
    // a book taken and the state saved: the next build places nothing again
    RoomGrid[7][1].ItemClass = 0;
    RoomGrid[2][1].ItemClass = 0;
    // The rebuild takes its rooms from the saved state, so the two emptied rooms must be saved
    // before Build is called again.
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP11"));
    // A fresh computation would now give 55; the 35 expected below shows that the saved level
    // wins.
    LeaderLevel(50);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 35);
    EXPECT_EQ(Room(7).ItemClass, 0);
    EXPECT_EQ(Room(2).ItemClass, 0);
    // The book in room 12 was not taken, so it has to survive the save and the rebuild.
    EXPECT_EQ(Room(12).ItemClass, 17);
    EXPECT_EQ(Room(1).ItemClass, 18) << "the healing spot on every build";
    // a level set below 0 is computed again, without items
    modMAP::MapLevel = -1;
    // The -1 too has to be in the saved state to reach the build. The leader is still at 50, hence
    // 55.
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP11"));
    Build();
    EXPECT_EQ(modMAP::MapLevel, 55);
    // The room emptied earlier stays empty, although the level is computed as on a first build.
    EXPECT_EQ(Room(7).ItemClass, 0);
}

}  // namespace
