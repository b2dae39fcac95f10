// The main menu's right page while the cursor is on its first two rows: the
// area map of the current map.
#include <algorithm>

#include "actors/acKYOTU.h"
#include "field/modMAP.h"
#include "platform/DX3DM.h"
#include "screens/modmenuTX.h"

namespace modmenuTX {

namespace {

// Room colours on the map.
constexpr uint32_t kSeenRoom = 0xFF666666u;
constexpr uint32_t kBrightRoom = 0xFFFFEECCu;
constexpr uint32_t kItemRoom = 0xFF88FFFFu;
constexpr uint32_t kItemHere = 0xFF55CCFFu;

// The two jewels worn as armour that change the map: the thief's eye marks
// the rooms whose fixed item is still there, the sage's eye shows every room
// with every open exit joined.
constexpr int16_t kJewelClass = 13;
constexpr int16_t kThiefEye = 12;
constexpr int16_t kSageEye = 13;

bool Wears(int16_t number) {
    const Records::CastRecord* c = acKYOTU::LeaderRecord();
    return c && c->ArmourClass == kJewelClass && c->ArmourNumber == number;
}

// The visited mark of a room; rooms outside the grid were never entered.
int16_t VisitedAt(int x, int y) {
    if (x < 0 || y < 0 || x >= modMAP::kGridSize || y >= modMAP::kGridSize) return 0;
    return modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)].Visited;
}

bool HoldsItem(const modMAP::RoomRecord& r) { return r.ItemClass >= 1 && r.ItemNumber >= 1; }

// The room's cell grows one pixel towards each neighbour it is joined to: an
// open exit whose neighbour is known (visited, or every room with the
// sage's eye).
struct Joins {
    int32_t left = 0, up = 0, right = 0, down = 0;
};
Joins JoinsOf(const modMAP::RoomRecord& r, int x, int y, bool seeAll) {
    auto known = [&](int nx, int ny) { return seeAll || VisitedAt(nx, ny) > 0; };
    Joins j;
    if (r.ExitLeft > 0 && known(x - 1, y)) j.left = -1;
    if (r.ExitUp > 0 && known(x, y - 1)) j.up = -1;
    if (r.ExitRight > 0 && known(x + 1, y)) j.right = 1;
    if (r.ExitDown > 0 && known(x, y + 1)) j.down = 1;
    return j;
}

// The room's badge under its label: row 224 a 31-pixel badge, row 240 a
// 63-pixel one, any other row none.
struct Badge {
    int16_t row;
    int32_t width, x;
};
constexpr Badge kBadges[] = {{224, 31, 115}, {240, 63, 100}};

}  // namespace

void ComposeAreaMapPage() {
    const bool seeAll = Wears(kSageEye);
    const bool findItems = Wears(kThiefEye);
    ComposePage(DX3DM::PageTextureB.get(), [&] {
        DX3DM::DrawTexture(kBackgroundSlot, 0, 0, kWhite);
        DrawCell(kWordSlot, 0, 48, 32, 64, 112, 8, kWhite);
        const int32_t lx = modMAP::RoomLabelX, ly = modMAP::RoomLabelY;
        DrawCell(kWordSlot, lx, ly, lx + 79, ly + 16, 88, 32, kWhite);
        for (const Badge& b : kBadges)
            if (modMAP::RoomBadgeRow == b.row)
                DrawCell(kWordSlot, modMAP::RoomBadgeX, b.row, modMAP::RoomBadgeX + b.width, b.row + 16, b.x, 50, kWhite);

        const int32_t originX = 118 - modMAP::MapMaxX * 10 / 2;
        const int32_t originY = 118 - modMAP::MapMaxY * 10 / 2;
        // The extent is held to the grid (a damaged extent shows its rooms
        // that exist).
        const int lastX = std::min<int>(modMAP::MapMaxX, modMAP::kGridSize - 1);
        const int lastY = std::min<int>(modMAP::MapMaxY, modMAP::kGridSize - 1);
        for (int y = 1; y <= lastY; ++y)
            for (int x = 1; x <= lastX; ++x) {
                const modMAP::RoomRecord& r = modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)];
                const bool seen = r.Visited == 1;
                const bool bright = r.Visited == 2 || (r.Visited == 0 && seeAll);
                if (!seen && !bright) continue;
                uint32_t colour = seen ? kSeenRoom : kBrightRoom;
                if (findItems && HoldsItem(r)) colour = kItemRoom;
                const Joins j = JoinsOf(r, x, y, seeAll);
                const int32_t px = originX + 10 * x, py = originY + 10 * y;
                DrawCell(kWordSlot, 161 + j.left, 18 + j.up, 169 + j.right, 26 + j.down, px + j.left, py + j.up, colour);
                if (x == modMAP::RoomX && y == modMAP::RoomY)
                    DrawCell(kWordSlot, 101, 18, 110, 30, px, py, findItems && HoldsItem(r) ? kItemHere : kWhite);
            }
    });
}

}  // namespace modmenuTX
