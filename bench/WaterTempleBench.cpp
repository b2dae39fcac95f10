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
    static bool ready = [] {
        if (!benchsupport::OpenBenchDevice()) return false;
        const stdfs::path pictures = folder / "bcag" / "cgc";
        if (!gamefs::MakeDirs(pictures)) return false;
        if (!gamefs::MakeDirs(folder / "SAVE" / "MAP" / "dat-1")) return false;
        for (const char* name : {"ZI-sinI5.vbg", "SH-sin7.vbn"}) {
            std::vector<uint32_t> px(1024 * 512, 0xFF406090u);
            if (!gfx::SavePng(pictures / name, px, 1024, 512, false)) return false;
        }
        return true;
    }();
    if (!ready) return false;
    gamefs::SetRoot(folder);
    if (!DX3DM::BackdropTarget) DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
    if (!DX3DM::ForegroundTarget) DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
    return true;
}

void NewGame() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    DATAWEPITEM::InitWeaponTable();
    hensu::LeaderIndex = 1;
    DATAWEPITEM::WeaponTable[17][2].Owned = 1;  // the staff: the entrance plays nothing
    hensu::ProgressCounters[6] = 1;
    ActorTable[1].State = 1;
    for (std::string& name : modMAP::LayerNames) name.clear();
}

void EnterAt(int x, int y) {
    modMAP::RoomX = static_cast<int16_t>(x);
    modMAP::RoomY = static_cast<int16_t>(y);
    ActorX[1] = 300;
    ActorY[1] = 300;
    modMAP::EnterRoom();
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
        EnterAt(4, 1);
        modMAP::RoomGrid[5][1].EnemiesLeft = 3;
        state.ResumeTiming();
        EnterAt(5, 1);
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_EnterAHallOfSetFive)->Unit(benchmark::kMillisecond);

}  // namespace
