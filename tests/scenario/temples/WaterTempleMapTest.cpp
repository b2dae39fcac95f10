// The water temple built as tables: its monster types over what another map
// left, by difficulty, late story flag and the leader's level; the halls'
// exits and sets against the plan, every passage matched, every hall
// reachable from the entrance, the way out to the coast and back; the
// corner blocks, candles, healing rooms, pedestal and late rooms; one hall's
// plan over its closed sides and Mirror; the enemy level and the first
// build's items.
#include <gtest/gtest.h>

#include <array>
#include <climits>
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
#include "scenario/temples/dataMAP_MI.h"
#include "support/Headless.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;

// Each test works on map number 23. Some call Build more than once: the later build goes on from
// the story flags and the saved state, and this is how the tests show what a rebuild keeps and
// what it writes anew.
class WaterTempleMap : public outertest::OuterMapTest {
protected:
    WaterTempleMap() : OuterMapTest(23) {}
};

using templetest::Leftover;

// ---- the monster table ----

struct TypeCase {
    // The index into MonsterTypes. The table skips 18, 21 and 22: those types keep some or all of
    // their values from the earlier map, so EventActorsAndTypeEighteenKeepWhatTheyDoNotWrite
    // covers them field by field.
    int t;
    const char *name, *key, *key2, *weapon;
    int16_t drawStyle, spawnX, spawnY;
    float knockback;
    int16_t levelOffset, statBonus, element;
    int32_t money;
    int16_t exp;
    int32_t bonus;
    int16_t blink, evade, floating;
    // The hit points are those of difficulty 1: type 1 has 120 here and in the difficulty test,
    // which expects 96 at difficulty 0 and 144 at 2. A new base value for types 1 or 24 must be
    // carried into that test's results too.
    std::array<int32_t, 5> base;  // into Strength, Magic, Dexterity, Defence, BaseHp
    std::array<int16_t, 3> drop1;
    float rate1;
    int16_t resist1;
};

// clang-format off
const TypeCase kTypes[] = {
    {1, "スカイジェリー", "zjfh", "zjfk", "W000", 0, 1001, 0, 1.0f, -3, 25, 0, 20, 2, 2, 0, 0, 0, {18, 10, 10, 15, 120}, {16, 1, 100}, 1.0f, 0},
    {2, "アイスジェリー", "zjfh", "zjfj", "W000", 0, 1001, 0, 1.0f, -3, 20, 0, 20, 2, 3, 0, 0, 0, {6, 15, 15, 15, 120}, {16, 1, 100}, 1.0f, 0},
    {3, "シーホース", "zsea", "zseah", "W000", 0, 1001, 0, 1.0f, -3, 20, 2, 30, 3, 3, 0, 0, 0, {15, 25, 10, 15, 120}, {15, 1, 40}, 1.0f, 0},
    {4, "スカルファイター", "zskl", "zskl", "WK01", 1, 1000, 0, 1.0f, -1, 25, 0, 50, 5, 5, 0, 20, 0, {20, 15, 10, 20, 220}, {15, 1, 50}, 1.0f, 0},
    {5, "スカルファイター", "zskl", "zskl", "WK11", 1, 1000, 0, 1.0f, -1, 25, 2, 70, 5, 6, 1, 10, 0, {18, 12, 10, 18, 220}, {5, 11, 30}, 1.5f, 0},
    {6, "スカルランサー", "zsll", "zsll", "WS01", 1, 1000, 0, 1.0f, -1, 25, 0, 50, 5, 5, 0, 20, 0, {22, 13, 10, 17, 220}, {1, 1, 40}, 1.0f, 0},
    {7, "スカルランサー", "zsll", "zsll", "WS08", 1, 1000, 0, 1.0f, -1, 25, 2, 70, 5, 6, 1, 10, 0, {20, 10, 10, 15, 220}, {1, 1, 50}, 1.5f, 0},
    {8, "スカルソルジャー", "zssl", "zssl", "WA02b", 1, 1000, 0, 0.9f, -1, 30, 0, 60, 6, 5, 0, 20, 0, {22, 13, 10, 20, 220}, {3, 2, 40}, 1.0f, 0},
    {9, "スカルソルジャー", "zssl", "zssl", "WA11", 1, 1000, 0, 0.85f, -1, 30, 2, 60, 6, 6, 1, 50, 0, {20, 10, 10, 18, 220}, {3, 1, 50}, 1.5f, 0},
    {10, "リッチ", "zlic", "zlie", "WB000", 0, 1000, 0, 1.1f, -3, 20, 2, 70, 7, 7, 0, 0, 0, {15, 28, 10, 15, 250}, {14, 4, 40}, 1.5f, 0},
    {11, "アーマーリッチ", "zlic", "zlie", "WB000", 0, 1000, 0, 1.1f, -3, 20, 2, 100, 8, 10, 2, 0, 0, {15, 28, 10, 15, 250}, {14, 4, 40}, 1.5f, 0},
    {12, "ビッグジェリー", "zjfb", "zjfb", "W000", 0, 1001, 0, 0.6f, -3, 25, 0, 30, 6, 6, 2, 0, 0, {20, 12, 15, 20, 300}, {16, 1, 100}, 1.0f, 0},
    {13, "ビッグジェリー", "zjfb", "zjfc", "W000", 0, 1001, 0, 0.6f, -3, 25, 0, 30, 6, 6, 2, 0, 0, {20, 12, 15, 20, 300}, {16, 2, 100}, 1.0f, 0},
    {14, "セイレーン", "zhar", "zharb", "WB000", 0, 1000, 0, 1.1f, -3, 20, 0, 60, 6, 6, 0, 0, 80, {20, 20, 30, 20, 200}, {8, 10, 40}, 1.0f, 25},
    {15, "アーマーセイレーン", "zhar", "zharb", "WB000", 0, 1000, 0, 1.1f, -3, 20, 0, 100, 10, 9, 2, 0, 80, {20, 20, 30, 15, 300}, {8, 10, 40}, 1.0f, 25},
    {16, "アーマーリッチ", "zlic", "zlie", "WB000", 0, 512, 280, 1.1f, -3, 20, 2, 100, 10, 10, 2, 0, 0, {15, 28, 10, 15, 300}, {14, 4, 40}, 1.5f, 0},
    {17, "ビッグジェリー半透明", "zjfb", "zjfd", "W000", 0, 1001, 0, 0.6f, -3, 25, 0, 30, 6, 6, 2, 0, 0, {20, 12, 15, 20, 300}, {16, 2, 100}, 1.0f, 0},
    {19, "シービショップ", "zbis", "zbis", "WB000", 0, 1000, 0, 0.6f, 18, 20, 2, 700, 20, 20, 1, 0, 0, {15, 28, 10, 25, 620}, {15, 7, 500}, 1.25f, 50},
    {20, "アーマーセイレーンお供", "zhar", "zharb", "WB000", 0, 1000, 0, 1.1f, 3, 20, 0, 100, 9, 9, 2, 0, 80, {20, 20, 30, 20, 400}, {8, 10, 40}, 1.0f, 25},
    {23, "シャドウリッチ", "zlic", "zlii", "WB000", 0, 1000, 0, 1.1f, -3, 33, 5, 70, 8, 8, 2, 0, 0, {15, 28, 10, 28, 450}, {14, 4, 500}, 0.5f, 80},
    {24, "シービショップ", "zbis", "zbis", "WB000", 0, 500, 280, 0.6f, 8, 30, 2, 700, 20, 20, 1, 0, 0, {15, 35, 10, 32, 850}, {15, 1, 50}, 1.25f, 50},
};
// clang-format on

