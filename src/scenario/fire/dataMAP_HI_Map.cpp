// The fire temple's rooms: the look, hazard and enemies by column; the halls
// of columns 1 to 9 with their sunken lava pools, the bridgeheads of column
// 10 and the bridges of columns 11 to 13 over the lava sea, each from its
// exits; the entrance, the guardian's bridge and the pedestal; the record
// books, the enemy level and the first build's items.
#include <array>
#include <cstdint>
#include <iterator>
#include <span>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/fire/dataMAP_HI.h"

namespace dataMAP_HI {

// Shared by PlaceBlock and the hall and bridgehead builders: PlaceBlock turns it to -1 once the
// floor lies under the first pool, the builder reads it to skip its own floor, then puts it back
// to 0. It has to be 0 whenever a new hall or bridgehead begins. BuildBridgeRoom neither reads nor
// resets it.
int16_t FloorBoxDone = 0;

namespace {

constexpr int16_t kMapNumber = 22;
constexpr int16_t kGuardianFlag = 74;   // 1: the guardian's fight has opened
constexpr int16_t kLateStoryFlag = 73;  // above 0: the second guardian over shadow liches

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::EncounterRow;
using MapFrame::P;
using MapFrame::PropRow;
using MapFrame::TileRow;

constexpr int16_t kPicture = 1;  // every piece comes from the room's first layer picture
// Box heights, with the floor at 0. The hazard depths in kZones fall between the floor and these:
// the pools' -10 lies below the halls' -2, the lava's -300 below the bridges' -180. Move one of a
// pair and the other has to stay on its side.
constexpr int16_t kWall = 1000;
constexpr int16_t kLava = -300;
constexpr int16_t kCurb = 50;
constexpr int16_t kPoolDepth = -10;
// Only the picture depends on this: the wall's height box is laid in either case, so a hall built
// at column 10 or later would have a back wall that is not drawn.
constexpr int16_t kHallColumns = 10;  // BuildCursorX below this: a hall with a far wall picture

// ---- the defaults by column ----

struct Zone {
    // Both ends are included. The zones cover columns 0 to 15 without a gap or overlap; if two did
    // overlap, the later row would win.
    int16_t x0, x1;
    int16_t look;
    const char *backdrop, *layer1;
    int16_t hazardDepth, hazardInterval;
};
constexpr Zone kZones[] = {
    {0, 9, 26, "ZI-sinI10.vbg", "SH-sin10.vbn", -2, 3},   // halls: a pool costs 1 HP every third frame
    {10, 10, 26, "ZI-sinI11.vbg", "SH-sin10.vbn", -4, 0},  // bridgeheads
    {11, 15, 25, "ZI-sinI9.vbg", "SH-sin9.vbn", -180, 0},  // bridges: only the lava below
};

// Fills the one field that is the same in every encounter here, the 1 between type and percent.
// Entries count from 1, not 0.
constexpr EncounterRow E(int16_t entry, int16_t type, int16_t percent) { return {entry, type, 1, percent}; }
struct EnemyZone {
    int16_t x0, x1;
    // encounterCount also says how many rows of the array below are handed on, so it has to match
    // the rows filled in and can't exceed 10.
    int16_t maxEnemies, enemyRefill, encounterCount, respawnDelay;
    // Rows past encounterCount stay zero and are never passed on. The percents of each zone add up
    // to 100, as in columns 0 to 2: 20 + 20 + 30 + 30; a change to one needs another to make up
    // for it.
    std::array<EncounterRow, 10> encounters;
};
// clang-format off
constexpr EnemyZone kEnemyZones[] = {
    {0, 2, 3, 3, 4, 15, {E(1, 1, 20), E(2, 2, 20), E(3, 11, 30), E(4, 12, 30)}},
    {3, 5, 3, 3, 8, 15, {E(1, 11, 20), E(2, 12, 5), E(3, 3, 20), E(4, 4, 5), E(5, 5, 20), E(6, 6, 5), E(7, 7, 20),
                         E(8, 8, 5)}},
    {6, 8, 3, 4, 10, 15, {E(1, 11, 4), E(2, 12, 4), E(3, 3, 15), E(4, 4, 8), E(5, 5, 15), E(6, 6, 8), E(7, 7, 15),
                          E(8, 8, 8), E(9, 9, 15), E(10, 10, 8)}},
    {9, 13, 4, 4, 10, 15, {E(1, 11, 4), E(2, 12, 4), E(3, 3, 15), E(4, 4, 8), E(5, 5, 15), E(6, 6, 8), E(7, 7, 15),
                           E(8, 8, 8), E(9, 9, 15), E(10, 10, 8)}},
};
// clang-format on

struct RoomAt {
    // x is the column and y the row, both as the room grid counts them.
    int16_t x, y;
};
// The nine rooms a single salamander holds.
constexpr RoomAt kSalamanderRooms[] = {{11, 1}, {11, 2}, {11, 3}, {10, 4}, {10, 5}, {10, 6}, {11, 7}, {11, 8}, {11, 9}};
constexpr int16_t kSalamander = 14;

// The grid is indexed column first, while kExits and kBridges are row first and count from 0.
// Nothing checks the range here, so both coordinates have to lie inside the grid.
modMAP::RoomRecord& Room(RoomAt r) { return modMAP::RoomGrid[static_cast<size_t>(r.x)][static_cast<size_t>(r.y)]; }

// Overwrites all four fields at once. A room can pass through here twice, first with its zone's
// values and then as a salamander room or the guardian's bridge, and the last call counts.
void SetEnemies(modMAP::RoomRecord& room, int16_t maxEnemies, int16_t refill, int16_t count, int16_t delay) {
    room.MaxEnemies = maxEnemies;
    room.EnemyRefill = refill;
    room.EncounterCount = count;
    room.RespawnDelay = delay;
}

// Works in two passes, the zones and then the salamander rooms, because the second replaces part
// of what the first wrote. BuildMap in turn overrides the entrance, the guardian's bridge and the
// pedestal, so it has to call this before its own loop.
void SetRoomDefaults() {
    for (int16_t x = 0; x <= 15; ++x)
        for (int16_t y = 1; y <= 15; ++y) {
            modMAP::RoomRecord& room = Room({x, y});
            // These values are the same for every room; the look, pictures and hazard depth are
            // filled in from the column's zone before d is applied.
            MapFrame::RoomDefaults d{.title = "炎の神殿", .labelY = 144, .bgm = "sinHI", .waterLevel = -130};
            for (const Zone& z : kZones)
                if (x >= z.x0 && x <= z.x1) {
                    d.look = z.look;
                    d.backdrop = z.backdrop;
                    d.layer1 = z.layer1;
                    d.hazardDepth = z.hazardDepth;
                    // The interval goes straight into the record, while the zone's other values
                    // travel in d.
                    room.HazardInterval = z.hazardInterval;
                }
            // columns 14 and 15 lie outside the map: their enemy fields stay
            d.maxEnemies = room.MaxEnemies;
            // Read back from the record so that applying d returns what was there. Columns 0 to 13
            // get their zone's numbers just afterwards.
            d.enemyRefill = room.EnemyRefill;
            d.encounterCount = room.EncounterCount;
            d.respawnDelay = room.RespawnDelay;
            // Has to come before the enemy zones: d holds the enemy numbers from before them, and
            // applying it later would put those back.
            MapFrame::SetRoomDefaults(room, d);
            // Set for all 16 columns, though BuildMap lays geometry only in columns 1 to 13.
            room.Exists = 1;
            for (const EnemyZone& z : kEnemyZones)
                if (x >= z.x0 && x <= z.x1) {
                    SetEnemies(room, z.maxEnemies, z.enemyRefill, z.encounterCount, z.respawnDelay);
                    // Passes only the filled part of the array: 4 rows in columns 0 to 2, 8 in
                    // columns 3 to 5 and 10 from column 6 on.
                    MapFrame::SetEncounters(room, std::span(z.encounters).first(static_cast<size_t>(z.encounterCount)));
                }
        }
    // Cuts each of these rooms down to one encounter after the zones have filled it. Room (10, 4),
    // for example, had type 11 at 4 percent as entry 1 and now has type 14 at 100; entries 2 to 10
    // keep their zone values but lie beyond the count of 1.
    for (RoomAt r : kSalamanderRooms) {
        modMAP::RoomRecord& room = Room(r);
        SetEnemies(room, 1, 1, 1, 15);
        room.EncounterType[1] = kSalamander;
        room.EncounterPercent[1] = 100;
    }
}

// ---- the pieces of a room ----

// When a piece is drawn or raised, by the builder's arguments.
enum class If : int8_t { Always, FloorUnlaid, UpClosed, UpClosedInHalls, UpOpen, LeftClosed, DownClosed, DownOpen, RightClosed };

// 0 is closed and 1 is open. Another value, such as 2, counts as neither: the side gets no wall,
// and for up and down no doorway is cut either.
struct Sides {
    int16_t up, left, down, right;
};
// Decides one condition from the four sides, except for two cases that also look at shared state:
// FloorUnlaid reads FloorBoxDone and UpClosedInHalls reads the build cursor. The answer is
// therefore good only for the room being built at that moment.
bool Holds(If when, const Sides& s) {
    switch (when) {
        case If::Always: return true;
        case If::FloorUnlaid: return FloorBoxDone == 0;
        case If::UpClosed: return s.up == 0;
        case If::UpClosedInHalls: return s.up == 0 && modMAP::BuildCursorX < kHallColumns;
        case If::UpOpen: return s.up == 1;
        case If::LeftClosed: return s.left == 0;
        case If::DownClosed: return s.down == 0;
        case If::DownOpen: return s.down == 1;
        case If::RightClosed: return s.right == 0;
    }
    // Reached only by a value outside the enum; such a piece is left out.
    return false;
}

using TilePiece = MapFrame::PieceRow<If, TileRow>;
using BoxPiece = MapFrame::PieceRow<If, BoxRow>;

// The pieces laid by the builder's sides.
template <class Row, size_t N>
std::array<Row, N> ThatHold(const MapFrame::PieceRow<If, Row> (&pieces)[N], const Sides& s) {
    // The result has N rows whatever the sides are, so its size says nothing about how many pieces
    // held. The conditions are tested during this call, not when the rows are laid.
    return MapFrame::RowsThatHold(pieces, [&s](If when) { return Holds(when, s); });
}

// Rectangles in the layer picture as left, top, right, bottom; where a piece is drawn is given
// separately by the row that uses it.
constexpr MapFrame::Rect kBackWallMiddle = {120, 0, 445, 120};
constexpr MapFrame::Rect kLeftWall = {0, 0, 119, 450};
constexpr MapFrame::Rect kFrontPiece = {120, 400, 470, 512};
// Boxes are given in height cells as left, right, back, front and height. A cell is 10 pixels
// wide, as PlaceBlock's sums show, and a room measures 104 by 48 cells. Where boxes overlap the
// later one prevails, so the order of the rows in the tables below matters.
constexpr BoxRow kFloor = B(0, 104, 0, 48, 0);
constexpr BoxRow kBackWall = B(0, 104, 0, 12, kWall);
constexpr BoxRow kFrontWall = B(0, 104, 42, 48, kWall);
// Laid over the front wall at floor height, which opens cells 35 to 65 of it. It has to follow
// kFrontWall in a table, or the wall would close it again.
constexpr BoxRow kFrontDoorway = B(35, 65, 42, 48, 0);
constexpr BoxRow kLeftWallBox = B(0, 8, 0, 48, kWall);

// A side with an exit simply has no wall picture. The matching height boxes are in kHallBoxes and
// test the same sides, so picture and box have to be changed together.
constexpr TilePiece kHallBack[] = {
    {If::UpClosedInHalls, P(kPicture, kBackWallMiddle, 342, 30)},
    {If::LeftClosed, P(kPicture, kLeftWall, 0, 30)},
    {If::RightClosed, P(kPicture, {900, 0, 1024, 450}, 900, 30)},
};
// The piece is 350 wide, and x -10, 340 and 690 are 350 apart, so three of them make an unbroken
// front. Leaving out the middle one opens 340 to 690, which takes in the doorway's cells 35 to 65.
constexpr TilePiece kHallFront[] = {
    {If::Always, P(kPicture, kFrontPiece, -10, 340)},
    {If::Always, P(kPicture, kFrontPiece, 690, 340)},
    {If::DownClosed, P(kPicture, kFrontPiece, 340, 340)},
};
// The floor comes first and only if PlaceBlock has not laid it; a second floor after the pools
// would raise them from -10 back to 0. Room (1, 1) has a pool and the exits down and right, so it
// gets the back and front walls, the front doorway and the left wall.
constexpr BoxPiece kHallBoxes[] = {
    {If::FloorUnlaid, kFloor},
    {If::Always, kBackWall},
    {If::Always, kFrontWall},
    {If::UpOpen, B(35, 65, 0, 12, 0)},
    {If::DownOpen, kFrontDoorway},
    {If::LeftClosed, kLeftWallBox},
    {If::RightClosed, B(94, 104, 0, 48, kWall)},
};

// There is no piece for the right side, since that half always runs out onto the bridge; the right
// exit is only stored in the record.
constexpr TilePiece kBridgeheadBack[] = {
    {If::UpClosed, P(kPicture, kBackWallMiddle, 342, 30)},
    {If::LeftClosed, P(kPicture, kLeftWall, 0, 30)},
};
// The right-hand piece is a strip 45 high in place of the usual 112, ending at 450, close to the
// others' 452, so the lava behind it stays in view.
constexpr TilePiece kBridgeheadFront[] = {
    {If::Always, P(kPicture, kFrontPiece, -10, 340)},
    {If::Always, P(kPicture, {125, 467, 470, 512}, 690, 405)},
    {If::DownClosed, P(kPicture, kFrontPiece, 340, 340)},
};
constexpr PropRow kBridgeheadProps[] = {
    MapFrame::PropOut(1, kPicture, {500, 250, 860, 392}, 669, 311, 251),
    MapFrame::PropOut(2, kPicture, {600, 0, 760, 235}, 450, 223, 30),
};
// Order carries the shape: the lava covers rows 28 to 44, then the deck at height 0 takes rows 17
// to 32 back from it, and the curbs and walls go around that. The upper doorway reaches row 13,
// one past the back wall's 12, and has to follow that wall.
constexpr BoxPiece kBridgeheadBoxes[] = {
    {If::FloorUnlaid, kFloor},
    {If::Always, kBackWall},
    {If::Always, kFrontWall},
    {If::Always, B(67, 104, 0, 10, kWall)},
    {If::Always, B(67, 104, 28, 44, kLava)},
    {If::Always, B(66, 104, 17, 32, 0)},  // the bridge's deck
    {If::Always, B(66, 68, 32, 45, kCurb)},
    {If::Always, B(68, 69, 45, 48, kCurb)},
    {If::Always, B(66, 70, 12, 17, kCurb)},
    {If::Always, B(69, 104, 12, 15, kWall)},
    {If::Always, B(69, 104, 15, 17, kCurb)},
    {If::Always, B(69, 104, 32, 32, kCurb)},
    {If::Always, B(43, 55, 23, 25, kWall)},  // a pillar
    {If::UpOpen, B(35, 65, 0, 13, 0)},
    {If::DownOpen, kFrontDoorway},
    {If::LeftClosed, kLeftWallBox},
};

// The bridges by kind: whole, broken, the end.
struct BridgeKind {
    std::array<int16_t, 3> pillars;  // x of each pillar, 0 none
    MapFrame::Rect prop1, prop2;
    // Laid after kBridgeBoxes to cut holes into the deck; the whole bridge leaves these rows
    // blank.
    std::array<BoxRow, 3> breaks;
};
constexpr MapFrame::Rect kPillar = {0, 750, 120, 1024};
// The index is the kind used in kBridges. The broken bridge drops to lava from cell 48 and its
// deck goes on by cell 73; the end has no deck from cell 48 to the right edge. The end's pictures
// are 512 wide where the others are 1024, to match.
constexpr BridgeKind kBridgeKinds[] = {
    {{200, 450, 700}, {0, 0, 1024, 215}, {0, 450, 1024, 590}, {}},
    {{180, 380, 720},
     {0, 215, 1024, 430},
     {0, 600, 1024, 735},
     {B(48, 70, 17, 25, kLava), B(48, 73, 26, 32, kLava), B(48, 51, 32, 32, kCurb)}},
    {{150, 380, 0},
     {0, 215, 512, 430},
     {0, 600, 512, 735},
     {B(48, 104, 17, 25, kLava), B(48, 104, 26, 32, kLava), B(48, 51, 32, 32, kCurb)}},
};
// Lava fills the room first, then the deck is laid across it in rows 17 to 32, the same rows as
// the bridgehead's deck, so the way runs on level from room to room. The curbs line both edges and
// come last.
constexpr BoxRow kBridgeBoxes[] = {
    B(0, 104, 0, 48, kLava), B(0, 104, 17, 32, 0), B(0, 104, 17, 17, kCurb), B(0, 104, 32, 32, kCurb)};

// ---- the plan ----

// Exits by room, row by row from column 1 ("L2": the way out of the map).
// clang-format off
constexpr const char* kExits[9][13] = {
    {"D R", "L R", "D L R", "L R", "D L R", "L", "D", "D R", "D L", "D R", "L R", "L R", "L"},
    {"U", "D", "U D", "D R", "U L", "D R", "U D L", "U", "U D R", "U D L R", "L R", "L R", "L"},
    {"D R", "U L R", "U L", "U D R", "L R", "U D L", "U R", "L R", "U L", "U R", "L R", "L R", "L"},
    {"U R", "D L R", "L R", "U L", "D", "U", "D R", "L R", "L", "D R", "L R", "L R", "L"},
    {"L2 R", "U D L", "D R", "L R", "U D L", "D R", "U D L", "D R", "D L R", "U D L R", "L R", "L R", "L"},
    {"D R", "U D L", "U R", "D L", "U R", "U L", "U R", "U L", "U", "U R", "L R", "L R", "L"},
    {"U", "U D R", "L R", "U L", "D R", "D L", "D", "D R", "L R", "D L R", "L R", "L R", "L"},
    {"D", "U D R", "L R", "D L R", "U L", "U R", "U D L", "U R", "L", "U D R", "L R", "L R", "L"},
    {"U R", "U L R", "L", "U R", "L R", "L", "U R", "L R", "L R", "U L R", "L R", "L R", "L"},
};
// The bridges' kinds, columns 11 to 13 of each row.
constexpr int16_t kBridges[9][3] = {
    {1, 1, 2}, {1, 1, 2}, {1, 1, 2}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}, {1, 0, 2}, {0, 0, 2}, {1, 0, 2},
};
// clang-format on
constexpr int16_t kBridgeheadColumn = 10, kFirstBridgeColumn = 11;

// The pools of each hall, in the order they are laid (S small, L large).
struct Pool {
    // Column and row are height cells near the pool's middle, not pixels. Unused places in a
    // hall's array are all zero, and their column 0 marks them as empty.
    int16_t kind, column, row;  // column 0: no pool
};
constexpr Pool S(int16_t column, int16_t row) { return {0, column, row}; }
constexpr Pool L(int16_t column, int16_t row) { return {1, column, row}; }
struct HallPools {
    // Entries have to stand in the order BuildMap walks the rooms, row by row and from left to
    // right. It looks only at the next entry, so one out of place would never match and every
    // entry after it would be lost.
    int16_t x, y;
    // Ten at most; hall (5, 2) uses all of them.
    std::array<Pool, 10> pools;
};
// clang-format off
constexpr HallPools kPools[] = {
    {1, 1, {S(70, 23)}},
    {2, 1, {S(50, 20), L(40, 23), S(80, 35), L(30, 30)}},
    {3, 1, {S(82, 33), L(36, 34), L(78, 24), S(26, 35), S(34, 26)}},
    {4, 1, {L(50, 22), L(48, 31), L(57, 18), L(84, 30), L(59, 29), S(42, 26), L(59, 36)}},
    {5, 1, {S(65, 25), L(45, 26)}},
    {6, 1, {S(43, 18), L(51, 26), S(23, 21)}},
    {7, 1, {S(30, 29), L(58, 33), S(52, 33), L(79, 19), L(74, 21), S(82, 31), L(41, 26)}},
    {8, 1, {L(18, 22), L(78, 17), S(28, 35)}},
    {9, 1, {L(80, 36), S(85, 35), S(43, 25), S(25, 17), L(64, 26)}},
    {1, 2, {L(48, 30), L(27, 22), L(48, 31), L(52, 34), S(22, 27), S(33, 25), L(19, 29)}},
    {2, 2, {L(52, 29), S(19, 20), L(86, 33), L(77, 19), L(56, 26)}},
    {3, 2, {L(80, 22), S(31, 23), L(40, 32), S(19, 32), S(67, 20), S(68, 36), L(68, 22)}},
    {4, 2, {L(54, 33), S(29, 24), L(76, 29)}},
    {5, 2, {S(30, 35), L(40, 28), S(50, 30), L(60, 25), S(30, 35), L(15, 18), S(40, 25), L(45, 35), S(50, 35), L(55, 25)}},
    {6, 2, {S(52, 34), L(71, 24), S(53, 34), L(81, 24), S(66, 22), S(75, 20)}},
    {7, 2, {S(69, 29), L(43, 32), L(75, 36), L(17, 36), S(46, 30)}},
    {8, 2, {S(83, 20), S(44, 19), L(45, 27)}},
    {9, 2, {S(80, 30), L(65, 21), S(68, 34), S(40, 27), L(71, 18), S(51, 33), L(45, 32), S(38, 27)}},
    {1, 3, {S(19, 22), S(34, 18), L(43, 29), L(78, 34), S(78, 19)}},
    {2, 3, {S(81, 19), S(62, 25), S(16, 30), L(58, 32), L(60, 35), L(64, 26), S(19, 30)}},
    {3, 3, {S(78, 22), S(36, 33), S(46, 33)}},
    {4, 3, {S(81, 27), S(60, 21), S(70, 17), L(29, 31), S(63, 25), L(77, 20), L(38, 33)}},
    {5, 3, {S(77, 33), L(40, 18), L(30, 22), S(86, 35)}},
    {6, 3, {L(34, 17), L(47, 28), S(16, 28)}},
    {7, 3, {L(17, 28), S(29, 18), S(45, 31), S(40, 36), S(65, 19), L(33, 25)}},
    {8, 3, {S(27, 26), L(80, 17), L(26, 33), S(22, 24), S(45, 29), L(85, 19), L(36, 36)}},
    {9, 3, {S(33, 27), L(74, 20), S(82, 19), L(82, 35), L(15, 17)}},
    {1, 4, {S(17, 32), L(53, 21), S(14, 21)}},
    {2, 4, {S(48, 18), L(59, 17), S(47, 26), L(71, 31), L(19, 18), S(39, 17), L(68, 32), L(55, 28)}},
    {3, 4, {L(45, 31), S(20, 22), S(30, 26), S(22, 28), L(35, 31)}},
    {4, 4, {L(75, 33), L(76, 33), L(47, 27), S(41, 24), L(34, 29), L(16, 18), S(55, 25)}},
    {5, 4, {L(43, 21), L(20, 23), L(15, 29), L(79, 26), S(14, 18)}},
    {6, 4, {L(76, 23), S(62, 20), S(33, 25), L(15, 25), L(71, 28)}},
    {7, 4, {L(70, 23), S(26, 17), L(20, 27), L(69, 25), S(33, 24), L(31, 19)}},
    {8, 4, {S(34, 33), S(29, 34), L(59, 36), L(51, 27)}},
    {9, 4, {L(48, 21), L(81, 34), L(80, 19), L(18, 34), S(16, 21), L(57, 33), S(35, 17), S(24, 34)}},
    {2, 5, {L(22, 22), S(23, 33), L(77, 35), S(76, 21)}},
    {3, 5, {L(82, 26), L(48, 32), S(45, 36), S(39, 32), L(34, 32)}},
    {4, 5, {L(61, 20), L(33, 17), L(24, 26), L(28, 26), L(16, 23), L(85, 21)}},
    {5, 5, {L(70, 27), S(35, 31), S(32, 32), S(23, 30)}},
    {6, 5, {S(57, 18), L(75, 17), L(84, 24), L(80, 30), S(71, 28), S(20, 20)}},
    {7, 5, {L(67, 26), L(64, 34), S(31, 23), L(63, 31), S(21, 17)}},
    {8, 5, {S(17, 26), S(63, 21), S(85, 19), L(16, 23), S(66, 33)}},
    {9, 5, {S(73, 34), L(72, 24), S(60, 22), S(24, 27)}},
    {1, 6, {S(60, 30), S(21, 34), S(23, 31), L(40, 31)}},
    {2, 6, {S(17, 34), L(62, 20), S(29, 18), S(30, 36), L(69, 23), L(24, 24), S(83, 19)}},
    {3, 6, {L(54, 24), L(60, 30), L(85, 27), L(50, 17), S(80, 31), L(65, 31)}},
    {4, 6, {S(54, 18), S(66, 35), S(38, 31), L(80, 24), L(69, 17), S(85, 25), S(69, 30)}},
    {5, 6, {L(32, 34), S(39, 20), L(48, 28), L(62, 20)}},
    {6, 6, {L(38, 25), L(75, 24), L(70, 22), S(32, 24)}},
    {7, 6, {S(28, 28), L(77, 22), L(49, 22), S(56, 25), L(36, 26), S(25, 35)}},
    {8, 6, {L(28, 28)}},
    {9, 6, {L(27, 17), S(53, 17), S(44, 35), L(69, 26), L(45, 17)}},
    {1, 7, {S(35, 22), L(70, 17), L(59, 29), S(18, 33)}},
    {2, 7, {S(68, 32), S(19, 34), L(31, 25), S(46, 32), S(28, 31), L(59, 21), L(31, 20), L(30, 29)}},
    {3, 7, {L(51, 20), L(16, 29), L(77, 24), S(73, 36), S(65, 30), L(62, 25), L(48, 27), S(38, 19)}},
    {4, 7, {S(68, 22), S(60, 33), L(72, 32), S(36, 34)}},
    {5, 7, {S(75, 29), L(57, 18), S(38, 30)}},
    {6, 7, {S(53, 20), S(64, 35), S(62, 25), L(47, 26)}},
    {7, 7, {L(71, 25), L(46, 21), S(82, 34), S(74, 32), S(24, 33), S(59, 22), L(20, 25)}},
    {8, 7, {S(78, 18), L(16, 26), S(18, 27), L(27, 23)}},
    {9, 7, {S(76, 30), S(29, 34), L(29, 30), L(67, 25), L(28, 30), S(67, 26), S(17, 17)}},
    {1, 8, {L(61, 20), S(69, 17), S(80, 27)}},
    {2, 8, {S(38, 24), L(76, 33), L(66, 35), S(50, 20), S(69, 21), L(56, 22), L(37, 36)}},
    {3, 8, {L(63, 26), L(62, 18), S(75, 25), L(59, 28), L(62, 17)}},
    {4, 8, {S(85, 25), L(61, 31), S(15, 22), S(33, 36)}},
    {5, 8, {S(43, 25), L(26, 27), L(45, 33), S(58, 17), S(62, 25)}},
    {6, 8, {S(19, 31)}},
    {7, 8, {L(39, 21)}},
    {8, 8, {L(62, 28), S(15, 23), L(42, 26), S(61, 19)}},
    {9, 8, {S(86, 30), L(82, 36), S(17, 17), S(21, 34), L(75, 33), L(73, 20), L(19, 20), L(74, 17)}},
    {1, 9, {L(43, 18), L(72, 28), S(41, 19), S(15, 35), L(34, 27)}},
    {2, 9, {S(43, 24), L(66, 18), S(71, 18), L(71, 19), S(37, 19)}},
    {3, 9, {S(15, 18), S(55, 36), L(16, 33), S(36, 27), L(35, 29), L(85, 27)}},
    {4, 9, {L(69, 20), L(23, 19), S(79, 25), L(36, 17), L(57, 34), L(33, 27), S(85, 34), L(72, 19)}},
    {5, 9, {S(52, 22), S(68, 27), L(73, 35), S(69, 19), L(70, 32)}},
    {6, 9, {S(75, 30), S(82, 25), L(48, 30), S(33, 34)}},
    {7, 9, {L(69, 34), L(55, 28)}},
    {8, 9, {S(81, 19), L(16, 32), S(63, 25), S(50, 20), L(75, 19)}},
    {9, 9, {S(14, 32)}},
};
// clang-format on

// ---- the special rooms ----

constexpr RoomAt kEntrance = {1, 5}, kGuardianBridge = {12, 5}, kPedestalRoom = {13, 5};
// The first pair holds the bridge until the late story flag is set, the second pair from then on.
// The numbers have to match the rows of the monster table.
constexpr int16_t kGuardian = 18, kAttendant = 17, kLateGuardian = 24, kLateAttendant = 23;
constexpr int16_t kGuardianDelay = 500;  // above the timer's 400: the room never refills
constexpr PropRow kPedestalProp[] = {MapFrame::PropOut(3, kPicture, {700, 750, 900, 925}, 270, 213, 133)};
// Covers cells 25 to 47 and rows 18 to 30 of a deck that spans rows 17 to 32 and breaks off at
// cell 48, so the pedestal stands at the very end and nearly fills the bridge's width.
constexpr BoxRow kPedestalBox[] = {B(25, 47, 18, 30, kWall)};

constexpr RoomAt kRecordBooks[] = {{1, 5}, {8, 2}, {9, 6}, {9, 8}};

// The first build's items: three kinds once their rooms are cleared, the
// rest lying in their rooms from the first entry.
struct ClearedItem {
    RoomAt room;
    // Takes its coordinates by non-const reference, which is why BuildMap copies each row before
    // the call.
    void (*place)(int16_t&, int16_t&);
};
const ClearedItem kClearedItems[] = {
    {{6, 1}, modMAP::SetRoomItem1}, {{1, 7}, modMAP::SetRoomItem1}, {{1, 8}, modMAP::SetRoomItem1},
    {{3, 9}, modMAP::SetRoomItem1}, {{6, 4}, modMAP::SetRoomItem2}, {{5, 4}, modMAP::SetRoomItem2},
    {{7, 7}, modMAP::SetRoomItem2}, {{2, 2}, modMAP::SetRoomItem3}, {{7, 1}, modMAP::SetRoomItem3},
};
struct LyingItem {
    RoomAt room;
    // The position is in pixels. Items in column 13 lie at x 300, well before the deck breaks off
    // at cell 48, that is pixel 480.
    int16_t itemClass, number, x, y;
};
constexpr LyingItem kLyingItems[] = {
    {{9, 4}, 17, 13, 510, 280},   // tia's technique book
    {{6, 9}, 17, 14, 510, 280},   // mor's
    {{1, 2}, 17, 17, 510, 280},   // ril's
    {{13, 1}, 2, 7, 300, 230},    // a gauntlet
    {{13, 2}, 1, 6, 300, 240},    // a spear
    {{13, 3}, 14, 16, 300, 230},  // an accessory
    {{13, 7}, 17, 15, 300, 230},  // cro's technique book
    {{13, 8}, 17, 6, 300, 240},   // the dark temple's staff
    {{13, 9}, 3, 6, 300, 230},    // an axe
};

// Replaces the zone's enemies in the room; BuildMap calls it after the bridge itself is built. Two
// flags steer it separately: one whether the event still has to start, the other which pair of
// enemies waits.
void BuildGuardianBridge(modMAP::RoomRecord& room) {
    // Asked for only while the fight has not opened yet, in step with the dispatcher's rule that
    // opens it once.
    if (hensu::StoryFlags[kGuardianFlag] == 0) room.AutoEvent = 1;
    const bool late = hensu::StoryFlags[kLateStoryFlag] > 0;
    // Late in the story the room goes back to the usual delay of 15, so it refills like the
    // others; before that the 500 prevents it.
    SetEnemies(room, 3, 3, 1, late ? int16_t{15} : kGuardianDelay);
    room.BossType = late ? kLateGuardian : kGuardian;
    room.EncounterType[1] = late ? kLateAttendant : kAttendant;
    room.EncounterPercent[1] = 101;
}

}  // namespace

