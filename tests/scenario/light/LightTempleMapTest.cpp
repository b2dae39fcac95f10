// The light temple's three maps built as tables: the exits of each map,
// every passage met by one back, the one door to the garden, the first
// floor's rooms cut off from its door; the random skeleton rows, the
// overrides and the rooms' own settings, the late story's guardian rooms;
// the candles by their flags; the enemy level and each map's first build's
// items; the simple temple's walls and doorways by exits, and its pedestal
// room's antidote.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/RoomWays.h"
#include "scenario/light/dataMAP_LI.h"
#include "scenario/light/dataMAP_LIH.h"
#include "scenario/outer/OuterMapFixture.h"

namespace {

using modMAP::RoomGrid;
using modMAP::RoomRecord;

// Every TEST_P below runs once for each of maps 34, 35 and 37, with the number handed on to the
// base fixture. Tests branch on Simple() and Second(); where both are false the map is 34, the
// first floor.
class LightTempleMap : public outertest::OuterMapTest, public ::testing::WithParamInterface<int16_t> {
protected:
    LightTempleMap() : OuterMapTest(GetParam()) {}
    int16_t Map() const { return GetParam(); }
    bool Simple() const { return Map() == 37; }
    bool Second() const { return Map() == 35; }
};

// Writes a room's exits as letters in the fixed order up, down, left, right. An exit of 1 is the
// letter alone and any other value follows its letter, so left 2 with right 1 gives "L2R". A room
// without exits gives an empty string.
std::string Exits(const RoomRecord& r) {
    std::string s;
    if (r.ExitUp) s += "U" + std::string(r.ExitUp == 1 ? "" : std::to_string(r.ExitUp));
    if (r.ExitDown) s += "D" + std::string(r.ExitDown == 1 ? "" : std::to_string(r.ExitDown));
    if (r.ExitLeft) s += "L" + std::string(r.ExitLeft == 1 ? "" : std::to_string(r.ExitLeft));
    if (r.ExitRight) s += "R" + std::string(r.ExitRight == 1 ? "" : std::to_string(r.ExitRight));
    return s;
}

// ---- the exits ----

struct ExitCase {
    // Rooms count from 1, and the exits are in the form Exits() writes, so their letters must keep
    // its order: "DLR", not "LRD".
    int16_t map;
    int x, y;
    const char* exits;
};
// Rows of the plan, the rooms where the first floor differs, the second
// floor's galleries and a room it leaves without exits.
const ExitCase kExitCases[] = {
    {37, 1, 4, "L2R"}, {34, 1, 4, "L2R"}, {37, 2, 4, "UDLR"}, {37, 9, 4, "UDL"}, {34, 9, 4, "UD"},
    {37, 8, 3, "L"},   {34, 8, 3, "DL"},  {37, 7, 4, "LR"},   {34, 7, 4, "L"},   {37, 8, 4, "LR"},
    {34, 8, 4, "UD"},  {37, 8, 5, "L"},   {34, 8, 5, "UL"},   {37, 1, 1, "DR"},  {34, 9, 7, "L"},
    {37, 5, 3, "DLR"}, {34, 6, 6, "UDR"}, {35, 3, 2, "R"},    {35, 6, 2, "LR"},  {35, 8, 4, "LR"},
    {35, 9, 4, "L"},   {35, 8, 6, "L"},   {35, 1, 4, ""},     {35, 5, 4, ""},
};

TEST_P(LightTempleMap, ExitsAreThePlansAndEveryPassageHasOneBack) {
    Build();
    for (const ExitCase& c : kExitCases)
        if (c.map == Map()) {
            EXPECT_EQ(Exits(Room(c.x, c.y)), c.exits) << "(" << c.x << "," << c.y << ")";
        }
    // Counts the rooms with at least one exit during the walk, for the total checked at the end.
    int withExits = 0;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 7; ++y) {
            SCOPED_TRACE(testing::Message() << "(" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            if (!Exits(r).empty()) ++withExits;
            for (const maptest::Way& w : maptest::kWays) {
                // The one place where an exit may be 2: the left side of (1, 4), and only on maps
                // 34 and 37. On the second floor that room has no exits.
                const bool out = x == 1 && y == 4 && w.exit == &RoomRecord::ExitLeft && !Second();
                // Elsewhere the expected value follows the actual one when it is 1 and is 0
                // otherwise, so 0 and 1 both pass here and a stray 2 is compared with 0 and fails.
                EXPECT_EQ(r.*w.exit, out ? 2 : (r.*w.exit == 1 ? 1 : 0)) << "the only way out is (1,4)'s left";
                if (r.*w.exit == 1) {
                    // Only exits of 1 are followed to the neighbour, which must have the opposite
                    // exit open. An exit of 2 leaves the map and has no neighbouring room to
                    // answer it.
                    EXPECT_EQ(Room(x + w.dx, y + w.dy).*w.back, 1);
                }
            }
        }
    // 63 is the full 9 by 7 rooms, so maps 34 and 37 have no room without an exit. The second
    // floor uses only 15 of its rooms.
    EXPECT_EQ(withExits, Second() ? 15 : 63);
}

TEST_P(LightTempleMap, WhatTheDoorReaches) {
    Build();
    // Follows the exits from the entrance room. On the second floor this room is closed, so that
    // branch starts from rooms inside two of its galleries instead.
    const auto reach = maptest::ReachableFrom(1, 4);
    if (Simple()) {
        EXPECT_EQ(reach.size(), 63u) << "every room of the simple temple";
        return;
    }
    if (Second()) {
        // These are (7, 4), (8, 4) and (9, 4), joined in a line that ends at the pedestal's room.
        EXPECT_EQ(maptest::ReachableFrom(7, 4).size(), 3u) << "the pedestal's gallery";
        EXPECT_EQ(maptest::ReachableFrom(5, 2).size(), 4u);
        return;
    }
    // Four rooms of column 8 and all seven of column 9 make 11, so 63 - 11 = 52 rooms must be
    // reached. That leaves (8, 3), (8, 4) and (8, 5) on the door's side; (8, 4) has only up and
    // down exits there, so it is entered through the other two and not from (7, 4).
    std::set<std::pair<int, int>> cut = {{8, 1}, {8, 2}, {8, 6}, {8, 7}};
    for (int y = 1; y <= 7; ++y) cut.insert({9, y});
    for (const auto& r : cut) EXPECT_FALSE(reach.count(r)) << "(" << r.first << "," << r.second << ")";
    EXPECT_EQ(reach.size(), 63u - cut.size()) << "the rest of the floor is one";
}

// ---- defaults, encounters and the rooms' own settings ----

TEST_P(LightTempleMap, DefaultsByMap) {
    Build();
    EXPECT_EQ(modMAP::MapMaxX, 9);
    EXPECT_EQ(modMAP::MapMaxY, 7);
    EXPECT_EQ(modMAP::MapName, Simple() ? "光神控" : Second() ? "光神殿2" : "光神殿");
    // Room (2, 3) receives none of the overrides tested further down, so it stands for the values
    // the build gives every room first.
    const RoomRecord& r = Room(2, 3);
    EXPECT_EQ(r.Title, "光の神殿");
    EXPECT_EQ(r.Bgm, "sinLI");
    EXPECT_EQ(r.Backdrop, Simple() ? "ZI-sinL3.vbg" : Second() ? "ZI-sinL2.vbg" : "ZI-sinL1.vbg");
    EXPECT_EQ(r.Layer[1], Simple() ? "SH-sinL1.vbn" : "");
    EXPECT_EQ(r.Layer[2], "");
    EXPECT_EQ(r.Layer[4], Simple() ? "" : "SH-sin14.vbn");
    EXPECT_EQ(r.Surface, "cloud.vnn");
    EXPECT_EQ(r.Look, 29);
    EXPECT_EQ(r.LabelY, 160);
    EXPECT_EQ(r.WaterLevel, -850);
    EXPECT_EQ(r.HazardDepth, -900);
    EXPECT_EQ(r.ExitGround, Second() ? 0 : 205);
    EXPECT_EQ(r.PitDepth, Second() ? -85 : 0);
    EXPECT_EQ(r.MaxEnemies, Second() ? 1 : 3);
    EXPECT_EQ(r.RespawnDelay, Second() ? 20 : 18);
    // Maps 34 and 37 have seven rows: four drawn at random and three fixed. The second floor has a
    // single row at 100 percent.
    EXPECT_EQ(r.EncounterCount, Second() ? 1 : 7);
    if (Second()) {
        EXPECT_EQ(r.EncounterType[1], 16);
        EXPECT_EQ(r.EncounterPercent[1], 100);
    } else {
        // Only rows 5 to 7 have types that can be named here. Rows 1 to 4 are drawn while the map
        // is built and have their own test below.
        EXPECT_EQ((std::array<int16_t, 3>{r.EncounterType[5], r.EncounterType[6], r.EncounterType[7]}),
                  (std::array<int16_t, 3>{13, 15, 14}));
        // The percentages must still come to 100 over all seven rows, the drawn ones included.
        // Changing one row means changing another to match.
        int sum = 0;
        for (int k = 1; k <= 7; ++k) sum += r.EncounterPercent[k];
        EXPECT_EQ(sum, 100);
    }
    EXPECT_EQ(Room(0, 0).Title, "") << "row 0 is not touched";
}

TEST_P(LightTempleMap, SkeletonRowsAreDrawnForEveryRoomFromThreeToTen) {
    if (Second()) GTEST_SKIP() << "one wyvern row";
    // The two ends of the random range. A roll of 0 gives type 3 and 0.999 gives type 10, so the
    // draw covers eight types and must not run past 10 at the top.
    for (float roll : {0.0f, 0.999f}) {
        rnd = [roll] { return roll; };
        Build();
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(Room(2, 3).EncounterType[k], roll == 0 ? 3 : 10) << k;
    }
    // rolled as they are written, room by room
    float next = 0;
    // Gives a different number at each call: 0.125, 0.25 and so on to 0.875, then 0 where the sum
    // reaches 1, which keeps every roll below 1 as the draw expects.
    rnd = [&next] {
        next += 0.125f;
        if (next >= 1) next = 0;
        return next;
    };
    Build();
    // With rolls that change from call to call, two rows of one room can differ only if each makes
    // its own draw. One roll shared by the room would make them equal.
    EXPECT_NE(Room(2, 3).EncounterType[1], Room(2, 3).EncounterType[2]);
}

TEST_P(LightTempleMap, OverridesAndTheRoomsOwnSettings) {
    if (Second()) {
        Build();
        EXPECT_EQ(Room(9, 4).OutdoorLight, 2);
        EXPECT_EQ(Room(9, 4).MaxEnemies, 0);
        EXPECT_EQ(Room(3, 2).EncounterCount, 1);
        return;
    }
    Build();
    // Here two rows replace the seven defaults, type 13 at 70 percent and type 14 at 30, again 100
    // together. The count has to drop to 2 along with them.
    for (auto [x, y] : {std::pair{3, 2}, {3, 6}, {9, 4}}) {
        const RoomRecord& r = Room(x, y);
        EXPECT_EQ(r.EncounterCount, 2);
        EXPECT_EQ(r.EncounterType[1], 13);
        EXPECT_EQ(r.EncounterPercent[1], 70);
        EXPECT_EQ(r.EncounterType[2], 14);
        EXPECT_EQ(r.EncounterPercent[2], 30);
        EXPECT_EQ(r.MaxEnemies, 3);
    }
    for (auto [x, y] : {std::pair{6, 2}, {6, 6}}) {
        EXPECT_EQ(Room(x, y).EncounterCount, 1);
        EXPECT_EQ(Room(x, y).EncounterType[1], 12);
        EXPECT_EQ(Room(x, y).EncounterPercent[1], 100);
    }
    // The four rooms in the corners of column 7 hold one enemy and refill one, against the default
    // maximum of 3, and wait 20 instead of 18.
    for (auto [x, y] : {std::pair{7, 1}, {7, 2}, {7, 6}, {7, 7}}) {
        const RoomRecord& r = Room(x, y);
        EXPECT_EQ(r.BossType, 18);
        EXPECT_EQ(r.MaxEnemies, 1);
        EXPECT_EQ(r.EnemyRefill, 1);
        EXPECT_EQ(r.RespawnDelay, 20);
    }
    struct Auto {
        int x, y;
        int16_t autoEvent;
    };
    // The marks follow the rooms where the dispatchers have a scene: the climbing hint's two rooms
    // on the first floor only, and (7, 4), where the guardian starts, in the simple temple only.
    // Room (2, 4) shows that others stay at 0. The casts are needed because a conditional on
    // Simple() is an int, which braces will not narrow to int16_t.
    const Auto autos[] = {{1, 4, 1}, {6, 4, 1}, {4, 2, int16_t(Simple() ? 0 : 1)}, {4, 6, int16_t(Simple() ? 0 : 1)},
                          {7, 4, int16_t(Simple() ? 1 : 0)}, {2, 4, 0}};
    for (const Auto& a : autos) EXPECT_EQ(Room(a.x, a.y).AutoEvent, a.autoEvent) << a.x << "," << a.y;
    for (auto [x, y] : {std::pair{3, 4}, {6, 4}}) {
        EXPECT_EQ(Room(x, y).MaxEnemies, 0);
        EXPECT_EQ(Room(x, y).EnemyRefill, 0);
    }
    EXPECT_EQ(Room(3, 4).ItemClass, 18) << "the record book";
    EXPECT_EQ(Room(3, 4).ItemNumber, 6);
    // In the simple temple (8, 4) is the pedestal's room and has the same OutdoorLight of 2 as (9,
    // 4) on the second floor. On the first floor it is an ordinary room.
    EXPECT_EQ(Room(8, 4).OutdoorLight, Simple() ? 2 : 0);
    EXPECT_EQ(Room(8, 4).PropLayer[1], Simple() ? 1 : 0);
}

TEST_P(LightTempleMap, LateStoryGuardianRoom) {
    if (Second()) GTEST_SKIP();
    // The guardian's room is one column further right in the simple temple: (7, 4) there, (6, 4)
    // on the first floor.
    const int gx = Simple() ? 7 : 6, gy = 4;
    for (int16_t flag : {0, 1}) {
        SCOPED_TRACE(flag);
        // The build reads flag 73, so it has to be set before Build(). Changing it afterwards
        // would leave the rooms as they are.
        hensu::StoryFlags[73] = flag;
        // Any nonzero timer would do. It makes the 0 expected with the flag set a value the build
        // wrote, not one left from the start.
        RoomGrid[gx][gy].RespawnTimer = 9;
        Build();
        const RoomRecord& r = Room(gx, gy);
        EXPECT_EQ(r.BossType, flag ? 24 : 0);
        // On the first floor the room goes from 0 enemies to 3 with the flag, while the simple
        // temple's room has 3 either way.
        EXPECT_EQ(r.MaxEnemies, flag ? 3 : (Simple() ? 3 : 0));
        EXPECT_EQ(r.EnemyRefill, flag ? 3 : (Simple() ? 3 : 0));
        EXPECT_EQ(r.RespawnDelay, flag ? 15 : 18);
        // The condition groups as (flag && Simple()): only the simple temple's room loses its
        // event with the flag, and the first floor's (6, 4) keeps it.
        EXPECT_EQ(r.AutoEvent, flag && Simple() ? 0 : 1);
        if (flag) {
            EXPECT_EQ(r.RespawnTimer, 0);
            EXPECT_EQ(r.EncounterCount, 1);
            EXPECT_EQ(r.EncounterType[1], 23);
            // The single row is at 101, not at 100 like the other rooms with one row, and the
            // value is held as it is.
            EXPECT_EQ(r.EncounterPercent[1], 101);
        }
        EXPECT_EQ(Room(Simple() ? 6 : 7, 4).BossType, 0) << "the other shape's room stays plain";
    }
}

// ---- items ----

struct CandleCase {
    // One candle on one map: the flag that removes it, its room, then the item fields the build
    // must write. ItemFlag is expected to hold that same flag number.
    int16_t map;
    int flag;
    int x, y;
    int16_t number, itemX, itemY, pending;
};
// Item numbers run with the flags: 121 gives 7, 122 gives 8 and 123 gives 9. The third candle lies
// in (4, 2) of the simple temple but in (3, 2) of the second floor, so the first floor has only
// two. It is also the one that is not pending.
const CandleCase kCandles[] = {
    {37, 121, 7, 1, 7, 440, 300, 1}, {34, 121, 7, 1, 7, 440, 300, 1}, {37, 122, 3, 5, 8, 440, 250, 1},
    {34, 122, 3, 5, 8, 440, 250, 1}, {37, 123, 4, 2, 9, 540, 270, 0}, {35, 123, 3, 2, 9, 540, 270, 0},
};

TEST_P(LightTempleMap, CandlesLieWhileTheirFlagsAreZero) {
    // Goes through all eight settings of the flags, bit f standing for flag 121 + f. Mask 5 sets
    // 121 and 123 and leaves 122 at 0, so maps 34 and 37 must show one candle and map 35 none.
    for (int mask = 0; mask < 8; ++mask) {
        SCOPED_TRACE(testing::Message() << "flags " << mask);
        for (int f = 0; f < 3; ++f) hensu::StoryFlags[121 + f] = (mask >> f) & 1;
        // Clearing the items keeps a candle laid under one mask from being counted under the next.
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 7; ++y) RoomGrid[x][y].ItemClass = RoomGrid[x][y].ItemPending = 0;
        Build();
        int candles = 0;
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 7; ++y)
                if (Room(x, y).ItemClass == 17 && Room(x, y).ItemNumber >= 7 && Room(x, y).ItemNumber <= 9) ++candles;
        int expected = 0;
        for (const CandleCase& c : kCandles) {
            if (c.map != Map() || hensu::StoryFlags[c.flag] != 0) continue;
            ++expected;
            const RoomRecord& r = Room(c.x, c.y);
            EXPECT_EQ(r.ItemClass, 17);
            EXPECT_EQ(r.ItemNumber, c.number);
            EXPECT_EQ(r.ItemX, c.itemX);
            EXPECT_EQ(r.ItemY, c.itemY);
            EXPECT_EQ(r.ItemPending, c.pending);
            EXPECT_EQ(r.ItemFlag, c.flag);
        }
        // The total finds a candle in a room the table does not name, which the checks row by row
        // would pass over.
        EXPECT_EQ(candles, expected);
    }
}

