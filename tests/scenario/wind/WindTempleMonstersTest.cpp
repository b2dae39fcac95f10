// The wind temple's monster table: its rows against the tables, the late
// types by flag 73, the lancers' counter by the leader's level, and the
// difficulty's scaling, also of the types it never writes.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "scenario/outer/OuterMapFixture.h"

namespace {

using modMAP::MonsterTypes;
using outertest::Leftover;

// The number 27 is the map whose monster table is under test; the run test builds the same number
// and lands in 風神殿. Build() comes from the base fixture, so the tests set flags, level and
// difficulty first and then build.
class WindTempleMonsters : public outertest::OuterMapTest {
protected:
    WindTempleMonsters() : OuterMapTest(27) {}
};

// One expected row of the monster table. The arrays here start at 0 while the game's fields start
// at 1, so sizes[0] is compared with Sizes[1].
struct TypeCase {
    int t;
    const char *name, *key, *key2, *weapon;
    int16_t drawStyle;
    std::array<int16_t, 5> sizes;
    int16_t spawnX, spawnY, floating, think;
    float knockback;
    int16_t levelOffset, statBonus;
    std::array<int32_t, 3> rewards;  // exp, money, bonus
    std::array<int32_t, 5> base;     // magic attack, power, critical, magic defence, HP
    std::array<int16_t, 5> growth;
    int16_t element;
    // These are listed in the order 3, 4, 1, and the test compares them with ElementRate[3], [4]
    // and [1]. Keep that order when adding a row.
    float rate3, rate4, rate1;
    int16_t resist;  // resistance 1 (all five the same here)
    int16_t blink, evade;
    // The first number is the index into the type's drop arrays, so a row may skip entries;
    // entries left out are not checked. Type 6, for example, lists only entries 2 and 4.
    std::vector<std::array<int16_t, 4>> drops;  // entry, class, number, chance (class 0: empty)
};

// clang-format off
const TypeCase kTypes[] = {
    {1, "アイアンジェリー", "zjfh", "zjfi", "W000", 0, {44, 28, 64, 12, 14}, 1001, 0, 0, 100, 1, -3, 25, {3, 25, 4},
     {15, 18, 15, 21, 150}, {25, 25, 25, 25, 50}, 0, 1, 1, 1, 0, 2, 0,
     {{1, 16, 1, 100}, {2, 16, 2, 5}, {3, 15, 1, 50}, {4, 2, 2, 40}, {5, 0, 0, 0}}},
    {3, "スカルファイター", "zskl", "zskl", "WK03", 1, {64, 35, 80, 25, 22}, 1000, 0, 0, 100, 1, -1, 25, {5, 50, 5},
     {20, 15, 10, 20, 310}, {40, 15, 25, 40, 50}, 0, 0.5f, 1.5f, 1, 0, 0, 20,
     {{1, 15, 1, 50}, {4, 16, 6, 40}}},
    {6, "スカルランサー", "zsll", "zsll", "WS09", 1, {64, 35, 80, 25, 22}, 1000, 0, 0, 100, 1, -1, 25, {5, 70, 6},
     {20, 10, 10, 15, 270}, {40, 20, 25, 33, 50}, 3, 0.5f, 1.5f, 1, 0, 1, 10,
     {{2, 15, 1, 50}, {4, 13, 3, 20}}},
    {8, "スカルソルジャー", "zssl", "zssl", "WA12b", 1, {64, 35, 80, 25, 22}, 1000, 0, 0, 100, 0.85f, -1, 30, {6, 60, 6},
     {20, 10, 10, 18, 270}, {40, 20, 25, 33, 50}, 3, 0.5f, 1.5f, 1, 0, 1, 50,
     {{1, 3, 1, 50}, {3, 3, 12, 40}}},
    {10, "アーマーリッチ", "zlic", "zlig", "WB000", 0, {44, 28, 144, 32, 24}, 1000, 0, 0, 100, 1.1f, -3, 25, {7, 100, 7},
     {15, 28, 10, 15, 290}, {25, 50, 25, 20, 50}, 3, 0.5f, 1, 1, 0, 2, 0,
     {{2, 6, 12, 20}, {4, 2, 12, 40}}},
    {11, "ハーピー", "zhar", "zhar", "WB000", 0, {44, 28, 144, 32, 24}, 1000, 0, 80, 100, 1.1f, -3, 25, {5, 70, 7},
     {20, 20, 30, 18, 310}, {33, 33, 33, 33, 50}, 0, 0.5f, 1.5f, 1, 0, 0, 0, {{3, 8, 8, 25}}},
    {12, "ハーピー", "zhar", "zhar", "WB000", 0, {44, 28, 144, 32, 24}, 1000, 0, 50, 100, 1.1f, -3, 25, {5, 70, 7},
     {20, 20, 30, 18, 310}, {33, 33, 33, 33, 50}, 3, 0.5f, 1.5f, 1, 0, 1, 0, {{4, 13, 15, 35}}},
    {15, "グリフォン", "zgri", "zgri", "W000", 0, {44, 35, 64, 12, 40}, 1001, 0, 0, 100, 0.5f, -3, 20, {10, 150, 10},
     {25, 15, 15, 23, 400}, {25, 25, 25, 25, 50}, 3, 1, 1, 1, 50, 1, 0,
     {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 8, 11, 40}, {5, 4, 9, 20}}},
    {17, "グリフォンボスお供", "zgri", "zgri", "W000", 0, {44, 35, 64, 12, 40}, 1001, 0, 0, 100, 0.5f, -3, 20, {8, 150, 8},
     {25, 15, 15, 23, 400}, {25, 25, 25, 25, 50}, 3, 1, 1, 1, 50, 1, 0, {{5, 4, 9, 25}}},
    {19, "ワイバーン", "zwyv", "zwyv", "WB00", 0, {120, 35, 80, 80, 35}, 600, 380, 70, 70, 0.5f, 5, 25, {20, 300, 20},
     {20, 15, 40, 25, 500}, {40, 15, 25, 40, 50}, 3, 0.5f, 1.5f, 1, 100, 2, 0,
     {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 7, 11, 40}, {5, 7, 11, 40}}},
    {23, "シャドウリッチ", "zlic", "zlii", "WB000", 0, {44, 28, 144, 32, 24}, 1000, 0, 0, 100, 1.1f, -3, 33, {8, 70, 8},
     {15, 28, 10, 28, 450}, {25, 50, 25, 20, 50}, 5, 0.5f, 0.5f, 0.5f, 80, 2, 0,
     {{1, 14, 4, 500}, {5, 6, 13, 23}}},
    {24, "ワイバーン", "zwyv", "zwyv", "WB00", 0, {120, 35, 80, 80, 35}, 600, 380, 40, 70, 0.5f, 5, 33, {20, 300, 20},
     {30, 15, 80, 25, 700}, {40, 15, 25, 40, 50}, 3, 0.5f, 1.5f, 1, 100, 2, 0,
     {{2, 16, 17, 22}, {4, 1, 15, 12}}},
};
// clang-format on

