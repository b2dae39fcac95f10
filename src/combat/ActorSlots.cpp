/*
 * Holds the state of the field's actors as parallel global arrays indexed by slot number, and one
 * function that empties them together. An actor is therefore not one object: its record, position,
 * movement, combat and trail values lie at the same index in separate arrays, which other code
 * reads and writes directly. Slots 11 to 15 exist only in the 16-entry arrays, so a loop over all
 * slots must not index the 11-entry ones.
 */
#include "combat/ActorSlots.h"

namespace ActorSlots {

// Needs no braces: the record's member initialisers and its strings' constructors already start
// each slot empty.
PerSlot<ActorRecord> ActorTable;

PerSlot<float> ActorX{};
PerSlot<float> ActorY{};
PerSlot<float> ActorHeight{};
PerSlot<float> ActorJumpOffset{};
PerSlot<int16_t> ActorGround{};
PerSlot<int16_t> ScriptMoveMode{};
PerSlot<float> MoveSpeedX{};
PerSlot<float> MoveSpeedY{};
PerSlot<float> MoveTargetX{};
PerSlot<float> MoveTargetY{};
PerSlot<int16_t> MoveNextStep{};
PerSlot<int16_t> MoveStartPose{};
PerSlot<int16_t> WeaponPoseIndex{};
PerSlot<int16_t> WeaponPoseTimer{};
PerSlot<int16_t> DrawOrder{};
PerSlot<int16_t> DepthKey{};
PerSlot<int16_t> LastHitBy{};
PerSlot<std::array<EffectInstance, kEffectInstances>> EffectInstanceTable{};

PerFighter<double> KnockbackSpeed{};
PerFighter<double> LaunchSpeed{};
PerFighter<double> LaunchState{};
PerFighter<int16_t> EnemyAirborne{};
PerFighter<float> EnemyFallSpeed{};
PerFighter<int16_t> HitStunTimer{};
PerFighter<int16_t> NoHitTimer{};
PerFighter<std::string> LastHitId;
PerFighter<int32_t> ComboHits{};
PerFighter<int32_t> ComboDamage{};
PerFighter<int16_t> AttackRow{};
PerFighter<int16_t> AttackActiveTimer{};
PerFighter<int16_t> PoisonFlag{};
PerFighter<int16_t> ParalysisFlag{};
PerFighter<int16_t> ParalysisTimer{};
PerFighter<int16_t> FaintFlag{};
PerFighter<int16_t> FaintTimer{};
PerFighter<int16_t> DarknessFlag{};
PerFighter<int16_t> DarknessTimer{};
PerFighter<int16_t> TrailOn{};
PerFighter<int16_t> TrailLength{};
// Indexed by slot first and age second, so TrailX[4][10] belongs to slot 4 at age 10.
TrailHistory<float> TrailX{};
TrailHistory<float> TrailY{};
TrailHistory<float> TrailHeight{};
TrailHistory<int16_t> TrailStep{};
TrailHistory<int16_t> TrailPose{};
PerFighter<int16_t> FadeState{};
PerFighter<int16_t> FadeCounter{};
PerFighter<double> ActorDrawOffset{};
PerFighter<float> FlightVelX{};
PerFighter<float> FlightVelY{};
PerFighter<float> FlightVelZ{};
PerFighter<float> KindWorkA{};
PerFighter<float> KindWorkB{};
PerFighter<float> DropVelocityX{};
PerFighter<float> DropVelocityY{};
PerFighter<float> DropSpin{};
PerFighter<int16_t> RoomItemActor{};
PerFighter<int16_t> StuckFrames{};
PerFighter<int16_t> DetourFrames{};

std::array<int16_t, 2> RegenFlag{};
std::array<int32_t, 2> RegenTimer{};

// Each array defined above has its line here. One added above but left out here would carry its
// old values into the fresh start.
void ResetActorSlots() {
    ActorTable.fill(ActorRecord{});

    ActorX.fill(0);
    ActorY.fill(0);
    ActorHeight.fill(0);
    ActorJumpOffset.fill(0);
    // Ground 0 rather than the -500 of no ground: together with height 0 the cleared slot counts
    // as standing on its ground.
    ActorGround.fill(0);
    ScriptMoveMode.fill(0);
    MoveSpeedX.fill(0);
    MoveSpeedY.fill(0);
    MoveTargetX.fill(0);
    MoveTargetY.fill(0);
    MoveNextStep.fill(0);
    MoveStartPose.fill(0);
    WeaponPoseIndex.fill(0);
    WeaponPoseTimer.fill(0);
    DrawOrder.fill(0);
    DepthKey.fill(0);
    LastHitBy.fill(0);
    // Mode 0 in the fresh instances is what SpawnEffect looks for, so this also ends effects still
    // running.
    for (auto& row : EffectInstanceTable) row.fill(EffectInstance{});

    KnockbackSpeed.fill(0);
    LaunchSpeed.fill(0);
    LaunchState.fill(0);
    EnemyAirborne.fill(0);
    EnemyFallSpeed.fill(0);
    HitStunTimer.fill(0);
    NoHitTimer.fill(0);
    LastHitId.fill(std::string());
    ComboHits.fill(0);
    ComboDamage.fill(0);
    // Row 0 is also what LoadSkillScript leaves behind when it finishes.
    AttackRow.fill(0);
    AttackActiveTimer.fill(0);
    PoisonFlag.fill(0);
    ParalysisFlag.fill(0);
    ParalysisTimer.fill(0);
    FaintFlag.fill(0);
    FaintTimer.fill(0);
    DarknessFlag.fill(0);
    DarknessTimer.fill(0);
    TrailOn.fill(0);
    TrailLength.fill(0);
    // The loop goes over pointers, so the arrays themselves are cleared and not copies. Float and
    // int16_t histories are different types and need separate loops.
    for (auto* history : {&TrailX, &TrailY, &TrailHeight})
        for (auto& row : *history) row.fill(0);
    for (auto* history : {&TrailStep, &TrailPose})
        for (auto& row : *history) row.fill(0);
    FadeState.fill(0);
    FadeCounter.fill(0);
    ActorDrawOffset.fill(0);
    FlightVelX.fill(0);
    FlightVelY.fill(0);
    FlightVelZ.fill(0);
    KindWorkA.fill(0);
    KindWorkB.fill(0);
    DropVelocityX.fill(0);
    DropVelocityY.fill(0);
    DropSpin.fill(0);
    RoomItemActor.fill(0);
    StuckFrames.fill(0);
    DetourFrames.fill(0);

    RegenFlag.fill(0);
    RegenTimer.fill(0);
}

}  // namespace ActorSlots