// ---- the builders ----

void PlaceBlock(int16_t kind, int16_t column, int16_t row) {
    // The qualifier matters: this is the field's function without arguments, not this namespace's
    // hall builder of the same name.
    modMAP::BuildRoom();
    // The floor has to lie beneath the pools, so the first pool of a room brings it along. Laid
    // later, it would cover them.
    if (FloorBoxDone == 0) modMAP::AddHeightBox(0, 104, 0, 48, 0);
    FloorBoxDone = -1;
    // The picture is 180 wide, so taking off 90 centres it: column 70 gives x 610, and the pool
    // runs from 610 to 790 around 700.
    const int16_t x = vb::I16(10 * column - 90);
    if (kind == 0) {
        modMAP::AddRoomTile(1, kPicture, 120, 125, 300, 215, x, vb::I16(10 * row - 45));
        // The box is smaller than the picture, so the pool's painted rim can still be walked on.
        // S(70, 23) is drawn 90 high from y 185 and sinks cells 66 to 74 in rows 21 to 26.
        modMAP::AddHeightBox(vb::I16(column - 4), vb::I16(column + 4), vb::I16(row - 2), vb::I16(row + 3), kPoolDepth);
    } else if (kind == 1) {
        modMAP::AddRoomTile(1, kPicture, 120, 215, 300, 315, x, vb::I16(10 * row - 50));
        // One cell wider and two rows deeper than the small pool's. L(40, 23) sinks cells 36 to 45
        // in rows 20 to 27.
        modMAP::AddHeightBox(vb::I16(column - 4), vb::I16(column + 5), vb::I16(row - 3), vb::I16(row + 4), kPoolDepth);
    }
}

