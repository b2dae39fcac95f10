/*
 * Fills the shared WeaponTable, a grid indexed by class and then number, from the constant row
 * tables below. Number 0 of a class holds its header and the numbers above it hold items.
 * InitWeaponTable blanks statuses and picture codes, sets default icons, then lets small writer
 * functions copy the rows over them, so later steps rely on earlier ones. Writers touch only the
 * fields their row type carries; the rest keep what the cell held before, and ResetWeaponTable is
 * what returns whole cells to their defaults. Item names for the books and the heal item's text
 * also depend on PersonName and StoryFlags, which must be set beforehand.
 */
#include "gamedata/DATAWEPITEM.h"

#include <iterator>
#include <string>

#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace DATAWEPITEM {

// Every cell starts from its members' defaults. (No braces: clang 14's
// front end fails on the braced form of this table.)
Records::WeaponTableType WeaponTable;

namespace {

// Elements, as the rows below name them.
constexpr int16_t None = Records::ElementNone;
constexpr int16_t Fire = Records::ElementFire;
constexpr int16_t Water = Records::ElementWater;
constexpr int16_t Wind = Records::ElementWind;
constexpr int16_t Ground = Records::ElementGround;
constexpr int16_t Light = Records::ElementLight;
constexpr int16_t Dark = Records::ElementDark;

// Status-effect strengths in percent.
struct Strengths {
    // The order matters, because rows give these as bare brace lists: {0, 0, 10, 0} means faint
    // 10. A zero means "nothing to write" to SetStatus, not "write zero".
    int16_t poison = 0, paralysis = 0, faint = 0, darkness = 0;
};
// With four zeros SetStatus writes nothing, so the cell keeps the zeros from the clearing pass.
constexpr Strengths NoStatus{};

// InitWeaponTable gives this code to the cells of class 1 and up before the rows are applied.
// Armour, usable items, goods and pickups have no code column, so this is the code they end up
// with.
constexpr std::string_view kBlankCode = "WB00";

// ---- class headers (number 0) ----

struct HeaderRow {
    int16_t cls;
    // The views in these row types point at string literals, which live as long as the program, so
    // the constexpr tables can hold them without owning any text.
    std::string_view name;
    std::string_view code;
    // False leaves Price as the cell had it, which is the case for class 18.
    bool price;  // Price := 0
    // True for classes 8 to 17. For the others these fields are left alone, so on a freshly reset
    // table they hold the record's defaults.
    bool stats;  // Kind 0, MGC 5, STR 10, DEX 10, speed and reach 1
};

// Classes 9, 10 and 11 appear here but have no item rows further down, so InitWeaponTable gives
// them a header and nothing more than a blanked status and code in their other cells.
constexpr HeaderRow kHeaders[] = {
    {1, "槍", "W012", true, false},
    {2, "手甲", "W012", true, false},
    {3, "斧", "W012", true, false},
    {4, "細剣", "W012", true, false},
    {5, "剣", "W012", true, false},
    {6, "棍", "W012", true, false},
    {7, "牙", "W012", true, false},
    {8, "爪", "W012", true, true},
    {9, "装甲", "W012", true, true},
    {10, "針", "W012", true, true},
    {11, "杖", "W012", true, true},
    {12, "大型武器", "W012", true, true},
    {13, "アクセサリ1", "W012", true, true},
    {14, "アクセサリ2", "WB00", true, true},
    {15, "使用アイテム", "W012", true, true},
    {16, "非使用アイテム", "W012", true, true},
    {17, "イベントアイテム", "W012", true, true},
    {18, "即効果アイテム", "WB00", false, false},
};

// ---- weapons: classes 1 to 8 and 12 ----
// Some names carry trailing padding: ideographic spaces (\u3000) or, in
// 1/10 to 1/12, one plain space. They are part of the names.

struct WeaponRow {
    // The pair is the cell's address in WeaponTable, so the place of a row in the list has no
    // effect. Two rows with the same pair would both be applied: the later one wins for plain
    // fields, but a status set by the earlier one would stay where the later one has zero.
    int16_t cls, no;
    std::string_view name, code;
    // The columns run MGC, STR, DEX, while SetWeaponRecord takes strength before magic;
    // WriteWeapon swaps them when it calls it.
    int16_t kind, mgc, str, dex;
    float speed, reach;
    int32_t price;
    Strengths status;
};

// Numbers may have gaps, such as 2/9, 3/8 and 5/7; those cells get the class icon and the blank
// code but no name from here. The code can't be worked out from the number: 4/2 uses WR03 while
// 4/3 uses WR02, 4/6 shares WR04 with 4/4, and the rows of classes 7 and 8 all use W000.
constexpr WeaponRow kWeapons[] = {
    // cls no  name                               code    kind    MGC STR DEX speed reach price  {psn, par, fnt, drk}
    {1, 1, "ショートランス", "WS01", None, 5, 10, 7, 1, 1, 1000, NoStatus},
    {1, 2, "ブランチ\u3000\u3000\u3000", "WS02", None, 3, 5, 15, 1.1, 0.85, 100, NoStatus},
    {1, 3, "フォークパイク", "WS03", None, 8, 18, 20, 0.9, 1.15, 5000, NoStatus},
    {1, 4, "マジカルブラシ", "WS04", None, 35, 5, 10, 1.25, 1.1, 8500, NoStatus},
    {1, 5, "ハルバード\u3000\u3000", "WS05", None, 5, 23, 20, 0.92, 1, 10000, NoStatus},
    {1, 6, "グレートハルバード", "WS06", None, 5, 30, 25, 0.92, 1, 15000, NoStatus},
    {1, 7, "パルチザン\u3000\u3000", "WS07", Fire, 10, 26, 12, 0.87, 1.1, 7000, NoStatus},
    {1, 8, "トライデント\u3000", "WS08", Water, 9, 22, 15, 0.9, 1.1, 7000, NoStatus},
    {1, 9, "ショヴスリ\u3000\u3000", "WS09", Wind, 15, 18, 30, 1.05, 1, 7000, NoStatus},
    {1, 10, "ガイアハルバード ", "WS10", Ground, 12, 20, 15, 0.89, 1, 7000, NoStatus},
    {1, 11, "ライトハルバード ", "WS11", Light, 18, 28, 25, 0.95, 1, 8000, NoStatus},
    {1, 12, "ダークハルバード ", "WS12", Dark, 18, 30, 20, 0.9, 1, 8000, NoStatus},
    {1, 13, "ルーイン\u3000\u3000\u3000", "WS13", Fire, 28, 40, 32, 1, 1, 70000, {10, 0, 0, 0}},
    {1, 14, "スノウロード\u3000", "WS14", Water, 30, 40, 30, 1, 1, 70000, {0, 7, 0, 0}},
    {1, 15, "コルセスカ\u3000\u3000", "WS15", Wind, 33, 35, 50, 1, 1, 70000, NoStatus},
    {1, 16, "スコーピオン\u3000", "WS16", Ground, 28, 42, 20, 1, 1, 70000, {15, 0, 0, 0}},
    {1, 17, "ヴァルキリーズ\u3000", "WS17", Light, 35, 45, 35, 1, 1, 80000, {0, 3, 3, 0}},
    {1, 18, "グレイヴ\u3000\u3000\u3000", "WS18", Dark, 25, 38, 38, 1, 1, 80000, {5, 0, 0, 0}},

    {2, 1, "アイアンナックル", "WG01", None, 5, 10, 8, 1, 1, 1000, NoStatus},
    {2, 2, "ブヨブヨナックル", "WG02", None, 5, 7, 5, 1, 1, 250, NoStatus},
    {2, 3, "プニプニナックル", "WG03", None, 10, 20, 30, 1.05, 1, 2500, NoStatus},
    {2, 4, "モコモコナックル", "WG04", None, 20, 25, 15, 1, 1, 2500, NoStatus},
    {2, 5, "カッパーナックル", "WG05", None, 10, 19, 15, 1, 1, 6000, NoStatus},
    {2, 6, "シルバーナックル", "WG06", None, 15, 30, 20, 1, 1, 12000, NoStatus},
    {2, 7, "ゴールドナックル", "WG07", None, 20, 40, 25, 1, 1, 20000, NoStatus},
    {2, 8, "ミトン\u3000\u3000\u3000\u3000", "WG08", None, 40, 15, 30, 1.2, 1, 0, {0, 0, 10, 0}},
    {2, 10, "ブレスナックル", "WG10", Fire, 12, 25, 15, 1, 1, 7000, NoStatus},
    {2, 11, "アイスナックル", "WG11", Water, 15, 22, 25, 1, 1, 7000, NoStatus},
    {2, 12, "ウィンドナックル", "WG12", Wind, 15, 20, 35, 1, 1, 7000, NoStatus},
    {2, 13, "ガイアナックル", "WG13", Ground, 8, 19, 17, 1, 1, 7000, NoStatus},
    {2, 14, "シャインナックル", "WG14", Light, 25, 30, 20, 1, 1, 8000, NoStatus},
    {2, 15, "ブラッディナックル", "WG15", Dark, 20, 33, 25, 0.95, 1, 4000, {7, 0, 0, 0}},
    {2, 16, "カイザーナックル", "WG16", Dark, 5, 42, 40, 1, 1, 14000, {0, 0, 7, 0}},
    {2, 17, "ホーリィナックル", "WG17", Light, 32, 45, 35, 1, 1, 70000, NoStatus},

    {3, 1, "アイアンアクス", "WA01", None, 5, 10, 10, 1, 1, 1000, NoStatus},
    {3, 2, "セルティス", "WA02", None, 3, 8, 10, 1.05, 1, 1500, NoStatus},
    {3, 3, "チョウナ", "WA03", Wind, 25, 14, 40, 1.2, 1, 2500, NoStatus},
    {3, 4, "バピニス", "WA04", None, 10, 30, 25, 0.88, 1, 12000, NoStatus},
    {3, 5, "バルダッシュ", "WA05", None, 8, 18, 25, 0.93, 1.25, 5500, NoStatus},
    {3, 6, "ロコッバー", "WA06", None, 15, 28, 25, 0.89, 1.25, 15000, NoStatus},
    {3, 7, "マジカルアクス", "WA07", None, 40, 10, 25, 1.05, 1.1, 15000, NoStatus},
    {3, 10, "ファイヤバトルアクス", "WA10", Fire, 15, 25, 25, 1.05, 1, 7000, NoStatus},
    {3, 11, "アイスバトルアクス", "WA11", Water, 12, 20, 18, 1.05, 1, 7000, NoStatus},
    {3, 12, "ウィンドバトルアクス", "WA12", Wind, 20, 18, 25, 1.1, 1, 7000, NoStatus},
    {3, 13, "ガイアバトルアクス", "WA13", Ground, 15, 22, 18, 0.9, 1, 7000, NoStatus},
    {3, 14, "ライトバトルアクス", "WA14", Light, 18, 25, 25, 0.95, 1, 8000, NoStatus},
    {3, 15, "ダークバトルアクス", "WA15", Dark, 14, 28, 20, 0.9, 1, 8000, NoStatus},
    {3, 16, "クレセントアクス", "WA16", Light, 20, 30, 22, 1, 1, 30000, NoStatus},
    {3, 17, "デーモンアクス", "WA17", Dark, 15, 35, 30, 0.9, 1, 30000, {10, 0, 0, 0}},
    {3, 18, "ホーリィアクス", "WA18", Light, 30, 38, 25, 1, 1, 70000, NoStatus},
    {3, 19, "タイタニア", "WA19", None, 35, 45, 30, 1, 1, 90000, {0, 8, 0, 0}},

    {4, 1, "エペ", "WR01", None, 5, 10, 20, 1.05, 1, 1000, NoStatus},
    {4, 2, "パラッシュ", "WR03", None, 10, 15, 20, 1, 1, 2000, NoStatus},
    {4, 3, "スティレット", "WR02", None, 5, 8, 50, 1.15, 0.75, 2000, NoStatus},
    {4, 4, "エストック", "WR04", None, 10, 22, 20, 1, 1, 8000, NoStatus},
    {4, 5, "マジカルレイピア", "WR05", None, 25, 10, 20, 0.95, 1, 10000, NoStatus},
    {4, 6, "ドレスレイピア", "WR04", None, 5, 20, 20, 1, 1, 2000, NoStatus},
    {4, 7, "シルバーレイピア", "WR07", None, 15, 30, 25, 1, 1, 12000, NoStatus},
    {4, 8, "ゴールドレイピア", "WR08", None, 20, 42, 25, 1, 1, 20000, NoStatus},
    {4, 9, "イーグルアイ", "WR09", Wind, 14, 23, 45, 1.1, 1, 10000, NoStatus},
    {4, 10, "ファイヤーレイピア", "WR10", Fire, 15, 28, 15, 1, 1, 7000, NoStatus},
    {4, 11, "アイスレイピア", "WR11", Water, 5, 25, 20, 1, 1, 7000, NoStatus},
    {4, 12, "ウィンドレイピア", "WR12", Wind, 15, 22, 25, 1.15, 1, 7000, NoStatus},
    {4, 13, "ガイアレイピア", "WR13", Ground, 10, 20, 20, 1, 1, 7000, NoStatus},
    {4, 14, "ライトレイピア", "WR14", Light, 20, 30, 20, 1, 1, 8000, NoStatus},
    {4, 15, "ダークレイピア", "WR15", Dark, 15, 35, 20, 1, 1, 8000, NoStatus},
    {4, 16, "ホーリィアイ", "WR16", Light, 25, 40, 50, 1, 1, 70000, NoStatus},

    {5, 1, "ショートソード", "WK01", None, 5, 10, 10, 1.05, 0.9, 1000, NoStatus},
    {5, 2, "ロングソード\u3000", "WK02", None, 18, 25, 15, 0.95, 1.05, 5000, NoStatus},
    {5, 3, "スパタ\u3000\u3000\u3000\u3000", "WK03", None, 10, 15, 15, 1, 1, 1500, NoStatus},
    {5, 4, "グラディウス\u3000", "WK04", None, 13, 20, 20, 0.92, 1, 2500, NoStatus},
    {5, 5, "カッツバルゲル", "WK05", None, 18, 30, 25, 0.9, 1.1, 10000, NoStatus},
    {5, 6, "ドレスソード\u3000", "WK06", None, 19, 20, 35, 1.05, 1, 3000, NoStatus},
    {5, 10, "ファイアソード", "WK10", Fire, 20, 22, 20, 0.95, 1, 8000, NoStatus},
    {5, 11, "アイスソード\u3000", "WK11", Water, 20, 25, 20, 0.92, 1, 10000, NoStatus},
    {5, 12, "サーベル\u3000\u3000\u3000", "WK12", Wind, 18, 18, 32, 1, 1, 9000, NoStatus},
    {5, 13, "ワルーンソード", "WK13", Ground, 15, 20, 25, 1, 1, 9000, NoStatus},
    {5, 14, "テンプルナイト", "WK14", Light, 25, 32, 30, 1, 1, 9000, NoStatus},
    {5, 15, "ポイゾンソード", "WK15", Dark, 20, 28, 15, 0.9, 1, 9000, {20, 0, 0, 0}},
    {5, 16, "ホーリィソード", "WK16", Light, 30, 40, 35, 1, 1, 80000, NoStatus},

    {6, 1, "クラブ", "WH01", None, 3, 7, 8, 1, 1, 1000, NoStatus},
    {6, 2, "ウッドハンマー", "WH02", None, 5, 10, 5, 1, 1, 1500, {0, 0, 5, 0}},
    {6, 3, "ゴールデンハンマー", "WH03", Light, 10, 22, 10, 1, 1, 10000, {0, 0, 10, 0}},
    {6, 4, "ウォーハンマー", "WH04", None, 5, 25, 18, 0.95, 1, 5000, {0, 0, 5, 0}},
    {6, 5, "ウォーピック", "WH07", None, 15, 20, 40, 1, 1, 5000, {0, 0, 15, 0}},
    {6, 6, "イヌハンマー", "WH06", Ground, 22, 22, 22, 1, 1, 8000, {0, 0, 15, 0}},
    {6, 7, "ルツェルンハンマー", "WH05", None, 10, 35, 15, 0.9, 1, 8000, NoStatus},
    {6, 8, "スレッジハンマー", "WH08", None, 10, 40, 5, 0.8, 1, 14000, {0, 0, 15, 0}},
    {6, 9, "ベクドコルバン", "WH09", None, 10, 45, 20, 0.95, 1.2, 70000, NoStatus},
    {6, 10, "メイス", "WH10", None, 10, 10, 10, 1, 1, 1500, NoStatus},
    {6, 11, "ロッド", "WH11", None, 15, 5, 5, 1, 1, 2000, NoStatus},
    {6, 12, "モーニングスター", "WH12", Dark, 15, 15, 10, 1, 1, 2500, NoStatus},
    {6, 13, "バッシャー", "WH13", Light, 28, 20, 25, 1, 1, 3500, NoStatus},
    {6, 14, "マジカルメイス", "WH14", None, 40, 20, 20, 1, 1.1, 25000, NoStatus},
    {6, 15, "マジカルロッド", "WH15", Light, 45, 15, 25, 1, 1.1, 45000, NoStatus},
    {6, 16, "エスカリボルグ", "WH01", Light, 50, 50, 50, 1, 1.1, 15000, NoStatus},

    {7, 1, "ストーンファング", "W000", None, 5, 7, 5, 1, 1, 1000, NoStatus},
    {7, 2, "アイアンファング", "W000", None, 5, 10, 10, 1, 1, 1500, NoStatus},
    {7, 3, "カッパーファング", "W000", None, 10, 15, 10, 1, 1, 5000, NoStatus},
    {7, 4, "シルバーファング", "W000", None, 17, 25, 10, 1, 1, 10000, NoStatus},
    {7, 5, "ゴールドファング", "W000", None, 25, 37, 15, 1, 1, 15000, NoStatus},
    {7, 6, "ポイゾンファング", "W000", None, 5, 25, 10, 1, 1, 2000, {15, 0, 0, 0}},
    {7, 7, "パラリシスファング", "W000", None, 5, 13, 10, 1, 1, 3000, {0, 10, 0, 0}},
    {7, 8, "アイボリー", "W000", None, 5, 10, 10, 1, 1, 10000, NoStatus},
    {7, 9, "バーストファング", "W000", Fire, 10, 23, 15, 1, 1, 5000, NoStatus},
    {7, 11, "ブレードファング", "W000", Wind, 10, 25, 35, 1, 1, 5000, NoStatus},
    {7, 12, "サンドファング", "W000", Ground, 10, 26, 15, 1, 1, 5000, NoStatus},
    {7, 13, "ティアマトズファング", "W000", Dark, 25, 42, 30, 1, 1, 70000, {15, 0, 0, 0}},

    {8, 1, "ストーンクロー", "W000", None, 3, 7, 7, 1, 1, 1000, NoStatus},
    {8, 2, "アイアンクロー", "W000", None, 5, 10, 10, 1, 1, 1500, NoStatus},
    {8, 3, "カッパークロー", "W000", None, 10, 18, 15, 1, 1, 5000, NoStatus},
    {8, 4, "シルバークロー", "W000", None, 15, 28, 20, 1, 1, 10000, NoStatus},
    {8, 5, "ニードルクロー", "W000", None, 5, 9, 25, 1, 1.1, 2000, NoStatus},
    {8, 6, "ベアークロー", "W000", Ground, 8, 24, 15, 1, 1.1, 5000, NoStatus},
    {8, 7, "ゴールドクロー", "W000", None, 15, 36, 20, 1, 1, 15000, NoStatus},
    {8, 8, "ポイゾンクロー", "W000", None, 10, 17, 20, 0.95, 1, 5000, {20, 0, 0, 0}},
    {8, 9, "バーストクロー", "W000", Fire, 15, 29, 15, 1, 1, 5000, NoStatus},
    {8, 10, "アイスクロー", "W000", Water, 15, 22, 25, 1, 1.1, 5000, {0, 5, 0, 0}},
    {8, 11, "ブレードクロー", "W000", Wind, 15, 20, 35, 1, 1.1, 5000, {5, 0, 0, 0}},
    {8, 12, "ブラッディクロー", "W000", Dark, 15, 28, 20, 1, 1, 5000, NoStatus},
    {8, 13, "ティアマトズクロー", "W000", Dark, 25, 45, 30, 1, 1, 70000, {15, 0, 0, 0}},
    {8, 14, "カラーネイル", "W000", None, 45, 20, 45, 1, 1, 30000, NoStatus},
    {8, 15, "ワイルドローズ", "W000", Light, 35, 40, 40, 1, 1, 70000, NoStatus},

    {12, 1, "ラビリス", "WO01", Dark, 0, 40, 15, 1, 1, 25000, NoStatus},
    {12, 2, "ジャイアントスター", "WO02", Dark, 0, 30, 35, 1, 1, 20000, NoStatus},
    {12, 3, "ジャイアントスレッジ", "WO03", Dark, 0, 35, 12, 1, 1, 25000, NoStatus},
};

// ---- armour: classes 13 and 14 (bonuses in percent of the wearer's stat) ----

struct ArmourRow {
    int16_t cls, no;
    std::string_view name;
    // Bonuses are signed, and some rows use that: 14/8 lowers MGC, STR and DEX by 10. There is no
    // code or reach column, so WriteArmour leaves those two fields alone.
    int16_t iconX, iconY, kind, mgc, str, dex, def;
    float speed;
    int32_t price;
    Strengths status;
};

// The icon is given per row because it varies inside a class: most of class 14 uses 0, 48, but
// 14/11 uses 160, 0. These values replace the class 14 default set earlier in InitWeaponTable.
constexpr ArmourRow kArmour[] = {
    // cls no  name                 icon      kind    MGC STR DEX DEF speed price  {psn, par, fnt, drk}
    {13, 1, "ファイヤータリスマン", 16, 48, Fire, 5, 0, 0, 2, 1, 2000, NoStatus},
    {13, 2, "ウォータータリスマン", 16, 48, Water, 5, 0, 0, 2, 1, 2000, NoStatus},
    {13, 3, "ウィンドタリスマン", 16, 48, Wind, 5, 0, 0, 2, 1, 2000, NoStatus},
    {13, 4, "ガイアタリスマン", 16, 48, Ground, 5, 0, 0, 2, 1, 2000, NoStatus},
    {13, 5, "ライトタリスマン", 16, 48, Light, 5, 0, 0, 2, 1, 2000, NoStatus},
    {13, 6, "ダークタリスマン", 16, 48, Dark, 5, 0, 0, 2, 1, 2000, NoStatus},
    {13, 7, "ポイゾンガード", 16, 48, None, 0, 0, 0, 0, 1, 2500, {100, 0, 0, 0}},
    {13, 8, "パラリシスガード", 16, 48, None, 0, 0, 0, 0, 1, 2500, {0, 100, 100, 0}},
    {13, 9, "ダークネスガード", 16, 48, None, 0, 0, 0, 0, 1, 2500, {0, 0, 0, 100}},
    {13, 10, "ノックガード", 16, 48, None, 0, 0, 0, 0, 1, 2500, {0, 0, 0, 100}},
    {13, 11, "幽霊のお守り", 16, 48, Dark, 0, 0, 0, 0, 1, 5000, {30, 30, 0, 0}},
    {13, 12, "盗賊の瞳", 16, 48, None, 0, 0, 10, 0, 1.05, 10000, {10, 10, 0, 0}},
    {13, 13, "賢者の瞳", 16, 48, None, 10, 0, 0, 0, 1, 20000, {50, 50, 0, 0}},
    {13, 14, "盗賊の指輪", 32, 48, None, 0, 0, 5, 2, 1.05, 20000, NoStatus},
    {13, 15, "ハーピーの羽根", 176, 48, Wind, 2, 0, 2, 2, 1.02, 500, {20, 0, 0, 0}},
    {13, 16, "セイレーンの羽根", 176, 48, Water, 5, 0, 2, 0, 1.02, 500, NoStatus},
    {13, 17, "STRストーン", 32, 48, None, 0, 25, 0, 0, 1, 15000, NoStatus},
    {13, 18, "MGCストーン", 32, 48, None, 25, 0, 0, 0, 1, 15000, NoStatus},
    {13, 19, "DEFストーン", 32, 48, None, 0, 0, 0, 25, 1, 15000, NoStatus},
    {13, 20, "DEXストーン", 32, 48, None, 0, 0, 25, 0, 1, 15000, NoStatus},

    {14, 1, "マント", 0, 48, None, 0, 0, 0, 5, 1, 800, NoStatus},
    {14, 2, "厚手のマント", 0, 48, None, 0, 0, 0, 8, 1, 3000, NoStatus},
    {14, 3, "鱗粉のマント", 0, 48, Light, 10, 0, 0, 5, 1, 5000, NoStatus},
    {14, 4, "ローブ", 0, 48, None, 5, 0, 0, 5, 1, 1000, NoStatus},
    {14, 5, "マジカルローブ", 0, 48, None, 15, 0, 5, 3, 1, 10000, NoStatus},
    {14, 6, "水のケープ", 0, 48, Water, 8, 0, 0, 5, 1.05, 10000, NoStatus},
    {14, 7, "呪いのケープ", 0, 48, None, 10, 10, 10, 10, 1.05, 10000, NoStatus},
    {14, 8, "幸運のケープ", 0, 48, None, -10, -10, -10, 0, 1.05, 10000, NoStatus},
    {14, 9, "アイギス", 0, 48, Light, 10, 0, 5, 5, 1, 100, NoStatus},
    {14, 10, "ゾリャーヴェール", 0, 48, Fire, 5, 5, 5, 10, 1.15, 3000, NoStatus},
    {14, 11, "透明パンティ", 160, 0, None, 10, 3, 3, 10, 1.15, 3000, NoStatus},
    {14, 12, "天使のブラ", 208, 16, Light, 5, 0, 0, 5, 1.1, 3000, NoStatus},
    {14, 13, "女神のビキニ", 208, 32, Light, 5, 0, 5, 8, 1, 3000, NoStatus},
    {14, 14, "闇のブルマ", 240, 16, Dark, 0, 5, 0, 5, 1, 3000, {100, 0, 0, 0}},
    {14, 15, "女王のヒール", 192, 16, None, -5, 12, 15, 0, 0.9, 3000, NoStatus},
    {14, 16, "ガーターベルト", 192, 32, None, 5, 5, 0, 10, 1, 3000, NoStatus},
    {14, 17, "魔王のフンドシ", 224, 32, Dark, -5, 10, 0, 5, 0.92, 3000, {50, 50, 50, 50}},
    {14, 18, "アダムの葉", 224, 16, Ground, 5, 5, 5, 5, 0.95, 3000, {0, 0, 80, 0}},
    {14, 19, "ニーハイソックス", 240, 32, None, 0, 0, 12, 5, 1.1, 3000, {33, 0, 33, 0}},
    {14, 20, "大人の本", 224, 48, None, 20, 0, 0, 0, 1, 3000, {50, 50, 50, 50}},
};

// ---- class 15: usable items (number 1, the heal item, follows the story) ----

struct UsableRow {
    int16_t no;
    std::string_view name;
    int16_t iconX, iconY;
    int32_t price;
    std::string_view desc1;
};

// Kept out of kUsable because its description depends on the story tier. WriteHealItem writes this
// row and then puts the tier's text over desc1.
constexpr UsableRow kHealItem = {1, "傷薬", 112, 48, 80, ""};
// Desc1 of the heal item by StoryFlags(64).
constexpr std::string_view kHealItemDesc[] = {"HPを100回復。", "HPを150回復。", "HPを200回復。"};

// Numbers 1, 13, 14, 17 and 18 are absent. Number 1 is filled by WriteHealItem; the other four get
// no name, icon or price from InitWeaponTable.
constexpr UsableRow kUsable[] = {
    {2, "毒消し", 128, 48, 100, "毒を治癒する。"},
    {3, "目薬", 144, 48, 100, "暗闇状態を治癒する。"},
    {4, "興奮剤", 192, 48, 1000, "一定時間アーマーモードになる。"},
    {5, "再生薬", 208, 48, 800, "一定時間HP回復する。"},
    {6, "召還の書", 224, 48, 10000, "お供モンスターを召還する。"},
    {7, "リターンリング", 32, 48, 6000, "安らぎの森へ瞬間移動する。"},
    {8, "ワープリング", 32, 48, 6000, "リターンリングを使用した場所へ移動。"},
    {9, "腕力のクッキー", 96, 48, 200, "STRを1上昇させる。"},
    {10, "魔力のクッキー", 96, 48, 200, "MGCを1上昇させる。"},
    {11, "器用さのクッキー", 96, 48, 200, "DEXを1上昇させる。"},
    {12, "守備力のクッキー", 96, 48, 200, "DEFを1上昇させる。"},
    {15, "魔物の餌", 48, 48, 200, "フロアの敵を復活させる。"},
    {16, "禁断の書", 224, 48, 2000, "フロアの敵のレベルを上げる。"},
    {19, "イヌイラズ", 240, 48, 0, "お供モンスターを外す。"},
};

// ---- class 16: goods that are only sold ----

struct GoodsRow {
    int16_t no;
    std::string_view name;
    int32_t price;
    // Goods put their text in Desc2, whereas usable items and pickups put theirs in Desc1.
    std::string_view desc2;
};

// Numbers 11 to 16 have no row. Goods carry no icon column either, so InitWeaponTable leaves the
// icon fields of class 16 as they were.
constexpr GoodsRow kGoods[] = {
    {1, "ゼラチン", 50, "所持金の足しに。"},
    {2, "良質ゼラチン", 800, "所持金の足しに。"},
    {3, "蟻酸", 150, "所持金の足しに。"},
    {4, "ドラゴンフルーツ", 500, "所持金の足しに。"},
    {5, "獣肉", 500, "道具屋に複数売ると変化有。"},
    {6, "アッシュ", 500, "道具屋に複数売ると変化有。"},
    {7, "タツのお守り", 800, "所持金の足しに。"},
    {8, "毛皮", 1000, "所持金の足しに。"},
    {9, "魔獣の毛皮", 1800, "道具屋に複数売ると変化有。"},
    {10, "ウール", 2500, "所持金の足しに。"},
    {17, "竜の鱗", 10000, "所持金の足しに。"},
    {18, "女神像", 2500, "道具屋に複数売ると変化有。"},
    {19, "依頼解決証", 0, "手作り。"},
    {20, "依頼解決証Ⅱ", 0, "難易度高い依頼用。"},
};

// ---- class 17: the story's key items ----

struct KeyItemRow {
    int16_t no;
    std::string_view name;
    std::string_view code;
    int16_t iconX, iconY;
};

// The list has to end at 12. The book loop in InitWeaponTable runs after this table is copied and
// writes numbers 13 to 18, so a key item placed there would be overwritten.
constexpr KeyItemRow kKeyItems[] = {
    {1, "炎の杖", "WT01", 160, 32},
    {2, "水の杖", "WT01", 160, 32},
    {3, "風の杖", "WT01", 160, 32},
    {4, "地の杖", "WT01", 160, 32},
    {5, "光の杖", "WT01", 160, 32},
    {6, "闇の杖", "WT01", 160, 32},
    {7, "青の光のキャンドル", "WB00", 128, 32},
    {8, "赤の光のキャンドル", "WB00", 128, 32},
    {9, "緑の光のキャンドル", "WB00", 128, 32},
    {10, "水のキャンドル", "WB00", 128, 32},
    {11, "地の鍵", "WB00", 160, 48},
    {12, "魔の鍵", "WB00", 160, 48},
};

// Rows 13 to 18: one technique book per person, named after its owner.
constexpr int16_t kFirstBook = 13;
// Appended directly to the person's name, with no separator between them.
constexpr std::string_view kBookSuffix = "の奥義書";
constexpr int16_t kBookIconX = 80, kBookIconY = 48;

// ---- class 18: items that act when picked up ----

struct PickupRow {
    int16_t no;
    std::string_view name;
    std::string_view desc1;
};

// Icon and price have no column here, so those fields of class 18 stay as InitWeaponTable found
// them.
constexpr PickupRow kPickups[] = {
    {1, "イチゴ", "少し回復。"},
    {2, "レモン", "少し無敵になる。"},
    {3, "人形", "今のとこボツ。"},
    {4, "お金", "お金です。"},
    {5, "黒水晶", "闇の神殿のワープ。"},
    {6, "記録帳", "データを保存します。"},
};

// Writes the nonzero strengths and skips the rest, so it can add or change a status but not remove
// one. The result matches the row only if the cell's statuses were cleared first, as
// InitWeaponTable does. For example {0, 3, 3, 0} of weapon 1/17 sets paralysis and faint to 3 and
// leaves poison and darkness as they were.
void SetStatus(Records::WeaponRecord& w, const Strengths& s) {
    if (s.poison) w.Status[Records::StatusPoison] = s.poison;
    if (s.paralysis) w.Status[Records::StatusParalysis] = s.paralysis;
    if (s.faint) w.Status[Records::StatusFaint] = s.faint;
    if (s.darkness) w.Status[Records::StatusDarkness] = s.darkness;
}

// What a weapon row and an armour row both write: name, element, the MGC,
// STR and DEX bonuses, speed factor and price.
template <class Row>
void WriteBonuses(Records::WeaponRecord& w, const Row& r) {
    // Fields are matched by name, so WeaponRow and ArmourRow can lay out their columns
    // differently. A new row type can use this template if it has members with these seven names.
    // Defence, reach, code and icon are left to the caller.
    w.Name = r.name;
    w.Kind = r.kind;
    w.MagicBonus = r.mgc;
    w.StrengthBonus = r.str;
    w.DexterityBonus = r.dex;
    w.SpeedFactor = r.speed;
    w.Price = r.price;
}

// Expects a row whose class and number lie inside the table: the branch for the other classes and
// the status step index it directly.
void WriteWeapon(const WeaponRow& r) {
    // Both paths write the same weapon columns, but SetWeaponRecord also writes DefenceBonus,
    // GaugeBonus and the two descriptions. For classes other than 1 and 5 those four fields keep
    // what the cell already held, so a repeated InitWeaponTable does not restore them.
    if (r.cls == 1 || r.cls == 5) {
        // Strength goes before magic here, the reverse of the row. Weapon 1/4 has MGC 35 and STR
        // 5, so it passes 5 and then 35; both are int16_t, so the compiler would not notice a
        // swap.
        SetWeaponRecord(r.cls, r.no, r.kind, r.name, r.code, r.str, r.mgc, r.dex, 0, 0, "S", r.speed,
                        r.reach, r.price, "", "");
    } else {
        Records::WeaponRecord& w = WeaponTable[r.cls][r.no];
        WriteBonuses(w, r);
        w.Code = r.code;
        w.ReachScale = r.reach;
    }
    // SetWeaponRecord has no status parameter, so both branches meet here to apply the strengths.
    SetStatus(WeaponTable[r.cls][r.no], r.status);
}

// Code and reach are not written: the code stays at the blank one from the clearing pass, and
// ReachScale stays as it was.
void WriteArmour(const ArmourRow& r) {
    Records::WeaponRecord& w = WeaponTable[r.cls][r.no];
    WriteBonuses(w, r);
    w.IconX = r.iconX;
    w.IconY = r.iconY;
    w.DefenceBonus = r.def;
    SetStatus(w, r.status);
}

// The armour whose workings the area map and the loot name to the player.
struct ArmourDescRow {
    int16_t cls, no;
    std::string_view desc1;
};
// Applied after kArmour, though WriteArmour does not touch Desc1, so neither step can undo the
// other. A row here needs a matching armour row, or the cell would get a description without a
// name.
constexpr ArmourDescRow kArmourDescs[] = {
    {13, 12, "マップの固定アイテムを探す宝石。"},
    {13, 13, "マップを全て見渡す宝石。"},
    {14, 8, "アイテムの取得率が上がる。"},
};

// Fixed to class 15. It writes Desc1 too, so a caller that wants another text, such as
// WriteHealItem, must set it after this call.
void WriteUsable(const UsableRow& r) {
    Records::WeaponRecord& w = WeaponTable[15][r.no];
    w.Name = r.name;
    w.IconX = r.iconX;
    w.IconY = r.iconY;
    w.Price = r.price;
    w.Desc1 = r.desc1;
}

}  // namespace

