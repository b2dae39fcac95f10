// Stand-in for the end of an action until the action layer is written: the
// leader stands on the ground, or goes on falling ("JUMB") in the air.
#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"

namespace acKYOTU {

void FinishPlayerAction() {
    using namespace ActorSlots;
    TrailOn[1] = 0;
    ScriptMoveMode[1] = 0;
    HeldLeft = HeldRight = HeldUp = HeldDown = 0;
    if (ActorHeight[1] >= -ActorGround[1]) FallSpeed = 0;
    ActorHeight[1] += ActorJumpOffset[1];
    ActorJumpOffset[1] = 0;
    if (modMOVE::CheckGroundContact(1) != modMOVE::kAboveGround) {
        ActionState.clear();
        if (modMOVE::CheckGroundContact(1) == modMOVE::kOnGround) {
            ActionFrame = 1;
            ActionTick = 20;
        }
        LastHitId[1].clear();
        return;
    }
    ActionState = "JUMB";
    Airborne = 1;
    ActionFrame = 1;
    ActionTick = 20;
}

}  // namespace acKYOTU
