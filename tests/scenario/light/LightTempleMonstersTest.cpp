// The light temple's one monster table, built through either shape: the
// rows over what another map left, the two guards' places apart, the late
// story's two types, the lancers' counter by the leader's level, the
// difficulty's scaling and an unwritten type held within its fields.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "scenario/common/TempleMonsterFixture.h"
#include "scenario/outer/OuterMapFixture.h"

namespace {

using modMAP::MonsterTypes;

// The parameter is a map number, 34, 35 or 37, so every test here runs three times. Story flag,
// difficulty and the leader's level have to be set before Build(), because the build is what turns
// them into table values.
class LightTempleMonsters : public outertest::OuterMapTest, public ::testing::WithParamInterface<int16_t> {
protected:
    LightTempleMonsters() : OuterMapTest(GetParam()) {}
    // True for map 37 only. The one expectation that depends on it is the spawn place of types 12
    // and 13; the other expected numbers are shared by the three maps.
    bool Simple() const { return GetParam() == 37; }
};

// One expected row, keyed by the type number t. Hit points and think range are the values at
// difficulty 1; a row for a guard holds the place used by maps 34 and 35.
struct TypeCase {
    int t;
    const char *name, *key, *key2, *weapon;
    int16_t drawStyle, spawnX, spawnY, floating;
    std::array<int16_t, 5> sizes;
    float knockback;
    int16_t levelOffset, thinkRange, statBonus, element;
    int16_t exp;
    int32_t money, bonus;
    int16_t blink, evade, counter;
    std::array<int32_t, 5> base;  // into Strength, Magic, Dexterity, Defence, BaseHp
    std::array<int16_t, 5> growth;
    std::array<float, 7> rates;
    std::array<int16_t, 5> resists;
    // Stored from index 0 while the table counts drops from 1, so entry d of the table is compared
    // with drops[d - 1]. Class 0 marks an entry without a drop.
    std::array<std::array<int16_t, 3>, 5> drops;  // entries 1 to 5: class, number, chance
};

// Value sets that several rows share, so a change to one of them moves the expectation of every
// row that names it. Bd, for example, serves the rows of types 3 to 8, 12, 13, 18 and 19.
constexpr std::array<int16_t, 5> A = {44, 28, 64, 12, 14}, Bd = {64, 35, 80, 25, 22}, C = {44, 28, 144, 32, 24},
                                 D = {64, 35, 120, 25, 22}, E = {44, 35, 64, 12, 40}, F = {120, 35, 80, 80, 35},
                                 G = {120, 35, 80, 60, 25};
constexpr std::array<float, 7> kOnes = {1, 1, 1, 1, 1, 1, 1};
constexpr std::array<float, 7> kBone = {1, 1, 1, 1, 1, 0.75f, 1.25f}, kLightBone = {1, 1, 1, 1, 1, 0.5f, 1.5f};
constexpr std::array<float, 7> kLich = {1, 1, 1.5f, 1, 1, 1, 1};
constexpr std::array<int16_t, 5> kNone = {0, 0, 0, 0, 0}, kAll = {100, 100, 100, 100, 100};
constexpr std::array<int16_t, 5> kJg = {25, 25, 25, 25, 50}, kSg = {40, 20, 25, 33, 50}, kFg = {40, 15, 25, 40, 50},
                                 kLg = {25, 50, 25, 20, 50}, kUg = {10, 20, 25, 20, 50};
using Dr = std::array<std::array<int16_t, 3>, 5>;
// A trailing or inner {} becomes {0, 0, 0}, which the drop checks read as an entry the build has
// to leave with class 0 and number 0.
constexpr Dr kJellyDrops = {{{16, 1, 100}, {16, 2, 5}, {15, 3, 5}, {2, 2, 40}, {}}};
constexpr Dr kSekDrops = {{{15, 1, 500}, {}, {14, 10, 500}, {16, 18, 50}, {}}};

// Spawn places of 12 and 13 are the floors'; the simple temple's are
// checked apart. Think ranges and hit points at difficulty 1.
// clang-format off
const TypeCase kTypes[] = {
    {1, "スカイジェリー", "zjfh", "zjfk", "W000", 0, 1001, 0, 0, A, 1, -3, 100, 25, 0, 2, 20, 2, 2, 0, 0, {18, 10, 10, 15, 180}, kJg, kOnes, kNone, kJellyDrops},
    {2, "アイスジェリー", "zjfh", "zjfj", "W000", 0, 1001, 0, 0, A, 1, -3, 100, 20, 0, 2, 20, 3, 2, 0, 0, {6, 15, 15, 15, 180}, kJg, kOnes, kNone, kJellyDrops},
    {3, "スカルファイター", "zskl", "zskl", "WK02", 1, 1000, 0, 0, Bd, 1, 3, 100, 33, 0, 5, 50, 5, 0, 20, 0, {20, 15, 10, 20, 330}, kFg, kBone, kNone, {{{15, 1, 50}, {5, 2, 25}, {5, 5, 12}, {16, 6, 40}, {}}}},
    {4, "スカルファイター", "zskl", "zskl", "WK14", 1, 1000, 0, 0, Bd, 1, 3, 100, 33, 5, 5, 70, 6, 1, 10, 0, {18, 12, 10, 18, 300}, kSg, kLightBone, kNone, {{{5, 14, 50}, {4, 4, 20}, {4, 14, 25}, {13, 5, 12}, {}}}},
    {5, "スカルランサー", "zsll", "zsll", "WS06", 1, 1000, 0, 0, Bd, 1, 3, 100, 33, 0, 5, 50, 5, 0, 20, 0, {22, 13, 10, 17, 330}, kSg, kBone, kNone, {{{1, 5, 23}, {15, 1, 50}, {1, 6, 20}, {16, 6, 40}, {}}}},
    {6, "スカルランサー", "zsll", "zsll", "WS11", 1, 1000, 0, 0, Bd, 1, 3, 100, 33, 5, 5, 70, 6, 1, 10, 0, {20, 10, 10, 15, 280}, kSg, kLightBone, kNone, {{{1, 1, 50}, {}, {1, 11, 35}, {13, 5, 12}, {}}}},
    {7, "スカルソルジャー", "zssl", "zssl", "WA04", 1, 1000, 0, 0, Bd, 0.9f, 3, 100, 30, 0, 6, 60, 5, 0, 20, 0, {22, 13, 10, 20, 330}, kSg, kLightBone, kNone, {{{3, 1, 40}, {2, 6, 37}, {3, 4, 22}, {2, 7, 5}, {}}}},
    {8, "スカルソルジャー", "zssl", "zssl", "WA14b", 1, 1000, 0, 0, Bd, 0.85f, 3, 100, 30, 5, 6, 60, 6, 1, 50, 0, {20, 10, 10, 18, 270}, kSg, kLightBone, kNone, {{{3, 2, 50}, {13, 5, 12}, {3, 14, 35}, {2, 6, 25}, {}}}},
    {9, "リッチ", "zlic", "zlic", "WB000", 0, 1000, 0, 0, C, 1.1f, 3, 100, 27, 5, 6, 70, 6, 0, 0, 0, {15, 28, 10, 15, 350}, kLg, kLich, kNone, {{{14, 4, 40}, {13, 5, 12}, {2, 14, 40}, {6, 12, 23}, {6, 13, 23}}}},
    {10, "アーマーリッチ", "zlic", "zlic", "WB000", 0, 1000, 0, 0, C, 1.1f, 3, 100, 25, 5, 7, 100, 7, 2, 0, 0, {15, 28, 10, 15, 290}, kLg, kLich, kNone, {{{14, 4, 40}, {6, 11, 23}, {16, 6, 50}, {2, 14, 40}, {6, 13, 23}}}},
    {12, "スカルファイター", "zskl", "zskl", "WK14", 1, 800, 270, 0, Bd, 1, 3, 100, 33, 5, 5, 70, 6, 1, 10, 0, {18, 12, 10, 18, 320}, kSg, kLightBone, kNone, {{{5, 14, 50}, {4, 4, 40}, {4, 14, 25}, {13, 5, 12}, {}}}},
    {13, "スカルソルジャー", "zssl", "zssl", "WA14b", 1, 500, 270, 0, Bd, 0.85f, 5, 100, 30, 5, 6, 60, 6, 1, 50, 0, {20, 10, 10, 18, 320}, kSg, kLightBone, kNone, {{{3, 2, 50}, {13, 5, 12}, {3, 14, 35}, {2, 7, 5}, {}}}},
    {14, "ウィルオーウィスプ", "zwil", "zwil", "WB01", 0, 1000, 0, 50, D, 1, 3, 100, 35, 0, 30, 600, 30, 0, 30, 0, {15, 40, 15, 30, 350}, {30, 15, 20, 30, 50}, {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 1.5f}, kAll, {{{1, 1, 50}, {}, {3, 16, 30}, {1, 4, 50}, {}}}},
    {15, "グリフォン", "zgri", "zgri", "W000", 0, 1001, 0, 0, E, 0.5f, 5, 100, 20, 3, 10, 150, 10, 1, 0, 0, {25, 15, 15, 23, 440}, kJg, kOnes, kNone, {{{}, {}, {8, 11, 40}, {16, 9, 20}, {4, 9, 20}}}},
    {16, "ワイバーン", "zwyv", "zwyv", "WB00", 0, 600, 380, 70, F, 0.5f, 5, 70, 30, 3, 14, 200, 14, 2, 0, 0, {20, 15, 40, 25, 500}, kFg, {1, 1, 1, 0.5f, 1.5f, 1, 1}, kAll, {{{}, {}, {8, 11, 30}, {7, 11, 30}, {8, 7, 30}}}},
    {18, "セクメト", "zsek", "zsek", "WA07", 1, 1000, 0, 0, Bd, 0.7f, 5, 80, 35, 1, 25, 500, 25, 2, 0, 10, {25, 25, 10, 30, 600}, kFg, {1, 0.5f, 1, 1, 1, 1, 1}, {50, 100, 100, 0, 0}, kSekDrops},
    {19, "セクメトお供", "zsek", "zsek", "WA07", 1, 1000, 0, 0, Bd, 0.7f, 5, 80, 35, 1, 25, 500, 25, 1, 0, 10, {25, 25, 10, 30, 600}, kFg, {1, 0.5f, 1, 1, 1, 1, 1}, {50, 100, 100, 0, 0}, kSekDrops},
    {20, "ウジャト", "zvge", "zvge", "WH14", 1, 1000, 0, 10, C, 0.8f, 10, 100, 30, 5, 20, 300, 20, 2, 20, 0, {15, 35, 10, 34, 800}, kUg, {1, 1, 1, 1, 1, 0.5f, 1.25f}, {90, 75, 50, 0, 0}, {{{}, {}, {6, 14, 850}, {}, {}}}},
    {21, "セクメト武器", "zseb", "zseb", "WB00", 0, 1000, 280, 20, G, 0.25f, 1, 70, 25, 3, 3, 0, 3, 0, 0, 0, {35, 1, 50, 1, 1}, {0, 0, 0, 0, 0}, {1, 0.25f, 1.25f, 1, 1, 1, 1}, kAll, {{{1, 2, 200}, {3, 7, 20}, {4, 5, 20}, {1, 4, 20}, {}}}},
    {23, "シャドウリッチ", "zlic", "zlii", "WB000", 0, 1000, 0, 0, C, 1.1f, -3, 100, 33, 5, 8, 70, 8, 2, 0, 0, {15, 28, 10, 28, 450}, kLg, {1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {80, 80, 80, 80, 80}, {{{14, 4, 500}, {14, 7, 30}, {14, 5, 23}, {14, 8, 12}, {6, 13, 23}}}},
    {24, "ウジャト", "zvge", "zvge", "WH14", 1, 640, 265, 10, C, 0.8f, 5, 100, 30, 5, 20, 300, 20, 2, 15, 0, {15, 38, 10, 34, 800}, kUg, {1, 1, 1, 1, 1, 0.5f, 1.25f}, {90, 75, 50, 0, 0}, {{{16, 18, 50}, {14, 9, 22}, {6, 14, 15}, {2, 17, 10}, {}}}},
};
// clang-format on

TEST_P(LightTempleMonsters, TypesAreTheirRowsOverThePreviousMapsValues) {
    // Filling the table with recognisable old values first makes a field that the build fails to
    // write show up as a mismatch, where a zeroed table could pass by luck.
    MonsterTypes.fill(outertest::Leftover());
    // Without this flag the build leaves types 23 and 24 alone, and their two rows at the end of
    // kTypes would meet the old values.
    hensu::StoryFlags[73] = 1;
    Build();
    // kTypes has no rows for 11, 17 and 22: the first two are not written by the build and the
    // pedestal only in part. The next test covers them.
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        // The table gives the guards 800,270 and 500,270. On map 37 both are expected at 1000,0
        // instead, so the row is copied and its place replaced before the comparison.
        const bool guard = c.t == 12 || c.t == 13;
        TypeCase row = c;
        if (guard && Simple()) {
            row.spawnX = 1000;
            row.spawnY = 0;
        }
        templetest::ExpectTypeRow(row);
        // entries the rows leave out drop nothing: the build emptied their class
        for (int d = 1; d <= 5; ++d) {
            SCOPED_TRACE(d);
            EXPECT_EQ(m.DropClass[d], c.drops[d - 1][0]);
            // An entry with class 0 must also have number 0, whatever the map before had stored
            // there.
            EXPECT_EQ(m.DropNumber[d], c.drops[d - 1][0] ? c.drops[d - 1][1] : 0);
            // The chance of an empty entry is compared for drop 1 only. Type 15 shows both sides:
            // its empty drop 1 must have chance 0, while for its empty drop 2 only class and
            // number are checked and the chance is left open.
            if (c.drops[d - 1][0] != 0 || d == 1) {
                EXPECT_EQ(m.DropChance[d], c.drops[d - 1][2]);
            }
        }
    }
}

// The pedestal gets only its names, body and place; types 11 and 17 keep
// the earlier map's. All three are scaled with the rest.
TEST_P(LightTempleMonsters, PedestalAndTheTypesNotWrittenKeepTheirOtherFields) {
    MonsterTypes.fill(outertest::Leftover());
    // Difficulty 2 multiplies hit points by 1.2 and leaves think ranges as they are. The
    // pedestal's 1000 can therefore be read directly, while the old 700 hit points come out as
    // 840.
    ConfigFile::Difficulty = 2;
    Build();
    const modMAP::MonsterType& pedestal = MonsterTypes[22];
    EXPECT_EQ(pedestal.Name, "台座");
    EXPECT_EQ(pedestal.Key, "non");
    EXPECT_EQ(pedestal.Key2, "non");
    EXPECT_EQ(pedestal.WeaponKey, "W000");
    EXPECT_EQ(pedestal.DrawStyle, 0);
    // Sizes is read from index 1 to 5; index 0 is not compared.
    EXPECT_EQ((std::array<int16_t, 5>{pedestal.Sizes[1], pedestal.Sizes[2], pedestal.Sizes[3], pedestal.Sizes[4],
                                      pedestal.Sizes[5]}),
              (std::array<int16_t, 5>{100, 20, 1000, 100, 85}));
    EXPECT_EQ(pedestal.SpawnX, 0);
    EXPECT_EQ(pedestal.SpawnY, 0);
    EXPECT_EQ(pedestal.LevelOffset, 1);
    EXPECT_EQ(pedestal.ThinkRange, 1000);
    EXPECT_EQ(pedestal.KnockbackResist, 1.0f);
    EXPECT_EQ(pedestal.ExpBase, 0);
    EXPECT_EQ(pedestal.MoneyBase, 0);
    EXPECT_EQ(pedestal.BonusBase, 0);
    // 7 is the number the old values carry in this field, so finding it again proves that the
    // build did not touch it. The same holds for Blink and Resist below.
    EXPECT_EQ(pedestal.Floating, 7) << "not written";
    EXPECT_EQ(pedestal.Blink, 7);
    EXPECT_EQ(pedestal.Resist[1], 7);
    // These types keep the old hit points, yet the scaling still runs over them: 700 * 1.2 = 840.
    for (int t : {11, 17, 22}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(MonsterTypes[t].BaseHp, 840) << "not written, scaled";
        EXPECT_EQ(MonsterTypes[t].DropClass[1], 0) << "drop 1 emptied";
        // Drop 1 loses its class on all three types, but its chance is cleared only up to type 20.
        // Types 11 and 17 therefore show 0, and type 22 still has the old 7.
        EXPECT_EQ(MonsterTypes[t].DropChance[1], t <= 20 ? 0 : 7);
    }
    EXPECT_EQ(MonsterTypes[11].Name, "old");
    EXPECT_EQ(MonsterTypes[17].Counter, 7);
}

// The flag decides two things at once: whether types 23 and 24 are written, and whether the
// scaling ends at type 22 or at type 24.
TEST_P(LightTempleMonsters, LateStoryWritesTypes23And24AndScalesUpToThem) {
    for (int16_t flag : {0, 1}) {
        SCOPED_TRACE(flag);
        // Refilled on each pass, since the pass with flag 0 has already scaled the entries up to
        // 22 and the next build would start from those results.
        MonsterTypes.fill(outertest::Leftover());
        hensu::StoryFlags[73] = flag;
        // Difficulty 0 changes both scaled fields, hit points by 0.8 and think range by 1.4, so a
        // scaled entry cannot be mistaken for an untouched one.
        ConfigFile::Difficulty = 0;
        Build();
        EXPECT_EQ(MonsterTypes[22].ThinkRange, 1400) << "the pedestal is always the last but two";
        EXPECT_EQ(MonsterTypes[23].Name, flag ? "シャドウリッチ" : "old");
        // With the flag, type 24 is written with 800 and scaled to 800 * 0.8 = 640. Without it the
        // old 700 stays, because the scaling stops before this type.
        EXPECT_EQ(MonsterTypes[24].BaseHp, flag ? 640 : 700);
        EXPECT_EQ(MonsterTypes[24].ThinkRange, flag ? 140 : 70);
        EXPECT_EQ(MonsterTypes[25].BaseHp, 700) << "beyond the last type";
    }
}

TEST_P(LightTempleMonsters, LancersCounterAboveLevelThirty) {
    // The two levels on either side of the limit: 30 still gives counter 0, 31 gives 18. The rows
    // of types 5 and 6 in kTypes hold the value for the lower levels.
    for (int16_t level : {30, 31}) {
        LeaderLevel(level);
        Build();
        for (int t : {5, 6}) EXPECT_EQ(MonsterTypes[t].Counter, level > 30 ? 18 : 0) << t << " at " << level;
        // Type 7 directly follows the lancers and must stay at 0 for both levels, which catches a
        // range that runs one type too far.
        EXPECT_EQ(MonsterTypes[7].Counter, 0);
    }
}

// Expected hit points and think range of type t after a build at the given difficulty.
struct ScaleCase {
    int16_t difficulty;
    int t;
    int32_t hp;
    int16_t think;
};
// The factors follow from the rows of kTypes. At difficulty 0 type 9 goes from 350 to 280 (0.8)
// and from 100 to 140 (1.4); at 4 type 20 goes from 800 to 1200 (1.5) and from 100 to 80 (0.8).
// Type 21 pins the rounding: 1 * 1.5 must give 2, not 1.
const ScaleCase kScales[] = {
    {0, 9, 280, 140}, {0, 1, 144, 140}, {0, 16, 400, 98}, {2, 16, 600, 70}, {4, 21, 2, 56}, {4, 20, 1200, 80},
};

// The table needs no refill between cases, because the build writes these types afresh before
// scaling them and the factors cannot pile up.
TEST_P(LightTempleMonsters, DifficultyScalesHitPointsAndThinkRange) {
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " type " << c.t);
        ConfigFile::Difficulty = c.difficulty;
        Build();
        EXPECT_EQ(MonsterTypes[c.t].BaseHp, c.hp);
        EXPECT_EQ(MonsterTypes[c.t].ThinkRange, c.think);
    }
}

