// The water temple's rooms: every hall of one plan, its walls and height
// boxes by its closed sides, its enemy set; the 9 by 9 halls and the
// entrance (10, 5) as rows; the corner blocks standing in water with their
// candles, the healing rooms, the pedestal room, the rooms beside it, the
// late story's (6, 5); the first build's items.
#include <array>
#include <cstdint>
#include <iterator>
#include <span>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/temples/dataMAP_MI.h"

namespace dataMAP_MI {

namespace {

constexpr int16_t kMapNumber = 23;
constexpr int16_t kStaffFlag = 94;      // 2: the staff stands on the pedestal
constexpr int16_t kLateStoryFlag = 73;  // above 0: the shadow liches in (6, 5)

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::EncounterRow;
using MapFrame::P;
using MapFrame::PropRow;
using MapFrame::RoomFields;
using MapFrame::RoomRow;
using MapFrame::TileRow;

constexpr MapFrame::RoomDefaults kRoomDefaults = {
    .title = "水の神殿",
    .labelX = 80,
    .labelY = 144,
    .bgm = "sinMI",
    .look = 23,
    .backdrop = "ZI-sinI5.vbg",
    .layer1 = "SH-sin7.vbn",
    .mirror = -1,         // the floor reflects
    .waterLevel = -900,   // dry
    .hazardDepth = -600,  // no floor damage
    .maxEnemies = 3,
    .enemyRefill = 3,
    .encounterCount = 9,
    .respawnDelay = 15,
};
// Only the first entry's percent: the corner blocks' one kind takes it.
constexpr EncounterRow kDefaultEncounters[] = {{1, 0, 1, 20}};

// ---- one hall ----

// When a piece of a hall's plan is drawn or raised: always, or while one of
// its sides is closed. The far wall's picture is drawn only inside the
// halls' columns (the entrance has none), the reflected one over a
// reflecting floor.
enum class When : int8_t { Always, FarWallReflected, FarWallPlain, UpClosed, LeftClosed, DownClosed, RightClosed };

using TilePiece = MapFrame::PieceRow<When, TileRow>;
using BoxPiece = MapFrame::PieceRow<When, BoxRow>;

constexpr int16_t kHallPicture = 1;
constexpr int16_t kWall = 1000;
constexpr int16_t kHallColumns = 10;  // BuildCursorX below this: a hall with a far wall picture

constexpr TilePiece kBackTiles[] = {
    {When::FarWallReflected, P(kHallPicture, {0, 0, 350, 115}, 340, 30)},
    {When::FarWallPlain, P(kHallPicture, {0, 130, 350, 280}, 340, 0)},
    {When::LeftClosed, P(kHallPicture, {360, 0, 470, 340}, 0, 0)},
    {When::RightClosed, P(kHallPicture, {480, 0, 598, 340}, 906, 0)},
};
constexpr TilePiece kFrontTiles[] = {
    {When::Always, P(kHallPicture, {0, 310, 110, 512}, 0, 260)},
    {When::Always, P(kHallPicture, {900, 310, 1024, 512}, 900, 260)},
    {When::Always, P(kHallPicture, {110, 450, 900, 512}, 110, 400)},
    {When::DownClosed, P(kHallPicture, {280, 370, 750, 442}, 280, 405)},
};
// The floor, the walls around the four doorways, then each closed doorway.
constexpr BoxPiece kBoxes[] = {
    {When::Always, B(0, 104, 0, 48, 0)},
    {When::Always, B(0, 35, 0, 11, kWall)},
    {When::Always, B(67, 104, 0, 11, kWall)},
    {When::Always, B(28, 35, 12, 15, kWall)},
    {When::Always, B(67, 74, 12, 15, kWall)},
    {When::Always, B(0, 16, 12, 18, kWall)},
    {When::Always, B(88, 104, 12, 18, kWall)},
    {When::Always, B(0, 6, 34, 48, kWall)},
    {When::Always, B(0, 35, 44, 48, kWall)},
    {When::Always, B(96, 104, 34, 48, kWall)},
    {When::Always, B(67, 104, 44, 48, kWall)},
    {When::UpClosed, B(35, 67, 0, 11, kWall)},
    {When::DownClosed, B(0, 104, 44, 48, kWall)},
    {When::LeftClosed, B(0, 10, 0, 48, kWall)},
    {When::RightClosed, B(92, 104, 0, 48, kWall)},
};

bool Holds(When when, const modMAP::RoomRecord& room) {
    switch (when) {
        case When::Always: return true;
        case When::FarWallReflected:
            return room.ExitUp == 0 && modMAP::BuildCursorX < kHallColumns && room.Mirror != 0;
        case When::FarWallPlain:
            return room.ExitUp == 0 && modMAP::BuildCursorX < kHallColumns && room.Mirror == 0;
        case When::UpClosed: return room.ExitUp == 0;
        case When::LeftClosed: return room.ExitLeft == 0;
        case When::DownClosed: return room.ExitDown == 0;
        case When::RightClosed: return room.ExitRight == 0;
    }
    return false;
}

// The enemy sets 1 to 5; encounter entry k of a set is list entry k + 1.
struct EnemySet {
    int16_t maxEnemies, enemyRefill, encounterCount, respawnDelay;
    std::array<EncounterRow, 9> encounters;
};
constexpr EncounterRow E(int16_t k, int16_t type, int16_t percent) {
    return {static_cast<int16_t>(k + 1), type, 1, percent};
}
// clang-format off
constexpr EnemySet kEnemySets[] = {
    {4, 4, 6, 15, {E(0, 1, 28), E(1, 2, 28), E(2, 3, 28), E(3, 12, 7), E(4, 13, 7), E(5, 17, 5)}},
    {3, 3, 6, 15, {E(0, 3, 20), E(1, 12, 8), E(2, 13, 5), E(3, 4, 23), E(4, 6, 23), E(5, 8, 23)}},
    {3, 3, 9, 15, {E(0, 3, 20), E(1, 12, 5), E(2, 10, 8), E(3, 4, 15), E(4, 6, 15), E(5, 8, 15), E(6, 5, 8),
                   E(7, 7, 8), E(8, 9, 8)}},
    {3, 3, 9, 15, {E(0, 10, 15), E(1, 12, 5), E(2, 11, 10), E(3, 4, 15), E(4, 6, 15), E(5, 8, 14), E(6, 5, 9),
                   E(7, 7, 9), E(8, 9, 9)}},
    {3, 3, 9, 15, {E(0, 14, 10), E(1, 10, 10), E(2, 11, 6), E(3, 4, 15), E(4, 6, 15), E(5, 8, 15), E(6, 5, 10),
                   E(7, 7, 10), E(8, 9, 10)}},
};
// clang-format on

// The pieces laid by the room's exits and Mirror.
template <class Row, size_t N>
std::array<Row, N> ThatHold(const MapFrame::PieceRow<When, Row> (&pieces)[N], const modMAP::RoomRecord& room) {
    return MapFrame::RowsThatHold(pieces, [&room](When when) { return Holds(when, room); });
}

// ---- the halls ----

// A hall: its room, exits by letter as the plan writes them ("UDLR"; "R2"
// the way out of the map), its set, its fields besides the defaults, and
// the geometry it adds after the plan's.
struct Geometry {
    std::array<PropRow, 1> props;
    std::array<BoxRow, 1> boxes;
};
struct Hall {
    RoomRow row;
    int16_t set;
    const Geometry* extra;
};

constexpr Hall H(int16_t x, int16_t y, const char* exits, int16_t set, RoomFields fields = {},
                 const Geometry* extra = nullptr) {
    return {MapFrame::ExitsRow(x, y, exits, fields), set, extra};
}

constexpr RoomFields kCorner = {.mirror = 0};  // the plain far wall; the block's words come later
constexpr RoomFields kHealing = {.maxEnemies = 0, .enemyRefill = 0};
constexpr RoomFields kBesidePedestal = {.autoEvent = 1};
constexpr RoomFields kPedestal = {.maxEnemies = 0, .enemyRefill = 0};
constexpr RoomFields kEntrance = {.backdrop = "ZI-sinI4.vbg", .maxEnemies = 0, .autoEvent = 1, .mirror = 0};

// The pedestal's picture and block.
constexpr Geometry kPedestalGeometry = {
    {MapFrame::PropOut(1, kHallPicture, {610, 0, 800, 166}, 420, 213, 163)},
    {B(40, 62, 21, 33, kWall)},
};

// clang-format off
constexpr Hall kHalls[] = {
    H(1, 1, "DR", 0, kCorner), H(2, 1, "DL", 0, kCorner), H(3, 1, "D", 4), H(4, 1, "R", 5), H(5, 1, "DL", 5),
    H(6, 1, "DR", 3), H(7, 1, "DLR", 0, kHealing), H(8, 1, "DLR", 0, kCorner), H(9, 1, "DL", 0, kCorner),

    H(1, 2, "UDR", 0, kCorner), H(2, 2, "UL", 0, kCorner), H(3, 2, "UDR", 4), H(4, 2, "LR", 5), H(5, 2, "UL", 5),
    H(6, 2, "UD", 3), H(7, 2, "UD", 5), H(8, 2, "UR", 0, kCorner), H(9, 2, "UL", 0, kCorner),

    H(1, 3, "UD", 0, kHealing), H(2, 3, "DR", 3), H(3, 3, "UL", 4), H(4, 3, "DR", 2), H(5, 3, "LR", 2),
    H(6, 3, "UL", 3), H(7, 3, "UR", 5), H(8, 3, "LR", 5), H(9, 3, "L", 5),

    H(1, 4, "UR", 2), H(2, 4, "ULR", 3), H(3, 4, "DL", 2), H(4, 4, "UR", 1), H(5, 4, "DL", 2, kBesidePedestal),
    H(6, 4, "DR", 2), H(7, 4, "LR", 2), H(8, 4, "LR", 1), H(9, 4, "DL", 1),

    H(1, 5, "DR", 5), H(2, 5, "L", 5), H(3, 5, "UD", 1), H(4, 5, "DR", 2, kBesidePedestal),
    H(5, 5, "UDLR", 0, kPedestal, &kPedestalGeometry), H(6, 5, "UL", 2, kBesidePedestal), H(7, 5, "DR", 5),
    H(8, 5, "L", 5), H(9, 5, "UDR", 1), H(10, 5, "LR2", 0, kEntrance),

    H(1, 6, "UR", 5), H(2, 6, "DL", 5), H(3, 6, "UR", 1), H(4, 6, "UL", 2), H(5, 6, "UR", 2, kBesidePedestal),
    H(6, 6, "DL", 1), H(7, 6, "UD", 5), H(8, 6, "DR", 2), H(9, 6, "UL", 1),

    H(1, 7, "R", 4), H(2, 7, "ULR", 4), H(3, 7, "DL", 4), H(4, 7, "DR", 2), H(5, 7, "LR", 2), H(6, 7, "UL", 1),
    H(7, 7, "UDR", 4), H(8, 7, "ULR", 3), H(9, 7, "DL", 0, kHealing),

    H(1, 8, "DR", 0, kCorner), H(2, 8, "DL", 0, kCorner), H(3, 8, "UR", 3), H(4, 8, "UDL", 2), H(5, 8, "D", 5),
    H(6, 8, "DR", 5), H(7, 8, "UDL", 4), H(8, 8, "DR", 0, kCorner), H(9, 8, "UDL", 0, kCorner),

    H(1, 9, "UR", 0, kCorner), H(2, 9, "ULR", 0, kCorner), H(3, 9, "LR", 0, kHealing), H(4, 9, "UL", 3),
    H(5, 9, "UR", 5), H(6, 9, "UL", 5), H(7, 9, "U", 4), H(8, 9, "UR", 0, kCorner), H(9, 9, "UL", 0, kCorner),
};
// clang-format on

// ---- the rooms besides the halls ----

// The corner blocks of 2 by 2 rooms in the water: one armoured kind, and
// the block's boss.
struct CornerBlock {
    int16_t x0, x1, y0, y1;
    int16_t bossType;
};
constexpr CornerBlock kCornerBlocks[] = {
    {1, 2, 1, 2, 15},
    {1, 2, 8, 9, 16},
    {8, 9, 1, 2, 16},
    {8, 9, 8, 9, 15},
};
constexpr int16_t kCornerWater = 30;
constexpr const char* kCornerBackdrop = "ZI-sinI16.vbg";
constexpr int16_t kCornerKind = 15;
constexpr int16_t kCornerRespawnDelay = 10;

// The four water candles, each lying in its room until its flag is set.
struct Candle {
    int16_t x, y;
    int16_t flag;
};
constexpr Candle kCandles[] = {{1, 1, 114}, {8, 2, 115}, {2, 8, 116}, {8, 9, 117}};
constexpr int16_t kCandleClass = 17, kCandleNumber = 10;
constexpr int16_t kCandleX = 440, kCandleY = 300;

struct RoomAt {
    int16_t x, y;
};
constexpr RoomAt kHealingSpots[] = {{7, 1}, {1, 3}, {9, 7}, {3, 9}};
constexpr RoomAt kPedestalRoom = {5, 5};
constexpr int16_t kTempleLight = 2;

// Late in the story: (6, 5) fills with shadow liches at every build, under
// the second sea bishop.
constexpr RoomAt kLateRoom = {6, 5};
constexpr int16_t kLateBoss = 24, kLateKind = 23, kLatePercent = 101;

// The first build's items: a wound salve and an antidote once their rooms
// are cleared, and the five technique books from the first entry.
struct ClearedItem {
    RoomAt room;
    void (*place)(int16_t&, int16_t&);
};
const ClearedItem kClearedItems[] = {
    {{3, 1}, modMAP::SetRoomItem1},
    {{7, 9}, modMAP::SetRoomItem1},
    {{1, 7}, modMAP::SetRoomItem2},
};
struct BookRow {
    RoomAt room;
    int16_t number;  // of class 17
};
constexpr BookRow kBooks[] = {
    {{2, 5}, 13},  // tia's
    {{4, 1}, 14},  // mor's
    {{5, 8}, 15},  // cro's
    {{8, 5}, 16},  // liv's
    {{9, 3}, 17},  // ril's
};
constexpr int16_t kBookClass = 17;
constexpr int16_t kBookX = 500, kBookY = 270;

modMAP::RoomRecord& Room(RoomAt r) { return modMAP::RoomGrid[static_cast<size_t>(r.x)][static_cast<size_t>(r.y)]; }

void BuildCornerBlock(const CornerBlock& b) {
    for (int16_t y = b.y0; y <= b.y1; ++y)
        for (int16_t x = b.x0; x <= b.x1; ++x) {
            modMAP::RoomRecord& room = Room({x, y});
            room.Mirror = 0;
            room.WaterLevel = kCornerWater;
            room.Backdrop = kCornerBackdrop;
            room.MaxEnemies = 1;
            room.EnemyRefill = 1;
            room.EncounterCount = 1;
            room.RespawnDelay = kCornerRespawnDelay;
            room.EncounterType[1] = kCornerKind;
            room.BossType = b.bossType;
        }
}

}  // namespace

void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right, int16_t set) {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    room.ExitUp = up;
    room.ExitLeft = left;
    room.ExitDown = down;
    room.ExitRight = right;

    MapFrame::AddRoomGeometry({}, ThatHold(kBackTiles, room), ThatHold(kFrontTiles, room), ThatHold(kBoxes, room));

    if (set < 1 || set > static_cast<int16_t>(std::size(kEnemySets))) return;
    const EnemySet& s = kEnemySets[set - 1];
    room.MaxEnemies = s.maxEnemies;
    room.EnemyRefill = s.enemyRefill;
    room.EncounterCount = s.encounterCount;
    room.RespawnDelay = s.respawnDelay;
    MapFrame::SetEncounters(room, std::span(s.encounters).first(static_cast<size_t>(s.encounterCount)));
}

