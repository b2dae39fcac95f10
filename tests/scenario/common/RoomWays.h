// The four ways out of a room as the maps' tests walk them: the neighbour's
// offset, the exit taken and the neighbour's exit back; the rooms reachable
// over exits of 1; and neighbouring maps as one-room stand-ins.
#pragma once

#include <initializer_list>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "field/MapModules.h"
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

// A neighbouring map as a one-room stand-in for the ways between maps: its
// name and extent as its row in the map table gives them, and in room (x, y)
// the fields the test names (its exits, its water). The module of map Map
// is replaced until the test clears the replacements.
struct StandInField {
    int16_t modMAP::RoomRecord::*field;
    int16_t value;
};
template <int16_t Map>
struct StandInMap {
    static inline int16_t x = 0, y = 0;
    static inline std::vector<StandInField> fields;
    static void Monsters() {}
    static void Build() {
        if (const modMAP::MapTableRow* row = modMAP::FindMapRow(Map)) {
            modMAP::MapName = row->name;
            modMAP::MapMaxX = row->maxX;
            modMAP::MapMaxY = row->maxY;
        }
        for (const StandInField& f : fields) modMAP::RoomGrid[x][y].*f.field = f.value;
    }
};
template <int16_t Map>
void StandIn(int16_t x, int16_t y, std::initializer_list<StandInField> fields) {
    StandInMap<Map>::x = x;
    StandInMap<Map>::y = y;
    StandInMap<Map>::fields = fields;
    modMAP::ReplaceMapModule(Map, {StandInMap<Map>::Monsters, StandInMap<Map>::Build, nullptr, nullptr});
}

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
