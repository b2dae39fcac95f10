// The block maze of the two floors: the cell codes of every room as rows,
// (6, 4)'s rows by the lights found, and the boxes the codes become.
#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/angouVOX.h"
#include "scenario/light/dataMAP_LI.h"

namespace dataMAP_LI {

// Indexed [column][row], both from 1, the reverse of the row-first tables below. One grid serves
// whichever room is being built, so it holds codes of the last room until they are written over.
std::array<std::array<int16_t, kMazeSize>, kMazeSize> MazeGrid{};
// The last row written, not the next one: WriteMazeRow counts up first, so starting at 1 puts a
// room's first row into row 2.
int16_t MazeRowIndex = 0;
// The index AddBlockBox fills next. It runs from 1, and 0 means that BuildBlockBoxes has not begun
// a room, so no box is accepted.
int16_t MazeBoxCount = 0;
int16_t MazeCursorX = 0;
int16_t MazeCursorY = 0;

namespace {

using namespace ActorSlots;

// Rows 2, 3 and 4 of a room, columns 1 to 5 each.
struct MazeRoom {
    // Place of the room in the map, compared with modMAP::RoomX and RoomY.
    int16_t x, y;
    // Row first, then column, as it reads on the page; rows[0][4] ends up in MazeGrid[5][2].
    int16_t rows[3][5];
};

// Only rows 2 to 4 are listed because BuildBlockBoxes lays rows 1 and 5 itself. A 5 in column 1 or
// 5 walls that side: (5, 1) ends in 5s and (6, 1) begins with them. The middle row of (4, 2), 5 3
// 2 1 1, gives heights 800, 210, 120, 50, 50, a stair falling to the right.
constexpr MazeRoom kFirstFloor[] = {
    {1, 1, {{5, 1, 0, 0, 0}, {5, 0, 0, 1, 1}, {5, 1, 0, 1, 1}}},
    {2, 1, {{0, 0, 0, 0, 0}, {1, 1, 0, 2, 2}, {1, 0, 0, 1, 0}}},
    {3, 1, {{0, 0, 0, 0, 0}, {2, 1, 0, 0, 0}, {0, 0, 1, 2, 2}}},
    {4, 1, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {2, 1, 1, 0, 0}}},
    {5, 1, {{0, 0, 0, 0, 5}, {0, 0, 1, 0, 5}, {0, 0, 0, 0, 5}}},
    {6, 1, {{5, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {5, 2, 0, 0, 1}}},
    {7, 1, {{0, 0, 0, 0, 5}, {0, 0, 1, 0, 5}, {1, 0, 0, 0, 5}}},
    {8, 1, {{5, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {5, 2, 0, 0, 1}}},
    {9, 1, {{0, 0, 0, 0, 5}, {0, 0, 1, 2, 5}, {1, 0, 0, 0, 5}}},
    {1, 2, {{5, 0, 0, 0, 0}, {5, 0, 0, 1, 2}, {5, 1, 0, 0, 0}}},
    {2, 2, {{0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {0, 0, 1, 0, 0}}},
    {3, 2, {{0, 0, 0, 0, 5}, {0, 0, 5, 5, 5}, {0, 0, 0, 0, 5}}},
    {4, 2, {{5, 0, 0, 0, 0}, {5, 3, 2, 1, 1}, {5, 0, 0, 0, 0}}},
    {5, 2, {{0, 0, 0, 0, 5}, {1, 1, 0, 5, 5}, {0, 0, 2, 0, 5}}},
    {6, 2, {{5, 0, 0, 0, 0}, {5, 5, 0, 5, 5}, {5, 0, 0, 0, 0}}},
    {7, 2, {{0, 0, 0, 0, 5}, {5, 5, 0, 5, 5}, {0, 0, 0, 1, 5}}},
    {8, 2, {{5, 0, 0, 0, 0}, {5, 3, 2, 1, 0}, {5, 0, 0, 0, 0}}},
    {9, 2, {{0, 1, 1, 1, 5}, {0, 0, 1, 1, 5}, {0, 0, 0, 1, 5}}},
    {1, 3, {{5, 0, 0, 0, 0}, {5, 1, 0, 0, 0}, {5, 0, 0, 0, 0}}},
    {2, 3, {{0, 0, 0, 2, 5}, {0, 0, 0, 1, 5}, {0, 0, 0, 0, 5}}},
    {3, 3, {{5, 0, 0, 0, 0}, {5, 1, 0, 0, 0}, {5, 1, 1, 0, 0}}},
    {4, 3, {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 1}, {0, 2, 0, 0, 0}}},
    {5, 3, {{0, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}},
    {6, 3, {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 2, 2}}},
    {7, 3, {{0, 0, 2, 0, 0}, {0, 0, 1, 0, 0}, {2, 1, 2, 0, 0}}},
    {8, 3, {{0, 0, 1, 2, 5}, {0, 0, 1, 2, 5}, {0, 0, 0, 1, 5}}},
    {9, 3, {{5, 1, 0, 0, 5}, {5, 1, 1, 1, 5}, {5, 1, 0, 0, 5}}},
    {1, 4, {{0, 0, 0, 1, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 1, 1}}},
    {2, 4, {{1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 0, 0, 0}}},
    {3, 4, {{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 1}}},
    {4, 4, {{0, 0, 5, 0, 0}, {0, 0, 1, 2, 2}, {1, 1, 1, 0, 0}}},
    {5, 4, {{0, 0, 0, 0, 0}, {2, 1, 1, 0, 0}, {0, 0, 0, 0, 0}}},
    {7, 4, {{5, 0, 0, 0, 5}, {0, 0, 2, 3, 5}, {5, 0, 0, 0, 5}}},
    {8, 4, {{5, 1, 0, 1, 5}, {5, 5, 1, 5, 5}, {5, 0, 0, 0, 5}}},
    {9, 4, {{5, 0, 0, 0, 5}, {5, 5, 5, 1, 5}, {5, 0, 0, 0, 5}}},
    {1, 5, {{5, 0, 0, 0, 0}, {5, 1, 0, 0, 0}, {5, 0, 0, 0, 0}}},
    {2, 5, {{0, 0, 0, 2, 5}, {0, 0, 0, 1, 5}, {0, 0, 0, 0, 5}}},
    {3, 5, {{5, 0, 0, 0, 0}, {5, 1, 0, 0, 0}, {5, 1, 1, 0, 0}}},
    {4, 5, {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 1}, {0, 2, 0, 0, 0}}},
    {5, 5, {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}},
    {6, 5, {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 1, 2}}},
    {7, 5, {{0, 0, 2, 0, 0}, {0, 0, 1, 0, 0}, {2, 1, 2, 0, 0}}},
    {8, 5, {{0, 0, 0, 1, 5}, {0, 0, 1, 2, 5}, {0, 0, 0, 1, 5}}},
    {9, 5, {{5, 2, 0, 0, 5}, {5, 1, 0, 0, 5}, {5, 1, 0, 1, 5}}},
    {1, 6, {{5, 0, 0, 0, 0}, {5, 0, 0, 1, 2}, {5, 1, 0, 0, 0}}},
    {2, 6, {{0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {0, 0, 1, 0, 0}}},
    {3, 6, {{0, 0, 0, 0, 5}, {0, 0, 5, 5, 5}, {0, 0, 0, 0, 5}}},
    {4, 6, {{5, 0, 0, 0, 0}, {5, 3, 2, 1, 1}, {5, 0, 0, 0, 0}}},
    {5, 6, {{0, 0, 1, 2, 5}, {1, 1, 0, 5, 5}, {0, 0, 0, 0, 5}}},
    {6, 6, {{5, 0, 0, 0, 0}, {5, 5, 1, 5, 5}, {5, 0, 0, 0, 0}}},
    {7, 6, {{0, 0, 0, 0, 5}, {5, 5, 0, 5, 5}, {0, 0, 0, 0, 5}}},
    {8, 6, {{5, 0, 0, 0, 1}, {5, 3, 2, 1, 0}, {5, 0, 0, 0, 1}}},
    {9, 6, {{1, 0, 0, 0, 5}, {0, 0, 1, 1, 5}, {1, 0, 0, 1, 5}}},
    {1, 7, {{5, 1, 0, 0, 0}, {5, 0, 0, 1, 1}, {5, 1, 0, 1, 1}}},
    {2, 7, {{0, 0, 0, 0, 0}, {1, 1, 0, 2, 2}, {1, 0, 0, 1, 0}}},
    {3, 7, {{0, 0, 1, 1, 1}, {2, 1, 0, 0, 0}, {0, 0, 1, 2, 2}}},
    {4, 7, {{1, 0, 1, 0, 2}, {0, 0, 0, 0, 0}, {2, 1, 1, 0, 1}}},
    {5, 7, {{2, 0, 0, 1, 5}, {0, 0, 1, 2, 5}, {1, 1, 0, 1, 5}}},
    {6, 7, {{5, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {5, 2, 0, 0, 1}}},
    {7, 7, {{0, 0, 0, 0, 5}, {0, 0, 1, 1, 5}, {1, 0, 0, 1, 5}}},
    {8, 7, {{5, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {5, 2, 0, 0, 1}}},
    {9, 7, {{0, 0, 0, 0, 5}, {0, 0, 1, 2, 5}, {1, 0, 0, 0, 5}}},
};

// The ground here is -800, so -5 leaves the pit as it is, while 0 and 4 both raise a walkway to
// height 0. The middle row of (3, 2) ends in 4 0 and that of (4, 2) starts with 0 4, so the
// walkway carries on across the edge.
constexpr MazeRoom kSecondFloor[] = {
    {3, 2, {{-5, -5, -5, -5, 5}, {-5, -5, 4, 4, 0}, {-5, -5, -5, -5, 5}}},
    {4, 2, {{5, -5, -5, -5, -5}, {0, 4, -1, -5, -5}, {5, -5, -5, -5, -5}}},
    {5, 2, {{-5, -5, -5, -5, 5}, {-5, -5, -5, 4, 0}, {-5, -5, -5, -5, 5}}},
    {6, 2, {{5, -5, -5, -5, -5}, {0, 4, -5, 4, 0}, {5, -5, -5, -5, -5}}},
    {7, 2, {{-5, -5, -5, -5, 5}, {0, 4, -5, 4, 0}, {-5, -5, -5, -5, 5}}},
    {8, 2, {{5, -5, -5, -5, -5}, {0, 4, -1, -5, -5}, {5, -5, -5, -5, -5}}},
    {7, 4, {{5, -5, -5, -5, 5}, {-5, -5, -1, 4, 0}, {5, -5, -5, -5, 5}}},
    {8, 4, {{5, -5, -5, -5, 5}, {0, 4, -5, 4, 0}, {5, -5, -5, -5, 5}}},
    {9, 4, {{5, -5, -5, -5, 5}, {0, 4, 4, -5, 5}, {5, -5, -5, -5, 5}}},
    {3, 6, {{-5, -5, -5, -5, 5}, {-5, -5, 4, 4, 0}, {-5, -5, -5, -5, 5}}},
    {4, 6, {{5, -5, -5, -5, -5}, {0, 4, -1, -5, -5}, {5, -5, -5, -5, -5}}},
    {5, 6, {{-5, -5, -5, -5, 5}, {-5, -5, -5, 4, 0}, {-5, -5, -5, -5, 5}}},
    {6, 6, {{5, -5, -5, -5, -5}, {0, 4, -5, 4, 0}, {5, -5, -5, -5, -5}}},
    {7, 6, {{-5, -5, -5, -5, 5}, {0, 4, -5, 4, 0}, {-5, -5, -5, -5, 5}}},
    {8, 6, {{5, -5, -5, -5, -5}, {0, 4, -1, -5, -5}, {5, -5, -5, -5, -5}}},
};

// (6, 4) of the first floor by the lights found: its right side, the only
// way on to (7, 4), stays walled until all three are.
constexpr int16_t kLightsRoomX = 6, kLightsRoomY = 4;
// The index is the result of LightsFound, 0 to 3. Two lights already clear column 4, but only the
// third opens column 5, and only in the middle row.
constexpr int16_t kLightsRows[4][3][5] = {
    {{0, 0, 0, 5, 5}, {0, 0, 1, 5, 5}, {0, 0, 0, 5, 5}},  // none
    {{0, 0, 0, 5, 5}, {0, 0, 1, 5, 5}, {0, 0, 0, 5, 5}},  // one
    {{0, 0, 0, 0, 5}, {0, 0, 1, 0, 5}, {0, 0, 0, 0, 5}},  // two
    {{0, 0, 0, 0, 5}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 5}},  // three
};
constexpr int16_t kFirstLightFlag = 121;  // 121 to 123: blue, red and green

// The second floor's pedestal in (9, 4): its picture from the block sheet,
// the prop slot it stands in, its block.
constexpr int16_t kPedestalRoomX = 9, kPedestalRoomY = 4;
// The first indexes the room record's Prop arrays, the second the actor arrays; PlacePedestal
// writes the same place to both.
constexpr int16_t kPedestalProp = 3, kPedestalSlot = 13;
constexpr modMAP::HeightBoxRecord kPedestalBlock = {40, 23, 62, 35, 1000};

// Each matches the height of one code, 0 on the first floor and -5 on the second, and cells of
// that code need no box of their own.
constexpr int16_t kFirstFloorGround = 0, kSecondFloorGround = -800;

// The first match wins; nullptr means the room has no rows, and the callers then write none.
const MazeRoom* FindRoom(std::span<const MazeRoom> rooms, int16_t x, int16_t y) {
    for (const MazeRoom& r : rooms)
        if (r.x == x && r.y == y) return &r;
    return nullptr;
}

void WriteRows(const int16_t (&rows)[3][5]) {
    for (const auto& r : rows) WriteMazeRow(r[0], r[1], r[2], r[3], r[4]);
}

// Points the build cursor at the current room, which the row writer and the box builder both work
// on. The row index is set here as well because WriteMazeRow restarts it only when the cursor has
// moved, so building the same room twice would otherwise go on below its last row.
void StartGrid() {
    modMAP::BuildCursorY = modMAP::RoomY;
    modMAP::BuildCursorX = modMAP::RoomX;
    MazeRowIndex = 1;
}

// Counts the flags that are exactly 1, so the result stays within 0 to 3 and can index kLightsRows
// directly.
int LightsFound() {
    int n = 0;
    for (int f = kFirstLightFlag; f < kFirstLightFlag + 3; ++f)
        if (hensu::StoryFlags[f] == 1) ++n;
    return n;
}

// Runs last in BuildBlockBoxes, as its box needs a running box count and has to lie over the cells
// under it.
void PlacePedestal() {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    room.PropLayer[kPedestalProp] = 4;
    room.PropLeft[kPedestalProp] = 330;
    room.PropTop[kPedestalProp] = 340;
    room.PropRight[kPedestalProp] = 530;
    room.PropBottom[kPedestalProp] = 512;
    room.PropX[kPedestalProp] = 420;
    room.PropDepth[kPedestalProp] = 213;
    room.PropDrawY[kPedestalProp] = 143;
    // The actor slot repeats the prop's numbers: State is the layer, X and Y are PropX and
    // PropDepth, and the move target and speed fields carry the picture's rectangle. A change to
    // one set has to be made in the other.
    ActorTable[kPedestalSlot].State = 4;
    ActorX[kPedestalSlot] = 420;
    ActorY[kPedestalSlot] = 213;
    ActorJumpOffset[kPedestalSlot] = 0;
    MoveTargetX[kPedestalSlot] = 330;
    MoveTargetY[kPedestalSlot] = 340;
    MoveSpeedX[kPedestalSlot] = 530;
    MoveSpeedY[kPedestalSlot] = 512;
    const modMAP::HeightBoxRecord& b = kPedestalBlock;
    AddBlockBox(b.BoxX0, b.BoxX1, b.BoxY0, b.BoxY1, b.BoxHeight);
}

}  // namespace

// Forgets the room last written: codes, row, cursor and box count go back to 0. AddBlockBox then
// refuses boxes until BuildBlockBoxes sets the count to 1.
void ResetBlockMaze() {
    for (auto& column : MazeGrid) column.fill(0);
    MazeRowIndex = 0;
    MazeBoxCount = 0;
    MazeCursorX = 0;
    MazeCursorY = 0;
    ReleaseBlockPictures();
}

int16_t MazeCodeHeight(int16_t code) {
    switch (code) {
    case -5: return -800;
    case -1: return -90;
    case 1: return 50;
    case 2: return 120;
    case 3: return 210;
    // Every code from 5 up is a full wall; 0, 4 and the unlisted negative codes are level with
    // height 0.
    default: return code > 4 ? 800 : 0;
    }
}

// Columns are 29 apart and rows 11, with the outer ones cut at the room's edge. Column 1 would
// start at -20 and becomes 0 to 8, column 2 is 9 to 37, and column 5 is 96 to 104 instead of 124.
// Row 2 is 11 to 20 and row 5 is 44 to 48.
MazeCell MazeCellBox(int c, int r) {
    return {static_cast<int16_t>(std::max(0, 29 * (c - 1) - 20)), static_cast<int16_t>(std::min(104, 29 * (c - 1) + 8)),
            static_cast<int16_t>(11 * (r - 1)), static_cast<int16_t>(std::min(48, 11 * (r - 1) + 9))};
}

// The lights' room is caught before the table search and has no entry in kFirstFloor. A room found
// in neither keeps whatever rows 2 to 4 of the grid hold, which is 0 after ResetBlockMaze.
void BuildLightTempleGrid() {
    StartGrid();
    if (modMAP::RoomX == kLightsRoomX && modMAP::RoomY == kLightsRoomY) {
        const int n = LightsFound();
        WriteRows(kLightsRows[n]);
        if (n == 3) modMAP::BuildRoom().Bgm = "sinLI";
        else angouVOX::PlayMusic("se-non");
    } else if (const MazeRoom* room = FindRoom(kFirstFloor, modMAP::RoomX, modMAP::RoomY)) {
        WriteRows(room->rows);
    }
    BuildBlockBoxes();
}

void BuildLightTempleGrid2() {
    StartGrid();
    if (const MazeRoom* room = FindRoom(kSecondFloor, modMAP::RoomX, modMAP::RoomY)) WriteRows(room->rows);
    BuildBlockBoxes();
}

void WriteMazeRow(int16_t c1, int16_t c2, int16_t c3, int16_t c4, int16_t c5) {
    if (modMAP::BuildCursorX != MazeCursorX || modMAP::BuildCursorY != MazeCursorY) {
        MazeCursorX = modMAP::BuildCursorX;
        MazeCursorY = modMAP::BuildCursorY;
        MazeRowIndex = 1;
    }
    // The index is raised before it is used, so kMazeSize - 1 has to be turned away here or the
    // write would land past the end of the grid.
    if (MazeRowIndex >= kMazeSize - 1) {
        std::fprintf(stderr, "block maze of room (%d, %d): more than 5 rows, row left out\n", MazeCursorX,
                     MazeCursorY);
        return;
    }
    MazeRowIndex = vb::I16(MazeRowIndex + 1);
    const int16_t codes[] = {c1, c2, c3, c4, c5};
    for (int c = 1; c <= 5; ++c) MazeGrid[c][MazeRowIndex] = codes[c - 1];
}

void BuildBlockBoxes() {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    MazeBoxCount = 1;
    // Top and bottom are walled afresh each time, which also closes a doorway the previous room
    // left in the shared grid. Left and right follow the codes alone; ExitLeft and ExitRight are
    // not read.
    for (int c = 1; c <= 5; ++c) MazeGrid[c][1] = MazeGrid[c][5] = 5;
    if (room.ExitUp == 1) MazeGrid[3][1] = 0;
    if (room.ExitDown == 1) MazeGrid[3][5] = 0;
    const int16_t ground = modMAP::MapName == "光神殿2" ? kSecondFloorGround : kFirstFloorGround;
    // The ground goes in first so that the cells, added later, lie over it.
    AddBlockBox(0, 104, 0, 48, ground);
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            const int16_t height = MazeCodeHeight(MazeGrid[c][r]);
            if (height == ground) continue;
            const MazeCell cell = MazeCellBox(c, r);
            AddBlockBox(cell.x0, cell.x1, cell.y0, cell.y1, height);
        }
    }
    if (modMAP::MapName == "光神殿2" && modMAP::BuildCursorX == kPedestalRoomX &&
        modMAP::BuildCursorY == kPedestalRoomY)
        PlacePedestal();
}

void AddBlockBox(int16_t x0, int16_t x1, int16_t y0, int16_t y1, int16_t height) {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    const int16_t n = MazeBoxCount;
    // Index 0 stays unused, so a room takes at most kBoxCount - 1 boxes. One too many is reported
    // and dropped, and the count stays as it was.
    if (n < 1 || n >= modMAP::kBoxCount) {
        std::fprintf(stderr, "room (%d, %d) of %s: more than %d height boxes, box left out\n", modMAP::BuildCursorX,
                     modMAP::BuildCursorY, modMAP::MapName.c_str(), modMAP::kBoxCount - 1);
        return;
    }
    // The record wants both starts before both ends, unlike this function's own parameter order.
    room.HeightBox[n] = {x0, y0, x1, y1, height};
    room.HeightBoxes = n;
    MazeBoxCount = vb::I16(n + 1);
}

}  // namespace dataMAP_LI
