// The block maze of the two floors as tables by room: the rows of a room and
// the boxes they become, doorways by the end exits, (6, 4) by the lights
// whose flags are exactly 1 with its music, the second floor's pedestal,
// cells at the grid's edges, the gap rows at each floor's ground, a room the
// table lacks keeping the rows before, and no row past the fifth.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/angouVOX.h"
#include "scenario/light/dataMAP_LI.h"
#include "scenario/outer/OuterMapFixture.h"

namespace {

using namespace ActorSlots;
using modMAP::HeightBoxRecord;
using modMAP::RoomRecord;
using outertest::H;

// The grid's rows 1 to 5, each "c1 c2 c3 c4 c5", joined by " / ".
std::string Rows() {
    // MazeGrid is indexed by column first and then row, while the text reads along a row, so the
    // inner loop runs over the first index.
    std::string s;
    for (int r = 1; r <= 5; ++r) {
        if (r > 1) s += " / ";
        for (int c = 1; c <= 5; ++c) s += (c > 1 ? " " : "") + std::to_string(dataMAP_LI::MazeGrid[c][r]);
    }
    return s;
}

class LightTempleMaze : public outertest::OuterMapTest {
protected:
    LightTempleMaze() : OuterMapTest(34) {}
    // The room (x, y) of map 34 or 35 as entering it prepares its ground:
    // its own end exits unless the case gives them.
    static RoomRecord& Prepare(int16_t map, int16_t x, int16_t y, int16_t up = -1, int16_t down = -1) {
        // The map is built again only when the other floor is current. Exits changed by an earlier
        // call therefore stay on their room for the rest of a test, and -1 means the exits as they
        // stand, which is as built only if no call has changed them.
        if (modMAP::MapName != (map == 34 ? "光神殿" : "光神殿2")) modMAP::BuildMapByNumber(map);
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        RoomRecord& room = modMAP::RoomGrid[x][y];
        // The exits must be in place before the grid is made, because rows 1 and 5 are opened or
        // closed by them.
        if (up >= 0) room.ExitUp = up;
        if (down >= 0) room.ExitDown = down;
        if (map == 34) dataMAP_LI::BuildLightTempleGrid();
        else dataMAP_LI::BuildLightTempleGrid2();
        // Turns the finished boxes into heights, so that H() asked after Prepare speaks for this
        // room.
        Heights(room);
        return room;
    }
    // Map 34 built, the build cursor at room (2, 2).
    static void AtCursor() {
        // For tests that call WriteMazeRow and AddBlockBox directly: both work at the build cursor
        // and not at the current room.
        modMAP::BuildMapByNumber(34);
        modMAP::BuildCursorX = 2;
        modMAP::BuildCursorY = 2;
    }
    static void Lights(int16_t blue, int16_t red, int16_t green) {
        hensu::StoryFlags[121] = blue;
        hensu::StoryFlags[122] = red;
        hensu::StoryFlags[123] = green;
    }
};

// The box count includes the ground's own box and, in the pedestal's room, the pedestal.
struct RoomCase {
    const char* name;
    int16_t map, x, y, up, down;
    const char* rows;
    int boxes;
};
// The first case has 25 cells, 7 of them at the ground's code 0, so 18 cells and the ground make
// 19 boxes. An end exit opens the middle cell of row 1 or row 5 only when it is exactly 1; 2
// leaves the wall.
const RoomCase kRoomCases[] = {
    {"first floor (1,1), a door at the front", 34, 1, 1, 0, 1,
     "5 5 5 5 5 / 5 1 0 0 0 / 5 0 0 1 1 / 5 1 0 1 1 / 5 5 0 5 5", 19},
    {"both end exits of 2 stay walls", 34, 1, 1, 2, 2, "5 5 5 5 5 / 5 1 0 0 0 / 5 0 0 1 1 / 5 1 0 1 1 / 5 5 5 5 5",
     20},
    {"both doors open", 34, 1, 1, 1, 1, "5 5 0 5 5 / 5 1 0 0 0 / 5 0 0 1 1 / 5 1 0 1 1 / 5 5 0 5 5", 18},
    {"first floor (4,2) as built", 34, 4, 2, -1, -1, "5 5 5 5 5 / 5 0 0 0 0 / 5 3 2 1 1 / 5 0 0 0 0 / 5 5 5 5 5", 18},
    {"first floor (9,7), the table's last", 34, 9, 7, 0, 0,
     "5 5 5 5 5 / 0 0 0 0 5 / 0 0 1 2 5 / 1 0 0 0 5 / 5 5 5 5 5", 17},
    {"second floor (7,4)", 35, 7, 4, -1, -1, "5 5 5 5 5 / 5 -5 -5 -5 5 / -5 -5 -1 4 0 / 5 -5 -5 -5 5 / 5 5 5 5 5",
     18},
    {"second floor (8,4): floor and platforms get boxes at 0", 35, 8, 4, 0, 0,
     "5 5 5 5 5 / 5 -5 -5 -5 5 / 0 4 -5 4 0 / 5 -5 -5 -5 5 / 5 5 5 5 5", 19},
    {"second floor (9,4) with its pedestal", 35, 9, 4, 0, 0,
     "5 5 5 5 5 / 5 -5 -5 -5 5 / 0 4 4 -5 5 / 5 -5 -5 -5 5 / 5 5 5 5 5", 20},
};

TEST_F(LightTempleMaze, RoomsRowsAndBoxes) {
    for (const RoomCase& c : kRoomCases) {
        SCOPED_TRACE(c.name);
        const RoomRecord& room = Prepare(c.map, c.x, c.y, c.up, c.down);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(room.HeightBoxes, c.boxes);
        // The floors differ in what needs no box: code 0 on the first, code -5, the deep pit at
        // -800, on the second. Upstairs the walkable cells at 0 therefore do get boxes.
        const int16_t ground = c.map == 34 ? 0 : -800;
        EXPECT_EQ(room.HeightBox[1], (HeightBoxRecord{0, 0, 104, 48, ground})) << "the floor's ground first";
        // Every cell off the ground has its box, in reading order.
        int n = 2;
        for (int r = 1; r <= 5; ++r)
            for (int cl = 1; cl <= 5; ++cl) {
                const int16_t h = dataMAP_LI::MazeCodeHeight(dataMAP_LI::MazeGrid[cl][r]);
                if (h == ground) continue;
                const dataMAP_LI::MazeCell cell = dataMAP_LI::MazeCellBox(cl, r);
                EXPECT_EQ(room.HeightBox[n], (HeightBoxRecord{cell.x0, cell.y0, cell.x1, cell.y1, h}))
                    << "cell (" << cl << "," << r << ")";
                ++n;
            }
        const bool pedestal = c.map == 35 && c.x == 9 && c.y == 4;
        // After the loop n is one past the last cell's box, so it equals the total plus 1 once the
        // pedestal's box is added.
        EXPECT_EQ(n + (pedestal ? 1 : 0), c.boxes + 1);
    }
}

TEST_F(LightTempleMaze, BoxesThatTellTheRooms) {
    // The high block of (4,2), second from the left in row 3, climbs to the
    // second floor.
    Prepare(34, 4, 2);
    // Box 9 comes from counting in reading order: the ground is 1, row 1 takes 2 to 6, row 2 has
    // only its wall as 7, and row 3 begins with the wall as 8. Code 3 stands 210 high.
    EXPECT_EQ(modMAP::RoomGrid[4][2].HeightBox[9], (HeightBoxRecord{9, 22, 37, 31, 210}));
    EXPECT_EQ(H(20, 25), 210);
    // The shallow pit of (7,4) upstairs lies 90 below the floor.
    const RoomRecord& upstairs = Prepare(35, 7, 4);
    int shallow = 0;
    for (int i = 1; i <= upstairs.HeightBoxes; ++i)
        if (upstairs.HeightBox[i].BoxHeight == -90) ++shallow;
    EXPECT_EQ(shallow, 1);
    EXPECT_EQ(H(50, 25), -90);
}

TEST_F(LightTempleMaze, PedestalIsTheLastBoxAndSlotThirteen) {
    const RoomRecord& room = Prepare(35, 9, 4, 0, 0);
    EXPECT_EQ(room.HeightBox[room.HeightBoxes], (HeightBoxRecord{40, 23, 62, 35, 1000}));
    EXPECT_EQ(H(50, 32), 1000) << "over the gap row into the back of row 4";
    EXPECT_EQ(room.PropLayer[3], 4);
    EXPECT_EQ(room.PropLeft[3], 330);
    EXPECT_EQ(room.PropTop[3], 340);
    EXPECT_EQ(room.PropRight[3], 530);
    EXPECT_EQ(room.PropBottom[3], 512);
    EXPECT_EQ(room.PropDrawY[3], 143);
    EXPECT_EQ(ActorTable[13].State, 4);
    EXPECT_EQ(ActorX[13], 420.0f);
    EXPECT_EQ(ActorY[13], 213.0f);
    EXPECT_EQ(ActorJumpOffset[13], 0.0f);
    // The move fields of slot 13 hold no movement here. They repeat the prop's left, top, right
    // and bottom: 330, 340, 530 and 512.
    EXPECT_EQ(MoveTargetX[13], 330.0f);
    EXPECT_EQ(MoveTargetY[13], 340.0f);
    EXPECT_EQ(MoveSpeedX[13], 530.0f);
    EXPECT_EQ(MoveSpeedY[13], 512.0f);
    // No other room of either floor has it.
    ActorTable[13].State = 0;
    // One room shares the floor and the other shares the coordinates (9, 4). State was set to 0
    // just before, so either of them placing the pedestal would show.
    Prepare(35, 8, 4);
    Prepare(34, 9, 4);
    EXPECT_EQ(ActorTable[13].State, 0);
}

struct LightsCase {
    int16_t blue, red, green;
    const char* rows;
    bool open;
};
// The number of flags equal to 1 decides the room. None or one leaves columns 4 and 5 walled, two
// open column 4, and three also open the doorway in row 3. So 1 2 1 counts as two and 2 2 2 as
// none, unlike the dispatcher, which adds the flags up.
const LightsCase kLightsCases[] = {
    {0, 0, 0, "5 5 5 5 5 / 0 0 0 5 5 / 0 0 1 5 5 / 0 0 0 5 5 / 5 5 5 5 5", false},
    {1, 0, 0, "5 5 5 5 5 / 0 0 0 5 5 / 0 0 1 5 5 / 0 0 0 5 5 / 5 5 5 5 5", false},
    {1, 2, 1, "5 5 5 5 5 / 0 0 0 0 5 / 0 0 1 0 5 / 0 0 0 0 5 / 5 5 5 5 5", false},
    {2, 2, 2, "5 5 5 5 5 / 0 0 0 5 5 / 0 0 1 5 5 / 0 0 0 5 5 / 5 5 5 5 5", false},
    {1, 1, 1, "5 5 5 5 5 / 0 0 0 0 5 / 0 0 1 0 0 / 0 0 0 0 5 / 5 5 5 5 5", true},
};

TEST_F(LightTempleMaze, LightsRoomCountsFlagsExactlyOne) {
    for (const LightsCase& c : kLightsCases) {
        SCOPED_TRACE(testing::Message() << c.blue << c.red << c.green);
        // Each case starts from a newly built map with its music playing, so that neither the Bgm
        // nor the silence of the case before carries over.
        modMAP::BuildMapByNumber(34);
        angouVOX::ResetMusicState();
        angouVOX::PlayMusic("sinLI");
        Lights(c.blue, c.red, c.green);
        const RoomRecord& room = Prepare(34, 6, 4, 0, 0);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(H(100, 25), c.open ? 0 : 800) << "row 3's right side";
        EXPECT_EQ(angouVOX::CurrentMusic, c.open ? "sinLI" : "se-non");
        if (c.open) {
            EXPECT_EQ(room.Bgm, "sinLI");
        }
    }
}

TEST_F(LightTempleMaze, CellsAtTheGridsEdges) {
    struct Edge {
        int c, r;
        // The values below are in the order x0, x1, y0, y1, while a HeightBoxRecord takes x0, y0,
        // x1, y1.
        dataMAP_LI::MazeCell cell;
    };
    // The outer columns are 9 wide and the inner ones 29, and they touch. Row r begins at 11 * (r
    // - 1) and is 10 deep, which leaves one grid row free before the next: row 3 is 22 to 31 and
    // row 4 starts at 33. Row 5 is cut short at the grid's edge, 48.
    const Edge kEdges[] = {
        {1, 1, {0, 8, 0, 9}},   {5, 1, {96, 104, 0, 9}}, {3, 3, {38, 66, 22, 31}},
        {1, 5, {0, 8, 44, 48}}, {5, 5, {96, 104, 44, 48}}, {4, 4, {67, 95, 33, 42}},
    };
    for (const Edge& e : kEdges) {
        const dataMAP_LI::MazeCell got = dataMAP_LI::MazeCellBox(e.c, e.r);
        EXPECT_EQ(std::to_string(got.x0) + " " + std::to_string(got.x1) + " " + std::to_string(got.y0) + " " +
                      std::to_string(got.y1),
                  std::to_string(e.cell.x0) + " " + std::to_string(e.cell.x1) + " " + std::to_string(e.cell.y0) +
                      " " + std::to_string(e.cell.y1))
            << "(" << e.c << "," << e.r << ")";
    }
    // The walls of (1,1) reach the grid's corners.
    Prepare(34, 1, 1, 0, 0);
    EXPECT_EQ(H(0, 0), 800);
    EXPECT_EQ(H(104, 48), 800);
}

TEST_F(LightTempleMaze, GapRowsKeepEachFloorsGround) {
    Prepare(35, 8, 4, 0, 0);
    for (int gap : {10, 21, 32, 43}) EXPECT_EQ(H(5, gap), -800) << gap;
    EXPECT_EQ(H(5, 25), 0) << "the landing itself";
    EXPECT_EQ(H(50, 25), -800) << "a pit gets no box";
    Prepare(34, 1, 1, 0, 0);
    // This holds between walls too: the first column of (1, 1) is wall at 800 in all five rows,
    // yet the grid rows between them stay at 0.
    for (int gap : {10, 21, 32, 43}) EXPECT_EQ(H(5, gap), 0) << gap;
}

TEST_F(LightTempleMaze, RoomTheTableLacksKeepsTheRowsBefore) {
    Prepare(35, 8, 4);
    const std::string before = Rows();
    // Room (1, 4) upstairs has no rows of its own, so the 19 boxes are those of (8, 4). Its end
    // exits are given as 0 to match that room's, since an open end would change row 1 or 5.
    const RoomRecord& room = Prepare(35, 1, 4, 0, 0);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(room.HeightBoxes, 19);
}

TEST_F(LightTempleMaze, RowsRestartForANewCursorAndStopAtTheFifth) {
    AtCursor();
    // The index is set to 4 so that a write that merely went on would reach 5. Getting 2 shows the
    // restart at the first row after the back wall.
    dataMAP_LI::MazeRowIndex = 4;
    dataMAP_LI::WriteMazeRow(1, 1, 1, 1, 1);
    EXPECT_EQ(dataMAP_LI::MazeRowIndex, 2) << "a new cursor starts at row 2";
    dataMAP_LI::WriteMazeRow(2, 2, 2, 2, 2);
    dataMAP_LI::WriteMazeRow(3, 3, 3, 3, 3);
    dataMAP_LI::WriteMazeRow(4, 4, 4, 4, 4);
    // Capturing begins only now, so the message must come from the refused write. The three writes
    // before it filled rows 3 to 5, and row 5 keeps its 4.
    testing::internal::CaptureStderr();
    dataMAP_LI::WriteMazeRow(6, 6, 6, 6, 6);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(dataMAP_LI::MazeRowIndex, 5);
    EXPECT_EQ(dataMAP_LI::MazeGrid[1][5], 4);
}

TEST_F(LightTempleMaze, BoxesPastTheTwentyFifthAreLeftOutAndNamed) {
    AtCursor();
    // The counter is the number of the next box: at 25 one more still fits and becomes the last,
    // and the call after it is refused.
    dataMAP_LI::MazeBoxCount = 25;
    dataMAP_LI::AddBlockBox(1, 2, 3, 4, 50);
    EXPECT_EQ(modMAP::RoomGrid[2][2].HeightBoxes, 25);
    testing::internal::CaptureStderr();
    dataMAP_LI::AddBlockBox(1, 2, 3, 4, 50);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("height boxes"), std::string::npos);
    EXPECT_EQ(modMAP::RoomGrid[2][2].HeightBoxes, 25);
}

}  // namespace
