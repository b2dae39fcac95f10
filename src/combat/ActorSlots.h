// The actor slots: every figure on the field is an ActorRecord in one of the
// 16 slots of ActorTable, plus one element in each of the per-slot arrays
// below. Field code passes actors around by slot number.
//
// Slot plan: 0 never an actor; 1 the leader; 2 parked by the actor update;
// 3 never updated; 4 the companion; 5 to 10 monsters, people, objects and item
// actors of the room; 11 to 15 room props.
//
// Arrays of 16 entries cover every slot; arrays of 11 exist for slots 0 to 10
// only (props have no combat, status or script state).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ActorSlots {

inline constexpr int kSlotCount = 16;       // slots 0 to 15
inline constexpr int kFighterCount = 11;    // slots 0 to 10
inline constexpr int kEffectInstances = 11; // instances 0 to 10 (1 to 10 used)
inline constexpr int kTrailAges = 101;      // ages 0 to 100

// Values of ActorRecord::State set by the field code in slots 1 to 10.
enum SlotState : int16_t {
    StateFree = 0,
    StateIdle = 1,
    StateMoving = 2,
    StateTechnique = 5,
    StateHurt = 41,
    StateEvaded = 43,
    StateDying = -1,
    StateParked = -10,
    StateItem = -176,
};

struct ActorRecord {
    std::string Name;          // empty keeps a spawned slot free
    int16_t Step = 0;          // current step in the slot's SkillStepTable row
    int16_t StepTimer = 0;     // frames spent on it
    int16_t State = 0;         // SlotState
    std::string Key;           // motion key: scripts are Key & suffix; "non" is never updated (an item actor is)
    std::string Key2;          // sprite-sheet key; "non" is never drawn
    int16_t HitWidth = 0;      // full width of the attack box, centred on ActorX
    int16_t HitHeight = 0;     // its height up from the feet
    int16_t BodyHeight = 0;    // actors block each other within it
    int16_t BodyHalfWidth = 0; // half-width of the blocking box
    int16_t BodyDepth = 0;     // half-depth of the blocking and attack boxes
    int16_t SizeSpare = 0;     // the sixth size word the spawners copy; never read
    // Monsters, people, objects, items: 0 looks toward +x, 1 toward -x.
    // The leader counts the other way (Right key 1, Left key 0). A slot is
    // drawn mirrored while it is not 0.
    int16_t Facing = 0;
    int16_t TextureSlot = 0;   // the sheet's texture slot (sprite cache)
    std::string WeaponKey;     // weapon picture code; "W000" none
    int16_t WeaponShown = 0;   // 1: the weapon sprite (slot 29 + actor) is drawn
    int16_t DefaultElement = 0;
    int16_t SpawnX = 0;
    int16_t SpawnY = 0;
    int16_t ThinkRange = 0;
    float KnockbackResist = 0; // monsters: knock-back factor; leader, companion: walk factor, gravity divisor
    int16_t MagicAttack = 0;
    int16_t GaugeCap = 0;      // leader only: cap of the action gauge
    int16_t MagicDefence = 0;
    int16_t Power = 0;
    int16_t CritRate = 0;
    int32_t Hp = 0;
    int32_t MaxHp = 0;         // above 0: can be hurt and counts as an enemy
    int16_t Level = 0;
    int16_t Exp = 0;           // experience awarded for the defeat
    int32_t Money = 0;
    int16_t BonusPoints = 0;
    int16_t ItemClass = 0;     // item actors: the item carried
    int16_t ItemNumber = 0;
    std::array<int16_t, 6> DropNumber{};  // entries 1 to 5
    std::array<int16_t, 6> DropClass{};
    std::array<int16_t, 6> DropChance{};  // per mille
    std::array<float, 7> ElementRate{};   // elements 0 to 6
    std::array<int16_t, 6> Resist{};      // 1 poison, 2 paralysis, 3 faint, 4 darkness
    int16_t Blink = 0;         // leader: blink after getting up; monsters: super armour
    int16_t Evade = 0;         // percent
    int16_t Counter = 0;       // percent
    int16_t Floating = 0;      // non-zero: hovers above the ground
    float BaseHeight = 0;      // ActorHeight a floating monster was spawned at
};

// One running sprite effect of an actor (Row, RowTimer, X, Y, Mode 0 free /
// 2 behind the body / 3 in front, Def, Blend 0 normal / 1 additive / 2
// additive drifting left).
struct EffectInstance {
    int16_t Row = 0;
    int16_t RowTimer = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Mode = 0;
    int16_t Def = 0;
    int16_t Blend = 0;
};