struct ItemCase {
    // An itemClass of 0 says that the room must have no item; its position and pending fields are
    // then not compared.
    int16_t map;
    int x, y;
    int16_t itemClass, number, itemX, itemY, pending;
};
// The order matters: FirstBuildItemsAndTheEnemyLevel takes entries 0, 1 and 22 as the sample for
// maps 37, 34 and 35. A row put in before them shifts those positions.
const ItemCase kItems[] = {
    {37, 3, 1, 15, 1, 540, 270, 1},  {34, 3, 1, 15, 1, 540, 270, 1},  {37, 3, 3, 15, 4, 540, 270, 1},
    {34, 3, 3, 15, 4, 540, 270, 1},  {37, 3, 7, 15, 3, 540, 270, 1},  {34, 3, 7, 15, 3, 540, 270, 1},
    {37, 8, 4, 15, 2, 540, 270, 1},  {34, 8, 4, 15, 2, 540, 270, 1},  {37, 7, 2, 15, 9, 520, 300, 1},
    {34, 7, 3, 15, 10, 520, 300, 1}, {37, 7, 5, 15, 11, 520, 300, 1}, {34, 7, 6, 15, 12, 520, 300, 1},
    {37, 7, 7, 17, 14, 300, 300, 0}, {34, 7, 7, 17, 14, 300, 300, 0}, {37, 9, 1, 14, 13, 300, 300, 1},
    {34, 9, 1, 14, 13, 300, 300, 0}, {37, 8, 3, 7, 5, 300, 300, 1},   {34, 8, 3, 0, 0, 0, 0, 0},
    {37, 9, 7, 14, 12, 820, 270, 1}, {34, 9, 7, 7, 5, 300, 300, 0},   {37, 4, 6, 17, 13, 540, 270, 0},
    {34, 4, 6, 0, 0, 0, 0, 0},       {35, 3, 6, 17, 13, 540, 270, 0}, {35, 5, 2, 14, 12, 820, 270, 0},
    {35, 5, 6, 14, 9, 820, 270, 0},  {35, 3, 1, 0, 0, 0, 0, 0},
};