// Overwrites one cell's bonuses, factors, price and texts, but leaves its icon and statuses as
// they are. Calling it on a cell that already has statuses therefore keeps them. The valid indexes
// include class 0 and number 0; others raise a subscript error, where FindCell returns null
// instead.
void SetWeaponRecord(int16_t cls, int16_t number, int16_t kind, std::string_view name,
                     std::string_view code, int16_t strengthBonus, int16_t magicBonus,
                     int16_t dexterityBonus, int16_t defenceBonus, int16_t gaugeBonus,
                     std::string_view rank, float speedFactor, float reachScale, int32_t price,
                     std::string_view desc1, std::string_view desc2) {
    if (cls < 0 || cls >= Records::kWeaponClasses || number < 0 || number >= Records::kWeaponNumbers)
        vb::RaiseError(vb::ErrSubscript);
    Records::WeaponRecord& w = WeaponTable[cls][number];
    w.Kind = kind;
    w.Name = name;
    w.Code = code;
    w.StrengthBonus = strengthBonus;
    w.MagicBonus = magicBonus;
    w.DexterityBonus = dexterityBonus;
    w.DefenceBonus = defenceBonus;
    w.GaugeBonus = gaugeBonus;
    w.SpeedFactor = speedFactor;
    w.ReachScale = reachScale;
    w.Price = price;
    w.Desc1 = desc1;
    w.Desc2 = desc2;
}

