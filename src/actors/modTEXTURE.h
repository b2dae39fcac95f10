// Services the skill-script executors and the actor updates share: the set-up
// of a script move step, the direction of a vector, and the drawing of the
// actors' sprite effects.
#pragma once

#include <cstdint>

namespace modTEXTURE {

// The last direction SetupStepMove computed, in degrees.
extern double WorkAngle;

// The direction of (dx, dy) in degrees, 0 up to below 360: 0 right, 90 down
// (toward the viewer), 180 left, 270 up. (0, 0) gives 0.
double VectorAngle(double dx, double dy);

// Starts the move step `step` of the actor's script for the kind already in
// ScriptMoveMode (1 constant speed, 2 fixed time): its target (MoveTargetX,
// MoveTargetY) and per-frame speed (MoveSpeedX, MoveSpeedY). A fixed-time
// move over 0 frames gets no speed. Monsters, people and items (slots above
// 4) give up a move to a target less than 50 pixels away.
void SetupStepMove(int16_t actor, int16_t step);


// Advances and draws effect instance n (1 to 10) of the actor: in field play
// the row's timer counts, and a row shown for its Duration gives way to the
// next; reaching a row of Duration 0 (or passing row 100) frees the instance,
// and an end row is drawn once more, invisibly. The point drifts by the
// definition's velocity (mirrored by the actor's facing), blend 2 by 2 more
// pixels toward -x in field play. The row is drawn mirrored while the
// actor's Facing is not 0, additively while Blend is 1 or more. Callers draw
// the instances of Mode 2 before the actor's body and those of Mode 3 after.
void DrawActorEffect(int16_t actor, int16_t n);

}  // namespace modTEXTURE
