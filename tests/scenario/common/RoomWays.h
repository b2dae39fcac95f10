// The four ways out of a room as the maps' tests walk them: the neighbour's
// offset, the exit taken and the neighbour's exit back; and the rooms
// reachable over exits of 1.
#pragma once

#include <queue>
#include <set>
#include <utility>

#include "field/modMAP.h"

namespace maptest {

struct Way {
    int dx, dy;
    int16_t modMAP::RoomRecord::*exit;
    int16_t modMAP::RoomRecord::*back;
};
inline constexpr Way kWays[] = {
    {0, -1, &modMAP::RoomRecord::ExitUp, &modMAP::RoomRecord::ExitDown},
    {0, 1, &modMAP::RoomRecord::ExitDown, &modMAP::RoomRecord::ExitUp},
    {-1, 0, &modMAP::RoomRecord::ExitLeft, &modMAP::RoomRecord::ExitRight},
    {1, 0, &modMAP::RoomRecord::ExitRight, &modMAP::RoomRecord::ExitLeft},
};

// The rooms of RoomGrid reached from (x, y) through exits of 1, itself too.
inline std::set<std::pair<int, int>> ReachableFrom(int x, int y) {
    std::set<std::pair<int, int>> seen = {{x, y}};
    std::queue<std::pair<int, int>> todo;
    todo.push({x, y});
    while (!todo.empty()) {
        auto [rx, ry] = todo.front();
        todo.pop();
        for (const Way& w : kWays)
            if (modMAP::RoomGrid[rx][ry].*w.exit == 1 && seen.insert({rx + w.dx, ry + w.dy}).second)
                todo.push({rx + w.dx, ry + w.dy});
    }
    return seen;
}

}  // namespace maptest
