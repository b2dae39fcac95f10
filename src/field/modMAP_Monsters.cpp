// The monster types of the current map and their setters.
#include "field/modMAP.h"
#include "platform/Basic.h"

namespace modMAP {

// Fills the table of monster types, one slot per type number. SetMonsterRow unpacks a whole
// MonsterRow and hands rates, resists, base stats, growth and drops to the narrower setters, which
// can also be called alone to change one group. They all reach the slot through TypeAt, so a bad
// type number raises a subscript error. No setter clears a slot first: what a call does not write
// stays as it was.
std::array<MonsterType, kMonsterTypeCount> MonsterTypes;

namespace {

// Type 0 is a valid slot. The check comes before the array access because operator[] does not test
// the index itself.
MonsterType& TypeAt(int16_t t) {
    if (t < 0 || t >= kMonsterTypeCount) vb::RaiseError(vb::ErrSubscript);
    return MonsterTypes[t];
}

}  // namespace

void SetMonsterElementRates(int16_t t, float rate0, float rate1, float rate2, float rate3, float rate4,
                            float rate5, float rate6) {
    TypeAt(t).ElementRate = {rate0, rate1, rate2, rate3, rate4, rate5, rate6};
}

void SetMonsterResists(int16_t t, int16_t resist1, int16_t resist2, int16_t resist3, int16_t resist4,
                       int16_t resist5) {
    MonsterType& m = TypeAt(t);
    // The resists are numbered from 1; Resist[0] is not written.
    m.Resist[1] = resist1;
    m.Resist[2] = resist2;
    m.Resist[3] = resist3;
    m.Resist[4] = resist4;
    m.Resist[5] = resist5;
}

void SetMonsterBaseStats(int16_t t, int16_t strength, int16_t magic, int16_t dexterity, int16_t defence,
                         int16_t hp) {
    MonsterType& m = TypeAt(t);
    m.Strength = strength;
    m.Magic = magic;
    m.Dexterity = dexterity;
    m.Defence = defence;
    m.BaseHp = hp;
}

void SetMonsterGrowth(int16_t t, int16_t strengthGrowth, int16_t magicGrowth, int16_t dexterityGrowth,
                      int16_t defenceGrowth, int16_t hpGrowth) {
    MonsterType& m = TypeAt(t);
    m.StrengthGrowth = strengthGrowth;
    m.MagicGrowth = magicGrowth;
    m.DexterityGrowth = dexterityGrowth;
    m.DefenceGrowth = defenceGrowth;
    m.HpGrowth = hpGrowth;
}

void SetMonsterDrop(int16_t t, int16_t n, int16_t itemClass, int16_t number, int16_t chance) {
    MonsterType& m = TypeAt(t);
    // The one check on DropClass also stands for DropNumber and DropChance, which take the same n.
    if (n < 0 || n >= static_cast<int>(m.DropClass.size())) vb::RaiseError(vb::ErrSubscript);
    m.DropClass[n] = itemClass;
    m.DropNumber[n] = number;
    m.DropChance[n] = chance;
}

void SetMonsterRow(int16_t t, const MonsterRow& row) {
    MonsterType& m = TypeAt(t);
    m.Name = row.name;
    m.Key = row.key;
    m.Key2 = row.key2;
    m.WeaponKey = row.weaponKey;
    m.DrawStyle = row.drawStyle;
    // Sizes counts from 1, the row's array from 0: sizes[0] goes to Sizes[1], sizes[5] to
    // Sizes[6].
    for (int i = 1; i <= 6; ++i) m.Sizes[i] = row.sizes[i - 1];
    m.SpawnX = row.spawnX;
    m.SpawnY = row.spawnY;
    m.ThinkRange = row.thinkRange;
    m.KnockbackResist = row.knockbackResist;
    m.LevelOffset = row.levelOffset;
    m.StatBonus = row.statBonus;
    m.ExpBase = row.expBase;
    m.MoneyBase = row.moneyBase;
    m.BonusBase = row.bonusBase;
    // Without the flag the type keeps the DefaultElement it already had.
    if (row.writesDefaultElement) m.DefaultElement = row.defaultElement;
    m.Blink = row.blink;
    m.Evade = row.evade;
    m.Counter = row.counter;
    m.Floating = row.floating;
    const auto& e = row.elementRates;
    SetMonsterElementRates(t, e[0], e[1], e[2], e[3], e[4], e[5], e[6]);
    const auto& r = row.resists;
    SetMonsterResists(t, r[0], r[1], r[2], r[3], r[4]);
    const auto& b = row.base;
    SetMonsterBaseStats(t, b[0], b[1], b[2], b[3], b[4]);
    const auto& g = row.growth;
    SetMonsterGrowth(t, g[0], g[1], g[2], g[3], g[4]);
    for (int16_t n = 1; n <= 5; ++n) {
        const MonsterDropRow& d = row.drops[static_cast<size_t>(n - 1)];
        // Class 0 marks an unused drop; its slot is skipped, not emptied. drops[0] goes to drop 1,
        // drops[4] to drop 5.
        if (d.itemClass != 0) SetMonsterDrop(t, n, d.itemClass, d.number, d.chance);
    }
}

}  // namespace modMAP
