// The action module of the playable character mor (key "mor", LeaderIndex 2):
// the eight procedures of a character module, run over its table by the
// common action layer (actors/acKYOTU_Character.h).
#pragma once

#include <cstdint>

namespace actMORI {

void ActMain();
void ActCollapse();
void ActHit();
void ActStand();
void ActWalk(int16_t dx, int16_t dy);
void ActGuard();
void ActJump();
void ActInput();

}  // namespace actMORI