TEST_F(WaterTempleMap, MonsterTypesAreTheirRowsOverThePreviousMapsValues) {
    // Marking the whole table first makes an unwritten field visible. Among the marks are the name
    // "old", 700 hit points, a think range of 70 and 7 in other numbers, so a field the build
    // misses fails against its row instead of passing on a zero.
    MonsterTypes.fill(Leftover());
    // Types 23 and 24 are written only when this flag is above 0, and the build is what reads it.
    // Set after Build, it would leave their two rows facing the earlier map's marks.
    hensu::StoryFlags[73] = 1;
    Build();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        EXPECT_EQ(m.Name, c.name);
        EXPECT_EQ(m.Key, c.key);
        EXPECT_EQ(m.Key2, c.key2);
        EXPECT_EQ(m.WeaponKey, c.weapon);
        EXPECT_EQ(m.DrawStyle, c.drawStyle);
        EXPECT_EQ(m.SpawnX, c.spawnX);
        EXPECT_EQ(m.SpawnY, c.spawnY);
        EXPECT_EQ(m.ThinkRange, 100);
        EXPECT_EQ(m.KnockbackResist, c.knockback);
        EXPECT_EQ(m.LevelOffset, c.levelOffset);
        EXPECT_EQ(m.StatBonus, c.statBonus);
        EXPECT_EQ(m.DefaultElement, c.element);
        EXPECT_EQ(m.MoneyBase, c.money);
        EXPECT_EQ(m.ExpBase, c.exp);
        EXPECT_EQ(m.BonusBase, c.bonus);
        EXPECT_EQ(m.Blink, c.blink);
        EXPECT_EQ(m.Evade, c.evade);
        EXPECT_EQ(m.Floating, c.floating);
        // Zero holds for the lancers, types 6 and 7, only while the leader is at level 30 or
        // below; above that the build gives them 18.
        EXPECT_EQ(m.Counter, 0);
        // The outer parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split the macro's arguments at the commas inside them.
        EXPECT_EQ((std::array<int32_t, 5>{m.Strength, m.Magic, m.Dexterity, m.Defence, m.BaseHp}), c.base);
        EXPECT_EQ((std::array<int16_t, 3>{m.DropClass[1], m.DropNumber[1], m.DropChance[1]}), c.drop1);
        EXPECT_EQ(m.ElementRate[1], c.rate1);
        EXPECT_EQ(m.Resist[1], c.resist1);
    }
    // entries the rows leave out drop nothing (the build emptied their class)
    for (int t : {14, 15, 20}) {
        EXPECT_EQ(MonsterTypes[t].DropClass[2], 0) << t;
        EXPECT_EQ(MonsterTypes[t].DropClass[3], 0) << t;
        EXPECT_EQ(MonsterTypes[t].DropClass[4], 13) << t;
    }
    // The rows check only entry 1 of the drop and resistance arrays. These samples reach the later
    // entries of a few types.
    EXPECT_EQ(MonsterTypes[13].DropChance[5], 25);
    EXPECT_EQ(MonsterTypes[12].Resist[5], 100);
    EXPECT_EQ(MonsterTypes[19].DropChance[3], 800);
    EXPECT_EQ(MonsterTypes[20].DropChance[4], 800);
}

