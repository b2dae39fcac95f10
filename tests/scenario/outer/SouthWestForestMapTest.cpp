// The south-west forest built as tables: its monster types over what another
// map left, at every difficulty with the level offsets shifted, the cactus
// by the leader's level, the unwritten types held at their fields' limits;
// every room's exits, the passages, the way through the maze and its dead
// ends, the ways out through the leave table and back; each row's encounter
// list with every choice drawn; the water rooms; the staff room; the first
// build's items once per game; the healing spot; sampled heights.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/common/RoomWays.h"
#include "scenario/common/TempleMonsterFixture.h"
#include "scenario/outer/OuterMapChecks.h"
#include "scenario/outer/OuterMapFixture.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;
using maptest::Way;
using Room2 = std::pair<int, int>;

// Sets the inputs of a map build, runs Build() on map 3 and compares the global tables it fills
// with values written out here. Inputs are globals too (difficulty, the leader's level, story flag
// 80, the random source, the saved state), so a test must set them before Build() and read
// MonsterTypes, RoomGrid and MapLevel after it. Values a build does not write survive from before,
// which is why several tests first fill the monster table with recognisable leftovers. The room
// tests check the exits against each other, search them for the way through, and lay rooms'
// heights into the shared height grid.
class SouthWestForestMap : public outertest::OuterMapTest {
protected:
    SouthWestForestMap() : OuterMapTest(3) {}
};
using maptest::kWays;
using outertest::Leftover;

// ---- the monster table ----

struct TypeCase {
    // Index into MonsterTypes. The table below leaves out 10 and 12 to 14, which a build does not
    // write, and 22 to 24, of which it writes only a few fields.
    int t;
    const char *name, *key, *key2, *weapon;
    std::array<int16_t, 6> sizes;
    int16_t spawnX;
    float knockback;
    int16_t levelOffset, statBonus, exp;
    int32_t money, bonus;
    int16_t element, blink, evade, floating;
    // The fifth value is the hit points before difficulty: the cactus's 250 is what difficulty 1
    // gives, while difficulty 4 gives 375.
    std::array<int16_t, 5> base;  // into Strength, Magic, Dexterity, Defence, BaseHp
    std::array<int16_t, 5> growth;
    // Class, number and chance of each drop. Entry 0 here is drop slot 1 of the record; an empty
    // list, as for type 11, means slot 1 must have been emptied.
    std::vector<std::array<int16_t, 3>> drops;
};

// The two common size sets share their first two values and differ in the last four. Types 4 and
// 16 have sets of their own.
constexpr std::array<int16_t, 6> kA = {44, 28, 64, 12, 14, 64}, kB = {44, 28, 44, 32, 24, 44};
// The common growth row; types 1, 15 and 16 spell out their own.
constexpr std::array<int16_t, 5> kG = {25, 25, 25, 25, 50};

