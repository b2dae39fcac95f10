// The particle effects: sparks, flames, smoke, splashes started by name at a
// point. Only the entry point is here yet; the emitters come with the rest of
// the module, and until then an effect started shows nothing.
#pragma once

#include <string_view>

namespace Particle {

// Starts the effect "\stk\ef\<key>.vrp" at world point (x, y).
void StartEffect(std::string_view key, double x, double y);

}  // namespace Particle
