// The ground temple built as tables: its monster table over the
// difficulties, flag 73 and the lancers' level bound; each floor's exits, its
// passages, the rooms reachable from its arrival points with the doors open,
// its stairs and pits through the leave table and back; the region lists
// with every choice drawn; the room builder over its exit values; keys by
// their flags and the first build's items once.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "scenario/temples/dataMAP_TI.h"
#include "support/Headless.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;

class GroundTempleMap : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        modMAP::ClearMapModuleReplacements();
        savedDifficulty = ConfigFile::Difficulty;
        ConfigFile::Difficulty = 1;
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        vb::SetRndHook([this] { return rnd ? rnd() : 0.25f; });
    }
    void TearDown() override {
        vb::SetRndHook({});
        modMAP::ClearMapModuleReplacements();
        ConfigFile::Difficulty = savedDifficulty;
        hensu::ResetGameState();
    }
    static const RoomRecord& Room(int x, int y) { return RoomGrid[x][y]; }
    static void LeaderLevel(int16_t level) { FILESYSTEM::CastTable[1].Level = level; }

    testsupport::ScratchFolder folder;
    std::function<float()> rnd;
    int16_t savedDifficulty = 0;
};

// ---- the monster table ----

modMAP::MonsterType Leftover() {
    modMAP::MonsterType m;
    m.Name = m.Key = m.Key2 = "old";
    m.ThinkRange = 70;
    m.BaseHp = 700;
    m.Blink = 7;
    m.Counter = 7;
    return m;
}

struct TypeCase {
    int t;
    const char *name, *key, *key2, *weapon;
    int16_t drawStyle, spawnX, spawnY, think;
    float knockback;
    int16_t levelOffset, statBonus, exp;
    int32_t money, bonus;
    int16_t element, blink, evade, counter;
    std::array<int32_t, 5> base;  // Strength, Magic, Dexterity, Defence, BaseHp
    std::array<int16_t, 5> growth;
    float rate1, rate4;
    int16_t resist3;
    std::vector<std::array<int16_t, 4>> drops;  // entry, class, number, chance
};