const TypeCase kTypes[] = {
    {1, "スカイジェリー", "zjfh", "zjfk", "W000", kA, 1001, 1.0f, -3, 25, 2, 2, 1, 0, 0, 0, 0, {18, 10, 10, 15, 50},
     {1, 1, 1, 1, 5}, {{16, 1, 100}, {16, 2, 5}, {15, 3, 5}, {2, 2, 40}}},
    {2, "ブラッドジェリー", "zjfh", "zjfi", "W000", kA, 1001, 1.0f, -3, 25, 2, 20, 2, 0, 0, 0, 0, {15, 10, 10, 18, 100},
     kG, {{16, 1, 100}, {16, 2, 5}, {15, 1, 25}, {2, 2, 40}}},
    {3, "ポイゾンジェリー", "zjfh", "zjfh", "W000", kA, 1001, 1.0f, -3, 25, 3, 2, 1, 0, 0, 0, 0, {6, 15, 15, 15, 80},
     kG, {{16, 1, 100}, {16, 2, 5}, {15, 2, 30}, {2, 2, 40}}},
    {4, "モスキート", "zmos", "zmos", "W000", {32, 28, 64, 12, 14, 64}, 1001, 1.0f, -3, 25, 2, 20, 2, 0, 0, 0, 0,
     {15, 10, 13, 14, 150}, kG, {{15, 1, 30}}},
    {5, "アント", "zant", "zant", "W000", kB, 1001, 1.0f, -3, 25, 2, 20, 2, 0, 0, 0, 0, {15, 15, 10, 16, 200}, kG,
     {{7, 1, 30}, {7, 2, 10}, {16, 3, 40}}},
    {6, "アント", "zant", "zanb", "W000", kB, 1001, 1.0f, -3, 25, 2, 30, 3, 0, 0, 0, 0, {18, 16, 15, 18, 100}, kG,
     {{7, 1, 50}, {7, 2, 15}, {16, 3, 50}}},
    {7, "ホッパー", "zhop", "zhop", "W000", kB, 1001, 1.0f, -3, 25, 3, 30, 3, 0, 0, 15, 0, {15, 14, 15, 13, 150}, kG,
     {{15, 1, 40}, {1, 2, 70}}},
    {8, "ビー", "zbee", "zbee", "W000", kB, 1001, 1.0f, -3, 25, 3, 30, 4, 0, 0, 0, 60, {20, 14, 15, 13, 150}, kG,
     {{15, 2, 40}, {8, 5, 10}}},
    {9, "サボテン", "zsab", "zsab", "W000", kA, 1001, 0.5f, -3, 20, 2, 20, 2, 0, 0, 0, 0, {15, 15, 10, 18, 250}, kG,
     {{16, 1, 50}, {16, 2, 5}, {16, 4, 50}}},
    {11, "サボテン玉", "zsac", "zsab", "W000", kA, 1001, 0.5f, 3, 20, 1, 1, 0, 0, 0, 0, 5, {10, 10, 10, 18, 100}, kG,
     {}},
    {15, "ウォーターリーパー", "zwlp", "zwlp", "W000", kB, 1001, 1.0f, -3, 25, 4, 30, 3, 0, 0, 0, 0,
     {15, 13, 15, 15, 150}, {30, 25, 25, 25, 55}, {{7, 7, 25}, {15, 1, 35}}},
    {16, "ミルメコレオ", "zmil", "zmil", "Wb00", {120, 35, 64, 62, 34, 64}, 1000, 0.5f, 4, 25, 10, 100, 10, 4, 1, 0,
     0, {22, 20, 20, 20, 220}, {50, 25, 25, 30, 50}, {{8, 6, 20}, {7, 3, 20}, {7, 9, 20}, {15, 8, 50}}},
};

TEST_F(SouthWestForestMap, MonsterTypesAreTheirRowsOverThePreviousMapsValues) {
    // Leftovers go in before the build, so a field the build fails to write shows up as the old
    // value instead of passing by chance on a zero.
    MonsterTypes.fill(Leftover());
    // Must be below 10, because the cactus's row expects a Blink of 0 and a leader of level 10 or
    // more would make it 1 or 2.
    LeaderLevel(5);
    Build();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        // TypeCase is declared in this test, so the shared check has to be a template that reads
        // its members by name; renaming a member breaks the call.
        templetest::ExpectTypeRow(c);
        EXPECT_EQ(m.DrawStyle, 0);
        EXPECT_EQ(m.SpawnY, 0);
        EXPECT_EQ(m.ThinkRange, 100);
        EXPECT_EQ(m.Counter, 0);
        for (size_t e = 0; e < 7; ++e) EXPECT_EQ(m.ElementRate[e], 1.0f) << "element " << e;
        for (size_t d = 1; d <= 5; ++d) {
            SCOPED_TRACE(d);
            // Slots are counted from 1 and the list from 0, hence d - 1. Type 2 has four drops, so
            // slots 1 to 4 are compared and slot 5 is not.
            if (d <= c.drops.size()) {
                EXPECT_EQ(m.DropClass[d], c.drops[d - 1][0]);
                EXPECT_EQ(m.DropNumber[d], c.drops[d - 1][1]);
                EXPECT_EQ(m.DropChance[d], c.drops[d - 1][2]);
            } else if (d == 1) {
                EXPECT_EQ(m.DropClass[d], 0) << "the first drop of types 1 to 20 is emptied";
                EXPECT_EQ(m.DropChance[d], 0);
            }
        }
    }
    // ril's three types: their few fields, nothing else
    const std::pair<const char*, const char*> ril[] = {{"prib", "pam"}, {"pric", "pam"}, {"ril", "rill"}};
    const char* names[] = {"リル", "リル2", "リル本番"};
    // These three are checked apart from the table because most of their fields still hold the
    // leftovers, which a full row comparison would reject.
    for (int t = 22; t <= 24; ++t) {
        SCOPED_TRACE(t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(t)];
        EXPECT_EQ(m.Name, names[t - 22]);
        EXPECT_EQ(m.Key, ril[t - 22].first);
        EXPECT_EQ(m.Key2, ril[t - 22].second);
        EXPECT_EQ(m.WeaponKey, "W000");
        EXPECT_EQ(m.Sizes[3], 44);
        EXPECT_EQ(m.ThinkRange, 1000);
        EXPECT_EQ(m.LevelOffset, 1);
        EXPECT_EQ(m.MoneyBase, 0);
        // 700 is the leftover's own value. It holds here only because the difficulty leaves hit
        // points as they are; types up to 24 are scaled, so difficulty 0 would turn it into 560.
        EXPECT_EQ(m.BaseHp, 700) << "hit points are not written";
        EXPECT_EQ(m.Resist[1], 7) << "nor the resistances";
        EXPECT_EQ(m.DropChance[2], 7) << "nor the drops";
    }
    // the unwritten types keep the previous map's, drop 1 emptied up to 20
    for (int t : {10, 12, 13, 14, 17, 18, 19, 20, 21, 25}) {
        SCOPED_TRACE(t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(t)];
        EXPECT_EQ(m.Name, "old");
        EXPECT_EQ(m.DropChance[1], t <= 20 ? 0 : 7);
        // Slot 2 still holding 7 shows that the build empties the first drop slot alone, even in
        // types 1 to 20.
        EXPECT_EQ(m.DropChance[2], 7);
    }
}