TEST_F(WindTempleMonsters, TypesAreTheirRows) {
    // Filling the table with recognisable old values makes an unwritten field visible: a number
    // stays at 7 or 700 and a name at "old".
    MonsterTypes.fill(Leftover());
    // Without this flag types 23 and 24 would stay "old" and their rows would fail.
    hensu::StoryFlags[73] = 1;
    // The level has to be 30 or lower here, because type 6 gets a counter of 18 above that and the
    // check below wants 0 for every row.
    LeaderLevel(12);
    Build();
    // The rows hold unscaled hit points and think ranges, so this comparison needs a difficulty
    // that leaves them alone, as 1 does for type 19 with 500 and 70.
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        EXPECT_EQ(m.Name, c.name);
        EXPECT_EQ(m.Key, c.key);
        EXPECT_EQ(m.Key2, c.key2);
        EXPECT_EQ(m.WeaponKey, c.weapon);
        EXPECT_EQ(m.DrawStyle, c.drawStyle);
        for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(m.Sizes[i], c.sizes[i - 1]) << "size " << i;
        EXPECT_EQ(m.SpawnX, c.spawnX);
        EXPECT_EQ(m.SpawnY, c.spawnY);
        EXPECT_EQ(m.Floating, c.floating);
        EXPECT_EQ(m.ThinkRange, c.think);
        EXPECT_EQ(m.KnockbackResist, c.knockback);
        EXPECT_EQ(m.LevelOffset, c.levelOffset);
        EXPECT_EQ(m.StatBonus, c.statBonus);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array<int32_t, 3>{m.ExpBase, m.MoneyBase, m.BonusBase}), c.rewards);
        EXPECT_EQ((std::array<int32_t, 5>{m.Strength, m.Magic, m.Dexterity, m.Defence, m.BaseHp}), c.base);
        // The cast lets HpGrowth go into an int16_t array, since braces do not accept a narrowing
        // conversion.
        EXPECT_EQ((std::array<int16_t, 5>{m.StrengthGrowth, m.MagicGrowth, m.DexterityGrowth, m.DefenceGrowth,
                                          static_cast<int16_t>(m.HpGrowth)}),
                  c.growth);
        EXPECT_EQ(m.DefaultElement, c.element);
        EXPECT_EQ(m.ElementRate[1], c.rate1);
        EXPECT_EQ(m.ElementRate[3], c.rate3);
        EXPECT_EQ(m.ElementRate[4], c.rate4);
        for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(m.Resist[i], c.resist) << "resist " << i;
        EXPECT_EQ(m.Blink, c.blink);
        EXPECT_EQ(m.Evade, c.evade);
        EXPECT_EQ(m.Counter, 0);
        for (const auto& d : c.drops) {
            SCOPED_TRACE(d[0]);
            EXPECT_EQ(m.DropClass[static_cast<size_t>(d[0])], d[1]);
            // An empty drop is decided by class 0 alone, so its number and chance are not
            // compared.
            if (d[1] == 0) continue;
            EXPECT_EQ(m.DropNumber[static_cast<size_t>(d[0])], d[2]);
            EXPECT_EQ(m.DropChance[static_cast<size_t>(d[0])], d[3]);
        }
    }
    // The switch and the pedestal: their plain fields, nothing to fight with.
    struct ActorCase {
        int t;
        const char* name;
        std::array<int16_t, 5> sizes;
    };
    for (const ActorCase& a : {ActorCase{21, "スイッチ", {100, 20, 1000, 40, 28}},
                               ActorCase{22, "台座", {100, 20, 1000, 100, 70}}}) {
        SCOPED_TRACE(a.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(a.t)];
        EXPECT_EQ(m.Name, a.name);
        EXPECT_EQ(m.Key, "non");
        EXPECT_EQ(m.Key2, "non");
        EXPECT_EQ(m.WeaponKey, "W000");
        for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(m.Sizes[i], a.sizes[i - 1]);
        EXPECT_EQ(m.SpawnX, 0);
        EXPECT_EQ(m.SpawnY, 0);
        EXPECT_EQ(m.LevelOffset, 1);
        EXPECT_EQ(m.ThinkRange, 1000);
        EXPECT_EQ(m.KnockbackResist, 1.0f);
        EXPECT_EQ(m.ExpBase, 0);
        // The 7 comes from Leftover, which shows that the build skips this field for the two
        // actors.
        EXPECT_EQ(m.Floating, 7) << "not written";
        // Types 21 and 22 lie inside the scaled range, so the old 700 stays exact only while the
        // difficulty's hit point factor is 1.
        EXPECT_EQ(m.BaseHp, 700) << "no stats";
        EXPECT_EQ(m.Resist[1], 7);
    }
    // Types the table never writes keep the earlier map's, their drops
    // emptied by the build up to type 25.
    for (int t : {13, 14, 18, 20, 25, 26, 27}) {
        // The list straddles the end of the emptied range: type 25 loses its old drop class 7,
        // while 26 and 27 still have it.
        SCOPED_TRACE(t);
        EXPECT_EQ(MonsterTypes[static_cast<size_t>(t)].Name, "old");
        EXPECT_EQ(MonsterTypes[static_cast<size_t>(t)].DropClass[1], t <= 25 ? 0 : 7);
    }
}

