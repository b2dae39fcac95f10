// Sprite effects and spawns in a fight: starting an effect whose definition
// and picture are cached (no file is read), advancing and drawing an actor's
// ten effects, and spawning a monster with its preloads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "BenchSupport.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

// A game folder with one effect of 20 rows, its picture, and the hurt and
// stance scripts of one monster.
bool MakeFolder() {
    static const stdfs::path root = [] {
        stdfs::path r = benchsupport::OwnFolder("effects");
        benchsupport::MakeEffectFolder(r, 200);
        gamefs::WriteAtomic(r / "stk" / "zslikam1.vrn", "HY,0,0,64,64,-32,-64,8,0,0\r\nEND\r\n");
        gamefs::WriteAtomic(r / "stk" / "zslidam1.vrn", "HY,0,0,64,64,-32,-64,4,0,0\r\nEND\r\n");
        return r;
    }();
    if (!benchsupport::OpenBenchDevice()) return false;
    gamefs::SetRoot(root);
    return true;
}

void BM_SpawnCachedEffect(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device");
        return;
    }
    hensu::ResetGameState();
    FILELOAD::SpawnEffect(5, "hit1", 300, 200, 3, 1);
    benchsupport::Frames(state, [] {
        EffectInstanceTable[5][10].Mode = 0;
        FILELOAD::SpawnEffect(5, "hit1", 300, 200, 3, 1);
    });
    if (FILELOAD::EffectFilesOpened().definitionFiles != 1) state.SkipWithError("a cached spawn read a file");
}
BENCHMARK(BM_SpawnCachedEffect);

void BM_DrawTenEffects(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device");
        return;
    }
    hensu::ResetGameState();
    for (int n = 1; n <= 10; ++n) FILELOAD::SpawnEffect(5, "hit1", 100.0 + 40 * n, 200, n % 2 ? 2 : 3, n % 3);
    benchsupport::Frames(state, [] {
        for (int16_t n = 1; n <= 10; ++n) {
            EffectInstance& e = EffectInstanceTable[5][n];
            if (e.Mode == 0) {  // ended: start it over
                e.Mode = 2;
                e.Def = 1;
                e.Row = 1;
            }
            modTEXTURE::DrawActorEffect(5, n);
        }
    });
}
BENCHMARK(BM_DrawTenEffects);

void BM_SpawnMonster(benchmark::State& state) {
    if (!MakeFolder()) {
        state.SkipWithError("no device");
        return;
    }
    hensu::ResetGameState();
    modMAP::MonsterType& t = modMAP::MonsterTypes[7];
    t.Name = "スライム";
    t.Key = "zsli";
    t.Key2 = "zsli";
    t.BaseHp = 120;
    t.StrengthGrowth = t.MagicGrowth = t.DexterityGrowth = t.DefenceGrowth = 240;
    for (auto _ : state) {
        modMAP::CurrentRoom().EnemiesLeft = 5;
        SenM::SpawnMonster(5, 7);
    }
}
BENCHMARK(BM_SpawnMonster);

}  // namespace