// Hit points, think range and level offset at each difficulty: the
// guardian, the cactus, ril, and a leftover type scaled with them (type 24
// is the last; 25 lies beyond).
TEST_F(SouthWestForestMap, DifficultyScalesAndShiftsEveryTypeUpToTwentyFour) {
    struct Case {
        int16_t difficulty;
        int32_t guardianHp;
        int16_t guardianThink, guardianOffset;
        int32_t cactusHp;
        int16_t cactusThink, cactusOffset;
        int16_t rilThink, rilOffset;
        int32_t leftoverHp;  // type 21 from 700
        int16_t leftoverOffset;  // from 7
    };
    // Hit points go by 0.8, 1, 1.2, 1.3 and 1.5 for difficulties 0 to 4, the think range by 1.4,
    // 1, 1, 0.8 and 0.8, and the level offset by -2, 0, +1, +1 and +2. The guardian at 3 thus has
    // 220 * 1.3 = 286 hit points, a range of 80 and an offset of 4 + 1 = 5.
    const Case cases[] = {
        {0, 176, 140, 2, 200, 140, -5, 1400, -1, 560, 5},
        {1, 220, 100, 4, 250, 100, -3, 1000, 1, 700, 7},
        {2, 264, 100, 5, 300, 100, -2, 1000, 2, 840, 8},
        {3, 286, 80, 5, 325, 80, -2, 800, 2, 910, 8},
        {4, 330, 80, 6, 375, 80, -1, 800, 3, 1050, 9},
        {7, 220, 100, 4, 250, 100, -3, 1000, 1, 700, 7},   // no row: nothing is scaled
        {-1, 220, 100, 4, 250, 100, -3, 1000, 1, 700, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // Each case has to start from fresh leftovers. Type 21 is not rewritten by the build, so
        // without them the 560 of the first case would carry into the second, which expects 700.
        BuildOverLeftoversAt(c.difficulty);
        EXPECT_EQ(MonsterTypes[16].BaseHp, c.guardianHp);
        EXPECT_EQ(MonsterTypes[16].ThinkRange, c.guardianThink);
        EXPECT_EQ(MonsterTypes[16].LevelOffset, c.guardianOffset);
        EXPECT_EQ(MonsterTypes[9].BaseHp, c.cactusHp);
        EXPECT_EQ(MonsterTypes[9].ThinkRange, c.cactusThink);
        EXPECT_EQ(MonsterTypes[9].LevelOffset, c.cactusOffset);
        for (int t = 22; t <= 24; ++t) {
            EXPECT_EQ(MonsterTypes[t].ThinkRange, c.rilThink) << t;
            EXPECT_EQ(MonsterTypes[t].LevelOffset, c.rilOffset) << t;
        }
        EXPECT_EQ(MonsterTypes[21].BaseHp, c.leftoverHp);
        EXPECT_EQ(MonsterTypes[21].LevelOffset, c.leftoverOffset);
        EXPECT_EQ(MonsterTypes[25].BaseHp, 700) << "type 25 is beyond the map's types";
        EXPECT_EQ(MonsterTypes[25].LevelOffset, 7);
        // Difficulty 1 scales by one, so here each listed type must show exactly the hit points of
        // its row.
        if (c.difficulty == 1) {
            for (const TypeCase& t : kTypes) EXPECT_EQ(MonsterTypes[t.t].BaseHp, t.base[4]) << t.t;
        }
    }
}

// An unwritten type is scaled again at every build: its values compound,
// held at their fields' limits, the level offset too.
TEST_F(SouthWestForestMap, UnwrittenTypesCompoundAndAreHeldAtTheirLimits) {
    MonsterTypes.fill(Leftover());
    ConfigFile::Difficulty = 4;
    // Set after the fill and before the build. At difficulty 4 this becomes 3,000,000,000, beyond
    // a 32-bit integer, so the result must stop at INT32_MAX instead of wrapping negative.
    MonsterTypes[12].BaseHp = 2000000000;
    // Two builds at 0.8 give 24000 and then 19200, which shows the think range compounding without
    // reaching a limit.
    MonsterTypes[12].ThinkRange = 30000;
    // The first +2 would make 32768, one more than an int16_t holds.
    MonsterTypes[12].LevelOffset = 32766;
    Build();
    EXPECT_EQ(MonsterTypes[10].BaseHp, 1050);
    Build();
    EXPECT_EQ(MonsterTypes[10].BaseHp, 1575) << "scaled again";
    // 7 from the leftover, plus 2 at each of the two builds.
    EXPECT_EQ(MonsterTypes[10].LevelOffset, 11);
    EXPECT_EQ(MonsterTypes[12].BaseHp, INT32_MAX);
    EXPECT_EQ(MonsterTypes[12].ThinkRange, 19200);
    EXPECT_EQ(MonsterTypes[12].LevelOffset, 32767);
    // 220 * 1.5, the same after two builds as after one, since the row is written afresh before it
    // is scaled. Compounding would give 495.
    EXPECT_EQ(MonsterTypes[16].BaseHp, 330) << "a written type never compounds";
    // Difficulty 0 pushes the other way. The think range goes from 19200 to 26880 and would then
    // be 37632, so it stops at 32767; the offset goes from -32767 towards -32769 and stops at
    // -32768.
    ConfigFile::Difficulty = 0;
    MonsterTypes[12].LevelOffset = -32767;
    for (int i = 0; i < 3; ++i) Build();
    EXPECT_EQ(MonsterTypes[12].ThinkRange, 32767);
    EXPECT_EQ(MonsterTypes[12].LevelOffset, -32768);
}

TEST_F(SouthWestForestMap, TheCactusBlinksByTheLeadersLevel) {
    // The steps lie at 10 and 16, with the levels on both sides of each tested: 9 gives 0, 10 to
    // 15 give 1, 16 and above give 2.
    const std::pair<int16_t, int16_t> cases[] = {{0, 0}, {9, 0}, {10, 1}, {11, 1}, {15, 1}, {16, 2}, {17, 2}, {99, 2}};
    for (auto [level, blink] : cases) {
        LeaderLevel(level);
        Build();
        EXPECT_EQ(MonsterTypes[9].Blink, blink) << level;
    }
}

// ---- the rooms ----

using outertest::Inside;

// The exits of every room as "U1 D1" (the open ones, in U D L R order).
std::string Exits(const RoomRecord& r) {
    // The digit is the exit's value: 1 is a passage to the neighbouring room and 2 a way out of
    // the map. Closed sides are left out, so a room with no exit gives an empty string.
    std::string out;
    // One index picks both the way and its letter, so kWays has to stay in the order up, down,
    // left, right; otherwise the letters would name the wrong sides.
    for (size_t i = 0; i < std::size(kWays); ++i)
        if (r.*kWays[i].exit != 0) out += (out.empty() ? "" : " ") + std::string(1, "UDLR"[i]) + std::to_string(r.*kWays[i].exit);
    return out;
}

TEST_F(SouthWestForestMap, ExitsAreTheMazesAndEveryPassageIsMatched) {
    Build();
    EXPECT_EQ(modMAP::MapName, "南西の森");
    EXPECT_EQ(modMAP::MapMaxX, 5);
    EXPECT_EQ(modMAP::MapMaxY, 5);
    // Laid out as the map is, x across and y down. The only exits of 2 are the left one of (1, 1)
    // and the right one of (5, 1).
    const std::map<Room2, std::string> want = {
        {{1, 1}, "D1 L2"}, {{2, 1}, "D1 R1"},    {{3, 1}, "L1"},       {{4, 1}, "D1 R1"}, {{5, 1}, "L1 R2"},
        {{1, 2}, "U1 D1"}, {{2, 2}, "U1 R1"},    {{3, 2}, "D1 L1"},    {{4, 2}, "U1 R1"}, {{5, 2}, "D1 L1"},
        {{1, 3}, "U1 D1"}, {{2, 3}, "D1 R1"},    {{3, 3}, "U1 L1"},    {{4, 3}, "D1"},    {{5, 3}, "U1 D1"},
        {{1, 4}, "U1 D1"}, {{2, 4}, "U1 D1 R1"}, {{3, 4}, "D1 L1"},    {{4, 4}, "U1 D1 R1"}, {{5, 4}, "U1 L1"},
        {{1, 5}, "U1 R1"}, {{2, 5}, "U1 L1"},    {{3, 5}, "U1 R1"},    {{4, 5}, "U1 L1 R1"}, {{5, 5}, "L1"},
    };
    int passages = 0;
    for (const auto& [room, exits] : want) {
        const auto [x, y] = room;
        SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
        EXPECT_EQ(Exits(Room(x, y)), exits);
        for (const Way& w : kWays) {
            const int16_t e = Room(x, y).*w.exit;
            const int nx = x + w.dx, ny = y + w.dy;
            // A passage must lead to a room inside the map whose opposite exit is also 1. The
            // ASSERT comes first so that a passage off the edge stops the test before the
            // neighbour is looked up. An exit of 2 takes neither branch.
            if (e == 1) {
                ++passages;
                ASSERT_TRUE(Inside(nx, ny));
                EXPECT_EQ(Room(nx, ny).*w.back, 1);
            } else if (e == 0 && Inside(nx, ny)) {
                EXPECT_EQ(Room(nx, ny).*w.back, 0);
            }
        }
    }
    // 24 passages joining 25 rooms leave no room for a loop if all rooms are connected, so there
    // is only one way between two rooms.
    EXPECT_EQ(passages, 2 * 24) << "a maze of 24 passages, each seen from both sides";
    // the three corridor rooms are built alike (their rows' lists aside)
    RoomRecord a = Room(1, 2), b = Room(1, 3), c = Room(1, 4);
    // These are copies, so clearing the lists leaves RoomGrid as built. The lists must go because
    // rows 2, 3 and 4 draw from different types; the entry count stays in the comparison, being 4
    // in all three.
    for (RoomRecord* r : {&a, &b, &c}) {
        r->EncounterType = {};
        r->EncounterPercent = {};
    }
    EXPECT_EQ(a, b);
    EXPECT_EQ(b, c);
}

// The way from the home forest's side (5, 1) to (1, 1), found by a search
// over the built exits, and the rooms off it that lead nowhere.
TEST_F(SouthWestForestMap, TheWayThroughAndItsThreeDeadEnds) {
    Build();
    // Holds for each room the one it was reached from, and also serves as the set of rooms already
    // visited.
    std::map<Room2, Room2> from;
    std::queue<Room2> todo;
    // Room coordinates count from 1, so (0, 0) can mark the start as having no predecessor.
    from[{5, 1}] = {0, 0};
    todo.push({5, 1});
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop();
        for (const Way& w : kWays) {
            const Room2 next = {x + w.dx, y + w.dy};
            // The exit is tested first, so a closed side adds nothing to the map. emplace reports
            // true only for a new room, which puts each room in the queue once. Exits of 2 are not
            // followed.
            if (Room(x, y).*w.exit == 1 && from.emplace(next, Room2{x, y}).second) todo.push(next);
        }
    }
    ASSERT_EQ(from.size(), 25u) << "every room is reachable";
    std::vector<Room2> way;
    // Walks back from (1, 1) by predecessors until the (0, 0) mark, putting each room in front so
    // that the list starts at (5, 1).
    for (Room2 r = {1, 1}; r != Room2{0, 0}; r = from[r]) way.insert(way.begin(), r);
    const std::vector<Room2> want = {{5, 1}, {4, 1}, {4, 2}, {5, 2}, {5, 3}, {5, 4}, {4, 4}, {4, 5}, {3, 5},
                                     {3, 4}, {2, 4}, {2, 5}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}};
    EXPECT_EQ(way, want);
    std::set<Room2> deadEnds;
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            int open = 0;
            // Counts ways out of the map as well. (5, 1) with \"L1 R2\" therefore has two open
            // sides and is not taken for a dead end.
            for (const Way& w : kWays) open += Room(x, y).*w.exit != 0;
            if (open == 1) deadEnds.insert({x, y});
        }
    EXPECT_EQ(deadEnds, (std::set<Room2>{{3, 1}, {4, 3}, {5, 5}}));
}