TEST_F(WindTempleMonsters, LateTypesOnlyWhileFlag73IsSet) {
    for (int16_t flag : {0, 1}) {
        SCOPED_TRACE(flag);
        // Refilling in each round keeps the rounds independent, so a name found after the build
        // was either written by that build or is the old one.
        MonsterTypes.fill(Leftover());
        hensu::StoryFlags[73] = flag;
        Build();
        EXPECT_EQ(MonsterTypes[23].Name, flag ? "シャドウリッチ" : "old");
        EXPECT_EQ(MonsterTypes[24].Name, flag ? "ワイバーン" : "old");
    }
}

TEST_F(WindTempleMonsters, LancersCounterAboveLevel30) {
    // The two levels sit on either side of the limit: 30 still gives no counter, 31 is the first
    // that does.
    for (int16_t level : {30, 31}) {
        SCOPED_TRACE(level);
        LeaderLevel(level);
        Build();
        for (int t : {5, 6}) EXPECT_EQ(MonsterTypes[static_cast<size_t>(t)].Counter, level > 30 ? 18 : 0) << t;
        // The next type must stay at 0, so the rule covers 5 and 6 without spilling over.
        EXPECT_EQ(MonsterTypes[7].Counter, 0);
    }
}

// Expected values after scaling, worked out from the rows above. Type 19 has 500 hit points and
// think range 70: difficulty 0 gives 500 x 0.8 = 400 and 70 x 1.4 = 98, difficulty 4 gives 500 x
// 1.5 = 750 and 70 x 0.8 = 56. Type 15 at 3 gives 400 x 1.3 = 520, type 3 at 2 gives 310 x 1.2 =
// 372.
struct ScaleCase {
    int16_t difficulty;
    int t;
    int32_t hp;
    int16_t think;
};
// clang-format off
const ScaleCase kScaling[] = {
    {0, 19, 400, 98}, {4, 19, 750, 56}, {1, 19, 500, 70},
    {3, 15, 520, 80}, {2, 3, 372, 100}, {0, 1, 120, 140},
    {0, 24, 700, 70}, {4, 24, 700, 70}, {3, 23, 450, 100},  // the late types are never scaled
};
// clang-format on

