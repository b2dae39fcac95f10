// Services the skill-script executors and the actor updates share: the set-up
// of a script move step, the direction of a vector, and the actors' sprite
// effects (the effects are not built yet: DrawActorEffect draws nothing until
// the effect definitions are).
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

// Advances and draws effect instance n (1 to 10) of the actor.
void DrawActorEffect(int16_t actor, int16_t n);

}  // namespace modTEXTURE
