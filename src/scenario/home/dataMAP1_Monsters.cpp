// The home forest's monster table: the pets, the forest's monsters, the
// cactus ball, the training dummy, and the people and objects that its
// scenes and rooms place, as rows; then the difficulty's scaling of the
// shared frame.
#include <array>
#include <cstdint>
#include <string_view>

#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "scenario/common/MapFrame.h"
#include "scenario/home/dataMAP1.h"

namespace dataMAP1 {

namespace {

using FILESYSTEM::PersonName;
using Sizes = std::array<int16_t, 6>;  // the type's size words 1 to 6

// ---- the fighting types ----

struct FighterRow {
    int16_t type;
    modMAP::MonsterRow row;  // besides its defaults: all element rates 1, no resistances, no weapon
                             // picture, spawned away from the leader, stat bonus 20, element 0
};

constexpr int16_t kHighestType = 26;

constexpr std::array<int16_t, 5> kForestGrowth = {25, 25, 25, 25, 50};

constexpr FighterRow kFighters[] = {
    {5,
     {.name = "ブラッドジェリー", .key = "zjfh", .key2 = "zjfi", .sizes = {44, 28, 64, 12, 14, 64}, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 10, 10, 18, 100},
      .growth = kForestGrowth, .drops = {{{16, 1, 100}, {16, 2, 5}, {15, 1, 5}, {2, 2, 40}}}}},
    {6,
     {.name = "アント", .key = "zant", .key2 = "zant", .sizes = {44, 28, 44, 32, 24, 44}, .levelOffset = -3,
      .thinkRange = 100, .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {15, 15, 10, 16, 150},
      .growth = kForestGrowth, .drops = {{{7, 1, 30}, {7, 2, 10}, {16, 3, 30}}}}},
    {7,
     {.name = "アント", .key = "zant", .key2 = "zanb", .sizes = {44, 28, 44, 32, 24, 44}, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 30, .bonusBase = 3, .base = {18, 16, 15, 18, 100},
      .growth = kForestGrowth, .drops = {{{7, 1, 50}, {7, 2, 15}, {16, 3, 40}}}}},
    {8,
     {.name = "モスキート", .key = "zmos", .key2 = "zmos", .sizes = {32, 28, 64, 12, 14, 64}, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 20, .bonusBase = 2, .base = {12, 10, 10, 12, 150},
      .growth = kForestGrowth, .drops = {{{15, 1, 30}}}}},
    {9,
     {.name = "ホッパー", .key = "zhop", .key2 = "zhop", .sizes = {44, 28, 44, 32, 24, 44}, .levelOffset = -3,
      .thinkRange = 100, .expBase = 3, .moneyBase = 30, .bonusBase = 3, .base = {15, 14, 15, 13, 150},
      .growth = kForestGrowth, .drops = {{{15, 1, 40}, {1, 2, 50}}}, .evade = 15}},
    {11,
     {.name = "サボテン玉", .key = "zsac", .key2 = "zsab", .sizes = {44, 28, 64, 12, 14, 64}, .knockbackResist = 0.5f,
      .levelOffset = 3, .thinkRange = 100, .expBase = 1, .moneyBase = 1, .bonusBase = 0,
      .base = {10, 10, 10, 18, 100}, .growth = kForestGrowth, .floating = 5}},
    {24,
     {.name = "練習場イヌッポイー", .key = "zinu", .key2 = "zinu", .sizes = {64, 48, 64, 32, 24, 64},
      .levelOffset = -3, .thinkRange = 500, .expBase = 3, .moneyBase = 30, .bonusBase = 3,
      .base = {1, 1, 1, 15, 25000}, .growth = {1, 1, 1, 50, 50}, .writesDefaultElement = false}},
};

// ---- the people and objects ----

enum class Stands : int8_t {
    Person,  // also writes no flinch armour and its hover height
    Object,  // also writes no rewards, a random place, knock-back 1, level offset 1, think range 1000
};

struct PersonRow {
    int16_t type;
    std::string_view name, key, key2;
    Sizes sizes;
    std::string_view weaponKey;
    int16_t weaponLayer;
    Stands stands;
    int16_t floating;  // persons only
};

constexpr Sizes kPamSizes = {44, 28, 44, 32, 20, 224};
constexpr Sizes kLasSizes = {44, 28, 44, 25, 20, 224};
constexpr Sizes kPersonSizes = {30, 24, 44, 30, 20, 224};
using enum Stands;

constexpr PersonRow kPeople[] = {
    // type, name, key, sprite key, sizes, weapon picture, drawn as a layer, person or object, hover height
    {12, PersonName[FILESYSTEM::kPersonPam], "pam", "pam", kPamSizes, "W000", 0, Person, 0},
    {13, PersonName[6], "plas", "pam", kLasSizes, "W000", 0, Person, 0},  // las
    {14, PersonName[1], "ptia", "pam", kPersonSizes, "W000", 0, Person, 0},
    {15, PersonName[2], "pmor", "pam", kPersonSizes, "W000", 0, Person, 0},
    {16, PersonName[4], "pliv", "pam", kPersonSizes, "W000", 0, Person, 0},
    {17, PersonName[3], "pcro", "pam", kPersonSizes, "W000", 0, Person, 0},
    {18, "6神殿クリア後集合", "pab", "pab", kPersonSizes, "W000", 0, Person, 0},
    {19, PersonName[FILESYSTEM::kPersonMit], "pmit", "pam", kPersonSizes, "W000", 0, Person, 0},
    {20, PersonName[5], "pril", "pam", kPersonSizes, "W000", 0, Person, 0},
    {21, PersonName[4], "liv", "figlive", kPersonSizes, "WT01", 1, Person, 0},  // liv's figure in scenes
    {22, PersonName[FILESYSTEM::kPersonRilSeller], "pric", "pam", kPersonSizes, "W000", 0, Person, 0},
    {23, "看板", "non", "non", {44, 28, 44, 30, 20, 44}, "W000", 0, Object, 0},
    {25, "ナビ用ダミー", "non", "non", {44, 28, 44, 1, 1, 10}, "W000", 0, Object, 0},
    {26, PersonName[FILESYSTEM::kPersonEls], "pels", "pam", {30, 24, 44, 30, 35, 224}, "W000", 0, Person, 20},
};

void SetPerson(const PersonRow& r) {
    if (r.stands == Object) {
        MapFrame::SetEventActorType({r.type, r.name, r.key, r.key2, r.sizes});
        return;
    }
    MapFrame::PlacedActorRow placed{r.type, r.name, r.key, r.key2, r.sizes};
    placed.floating = r.floating;
    placed.weaponKey = r.weaponKey;
    placed.drawStyle = r.weaponLayer;
    MapFrame::SetPlacedActorType(placed);
}

}  // namespace

void SetMapMonsters() {
    MapFrame::ClearFirstDrops();
    MapFrame::SetPetTypes();
    // Types 5 to 26 in rising order, each from its table; 10 is in neither.
    for (int16_t t = 5; t <= kHighestType; ++t) {
        for (const FighterRow& r : kFighters)
            if (r.type == t) modMAP::SetMonsterRow(t, r.row);
        for (const PersonRow& r : kPeople)
            if (r.type == t) SetPerson(r);
    }
    MapFrame::ScaleByDifficulty(kHighestType);
}

}  // namespace dataMAP1