// clang-format off
const TypeCase kTypes[] = {
    {0, "スコーピオン", "zscc", "zscc", "W000", 0, 1001, 0, 100, 0.9f, -3, 25, 5, 5, 1, 0, 0, 0, 0,
     {20, 5, 15, 15, 200}, {25, 15, 25, 25, 50}, 0.5f, 0.2f, 0, {{1, 15, 2, 50}, {2, 15, 1, 50}, {3, 8, 5, 30}, {5, 13, 7, 30}}},
    {1, "アイアンジェリー", "zjfh", "zjfi", "W000", 0, 1001, 0, 100, 1, -3, 25, 3, 25, 4, 0, 2, 0, 0,
     {15, 18, 15, 21, 80}, {25, 25, 25, 25, 50}, 1, 1, 0, {{1, 16, 1, 100}, {4, 2, 2, 40}}},
    {4, "スカルファイター", "zskl", "zskl", "WK13", 1, 1000, 0, 100, 1, -1, 25, 5, 70, 6, 4, 1, 10, 0,
     {18, 12, 10, 18, 220}, {40, 20, 25, 33, 50}, 1, 0.5f, 0, {{1, 5, 13, 35}, {4, 4, 2, 30}}},
    {6, "スカルランサー", "zsll", "zsll", "WS10", 1, 1000, 0, 100, 1, -1, 25, 5, 70, 6, 4, 1, 10, 0,
     {20, 10, 10, 15, 220}, {40, 20, 25, 33, 50}, 1, 0.5f, 0, {{1, 1, 1, 50}, {2, 0, 0, 0}, {3, 1, 10, 40}, {4, 13, 4, 12}}},
    {8, "スカルソルジャー", "zssl", "zssl", "WA13", 1, 1000, 0, 100, 0.85f, -1, 30, 6, 60, 6, 4, 1, 50, 0,
     {20, 10, 10, 18, 220}, {40, 20, 25, 33, 50}, 1, 0.5f, 0, {{2, 3, 13, 40}}},
    {10, "アーマーリッチ", "zlic", "zlih", "WB000", 0, 1000, 0, 100, 1.1f, -3, 25, 7, 100, 7, 4, 2, 0, 0,
     {15, 28, 10, 15, 200}, {25, 50, 25, 20, 50}, 1, 1, 0, {{4, 15, 5, 50}}},
    {15, "ミルメコレオ", "zmil", "zmil", "Wb00", 0, 1000, 0, 100, 0.5f, 0, 25, 10, 100, 10, 4, 1, 0, 0,
     {22, 20, 20, 20, 250}, {50, 25, 25, 30, 50}, 0.6f, 0.8f, 0, {{1, 8, 3, 20}}},
    {17, "ミルメコレオボスお供", "zmil", "zmil", "Wb00", 0, 1000, 0, 100, 0.5f, 0, 25, 10, 100, 10, 4, 1, 0, 0,
     {22, 20, 20, 22, 450}, {50, 25, 25, 30, 50}, 0.6f, 0.8f, 0, {{2, 15, 4, 50}}},
    {18, "ヒポグリフ", "zhip", "zhip", "Wb00", 0, 640, 280, 50, 0.5f, 5, 25, 20, 100, 20, 0, 1, 0, 0,
     {24, 24, 20, 25, 550}, {50, 25, 25, 30, 50}, 1, 0.6f, 20, {{1, 15, 6, 900}}},
    {19, "デュラハン", "zdyu", "zdyu", "WK02", 1, 680, 280, 100, 0.7f, 1, 25, 5, 50, 5, 0, 1, 33, 10,
     {25, 25, 10, 25, 260}, {40, 15, 25, 40, 50}, 1, 1, 0, {{1, 15, 4, 900}}},
    {23, "シャドウリッチ", "zlic", "zlii", "WB000", 0, 1000, 0, 100, 1.1f, -3, 33, 8, 70, 8, 5, 2, 0, 0,
     {15, 28, 10, 28, 450}, {25, 50, 25, 20, 50}, 0.5f, 0.5f, 80, {{1, 14, 4, 500}, {5, 6, 13, 23}}},
    {24, "ヒポグリフ", "zhip", "zhip", "Wb00", 0, 640, 280, 40, 0.5f, 5, 30, 20, 100, 20, 0, 1, 0, 0,
     {34, 32, 20, 30, 850}, {50, 25, 25, 30, 50}, 1, 0.6f, 20, {{1, 15, 1, 50}, {2, 0, 0, 0}, {5, 4, 9, 22}}},
};
// clang-format on

TEST_F(GroundTempleMap, MonsterTypesAreTheirRowsWithoutPets) {
    MonsterTypes.fill(Leftover());
    hensu::StoryFlags[73] = 1;
    LeaderLevel(12);
    dataMAP_TI::SetMapMonsters();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        EXPECT_EQ(m.Name, c.name);
        EXPECT_EQ(m.Key, c.key);
        EXPECT_EQ(m.Key2, c.key2);
        EXPECT_EQ(m.WeaponKey, c.weapon);
        EXPECT_EQ(m.DrawStyle, c.drawStyle);
        EXPECT_EQ(m.SpawnX, c.spawnX);
        EXPECT_EQ(m.SpawnY, c.spawnY);
        EXPECT_EQ(m.ThinkRange, c.think);
        EXPECT_EQ(m.KnockbackResist, c.knockback);
        EXPECT_EQ(m.LevelOffset, c.levelOffset);
        EXPECT_EQ(m.StatBonus, c.statBonus);
        EXPECT_EQ(m.ExpBase, c.exp);
        EXPECT_EQ(m.MoneyBase, c.money);
        EXPECT_EQ(m.BonusBase, c.bonus);
        EXPECT_EQ(m.DefaultElement, c.element);
        EXPECT_EQ(m.Blink, c.blink);
        EXPECT_EQ(m.Evade, c.evade);
        EXPECT_EQ(m.Counter, c.counter);
        EXPECT_EQ(m.Floating, 0);
        EXPECT_EQ((std::array<int32_t, 5>{m.Strength, m.Magic, m.Dexterity, m.Defence, m.BaseHp}), c.base);
        EXPECT_EQ((std::array<int16_t, 5>{m.StrengthGrowth, m.MagicGrowth, m.DexterityGrowth, m.DefenceGrowth,
                                          static_cast<int16_t>(m.HpGrowth)}),
                  c.growth);
        EXPECT_EQ(m.ElementRate[1], c.rate1);
        EXPECT_EQ(m.ElementRate[4], c.rate4);
        EXPECT_EQ(m.Resist[3], c.resist3);
        for (const auto& d : c.drops) {
            SCOPED_TRACE(d[0]);
            EXPECT_EQ(m.DropClass[static_cast<size_t>(d[0])], d[1]);
            EXPECT_EQ(m.DropNumber[static_cast<size_t>(d[0])], d[2]);
            EXPECT_EQ(m.DropChance[static_cast<size_t>(d[0])], d[3]);
        }
    }
    EXPECT_EQ(MonsterTypes[3].WeaponKey, "WK01") << "types 1 to 4 are the temple's own, not pets";
    for (int t : {20, 21, 22}) {
        SCOPED_TRACE(t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(t)];
        EXPECT_EQ(m.Key, "non");
        EXPECT_EQ(m.ThinkRange, 1000);
        EXPECT_EQ(m.LevelOffset, 1);
        EXPECT_EQ(m.SpawnX, 0);
        EXPECT_EQ(m.BaseHp, 700) << "an event actor's stats are not written";
    }
    EXPECT_EQ(MonsterTypes[20].Name, "扉");
    EXPECT_EQ(MonsterTypes[21].Sizes[4], 30);
    EXPECT_EQ(MonsterTypes[22].Sizes[5], 70);
    for (int t : {11, 12, 13, 14}) EXPECT_EQ(MonsterTypes[t].Name, "old") << t;
    EXPECT_EQ(MonsterTypes[25].Name, "old");
}

