/*
 * Checks the item table that InitWeaponTable fills, a grid addressed by class and then number,
 * with number 0 as the class header. Most tests build the table and compare sampled cells with
 * literal values, among them names, bonuses, texts and icons. The table is global and a build
 * overwrites just some of the fields, so the result depends on what was there before; the fixture
 * therefore resets the game state around every test. One test dirties the table and builds it
 * again to pin down which fields survive. The last two call SetWeaponRecord directly, for its
 * argument order and its bounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace {

using DATAWEPITEM::WeaponTable;
using Records::WeaponRecord;

// The reset also clears the table. Tests that expect zero in a field the build does not write,
// such as Owned, depend on it.
class WeaponTableTest : public ::testing::Test {
protected:
    void SetUp() override { hensu::ResetGameState(); }
    void TearDown() override { hensu::ResetGameState(); }
};

// Labels a failed check with its cell, such as "13/7" for class 13, number 7.
std::string Cell(int c, int n) { return std::to_string(c) + "/" + std::to_string(n); }

// Rows of every class, with the first, last and unusual ones.
TEST_F(WeaponTableTest, RowsHoldTheirData) {
    // The columns put magic before strength, unlike the arguments of SetWeaponRecord, so take care
    // when copying a row. Names are compared exactly, including the wide spaces that pad some of
    // them and the one narrow space in 1/10. The code need not follow the number: 4/2 holds WR03
    // and 4/3 holds WR02.
    struct Case {
        int c, n;
        const char* name;
        const char* code;
        int iconX, iconY, kind, mgc, str, dex, def;
        float speed, reach;
        int price;
        int poison, paralysis, faint, darkness;
    } cases[] = {
        {1, 1, "ショートランス", "WS01", 0, 32, 0, 5, 10, 7, 0, 1, 1, 1000, 0, 0, 0, 0},
        {1, 2, "ブランチ\u3000\u3000\u3000", "WS02", 0, 32, 0, 3, 5, 15, 0, 1.1f, 0.85f, 100, 0, 0, 0, 0},
        {1, 10, "ガイアハルバード ", "WS10", 0, 32, 4, 12, 20, 15, 0, 0.89f, 1, 7000, 0, 0, 0, 0},
        {1, 17, "ヴァルキリーズ\u3000", "WS17", 0, 32, 5, 35, 45, 35, 0, 1, 1, 80000, 0, 3, 3, 0},
        {1, 18, "グレイヴ\u3000\u3000\u3000", "WS18", 0, 32, 6, 25, 38, 38, 0, 1, 1, 80000, 5, 0, 0, 0},
        {2, 8, "ミトン\u3000\u3000\u3000\u3000", "WG08", 16, 32, 0, 40, 15, 30, 0, 1.2f, 1, 0, 0, 0, 10, 0},
        {2, 17, "ホーリィナックル", "WG17", 16, 32, 5, 32, 45, 35, 0, 1, 1, 70000, 0, 0, 0, 0},
        {3, 19, "タイタニア", "WA19", 32, 32, 0, 35, 45, 30, 0, 1, 1, 90000, 0, 8, 0, 0},
        {4, 2, "パラッシュ", "WR03", 48, 32, 0, 10, 15, 20, 0, 1, 1, 2000, 0, 0, 0, 0},
        {4, 3, "スティレット", "WR02", 48, 32, 0, 5, 8, 50, 0, 1.15f, 0.75f, 2000, 0, 0, 0, 0},
        {4, 6, "ドレスレイピア", "WR04", 48, 32, 0, 5, 20, 20, 0, 1, 1, 2000, 0, 0, 0, 0},
        {5, 3, "スパタ\u3000\u3000\u3000\u3000", "WK03", 64, 32, 0, 10, 15, 15, 0, 1, 1, 1500, 0, 0, 0, 0},
        {5, 16, "ホーリィソード", "WK16", 64, 32, 5, 30, 40, 35, 0, 1, 1, 80000, 0, 0, 0, 0},
        {6, 5, "ウォーピック", "WH07", 80, 32, 0, 15, 20, 40, 0, 1, 1, 5000, 0, 0, 15, 0},
        {6, 16, "エスカリボルグ", "WH01", 80, 32, 5, 50, 50, 50, 0, 1, 1.1f, 15000, 0, 0, 0, 0},
        {7, 7, "パラリシスファング", "W000", 96, 32, 0, 5, 13, 10, 0, 1, 1, 3000, 0, 10, 0, 0},
        {8, 15, "ワイルドローズ", "W000", 112, 32, 5, 35, 40, 40, 0, 1, 1, 70000, 0, 0, 0, 0},
        {12, 3, "ジャイアントスレッジ", "WO03", 0, 0, 6, 0, 35, 12, 0, 1, 1, 25000, 0, 0, 0, 0},
        {13, 8, "パラリシスガード", "WB00", 16, 48, 0, 0, 0, 0, 0, 1, 0, 2500, 0, 100, 100, 0},
        {13, 12, "盗賊の瞳", "WB00", 16, 48, 0, 0, 0, 10, 0, 1.05f, 0, 10000, 10, 10, 0, 0},
        {13, 20, "DEXストーン", "WB00", 32, 48, 0, 0, 0, 25, 0, 1, 0, 15000, 0, 0, 0, 0},
        {14, 8, "幸運のケープ", "WB00", 0, 48, 0, -10, -10, -10, 0, 1.05f, 0, 10000, 0, 0, 0, 0},
        {14, 11, "透明パンティ", "WB00", 160, 0, 0, 10, 3, 3, 10, 1.15f, 0, 3000, 0, 0, 0, 0},
        {14, 17, "魔王のフンドシ", "WB00", 224, 32, 6, -5, 10, 0, 5, 0.92f, 0, 3000, 50, 50, 50, 50},
        {14, 20, "大人の本", "WB00", 224, 48, 0, 20, 0, 0, 0, 1, 0, 3000, 50, 50, 50, 50},
        {15, 2, "毒消し", "WB00", 128, 48, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0},
        {15, 19, "イヌイラズ", "WB00", 240, 48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {16, 1, "ゼラチン", "WB00", 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0},
        {16, 20, "依頼解決証Ⅱ", "WB00", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {17, 1, "炎の杖", "WT01", 160, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {17, 6, "闇の杖", "WT01", 160, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {17, 12, "魔の鍵", "WB00", 160, 48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {18, 6, "記録帳", "WB00", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    DATAWEPITEM::InitWeaponTable();
    for (const Case& k : cases) {
        SCOPED_TRACE(Cell(k.c, k.n));
        const WeaponRecord& w = WeaponTable[k.c][k.n];
        EXPECT_EQ(w.Name, k.name);
        EXPECT_EQ(w.Code, k.code);
        EXPECT_EQ(w.IconX, k.iconX);
        EXPECT_EQ(w.IconY, k.iconY);
        EXPECT_EQ(w.Kind, k.kind);
        EXPECT_EQ(w.MagicBonus, k.mgc);
        EXPECT_EQ(w.StrengthBonus, k.str);
        EXPECT_EQ(w.DexterityBonus, k.dex);
        EXPECT_EQ(w.DefenceBonus, k.def);
        // Zero in every sampled row, so the case table has no column for it.
        EXPECT_EQ(w.GaugeBonus, 0);
        EXPECT_FLOAT_EQ(w.SpeedFactor, k.speed);
        EXPECT_FLOAT_EQ(w.ReachScale, k.reach);
        EXPECT_EQ(w.Price, k.price);
        EXPECT_EQ(w.Status[Records::StatusPoison], k.poison);
        EXPECT_EQ(w.Status[Records::StatusParalysis], k.paralysis);
        EXPECT_EQ(w.Status[Records::StatusFaint], k.faint);
        EXPECT_EQ(w.Status[Records::StatusDarkness], k.darkness);
    }
}

// An item's text may sit in either line: 15/8 uses Desc1, while 16/5 and 16/19 use Desc2. Both
// lines are compared, so a text moved to the other one is noticed.
TEST_F(WeaponTableTest, TextsOfItems) {
    DATAWEPITEM::InitWeaponTable();
    struct Case {
        int c, n;
        const char* desc1;
        const char* desc2;
    } cases[] = {
        {15, 8, "リターンリングを使用した場所へ移動。", ""},
        {15, 16, "フロアの敵のレベルを上げる。", ""},
        {16, 5, "", "道具屋に複数売ると変化有。"},
        {16, 19, "", "手作り。"},
        {18, 1, "少し回復。", ""},
        {18, 5, "闇の神殿のワープ。", ""},
        {13, 12, "マップの固定アイテムを探す宝石。", ""},
        {13, 13, "マップを全て見渡す宝石。", ""},
        {14, 8, "アイテムの取得率が上がる。", ""},
        {13, 11, "", ""},  // other armour carries none
        {1, 5, "", ""},  // weapons carry no texts
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(Cell(k.c, k.n));
        EXPECT_EQ(WeaponTable[k.c][k.n].Desc1, k.desc1);
        EXPECT_EQ(WeaponTable[k.c][k.n].Desc2, k.desc2);
    }
}

// The books occupy numbers 13 to 18 of class 17, one for each of the persons 1 to 6. The name is
// put together during the build from PersonName and a fixed ending, and code and icon are the same
// for all six.
TEST_F(WeaponTableTest, TechniqueBooksAreNamedAfterTheirOwners) {
    DATAWEPITEM::InitWeaponTable();
    for (int p = 1; p <= 6; ++p) {
        const WeaponRecord& w = WeaponTable[17][12 + p];
        SCOPED_TRACE(p);
        EXPECT_EQ(w.Name, std::string(FILESYSTEM::PersonName[p]) + "の奥義書");
        EXPECT_EQ(w.Code, "WB00");
        EXPECT_EQ(w.IconX, 80);
        EXPECT_EQ(w.IconY, 48);
    }
    // The loop takes its expected names from the same array as the build, so a wrong entry there
    // would pass. This literal ties the first one down.
    EXPECT_EQ(WeaponTable[17][13].Name, "ティアの奥義書");
}

// Headers of classes 8 to 17 carry default values: magic 5, strength and dexterity 10, speed and
// reach 1. The others sampled, classes 1, 7 and 18, show zeros because the build does not write
// these fields there and the reset left them at 0.
TEST_F(WeaponTableTest, ClassHeaders) {
    struct Case {
        int c;
        const char* name;
        const char* code;
        const char* desc1;
        bool stats;  // Kind 0, MGC 5, STR 10, DEX 10, speed and reach 1
    } cases[] = {
        {1, "槍", "W012", "槍。", false},
        {7, "牙", "W012", "すごい。エラー。", false},
        {8, "爪", "W012", "すごい。エラー。", true},
        {10, "針", "W012", "すごい。エラー。", true},
        {12, "大型武器", "W012", "すごい。エラー。", true},
        {13, "アクセサリ1", "W012", "すごい。エラー。", true},
        {14, "アクセサリ2", "WB00", "すごい。エラー。", true},
        {17, "イベントアイテム", "W012", "すごい。エラー。", true},
        {18, "即効果アイテム", "WB00", "すごい。エラー。", false},
    };
    DATAWEPITEM::InitWeaponTable();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        const WeaponRecord& h = WeaponTable[k.c][0];
        EXPECT_EQ(h.Name, k.name);
        EXPECT_EQ(h.Code, k.code);
        EXPECT_EQ(h.Desc1, k.desc1);
        EXPECT_EQ(h.Price, 0);
        EXPECT_EQ(h.MagicBonus, k.stats ? 5 : 0);
        EXPECT_EQ(h.StrengthBonus, k.stats ? 10 : 0);
        EXPECT_EQ(h.DexterityBonus, k.stats ? 10 : 0);
        EXPECT_FLOAT_EQ(h.SpeedFactor, k.stats ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(h.ReachScale, k.stats ? 1.0f : 0.0f);
    }
}

// Cells without an item still get a code and, for the weapon classes, an icon. The icon's x is 16
// times the class minus one: class 2 gives 16, class 7 gives 96 and class 8 gives 112. In class 0
// not even the code is written.
TEST_F(WeaponTableTest, EmptyCellsAndUnusedClasses) {
    struct Case {
        int c, n;
        const char* code;
        int iconX, iconY;
    } cases[] = {
        {2, 9, "WB00", 16, 32},   // gaps keep the class's icon column
        {3, 8, "WB00", 32, 32},
        {7, 10, "WB00", 96, 32},
        {8, 20, "WB00", 112, 32},
        {12, 4, "WB00", 0, 0},
        {15, 13, "WB00", 0, 0},
        {16, 11, "WB00", 0, 0},
        {17, 19, "WB00", 0, 0},
        {18, 7, "WB00", 0, 0},
        {9, 1, "WB00", 0, 0},     // header-only classes
        {11, 20, "WB00", 0, 0},
        {19, 0, "WB00", 0, 0},    // empty classes
        {20, 20, "WB00", 0, 0},
        {0, 0, "", 0, 0},         // class 0 is never touched
        {0, 5, "", 0, 0},
    };
    DATAWEPITEM::InitWeaponTable();
    for (const Case& k : cases) {
        SCOPED_TRACE(Cell(k.c, k.n));
        const WeaponRecord& w = WeaponTable[k.c][k.n];
        EXPECT_EQ(w.Name, "");
        EXPECT_EQ(w.Code, k.code);
        EXPECT_EQ(w.IconX, k.iconX);
        EXPECT_EQ(w.IconY, k.iconY);
    }
    // Starts at 1, because number 0 can hold a header with a name, as in class 10.
    for (int n = 1; n <= 20; ++n)
        for (int c : {9, 10, 11, 19, 20}) EXPECT_EQ(WeaponTable[c][n].Name, "") << Cell(c, n);
}

// Covers the whole grid, headers and class 0 included. The build does not write Owned or Stock, so
// these zeros come from the reset, and a build during play cannot take the player's items away.
TEST_F(WeaponTableTest, NothingOwnedOrStockedAtProgramStart) {
    DATAWEPITEM::InitWeaponTable();
    for (int c = 0; c < Records::kWeaponClasses; ++c)
        for (int n = 0; n < Records::kWeaponNumbers; ++n) {
            EXPECT_EQ(WeaponTable[c][n].Owned, 0) << Cell(c, n);
            EXPECT_EQ(WeaponTable[c][n].Stock, 0) << Cell(c, n);
        }
}

// A rebuild restores the constant part, keeps the counts, and leaves alone
// what the rows do not name.
TEST_F(WeaponTableTest, RebuildRestoresTheDataAndKeepsTheRest) {
    DATAWEPITEM::InitWeaponTable();
    // Gives every cell counts that differ from the zeros of a fresh table, so that a rebuild which
    // cleared them would show.
    for (auto& row : WeaponTable)
        for (WeaponRecord& w : row) {
            w.Owned = 3;
            w.Stock = 7;
        }
    // What play or a stock bonus may have changed.
    WeaponTable[2][1].StrengthBonus = 99;
    // Status is constant data too: the rebuild must take this back to 0, and 13/7 must regain its
    // poison value of 100 and lose the 9 in entry 5.
    WeaponTable[2][1].Status[Records::StatusPoison] = 50;
    WeaponTable[13][7].Status[5] = 9;
    WeaponTable[4][1].Code = "XXXX";
    WeaponTable[17][1].Name = "";

    // The pointer to a member lets one table name different 16-bit fields. Every listed field is
    // set to 11 before the rebuild; an expected 11 means the rebuild does not write that field in
    // that cell, and another number is the constant it restores. The answer can differ within a
    // field: DefenceBonus survives in 3/1 but returns to 0 in 1/1.
    struct Case {
        int c, n;
        int16_t WeaponRecord::*field;
        int16_t after;  // value after the rebuild of a field set to 11
    } cases[] = {
        {3, 1, &WeaponRecord::DefenceBonus, 11},  // weapons written directly keep it
        {3, 1, &WeaponRecord::GaugeBonus, 11},
        {1, 1, &WeaponRecord::DefenceBonus, 0},   // written through SetWeaponRecord
        {5, 2, &WeaponRecord::GaugeBonus, 0},
        {13, 1, &WeaponRecord::GaugeBonus, 11},
        {14, 3, &WeaponRecord::DefenceBonus, 5},
        {15, 2, &WeaponRecord::MagicBonus, 11},   // items have no bonuses
        {18, 1, &WeaponRecord::IconX, 11},        // class 18 keeps its icon
        {2, 1, &WeaponRecord::IconX, 16},
        {14, 12, &WeaponRecord::IconY, 16},
        {0, 0, &WeaponRecord::Kind, 11},
        {18, 0, &WeaponRecord::MagicBonus, 11},   // header outside classes 8 to 17
        {16, 0, &WeaponRecord::MagicBonus, 5},
        {13, 7, &WeaponRecord::Owned, 11},
        {13, 7, &WeaponRecord::Stock, 11},
    };
    // Runs after the general fill, so Owned and Stock of 13/7 hold 11 here and not 3 and 7.
    for (const Case& k : cases) WeaponTable[k.c][k.n].*k.field = 11;
    // These four fields are not 16-bit integers, so the pointer table cannot hold them. The
    // rebuild writes none of them in the cells chosen here, and the values must survive.
    WeaponTable[13][1].ReachScale = 2.5f;
    WeaponTable[15][2].Desc2 = "現在は使用不能。";
    WeaponTable[17][1].Price = 500;
    WeaponTable[18][0].Price = 40;

    DATAWEPITEM::InitWeaponTable();

    for (const Case& k : cases) EXPECT_EQ(WeaponTable[k.c][k.n].*k.field, k.after) << Cell(k.c, k.n);
    // Back to the constants, whatever was changed in between. A bonus that play adds to a record
    // is therefore lost at a rebuild and has to be applied again.
    EXPECT_EQ(WeaponTable[2][1].StrengthBonus, 10);
    EXPECT_EQ(WeaponTable[2][1].Status[Records::StatusPoison], 0);
    EXPECT_EQ(WeaponTable[13][7].Status[Records::StatusPoison], 100);
    EXPECT_EQ(WeaponTable[13][7].Status[5], 0);
    EXPECT_EQ(WeaponTable[4][1].Code, "WR01");
    EXPECT_EQ(WeaponTable[17][1].Name, "炎の杖");
    EXPECT_FLOAT_EQ(WeaponTable[13][1].ReachScale, 2.5f);
    EXPECT_EQ(WeaponTable[15][2].Desc2, "現在は使用不能。");
    EXPECT_EQ(WeaponTable[17][1].Price, 500);
    EXPECT_EQ(WeaponTable[18][0].Price, 40);
    // Cells that no case touched keep the counts from the general fill, up to the last cell of the
    // grid.
    EXPECT_EQ(WeaponTable[6][9].Owned, 3);
    EXPECT_EQ(WeaponTable[6][9].Stock, 7);
    EXPECT_EQ(WeaponTable[20][20].Stock, 7);
}

// Story flag 64 picks the strength named in the text, 100, 150 or 200, while name, price and icon
// stay the same. The choice is made during the build, so a change of the flag shows up in the
// table only after the next one.
TEST_F(WeaponTableTest, HealItemFollowsTheStory) {
    struct Case {
        int16_t flag;
        const char* name;
        const char* desc1;
        int price;
    } cases[] = {
        {0, "傷薬", "HPを100回復。", 80},
        {1, "傷薬", "HPを150回復。", 80},
        {2, "傷薬", "HPを200回復。", 80},
        {3, "", "", 0},  // no other grade exists: the row is not written
        {-1, "", "", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.flag);
        // Needed in every round: with flag 3 the row is not written, and without the reset it
        // would still show the item from the round with flag 2.
        hensu::ResetGameState();
        hensu::StoryFlags[64] = k.flag;
        DATAWEPITEM::InitWeaponTable();
        const WeaponRecord& w = WeaponTable[15][1];
        EXPECT_EQ(w.Name, k.name);
        EXPECT_EQ(w.Desc1, k.desc1);
        EXPECT_EQ(w.Price, k.price);
        // The valid flags are spelled out because a plain "less than 3" would let -1 through.
        EXPECT_EQ(w.IconX, k.flag == 0 || k.flag == 1 || k.flag == 2 ? 112 : 0);
    }
}

// The five bonuses get different numbers, 21 to 25, so that any two swapped arguments are noticed;
// strength comes first and magic second. The function does not take an icon, counts or status
// values, and those set beforehand must remain.
TEST_F(WeaponTableTest, SetWeaponRecordTakesStrengthBeforeMagic) {
    // A reference into the table, so the checks below see what SetWeaponRecord writes to this
    // cell.
    WeaponRecord& w = WeaponTable[19][4];
    w.IconX = 48;
    w.Owned = 2;
    w.Stock = 6;
    w.Status[Records::StatusFaint] = 12;
    DATAWEPITEM::SetWeaponRecord(19, 4, 3, "テスト", "WZ99", 21, 22, 23, 24, 25, "S", 1.5f, 0.5f, 1234,
                                 "一行目", "二行目");
    EXPECT_EQ(w.Kind, 3);
    EXPECT_EQ(w.Name, "テスト");
    EXPECT_EQ(w.Code, "WZ99");
    EXPECT_EQ(w.StrengthBonus, 21);
    EXPECT_EQ(w.MagicBonus, 22);
    EXPECT_EQ(w.DexterityBonus, 23);
    EXPECT_EQ(w.DefenceBonus, 24);
    EXPECT_EQ(w.GaugeBonus, 25);
    EXPECT_FLOAT_EQ(w.SpeedFactor, 1.5f);
    EXPECT_FLOAT_EQ(w.ReachScale, 0.5f);
    EXPECT_EQ(w.Price, 1234);
    EXPECT_EQ(w.Desc1, "一行目");
    EXPECT_EQ(w.Desc2, "二行目");
    EXPECT_EQ(w.IconX, 48);
    EXPECT_EQ(w.Owned, 2);
    EXPECT_EQ(w.Stock, 6);
    EXPECT_EQ(w.Status[Records::StatusFaint], 12);
}

// Both indices run from 0 to 20. The pairs break one bound at a time: class too high, class
// negative, number too high, number negative.
TEST_F(WeaponTableTest, SetWeaponRecordOutsideTheTableRaisesSubscriptError) {
    const int16_t bad[][2] = {{21, 0}, {-1, 0}, {0, 21}, {1, -1}};
    for (const auto& b : bad) {
        try {
            DATAWEPITEM::SetWeaponRecord(b[0], b[1], 0, "x", "WB00", 0, 0, 0, 0, 0, "S", 1, 1, 0, "", "");
            // Reached when no error was raised, which would otherwise let the test pass unnoticed.
            ADD_FAILURE() << b[0] << "/" << b[1];
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.Number(), vb::ErrSubscript);
        }
    }
    // The highest valid pair must still be accepted, which guards against a bound that is one too
    // low.
    DATAWEPITEM::SetWeaponRecord(20, 20, 0, "x", "WB00", 0, 0, 0, 0, 0, "S", 1, 1, 0, "", "");
    EXPECT_EQ(WeaponTable[20][20].Name, "x");
}

}  // namespace
