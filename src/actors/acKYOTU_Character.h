// The procedures shared by the playable characters' modules (actTIAL,
// actMORI, actCROW, actLIVE, actRILL). A character module is one table of
// its own constants (steps, cycles, cells, poses, motions, sounds, gauge
// costs and the switches of its update); its eight procedures run the
// procedures below over that table, so each procedure is written once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace acKYOTU {

// ---- cells and poses ----

// One frame of a built-in cycle: the body cell's top-left corner in the
// character's sheet and the weapon layer's pose.
struct CyclePose {
    int16_t cellX = 0, cellY = 0;
    int16_t weaponX = 0, weaponY = 0;
    double angle = 0;
    // A frame no row of the character's table covers draws the sheet's
    // origin and leaves the weapon's pose as the previous action set it.
    bool covered = true;
};
inline constexpr CyclePose kUncovered = {0, 0, 0, 0, 0, false};

// PlayerWeaponLayer values of a cycle; kPoseUntouched: the cycle sets no
// weapon pose at all (a character without a weapon layer), kLayerKept: it
// sets the offsets and the angle but keeps the layer.
inline constexpr int16_t kBehindBody = 0;
inline constexpr int16_t kInFrontOfBody = 1;
inline constexpr int16_t kPoseUntouched = -1;
inline constexpr int16_t kLayerKept = -2;

// How a cycle counts its frames.
enum class CycleRule : uint8_t {
    // The frame turns only in play; a number that turns to the limit or past
    // it goes back to the first frame, and a number past the table draws as
    // the row `beyond` until then. The reflection anchor is written only as
    // the frame turns.
    FoldOnTurn,
    // The frame turns whenever the ticks have reached the threshold; a
    // number at or past the limit goes back to the first frame at every
    // call. The whole cell record is written at every call.
    FoldEveryCall,
};

// The stand or the walk cycle. Both draw cells 128 high, anchored -128 for
// the reflection.
struct Cycle {
    CycleRule rule = CycleRule::FoldEveryCall;
    int16_t ticksPerFrame = 0;  // the frame turns when ActionTick reaches it
    int16_t tickRestart = 0;    // ActionTick after a turn
    int16_t limit = 0;          // a frame number at or past it folds back
    int16_t first = 0;          // to this frame
    int16_t beyond = 0;         // FoldOnTurn: the row a number past the table draws
    int16_t width = 0;          // P1
    int16_t anchorX = 0;        // P5
    int16_t layer = kPoseUntouched;
    std::span<const CyclePose> poses;         // by frame number from 0
    std::array<int16_t, 2> stepFrames{-1, -1};  // walk: frames that raise the step effect as they begin
};

// ---- the per-frame update ----

// When "ID" turns back into the standing state.
enum class WalkEnd : uint8_t {
    // tia: Down is not held, and Left equals Right or Up is held.
    DownReleasedAndNotSideways,
    // mor, cro, liv, ril: no direction is held.
    NoDirectionHeld,
};

struct MainRules {
    WalkEnd walkEnd = WalkEnd::NoDirectionHeld;
    // A paralysed leader is put into "DOWN" every frame while it lasts.
    bool paralysisForcesDown = false;
    // While an enemy holds the leader it neither walks, nor changes its
    // gauge, footing or stand cycle (as while paralysed or fainted).
    bool holdStopsOwnSteps = false;
    // FallSpeed when a faint ends in the air; empty: left as it is.
    std::optional<double> faintEndFallSpeed;
    // The ground probe runs also while a jump offset or a launch keeps the
    // footing from being updated (its result is dropped).
    bool groundProbeWhileLifted = false;
};

// Walking steps: on a diagonal, straight across, straight in depth.
struct WalkSteps {
    int16_t diagonalX = 0, diagonalY = 0, across = 0, depth = 0;
};
// Every character's.
inline constexpr WalkSteps kWalkSteps = {5, 4, 6, 4};

// ---- the input ----

// Needs (strictly above) and costs of the action gauge.
struct GaugeCosts {
    double guardNeeds = 0;
    double recoveryNeeds = 0;       // ground and air recovery; the gauge then empties
    double airAttackHeldAbove = 0;  // with the jump key down the air attack waits as a queued step
    double backStepCost = 0;
    double cancelCost = 0;
};
// Every character's.
inline constexpr GaugeCosts kGaugeCosts = {70, 70, 80, 150, 170};

// An air technique: picked when the charge meter is above `above` (the
// highest passed wins); the fall speed given is set when its row is passed.
struct AirChargeRow {
    float above = 0;
    std::string_view suffix;  // after the leader's key
    std::optional<double> fallSpeed;
};
// The air techniques a release picks in one or two states, tested in the
// table's order.
struct AirChargeTest {
    std::string_view state, alsoState;
    bool emptiesQueuedMotion = false;  // before picking
    std::span<const AirChargeRow> rows;
};

// The air techniques every character releases from "JUMP", and the follow-up
// of an air attack that all but mor release from "J-ATK1".
inline constexpr AirChargeRow kAirFromJump[] = {
    {0, "wazJ1", {}}, {40, "wazJ2", {}}, {80, "wazJ3", {}}, {120, "wazJ4", {}}, {160, "wazJ5", {}},
};
inline constexpr AirChargeRow kAirFollowUp[] = {{40, "wazJ2", {}}};

