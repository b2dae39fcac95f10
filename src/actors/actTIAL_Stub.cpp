// Stand-in bodies until the character's action module is written.
#include "actors/actTIAL.h"

namespace actTIAL {

void ActMain() {}
void ActCollapse() {}
void ActHit() {}
void ActStand() {}
void ActWalk() {}
void ActGuard() {}
void ActJump() {}
void ActInput() {}

}  // namespace actTIAL
