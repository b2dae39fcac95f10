// Building the south-east forest (map 4), and entering its busiest rooms:
// the relic's room (3, 1) with the map's one prop, eight picture tiles and
// six height boxes, from (2, 1) whose pictures it shares; and in chapter 4
// the creature's room (4, 1) from the healing spot's (5, 1): the boss, the
// creature and the fight scene queued on entry. Headless, with pictures of
// the game's size in a folder of their own. A frame has 15 ms.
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

using namespace ActorSlots;

bool MakeFolder() {
    static bool written = false;
    constexpr benchsupport::FolderPicture kPictures[] = {
        {"ZI-for1.vbg", 1024, 512, 0xFF4080C0u},
        {"SH-for1.vbn", 1024, 512, 0x8040A040u},
        {"SH-for2.vbn", 1024, 512, 0x80308030u},
        {"SH-sin3.vbn", 1024, 512, 0x80508030u},
    };
    // what the entries load besides: the scenes' first faces, the sheets of
    // the boss and the creature
    constexpr benchsupport::FolderPicture kSheets[] = {
        {"tiaF5.vnn", 256, 256, 0xFFC08060u},
        {"tiaF1b.vnn", 256, 256, 0xFFC08060u},
        {"zjag1.vnn", 512, 64, 0xFFC08060u},
        {"znek1.vnn", 512, 64, 0xFFC08060u},
    };
    static const std::filesystem::path folder = benchsupport::OwnFolder("south-east-forest");
    return benchsupport::OpenMapFolder(folder, written, kPictures, kSheets);
}

void NewGame(int16_t chapter) {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    hensu::LeaderIndex = 1;
    hensu::ProgressCounters[1] = chapter;
    ActorTable[1].State = 1;
    for (std::string& name : modMAP::LayerNames) name.clear();
}

using benchsupport::EnterRoomAt;

void BM_BuildSouthEastForest(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame(4);
    for (auto _ : state) modMAP::BuildMapByNumber(4);
    hensu::ResetGameState();
}
BENCHMARK(BM_BuildSouthEastForest)->Unit(benchmark::kMicrosecond);

// from: the room entered before, outside the timing, with the story as it
// was before the entry
void EnterRoom(benchmark::State& state, int16_t chapter, int fromX, int fromY, int x, int y) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or folder");
        return;
    }
    NewGame(chapter);
    modMAP::BuildMapByNumber(4);
    for (auto _ : state) {
        state.PauseTiming();
        EnterRoomAt(fromX, fromY);
        hensu::ProgressCounters[2] = 0;
        hensu::StoryFlags[120] = 0;
        hensu::TalkMode = 0;
        state.ResumeTiming();
        EnterRoomAt(x, y);
    }
    hensu::ResetGameState();
}

void BM_EnterTheRelicsRoom(benchmark::State& state) { EnterRoom(state, 5, 2, 1, 3, 1); }
void BM_EnterTheCreaturesRoomInChapterFour(benchmark::State& state) { EnterRoom(state, 4, 5, 1, 4, 1); }
BENCHMARK(BM_EnterTheRelicsRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterTheCreaturesRoomInChapterFour)->Unit(benchmark::kMillisecond);

}  // namespace
