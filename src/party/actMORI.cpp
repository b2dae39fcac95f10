// The playable character mor: the constants of its module. mor has no weapon
// layer: its cycles set no weapon pose.
#include "party/actMORI.h"

#include "actors/acKYOTU_Character.h"

namespace actMORI {

namespace {

using namespace acKYOTU;

// Stand cycle, frames 1 to 12 (frame 0 draws as frame 1), 3 ticks a frame,
// cells 64 wide in the row at y 0: cell x, cell y. The swing never shows the
// cell at x 320.
constexpr CyclePose kStand[] = {
    {128, 0}, {128, 0}, {192, 0}, {256, 0}, {384, 0}, {448, 0}, {512, 0},
    {576, 0}, {512, 0}, {448, 0}, {384, 0}, {256, 0}, {192, 0},
};

// Walk cycle, frames 0 to 8, 6 ticks a frame, steps on frames 4 and 8:
// cell x, cell y.
constexpr CyclePose kWalk[] = {
    {0, 896}, {100, 896}, {200, 896}, {300, 896}, {400, 896}, {500, 896}, {600, 896}, {700, 896}, {800, 896},
};

// Air techniques from "JUMB" and from an air attack, one test for both: above
// the charge, the suffix after the key, the fall speed it sets.
constexpr AirChargeRow kFromJumbOrAirAttack[] = {
    {40, "wazJT1", -2},
    {80, "wazJ7", {}},
    {120, "wazJ8", -7},
    {160, "wazJ9", -10},
};
// State, second state, empties QueuedMotion first, rows.
constexpr AirChargeTest kAirCharges[] = {
    {"JUMP", "", true, kAirFromJump},
    {"JUMB", "J-ATK1", true, kFromJumbOrAirAttack},
};

// ---- guard ----

// Guard cells (no weapon): frames, cell x, cell y. Frames of 2 ticks from 0;
// a frame below 100 that reaches 9 goes back to 6. A side-step starts at
// frame 100 and counts on to 200; past it the guard is raised again from 0.
constexpr GuardRow kGuardRows[] = {
    {0, 0, {192, 256}, kPoseUntouched, {}},     {1, 1, {128, 128}, kPoseUntouched, {}},
    {2, 2, {64, 128}, kPoseUntouched, {}},      {3, 3, {0, 128}, kPoseUntouched, {}},
    {4, 8, {256, 128}, kPoseUntouched, {}},     {100, 100, {256, 128}, kPoseUntouched, {}},
    {101, 105, {448, 256}, kPoseUntouched, {}}, {106, 200, {768, 256}, kPoseUntouched, {}},
};
constexpr FrameFold kGuardFolds[] = {{9, 99, 6}, {201, kLastFrame, 0}};
constexpr GuardCycle kGuard = {
    .ticksPerFrame = 2,
    .beforeTurn = {.width = 64},
    .onTurn = {64, 128, -32, -128},
    .afterTurn = {},
    .folds = kGuardFolds,
    .rows = kGuardRows,
    .soundFrame = 1,
};

// ---- jump ----

// Air poses (no weapon): by FallSpeed (below the bound), cell x, cell y, and
// the second cell shown on frames other than 0 and 1.
constexpr AirRow kJumpBack[] = {
    {1, {900, 384}},
    {kAnySpeed, {900, 384}, kPoseUntouched, AirBlink::LaterFrames, 900, 512},
};
constexpr AirRow kJumpNeutral[] = {{kAnySpeed, {960, 512}, kPoseUntouched, AirBlink::LaterFrames, 960, 384}};
constexpr AirRow kJumpForward[] = {{kAnySpeed, {0, 512}}};
// The tumble, cells by frame 0 to 3.
constexpr CyclePose kTumbleCells[] = {{576, 448}, {576, 384}, {512, 448}, {512, 384}};
constexpr AirTumble kTumble = {.from = -4, .to = 5, .cell = {64, 64, -32}, .byFrame = kTumbleCells};
constexpr JumpPoses kJump = {
    .cycle =
        {
            .ticksPerFrame = 2,
            .limit = 4,
            .beforeTurn = {.width = 64, .anchorX = -32},
            .onTurn = {64, 128, -32, -128},
            .drift = kAirDrift,
        },
    .forward = {.cell = {100, 128, -32}, .rows = kJumpForward},
    .backward = {.cell = {60, 128, -30}, .rows = kJumpBack},
    .neutral = {.cell = {.width = 100, .height = 128}, .rows = kJumpNeutral},  // keeps the anchor the turn wrote
    .tumble = &kTumble,
};

// ---- hit and collapse ----

// Launch poses by LaunchSpeed(1) (below the bound), no weapon: cell; width,
// height, anchor x, anchor y.
constexpr LaunchPose kLaunch[] = {
    {-2, {800, 128}, kPoseUntouched, {98, 128, -49, -128}},
    {1, {896, 128}, kPoseUntouched, {128, 64, -64, -64}},
    {kAnySpeed, {640, 128}, kPoseUntouched, {128, 128, -64, -128}},
};
// Ground frames 0 to 11 (11 as 10): cell y, anchor y (frames 3 to 9 leave
// it as the record holds it).
constexpr GroundPose kGround[] = {
    {192, kKept, -60}, {192, kKept, -60}, {192, kKept, -55}, {128}, {132}, {136}, {136}, {133}, {130}, {128},
    {192, kKept, -60}, {192, kKept, -60},
};
constexpr std::string_view kHitVoices[] = {"mordam2", "mordam4", "mordam5"};
constexpr HurtPoses kHurt = {
    .launch = kLaunch,
    .ground = kGround,
    .groundOutside = {192},
    .groundCellX = 896,
    .groundLayer = kPoseUntouched,
    .hitVoices = kHitVoices,
    .still = {64, 0},
    .stillLayer = kPoseUntouched,
    .stillCell = {64, 128, -32, -128},
};

constexpr CharacterTable kMor = {
    .main =
        {
            .walkEnd = WalkEnd::NoDirectionHeld,
            .faintEndFallSpeed = -6,
            .groundProbeWhileLifted = true,
        },
    .stand =
        {
            .ticksPerFrame = 3,
            .limit = 13,
            .first = 1,
            .width = 64,
            .anchorX = -32,
            .layer = kPoseUntouched,
            .poses = kStand,
        },
    .walk =
        {
            .ticksPerFrame = 6,
            .limit = 9,
            .first = 0,
            .width = 100,
            .anchorX = -50,
            .layer = kPoseUntouched,
            .poses = kWalk,
            .stepFrames = {4, 8},
        },
    .input =
        {
            .takeOffSpeed = -13,
            .takeOffSpeedInWater = -9,
            .takeOffVoice = "",  // mor takes off silently
            .recoveryMotion = "morback",
            .airAttackMotion = "morwazJ1",
            .airCharges = kAirCharges,
        },
    .guard = kGuard,
    .jump = kJump,
    .hurt = kHurt,
};

}  // namespace

ACKYOTU_CHARACTER_PROCEDURES(kMor)

}  // namespace actMORI
