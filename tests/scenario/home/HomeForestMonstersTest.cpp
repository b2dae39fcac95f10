// The home forest's monster table read back type by type, over a table that
// another map filled before: what each row writes, what it leaves, the drops,
// and the difficulty's scaling, also of the values that no row writes.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "support/Headless.h"

namespace {

using modMAP::MonsterType;
using modMAP::MonsterTypes;

// What a previous map left in every type: a value in every field.
MonsterType Leftover() {
    // The numbers are nonzero so that a field the build clears or writes can be told from one it
    // leaves alone. Hit points of 700 and a think range of 70 are also the start values behind the
    // scaled results expected for type 10.
    MonsterType m;
    m.Name = m.Key = m.Key2 = "old";
    m.Sizes.fill(9);
    m.FacingRule = 7;
    m.WeaponKey = "Wold";
    m.DrawStyle = 7;
    m.SpawnX = m.SpawnY = 7;
    m.ThinkRange = 70;
    m.KnockbackResist = 7.5f;
    m.Strength = m.Defence = m.Magic = m.Dexterity = 7;
    m.BaseHp = 700;
    m.StatBonus = 7;
    m.StrengthGrowth = m.DefenceGrowth = m.MagicGrowth = m.DexterityGrowth = 7;
    m.HpGrowth = 7;
    m.LevelOffset = m.ExpBase = 7;
    m.MoneyBase = m.BonusBase = 7;
    m.DefaultElement = 6;
    m.DropClass.fill(7);
    m.DropNumber.fill(7);
    m.DropChance.fill(7);
    m.ElementRate.fill(0.5f);
    m.Resist.fill(7);
    m.Blink = m.Evade = m.Counter = m.Floating = 7;
    return m;
}

// The leftover after the build's clearing of the drops: the class and number
// of every drop of types 0 to 25, then all of drop 1 of types 1 to 20.
MonsterType ClearedLeftover(int t) {
    // The expected state of type t before its own row is applied. Index 0 of the drop arrays is
    // not cleared. Type 12 ends with chance 0 for drop 1 and 7 for drops 2 to 5, type 21 keeps
    // chance 7 for all five, and type 26 keeps its drops whole.
    MonsterType m = Leftover();
    if (t <= 25)
        for (int d = 1; d <= 5; ++d) m.DropClass[d] = m.DropNumber[d] = 0;
    if (t >= 1 && t <= 20) m.DropChance[1] = 0;
    return m;
}

// Each test starts from a table full of leftovers, at difficulty 1 and with a fixed random draw.
// Tests that need another difficulty set it before Build, since the scaling happens within the
// build.
class HomeForestMonsters : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        savedDifficulty = ConfigFile::Difficulty;
        ConfigFile::Difficulty = 1;  // factors 1
        vb::SetRndHook([] { return 0.25f; });
        // Refilling here isolates the tests from each other, because TearDown does not restore the
        // monster table.
        MonsterTypes.fill(Leftover());
    }
    void TearDown() override {
        vb::SetRndHook({});
        ConfigFile::Difficulty = savedDifficulty;
        hensu::ResetGameState();
    }
    static void Build() { modMAP::BuildMapByNumber(1); }

    // As a member, the folder is created before SetUp and removed after TearDown, so it exists for
    // every build of a test.
    testsupport::ScratchFolder folder;  // the map-state file is read from here
    int16_t savedDifficulty = 0;
};

// One drop a row writes: n is the drop's position, counted from 1 as in the table's own arrays,
// followed by class, number and chance.
struct Drop {
    int16_t n, itemClass, number, chance;
};
// The expected row of a fighting type. The arrays here count from 0, while Sizes in the table is
// used from 1, so sizes[0] is compared with Sizes[1].
struct FighterCase {
    int t;
    std::string name, key, key2;
    std::array<int16_t, 6> sizes;
    float knockback;
    int16_t levelOffset, think, exp;
    int32_t money, bonus;
    int16_t evade, floating;
    // False for type 24 alone, whose element must stay at the leftover 6.
    bool writesDefaultElement;
    // The dummy's 25000 hit points fit 16 bits here because they are the unscaled value; at
    // difficulty 4 they become 37500, which the difficulty test holds in 32 bits.
    std::array<int16_t, 5> base, growth;  // magic attack, power, critical rate, magic defence, HP
    std::vector<Drop> drops;
};

