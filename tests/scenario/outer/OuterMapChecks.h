// Checks every outer map's rooms share: a room's exits written as the rows
// of a map's exit table ("U2 D1 R1", a missing letter 0), the passages
// matched from both sides, and the rooms reachable from the way in.
#pragma once

#include <gtest/gtest.h>

#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "field/modMAP.h"

namespace outertest {

using modMAP::RoomRecord;

struct Way {
    char letter;
    int dx, dy;
    int16_t RoomRecord::*exit;
    int16_t RoomRecord::*back;
};
inline const Way kWays[] = {
    {'U', 0, -1, &RoomRecord::ExitUp, &RoomRecord::ExitDown},
    {'D', 0, 1, &RoomRecord::ExitDown, &RoomRecord::ExitUp},
    {'L', -1, 0, &RoomRecord::ExitLeft, &RoomRecord::ExitRight},
    {'R', 1, 0, &RoomRecord::ExitRight, &RoomRecord::ExitLeft},
};

// "U2 D1 R1": each open exit, its letter and value, in the order U D L R.
inline std::string Exits(const RoomRecord& r) {
    std::string out;
    for (const Way& w : kWays) {
        const int16_t e = r.*w.exit;
        if (e == 0) continue;
        if (!out.empty()) out += ' ';
        out += w.letter;
        out += std::to_string(e);
    }
    return out;
}

// Rows 1 to h of the built grid, each the exits of columns 1 to w.
inline std::vector<std::vector<std::string>> ExitTable(int w, int h) {
    std::vector<std::vector<std::string>> rows;
    for (int y = 1; y <= h; ++y) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int x = 1; x <= w; ++x) row.push_back(Exits(modMAP::RoomGrid[x][y]));
    }
    return rows;
}

// Every exit of 1 leads to a room of the extent whose opposite exit is 1;
// returns the number of passages (each counted once).
inline int MatchedPassages(int w, int h) {
    int passages = 0;
    for (int x = 1; x <= w; ++x)
        for (int y = 1; y <= h; ++y)
            for (const Way& w2 : kWays) {
                if (modMAP::RoomGrid[x][y].*w2.exit != 1) continue;
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ") " << w2.letter);
                const int nx = x + w2.dx, ny = y + w2.dy;
                EXPECT_TRUE(nx >= 1 && nx <= w && ny >= 1 && ny <= h);
                if (nx < 1 || nx > w || ny < 1 || ny > h) continue;
                EXPECT_EQ(modMAP::RoomGrid[nx][ny].*w2.back, 1);
                ++passages;
            }
    return passages / 2;
}

// The rooms reached from (x, y) through exits of 1.
inline std::set<std::pair<int, int>> Reachable(int x, int y) {
    std::set<std::pair<int, int>> seen = {{x, y}};
    std::queue<std::pair<int, int>> todo;
    todo.push({x, y});
    while (!todo.empty()) {
        auto [cx, cy] = todo.front();
        todo.pop();
        for (const Way& w : kWays)
            if (modMAP::RoomGrid[cx][cy].*w.exit == 1 && seen.insert({cx + w.dx, cy + w.dy}).second)
                todo.push({cx + w.dx, cy + w.dy});
    }
    return seen;
}

}  // namespace outertest
