// The per-enemy dispatcher, the knock-back slide and the end of an enemy's
// hit stun, the rival combos and the room's enemy spawner.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tekiACT {

// The talk that starts once the room's enemies are all gone ("" none).
extern std::string RoomClearTalk;
// Frames counted towards that talk; every scene starts it again from 0.
extern int16_t RoomClearTalkDelay;

// The steps of one actor's update, in their order.
enum DispatchStep : int {
    StepDropKill = 3,      // fallen below 200 in a room whose floor is a drop
    StepRearEffects = 5,
    StepItem = 6,
    StepGround = 7,        // following the ground, hovering, starting to fall
    StepStatusFlight = 8,  // paralysis, faint, flight and landing
    StepTalkFreeze = 9,
    StepStatusFreeze = 10,
    StepAttackTest = 11,
    StepHitStun = 12,
    StepBehaviour = 13,    // the kind's main, or only the script while airborne
    StepFrontEffects = 14,
};

// One frame of the room actor in slot 5 to 10 (slots 0 to 10 are taken; any
// other is refused): an actor whose Key is "non" is left alone unless it is
// an item actor (State -176, whatever Key it was left with); otherwise its
// rear effects, its item update or ground, flight, statuses, freezes, the
// test of its attack against the controlled character, its hit stun and the
// main procedure of its kind, then its front effects. A step that fails is
// left out for that frame (named once per slot and step on stderr); the
// other steps still run.
void DispatchEnemy(int16_t slot);
// The knock-back slide along x: slows by half a pixel a frame and comes back
// at half speed from a wall or the room's sides. Nothing while the field is
// frozen.
void ApplyEnemyKnockback(int16_t slot);
// Counts the hit stun down; at its end on the ground the actor's combo is
// over and it is back in its stance (unless a status holds it or it runs a
// technique). In the air the stun is held 5 frames at a time.
void EndEnemyHitStun(int16_t slot);
// The next technique of the combo of a rival whose Key is tia, mor or cro,
// called by a REN step of its script: from the combo phase in the slot's
// KindWorkA (1 to 5; any other value, 0 too, is no combo) the technique of
// that phase is loaded and the phase moves on, one link a call (phase 3 ends
// in one of four ways, one going on to 4 and 5). Nothing starts a combo: a
// rival chains only from a phase its slot already holds.
void TiaRivalCombo(int16_t slot);
void MorRivalCombo(int16_t slot);
void CroRivalCombo(int16_t slot);
// Fills free slots 5 to 10 from the room's encounters up to its MaxEnemies
// while it has enemies left (once per frame; not during a talk).
void SpawnEnemies();

// Called before every step of DispatchEnemy with the slot and the step
// (null in the game): tests make a step fail through it.
extern std::function<void(int16_t slot, int step)> DispatchStepHook;
// Forgets which failing steps were named (tests).
void ResetDispatcher();

}  // namespace tekiACT