// The statue and the pedestal get only their own fields; type 18 keeps the
// earlier map's. All three are scaled with the rest.
TEST_F(WaterTempleMap, EventActorsAndTypeEighteenKeepWhatTheyDoNotWrite) {
    MonsterTypes.fill(Leftover());
    // Difficulty 2 multiplies hit points by 1.2, so a left-over 700 that passes through the
    // scaling becomes 840. At difficulty 1 the factor is 1, and a scaled field could not be told
    // from one left alone.
    ConfigFile::Difficulty = 2;
    Build();
    const modMAP::MonsterType &statue = MonsterTypes[21], &pedestal = MonsterTypes[22], &kept = MonsterTypes[18];
    EXPECT_EQ(statue.Name, "彫像");
    EXPECT_EQ(statue.Key, "zbib");
    EXPECT_EQ(statue.Key2, "zbis");
    EXPECT_EQ(statue.WeaponKey, "WB000");
    EXPECT_EQ(statue.Sizes[3], 544);
    EXPECT_EQ(statue.SpawnX, 750);
    EXPECT_EQ(statue.SpawnY, 290);
    EXPECT_EQ(statue.KnockbackResist, 0.6f);
    EXPECT_EQ(statue.LevelOffset, 15);
    EXPECT_EQ(statue.StatBonus, 20);
    EXPECT_EQ(statue.DefaultElement, 2);
    EXPECT_EQ(statue.ThinkRange, 100);
    EXPECT_EQ(pedestal.Name, "台座");
    EXPECT_EQ(pedestal.Key, "non");
    EXPECT_EQ(pedestal.Sizes[5], 85);
    EXPECT_EQ(pedestal.ThinkRange, 1000);
    EXPECT_EQ(pedestal.LevelOffset, 1);
    EXPECT_EQ(pedestal.MoneyBase, 0);
    EXPECT_EQ(pedestal.ExpBase, 0);
    EXPECT_EQ(pedestal.SpawnX, 0);
    for (const modMAP::MonsterType* m : {&statue, &pedestal}) {
        EXPECT_EQ(m->BaseHp, 840) << m->Name << ": not written, scaled";
        EXPECT_EQ(m->Strength, 7) << m->Name;
        EXPECT_EQ(m->Blink, 7) << m->Name;
        EXPECT_EQ(m->Counter, 7) << m->Name;
        EXPECT_EQ(m->DropChance[2], 7) << m->Name;
    }
    EXPECT_EQ(statue.MoneyBase, 7) << "the statue writes no rewards";
    EXPECT_EQ(pedestal.StatBonus, 7) << "the pedestal no stat bonus";
    EXPECT_EQ(pedestal.DefaultElement, 7);
    EXPECT_EQ(kept.Name, "old");
    EXPECT_EQ(kept.BaseHp, 840);
    EXPECT_EQ(kept.DropChance[1], 0) << "its first drop is emptied";
    EXPECT_EQ(kept.DropChance[2], 7);
}

// Hit points and think range by difficulty; the late types only with flag
// 73, and the scaling reaches them only then.
TEST_F(WaterTempleMap, DifficultyAndTheLateStoryFlag) {
    struct Case {
        int16_t difficulty, flag73;
        int32_t jellyHp;
        int16_t jellyThink;
        int32_t bishopHp;       // type 24
        int16_t pedestalThink;  // type 22
    };
    // The hit point factors for difficulties 0 to 4 are 0.8, 1, 1.2, 1.3 and 1.5: type 1 goes from
    // 120 to 156 at difficulty 3, type 24 from 850 to 1105. Think range is multiplied by 1.4 at 0
    // and 0.8 at 3 and 4. Flag values 5 and -1 show that the test is "above 0", not "not 0".
    const Case cases[] = {
        {0, 0, 96, 140, 700, 1400}, {1, 0, 120, 100, 700, 1000}, {2, 0, 144, 100, 700, 1000},
        {3, 0, 156, 80, 700, 800},  {4, 0, 180, 80, 700, 800},   {0, 1, 96, 140, 680, 1400},
        {3, 5, 156, 80, 1105, 800}, {4, 1, 180, 80, 1275, 800},  {1, -1, 120, 100, 700, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " flag " << c.flag73);
        // The marks must be laid again for each case. The last case, with flag -1, follows one
        // that writes type 24 with 1275 hit points; without the refill these would still be there
        // instead of the expected 700.
        MonsterTypes.fill(Leftover());
        ConfigFile::Difficulty = c.difficulty;
        hensu::StoryFlags[73] = c.flag73;
        Build();
        EXPECT_EQ(MonsterTypes[1].BaseHp, c.jellyHp);
        EXPECT_EQ(MonsterTypes[1].ThinkRange, c.jellyThink);
        EXPECT_EQ(MonsterTypes[22].ThinkRange, c.pedestalThink);
        EXPECT_EQ(MonsterTypes[24].BaseHp, c.bishopHp);
        EXPECT_EQ(MonsterTypes[23].Name, c.flag73 > 0 ? "シャドウリッチ" : "old");
        // 70 is the mark's own think range. Unscaled at difficulty 0 as well, it shows that
        // without the flag the scaling stops short of type 24 rather than merely finding it
        // unwritten.
        EXPECT_EQ(MonsterTypes[24].ThinkRange, c.flag73 > 0 ? MonsterTypes[1].ThinkRange : 70);
        EXPECT_EQ(MonsterTypes[25].BaseHp, 700) << "beyond the map's types";
    }
}

TEST_F(WaterTempleMap, TheLancersCounterAboveLevelThirty) {
    // The two middle cases pin the boundary: level 30 still gives 0 and level 31 gives 18. The
    // level has to be set before Build, which chooses the counter. Types 4 and 8 are checked as
    // neighbours that must not change.
    const std::pair<int16_t, int16_t> cases[] = {{1, 0}, {30, 0}, {31, 18}, {99, 18}};
    for (auto [level, counter] : cases) {
        MonsterTypes.fill(Leftover());
        LeaderLevel(level);
        Build();
        EXPECT_EQ(MonsterTypes[6].Counter, counter) << level;
        EXPECT_EQ(MonsterTypes[7].Counter, counter) << level;
        EXPECT_EQ(MonsterTypes[4].Counter, 0) << level;
        EXPECT_EQ(MonsterTypes[8].Counter, 0) << level;
    }
}

// ---- the halls ----