// Shared by types 1 to 4 and the training dummy, type 24; kForest below holds the growths of types
// 5 to 9 and 11.
const std::array<int16_t, 6> kPet = {64, 48, 64, 32, 24, 64};
const std::array<int16_t, 5> kForest = {25, 25, 25, 25, 50};

// Drops that a row does not list are still expected to be cleared, but their chance may survive.
// Type 8 lists drop 1 only, so drops 2 to 5 have class and number 0 and still chance 7.
const FighterCase kFighters[] = {
    {1, "イヌッポイー", "zinu", "zinu", kPet, 1.0f, -3, 100, 3, 50, 3, 0, 0, true, {23, 15, 15, 15, 200},
     {50, 25, 25, 33, 50}, {{1, 7, 2, 30}, {2, 7, 3, 10}, {3, 6, 6, 10}}},
    {2, "チョウッポイー", "ztyo", "ztyo", kPet, 1.0f, -1, 100, 3, 50, 3, 0, 50, true, {15, 25, 20, 12, 150},
     {33, 50, 25, 25, 50}, {{1, 6, 10, 30}, {2, 14, 1, 25}, {3, 3, 3, 10}, {4, 14, 3, 10}}},
    {3, "ネコッポイー", "znek", "znek", kPet, 1.0f, -1, 100, 3, 50, 3, 0, 0, true, {22, 15, 30, 15, 200},
     {40, 25, 50, 33, 50}, {{1, 8, 1, 30}, {2, 8, 2, 20}, {3, 2, 3, 10}}},
    {4, "ヒツジッポイー", "zhit", "zhit", kPet, 1.0f, -1, 100, 3, 50, 3, 0, 0, true, {20, 17, 10, 20, 200},
     {40, 25, 25, 50, 50}, {{1, 8, 1, 30}, {2, 8, 2, 20}, {3, 16, 10, 10}, {4, 2, 4, 10}}},
    {5, "ブラッドジェリー", "zjfh", "zjfi", {44, 28, 64, 12, 14, 64}, 1.0f, -3, 100, 2, 20, 2, 0, 0, true,
     {15, 10, 10, 18, 100}, kForest, {{1, 16, 1, 100}, {2, 16, 2, 5}, {3, 15, 1, 5}, {4, 2, 2, 40}}},
    {6, "アント", "zant", "zant", {44, 28, 44, 32, 24, 44}, 1.0f, -3, 100, 2, 20, 2, 0, 0, true,
     {15, 15, 10, 16, 150}, kForest, {{1, 7, 1, 30}, {2, 7, 2, 10}, {3, 16, 3, 30}}},
    {7, "アント", "zant", "zanb", {44, 28, 44, 32, 24, 44}, 1.0f, -3, 100, 3, 30, 3, 0, 0, true,
     {18, 16, 15, 18, 100}, kForest, {{1, 7, 1, 50}, {2, 7, 2, 15}, {3, 16, 3, 40}}},
    {8, "モスキート", "zmos", "zmos", {32, 28, 64, 12, 14, 64}, 1.0f, -3, 100, 3, 20, 2, 0, 0, true,
     {12, 10, 10, 12, 150}, kForest, {{1, 15, 1, 30}}},
    {9, "ホッパー", "zhop", "zhop", {44, 28, 44, 32, 24, 44}, 1.0f, -3, 100, 3, 30, 3, 15, 0, true,
     {15, 14, 15, 13, 150}, kForest, {{1, 15, 1, 40}, {2, 1, 2, 50}}},
    {11, "サボテン玉", "zsac", "zsab", {44, 28, 64, 12, 14, 64}, 0.5f, 3, 100, 1, 1, 0, 0, 5, true,
     {10, 10, 10, 18, 100}, kForest, {}},
    {24, "練習場イヌッポイー", "zinu", "zinu", kPet, 1.0f, -3, 500, 3, 30, 3, 0, 0, false, {1, 1, 1, 15, 25000},
     {1, 1, 1, 50, 50}, {}},
};

