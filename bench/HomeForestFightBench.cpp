// A field frame in a home-forest room with its encounter of the forest's
// monsters (jellies, ants, mosquitoes) deciding by their rules, walking
// toward the leader and striking, the leader standing among them: through
// the main loop's own pass, headless and unpaced, on the placeholder folder
// (tools/make_fixture). Room (3, 4), the forest's busiest in props and
// tiles, with the room's three monsters and with all six slots filled. The
// frame has 15 ms; it should take a small part of that.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/angouVOX.h"
#include "scenario/home/dataMAP1.h"
#include "shell/FormVM.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

const stdfs::path& Folder() {
    static const stdfs::path folder = benchsupport::OwnFolder("forest-fight");
    return folder;
}

bool MakeFolder() {
    static const bool ready = [] {
        if (!benchsupport::OpenBenchDevice()) return false;
        const std::string command = std::string(TEMPLES_TOOLS_DIR) + "/make_fixture '" + Folder().string() + "'";
        if (std::system(command.c_str()) != 0) return false;
        gamefs::SetRoot(Folder());
        angouVOX::PrepareWorkFolders();
        angouVOX::DecryptDataFolders();
        benchsupport::LetFilesSettle();
        return true;
    }();
    if (ready) gamefs::SetRoot(Folder());
    return ready;
}

// A new game, the leader at (500, 300) in room (3, 4) with `monsters` of the
// room's encounter list.
void EnterFightRoom(int16_t monsters) {
    hensu::ResetGameState();
    FormVM::ResetForTests();
    FormVM::Run.noPace = true;
    DX3DM::LoadCommonTextures();
    DATAWEPITEM::InitWeaponTable();
    vb::RandomizeSeed(3);
    ActorTable[1].State = 1;
    FILESYSTEM::NewGame();
    // Past the opening: the start room's recollection, begun by the new
    // game, is left unplayed, and the forest's rooms are the first chapter's.
    hensu::ProgressCounters[1] = 1;
    hensu::TalkMode = 0;
    dataMAP1::SceneQueued = 0;
    modMAP::RoomX = 3;
    modMAP::RoomY = 4;
    ActorX[1] = 500;
    ActorY[1] = 300;
    modMAP::EnterRoom();
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.MaxEnemies = monsters;
    room.EnemiesLeft = monsters;
}

void BM_HomeForestFightFrame(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device or placeholder folder");
        return;
    }
    const auto monsters = static_cast<int16_t>(state.range(0));
    EnterFightRoom(monsters);
    // The room fills and the light fades in; meanwhile the monsters must be
    // seen deciding: walking or striking.
    int64_t decided = 0;
    for (int f = 0; f < 600; ++f) {
        FormVM::RendPass();
        for (int s = 5; s <= 10; ++s) decided += ActorTable[s].State == StateMoving || ActorTable[s].State == StateTechnique;
    }
    int present = 0;
    for (int s = 5; s <= 10; ++s) present += ActorTable[s].State > 0;
    if (present != monsters || decided == 0) {
        state.SkipWithError("the room's monsters did not fill it and decide");
    } else {
        benchsupport::Frames(state, [&] { FormVM::RendPass(); });
    }
    state.counters["monsters"] = present;
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_HomeForestFightFrame)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
