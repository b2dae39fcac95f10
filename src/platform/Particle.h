// Particle effects started by name (".vrp" definitions) and run by emitters.
//
// The emitters are not built yet: effects are accepted and show nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace Particle {

// Starts the effect "\stk\ef\<key>.vrp" at room point (x, y).
void StartEffect(std::string_view key, double x, double y);
// Runs and draws every busy emitter (once per frame).
void UpdateParticles();
// Room entry: frees emitters 1 to 15 and their particles 1 to particleCount.
void ClearForRoomEntry(int16_t particleCount);

}  // namespace Particle