// Can be run again on a filled table, but it is not a full reset: class 0 is skipped, and fields
// that no row writes keep their old values. Call ResetWeaponTable first if the result must depend
// on nothing but the tables, PersonName and StoryFlags.
void InitWeaponTable() {
    // Status strengths and picture codes start again from blank.
    for (int c = 1; c < Records::kWeaponClasses; ++c)
        for (Records::WeaponRecord& w : WeaponTable[c]) {
            // Must come before the row loops, since SetStatus skips zeros: a status left in a cell
            // would otherwise survive a row that has none. Slots 1 to 5 are cleared and number 0
            // is included.
            for (int k = 1; k <= 5; ++k) w.Status[k] = 0;
            // Also before the rows, because the header, weapon and key item steps put their own
            // codes over this one.
            w.Code = kBlankCode;
        }

    // Icon columns of the weapon classes and of the garments.
    for (int n = 1; n < Records::kWeaponNumbers; ++n) {
        // Classes 1 to 8 sit side by side in one icon row, 16 apart: class 1 gets x 0, class 5
        // gets (5 - 1) * 16 = 64 and class 8 gets 112. The weapon rows have no icon column, so
        // these values stay. Number 0 is skipped, and class 12 gets no icon here.
        for (int c = 1; c <= 8; ++c) {
            WeaponTable[c][n].IconX = static_cast<int16_t>((c - 1) * 16);
            WeaponTable[c][n].IconY = 32;
        }
        // A default for garment numbers without a row; WriteArmour replaces it wherever kArmour
        // has one.
        WeaponTable[14][n].IconX = 0;
        WeaponTable[14][n].IconY = 48;
    }

    for (const HeaderRow& h : kHeaders) {
        Records::WeaponRecord& w = WeaponTable[h.cls][0];
        w.Name = h.name;
        w.Code = h.code;
        // Class 1 has its own text and the other headers share one.
        w.Desc1 = h.cls == 1 ? "槍。" : "すごい。エラー。";
        if (h.price) w.Price = 0;
        if (h.stats) {
            w.Kind = None;
            w.MagicBonus = 5;
            w.StrengthBonus = 10;
            w.DexterityBonus = 10;
            w.SpeedFactor = 1;
            w.ReachScale = 1;
        }
    }

    // The weapon, armour, usable, goods and key item tables cover different classes, so their
    // loops could run in another order. What matters is that they follow the clearing and icon
    // passes above.
    for (const WeaponRow& r : kWeapons) WriteWeapon(r);
    for (const ArmourRow& r : kArmour) WriteArmour(r);
    for (const ArmourDescRow& r : kArmourDescs) WeaponTable[r.cls][r.no].Desc1 = r.desc1;
    for (const UsableRow& r : kUsable) WriteUsable(r);
    for (const GoodsRow& r : kGoods) {
        Records::WeaponRecord& w = WeaponTable[16][r.no];
        w.Name = r.name;
        w.Price = r.price;
        w.Desc2 = r.desc2;
    }
    for (const KeyItemRow& r : kKeyItems) {
        Records::WeaponRecord& w = WeaponTable[17][r.no];
        w.Name = r.name;
        w.Code = r.code;
        w.IconX = r.iconX;
        w.IconY = r.iconY;
    }
    // PersonName is read from index 1, so p maps to number 13 + p - 1: person 1 gets book 13 and
    // person 6 gets book 18.
    for (int p = 1; p <= 6; ++p) {
        Records::WeaponRecord& w = WeaponTable[17][kFirstBook + p - 1];
        // The title is built from the name as it stands now. If a person is renamed later, this
        // cell keeps the old title until it is written again.
        w.Name = std::string(FILESYSTEM::PersonName[p]) + std::string(kBookSuffix);
        w.Code = kBlankCode;
        w.IconX = kBookIconX;
        w.IconY = kBookIconY;
    }
    for (const PickupRow& r : kPickups) {
        Records::WeaponRecord& w = WeaponTable[18][r.no];
        w.Name = r.name;
        w.Desc1 = r.desc1;
    }

    // The heal item's strength grows with the story; the scenes that raise
    // the flag rewrite this row the same way.
    WriteHealItem(hensu::StoryFlags[64]);
}

