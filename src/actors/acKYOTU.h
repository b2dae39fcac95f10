// The common action layer of the controlled character (actor slot 1): the
// action state and the variables of the leader's current action, the action
// gauge and the charge meter, the procedures that end, cancel and restart
// actions, the hurt step, the starters of queued chain steps, technique
// training, paralysis and faint, and the motion executor that runs the
// leader's skill-script motions. Each playable character's module (actTIAL
// and its four siblings) runs on top of it.
//
// ActionState values (the per-frame procedure dispatches on the first three
// letters): "" standing, "ID" walking, "JUMP" jump or fall, "JUMB" in the air
// after an action ended there, "DEF" guard, "DAM" hit on the ground, "J-DAM"
// hit and still launched, "DOWN" knocked down or paralysed, "SIN" collapsed,
// "ATKN1".."ATKN5" chain steps, "ATKLV" charged technique, "ATKREC" recovery
// roll or back-step, "ATKREV" getting up after paralysis or faint, "ATKHUK"
// getting up after a knock-down or throw, "ATKPOSE" scripted pose, "J-ATK1"
// air attack.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Records {
struct CastRecord;
}

namespace acKYOTU {

// ---- the playable characters' modules ----
// A module's procedures that are called from outside it: the update and the
// input by the leader's key, the air step (when an action ends in the air)
// by the key, the thrown step by LeaderIndex.
struct CharacterModule {
    std::string_view key;
    int16_t leaderIndex;
    void (*ActMain)();
    void (*ActInput)();
    void (*ActJump)();
    void (*ActHit)();
};
// The module of a key ("tia", "mor", "cro", "liv", "ril"), or of a
// LeaderIndex (1 to 5); null for any other.
const CharacterModule* ModuleByKey(std::string_view key);
const CharacterModule* ModuleByLeaderIndex(int16_t leaderIndex);

// ---- the leader's action ----
extern std::string ActionState;
// Step of the running script motion (1 to 499), or cell index of a built-in
// cycle (stand, walk, guard, jump, hit, collapse: 0 to 10), and the frames
// spent on it.
extern int16_t ActionFrame;
extern int16_t ActionTick;
// The next attack-chain step: its state ("" none queued), its motion (also the
// scratch key of an air technique started at once) and its charge level.
extern std::string QueuedState;
extern std::string QueuedMotion;
extern int16_t QueuedTechniqueLevel;
// 1 while a direction is held (written by the input procedure).
extern int16_t HeldLeft;
extern int16_t HeldRight;
extern int16_t HeldUp;
extern int16_t HeldDown;
// The attack key is still down since its last press (0 or 1); the jump key
// likewise (0, 1, or 2 after a cancel).
extern int16_t AttackKeyLatch;
extern int16_t JumpKeyLatch;
// Charge of the special-skill key.
extern float ChargeMeter;
// Vertical speed of a jump or fall, pixels per frame, negative upward.
extern double FallSpeed;
// 1 while the leader is in the air.
extern int16_t Airborne;
// The weapon picture of the frame about to be drawn: offset, rotation
// (radians) and side (0 behind the body, else in front).
extern int16_t PlayerWeaponX;
extern int16_t PlayerWeaponY;
extern double PlayerWeaponAngle;
extern int16_t PlayerWeaponLayer;
// -1 after a hit that threw the leader, else 0.
extern int16_t PlayerThrown;
// The leader's action gauge (element 1), 0 to its GaugeCap.
extern std::array<double, 2> ActionGauge;
// Frames the leader has spent below the room's hazard level since the last
// floor hit; one counter for all five characters.
extern int16_t FloorDamageCounter;
// Frames of the additive glow (element 1), of the hit shake, and the shake's
// current x offset.
extern std::array<int16_t, 2> PlayerGlowTimer;
extern int16_t PlayerShakeTimer;
extern float PlayerShakeOffset;

// ---- ending, cancelling and restarting actions ----
// The per-frame step of "DAM", "J-DAM" and "DOWN".
void UpdatePlayerHurt();
// Ends the current action: standing on the ground, "JUMB" in the air (the
// character's jump step then runs at once).
void FinishPlayerAction();
// Cancels the current action when a hit lands.
void ResetPlayerAction();
// Ends a knock-down: the game over with no lives left, else the get-up.
void RecoverFromKnockdown();
// Start the queued chain step (REN and RENMO steps of a motion).
void StartQueuedStep();
void StartQueuedScript();
// Adds use points to the technique of charge slot 0 to 5; past 200 points the
// technique needs one charge stage less.
void GainTechniqueUse(int16_t slot, int16_t points);
// Paralyse or faint slot 0 to 10 for a number of frames, unless it already
// is either.
void InflictParalysis(int16_t slot, int16_t frames);
void InflictFaint(int16_t slot, int16_t frames);

// ---- the motion executor ----
// One frame of the leader's script motion: counts the current step's ticks,
// runs the instant steps it reaches, stops on the next display step, steps
// the weapon pose, records and draws the afterimage trail, and draws the
// leader. A motion with no display, stop or end step left to reach is ended
// after one pass over the steps.
void AdvancePlayerMotion();
// Passes over the steps that one call may make before it gives the motion up.
inline constexpr int kMaxStepsPerPass = 500;
// The load (ScriptLoadCounter) whose motion was last given up and named on
// stderr; -1 none.
extern int16_t StuckMotionNamed;

// ---- drawing the leader ----
// Draws the leader's body cell (srcX, srcY) of its sheet with the size and
// offsets of the display step SkillStepTable(1, ActionFrame), and the weapon
// values above; keeps the leader within the room.
void DrawPlayerSprite(int16_t srcX, int16_t srcY);
// One afterimage of the trail at a recorded position.
void DrawPlayerAfterimage(int16_t srcX, int16_t srcY, uint32_t alpha, float x, float y, float height, int16_t step,
                          int16_t pose);

// ---- knock-back and launch ----
void ApplyPlayerKnockbackX();
void ApplyPlayerLaunch();

// The controlled character's record, CastTable(LeaderIndex); null while
// LeaderIndex names none.
Records::CastRecord* LeaderRecord();

// Puts the leader's action variables back to their start values.
void ResetActionLayer();

}  // namespace acKYOTU
