// The magic forest built as tables: its monster types over what another map
// left, the difficulty's values; over thousands of seeded builds and the
// generator's extremes every maze room reached from (1, 1) through exits of
// 1, each exit mirrored, the border closed but for the fixed exits, no
// visited mark left; the same seed the same maze; the rooms' fields and
// drawn encounters; the healing spots and the map level; the ground of every
// room by its final exits and the gate room's stair; the ways out through
// the leave table and back.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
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
#include "scenario/common/TempleMonsterFixture.h"
#include "scenario/outer/MagicForestSupport.h"
#include "scenario/outer/OuterMapFixture.h"
#include "support/Headless.h"

namespace {

using magicforest::CheckMaze;
using magicforest::MazeCheck;
using magicforest::Room;
using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;

// Map 9 on the outer maps' fixture, with a seeded generator at hand.
class MagicForestMap : public outertest::OuterMapTest {
protected:
    MagicForestMap() : OuterMapTest(9) {}
    // Restarts the sequence and points the build's draws at it, so a test that calls this before
    // Build gets a repeatable maze.
    void Seed(uint32_t seed) {
        gen.seed(seed);
        // The shift keeps 24 of the generator's 32 bits, which a float holds exactly, so draws run
        // from 0 to 1 - 2^-24 (0x1.fffffep-1) and cannot round up to 1. That top value is the
        // upper extreme the tests below feed in by hand.
        rnd = [this] { return static_cast<float>(gen() >> 8) * 0x1.0p-24f; };
    }