// A one-room module for the ground-temple garden: its way to the forest.
constexpr outertest::StandInMap kGarden = {"地神殿外庭", 10, 10, 8, 1, &RoomRecord::ExitRight};

TEST_F(SouthWestForestMap, EachWayOutLeadsToARoomWhoseWayOutReturns) {
    // Map 6 is replaced before the check, which then finds room (8, 1) with a right exit, just
    // what the second row below names.
    outertest::ReplaceWithStandIn<kGarden>(6);
    // Each row is the room left, the map and room arrived in, and the exit there that leads back.
    // (5, 1) leads to room (1, 5) of map 1, whose left exit must return here.
    const outertest::WayOut cases[] = {
        {5, 1, 1, 1, 5, &RoomRecord::ExitLeft},   // the home forest's south-west corner
        {1, 1, 6, 8, 1, &RoomRecord::ExitRight},  // the ground-temple garden
    };
    outertest::ExpectWaysOutReturn(3, "南西の森", cases);
}

// Each row y of the extent (1 to 15) with its list; each drawn entry takes
// each of its types at some draw.
TEST_F(SouthWestForestMap, EachRowsEncounterListWithEveryChoiceDrawn) {
    struct Row {
        // Each set holds the types an entry may take over several builds; a single build puts just
        // one of them in the room.
        std::vector<std::set<int16_t>> types;  // entries 1 to n
        std::vector<int16_t> percents;
    };
    // Indexed by y, so the first element is an empty place for row 0. Row 5 differs from the
    // others in having two entries, with type 15 at 80 percent.
    const Row rows[] = {
        {},
        {{{1, 2}, {4, 5}, {6, 7}, {9}}, {40, 25, 25, 10}},
        {{{1, 2}, {4, 5}, {6, 7, 8}, {9}}, {25, 25, 40, 10}},
        {{{1, 2, 3}, {4, 5}, {6, 7}, {9}}, {40, 25, 25, 10}},
        {{{2, 3}, {4, 5}, {6, 7, 8}, {9}}, {25, 25, 40, 10}},
        {{{1, 2, 3}, {15}}, {20, 80}},
    };
    std::map<int, std::vector<std::set<int16_t>>> drawn;
    // Chosen so that each choice comes up. With three choices, 0.0 gives the first, 0.34 and 0.5
    // the second (1.02 and 1.5 cut to 1), 0.67 and 0.99 the third; with two, the change comes at
    // 0.5.
    for (float draw : {0.0f, 0.34f, 0.5f, 0.67f, 0.99f}) {
        rnd = [draw] { return draw; };
        Build();
        // Runs to 15 although the map is 5 wide: the build gives lists to rows 1 to 5 in all 15
        // columns and none to the rows below.
        for (int x = 1; x <= 15; ++x)
            for (int y = 1; y <= 15; ++y) {
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
                const RoomRecord& r = Room(x, y);
                if (y > 5) {
                    EXPECT_EQ(r.EncounterCount, 0);
                    EXPECT_EQ(r.EncounterPercent[1], 0);
                    continue;
                }
                const Row& want = rows[y];
                ASSERT_EQ(r.EncounterCount, static_cast<int16_t>(want.percents.size()));
                std::vector<std::set<int16_t>>& seen = drawn[y];
                seen.resize(want.percents.size());
                int sum = 0;
                for (size_t k = 1; k <= want.percents.size(); ++k) {
                    seen[k - 1].insert(r.EncounterType[k]);
                    EXPECT_EQ(r.EncounterPercent[k], want.percents[k - 1]);
                    sum += r.EncounterPercent[k];
                }
                EXPECT_EQ(sum, 100);
                EXPECT_EQ(r.EncounterPercent[0], 0) << "entries count from 1";
            }
    }
    // Compared only after the last draw, when the sets are complete. Equality also rejects a type
    // that should not occur in the row.
    for (int y = 1; y <= 5; ++y) EXPECT_EQ(drawn[y], rows[y].types) << "row " << y;
}

