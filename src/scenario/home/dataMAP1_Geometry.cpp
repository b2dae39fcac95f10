// The home forest's rooms as they are drawn and walked: each room's props,
// its picture tiles behind and in front of the actors, and the height boxes
// of its ground, as rows.
#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "scenario/home/dataMAP1.h"

namespace dataMAP1 {

namespace {

// Holds the scenery and ground of the 25 forest and rest house rooms as compile-time rows and
// replays the one matching row into the room under construction. Small constexpr helpers turn the
// short table entries into prop, tile and box rows, and the fixed arrays fill up with empty rows
// that the loops pass over. BuildRoomGeometry finds the row by its coordinates, then sends props
// through PlaceProp, tiles through AddTile and boxes straight to modMAP. The target is the room
// modMAP is building at that moment, so the caller has to start that room first, as BuildMap does
// with BuildRoomRow. Order within the tile and box lists is part of the data.
struct Rect {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
};

// Picture 1 of a prop or tile is the room's first layer picture, 2 its
// second.
struct PropRow {
    // Chooses which fields of the row count: a Kind row leaves picture, src and depth at zero
    // because the preset supplies them, while Written and Fields rows ignore kind and
    // lowerDepthBy.
    enum class How : int8_t {
        None,     // no prop
        Kind,     // a preset kind at x with its offset
        Written,  // picture, rectangle, x, depth and draw y through the setter
        Fields,   // the same, written field by field
    };
    // The default marks the padding: a room that lists one prop still has five rows, and the other
    // four must stay None so that PlaceProp skips them.
    How how = How::None;
    // The prop's index in the room's Prop arrays. The table numbers its props from 1, and two
    // props of one room need different numbers or the later one overwrites the earlier.
    int16_t i = 0;
    int16_t kind = 0;
    int16_t picture = 0;
    Rect src{};
    int16_t x = 0;
    int16_t depth = 0;
    int16_t drawY = 0;         // also the offset of a kind
    int16_t lowerDepthBy = 0;  // a kind's depth lowered after it is placed
};

// The offset travels in the drawY field, which PlaceProp hands to the preset call as its last
// argument. The helpers fill PropRow by position, so a change in its field order must be repeated
// in all four; swapped int16_t fields would still compile.
constexpr PropRow PropKind(int16_t i, int16_t kind, int16_t x, int16_t offset) {
    return {PropRow::How::Kind, i, kind, 0, {}, x, 0, offset, 0};
}
// For a preset prop whose depth has to differ from its kind's own. The row can only carry the
// difference, since the depth itself is set by the preset call: room 2,4 places kind 1 as prop 2
// and then takes 130 off whatever depth it received.
constexpr PropRow PropKindLowered(int16_t i, int16_t kind, int16_t x, int16_t offset, int16_t by) {
    return {PropRow::How::Kind, i, kind, 0, {}, x, 0, offset, by};
}
// The rectangle gives edges, not a size: {0, 64, 384, 512} in room 1,1 is a piece 384 wide and 448
// high.
constexpr PropRow PropOut(int16_t i, int16_t picture, Rect src, int16_t x, int16_t depth, int16_t drawY) {
    return {PropRow::How::Written, i, 0, picture, src, x, depth, drawY, 0};
}
// Same arguments as PropOut, but PlaceProp stores them in the room record itself and does not call
// SetRoomProp. Only the prop of room 4,3 takes this way.
constexpr PropRow PropByFields(int16_t i, int16_t picture, Rect src, int16_t x, int16_t depth, int16_t drawY) {
    return {PropRow::How::Fields, i, 0, picture, src, x, depth, drawY, 0};
}

// Type decides how the row is read: nonzero goes to the preset call and picture and src are
// ignored; zero uses both. T therefore needs a nonzero type, as T(0, x, y) would be read as a
// written-out tile with an empty rectangle.
struct TileRow {
    bool used = false;
    int16_t type = 0;  // a preset type; 0: picture and rectangle written out
    int16_t picture = 0;
    Rect src{};
    int16_t x = 0, y = 0;
};
// T(type, x, y): a tile of a preset type; P(picture, rectangle, x, y): one
// written out.
constexpr TileRow T(int16_t type, int16_t x, int16_t y) { return {true, type, 0, {}, x, y}; }
// Wide strips are laid from repeated pieces: room 1,4 uses the 512-wide piece {0, 202, 512, 332}
// at x 0 and again at x 512, so the step between the copies equals the width of the source.
constexpr TileRow P(int16_t picture, Rect src, int16_t x, int16_t y) { return {true, 0, picture, src, x, y}; }

// B(x0, x1, y0, y1, height): columns x0 to x1, rows y0 to y1 of 10-pixel
// cells, both ends included; 0 ground level, 500 a wall.
struct BoxRow {
    // Needed because an all-zero box is a valid one: without the flag, each padding row would
    // level cell 0,0 to height 0 after the real boxes had been applied.
    bool used = false;
    int16_t x0 = 0, x1 = 0, y0 = 0, y1 = 0, height = 0;
};
constexpr BoxRow B(int16_t x0, int16_t x1, int16_t y0, int16_t y1, int16_t height) {
    return {true, x0, x1, y0, y1, height};
}

// The array sizes are upper limits per room. Shorter lists are padded with default rows, and a
// longer one does not compile until the size here is raised.
struct RoomGeometry {
    int16_t x, y;
    std::array<PropRow, 5> props;
    std::array<TileRow, 15> back;   // layer 1, composed behind the actors, in order
    std::array<TileRow, 15> front;  // layer 2, composed in front of them, in order
    // Example from room 1,1, cell 60,12: the first box sets 0, the wall over columns 54 to 104
    // makes it 500, and the last box, columns 35 to 70 and rows 10 to 15, cuts it back to 0. Moved
    // ahead of the wall, that last box would leave the cell blocked.
    std::array<BoxRow, 25> boxes;   // applied in order, a later box over an earlier one
};

// Each box list opens with one box over columns 0 to 104 and rows 0 to 48 as the base height;
// walls, openings and steps follow. Neighbouring steps may share a column: in room 4,3 column 12
// belongs to the steps of height 10 and 30 and ends at 30, being listed later. From there the
// steps climb through 50, 70, 90 and 100 to the floor of 110 at column 37, the base height of room
// 5,3.
constexpr RoomGeometry kGeometry[] = {
    // room x, y,
    //  props, layer 1 tiles, layer 2 tiles, height boxes
    {1, 1,
     {PropOut(1, 1, {0, 64, 384, 512}, -160, 435, 0)},
     {T(1, 50, -100), T(1, 550, -100), T(1, -10, -50), T(1, 720, -50)},
     {T(5, -180, 0), T(2, -500, 320), T(2, 600, 320)},
     {B(0, 104, 0, 48, 0), B(0, 40, 0, 15, 500), B(54, 104, 0, 15, 500), B(0, 8, 0, 48, 500),
      B(0, 104, 46, 48, 500), B(34, 70, 45, 48, 0), B(35, 70, 10, 15, 0)}},
    {2, 1,
     {PropKind(1, 1, 900, 0)},
     {T(1, 200, -100), T(1, 450, -100), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 320), T(2, 400, 300)},
     {B(0, 104, 0, 48, 0), B(0, 104, 0, 15, 500), B(95, 104, 0, 48, 500), B(0, 104, 46, 48, 500),
      B(35, 70, 10, 15, 0)}},
    {3, 1,
     {PropKind(1, 1, -160, 0)},
     {T(1, 150, -60), T(1, 450, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, -180, 0), T(2, -530, 320)},
     {B(0, 104, 0, 48, 0), B(0, 104, 0, 15, 500), B(0, 8, 0, 48, 500), B(0, 32, 45, 48, 500),
      B(33, 104, 45, 48, 0)}},
    {4, 1,
     {PropKind(1, 1, 870, 0)},
     {T(1, 150, -60), T(1, 450, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, 920, 0), T(2, 820, 320)},
     {B(0, 104, 0, 48, 0), B(0, 104, 0, 15, 500), B(92, 104, 0, 48, 500)}},
    {5, 1,
     {PropKind(1, 1, -175, 0)},
     {T(1, 150, -60), T(1, 450, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, -180, 0), T(2, -700, 320), T(2, 500, 360)},
     {B(0, 104, 0, 48, 0), B(0, 104, 0, 15, 500), B(0, 8, 0, 48, 500), B(54, 104, 45, 48, 500)}},
    {1, 2,
     {PropKind(1, 1, -150, 0)},
     {T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 320), T(2, 700, 300)},
     {B(0, 104, 0, 48, 0), B(0, 33, 0, 15, 500), B(71, 104, 0, 15, 500), B(0, 8, 0, 48, 500),
      B(0, 104, 46, 48, 500)}},
    {2, 2,
     {},
     {T(1, 200, -60), T(1, 450, -60), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 320), T(2, 400, 300), T(5, 400, 180)},
     {B(0, 104, 0, 48, 0), B(0, 104, 46, 48, 500), B(0, 104, 0, 15, 500)}},
    {3, 2,
     {},
     {T(1, -50, -60)},
     {T(2, -560, 320), T(2, 730, 300)},
     {B(0, 104, 0, 48, 0), B(0, 104, 46, 48, 500), B(0, 104, 0, 15, 500), B(33, 104, 0, 15, 0),
      B(33, 80, 46, 48, 0)}},
    {4, 2,
     {PropKind(1, 1, 840, 160)},
     {T(5, 820, -300)},
     {T(5, 820, 200), T(2, 520, 340), T(2, -180, 340)},
     {B(0, 104, 0, 48, 0), B(92, 104, 0, 15, 500), B(92, 104, 35, 48, 500), B(0, 104, 46, 48, 500)}},
    {5, 2,
     {PropKind(1, 2, 850, -50), PropKind(2, 1, -150, 160)},
     {T(1, -270, -60), T(1, 550, -60), T(1, 750, -50)},
     {T(2, -60, 320), T(2, 500, 300), T(5, 400, 150)},
     {B(0, 104, 0, 48, 0), B(0, 104, 46, 48, 500), B(0, 104, 0, 15, 500), B(92, 104, 0, 48, 500),
      B(9, 53, 0, 15, 0), B(0, 11, 35, 48, 500)}},
    {1, 3,
     {PropKind(1, 1, 870, 0)},
     {T(1, 180, -100), T(1, 550, -100), T(1, -10, -20), T(1, 820, -20), T(1, -100, 40)},
     {T(5, 920, 0), T(2, 820, 340), T(5, -160, 50), T(2, -730, 340)},
     {B(0, 104, 0, 48, 0), B(0, 104, 0, 18, 500), B(37, 80, 12, 18, 0), B(92, 104, 0, 48, 500),
      B(0, 8, 0, 48, 500), B(0, 28, 0, 25, 500)}},
    {2, 3,
     {PropKind(1, 1, -160, 0)},
     {T(1, 150, -60), T(1, 450, -60), T(1, -10, -50), T(1, 820, -50)},
     {T(5, -180, 0), T(2, -700, 340), T(2, 820, 340)},
     {B(0, 104, 0, 48, 0), B(0, 104, 0, 15, 500), B(0, 8, 0, 48, 500), B(93, 104, 46, 48, 500)}},
    {3, 3,
     {},
     {T(1, -50, -60), T(1, 800, -60), P(1, {450, 0, 585, 105}, 810, 50)},
     {T(2, -500, 320), T(2, 600, 300)},
     {B(0, 104, 0, 48, 0), B(0, 104, 46, 48, 500), B(0, 104, 0, 15, 500), B(33, 80, 0, 15, 0),
      B(37, 69, 46, 48, 0), B(81, 94, 15, 16, 100)}},
    {4, 3,
     {PropByFields(1, 2, {912, 148, 938, 256}, 375, 450, 180)},
     {T(1, -150, -50)},
     {T(2, -100, 360), T(2, 400, 350)},
     {B(0, 104, 0, 48, 0), B(12, 48, 0, 48, 500), B(37, 104, 0, 45, 110), B(0, 104, 0, 15, 500),
      B(0, 104, 46, 48, 500), B(7, 12, 23, 35, 10), B(12, 17, 23, 35, 30), B(17, 22, 23, 35, 50),
      B(22, 27, 23, 35, 70), B(27, 32, 23, 35, 90), B(32, 36, 23, 35, 100), B(12, 80, 0, 22, 500),
      B(12, 78, 39, 48, 500), B(12, 43, 36, 48, 500)}},
    {5, 3,
     {PropOut(1, 1, {50, 0, 256, 310}, 780, 395, 30), PropOut(2, 1, {0, 0, 35, 150}, 467, 390, 216)},
     {},
     {T(2, -100, 320), T(2, 400, 300)},
     {B(0, 104, 0, 48, 110), B(0, 104, 0, 15, 500), B(24, 50, 15, 25, 500), B(0, 104, 46, 48, 500),
      B(53, 56, 22, 23, 136), B(51, 104, 15, 19, 500), B(72, 104, 15, 25, 500), B(79, 104, 25, 48, 500),
      B(79, 84, 26, 39, 110), B(46, 50, 39, 48, 500)}},
    {1, 4,
     {PropKind(1, 1, 870, -160)},
     {P(2, {0, 202, 512, 332}, 0, 200), P(2, {0, 202, 512, 332}, 512, 200), P(2, {512, 38, 1024, 70}, 0, 190),
      P(2, {512, 38, 1024, 70}, 512, 190), P(2, {512, 38, 1024, 70}, 0, 320),
      P(2, {512, 38, 1024, 70}, 512, 320), T(5, -150, -40), T(5, 920, -40)},
     {T(2, 520, 360), T(5, -160, 50), T(2, -130, 360)},
     {B(0, 104, 0, 48, 0), B(0, 104, 22, 48, -130), B(0, 104, 37, 48, 500), B(92, 104, 0, 23, 500),
      B(0, 8, 0, 48, 500)}},
    {2, 4,
     {PropKind(1, 1, 840, 160), PropKindLowered(2, 1, -180, -100, 130)},
     {P(2, {0, 202, 512, 332}, 0, 200), P(2, {0, 202, 512, 332}, 512, 200), P(2, {512, 38, 1024, 70}, 0, 190),
      P(2, {512, 38, 1024, 70}, 512, 190), P(2, {512, 38, 1024, 70}, 0, 320),
      P(2, {512, 38, 1024, 70}, 512, 320), P(1, {180, 0, 305, 64}, 180, 275),
      P(1, {180, 0, 305, 64}, 800, 267)},
     {T(5, 820, -60), T(2, 520, 360), T(2, -130, 360)},
     {B(0, 104, 0, 48, 0), B(0, 104, 22, 48, -130), B(0, 104, 37, 48, 500), B(92, 104, 0, 48, 500),
      B(0, 8, 0, 23, 500)}},
    {3, 4,
     {PropKind(1, 2, -170, -10), PropKind(2, 3, 750, 150)},
     {T(1, 10, -100), T(1, 700, -70), P(2, {0, 246, 512, 342}, 0, 234), P(2, {0, 246, 512, 342}, 512, 234),
      P(2, {512, 38, 1024, 70}, 0, 224), P(2, {512, 38, 1024, 70}, 505, 224),
      P(2, {512, 38, 1024, 70}, 0, 307), P(2, {512, 38, 1024, 62}, 505, 307),
      P(2, {512, 150, 906, 332}, 400, 150), P(1, {180, 0, 305, 64}, 180, 255),
      P(1, {180, 0, 305, 64}, 800, 247)},
     {T(2, -500, 350), T(2, 600, 350)},
     {B(0, 104, 0, 48, 0), B(0, 104, 24, 48, -80), B(41, 78, 24, 24, -60), B(49, 70, 22, 23, -48),
      B(49, 70, 20, 21, -36), B(49, 70, 19, 19, -24), B(49, 70, 17, 18, -12), B(0, 8, 0, 48, 500),
      B(0, 104, 40, 48, 500), B(38, 70, 40, 48, -80), B(0, 36, 0, 12, 500), B(70, 104, 0, 12, 500),
      B(78, 82, 25, 26, 50)}},
    {4, 4,
     {PropKind(1, 1, 840, 160), PropKind(2, 2, 350, -100)},
     {P(2, {0, 246, 512, 342}, 0, 234), P(2, {0, 202, 512, 332}, 512, 200), P(2, {512, 38, 1024, 70}, 0, 224),
      P(2, {512, 38, 1024, 70}, 512, 190), P(2, {512, 38, 1024, 70}, 0, 307),
      P(2, {512, 38, 1024, 70}, 512, 320), T(1, 330, -80), T(1, 650, -90), T(1, -10, -70)},
     {T(5, 800, 130), T(5, 350, 160), T(2, 520, 375), T(2, -100, 360)},
     {B(0, 104, 0, 48, 0), B(62, 104, 22, 48, -130), B(0, 43, 24, 48, -80), B(62, 104, 34, 48, 500),
      B(0, 43, 40, 48, 500), B(94, 104, 23, 48, 500), B(43, 62, 0, 48, 500), B(0, 104, 0, 12, 500)}},
    {5, 4,
     {PropKind(1, 1, 840, 160)},
     {P(2, {0, 202, 512, 332}, 0, 200), P(2, {0, 202, 512, 332}, 512, 200), P(2, {512, 38, 1024, 70}, 0, 190),
      P(2, {512, 38, 1024, 70}, 512, 190), P(2, {512, 38, 1024, 70}, 0, 320),
      P(2, {512, 38, 1024, 70}, 512, 320), T(1, 330, -80), T(1, 650, -90), T(1, -10, -70)},
     {T(5, 820, -60), T(5, -170, 120), T(2, 520, 360), T(2, -730, 360)},
     {B(0, 104, 0, 48, 0), B(0, 104, 22, 48, -130), B(55, 104, 34, 48, 500), B(92, 104, 0, 48, 500),
      B(0, 8, 23, 48, 500), B(0, 104, 0, 12, 500)}},
    {1, 5,
     {},
     {T(1, 200, -100), T(1, 450, -100), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 360), T(2, 400, 350)},
     {B(0, 104, 0, 48, 0), B(0, 40, 0, 15, 500), B(0, 104, 0, 15, 500), B(0, 104, 45, 48, 500),
      B(35, 70, 10, 15, 0)}},
    {2, 5,
     {},
     {T(1, 200, -100), T(1, 450, -100), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 360), T(2, 400, 350)},
     {B(0, 104, 0, 48, 0), B(0, 40, 0, 15, 500), B(0, 104, 0, 15, 500), B(0, 104, 45, 48, 500),
      B(35, 70, 10, 15, 0)}},
    {3, 5,
     {},
     {T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 320), T(2, 450, 350)},
     {B(0, 104, 0, 48, 0), B(0, 37, 0, 15, 500), B(71, 104, 0, 15, 500), B(0, 104, 45, 48, 500)}},
    {4, 5,
     {},
     {T(1, 200, -60), T(1, 450, -60), T(1, -10, -50), T(1, 720, -50)},
     {T(2, -100, 340), T(2, 400, 330)},
     {B(0, 104, 0, 48, 0), B(0, 104, 45, 48, 500), B(0, 104, 0, 15, 500)}},
    {5, 5,
     {PropKind(1, 2, 850, -50)},
     {T(1, -270, -60), T(1, 550, -60), T(1, 750, -50)},
     {T(2, -560, 320), T(2, 730, 300)},
     {B(0, 104, 0, 48, 0), B(0, 104, 45, 48, 500), B(0, 104, 0, 15, 500), B(92, 104, 0, 48, 500),
      B(9, 54, 0, 15, 0), B(33, 80, 45, 48, 0)}},
};