// The plan as it is drawn: exits by letter ("R2" the way out), then the set.
// clang-format off
const char* const kPlan[9][10] = {
    {"DR 0", "DL 0", "D 4", "R 5", "DL 5", "DR 3", "DLR 0", "DLR 0", "DL 0", ""},
    {"UDR 0", "UL 0", "UDR 4", "LR 5", "UL 5", "UD 3", "UD 5", "UR 0", "UL 0", ""},
    {"UD 0", "DR 3", "UL 4", "DR 2", "LR 2", "UL 3", "UR 5", "LR 5", "L 5", ""},
    {"UR 2", "ULR 3", "DL 2", "UR 1", "DL 2", "DR 2", "LR 2", "LR 1", "DL 1", ""},
    {"DR 5", "L 5", "UD 1", "DR 2", "UDLR 0", "UL 2", "DR 5", "L 5", "UDR 1", "LR2 0"},
    {"UR 5", "DL 5", "UR 1", "UL 2", "UR 2", "DL 1", "UD 5", "DR 2", "UL 1", ""},
    {"R 4", "ULR 4", "DL 4", "DR 2", "LR 2", "UL 1", "UDR 4", "ULR 3", "DL 0", ""},
    {"DR 0", "DL 0", "UR 3", "UDL 2", "D 5", "DR 5", "UDL 4", "DR 0", "UDL 0", ""},
    {"UR 0", "ULR 0", "LR 0", "UL 3", "UR 5", "UL 5", "U 4", "UR 0", "UL 0", ""},
};
// The sets: the enemy fields, then the encounter list (type, percent).
struct SetCase {
    // The list counts from 0 but the room's encounter arrays from 1, so list[k] is compared with
    // entry k + 1. The list's length equals count in each row, which lets the tests walk the list
    // without a separate bound.
    int16_t maxEnemies, refill, count, delay;
    std::vector<std::pair<int16_t, int16_t>> list;
};
// Set n of the plan is row n - 1. Set 0 has no row, so it must be handled before this table is
// indexed.
const SetCase kSets[] = {
    {4, 4, 6, 15, {{1, 28}, {2, 28}, {3, 28}, {12, 7}, {13, 7}, {17, 5}}},
    {3, 3, 6, 15, {{3, 20}, {12, 8}, {13, 5}, {4, 23}, {6, 23}, {8, 23}}},
    {3, 3, 9, 15, {{3, 20}, {12, 5}, {10, 8}, {4, 15}, {6, 15}, {8, 15}, {5, 8}, {7, 8}, {9, 8}}},
    {3, 3, 9, 15, {{10, 15}, {12, 5}, {11, 10}, {4, 15}, {6, 15}, {8, 14}, {5, 9}, {7, 9}, {9, 9}}},
    {3, 3, 9, 15, {{14, 10}, {10, 10}, {11, 6}, {4, 15}, {6, 15}, {8, 15}, {5, 10}, {7, 10}, {9, 10}}},
};
// clang-format on

struct Exits {
    // An exit is 0 for a closed side, 1 for a passage to the neighbouring hall and 2 for the way
    // out of the map. A set of -1 means that the plan has no hall there.
    int16_t up = 0, down = 0, left = 0, right = 0;
    int set = -1;
};
// Turns a cell of the plan into exits and a set. Coordinates count from 1, with y choosing the
// row, and must lie within 10 by 9 since the array is read unchecked. "LR2 0", for example, gives
// left 1, right 2 and set 0, with up and down left at 0.
Exits Planned(int x, int y) {
    Exits e;
    const std::string cell = kPlan[y - 1][x - 1];
    // An empty cell has no space to find and no number to read; std::stoi would throw on the empty
    // rest. Column 10 is empty except in row 5.
    if (cell.empty()) return e;
    const size_t space = cell.find(' ');
    for (size_t i = 0; i < space; ++i) {
        // Any character other than U, D or L falls through to the right side, so a new letter in
        // the plan would be taken for R without complaint.
        int16_t* side = cell[i] == 'U' ? &e.up : cell[i] == 'D' ? &e.down : cell[i] == 'L' ? &e.left : &e.right;
        *side = i + 1 < space && cell[i + 1] == '2' ? 2 : 1;
        // Steps over the digit just used. Otherwise the "2" of "R2" would be read as a side of its
        // own, fall through to the right and overwrite its 2 with 1.
        if (i + 1 < space && cell[i + 1] == '2') ++i;
    }
    e.set = std::stoi(cell.substr(space + 1));
    return e;
}
// The 9 by 9 square and the entrance beside it at (10,5), 82 halls together. The tests loop over a
// 10 by 9 area and use this to skip the rest of column 10.
bool IsHall(int x, int y) { return (x >= 1 && x <= 9 && y >= 1 && y <= 9) || (x == 10 && y == 5); }
// Four blocks of two by two rooms, 16 in all. The bounds on x keep column 10 out, but y has no
// outer bound, so callers ask IsHall first.
bool InCorner(int x, int y) { return (x <= 2 || x >= 8) && (y <= 2 || y >= 8) && x >= 1 && x <= 9; }

using maptest::kWays;
using maptest::Way;

