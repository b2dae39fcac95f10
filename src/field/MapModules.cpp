/*
 * Maps a map number to the procedures that build and run that map. There are two sources: a fixed
 * table with one row per map, and an array of replacements indexed by map number, which starts
 * empty. FindMapModule asks the replacements first, then the table, and answers with an empty
 * module when neither knows the number. ReplaceMapModule and ClearMapModuleReplacements change
 * just the array, so the table stays the same for the whole run.
 */
#include "field/MapModules.h"

#include <array>
#include <vector>

#include "field/modMAP.h"

// Include each map module's header here.
#include "scenario/fire/dataMAP_HI.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/light/dataMAP_LI.h"
#include "scenario/light/dataMAP_LIH.h"
#include "scenario/outer/dataMAP2.h"
#include "scenario/outer/dataMAP3.h"
#include "scenario/outer/dataMAP4.h"
#include "scenario/outer/dataMAP5.h"
#include "scenario/outer/dataMAP6.h"
#include "scenario/outer/dataMAP7.h"
#include "scenario/outer/dataMAP8.h"
#include "scenario/outer/dataMAP9.h"
#include "scenario/outer/dataMAP10.h"
#include "scenario/outer/dataMAP11.h"
#include "scenario/temples/dataMAP_MI.h"
#include "scenario/demon/dataMAP_MA.h"
#include "scenario/temples/dataMAP_TI.h"
#include "scenario/temples/dataMAP_YA.h"
#include "scenario/wind/dataMAP_KA.h"