// Difficulty 0 to 4 with and without flag 73: the guardian, the scorpion
// (never scaled), a leftover type in 11 to 14 (scaled) and the late types,
// scaled only while they are written.
TEST_F(GroundTempleMap, DifficultyScalesTypesOneToTheLastWritten) {
    struct Case {
        int16_t difficulty;
        int16_t flag73;
        int32_t guardianHp;
        int16_t guardianThink;
        int32_t leftoverHp;  // type 12 from 700
        int32_t type24Hp;    // 700 left alone without flag 73
    };
    const Case cases[] = {
        {0, 0, 440, 70, 560, 700},   {1, 0, 550, 50, 700, 700},   {2, 0, 660, 50, 840, 700},
        {3, 0, 715, 40, 910, 700},   {4, 0, 825, 40, 1050, 700},  {0, 1, 440, 70, 560, 680},
        {3, 1, 715, 40, 910, 1105},  {4, 1, 825, 40, 1050, 1275}, {7, 1, 550, 50, 700, 850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " flag " << c.flag73);
        MonsterTypes.fill(Leftover());
        ConfigFile::Difficulty = c.difficulty;
        hensu::StoryFlags[73] = c.flag73;
        dataMAP_TI::SetMapMonsters();
        EXPECT_EQ(MonsterTypes[18].BaseHp, c.guardianHp);
        EXPECT_EQ(MonsterTypes[18].ThinkRange, c.guardianThink);
        EXPECT_EQ(MonsterTypes[0].BaseHp, 200) << "the scorpion";
        EXPECT_EQ(MonsterTypes[0].ThinkRange, 100);
        EXPECT_EQ(MonsterTypes[12].BaseHp, c.leftoverHp);
        EXPECT_EQ(MonsterTypes[24].BaseHp, c.type24Hp);
        EXPECT_EQ(MonsterTypes[23].Name, c.flag73 ? "シャドウリッチ" : "old");
        EXPECT_EQ(MonsterTypes[25].BaseHp, 700) << "beyond the table";
    }
}

TEST_F(GroundTempleMap, TheLancersCounterPastLevelThirty) {
    const std::pair<int16_t, int16_t> cases[] = {{1, 0}, {30, 0}, {31, 18}, {99, 18}};
    for (auto [level, counter] : cases) {
        MonsterTypes.fill(Leftover());
        LeaderLevel(level);
        dataMAP_TI::SetMapMonsters();
        EXPECT_EQ(MonsterTypes[5].Counter, counter) << level;
        EXPECT_EQ(MonsterTypes[6].Counter, counter) << level;
        EXPECT_EQ(MonsterTypes[3].Counter, 0) << "the fighters never counter";
    }
}

}  // namespace