// Finishes a hall whose pools, if it has any, were placed beforehand. The sides go into the record
// as exits and also choose the wall pieces, so what can be walked through and what is drawn come
// from the same four numbers.
void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right) {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    room.ExitUp = up;
    room.ExitLeft = left;
    room.ExitDown = down;
    room.ExitRight = right;
    const Sides s{up, left, down, right};
    MapFrame::AddRoomGeometry({}, ThatHold(kHallBack, s), ThatHold(kHallFront, s), ThatHold(kHallBoxes, s));
    // Has to follow the geometry, which still needs the old value. Left at -1, it would make the
    // next hall or bridgehead skip its floor.
    FloorBoxDone = 0;
}

// Works like the hall builder but adds two props that don't depend on the sides.
void BuildBridgeheadRoom(int16_t up, int16_t left, int16_t down, int16_t right) {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    room.ExitUp = up;
    room.ExitLeft = left;
    room.ExitDown = down;
    room.ExitRight = right;
    const Sides s{up, left, down, right};
    MapFrame::AddRoomGeometry(kBridgeheadProps, ThatHold(kBridgeheadBack, s), ThatHold(kBridgeheadFront, s),
                              ThatHold(kBridgeheadBoxes, s));
    FloorBoxDone = 0;
}

// Lays its own ground of lava, so it needs no floor box. Up and down are always closed here,
// whatever the plan says.
void BuildBridgeRoom(int16_t kind, int16_t left, int16_t right) {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    room.ExitUp = 0;
    room.ExitDown = 0;
    room.ExitLeft = left;
    room.ExitRight = right;
    // An unknown kind leaves a room with its exits set but without any geometry.
    if (kind < 0 || kind >= static_cast<int16_t>(std::size(kBridgeKinds))) return;
    const BridgeKind& k = kBridgeKinds[kind];
    std::array<TileRow, 3> pillars{};
    // A 0 leaves the row blank, as for the third pillar of the bridge's end.
    for (size_t i = 0; i < pillars.size(); ++i)
        if (k.pillars[i] != 0) pillars[i] = P(kPicture, kPillar, k.pillars[i], 330);
    const PropRow props[] = {MapFrame::PropOut(1, kPicture, k.prop1, 0, 160, 100),
                             MapFrame::PropOut(2, kPicture, k.prop2, 0, 310, 250)};
    MapFrame::AddRoomGeometry(props, pillars, {}, kBridgeBoxes);
    // A separate call so that the holes come after the deck; laid before it, they would be covered
    // again.
    MapFrame::AddRoomGeometry({}, {}, {}, k.breaks);
}