    // A member, not a local of Seed, because the installed lambda keeps drawing from it after Seed
    // returns; a second Build without a new Seed goes on where the first one stopped.
    std::mt19937 gen;
};

// ---- the monster table ----

struct TypeCase {
    // Index into MonsterTypes, not the row's position in kTypes: the rows jump from 9 to 15.
    int t;
    const char *name, *key, *key2, *weapon;
    std::array<int16_t, 6> sizes;
    int16_t spawnX, spawnY, think;
    float knockback;
    std::array<int16_t, 5> base;  // into Strength, Magic, Dexterity, Defence, BaseHp
    std::array<int16_t, 5> growth;
    int16_t levelOffset, exp;
    int32_t money, bonus;
    int16_t statBonus, element;
    std::array<float, 7> rates;
    int16_t blink, evade, floating, resist;
    // Entries count from 1 and need not be contiguous: type 1 lists 1, 3 and 4, type 16 only 3 to
    // 5.
    std::vector<std::array<int16_t, 4>> drops;  // entry, class, number, chance
};

constexpr std::array<float, 7> kAll1 = {1, 1, 1, 1, 1, 1, 1};
// Shared by the rows of types 1 to 5, so a change here moves the expectation of all five.
const std::array<int16_t, 5> kSkullBase = {15, 25, 15, 20, 270}, kSkullGrowth = {30, 15, 20, 30, 50};

// Expected values per type, in the member order of TypeCase. The initialisers are positional, so a
// member added or moved there shifts every row here.
const TypeCase kTypes[] = {
    {1, "ロストボディ", "zlos", "zlos", "WB01", {64, 35, 120, 25, 22, 100}, 1000, 0, 100, 0.5f, kSkullBase,
     kSkullGrowth, -3, 5, 60, 6, 25, 0, {0.1f, 1, 1, 1, 1, 1, 1}, 0, 0, 30, 0,
     {{1, 15, 1, 50}, {3, 15, 4, 20}, {4, 13, 11, 10}}},
    {2, "ロストボディ", "zlos", "zlob", "WB01", {64, 35, 120, 25, 22, 100}, 1000, 0, 100, 0.5f, kSkullBase,
     kSkullGrowth, -3, 5, 60, 6, 25, 0, {0.1f, 1, 1, 1, 1, 1, 1}, 0, 20, 30, 0,
     {{1, 15, 2, 50}, {3, 15, 5, 20}, {4, 13, 11, 10}}},
    {3, "ロストボディ", "zlos", "zloc", "WB01", {64, 35, 120, 25, 22, 100}, 1000, 0, 100, 0.5f, kSkullBase,
     kSkullGrowth, -3, 5, 60, 6, 25, 0, {0.1f, 1, 1, 1, 1, 1, 1}, 0, 20, 30, 0,
     {{1, 15, 3, 50}, {3, 15, 6, 20}, {4, 13, 11, 10}}},
    {4, "スカルパンジー", "zskp", "zskp", "WB01", {64, 35, 80, 25, 22, 64}, 1001, 0, 100, 0.1f, kSkullBase,
     kSkullGrowth, -3, 5, 60, 6, 25, 0, kAll1, 1, 0, 0, 0, {{1, 15, 2, 40}, {3, 15, 7, 20}, {4, 13, 11, 10}}},
    {5, "スカルスパイダー", "zsks", "zsks", "WB01", {64, 35, 80, 25, 22, 64}, 1001, 0, 60, 0.85f, kSkullBase,
     kSkullGrowth, -3, 5, 60, 6, 25, 0, kAll1, 0, 80, 0, 0, {{1, 15, 1, 40}, {3, 15, 8, 20}, {4, 13, 11, 10}}},
    {6, "シーホース", "zsea", "zseah", "W000", {64, 48, 64, 32, 24, 64}, 1001, 0, 100, 1.0f, {15, 25, 10, 15, 170},
     {25, 25, 25, 25, 50}, -3, 3, 30, 3, 20, 2, kAll1, 0, 0, 0, 0,
     {{1, 15, 1, 40}, {2, 15, 2, 40}, {3, 15, 3, 40}, {4, 16, 7, 23}}},
    {7, "ファイアホース", "zseab", "zseab", "W000", {64, 48, 64, 32, 24, 64}, 1001, 0, 100, 1.0f,
     {15, 30, 10, 12, 250}, {20, 25, 20, 25, 25}, -1, 4, 30, 4, 28, 1, {1, 0.5f, 1.5f, 1, 1, 1, 1}, 0, 0, 50, 0,
     {{1, 15, 1, 40}, {2, 15, 2, 40}, {3, 15, 3, 40}, {4, 16, 7, 23}}},
    {8, "シャドウリッチ", "zlic", "zlii", "WB000", {44, 28, 144, 32, 24, 144}, 1000, 0, 100, 1.1f,
     {15, 28, 10, 23, 250}, {25, 50, 25, 20, 50}, -3, 8, 70, 8, 33, 5, {1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 0,
     0, 0, 0, {{1, 14, 4, 500}, {2, 14, 7, 26}, {3, 14, 5, 13}, {4, 14, 8, 8}, {5, 6, 13, 23}}},
    {9, "メタルスコーピオン", "zsco", "zscb", "W000", {50, 28, 64, 30, 20, 80}, 1001, 0, 100, 0.8f,
     {18, 5, 15, 25, 200}, {25, 15, 25, 25, 50}, -3, 5, 8, 1, 21, 0, {0.5f, 0.5f, 1.5f, 1, 0.5f, 1, 1}, 2, 0, 0, 0,
     {{1, 15, 2, 70}, {2, 15, 1, 70}, {3, 7, 6, 30}, {4, 13, 7, 5}, {5, 13, 7, 30}}},
    {15, "ミルメコレオ", "zmil", "zmil", "Wb00", {120, 35, 64, 62, 34, 64}, 1000, 0, 100, 0.5f,
     {25, 24, 20, 25, 250}, {50, 25, 25, 30, 50}, 0, 10, 100, 10, 25, 4, {1, 0.6f, 1, 1, 0.8f, 1, 1}, 1, 0, 0, 0,
     {{1, 8, 4, 20}, {2, 15, 7, 50}, {3, 8, 6, 20}, {4, 7, 9, 20}}},
    {16, "ワイバーン", "zwyv", "zwyv", "WB00", {120, 35, 80, 80, 35, 64}, 600, 380, 70, 0.5f, {20, 15, 40, 25, 400},
     {40, 15, 25, 40, 50}, 5, 5, 50, 5, 25, 3, {1, 1, 1, 0.5f, 1.5f, 1, 1}, 2, 0, 70, 100,
     {{3, 8, 11, 30}, {4, 7, 11, 30}, {5, 8, 7, 30}}},
};

using outertest::Leftover;

TEST_F(MagicForestMap, MonsterTypesAreTheirRowsOverThePreviousMapsValues) {
    // Fills the table with recognisable leftovers before the build, so a field the map does not
    // write shows its old value (a 7, 700 or "old") instead of a plausible zero.
    MonsterTypes.fill(Leftover());
    Build();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        templetest::ExpectTypeRow(c);
        EXPECT_EQ(m.DrawStyle, 0);
        EXPECT_EQ(m.Counter, 0);
        // Marks the drop entries the row names. Index 0 stays unused, as the entries run from 1 to
        // 5.
        std::array<bool, 6> listed{};
        for (const auto& d : c.drops) {
            const auto e = static_cast<size_t>(d[0]);
            listed[e] = true;
            EXPECT_EQ(m.DropClass[e], d[1]) << "drop " << e;
            EXPECT_EQ(m.DropNumber[e], d[2]) << "drop " << e;
            EXPECT_EQ(m.DropChance[e], d[3]) << "drop " << e;
        }
        // Of the rows above only type 16 gets here, as its drops start at entry 3: entry 1 must
        // then have chance 0 and not the leftover's.
        if (!listed[1]) {
            EXPECT_EQ(m.DropChance[1], 0) << "the first drop of types 1 to 20 is emptied";
        }
    }
    // the two actors of (1, 0) in their few fields
    struct ActorCase {
        int t;
        const char *name, *key, *key2;
        int16_t spawnX, spawnY, floating;
    };
    // These two get only some of their fields from the map, so the checks below mix written
    // values, such as the name and spawn point, with leftovers like the 7 in Evade and the 700 in
    // BaseHp.
    const ActorCase actors[] = {
        {20, "魔の神殿入口用エフェクト", "pefe", "pefe", 1000, 0, 100},
        {26, "エルス", "pels", "pam", 7, 7, 0},
    };
    for (const ActorCase& a : actors) {
        SCOPED_TRACE(a.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(a.t)];
        EXPECT_EQ(m.Name, a.name);
        EXPECT_EQ(m.Key, a.key);
        EXPECT_EQ(m.Key2, a.key2);
        EXPECT_EQ(m.WeaponKey, "W000");
        EXPECT_EQ(m.DrawStyle, 0);
        EXPECT_EQ(m.Sizes[3], 204);
        EXPECT_EQ(m.Sizes[6], 524);
        EXPECT_EQ(m.SpawnX, a.spawnX);
        EXPECT_EQ(m.SpawnY, a.spawnY);
        EXPECT_EQ(m.Blink, 0);
        EXPECT_EQ(m.Floating, a.floating);
        EXPECT_EQ(m.Evade, 7) << "nothing else is written";
        EXPECT_EQ(m.LevelOffset, 7);
        EXPECT_EQ(m.ExpBase, 7);
        EXPECT_EQ(m.BaseHp, 700);
    }
    // Numbers the map has no row for must come through the build untouched, still under the
    // leftover's name.
    for (int t : {10, 11, 12, 13, 14, 17, 18, 19, 21, 25, 27}) EXPECT_EQ(MonsterTypes[t].Name, "old") << t;
}

TEST_F(MagicForestMap, DifficultyScalesEveryTypeUpToTwentySix) {
    struct Case {
        int16_t difficulty;
        int32_t lostHp;
        int16_t lostThink;
        int32_t wyvernHp;
        int16_t wyvernThink;
        // Type 26 gets no BaseHp of its own from the map, yet the scaling still runs over it, so
        // the expected value is the leftover's 700 times the factor.
        int32_t gateKeeperHp;  // from a leftover's 700
    };
    // The HP factors by difficulty are 0.8, 1, 1.2, 1.3 and 1.5: type 1's 270 becomes 216, 270,
    // 324, 351 and 405. The think range is multiplied by 1.4 at 0, left alone at 1 and 2, and
    // multiplied by 0.8 at 3 and 4: type 16's 70 becomes 98, 70 and 56.
    const Case cases[] = {
        {0, 216, 140, 320, 98, 560}, {1, 270, 100, 400, 70, 700}, {2, 324, 100, 480, 70, 840},
        {3, 351, 80, 520, 56, 910},  {4, 405, 80, 600, 56, 1050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // Each case needs fresh leftovers, because type 26 is scaled from whatever it holds: after
        // difficulty 0 it stands at 560, and difficulty 1 would leave it there instead of at 700.
        BuildOverLeftoversAt(c.difficulty);
        EXPECT_EQ(MonsterTypes[1].BaseHp, c.lostHp);
        EXPECT_EQ(MonsterTypes[1].ThinkRange, c.lostThink);
        EXPECT_EQ(MonsterTypes[16].BaseHp, c.wyvernHp);
        EXPECT_EQ(MonsterTypes[16].ThinkRange, c.wyvernThink);
        EXPECT_EQ(MonsterTypes[26].BaseHp, c.gateKeeperHp);
        EXPECT_EQ(MonsterTypes[27].BaseHp, 700) << "type 27 is beyond the map's types";
    }
}

// ---- the maze as built ----

// The exits of every build: the maze connected through exits of 1 and
// mirrored, inner exits 0 or 1, the border closed but for the fixed exits,
// the two rooms outside the maze with their own.
void ExpectTheBuiltMaze(bool gateOpen) {
    // Only an exit of 1 counts as a passage here. A 2 is the way out to another map, and it is
    // also what the maze's walk writes when it opens a wall, so a 2 left inside the maze counts as
    // shut and can show up as an unreached room.
    const MazeCheck m = CheckMaze([](int16_t exit) { return exit == 1; });
    ASSERT_EQ(m.unreached, 0);
    ASSERT_EQ(m.unmirrored, 0);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const RoomRecord& r = Room(x, y);
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            // Only the border is pinned by these four values; for an inner side the expectation is
            // the room's own exit, which compares equal to itself. Room (1, 1) expects up 1 with
            // the gate open and 0 with it shut, while (4, 4) expects whatever it holds. The inner
            // sides get their range check in the loop below.
            const int16_t up = (x == 1 && y == 1) ? (gateOpen ? 1 : 0) : y == 1 ? 0 : r.ExitUp;
            const int16_t left = (x == 1 && y == 8) ? 1 : x == 1 ? 0 : r.ExitLeft;
            const int16_t right = (x == 8 && y == 1) ? 2 : x == 8 ? 0 : r.ExitRight;
            const int16_t down = y == 8 ? 0 : r.ExitDown;
            ASSERT_EQ((std::array<int16_t, 4>{r.ExitUp, r.ExitDown, r.ExitLeft, r.ExitRight}),
                      (std::array<int16_t, 4>{up, down, left, right}));
            // Catches working codes such as -1 and -2 that the maze steps use for closed sides and
            // that must be turned into 0 by the end of the build. Only (8, 1) may hold a 2, its
            // way out of the map.
            for (int16_t e : {r.ExitUp, r.ExitDown, r.ExitLeft, r.ExitRight})
                ASSERT_TRUE(e == 0 || e == 1 || (e == 2 && x == 8 && y == 1));
        }
    // The way down to (1, 1) is open whatever gateOpen says, so with the gate shut this passage
    // runs one way: (1, 1) has no exit up, but (1, 0) still leads back.
    const RoomRecord& keeper = Room(1, 0);
    EXPECT_EQ((std::array<int16_t, 4>{keeper.ExitUp, keeper.ExitDown, keeper.ExitLeft, keeper.ExitRight}),
              (std::array<int16_t, 4>{0, 1, 0, 0}));
    const RoomRecord& gate = Room(0, 8);
    EXPECT_EQ((std::array<int16_t, 4>{gate.ExitUp, gate.ExitDown, gate.ExitLeft, gate.ExitRight}),
              (std::array<int16_t, 4>{0, 0, 2, 1}))
        << "the gate room leads out and back into (1, 8)";
    // Includes the frame around the maze, rows and columns 0 and 9, because the maze's seed step
    // marks those rooms too.
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y) ASSERT_EQ(Room(x, y).Visited, 0) << x << "," << y;
}

