#include "platform/Particle.h"

namespace Particle {

void StartEffect(std::string_view, double, double) {}

}  // namespace Particle