TEST_F(WaterTempleMap, HallsAreThePlanWithMatchedPassagesAllReachableFromTheEntrance) {
    Build();
    EXPECT_EQ(modMAP::MapName, "水神殿");
    // The extent stops at 9 although the entrance stands at x = 10. The saved state follows this
    // extent, so the entrance's visit is not kept; see FirstBuildItemsAndTheEnemyLevel.
    EXPECT_EQ(modMAP::MapMaxX, 9);
    EXPECT_EQ(modMAP::MapMaxY, 9);
    int passages = 0, withEnemies = 0;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 9; ++y) {
            if (!IsHall(x, y)) continue;
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            const Exits e = Planned(x, y);
            EXPECT_EQ(r.ExitUp, e.up);
            EXPECT_EQ(r.ExitDown, e.down);
            EXPECT_EQ(r.ExitLeft, e.left);
            EXPECT_EQ(r.ExitRight, e.right);
            for (const Way& w : kWays) {
                const int nx = x + w.dx, ny = y + w.dy;
                // Way holds member pointers: the exit on this side and the neighbour's exit facing
                // it. A passage must be open from both halls and a closed side closed from both. A
                // 2 matches neither branch, because it leads to another map and has no neighbour
                // here to agree with.
                if (r.*w.exit == 1) {
                    ++passages;
                    ASSERT_TRUE(IsHall(nx, ny));
                    EXPECT_EQ(Room(nx, ny).*w.back, 1);
                } else if (r.*w.exit == 0 && IsHall(nx, ny)) {
                    EXPECT_EQ(Room(nx, ny).*w.back, 0);
                }
            }
            // the set: its enemy fields and list; set 0 keeps no list of its own
            if (e.set == 0) {
                // A corner room also has set 0 in the plan, yet holds one enemy from its block, so
                // only the other set 0 rooms must be empty.
                if (!InCorner(x, y)) {
                    EXPECT_EQ(r.MaxEnemies, 0);
                }
                continue;
            }
            ++withEnemies;
            const SetCase& s = kSets[e.set - 1];
            // (6,5) is left out because its boss depends on the story:
            // PedestalAndLateRoomsByTheStory expects 0 early on and type 24 once flag 73 is set.
            if (!(x == 6 && y == 5)) {
                EXPECT_EQ(r.BossType, 0);
            }
            EXPECT_EQ(r.MaxEnemies, s.maxEnemies);
            EXPECT_EQ(r.EnemyRefill, s.refill);
            EXPECT_EQ(r.EncounterCount, s.count);
            EXPECT_EQ(r.RespawnDelay, s.delay);
            for (size_t k = 0; k < s.list.size(); ++k) {
                EXPECT_EQ(r.EncounterType[k + 1], s.list[k].first) << "entry " << k + 1;
                EXPECT_EQ(r.EncounterPercent[k + 1], s.list[k].second) << "entry " << k + 1;
            }
        }
    // That is 60 halls. The 22 left out are the ones with set 0 in the plan, so a hall that gains
    // or loses its set changes this sum.
    EXPECT_EQ(withEnemies, 82 - 16 - 4 - 2) << "all but the corners, the healing rooms, (5,5) and (10,5)";
    EXPECT_EQ(Room(10, 5).ExitRight, 2) << "the one way out";

    // The count equals the number of halls, 81 and the entrance, so a hall cut off from the others
    // would lower it even if its own passages matched.
    EXPECT_EQ(maptest::ReachableFrom(10, 5).size(), 82u);
}

// A one-room coast: its (1, 1) leads into the temple through the leave
// table, and the temple's way out back to it.
void CoastMonsters() {}
void CoastBuild() {
    modMAP::MapName = "海岸";
    modMAP::MapMaxX = 10;
    modMAP::MapMaxY = 3;
    RoomGrid[1][1].ExitLeft = 2;
}

TEST_F(WaterTempleMap, TheEntranceAndTheCoastLeadToEachOther) {
    modMAP::ReplaceMapModule(7, {CoastMonsters, CoastBuild, nullptr, nullptr});
    Build();
    // LeaveRoom starts from the current room, so the party is put at the entrance by hand.
    // Direction 4 takes the right exit, which is 2 there; direction 2 afterwards takes the coast's
    // left exit, also 2.
    modMAP::RoomX = 10;
    modMAP::RoomY = 5;
    int16_t direction = 4;
    modMAP::LeaveRoom(direction);
    EXPECT_EQ(modMAP::MapName, "海岸");
    EXPECT_EQ(modMAP::RoomX, 1);
    EXPECT_EQ(modMAP::RoomY, 1);
    // The leader arrives near the side that leads back: x is 100 by the coast's left exit, and 830
    // by the temple's right exit on the return.
    EXPECT_EQ(ActorSlots::ActorX[1], 100.0f);
    EXPECT_EQ(Room(1, 1).ExitLeft, 2);
    direction = 2;
    modMAP::LeaveRoom(direction);
    EXPECT_EQ(modMAP::MapName, "水神殿");
    EXPECT_EQ(modMAP::RoomX, 10);
    EXPECT_EQ(modMAP::RoomY, 5);
    EXPECT_EQ(ActorSlots::ActorX[1], 830.0f);
}