// The layer comes from the caller, 1 for the back list and 2 for the front list; the row itself
// does not know which list it stands in.
void AddTile(int16_t layer, const TileRow& t) {
    if (t.type != 0) {
        modMAP::AddTilePresetA(layer, t.type, t.x, t.y);
    } else {
        modMAP::AddRoomTile(layer, t.picture, t.src.left, t.src.top, t.src.right, t.src.bottom, t.x, t.y);
    }
}

// Writes one prop into the room being built; each case uses only the fields its helper filled.
void PlaceProp(const PropRow& p) {
    switch (p.how) {
        case PropRow::How::None:
            return;
        case PropRow::How::Kind:
            modMAP::PutPropPresetA(p.i, p.kind, p.x, p.drawY);
            // Has to come after the preset call, which gives the prop the depth being lowered.
            // Zero means the kind's depth stays.
            if (p.lowerDepthBy != 0) {
                int16_t& depth = modMAP::BuildRoom().PropDepth[static_cast<size_t>(p.i)];
                depth = static_cast<int16_t>(depth - p.lowerDepthBy);
            }
            return;
        case PropRow::How::Written:
            modMAP::SetRoomProp(p.i, p.picture, p.src.left, p.src.top, p.src.right, p.src.bottom, p.x, p.depth,
                                p.drawY);
            return;
        case PropRow::How::Fields: {
            // A reference, so the assignments below land in the room under construction and not in
            // a copy.
            modMAP::RoomRecord& room = modMAP::BuildRoom();
            const auto i = static_cast<size_t>(p.i);
            room.PropLayer[i] = p.picture;
            room.PropLeft[i] = p.src.left;
            room.PropTop[i] = p.src.top;
            room.PropRight[i] = p.src.right;
            room.PropBottom[i] = p.src.bottom;
            room.PropX[i] = p.x;
            room.PropDepth[i] = p.depth;
            room.PropDrawY[i] = p.drawY;
            return;
        }
    }
}

}  // namespace

// x and y only select the row; the calls below take no coordinates and act on modMAP's current
// room. A room without a row gets nothing, which is why BuildMap lays the ground of the start room
// 6,6 itself. Call it once per build of a room, since tiles and boxes are added, not replaced.
void BuildRoomGeometry(int16_t x, int16_t y) {
    for (const RoomGeometry& g : kGeometry) {
        if (g.x != x || g.y != y) continue;
        for (const PropRow& p : g.props) PlaceProp(p);
        for (const TileRow& t : g.back)
            if (t.used) AddTile(1, t);
        for (const TileRow& t : g.front)
            if (t.used) AddTile(2, t);
        for (const BoxRow& b : g.boxes)
            if (b.used) modMAP::AddHeightBox(b.x0, b.x1, b.y0, b.y1, b.height);
        // Each coordinate pair stands in the table once, so the search ends at the first match.
        return;
    }
}

}  // namespace dataMAP1
