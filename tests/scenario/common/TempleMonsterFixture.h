// What the temples' monster-table tests share: a monster type as another
// map left it, so a test sees which fields a temple's table writes and which
// it leaves; and the check of a built type against its row, which the outer
// maps' monster tests use too.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <initializer_list>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "field/modMAP.h"
#include "platform/ConfigFile.h"

namespace templetest {

// Every field a temple's table may write or leave holds 7 or "old", its hit
// points 700 and its think range 70.
inline modMAP::MonsterType Leftover() {
    modMAP::MonsterType m;
    m.Name = m.Key = m.Key2 = "old";
    m.ThinkRange = 70;
    m.BaseHp = 700;
    m.Strength = 7;
    m.LevelOffset = 7;
    m.MoneyBase = m.ExpBase = 7;
    m.Blink = m.Evade = m.Counter = m.Floating = m.StatBonus = m.DefaultElement = 7;
    m.DropClass.fill(7);
    m.DropNumber.fill(7);
    m.DropChance.fill(7);
    return m;
}

// Type c.t as built against its row (a temple's or an outer map's). A row
// holds the fields its table writes, under these names: name, key, key2,
// weapon, drawStyle, spawnX, spawnY, floating, sizes (from 1), knockback,
// levelOffset, thinkRange (or think), base (Strength, Magic, Dexterity,
// Defence, BaseHp) or hp alone, growth (the same five), statBonus, rewards
// (exp, money, bonus) or exp, money, bonus apart, element, rates (elements
// 0 to 6) or rate0 .. rate6, resists (from 1) or resist1 .. resist5, resist
// (all five alike), blink, evade, counter, drop1 .. drop5 (class, number,
// chance), dropClass (the classes of entries 1 to 5). What a row does not
// hold is left to the test.
template <class Row>
void ExpectTypeRow(const Row& c) {
    const modMAP::MonsterType& m = modMAP::MonsterTypes[static_cast<size_t>(c.t)];
    if constexpr (requires { c.name; }) {
        EXPECT_EQ(m.Name, c.name);
    }
    if constexpr (requires { c.key; }) {
        EXPECT_EQ(m.Key, c.key);
    }
    if constexpr (requires { c.key2; }) {
        EXPECT_EQ(m.Key2, c.key2);
    }
    if constexpr (requires { c.weapon; }) {
        EXPECT_EQ(m.WeaponKey, c.weapon);
    }
    if constexpr (requires { c.drawStyle; }) {
        EXPECT_EQ(m.DrawStyle, c.drawStyle);
    }
    if constexpr (requires { c.spawnX; }) {
        EXPECT_EQ(m.SpawnX, c.spawnX);
    }
    if constexpr (requires { c.spawnY; }) {
        EXPECT_EQ(m.SpawnY, c.spawnY);
    }
    if constexpr (requires { c.floating; }) {
        EXPECT_EQ(m.Floating, c.floating);
    }
    if constexpr (requires { c.sizes; }) {
        for (size_t i = 1; i <= c.sizes.size(); ++i) EXPECT_EQ(m.Sizes[i], c.sizes[i - 1]) << "size " << i;
    }
    if constexpr (requires { c.knockback; }) {
        EXPECT_EQ(m.KnockbackResist, c.knockback);
    }
    if constexpr (requires { c.levelOffset; }) {
        EXPECT_EQ(m.LevelOffset, c.levelOffset);
    }
    if constexpr (requires { c.thinkRange; }) {
        EXPECT_EQ(m.ThinkRange, c.thinkRange);
    }
    if constexpr (requires { c.think; }) {
        EXPECT_EQ(m.ThinkRange, c.think);
    }
    if constexpr (requires { c.base; }) {
        EXPECT_EQ((std::array<int32_t, 5>{m.Strength, m.Magic, m.Dexterity, m.Defence, m.BaseHp}),
                  (std::array<int32_t, 5>{c.base[0], c.base[1], c.base[2], c.base[3], c.base[4]}));
    }
    if constexpr (requires { c.hp; }) {
        EXPECT_EQ(m.BaseHp, c.hp);
    }
    if constexpr (requires { c.growth; }) {
        EXPECT_EQ((std::array<int32_t, 5>{m.StrengthGrowth, m.MagicGrowth, m.DexterityGrowth, m.DefenceGrowth,
                                          m.HpGrowth}),
                  (std::array<int32_t, 5>{c.growth[0], c.growth[1], c.growth[2], c.growth[3], c.growth[4]}));
    }
    if constexpr (requires { c.statBonus; }) {
        EXPECT_EQ(m.StatBonus, c.statBonus);
    }
    if constexpr (requires { c.rewards; }) {
        EXPECT_EQ((std::array<int32_t, 3>{m.ExpBase, m.MoneyBase, m.BonusBase}),
                  (std::array<int32_t, 3>{c.rewards[0], c.rewards[1], c.rewards[2]}));
    }
    if constexpr (requires { c.exp; }) {
        EXPECT_EQ(m.ExpBase, c.exp);
    }
    if constexpr (requires { c.money; }) {
        EXPECT_EQ(m.MoneyBase, c.money);
    }
    if constexpr (requires { c.bonus; }) {
        EXPECT_EQ(m.BonusBase, c.bonus);
    }
    if constexpr (requires { c.element; }) {
        EXPECT_EQ(m.DefaultElement, c.element);
    }
    if constexpr (requires { c.rates; }) {
        for (size_t e = 0; e < c.rates.size(); ++e) EXPECT_EQ(m.ElementRate[e], c.rates[e]) << "element " << e;
    }
    if constexpr (requires { c.rate0; }) {
        EXPECT_EQ(m.ElementRate[0], c.rate0);
    }
    if constexpr (requires { c.rate1; }) {
        EXPECT_EQ(m.ElementRate[1], c.rate1);
    }
    if constexpr (requires { c.rate2; }) {
        EXPECT_EQ(m.ElementRate[2], c.rate2);
    }
    if constexpr (requires { c.rate3; }) {
        EXPECT_EQ(m.ElementRate[3], c.rate3);
    }
    if constexpr (requires { c.rate4; }) {
        EXPECT_EQ(m.ElementRate[4], c.rate4);
    }
    if constexpr (requires { c.rate5; }) {
        EXPECT_EQ(m.ElementRate[5], c.rate5);
    }
    if constexpr (requires { c.rate6; }) {
        EXPECT_EQ(m.ElementRate[6], c.rate6);
    }
    if constexpr (requires { c.resists; }) {
        for (size_t r = 1; r <= c.resists.size(); ++r) EXPECT_EQ(m.Resist[r], c.resists[r - 1]) << "resist " << r;
    }
    if constexpr (requires { c.resist; }) {
        for (size_t r = 1; r <= 5; ++r) EXPECT_EQ(m.Resist[r], c.resist) << "resist " << r;
    }
    if constexpr (requires { c.resist1; }) {
        EXPECT_EQ(m.Resist[1], c.resist1);
    }
    if constexpr (requires { c.resist2; }) {
        EXPECT_EQ(m.Resist[2], c.resist2);
    }
    if constexpr (requires { c.resist3; }) {
        EXPECT_EQ(m.Resist[3], c.resist3);
    }
    if constexpr (requires { c.resist4; }) {
        EXPECT_EQ(m.Resist[4], c.resist4);
    }
    if constexpr (requires { c.resist5; }) {
        EXPECT_EQ(m.Resist[5], c.resist5);
    }
    if constexpr (requires { c.blink; }) {
        EXPECT_EQ(m.Blink, c.blink);
    }
    if constexpr (requires { c.evade; }) {
        EXPECT_EQ(m.Evade, c.evade);
    }
    if constexpr (requires { c.counter; }) {
        EXPECT_EQ(m.Counter, c.counter);
    }
    auto drop = [&m](size_t e) {
        return std::array<int16_t, 3>{m.DropClass[e], m.DropNumber[e], m.DropChance[e]};
    };
    if constexpr (requires { c.drop1; }) {
        EXPECT_EQ(drop(1), c.drop1);
    }
    if constexpr (requires { c.drop2; }) {
        EXPECT_EQ(drop(2), c.drop2);
    }
    if constexpr (requires { c.drop3; }) {
        EXPECT_EQ(drop(3), c.drop3);
    }
    if constexpr (requires { c.drop4; }) {
        EXPECT_EQ(drop(4), c.drop4);
    }
    if constexpr (requires { c.dropClass; }) {
        for (size_t e = 1; e <= c.dropClass.size(); ++e) EXPECT_EQ(m.DropClass[e], c.dropClass[e - 1]) << "drop " << e;
    }
    if constexpr (requires { c.drop5; }) {
        EXPECT_EQ(drop(5), c.drop5);
    }
}

// The drop entries of type t a row lists: entry, class, number, chance; an
// entry of class 0 is empty and never dropped (its number and chance stay).
inline void ExpectDropEntries(int t, const std::vector<std::array<int16_t, 4>>& drops) {
    const modMAP::MonsterType& m = modMAP::MonsterTypes[static_cast<size_t>(t)];
    for (const auto& d : drops) {
        SCOPED_TRACE(d[0]);
        const auto e = static_cast<size_t>(d[0]);
        EXPECT_EQ(m.DropClass[e], d[1]);
        if (d[1] == 0) continue;
        EXPECT_EQ(m.DropNumber[e], d[2]);
        EXPECT_EQ(m.DropChance[e], d[3]);
    }
}

// The pedestal (type 22) as a temple's table writes it over a leftover type:
// its names, sizes and plain fields written, its fight left as it was.
inline void ExpectPedestalOverLeftover(const std::array<int16_t, 5>& sizes) {
    const modMAP::MonsterType& p = modMAP::MonsterTypes[22];
    EXPECT_EQ(p.Name, "台座");
    EXPECT_EQ(p.Key, "non");
    EXPECT_EQ(p.Key2, "non");
    EXPECT_EQ((std::array<int16_t, 5>{p.Sizes[1], p.Sizes[2], p.Sizes[3], p.Sizes[4], p.Sizes[5]}), sizes);
    EXPECT_EQ(p.SpawnX, 0);
    EXPECT_EQ(p.SpawnY, 0);
    EXPECT_EQ(p.LevelOffset, 1);
    EXPECT_EQ(p.ThinkRange, 1000);
    EXPECT_EQ(p.KnockbackResist, 1.0f);
    EXPECT_EQ(p.MoneyBase, 0);
    EXPECT_EQ(p.ExpBase, 0);
    EXPECT_EQ(p.Floating, 7);
    EXPECT_EQ(p.BaseHp, 700);
    EXPECT_EQ(p.Blink, 7);
}

// Types no row writes are scaled again at every build by `build`: three
// builds at difficulty 4 over leftover values compound them (hit points 700
// to 2,362, think range 70 to 36; the first drop cleared, the others kept)
// where the written type `written` (1,200 at difficulty 4) is scaled once;
// many more builds hold them at their fields' limits, never wrapped.
inline void ExpectUnwrittenTypesCompound(void (*build)(), std::initializer_list<int> types, int written) {
    modMAP::MonsterTypes.fill(Leftover());
    ConfigFile::Difficulty = 4;
    for (int i = 1; i <= 3; ++i) build();
    for (int t : types) {
        SCOPED_TRACE(t);
        const modMAP::MonsterType& m = modMAP::MonsterTypes[static_cast<size_t>(t)];
        EXPECT_EQ(m.BaseHp, 2362) << "700 x 1.5 three times, the last tie to even";
        EXPECT_EQ(m.ThinkRange, 36) << "70 x 0.8 three times, each rounded";
        EXPECT_EQ(m.DropClass[1], 0);
        EXPECT_EQ(m.DropClass[2], 7);
    }
    EXPECT_EQ(modMAP::MonsterTypes[static_cast<size_t>(written)].BaseHp, 1200) << "a written type is scaled once";
    for (int t : types) {
        modMAP::MonsterTypes[static_cast<size_t>(t)].BaseHp = INT32_MAX - 5;
        modMAP::MonsterTypes[static_cast<size_t>(t)].ThinkRange = INT16_MAX - 5;
    }
    ConfigFile::Difficulty = 0;  // think range x 1.4
    for (int i = 1; i <= 40; ++i) build();
    ConfigFile::Difficulty = 4;  // hit points x 1.5
    for (int i = 1; i <= 40; ++i) build();
    for (int t : types) {
        SCOPED_TRACE(t);
        const modMAP::MonsterType& m = modMAP::MonsterTypes[static_cast<size_t>(t)];
        EXPECT_EQ(m.BaseHp, INT32_MAX);
        EXPECT_GT(m.ThinkRange, 0);
        EXPECT_LE(m.ThinkRange, INT16_MAX);
    }
}

}  // namespace templetest