template <typename T>
using PerSlot = std::array<T, kSlotCount>;
template <typename T>
using PerFighter = std::array<T, kFighterCount>;
template <typename T>
using TrailHistory = std::array<std::array<T, kTrailAges>, kFighterCount>;

extern PerSlot<ActorRecord> ActorTable;

// ---- slots 0 to 15 ----
extern PerSlot<float> ActorX;            // 0 to 1024 along the floor
extern PerSlot<float> ActorY;            // depth; larger is nearer; the depth-sort key
extern PerSlot<float> ActorHeight;       // negative is up; standing on ground g is -g
extern PerSlot<float> ActorJumpOffset;   // extra height of the current display step
extern PerSlot<int16_t> ActorGround;     // ground under the actor; -500 none
extern PerSlot<int16_t> ScriptMoveMode;  // 0 none, 1 MOVC, 2 MOVB
extern PerSlot<float> MoveSpeedX;
extern PerSlot<float> MoveSpeedY;
extern PerSlot<float> MoveTargetX;
extern PerSlot<float> MoveTargetY;
extern PerSlot<int16_t> MoveNextStep;
extern PerSlot<int16_t> MoveStartPose;
extern PerSlot<int16_t> WeaponPoseIndex;
extern PerSlot<int16_t> WeaponPoseTimer;
extern PerSlot<int16_t> DrawOrder;
extern PerSlot<int16_t> DepthKey;
extern PerSlot<int16_t> LastHitBy;       // 1 the leader, 4 the companion
extern PerSlot<std::array<EffectInstance, kEffectInstances>> EffectInstanceTable;

// ---- slots 0 to 10 ----
extern PerFighter<double> KnockbackSpeed;
extern PerFighter<double> LaunchSpeed;   // positive is down
extern PerFighter<double> LaunchState;   // 1.0 while launched
extern PerFighter<int16_t> EnemyAirborne;
extern PerFighter<float> EnemyFallSpeed;
extern PerFighter<int16_t> HitStunTimer;
extern PerFighter<int16_t> NoHitTimer;
extern PerFighter<std::string> LastHitId;
extern PerFighter<int32_t> ComboHits;
extern PerFighter<int32_t> ComboDamage;
// The attack row the slot's script has reached, and the frames the active
// row still counts (loaded from the row's ActiveTime by a DAM step).
extern PerFighter<int16_t> AttackRow;
extern PerFighter<int16_t> AttackActiveTimer;
extern PerFighter<int16_t> PoisonFlag;
extern PerFighter<int16_t> ParalysisFlag;
extern PerFighter<int16_t> ParalysisTimer;
extern PerFighter<int16_t> FaintFlag;
extern PerFighter<int16_t> FaintTimer;
extern PerFighter<int16_t> DarknessFlag;
extern PerFighter<int16_t> DarknessTimer;
extern PerFighter<int16_t> TrailOn;
extern PerFighter<int16_t> TrailLength;
extern TrailHistory<float> TrailX;
extern TrailHistory<float> TrailY;
extern TrailHistory<float> TrailHeight;  // height plus jump offset
extern TrailHistory<int16_t> TrailStep;
extern TrailHistory<int16_t> TrailPose;
extern PerFighter<int16_t> FadeState;    // 1 fading in, 0 shown, 2 fading out
extern PerFighter<int16_t> FadeCounter;  // 0 to 30
extern PerFighter<double> ActorDrawOffset;  // only ever cleared
extern PerFighter<float> FlightVelX;
extern PerFighter<float> FlightVelY;
extern PerFighter<float> FlightVelZ;
extern PerFighter<float> KindWorkA;
extern PerFighter<float> KindWorkB;
extern PerFighter<float> DropVelocityX;
extern PerFighter<float> DropVelocityY;
extern PerFighter<float> DropSpin;       // an angle
// 1: the slot's item actor was placed from the current room's record; only
// such an item takes the room's item when it is picked up. Whatever else
// puts an item actor into a slot sets it to 0.
extern PerFighter<int16_t> RoomItemActor;
extern PerFighter<int16_t> StuckFrames;
extern PerFighter<int16_t> DetourFrames;

// ---- slots 0 and 1 (the leader's regeneration) ----
extern std::array<int16_t, 2> RegenFlag;
extern std::array<int32_t, 2> RegenTimer;

// Empties every slot and array (a fresh start).
void ResetActorSlots();

}  // namespace ActorSlots
