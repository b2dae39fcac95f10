// Skill books: which technique a character's book teaches, and the title it
// is shown under, by the map (and for a few books the room's column) where
// it is taken.
#include <cstddef>

#include "combat/ActorSlots.h"
#include "combat/modITEMDISPLAY.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/Records.h"
#include "screens/modCASTSET.h"

namespace modITEMDISPLAY {

// character, map, second map ("" none), room column (kAnyColumn: any), book title, technique
const std::array<SkillBookRow, kSkillBookRows> SkillBookTable{{
    {1, "安らぎの森", "", 4, "サンダーボルトの書", 10},
    {1, "安らぎの森", "", 1, "リボルヴの書", 3},
    {1, "地神殿外庭", "", 6, "ライジングピアスの書", 4},
    {1, "海岸", "", kAnyColumn, "ムーンバードの書", 5},
    {1, "水神殿", "", kAnyColumn, "サンダーストームの書", 11},
    {1, "炎神殿", "", kAnyColumn, "サンダーフォールの書", 12},
    {1, "光外庭", "", kAnyColumn, "サンダーシールドの書", 13},
    {1, "光神控", "光神殿2", kAnyColumn, "サンダーバードの書", 14},
    {1, "闇神殿", "", kAnyColumn, "シャイニングウィングの書", 7},
    {1, "魔神殿", "", kAnyColumn, "サンダースピアの書", 8},
    {2, "南西の森", "", kAnyColumn, "ブレインブレイクの書", 3},
    {2, "風神殿2", "", kAnyColumn, "アッパーキックラッシュの書", 6},
    {2, "荒地", "", kAnyColumn, "マシンガンパンチの書", 4},
    {2, "北西の森", "", kAnyColumn, "ファイアショットの書", 8},
    {2, "炎神殿", "", kAnyColumn, "トリプルアタックの書", 5},
    {2, "風神殿外庭", "", kAnyColumn, "ウィンドショットの書", 9},
    {2, "北東の森", "", kAnyColumn, "カウンターの書", 10},
    {2, "水神殿", "", kAnyColumn, "チャージカウンターの書", 11},
    {2, "光神殿", "光神控", kAnyColumn, "ブレイジングスナックルの書", 7},
    {2, "闇神殿", "", kAnyColumn, "アサルトラッシュの書", 12},
    {3, "地神殿3", "", kAnyColumn, "トマホークスウィングの書", 4},
    {3, "南東の森", "", kAnyColumn, "アッパースウィングの書", 3},
    {3, "北東の森", "", kAnyColumn, "ダークボールの書", 8},
    {3, "風神殿外庭", "", kAnyColumn, "ヘビィスウィングの書", 5},
    {3, "水神殿", "", kAnyColumn, "ダークストームの書", 9},
    {3, "光外庭", "", kAnyColumn, "ダークレイの書", 10},
    {3, "炎神殿", "", kAnyColumn, "ダークバリアの書", 11},
    {3, "荒地", "", kAnyColumn, "ラッシュスウィングの書", 6},
    {3, "闇神殿", "", kAnyColumn, "ダークウィングの書", 12},
    {4, "南東の森", "", kAnyColumn, "トマホークスウィングの書", 4},
    {4, "荒地", "", kAnyColumn, "バンカーバスターの書", 3},
    {4, "闇神殿", "", kAnyColumn, "zoviズスペシャルの書", 10},
    {4, "水神殿", "", kAnyColumn, "デモリッションインパクトの書", 5},
    {4, "北西の森", "", kAnyColumn, "zoviアウェイキングの書", 6},
    {4, "風神殿", "", kAnyColumn, "zovi!アウェイキングの書", 7},
    {4, "光外庭", "", kAnyColumn, "フルパワーストライクの書", 9},
    {5, "地神殿外庭", "", 2, "スティールの書", 5},
    {5, "海岸", "", kAnyColumn, "ライジングスティングの書", 4},
    {5, "北東の森", "", kAnyColumn, "ポイゾンスティングの書", 8},
    {5, "水神殿", "", kAnyColumn, "ノックスティングの書", 7},
    {5, "荒地", "", kAnyColumn, "パラリシススティングの書", 9},
    {5, "風神殿", "", kAnyColumn, "レインスティングの書", 3},
    {5, "炎神殿", "", kAnyColumn, "ロブ！の書", 6},
    {5, "闇神殿", "", kAnyColumn, "スクリュースティングの書", 10},
    {5, "光外庭", "", kAnyColumn, "ターンスティングの書", 11},
}};

namespace {

// Map names are compared whole: "風神殿" is not "風神殿2".
bool Applies(const SkillBookRow& row) {
    const std::string& map = modMAP::MapName;
    // A row with two maps applies on either one. The empty test keeps a row without a second map
    // from matching while MapName itself is empty.
    const bool mapMatches = map == row.Map || (!row.Map2.empty() && map == row.Map2);
    // The column separates books that share a map: character 1 has two rows for the same forest,
    // column 4 teaching technique 10 and column 1 technique 3, and any other column there finds no
    // row.
    return mapMatches && (row.Column == kAnyColumn || row.Column == modMAP::RoomX);
}

}  // namespace

// TakeIntoBag calls this after counting the book and before showing the pop-up for the same class
// and number, so the cell is already renamed by then.
void FindSkillBook(int16_t slot, int16_t character) {
    // The character comes from the item number less 12, so a class 17 item numbered 18 arrives as
    // 6 and is refused here.
    if (character < 1 || character > 5 || slot < 5 || slot > 10) return;
    // The caller has already freed the slot, but its class and number are still in place to be
    // read.
    const ActorSlots::ActorRecord& book = ActorSlots::ActorTable[static_cast<size_t>(slot)];
    // The walk does not stop at a match. As the table stands, at most one row applies for a
    // character in a given room; if two overlapped, both techniques would be taught and the later
    // title would stay.
    for (const SkillBookRow& row : SkillBookTable) {
        if (row.Character != character || !Applies(row)) continue;
        // The title stays in the cell until the item table is rebuilt.
        if (Records::WeaponRecord* cell = DATAWEPITEM::FindCell(book.ItemClass, book.ItemNumber))
            cell->Name = row.Title;
        // The technique goes to the leader, not to a record looked up by character. The two agree
        // because PickUp turns away books for which OtherCharactersBook is true. Technique indexes
        // TechState directly, so a new row must keep it within that array. Taking the same book
        // again just writes 1 once more.
        if (Records::CastRecord* leader = modCASTSET::LeaderRecord())
            leader->TechState[static_cast<size_t>(row.Technique)] = 1;
    }
}

}  // namespace modITEMDISPLAY
