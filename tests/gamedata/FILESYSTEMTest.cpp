/*
 * Pins down the starting data that FILESYSTEM::InitCharacters writes: the playable cast, their
 * techniques, the companion models, the shop roster and the globals of a fresh game. The table
 * tests call InitCharacters and then compare sampled rows of expected values with CastTable,
 * CompanionTable or Roster, under a trace that names the failing row. Those tables and the hensu
 * globals are shared by the whole process, so the fixture resets the game state around each test.
 * The last test calls InitCharacters twice with changes in between, which separates the fields it
 * rewrites from those it leaves alone.
 */
#include <gtest/gtest.h>

#include "combat/ActorSlots.h"

#include <string>

#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"

namespace {

using FILESYSTEM::CastTable;
using FILESYSTEM::CompanionTable;
using FILESYSTEM::Roster;

// The reset runs on both sides of a test: before it, so that values left by another suite in the
// same process don't count, and after it, so that the changes made here don't reach the next one.
class CharactersTest : public ::testing::Test {
protected:
    void SetUp() override { hensu::ResetGameState(); }
    void TearDown() override { hensu::ResetGameState(); }
};

// One row per playable character holds what differs between them; the values they share are
// checked once per row at the end of the loop. Growth columns, those ending in G, follow the same
// order as the base values: str, gauge, def, mgc, dex, hp.
TEST_F(CharactersTest, PlayableCharacters) {
    struct Case {
        int no;
        const char* key;
        const char* sprite;
        int layer, weaponClass, weaponNumber, armourClass, armourNumber;
        float speed;
        int str, gauge, def, mgc, dex, hp;
        int strG, gaugeG, defG, mgcG, dexG, hpG;
        const char* weaponName;
        const char* armourName;
    } cases[] = {
        {1, "tia", "tial", 1, 1, 1, 14, 1, 1.05f, 25, 200, 25, 33, 25, 80, 25, 3, 33, 33, 25, 2,
         "ショートランス", "マント"},
        {2, "mor", "mori", 0, 2, 1, 14, 1, 1, 27, 200, 29, 22, 33, 100, 33, 3, 33, 25, 33, 2,
         "アイアンナックル", "マント"},
        {3, "cro", "crow", 1, 3, 1, 13, 6, 1, 28, 200, 26, 25, 25, 100, 33, 3, 33, 25, 33, 2,
         "アイアンアクス", "ダークタリスマン"},
        {4, "liv", "live", 1, 3, 1, 13, 1, 0.95f, 35, 200, 35, 12, 20, 150, 40, 3, 33, 20, 33, 3,
         "アイアンアクス", "ファイヤータリスマン"},
        {5, "ril", "rill", 1, 4, 1, 13, 3, 1.05f, 25, 200, 22, 25, 45, 100, 25, 3, 30, 20, 50, 2, "エペ",
         "ウィンドタリスマン"},
    };
    // The weapon and armour names at the end of a row are read from WeaponTable, so that table has
    // to be filled before the loop. The other tests here don't look into it and skip this call.
    DATAWEPITEM::InitWeaponTable();
    FILESYSTEM::InitCharacters();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        const Records::CastRecord& c = CastTable[k.no];
        // The name isn't repeated in the rows: it must be the PersonName entry with the same
        // number as the character.
        EXPECT_EQ(c.Name, FILESYSTEM::PersonName[k.no]);
        EXPECT_EQ(c.Key, k.key);
        EXPECT_EQ(c.SpriteKey, k.sprite);
        EXPECT_EQ(c.WeaponLayer, k.layer);
        EXPECT_EQ(c.WeaponClass, k.weaponClass);
        EXPECT_EQ(c.WeaponNumber, k.weaponNumber);
        EXPECT_EQ(c.ArmourClass, k.armourClass);
        EXPECT_EQ(c.ArmourNumber, k.armourNumber);
        // Compared as floats with a small tolerance, since values such as 1.05 and 0.95 have no
        // exact binary form.
        EXPECT_FLOAT_EQ(c.SpeedFactor, k.speed);
        EXPECT_EQ(c.Strength, k.str);
        EXPECT_EQ(c.GaugeMax, k.gauge);
        EXPECT_EQ(c.Defence, k.def);
        EXPECT_EQ(c.Magic, k.mgc);
        EXPECT_EQ(c.Dexterity, k.dex);
        EXPECT_EQ(c.MaxHp, k.hp);
        // Current and maximum HP are checked against the same column, so a character has to start
        // at full health.
        EXPECT_EQ(c.Hp, k.hp);
        EXPECT_EQ(c.StrengthGrowth, k.strG);
        EXPECT_EQ(c.GaugeGrowth, k.gaugeG);
        EXPECT_EQ(c.DefenceGrowth, k.defG);
        EXPECT_EQ(c.MagicGrowth, k.mgcG);
        EXPECT_EQ(c.DexterityGrowth, k.dexG);
        EXPECT_EQ(c.HpGrowth, k.hpG);
        // Weapons and armour share one table and only the class tells them apart. For cro, class 3
        // number 1 is the axe and class 13 number 6 the talisman, both found in WeaponTable.
        EXPECT_EQ(DATAWEPITEM::WeaponTable[c.WeaponClass][c.WeaponNumber].Name, k.weaponName);
        EXPECT_EQ(DATAWEPITEM::WeaponTable[c.ArmourClass][c.ArmourNumber].Name, k.armourName);

        // What every character starts with.
        EXPECT_EQ(c.Level, 1);
        EXPECT_EQ(c.Exp, 0);
        EXPECT_EQ(c.NextExp, 5);
        EXPECT_EQ(c.ChargeStages, 2);
        // The extra parentheses are needed: the preprocessor splits macro arguments at commas
        // inside angle brackets and braces, so without them EXPECT_EQ would receive too many
        // arguments.
        EXPECT_EQ(c.SlotTech, (std::array<int16_t, 6>{0, 1, 2, 1, 1, 1}));
        EXPECT_EQ(c.Sizes, (std::array<int16_t, 7>{0, 64, 50, 128, 50, 25, 128}));
        // The conditional covers the whole "or", so techniques 1 and 2 must be 1 and everything
        // else up to 20 must be 0, including the unused index 0 and numbers for which the
        // character has no technique.
        for (int t = 0; t <= 20; ++t) EXPECT_EQ(c.TechState[t], t == 1 || t == 2 ? 1 : 0) << t;
    }
}

