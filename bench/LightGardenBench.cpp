// Building the light temple's garden (map 10, 48 rooms through the six
// templates and the statues), and entering its busiest room, (6, 2) (the
// walled lawn room with an arch, two statues and two pillars: four props,
// seven tiles, thirteen boxes, and its region's refill of three), from
// (6, 1) above it, whose pictures it shares. Headless, with pictures of the
// game's size in a folder of their own. A frame has 15 ms.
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
    static const stdfs::path folder = stdfs::temp_directory_path() / "temples-bench-light-garden";
    static bool ready = [] {
        if (!benchsupport::OpenBenchDevice()) return false;
        stdfs::remove_all(folder);
        const stdfs::path pictures = folder / "bcag" / "cgc";
        if (!gamefs::MakeDirs(pictures)) return false;
        if (!gamefs::MakeDirs(folder / "SAVE" / "MAP" / "dat-1")) return false;
        for (const char* name : {"ZI-sinO1.vbg", "SU-sin01.vbg"}) {
            std::vector<uint32_t> px(1024 * 512, 0xFF406090u);
            if (!gfx::SavePng(pictures / name, px, 1024, 512, false)) return false;
        }
        for (const char* name : {"SH-sin1.vbn", "SH-sin12.vbn"}) {
            std::vector<uint32_t> px(1024 * 1024, 0xFF608040u);
            if (!gfx::SavePng(pictures / name, px, 1024, 1024, false)) return false;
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
    ActorTable[1].State = 1;
    modMAP::RoomX = 1;
    modMAP::RoomY = 4;
    for (std::string& name : modMAP::LayerNames) name.clear();
}

void EnterAt(int x, int y) {
    modMAP::RoomX = static_cast<int16_t>(x);
    modMAP::RoomY = static_cast<int16_t>(y);
    ActorX[1] = 500;
    ActorY[1] = 300;
    modMAP::EnterRoom();
}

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
        EnterAt(6, 1);
        modMAP::RoomGrid[6][2].EnemiesLeft = 3;
        state.ResumeTiming();
        EnterAt(6, 2);
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_EnterTheLightGardensStatueRoom)->Unit(benchmark::kMillisecond);

}  // namespace
