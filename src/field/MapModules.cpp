#include "field/MapModules.h"

#include <array>
#include <vector>

#include "field/modMAP.h"

// Include each map module's header here.
#include "scenario/home/dataMAP1.h"
#include "scenario/outer/dataMAP3.h"
#include "scenario/outer/dataMAP4.h"
#include "scenario/outer/dataMAP9.h"
#include "scenario/temples/dataMAP_MI.h"

namespace modMAP {

namespace {

// One row per map number that a module builds: monsters, builder, event
// dispatcher, room-entry hook (nullptr where the module has none).
//     {1, {dataMAP1::SetMapMonsters, dataMAP1::BuildMap, dataMAP1::MapEvent, dataMAP1::RoomEnterHook}},
//     {24, {dataMAP_TI::SetMapMonsters, dataMAP_TI::BuildMap24, dataMAP_TI::MapEvent, dataMAP_TI::RoomEnterHook}},
const std::vector<MapModuleRow> kMapModules = {
    {1, {dataMAP1::SetMapMonsters, dataMAP1::BuildMap, dataMAP1::MapEvent, dataMAP1::RoomEnterHook}},
    {3, {dataMAP3::SetMapMonsters, dataMAP3::BuildMap, dataMAP3::MapEvent, dataMAP3::RoomEnterHook}},
    {4, {dataMAP4::SetMapMonsters, dataMAP4::BuildMap, dataMAP4::MapEvent, dataMAP4::RoomEnterHook}},
    {9, {dataMAP9::SetMapMonsters, dataMAP9::BuildMap, dataMAP9::MapEvent, dataMAP9::RoomEnterHook}},
    {23, {dataMAP_MI::SetMapMonsters, dataMAP_MI::BuildMap, dataMAP_MI::MapEvent, dataMAP_MI::RoomEnterHook}},
};

std::array<MapModule, kMapNumberCount> replacements{};

}  // namespace

std::span<const MapModuleRow> MapModuleRows() { return kMapModules; }

MapModule FindMapModule(int16_t n) {
    if (n >= 0 && n < kMapNumberCount) {
        const MapModule& r = replacements[n];
        if (r.SetMapMonsters || r.BuildMap || r.MapEvent || r.RoomEnterHook) return r;
    }
    for (const MapModuleRow& row : kMapModules)
        if (row.number == n) return row.module;
    return {};
}

void ReplaceMapModule(int16_t n, MapModule module) {
    if (n >= 0 && n < kMapNumberCount) replacements[n] = module;
}

void ClearMapModuleReplacements() { replacements.fill({}); }

}  // namespace modMAP