// Samples technique numbers per character, with an eye on the ends and gaps of each list. A number
// without a technique must read as empty name, empty key and cost 0, as for cast 1 number 15, just
// past the last one sampled.
TEST_F(CharactersTest, Techniques) {
    struct Case {
        int cast, no;
        // A std::string rather than a pointer, because some rows for cast 4 join PersonName[4]
        // with a suffix. The rows are built before InitCharacters runs, so PersonName must already
        // hold its text by then.
        std::string name;
        const char* key;
        int cost;
    } cases[] = {
        {1, 1, "チャージピアス", "tiawaz20", 1},
        {1, 5, "ムーンバード", "tiawaz24", 3},
        {1, 6, "トリプルチャージ", "tiawaz24", 4},  // a key used twice
        {1, 14, "サンダーバード", "tiawaz28", 5},
        {1, 15, "", "", 0},
        {2, 2, "アッパーキック", "morwaz27", 2},
        {2, 12, "アサルトラッシュ", "morwaz23", 5},
        {3, 6, "ラッシュスウィング", "crowaz30", 4},
        {3, 7, "", "", 0},  // cro has no technique 7
        {3, 8, "ダークボール", "crowaz24", 2},
        {3, 12, "ダークウィング", "crowaz29", 5},
        {4, 6, std::string(FILESYSTEM::PersonName[4]) + "アウェイキング", "livwaz23", 2},
        {4, 7, std::string(FILESYSTEM::PersonName[4]) + "！アウェイキング", "livwaz24", 4},
        {4, 9, "フルパワーストライク", "livwaz28", 4},
        {4, 10, std::string(FILESYSTEM::PersonName[4]) + "ズスペシャル", "livwaz30", 5},
        {4, 11, "", "", 0},
        {5, 6, "ロブ！", "rilwaz31", 5},
        {5, 11, "ターンスティング", "rilwaz23", 4},
        {5, 12, "", "", 0},
    };
    FILESYSTEM::InitCharacters();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.cast) + "/" + std::to_string(k.no));
        const Records::CastRecord& c = CastTable[k.cast];
        EXPECT_EQ(c.TechName[k.no], k.name);
        EXPECT_EQ(c.TechKey[k.no], k.key);
        EXPECT_EQ(c.TechCost[k.no], k.cost);
    }
}

