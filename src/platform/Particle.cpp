#include "platform/Particle.h"

namespace Particle {

int16_t ParticleMirror = 0;

namespace {
std::vector<StartedEffect>* g_recorder = nullptr;
}  // namespace

void SetStartRecorder(std::vector<StartedEffect>* recorder) { g_recorder = recorder; }

// STAND-IN (particles): no emitter starts, runs or clears.
void StartEffect(std::string_view key, double x, double y) {
    if (g_recorder) g_recorder->push_back({std::string(key), x, y, ParticleMirror});
}
void UpdateParticles() {}
void ClearForRoomEntry(int16_t) {}

}  // namespace Particle
