// The leader's frame, with each of the five characters leading: its module's
// update with a script motion that shows an afterimage trail, and a walking
// frame (input and update); and the worst pass of the motion executor, over
// a motion with nothing left to show. A field frame has 15 ms for every
// actor.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"

namespace {

using namespace ActorSlots;

struct LeaderScene {
    LeaderScene() {
        folder = benchsupport::OwnFolder("leader");
        std::filesystem::create_directories(folder / "stk");
        gamefs::SetRoot(folder);
        std::string script = "HY,0,0,80,128,-40,-128,0,0,0\nZAN,9\n";
        for (int i = 0; i < 40; ++i) script += "HY," + std::to_string(80 * (i % 10)) + ",0,80,128,-40,-128,3,-4,0\n";
        script += "END\n";
        gamefs::WriteAtomic(folder / "stk" / "benchmotion.vrn", script);
        benchsupport::LetFilesSettle();
        std::vector<uint32_t> px(1024 * 1024, 0xFFFFFFFFu);
        DX3DM::TextureSlots[10] = gfx::CreateTexture(1024, 1024, px.data(), "sheet");
        DX3DM::TextureSlots[11] = gfx::CreateTexture(128, 128, px.data(), "weapon");
    }
    ~LeaderScene() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The leader by its LeaderIndex (1 tia, 2 mor, 3 cro, 4 liv, 5 ril).
    void Reset(int16_t leader = 1) {
        hensu::ResetGameState();
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = leader;
        ActorTable[1].Key = FILESYSTEM::CastTable[leader].Key;
        ActorTable[1].State = 1;
        ActorTable[1].KnockbackResist = 1;
        ActorTable[1].GaugeCap = 200;
        ActorX[1] = 500;
        ActorY[1] = 300;
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
        modMAP::CurrentRoom().WaterLevel = -400;
        modMAP::CurrentRoom().HazardDepth = -600;
        modBackHyoziH::SceneTint = 0xFFFFFF;  // daylight
    }
    std::filesystem::path folder;
};

// Runs one leader frame per iteration with the leader of the argument
// (LeaderIndex), labelled by its key.
template <class Frame>
void RunWithLeader(benchmark::State& state, Frame frame) {
    if (!benchsupport::OpenBenchDevice()) {
        state.SkipWithError("no device");
        return;
    }
    LeaderScene scene;
    scene.Reset(static_cast<int16_t>(state.range(0)));
    const acKYOTU::CharacterModule* leader = acKYOTU::ModuleByKey(ActorTable[1].Key);
    state.SetLabel(std::string(leader->key));
    FILELOAD::KeepSkillScript("benchmotion");  // read once, as a motion played before is
    // A walk cycle and more before the timing: the first step looks for the
    // room's step dust (missing here) once, as the game does at its first step.
    for (int i = 0; i < 120; ++i) frame(*leader);
    benchsupport::Frames(state, [&] { frame(*leader); });
    hensu::ResetGameState();
}

void BM_LeaderFrameWithTrail(benchmark::State& state) {
    RunWithLeader(state, [](const acKYOTU::CharacterModule& leader) {
        if (acKYOTU::ActionState.empty()) {
            acKYOTU::ActionState = "ATKN1";
            FILELOAD::LoadSkillScript(1, "benchmotion");
        }
        leader.ActMain();
    });
}
BENCHMARK(BM_LeaderFrameWithTrail)->DenseRange(1, 5);

// Walking right across the room, again and again: the input, the walking
// step and the walk cycle's cell.
void BM_LeaderWalkingFrame(benchmark::State& state) {
    RunWithLeader(state, [](const acKYOTU::CharacterModule& leader) {
        leader.ActInput();
        acKYOTU::HeldRight = ActorX[1] < 900 ? 1 : 0;
        if (ActorX[1] >= 900) ActorX[1] = 100;
        leader.ActMain();
    });
}
BENCHMARK(BM_LeaderWalkingFrame)->DenseRange(1, 5);

void BM_MotionWithNothingToShow(benchmark::State& state) {
    LeaderScene scene;
    scene.Reset();
    acKYOTU::StuckMotionNamed = FILELOAD::ScriptLoadCounter;  // named once is enough
    benchsupport::AllocationCounter allocations;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& st : FILELOAD::SkillStepTable[1]) st.Op = FILELOAD::OpDone;
        acKYOTU::ActionState = "ATKN1";
        acKYOTU::ActionFrame = 1;
        state.ResumeTiming();
        const auto counting = allocations.Frame();
        acKYOTU::AdvancePlayerMotion();
    }
    allocations.Report(state);
    hensu::ResetGameState();
}
BENCHMARK(BM_MotionWithNothingToShow);

}  // namespace