TEST_F(MagicForestMap, EverySeededBuildIsAConnectedMazeWithItsFixedExits) {
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        // Odd and even seeds alternate between the two sides of the chapter limit: 9 keeps the
        // exit up from (1, 1) shut, 10 opens it.
        const bool gateOpen = seed % 2 == 0;
        hensu::ProgressCounters[1] = gateOpen ? 10 : 9;
        Seed(seed);
        Build();
        ExpectTheBuiltMaze(gateOpen);
        // A failed ASSERT inside the helper returns from the helper only; without this line the
        // loop would run on through the remaining seeds after a failure.
        if (HasFatalFailure()) return;
    }
    // The lowest draw and the highest float below 1. A generator that repeats one value also shows
    // that the build ends without luck: no later draw can differ and get a stuck step moving.
    for (float draw : {0.0f, 0x1.fffffep-1f}) {
        SCOPED_TRACE(draw);
        rnd = [draw] { return draw; };
        hensu::ProgressCounters[1] = 9;
        Build();
        ExpectTheBuiltMaze(false);
    }
}

// A map-state file's visited marks do not survive a build either.
TEST_F(MagicForestMap, NoVisitedMarkSurvivesABuild) {
    Build();
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y) RoomGrid[x][y].Visited = 1;
    // Puts the marks into the map-state file, so the next build meets them there and not just in
    // RoomGrid. It is an ASSERT because without the file the checks below would not test what they
    // are meant to.
    ASSERT_TRUE(SaveState());
    Build();
    for (int x = 0; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y) EXPECT_EQ(Room(x, y).Visited, 0) << x << "," << y;
}

