// Building the home forest (map 1), and entering its busiest room, (3, 4):
// two props, thirteen picture tiles composed behind and in front of the
// actors and thirteen height boxes. Entered once from a room whose pictures
// it shares (nothing to load) and once from the rest house, whose backdrop
// differs, so the forest's backdrop is read again. Headless, with pictures
// of the game's size in a folder of their own. A frame has 15 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

const stdfs::path& Folder() {
    static const stdfs::path folder = benchsupport::OwnFolder("home-forest");
    return folder;
}

// The room pictures, 1024 x 512; the layer pictures half transparent.
bool MakeFolder() {
    static bool ready = [] {
        if (!benchsupport::OpenBenchDevice()) return false;
        const stdfs::path pictures = Folder() / "bcag" / "cgc";
        if (!gamefs::MakeDirs(pictures)) return false;
        struct Picture {
            const char* name;
            uint32_t argb;
        };
        const Picture all[] = {{"ZI-for1.vbg", 0xFF4080C0u}, {"ZI-for2.vbg", 0xFF906040u},
                               {"ZI-for9.vbg", 0xFF705040u}, {"SH-for1.vbn", 0x8040A040u},
                               {"SH-for2.vbn", 0x80308030u}, {"SH-for4.vbn", 0x80804020u}};
        for (const Picture& p : all) {
            std::vector<uint32_t> px(1024 * 512, p.argb);
            if (!gfx::SavePng(pictures / p.name, px, 1024, 512, false)) return false;
        }
        return true;
    }();
    if (!ready) return false;
    gamefs::SetRoot(Folder());
    if (!DX3DM::BackdropTarget) DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
    if (!DX3DM::ForegroundTarget) DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
    return true;
}

void NewHomeForestGame() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    hensu::LeaderIndex = 1;
    ActorTable[1].State = 1;
    for (std::string& name : modMAP::LayerNames) name.clear();
}

void EnterAt(int x, int y) {
    modMAP::RoomX = static_cast<int16_t>(x);
    modMAP::RoomY = static_cast<int16_t>(y);
    ActorX[1] = 500;
    ActorY[1] = 300;
    modMAP::EnterRoom();
}

void BM_BuildHomeForest(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewHomeForestGame();
    for (auto _ : state) modMAP::BuildMapByNumber(1);
    hensu::ResetGameState();
}
BENCHMARK(BM_BuildHomeForest)->Unit(benchmark::kMicrosecond);

// from: the room entered before, outside the timing
void EnterBusiestRoom(benchmark::State& state, int fromX, int fromY) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewHomeForestGame();
    modMAP::BuildMapByNumber(1);
    for (auto _ : state) {
        state.PauseTiming();
        EnterAt(fromX, fromY);
        state.ResumeTiming();
        EnterAt(3, 4);
    }
    hensu::ResetGameState();
}

void BM_EnterBusiestRoomFromTheForest(benchmark::State& state) { EnterBusiestRoom(state, 3, 5); }
void BM_EnterBusiestRoomFromTheRestHouse(benchmark::State& state) { EnterBusiestRoom(state, 4, 3); }
BENCHMARK(BM_EnterBusiestRoomFromTheForest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterBusiestRoomFromTheRestHouse)->Unit(benchmark::kMillisecond);

}  // namespace
