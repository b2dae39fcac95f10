// One frame of the message windows at their busiest: both windows open with
// their faces, a question with four answers shown in each, and a long
// Japanese text typed a character a frame (a go-on key held). A field frame
// has 15 ms; the windows should take a small part of it.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "events/KAIWA.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace {

std::string LongText() {
    std::string text = "PE";
    const std::string line = "　遠い昔、七つの神殿に光が満ちていた頃、森の民は静かに暮らしていた。";
    for (int i = 0; i < 6; ++i) text += line + "E";
    return text;
}

void BM_TalkWindowFrame(benchmark::State& state) {
    if (!benchsupport::OpenBenchDevice()) {
        state.SkipWithError("no device");
        return;
    }
    hensu::ResetGameState();
    FormVM::JoyState.x = FormVM::JoyState.y = 5000;
    benchsupport::LoadTalkWindowPictures();
    hensu::TalkMode = 1;
    KAIWA::TalkWindows[1] = {1, 41, 70, 320, 1, LongText(), ""};
    KAIWA::TalkWindows[2] = {1, 42, 50, 40, 2, "P", "\r　いらっしゃいませ。何の御用でしょうか？"};
    KAIWA::CurrentTalkWindow = 1;
    KAIWA::QuestionKind = 1;
    sys::InjectKey('Z', true);
    sys::DoEvents();
    // Returns whether the text was typed to its end and starts again.
    auto frame = [] {
        DX3DM::BeginScene();
        DX3DM::Clear(0);
        KAIWA::TalkWindowFrame();
        DX3DM::EndScene();
        if (hensu::ConfirmLatch != 1) return false;
        hensu::ConfirmLatch = 0;
        KAIWA::TypedChars = 0;
        KAIWA::TalkWindows[1].Shown.clear();
        return true;
    };
    // The text typed through once first: the shown text takes its room as
    // it grows, as any window's first text does, and keeps it.
    for (int i = 0; i < 5000 && !frame(); ++i) {
    }
    int64_t typed = 0;
    benchsupport::AllocationCounter allocations;
    for (auto _ : state) {
        const auto counting = allocations.Frame();
        frame();
        typed += KAIWA::TypedChars > 0;
    }
    allocations.Report(state);
    state.counters["typing frames"] = benchmark::Counter(static_cast<double>(typed), benchmark::Counter::kAvgIterations);
    sys::ClearInjectedKeys();
    sys::DoEvents();
    benchsupport::ReleaseTalkWindowPictures();
    hensu::ResetGameState();
}
BENCHMARK(BM_TalkWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
