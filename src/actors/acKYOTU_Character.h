// The procedures shared by the playable characters' modules (actTIAL,
// actMORI, actCROW, actLIVE, actRILL). A character module is one table of
// its own constants (steps, cycles, cells, poses, motions, sounds, gauge
// costs and the switches of its update); its eight procedures run the
// procedures below over that table, so each procedure is written once.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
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
// Every character's (the default of its table).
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
// Every character's (the default of its table).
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
// The air techniques from "JUMB" of tia and liv (the last is wazJ6) and of
// cro and ril (the last is wazJ5): above the charge, the suffix after the
// key, the fall speed it sets.
inline constexpr AirChargeRow kAirFromJumbToJ6[] = {
    {40, "wazJ1", -2}, {80, "wazJ2", {}}, {120, "wazJ3", {}}, {160, "wazJ4", {}}, {200, "wazJ6", {}},
};
inline constexpr AirChargeRow kAirFromJumbToJ5[] = {
    {40, "wazJ1", -2}, {80, "wazJ2", {}}, {120, "wazJ3", {}}, {160, "wazJ4", {}}, {200, "wazJ5", {}},
};

// The tests of every character but mor: "JUMP", then "JUMB" with the
// character's rows (both emptying QueuedMotion first or both not), then the
// follow-up from "J-ATK1", which never empties it.
constexpr std::array<AirChargeTest, 3> AirChargeTests(std::span<const AirChargeRow> fromJumb,
                                                      bool emptiesQueuedMotion) {
    return {{
        {"JUMP", "", emptiesQueuedMotion, kAirFromJump},
        {"JUMB", "", emptiesQueuedMotion, fromJumb},
        {"J-ATK1", "", false, kAirFollowUp},
    }};
}

struct InputRules {
    double takeOffSpeed = 0;
    double takeOffSpeedInWater = 0;  // feet more than 20 below the water surface
    std::string_view takeOffVoice;   // sound name; empty: the take-off is silent
    std::string_view recoveryMotion;  // ground recovery and back-step
    std::string_view airAttackMotion;
    std::span<const AirChargeTest> airCharges;
    GaugeCosts gauge = kGaugeCosts;
};

// ---- guard, jump, hit and collapse ----

// A field of the cell record that a write leaves as it is.
inline constexpr int16_t kKept = std::numeric_limits<int16_t>::min();

// The bound of a last row that takes every speed left, and the end of a
// range of frames that takes every frame above.
inline constexpr double kAnySpeed = std::numeric_limits<double>::infinity();
inline constexpr int16_t kLastFrame = std::numeric_limits<int16_t>::max();

// What a write puts into the cell record of a frame: P1 width, P2 height,
// P5 horizontal anchor, P6 reflection anchor; kKept fields stay as they are.
struct CellWrite {
    int16_t width = kKept, height = kKept, anchorX = kKept, anchorY = kKept;
};

// Frames `from` to `to` (inclusive) are sent to frame `target`.
struct FrameFold {
    int16_t from = 0, to = 0, target = 0;
};

// The guard cells of frames `from` to `to`, with the weapon side and what
// they write into the cell record after the cycle's own writes.
struct GuardRow {
    int16_t from = 0, to = 0;
    CyclePose pose;
    int16_t layer = kLayerKept;
    CellWrite cell;
};

// One call of the guard: the write before the turn (into the current
// record), the tick (in play) and the turn when the ticks have reached the
// threshold, the folds, the write on a turn (into the record of the frame
// turned to), the write after the turn, the row of the frame, its sound, the
// drawing.
struct GuardCycle {
    int16_t ticksPerFrame = 0;
    // The frame turns only in play; else a tick count at the threshold turns
    // it behind a menu too (once: the tick then starts again from 0).
    bool turnsOnlyInPlay = false;
    CellWrite beforeTurn{}, onTurn{}, afterTurn{};
    std::span<const FrameFold> folds;  // at every call, after the turn
    std::span<const GuardRow> rows;    // a frame no row holds draws the last row
    int16_t soundFrame = 0;            // the guard sound is played at every call on it
    std::string_view sound = "step1";  // every character's
};

// How an air cell changes to its second cell from call to call.
enum class AirBlink : uint8_t {
    None,
    EvenTick,     // on calls whose ActionTick is even
    OddTick,      // on calls whose ActionTick is odd
    LaterFrames,  // on every ActionFrame but 0 and 1
};

// A row of an air pose by FallSpeed: the first row whose bound the speed is
// below (or at, with `orAt`) is taken; the last row takes any speed left.
struct AirRow {
    double below = 0;
    CyclePose pose;
    int16_t layer = kPoseUntouched;
    AirBlink blink = AirBlink::None;
    int16_t blinkX = 0, blinkY = 0;  // the second cell
    bool orAt = false;
};