using Exits = std::vector<std::array<int16_t, 4>>;
// Flattens the 64 maze rooms, column by column, into rows of up, down, left and right. Being a
// plain vector of arrays, the result can be compared whole and kept in a std::set.
Exits MazeExits() {
    Exits e;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) e.push_back({Room(x, y).ExitUp, Room(x, y).ExitDown, Room(x, y).ExitLeft,
                                                  Room(x, y).ExitRight});
    return e;
}

TEST_F(MagicForestMap, ASeedRepeatsItsMazeAndAnotherDrawsAnother) {
    std::set<Exits> mazes;
    for (uint32_t seed : {5u, 6u, 7u, 8u}) {
        Seed(seed);
        Build();
        const Exits first = MazeExits();
        const auto tiles = Room(4, 4).TileY;
        // Starting again from the same seed gives the same maze only if the second build makes the
        // same draws in the same order, so a draw that depended on what the first build left
        // behind would show here.
        Seed(seed);
        Build();
        EXPECT_EQ(MazeExits(), first) << seed;
        EXPECT_EQ(Room(4, 4).TileY, tiles) << "the top side's draw too";
        mazes.insert(first);
    }
    // The set drops duplicates, so a size of 4 means no two of the four seeds gave the same maze.
    EXPECT_EQ(mazes.size(), 4u);
    // two builds in a row draw on from the generator: another maze
    Seed(5);
    // Seeded once for both builds: the second starts from a later point of the same sequence.
    Build();
    const Exits first = MazeExits();
    Build();
    EXPECT_NE(MazeExits(), first);
}

