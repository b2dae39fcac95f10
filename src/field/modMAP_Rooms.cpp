// Room records at the build cursor: props, tiles, height boxes and their
// presets; the height grid of the current room; the room items.
#include <algorithm>
#include <cstdio>

#include "combat/ActorSlots.h"
#include "combat/modITEMDISPLAY.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace modMAP {

// Builds the room records of a map and serves the room the player is in. A map builder sets the
// build cursor, then adds props, tiles and height boxes, either with explicit rectangles or by
// preset number; these calls write to the room under the cursor. Tiles and boxes number themselves
// through shared counters that BeginRoomBuild restarts, while props are placed at an index the
// caller gives. ApplyHeightBoxes paints a room's boxes into the one HeightGrid, which HeightCell
// reads. Room items are put by coordinates, not by the cursor, and TakeRoomItem removes the
// current room's item and sets its story flag.
std::array<std::array<RoomRecord, kGridSize>, kGridSize> RoomGrid;
int16_t MapMaxX = 0;
int16_t MapMaxY = 0;
int16_t RoomX = 0;
int16_t RoomY = 0;
int16_t RoomLabelX = 0;
int16_t RoomLabelY = 0;
int16_t RoomBadgeX = 0;
int16_t RoomBadgeRow = 0;
std::string RoomTitle;
std::string ShownRoomTitle;
int16_t RoomTitleTimer = 0;

std::array<std::array<int16_t, kHeightRows>, kHeightColumns> HeightGrid{};

int16_t BuildCursorX = 0;
int16_t BuildCursorY = 0;
// No room has been started yet: the first tile or box call starts one.
int16_t BuildRoomX = -1;
int16_t BuildRoomY = -1;
std::string BuildMapName;
// Tiles and boxes are numbered from 1, so the last usable index is the array size less one. Back
// and front tiles share this one counter.
int16_t NextTileIndex = 1;
int16_t NextBoxIndex = 1;

namespace {

RoomRecord& RoomAt(int x, int y) {
    if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize) vb::RaiseError(vb::ErrSubscript);
    return RoomGrid[x][y];
}

// A rectangle plus the distance from the drawing y down to the depth. Kind 1 of table A put at y
// 100 gets depth 100 + 435 = 535.
struct PropPreset {
    int16_t kind;
    int16_t layer;
    int16_t left, top, right, bottom;
    int16_t depthOffset;
};

constexpr PropPreset kPropPresetsA[] = {
    {1, 1, 0, 64, 384, 512, 435},
    {2, 1, 700, 64, 1024, 512, 375},
    {3, 2, 373, 0, 512, 200, 115},
    {5, 2, 910, 258, 1024, 512, 0},
};

// The same kind means another picture part than in table A: kind 1 is 0, 0 to 220, 370 here and 0,
// 64 to 384, 512 there.
constexpr PropPreset kPropPresetsB[] = {
    {1, 2, 0, 0, 220, 370, 330},
    {4, 2, 0, 605, 143, 790, 170},
    {5, 2, 144, 512, 382, 790, 265},
    {10, 2, 462, 260, 717, 557, 250},
    {11, 2, 718, 192, 904, 557, 340},
    {12, 2, 520, 558, 904, 790, 175},
    {13, 2, 905, 140, 1024, 582, 270},
    {14, 2, 905, 583, 1024, 1024, 270},
    {20, 1, 0, 113, 100, 512, 379},
    {21, 1, 100, 113, 208, 512, 379},
    {22, 1, 208, 0, 344, 512, 469},
    {23, 1, 344, 366, 444, 512, 97},
    {24, 1, 444, 320, 516, 512, 172},
    {25, 1, 516, 256, 602, 512, 236},
    {26, 1, 425, 0, 825, 79, 35},
    {27, 1, 0, 0, 85, 113, 70},
    {28, 1, 85, 0, 165, 113, 76},
    {29, 2, 220, 0, 420, 370, 330},
    {30, 1, 813, 0, 1024, 370, 320},
    {31, 1, 0, 0, 120, 120, 69},
    {32, 1, 0, 200, 120, 420, 170},
    {33, 1, 125, 100, 245, 420, 270},
    {34, 1, 250, 200, 370, 420, 170},
    {35, 1, 500, 0, 621, 430, 365},
};

struct TilePreset {
    int16_t type;
    int16_t layer;
    int16_t left, top, right, bottom;
};