struct InputRules {
    double takeOffSpeed = 0;
    double takeOffSpeedInWater = 0;  // feet more than 20 below the water surface
    std::string_view takeOffVoice;   // sound name; empty: the take-off is silent
    std::string_view recoveryMotion;  // ground recovery and back-step
    std::string_view airAttackMotion;
    std::span<const AirChargeTest> airCharges;
    GaugeCosts gauge;
};

// ---- guard, jump, hit and collapse ----

// A pose chosen by a speed: the first row whose bound the speed is below.
struct SpeedPose {
    double below = 0;
    CyclePose pose;
};

struct GuardCycle {
    int16_t ticksPerFrame = 0;
    int16_t limit = 0, loopTo = 0;     // a turn to the limit goes back to loopTo
    int16_t width = 0, anchorX = 0;    // P1, P5
    int16_t firstWidth = 0, firstAnchorX = 0;  // frame 0
    std::string_view firstFrameSound;  // played at every call that shows frame 0
    int16_t anchorFrame = 0;           // P6 -128 is written on it
    std::span<const CyclePose> poses;  // a frame past the table draws its last row
};

struct JumpPoses {
    int16_t ticksPerFrame = 0, limit = 0;
    int16_t turnWidth = 0, turnAnchorX = 0;  // written as a frame turns
    int16_t driftForward = 0, driftBackward = 0, driftDepth = 0;
    double driftScale = 1;
    // Toward the facing or up: by FallSpeed, then the pose near the ground.
    std::span<const SpeedPose> forward;
    int16_t forwardNearGround = 0;
    CyclePose forwardLanding;
    // Away from the facing.
    CyclePose back;
    int16_t sideWidth = 0, sideAnchorX = 0, sideLayer = 0;  // forward and back
    // No direction: by FallSpeed, then the pose near the ground.
    std::span<const SpeedPose> neutral;
    int16_t neutralNearGround = 0;
    CyclePose neutralLanding;
    int16_t neutralWidth = 0, neutralAnchorX = 0, neutralLayer = 0;
};

// A launch pose by LaunchSpeed(1), with its cell's geometry.
struct LaunchPose {
    double below = 0;
    CyclePose pose;
    int16_t width = 0, height = 0, anchorX = 0, anchorY = 0;
};
// A ground frame of a hit or a blown-down collapse.
struct GroundPose {
    int16_t cellY = 0, weaponY = 0, anchorY = 0;
};

struct HurtPoses {
    std::span<const LaunchPose> launch;
    std::span<const GroundPose> ground;  // frames 0 to the last; a frame past it stays on the last
    int16_t groundTicks = 0;
    int16_t groundCellX = 0, groundWidth = 0, groundHeight = 0, groundAnchorX = 0;
    int16_t groundWeaponX = 0;
    double groundAngle = 0;
    std::span<const std::string_view> hitVoices;  // one by chance on the first frame on the ground
    std::string_view impactSound;
    // The collapse: lying still after a plain fall.
    CyclePose lying;
    int16_t lyingWidth = 0, lyingAnchorX = 0;
    // The collapse after a blow: smoke and the sprite effect on impact, smoke
    // again as the frame `smokeFrame` begins.
    std::string_view smoke, impactEffect;
    int16_t smokeFrame = 0;
};

// ---- one character ----

struct CharacterTable {
    WalkSteps steps;
    MainRules main;
    Cycle stand;
    Cycle walk;
    InputRules input;
    // Sections a character module may not have yet (null: that state's
    // procedure does nothing and draws nothing).
    const GuardCycle* guard = nullptr;
    const JumpPoses* jump = nullptr;
    const HurtPoses* hurt = nullptr;
};

// The eight procedures over a character's table.
void CharacterMain(const CharacterTable& t);
void CharacterCollapse(const CharacterTable& t);
void CharacterHit(const CharacterTable& t);
void CharacterStand(const CharacterTable& t);
void CharacterWalk(const CharacterTable& t, int16_t dx, int16_t dy);
void CharacterGuard(const CharacterTable& t);
void CharacterJump(const CharacterTable& t);
void CharacterInput(const CharacterTable& t);

// Counts the step effects the walk raises while a counter is set (tests and
// benchmarks); null stops counting.
void SetStepEffectCounter(int* counter);

// The charge level of a release: the whole fortieths of the meter plus 1, at
// most 5.
int16_t ChargeLevel(float meter);

}  // namespace acKYOTU

// Defines a module's eight procedures over its table (in the module's
// namespace, after the table).
#define ACKYOTU_CHARACTER_PROCEDURES(table)                                    \
    void ActMain() { ::acKYOTU::CharacterMain(table); }                          \
    void ActCollapse() { ::acKYOTU::CharacterCollapse(table); }                  \
    void ActHit() { ::acKYOTU::CharacterHit(table); }                            \
    void ActStand() { ::acKYOTU::CharacterStand(table); }                        \
    void ActWalk(int16_t dx, int16_t dy) { ::acKYOTU::CharacterWalk(table, dx, dy); } \
    void ActGuard() { ::acKYOTU::CharacterGuard(table); }                        \
    void ActJump() { ::acKYOTU::CharacterJump(table); }                          \
    void ActInput() { ::acKYOTU::CharacterInput(table); }