// Each room draws its own types: x outer, y inner, its entries in order.
TEST_F(SouthWestForestMap, RoomsDrawTheirTypesInTheLoopsOrder) {
    std::vector<float> draws;
    for (int i = 0; i < 1000; ++i) draws.push_back((i % 7) / 7.0f);
    size_t next = 0;
    // Captures next by reference, so the test can set it back to 0 after the build and read the
    // same numbers again in the order the build took them.
    rnd = [&] { return draws[next++ % draws.size()]; };
    Build();
    next = 0;
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 5; ++y) {
            // First type and number of choices of each drawn entry. The fixed entries, type 9 in
            // rows 1 to 4 and 15 in row 5, are missing because they use up no number; they stand
            // last, so k + 1 is still the right entry.
            const std::vector<std::pair<int16_t, int16_t>> spread[] = {
                {},
                {{1, 2}, {4, 2}, {6, 2}},
                {{1, 2}, {4, 2}, {6, 3}},
                {{1, 3}, {4, 2}, {6, 2}},
                {{2, 2}, {4, 2}, {6, 3}},
                {{1, 3}},
            };
            for (size_t k = 0; k < spread[y].size(); ++k) {
                const auto [type, n] = spread[y][k];
                // Room (1, 2) takes the fourth to sixth numbers, 3/7, 4/7 and 5/7: 1 + Int(0.86) =
                // 1, 4 + Int(1.14) = 5 and 6 + Int(2.14) = 8. One draw too many or too few would
                // shift the rooms after it.
                const int16_t want = static_cast<int16_t>(type + vb::Int(draws[next++ % draws.size()] * n));
                EXPECT_EQ(Room(x, y).EncounterType[k + 1], want) << x << "," << y << " entry " << k + 1;
            }
        }
}

