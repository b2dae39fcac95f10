// The four pet monster types, as rows.
#include <array>
#include <string_view>

#include "combat/SenM.h"
#include "field/modMAP.h"
#include "platform/Basic.h"

namespace SenM {

namespace {

struct Stats {
    int16_t magicAttack, power, critRate, magicDefence, hp;  // the setters' order
};
struct Drop {
    int16_t itemClass = 0, number = 0, chance = 0;  // class 0: the entry is not written
};

struct PetRow {
    std::string_view name;
    std::string_view key;  // also the sprite key
    Stats base;
    Stats growth;
    int16_t levelOffset;
    int16_t floating;
    std::array<Drop, 4> drops;  // entries 1 to 4
};

// Shared by all four pets: weapon, sizes, spawn rules, think range,
// knock-back, bonus, rewards, element and the armour, evasion and counter.
constexpr std::string_view kWeaponKey = "W000";
constexpr std::array<int16_t, 6> kSizes = {64, 48, 64, 32, 24, 64};
constexpr int16_t kSpawnX = 1001, kSpawnY = 0;
constexpr int16_t kThinkRange = 100;
constexpr float kKnockbackResist = 1.0f;
constexpr int16_t kStatBonus = 20;
constexpr int16_t kExpBase = 3;
constexpr int32_t kMoneyBase = 50, kBonusBase = 3;

// zinu, znek, ztyo, zhit
constexpr PetRow kPets[] = {
    // name, key; base magic attack, power, critical rate, magic defence, HP; the growths of the same;
    // level offset, hover height; drops 1 to 4 (class, number, chance per mille)
    {"イヌッポイー", "zinu", {23, 15, 15, 15, 200}, {50, 25, 25, 33, 50}, -3, 0,
     {{{7, 2, 30}, {7, 3, 10}, {6, 6, 10}}}},
    {"ネコッポイー", "znek", {22, 15, 30, 15, 200}, {40, 25, 50, 33, 50}, -1, 0,
     {{{8, 1, 30}, {8, 2, 20}, {2, 3, 10}}}},
    {"チョウッポイー", "ztyo", {15, 25, 20, 12, 150}, {33, 50, 25, 25, 50}, -1, 50,
     {{{6, 10, 30}, {14, 1, 25}, {3, 3, 10}, {14, 3, 10}}}},
    {"ヒツジッポイー", "zhit", {20, 17, 10, 20, 200}, {40, 25, 25, 50, 50}, -1, 0,
     {{{8, 1, 30}, {8, 2, 20}, {16, 10, 10}, {2, 4, 10}}}},
};

void SetPetType(const PetRow& p, int16_t t) {
    if (t < 0 || t >= modMAP::kMonsterTypeCount) vb::RaiseError(vb::ErrSubscript);
    modMAP::MonsterType& m = modMAP::MonsterTypes[t];
    m.Name = p.name;
    m.Key = p.key;
    m.Key2 = p.key;
    m.WeaponKey = kWeaponKey;
    for (int i = 1; i <= 6; ++i) m.Sizes[i] = kSizes[i - 1];
    m.DrawStyle = 0;
    m.SpawnX = kSpawnX;
    m.SpawnY = kSpawnY;
    m.ThinkRange = kThinkRange;
    m.KnockbackResist = kKnockbackResist;
    modMAP::SetMonsterBaseStats(t, p.base.magicAttack, p.base.power, p.base.critRate, p.base.magicDefence,
                                p.base.hp);
    modMAP::SetMonsterGrowth(t, p.growth.magicAttack, p.growth.power, p.growth.critRate, p.growth.magicDefence,
                             p.growth.hp);
    m.StatBonus = kStatBonus;
    m.LevelOffset = p.levelOffset;
    m.ExpBase = kExpBase;
    m.MoneyBase = kMoneyBase;
    m.BonusBase = kBonusBase;
    m.DefaultElement = 0;
    modMAP::SetMonsterElementRates(t, 1, 1, 1, 1, 1, 1, 1);
    modMAP::SetMonsterResists(t, 0, 0, 0, 0, 0);
    m.Blink = 0;
    m.Evade = 0;
    m.Counter = 0;
    m.Floating = p.floating;
    for (int16_t n = 1; n <= 4; ++n) {
        const Drop& d = p.drops[static_cast<size_t>(n - 1)];
        if (d.itemClass != 0) modMAP::SetMonsterDrop(t, n, d.itemClass, d.number, d.chance);
    }
}

}  // namespace

void SetZinuType(int16_t type) { SetPetType(kPets[0], type); }
void SetZnekType(int16_t type) { SetPetType(kPets[1], type); }
void SetZtyoType(int16_t type) { SetPetType(kPets[2], type); }
void SetZhitType(int16_t type) { SetPetType(kPets[3], type); }

}  // namespace SenM