TEST_F(WaterTempleMap, RoomsHaveTheirFields) {
    Build();
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 9; ++y) {
            if (!IsHall(x, y)) continue;
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            const bool corner = InCorner(x, y), entrance = x == 10;
            // The four halls next to the pedestal room at (5,5). They and the entrance have an
            // automatic event; the run test meets the guardian's scene in one of them, (5,4).
            const bool beside = (x == 5 && (y == 4 || y == 6)) || (y == 5 && (x == 4 || x == 6));
            EXPECT_EQ(r.Title, "水の神殿");
            EXPECT_EQ(r.Bgm, "sinMI");
            EXPECT_EQ(r.Layer[1], "SH-sin7.vbn");
            EXPECT_EQ(r.Layer[2], "");
            EXPECT_EQ(r.LabelX, 80);
            EXPECT_EQ(r.LabelY, 144);
            EXPECT_EQ(r.Look, 23);
            EXPECT_EQ(r.HazardDepth, -600);
            EXPECT_EQ(r.Backdrop, corner ? "ZI-sinI16.vbg" : entrance ? "ZI-sinI4.vbg" : "ZI-sinI5.vbg");
            EXPECT_EQ(r.Mirror, corner || entrance ? 0 : -1);
            EXPECT_EQ(r.WaterLevel, corner ? 30 : -900);
            EXPECT_EQ(r.AutoEvent, beside || entrance ? 1 : 0);
            EXPECT_EQ(r.OutdoorLight, 0);
            EXPECT_EQ(r.ArenaLock, 0);
            EXPECT_EQ(r.PropLayer[1] != 0, x == 5 && y == 5) << "the pedestal is the map's one prop";
        }
    EXPECT_EQ(Room(0, 3).Title, "水の神殿") << "the defaults reach column 0";
    // (15,15) is far outside the plan, so its list can come only from defaults laid over the grid
    // before the halls are written.
    EXPECT_EQ(Room(15, 15).EncounterCount, 9);
    EXPECT_EQ(Room(15, 15).EncounterPercent[1], 20);
    EXPECT_EQ(Room(10, 5).MaxEnemies, 0);
    EXPECT_EQ(Room(10, 5).BackTiles, 0) << "no far wall picture in the entrance, its up side closed all the same";
    EXPECT_EQ(Room(10, 5).ExitUp, 0);
    EXPECT_EQ(Room(9, 5).BackTiles, 1) << "open up, down and right: only the left wall";
    // A closed up, left or right side adds one back tile each, while a closed down side adds none.
    // With only its left side open, (9,3) therefore has 2 and not 3.
    EXPECT_EQ(Room(9, 3).BackTiles, 2) << "closed up, down and right: the far wall and the right wall";
}

// Each block's four rooms: one armoured siren at a time, the block's boss.
TEST_F(WaterTempleMap, CornerBlocksStandInWaterWithTheirBosses) {
    Build();
    struct Block {
        int x0, y0;
        int16_t boss;
    };
    // The bosses alternate across the map: type 15 stands in the upper left and lower right
    // blocks, type 16 in the other two. The plan gives these rooms set 0, so their enemy fields do
    // not come from a set.
    for (const Block& b : {Block{1, 1, 15}, Block{8, 1, 16}, Block{1, 8, 16}, Block{8, 8, 15}})
        for (int x = b.x0; x <= b.x0 + 1; ++x)
            for (int y = b.y0; y <= b.y0 + 1; ++y) {
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
                const RoomRecord& r = Room(x, y);
                EXPECT_EQ(r.BossType, b.boss);
                EXPECT_EQ(r.MaxEnemies, 1);
                EXPECT_EQ(r.EnemyRefill, 1);
                EXPECT_EQ(r.EncounterCount, 1);
                EXPECT_EQ(r.RespawnDelay, 10);
                EXPECT_EQ(r.EncounterType[1], 15);
                EXPECT_EQ(r.EncounterPercent[1], 20);
            }
}

// A candle lies in its room (once the room is cleared) while its flag is 0;
// with its flag set, only the others are built.
TEST_F(WaterTempleMap, EachCandleIsPresentWhileItsFlagIsClear) {
    struct Candle {
        int x, y;
        int16_t flag;
    };
    // One candle to each corner block, each with a flag of its own. Each pass takes a different
    // one, so a mix-up between two rooms' flags would show.
    const Candle candles[] = {{1, 1, 114}, {8, 2, 115}, {2, 8, 116}, {8, 9, 117}};
    for (const Candle& taken : candles) {
        SCOPED_TRACE(taken.flag);
        // Clears the flag that the pass before has set. Without this, the first Build of the next
        // pass would lack the candle already taken and the check on all four would fail.
        hensu::ResetGameState();
        FILESYSTEM::InitCharacters();
        Build();
        for (const Candle& c : candles) {
            EXPECT_EQ(Room(c.x, c.y).ItemClass, 17) << c.flag;
            EXPECT_EQ(Room(c.x, c.y).ItemNumber, 10);
            EXPECT_EQ(Room(c.x, c.y).ItemX, 440);
            EXPECT_EQ(Room(c.x, c.y).ItemY, 300);
            EXPECT_EQ(Room(c.x, c.y).ItemPending, 1);
            EXPECT_EQ(Room(c.x, c.y).ItemFlag, c.flag);
        }
        // picked up: the room's item gone, its flag set, the state saved
        RoomGrid[taken.x][taken.y].ItemClass = 0;
        hensu::StoryFlags[taken.flag] = 1;
        // The save must come after the item is removed and before the next Build, so that the
        // rebuild starts from the room as the pick-up left it.
        ASSERT_TRUE(SaveState());
        Build();
        for (const Candle& c : candles) EXPECT_EQ(Room(c.x, c.y).ItemClass, c.flag == taken.flag ? 0 : 17) << c.flag;
    }
}

TEST_F(WaterTempleMap, HealingRoomsHaveTheRecordBookAndNoEnemies) {
    Build();
    // These four halls have set 0 in the plan, which is why their enemy fields stay 0. Only the
    // first pair names its type; the others take it from there.
    for (auto [x, y] : {std::pair{7, 1}, {1, 3}, {9, 7}, {3, 9}}) {
        SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
        EXPECT_EQ(Room(x, y).ItemClass, 18);
        EXPECT_EQ(Room(x, y).ItemNumber, 6);
        EXPECT_EQ(Room(x, y).MaxEnemies, 0);
        EXPECT_EQ(Room(x, y).EnemyRefill, 0);
    }
}

