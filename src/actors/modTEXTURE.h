// Services the skill-script executors and the actor updates share: the set-up
// of a script move step, the direction of a vector, and the drawing of the
// actors' sprite effects.
#pragma once

#include <cstdint>
#include <string>

#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"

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
// The two halves of it that every mover shares. AimStepMove puts the target
// by the step's mode (Duration) around the reference slot: -1 P3 ahead in
// the way the reference faces, P4 in depth; 1 P3 ahead in the way the actor
// faces, P4 in depth with a draw of -10 to 9 more; 0 around the actor
// itself; 3 a random point in the middle of the room; any other mode (or a
// reference outside the slots) keeps the last target. SetStepMoveSpeed
// aims the speed at it for the kind in ScriptMoveMode: 1 P2 pixels a frame,
// 2 the way in P2 frames (none over 0 frames).
void AimStepMove(int16_t actor, const FILELOAD::SkillStep& st, int16_t reference);
void SetStepMoveSpeed(int16_t actor, int16_t p2);


// Advances and draws effect instance n (1 to 10) of the actor: in field play
// the row's timer counts, and a row shown for its Duration gives way to the
// next; reaching a row of Duration 0 (or passing row 100) frees the instance,
// and an end row is drawn once more, invisibly. The point drifts by the
// definition's velocity (mirrored by the actor's facing), blend 2 by 2 more
// pixels toward -x in field play. The row is drawn mirrored while the
// actor's Facing is not 0, additively while Blend is 1 or more. Callers draw
// the instances of Mode 2 before the actor's body and those of Mode 3 after.
void DrawActorEffect(int16_t actor, int16_t n);

// ---- the step loop of the room actors' and the companion's executors ----
// (modTEXTURE_Steps.cpp)

// A step or pose line outside the slot's tables reads as an empty one.
FILELOAD::SkillStep& StepOf(int slot, int step);
const FILELOAD::WeaponPose& PoseOf(int slot, int line);

// What the step the loop has advanced onto does to the loop.
enum class StepFlow {
    On,        // the later kinds are tested on the current step
    Restart,   // a new pass begins
    LoopEnds,  // the loop ends for this frame
    Freed,     // the slot was freed: nothing more of the frame runs
};
struct StepRules {
    StepFlow (*act)(int16_t slot);     // the kinds, tested on a step the cursor advanced onto
    StepFlow (*giveUp)(int16_t slot);  // ends a script that comes round without a step to hold
    void (*move)(int16_t slot, int16_t& dx, int16_t& dy);  // the frame's script move
};
// The passes of one frame over the slot's script: the step timer counts,
// a step whose frames are out gives way to the next (past step 300 the
// cursor goes back to step 1 and the loop ends), whose kinds rules.act
// carries out. Steps done, empty steps and sounds take no time; any other
// step holds the loop, and moves the slot by its script move's speeds
// rounded to whole pixels (a speed beyond 16 bits moves nothing). After
// kMaxStepsPerPass advances in one frame the script is named once on
// stderr and handed to rules.giveUp. False when the slot was freed.
bool RunStepLoop(int16_t slot, const StepRules& rules);

// After the loop: the jump offset of the step the cursor rests on (none
// while the slot is below its ground), and the weapon pose's clock (the
// last line with frames holds).
void FinishStepFrame(int16_t slot);

// EFF and EFP: the effect point lies P5 ahead of the actor; a P6 below -999
// measures its height from the ground under the point (P6 + 1000 above
// it), any other from the actor's feet. A point outside the height grid
// starts nothing.
void StartStepEffect(int16_t slot, const FILELOAD::SkillStep& st);
// A sound of the "def" folder, panned by the actor's place beside the
// leader; a name that is no plain file name plays nothing.
void PlayStepSound(int group, const std::string& name, int16_t slot, int kind);

// ---- the afterimage trail (ages 1 to 100, age 1 the newest) ----
void RecordTrailAge(int16_t slot, int age, float x, float y, float height, int16_t step, int16_t pose);
// ZAN: every age := the actor now (its height without the jump offset).
void StartTrail(int16_t slot, int16_t step);
// ZANEND: every age := 0.
void ClearTrail(int16_t slot);
// One frame of the trail: ages 1 to 49 move one older, age 1 := the actor
// now (height plus jump offset). Ages 51 to 100 keep what ZAN wrote.
void AdvanceTrail(int16_t slot, int16_t step);
// Calls draw(age, step, recorded) for the ages 5, 10, ... up to `last` and
// at most 100 that were recorded on a display step.
template <typename Draw>
void ForEachAfterimage(int16_t slot, int last, Draw&& draw) {
    for (int age = 5; age <= last && age < ActorSlots::kTrailAges; age += 5) {
        const int16_t step = ActorSlots::TrailStep[slot][age];
        if (step < 0 || step > FILELOAD::kMaxStep) continue;
        const FILELOAD::SkillStep& recorded = FILELOAD::SkillStepTable[slot][step];
        if (recorded.Op != FILELOAD::OpHY) continue;
        draw(age, step, recorded);
    }
}

// DOKU, MAHI, KIZETU, DARK (and the inert 214, ARMOR) after an attack:
// each enemy of slots 5 to 10 that the attacker's current row has hit and
// that is still active (reeling from it as well, when reelingOnly) is
// given the status with the step's chance in percent (Duration) and then
// past its resistance; P5 the frames. One chance draw for every slot, one
// resistance draw for each that passes. Marks the step done.
void RollStatusRiders(int16_t attacker, FILELOAD::SkillStep& st, bool reelingOnly);

// Forgets which scripts were named as ending without a step to hold.
void ResetStepLoop();

}  // namespace modTEXTURE
