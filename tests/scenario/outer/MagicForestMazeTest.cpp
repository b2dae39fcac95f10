// The magic forest's maze, step by step and whole: the seed's codes and
// marks; each room's top and left side by row and draw; the mirrored sides
// and the redraw of a closed room; the walk's marking and choosing, the wall
// it opens; and over thousands of seeded mazes and the two extremes of the
// generator, every room reached from (1, 1), each side mirrored, the border
// closed, the walk's passes bounded.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/outer/dataMAP9.h"
#include "scenario/outer/MagicForestSupport.h"

namespace {

using magicforest::CheckMaze;
using magicforest::MazeCheck;
using magicforest::Room;
using modMAP::RoomRecord;

class MagicForestMaze : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        vb::SetRndHook([this] { return Next(); });
    }
    void TearDown() override {
        vb::SetRndHook({});
        hensu::ResetGameState();
    }
    // Scripted draws first, then `rest`; counts every draw.
    float Next() {
        ++draws;
        if (!script.empty()) {
            const float r = script.front();
            script.pop_front();
            return r;
        }
        return rest ? rest() : 0.5f;
    }
    // Every exit undecided and every maze room marked unseen, so that
    // MakeForestMaze decides nothing on its own and a test lays the walls.
    static void Blank() {
        for (int x = 0; x <= 9; ++x)
            for (int y = 0; y <= 9; ++y) {
                RoomRecord& r = Room(x, y);
                r.ExitUp = r.ExitDown = r.ExitLeft = r.ExitRight = 0;
                r.Visited = (x >= 1 && x <= 8 && y >= 1 && y <= 8) ? 0 : -1;
            }
    }
    // Every top and left side of the maze open (code 1), the border closed.
    static void AllOpen() {
        Blank();
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                Room(x, y).ExitUp = y == 1 ? -1 : 1;
                Room(x, y).ExitLeft = x == 1 ? -1 : 1;
            }
        for (int x = 1; x <= 8; ++x) Room(x, 9).ExitUp = -1;
        for (int y = 1; y <= 8; ++y) Room(9, y).ExitLeft = -1;
    }

    std::deque<float> script;
    std::function<float()> rest;
    int draws = 0;
};

// ---- the seed ----

TEST_F(MagicForestMaze, SeedDrawsTheLowerAndRightWallsAndMakesTheBorderPermanent) {
    struct Case {
        float draw;  // every draw
        int x, y;
        int16_t up, down, left, right;
    };
    const Case cases[] = {
        {0.0f, 4, 4, 0, -2, 0, -2},  {0.6f, 4, 4, 0, 0, 0, 0},    {0.0f, 1, 1, -1, -2, -1, -2},
        {0.0f, 8, 8, 0, -1, 0, -1},  {0.6f, 8, 1, -1, 0, 0, -1},  {0.0f, 0, 0, 0, -1, 0, -1},
        {0.6f, 9, 9, -1, 0, -1, 0},  {0.0f, 0, 5, 0, -2, 0, -1},  {0.6f, 5, 0, 0, -1, 0, 0},
        {0.0f, 9, 4, 0, -2, -1, -2}, {0.0f, 4, 9, -1, -2, 0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " room (" << c.x << "," << c.y << ")");
        rest = [&c] { return c.draw; };
        draws = 0;
        Room(c.x, c.y).ArenaLock = 1;
        dataMAP9::SeedMaze();
        EXPECT_EQ(draws, 200) << "two per room of the frame and the maze";
        const RoomRecord& r = Room(c.x, c.y);
        EXPECT_EQ(r.ExitUp, c.up);
        EXPECT_EQ(r.ExitDown, c.down);
        EXPECT_EQ(r.ExitLeft, c.left);
        EXPECT_EQ(r.ExitRight, c.right);
        EXPECT_EQ(r.Visited, -1);
        EXPECT_EQ(r.ArenaLock, 0);
    }
    // the draws in order: down then right, room by room in row order
    script = {0.0f, 0.6f, 0.6f, 0.0f};
    rest = [] { return 0.6f; };
    dataMAP9::SeedMaze();
    EXPECT_EQ(Room(0, 0).ExitDown, -1) << "the border wins over the draw";
    EXPECT_EQ(Room(0, 0).ExitRight, -1);
    EXPECT_EQ(Room(1, 0).ExitRight, -2) << "room (1, 0)'s second draw";
}