// The pedestal room: no enemies, its picture and block; lit from the first
// build after the staff was placed. (6, 5) late in the story.
TEST_F(WaterTempleMap, PedestalAndLateRoomsByTheStory) {
    Build();
    const RoomRecord& p = Room(5, 5);
    EXPECT_EQ(p.MaxEnemies, 0);
    EXPECT_EQ(p.EnemyRefill, 0);
    EXPECT_EQ(p.OutdoorLight, 0);
    EXPECT_EQ(p.PropLayer[1], 1);
    EXPECT_EQ((std::array<int16_t, 4>{p.PropLeft[1], p.PropTop[1], p.PropRight[1], p.PropBottom[1]}),
              (std::array<int16_t, 4>{610, 0, 800, 166}));
    EXPECT_EQ(p.PropX[1], 420);
    EXPECT_EQ(p.PropDepth[1], 213);
    EXPECT_EQ(p.PropDrawY[1], 163);
    // Height boxes are counted from 1, so the pedestal's box is also the last. It follows the
    // hall's own boxes, and a change to the number of those would move its index.
    ASSERT_EQ(p.HeightBoxes, 12) << "the plan's 11 with no side closed, then the pedestal's";
    EXPECT_EQ(p.HeightBox[12], (modMAP::HeightBoxRecord{40, 21, 62, 33, 1000}));
    EXPECT_EQ(Room(6, 5).BossType, 0);
    // Six entries is the list of set 2, which the plan gives (6,5). The late story replaces it
    // with a single entry of type 23.
    EXPECT_EQ(Room(6, 5).EncounterCount, 6);

    // A value of 1 is not enough to light the room; the build wants 2, the value the run test
    // finds after the staff scene.
    hensu::StoryFlags[94] = 1;
    Build();
    EXPECT_EQ(Room(5, 5).OutdoorLight, 0);
    hensu::StoryFlags[94] = 2;
    hensu::StoryFlags[73] = 1;
    // A timer is put into the saved state on purpose. A fresh room's timer might be 0 anyway, so
    // only a saved 300 coming back as 0 shows that the build clears it.
    RoomGrid[6][5].RespawnTimer = 300;
    ASSERT_TRUE(SaveState());
    Build();
    EXPECT_EQ(Room(5, 5).OutdoorLight, 2);
    const RoomRecord& late = Room(6, 5);
    EXPECT_EQ(late.BossType, 24);
    EXPECT_EQ(late.MaxEnemies, 3);
    EXPECT_EQ(late.EnemyRefill, 3);
    EXPECT_EQ(late.EncounterCount, 1);
    EXPECT_EQ(late.EncounterType[1], 23);
    EXPECT_EQ(late.EncounterPercent[1], 101);
    EXPECT_EQ(late.RespawnDelay, 15);
    EXPECT_EQ(late.RespawnTimer, 0) << "it refills at every build";
    EXPECT_EQ(late.AutoEvent, 1);
}

TEST_F(WaterTempleMap, FirstBuildItemsAndTheEnemyLevel) {
    struct Case {
        int16_t level, mapLevel;
    };
    // Level 20 gives 25, five more, but level 8 gives 15 rather than 13. The order matters: the
    // checks after the loop work on the last case's build and expect its map level of 25.
    for (const Case& c : {Case{8, 15}, Case{20, 25}}) {
        SCOPED_TRACE(c.level);
        // The level is fixed by the first build and kept by later ones, so the game state is reset
        // for each case. Otherwise the second would still show 15.
        hensu::ResetGameState();
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        LeaderLevel(c.level);
        Build();
        EXPECT_EQ(modMAP::MapLevel, c.mapLevel);
    }
    struct Item {
        int x, y;
        int16_t itemClass, number, pending;
    };
    // The class 15 items start pending, as the candles do, while those of class 17 here lie ready
    // from the start and have a fixed place.
    const Item items[] = {{3, 1, 15, 1, 1}, {7, 9, 15, 1, 1}, {1, 7, 15, 2, 1}, {2, 5, 17, 13, 0},
                          {4, 1, 17, 14, 0}, {5, 8, 17, 15, 0}, {8, 5, 17, 16, 0}, {9, 3, 17, 17, 0}};
    for (const Item& i : items) {
        SCOPED_TRACE(testing::Message() << "room (" << i.x << "," << i.y << ")");
        const RoomRecord& r = Room(i.x, i.y);
        EXPECT_EQ(r.ItemClass, i.itemClass);
        EXPECT_EQ(r.ItemNumber, i.number);
        EXPECT_EQ(r.ItemPending, i.pending);
        if (i.itemClass == 17) {
            EXPECT_EQ(r.ItemX, 500);
            EXPECT_EQ(r.ItemY, 270);
        }
    }
    // tia's book taken and the state saved: a later build keeps the level and
    // places nothing again
    RoomGrid[2][5].ItemClass = 0;
    ASSERT_TRUE(SaveState());
    // Level 40 would raise the map level if it were worked out again, so finding 25 after the
    // rebuild shows that the first value was kept.
    LeaderLevel(40);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 25);
    EXPECT_EQ(Room(2, 5).ItemClass, 0);
    EXPECT_EQ(Room(4, 1).ItemClass, 17);
    // the entrance lies outside the extent: its visit is not kept
    RoomGrid[10][5].Visited = 1;
    // The control for the entrance: (9,5) lies just inside the extent and keeps the same mark
    // through the same save, so the loss at (10,5) is due to its place and not to a failed save.
    RoomGrid[9][5].Visited = 1;
    ASSERT_TRUE(SaveState());
    Build();
    EXPECT_EQ(Room(9, 5).Visited, 1);
    EXPECT_EQ(Room(10, 5).Visited, 0);
}

// ---- one hall's plan ----

// Open ground (below a wall's height) in a doorway's cells.
bool OpenAt(int c, int r) { return modMAP::HeightGrid[static_cast<size_t>(c)][static_cast<size_t>(r)] < modMAP::kWallAbove; }