// Checks ten of the thirteen models; 2, 7 and 11 have no row. Key and SpriteKey are separate
// columns because they can differ: model 5 has key har but sprite zhar, and model 9 has zlic but
// zlib.
TEST_F(CharactersTest, CompanionModels) {
    struct Case {
        int no;
        const char* key;
        const char* sprite;
        const char* name;
        int weaponClass, weaponNumber, layer, iconX, iconY;
        float speed;
        int str, mgc, dex, strG, mgcG, dexG, guard, floating;
        int chase, followX, followY, attackX, attackY;
        int firstSize;  // 64 for the small four, 80 for the others
    } cases[] = {
        {1, "zinu", "zinu", "イヌッポイー", 7, 1, 0, 0, 288, 1, 35, 25, 25, 50, 20, 25, 15, 0, 100, 150, 100,
         100, 50, 64},
        {3, "ztyo", "ztyo", "チョウッポイー", 6, 1, 0, 32, 288, 1, 25, 35, 15, 25, 50, 33, 5, 30, 100, 250,
         150, 180, 70, 64},
        {4, "zhit", "zhit", "ヒツジッポイー", 8, 1, 0, 128, 288, 0.9f, 30, 25, 20, 40, 40, 40, 40, 0, 100,
         150, 70, 80, 50, 64},
        {5, "har", "zhar", "ハーピー", 8, 8, 0, 224, 288, 1.1f, 30, 20, 30, 33, 25, 50, 15, 40, 3500, 200, 80,
         100, 40, 80},
        {6, "harb", "zharb", "セイレーン", 8, 10, 0, 192, 288, 1.1f, 25, 35, 25, 25, 50, 33, 12, 12, 500,
         200, 80, 150, 70, 80},
        {8, "zskl", "zskl", "スカルファイター", 5, 1, 1, 192, 192, 1, 35, 15, 25, 40, 20, 40, 30, 0, 100, 330,
         150, 140, 40, 80},
        {9, "zlic", "zlib", "リッチ", 6, 4, 0, 160, 320, 1.2f, 10, 40, 25, 20, 60, 20, 10, 30, 15, 330, 150,
         100, 40, 80},
        {10, "zmin", "zmin", "ミノタウロス", 12, 2, 1, 288, 288, 1, 45, 15, 25, 60, 20, 25, 20, 0, 300, 230,
         100, 200, 50, 80},
        {12, "zwra", "zwrb", "レイスロード", 6, 14, 0, 224, 320, 1, 25, 44, 30, 40, 50, 40, 15, 0, 300, 250,
         100, 220, 50, 80},
        {13, "zjab", "zjab", "アーマードサーバル", 7, 3, 0, 32, 256, 1, 30, 15, 30, 40, 20, 45, 28, 0, 300,
         200, 100, 20, 10, 80},
    };
    FILESYSTEM::InitCharacters();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        const Records::CompanionRecord& m = CompanionTable[k.no];
        EXPECT_EQ(m.Key, k.key);
        EXPECT_EQ(m.SpriteKey, k.sprite);
        EXPECT_EQ(m.Name, k.name);
        EXPECT_EQ(m.WeaponClass, k.weaponClass);
        EXPECT_EQ(m.WeaponNumber, k.weaponNumber);
        EXPECT_EQ(m.WeaponLayer, k.layer);
        EXPECT_EQ(m.IconX, k.iconX);
        EXPECT_EQ(m.IconY, k.iconY);
        EXPECT_FLOAT_EQ(m.SpeedFactor, k.speed);
        EXPECT_EQ(m.Strength, k.str);
        EXPECT_EQ(m.Magic, k.mgc);
        EXPECT_EQ(m.Dexterity, k.dex);
        EXPECT_EQ(m.StrengthGrowth, k.strG);
        EXPECT_EQ(m.MagicGrowth, k.mgcG);
        EXPECT_EQ(m.DexterityGrowth, k.dexG);
        EXPECT_EQ(m.GuardChance, k.guard);
        EXPECT_EQ(m.Floating, k.floating);
        EXPECT_EQ(m.ChaseWeight, k.chase);
        EXPECT_EQ(m.FollowX, k.followX);
        EXPECT_EQ(m.FollowY, k.followY);
        EXPECT_EQ(m.AttackRangeX, k.attackX);
        EXPECT_EQ(m.AttackRangeY, k.attackY);
        // There are just two size sets, and firstSize only selects between them. Its value equals
        // element 1 of the chosen set, so a row with 64 expects {0, 64, 32, 64, 32, 22, 50} and a
        // row with 80 expects the large one.
        const std::array<int16_t, 7> small = {0, 64, 32, 64, 32, 22, 50};
        const std::array<int16_t, 7> large = {0, 80, 40, 128, 50, 25, 128};
        EXPECT_EQ(m.Sizes, k.firstSize == 64 ? small : large);
        EXPECT_EQ(m.Level, 1);
        EXPECT_EQ(m.Exp, 0);
        EXPECT_EQ(m.NextExp, 5);
    }
}

