// The companion monster (actor slot 4, while CompanionIndex is above 0).
//
// Once a frame UpdateCompanion moves it vertically (a walker falls and
// lands, a floater keeps within its band over high ground), tests its
// active attack row, lets it decide (stand, follow the leader, walk to an
// enemy, start a technique) and hands it to RunCompanionAction, its skill
// script executor, which runs exactly once on every path and is the only
// place where the companion is drawn. Every distance, chance and technique
// comes from the model's CompanionRecord.
#pragma once

#include <cstdint>

namespace actOTOMO {

// The slot the companion acts on: 1 the leader, 5 to 10 a monster, 0 none.
extern int16_t CompanionTarget;

// ---- the update and the decisions (actOTOMO.cpp) ----
// One frame of the companion: effects behind it, falling or hovering, the
// hit test of its active row, the decision and the executor, effects in
// front of it. Acts on slot 4 whatever it is given.
void UpdateCompanion(int16_t slot);
// By State: 1 UpdateCompanionIdle, 2 UpdateCompanionMove, any other the
// executor alone (a menu open: the executor alone).
void DecideCompanionAction(int16_t slot);
// One draw 0 to 79 a frame: 0 follows the leader when beyond the model's
// follow distances, 1 when beyond 100 across or 50 in depth, 10 tries a
// technique and else walks to the nearest active monster (ties to the lower
// slot).
void UpdateCompanionIdle(int16_t slot);
// One draw a frame ends the walk with a chance of 1 in ChaseWeight; within
// the engage distances of the target (inclusive) a technique is tried, and
// the walk ends when none starts.
void UpdateCompanionMove(int16_t slot);
// Draws techniques 1 to 5 (each usable one with a chance of 1 in its
// weight; the highest success wins), finds the target (an attack: the
// nearest monster strictly within its reach; a cure or a heal: the leader
// strictly within its reach with a status, or at a sixth of its hit points
// or less and above 0) and starts its script (State 5).
void ChooseCompanionTechnique(int16_t slot);
// The nearest monster of slots 5 to 10 (active, with hit points) strictly
// within the reach of technique `tech` (0 to 5) becomes CompanionTarget;
// ties keep the lower slot. No target leaves it as it was.
void PickCompanionTarget(int16_t tech);

// ---- the executor (actOTOMO_Step.cpp) ----
// One frame of the companion's script (SkillStepTable row 4): in play the
// position held within the field (x 50 to 1000, y 40 to 480), the step loop
// and its steps, the script move, the jump offset, the weapon pose's clock
// and the afterimage trail; then, also behind a menu, the drawing.
void RunCompanionAction();
// Target and speed of move step `step` of the slot's script for the kind in
// ScriptMoveMode, around CompanionTarget (the leader for mode 1 during a
// scene); a walker on its ground raises a puff at its feet.
void SetupCompanionStepMove(int16_t slot, int16_t step);

// Back to the start (tests and a fresh game).
void ResetCompanion();

}  // namespace actOTOMO