// A type no roster writes is scaled again at every build: map 35 is built
// at every fall, so the product grows until it meets its field's limit and
// stays there.
TEST_P(LightTempleMonsters, UnwrittenTypeCompoundsUpToItsFieldsLimit) {
    // At difficulty 4 the first build gives about 1.61 billion, which still fits. The second would
    // pass 2147483647 and has to stop there, and the remaining three must not move it.
    MonsterTypes[11].BaseHp = INT32_MAX / 2;
    // The five builds at 0.8 first bring this down to about 6550. The five at 1.4 then pass 25000
    // on the fourth and would reach about 35200 on the fifth, so the limit of 32767 is met only by
    // the last build.
    MonsterTypes[11].ThinkRange = 20000;
    ConfigFile::Difficulty = 4;
    for (int i = 0; i < 5; ++i) Build();
    EXPECT_EQ(MonsterTypes[11].BaseHp, INT32_MAX);
    ConfigFile::Difficulty = 0;
    for (int i = 0; i < 5; ++i) Build();
    EXPECT_EQ(MonsterTypes[11].ThinkRange, INT16_MAX);
    // The builds at difficulty 0 multiply the capped hit points by 0.8 again, so the value is no
    // longer the limit here; a wrapped product would show as a negative number.
    EXPECT_GT(MonsterTypes[11].BaseHp, 0) << "held, never wrapped";
}

// The generated suffix, such as Map34, must be unique and hold only letters, digits and
// underscores, as GoogleTest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(BothShapes, LightTempleMonsters, ::testing::Values(int16_t{34}, int16_t{35}, int16_t{37}),
                         [](const ::testing::TestParamInfo<int16_t>& p) { return "Map" + std::to_string(p.param); });

}  // namespace
