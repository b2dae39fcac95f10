// The light temple's garden's room templates: the lawn room, the walled
// lawn room with its arches and gateways, the four water rooms (causeway,
// pier, pool, bridge) and the garden statues. The walls of a room without
// an up exit take one of two looks by the parity of the room the party
// enters the garden through.
#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "scenario/common/MapRooms.h"
#include "scenario/outer/dataMAP10.h"

namespace dataMAP10 {

namespace {

using MapFrame::BoxRow;
using MapFrame::Rect;

// Pictures of the second layer slot (the garden's wall sheet).
constexpr Rect kCorner = {520, 0, 904, 192};       // a wall corner, also the odd look's wall
constexpr Rect kCornerLow = {520, 192, 904, 430};  // the lower corner, the front-right hedge
constexpr Rect kWall = {128, 0, 470, 292};         // the even look's wall
constexpr Rect kSideRight = {905, 140, 1024, 582};
constexpr Rect kSideLeft = {905, 583, 1024, 1024};
constexpr Rect kHedge = {320, 820, 903, 1024};
constexpr Rect kArchLeft = {0, 542, 150, 970};
constexpr Rect kArchRight = {150, 542, 300, 970};
constexpr Rect kPillar = {382, 300, 520, 810};  // also the tall statue

constexpr int16_t kSheet1 = 1, kSheet2 = 2, kSheet3 = 3;

// Heights: walls, the lawn, the rails, the water's bottom (its surface at
// -22), the gateway's step.
constexpr int16_t kHighWall = 1000, kWall500 = 500, kLawn = 0, kRail = 60, kDeep = -65, kSunken = -20;

void Box(int16_t x0, int16_t x1, int16_t y0, int16_t y1, int16_t height) {
    modMAP::AddHeightBox(x0, x1, y0, y1, height);
}
void Box(const BoxRow& b) { Box(b.x0, b.x1, b.y0, b.y1, b.height); }
void Back(const Rect& r, int16_t x, int16_t y) {
    modMAP::AddRoomTile(1, kSheet2, r.left, r.top, r.right, r.bottom, x, y);
}
void Front(const Rect& r, int16_t x, int16_t y) {
    modMAP::AddRoomTile(2, kSheet2, r.left, r.top, r.right, r.bottom, x, y);
}
void Prop(int16_t i, int16_t sheet, const Rect& r, int16_t x, int16_t depth, int16_t drawY) {
    modMAP::SetRoomProp(i, sheet, r.left, r.top, r.right, r.bottom, x, depth, drawY);
}

void WriteExits(int16_t up, int16_t left, int16_t down, int16_t right) {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    room.ExitUp = up;
    room.ExitLeft = left;
    room.ExitDown = down;
    room.ExitRight = right;
}

// The look is the entry room's, the same for every room of one build.
bool OddLook() { return ((modMAP::RoomX + modMAP::RoomY) & 1) != 0; }
// The temple's door room keeps its right corner clear.
bool TempleDoor() { return modMAP::BuildCursorX == 8 && modMAP::BuildCursorY == 4; }

// The upper wall of a room without an up exit.
void UpperWallTiles(int16_t oddY, int16_t evenY, int16_t evenCornerY, bool door) {
    if (OddLook()) {
        Back(kCorner, 220, oddY);
        Back(kCorner, 520, oddY);
    } else {
        Back(kWall, 220, evenY);
        if (!door) Back(kCornerLow, 520, evenCornerY);
    }
}
void SideWallTiles(int16_t left, int16_t right) {
    if (right == 0) Back(kSideRight, 950, -80);
    if (left == 0) Back(kSideLeft, -60, -50);
}
// The ways through the walls: open ground before an up or down exit, a wall
// along a closed side.
void OpenWays(int16_t up, int16_t left, int16_t down, int16_t right) {
    if (up != 0) Box(35, 72, 0, 15, kLawn);
    if (down != 0) Box(35, 72, 45, 48, kLawn);
    if (left == 0) Box(0, 6, 0, 48, kHighWall);
    if (right == 0) Box(95, 104, 0, 48, kHighWall);
}
void FrontQuarters(int16_t frontLeft, int16_t frontRight) {
    if (frontLeft == 0) {
        Front(kHedge, -200, 320);
        Box(0, 34, 45, 48, kWall500);
    }
    if (frontRight == 0) {
        Front(kCornerLow, 665, 340);
        Box(73, 104, 45, 48, kWall500);
    }
}

// The four water rooms share one shape.
enum class Water : int8_t { Causeway, Pier, Pool };

struct PierKind {
    int16_t leftPairX, rightPairX;  // kNoPair: none
    int16_t waterFrom, waterTo;     // the deep water's columns
};
constexpr int16_t kNoPair = INT16_MIN;
constexpr std::array<PierKind, 6> kPierKinds = {{
    {kNoPair, kNoPair, 0, -1},  // any other kind: nothing
    {-50, 555, 43, 54},
    {-100, 605, 38, 59},
    {-150, 655, 33, 64},
    {-50, kNoPair, 43, 104},
    {kNoPair, 555, 0, 54},
}};

void PlacePier(int16_t kind) {
    const PierKind& k = kPierKinds[kind >= 1 && kind <= 5 ? static_cast<size_t>(kind) : 0];
    if (k.leftPairX != kNoPair) {
        Prop(1, kSheet1, {0, 166, 470, 390}, k.leftPairX, 190, 120);
        Prop(2, kSheet1, {0, 390, 470, 512}, k.leftPairX, 340, 270);
    }
    if (k.rightPairX != kNoPair) {
        Prop(3, kSheet1, {505, 166, 1024, 390}, k.rightPairX, 190, 120);
        Prop(4, kSheet1, {505, 390, 1024, 512}, k.rightPairX, 340, 270);
    }
    if (k.waterFrom <= k.waterTo) Box(k.waterFrom, k.waterTo, 20, 35, kDeep);
}

void BuildWaterRoom(Water w, int16_t kind, int16_t up, int16_t left, int16_t down, int16_t right, int16_t backLeft,
                    int16_t backRight, int16_t frontLeft, int16_t frontRight) {
    WriteExits(up, left, down, right);
    const bool pier = w == Water::Pier;
    if (w == Water::Pool) {
        Box(0, 104, 0, 48, kDeep);
    } else {  // the causeway between its rails
        Box(0, 104, 0, 48, kLawn);
        Box(0, 104, 0, 20, kDeep);
        Box(0, 104, 36, 48, kDeep);
        Box(0, 104, 20, 20, kRail);
        Box(0, 104, 35, 35, kRail);
    }
    if (backLeft == 0) {
        if (up == 0) Back(kCorner, -40, pier ? 0 : -40);
        else Prop(pier ? 5 : 4, kSheet2, {520, 0, 904, 180}, -40, -40, 0);
        Box(0, 34, 0, 15, kWall500);
    }
    if (backRight == 0) {
        if (up == 0) Back(kCornerLow, 715, pier ? -30 : -70);
        else Prop(5, kSheet2, {520, 192, 904, 410}, 715, -70, -30);
        Box(73, 104, 0, 15, kWall500);
    }
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    if (up == 0) {
        room.SurfaceRowY1 = 150;
        room.SurfaceRowY2 = 406;
        UpperWallTiles(-10, -105, -30, false);
    } else {
        room.SurfaceRowY1 = 0;
    }
    FrontQuarters(frontLeft, frontRight);
    if (down == 0) Front(kHedge, 330, 350);
    if (w == Water::Causeway) {
        Prop(1, kSheet1, {0, 0, 1024, 85}, 0, 190, 120);
        Prop(2, kSheet3, {0, 190, 1024, 350}, 0, 200, 200);
        Prop(3, kSheet1, {0, 0, 1024, 120}, 0, 340, 270);
    } else if (pier) {
        PlacePier(kind);
    }
    if (up == 0) Box(0, 104, 0, 15, kHighWall);
    if (down == 0) Box(0, 104, 45, 48, kHighWall);
}

// ---- the statues ----

struct StatueKind {
    Rect picture;
    int16_t leftX, rightX, depth, drawY;
    BoxRow leftBox, rightBox;
};
constexpr std::array<StatueKind, 4> kStatues = {{
    {kPillar, 340, 640, 292, -180, MapFrame::B(37, 48, 29, 32, 1000), MapFrame::B(67, 78, 29, 32, 1000)},
    {{115, 370, 215, 512}, 380, 680, 292, 190, MapFrame::B(38, 47, 29, 32, 85), MapFrame::B(68, 77, 29, 32, 85)},
    {{295, 300, 382, 810}, 390, 690, 262, -180, MapFrame::B(37, 48, 23, 26, 1000), MapFrame::B(67, 78, 23, 26, 1000)},
    {{10, 370, 105, 512}, 380, 680, 221, 190, MapFrame::B(38, 47, 23, 26, 25), MapFrame::B(68, 77, 23, 26, 25)},
}};
constexpr int16_t kLowStatueWithBench = 4;

const StatueKind* FindStatue(int16_t kind) {
    return kind >= 1 && kind <= 4 ? &kStatues[static_cast<size_t>(kind - 1)] : nullptr;
}

}  // namespace

void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right) {
    WriteExits(up, left, down, right);
    const bool door = TempleDoor();
    Box(0, 104, 0, 48, kLawn);
    Box(0, 104, 0, 15, kHighWall);
    Box(0, 104, 45, 48, kHighWall);
    Back(kCorner, -40, -40);
    if (!door) Back(kCornerLow, 715, -70);
    if (up == 0) UpperWallTiles(-50, -145, -70, door);
    SideWallTiles(left, right);
    Front(kHedge, -200, 320);
    Front(kCornerLow, 665, 340);
    if (down == 0) Front(kHedge, 330, 350);
    OpenWays(up, left, down, right);
    if (door) {  // the steps up to the temple
        Box(75, 80, 16, 44, 10);
        Box(80, 85, 16, 44, 20);
        Box(86, 104, 16, 44, 30);
    }
}

