// Particle effects started by name (".vrp" definitions) and run by emitters.
//
// The emitters are not built yet: effects are accepted and show nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Particle {

// 2: the next StartEffect mirrors the angles of its emitter; 0 it does not.
extern int16_t ParticleMirror;

// Starts the effect "\stk\ef\<key>.vrp" at room point (x, y).
void StartEffect(std::string_view key, double x, double y);
// Runs and draws every busy emitter (once per frame).
void UpdateParticles();
// Room entry: frees emitters 1 to 15 and their particles 1 to particleCount.
void ClearForRoomEntry(int16_t particleCount);

// ---- recording (tests) ----
struct StartedEffect {
    std::string key;
    double x = 0, y = 0;
    int16_t mirror = 0;  // ParticleMirror at the start
};
// Every StartEffect is appended to the list while it is set.
void SetStartRecorder(std::vector<StartedEffect>* recorder);

}  // namespace Particle
