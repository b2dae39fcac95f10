// Sprite-effect definitions "\stk\ef\<name>.vrf": read (as far as they are
// sound) and, when they are, started on an actor and run frame by frame. A
// running effect shows one of its rows at every frame and ends exactly when
// its rows are done: each row lasts its frames (at least one), and the row
// after the last with frames, or after row 100, ends it. The effect tables
// and the actor slots are reset between inputs.
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "platform/DX3DM.h"

namespace {

constexpr int16_t kActor = 1;
// Frames played of a longer effect (its end is then not checked): each frame
// may draw over the whole screen, which the fuzzers' instrumented drawing
// does at a few milliseconds.
constexpr int kMostFrames = 600;

// What an input touches, down to the list of pictures named as missing.
void ResetTouched() {
    FILELOAD::ResetEffectTables();
    ActorSlots::ResetActorSlots();
    DX3DM::ForgetMissingPictures();
}

// The frames an effect of the definition runs: the sum of its rows' frames up
// to the last row before one without frames.
int64_t FramesOf(const FILELOAD::EffectDef& d) {
    int64_t frames = 0;
    for (int r = 1; r <= FILELOAD::kEffectRows; ++r) {
        frames += std::max<int64_t>(d.Duration[r], 1);
        if (r == FILELOAD::kEffectRows || d.Duration[r + 1] == 0) break;
    }
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::OpenDrawingDevice();
    fuzzsupport::WriteEffectPicture();
    fuzzsupport::WriteInput("stk/ef/fz.vrf", fuzzsupport::AsText(data, size));
    ResetTouched();
    FILELOAD::SpawnEffect(kActor, "fz", 320, 240, 2, 0);
    auto& instances = ActorSlots::EffectInstanceTable[kActor];
    int n = 0;
    for (int i = 1; i < ActorSlots::kEffectInstances; ++i)
        if (instances[i].Def != 0) n = i;
    if (n != 0) {
        const int16_t def = instances[n].Def;
        FUZZ_CHECK(def >= 1 && def <= FILELOAD::kEffectDefs, "entry " + std::to_string(def));
        const int64_t frames = FramesOf(FILELOAD::EffectDefTable[def]);
        for (int64_t f = 1; f <= std::min<int64_t>(frames, kMostFrames); ++f) {
            FUZZ_CHECK(instances[n].Mode != 0, "ended early, at frame " + std::to_string(f));
            modTEXTURE::DrawActorEffect(kActor, static_cast<int16_t>(n));
            FUZZ_CHECK(instances[n].Row >= 1 && instances[n].Row <= FILELOAD::kEffectRows,
                       "row " + std::to_string(instances[n].Row));
        }
        if (frames <= kMostFrames)
            FUZZ_CHECK(instances[n].Mode == 0, "still running after " + std::to_string(frames) + " frames");
    }
    ResetTouched();
    return 0;
}
