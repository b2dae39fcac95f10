// Building the south-west forest (map 3), and entering its busiest rooms:
// the staff room (2, 4) from (2, 3) on the first visit (eight height boxes,
// seven tiles, the staff lying there and the sighting queued on entry), and
// the resting place (3, 4) (ten tiles, the record book and ril placed by
// the hook) from the staff room, whose pictures it shares, and from the
// water room (3, 5) below, whose backdrop differs and is read again.
// Headless, with pictures of the game's size in a folder of their own. A
// frame has 15 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"

namespace {

using benchsupport::EnterRoomAt;

bool MakeFolder() {
    static bool written = false;
    constexpr benchsupport::FolderPicture kPictures[] = {
        {"ZI-for4.vbg", 1024, 512, 0xFF4080C0u}, {"ZI-for3.vbg", 1024, 512, 0xFF3070B0u},
        {"SH-for1.vbn", 1024, 512, 0x8040A040u}, {"SH-for2.vbn", 1024, 512, 0x80308030u},
        {"SU-for01.vbn", 1024, 64, 0x80A0C0F0u},
    };
    // what the entries load besides: the sighting's face, ril's sheet
    constexpr benchsupport::FolderPicture kSheets[] = {
        {"tiaF4.vnn", 256, 256, 0xFFC08060u},
        {"pam1.vnn", 640, 512, 0xFFC08060u},
    };
    static const std::filesystem::path folder = benchsupport::OwnFolder("south-west-forest");
    return benchsupport::OpenMapFolder(folder, written, kPictures, kSheets);
}

// A fresh game in chapter 6 (past the turn-backs), tia leading.
void NewGame() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    hensu::LeaderIndex = 1;
    hensu::ProgressCounters[1] = 6;
    ActorSlots::ActorTable[1].State = 1;
    for (std::string& name : modMAP::LayerNames) name.clear();
}

void BM_BuildSouthWestForest(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    for (auto _ : state) modMAP::BuildMapByNumber(3);
    hensu::ResetGameState();
}
BENCHMARK(BM_BuildSouthWestForest)->Unit(benchmark::kMicrosecond);

// from: the room entered before, outside the timing, with the staff's
// thread as it was before the entry
void EnterRoom(benchmark::State& state, int fromX, int fromY, int x, int y) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame();
    modMAP::BuildMapByNumber(3);
    for (auto _ : state) {
        state.PauseTiming();
        EnterRoomAt(fromX, fromY);
        hensu::StoryFlags[81] = 0;
        hensu::TalkMode = 0;
        state.ResumeTiming();
        EnterRoomAt(x, y);
    }
    hensu::ResetGameState();
}

void BM_EnterTheStaffRoom(benchmark::State& state) { EnterRoom(state, 2, 3, 2, 4); }
void BM_EnterTheRestingPlaceFromTheStaffRoom(benchmark::State& state) { EnterRoom(state, 2, 4, 3, 4); }
void BM_EnterTheRestingPlaceFromTheWater(benchmark::State& state) { EnterRoom(state, 3, 5, 3, 4); }
BENCHMARK(BM_EnterTheStaffRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterTheRestingPlaceFromTheStaffRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterTheRestingPlaceFromTheWater)->Unit(benchmark::kMillisecond);

}  // namespace
