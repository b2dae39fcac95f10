// A field frame of a fight with the companion, through the main loop's own
// pass, headless and without pacing: six monsters in slots 5 to 10 running
// a looping stance with a script move, a trail and sprite effects, and the
// companion deciding and running its technique: a looping cut with a script
// move, an attack row, ten effects once per load, its weapon shown and
// the longest trail its script can show (ten afterimages of the twenty
// asked for). A frame has 15 ms; this should take a small part of it.
// Argument 1 also shows the monsters' weapons, turned by their poses, on
// their bodies and afterimages.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "party/actOTOMO.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "shell/FormVM.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

std::string Hy(int cell, int frames) {
    return "HY," + std::to_string(cell) + ",0,96,128,-48,-128," + std::to_string(frames) + ",0,0\r\n";
}

std::string Effects(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "EFF,hit1," + std::to_string(10 * i - 50) + ",-60,1,1\r\n";
    return s;
}

// The monsters' stance: a trail of five, five effects once per load, a walk
// to a random place of the room under two cells, and round again.
std::string MonsterStance() {
    return Hy(0, 1) + "ZAN,5\r\n" + Effects(5) + "MOVC,3,0,0,2\r\n" + Hy(96, 20) + Hy(192, 20) +
           "WY,0,0,10,20,0.3,8\r\nWY,0,1,12,18,0.1,8\r\nRET,0,0\r\n";
}

// The companion's technique: the trail, ten effects, then a cut that moves
// about its target and arms a row, round again.
std::string Technique() {
    return Hy(0, 1) + "ZAN,19\r\n" + Effects(10) + "MOVC,-1,-40,0,3\r\n" + Hy(96, 4) +
           "DAM,0,80,-30,30,-100,0,3,10,1,0,0,1,1,0,0,kami\r\n" + Hy(192, 4) +
           "WY,0,0,10,20,0.3,4\r\nWY,0,1,12,18,0.1,4\r\nRET,0,0\r\n";
}

const stdfs::path& Folder() {
    static const stdfs::path r = [] {
        const stdfs::path root = benchsupport::OwnFolder("companion");
        benchsupport::MakeEffectFolder(root, 30);
        gamefs::WriteAtomic(root / "stk" / "zbenkam1.vrn", MonsterStance());
        gamefs::WriteAtomic(root / "stk" / "zbendam1.vrn", Hy(0, 10) + "END\r\n");
        gamefs::WriteAtomic(root / "stk" / "zbncwaz1.vrn", Technique());
        gamefs::WriteAtomic(root / "stk" / "zbnckam1.vrn", Hy(0, 40) + "RET,0,0\r\n");
        gamefs::WriteAtomic(root / "stk" / "zbncido5.vrn", Hy(0, 1) + "MOVC,1,-40,0,4\r\n" + Hy(96, 16) + "RET,0,0\r\n");
        return root;
    }();
    return r;
}

void FillRoom(bool weapons) {
    benchsupport::FillFightRoom(Folder(), weapons);
    std::vector<uint32_t> pixels(512 * 512, 0xFF406080u);
    if (!DX3DM::TextureSlots[12]) DX3DM::TextureSlots[12] = gfx::CreateTexture(512, 512, pixels.data(), "companion");
    if (!DX3DM::TextureSlots[13])
        DX3DM::TextureSlots[13] = gfx::CreateTexture(128, 128, pixels.data(), "companion weapon");
    hensu::CompanionIndex = 1;
    Records::CompanionRecord& m = FILESYSTEM::CompanionTable[1];
    m = Records::CompanionRecord{};
    m.Key = "zbnc";
    m.WeaponLayer = 1;
    m.ChaseWeight = 500;
    m.FollowX = 200;
    m.FollowY = 100;
    m.AttackRangeX = 60;
    m.AttackRangeY = 40;
    m.TechState[1] = 1;
    m.TechWeight[1] = 1;
    m.TechRangeX[1] = 1000;
    m.TechRangeY[1] = 500;
    m.TechKey[1] = "waz1";
    ActorRecord& c = ActorTable[4];
    c.Name = "ベンチ犬";
    c.Key = "zbnc";
    c.Key2 = "zbnc";
    c.State = StateIdle;
    c.KnockbackResist = 1;
    ActorX[4] = 420;
    ActorY[4] = 320;
    FILELOAD::PreloadSkillScript(1, "zbnckam1", 4);
    FILELOAD::PreloadSkillScript(2, "zbncido5", 4);
    FILELOAD::InstallCompanionSkill(1);
}

void BM_FieldFrameCompanionTechnique(benchmark::State& state) {
    if (!benchsupport::OpenFightDevice()) {
        state.SkipWithError("no device");
        return;
    }
    FillRoom(state.range(0) != 0);
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    actOTOMO::ChooseCompanionTechnique(4);
    // The room's light and the monsters fade in over the first 30 frames;
    // the companion's trail fills in 50.
    for (int f = 0; f < 60; ++f) FormVM::RendPass();
    int afterimages = 0;
    benchsupport::AllocationCounter allocations;
    for (auto _ : state) {
        const auto counting = allocations.Frame();
        // A technique that came to its end (a monster's hit) starts again.
        if (ActorTable[4].State != StateTechnique) actOTOMO::ChooseCompanionTechnique(4);
        FormVM::RendPass();
    }
    allocations.Report(state);
    for (int age = 5; age <= 5 * TrailLength[4] + 5 && age <= 100; age += 5)
        afterimages += FILELOAD::SkillStepTable[4][TrailStep[4][age]].Op == FILELOAD::OpHY;
    state.counters["afterimages"] = afterimages;
    if (TrailOn[4] != 1 || afterimages < 10 || ScriptMoveMode[4] == 0 || TrailOn[5] != 1)
        state.SkipWithError("the companion did not run its technique");
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_FieldFrameCompanionTechnique)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
