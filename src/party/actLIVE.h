// The action module of the playable character liv (key "liv", LeaderIndex 4):
// the eight procedures of a character module, run over its table by the
// common action layer (actors/acKYOTU_Character.h).
#pragma once

#include <cstdint>

namespace actLIVE {

void ActMain();
void ActCollapse();
void ActHit();
void ActStand();
void ActWalk(int16_t dx, int16_t dy);
void ActGuard();
void ActJump();
void ActInput();

}  // namespace actLIVE