// ---- a room's top and left side ----

// Room (4, y) with every neighbour undecided: the draw by row and what it
// closes; the room's own undecided sides open.
TEST_F(MagicForestMaze, SetRoomWallsDrawsByRowAndActsOnItsOutcome) {
    struct Case {
        int y;
        float draw;
        int draws;
        int16_t up, left, leftNeighbourUp, aboveLeft;
    };
    const Case cases[] = {
        {1, 0.0f, 0, 2, 2, 0, 2},      // row 1 draws nothing
        {2, 0.0f, 1, 2, 2, -2, 2},     // 1: the left neighbour's top, if undecided
        {2, 0.25f, 1, 2, -2, 0, 2},    // 2: its own left side
        {2, 0.5f, 1, -2, 2, 0, 2},     // 3: its own top
        {2, 0.75f, 1, 2, 2, 0, -2},    // 4: the left side of the room above, if open
        {2, 0.9999f, 1, 2, 2, 0, -2},
        {3, 0.0f, 1, 2, 2, -2, 2},
        {3, 0.34f, 1, 2, -2, 0, 2},
        {3, 0.67f, 1, -2, 2, 0, 2},    // draws of three in rows 3 to 8
        {8, 0.9999f, 1, -2, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.y << " draw " << c.draw);
        Blank();
        Room(4, c.y - 1).ExitLeft = 2;
        draws = 0;
        rest = [&c] { return c.draw; };
        dataMAP9::SetRoomWalls(4, static_cast<int16_t>(c.y));
        EXPECT_EQ(draws, c.draws);
        EXPECT_EQ(Room(4, c.y).ExitUp, c.up);
        EXPECT_EQ(Room(4, c.y).ExitLeft, c.left);
        EXPECT_EQ(Room(3, c.y).ExitUp, c.leftNeighbourUp);
        EXPECT_EQ(Room(4, c.y - 1).ExitLeft, c.y == 2 ? c.aboveLeft : 2);
    }
}

// What the neighbours already hold: the lower and right sides copied from
// rooms below and on the right, the upper and left from the rooms above and
// on the left (a closed wall, the border, a redrawn opening); a decided side
// is never opened by the last step.
TEST_F(MagicForestMaze, SetRoomWallsTakesTheNeighboursCodes) {
    struct Case {
        int16_t belowUp, rightLeft, aboveDown, leftRight;
        int16_t down, right, up, left;
    };
    const Case cases[] = {
        {1, -1, -2, 1, 1, -1, -2, 1},
        {-2, -2, -1, -1, -2, -2, -1, -1},
        {2, 2, 2, 2, 7, 7, 2, 2},  // 2 is not copied either way; undecided opens
        {0, 0, 0, 0, 7, 7, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.belowUp << " " << c.rightLeft << " " << c.aboveDown << " " << c.leftRight);
        Blank();
        Room(4, 4).ExitDown = Room(4, 4).ExitRight = 7;
        Room(4, 5).ExitUp = c.belowUp;
        Room(5, 4).ExitLeft = c.rightLeft;
        Room(4, 3).ExitDown = c.aboveDown;
        Room(3, 4).ExitRight = c.leftRight;
        rest = [] { return 0.0f; };  // 1: only the left neighbour's top
        dataMAP9::SetRoomWalls(4, 4);
        EXPECT_EQ(Room(4, 4).ExitDown, c.down);
        EXPECT_EQ(Room(4, 4).ExitRight, c.right);
        EXPECT_EQ(Room(4, 4).ExitUp, c.up);
        EXPECT_EQ(Room(4, 4).ExitLeft, c.left);
    }
}

// ---- the mirrored sides and the redraw ----

