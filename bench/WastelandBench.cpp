// Building the wasteland (map 8): a hundred rooms from its exit grid, each
// with its walls and corner pillars worked out from its own and its
// neighbours' exits, and its decorations; and entering its most decorated
// room, the way in (1, 1) with its five rocks, walls and pillars and the
// record book's spot, from (2, 1) whose pictures it shares, in chapter 6
// (no turn-back). Headless, with pictures of the game's size in a folder of
// their own. A frame has 15 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

bool MakeFolder() {
    static const stdfs::path folder = stdfs::temp_directory_path() / "temples-bench-wasteland";
    static bool ready = [] {
        if (!benchsupport::OpenBenchDevice()) return false;
        const benchsupport::RoomPicture pictures[] = {
            {"ZI-for5.vbg", 0xFFC0A080u, 1024, 512},
            {"SH-for3.vbn", 0x80907050u, 1024, 1024},
            {"cloud.vnn", 0x40F0F0F0u, 256, 256},
        };
        return benchsupport::MakeRoomPictureFolder(folder, pictures);
    }();
    if (!ready) return false;
    benchsupport::UseRoomFolder(folder);
    return true;
}

void NewGame() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    hensu::LeaderIndex = 1;
    hensu::ProgressCounters[1] = 6;
    ActorTable[1].State = 1;
    for (std::string& name : modMAP::LayerNames) name.clear();
}

void EnterAt(int x, int y) {
    modMAP::RoomX = static_cast<int16_t>(x);
    modMAP::RoomY = static_cast<int16_t>(y);
    ActorX[1] = 300;
    ActorY[1] = 360;
    modMAP::EnterRoom();
}

void BM_BuildWasteland(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    for (auto _ : state) modMAP::BuildMapByNumber(8);
    hensu::ResetGameState();
}
BENCHMARK(BM_BuildWasteland)->Unit(benchmark::kMicrosecond);

void BM_EnterTheWastelandsWayIn(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    modMAP::BuildMapByNumber(8);
    for (auto _ : state) {
        state.PauseTiming();
        EnterAt(2, 1);
        hensu::TalkMode = 0;
        state.ResumeTiming();
        EnterAt(1, 1);
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_EnterTheWastelandsWayIn)->Unit(benchmark::kMillisecond);

}  // namespace
