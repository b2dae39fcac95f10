// The leader's frame: its module's update with a script motion that shows an
// afterimage trail, and the worst pass of the motion executor, over a motion
// with nothing left to show. A field frame has 15 ms for every actor.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "actors/acKYOTU.h"
#include "actors/actTIAL.h"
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
        folder = std::filesystem::temp_directory_path() / "temples-leader-bench";
        std::filesystem::create_directories(folder / "stk");
        gamefs::SetRoot(folder);
        std::string script = "HY,0,0,80,128,-40,-128,0,0,0\nZAN,9\n";
        for (int i = 0; i < 40; ++i) script += "HY," + std::to_string(80 * (i % 10)) + ",0,80,128,-40,-128,3,-4,0\n";
        script += "END\n";
        gamefs::WriteAtomic(folder / "stk" / "benchmotion.vrn", script);
        std::vector<uint32_t> px(1024 * 1024, 0xFFFFFFFFu);
        DX3DM::TextureSlots[10] = gfx::CreateTexture(1024, 1024, px.data(), "sheet");
        DX3DM::TextureSlots[11] = gfx::CreateTexture(128, 128, px.data(), "weapon");
    }
    ~LeaderScene() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Reset() {
        hensu::ResetGameState();
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        ActorTable[1].Key = "tia";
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

void BM_LeaderFrameWithTrail(benchmark::State& state) {
    if (!benchsupport::OpenBenchDevice()) {
        state.SkipWithError("no device");
        return;
    }
    LeaderScene scene;
    scene.Reset();
    for (auto _ : state) {
        if (acKYOTU::ActionState.empty()) {
            acKYOTU::ActionState = "ATKN1";
            FILELOAD::LoadSkillScript(1, "benchmotion");
        }
        actTIAL::ActMain();
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_LeaderFrameWithTrail);

void BM_MotionWithNothingToShow(benchmark::State& state) {
    LeaderScene scene;
    scene.Reset();
    acKYOTU::StuckMotionNamed = FILELOAD::ScriptLoadCounter;  // named once is enough
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& st : FILELOAD::SkillStepTable[1]) st.Op = FILELOAD::OpDone;
        acKYOTU::ActionState = "ATKN1";
        acKYOTU::ActionFrame = 1;
        state.ResumeTiming();
        acKYOTU::AdvancePlayerMotion();
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_MotionWithNothingToShow);

}  // namespace