TEST_F(MagicForestMaze, MakeForestMazeMirrorsEverySideAndTurnsTheDefaultOpeningIntoOne) {
    Blank();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            Room(x, y).ExitUp = y == 1 ? -1 : ((x + y) % 3 == 0 ? -2 : 2);
            Room(x, y).ExitLeft = x == 1 ? -1 : ((x * y) % 4 == 0 ? -2 : 2);
        }
    for (int x = 1; x <= 8; ++x) Room(x, 9).ExitUp = -1;
    for (int y = 1; y <= 8; ++y) Room(9, y).ExitLeft = -1;
    rest = [] { return 0.9f; };
    dataMAP9::MakeForestMaze();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            EXPECT_NE(r.ExitUp, 2);
            EXPECT_NE(r.ExitLeft, 2);
            EXPECT_EQ(r.ExitDown > 0, Room(x, y + 1).ExitUp > 0);
            EXPECT_EQ(r.ExitRight > 0, Room(x + 1, y).ExitLeft > 0);
            EXPECT_EQ(r.Visited, 0);
        }
    EXPECT_EQ(Room(3, 3).ExitDown, 2) << "copied before (3, 4) turned its 2 into 1";
    EXPECT_EQ(Room(3, 4).ExitUp, 1);
}

// Room (4, 4) closed on all four sides: each pass draws once per drawn wall
// in the order up, down, left, right, a draw of 0 opening it into the
// neighbour; the passes end at the first opening or after 20.
TEST_F(MagicForestMaze, AClosedRoomIsRedrawnUpToTwentyTimes) {
    struct Case {
        std::vector<float> draws;
        int total;  // draws made
        int16_t up, down, left, right;
    };
    const float no = 0.5f, yes = 0.1f;
    std::vector<float> fruitless(80, no);
    std::vector<float> lateUp(76, no);
    lateUp.insert(lateUp.end(), {yes, no, yes, no});
    const Case cases[] = {
        {{yes, no, no, no}, 4, 1, -2, -2, -2},
        {{no, yes, yes, no}, 4, -2, 1, 1, -2},
        {{no, no, no, no, no, no, no, yes}, 8, -2, -2, -2, 1},
        {fruitless, 80, -2, -2, -2, -2},
        {lateUp, 80, 1, -2, 1, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draws made " << c.total);
        AllOpen();
        Room(4, 4).ExitUp = Room(4, 4).ExitLeft = Room(4, 5).ExitUp = Room(5, 4).ExitLeft = -2;
        script.assign(c.draws.begin(), c.draws.end());
        rest = [] { return 0.5f; };
        draws = 0;
        dataMAP9::MakeForestMaze();
        EXPECT_EQ(draws, c.total);
        const RoomRecord& r = Room(4, 4);
        EXPECT_EQ(r.ExitUp, c.up);
        EXPECT_EQ(r.ExitDown, c.down);
        EXPECT_EQ(r.ExitLeft, c.left);
        EXPECT_EQ(r.ExitRight, c.right);
        EXPECT_EQ(Room(4, 3).ExitDown, c.up) << "the neighbours face the same way";
        EXPECT_EQ(Room(4, 5).ExitUp, c.down);
        EXPECT_EQ(Room(3, 4).ExitRight, c.left);
        EXPECT_EQ(Room(5, 4).ExitLeft, c.right);
    }
    // the border is never drawn for: a corner room closed on its two inner
    // sides draws twice a pass
    AllOpen();
    Room(1, 2).ExitUp = Room(2, 1).ExitLeft = -2;
    rest = [] { return 0.5f; };
    draws = 0;
    dataMAP9::MakeForestMaze();
    EXPECT_EQ(draws, 40);
    dataMAP9::CheckMazeReach();
    EXPECT_EQ(Room(1, 1).Visited, 2) << "still reached in the end";
    EXPECT_TRUE(Room(1, 1).ExitDown == 2 || Room(1, 1).ExitRight == 2) << "by a wall the walk opened";
}

// ---- the walk ----

// The cursor room (4, 4) with its exits and its neighbours' marks (up,
// down, left, right): the neighbours' marks after one step, the cursor's
// room and the result.
TEST_F(MagicForestMaze, SpreadMazeReachMarksItsNeighboursAndMovesToTheLastReached) {
    struct Case {
        std::array<int16_t, 4> exits;  // up, down, left, right of (4, 4)
        std::array<int16_t, 4> marks;  // of the neighbours above, below, left, right
        int16_t ownMark;
        std::array<int16_t, 4> after;
        int cx, cy;
        int16_t found;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, {0, 0, 0, 0}, 2, {1, 1, 2, 1}, 3, 4, 1},        // left before above, right, below
        {{1, 1, -2, 1}, {0, 0, 0, 0}, 2, {2, 1, -1, 1}, 4, 3, 1},
        {{-2, 1, -2, 1}, {0, 0, 0, 0}, 2, {-1, 1, -1, 2}, 5, 4, 1},    // right over below
        {{-2, 2, -2, -2}, {0, 0, 0, 0}, 2, {-1, 2, -1, -1}, 4, 5, 1},
        {{-2, -2, -2, -2}, {0, -1, 2, 0}, 2, {-1, -1, 2, -1}, 4, 4, 0},
        {{-2, -2, -2, -2}, {1, 0, 0, 0}, 2, {2, -1, -1, -1}, 4, 3, 1},  // a reached room behind a wall is taken too
        {{-2, -2, 1, -2}, {1, 0, 0, 0}, 2, {1, -1, 2, -1}, 3, 4, 1},
        {{1, -2, -2, -2}, {-1, 0, 0, 0}, 1, {2, -1, -1, -1}, 4, 3, 1},  // seen behind a wall, reached now
        {{1, 1, 1, 1}, {2, 2, 2, 2}, 1, {2, 2, 2, 2}, 4, 4, 0},        // nothing new: the room is spread from
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "exits " << c.exits[0] << c.exits[1] << c.exits[2] << c.exits[3]
                                        << " marks " << c.marks[0] << c.marks[1] << c.marks[2] << c.marks[3]);
        Blank();
        RoomRecord& r = Room(4, 4);
        r.ExitUp = c.exits[0];
        r.ExitDown = c.exits[1];
        r.ExitLeft = c.exits[2];
        r.ExitRight = c.exits[3];
        r.Visited = c.ownMark;
        Room(4, 3).Visited = c.marks[0];
        Room(4, 5).Visited = c.marks[1];
        Room(3, 4).Visited = c.marks[2];
        Room(5, 4).Visited = c.marks[3];
        modMAP::BuildCursorX = 4;
        modMAP::BuildCursorY = 4;
        EXPECT_EQ(dataMAP9::SpreadMazeReach(), c.found);
        EXPECT_EQ((std::array<int16_t, 4>{Room(4, 3).Visited, Room(4, 5).Visited, Room(3, 4).Visited,
                                          Room(5, 4).Visited}),
                  c.after);
        EXPECT_EQ(modMAP::BuildCursorX, c.cx);
        EXPECT_EQ(modMAP::BuildCursorY, c.cy);
        EXPECT_EQ(Room(c.cx, c.cy).Visited, 2);
        if (c.found == 1) {
            EXPECT_EQ(r.Visited, c.ownMark) << "the room left keeps its mark";
        }
    }
}

