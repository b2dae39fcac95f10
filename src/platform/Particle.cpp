#include "platform/Particle.h"

namespace Particle {

// STAND-IN (particles): no emitter starts, runs or clears.
void StartEffect(std::string_view, double, double) {}
void UpdateParticles() {}
void ClearForRoomEntry(int16_t) {}

}  // namespace Particle