TEST_P(LightTempleMap, FirstBuildItemsAndTheEnemyLevel) {
    // With the three flags at 1 no candles are laid, which leaves only the items of the first
    // build.
    hensu::StoryFlags[121] = hensu::StoryFlags[122] = hensu::StoryFlags[123] = 1;
    // The level is the leader's plus 5 but at least 25: 19 + 5 = 24 is raised to 25. The next test
    // has values above the floor, 21 giving 26 and 30 giving 35.
    LeaderLevel(19);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 25) << "the floor";
    for (const ItemCase& c : kItems) {
        if (c.map != Map()) continue;
        SCOPED_TRACE(testing::Message() << "(" << c.x << "," << c.y << ")");
        const RoomRecord& r = Room(c.x, c.y);
        EXPECT_EQ(r.ItemClass, c.itemClass);
        EXPECT_EQ(r.ItemNumber, c.number);
        if (c.itemClass) {
            EXPECT_EQ(r.ItemX, c.itemX);
            EXPECT_EQ(r.ItemY, c.itemY);
            EXPECT_EQ(r.ItemPending, c.pending);
        }
    }
    // the first item taken and the state saved: a later build places none
    // again and keeps the level, however the leader has risen
    const ItemCase& first = Simple() ? kItems[0] : Second() ? kItems[22] : kItems[1];
    // Emptying the room stands for taking the item. The state must be stored before the next
    // Build(), since the stored level is what marks the map as already visited.
    RoomGrid[first.x][first.y].ItemClass = 0;
    ASSERT_TRUE(SaveState());
    // A fresh computation would now give 45, so 25 after the second build shows that the stored
    // level was used.
    LeaderLevel(40);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 25);
    EXPECT_EQ(Room(first.x, first.y).ItemClass, 0);
}