// The rooms behind a wall each draw in row order; the highest draw is
// chosen, the first on a tie, a lone room with draw 0 too; its first drawn
// wall toward a room spread from opens, one a pass.
TEST_F(MagicForestMaze, OpenMazeWallOpensOneSideOfTheRoomOfTheHighestDraw) {
    struct Case {
        std::vector<float> draws;
        std::vector<std::pair<int, int>> behind;  // rooms marked -1, in row order
        int bx, by;
    };
    const Case cases[] = {
        {{0.0f}, {{5, 5}}, 5, 5},
        {{0.3f, 0.7f, 0.5f}, {{2, 2}, {5, 2}, {3, 6}}, 5, 2},
        {{0.7f, 0.7f}, {{6, 3}, {2, 7}}, 6, 3},
        {{0.7001f, 0.7011f}, {{6, 3}, {2, 7}}, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chosen (" << c.bx << "," << c.by << ")");
        AllOpen();
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) Room(x, y).Visited = 2;
        for (const auto& [x, y] : c.behind) {
            Room(x, y).Visited = -1;
            Room(x, y).ExitUp = Room(x, y - 1).ExitDown = -2;
            Room(x, y).ExitLeft = Room(x - 1, y).ExitRight = -2;
        }
        Room(c.bx, c.by - 1).Visited = 0;  // not toward a room spread from
        script.assign(c.draws.begin(), c.draws.end());
        draws = 0;
        dataMAP9::OpenMazeWall();
        EXPECT_EQ(draws, static_cast<int>(c.behind.size())) << "one draw per room behind a wall";
        EXPECT_EQ(modMAP::BuildCursorX, c.bx);
        EXPECT_EQ(modMAP::BuildCursorY, c.by);
        EXPECT_EQ(Room(c.bx, c.by).Visited, 2);
        EXPECT_EQ(Room(c.bx, c.by).ExitUp, -2) << "the room above is not spread from";
        EXPECT_EQ(Room(c.bx, c.by).ExitLeft, 2) << "the first side that may open";
        EXPECT_EQ(Room(c.bx - 1, c.by).ExitRight, 2);
    }
    // a pass that opens nothing is followed by another with new draws
    AllOpen();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) Room(x, y).Visited = 2;
    Room(3, 3).Visited = -1;  // open all round: nothing to open
    Room(6, 6).Visited = -1;
    Room(6, 6).ExitDown = Room(6, 7).ExitUp = -2;
    script = {0.9f, 0.1f, 0.2f, 0.8f};
    draws = 0;
    dataMAP9::OpenMazeWall();
    EXPECT_EQ(draws, 4);
    EXPECT_EQ(Room(6, 6).ExitDown, 2);
    EXPECT_EQ(Room(6, 7).ExitUp, 2);
    EXPECT_EQ(modMAP::BuildCursorX, 6);
}

