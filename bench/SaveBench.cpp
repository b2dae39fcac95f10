// A save and a load of a game that carries forty map-state files: the save
// writes them and the game state into a new folder, flushes it to the disk
// and swaps it in; the load reads and checks the game state, copies the slot
// into the working folder and applies it. Reading one slot for its panel is
// timed too.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchSupport.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"

namespace {

namespace stdfs = std::filesystem;

// A game in the home forest with the map states of forty maps of 11 x 11
// rooms in its working folder, and one save of it in slot 1.
bool MakeGame() {
    static bool ready = [] {
        const stdfs::path root = benchsupport::OwnFolder("saves");
        gamefs::SetRoot(root);
        if (!gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1"))) return false;
        hensu::ResetGameState();
        DATAWEPITEM::InitWeaponTable();
        FILESYSTEM::InitItems();
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        modMAP::MapMaxX = 10;
        modMAP::MapMaxY = 10;
        for (int i = 1; i <= FILELOAD::kSavedMapFiles; ++i)
            if (!FILELOAD::SaveMapFile("MP" + std::to_string(i))) return false;
        modMAP::MapName = "安らぎの森";
        modMAP::RoomX = 3;
        modMAP::RoomY = 3;
        return FILELOAD::SaveGame(1);
    }();
    return ready;
}

void BM_SaveGame(benchmark::State& state) {
    if (!MakeGame()) {
        state.SkipWithError("cannot make the game folder");
        return;
    }
    for (auto _ : state)
        if (!FILELOAD::SaveGame(2)) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadGame(benchmark::State& state) {
    if (!MakeGame()) {
        state.SkipWithError("cannot make the game folder");
        return;
    }
    for (auto _ : state)
        if (!FILELOAD::LoadGame(1)) state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadSaveSlot(benchmark::State& state) {
    if (!MakeGame()) {
        state.SkipWithError("cannot make the game folder");
        return;
    }
    FILELOAD::SaveData d;
    for (auto _ : state)
        if (FILELOAD::ReadSaveSlot(1, d) != FILELOAD::SlotState::Saved) state.SkipWithError("read failed");
}
BENCHMARK(BM_ReadSaveSlot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
