// The common action layer of the controlled character. For now it holds the
// leader's motion cursor, which the skill-script loaders restart.
#pragma once

#include <cstdint>

namespace acKYOTU {

// Step index of the running script motion (1 to 499), or cell index of a
// built-in cycle, and the frames spent on it.
extern int16_t ActionFrame;
extern int16_t ActionTick;

// Puts the leader's action variables back to their start values.
void ResetActionLayer();

}  // namespace acKYOTU
