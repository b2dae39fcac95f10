// The action module of the first playable character, "tia".
#pragma once

namespace actTIAL {

void ActMain();
void ActCollapse();
void ActHit();
void ActStand();
void ActWalk();
void ActGuard();
void ActJump();
void ActInput();

}  // namespace actTIAL
