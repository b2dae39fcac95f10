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

using namespace ActorSlots;

bool MakeFolder() {
    static bool written = false;
    constexpr benchsupport::FolderPicture kPictures[] = {
        {"ZI-for5.vbg", 1024, 512, 0xFFC0A080u},
        {"SH-for3.vbn", 1024, 1024, 0x80907050u},
        {"cloud.vnn", 256, 256, 0x40F0F0F0u},
    };
    static const std::filesystem::path folder = benchsupport::OwnFolder("wasteland");
    return benchsupport::OpenMapFolder(folder, written, kPictures, {});
}

void NewGame() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    hensu::LeaderIndex = 1;
    hensu::ProgressCounters[1] = 6;
    ActorTable[1].State = 1;
    for (std::string& name : modMAP::LayerNames) name.clear();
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
        benchsupport::EnterRoomAt(2, 1);
        hensu::TalkMode = 0;
        state.ResumeTiming();
        benchsupport::EnterRoomAt(1, 1);
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_EnterTheWastelandsWayIn)->Unit(benchmark::kMillisecond);

}  // namespace