// The pets, the forest's monsters, the cactus ball and the training dummy:
// every field written as their rows say, the stats by position (magic attack
// into Strength, power into Magic, critical rate into Dexterity, magic
// defence into Defence), and nothing else.
TEST_F(HomeForestMonsters, FightingTypesAreTheirRowsOverThePreviousMapsValues) {
    Build();
    for (const FighterCase& c : kFighters) {
        SCOPED_TRACE(c.t);
        // The expectation starts from the cleared leftover and is overwritten field by field, so
        // whatever is not set below must have kept its old value, such as FacingRule 7 and
        // Sizes[0] 9.
        MonsterType e = ClearedLeftover(c.t);
        e.Name = c.name;
        e.Key = c.key;
        e.Key2 = c.key2;
        e.WeaponKey = "W000";
        e.DrawStyle = 0;
        for (int i = 1; i <= 6; ++i) e.Sizes[i] = c.sizes[i - 1];
        e.SpawnX = 1001;
        e.SpawnY = 0;
        e.ThinkRange = c.think;
        e.KnockbackResist = c.knockback;
        e.LevelOffset = c.levelOffset;
        e.StatBonus = 20;
        e.ExpBase = c.exp;
        e.MoneyBase = c.money;
        e.BonusBase = c.bonus;
        if (c.writesDefaultElement) e.DefaultElement = 0;
        e.Blink = 0;
        e.Evade = c.evade;
        e.Counter = 0;
        e.Floating = c.floating;
        // Every element rate is written, index 0 included, whereas Resist is written from 1 to 5
        // and keeps its leftover 7 at index 0.
        e.ElementRate.fill(1.0f);
        for (int i = 1; i <= 5; ++i) e.Resist[i] = 0;
        // The row's order differs from the order of the fields, so a swap is easy to make. For
        // type 2, with {15, 25, 20, 12, 150}, Magic is 25, Dexterity 20 and Defence 12. The
        // growths follow the same order.
        e.Strength = c.base[0];
        e.Magic = c.base[1];
        e.Dexterity = c.base[2];
        e.Defence = c.base[3];
        e.BaseHp = c.base[4];
        e.StrengthGrowth = c.growth[0];
        e.MagicGrowth = c.growth[1];
        e.DexterityGrowth = c.growth[2];
        e.DefenceGrowth = c.growth[3];
        e.HpGrowth = c.growth[4];
        for (const Drop& d : c.drops) {
            e.DropClass[d.n] = d.itemClass;
            e.DropNumber[d.n] = d.number;
            e.DropChance[d.n] = d.chance;
        }
        const MonsterType& m = MonsterTypes[c.t];
        // These single checks print the differing values on failure; the comparison of the whole
        // record covers the other fields but can only say that something differs.
        EXPECT_EQ(m.Name, e.Name);
        EXPECT_EQ(m.Strength, e.Strength);
        EXPECT_EQ(m.BaseHp, e.BaseHp);
        EXPECT_EQ(m.DropClass, e.DropClass);
        EXPECT_EQ(m.DropChance, e.DropChance);
        EXPECT_TRUE(m == e) << "another field differs";
    }
    EXPECT_EQ(MonsterTypes[24].DefaultElement, 6) << "the training dummy keeps the previous element";
    EXPECT_EQ(MonsterTypes[5].FacingRule, 7) << "no row writes FacingRule";
}

// The expected row of a person or object. The flag object selects which further fields are
// written, and floating counts only when it is false.
struct PersonCase {
    int t;
    std::string name, key, key2;
    std::array<int16_t, 6> sizes;
    std::string weapon;
    // Compared with DrawStyle; it is 1 for type 21 and 0 for the others.
    int16_t layer;
    bool object;
    int16_t floating;
};