// Samples single techniques, including models 7 and 11, which the model test above leaves out. The
// row for model 1, number 5 shows how a missing technique looks: empty key and zero in every other
// column.
TEST_F(CharactersTest, CompanionTechniques) {
    struct Case {
        // In this test k is the technique number and c the row; in the tests around it k is the
        // row.
        int model, k;
        const char* key;
        int state, kind, rangeX, rangeY, level, weight;
    } cases[] = {
        {1, 1, "waz1", 1, 0, 180, 50, 1, 2},
        {1, 4, "waz3d", 2, 0, 90, 40, 25, 3},
        {1, 5, "", 0, 0, 0, 0, 0, 0},
        {3, 4, "wazT2b", 2, 0, 180, 70, 15, 2},
        {5, 2, "wazM1", 2, 1, 350, 250, 7, 4},  // cures the leader
        {5, 3, "wazM2", 2, 2, 350, 250, 15, 5},  // heals the leader
        {7, 4, "wazR", 2, 0, 220, 70, 25, 7},
        {8, 2, "waz1b", 1, 0, 100, 35, 1, 2},
        {9, 5, "wazK1", 2, 0, 300, 50, 3, 3},
        {11, 3, "waz3", 2, 2, 350, 250, 18, 5},
        {12, 3, "waz5", 2, 2, 350, 250, 18, 4},
        {13, 3, "waz3", 2, 0, 180, 50, 15, 4},
    };
    FILESYSTEM::InitCharacters();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + "/" + std::to_string(c.k));
        const Records::CompanionRecord& m = CompanionTable[c.model];
        EXPECT_EQ(m.TechKey[c.k], c.key);
        EXPECT_EQ(m.TechState[c.k], c.state);
        EXPECT_EQ(m.TechKind[c.k], c.kind);
        EXPECT_EQ(m.TechRangeX[c.k], c.rangeX);
        EXPECT_EQ(m.TechRangeY[c.k], c.rangeY);
        EXPECT_EQ(m.TechLevel[c.k], c.level);
        EXPECT_EQ(m.TechWeight[c.k], c.weight);
    }
    // Usable from the start: zlic only its third technique, zskl its first two.
    EXPECT_EQ(CompanionTable[9].TechState, (std::array<int16_t, 6>{0, 2, 2, 1, 2, 2}));
    EXPECT_EQ(CompanionTable[8].TechState, (std::array<int16_t, 6>{0, 1, 1, 2, 2, 0}));
}

