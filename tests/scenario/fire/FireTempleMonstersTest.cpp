// The fire temple's monster table: each type against its row over what an
// earlier map left, the pedestal's plain fields, the late types by flag 73,
// the lancers' counter by the leader's level, and the difficulty's scaling,
// the unwritten types compounding only up to their fields' limits.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "scenario/common/TempleMonsterFixture.h"
#include "scenario/fire/dataMAP_HI.h"

namespace {

using modMAP::MonsterTypes;

// Each test starts from the same state: game state reset, difficulty 1, character 1 leading and a
// monster table full of old values. The builder under test, SetMapMonsters, reads all of these, so
// a test changes its inputs first and calls the builder afterwards.
class FireTempleMonsters : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        // The difficulty lives outside the fixture, and DifficultyScaling leaves it at 4. Without
        // this copy, put back in TearDown, later tests in the same program would run with scaled
        // monsters.
        savedDifficulty = ConfigFile::Difficulty;
        // Difficulty 1 is the unscaled setting, so the numbers in kTypes can be compared as they
        // stand: type 18 has 800 HP here, but 640 at difficulty 0.
        ConfigFile::Difficulty = 1;
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        // Recognisable old values, such as the name "old" and 700 HP, show which fields the
        // builder leaves alone. A table of zeros would hide a field that is never written but
        // expected to be 0.
        MonsterTypes.fill(templetest::Leftover());
    }
    void TearDown() override {
        ConfigFile::Difficulty = savedDifficulty;
        hensu::ResetGameState();
    }
    int16_t savedDifficulty = 0;
};

// One expected row, compared by ExpectTypeRow after a build at difficulty 1. t is the index into
// MonsterTypes, not the position in kTypes, because the table has gaps: 13, 15, 16, 19 and 20 are
// never written, and 22 has its own test.
struct TypeCase {
    int t;
    const char *name, *key, *key2, *weapon;
    int16_t drawStyle, spawnX, spawnY, floating;
    std::array<int16_t, 5> sizes;
    float knockback;
    int16_t levelOffset, thinkRange;
    std::array<int32_t, 5> base;  // magic attack, power, critical, magic defence, HP
    std::array<int16_t, 5> growth;
    int16_t statBonus;
    std::array<int32_t, 3> rewards;  // exp, money, bonus
    int16_t element;
    float rate1, rate2;
    int16_t resist1, blink, evade, counter;
    // Entries 1 and 4 of the five drop entries, with the chance as the last number. Type 7's {0,
    // 0, 7} is an entry the builder skips: two cleared values, then the old chance of 7. Entries
    // 2, 3 and 5 have no column and are spot-checked in the test.
    std::array<int16_t, 3> drop1, drop4;
};

