// The area map: its heading, label and badge; rooms seen, bright and
// unseen; joins; the two jewels; the current room; extents and the grid's
// edge.
#include "MenuFixture.h"
#include "field/modMAP.h"
#include "screens/modmenuTX.h"

namespace {

using namespace menutest;
using modMAP::RoomRecord;

constexpr uint32_t kGrey = 0xFF666666u, kBright = 0xFFFFEECCu, kItem = 0xFF88FFFFu, kItemHere = 0xFF55CCFFu;

class AreaMap : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        modMAP::RoomLabelX = 80;
        modMAP::RoomLabelY = 96;
        modMAP::RoomBadgeX = 10;
        modMAP::RoomBadgeRow = 0;
    }
    static RoomRecord& Room(int x, int y) { return modMAP::RoomGrid[x][y]; }
    static void Wear(int16_t number) {
        FILESYSTEM::CastTable[1].ArmourClass = 13;
        FILESYSTEM::CastTable[1].ArmourNumber = number;
    }
    // A map cell: grown by the joins (-1 left or up, +1 right or down).
    static std::string MapCell(int left, int up, int right, int down, int x, int y, uint32_t colour) {
        return Cell(60, 161 + left, 18 + up, 169 + right, 26 + down, x + left, y + up, colour);
    }
    static std::string Marker(int x, int y, uint32_t colour = kWhite) { return Cell(60, 101, 18, 110, 30, x, y, colour); }
    // The page less its background, title and label.
    std::vector<std::string> Rooms() {
        std::vector<std::string> v = PageB();
        EXPECT_GE(v.size(), 3u);
        v.erase(v.begin(), v.begin() + std::min<size_t>(3, v.size()));
        return v;
    }
};

TEST_F(AreaMap, HeadingLabelAndBadge) {
    modMAP::MapMaxX = 0;
    modMAP::MapMaxY = 0;
    const std::vector<std::string> heading = {Whole("62", 0, 0), Cell(60, 0, 48, 32, 64, 112, 8),
                                              Cell(60, 80, 96, 159, 112, 88, 32)};
    struct Case {
        int16_t row;
        std::vector<std::string> badge;
    } cases[] = {
        {224, {Cell(60, 10, 224, 41, 240, 115, 50)}},
        {240, {Cell(60, 10, 240, 73, 256, 100, 50)}},
        {0, {}},
        {225, {}},
    };
    for (const Case& c : cases) {
        modMAP::RoomBadgeRow = c.row;
        modmenuTX::ComposeAreaMapPage();
        EXPECT_EQ(PageB(), Lines(heading, c.badge)) << c.row;
    }
}

// A 3 x 2 map (origin (103, 108)) with the current room at (2, 1): visited
// rooms grey, room mark 2 bright, unvisited rooms missing; an open exit
// joins only towards a visited room; the jewels change it.
TEST_F(AreaMap, RoomsJoinsAndJewels) {
    struct Case {
        const char* what;
        int16_t jewel;  // armour number of class 13 worn, 0 none
        std::vector<std::string> rooms;
    } cases[] = {
        {"plain", 0,
         {MapCell(0, 0, 1, 0, 113, 118, kGrey), MapCell(-1, 0, 0, 0, 123, 118, kGrey), Marker(123, 118),
          MapCell(-1, 0, 0, 0, 133, 118, kBright), MapCell(0, -1, 0, 0, 113, 128, kGrey)}},
        {"the sage's eye: every room, every open exit joined, the map's own exit too", 13,
         {MapCell(-1, 0, 1, 0, 113, 118, kGrey), MapCell(-1, 0, 0, 1, 123, 118, kGrey), Marker(123, 118),
          MapCell(-1, 0, 0, 0, 133, 118, kBright), MapCell(0, -1, 0, 0, 113, 128, kGrey),
          MapCell(0, -1, 0, 0, 123, 128, kBright), MapCell(0, 0, 0, 0, 133, 128, kBright)}},
        {"the thief's eye: rooms holding their item, the marker too", 12,
         {MapCell(0, 0, 1, 0, 113, 118, kGrey), MapCell(-1, 0, 0, 0, 123, 118, kItem), Marker(123, 118, kItemHere),
          MapCell(-1, 0, 0, 0, 133, 118, kItem), MapCell(0, -1, 0, 0, 113, 128, kGrey)}},
        {"another armour", 11,
         {MapCell(0, 0, 1, 0, 113, 118, kGrey), MapCell(-1, 0, 0, 0, 123, 118, kGrey), Marker(123, 118),
          MapCell(-1, 0, 0, 0, 133, 118, kBright), MapCell(0, -1, 0, 0, 113, 128, kGrey)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modMAP::ResetMapState();
        modMAP::MapMaxX = 3;
        modMAP::MapMaxY = 2;
        modMAP::RoomX = 2;
        modMAP::RoomY = 1;
        Room(1, 1).Visited = 1;
        Room(1, 1).ExitRight = 1;
        Room(1, 1).ExitLeft = 2;  // out of the map
        Room(2, 1).Visited = 1;
        Room(2, 1).ExitLeft = 1;
        Room(2, 1).ExitDown = 1;  // to an unvisited room
        Room(2, 1).ItemClass = 15;
        Room(2, 1).ItemNumber = 1;
        Room(3, 1).Visited = 2;
        Room(3, 1).ExitLeft = 1;
        Room(3, 1).ItemClass = 5;
        Room(3, 1).ItemNumber = 2;
        Room(1, 2).Visited = 1;
        Room(1, 2).ExitUp = 1;
        Room(1, 2).ItemClass = 0;  // taken
        Room(1, 2).ItemNumber = 3;
        Room(2, 2).ExitUp = 1;
        Wear(c.jewel);
        modmenuTX::ComposeAreaMapPage();
        EXPECT_EQ(Rooms(), c.rooms);
    }
}

// Where room (x, y) lands for several extents; a current room outside the
// extent is neither drawn nor marked; an extent at or past the grid's edge
// reads no room outside it.
TEST_F(AreaMap, ExtentsAndTheGridsEdge) {
    struct Case {
        int16_t maxX, maxY;
        int16_t x, y;  // the one visited room, also the current room
        std::vector<std::string> rooms;
    } cases[] = {
        {5, 5, 1, 1, {MapCell(0, 0, 0, 0, 103, 103, kGrey), Marker(103, 103)}},
        {5, 5, 5, 5, {MapCell(0, 0, 0, 0, 143, 143, kGrey), Marker(143, 143)}},
        {15, 1, 1, 1, {MapCell(0, 0, 0, 0, 53, 123, kGrey), Marker(53, 123)}},
        {5, 5, 0, 3, {}},
        {5, 5, 6, 1, {}},
        {16, 16, 16, 16, {MapCell(0, 0, 0, 0, 198, 198, kGrey), Marker(198, 198)}},
        {40, 2, 16, 1, {MapCell(0, 0, 0, 0, 78, 118, kGrey), Marker(78, 118)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxX << "x" << c.maxY << " room " << c.x << "," << c.y);
        modMAP::ResetMapState();
        modMAP::MapMaxX = c.maxX;
        modMAP::MapMaxY = c.maxY;
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        Room(c.x, c.y).Visited = 1;
        Room(c.x, c.y).ExitRight = 1;  // past the grid for the last rooms
        Room(c.x, c.y).ExitDown = 1;
        modmenuTX::ComposeAreaMapPage();
        EXPECT_EQ(Rooms(), c.rooms);
    }
}

}  // namespace