using FILESYSTEM::PersonName;
const std::array<int16_t, 6> kPerson = {30, 24, 44, 30, 20, 224};
const PersonCase kPeople[] = {
    {12, std::string(PersonName[7]), "pam", "pam", {44, 28, 44, 32, 20, 224}, "W000", 0, false, 0},
    {13, std::string(PersonName[6]), "plas", "pam", {44, 28, 44, 25, 20, 224}, "W000", 0, false, 0},
    {14, std::string(PersonName[1]), "ptia", "pam", kPerson, "W000", 0, false, 0},
    {15, std::string(PersonName[2]), "pmor", "pam", kPerson, "W000", 0, false, 0},
    {16, std::string(PersonName[4]), "pliv", "pam", kPerson, "W000", 0, false, 0},
    {17, std::string(PersonName[3]), "pcro", "pam", kPerson, "W000", 0, false, 0},
    {18, "6神殿クリア後集合", "pab", "pab", kPerson, "W000", 0, false, 0},
    {19, std::string(PersonName[8]), "pmit", "pam", kPerson, "W000", 0, false, 0},
    {20, std::string(PersonName[5]), "pril", "pam", kPerson, "W000", 0, false, 0},
    {21, std::string(PersonName[4]), "liv", "figlive", kPerson, "WT01", 1, false, 0},
    {22, std::string(PersonName[10]), "pric", "pam", kPerson, "W000", 0, false, 0},
    {23, "看板", "non", "non", {44, 28, 44, 30, 20, 44}, "W000", 0, true, 0},
    {25, "ナビ用ダミー", "non", "non", {44, 28, 44, 1, 1, 10}, "W000", 0, true, 0},
    {26, std::string(PersonName[9]), "pels", "pam", {30, 24, 44, 30, 35, 224}, "W000", 0, false, 20},
};

// The people and objects get only the fields of their rows; type 10 gets
// nothing (its values are scaled by 1 here).
TEST_F(HomeForestMonsters, PeopleAndObjectsGetOnlyTheirRowsFieldsAndTypeTenNothing) {
    Build();
    for (const PersonCase& c : kPeople) {
        SCOPED_TRACE(c.t);
        MonsterType e = ClearedLeftover(c.t);
        e.Name = c.name;
        e.Key = c.key;
        e.Key2 = c.key2;
        for (int i = 1; i <= 6; ++i) e.Sizes[i] = c.sizes[i - 1];
        e.WeaponKey = c.weapon;
        e.DrawStyle = c.layer;
        // The two groups leave different leftovers. People keep ThinkRange 70 and their old
        // experience and money, while objects have those written but keep Blink and Floating at 7.
        if (c.object) {
            e.ExpBase = 0;
            e.MoneyBase = e.BonusBase = 0;
            e.SpawnX = e.SpawnY = 0;
            e.KnockbackResist = 1.0f;
            e.LevelOffset = 1;
            e.ThinkRange = 1000;
        } else {
            e.Blink = 0;
            e.Floating = c.floating;
        }
        const MonsterType& m = MonsterTypes[c.t];
        // The expected names are copied from PersonName, so an empty entry there could match an
        // empty name in the table and pass the next check unnoticed.
        EXPECT_FALSE(m.Name.empty());
        EXPECT_EQ(m.Name, e.Name);
        EXPECT_EQ(m.Key2, e.Key2);
        EXPECT_EQ(m.ThinkRange, e.ThinkRange);
        EXPECT_TRUE(m == e) << "another field differs";
    }
    EXPECT_TRUE(MonsterTypes[10] == ClearedLeftover(10));
    EXPECT_TRUE(MonsterTypes[27] == Leftover()) << "beyond the map's types and the drops' clearing";
    EXPECT_TRUE(MonsterTypes[0] == ClearedLeftover(0));
}

