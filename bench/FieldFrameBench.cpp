// One field frame with every actor slot in use, through the main loop's own
// pass (scene, frame procedure, present), headless and without pacing. The
// frame has 15 ms; it should take a small part of that.
#include <benchmark/benchmark.h>

#include <vector>

#include "actors/gameMain.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "BenchSupport.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

bool OpenField() {
    static bool ready = [] {
        if (!benchsupport::OpenBenchDevice()) return false;
        std::vector<uint32_t> pixels(1024 * 512, 0xFF406080u);
        DX3DM::LayerTextures[3] = gfx::CreateTexture(1024, 512, pixels.data(), "backdrop");
        DX3DM::LayerTextures[1] = gfx::CreateTexture(1024, 512, pixels.data(), "layer1");
        DX3DM::TextureSlots[98] = gfx::CreateTexture(640, 30, pixels.data(), "black");
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        return true;
    }();
    return ready;
}

void FillRoom() {
    hensu::ResetGameState();
    modMAP::MapName = "荒地";
    modMAP::RoomX = 1;
    modMAP::RoomY = 1;
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.WaterLevel = -400;
    room.Look = 20;
    room.EnemiesLeft = 6;
    room.ClearEvent = 1;
    room.HeightBoxes = 2;
    room.HeightBox[1] = {0, 0, 102, 50, 0};
    room.HeightBox[2] = {40, 20, 60, 30, 24};
    room.BackTiles = 10;
    room.FrontTiles = 5;
    for (int i = 1; i <= 15; ++i) {
        room.TileLayer[i] = 1;
        room.TileRight[i] = 128;
        room.TileBottom[i] = 128;
        room.TileX[i] = static_cast<int16_t>(i * 60);
        room.TileY[i] = 200;
    }
    for (int i = 1; i <= 5; ++i) {
        room.PropLayer[i] = 1;
        room.PropX[i] = static_cast<int16_t>(i * 150);
        room.PropDepth[i] = static_cast<int16_t>(100 + i * 50);
    }
    ActorX[1] = 500;
    ActorY[1] = 300;
    modMAP::EnterRoom();
    hensu::CompanionIndex = 1;
    for (int s = 1; s <= 10; ++s) {
        ActorRecord& a = ActorTable[s];
        a.State = 2;
        a.MaxHp = 100;
        a.Hp = 100;
        a.BodyHalfWidth = 24;
        a.BodyDepth = 12;
        a.BodyHeight = 80;
        ActorX[s] = static_cast<float>(100 + s * 80);
        ActorY[s] = static_cast<float>(120 + (s * 37) % 300);
    }
    ActorTable[1].Key = "tia";
    ActorTable[1].KnockbackResist = 1;
    PoisonFlag[5] = 1;
}

void BM_FieldFrame(benchmark::State& state) {
    if (!OpenField()) {
        state.SkipWithError("no device");
        return;
    }
    FillRoom();
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    int16_t sense = 4;
    for (auto _ : state) {
        // What the action modules and behaviours do to every fighter.
        sense = static_cast<int16_t>(-sense);
        for (int16_t s = 1; s <= 10; ++s) {
            int16_t dx = sense, dy = static_cast<int16_t>(s % 3 - 1);
            if (s == 1 || s == 4) modMOVE::MoveActor(s, dx, dy);
            else if (s >= 5) modMOVE::MoveObject(s, dx, dy);
            modMOVE::CheckGroundContact(s);
        }
        FormVM::RendPass();
    }
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMillisecond);

}  // namespace
