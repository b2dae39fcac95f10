// One frame while the event pictures are up, at their busiest: picture 1
// half faded out over an opaque picture 2, both scaled into their rectangle
// and tinted by the room's light, the flickering sunlight over them, and both
// message windows with their faces and text. A field frame has 15 ms; this
// frame takes its place and should need a small part of it.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "shell/FormVM.h"

namespace {

void Picture(int slot, int w, int h, uint32_t argb) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < px.size(); ++i) px[i] = argb ^ static_cast<uint32_t>((i * 2654435761u) & 0x3F3F3Fu);
    DX3DM::TextureSlots[static_cast<size_t>(slot)] = gfx::CreateTexture(w, h, px.data(), "bench");
}

constexpr int kPictureSlots[] = {1, 2, 19};

void BM_DrawEventPictures(benchmark::State& state) {
    if (!benchsupport::OpenBenchDevice()) {
        state.SkipWithError("no device");
        return;
    }
    hensu::ResetGameState();
    FormVM::JoyState.x = FormVM::JoyState.y = 5000;
    Picture(1, 640, 480, 0xFF406080u);
    Picture(2, 640, 480, 0xFF806040u);
    Picture(19, 512, 256, 0xFFFFF0C0u);
    benchsupport::LoadTalkWindowPictures();
    modBackHyoziH::BackdropTint = 0xFFBB77;
    hensu::TalkMode = 1;
    KAIWA::EventPictureFade = 2;
    KAIWA::EventPicture2Shown = 1;
    KAIWA::SunlightOverPicture = 1;
    KAIWA::TalkWindows[1] = {1, 41, 70, 320, 1, "P", "\r　遠い昔、七つの神殿に光が満ちていた頃。"};
    KAIWA::TalkWindows[2] = {1, 42, 50, 40, 2, "P", "\r　森の民は静かに暮らしていた。"};
    KAIWA::CurrentTalkWindow = 1;
    hensu::ConfirmLatch = 1;  // the text is complete: the windows wait
    benchsupport::AllocationCounter allocations;
    for (auto _ : state) {
        const auto counting = allocations.Frame();
        KAIWA::PictureFadeLevel = 7;  // halfway through the cross-fade
        DX3DM::BeginScene();
        DX3DM::Clear(0);
        KAIWA::DrawEventPictures();
        DX3DM::EndScene();
    }
    allocations.Report(state);
    for (int slot : kPictureSlots) DX3DM::TextureSlots[static_cast<size_t>(slot)].reset();
    benchsupport::ReleaseTalkWindowPictures();
    hensu::ResetGameState();
}
BENCHMARK(BM_DrawEventPictures)->Unit(benchmark::kMicrosecond);

}  // namespace