TEST_F(SouthWestForestMap, RoomsHaveTheirFieldsAndTheBottomRowItsWater) {
    // Needed for the staff room's AutoEvent to be 1 below; another value of the flag switches it
    // off.
    hensu::StoryFlags[80] = 0;
    Build();
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            const bool water = y == 5, staff = x == 2 && y == 4, rest = x == 3 && y == 4;
            EXPECT_EQ(r.Title, "深緑の森");
            EXPECT_EQ(r.LabelX, 80);
            EXPECT_EQ(r.LabelY, 208);
            EXPECT_EQ(r.Layer[1], "SH-for1.vbn");
            EXPECT_EQ(r.Layer[2], "SH-for2.vbn");
            EXPECT_EQ(r.Bgm, "forest");
            EXPECT_EQ(r.OutdoorLight, 1);
            EXPECT_EQ(r.NearForeground, -1);
            EXPECT_EQ(r.HazardDepth, -600);
            EXPECT_EQ(r.BossType, 0);
            EXPECT_EQ(r.ArenaLock, 0);
            EXPECT_EQ(r.Backdrop, water ? "ZI-for3.vbg" : "ZI-for4.vbg");
            EXPECT_EQ(r.WaterLevel, water ? -25 : -400);
            EXPECT_EQ(r.Surface, water ? "SU-for01.vbn" : "");
            EXPECT_EQ(r.Look, water ? 4 : 0);
            EXPECT_EQ(r.SurfaceScroll, water ? 1.0f : 0.0f);
            EXPECT_EQ(r.SurfaceRowY1, water ? 253 : 0);
            EXPECT_EQ(r.SurfaceRowY2, water ? -999 : 0);
            EXPECT_EQ(r.AutoEvent, (staff || (x == 5 && y == 1)) ? 1 : 0);
            EXPECT_EQ(r.MaxEnemies, staff || rest ? 0 : 3) << "neither the staff room nor the resting place spawns";
            EXPECT_EQ(r.EnemyRefill, staff || rest ? 0 : 3);
            EXPECT_EQ(r.RespawnDelay, staff ? 500 : 10);
            EXPECT_EQ(r.ClearEvent, 0);
        }
    EXPECT_EQ(Room(2, 4).PropLayer[1], 1);
    EXPECT_EQ(Room(2, 4).PropDepth[1], 195) << "the staff's rock stands behind the actors";
    EXPECT_EQ(Room(2, 5).PropLayer[2], 1);
    EXPECT_EQ(Room(3, 5).PropLayer[3], 0);
    // the corridor's six tiles cut out of the second picture
    const RoomRecord& corridor = Room(1, 3);
    EXPECT_EQ(corridor.BackTiles, 8);
    EXPECT_EQ(corridor.FrontTiles, 4);
    EXPECT_EQ(corridor.TileLayer[3], 2);
    EXPECT_EQ((std::array<int16_t, 6>{corridor.TileLeft[5], corridor.TileTop[5], corridor.TileRight[5],
                                      corridor.TileBottom[5], corridor.TileX[5], corridor.TileY[5]}),
              (std::array<int16_t, 6>{512, 25, 1024, 37, -50, 193}));
}

