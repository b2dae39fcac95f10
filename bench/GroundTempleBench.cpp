// The ground temple: building a floor (each of the three), and a locked
// door opened in front of the player (floor 1's (3, 4) with a key: the
// floor's state saved, the floor built again, the room's pictures prepared),
// which must fit in one field frame of 15 ms; and the save alone. Headless,
// with pictures of the game's size in a folder of their own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <tuple>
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
#include "scenario/temples/dataMAP_TI.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

bool MakeFolder() {
    static bool written = false;
    constexpr benchsupport::FolderPicture kPictures[] = {
        {"ZI-sinI1.vbg", 1024, 512, 0xFF806040u},
        {"SH-sinI4.vbn", 1024, 1024, 0xF0786446u},
        {"ZI-sinI2.vbg", 1024, 512, 0xC0645040u},
    };
    static const std::filesystem::path folder = benchsupport::OwnFolder("ground-temple");
    return benchsupport::OpenMapFolder(folder, written, kPictures, {});
}

void BM_BuildGroundTempleFloor(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    benchsupport::StartMapGame();
    const auto map = static_cast<int16_t>(state.range(0));
    for (auto _ : state) modMAP::BuildMapByNumber(map);
    hensu::ResetGameState();
}
BENCHMARK(BM_BuildGroundTempleFloor)->Arg(24)->Arg(25)->Arg(26)->Unit(benchmark::kMicrosecond);

// The door of floor 1's (3, 4) touched with a key, from the room as entered
// (the door locked again outside the timing).
void BM_OpenALockedDoor(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    benchsupport::StartMapGame();
    for (auto _ : state) {
        state.PauseTiming();
        hensu::StoryFlags[107] = 0;
        DATAWEPITEM::WeaponTable[17][11].Owned = 1;
        hensu::TalkMode = 0;
        modMAP::BuildMapByNumber(24);
        modMAP::RoomX = 3;
        modMAP::RoomY = 4;
        ActorX[1] = 512;
        ActorY[1] = 440;
        modMAP::EnterRoom();
        state.ResumeTiming();
        int16_t trigger = 5;
        modMAP::RunMapEvents(trigger);
    }
    if (hensu::StoryFlags[107] != 1) state.SkipWithError("the door did not open");
    hensu::ResetGameState();
}
BENCHMARK(BM_OpenALockedDoor)->Unit(benchmark::kMillisecond);

// The part of a door's opening that waits on the disk: the floor's state
// written (durably) and renamed over the last.
void BM_SaveGroundTempleFloor(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    benchsupport::StartMapGame();
    modMAP::BuildMapByNumber(24);
    for (auto _ : state)
        if (!dataMAP_TI::SaveTempleFloor()) state.SkipWithError("not saved");
    hensu::ResetGameState();
}
BENCHMARK(BM_SaveGroundTempleFloor)->Unit(benchmark::kMillisecond);

}  // namespace