// ---- the rooms ----

TEST_F(MagicForestMap, RoomsHaveTheirFieldsAndDrawnEncounters) {
    struct Draw {
        float draw;
        std::array<int16_t, 9> types;
    };
    // Entries 1 and 2 are drawn from types 1 to 3, entries 3 to 6 from types 4 to 7, and entries 7
    // to 9 are fixed. A draw of 0.5 gives 1 + int(0.5 * 3) = 2 and 4 + int(0.5 * 4) = 6. As the
    // generator is constant, every room gets the same row.
    const Draw draws[] = {
        {0.0f, {1, 1, 4, 4, 4, 4, 8, 15, 9}},
        {0.5f, {2, 2, 6, 6, 6, 6, 8, 15, 9}},
        {0x1.fffffep-1f, {3, 3, 7, 7, 7, 7, 8, 15, 9}},
    };
    // The nine shares add up to 100: twice 10, four times 15, twice 5 and a last 10.
    const std::array<int16_t, 9> percents = {10, 10, 15, 15, 15, 15, 5, 5, 10};
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.draw);
        rnd = [&d] { return d.draw; };
        hensu::ProgressCounters[1] = 10;
        Build();
        EXPECT_EQ(modMAP::MapName, "魔法の森");
        EXPECT_EQ(modMAP::MapMaxX, 8);
        EXPECT_EQ(modMAP::MapMaxY, 8);
        // Goes beyond the maze and its frame on purpose: rooms up to (15, 15) must carry the same
        // fields, encounters included.
        for (int x = 0; x <= 15; ++x)
            for (int y = 0; y <= 15; ++y) {
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
                const RoomRecord& r = Room(x, y);
                // The four rooms (3, 3), (3, 6), (6, 3) and (6, 6) hold type 16 as their boss and
                // refill 3 enemies instead of 4.
                const bool boss = (x == 3 || x == 6) && (y == 3 || y == 6);
                // Rooms without enemies: the entrance, the gate room and (1, 0). They still carry
                // the full encounter table; only the enemy limit and the refill are 0.
                const bool quiet = (x == 1 && y == 1) || (x == 0 && y == 8) || (x == 1 && y == 0);
                const bool gate = x == 0 && y == 8;
                EXPECT_EQ(r.Title, "魔法の森");
                EXPECT_EQ(r.LabelY, 192);
                EXPECT_EQ(r.Bgm, "mori");
                EXPECT_EQ(r.Look, 2);
                EXPECT_EQ(r.OutdoorLight, 0);
                EXPECT_EQ(r.Surface, "cloud.vnn");
                EXPECT_EQ(r.SurfaceScroll, 2.0f);
                EXPECT_EQ(r.WaterLevel, -400);
                EXPECT_EQ(r.HazardDepth, -600);
                EXPECT_EQ(r.Backdrop, gate ? "ZI-sinO3.vbg" : "ZI-for1.vbg");
                EXPECT_EQ(r.Layer[1], gate ? "SH-sin11.vbn" : "SH-for1.vbn");
                EXPECT_EQ(r.Layer[2], "SH-for2.vbn");
                EXPECT_EQ(r.BossType, boss ? 16 : 0);
                EXPECT_EQ(r.MaxEnemies, quiet ? 0 : 4);
                EXPECT_EQ(r.EnemyRefill, quiet ? 0 : boss ? 3 : 4);
                EXPECT_EQ(r.RespawnDelay, 15);
                EXPECT_EQ(r.AutoEvent, 0);
                ASSERT_EQ(r.EncounterCount, 9);
                // The room's entries count from 1 and the expected arrays from 0, hence the k - 1.
                // Entry 0 is a spare slot whose share must stay 0, as checked after the loop.
                for (size_t k = 1; k <= 9; ++k) {
                    EXPECT_EQ(r.EncounterType[k], d.types[k - 1]) << "entry " << k;
                    EXPECT_EQ(r.EncounterPercent[k], percents[k - 1]) << "entry " << k;
                }
                EXPECT_EQ(r.EncounterPercent[0], 0);
            }
    }
}

