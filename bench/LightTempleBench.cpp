// The light temple's block-maze floors: composing the three pictures (the
// maze backdrop and the two block layers) for each floor's busiest room,
// the first floor's (9, 3) and the second floor's (9, 4) with its pedestal;
// entering that room (the maze built, the pictures composed, its enemies),
// which must fit well inside one field frame of 15 ms; and a field frame
// there, which must lie far below it. Headless and unpaced, with pictures
// of the game's size in a folder of their own.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "scenario/light/dataMAP_LI.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

bool MakeFolder() {
    static bool written = false;
    constexpr benchsupport::FolderPicture kPictures[] = {
        {"ZI-sinL1.vbg", 1024, 512, 0xFFC8BE96u},
        {"ZI-sinL2.vbg", 1024, 512, 0xFFD2C8AAu},
        {"ZI-sinL3.vbg", 1024, 512, 0xFFBEB48Cu},
        {"SH-sin14.vbn", 1024, 512, 0xF0A09070u},
    };
    static const std::filesystem::path folder = benchsupport::OwnFolder("light-temple");
    return benchsupport::OpenMapFolder(folder, written, kPictures, {});
}

void NewGame() {
    benchsupport::StartMapGame();
    ActorTable[1].Key = "tia";
    DATAWEPITEM::WeaponTable[17][5].Owned = 1;  // the staff held, the hints seen
    hensu::ProgressCounters[10] = 2;
}

// The busiest room of a floor: most blocks and walls to draw.
struct Busiest {
    int16_t map, x, y;
};
// The folder, a fresh game and the floor of the benchmark's argument built;
// false (the run skipped) without a device or folder.
bool BuildFloor(benchmark::State& state, Busiest& room) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return false;
    }
    NewGame();
    room = state.range(0) == 34 ? Busiest{34, 9, 3} : Busiest{35, 9, 4};
    modMAP::BuildMapByNumber(room.map);
    return true;
}

void BM_ComposeLightTemplePictures(benchmark::State& state) {
    Busiest b{};
    if (!BuildFloor(state, b)) return;
    benchsupport::EnterRoomAt(b.x, b.y);
    for (auto _ : state) {
        dataMAP_LI::RenderLightTempleBackdrop();
        dataMAP_LI::RenderLightTempleLayer1();
        dataMAP_LI::RenderLightTempleLayer2();
    }
    if (ActorTable[11].State != 1) state.SkipWithError("no block layer 1");
    hensu::ResetGameState();
}
BENCHMARK(BM_ComposeLightTemplePictures)->Arg(34)->Arg(35)->Unit(benchmark::kMicrosecond);

void BM_EnterLightTempleBusiestRoom(benchmark::State& state) {
    Busiest b{};
    if (!BuildFloor(state, b)) return;
    for (auto _ : state) benchsupport::EnterRoomAt(b.x, b.y);
    hensu::ResetGameState();
}
BENCHMARK(BM_EnterLightTempleBusiestRoom)->Arg(34)->Arg(35)->Unit(benchmark::kMillisecond);

void BM_LightTempleFieldFrame(benchmark::State& state) {
    Busiest b{};
    if (!BuildFloor(state, b)) return;
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    benchsupport::EnterRoomAt(b.x, b.y);
    ActorY[1] = 270;
    for (int f = 0; f < 40; ++f) FormVM::RendPass();
    benchsupport::Frames(state, [] {
        ActorTable[1].Hp = ActorTable[1].MaxHp;
        FormVM::RendPass();
    });
    if (modMAP::MapName != (b.map == 34 ? "光神殿" : "光神殿2")) state.SkipWithError("left the floor");
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_LightTempleFieldFrame)->Arg(34)->Arg(35)->Unit(benchmark::kMillisecond);

}  // namespace