// clang-format off
const TypeCase kTypes[] = {
    {1, "アイアンジェリー", "zjfh", "zjfi", "W000", 0, 1001, 0, 0, {44, 28, 64, 12, 14}, 1.0f, -3, 100, {15, 18, 15, 21, 100}, {25, 25, 25, 25, 50}, 33, {3, 25, 4}, 0, 1, 1, 0, 2, 0, 0, {16, 1, 100}, {2, 2, 40}},
    {2, "ポイゾンジェリー", "zjfh", "zjfh", "W000", 0, 1001, 0, 0, {44, 28, 64, 12, 14}, 1.0f, -3, 100, {20, 15, 15, 15, 150}, {25, 25, 25, 25, 50}, 33, {3, 25, 3}, 0, 1, 1, 0, 0, 0, 0, {16, 1, 100}, {2, 2, 40}},
    {3, "スカルファイター", "zskl", "zskl", "WK02", 1, 1000, 0, 0, {64, 35, 80, 25, 22}, 1.0f, -1, 100, {20, 15, 10, 20, 260}, {40, 15, 25, 40, 50}, 33, {5, 50, 5}, 0, 0.5f, 1.5f, 0, 0, 20, 0, {15, 1, 50}, {16, 6, 40}},
    {4, "スカルファイター", "zskl", "zskl", "WK10", 1, 1000, 0, 0, {64, 35, 80, 25, 22}, 1.0f, -1, 100, {18, 12, 10, 18, 220}, {40, 20, 25, 33, 50}, 33, {5, 70, 6}, 1, 0.5f, 1.5f, 0, 1, 10, 0, {5, 10, 30}, {4, 3, 30}},
    {5, "スカルランサー", "zsll", "zsll", "WS05", 1, 1000, 0, 0, {64, 35, 80, 25, 22}, 1.0f, -1, 100, {22, 13, 10, 17, 260}, {40, 20, 25, 33, 50}, 33, {5, 50, 5}, 0, 0.5f, 1.5f, 0, 0, 20, 0, {1, 5, 23}, {16, 6, 40}},
    {6, "スカルランサー", "zsll", "zsll", "WS07", 1, 1000, 0, 0, {64, 35, 80, 25, 22}, 1.0f, -1, 100, {20, 10, 10, 15, 220}, {40, 20, 25, 33, 50}, 33, {5, 70, 6}, 1, 0.5f, 1.5f, 0, 1, 10, 0, {1, 1, 50}, {13, 1, 20}},
    {7, "スカルソルジャー", "zssl", "zssl", "WA04", 1, 1000, 0, 0, {64, 35, 80, 25, 22}, 0.9f, -1, 100, {22, 13, 10, 20, 260}, {40, 20, 25, 33, 50}, 30, {6, 60, 5}, 0, 0.5f, 1.5f, 0, 0, 20, 0, {3, 1, 40}, {0, 0, 7}},  // entry 4 unwritten: its chance is the earlier map's
    {8, "スカルソルジャー", "zssl", "zssl", "WA10", 1, 1000, 0, 0, {64, 35, 80, 25, 22}, 0.85f, -1, 100, {20, 10, 10, 18, 220}, {40, 20, 25, 33, 50}, 30, {6, 60, 6}, 1, 0.5f, 1.5f, 0, 1, 50, 0, {3, 2, 50}, {2, 6, 25}},
    {9, "リッチ", "zlic", "zlif", "WB000", 0, 1000, 0, 0, {44, 28, 144, 32, 24}, 1.1f, -3, 100, {15, 28, 10, 15, 250}, {25, 50, 25, 20, 50}, 33, {6, 70, 6}, 1, 1, 1.5f, 0, 0, 0, 0, {14, 4, 40}, {6, 12, 23}},
    {10, "アーマーリッチ", "zlic", "zlif", "WB000", 0, 1000, 0, 0, {44, 28, 144, 32, 24}, 1.1f, -3, 100, {15, 28, 10, 15, 240}, {25, 50, 25, 20, 50}, 33, {7, 100, 7}, 1, 1, 1.5f, 0, 2, 0, 0, {14, 4, 40}, {2, 10, 40}},
    {11, "ファイアホース", "zseab", "zseab", "W000", 0, 1001, 0, 50, {64, 48, 64, 32, 24}, 1.0f, -1, 100, {15, 30, 10, 12, 250}, {20, 25, 20, 25, 25}, 28, {3, 30, 3}, 1, 0.5f, 1.5f, 0, 0, 0, 0, {15, 1, 40}, {16, 7, 23}},
    {12, "ヘルハウンド", "zhel", "zhel", "W102", 0, 999, 0, 0, {64, 35, 80, 25, 22}, 0.8f, -1, 70, {20, 15, 10, 20, 250}, {40, 15, 25, 40, 50}, 33, {7, 50, 7}, 0, 0.5f, 1.5f, 0, 0, 0, 0, {7, 9, 25}, {16, 9, 20}},
    {14, "サラマンダー", "zwyv", "zwyb", "WB00", 0, 900, 250, 45, {120, 35, 80, 80, 35}, 0.25f, 5, 70, {30, 8, 20, 28, 300}, {40, 15, 25, 40, 50}, 25, {12, 250, 12}, 0, 0.25f, 1.5f, 100, 2, 0, 0, {0, 0, 0}, {8, 9, 18}},
    {17, "サラマンダーお供", "zwyv", "zwyb", "WB00", 0, 900, 250, 45, {120, 35, 80, 80, 35}, 0.25f, 5, 70, {22, 15, 20, 20, 200}, {40, 20, 25, 40, 50}, 25, {9, 250, 9}, 1, 0.25f, 1.5f, 100, 2, 0, 0, {0, 0, 0}, {8, 9, 18}},
    {18, "セクメト", "zsek", "zsek", "WA07", 1, 1000, 0, 0, {64, 35, 80, 25, 22}, 0.7f, 10, 80, {25, 25, 10, 30, 800}, {40, 15, 25, 40, 50}, 25, {25, 500, 25}, 1, 0.5f, 1, 50, 2, 0, 10, {15, 1, 500}, {14, 10, 950}},
    {21, "セクメト武器", "zseb", "zseb", "WB00", 0, 1000, 280, 20, {120, 35, 80, 60, 25}, 0.25f, 1, 70, {35, 1, 50, 1, 1}, {0, 0, 0, 0, 0}, 25, {3, 0, 3}, 0, 0.25f, 1.25f, 100, 0, 0, 0, {1, 2, 200}, {1, 4, 20}},
    {23, "シャドウリッチ", "zlic", "zlii", "WB000", 0, 1000, 0, 0, {44, 28, 144, 32, 24}, 1.1f, -3, 100, {15, 28, 10, 28, 450}, {25, 50, 25, 20, 50}, 33, {8, 70, 8}, 5, 0.5f, 0.5f, 80, 2, 0, 0, {14, 4, 500}, {14, 8, 12}},
    {24, "セクメト", "zsek", "zsek", "WA07", 1, 550, 250, 0, {64, 35, 80, 25, 22}, 0.7f, 5, 80, {35, 25, 10, 30, 600}, {40, 15, 25, 40, 50}, 35, {25, 500, 25}, 1, 0.5f, 1, 50, 2, 0, 10, {16, 18, 50}, {1, 13, 10}},
};
// clang-format on