TEST_F(WaterTempleMap, BuildRoomOverClosedAndOpenSidesAndMirror) {
    // The sides run up, left, down, right, in the order of BuildRoom's arguments, which differs
    // from the order in Exits.
    struct Case {
        int16_t up, left, down, right, mirror, cursorX;
        std::vector<std::array<int16_t, 4>> back;  // source left, top and position x, y
        int16_t fronts;
        int16_t boxes;
    };
    // With every side open there are 3 front tiles and 11 boxes. Each closed side adds a box, and
    // a closed down side also a front tile, so four closed sides give 4 and 15. Up adds the back
    // tile at x 340, left the one at 0 and right the one at 906. Mirror 0 changes only the far
    // wall's picture: source top 130 and y 0 instead of 0 and 30.
    const Case cases[] = {
        {0, 0, 0, 0, -1, 3, {{0, 0, 340, 30}, {360, 0, 0, 0}, {480, 0, 906, 0}}, 4, 15},
        {0, 0, 0, 0, 0, 3, {{0, 130, 340, 0}, {360, 0, 0, 0}, {480, 0, 906, 0}}, 4, 15},
        {1, 1, 1, 1, -1, 3, {}, 3, 11},
        {1, 0, 1, 1, 0, 3, {{360, 0, 0, 0}}, 3, 12},
        {0, 1, 0, 1, -1, 3, {{0, 0, 340, 30}}, 4, 13},
        {0, 1, 1, 2, 0, 10, {}, 3, 12},  // the entrance: no far wall picture though its up side is closed
        {0, 1, 1, 0, -1, 9, {{0, 0, 340, 30}, {480, 0, 906, 0}}, 3, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "exits " << c.up << c.left << c.down << c.right << " mirror " << c.mirror
                                        << " x " << c.cursorX);
        modMAP::ResetMapState();
        modMAP::BuildCursorX = c.cursorX;
        modMAP::BuildCursorY = 5;
        RoomRecord& room = modMAP::BuildRoom();
        // Mirror has to be set before the plan is built, since it decides which far wall picture
        // is taken. The cursor likewise comes first: it selects the room, and x = 10 leaves out
        // the far wall.
        room.Mirror = c.mirror;
        dataMAP_MI::BuildRoom(c.up, c.left, c.down, c.right, 0);
        EXPECT_EQ(room.ExitUp, c.up);
        EXPECT_EQ(room.ExitLeft, c.left);
        EXPECT_EQ(room.ExitDown, c.down);
        EXPECT_EQ(room.ExitRight, c.right);
        // Stops the case on a wrong count, before the loop compares tiles that were not written.
        // Tiles count from 1, the expected list from 0.
        ASSERT_EQ(room.BackTiles, static_cast<int16_t>(c.back.size()));
        for (size_t i = 0; i < c.back.size(); ++i) {
            const size_t t = i + 1;
            EXPECT_EQ((std::array<int16_t, 4>{room.TileLeft[t], room.TileTop[t], room.TileX[t], room.TileY[t]}), c.back[i]);
            EXPECT_EQ(room.TileLayer[t], 1);
        }
        EXPECT_EQ(room.FrontTiles, c.fronts);
        EXPECT_EQ(room.HeightBoxes, c.boxes);
        EXPECT_EQ(room.MaxEnemies, 0) << "set 0 leaves the enemy fields";

        // 777 marks cells that no box has written. The floor's 0 at (52,30) below must therefore
        // come from a box and cannot be left from a cleared grid.
        for (auto& column : modMAP::HeightGrid) column.fill(777);
        modMAP::ApplyHeightBoxes(room);
        EXPECT_EQ(OpenAt(51, 5), c.up != 0) << "the far doorway";
        EXPECT_EQ(OpenAt(51, 46), c.down != 0) << "the near doorway";
        EXPECT_EQ(OpenAt(8, 25), c.left != 0) << "the left side";
        // Compared with "not 0" because the entrance's right side is 2: a way out of the map needs
        // a gap in the wall as much as a passage does.
        EXPECT_EQ(OpenAt(94, 25), c.right != 0) << "the right side";
        EXPECT_FALSE(OpenAt(20, 5)) << "the far wall beside the doorway";
        EXPECT_FALSE(OpenAt(3, 40)) << "the near corner";
        EXPECT_TRUE(OpenAt(52, 30)) << "the hall's floor";
        EXPECT_EQ(modMAP::HeightGrid[52][30], 0);
    }
}

TEST_F(WaterTempleMap, BuildRoomWritesItsSetAndLeavesOthers) {
    // Runs one past the ends on both sides: -1, 0 and 6 must leave the room as it was, and only 1
    // to 5 write.
    for (int16_t set = -1; set <= 6; ++set) {
        SCOPED_TRACE(set);
        modMAP::ResetMapState();
        modMAP::BuildCursorX = 4;
        modMAP::BuildCursorY = 4;
        RoomRecord& room = modMAP::BuildRoom();
        room.MaxEnemies = 77;
        // Entry 9 tells the long lists from the short ones. Sets 3 to 5 fill it, while sets 1 and
        // 2 stop at entry 6 and leave the 77.
        room.EncounterType[9] = 77;
        dataMAP_MI::BuildRoom(1, 1, 1, 1, set);
        if (set < 1 || set > 5) {
            EXPECT_EQ(room.MaxEnemies, 77);
            EXPECT_EQ(room.EncounterType[9], 77);
            continue;
        }
        const SetCase& s = kSets[set - 1];
        EXPECT_EQ(room.MaxEnemies, s.maxEnemies);
        EXPECT_EQ(room.EncounterCount, s.count);
        EXPECT_EQ(room.EncounterType[9], s.count == 9 ? s.list[8].first : 77) << "sets 1 and 2 write 6 entries";
        EXPECT_EQ(room.EncounterType[0], 0) << "entry 0 is not a list entry";
    }
}

}  // namespace