namespace modMAP {

namespace {

// One row per map number that a module builds: monsters, builder, event
// dispatcher, room-entry hook (nullptr where the module has none).
//     {1, {dataMAP1::SetMapMonsters, dataMAP1::BuildMap, dataMAP1::MapEvent, dataMAP1::RoomEnterHook}},
//     {24, {dataMAP_TI::SetMapMonsters, dataMAP_TI::BuildMap24, dataMAP_TI::MapEvent, dataMAP_TI::RoomEnterHook}},
const std::vector<MapModuleRow> kMapModules = {
    {1, {dataMAP1::SetMapMonsters, dataMAP1::BuildMap, dataMAP1::MapEvent, dataMAP1::RoomEnterHook}},
    {2, {dataMAP2::SetMapMonsters, dataMAP2::BuildMap, dataMAP2::MapEvent, nullptr}},  // its hook: map 5's
    {3, {dataMAP3::SetMapMonsters, dataMAP3::BuildMap, dataMAP3::MapEvent, dataMAP3::RoomEnterHook}},
    {4, {dataMAP4::SetMapMonsters, dataMAP4::BuildMap, dataMAP4::MapEvent, dataMAP4::RoomEnterHook}},
    {5, {dataMAP5::SetMapMonsters, dataMAP5::BuildMap, dataMAP5::MapEvent, dataMAP5::RoomEnterHook}},
    {6, {dataMAP6::SetMapMonsters, dataMAP6::BuildMap, dataMAP6::MapEvent, nullptr}},
    {7, {dataMAP7::SetMapMonsters, dataMAP7::BuildMap, dataMAP7::MapEvent, nullptr}},
    {8, {dataMAP8::SetMapMonsters, dataMAP8::BuildMap, dataMAP8::MapEvent, nullptr}},
    {9, {dataMAP9::SetMapMonsters, dataMAP9::BuildMap, dataMAP9::MapEvent, dataMAP9::RoomEnterHook}},
    {10, {dataMAP10::SetMapMonsters, dataMAP10::BuildMap, dataMAP10::MapEvent, nullptr}},
    {11, {dataMAP11::SetMapMonsters, dataMAP11::BuildMap, dataMAP11::MapEvent, nullptr}},
    {22, {dataMAP_HI::SetMapMonsters, dataMAP_HI::BuildMap, dataMAP_HI::MapEvent, dataMAP_HI::RoomEnterHook}},
    {23, {dataMAP_MI::SetMapMonsters, dataMAP_MI::BuildMap, dataMAP_MI::MapEvent, dataMAP_MI::RoomEnterHook}},
    {36, {dataMAP_MA::SetMapMonsters, dataMAP_MA::BuildMap, dataMAP_MA::MapEvent, dataMAP_MA::RoomEnterHook}},
    {24, {dataMAP_TI::SetMapMonsters, dataMAP_TI::BuildMap24, dataMAP_TI::MapEvent, dataMAP_TI::RoomEnterHook}},
    {25, {dataMAP_TI::SetMapMonsters, dataMAP_TI::BuildMap25, dataMAP_TI::MapEvent, dataMAP_TI::RoomEnterHook}},
    {26, {dataMAP_TI::SetMapMonsters, dataMAP_TI::BuildMap26, dataMAP_TI::MapEvent, dataMAP_TI::RoomEnterHook}},
    // The switchboard reaches map 27's dispatcher and hook on all six floors by the name's prefix.
    {27, {dataMAP_KA::SetMapMonsters, dataMAP_KA::BuildMap27, dataMAP_KA::MapEvent, dataMAP_KA::RoomEnterHook}},
    {28, {dataMAP_KA::SetMapMonsters, dataMAP_KA::BuildMap28, nullptr, nullptr}},
    {29, {dataMAP_KA::SetMapMonsters, dataMAP_KA::BuildMap29, nullptr, nullptr}},
    {30, {dataMAP_KA::SetMapMonsters, dataMAP_KA::BuildMap30, nullptr, nullptr}},
    {31, {dataMAP_KA::SetMapMonsters, dataMAP_KA::BuildMap31, nullptr, nullptr}},
    {32, {dataMAP_KA::SetMapMonsters, dataMAP_KA::BuildMap32, nullptr, nullptr}},
    {33, {dataMAP_YA::SetMapMonsters, dataMAP_YA::BuildMap, dataMAP_YA::MapEvent, dataMAP_YA::RoomEnterHook}},
    {34, {dataMAP_LI::SetMapMonsters, dataMAP_LI::BuildMap34, dataMAP_LI::MapEvent, dataMAP_LI::RoomEnterHook}},
    {35, {dataMAP_LI::SetMapMonsters, dataMAP_LI::BuildMap35, nullptr, nullptr}},
    {37, {dataMAP_LIH::SetMapMonsters, dataMAP_LIH::BuildMap, dataMAP_LIH::MapEvent, dataMAP_LIH::RoomEnterHook}},
};

// Indexed directly by map number. An entry whose four pointers are all null means that the map has
// no replacement.
std::array<MapModule, kMapNumberCount> replacements{};

}  // namespace

// A view of the table, not a copy; replacements do not show up in it.
std::span<const MapModuleRow> MapModuleRows() { return kMapModules; }

// The module is returned by value, so a copy that a caller keeps does not follow later
// replacements.
MapModule FindMapModule(int16_t n) {
    if (n >= 0 && n < kMapNumberCount) {
        const MapModule& r = replacements[n];
        // One set pointer is enough for the replacement to win, and it wins as a whole. If map 1
        // is replaced with just a BuildMap, its MapEvent comes back null although row 1 has one.
        if (r.SetMapMonsters || r.BuildMap || r.MapEvent || r.RoomEnterHook) return r;
    }
    // A linear scan, so the rows need no particular order; were a number listed twice, the first
    // row would win.
    for (const MapModuleRow& row : kMapModules)
        if (row.number == n) return row.module;
    // Null pointers throughout. Callers must test each pointer before the call, also for listed
    // maps: row 28 has no dispatcher and no hook.
    return {};
}

// A module with four null pointers takes the replacement away again, because FindMapModule then
// falls through to the row.
void ReplaceMapModule(int16_t n, MapModule module) {
    // A number outside the array is ignored without any report.
    if (n >= 0 && n < kMapNumberCount) replacements[n] = module;
}

void ClearMapModuleReplacements() { replacements.fill({}); }

}  // namespace modMAP
