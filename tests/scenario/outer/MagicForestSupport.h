// What the magic forest's tests share: a room of the grid, and a search of
// the maze from the entrance room (1, 1).
#pragma once

#include <array>
#include <queue>
#include <utility>

#include "field/modMAP.h"
#include "scenario/common/RoomWays.h"

namespace magicforest {

inline modMAP::RoomRecord& Room(int x, int y) {
    return modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

struct MazeCheck {
    int unreached = 0;   // maze rooms not reached from (1, 1)
    int unmirrored = 0;  // sides open on one side of the wall only
    int openBorder = 0;  // sides of the maze open toward its frame
};

// Rooms 1 to 8 by 1 to 8 reached from (1, 1) through open sides (`open`
// tells an open exit word), sides that differ from their neighbour's, and
// open sides toward the frame.
template <typename Open>
MazeCheck CheckMaze(Open open) {
    MazeCheck m;
    std::array<std::array<bool, 10>, 10> seen{};
    std::queue<std::pair<int, int>> q;
    q.push({1, 1});
    seen[1][1] = true;
    while (!q.empty()) {
        auto [x, y] = q.front();
        q.pop();
        for (const maptest::Way& w : maptest::kWays) {
            const int nx = x + w.dx, ny = y + w.dy;
            if (!open(Room(x, y).*w.exit) || nx < 1 || nx > 8 || ny < 1 || ny > 8 || seen[nx][ny]) continue;
            seen[nx][ny] = true;
            q.push({nx, ny});
        }
    }
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const modMAP::RoomRecord& r = Room(x, y);
            if (!seen[x][y]) ++m.unreached;
            if (open(r.ExitDown) != open(Room(x, y + 1).ExitUp)) ++m.unmirrored;
            if (open(r.ExitRight) != open(Room(x + 1, y).ExitLeft)) ++m.unmirrored;
            if ((y == 1 && open(r.ExitUp)) || (y == 8 && open(r.ExitDown)) || (x == 1 && open(r.ExitLeft)) ||
                (x == 8 && open(r.ExitRight)))
                ++m.openBorder;
        }
    return m;
}

// While the maze is drawn, any code above 0 is open.
inline MazeCheck CheckMaze() {
    return CheckMaze([](int16_t code) { return code > 0; });
}

}  // namespace magicforest
