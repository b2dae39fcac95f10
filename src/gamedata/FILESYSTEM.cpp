/*
 * Turns constant row tables into the starting state of the playable characters, the companion
 * models and the roster. Each row names the index it fills, so the Init helpers walk the rows and
 * write straight into CastTable, CompanionTable and Roster, and whatever has no row stays as it
 * was. InitCharacters runs the three helpers and then sets the fresh-game globals. NewGame and
 * StartFromSlot both call it after InitItems, and then put their own leader, position or loaded
 * slot on top. ResetRecords is the separate step that blanks the tables completely.
 */
#include "gamedata/FILESYSTEM.h"

#include <string>

#include "combat/ActorSlots.h"
#include "gamedata/hensu.h"

namespace FILESYSTEM {

// Indexed by the game's own numbers, so entry 0 and the numbers without a row below stay default
// records unless other code writes them.
Records::CastTableType CastTable{};
Records::CompanionTableType CompanionTable{};
Records::RosterType Roster{};

namespace {

using Sizes = std::array<int16_t, 6>;

// ---- playable characters ----

constexpr Sizes kCastSizes = {64, 50, 128, 50, 25, 128};
// Every character's techniques 1 and 2 start learned, with a cost no higher than their slot here:
// mor's technique 2 costs 2 and sits in slot 2. Slots 3 to 5 fall back on technique 1, which costs
// 1 for everyone.
constexpr std::array<int16_t, 5> kStartSlotTech = {1, 2, 1, 1, 1};  // charge slots 1 to 5

// Rows are filled by position, so two neighbouring numbers swapped by mistake still compile. The
// growths repeat the order of the stats (STR, gauge, DEF, MGC, DEX, HP): tia's 25, 200, 25, 33,
// 25, 80 is followed by growths 25, 3, 33, 33, 25, 2.
struct CastRow {
    int16_t no;
    std::string_view key, spriteKey;
    int16_t weaponLayer;
    int16_t weaponClass, weaponNumber, armourClass, armourNumber;
    float speed;
    int16_t str, gauge, def, mgc, dex;
    int32_t hp;
    int16_t strGrowth, gaugeGrowth, defGrowth, mgcGrowth, dexGrowth;
    int32_t hpGrowth;
};

constexpr CastRow kCast[] = {
    // no key    sprite  layer weapon armour  speed  STR gauge DEF MGC DEX  HP   growth: STR gauge DEF MGC DEX HP
    {1, "tia", "tial", 1, 1, 1, 14, 1, 1.05, 25, 200, 25, 33, 25, 80, 25, 3, 33, 33, 25, 2},
    {2, "mor", "mori", 0, 2, 1, 14, 1, 1, 27, 200, 29, 22, 33, 100, 33, 3, 33, 25, 33, 2},
    {3, "cro", "crow", 1, 3, 1, 13, 6, 1, 28, 200, 26, 25, 25, 100, 33, 3, 33, 25, 33, 2},
    {4, "liv", "live", 1, 3, 1, 13, 1, 0.95, 35, 200, 35, 12, 20, 150, 40, 3, 33, 20, 33, 3},
    {5, "ril", "rill", 1, 4, 1, 13, 3, 1.05, 25, 200, 22, 25, 45, 100, 25, 3, 30, 20, 50, 2},
};

// A technique's name is either plain or the character's display name
// followed by the given text.
enum TechNaming : bool { Plain = false, AfterName = true };

// The last two numbers are cost, then state: tia's technique 3 ends in 2, 0, which is cost 2 and
// not yet learned.
struct CastTechRow {
    int16_t cast, no;
    TechNaming naming;
    std::string_view name, key;
    int16_t cost, state;
};

// The technique number is the index in the character's arrays, so it must stay within 1 to 20, and
// gaps are allowed. Saves store learned states and slot choices by this number, so renumbering a
// technique would change what existing saves mean. The key does not identify a technique: tia's 5
// and 6 share "tiawaz24".
constexpr CastTechRow kCastTechs[] = {
    // tia
    {1, 1, Plain, "チャージピアス", "tiawaz20", 1, 1},
    {1, 2, Plain, "ダブルピアス", "tiawaz21", 1, 1},
    {1, 3, Plain, "リボルヴ", "tiawaz22", 2, 0},
    {1, 4, Plain, "ライジングピアス", "tiawaz25", 3, 0},
    {1, 5, Plain, "ムーンバード", "tiawaz24", 3, 0},
    {1, 6, Plain, "トリプルチャージ", "tiawaz24", 4, 0},
    {1, 7, Plain, "シャイニングウィング", "tiawaz29", 5, 0},
    {1, 8, Plain, "サンダースピア", "tiawaz31", 4, 0},
    {1, 9, Plain, "トゥインクルピアス", "tiawaz26", 5, 0},
    {1, 10, Plain, "サンダーボルト", "tiawaz23", 2, 0},
    {1, 11, Plain, "サンダーストーム", "tiawaz27", 3, 0},
    {1, 12, Plain, "サンダーフォール", "tiawaz26", 4, 0},
    {1, 13, Plain, "サンダーシールド", "tiawaz32", 4, 0},
    {1, 14, Plain, "サンダーバード", "tiawaz28", 5, 0},
    // mor
    {2, 1, Plain, "チャージアタック", "morwaz20", 1, 1},
    {2, 2, Plain, "アッパーキック", "morwaz27", 2, 1},
    {2, 3, Plain, "ブレインブレイク", "morwaz28", 2, 0},
    {2, 4, Plain, "マシンガンパンチ", "morwaz24", 3, 0},
    {2, 5, Plain, "トリプルアタック", "morwaz25", 4, 0},
    {2, 6, Plain, "アッパーキックラッシュ", "morwaz29", 4, 0},
    {2, 7, Plain, "ブレイジングスナックル", "morwaz26", 5, 0},
    {2, 8, Plain, "ファイアショット", "morwaz30", 2, 0},
    {2, 9, Plain, "ウィンドショット", "morwaz31", 3, 0},
    {2, 10, Plain, "カウンター", "morwaz33", 1, 0},
    {2, 11, Plain, "チャージカウンター", "morwaz32", 3, 0},
    {2, 12, Plain, "アサルトラッシュ", "morwaz23", 5, 0},
    // cro (no technique 7)
    {3, 1, Plain, "チャージスウィング", "crowaz20", 1, 1},
    {3, 2, Plain, "ライジングスウィング", "crowaz21", 1, 1},
    {3, 3, Plain, "アッパースウィング", "crowaz23", 2, 0},
    {3, 4, Plain, "トマホークスウィング", "crowaz22", 3, 0},
    {3, 5, Plain, "ヘビィスウィング", "crowaz25", 3, 0},
    {3, 6, Plain, "ラッシュスウィング", "crowaz30", 4, 0},
    {3, 8, Plain, "ダークボール", "crowaz24", 2, 0},
    {3, 9, Plain, "ダークストーム", "crowaz27", 3, 0},
    {3, 10, Plain, "ダークレイ", "crowaz26", 4, 0},
    {3, 11, Plain, "ダークバリア", "crowaz28", 5, 0},
    {3, 12, Plain, "ダークウィング", "crowaz29", 5, 0},
    // liv
    {4, 1, Plain, "チャージスウィング", "livwaz20", 1, 1},
    {4, 2, Plain, "ライジングスウィング", "livwaz25", 2, 1},
    {4, 3, Plain, "バンカーバスター", "livwaz26", 3, 0},
    {4, 4, Plain, "トマホークスウィング", "livwaz21", 3, 0},
    {4, 5, Plain, "デモリッションインパクト", "livwaz22", 3, 0},
    {4, 6, AfterName, "アウェイキング", "livwaz23", 2, 0},
    {4, 7, AfterName, "！アウェイキング", "livwaz24", 4, 0},
    {4, 8, Plain, "フルパワーストライク", "livwaz28", 4, 0},
    {4, 9, Plain, "フルパワーストライク", "livwaz28", 4, 0},
    {4, 10, AfterName, "ズスペシャル", "livwaz30", 5, 0},
    // ril
    {5, 1, Plain, "チャージスティング", "rilwaz20", 1, 1},
    {5, 2, Plain, "ダブルスティング", "rilwaz24", 2, 1},
    {5, 3, Plain, "レインスティング", "rilwaz22", 3, 0},
    {5, 4, Plain, "ライジングスティング", "rilwaz28", 2, 0},
    {5, 5, Plain, "スティール", "rilwaz30", 3, 0},
    {5, 6, Plain, "ロブ！", "rilwaz31", 5, 0},
    {5, 7, Plain, "ノックスティング", "rilwaz26", 2, 0},
    {5, 8, Plain, "ポイゾンスティング", "rilwaz25", 2, 0},
    {5, 9, Plain, "パラリシススティング", "rilwaz27", 3, 0},
    {5, 10, Plain, "スクリュースティング", "rilwaz32", 5, 0},
    {5, 11, Plain, "ターンスティング", "rilwaz23", 4, 0},
};

// ---- companion models ----

enum ModelSize : bool { Small = false, Large = true };
// Models 1 to 4 use the small set and 5 to 13 the large one. The order of the six words matters,
// as CopySizes carries them over by position.
constexpr Sizes kSmallModelSizes = {64, 32, 64, 32, 22, 50};
constexpr Sizes kLargeModelSizes = {80, 40, 128, 50, 25, 128};

// Unlike CastRow, the weapon layer comes after the weapon's class and number, so a row cannot be
// copied from one table to the other. WriteFreshCharacter reads the fields by name, which makes
// the different order harmless there.
struct ModelRow {
    int16_t no;
    std::string_view key, spriteKey, name;
    ModelSize size;
    int16_t weaponClass, weaponNumber, weaponLayer;
    int16_t iconX, iconY;
    float speed;
    int16_t str, mgc, dex;
    int16_t strGrowth, mgcGrowth, dexGrowth;
    int16_t guard, floating;
};

constexpr ModelRow kModels[] = {
    // no key     sprite   name                 size  weapon layer icon       speed STR MGC DEX growth: STR MGC DEX guard float
    {1, "zinu", "zinu", "イヌッポイー", Small, 7, 1, 0, 0, 288, 1, 35, 25, 25, 50, 20, 25, 15, 0},
    {2, "znek", "znek", "ネコッポイー", Small, 8, 1, 0, 64, 288, 1, 30, 25, 35, 33, 20, 50, 8, 0},
    {3, "ztyo", "ztyo", "チョウッポイー", Small, 6, 1, 0, 32, 288, 1, 25, 35, 15, 25, 50, 33, 5, 30},
    {4, "zhit", "zhit", "ヒツジッポイー", Small, 8, 1, 0, 128, 288, 0.9, 30, 25, 20, 40, 40, 40, 40, 0},
    {5, "har", "zhar", "ハーピー", Large, 8, 8, 0, 224, 288, 1.1, 30, 20, 30, 33, 25, 50, 15, 40},
    {6, "harb", "zharb", "セイレーン", Large, 8, 10, 0, 192, 288, 1.1, 25, 35, 25, 25, 50, 33, 12, 12},
    {7, "zgob", "zgob", "ゴブリン", Large, 6, 1, 1, 128, 320, 1, 35, 5, 35, 40, 20, 40, 15, 0},
    {8, "zskl", "zskl", "スカルファイター", Large, 5, 1, 1, 192, 192, 1, 35, 15, 25, 40, 20, 40, 30, 0},
    {9, "zlic", "zlib", "リッチ", Large, 6, 4, 0, 160, 320, 1.2, 10, 40, 25, 20, 60, 20, 10, 30},
    {10, "zmin", "zmin", "ミノタウロス", Large, 12, 2, 1, 288, 288, 1, 45, 15, 25, 60, 20, 25, 20, 0},
    {11, "zvge", "zvge", "ウジャト", Large, 6, 14, 1, 288, 320, 1, 5, 44, 45, 20, 50, 33, 10, 10},
    {12, "zwra", "zwrb", "レイスロード", Large, 6, 14, 0, 224, 320, 1, 25, 44, 30, 40, 50, 40, 15, 0},
    {13, "zjab", "zjab", "アーマードサーバル", Large, 7, 3, 0, 32, 256, 1, 30, 15, 30, 40, 20, 45, 28, 0},
};

struct ModelRangeRow {
    int16_t no, chaseWeight, followX, followY, attackRangeX, attackRangeY;
};

// Every model in kModels needs a row here as well; without one its follow and attack distances
// would keep their earlier values, zero after ResetRecords.
constexpr ModelRangeRow kModelRanges[] = {
    // no chase followX followY attackX attackY
    {1, 100, 150, 100, 100, 50},   // zinu
    {2, 100, 150, 100, 130, 70},   // znek
    {3, 100, 250, 150, 180, 70},   // ztyo
    {4, 100, 150, 70, 80, 50},     // zhit
    {5, 3500, 200, 80, 100, 40},   // har
    {6, 500, 200, 80, 150, 70},    // harb
    {7, 100, 330, 150, 100, 40},   // zgob
    {8, 100, 330, 150, 140, 40},   // zskl
    {9, 15, 330, 150, 100, 40},    // zlic
    {10, 300, 230, 100, 200, 50},  // zmin
    {11, 300, 230, 100, 100, 50},  // zvge
    {12, 300, 250, 100, 220, 50},  // zwra
    {13, 300, 200, 100, 20, 10},   // zjab
};

// k is the index in the model's technique arrays and must be 1 to 5. It is not the order of
// learning: zlic's usable technique is k 3, and its locked ones open at levels 6, 16, 12 and 3 for
// k 1, 2, 4 and 5.
struct ModelTechRow {
    int16_t model, k;
    std::string_view key;
    int16_t state, kind, rangeX, rangeY, level, weight;
};

// Techniques in state 1 have level 1, and those in state 2 have a higher level to wait for. Each
// model has at least one in state 1, so none starts without a usable technique.
constexpr ModelTechRow kModelTechs[] = {
    // model k  key      state kind rangeX rangeY level weight
    {1, 1, "waz1", 1, 0, 180, 50, 1, 2},  // zinu
    {1, 2, "waz4", 2, 0, 150, 70, 9, 3},
    {1, 3, "waz5", 2, 0, 100, 60, 18, 3},
    {1, 4, "waz3d", 2, 0, 90, 40, 25, 3},
    {2, 1, "waz1", 1, 0, 170, 50, 1, 2},  // znek
    {2, 2, "waz2", 2, 0, 200, 70, 5, 3},
    {2, 3, "waz1b", 2, 0, 180, 60, 10, 3},
    {2, 4, "waz5", 2, 0, 180, 60, 25, 3},
    {3, 1, "waz1", 1, 0, 180, 50, 1, 2},  // ztyo
    {3, 2, "wazT2", 2, 0, 180, 70, 3, 2},
    {3, 3, "waz3", 2, 0, 220, 90, 25, 2},
    {3, 4, "wazT2b", 2, 0, 180, 70, 15, 2},
    {4, 1, "waz1", 1, 0, 100, 50, 1, 2},  // zhit
    {4, 2, "waz3", 2, 0, 200, 100, 25, 4},
    {4, 3, "waz4", 2, 0, 130, 60, 9, 4},
    {5, 1, "waz3", 1, 0, 180, 50, 1, 2},  // har
    {5, 2, "wazM1", 2, 1, 350, 250, 7, 4},
    {5, 3, "wazM2", 2, 2, 350, 250, 15, 5},
    {5, 4, "waz2", 2, 0, 250, 80, 25, 4},
    {6, 1, "waz1", 1, 0, 180, 50, 1, 3},  // harb
    {6, 2, "wazIR", 2, 0, 250, 60, 4, 3},
    {6, 3, "wazIA", 2, 0, 250, 80, 17, 4},
    {6, 4, "wazIS", 2, 0, 280, 120, 22, 5},
    {7, 1, "waz1", 1, 0, 120, 30, 1, 2},  // zgob
    {7, 2, "waz3", 2, 0, 220, 70, 7, 3},
    {7, 3, "wazS", 2, 0, 100, 30, 12, 4},
    {7, 4, "wazR", 2, 0, 220, 70, 25, 7},
    {8, 1, "waz1", 1, 0, 220, 80, 1, 2},  // zskl
    {8, 2, "waz1b", 1, 0, 100, 35, 1, 2},
    {8, 3, "waz2", 2, 0, 250, 80, 8, 4},
    {8, 4, "waz4", 2, 0, 380, 220, 22, 5},
    {9, 1, "wazL2", 2, 0, 120, 60, 6, 2},  // zlic
    {9, 2, "wazF1", 2, 0, 250, 80, 16, 4},
    {9, 3, "wazE1", 1, 0, 200, 60, 1, 3},
    {9, 4, "wazW1", 2, 0, 250, 80, 12, 4},
    {9, 5, "wazK1", 2, 0, 300, 50, 3, 3},
    {10, 1, "waz1", 1, 0, 180, 50, 1, 2},  // zmin
    {10, 2, "waz2", 2, 0, 200, 50, 7, 3},
    {10, 3, "waz3", 2, 0, 180, 30, 15, 4},
    {10, 4, "waz4", 2, 0, 380, 220, 23, 5},
    {11, 1, "waz1", 1, 0, 180, 70, 1, 2},  // zvge
    {11, 2, "waz2", 2, 0, 200, 100, 8, 3},
    {11, 3, "waz3", 2, 2, 350, 250, 18, 5},
    {12, 1, "waz3", 1, 0, 180, 50, 1, 2},  // zwra
    {12, 2, "waz6", 2, 0, 250, 50, 9, 5},
    {12, 3, "waz5", 2, 2, 350, 250, 18, 4},
    {13, 1, "waz1", 1, 0, 180, 50, 1, 2},  // zjab
    {13, 2, "waz2", 2, 0, 200, 50, 7, 3},
    {13, 3, "waz3", 2, 0, 180, 50, 15, 4},
};

// ---- roster ----

struct RosterRow {
    // Index in Roster, which is separate from the index field: entry 19 is model 7 and entry 20 is
    // model 13. Saves keep the roster status by entry, so these numbers should stay fixed.
    int16_t entry;
    std::string_view name;
    int16_t kind, index;
    std::string_view key;
    int16_t status, cost;
    std::string_view line4;  // the weapon class the entry can use
};

// Short names that keep the rows below readable, typed int16_t like the row fields they fill.
constexpr int16_t Person = Records::RosterPerson;
constexpr int16_t Model = Records::RosterCompanion;
constexpr int16_t Hidden = Records::RosterHidden;
constexpr int16_t Owned = Records::RosterOwned;
constexpr int16_t ForSale = Records::RosterForSale;

// The model names are repeated from kModels and must be changed in both places. The key is the
// sprite key, not the script key: the entry for model 9 has "zlib", not "zlic". The healer's entry
// has the same kind and index as ril's, so those two fields cannot tell them apart; the name can.
constexpr RosterRow kRoster[] = {
    // entry name                    kind    index key      status   cost   line 4
    {1, PersonName[1], Person, 1, "tial", Owned, 0, "槍装備可能。"},
    {2, PersonName[2], Person, 2, "mori", Hidden, 1000, "手甲装備可能。"},
    {3, PersonName[3], Person, 3, "crow", Hidden, 3000, "斧装備可能。"},
    {4, PersonName[4], Person, 4, "live", Hidden, 1250, "斧装備可能。"},
    {5, PersonName[5], Person, 5, "rill", Hidden, 1500, "細剣装備可能。"},
    {7, HealerName, Person, 5, "last", ForSale, 300, ""},
    {11, "イヌッポイー", Model, 1, "zinu", Owned, 100, "牙装備可能。"},
    {12, "ネコッポイー", Model, 2, "znek", Owned, 100, "爪装備可能。"},
    {13, "チョウッポイー", Model, 3, "ztyo", ForSale, 50, "メイス装備可能。"},
    {14, "ヒツジッポイー", Model, 4, "zhit", ForSale, 50, "爪装備可能。"},
    {15, "ハーピー", Model, 5, "zhar", Hidden, 2500, "爪装備可能。"},
    {16, "セイレーン", Model, 6, "zharb", Hidden, 2500, "爪装備可能。"},
    {17, "スカルファイター", Model, 8, "zskl", Hidden, 1000, "剣装備可能。"},
    {18, "リッチ", Model, 9, "zlib", Hidden, 3000, "メイス装備可能。"},
    {19, "ゴブリン", Model, 7, "zgob", Hidden, 750, "メイス装備可能。"},
    {20, "アーマードサーバル", Model, 13, "zjab", Hidden, 3000, "牙装備可能。"},
    {21, "ウジャト", Model, 11, "zvge", Hidden, 20000, "メイス装備可能。"},
    {22, "ミノタウロス", Model, 10, "zmin", Hidden, 25000, "巨大武器装備可能。"},
    {23, "レイスロード", Model, 12, "zwrb", Hidden, 30000, "メイス装備可能。"},
};

// Shifts the six words from 0-based to the records' 1-based indexing, so the cast's leading 64
// lands in to[1]. Entry 0 is not written.
void CopySizes(std::array<int16_t, 7>& to, const Sizes& from) {
    for (int i = 1; i <= 6; ++i) to[i] = from[i - 1];
}

// What a member of the cast and a companion model start with alike: level
// 1 with 5 experience to the next, the weapon and its layer, the keys, the
// speed factor, STR, MGC and DEX and their growths.
template <class Record, class Row>
void WriteFreshCharacter(Record& rec, const Row& r) {
    rec.Level = 1;
    rec.Exp = 0;
    rec.NextExp = 5;
    rec.WeaponLayer = r.weaponLayer;
    rec.WeaponClass = r.weaponClass;
    rec.WeaponNumber = r.weaponNumber;
    // Key and SpriteKey may differ (tia has "tia" and "tial"), so one cannot stand in for the
    // other.
    rec.Key = r.key;
    rec.SpriteKey = r.spriteKey;
    rec.SpeedFactor = r.speed;
    rec.Strength = r.str;
    rec.Magic = r.mgc;
    rec.Dexterity = r.dex;
    rec.StrengthGrowth = r.strGrowth;
    rec.MagicGrowth = r.mgcGrowth;
    rec.DexterityGrowth = r.dexGrowth;
}

// Two passes over separate fields: first the character rows, then the technique rows, each of
// which finds its character by number.
void InitCast() {
    for (const CastRow& r : kCast) {
        Records::CastRecord& c = CastTable[r.no];
        WriteFreshCharacter(c, r);
        c.ChargeStages = 2;
        for (int s = 1; s <= 5; ++s) c.SlotTech[s] = kStartSlotTech[s - 1];
        c.ArmourClass = r.armourClass;
        c.ArmourNumber = r.armourNumber;
        // The row number also picks the name, so kCast and PersonName must number the characters
        // alike.
        c.Name = PersonName[r.no];
        CopySizes(c.Sizes, kCastSizes);
        c.GaugeMax = r.gauge;
        c.Defence = r.def;
        // Both values come from the same number, so a character starts at full health.
        c.MaxHp = r.hp;
        c.Hp = r.hp;
        c.GaugeGrowth = r.gaugeGrowth;
        c.DefenceGrowth = r.defGrowth;
        c.HpGrowth = r.hpGrowth;
    }
    for (const CastTechRow& t : kCastTechs) {
        Records::CastRecord& c = CastTable[t.cast];
        // The display name is joined here rather than typed in the table, so renaming a person
        // also renames these techniques: liv's technique 6 becomes "リヴアウェイキング". Both parts are
        // made strings first because string views cannot be joined with +.
        c.TechName[t.no] = t.naming == AfterName ? std::string(PersonName[t.cast]) + std::string(t.name)
                                                 : std::string(t.name);
        c.TechKey[t.no] = t.key;
        // Saved games carry their own technique costs, so a change to the table shows in new games
        // but not necessarily in a loaded one.
        c.TechCost[t.no] = t.cost;
        c.TechState[t.no] = t.state;
    }
}

// Three passes, each finding its model by number and writing different fields: the character data,
// the distances, then the techniques.
void InitModels() {
    for (const ModelRow& r : kModels) {
        Records::CompanionRecord& m = CompanionTable[r.no];
        WriteFreshCharacter(m, r);
        m.IconX = r.iconX;
        m.IconY = r.iconY;
        m.Name = r.name;
        CopySizes(m.Sizes, r.size == Small ? kSmallModelSizes : kLargeModelSizes);
        m.GuardChance = r.guard;
        m.Floating = r.floating;
    }
    for (const ModelRangeRow& r : kModelRanges) {
        Records::CompanionRecord& m = CompanionTable[r.no];
        m.ChaseWeight = r.chaseWeight;
        m.FollowX = r.followX;
        m.FollowY = r.followY;
        m.AttackRangeX = r.attackRangeX;
        m.AttackRangeY = r.attackRangeY;
    }
    for (const ModelTechRow& t : kModelTechs) {
        Records::CompanionRecord& m = CompanionTable[t.model];
        m.TechKey[t.k] = t.key;
        m.TechState[t.k] = t.state;
        // A kind of 0 is not written, so an older value would survive here. The start sequences
        // rely on InitItems having zeroed the models' kinds just before.
        if (t.kind != 0) m.TechKind[t.k] = t.kind;
        m.TechRangeX[t.k] = t.rangeX;
        m.TechRangeY[t.k] = t.rangeY;
        m.TechLevel[t.k] = t.level;
        m.TechWeight[t.k] = t.weight;
    }
}

// Puts every listed entry back to its starting status, undoing purchases, so a loaded slot's
// roster status has to be applied after this.
void InitRoster() {
    for (const RosterRow& r : kRoster) {
        Records::RosterEntry& e = Roster[r.entry];
        e.Name = r.name;
        e.Status = r.status;
        e.Kind = r.kind;
        e.Index = r.index;
        e.Cost = r.cost;
        e.Key = r.key;
        // Lines 1 to 3 are left blank; line 4 names the usable weapons.
        for (int line = 1; line <= 3; ++line) e.Desc[line].clear();
        e.Desc[4] = r.line4;
    }
}

}  // namespace

// Must run after InitItems, which zeroes the models' technique states, weights and kinds; in the
// opposite order every model would lose its techniques. It must also run before a slot is loaded,
// since it overwrites levels, stats, equipment and money.
void InitCharacters() {
    InitCast();
    InitModels();
    InitRoster();

    // The globals of a fresh game; both callers choose the leader afterwards.
    hensu::LeaderIndex = 2;
    // 0 means no companion; SetUpParty then skips the companion's stats and pictures.
    hensu::CompanionIndex = 0;
    hensu::Lives = 1;
    hensu::BonusPoints = 0;
    hensu::Money = 0;
    // Both loops start at 1 and leave entry 0 alone, and they take their end from the array, so
    // they follow a change of its size.
    for (size_t i = 1; i < hensu::ProgressCounters.size(); ++i) hensu::ProgressCounters[i] = 0;
    for (size_t i = 1; i < hensu::StoryFlags.size(); ++i) hensu::StoryFlags[i] = 0;
    // A provisional position: NewGame and StartFromSlot both set 560, 280 after this call.
    ActorSlots::ActorX[1] = 200;
    ActorSlots::ActorY[1] = 250;
    ActorSlots::ActorTable[4].State = 1;
}

// Clears the counters, texts and unlisted entries that InitCharacters leaves alone. The tables
// then hold no names, equipment or stats until InitCharacters runs, and the globals it sets are
// not touched here.
void ResetRecords() {
    CastTable.fill(Records::CastRecord{});
    CompanionTable.fill(Records::CompanionRecord{});
    Roster.fill(Records::RosterEntry{});
}

}  // namespace FILESYSTEM
