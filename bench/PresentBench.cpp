// The present of one frame in a window: the back buffer (a new picture each
// frame) uploaded to the window's picture, copied to the window and shown,
// through the renderer SDL picks or the one SDL_RENDER_DRIVER names
// ("software", "opengl", "opengles2"). It opens its window on the X display
// that TEMPLES_BENCH_DISPLAY names (an Xvfb's) and is skipped without it; it
// runs on its own, as the other benchmarks draw headless:
//
//   TEMPLES_BENCH_DISPLAY=:9 SDL_RENDER_DRIVER=opengl
//     temples_bench --benchmark_filter=BM_PresentInWindow
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/Gfx.h"
#include "platform/Sys.h"

namespace {

void BM_PresentInWindow(benchmark::State& state) {
    const char* display = std::getenv("TEMPLES_BENCH_DISPLAY");
    if (!display) return state.SkipWithError("TEMPLES_BENCH_DISPLAY is not set");
    setenv("DISPLAY", display, 1);
    unsetenv("SDL_VIDEODRIVER");  // the benchmarks' own headless driver
    gfx::InitOptions o;
    o.title = "present";
    std::string error;
    if (!gfx::Init(o, &error)) return state.SkipWithError(error.c_str());
    uint32_t shade = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gfx::Clear(0xFF000000u | (shade++ * 0x010203u));
        state.ResumeTiming();
        gfx::Present();
        sys::DoEvents();
    }
    state.SetLabel(gfx::RendererName());
}
BENCHMARK(BM_PresentInWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