void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);

    MapFrame::SetDefaultRooms(0, 1, kRoomDefaults, kDefaultEncounters);

    // The halls row by row; the cursor on each, its Mirror first (the
    // corner rooms' far wall is the plain one), its plan, then what it adds.
    for (const Hall& h : kHalls) {
        MapFrame::BuildRoomRow(h.row);
        BuildRoom(h.row.up, h.row.left, h.row.down, h.row.right, h.set);
        if (h.extra) MapFrame::AddRoomGeometry(h.extra->props, {}, {}, h.extra->boxes);
    }
    if (hensu::StoryFlags[kStaffFlag] == 2) Room(kPedestalRoom).OutdoorLight = kTempleLight;
    if (hensu::StoryFlags[kLateStoryFlag] > 0) {
        modMAP::RoomRecord& room = Room(kLateRoom);
        room.BossType = kLateBoss;
        room.MaxEnemies = 3;
        room.EnemyRefill = 3;
        room.EncounterCount = 1;
        room.EncounterType[1] = kLateKind;
        room.EncounterPercent[1] = kLatePercent;
        room.RespawnDelay = 15;
        room.RespawnTimer = 0;
    }

    for (const CornerBlock& b : kCornerBlocks) BuildCornerBlock(b);
    for (const Candle& c : kCandles) {
        if (hensu::StoryFlags[static_cast<size_t>(c.flag)] != 0) continue;
        modMAP::RoomRecord& room = Room({c.x, c.y});
        room.ItemClass = kCandleClass;
        room.ItemNumber = kCandleNumber;
        room.ItemX = kCandleX;
        room.ItemY = kCandleY;
        room.ItemPending = 1;
        room.ItemFlag = c.flag;
    }
    for (RoomAt r : kHealingSpots) modMAP::SetRoomHealingSpot(r.x, r.y);

    if (modMAP::ApplyEnemyLevelRule(kMapNumber, MapFrame::LeaderLevel())) {
        for (ClearedItem i : kClearedItems) i.place(i.room.x, i.room.y);
        for (const BookRow& b : kBooks) {
            modMAP::RoomRecord& room = Room(b.room);
            room.ItemClass = kBookClass;
            room.ItemNumber = b.number;
            room.ItemX = kBookX;
            room.ItemY = kBookY;
        }
    }
}

}  // namespace dataMAP_MI
