// The map modules that build the maps: one row per map number, with the
// module's monster-table procedure and the builder of that map. The map
// table (modMAP) calls the row of the map it builds; a map whose module is
// not listed builds nothing.
//
// Adding a module: include its header in MapModules.cpp and add one row per
// map it builds (see docs/architecture.md, "Adding a map module").
#pragma once

#include <cstdint>
#include <span>

namespace modMAP {

struct MapModule {
    void (*SetMapMonsters)() = nullptr;  // fills the map's MonsterTypes
    void (*BuildMap)() = nullptr;        // fills RoomGrid, MapName, the extent and MapLevel
};

struct MapModuleRow {
    int16_t number;
    MapModule module;
};

// The modules of the game, in map-number order.
std::span<const MapModuleRow> MapModuleRows();

// The module that builds map n: a replacement set by tests, else its row;
// both procedures empty when there is none.
MapModule FindMapModule(int16_t n);

// Tests: map n (0 to 37) is built by another module until the replacements
// are cleared.
void ReplaceMapModule(int16_t n, MapModule module);
void ClearMapModuleReplacements();

}  // namespace modMAP
