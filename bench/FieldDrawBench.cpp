// The field frame as the player sees it, through the main loop's own pass
// (scene, frame procedure, present), headless and without pacing: a water
// room with its composed backdrop and foreground, surface bands, props and a
// mirror floor; the leader standing with its shadow, reflection and weapon;
// the head-up display with its bars, digits and a room title. Once in steady
// daylight, once during a colour fade, where every step changes the tint so
// the large pictures' tinted copies are made again; and once with ten damage
// numbers of three digits hopping over the field. A frame has 15 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "actors/FieldHud.h"
#include "combat/ActorSlots.h"
#include "combat/modDAMAGE.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

gfx::TexturePtr Picture(int w, int h, uint32_t argb, const char* name) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, argb);
    return gfx::CreateTexture(w, h, px.data(), name);
}

bool OpenPictures() {
    static bool ready = [] {
        if (!benchsupport::OpenBenchDevice()) return false;
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        DX3DM::LayerTextures[3] = Picture(1024, 512, 0xFF305070u, "backdrop");
        DX3DM::LayerTextures[1] = Picture(1024, 512, 0xC0806040u, "tiles");
        DX3DM::TextureSlots[10] = Picture(1024, 1024, 0xFFE0C0A0u, "sheet");
        DX3DM::TextureSlots[11] = Picture(128, 128, 0xFFC0C0C0u, "weapon");
        DX3DM::TextureSlots[14] = Picture(256, 64, 0x80FFFFFFu, "surface");
        DX3DM::TextureSlots[15] = Picture(128, 128, 0x80000000u, "shadow");
        DX3DM::TextureSlots[16] = Picture(256, 64, 0xFFFFFFFFu, "life");
        DX3DM::TextureSlots[60] = Picture(256, 256, 0xFFFFFFFFu, "moziicon");
        DX3DM::TextureSlots[63] = Picture(256, 64, 0xFFFFFFFFu, "face");
        DX3DM::TextureSlots[64] = Picture(256, 256, 0xFFFFFFFFu, "icon");
        DX3DM::TextureSlots[98] = Picture(640, 30, 0xFF000000u, "black");
        return true;
    }();
    return ready;
}

void EnterWaterRoom() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    hensu::LeaderIndex = 1;
    FILESYSTEM::CastTable[1].WeaponLayer = 1;
    FILESYSTEM::CastTable[1].ChargeStages = 5;
    modMAP::MapName = "海岸";
    modMAP::RoomX = 2;
    modMAP::RoomY = 1;
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.OutdoorLight = 1;
    room.Look = 4;
    room.Mirror = -1;
    room.WaterLevel = -400;
    room.HazardDepth = -600;
    room.SurfaceRowY1 = 330;
    room.SurfaceRowY2 = 400;
    room.SurfaceScroll = 2;
    room.LabelY = 112;
    room.Title = "海岸";
    room.BackTiles = 8;
    room.FrontTiles = 4;
    for (int i = 1; i <= 12; ++i) {
        room.TileLayer[i] = 1;
        room.TileRight[i] = 200;
        room.TileBottom[i] = 160;
        room.TileX[i] = static_cast<int16_t>(i * 80);
        room.TileY[i] = static_cast<int16_t>(i > 8 ? 380 : 150);
    }
    for (int i = 1; i <= 5; ++i) {
        room.PropLayer[i] = 1;
        room.PropRight[i] = 120;
        room.PropBottom[i] = 200;
        room.PropX[i] = static_cast<int16_t>(i * 180);
        room.PropDepth[i] = static_cast<int16_t>(150 + i * 40);
        room.PropDrawY[i] = static_cast<int16_t>(room.PropDepth[i] - 200);
    }
    ActorRecord& leader = ActorTable[1];
    leader.Key = "tia";
    leader.State = 1;
    leader.KnockbackResist = 1;
    leader.GaugeCap = 200;
    leader.Hp = 150;
    leader.MaxHp = 200;
    ActorX[1] = 500;
    ActorY[1] = 320;
    modMAP::EnterRoom();
    hensu::Money = 123456;
    hensu::BonusPoints = 789;
    FieldHud::BestComboHits = 12;
    FieldHud::BestComboDamage = 3456;
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    FormVM::RendPass();  // the frame of the room's entry
}

// Ten numbers shown at once, of all sizes and both owners, started over
// before they fade out.
void KeepTenNumbers() {
    for (int n = 1; n <= 10; ++n) {
        modDAMAGE::DamagePopup& p = modDAMAGE::DamagePopups[static_cast<size_t>(n)];
        if (p.Active != 0 && p.Age < 85) continue;
        p = modDAMAGE::DamagePopup{1, static_cast<int16_t>(60 * n + 7), 60 * n + 100, 200, static_cast<int16_t>(n),
                                   static_cast<int16_t>(n % 2 ? 0 : 5 + n / 2)};
    }
}

void RunFrames(benchmark::State& state, bool fading, bool numbers = false) {
    if (!OpenPictures()) {
        state.SkipWithError("no device");
        return;
    }
    EnterWaterRoom();
    for (int f = 0; f < 10; ++f) FormVM::RendPass();  // every thread's tables grown
    int frame = 0;
    benchsupport::AllocationCounter allocations;
    for (auto _ : state) {
        const auto counting = allocations.Frame();
        // The room's title stays up and every fourth frame a combo is shown.
        modMAP::RoomTitleTimer = 100;
        if (++frame % 4 == 0) FieldHud::ComboShowTimer = 300;
        if (numbers) KeepTenNumbers();
        if (fading) {
            if (modBackHyoziH::TintFadeCounter == 0)
                modBackHyoziH::StartColorFade(frame % 60 < 30 ? 0x000000 : 0xFFFFFF,
                                              frame % 60 < 30 ? 0xFFFFFF : 0x000000);
        } else {
            modBackHyoziH::TintFadeCounter = 0;
            modBackHyoziH::BackdropTint = 0xFFFFFF;
            modBackHyoziH::SceneTint = 0xFFFFFF;
        }
        FormVM::RendPass();
    }
    allocations.Report(state);
    FormVM::ResetForTests();
    hensu::ResetGameState();
}

// The steady frame with the back buffer drawn by 1 (off) or more bands.
void BM_FieldFrameDrawn(benchmark::State& state) {
    OpenPictures();  // the device first: it takes its own band count
    const benchsupport::DrawBandsFor bands(state, 0);
    RunFrames(state, false);
}
void BM_FieldFrameDuringFade(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_FieldFrameDrawn)->ArgName("bands")->Apply(benchsupport::BandCounts)->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_FieldFrameWithTenNumbers(benchmark::State& state) { RunFrames(state, false, true); }
BENCHMARK(BM_FieldFrameDuringFade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldFrameWithTenNumbers)->Unit(benchmark::kMillisecond);

}  // namespace