void BuildArchRoom(int16_t up, int16_t left, int16_t down, int16_t right, int16_t backLeft, int16_t backRight,
                   int16_t frontLeft, int16_t frontRight) {
    constexpr int16_t kArch = 3, kGateway = 4;
    WriteExits(up, left, down, right);
    Box(0, 104, 0, 48, kLawn);
    if (left == kArch || left == kGateway) {
        Back(kArchLeft, 0, 30);
        Box(7, 12, 0, 48, kSunken);
        Box(0, 6, 0, 48, kDeep);
    }
    if (left == kArch) {  // the arch's columns and its railed path
        Prop(3, kSheet1, {884, 166, 1024, 390}, 0, 190, 120);
        Prop(4, kSheet1, {889, 390, 1024, 512}, 0, 340, 270);
        Box(0, 16, 21, 34, kLawn);
        Box(0, 16, 20, 20, kRail);
        Box(0, 16, 35, 35, kRail);
    }
    if (right == kArch || right == kGateway) {
        Back(kArchRight, 881, 30);
        Box(91, 95, 0, 48, kSunken);
        Box(96, 104, 0, 48, kDeep);
    }
    if (right == kArch) {
        Prop(1, kSheet1, {0, 166, 470, 390}, 889, 190, 120);
        Prop(2, kSheet1, {0, 390, 470, 512}, 894, 340, 270);
        Box(89, 104, 21, 34, kLawn);
        Box(88, 104, 20, 20, kRail);
        Box(88, 104, 35, 35, kRail);
    }
    if (backLeft == 0) {
        Back(kCorner, -40, -40);
        Box(0, 34, 0, 15, kWall500);
    }
    if (backRight == 0) {
        Back(kCornerLow, 715, -70);
        if (right == kArch) {
            Back(kCornerLow, 755, -50);
            Back(kCornerLow, 785, -40);
        }
        Box(73, 104, 0, 15, kWall500);
    }
    if (up == 0) {
        Box(35, 72, 0, 15, kHighWall);
        UpperWallTiles(-50, -145, -70, false);
    }
    SideWallTiles(left, right);
    FrontQuarters(frontLeft, frontRight);
    if (down == 0) {
        Front(kHedge, 330, 350);
        Box(35, 72, 45, 48, kHighWall);
    }
    // Through an arch or a gateway the room is entered like any other.
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    if (room.ExitLeft > 2) room.ExitLeft = 1;
    if (room.ExitRight > 2) room.ExitRight = 1;
    OpenWays(up, room.ExitLeft, down, room.ExitRight);
}