// Both healing spots on every build, also when the map-state file has
// other items for their rooms; the map level by the leader's, at least 25,
// fixed once set.
TEST_F(MagicForestMap, HealingSpotsAndTheMapLevel) {
    struct Case {
        int16_t level, mapLevel;
    };
    // The level is the leader's plus 7 with a floor of 25: 10 gives 17 and is raised to 25, 18
    // lands on 25 exactly, 19 gives 26 and 30 gives 37.
    for (const Case& c : {Case{10, 25}, Case{18, 25}, Case{19, 26}, Case{30, 37}}) {
        SCOPED_TRACE(c.level);
        // A level of 0 counts as not yet set; without the reset the first case's 25 would be kept
        // for the later ones.
        modMAP::MapLevel = 0;
        LeaderLevel(c.level);
        Build();
        EXPECT_EQ(modMAP::MapLevel, c.mapLevel);
    }
    LeaderLevel(30);
    modMAP::MapLevel = -1;
    Build();
    EXPECT_EQ(modMAP::MapLevel, 37) << "a level reset below 0 is computed again";
    // Picks the two healing rooms, (0, 8) for x = 0 and (1, 1) for x = 1, and gives them a
    // different item, so the saved file disagrees with what the build must put there.
    for (int x : {0, 1}) {
        RoomGrid[x][x == 0 ? 8 : 1].ItemClass = 15;
        RoomGrid[x][x == 0 ? 8 : 1].ItemNumber = 1;
    }
    ASSERT_TRUE(SaveState());
    // Computed anew, a leader of level 5 would give the floor of 25, so the 37 below can only be
    // the kept level.
    LeaderLevel(5);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 37) << "kept from the map-state file";
    for (auto [x, y] : {std::pair{0, 8}, std::pair{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
        EXPECT_EQ(Room(x, y).ItemClass, 18);
        EXPECT_EQ(Room(x, y).ItemNumber, 6);
        EXPECT_EQ(Room(x, y).ItemX, 540);
        EXPECT_EQ(Room(x, y).ItemY, 270);
    }
}

// ---- the ground ----

int16_t Height(int c, int r) { return modMAP::HeightGrid[static_cast<size_t>(c)][static_cast<size_t>(r)]; }
void Ground(const RoomRecord& r) {
    // HeightGrid is shared by all rooms. The fill wipes the previous room's ground, and 777 is
    // neither level ground nor wall, so a cell the boxes do not cover fails the height checks.
    for (auto& column : modMAP::HeightGrid) column.fill(777);
    modMAP::ApplyHeightBoxes(r);
}

// A closed side has its wall band, an open top or bottom its gap over
// columns 38 to 70; the entrance keeps its gap in every chapter.
TEST_F(MagicForestMap, EveryRoomsGroundFollowsItsFinalExits) {
    for (uint32_t seed : {11u, 12u, 13u}) {
        // The chapter decides whether (1, 1) has its exit up, so each seed is built on both sides
        // of the limit.
        for (int16_t chapter : {9, 10}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " chapter " << chapter);
            Seed(seed);
            hensu::ProgressCounters[1] = chapter;
            Build();
            // Room (1, 0) follows the same ground rules as the 64 maze rooms and is added by hand;
            // the gate room (0, 8) has a stair instead and its own test.
            std::vector<std::pair<int, int>> rooms = {{1, 0}};
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y) rooms.push_back({x, y});
            for (auto [x, y] : rooms) {
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
                const RoomRecord& r = Room(x, y);
                Ground(r);
                // Room (1, 1) is the exception to ground following exits: in chapter 9 its exit up
                // is 0, but the gap in the wall is still there.
                const bool upGap = r.ExitUp > 0 || (x == 1 && y == 1);
                EXPECT_EQ(Height(54, 5), upGap ? 0 : 500);
                // Columns 37 and 38 are the two sides of the gap's left edge: 38 is open with the
                // gap, while 37 is wall in either case. Column 71 does the same for the right edge
                // of the bottom gap.
                EXPECT_EQ(Height(38, 5) == 0, upGap);
                EXPECT_EQ(Height(37, 5), 500);
                EXPECT_EQ(Height(54, 46), r.ExitDown > 0 ? 0 : 500);
                EXPECT_EQ(Height(71, 46), 500);
                EXPECT_EQ(Height(5, 30), r.ExitLeft == 0 ? 500 : 0);
                // The test is for 0, not 1, so the way out of (8, 1), an exit of 2, must leave its
                // side open as well.
                EXPECT_EQ(Height(98, 30), r.ExitRight == 0 ? 500 : 0);
                EXPECT_EQ(Height(52, 30), 0) << "level ground in the middle";
                EXPECT_LE(r.BackTiles + r.FrontTiles, 15);
            }
        }
    }
    // the recess of a closed top's second look
    rnd = [] { return 0.75f; };
    Build();
    // Room (1, 0) has no exit up in either chapter, so its top is closed whatever the loop above
    // left in the chapter counter. In this look the wall still stands at row 5 but has given way
    // to level ground at row 12.
    const RoomRecord& keeper = Room(1, 0);
    Ground(keeper);
    EXPECT_EQ(Height(50, 12), 0);
    EXPECT_EQ(Height(50, 5), 500);
    EXPECT_EQ(keeper.TileY[1], -100);
}

