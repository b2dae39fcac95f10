// The wind-temple garden: its monster table, the three stretches of its
// row as rows with their geometry, the arrival scene and its dispatcher.
#include "scenario/outer/dataMAP11.h"

#include <array>
#include <cstdint>
#include <span>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"

namespace dataMAP11 {

namespace {

constexpr int16_t kMapNumber = 11;
// Index into hensu::StoryFlags. NotArrivedYet lets the scene run while the flag is 0 and
// QueueClimbArrival sets it to 1, so both must keep using the same number.
constexpr int16_t kArrivalFlag = 119;

using MapFrame::LeaderIs;
using MapFrame::LeaderLevel;
using MapFrame::Only;
using MapFrame::SceneLine;

// ---- the monster table ----

constexpr int16_t kHighestType = 7;
// Shared by types 1 and 2, so a change here resizes both goblins; kKobold does the same for types
// 3 and 4.
constexpr std::array<int16_t, 6> kGoblin = {64, 35, 80, 25, 22, 64};
constexpr std::array<int16_t, 6> kKobold = {44, 28, 64, 12, 14, 64};

// Every row: think range 100, level offset -3, spawn depth 0.
using MapFrame::TypeRow;

// clang-format off
const TypeRow kTypes[] = {
    {1, {.name = "ゴブリン", .key = "zgob", .key2 = "zgob", .sizes = kGoblin, .levelOffset = -3, .thinkRange = 100,
         .expBase = 4, .moneyBase = 50, .bonusBase = 4, .base = {20, 15, 20, 20, 270}, .growth = {50, 25, 25, 50, 50},
         .drops = {{{6, 10, 40}, {16, 5, 40}, {6, 4, 20}, {2, 1, 30}, {13, 10, 50}}},
         .weaponKey = "WH01", .drawStyle = 1, .spawnX = 1001, .statBonus = 25}},
    {2, {.name = "ゴブリン", .key = "zgob", .key2 = "zgoc", .sizes = kGoblin, .levelOffset = -3, .thinkRange = 100,
         .expBase = 4, .moneyBase = 50, .bonusBase = 4, .base = {22, 15, 20, 15, 270}, .growth = {50, 25, 25, 50, 50},
         .drops = {{{6, 4, 30}, {16, 5, 50}, {}, {2, 5, 35}, {13, 10, 50}}},
         .weaponKey = "WH04", .drawStyle = 1, .spawnX = 1001, .statBonus = 25}},
    {3, {.name = "コボルド", .key = "zkob", .key2 = "zkob", .sizes = kKobold, .levelOffset = -3, .thinkRange = 100,
         .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {23, 10, 10, 18, 250}, .growth = {25, 25, 25, 25, 50},
         .drops = {{{}, {16, 5, 40}, {6, 5, 30}, {8, 2, 30}, {13, 9, 50}}},
         .weaponKey = "WH05", .drawStyle = 1, .spawnX = 1001, .statBonus = 20}},
    {4, {.name = "コボルド", .key = "zkob", .key2 = "zkob", .sizes = kKobold, .levelOffset = -3, .thinkRange = 100,
         .expBase = 2, .moneyBase = 20, .bonusBase = 2, .base = {23, 10, 10, 18, 200}, .growth = {25, 25, 25, 25, 50},
         .drops = {{{}, {16, 5, 50}, {6, 5, 30}, {8, 3, 30}, {13, 9, 50}}},
         .weaponKey = "WH05", .drawStyle = 1, .spawnX = 1001, .statBonus = 20, .blink = 1}},
    {6, {.name = "ハーピー", .key = "zhar", .key2 = "zhar", .sizes = {44, 28, 144, 32, 24, 144}, .knockbackResist = 1.1f,
         .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 70, .bonusBase = 7,
         .base = {20, 20, 30, 18, 260}, .growth = {33, 33, 33, 33, 50},
         .drops = {{{15, 1, 40}, {15, 2, 30}, {8, 8, 25}, {13, 15, 30}}},
         .weaponKey = "WB000", .spawnX = 1000, .statBonus = 25, .floating = 80,
         .elementRates = {1.0f, 1.0f, 1.0f, 0.5f, 1.5f, 1.0f, 1.0f}}},
    {7, {.name = "グリフォン", .key = "zgri", .key2 = "zgri", .sizes = {44, 35, 64, 12, 40, 64}, .knockbackResist = 0.5f,
         .levelOffset = -3, .thinkRange = 100, .expBase = 3, .moneyBase = 15, .bonusBase = 1,
         .base = {25, 15, 15, 23, 400}, .growth = {25, 25, 25, 25, 50},
         .drops = {{{}, {}, {16, 8, 25}, {}, {4, 9, 30}}},
         .spawnX = 1001, .statBonus = 20, .defaultElement = 3, .blink = 1, .resists = {50, 50, 50, 50, 50}}},
};
// clang-format on

// ---- the rooms ----

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::EncounterRow;
using MapFrame::P;
using MapFrame::RoomFields;
using MapFrame::TileRow;

// Height of the wall boxes in all three stretches, far above the highest stair step of 90.
constexpr int16_t kRock = 800;

// Goes to the rooms before any stretch does, and the stretches then write over it. Each stretch
// passes its fields through Enemies, so the respawnDelay of 5 here ends up as 18 in rooms 1 to 15.
constexpr MapFrame::RoomDefaults kRoomDefaults = {
    .title = "神殿・外庭",
    .labelY = 176,
    .bgm = "forest",
    .outdoorLight = 1,
    .backdrop = "ZI-sinO1.vbg",
    .layer1 = "SH-sin2.vbn",
    .layer2 = "SH-sin3.vbn",
    .waterLevel = -400,   // no water
    .hazardDepth = -600,  // no floor damage
    .respawnDelay = 5,
};

// A stretch of the row: its rooms, their exits (up, down, left, right),
// fields, encounter list and geometry.
struct Stretch {
    // Both ends count: 11 and 15 build rooms 11, 12, 13, 14 and 15, each at y 1.
    int16_t first, last;
    // Exits of the stretch's ordinary rooms, 0 for a side without one. The stairway has 0 on all
    // four sides because its rooms are left by way of the lowest and highest steps.
    int16_t up, down, left, right;
    RoomFields fields;
    std::array<EncounterRow, 5> encounters;  // entry k of the list at k + 1
    std::array<TileRow, 1> back;
    std::array<TileRow, 1> front;
    // The stairway fills all 16 slots: one floor, six steps down, six steps up and three walls.
    // Another box there needs a larger array. The floor box spans the whole room, so it has to
    // stay ahead of the boxes that change parts of it.
    std::array<BoxRow, 16> boxes;
};
// Takes a zero-based index. The fixed 1 is the spread, which keeps the type exactly as given: E(4,
// 6, 80) becomes {5, 6, 1, 80}, the harpy at 80 percent. The five percentages of each stretch add
// up to 100.
constexpr EncounterRow E(int16_t k, int16_t type, int16_t percent) {
    return {static_cast<int16_t>(k + 1), type, 1, percent};
}
// Works on a copy and overwrites these four fields whatever the caller put in them. A single room
// can still differ, because the fields of its OwnRoom row are applied later. encounterCount has to
// match the five rows of Stretch::encounters.
constexpr RoomFields Enemies(RoomFields f) {
    f.maxEnemies = 3;
    f.enemyRefill = 4;
    f.respawnDelay = 18;
    f.encounterCount = 5;
    return f;
}

// Ground steps: -90 at the foot of the stairway leaves a room backwards
// (below its pit depth -80), 90 at its top forwards (above its exit ground
// 80).
constexpr int16_t kExitGround = 80, kPitDepth = -80;

// clang-format off
// In the order they are built: the terrace, the stairway, the path.
constexpr Stretch kStretches[] = {
    {11, 15, 0, 0, 1, 1,
     Enemies({.backdrop = "SH-KAK02.vbn", .layer1 = "SH-KAK03.vbn", .layer2 = "SH-KAK04.vbn", .look = 3}),
     {E(0, 1, 5), E(1, 2, 5), E(2, 3, 5), E(3, 4, 5), E(4, 6, 80)},
     {P(3, {0, 30, 1024, 450}, 0, 30)},
     {P(1, {0, 30, 1024, 450}, 0, 30)},
     {B(0, 104, 0, 48, 0), B(0, 104, 0, 22, kRock), B(0, 104, 38, 48, kRock), B(28, 41, 23, 23, kRock)}},
    {6, 10, 0, 0, 0, 0,
     Enemies({.backdrop = "ZI-for6.vbg", .layer1 = "SH-KAK01.vbn", .layer2 = "", .exitGround = kExitGround,
              .pitDepth = kPitDepth}),
     {E(0, 1, 20), E(1, 2, 20), E(2, 3, 20), E(3, 4, 20), E(4, 6, 20)},
     {},
     {P(1, {0, 0, 1024, 200}, 0, 256)},
     {B(0, 104, 0, 48, 0),
      // down to the left
      B(21, 25, 22, 42, -15), B(17, 21, 22, 42, -30), B(13, 17, 22, 42, -45), B(9, 13, 22, 42, -60),
      B(5, 9, 22, 42, -75), B(0, 4, 22, 42, -90),
      // up to the right
      B(75, 80, 22, 42, 15), B(80, 85, 22, 42, 30), B(85, 89, 22, 42, 45), B(89, 93, 22, 42, 60),
      B(93, 97, 22, 42, 75), B(97, 104, 22, 42, 90),
      B(39, 59, 23, 24, kRock), B(0, 104, 0, 22, kRock), B(0, 104, 42, 48, kRock)}},
    {1, 5, 0, 0, 1, 1,
     Enemies({.backdrop = "ZI-for7.vbg", .layer1 = "SH-KAK01.vbn", .layer2 = "ZI-for8.vbg", .exitGround = 0,
              .pitDepth = 0}),
     {E(0, 1, 25), E(1, 2, 25), E(2, 3, 25), E(3, 4, 20), E(4, 6, 5)},
     {},
     {P(1, {0, 256, 1024, 512}, 0, 256)},
     {B(0, 104, 0, 48, 0), B(0, 104, 0, 22, kRock), B(0, 104, 42, 48, kRock), B(39, 59, 23, 24, kRock)}},
};

// Rooms that differ from their stretch: their exits, fields, and geometry
// of their own (tiles before the stretch's, boxes after).
struct OwnRoom {
    // Key for FindOwnRoom. There is no y, since the whole map is built in row 1.
    int16_t x;
    // These replace the stretch's exits as a set of four, so a row must repeat the sides it does
    // not change. Room 5 keeps left at 1 and closes right with 0, because its steps take over on
    // that side.
    int16_t up, down, left, right;
    RoomFields fields{};
    std::array<TileRow, 1> back{};
    std::array<TileRow, 1> front{};
    // Room 5 uses all six slots for steps from 15 to 90. They belong together with the exitGround
    // of 80 in the same row, which only the last step rises above.
    std::array<BoxRow, 6> boxes{};
};
constexpr OwnRoom kOwnRooms[] = {
    {11, 0, 0, 2, 1, {.autoEvent = 1}},  // back to room 10; the arrival scene
    {13, 0, 0, 1, 1, {.bossType = 7, .enemyRefill = 3}},  // the griffin
    {15, 0, 0, 1, 2},  // into the wind temple
    {1, 0, 0, 2, 1, {}, {P(2, {0, 0, 512, 512}, 0, 0)}},  // back to the north-east forest
    {5, 0, 0, 1, 0, {.exitGround = kExitGround},  // the foot of the stairway
     {P(2, {512, 0, 1024, 512}, 512, 0)},
     {P(1, {750, 0, 1024, 200}, 750, 256)},
     {B(75, 80, 23, 41, 15), B(80, 85, 23, 41, 30), B(85, 89, 23, 41, 45), B(89, 94, 23, 41, 60),
      B(93, 97, 22, 42, 75), B(97, 104, 22, 42, 90)}},
};
// clang-format on

const OwnRoom* FindOwnRoom(int16_t x) {
    // The first match wins, so a second row for the same x would have no effect.
    for (const OwnRoom& r : kOwnRooms)
        if (r.x == x) return &r;
    // Null means that the stretch alone describes the room, as for room 12.
    return nullptr;
}

// Builds the rooms one at a time in layers: exits and fields, then encounters, then geometry. An
// OwnRoom row is worked in at each layer where it differs, so the order of the calls decides which
// value comes last.
void BuildStretch(const Stretch& s) {
    for (int16_t x = s.first; x <= s.last; ++x) {
        const OwnRoom* own = FindOwnRoom(x);
        MapFrame::RoomRow row{x, 1, s.up, s.down, s.left, s.right, s.fields};
        // Done before the first BuildRoomRow, so both passes below carry the same exits.
        if (own) row.up = own->up, row.down = own->down, row.left = own->left, row.right = own->right;
        MapFrame::BuildRoomRow(row);
        // The second pass lays the room's own fields over the stretch's. In room 13 the
        // enemyRefill of 3 comes after the 4 from Enemies; with the passes swapped, the 4 would be
        // written last.
        if (own) MapFrame::BuildRoomRow({x, 1, own->up, own->down, own->left, own->right, own->fields});
        // Writes to the room under construction and is given no coordinates, so it relies on
        // BuildRoomRow having been called for this x.
        MapFrame::SetEncounters(modMAP::BuildRoom(), s.encounters);
        if (own) MapFrame::AddRoomGeometry({}, own->back, own->front, {});
        MapFrame::AddRoomGeometry({}, s.back, s.front, s.boxes);
        // The boxes wait until after the stretch's. The path's first box lays ground 0 over the
        // entire room, and in room 5 it would otherwise come after the steps and flatten them.
        if (own) MapFrame::AddRoomGeometry({}, {}, {}, own->boxes);
    }
}

// Items on the first build: three kinds once the room is cleared, and two
// technique books lying in their rooms from the first entry.
struct ClearedItem {
    // The modMAP setter that decides which item is placed. It takes its coordinates by reference,
    // hence the local copies in BuildMap.
    void (*set)(int16_t&, int16_t&);
    int16_t x;
};
constexpr ClearedItem kClearedItems[] = {
    {modMAP::SetRoomItem1, 2}, {modMAP::SetRoomItem1, 4}, {modMAP::SetRoomItem1, 6},
    {modMAP::SetRoomItem1, 8}, {modMAP::SetRoomItem1, 10},  // wound salves
    {modMAP::SetRoomItem2, 14}, {modMAP::SetRoomItem2, 3}, {modMAP::SetRoomItem2, 9},  // antidotes
    {modMAP::SetRoomItem5, 13},  // the regeneration drug
};
struct BookRow {
    int16_t x;
    int16_t number;  // of class 17
};
constexpr int16_t kBookClass = 17, kBookX = 520, kBookY = 280;
constexpr BookRow kBooks[] = {
    {7, 15},   // cro's
    {12, 14},  // mor's
};
constexpr int16_t kHealingRoom = 1;

// ---- the scene ----

constexpr SceneLine Says(const char* face, const char* text) {
    return MapFrame::SayAt(2, MapFrame::kFaceRight, face, MapFrame::kWindow1X, MapFrame::kWindow1Y, text);
}

// clang-format off
constexpr SceneLine kClimbArrival[] = {
    Only(LeaderIs<1>, MapFrame::LeaderMotion("tiaTOKU1")),
    Only(LeaderIs<1>, Says("tiaF5", "Pふう……。Eやっと上まで登りきった。")),
    Only(LeaderIs<1>, Says("tiaF4", "Pわあ、Eここからだと森がずっと遠くまで見渡せる。")),
    Only(LeaderIs<1>, Says("tiaF5", "Pこの先に、E風の神殿があるはず。")),
    Only(LeaderIs<1>, MapFrame::LeaderMotion("tiacom1")),
    Only(LeaderIs<2>, Says("morF1", "Pやれやれ、Eようやく登りきったか。")),
    Only(LeaderIs<2>, Says("morF1", "P風の神殿は、Eこの先だな。")),
    Only(LeaderIs<3>, Says("croF1", "Pはあ、はあ……。E長い階段だったな。")),
    Only(LeaderIs<3>, Says("croF1", "Pこの先に、E風の神殿があるってわけか。")),
    Only(LeaderIs<4>, Says("livF1", "Pふう、Eやっと着いたわね。")),
    Only(LeaderIs<4>, Says("livF1", "P見て、Eいい眺め。")),
    Only(LeaderIs<4>, Says("livF1", "P風の神殿は、Eこの先のはずよ。")),
    Only(LeaderIs<5>, Says("rilF1", "Pやっと、E上まで来ました……。")),
    Only(LeaderIs<5>, Says("rilF1", "P風が気持ちいいですね。E遠くまで見えます。")),
    Only(LeaderIs<5>, Says("rilF1", "P風の神殿は、Eこの先にあるはずです。")),
};
// clang-format on

bool NotArrivedYet(int16_t) { return hensu::StoryFlags[kArrivalFlag] == 0; }
// Sets the flag along with writing the scene, so NotArrivedYet fails on the next visit and the
// climb is celebrated once.
void QueueClimbArrival() {
    hensu::StoryFlags[kArrivalFlag] = 1;
    SceneClimbArrival();
}

// Room x and y, the condition, then the action. Room 11 also needs the autoEvent of 1 from its
// kOwnRooms row.
constexpr MapFrame::EventRule kRules[] = {
    {11, 1, NotArrivedYet, QueueClimbArrival},
};

}  // namespace

// The order matters. Clearing the first drops after the rows were set would wipe those the rows
// define, such as the goblin's {6, 10, 40}, and the scaling comes last so that it works on the
// finished values.
void SetMapMonsters() {
    MapFrame::ClearFirstDrops();
    MapFrame::SetTypeRows(kTypes);
    MapFrame::ScaleByDifficulty(kHighestType);
}

// Defaults come first, then the three stretches over them, then items. The default encounter list
// is empty because BuildStretch gives each room its own.
void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);
    MapFrame::SetDefaultRooms(0, 1, kRoomDefaults, {});
    for (const Stretch& s : kStretches) BuildStretch(s);

    // The call is made on every build; its result only decides whether the items are placed, which
    // keeps later builds from putting them back.
    if (modMAP::ApplyEnemyLevelRule(kMapNumber, LeaderLevel())) {
        for (const ClearedItem& item : kClearedItems) {
            int16_t x = item.x, y = 1;
            item.set(x, y);
        }
        for (const BookRow& b : kBooks) {
            // Books are written straight into the room record, indexed by x and then y, as no room
            // is under construction by this point.
            modMAP::RoomRecord& room = modMAP::RoomGrid[static_cast<size_t>(b.x)][1];
            room.ItemClass = kBookClass;
            room.ItemNumber = b.number;
            room.ItemX = kBookX;
            room.ItemY = kBookY;
        }
    }

    // Stands outside the condition above, so the healing spot is set on every build. The setter
    // needs variables, not constants.
    int16_t spotX = kHealingRoom, spotY = 1;
    modMAP::SetRoomHealingSpot(spotX, spotY);
}

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger, MapFrame::OtherRooms::Keep); }

// The whole table is handed over and the Only conditions pick the lines. Leader 1 gets five, three
// spoken between two motions; leaders 2 and 3 get two each, and 4 and 5 get three each.
void SceneClimbArrival() { MapFrame::WriteScene(kClimbArrival); }

}  // namespace dataMAP11