TEST_F(WindTempleMonsters, DifficultyScalesTypes1To22Only) {
    // Types 23 and 24 must be written for their cases to mean anything: the expected 450 and 700
    // hit points are their plain rows.
    hensu::StoryFlags[73] = 1;
    for (const ScaleCase& c : kScaling) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " type " << c.t);
        ConfigFile::Difficulty = c.difficulty;
        // A type with a row is written afresh before it is scaled, so type 19 gives the right
        // values in three cases running without a refill between them.
        Build();
        EXPECT_EQ(MonsterTypes[static_cast<size_t>(c.t)].BaseHp, c.hp);
        EXPECT_EQ(MonsterTypes[static_cast<size_t>(c.t)].ThinkRange, c.think);
    }
}

// Types 13, 14, 18 and 20 are scaled again at every build: the hit points
// and think range compound, each held within its field.
TEST_F(WindTempleMonsters, UnwrittenTypesCompoundWithinTheirFields) {
    // The unwritten types start from Leftover's 700 hit points and think range 70. One build at
    // difficulty 4 makes them 700 x 1.5 = 1050 and 70 x 0.8 = 56.
    MonsterTypes.fill(Leftover());
    ConfigFile::Difficulty = 4;
    Build();
    for (int t : {13, 14, 18, 20}) {
        EXPECT_EQ(MonsterTypes[static_cast<size_t>(t)].BaseHp, 1050) << t;
        EXPECT_EQ(MonsterTypes[static_cast<size_t>(t)].ThinkRange, 56) << t;
    }
    ConfigFile::Difficulty = 0;  // the think range grows by 1.4 a build
    // Starting from 56, about 19 steps of 1.4 pass the int16_t limit of 32767, so forty builds
    // leave the range held at the limit for many rounds. A wrapped value would show here.
    for (int build = 0; build < 40; ++build) Build();
    for (int t : {13, 14, 18, 20}) {
        SCOPED_TRACE(t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(t)];
        EXPECT_EQ(m.ThinkRange, INT16_MAX);
        // The same forty builds shrink the hit points by 0.8 each time. Plain multiplication would
        // bring 1050 down to about 0.14, yet the stored value must not reach zero.
        EXPECT_GT(m.BaseHp, 0);
    }
    EXPECT_EQ(MonsterTypes[25].ThinkRange, 70) << "type 25 lies beyond the scaled types";
    ConfigFile::Difficulty = 4;  // the hit points grow by 1.5 a build
    // Sixty steps of 1.5 multiply by more than 30 thousand million, so even the few hit points
    // left by the shrinking climb past INT32_MAX and must stop there.
    for (int build = 0; build < 60; ++build) Build();
    EXPECT_EQ(MonsterTypes[13].BaseHp, INT32_MAX);
}

}  // namespace
