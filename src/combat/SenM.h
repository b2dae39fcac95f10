// Monster spawning and placing, the room's enemy preparation on entry, the
// common enemy step with its drawing, and the minion summons.
#pragma once

#include <cstdint>

namespace FILELOAD {
struct SkillStep;
}

namespace SenM {

// 0, 1, 2: the three-frame phase of the enemy drawing, advanced by the
// field's actor update.
extern int16_t EnemyDrawPhase;

// On every room entry: the respawn timers of the map, the entered room's
// refill, its boss, the companion at the leader, the arena banner and a
// room item waiting for a cleared room.
void PrepareRoomEnemies();

// Fills actor slot 5 to 10 with a fighting monster of MonsterTypes(type, 0
// to 27): level (the leader's plus the type's offset, at least 1), stats and
// hit points grown at random from the level and the map's least level,
// rewards, drop chances by the difficulty, a place by the type's spawn rules
// (fixed, random, or away from the leader), facing the leader; then its
// sprites, its preloaded hurt and stance scripts, and its start: the stance
// in state 1, or its "sta1" entrance script in state 5 for a fixed x of 1 to
// 1000. Each spawn spends one of the room's EnemiesLeft (never below 0). In
// a room whose count is spent only types above 14 and the keys "zseb",
// "zsac" (shown at once, without a fade) and "zslb" (sheet) spawn; a refused
// spawn only restarts the slot's fade. A type with no name leaves the slot
// free. Other slots and types change nothing.
void SpawnMonster(int16_t slot, int16_t type);

// Puts a scripted actor of MonsterTypes(type) into slot 5 to 10 at the place
// the caller set (ActorX, ActorY): no hit points (never an enemy), standing
// on its ground, facing the leader, its stance script running at once, its
// effects freed. Other slots and types change nothing.
void PlaceMonster(int16_t slot, int16_t type);

// Raises the best-combo records (FieldHud's BestComboHits and
// BestComboDamage, never lowered) to the combo the head-up display shows
// (ComboShownSlot) when the combo on the enemy in slot 0 to 10 has ended: it
// is dying, or neither launched nor in hit stun (state 41). Other slots
// change nothing.
void RecordBestCombo(int16_t slot);

// ---- the common enemy step (SenM_Step.cpp) ----

// One frame of the skill script of actor slot 0 to 10 (the room's actors are
// 5 to 10), then its drawing. The steps advance by their frames; the steps
// that act once are carried out and marked done (OpDone) as they are
// reached, without a frame of their own, and stay done until the script is
// loaded anew (RET does not restore them). A script's first step is never
// carried out, only shown or passed. A step that shows a cell holds the
// actor, which goes on moving while a script move runs. After the steps: the
// jump offset of the current step, the weapon pose on its own clock, the
// afterimage trail, and the actor itself. While the field is frozen
// (FieldState not 0) the actor is only drawn. END returns a hurt or evading
// actor to its stance (the frame ends there), another living one to state 1
// and its stance (a paralysed one keeps its script), and frees a dying one
// with its rewards (nothing of it is drawn that frame). A script that comes
// round to the same steps without ever holding is ended as at END and named
// once on stderr. Other slots are ignored.
void EnemyCommonStep(int16_t slot);

// ---- the enemy steps against the leader (SenM_Leader.cpp) ----
// Most act only when the enemy's current attack row is the last row that hit
// the leader (the ids of the two are equal).

// CHECK: after a landed attack (or on a leader without hit points) the
// follow-up technique of the enemy's Key: "zhip" always, "zhar" two times in
// three from level 19, "zsks" while it holds the leader. True when a script
// was loaded.
bool FollowUpLandedAttack(int16_t slot);
// HEAL: the leader's hit points to its maximum; poison and darkness end,
// paralysis and faint stay.
void HealLeader();
// DOKU, MAHI, KIZETU, DARK (by their Op): after a landed attack, two draws:
// the status takes hold when the first is above the leader's resistance and
// the second below the step's Duration (percent). Paralysis and faint lay the
// leader down for P5 frames; darkness lasts P5 frames.
void AfflictLeader(int16_t slot, int16_t op, const FILELOAD::SkillStep& step);
// LOCK: after a landed attack, while nobody holds the leader, the enemy holds
// it at (P5, P6, P3) from itself; a leader with hit points plays its held
// motion.
void GrabLeader(int16_t slot, const FILELOAD::SkillStep& step);
// UNLOCK: the holder, or any enemy while the leader has no hit points, lets
// the held leader go.
void ReleaseLeader(int16_t slot);

// ---- drawing the room's actors (SenM_Draw.cpp) ----

// The colour (ARGB, worked modulo 2^32) of the actor being drawn, and of its
// floor reflection. Both keep the last drawn actor's.
extern uint32_t EnemyDrawColour;
extern uint32_t EnemyMirrorColour;

// Draws the actor of slot 0 to 10 with the body cell (cellX, cellY) of its
// sheet, the size and offsets of its current step and the weapon values
// acKYOTU::PlayerWeaponX, Y and Angle; weaponLayer 0 draws the weapon before
// the body, any other value after it. In order: the shadow on the ground
// (none near the leader or over ground -300), a translucent whole copy when
// the feet are in the water, the floor reflection, then weapon and body cut
// at the water line, tinted by the scene light, white for a few lit names,
// purple while poisoned, black while the leader is blinded, faded in and out
// by FadeState, and flashing yellow with super armour. An actor whose Key2 is
// "non" is not drawn. Screen positions are held within 16 bits.
void DrawEnemySprite(int16_t slot, int16_t cellX, int16_t cellY, int16_t weaponLayer);
// One afterimage of the actor: the cell (cellX, cellY) with the size of the
// recorded step, its bottom at the recorded feet, facing as the actor does
// now, in `colour`; the weapon after it with the weapon values already set.
// Nothing while the leader is blinded.
void DrawEnemyAfterimage(int16_t slot, int16_t cellX, int16_t cellY, uint32_t colour, float trailX, float trailY,
                         float trailHeight, int16_t trailStep, int16_t trailPose);

// ---- minion summons and shots (SenM_Summon.cpp) ----
// Each spawns a monster of a fixed entry of MonsterTypes into a free enemy
// slot (State 0) and then sets its place, flight, facing, hit points and hit
// immunity, also where the spawn was refused (a spent room). "Facing the
// leader" compares the leader's x with the caster's.

// Entry 2 into every free slot of 6 to 10, at slot 5's place, flying toward
// the leader at 1 to 4 pixels a frame on each axis.
void SummonMinionWave();
// Entry 3 into the first of 6 to 10 that is free or dying, at a random place
// on the floor, facing the leader, 12 frames unhittable.
void SummonMinion(int16_t caster);
// Entry 4 (one time in five) or 5 into the first free slot of 6 to the
// room's MaxEnemies + 5 (at most 10), as spawned.
void SummonRoomMinion();
// Entry 21 from the caster's place on the floor, 5 pixels a frame toward the
// leader, facing the leader, 1 hit point, 12 frames unhittable.
void FireAimedMinion(int16_t caster);
// Entry 11 into every free slot of 5 to 10 at the caster's place, thrown
// upward at random, facing the leader, 1 hit point.
void SummonMinionBurst(int16_t caster);
// Entry 22 into the first free slot of 6 to 10 beside the caster (30 to 149
// pixels toward the leader when the caster stands on the leader's right),
// facing as the caster, 1 hit point, 30 frames unhittable.
void FireMinionShot(int16_t caster);

// Puts the module's frame state back to its start (tests).
void ResetEnemyStep();
// ---- the pet monster types that several maps share ----

// Each fills MonsterTypes(type) with one of the four pets: names, keys,
// sizes, spawn rules, think range, knock-back, stats and growths (through
// the monster-type setters), level offset, rewards, elements, resistances,
// armour, evasion, counter, hover height and drops 1 to 3 (zinu, znek) or 1
// to 4 (ztyo, zhit); every other field keeps what it held. A type outside
// 0 to 27 raises run-time error 9.
void SetZinuType(int16_t type);
void SetZnekType(int16_t type);
void SetZtyoType(int16_t type);
void SetZhitType(int16_t type);

}  // namespace SenM
