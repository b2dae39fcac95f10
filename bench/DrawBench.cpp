// The cost of drawing a frame of many sprites with the headless renderer,
// and the heap allocations a frame makes (there should be none).
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCount.h"
#include "BenchSupport.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/Window.h"

namespace {

bool OpenDevice() {
    static bool ready = [] {
        if (!benchsupport::OpenBenchDevice()) return false;
        std::vector<uint32_t> sheet(256 * 256);
        for (size_t i = 0; i < sheet.size(); ++i) sheet[i] = (i % 7 == 0) ? 0u : 0xFF000000u | static_cast<uint32_t>(i * 2654435761u);
        DX3DM::TextureSlots[20] = gfx::CreateTexture(256, 256, sheet.data(), "sheet");
        DX3DM::TextureSlots[60] = gfx::CreateTexture(256, 256, sheet.data(), "digits");
        return true;
    }();
    return ready;
}

// One frame: clear, `count` 64 x 64 sprites (every fourth mirrored, every
// eighth rotated, every sixteenth additive), a few numbers and a text line,
// then present. Counts the heap allocations per frame.
void BM_DrawFrame(benchmark::State& state) {
    if (!OpenDevice()) {
        state.SkipWithError("no device");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::Allocations();
        DX3DM::Clear(0);
        for (int i = 0; i < count; ++i) {
            bool additive = i % 16 == 0;
            if (additive) DX3DM::BeginAdditive();
            float rot = (i % 8 == 0) ? 0.3f : 0.0f;
            float sx = (i % 4 == 0) ? -1.0f : 1.0f;
            DX3DM::DrawTextureEx(20, (i % 4) * 64, 0, (i % 4) * 64 + 64, 64, sx, 1, 32, 32, rot, (i * 37) % 600,
                                 (i * 53) % 440, 0xFFFFFFFFu);
            if (additive) DX3DM::EndAdditive();
        }
        for (int n = 0; n < 4; ++n) Window::DrawHudNumber(123456 + n, 400, 20 * n, 8, 1);
        DX3DM::TextRect = {10, 448, 620, 480};
        DX3DM::DrawText(DX3DM::TextFont.get(), 0xFFFFFFFFu, "処理中(001):ベンチマーク", DX3DM::TextRect, 0);
        DX3DM::Present();
        allocations += benchsupport::Allocations() - before;
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawFrame)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
