// The magic forest's maze: the seed, each room's top and left side, the
// mirrored sides and the redraw of closed rooms, then the walk from (1, 1)
// that opens walls until every room is reached. Every draw comes from the
// game's one generator, in this order, so a seeded build repeats.
#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "platform/Basic.h"
#include "scenario/outer/dataMAP9.h"

namespace dataMAP9 {

namespace {

constexpr int16_t kFirst = 1, kLast = 8;  // the maze rooms, both ways
constexpr int16_t kFrameLast = 9;         // rows and columns 0 and 9 frame it
constexpr int16_t kRedraws = 20;

modMAP::RoomRecord& Room(int x, int y) { return modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)]; }

int16_t Draw(int n) { return static_cast<int16_t>(vb::Int(vb::Rnd() * static_cast<float>(n))); }

// A side of a room: its exit word, the neighbour's offset, and the
// neighbour's facing exit word.
struct Side {
    int16_t modMAP::RoomRecord::*exit;
    int dx, dy;
    int16_t modMAP::RoomRecord::*facing;
};
// In the order up, down, left, right.
constexpr std::array<Side, 4> kSides = {{
    {&modMAP::RoomRecord::ExitUp, 0, -1, &modMAP::RoomRecord::ExitDown},
    {&modMAP::RoomRecord::ExitDown, 0, 1, &modMAP::RoomRecord::ExitUp},
    {&modMAP::RoomRecord::ExitLeft, -1, 0, &modMAP::RoomRecord::ExitRight},
    {&modMAP::RoomRecord::ExitRight, 1, 0, &modMAP::RoomRecord::ExitLeft},
}};

bool Copied(int16_t code) { return code == kWallRedrawn || code == kWallBorder || code == kWallClosed; }

void CloseIfUndecided(int16_t& exit) {
    if (exit == kWallUndecided) exit = kWallClosed;
}
void OpenIfUndecided(int16_t& exit) {
    if (exit == kWallUndecided) exit = kWallOpen;
}

// The 20 redraws of a room whose four sides are closed: each drawn wall
// opens with one chance in three, into the neighbour too.
void RedrawClosedRoom(int x, int y) {
    modMAP::RoomRecord& room = Room(x, y);
    bool opened = false;
    int16_t tries = 0;
    do {
        for (const Side& s : kSides) {
            if (room.*s.exit != kWallClosed) continue;
            if (Draw(3) != 0) continue;
            room.*s.exit = kWallRedrawn;
            Room(x + s.dx, y + s.dy).*s.facing = kWallRedrawn;
            opened = true;
        }
        ++tries;
    } while (tries < kRedraws && !opened);
}

}  // namespace

void SeedMaze() {
    for (int y = 0; y <= kFrameLast; ++y)
        for (int x = 0; x <= kFrameLast; ++x) {
            modMAP::RoomRecord& room = Room(x, y);
            room.ExitLeft = kWallUndecided;
            room.ExitUp = kWallUndecided;
            room.ExitDown = Draw(2) == 0 ? kWallClosed : kWallUndecided;
            room.ExitRight = Draw(2) == 0 ? kWallClosed : kWallUndecided;
            room.Visited = kMarkBehindWall;
            room.ArenaLock = 0;
            if (y == 0 || y == kLast) room.ExitDown = kWallBorder;
            if (y == kFirst || y == kFrameLast) room.ExitUp = kWallBorder;
            if (x == 0 || x == kLast) room.ExitRight = kWallBorder;
            if (x == kFirst || x == kFrameLast) room.ExitLeft = kWallBorder;
        }
}

void SetRoomWalls(int16_t x, int16_t y) {
    modMAP::RoomRecord& room = Room(x, y);
    // the sides already decided below and on the right (the border of row
    // and column 9 while the maze is made in row order)
    if (Copied(Room(x, y + 1).ExitUp)) room.ExitDown = Room(x, y + 1).ExitUp;
    if (Copied(Room(x + 1, y).ExitLeft)) room.ExitRight = Room(x + 1, y).ExitLeft;
    // a wall marked on the upper or left neighbour
    for (int16_t code : {kWallBorder, kWallClosed, kWallRedrawn}) {
        if (Room(x, y - 1).ExitDown == code) room.ExitUp = code;
        if (Room(x - 1, y).ExitRight == code) room.ExitLeft = code;
    }
    if (y != kFirst) {
        const int16_t r = static_cast<int16_t>((y == 2 ? Draw(4) : Draw(3)) + 1);
        switch (r) {
            case 1:
                CloseIfUndecided(Room(x - 1, y).ExitUp);
                break;
            case 2:
                CloseIfUndecided(room.ExitLeft);
                break;
            case 3:
                CloseIfUndecided(room.ExitUp);
                break;
            case 4:  // row 2 only: the left side of the room above closes again
                if (Room(x, y - 1).ExitLeft == kWallOpen) Room(x, y - 1).ExitLeft = kWallClosed;
                break;
            default:
                break;
        }
    }
    OpenIfUndecided(room.ExitLeft);
    OpenIfUndecided(room.ExitUp);
}

