/*
 * Fills one monster type through the setters and checks that each argument reaches its own field
 * and nothing else changes. The types are a global table, so the fixture resets the game state
 * before and after the test.
 */
#include <gtest/gtest.h>

#include "field/modMAP.h"
#include "gamedata/hensu.h"

namespace {

using namespace modMAP;

class MonsterTypeSetters : public ::testing::Test {
protected:
    void SetUp() override { hensu::ResetGameState(); }
    void TearDown() override { hensu::ResetGameState(); }
};

TEST_F(MonsterTypeSetters, ArgumentsLandInTheirFields) {
    SetMonsterBaseStats(7, 10, 20, 30, 40, 500);
    SetMonsterGrowth(7, 1, 2, 3, 4, -5);
    SetMonsterResists(7, 11, 12, 13, 14, 15);
    SetMonsterElementRates(7, 0.5f, 1.0f, 1.5f, 2.0f, 0.0f, 1.25f, 3.0f);
    // The second argument is the drop entry: only entries 2 and 5 are written, so the others must
    // stay 0 below.
    SetMonsterDrop(7, 2, 16, 10, 30);
    SetMonsterDrop(7, 5, 8, 1, 999);

    const MonsterType& m = MonsterTypes[7];
    EXPECT_EQ(m.Strength, 10);
    EXPECT_EQ(m.Magic, 20);
    EXPECT_EQ(m.Dexterity, 30);
    EXPECT_EQ(m.Defence, 40);
    EXPECT_EQ(m.BaseHp, 500);
    EXPECT_EQ(m.StrengthGrowth, 1);
    EXPECT_EQ(m.MagicGrowth, 2);
    EXPECT_EQ(m.DexterityGrowth, 3);
    EXPECT_EQ(m.DefenceGrowth, 4);
    EXPECT_EQ(m.HpGrowth, -5);  // widened with its sign
    // The five resists go to entries 1 to 5 and leave entry 0 alone, whereas the seven element
    // rates start at entry 0.
    EXPECT_EQ(m.Resist, (std::array<int16_t, 6>{0, 11, 12, 13, 14, 15}));
    EXPECT_EQ(m.ElementRate, (std::array<float, 7>{0.5f, 1.0f, 1.5f, 2.0f, 0.0f, 1.25f, 3.0f}));
    EXPECT_EQ(m.DropClass, (std::array<int16_t, 6>{0, 0, 16, 0, 0, 8}));
    EXPECT_EQ(m.DropNumber, (std::array<int16_t, 6>{0, 0, 10, 0, 0, 1}));
    EXPECT_EQ(m.DropChance, (std::array<int16_t, 6>{0, 0, 30, 0, 0, 999}));

    EXPECT_EQ(m.Name, "");  // the setters write only their own fields
    // The neighbouring types would show a write that is off by one.
    EXPECT_EQ(MonsterTypes[6].Strength, 0);
    EXPECT_EQ(MonsterTypes[8].DropClass[2], 0);
}

}  // namespace
