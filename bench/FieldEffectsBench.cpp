// The field frame at its busiest in effects, through the main loop's own
// pass (scene, frame procedure, present), headless and without pacing: all
// 15 emitters running with 150 live particles each (additive and normally
// blended), in a room whose look adds its lamp glows and whose daylight
// overlay adds the sun and its glare; once with particles that keep their
// angle, once with every particle spinning (drawn rotated). A frame has
// 15 ms. The particles' own work without their pictures is measured apart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Particle.h"
#include "shell/FormVM.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

// A game folder with four particle definitions: fountains that make a
// particle every frame and keep each for 300 steps, additive or normal,
// spinning or not.
bool MakeFolder() {
    static const stdfs::path root = [] {
        stdfs::path r = benchsupport::OwnFolder("field-effects");
        stdfs::create_directories(r / "stk" / "ef");
        stdfs::create_directories(r / "templ" / "ef");
        const std::string rows = "EY,0,0,16,16,-8,-8,1,1,CCFFFFFF,150\r\nEY,16,0,16,16,-8,-8,1.5,1.5,88FFFFFF,150\r\n";
        for (const char* blend : {"0", "-1"})
            for (const char* spin : {"0", "0.05"})
                gamefs::WriteAtomic(r / "stk" / "ef" / (std::string("PRbench") + blend + "_" + spin + ".vrp"),
                                    std::string("2,1000000000,") + blend + ",1,40,0.02,1,-0.2,999,0.002,999," + spin +
                                        ",\"bench\",\"spark.png\"\r\n" + rows);
        std::vector<uint32_t> px(32 * 16, 0xFFFFCC88u);
        gfx::SavePng(r / "templ" / "ef" / "spark.vnn", px, 32, 16, false);
        return r;
    }();
    if (!benchsupport::OpenBenchDevice()) return false;
    static bool pictures = [] {
        std::vector<uint32_t> px(1024 * 512, 0xFF406080u);
        DX3DM::LayerTextures[3] = gfx::CreateTexture(1024, 512, px.data(), "backdrop");
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        std::vector<uint32_t> glow(640 * 384, 0x80FFFFFFu);
        DX3DM::TextureSlots[100] = gfx::CreateTexture(640, 384, glow.data(), "normal1");
        DX3DM::TextureSlots[101] = gfx::CreateTexture(640, 384, glow.data(), "light1");
        DX3DM::TextureSlots[19] = gfx::CreateTexture(128, 128, glow.data(), "sunlight");
        return true;
    }();
    gamefs::SetRoot(root);
    return pictures;
}

// Live particles of emitters 1 to 15.
int LiveParticles() {
    int n = 0;
    for (int e = 1; e <= Particle::kRunEmitters; ++e)
        for (int i = 1; i <= Particle::kLiveParticles; ++i) n += Particle::EmitterTable[e].Particles[i].Alive != 0;
    return n;
}

// A room of look 24 in daylight with every emitter running and full.
bool FillRoom(bool spinning) {
    if (!MakeFolder()) return false;
    hensu::ResetGameState();
    DX3DM::EffectTextureNames[1] = "normal1.vnn";
    DX3DM::EffectTextureNames[2] = "light1.vpg";
    modMAP::MapName = "荒地";
    modMAP::RoomX = 1;
    modMAP::RoomY = 1;
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.WaterLevel = -400;
    room.Look = 24;
    room.OutdoorLight = 1;
    room.HeightBoxes = 1;
    room.HeightBox[1] = {0, 0, 102, 50, 0};
    ActorX[1] = 500;
    ActorY[1] = 300;
    modMAP::EnterRoom();
    ActorTable[1].State = 2;
    ActorTable[1].Key = "tia";
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    const std::string spin = spinning ? "0.05" : "0";
    for (int e = 0; e < Particle::kRunEmitters; ++e)
        Particle::StartEffect(std::string("PRbench") + (e % 2 ? "0_" : "-1_") + spin, 100.0 + 55 * e, 150.0 + 17 * e);
    for (int f = 0; f < 320; ++f) FormVM::RendPass();  // every emitter full
    return LiveParticles() >= Particle::kRunEmitters * 145;
}

void BM_FieldFrameWithEffects(benchmark::State& state) {
    // the device first (it takes its own band count), the bands before the
    // frames that fill the room
    if (!MakeFolder()) {
        state.SkipWithError("no device");
        return;
    }
    const benchsupport::DrawBandsFor bands(state, 1);
    if (!FillRoom(state.range(0) != 0)) {
        state.SkipWithError("no device, or the emitters are not full");
        return;
    }
    benchsupport::Frames(state, [&] { FormVM::RendPass(); });
    state.counters["particles"] = LiveParticles();
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_FieldFrameWithEffects)
    ->ArgNames({"spinning", "bands"})
    ->Apply(benchsupport::NoAndYesByBandCounts)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The emitters' own work in that frame (emission, keyframes, motion, the
// draw calls) with their picture slot emptied, so that nothing is painted.
void BM_ParticlesUnpainted(benchmark::State& state) {
    if (!FillRoom(true)) {
        state.SkipWithError("no device, or the emitters are not full");
        return;
    }
    for (int e = 1; e <= Particle::kRunEmitters; ++e) Particle::EmitterKeyframes[e].TextureSlot = 0;
    for (auto _ : state) Particle::UpdateParticles();
    state.counters["particles"] = LiveParticles();
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_ParticlesUnpainted)->Unit(benchmark::kMicrosecond);

}  // namespace