TEST_F(SouthWestForestMap, TheStaffRoomsEventFollowsFlagEightyAtEachBuild) {
    // Going back from 1 to 0 shows that the event is worked out anew at each build and not kept.
    // -1 and 5 show that only exactly 0 switches it on.
    for (int16_t flag : {0, 1, 0, -1, 5}) {
        hensu::StoryFlags[80] = flag;
        Build();
        EXPECT_EQ(Room(2, 4).AutoEvent, flag == 0 ? 1 : 0) << flag;
    }
}

// The wound salves appear once their rooms are cleared; mor's book and the
// water staff lie in theirs from the first entry; only on the game's first
// build.
TEST_F(SouthWestForestMap, FirstBuildItemsArePlacedOncePerGame) {
    LeaderLevel(7);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 12) << "the leader's level + 5";
    // Room, item class and number, whether it waits for the room to be cleared, and position. The
    // four of class 15 wait; the two of class 17 do not.
    const outertest::FirstBuildItem items[] = {{2, 3, 15, 1, 1, 540, 270}, {4, 3, 15, 1, 1, 540, 270}, {2, 5, 15, 1, 1, 540, 270},
                          {5, 5, 15, 1, 1, 540, 270}, {3, 1, 17, 14, 0, 520, 250}, {2, 4, 17, 2, 0, 520, 250}};
    outertest::ExpectFirstBuildItems(items);
    for (const outertest::FirstBuildItem& i : items) EXPECT_EQ(Room(i.x, i.y).ItemFlag, 0) << i.x << "," << i.y;
    int placed = 0;
    // Skips (3, 4), whose healing spot is placed on every build and does not belong to the six.
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) placed += Room(x, y).ItemClass != 0 && !(x == 3 && y == 4);
    EXPECT_EQ(placed, 6) << "and nowhere else but the healing spot";
    // the staff taken and the state saved: nothing comes back, the rest stays
    ExpectTakenItemNotPlacedAgain(2, 4, 12, {{3, 1, 17}, {5, 5, 15}});
}

