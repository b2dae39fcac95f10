// Particle definitions "\stk\ef\<name>.vrp": started at a point, or refused
// (the emitter stays free); a started one runs for some frames with every
// particle on a row of its table and no more live particles than an emitter
// holds. The particle tables are reset between inputs.
#include <string>

#include "FuzzSupport.h"
#include "platform/DX3DM.h"
#include "platform/Particle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::OpenDrawingDevice();
    fuzzsupport::WriteEffectPicture();
    if (size < 1) return 0;
    // The first byte: the mirroring of a burst, and the frames to run.
    Particle::ResetParticles();
    Particle::ParticleMirror = data[0] & 1 ? 2 : 0;
    const int frames = 1 + (data[0] >> 1);
    fuzzsupport::WriteInput("stk/ef/fz.vrp", fuzzsupport::AsText(data + 1, size - 1));
    Particle::StartEffect("fz", 320, 240);
    const Particle::EmitterRecord& r = Particle::EmitterTable[1];
    FUZZ_CHECK(r.State == 0 || r.State == 2, "state " + std::to_string(r.State) + " after the start");
    for (int f = 0; f < frames && r.State != 0; ++f) {
        Particle::UpdateParticles();
        int live = 0;
        for (int i = 0; i <= Particle::kParticles; ++i) {
            const Particle::ParticleRecord& p = r.Particles[i];
            if (p.Alive == 0) continue;
            ++live;
            FUZZ_CHECK(i >= 1 && i <= Particle::kLiveParticles, "particle " + std::to_string(i) + " alive");
            FUZZ_CHECK(p.Row >= 1 && p.Row <= DX3DM::kEffectRows, "row " + std::to_string(p.Row));
        }
        FUZZ_CHECK(live <= Particle::kLiveParticles, std::to_string(live) + " live particles");
    }
    Particle::ResetParticles();
    DX3DM::ForgetMissingPictures();
    return 0;
}