void BuildCausewayRoom(int16_t up, int16_t left, int16_t down, int16_t right, int16_t backLeft, int16_t backRight,
                       int16_t frontLeft, int16_t frontRight) {
    BuildWaterRoom(Water::Causeway, 0, up, left, down, right, backLeft, backRight, frontLeft, frontRight);
}

void BuildPierRoom(int16_t kind, int16_t up, int16_t left, int16_t down, int16_t right, int16_t backLeft,
                   int16_t backRight, int16_t frontLeft, int16_t frontRight) {
    BuildWaterRoom(Water::Pier, kind, up, left, down, right, backLeft, backRight, frontLeft, frontRight);
}

void BuildPoolRoom(int16_t up, int16_t left, int16_t down, int16_t right, int16_t backLeft, int16_t backRight,
                   int16_t frontLeft, int16_t frontRight) {
    BuildWaterRoom(Water::Pool, 0, up, left, down, right, backLeft, backRight, frontLeft, frontRight);
}

void BuildBridgeRoom(int16_t up, int16_t left, int16_t down, int16_t right, int16_t backLeft, int16_t backRight,
                     int16_t frontLeft, int16_t frontRight) {
    BuildPoolRoom(up, left, down, right, backLeft, backRight, frontLeft, frontRight);
    constexpr Rect kLanding = {0, 120, 512, 390};
    constexpr int16_t kEdge = 50;
    if (up != 0) {  // a landing with a walkway from the up exit
        Prop(1, kSheet1, kLanding, 340, 20, -50);
        Prop(2, kSheet1, {0, 390, 512, 512}, 340, 240, 170);
        Box(34, 78, 0, 24, kEdge);
        Box(39, 72, 0, 23, kLawn);
    }
    if (down != 0) {  // the same toward the down exit
        Prop(1, kSheet1, kLanding, 340, 320, 250);
        Box(34, 78, 32, 48, kEdge);
        Box(39, 72, 33, 48, kLawn);
    }
}

void PlaceGardenStatues(int16_t left, int16_t right, int16_t pillarA, int16_t pillarB) {
    if (const StatueKind* s = FindStatue(left)) {
        Prop(1, kSheet2, s->picture, s->leftX, s->depth, s->drawY);
        Box(s->leftBox);
        if (left == kLowStatueWithBench) {
            Prop(3, kSheet2, {520, 430, 905, 510}, 220, 295, 290);
            Box(21, 60, 30, 30, -18);
        }
    }
    if (const StatueKind* s = FindStatue(right)) {
        Prop(2, kSheet2, s->picture, s->rightX, s->depth, s->drawY);
        Box(s->rightBox);
    }
    if (pillarA == 1) Front(kPillar, 300, 320);
    if (pillarB == 1) Front(kPillar, 590, 320);
}

}  // namespace dataMAP10