TEST_P(LightTempleMap, EnemyLevelOnTheFirstVisitAndAStoredMinusOne) {
    LeaderLevel(21);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 26);
    // a stored -1 is computed again, without the first build's items
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 7; ++y) RoomGrid[x][y].ItemClass = 0;
    // With -1 stored the level is worked out anew from the leader's, 30 + 5 = 35, but the visit
    // does not count as the first. The items were emptied above so that any placed again would
    // show.
    modMAP::MapLevel = -1;
    ASSERT_TRUE(SaveState());
    LeaderLevel(30);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 35);
    for (const ItemCase& c : kItems)
        if (c.map == Map()) {
            // The candles' flags are not set in this test, but none of the rooms in kItems is a
            // candle's room, so a candle cannot upset the check.
            EXPECT_EQ(Room(c.x, c.y).ItemClass, 0) << "(" << c.x << "," << c.y << ")";
        }
}

// The name generator ends each test's name in Map34, Map35 or Map37, so that a failure or a filter
// shows the map and not its position in the list.
INSTANTIATE_TEST_SUITE_P(ThreeMaps, LightTempleMap, ::testing::Values(int16_t{34}, int16_t{35}, int16_t{37}),
                         [](const ::testing::TestParamInfo<int16_t>& p) { return "Map" + std::to_string(p.param); });