TEST_F(FireTempleMonsters, TypesAreTheirRowsOverAnEarlierMapsValues) {
    // Types 23 and 24 are written only when this flag is above 0; without it their two rows would
    // be compared with the old values.
    hensu::StoryFlags[73] = 1;
    // This must run before the build, or it would wipe the drops just written. The chance is left
    // out on purpose, which is why type 7's entry 4 still expects 7.
    for (int t = 0; t <= 25; ++t)
        for (int e = 1; e <= 5; ++e) MonsterTypes[t].DropClass[e] = MonsterTypes[t].DropNumber[e] = 0;  // as a build clears them
    dataMAP_HI::SetMapMonsters();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        templetest::ExpectTypeRow(c);
    }
    // the guardian drops only from entries 1 and 4; the shadow lich from all five
    for (int e : {2, 3, 5}) EXPECT_EQ(MonsterTypes[18].DropClass[e], 0) << e;
    EXPECT_EQ(MonsterTypes[23].DropChance[5], 23);
    // The row holds only the first resistance, 50 for this type, so the second is checked here.
    EXPECT_EQ(MonsterTypes[18].Resist[2], 100);
    EXPECT_EQ(MonsterTypes[23].ElementRate[6], 0.5f);
}

// The pedestal writes its names, sizes and plain fields only.
TEST_F(FireTempleMonsters, ThePedestalKeepsWhatItDoesNotWrite) {
    dataMAP_HI::SetMapMonsters();
    templetest::ExpectPedestalOverLeftover({100, 20, 1001, 100, 85});
    const modMAP::MonsterType& p = MonsterTypes[22];
    // 7 is the old value. Types with a row get a StatBonus of their own, such as 33, so a 7 here
    // shows that the builder passed this field by.
    EXPECT_EQ(p.Strength, 7);
    EXPECT_EQ(p.StatBonus, 7);
}

