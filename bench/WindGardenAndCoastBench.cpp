// Building the coast (map 7, 31 rooms through its template), entering its
// busiest room, the western end (1, 1) with its props, nine tiles and
// thirteen boxes, from (2, 1); and one step of the wind garden's stairway,
// the top step of room 6 carrying the party into room 7 (the map state
// saved, the room entered). Headless, with pictures of the game's size in a
// folder of their own. A frame has 15 ms.
#include <benchmark/benchmark.h>

#include <filesystem>


#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"

namespace {

using namespace ActorSlots;

bool MakeFolder() {
    static bool written = false;
    constexpr benchsupport::FolderPicture kPictures[] = {
        {"ZI-sinO2.vbg", 1024, 512, 0xFF406090u}, {"SH-sin4.vbn", 1024, 512, 0x80706050u},
        {"SH-sin5.vbn", 1024, 512, 0x80605040u},  {"SH-sin6.vbn", 1024, 512, 0x80504030u},
        {"SU-umi01.vbn", 1024, 512, 0xC0306090u}, {"ZI-for6.vbg", 1024, 512, 0xFF80A0C0u},
        {"SH-KAK01.vbn", 1024, 512, 0x80908070u},
    };
    static const std::filesystem::path folder = benchsupport::OwnFolder("wind-garden-and-coast");
    // the stairway's step saves the map's state
    return benchsupport::OpenMapFolder(folder, written, kPictures, {}) &&
           gamefs::MakeDirs(folder / "SAVE" / "MAP" / "dat-1");
}

void NewGame() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    DATAWEPITEM::InitWeaponTable();
    hensu::LeaderIndex = 1;
    hensu::StoryFlags[119] = 1;  // the terrace plays nothing
    ActorTable[1].State = 1;
    for (std::string& name : modMAP::LayerNames) name.clear();
}

void EnterAt(int x, int y, float x0, float y0) {
    modMAP::RoomX = static_cast<int16_t>(x);
    modMAP::RoomY = static_cast<int16_t>(y);
    ActorX[1] = x0;
    ActorY[1] = y0;
    modMAP::EnterRoom();
}

void BM_BuildTheCoast(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    for (auto _ : state) modMAP::BuildMapByNumber(7);
    hensu::ResetGameState();
}
BENCHMARK(BM_BuildTheCoast)->Unit(benchmark::kMicrosecond);

void BM_EnterTheCoastsWesternEnd(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    modMAP::BuildMapByNumber(7);
    for (auto _ : state) {
        state.PauseTiming();
        EnterAt(2, 1, 300, 300);
        modMAP::RoomGrid[1][1].EnemiesLeft = 3;
        state.ResumeTiming();
        EnterAt(1, 1, 900, 300);
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_EnterTheCoastsWesternEnd)->Unit(benchmark::kMillisecond);

// The same room entered again, its pictures loaded: the room's own work.
void BM_EnterTheCoastsWesternEndAgain(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    modMAP::BuildMapByNumber(7);
    EnterAt(1, 1, 900, 300);
    for (auto _ : state) {
        state.PauseTiming();
        modMAP::RoomGrid[1][1].EnemiesLeft = 3;
        state.ResumeTiming();
        EnterAt(1, 1, 900, 300);
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_EnterTheCoastsWesternEndAgain)->Unit(benchmark::kMillisecond);

void BM_OneStairwayStep(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    modMAP::BuildMapByNumber(11);
    for (auto _ : state) {
        state.PauseTiming();
        EnterAt(6, 1, 1000, 320);
        ActorHeight[1] = -90;  // on the top step
        int16_t direction = 0;
        state.ResumeTiming();
        modMAP::LeaveRoom(direction);
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_OneStairwayStep)->Unit(benchmark::kMillisecond);

}  // namespace