TEST_F(CharactersTest, RosterAtStart) {
    struct Case {
        // Entry is the place in Roster, index the number in the table that the entry refers to.
        // The two don't run in step: entry 18 refers to companion model 9 and entry 19 to model 7,
        // so code must go through Index.
        int entry, kind, index;
        const char* key;
        int status, cost;
        const char* line4;
    } cases[] = {
        {1, 0, 1, "tial", 1, 0, "槍装備可能。"},
        {2, 0, 2, "mori", 0, 1000, "手甲装備可能。"},
        {5, 0, 5, "rill", 0, 1500, "細剣装備可能。"},
        {7, 0, 5, "last", 2, 300, ""},
        {11, 1, 1, "zinu", 1, 100, "牙装備可能。"},
        {14, 1, 4, "zhit", 2, 50, "爪装備可能。"},
        {15, 1, 5, "zhar", 0, 2500, "爪装備可能。"},
        {18, 1, 9, "zlib", 0, 3000, "メイス装備可能。"},
        {19, 1, 7, "zgob", 0, 750, "メイス装備可能。"},
        {22, 1, 10, "zmin", 0, 25000, "巨大武器装備可能。"},
        {23, 1, 12, "zwrb", 0, 30000, "メイス装備可能。"},
    };
    FILESYSTEM::InitCharacters();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.entry);
        const Records::RosterEntry& e = Roster[k.entry];
        EXPECT_EQ(e.Kind, k.kind);
        EXPECT_EQ(e.Index, k.index);
        EXPECT_EQ(e.Key, k.key);
        EXPECT_EQ(e.Status, k.status);
        EXPECT_EQ(e.Cost, k.cost);
        EXPECT_EQ(e.Desc[4], k.line4);
    }
    // Entry 7 has the same Kind and Index as entry 5, yet its own key, "last", and its own name.
    // That name can't be looked up through Index and is compared with HealerName instead.
    EXPECT_EQ(Roster[7].Name, FILESYSTEM::HealerName);
    EXPECT_EQ(Roster[3].Name, CastTable[3].Name);

    // Only tia and the dog and cat are owned; the healer, butterfly and
    // sheep are on sale; every other entry is hidden.
    for (int i = 0; i < Records::kRosterCount; ++i) {
        // Status 1 is owned, 2 on sale and 0 hidden: entry 12 gives 1, entry 13 gives 2 and entry
        // 15 gives 0. Going over the whole table also catches a status written to the wrong entry.
        const int expected = (i == 1 || i == 11 || i == 12) ? 1 : (i == 7 || i == 13 || i == 14) ? 2 : 0;
        EXPECT_EQ(Roster[i].Status, expected) << i;
    }
    // A model's entry shows the model's name and portrait.
    for (int i = 11; i <= 23; ++i) {
        const Records::RosterEntry& e = Roster[i];
        EXPECT_EQ(e.Name, CompanionTable[e.Index].Name) << i;
        EXPECT_EQ(e.Key, CompanionTable[e.Index].SpriteKey) << i;
    }
}

TEST_F(CharactersTest, GlobalsOfAFreshGame) {
    // Every global is first moved away from its starting value, so the expectations can only hold
    // if InitCharacters really writes them.
    hensu::LeaderIndex = 4;
    hensu::CompanionIndex = 3;
    hensu::Lives = 0;
    hensu::Money = 5000;
    hensu::BonusPoints = 700;
    // fill also sets index 0, which is what lets the checks below tell "left alone" from
    // "cleared": index 0 must still be 1 here and 6 in ProgressCounters.
    hensu::StoryFlags.fill(1);
    hensu::ProgressCounters.fill(6);
    FILESYSTEM::InitCharacters();
    // This is the value InitCharacters leaves on its own. After FILESYSTEM::NewGame the leader is
    // 1, so don't read 2 as the leader of a finished new game.
    EXPECT_EQ(hensu::LeaderIndex, 2);
    EXPECT_EQ(hensu::CompanionIndex, 0);
    EXPECT_EQ(hensu::Lives, 1);
    EXPECT_EQ(hensu::Money, 0);
    EXPECT_EQ(hensu::BonusPoints, 0);
    EXPECT_EQ(hensu::StoryFlags[0], 1);  // index 0 is left alone
    EXPECT_EQ(hensu::ProgressCounters[0], 6);
    for (int i = 1; i <= 200; ++i) EXPECT_EQ(hensu::StoryFlags[i], 0) << i;
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(hensu::ProgressCounters[i], 0) << i;
    // the leader's start position and the companion slot's state
    EXPECT_EQ(ActorSlots::ActorX[1], 200);
    EXPECT_EQ(ActorSlots::ActorY[1], 250);
    EXPECT_EQ(ActorSlots::ActorTable[4].State, 1);
}