// ---- the simple temple's rooms ----

class SimpleTempleRoom : public outertest::OuterMapTest {
protected:
    // Fixed to map 37 and without a parameter, since BuildRoom with its walls and doorways belongs
    // to the simple temple alone.
    SimpleTempleRoom() : OuterMapTest(37) {}
};

struct RoomCase {
    // The exits stand in the order BuildRoom takes them: up, left, down, right. This is not the
    // order of the letters in Exits(). Pictures and doorways add up to the four sides: 0 and 4, 3
    // and 1, 4 and 0.
    const char* name;
    int16_t up, left, down, right;
    int tiles;       // wall pictures over the closed sides
    int doorways;    // boxes after the wall and the floor
};
const RoomCase kRooms[] = {
    {"four exits", 1, 1, 1, 1, 0, 4},
    {"only left, the way out", 0, 2, 0, 0, 3, 1},
    {"none", 0, 0, 0, 0, 4, 0},
};

TEST_F(SimpleTempleRoom, WallsAndDoorwaysFollowTheExits) {
    for (const RoomCase& c : kRooms) {
        SCOPED_TRACE(c.name);
        modMAP::MapName = "光神控";
        modMAP::BuildCursorX = 5;
        // The row's place in kRooms gives the room: (5, 1), (5, 2) and (5, 3), which are read
        // again after the loop. The loop variable must stay a reference, as a copy's address would
        // give no usable distance from kRooms.
        modMAP::BuildCursorY = static_cast<int16_t>(&c - kRooms + 1);
        // BuildRoom takes no room number and writes to the one at the build cursor, so the cursor
        // has to be set first.
        dataMAP_LIH::BuildRoom(c.up, c.left, c.down, c.right);
        const RoomRecord& r = Room(modMAP::BuildCursorX, modMAP::BuildCursorY);
        EXPECT_EQ(r.ExitUp, c.up);
        EXPECT_EQ(r.ExitLeft, c.left);
        EXPECT_EQ(r.ExitDown, c.down);
        EXPECT_EQ(r.ExitRight, c.right);
        EXPECT_EQ(r.BackTiles, c.tiles);
        EXPECT_EQ(r.FrontTiles, 0);
        ASSERT_EQ(r.HeightBoxes, 2 + c.doorways);
        // The wall covers the whole grid at height 1000, then the floor is cut into it at 0, and
        // the doorways after that. The order must hold, because a later box lies over an earlier
        // one.
        EXPECT_EQ(r.HeightBox[1], (modMAP::HeightBoxRecord{0, 0, 104, 48, 1000}));
        EXPECT_EQ(r.HeightBox[2], (modMAP::HeightBoxRecord{11, 11, 94, 43, 0}));
    }
    // the closed sides' pictures in order: left, right, up, down
    const RoomRecord& none = Room(5, 3);
    EXPECT_EQ((std::array<int16_t, 4>{none.TileX[1], none.TileX[2], none.TileX[3], none.TileX[4]}),
              (std::array<int16_t, 4>{0, 960, 380, 380}));
    EXPECT_EQ((std::array<int16_t, 4>{none.TileY[1], none.TileY[2], none.TileY[3], none.TileY[4]}),
              (std::array<int16_t, 4>{203, 203, 30, 420}));
    EXPECT_EQ(none.TileTop[4], 70);
    EXPECT_EQ(none.TileRight[3], 290);
    // the doorways in order: back, front, left, right
    const RoomRecord& four = Room(5, 1);
    // Each doorway reaches the floor's edge or runs past it, so no strip of wall is left between.
    // The left one spans columns 0 to 15 where the floor begins at 11, and the right one begins at
    // 92 where the floor ends at 94.
    EXPECT_EQ(four.HeightBox[3], (modMAP::HeightBoxRecord{40, 0, 65, 11, 0}));
    EXPECT_EQ(four.HeightBox[4], (modMAP::HeightBoxRecord{40, 40, 65, 48, 0}));
    EXPECT_EQ(four.HeightBox[5], (modMAP::HeightBoxRecord{0, 22, 15, 32, 0}));
    EXPECT_EQ(four.HeightBox[6], (modMAP::HeightBoxRecord{92, 22, 104, 32, 0}));
    EXPECT_EQ(Room(5, 2).HeightBox[3], (modMAP::HeightBoxRecord{0, 22, 15, 32, 0})) << "a door out is a doorway too";
}