// Tile types are numbered apart from prop kinds: the rectangle of prop kind 1 in table A is tile
// type 3 here.
constexpr TilePreset kTilePresetsA[] = {
    {1, 2, 0, 0, 384, 200},
    {2, 2, 0, 334, 906, 512},
    {3, 1, 0, 64, 384, 512},
    {5, 1, 700, 64, 1024, 512},
    {10, 1, 100, 0, 304, 117},
    {11, 1, 0, 0, 44, 377},
    {12, 1, 50, 0, 99, 377},
    {13, 1, 0, 427, 1024, 512},
    {14, 1, 100, 117, 304, 177},
    {15, 2, 0, 0, 300, 512},
    {16, 2, 720, 0, 1024, 512},
    {17, 2, 400, 0, 630, 512},
    {18, 1, 350, 0, 550, 115},
    {19, 1, 100, 190, 300, 288},
    {20, 1, 350, 116, 502, 167},
    {21, 1, 350, 167, 485, 385},
    {22, 1, 490, 167, 615, 385},
    {23, 1, 620, 167, 747, 385},
    {24, 1, 560, 0, 750, 155},
    {25, 2, 0, 0, 150, 512},
    {26, 2, 850, 0, 1024, 512},
    {27, 2, 150, 380, 850, 512},
    {28, 2, 150, 0, 850, 150},
    {29, 1, 768, 0, 1024, 320},
    {30, 1, 256, 192, 512, 512},
    {31, 1, 125, 100, 245, 420},
};

// Close to kPropPresetsB but not interchangeable with it: 23 ends at 443 here and at 444 there,
// and 30 is a different rectangle altogether.
constexpr TilePreset kTilePresetsB[] = {
    {1, 2, 0, 0, 220, 370},
    {2, 2, 520, 0, 905, 190},
    {3, 2, 0, 792, 906, 1024},
    {4, 2, 0, 605, 143, 790},
    {5, 2, 144, 512, 382, 790},
    {10, 2, 462, 260, 717, 557},
    {11, 2, 718, 192, 904, 557},
    {12, 2, 520, 558, 904, 790},
    {13, 2, 905, 140, 1024, 582},
    {14, 2, 905, 583, 1024, 1024},
    {20, 1, 0, 113, 100, 512},
    {21, 1, 100, 113, 208, 512},
    {22, 1, 208, 0, 344, 512},
    {23, 1, 344, 366, 443, 512},
    {24, 1, 443, 320, 516, 512},
    {25, 1, 516, 256, 602, 512},
    {26, 1, 425, 0, 825, 79},
    {27, 1, 0, 0, 85, 113},
    {28, 1, 85, 0, 165, 113},
    {29, 2, 220, 0, 420, 370},
    {30, 2, 0, 370, 350, 512},
    {31, 1, 443, 70, 512, 512},
};

// Takes the first row with the key and returns null for an unknown one, which PutPropPreset turns
// into an empty prop.
template <typename Row, size_t N>
const Row* FindPreset(const Row (&table)[N], int16_t key) {
    for (const Row& row : table)
        if (row.kind == key) return &row;
    return nullptr;
}

template <size_t N>
const TilePreset* FindTilePreset(const TilePreset (&table)[N], int16_t type) {
    for (const TilePreset& row : table)
        if (row.type == type) return &row;
    return nullptr;
}

// An unknown kind still overwrites prop i, with layer, rectangle and depth 0, so nothing of an
// earlier prop remains in that slot. For a known one, y serves twice: kind 1 of table B at y -100
// gets depth 230 and drawing y -100.
void PutPropPreset(const PropPreset* p, int16_t i, int16_t x, int16_t y) {
    if (p) {
        SetRoomProp(i, p->layer, p->left, p->top, p->right, p->bottom, x, vb::I16(int32_t{y} + p->depthOffset), y);
    } else {
        SetRoomProp(i, 0, 0, 0, 0, 0, x, 0, y);
    }
}

void AddTilePreset(const TilePreset* p, int16_t list, int16_t x, int16_t y) {
    // An unknown type still takes a tile index and is counted in its list, as a tile with an empty
    // rectangle.
    if (p) AddRoomTile(list, p->layer, p->left, p->top, p->right, p->bottom, x, y);
    else AddRoomTile(list, 0, 0, 0, 0, 0, x, y);
}

// ---- room items ----

void PutRoomItem(int16_t x, int16_t y, int16_t itemClass, int16_t number, int16_t pending) {
    RoomRecord& room = RoomAt(x, y);
    room.ItemClass = itemClass;
    room.ItemNumber = number;
    room.ItemX = 540;
    room.ItemY = 270;
    room.ItemPending = pending;
    // Flag 0 is inside the story flag range, so an item taken with this value unchanged sets
    // StoryFlags[0].
    room.ItemFlag = 0;
}

constexpr int16_t kUsableItems = 15;
constexpr int16_t kActingItems = 18;  // take effect when picked up
constexpr int16_t kRecordBook = 6;    // class 18

}  // namespace

