#include "platform/Particle.h"

namespace Particle {

void StartEffect(std::string_view, double, double) {}
void UpdateParticles() {}
void ClearForRoomEntry(int16_t) {}

}  // namespace Particle