TEST_F(SouthWestForestMap, AMapLevelBelowZeroIsComputedAgainWithoutItems) {
    Build();
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) RoomGrid[x][y].ItemClass = 0;
    // The grid is emptied and the level set before the save because the next build starts from the
    // saved state. A negative level gets computed again, 9 + 5 = 14, but does not count as a first
    // build, so the items stay away.
    modMAP::MapLevel = -1;
    ASSERT_TRUE(SaveState());
    LeaderLevel(9);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 14);
    EXPECT_EQ(Room(2, 4).ItemClass, 0);
    EXPECT_EQ(Room(2, 3).ItemClass, 0);
}

TEST_F(SouthWestForestMap, TheHealingSpotIsPlacedOnEveryBuild) { ExpectHealingSpotOnEveryBuild(3, 4); }

// On each side of a room (column 0 or 104, row 0 or 48) there is ground
// below a wall's height exactly where the room has an exit; the water's
// sunken floor and the corridor's low ground at sampled cells.
TEST_F(SouthWestForestMap, HeightsAtSampledCellsAndOpenGroundExactlyAtExits) {
    Build();
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            outertest::ExpectOpenGroundExactlyAtExits(Room(x, y));
        }
    struct Sample {
        int x, y, column, row;
        int16_t height;
    };
    // The heights seen are 500 for a wall, 0 for plain ground, -60 in the water rooms and -130 in
    // the corridor. Pairs in one room show an opening's edge: in (2, 4), row 48 is ground at
    // column 45 and wall at column 30.
    const Sample samples[] = {
        {1, 5, 50, 30, -60},  {3, 5, 50, 22, -60},  {5, 5, 50, 44, -60}, {2, 5, 50, 21, 0},   // the water row
        {1, 2, 50, 21, -130}, {1, 4, 50, 44, -130}, {1, 3, 50, 20, 0},   {1, 3, 11, 30, -130},  // the corridor
        {3, 4, 50, 30, 0},    {3, 4, 5, 30, 0},     {3, 4, 5, 40, 500},  {2, 4, 45, 48, 0},   // exits' ground
        {2, 4, 30, 48, 500},  {3, 1, 50, 12, 0},    {4, 3, 50, 15, 0},   {4, 3, 20, 15, 500},
    };
    for (const Sample& s : samples) {
        // 777 is none of the expected heights, so a cell that the room's boxes fail to cover
        // cannot pass by holding the value of the room laid before.
        outertest::LayRoomHeights(Room(s.x, s.y), 777);
        EXPECT_EQ(modMAP::HeightGrid[s.column][s.row], s.height)
            << "room (" << s.x << "," << s.y << ") cell " << s.column << "," << s.row;
    }
}

}  // namespace