// The gate room: six steps rising to the left toward its way out, its
// front picture.
TEST_F(MagicForestMap, TheGateRoomHasItsStair) {
    Build();
    const RoomRecord& r = Room(0, 8);
    Ground(r);
    // One sample column on each level along row 30, from right to left: 0 at column 62, then 10
    // more per step up to 60 at column 20.
    const std::pair<int, int16_t> steps[] = {{62, 0}, {59, 10}, {54, 20}, {49, 30}, {44, 40}, {40, 50}, {20, 60}};
    for (auto [c, h] : steps) EXPECT_EQ(Height(c, 30), h) << "column " << c;
    EXPECT_EQ(Height(20, 18), 500) << "the wall above the stair's top";
    EXPECT_EQ(Height(50, 10), 500);
    EXPECT_EQ(Height(50, 46), 500);
    EXPECT_EQ(Height(20, 46), 60);
    EXPECT_EQ(Height(0, 30), 60) << "the way out at the stair's top";
    EXPECT_EQ(Height(104, 30), 0) << "open toward (1, 8)";
    EXPECT_EQ(r.BackTiles, 0);
    ASSERT_EQ(r.FrontTiles, 2);
    EXPECT_EQ((std::array<int16_t, 7>{r.TileLayer[1], r.TileLeft[1], r.TileTop[1], r.TileRight[1], r.TileBottom[1],
                                      r.TileX[1], r.TileY[1]}),
              (std::array<int16_t, 7>{1, 602, 30, 1024, 450, -22, 30}));
}

