// The demon temple's rooms: the defaults and encounter tables of every
// room, the 11 by 11 exits grid, the ordinary room's and the corridor's
// pictures and height boxes, the ornaments and corridor cells of each room,
// the rooms with settings of their own, the ten arenas by flag, the record
// books and the first build's items.
#include <array>
#include <cstdint>
#include <iterator>
#include <span>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/demon/dataMAP_MA.h"

namespace dataMAP_MA {

namespace {

constexpr int16_t kMapNumber = 36;
constexpr int16_t kGuideFlag = 72;  // 0: the guide's introduction not yet played

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::EncounterRow;
using MapFrame::RoomFields;

// ---- every room's defaults and encounter tables ----

constexpr MapFrame::RoomDefaults kRoomDefaults = {
    .title = "魔の神殿",
    .labelX = 160,
    .labelY = 176,
    .bgm = "sinMA",
    .look = 30,
    .backdrop = "ZI-sinI14.vbg",
    .layer1 = "SH-sinM1.vbg",
    .layer2 = "SH-sinM2.vbn",
    .surface = "cloud.vnn",
    .mirror = -1,
    .waterLevel = -150,
    .hazardDepth = -130,
    .maxEnemies = 3,
    .enemyRefill = 3,
    .encounterCount = 9,
    .respawnDelay = 10,
};
// BuildMap writes this right after SetRoomDefaults, because it is kept outside kRoomDefaults; a
// change here reaches every room of the grid that the defaults loop covers.
constexpr int16_t kHazardInterval = 25;
constexpr int16_t kTrialRows = 2;  // rows 1 and 2: table C, exits locked while enemies stand

// Tables A and B list the same nine types in the same slots and differ in weight alone. Each sums
// to 100: A gives 75 to types 1, 2, 4, 5 and 6, while B gives 60 to types 9, 10 and 11. Keep the
// sum at 100 when moving weight between rows.
constexpr EncounterRow kTableA[] = {
    {1, 1, 1, 15}, {2, 2, 1, 15}, {3, 4, 1, 15}, {4, 5, 1, 15}, {5, 6, 1, 15},
    {6, 7, 1, 10}, {7, 9, 1, 5},  {8, 10, 1, 5}, {9, 11, 1, 5},
};
constexpr EncounterRow kTableB[] = {
    {1, 1, 1, 15}, {2, 2, 1, 5},   {3, 4, 1, 5},   {4, 5, 1, 5},   {5, 6, 1, 5},
    {6, 7, 1, 5},  {7, 9, 1, 20}, {8, 10, 1, 20}, {9, 11, 1, 20},
};
// Table C sums to 108; its last entry's type is drawn apart.
constexpr EncounterRow kTableC[] = {
    {1, 8, 1, 11},  {2, 12, 1, 11}, {3, 13, 1, 11}, {4, 14, 1, 11},
    {5, 15, 1, 11}, {6, 16, 1, 11}, {7, 17, 1, 11}, {8, 9, 1, 11},
};
// Slot 9 is missing from kTableC and is filled by SetRoomEnemies: 8 rows of 11 make 88, and this
// 20 brings the total to 108.
constexpr int16_t kTableCLast = 9, kTableCLastPercent = 20;
constexpr int16_t kTableCLastTypes[] = {10, 7};  // by Int(Rnd * 2)

// Rnd is at least 0 and below 1, so the result is 0 or 1. Callers use it directly as an index into
// two choices, so the factor must not exceed the number of choices.
int16_t Draw2() { return static_cast<int16_t>(vb::Int(vb::Rnd() * 2)); }

void SetRoomEnemies(modMAP::RoomRecord& room, int16_t y) {
    // Drawn before the row test, so rooms in rows 1 and 2 use up this number without needing it
    // and then draw a second one for slot 9. Moving the draw inside the branch would shift the
    // random sequence for every room built afterwards.
    const int16_t table = Draw2();
    if (y > kTrialRows) {
        MapFrame::SetEncounters(room, table == 0 ? std::span<const EncounterRow>(kTableA) : kTableB);
        return;
    }
    // Fills slots 1 to 8; the next lines complete slot 9, which the default encounterCount of 9
    // already counts. Leaving them out would keep whatever type and percentage the slot held
    // before.
    MapFrame::SetEncounters(room, kTableC);
    room.EncounterType[kTableCLast] = kTableCLastTypes[Draw2()];
    room.EncounterPercent[kTableCLast] = kTableCLastPercent;
    // Applies to the whole of rows 1 and 2, so a room there that should stay open has to be
    // released afterwards, as BuildMap does for the keeper's room.
    room.ArenaLock = 1;
}

// ---- the exits grid ----

// Row y, column x: the open exits by letter (U up, D down, L left, R
// right), "c" a corridor room (left and right).
// clang-format off
constexpr const char* kExits[11][11] = {
    {"DR", "DLR", "DLR", "DLR", "DLR", "DLR", "DLR", "DLR", "DLR", "DLR", "DL"},
    {"UR", "ULR", "ULR", "ULR", "ULR", "ULR", "ULR", "ULR", "ULR", "ULR", "UL"},
    {"R", "c", "LR", "c", "LR", "c", "LR", "c", "LR", "c", "L"},
    {"R", "DL", "DR", "DLR", "DLR", "DL", "DR", "c", "DL", "DR", "DL"},
    {"R", "ULR", "UL", "UR", "UL", "UD", "U", "DR", "UDL", "UDR", "UL"},
    {"DR", "c", "c", "c", "LR", "UDLR", "c", "UDLR", "UDLR", "UDLR", "L"},
    {"UD", "DR", "L", "DR", "DLR", "UDL", "D", "UR", "UDL", "UDR", "DL"},
    {"UDR", "ULR", "L", "UR", "UL", "U", "UR", "c", "UL", "UR", "UL"},
    {"UR", "c", "c", "c", "DLR", "c", "c", "DLR", "c", "c", "L"},
    {"R", "c", "DLR", "c", "ULR", "DLR", "L", "UDR", "c", "c", "DL"},
    {"R", "c", "ULR", "c", "c", "ULR", "c", "UL", "R", "c", "UL"},
};
// clang-format on
constexpr int16_t kSide = 11;

struct Exits {
    int16_t up = 0, down = 0, left = 0, right = 0;
    bool corridor = false;
};
// Turns one grid cell into flags: "DLR" gives down, left and right 1 and up 0, while "c" gives
// corridor true with left and right 1. Letters may come in any order, unknown ones are ignored,
// and an empty cell would leave a room with no exits.
constexpr Exits ExitsOf(const char* cell) {
    Exits e;
    for (const char* c = cell; *c; ++c) {
        switch (*c) {
            case 'U': e.up = 1; break;
            case 'D': e.down = 1; break;
            case 'L': e.left = 1; break;
            case 'R': e.right = 1; break;
            case 'c': e.corridor = true; e.left = e.right = 1; break;
            default: break;
        }
    }
    return e;
}

// ---- the ordinary room ----

// When a piece of the ordinary room is drawn or raised: always, or by one
// exit open or closed.
enum class When : int8_t { Always, UpOpen, UpClosed, DownOpen, DownClosed, LeftOpen, LeftClosed, RightOpen, RightClosed };

// Reads the exits from the room record itself, so the four Exit fields must be written before the
// first call; otherwise pieces are picked by stale values.
bool Holds(When when, const modMAP::RoomRecord& r) {
    switch (when) {
        case When::Always: return true;
        case When::UpOpen: return r.ExitUp != 0;
        case When::UpClosed: return r.ExitUp == 0;
        case When::DownOpen: return r.ExitDown != 0;
        case When::DownClosed: return r.ExitDown == 0;
        case When::LeftOpen: return r.ExitLeft != 0;
        case When::LeftClosed: return r.ExitLeft == 0;
        case When::RightOpen: return r.ExitRight != 0;
        case When::RightClosed: return r.ExitRight == 0;
    }
    // Reached just for a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new When value lacks a case.
    return false;
}

constexpr int16_t kBack = 1, kFront = 2;
// Height given to boxes that stand for walls and pillars, against 0 for floor and doorways.
constexpr int16_t kWall = 1000;

// A rectangle cut out of the picture in the given slot, and the point in the room where it is
// placed. The condition is tested by BuildRoom; AddTile ignores it, so the corridor and its cells
// simply pass Always.
struct TilePiece {
    When when;
    int16_t layer, slot;
    MapFrame::Rect src;
    int16_t x, y;
};
constexpr TilePiece kRoomTiles[] = {
    {When::UpClosed, kBack, 1, {800, 256, 1000, 426}, 400, 0},
    {When::LeftClosed, kBack, 3, {0, 30, 98, 256}, -10, 150},
    {When::RightClosed, kBack, 3, {932, 30, 1024, 256}, 942, 150},
    {When::Always, kFront, 2, {0, 360, 1024, 450}, 0, 360},
    {When::Always, kFront, 2, {320, 360, 450, 465}, -22, 305},
    {When::Always, kFront, 2, {575, 360, 700, 465}, 915, 305},
    {When::DownClosed, kFront, 2, {0, 400, 200, 450}, 420, 400},
};

struct BoxPiece {
    When when;
    BoxRow box;
};
// Later boxes overwrite earlier ones.
constexpr BoxPiece kRoomBoxes[] = {
    {When::Always, B(0, 104, 0, 48, 0)},         // the floor
    {When::Always, B(0, 104, 0, 16, kWall)},     // the back wall
    {When::Always, B(23, 32, 17, 17, kWall)},    // the four back pillars
    {When::Always, B(37, 46, 17, 17, kWall)},
    {When::Always, B(56, 65, 17, 17, kWall)},
    {When::Always, B(71, 80, 17, 17, kWall)},
    {When::Always, B(0, 12, 16, 42, kWall)},     // the side walls
    {When::Always, B(91, 104, 16, 42, kWall)},
    {When::Always, B(0, 104, 43, 48, kWall)},    // the front wall
    {When::Always, B(23, 32, 41, 43, kWall)},    // the four front pillars
    {When::Always, B(37, 46, 41, 43, kWall)},
    {When::Always, B(56, 65, 41, 43, kWall)},
    {When::Always, B(71, 80, 41, 43, kWall)},
    {When::UpOpen, B(46, 56, 0, 17, 0)},         // the back doorway, deep with the way up
    {When::UpClosed, B(46, 56, 14, 17, 0)},
    {When::DownOpen, B(46, 56, 41, 48, 0)},      // the other doorways
    {When::LeftOpen, B(0, 12, 28, 37, 0)},
    {When::RightOpen, B(91, 104, 28, 37, 0)},
};

// ---- the corridor room ----

constexpr const char* kCorridorBackdrop = "ZI-sinI15.vbg";
// Indexed by the position of the cell argument, not by its number: the same cell number may appear
// in all three places, as in the room whose cells are 5, 5, 5.
constexpr int16_t kCellX[] = {100, 434, 773};  // of cells a, b, c
// The cells lie on a sheet of two rows with five columns each, numbered 1 to 5 in the upper row
// and 6 to 10 in the lower.
constexpr int16_t kCellWidth = 153, kCellHeight = 256, kCellColumns = 5;
constexpr TilePiece kCorridorFront[] = {
    {When::Always, kFront, 2, {0, 360, 1024, 510}, 0, 305},
    {When::Always, kFront, 2, {0, 401, 200, 510}, 420, 345},
};
// Order matters as in the ordinary room: floor, then the two long walls that leave a passage
// between them, then the two ends lowered again. The end boxes have the same bounds as the
// ordinary room's left and right doorways, so the ways through line up between neighbouring rooms.
constexpr BoxRow kCorridorBoxes[] = {
    B(0, 104, 0, 48, 0), B(0, 104, 0, 27, kWall), B(0, 104, 37, 48, kWall), B(0, 12, 28, 37, 0), B(91, 104, 28, 37, 0),
};

// Neither this nor AddBox names a room. BuildMap must have set BuildCursorX and BuildCursorY to
// the room being built before any piece is added.
void AddTile(const TilePiece& t) {
    modMAP::AddRoomTile(t.layer, t.slot, t.src.left, t.src.top, t.src.right, t.src.bottom, t.x, t.y);
}
void AddBox(const BoxRow& b) { modMAP::AddHeightBox(b.x0, b.x1, b.y0, b.y1, b.height); }

// ---- the ornaments ----

constexpr int16_t kOrnamentTop = 0, kOrnamentBottom = 180;
// Left and right edges on the ornament picture, indexed by kind; the top and bottom edges are
// shared. A new kind needs just a new pair here, since AddRoomOrnament takes its upper limit from
// the size of this table.
constexpr int16_t kOrnamentColumns[][2] = {{0, 210}, {210, 440}, {440, 680}};  // kinds 0, 1, 2

// ---- each room's ornaments and corridor cells ----

struct Ornament {
    int16_t kind, x, y;
};
struct RoomLook {
    int16_t x, y;
    std::array<int16_t, 3> cells;        // a corridor's back pictures
    std::array<Ornament, 6> ornaments;   // kind -1: none
    // Must match the filled entries. A row with empty braces for its ornaments holds zeros, and
    // kind 0 is a real ornament, so it is this 0 that keeps BuildMap from drawing six of them at
    // the corner.
    int16_t count;                       // ornaments used
};
// Pads the unused places of a row; if count were too high, AddRoomOrnament would drop these
// because their kind is negative.
constexpr Ornament kNone = {-1, 0, 0};
// clang-format off
constexpr RoomLook kLooks[] = {
    // corridor rooms: their cells (0 none); some with an ornament
    {2, 3, {1, 6, 2}, {}, 0}, {4, 3, {5, 0, 10}, {}, 0}, {6, 3, {3, 4, 7}, {}, 0},
    {8, 3, {2, 0, 8}, {{{0, 200, 270}, kNone, kNone, kNone, kNone, kNone}}, 1}, {10, 3, {9, 1, 4}, {}, 0},
    {8, 4, {0, 0, 0}, {}, 0},
    {2, 6, {6, 7, 8}, {}, 0}, {3, 6, {0, 5, 0}, {}, 0}, {4, 6, {1, 2, 3}, {}, 0}, {7, 6, {0, 0, 0}, {}, 0},
    {8, 8, {4, 9, 4}, {}, 0},
    {2, 9, {10, 0, 6}, {}, 0}, {3, 9, {0, 0, 0}, {}, 0}, {4, 9, {2, 7, 2}, {}, 0}, {6, 9, {3, 0, 3}, {}, 0},
    {7, 9, {8, 5, 1}, {}, 0}, {9, 9, {0, 10, 0}, {}, 0}, {10, 9, {7, 2, 9}, {}, 0},
    {2, 10, {5, 5, 5}, {}, 0}, {4, 10, {0, 0, 0}, {}, 0}, {9, 10, {1, 3, 5}, {}, 0}, {10, 10, {6, 8, 10}, {}, 0},
    {2, 11, {4, 0, 4}, {}, 0}, {4, 11, {0, 0, 0}, {}, 0}, {5, 11, {9, 6, 3}, {}, 0}, {7, 11, {2, 4, 6}, {}, 0},
    {10, 11, {7, 0, 7}, {}, 0},
    // ordinary rooms with ornaments
    {1, 4, {}, {{{2, 700, 300}, {0, 380, 250}, kNone, kNone, kNone, kNone}}, 2},
    {11, 3, {}, {{{0, 380, 170}, {0, 780, 220}, {1, 450, 320}, {1, 100, 200}, {2, 680, 280}, {2, 450, 370}}}, 6},
    {11, 6, {}, {{{1, 300, 260}, {2, 800, 300}, kNone, kNone, kNone, kNone}}, 2},
    {6, 6, {}, {{{0, 200, 240}, {0, 760, 240}, kNone, kNone, kNone, kNone}}, 2},
    {9, 6, {}, {{{2, 450, 250}, kNone, kNone, kNone, kNone, kNone}}, 1},
    {3, 7, {}, {{{1, 420, 260}, kNone, kNone, kNone, kNone, kNone}}, 1},
    {7, 7, {}, {{{1, 420, 260}, kNone, kNone, kNone, kNone, kNone}}, 1},
    {4, 8, {}, {{{2, 300, 280}, {2, 650, 280}, kNone, kNone, kNone, kNone}}, 2},
    {11, 9, {}, {{{0, 500, 240}, kNone, kNone, kNone, kNone, kNone}}, 1},
    {1, 10, {}, {{{1, 600, 300}, kNone, kNone, kNone, kNone, kNone}}, 1},
    {7, 10, {}, {{{0, 300, 260}, {1, 650, 300}, kNone, kNone, kNone, kNone}}, 2},
    {1, 11, {}, {{{2, 480, 260}, kNone, kNone, kNone, kNone, kNone}}, 1},
    {9, 11, {}, {{{0, 250, 250}, {2, 620, 290}, kNone, kNone, kNone, kNone}}, 2},
    {5, 3, {}, {{{0, 400, 230}, {0, 600, 230}, kNone, kNone, kNone, kNone}}, 2},
    {10, 6, {}, {{{1, 250, 280}, kNone, kNone, kNone, kNone, kNone}}, 1},
    {6, 10, {}, {{{1, 250, 280}, kNone, kNone, kNone, kNone, kNone}}, 1},
    {11, 1, {}, {{{2, 300, 260}, {2, 700, 260}, {0, 480, 220}, kNone, kNone, kNone}}, 3},
    {11, 2, {}, {{{1, 420, 250}, kNone, kNone, kNone, kNone, kNone}}, 1},
    {1, 1, {}, {{{0, 450, 240}, kNone, kNone, kNone, kNone, kNone}}, 1},
};
// clang-format on

const RoomLook* LookOf(int16_t x, int16_t y) {
    // A plain search where the first match wins, so a second row for the same room would have no
    // effect. Rooms without a row yield nullptr, which BuildMap takes as no ornaments and no
    // cells.
    for (const RoomLook& l : kLooks)
        if (l.x == x && l.y == y) return &l;
    return nullptr;
}

// ---- the rooms with settings of their own ----

struct RoomSetting {
    int16_t x, y;
    RoomFields fields;
};
constexpr RoomFields kNoEnemies = {.maxEnemies = 0, .enemyRefill = 0};
// The respawn delay is 500 here against the default 10, and the lock is the same field that
// SetRoomEnemies sets for rows 1 and 2.
constexpr RoomFields kAmbush = {.respawnDelay = 500, .arenaLock = 1};
// Applied in BuildMap directly after the room's own builder, so these values win over the
// defaults. The boss type uses the numbering of the monster table, as the encounter tables do.
constexpr RoomSetting kSettings[] = {
    {1, 3, kNoEnemies},                                     // the deep row's arrival
    {5, 3, {.bossType = 8}},                                // the guarded room
    {7, 3, kAmbush},
    {9, 3, kAmbush},
    {11, 3, {.enemyRefill = 3, .respawnDelay = 500, .autoEvent = 1, .clearEvent = 1}},  // the villain's room
    {11, 6, kNoEnemies},                                    // the entrance and the guide
};
constexpr int16_t kGuideRoomX = 11, kGuideRoomY = 6;
// The room lies in row 1, so besides this boss it keeps table C and the exit lock from
// SetRoomEnemies.
constexpr int16_t kTrialBossX = 11, kTrialBossY = 1, kTrialBoss = 20;
constexpr int16_t kKeeperRoomX = 11, kKeeperRoomY = 2;

// ---- the arenas ----

struct Arena {
    // An index into hensu::StoryFlags. While the flag is 0 the room is set up as an arena; the
    // same number is stored in the room's ItemFlag, which ties the key to this arena.
    int16_t flag, x, y;
    int16_t bossType, enemies;
    int16_t escort;  // 0 none
};
// The rows with an escort have two enemies and the others one; keep the two columns in step. All
// ten rooms lie in row 4 or below, so they start out with table A or B.
constexpr Arena kArenas[] = {
    {124, 1, 4, 14, 1, 0},  {125, 11, 4, 8, 2, 8}, {126, 3, 7, 12, 1, 0}, {127, 7, 7, 15, 1, 0},
    {128, 4, 8, 13, 1, 0},  {129, 11, 9, 12, 2, 13}, {130, 1, 10, 17, 1, 0}, {131, 7, 10, 15, 2, 14},
    {132, 1, 11, 16, 1, 0}, {133, 9, 11, 16, 2, 17},
};
constexpr int16_t kKeyClass = 17, kKeyNumber = 12;
constexpr int16_t kKeyX = 440, kKeyY = 260;

// ---- record books and the first build's items ----

struct RoomAt {
    int16_t x, y;
};
// Given to SetRoomHealingSpot on every build, unlike kHealItems below, which depends on the result
// of the enemy level rule.
constexpr RoomAt kRecordBooks[] = {{8, 3}, {10, 6}, {6, 10}};
constexpr RoomAt kHealItems[] = {{11, 8}, {1, 5}, {3, 8}, {6, 8}};
struct FirstItem {
    RoomAt room;
    int16_t itemClass, number, x, y, pending;
};
// None of these rooms is an arena. If one were, the writes at the end of BuildMap would replace
// the key that SetUpArena had put in the same item fields.
constexpr FirstItem kFirstItems[] = {
    {{7, 5}, 14, 11, 520, 300, 1},  // "透明パンティ"
    {{11, 1}, 14, 17, 520, 300, 1}, // "魔王のフンドシ"
    {{9, 6}, 17, 13, 520, 290, 0},  // tia's technique book, lying from the first entry
};

// Column first, then row, the reverse of kExits. No range is checked; BuildMap stays within 0 to
// 15 for x and 1 to 15 for y. The result refers to the live record, so writes take effect at once.
modMAP::RoomRecord& Room(int16_t x, int16_t y) {
    return modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// Writes over a room that is already built, touching neither its exits nor its pictures. It must
// run after the defaults loop, which would otherwise reset these fields.
void SetUpArena(const Arena& a) {
    modMAP::RoomRecord& room = Room(a.x, a.y);
    room.BossType = a.bossType;
    room.MaxEnemies = a.enemies;
    room.EnemyRefill = a.enemies;
    room.AutoEvent = 1;
    room.ClearEvent = 1;
    room.ItemClass = kKeyClass;
    room.ItemNumber = kKeyNumber;
    room.ItemX = kKeyX;
    room.ItemY = kKeyY;
    room.ItemPending = 1;
    room.ItemFlag = a.flag;
    // With an escort the encounter table shrinks to one slot at 100 percent: flag 129 gives boss
    // 12, two enemies and escort type 13. Slots 2 to 9 keep their old contents beyond the count.
    // Without an escort the room keeps the table it drew.
    if (a.escort != 0) {
        room.EncounterCount = 1;
        room.EncounterType[1] = a.escort;
        room.EncounterPercent[1] = 100;
    }
}

}  // namespace

// The order is up, left, down, right, while Exits declares up, down, left, right. All four are
// plain int16_t, so a swapped pair compiles without complaint and opens the wrong doors.
void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right) {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    room.ExitUp = up;
    room.ExitLeft = left;
    room.ExitDown = down;
    room.ExitRight = right;
    // Two passes put every back piece ahead of the front pieces, whatever the order of the table.
    for (const TilePiece& t : kRoomTiles)
        if (t.layer == kBack && Holds(t.when, room)) AddTile(t);
    for (const TilePiece& t : kRoomTiles)
        if (t.layer == kFront && Holds(t.when, room)) AddTile(t);
    // Table order decides the result. With the way up closed, the back wall is raised first and
    // then a shallow recess is lowered at 46 to 56, depth 14 to 17; with it open, the lowered part
    // runs from 0 to 17.
    for (const BoxPiece& b : kRoomBoxes)
        if (Holds(b.when, room)) AddBox(b.box);
}

void BuildCorridorRoom(int16_t a, int16_t b, int16_t c) {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    // Replaces the temple's default backdrop, so this has to come after SetRoomDefaults.
    room.Backdrop = kCorridorBackdrop;
    room.ExitUp = 0;
    room.ExitDown = 0;
    room.ExitLeft = 1;
    room.ExitRight = 1;
    const int16_t cells[] = {a, b, c};
    for (size_t i = 0; i < std::size(cells); ++i) {
        const int16_t n = cells[i];
        // Leaves the place empty for 0 and for numbers past the sheet's ten cells; the other two
        // places are still drawn.
        if (n < 1 || n > 2 * kCellColumns) continue;
        // Cell 7 becomes column 2 of row 2, which cuts 153 to 306 across and 256 to 512 down. Cell
        // 5 stays in row 1 as column 5, from 612 to 765.
        const int16_t column = n <= kCellColumns ? n : static_cast<int16_t>(n - kCellColumns);
        const int16_t row = n <= kCellColumns ? 1 : 2;
        AddTile({When::Always, kBack, 1,
                 {static_cast<int16_t>((column - 1) * kCellWidth), static_cast<int16_t>((row - 1) * kCellHeight),
                  static_cast<int16_t>(column * kCellWidth), static_cast<int16_t>(row * kCellHeight)},
                 kCellX[i], 0});
    }
    for (const TilePiece& t : kCorridorFront) AddTile(t);
    for (const BoxRow& box : kCorridorBoxes) AddBox(box);
}

void AddRoomOrnament(int16_t kind, int16_t x, int16_t y) {
    // Kinds outside 0 to 2 are ignored, which protects the table lookup below. Kind 1 cuts 210 to
    // 440 across.
    if (kind < 0 || kind >= static_cast<int16_t>(std::size(kOrnamentColumns))) return;
    const auto& c = kOrnamentColumns[kind];
    modMAP::AddRoomTile(kBack, 2, c[0], kOrnamentTop, c[1], kOrnamentBottom, x, y);
}

void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);

    // Every room's defaults and enemies, by column and within it by row.
    for (int16_t x = 0; x <= 15; ++x)
        for (int16_t y = 1; y <= 15; ++y) {
            modMAP::RoomRecord& room = Room(x, y);
            // Covers columns 0 to 15 and rows 1 to 15, more than the 11 by 11 rooms in use. Every
            // later step of BuildMap overwrites part of what is set here, so this loop has to come
            // first.
            MapFrame::SetRoomDefaults(room, kRoomDefaults);
            room.HazardInterval = kHazardInterval;
            SetRoomEnemies(room, y);
        }
    Room(kTrialBossX, kTrialBossY).BossType = kTrialBoss;
    // The room is in row 2, so SetRoomEnemies has just locked it; this takes out both the enemies
    // and the lock.
    MapFrame::SetRoomFields(Room(kKeeperRoomX, kKeeperRoomY), {.maxEnemies = 0, .enemyRefill = 0, .arenaLock = 0});

    // The rooms row by row: the ornaments (back tiles first), then the builder.
    for (int16_t y = 1; y <= kSide; ++y)
        for (int16_t x = 1; x <= kSide; ++x) {
            modMAP::BuildCursorX = x;
            modMAP::BuildCursorY = y;
            const RoomLook* look = LookOf(x, y);
            if (look)
                for (int16_t i = 0; i < look->count; ++i) {
                    const Ornament& o = look->ornaments[static_cast<size_t>(i)];
                    AddRoomOrnament(o.kind, o.x, o.y);
                }
            // Rooms count from 1 and the grid from 0, and the row index comes first.
            const Exits e = ExitsOf(kExits[y - 1][x - 1]);
            if (e.corridor) {
                const std::array<int16_t, 3> cells = look ? look->cells : std::array<int16_t, 3>{};
                BuildCorridorRoom(cells[0], cells[1], cells[2]);
            } else {
                BuildRoom(e.up, e.left, e.down, e.right);
            }
            for (const RoomSetting& s : kSettings)
                if (s.x == x && s.y == y) MapFrame::SetRoomFields(Room(x, y), s.fields);
        }

    // An arena whose flag is set is skipped, so that room stays an ordinary one with its drawn
    // encounter table, no boss and no key.
    for (const Arena& a : kArenas)
        if (hensu::StoryFlags[static_cast<size_t>(a.flag)] == 0) SetUpArena(a);
    if (hensu::StoryFlags[kGuideFlag] == 0) Room(kGuideRoomX, kGuideRoomY).AutoEvent = 1;
    for (RoomAt r : kRecordBooks) modMAP::SetRoomHealingSpot(r.x, r.y);

    // The call is made on every build for its own effect; its result decides whether the items
    // below are placed.
    if (modMAP::ApplyEnemyLevelRule(kMapNumber, MapFrame::LeaderLevel())) {
        for (RoomAt r : kHealItems) modMAP::SetRoomItem1(r.x, r.y);
        for (const FirstItem& i : kFirstItems) {
            modMAP::RoomRecord& room = Room(i.room.x, i.room.y);
            room.ItemClass = i.itemClass;
            room.ItemNumber = i.number;
            room.ItemX = i.x;
            room.ItemY = i.y;
            room.ItemPending = i.pending;
        }
    }
}

}  // namespace dataMAP_MA