// The flag counts only when positive: 1 and 5 bring the late types, 0 and -1 do not. The lancers,
// types 5 and 6, get counter 18 at level 31 and none at 30. The last case, flag 5 at level 30,
// shows that the flag alone does not give the counter.
TEST_F(FireTempleMonsters, LateTypesByFlag73AndLancersByLevel) {
    struct Case {
        int16_t flag73, level;
        bool late;
        int16_t counter;
    };
    for (const Case& c : {Case{0, 30, false, 0}, Case{1, 31, true, 18}, Case{-1, 19, false, 0}, Case{5, 30, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag73 << " level " << c.level);
        // Refilled for each case because the second one writes types 23 and 24. Without this, the
        // third case, with flag -1, would still find their new names and HP instead of "old" and
        // 700.
        MonsterTypes.fill(templetest::Leftover());
        hensu::StoryFlags[73] = c.flag73;
        // Entry 1 is the leader's, since SetUp makes character 1 lead.
        FILESYSTEM::CastTable[1].Level = c.level;
        dataMAP_HI::SetMapMonsters();
        EXPECT_EQ(MonsterTypes[23].Name, c.late ? "シャドウリッチ" : "old");
        EXPECT_EQ(MonsterTypes[24].BaseHp, c.late ? 600 : 700);
        EXPECT_EQ(MonsterTypes[5].Counter, c.counter);
        EXPECT_EQ(MonsterTypes[6].Counter, c.counter);
        // Type 7 is the neighbour that must not share the lancers' rule: it stays at 0 even at
        // level 31.
        EXPECT_EQ(MonsterTypes[7].Counter, 0);
    }
}

// From difficulty 0 to 4, HP is multiplied by 0.8, 1, 1.2, 1.3 and 1.5, and the think range by
// 1.4, 1, 1, 0.8 and 0.8. So 800 HP becomes 640 or 1200, and a range of 70 becomes 98 or 56.
TEST_F(FireTempleMonsters, DifficultyScaling) {
    struct Case {
        int16_t difficulty;
        int32_t guardianHp, type10Hp, type11Hp, missileHp, jellyHp;
        int16_t type12Think, pedestalThink, salamanderThink;
    };
    const Case cases[] = {
        {0, 640, 192, 200, 1, 80, 98, 1400, 98},   {1, 800, 240, 250, 1, 100, 70, 1000, 70},
        {2, 960, 288, 300, 1, 120, 70, 1000, 70},   {3, 1040, 312, 325, 1, 130, 56, 800, 56},
        {4, 1200, 360, 375, 2, 150, 56, 800, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // A fresh table for each row, so that no scaled value from the row before can carry over
        // into the types this build does not write.
        MonsterTypes.fill(templetest::Leftover());
        ConfigFile::Difficulty = c.difficulty;
        dataMAP_HI::SetMapMonsters();
        EXPECT_EQ(MonsterTypes[18].BaseHp, c.guardianHp);
        EXPECT_EQ(MonsterTypes[10].BaseHp, c.type10Hp);
        EXPECT_EQ(MonsterTypes[11].BaseHp, c.type11Hp);
        // The missile's single hit point pins the rounding to nearest: 0.8 gives 1 and 1.5 gives
        // 2, where cutting off the fraction would give 0 and 1.
        EXPECT_EQ(MonsterTypes[21].BaseHp, c.missileHp);
        EXPECT_EQ(MonsterTypes[1].BaseHp, c.jellyHp);
        EXPECT_EQ(MonsterTypes[12].ThinkRange, c.type12Think);
        EXPECT_EQ(MonsterTypes[22].ThinkRange, c.pedestalThink);
        EXPECT_EQ(MonsterTypes[14].ThinkRange, c.salamanderThink);
        // Scaling the old 700 would show as 560 at difficulty 0 and 1050 at difficulty 4.
        EXPECT_EQ(MonsterTypes[24].BaseHp, 700) << "not scaled while flag 73 is 0";
        EXPECT_EQ(MonsterTypes[25].BaseHp, 700);
    }
}

// Types 13, 15, 16, 19 and 20 are not written, so each build scales them
// again: the values compound, but stay within their fields.
TEST_F(FireTempleMonsters, UnwrittenTypesCompoundWithinTheirFields) {
    // The helper gets the builder itself, so that it can run it repeatedly. The list must match
    // the gaps in kTypes: a type that gains a row there has to leave this list.
    templetest::ExpectUnwrittenTypesCompound(dataMAP_HI::SetMapMonsters, {13, 15, 16, 19, 20}, 18);
}

}  // namespace
