// Building the coast (map 7, 31 rooms through its template), entering its
// busiest room, the western end (1, 1) with its props, nine tiles and
// thirteen boxes, from (2, 1); and one step of the wind garden's stairway,
// the top step of room 6 carrying the party into room 7 (the map state
// saved, the room entered). Headless, with pictures of the game's size in a
// folder of their own. A frame has 15 ms.
#include <benchmark/benchmark.h>


#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"

namespace {

using namespace ActorSlots;

bool MakeFolder() {
    return benchsupport::OpenMapFolder("temples-bench-wind-garden-and-coast",
                                     {"ZI-sinO2.vbg", "SH-sin4.vbn", "SH-sin5.vbn", "SH-sin6.vbn", "SU-umi01.vbn",
                                      "ZI-for6.vbg", "SH-KAK01.vbn"});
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
