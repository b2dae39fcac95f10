// A field frame of a fight: six monsters in slots 5 to 10 each running a
// looping stance with a script move, an afterimage trail of six copies and
// ten sprite effects, through the main loop's own pass, headless and without
// pacing; half of them face the other way (drawn mirrored). The frame has
// 15 ms; it should take a small part of that. Argument 1 also shows each
// monster's weapon picture, turned by its pose, on the body and on every
// afterimage.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "shell/FormVM.h"
#include "BenchSupport.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

std::string Hy(int cell, int frames) {
    return "HY," + std::to_string(cell) + ",0,96,128,-48,-128," + std::to_string(frames) + ",0,0\r\n";
}

// The stance: a trail of five, ten effects once per load, then a walk to a
// random place of the room under two cells, and round again.
std::string Stance() {
    std::string s = Hy(0, 1) + "ZAN,5\r\n";
    for (int i = 0; i < 10; ++i) s += "EFF,hit1," + std::to_string(10 * i - 50) + ",-60,1,1\r\n";
    s += "MOVC,3,0,0,2\r\n" + Hy(96, 20) + Hy(192, 20) + "WY,0,0,10,20,0.3,8\r\nWY,0,1,12,18,0.1,8\r\nRET,0,0\r\n";
    return s;
}

const stdfs::path& Folder() {
    static const stdfs::path r = [] {
        const stdfs::path root = benchsupport::OwnFolder("enemies");
        benchsupport::MakeEffectFolder(root, 30);
        gamefs::WriteAtomic(root / "stk" / "zbenkam1.vrn", Stance());
        gamefs::WriteAtomic(root / "stk" / "zbendam1.vrn", Hy(0, 10) + "END\r\n");
        return root;
    }();
    return r;
}


void BM_FieldFrameSixMonsters(benchmark::State& state) {
    if (!benchsupport::OpenFightDevice()) {
        state.SkipWithError("no device");
        return;
    }
    benchsupport::FillFightRoom(Folder(), state.range(0) != 0);
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    // The effects start in the first frame; the room's light fades in and
    // the monsters fade in over the first 30.
    for (int f = 0; f < 40; ++f) FormVM::RendPass();
    benchsupport::AllocationCounter allocations;
    for (auto _ : state) {
        const auto counting = allocations.Frame();
        // Ended effects start over, so that every monster shows ten.
        for (int s = 5; s <= 10; ++s)
            for (EffectInstance& e : EffectInstanceTable[s])
                if (&e != &EffectInstanceTable[s][0] && e.Mode == 0 && e.Def == 0) {
                    e.Mode = 3;
                    e.Def = 1;
                    e.Row = 1;
                    e.RowTimer = 0;
                }
        FormVM::RendPass();
    }
    allocations.Report(state);
    int effects = 0;
    for (int s = 5; s <= 10; ++s)
        for (int n = 1; n <= 10; ++n) effects += EffectInstanceTable[s][n].Mode != 0;
    if (effects < 50 || TrailOn[5] != 1 || (ScriptMoveMode[5] == 0 && ScriptMoveMode[6] == 0))
        state.SkipWithError("the monsters did not run their stance");
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_FieldFrameSixMonsters)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