struct AirPose {
    CellWrite cell{};  // at every call
    std::span<const AirRow> rows;
    // Feet within this many pixels above the ground (or below it): the row
    // `nearGround` instead; -1 none.
    int16_t nearGroundWithin = -1;
    AirRow nearGround{};
};

// mor's tumble: while `from` <= FallSpeed <= `to` the forward and the
// neutral pose show these cells by ActionFrame; a frame past the rows keeps
// the pose it would otherwise show.
struct AirTumble {
    double from = 0, to = 0;
    CellWrite cell;
    std::span<const CyclePose> byFrame;
};

// The steering in the air: a step toward the facing, away from it and in
// depth, each times the speed factor and the scale.
struct AirDrift {
    int16_t forward = 0, backward = 0, depth = 0;
    double scale = 1;
};
// Every character's (the default of its table).
inline constexpr AirDrift kAirDrift = {5, 3, 2, 0.9};

// What the air step does in play: the write before the turn (into the
// current record), the tick and the turn (frames 0 to limit - 1, the write on
// a turn into the record of the frame turned to), the drift and gravity.
struct AirCycle {
    int16_t ticksPerFrame = 0, limit = 0;
    CellWrite beforeTurn{}, onTurn{};
    AirDrift drift{};
};
// Every character's but mor's.
inline constexpr AirCycle kAirCycle = {
    .ticksPerFrame = 2,
    .limit = 4,
    .beforeTurn = {},
    .onTurn = {80, 128, -40, -128},
    .drift = kAirDrift,
};

// One call of the air step: in play its cycle; then always the pose by the
// held keys and FallSpeed, and the drawing.
struct JumpPoses {
    AirCycle cycle = kAirCycle;
    AirPose forward{};   // the facing's key or Up held
    AirPose backward{};  // else the key away from the facing
    AirPose neutral{};   // else
    const AirTumble* tumble = nullptr;
};

// A launch pose by LaunchSpeed(1) (the first row whose bound the speed is
// below), its weapon side and its cell's geometry.
struct LaunchPose {
    double below = 0;
    CyclePose pose;
    int16_t layer = kInFrontOfBody;
    CellWrite cell;
};
// A ground frame of a hit or a blown-down collapse: the cell's top, the
// weapon's y and the reflection anchor P6 (kKept: left as they are).
struct GroundPose {
    int16_t cellY = 0, weaponY = kKept, anchorY = kKept;
};

// How the ground frames count: the frame turns every `ticks` calls and is
// held at `holdFrame`; each writes `cell`.
struct GroundTiming {
    int16_t ticks = 0, holdFrame = 0;
    CellWrite cell{};
};
// Every character's (the default of its table).
inline constexpr GroundTiming kGroundTiming = {2, 10, {128, 64, -64}};

// The landing on the ground: its sound (also of a throw), and for the
// collapse after a blow, smoke and a sprite effect, and smoke again as the
// frame `smokeFrame` begins.
struct Impact {
    std::string_view sound, smoke, effect;
    int16_t smokeFrame = 0;
};
// Every character's (the default of its table).
inline constexpr Impact kImpact = {"shogeki", "PRRkem1", "effsin1", 9};

struct HurtPoses {
    std::span<const LaunchPose> launch;
    // The ground frames by frame number from 0; a frame no row holds draws
    // `groundOutside`.
    std::span<const GroundPose> ground;
    GroundPose groundOutside;
    GroundTiming timing = kGroundTiming;
    int16_t groundCellX = 0, groundWeaponX = 0;
    double groundAngle = 0;
    int16_t groundLayer = kInFrontOfBody;
    std::span<const std::string_view> hitVoices;  // one by chance on the first frame on the ground
    Impact impact = kImpact;
    // The collapse after a plain fall: lying still.
    CyclePose still;
    int16_t stillLayer = kInFrontOfBody;
    CellWrite stillCell;
};

// ---- one character ----

struct CharacterTable {
    WalkSteps steps = kWalkSteps;
    MainRules main;
    Cycle stand;
    Cycle walk;
    InputRules input;
    GuardCycle guard;
    JumpPoses jump;
    HurtPoses hurt;  // thrown and collapsed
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
#define ACKYOTU_CHARACTER_PROCEDURES(table)                                           \
    void ActMain() { ::acKYOTU::CharacterMain(table); }                               \
    void ActCollapse() { ::acKYOTU::CharacterCollapse(table); }                       \
    void ActHit() { ::acKYOTU::CharacterHit(table); }                                 \
    void ActStand() { ::acKYOTU::CharacterStand(table); }                             \
    void ActWalk(int16_t dx, int16_t dy) { ::acKYOTU::CharacterWalk(table, dx, dy); } \
    void ActGuard() { ::acKYOTU::CharacterGuard(table); }                             \
    void ActJump() { ::acKYOTU::CharacterJump(table); }                               \
    void ActInput() { ::acKYOTU::CharacterInput(table); }