// ---- the ways out ----

// One-room modules for the wasteland and the dark temple: their way in from
// the forest leads out again through the leave table.
constexpr outertest::StandInMap kWasteland = {"荒地", 10, 10, 1, 10, &RoomRecord::ExitLeft};
// The room and side have to match the dark temple's row in the cases below: the party arrives in
// (10, 6), and that room's right exit is the one that leads back.
constexpr outertest::StandInMap kDarkTemple = {"闇神殿", 10, 10, 10, 6, &RoomRecord::ExitRight};
// Takes no room or exit, since the test does not follow a way back from here.
constexpr outertest::StandInMap kDemonTemple = {"魔神殿", 12, 12};

TEST_F(MagicForestMap, EachWayOutLeadsToARoomWhoseWayOutReturns) {
    outertest::ReplaceWithStandIn<kWasteland>(8);
    outertest::ReplaceWithStandIn<kDarkTemple>(33);
    outertest::ReplaceWithStandIn<kDemonTemple>(36);
    struct Case {
        int16_t fromX, fromY;
        int16_t toMap, toX, toY;
        float atX, atY;
        bool returns;
        // Read only when returns is true; the zeros in the last case are fillers and not an
        // expected room.
        int16_t backX, backY;  // the room it returns to
        float backAtX, backAtY;
    };
    const Case cases[] = {
        {8, 1, 8, 1, 10, 100, 240, true, 8, 1, 900, 280},  // the wasteland
        {0, 8, 33, 10, 6, 830, 260, true, 0, 8, 100, 240},  // the dark temple
        {1, 0, 36, 11, 6, 460, 280, false, 0, 0, 0, 0},     // the gate keeper's send-off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toMap);
        hensu::ProgressCounters[1] = 10;
        // Every case starts from a newly built forest, since leaving a room makes another map the
        // current one.
        Build();
        // Puts the party straight into the exit's room, so the case tests the leave table without
        // walking the maze.
        modMAP::RoomX = c.fromX;
        modMAP::RoomY = c.fromY;
        int16_t direction = 0;
        modMAP::LeaveRoom(direction);
        EXPECT_EQ(modMAP::GetMapNumber(), c.toMap);
        EXPECT_EQ(modMAP::RoomX, c.toX);
        EXPECT_EQ(modMAP::RoomY, c.toY);
        EXPECT_EQ(ActorSlots::ActorX[1], c.atX);
        EXPECT_EQ(ActorSlots::ActorY[1], c.atY);
        // The send-off from (1, 0) is one way, so its case ends with the arrival.
        if (!c.returns) continue;
        // Leaves from the room and map the first call set, so this also shows that the arrival
        // room is the one whose way out leads back to the forest.
        modMAP::LeaveRoom(direction);
        EXPECT_EQ(modMAP::MapName, "魔法の森");
        EXPECT_EQ(modMAP::RoomX, c.backX);
        EXPECT_EQ(modMAP::RoomY, c.backY);
        EXPECT_EQ(ActorSlots::ActorX[1], c.backAtX);
        EXPECT_EQ(ActorSlots::ActorY[1], c.backAtY);
    }
}

}  // namespace
