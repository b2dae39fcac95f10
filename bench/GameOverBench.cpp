// One frame of the game over through the main loop's own pass, with every
// actor slot in use: the field behind it is drawn and runs (the leader
// collapsed, the companion, six fighters, five props), under the caption and
// the black bars. The frame has 15 ms; it should take a small part of that.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "screens/gameOVER.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

bool OpenScreen() {
    static bool ready = [] {
        if (!benchsupport::OpenBenchDevice()) return false;
        std::vector<uint32_t> pixels(1024 * 512, 0xFF507040u);
        for (int layer : {1, 2, 3}) DX3DM::LayerTextures[static_cast<size_t>(layer)] =
            gfx::CreateTexture(1024, 512, pixels.data(), "layer");
        DX3DM::TextureSlots[60] = gfx::CreateTexture(256, 256, pixels.data(), "captions");
        DX3DM::TextureSlots[98] = gfx::CreateTexture(640, 30, pixels.data(), "black");
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        return true;
    }();
    return ready;
}

// A room with ground, tiles and five props, and every actor slot taken.
void FallInAFullRoom() {
    hensu::ResetGameState();
    modMAP::RoomX = 2;
    modMAP::RoomY = 2;
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.WaterLevel = -400;
    room.HeightBoxes = 1;
    room.HeightBox[1] = {0, 0, 102, 50, 0};
    room.BackTiles = 8;
    room.FrontTiles = 4;
    for (int i = 1; i <= 12; ++i) {
        room.TileLayer[static_cast<size_t>(i)] = static_cast<int16_t>(i % 3 + 1);
        room.TileRight[static_cast<size_t>(i)] = 96;
        room.TileBottom[static_cast<size_t>(i)] = 96;
        room.TileX[static_cast<size_t>(i)] = static_cast<int16_t>(i * 80);
        room.TileY[static_cast<size_t>(i)] = static_cast<int16_t>(150 + i * 10);
    }
    for (int i = 1; i <= 5; ++i) {
        room.PropLayer[static_cast<size_t>(i)] = 2;
        room.PropX[static_cast<size_t>(i)] = static_cast<int16_t>(i * 170);
        room.PropDepth[static_cast<size_t>(i)] = static_cast<int16_t>(80 + i * 60);
    }
    ActorX[1] = 420;
    ActorY[1] = 320;
    modMAP::EnterRoom();
    hensu::CompanionIndex = 1;
    for (int s = 1; s <= 10; ++s) {
        ActorRecord& a = ActorTable[static_cast<size_t>(s)];
        a.State = 2;
        a.Hp = a.MaxHp = 80;
        a.BodyHalfWidth = 20;
        a.BodyDepth = 10;
        a.BodyHeight = 70;
        ActorX[static_cast<size_t>(s)] = static_cast<float>(60 + s * 90);
        ActorY[static_cast<size_t>(s)] = static_cast<float>(100 + (s * 53) % 320);
    }
    ActorTable[1].Key = "tia";
    ActorTable[1].KnockbackResist = 1;
    hensu::Lives = 0;
    modFILE::AltReactionMode = -1;  // the screen waits for a key
    gameOVER::StartGameOver();
}

void BM_GameOverFrame(benchmark::State& state) {
    if (!OpenScreen()) {
        state.SkipWithError("no device");
        return;
    }
    FallInAFullRoom();
    FormVM::Run.noPace = true;
    benchsupport::Frames(state, [&] { FormVM::RendPass(); });
    if (FormVM::GameMode != 10) state.SkipWithError("the game over was left");
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_GameOverFrame)->Unit(benchmark::kMillisecond);

}  // namespace
