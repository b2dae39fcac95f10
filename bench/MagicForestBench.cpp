// Building the magic forest (map 9), its maze drawn anew, under a sweep of
// seeds, with the slowest seed's build reported; and entering one of its
// boss rooms, the wyvern placed and its sheet read, from the room beside
// it. Headless, with pictures of the game's size in a folder of their own.
// A frame has 15 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"

namespace {

using namespace ActorSlots;

bool MakeFolder() {
    static bool written = false;
    constexpr benchsupport::FolderPicture kPictures[] = {
        {"ZI-for1.vbg", 1024, 512, 0xFF304060u},
        {"SH-for1.vbn", 1024, 512, 0x8040A040u},
        {"SH-for2.vbn", 1024, 512, 0x80308030u},
        {"cloud.vnn", 1024, 512, 0x80F0F0F0u},
    };
    // the boss's sheet, and the forest's monsters'
    constexpr benchsupport::FolderPicture kSheets[] = {
        {"zwyv1.vnn", 512, 128, 0xFFC08060u},
        {"zlos1.vnn", 512, 128, 0xFFC08060u},
        {"zseah1.vnn", 512, 64, 0xFFC08060u},
    };
    static const std::filesystem::path folder = benchsupport::OwnFolder("magic-forest");
    return benchsupport::OpenMapFolder(folder, written, kPictures, kSheets);
}

std::mt19937 generator;

void NewGame() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    hensu::LeaderIndex = 1;
    hensu::ProgressCounters[1] = 10;
    ActorTable[1].State = 1;
    for (std::string& name : modMAP::LayerNames) name.clear();
    vb::SetRndHook([] { return static_cast<float>(generator() >> 8) * 0x1.0p-24f; });
}

using benchsupport::EnterRoomAt;

// One build per iteration, each under the next seed.
void BM_BuildMagicForest(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    uint32_t seed = 0;
    for (auto _ : state) {
        generator.seed(++seed);
        modMAP::BuildMapByNumber(9);
    }
    vb::SetRndHook({});
    hensu::ResetGameState();
}
BENCHMARK(BM_BuildMagicForest)->Unit(benchmark::kMicrosecond);

// A sweep of 1000 seeds per iteration, each seed's build timed as the best
// of three (so that the shared machine's pauses are not taken for a slow
// maze): the slowest seed and its build.
void BM_BuildMagicForestSweep(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    double slowest = 0;
    uint32_t slowestSeed = 0;
    for (auto _ : state) {
        for (uint32_t seed = 1; seed <= 1000; ++seed) {
            double us = 1e12;
            for (int repeat = 0; repeat < 3; ++repeat) {
                generator.seed(seed);
                const auto start = std::chrono::steady_clock::now();
                modMAP::BuildMapByNumber(9);
                us = std::min(us, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                                      .count());
            }
            if (us > slowest) {
                slowest = us;
                slowestSeed = seed;
            }
        }
    }
    state.counters["slowest_build_us"] = slowest;
    state.counters["slowest_seed"] = slowestSeed;
    vb::SetRndHook({});
    hensu::ResetGameState();
}
BENCHMARK(BM_BuildMagicForestSweep)->Unit(benchmark::kMillisecond)->Iterations(1);

// Into the boss room (3, 3) from the room left of it, outside the timing.
void BM_EnterABossRoom(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    generator.seed(9);
    modMAP::BuildMapByNumber(9);
    for (auto _ : state) {
        state.PauseTiming();
        EnterRoomAt(2, 3);
        hensu::TalkMode = 0;
        state.ResumeTiming();
        EnterRoomAt(3, 3);
    }
    vb::SetRndHook({});
    hensu::ResetGameState();
}
BENCHMARK(BM_EnterABossRoom)->Unit(benchmark::kMillisecond);

}  // namespace