// HP factors 0.8, 1, 1.2, 1.3, 1.5 and think factors 1.4, 1, 1, 0.8, 0.8, in
// single precision, rounded to the nearest (ties to even).
TEST_F(HomeForestMonsters, DifficultyScalesHitPointsAndThinkRanges) {
    // One difficulty with its scaled results. Type 10 has no row, so its values come from the
    // leftovers: at difficulty 0, 700 x 0.8 gives 560 and 70 x 1.4 gives 98.
    struct Case {
        int16_t difficulty;
        int32_t dummyHp, jellyHp, butterflyHp;
        int16_t jellyThink, dummyThink, signThink;
        int32_t typeTenHp;
        int16_t typeTenThink;
    };
    // At difficulty 3 the dummy's 25000 x 1.3 gives 32500, the jelly's think range 100 x 0.8 gives
    // 80, and the sign's 1000 x 0.8 gives 800.
    const Case cases[] = {
        {0, 20000, 80, 120, 140, 700, 1400, 560, 98},
        {1, 25000, 100, 150, 100, 500, 1000, 700, 70},
        {2, 30000, 120, 180, 100, 500, 1000, 840, 70},
        {3, 32500, 130, 195, 80, 400, 800, 910, 56},
        {4, 37500, 150, 225, 80, 400, 800, 1050, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // Without the refill, type 10 would be scaled from the row before: difficulty 1 would find
        // 560 hit points instead of 700.
        MonsterTypes.fill(Leftover());
        ConfigFile::Difficulty = c.difficulty;
        Build();
        EXPECT_EQ(MonsterTypes[24].BaseHp, c.dummyHp);
        EXPECT_EQ(MonsterTypes[5].BaseHp, c.jellyHp);
        EXPECT_EQ(MonsterTypes[2].BaseHp, c.butterflyHp);
        EXPECT_EQ(MonsterTypes[5].ThinkRange, c.jellyThink);
        EXPECT_EQ(MonsterTypes[24].ThinkRange, c.dummyThink);
        EXPECT_EQ(MonsterTypes[23].ThinkRange, c.signThink);
        EXPECT_EQ(MonsterTypes[10].BaseHp, c.typeTenHp);
        EXPECT_EQ(MonsterTypes[10].ThinkRange, c.typeTenThink);
        EXPECT_EQ(MonsterTypes[27].BaseHp, 700) << "type 27 is not scaled";
        EXPECT_EQ(MonsterTypes[0].ThinkRange, 70) << "nor type 0";
    }
}

TEST_F(HomeForestMonsters, TwoBuildsGiveTheMonsterRowsTheSameValues) {
    // Both factors differ from 1 here, 1.3 and 0.8, so a value scaled twice would show.
    ConfigFile::Difficulty = 3;
    Build();
    // This is a copy of the table, so the second build cannot change it.
    const auto first = MonsterTypes;
    Build();
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 24}) EXPECT_TRUE(MonsterTypes[t] == first[t]) << t;
    EXPECT_EQ(MonsterTypes[23].ThinkRange, 800) << "the sign's think range is written anew";
    // The sign's row writes no hit points, so the leftover 700 becomes 910 on the first build and
    // 1183 on the second.
    EXPECT_NE(MonsterTypes[23].BaseHp, first[23].BaseHp) << "its leftover hit points are not";
}

// A value that no row writes is scaled again on every build: it compounds,
// and stops at the end of its field.
TEST_F(HomeForestMonsters, LeftoverValuesCompoundPerBuildAndStopAtTheirFieldsLimits) {
    // One value followed over several builds: start is put into the table once, and builds lists
    // what must be read after each build in turn.
    struct Case {
        int t;
        bool hp;  // else the think range
        int16_t difficulty;
        int32_t start;
        std::vector<int32_t> builds;
    };
    // For type 23, 10 x 0.8 gives 8, then 6.4 rounds to 6, 4.8 to 5, and 5 gives 4. For type 10,
    // 20000 x 1.4 gives 28000, and the next 39200 is held at 32767, the end of a 16-bit field.
    const Case cases[] = {
        {12, true, 4, 3, {4, 6, 9, 14, 21}},  // 4.5 and 13.5 round to even
        {13, true, 4, 2000000000, {INT32_MAX, INT32_MAX}},
        {26, true, 3, -2000000000, {INT32_MIN, INT32_MIN}},
        {23, true, 0, 10, {8, 6, 5, 4}},
        {10, false, 0, 20000, {28000, 32767, 32767}},
        {19, false, 0, -30000, {-32768, -32768}},
        {25, false, 0, 30000, {1400, 1400}},  // written anew before each scaling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ConfigFile::Difficulty = c.difficulty;
        // The table is not refilled between cases, so builds of earlier cases have already scaled
        // this type. Writing the start value just before the case's own builds makes that
        // harmless, and each case uses a different type.
        if (c.hp) MonsterTypes[c.t].BaseHp = c.start;
        else MonsterTypes[c.t].ThinkRange = static_cast<int16_t>(c.start);
        // Nothing is reset between these builds, so each one scales the rounded result of the one
        // before: 3 x 1.5 is 4.5 and is stored as 4, and the next build gives 6.
        for (int32_t expected : c.builds) {
            Build();
            EXPECT_EQ(c.hp ? MonsterTypes[c.t].BaseHp : MonsterTypes[c.t].ThinkRange, expected);
        }
    }
}

}  // namespace
