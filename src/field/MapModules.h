// The map modules: one row per map number, with the module's monster-table
// procedure, the builder of that map, its event dispatcher and its room-entry
// hook. The map table (modMAP) calls the builders of the map it builds; the
// event switchboard (modMAP_Events.cpp) calls the dispatchers and hooks by the
// map number that its rows name. A map whose module is not listed builds
// nothing, and its events and hooks are skipped.
//
// Adding a module: include its header in MapModules.cpp and add one row per
// map it builds (see docs/architecture.md, "Adding a map module").
#pragma once

#include <cstdint>
#include <span>

namespace modMAP {

struct MapModule {
    void (*SetMapMonsters)() = nullptr;     // fills the map's MonsterTypes
    void (*BuildMap)() = nullptr;           // fills RoomGrid, MapName, the extent and MapLevel
    void (*MapEvent)(int16_t&) = nullptr;   // queues a scene for the trigger, or sets EventResult -1
    void (*RoomEnterHook)() = nullptr;      // adjusts the current room on every entry
};

struct MapModuleRow {
    int16_t number;
    MapModule module;
};

// The modules of the game, in map-number order.
std::span<const MapModuleRow> MapModuleRows();

// The module of map n: a replacement set by tests, else its row; every
// procedure empty when there is none.
MapModule FindMapModule(int16_t n);

// Tests: map n (0 to 37) is built by another module until the replacements
// are cleared.
void ReplaceMapModule(int16_t n, MapModule module);
void ClearMapModuleReplacements();

}  // namespace modMAP