// ---- whole mazes ----

TEST_F(MagicForestMaze, EverySeededMazeIsConnectedFromTheEntrance) {
    int most = 0, fewest = 1 << 30;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        std::mt19937 gen(seed);
        rest = [&gen] { return static_cast<float>(gen() >> 8) * 0x1.0p-24f; };
        dataMAP9::SeedMaze();
        dataMAP9::MakeForestMaze();
        const int passes = dataMAP9::CheckMazeReach();
        const MazeCheck m = CheckMaze();
        ASSERT_EQ(m.unreached, 0) << "seed " << seed;
        ASSERT_EQ(m.unmirrored, 0) << "seed " << seed;
        ASSERT_EQ(m.openBorder, 0) << "seed " << seed;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) ASSERT_EQ(Room(x, y).Visited, 2) << "seed " << seed;
        most = std::max(most, passes);
        fewest = std::min(fewest, passes);
    }
    // one pass per room spread from, per move to a reached room, per wall
    // opened: never more than three per room
    EXPECT_LE(most, 3 * 64 + 1);
    EXPECT_GE(fewest, 64);
    RecordProperty("most passes", most);
    RecordProperty("fewest passes", fewest);
}

TEST_F(MagicForestMaze, TheGeneratorsExtremesStillGiveAConnectedMaze) {
    for (float draw : {0.0f, 0x1.fffffep-1f}) {
        SCOPED_TRACE(draw);
        rest = [draw] { return draw; };
        dataMAP9::SeedMaze();
        dataMAP9::MakeForestMaze();
        const int passes = dataMAP9::CheckMazeReach();
        const MazeCheck m = CheckMaze();
        EXPECT_EQ(m.unreached, 0);
        EXPECT_EQ(m.unmirrored, 0);
        EXPECT_EQ(m.openBorder, 0);
        EXPECT_LE(passes, 3 * 64 + 1);
    }
    // every draw the highest: no drawn wall from the seed; row 2's draws of 4
    // close row 1's left sides, rows 3 to 8 close their tops; the walk opens
    // walls
    rest = [] { return 0x1.fffffep-1f; };
    dataMAP9::SeedMaze();
    dataMAP9::MakeForestMaze();
    EXPECT_EQ(Room(3, 1).ExitLeft, -2);
    EXPECT_EQ(Room(3, 2).ExitUp, 1);
    EXPECT_EQ(Room(3, 5).ExitUp, -2);
    EXPECT_EQ(Room(3, 5).ExitLeft, 1);
}

}  // namespace