// Rewrites the whole usable row for cell 15/1, not just its text, so it works on a reset table as
// well as a filled one. Tier 1, for example, selects the text that promises 150 HP.
void WriteHealItem(int16_t tier) {
    // A tier outside 0 to 2 returns before writing, so the cell keeps its previous name, price and
    // text. The limit follows the length of kHealItemDesc, so adding a text there admits the next
    // tier. The cast keeps the comparison signed.
    if (tier < 0 || tier >= static_cast<int16_t>(std::size(kHealItemDesc))) return;
    WriteUsable(kHealItem);
    // Has to follow WriteUsable, which has just written kHealItem's own desc1 to this field.
    WeaponTable[15][kHealItem.no].Desc1 = kHealItemDesc[tier];
}

// Covers class 0 and the number 0 headers too, and clears icons, descriptions and the other fields
// InitWeaponTable may leave alone. It does not refill the table; InitWeaponTable has to run
// afterwards for the items to be there.
void ResetWeaponTable() {
    for (auto& row : WeaponTable) row.fill(Records::WeaponRecord{});
}

// Returns a pointer into the live table, so writing through it changes the item for everyone, and
// a later reset or init changes what it points to. Callers must check for null. A non-null result
// means only that the indexes are in range: a number without a row still yields a cell.
Records::WeaponRecord* FindCell(int cls, int number) {
    if (cls < 0 || cls >= Records::kWeaponClasses || number < 0 || number >= Records::kWeaponNumbers) return nullptr;
    // The range test above has ruled out negatives, which these casts would turn into huge
    // indexes.
    return &WeaponTable[static_cast<size_t>(cls)][static_cast<size_t>(number)];
}

}  // namespace DATAWEPITEM
