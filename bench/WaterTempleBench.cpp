// Building the water temple (map 23, 82 rooms: the plan's walls, tiles and
// height boxes room by room), and entering a hall of enemy set 5, (5, 1),
// from (4, 1) whose pictures it shares: its refill of three from the set's
// nine kinds prepared (they come on the frames after). Headless, with pictures of the game's size in
// a folder of their own. A frame has 15 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

bool MakeFolder() {
    static const stdfs::path folder = benchsupport::OwnFolder("water-temple");
    static bool written = false;
    constexpr benchsupport::FolderPicture kPictures[] = {
        {"ZI-sinI5.vbg", 1024, 512, 0xFF406090u},
        {"SH-sin7.vbn", 1024, 512, 0xFF406090u},
    };
    return benchsupport::OpenMapFolder(folder, written, kPictures, {});
}

void NewGame() {
    benchsupport::StartMapGame();
    DATAWEPITEM::WeaponTable[17][2].Owned = 1;  // the staff: the entrance plays nothing
    hensu::ProgressCounters[6] = 1;
}

void BM_BuildWaterTemple(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    for (auto _ : state) modMAP::BuildMapByNumber(23);
    hensu::ResetGameState();
}
BENCHMARK(BM_BuildWaterTemple)->Unit(benchmark::kMicrosecond);

void BM_EnterAHallOfSetFive(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    modMAP::BuildMapByNumber(23);
    for (auto _ : state) {
        state.PauseTiming();
        benchsupport::EnterRoomAt(4, 1);
        modMAP::RoomGrid[5][1].EnemiesLeft = 3;
        state.ResumeTiming();
        benchsupport::EnterRoomAt(5, 1);
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_EnterAHallOfSetFive)->Unit(benchmark::kMillisecond);

}  // namespace