// A second game of the same run: the data is written again, and what the
// data does not name survives.
TEST_F(CharactersTest, RewritesItsDataAndLeavesTheRest) {
    // The first call lays down known data, so that the changes below are made on top of written
    // tables, as they would be after a game was played.
    FILESYSTEM::InitCharacters();
    // A reference into the table, not a copy: the expectations after the second call read what
    // that call wrote.
    Records::CastRecord& tia = CastTable[1];
    tia.Level = 30;
    tia.Strength = 99;
    tia.TechState[5] = 1;
    tia.TechCost[3] = 1;
    tia.TechUse[1] = 150;
    tia.Kills = 420;
    tia.ArmourStatus[1] = 100;
    tia.BestComboHits = 12;
    tia.BestComboDamage = 3456;
    // Tia has no technique 15 and cro has no 7. Such numbers are skipped, not blanked, so a value
    // put there must still be present afterwards. The same goes for cast 6 and model 14, which lie
    // past the last defined ones.
    tia.TechName[15] = "x";
    CastTable[3].TechState[7] = 1;
    CastTable[6].Name = "six";
    CompanionTable[2].Kills = 77;
    CompanionTable[2].TechState[2] = 1;
    CompanionTable[1].TechState[5] = 2;  // a technique zinu lacks
    CompanionTable[1].TechKind[1] = 2;   // kinds of 0 are not written
    CompanionTable[14].Name = "fourteen";
    Roster[2].Status = 1;
    Roster[6].Name = "six";
    Roster[24].Status = 2;
    // An empty description line is part of the written data, unlike an absent technique name, so
    // this text must be gone after the second call.
    Roster[1].Desc[1] = "story";

    FILESYSTEM::InitCharacters();

    // Fields the data names go back to their starting values, including states that start at 0 or
    // 2 and the roster status of a character who had been acquired.
    EXPECT_EQ(tia.Level, 1);
    EXPECT_EQ(tia.Strength, 25);
    EXPECT_EQ(tia.TechState[5], 0);
    EXPECT_EQ(tia.TechCost[3], 2);
    EXPECT_EQ(CompanionTable[2].TechState[2], 2);
    EXPECT_EQ(Roster[2].Status, 0);
    EXPECT_EQ(Roster[1].Desc[1], "");

    // Play records such as kills, technique use and best combos survive, as do entries the data
    // has no values for. Code that needs them at zero for a new game can't rely on InitCharacters
    // for it.
    EXPECT_EQ(tia.TechUse[1], 150);
    EXPECT_EQ(tia.Kills, 420);
    EXPECT_EQ(tia.ArmourStatus[1], 100);
    EXPECT_EQ(tia.BestComboHits, 12);
    EXPECT_EQ(tia.BestComboDamage, 3456);
    EXPECT_EQ(tia.TechName[15], "x");
    EXPECT_EQ(CastTable[3].TechState[7], 1);
    EXPECT_EQ(CastTable[6].Name, "six");
    EXPECT_EQ(CompanionTable[2].Kills, 77);
    EXPECT_EQ(CompanionTable[1].TechState[5], 2);
    EXPECT_EQ(CompanionTable[1].TechKind[1], 2);
    EXPECT_EQ(CompanionTable[14].Name, "fourteen");
    EXPECT_EQ(Roster[6].Name, "six");
    EXPECT_EQ(Roster[24].Status, 2);
}

}  // namespace