RoomRecord& CurrentRoom() { return RoomAt(RoomX, RoomY); }
// The build cursor is separate from RoomX and RoomY, so building a room does not move the player's
// current one.
RoomRecord& BuildRoom() { return RoomAt(BuildCursorX, BuildCursorY); }

// Outside the grid it returns false and leaves value as the caller set it, so the result must be
// tested or value given a default first.
bool HeightCell(int c, int r, int16_t& value) {
    if (c < 0 || c >= kHeightColumns || r < 0 || r >= kHeightRows) return false;
    value = HeightGrid[c][r];
    return true;
}

void ApplyHeightBoxes(const RoomRecord& room) {
    // Boxes run from 1 to the count, which is capped at the last index so that a larger number in
    // the record cannot read past the array. A count of 0 or less paints nothing.
    const int boxes = std::min<int>(room.HeightBoxes, kBoxCount - 1);
    for (int b = 1; b <= boxes; ++b) {
        const HeightBoxRecord& box = room.HeightBox[b];
        // Both ends of a box are inclusive and are clipped to the grid. A box wholly outside it,
        // or with its ends reversed, gives an empty loop.
        const int c0 = std::max<int>(box.BoxX0, 0), c1 = std::min<int>(box.BoxX1, kHeightColumns - 1);
        const int r0 = std::max<int>(box.BoxY0, 0), r1 = std::min<int>(box.BoxY1, kHeightRows - 1);
        // Later boxes overwrite earlier ones where they overlap, so the order of the AddHeightBox
        // calls decides the height. Cells under no box keep their value; the grid is not cleared
        // here.
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r) HeightGrid[c][r] = box.BoxHeight;
    }
}

void SetRoomProp(int16_t i, int16_t layer, int16_t left, int16_t top, int16_t right, int16_t bottom,
                 int16_t x, int16_t depth, int16_t drawY) {
    // Props do not pass through BeginRoomBuild: setting one neither starts a room nor restarts the
    // tile and box numbers.
    RoomRecord& room = BuildRoom();
    if (i < 0 || i >= kPropCount) vb::RaiseError(vb::ErrSubscript);
    room.PropLayer[i] = layer;
    room.PropLeft[i] = left;
    room.PropTop[i] = top;
    room.PropRight[i] = right;
    room.PropBottom[i] = bottom;
    room.PropX[i] = x;
    room.PropDepth[i] = depth;
    room.PropDrawY[i] = drawY;
}

void PutPropPresetA(int16_t i, int16_t kind, int16_t x, int16_t y) {
    PutPropPreset(FindPreset(kPropPresetsA, kind), i, x, y);
}

void PutPropPresetB(int16_t i, int16_t kind, int16_t x, int16_t y) {
    PutPropPreset(FindPreset(kPropPresetsB, kind), i, x, y);
}

void BeginRoomBuild() {
    // Fetched first, so that a cursor outside the grid raises its error before the counters and
    // the remembered room change.
    RoomRecord& room = BuildRoom();
    NextTileIndex = 1;
    NextBoxIndex = 1;
    BuildMapName = MapName;
    BuildRoomX = BuildCursorX;
    BuildRoomY = BuildCursorY;
    room.BackTiles = 0;
    room.FrontTiles = 0;
}

void AddRoomTile(int16_t list, int16_t layer, int16_t left, int16_t top, int16_t right, int16_t bottom,
                 int16_t x, int16_t y) {
    // Moving the cursor is what starts a new room. A room's tiles and boxes must therefore be
    // added in one go: coming back to it after adding to another room sets its tile counts to 0
    // and overwrites from index 1.
    if (BuildCursorX != BuildRoomX || BuildCursorY != BuildRoomY) BeginRoomBuild();
    RoomRecord& room = BuildRoom();
    const int16_t n = NextTileIndex;
    // A full room drops the tile before anything is written, so the counts and the next index stay
    // valid.
    if (n < 0 || n >= kTileCount) {
        std::fprintf(stderr, "room (%d, %d) of %s: more than %d tiles, tile left out\n", BuildCursorX,
                     BuildCursorY, MapName.c_str(), kTileCount - 1);
        return;
    }
    room.TileLayer[n] = layer;
    room.TileLeft[n] = left;
    room.TileTop[n] = top;
    room.TileRight[n] = right;
    room.TileBottom[n] = bottom;
    room.TileX[n] = x;
    room.TileY[n] = y;
    // The tile itself does not record its list; only the counts do. A list other than 1 or 2 uses
    // up an index without being counted.
    if (list == 1) room.BackTiles = vb::I16(room.BackTiles + 1);
    else if (list == 2) room.FrontTiles = vb::I16(room.FrontTiles + 1);
    NextTileIndex = vb::I16(NextTileIndex + 1);
}