TEST_F(SimpleTempleRoom, PedestalRoomAddsItsPropAndBlockAfterTheRooms) {
    Build();
    const RoomRecord& r = Room(8, 4);
    EXPECT_EQ(r.HeightBoxes, 5) << "wall, floor, two doorways, the pedestal";
    // The pedestal's box is added after BuildRoom has finished the room. Placed before the floor's
    // box it would be covered by it and could be walked through.
    EXPECT_EQ(r.HeightBox[5], (modMAP::HeightBoxRecord{40, 21, 62, 33, 1000}));
    EXPECT_EQ(r.PropLayer[1], 1);
    EXPECT_EQ((std::array<int16_t, 4>{r.PropLeft[1], r.PropTop[1], r.PropRight[1], r.PropBottom[1]}),
              (std::array<int16_t, 4>{300, 0, 500, 166}));
    EXPECT_EQ((std::array<int16_t, 3>{r.PropX[1], r.PropDepth[1], r.PropDrawY[1]}),
              (std::array<int16_t, 3>{420, 213, 163}));
    // Room (2, 4) has all four exits: 2 + 4 = 6 boxes. Counts carried over from the rooms built
    // before it would make this larger.
    EXPECT_EQ(Room(2, 4).HeightBoxes, 6) << "the tiles and boxes restart for every room";
}

// The pedestal room holds no enemies and refills none, so it counts as
// cleared on entry and its antidote shows.
TEST_F(SimpleTempleRoom, PedestalRoomsAntidoteShowsOnEntry) {
    Build();
    ASSERT_EQ(Room(8, 4).ItemClass, 15);
    EXPECT_EQ(Room(8, 4).EnemyRefill, 0);
    // PrepareRoomEnemies is given no room and works on the current one, so RoomX and RoomY must
    // point at the pedestal's room before the call.
    modMAP::RoomX = 8;
    modMAP::RoomY = 4;
    SenM::PrepareRoomEnemies();
    bool shown = false;
    // The test leaves open which of slots 5 to 10 takes the item. It asks only that one of them is
    // marked as a room item and carries class 15, number 2.
    for (int s = 5; s <= 10; ++s)
        if (ActorSlots::RoomItemActor[s] == 1 && ActorSlots::ActorTable[s].ItemClass == 15 &&
            ActorSlots::ActorTable[s].ItemNumber == 2)
            shown = true;
    EXPECT_TRUE(shown);
}

}  // namespace
