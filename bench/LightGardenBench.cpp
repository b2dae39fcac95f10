// Building the light temple's garden (map 10, 48 rooms through the six
// templates and the statues), and entering its busiest room, (6, 2) (the
// walled lawn room with an arch, two statues and two pillars: four props,
// seven tiles, thirteen boxes, and its region's refill of three), from
// (6, 1) above it, whose pictures it shares. Headless, with pictures of the
// game's size in a folder of their own. A frame has 15 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"

namespace {

using namespace ActorSlots;

bool MakeFolder() {
    static bool written = false;
    constexpr benchsupport::FolderPicture kPictures[] = {
        {"ZI-sinO1.vbg", 1024, 512, 0xFF406090u},
        {"SU-sin01.vbg", 1024, 512, 0xC04070B0u},
        {"SH-sin1.vbn", 1024, 1024, 0xFF608040u},
        {"SH-sin12.vbn", 1024, 1024, 0x80608040u},
    };
    // the sheets of the room's region's kinds
    constexpr benchsupport::FolderPicture kSheets[] = {
        {"zgob1.vnn", 512, 128, 0xFFC08060u},
        {"zkob1.vnn", 512, 64, 0xFFC08060u},
    };
    static const std::filesystem::path folder = benchsupport::OwnFolder("light-garden");
    return benchsupport::OpenMapFolder(folder, written, kPictures, kSheets);
}

void NewGame() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    DATAWEPITEM::InitWeaponTable();
    hensu::LeaderIndex = 1;
    ActorTable[1].State = 1;
    modMAP::RoomX = 1;  // entered from the forest: the odd look
    modMAP::RoomY = 4;
    for (std::string& name : modMAP::LayerNames) name.clear();
}

using benchsupport::EnterRoomAt;

void BM_BuildLightGarden(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    for (auto _ : state) modMAP::BuildMapByNumber(10);
    hensu::ResetGameState();
}
BENCHMARK(BM_BuildLightGarden)->Unit(benchmark::kMicrosecond);

void BM_EnterTheLightGardensStatueRoom(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    modMAP::BuildMapByNumber(10);
    for (auto _ : state) {
        state.PauseTiming();
        EnterRoomAt(6, 1);
        modMAP::RoomGrid[6][2].EnemiesLeft = 3;
        state.ResumeTiming();
        EnterRoomAt(6, 2);
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_EnterTheLightGardensStatueRoom)->Unit(benchmark::kMillisecond);

}  // namespace
