// The four pet monster types, as rows.
#include <array>

#include "combat/SenM.h"
#include "field/modMAP.h"

namespace SenM {

namespace {

using modMAP::MonsterRow;

// All four: the same sizes, think range, knock-back and rewards, no weapon
// picture, spawned away from the leader, stat bonus 20, element 0, all
// element rates 1, no resistances, no flinch armour, evasion or counter.
constexpr std::array<int16_t, 6> kSizes = {64, 48, 64, 32, 24, 64};

// zinu, znek, ztyo, zhit
constexpr MonsterRow kPets[] = {
    {.name = "イヌッポイー", .key = "zinu", .key2 = "zinu", .sizes = kSizes, .levelOffset = -3, .thinkRange = 100,
     .expBase = 3, .moneyBase = 50, .bonusBase = 3, .base = {23, 15, 15, 15, 200}, .growth = {50, 25, 25, 33, 50},
     .drops = {{{7, 2, 30}, {7, 3, 10}, {6, 6, 10}}}},
    {.name = "ネコッポイー", .key = "znek", .key2 = "znek", .sizes = kSizes, .levelOffset = -1, .thinkRange = 100,
     .expBase = 3, .moneyBase = 50, .bonusBase = 3, .base = {22, 15, 30, 15, 200}, .growth = {40, 25, 50, 33, 50},
     .drops = {{{8, 1, 30}, {8, 2, 20}, {2, 3, 10}}}},
    {.name = "チョウッポイー", .key = "ztyo", .key2 = "ztyo", .sizes = kSizes, .levelOffset = -1, .thinkRange = 100,
     .expBase = 3, .moneyBase = 50, .bonusBase = 3, .base = {15, 25, 20, 12, 150}, .growth = {33, 50, 25, 25, 50},
     .drops = {{{6, 10, 30}, {14, 1, 25}, {3, 3, 10}, {14, 3, 10}}}, .floating = 50},
    {.name = "ヒツジッポイー", .key = "zhit", .key2 = "zhit", .sizes = kSizes, .levelOffset = -1, .thinkRange = 100,
     .expBase = 3, .moneyBase = 50, .bonusBase = 3, .base = {20, 17, 10, 20, 200}, .growth = {40, 25, 25, 50, 50},
     .drops = {{{8, 1, 30}, {8, 2, 20}, {16, 10, 10}, {2, 4, 10}}}},
};

}  // namespace

void SetZinuType(int16_t type) { modMAP::SetMonsterRow(type, kPets[0]); }
void SetZnekType(int16_t type) { modMAP::SetMonsterRow(type, kPets[1]); }
void SetZtyoType(int16_t type) { modMAP::SetMonsterRow(type, kPets[2]); }
void SetZhitType(int16_t type) { modMAP::SetMonsterRow(type, kPets[3]); }

}  // namespace SenM
