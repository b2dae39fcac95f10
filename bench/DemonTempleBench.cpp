// Building the demon temple (map 36, 121 rooms: the exits grid, the
// ordinary rooms' and corridors' tiles and boxes, ornaments, arenas by
// flag), and a field frame of the ambush in (7, 3): its three monsters
// ("zwyv", "zhip", "zmin") spawned by the room-entry hook, the CAUTION
// banner of the locked room, the leader attacking. Headless and unpaced,
// with pictures of the game's size in a folder of their own. A frame has
// 15 ms.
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
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

bool MakeFolder() {
    static bool written = false;
    constexpr benchsupport::FolderPicture kPictures[] = {
        {"ZI-sinI14.vbg", 1024, 512, 0xFF503060u},
        {"ZI-sinI15.vbg", 1024, 512, 0xFF503060u},
        {"SH-sinM1.vbg", 1024, 512, 0xFF503060u},
        {"SH-sinM2.vbn", 1024, 512, 0xFF503060u},
    };
    static const stdfs::path folder = benchsupport::OwnFolder("demon-temple");
    return benchsupport::OpenMapFolder(folder, written, kPictures, {});
}

void NewGame() {
    benchsupport::StartMapGame();
    hensu::StoryFlags[72] = 1;
    ActorTable[1].Key = "tia";
}

void BM_BuildDemonTemple(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    for (auto _ : state) modMAP::BuildMapByNumber(36);
    hensu::ResetGameState();
}
BENCHMARK(BM_BuildDemonTemple)->Unit(benchmark::kMicrosecond);

void BM_FieldFrameOfTheAmbush(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    modMAP::BuildMapByNumber(36);
    modMAP::RoomX = 7;
    modMAP::RoomY = 3;
    ActorX[1] = 300;
    ActorY[1] = 320;
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    modMAP::EnterRoom();
    for (int f = 0; f < 40; ++f) FormVM::RendPass();
    for (int s = 5; s <= 7; ++s) benchsupport::KeepMonsterScripts(ActorTable[s].Key);
    int64_t pass = 0;
    benchsupport::Frames(state, [&] {
        sys::InjectKey('Z', pass++ % 8 < 3);
        ActorTable[1].Hp = ActorTable[1].MaxHp;
        FormVM::RendPass();
    });
    sys::ClearInjectedKeys();
    int monsters = 0;
    for (int s = 5; s <= 7; ++s) monsters += ActorTable[s].State != 0;
    if (monsters < 3) state.SkipWithError("the ambush did not stand its three");
    state.counters["monsters"] = monsters;
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_FieldFrameOfTheAmbush)->Unit(benchmark::kMillisecond);

}  // namespace
