// The busiest frame of a fight, widened: the leader's cut lands on every
// monster in the room in the same frame (each hit loads the monster's hurt
// motion, counts its combo and shows its number), ten damage numbers rise,
// and every one of slots 5 to 10 runs ten sprite effects; the monsters run a
// looping stance with an afterimage trail. Argument 0 fills the six slots
// with monsters; argument 1 puts two items in flight (turning, glowing) into
// two of them, as when two monsters have fallen. Through the main loop's own
// pass, headless and without pacing; the frame has 15 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "combat/modDAMAGE.h"
#include "combat/modITEMDISPLAY.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "shell/FormVM.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

constexpr int kSheet = 20;
constexpr int32_t kFullHp = 100000;
int16_t g_effect = 0;  // the definition of "hit1"

std::string Hy(int cell, int frames) {
    return "HY," + std::to_string(cell) + ",0,96,128,-48,-128," + std::to_string(frames) + ",0,0\r\n";
}

// The stance: a trail of five, ten effects once per load, and round again.
std::string Stance() {
    std::string s = Hy(0, 1) + "ZAN,5\r\n";
    for (int i = 0; i < 10; ++i) s += "EFF,hit1," + std::to_string(10 * i - 50) + ",-60,1,1\r\n";
    return s + Hy(96, 20) + Hy(192, 20) + "RET,0,0\r\n";
}

const stdfs::path& Folder() {
    static const stdfs::path r = [] {
        const stdfs::path root = benchsupport::OwnFolder("fight");
        benchsupport::MakeEffectFolder(root, 30);
        gamefs::WriteAtomic(root / "stk" / "zfigkam1.vrn", Stance());
        gamefs::WriteAtomic(root / "stk" / "zfigdam1.vrn", Hy(288, 10) + "END\r\n");
        // The monsters' sprite sheet.
        stdfs::create_directories(root / "templ" / "ch");
        std::vector<uint32_t> px(512 * 512, 0xFF608040u);
        gfx::SavePng(root / "templ" / "ch" / "zfig1.vnn", px, 512, 512, false);
        return root;
    }();
    return r;
}

bool OpenDevice() {
    static const bool ready = [] {
        if (!benchsupport::OpenEnemyRoomDevice(kSheet)) return false;
        benchsupport::FillSlot(60, 256, 64, 0xFFFFFFFFu);   // the digits
        benchsupport::FillSlot(101, 768, 512, 0x80FFC080u); // the glow
        benchsupport::FillSlot(142, 256, 256, 0xFF80A0C0u); // the item sheet
        return true;
    }();
    return ready;
}

// The leader's cut: 200 px ahead of it (it faces 0), through the whole
// height of the monsters.
void ArmTheCut() {
    AttackRow[1] = 1;
    AttackActiveTimer[1] = 3;
    FILELOAD::AttackDef& row = FILELOAD::AttackTable[1][1];
    row = FILELOAD::AttackDef{};
    row.ReachNear = 0;
    row.ReachFar = 200;
    row.DepthFront = -40;
    row.DepthBack = 40;
    row.HeightLow = -100;
    row.HeightHigh = 0;
    row.ActiveTime = 3;
    row.HitStun = 10;
    row.IsPhysical = 1;
    row.Power = 1;
    row.Id = "benchcut";
}

void Fill(bool items) {
    gamefs::SetRoot(Folder());
    benchsupport::EnterFlatRoom();
    hensu::LeaderIndex = 1;
    ActorX[1] = 300;
    modMAP::MonsterType& t = modMAP::MonsterTypes[7];
    t = modMAP::MonsterType{};
    t.Name = "ベンチ";
    t.Key = "zfig";
    t.Key2 = "zfig";
    t.BaseHp = 100;
    vb::RandomizeSeed(7);
    for (int16_t s = 5; s <= 10; ++s) {
        SenM::SpawnMonster(s, 7);
        ActorRecord& m = ActorTable[s];
        m.TextureSlot = kSheet;
        m.HitWidth = 40;
        m.HitHeight = 100;
        m.BodyDepth = 20;
        m.ElementRate.fill(1.0f);
        ActorX[s] = static_cast<float>(320 + 30 * (s - 5));
        ActorY[s] = 300;
        m.Facing = static_cast<int16_t>(s % 2);
    }
    g_effect = FILELOAD::FindEffectDef("hit1");
    if (!items) return;
    for (int16_t s : {int16_t{9}, int16_t{10}}) {
        ActorRecord& a = ActorTable[s];
        a.State = StateItem;
        a.ItemClass = static_cast<int16_t>(s == 9 ? 3 : 12);
        a.ItemNumber = 1;
        modITEMDISPLAY::SetItemIconCell(s);
        ActorX[s] = static_cast<float>(s == 9 ? 700 : 760);
    }
}

// What a frame of the fight holds, put back before each pass.
void KeepTheFightGoing(bool items) {
    ArmTheCut();
    for (int16_t s = 5; s <= 10; ++s) {
        for (EffectInstance& e : EffectInstanceTable[s])
            if (&e != &EffectInstanceTable[s][0] && e.Mode == 0) {
                e.Mode = 3;
                e.Def = g_effect;
                e.Row = 1;
                e.RowTimer = 0;
            }
        if (items && s >= 9) {
            // High up and rising slowly: in flight through the whole run.
            ActorHeight[s] = -200;
            ActorJumpOffset[s] = -20;
            DropVelocityX[s] = 0;
            DropVelocityY[s] = -3;
            continue;
        }
        ActorTable[s].Hp = kFullHp;
        NoHitTimer[s] = 0;
        HitStunTimer[s] = 0;
        LastHitId[s].clear();
    }
    for (int n = 1; n <= 10; ++n) {
        modDAMAGE::DamagePopup& p = modDAMAGE::DamagePopups[static_cast<size_t>(n)];
        if (p.Active != 0) continue;
        p = modDAMAGE::DamagePopup{1, static_cast<int16_t>(100 + n), 200 + 40 * n, 150, 0, 0};
    }
}

void BM_FightBusiestFrame(benchmark::State& state) {
    if (!OpenDevice()) {
        state.SkipWithError("no device");
        return;
    }
    const bool items = state.range(0) != 0;
    const benchsupport::DrawBandsFor bands(state, 1);
    Fill(items);
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    // The room's light and the monsters fade in over the first 30 frames.
    for (int f = 0; f < 40; ++f) {
        KeepTheFightGoing(items);
        FormVM::RendPass();
    }
    int64_t hits = 0;
    benchsupport::AllocationCounter allocations;
    for (auto _ : state) {
        const auto counting = allocations.Frame();
        KeepTheFightGoing(items);
        FormVM::RendPass();
        hits += ActorTable[5].Hp < kFullHp;
    }
    allocations.Report(state);
    int effects = 0, numbers = 0;
    for (int s = 5; s <= 10; ++s)
        for (int n = 1; n <= 10; ++n) effects += EffectInstanceTable[s][n].Mode != 0;
    for (int n = 1; n <= 10; ++n) numbers += modDAMAGE::DamagePopups[n].Active != 0;
    if (effects < 50 || numbers < 10 || hits < state.iterations() / 2)
        state.SkipWithError("the frame did not hold the fight");
    if (items && (ActorTable[9].State != StateItem || ActorTable[10].State != StateItem))
        state.SkipWithError("the items were not in flight");
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_FightBusiestFrame)
    ->ArgNames({"items", "bands"})
    ->Apply(benchsupport::NoAndYesByBandCounts)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