void AddTilePresetA(int16_t list, int16_t type, int16_t x, int16_t y) {
    AddTilePreset(FindTilePreset(kTilePresetsA, type), list, x, y);
}

void AddTilePresetB(int16_t list, int16_t type, int16_t x, int16_t y) {
    AddTilePreset(FindTilePreset(kTilePresetsB, type), list, x, y);
}

void AddHeightBox(int16_t x0, int16_t x1, int16_t y0, int16_t y1, int16_t height) {
    // The map name is compared as well, so a new map whose first box falls on the same coordinates
    // as the last room built still starts afresh.
    if (MapName != BuildMapName || BuildCursorX != BuildRoomX || BuildCursorY != BuildRoomY) BeginRoomBuild();
    RoomRecord& room = BuildRoom();
    const int16_t n = NextBoxIndex;
    if (n < 0 || n >= kBoxCount) {
        std::fprintf(stderr, "room (%d, %d) of %s: more than %d height boxes, box left out\n", BuildCursorX,
                     BuildCursorY, MapName.c_str(), kBoxCount - 1);
        return;
    }
    // The record holds x0, y0, x1, y1, whereas the parameters come as x0, x1, y0, y1.
    room.HeightBox[n] = {x0, y0, x1, y1, height};
    // Set to the index, not incremented: the first box of a rebuilt room brings the count back to
    // 1, which BeginRoomBuild does not do.
    room.HeightBoxes = n;
    NextBoxIndex = vb::I16(NextBoxIndex + 1);
}

// ---- room items ----

// class 15 item, pending (1: once the room is cleared)
void SetRoomItem1(int16_t& x, int16_t& y) { PutRoomItem(x, y, kUsableItems, 1, 1); }
void SetRoomItem2(int16_t& x, int16_t& y) { PutRoomItem(x, y, kUsableItems, 2, 1); }
void SetRoomItem3(int16_t& x, int16_t& y) { PutRoomItem(x, y, kUsableItems, 3, 1); }
void SetRoomItem4(int16_t& x, int16_t& y) { PutRoomItem(x, y, kUsableItems, 4, 1); }
void SetRoomItem5(int16_t& x, int16_t& y) { PutRoomItem(x, y, kUsableItems, 5, 1); }
// The only one of the eight that is not pending.
void SetRoomItem6(int16_t& x, int16_t& y) { PutRoomItem(x, y, kUsableItems, 6, 0); }
void SetRoomItem7(int16_t& x, int16_t& y) { PutRoomItem(x, y, kUsableItems, 7, 1); }
void SetRoomItem8(int16_t& x, int16_t& y) { PutRoomItem(x, y, kUsableItems, 8, 1); }

void SetRoomHealingSpot(int16_t& x, int16_t& y) {
    PutRoomItem(x, y, kActingItems, kRecordBook, 0);
    RoomRecord& room = RoomAt(x, y);
    // PutRoomItem leaves the monster numbers alone, so they are set to 0 here to keep the room
    // empty.
    room.MaxEnemies = 0;
    room.EnemyRefill = 0;
}

void TakeRoomItem(int16_t slot) {
    // Only the item placed from the room record takes it: a dropped item of
    // the same class and number leaves the room's item where it is.
    if (slot < 5 || slot > 10 || ActorSlots::RoomItemActor[slot] == 0) return;
    const ActorSlots::ActorRecord& a = ActorSlots::ActorTable[slot];
    RoomRecord& room = CurrentRoom();
    if (a.ItemClass != room.ItemClass || a.ItemNumber != room.ItemNumber) return;
    // The record book stays in its room and can be used again; its flag is not set either.
    if (a.ItemClass == kActingItems && a.ItemNumber == kRecordBook) return;
    if (modITEMDISPLAY::OtherCharactersBook(a.ItemClass, a.ItemNumber)) return;
    // Cleared only after every test has passed, so a refused item stays linked to the room. Once
    // cleared, a second call for this slot returns at the first test.
    ActorSlots::RoomItemActor[slot] = 0;
    // Class 0 leaves the room without an item. ItemFlag is kept, as it is still needed below.
    room.ItemClass = 0;
    room.ItemPending = 0;
    // The flag index comes with the map state: one outside the story flags
    // sets none.
    if (room.ItemFlag >= 0 && room.ItemFlag < static_cast<int>(hensu::StoryFlags.size())) {
        hensu::StoryFlags[static_cast<size_t>(room.ItemFlag)] = 1;
    } else {
        // The item has already been taken from the room at this point; only the flag is missing.
        std::fprintf(stderr, "room item: story flag %d does not exist; none set\n", room.ItemFlag);
    }
}

}  // namespace modMAP