// Order matters throughout: the defaults first, then each room in plan order with its pools, its
// geometry and its exceptions, and last what depends on the finished grid, the record books and
// the items.
void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);
    SetRoomDefaults();

    // Moves forward through the pool table in step with the two loops below.
    const HallPools* pools = std::begin(kPools);
    for (int16_t y = 1; y <= 9; ++y)
        for (int16_t x = 1; x <= 13; ++x) {
            const MapFrame::RoomRow row = MapFrame::ExitsRow(x, y, kExits[y - 1][x - 1]);
            // The builders take no coordinates and work at the build cursor, so this call, which
            // is given the room's place, has to come before them.
            MapFrame::BuildRoomRow(row);
            modMAP::RoomRecord& room = Room({x, y});
            if (x == kPedestalRoom.x && y == kPedestalRoom.y) {
                room.OutdoorLight = 2;
                room.MaxEnemies = 0;
                room.EnemyRefill = 0;
            }
            if (x < kBridgeheadColumn) {
                // Halls without an entry are passed over without moving on. At (1, 5) the next
                // entry is (2, 5), so nothing is placed and the entry matches one room later; it
                // waits through columns 10 to 13 in the same way.
                if (pools != std::end(kPools) && pools->x == x && pools->y == y) {
                    for (const Pool& p : pools->pools)
                        if (p.column != 0) PlaceBlock(p.kind, p.column, p.row);
                    ++pools;
                }
                // Comes after the pools, because it ends by clearing FloorBoxDone.
                BuildRoom(row.up, row.left, row.down, row.right);
            } else if (x == kBridgeheadColumn) {
                BuildBridgeheadRoom(row.up, row.left, row.down, row.right);
            } else {
                BuildBridgeRoom(kBridges[y - 1][x - kFirstBridgeColumn], row.left, row.right);
            }
            if (x == kEntrance.x && y == kEntrance.y) {
                // Set on every build, unlike the guardian's bridge; the dispatcher's rules decide
                // what, if anything, plays.
                room.AutoEvent = 1;
                room.OutdoorLight = 1;
                room.MaxEnemies = 0;
                room.EnemyRefill = 0;
            } else if (x == kGuardianBridge.x && y == kGuardianBridge.y) {
                BuildGuardianBridge(room);
            } else if (x == kPedestalRoom.x && y == kPedestalRoom.y) {
                // Added after the bridge so that the pedestal's box rises out of the deck and is
                // not flattened by it.
                MapFrame::AddRoomGeometry(kPedestalProp, {}, {}, kPedestalBox);
            }
        }

    // Outside the condition below, so the books are set on every build.
    for (RoomAt r : kRecordBooks) modMAP::SetRoomHealingSpot(r.x, r.y);

    if (modMAP::ApplyEnemyLevelRule(kMapNumber, MapFrame::LeaderLevel())) {
        // Copied by value because place needs references it may write to, and the table is const.
        for (ClearedItem i : kClearedItems) i.place(i.room.x, i.room.y);
        for (const LyingItem& i : kLyingItems) {
            modMAP::RoomRecord& room = Room(i.room);
            room.ItemClass = i.itemClass;
            room.ItemNumber = i.number;
            room.ItemX = i.x;
            room.ItemY = i.y;
        }
    }
}

}  // namespace dataMAP_HI