void MakeForestMaze() {
    for (int16_t y = kFirst; y <= kLast; ++y)
        for (int16_t x = kFirst; x <= kLast; ++x) {
            if (Room(x, y).Visited == kMarkBehindWall) SetRoomWalls(x, y);
            Room(x, y).Visited = kMarkUnseen;
        }
    for (int y = kFirst; y <= kLast; ++y)
        for (int x = kFirst; x <= kLast; ++x) {
            modMAP::RoomRecord& room = Room(x, y);
            if (room.ExitUp == kWallOpen) room.ExitUp = kWallRedrawn;
            if (room.ExitLeft == kWallOpen) room.ExitLeft = kWallRedrawn;
            room.ExitDown = Room(x, y + 1).ExitUp;
            room.ExitRight = Room(x + 1, y).ExitLeft;
            if (room.ExitUp < 0 && room.ExitDown < 0 && room.ExitLeft < 0 && room.ExitRight < 0)
                RedrawClosedRoom(x, y);
        }
}

int16_t SpreadMazeReach() {
    const int cx = modMAP::BuildCursorX, cy = modMAP::BuildCursorY;
    const modMAP::RoomRecord& c = Room(cx, cy);
    for (const Side& s : kSides) {
        int16_t& mark = Room(cx + s.dx, cy + s.dy).Visited;
        if (c.*s.exit > 0 && mark <= kMarkUnseen) mark = kMarkReached;
    }
    for (const Side& s : kSides) {
        int16_t& mark = Room(cx + s.dx, cy + s.dy).Visited;
        if (c.*s.exit < 1 && mark <= kMarkUnseen) mark = kMarkBehindWall;
    }
    // below, right, above, left: the last one reached wins
    struct Offset {
        int dx, dy;
    };
    constexpr Offset kOrder[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    bool found = false;
    for (const Offset& o : kOrder)
        if (Room(cx + o.dx, cy + o.dy).Visited == kMarkReached) {
            modMAP::BuildCursorX = static_cast<int16_t>(cx + o.dx);
            modMAP::BuildCursorY = static_cast<int16_t>(cy + o.dy);
            found = true;
        }
    modMAP::BuildRoom().Visited = kMarkSpread;
    return found ? int16_t{1} : int16_t{0};
}

void OpenMazeWall() {
    // A room seen behind a wall was seen from a room spread from, across a
    // drawn wall, so the first pass opens one; the bound only keeps a broken
    // grid from holding the build forever.
    constexpr int kPassBound = 10000;
    for (int pass = 0; pass < kPassBound; ++pass) {
        int best = -1;  // below every draw
        int bx = 0, by = 0;
        for (int y = kFirst; y <= kLast; ++y)
            for (int x = kFirst; x <= kLast; ++x) {
                if (Room(x, y).Visited != kMarkBehindWall) continue;
                const int d = Draw(1000);
                if (d > best) {
                    best = d;
                    bx = x;
                    by = y;
                }
            }
        if (best < 0) return;  // nothing left behind a wall
        modMAP::RoomRecord& b = Room(bx, by);
        for (const Side& s : kSides) {
            modMAP::RoomRecord& n = Room(bx + s.dx, by + s.dy);
            if (b.*s.exit != kWallClosed || n.Visited != kMarkSpread) continue;
            b.*s.exit = kWallOpen;
            n.*s.facing = kWallOpen;
            modMAP::BuildCursorX = static_cast<int16_t>(bx);
            modMAP::BuildCursorY = static_cast<int16_t>(by);
            b.Visited = kMarkSpread;
            return;
        }
    }
}

int32_t CheckMazeReach() {
    for (int y = kFirst; y <= kLast; ++y)
        for (int x = kFirst; x <= kLast; ++x) Room(x, y).Visited = kMarkUnseen;
    modMAP::BuildCursorX = 1;
    modMAP::BuildCursorY = 1;
    Room(1, 1).Visited = kMarkSpread;
    // Each pass marks a room spread from, moves to a reached room or opens a
    // wall, and marks only grow: a few hundred passes at most. The bound only
    // keeps a broken grid from holding the build forever.
    constexpr int32_t kPassBound = 100000;
    int32_t passes = 0;
    while (passes < kPassBound) {
        ++passes;
        if (SpreadMazeReach() == 1) continue;
        bool frontier = false, unreached = false;
        for (int16_t y = kFirst; y <= kLast; ++y)
            for (int16_t x = kFirst; x <= kLast; ++x) {
                const int16_t mark = Room(x, y).Visited;
                if (mark == kMarkReached) {
                    frontier = true;
                    modMAP::BuildCursorX = x;
                    modMAP::BuildCursorY = y;
                }
                if (mark == kMarkBehindWall) unreached = true;
            }
        if (frontier) continue;
        if (!unreached) break;
        OpenMazeWall();
    }
    return passes;
}

}  // namespace dataMAP9
