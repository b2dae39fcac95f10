// The playable character ril: the constants of its module. Its weapon is
// drawn in front of the body while it stands and walks.
#include "party/actRILL.h"

#include "actors/acKYOTU_Character.h"

namespace actRILL {

namespace {

using namespace acKYOTU;

// Stand cycle, frames 1 to 14 (no row covers frame 0): the tick restarts at
// 1 and the frame turns when it reaches 5, so a frame lasts four calls.
// Cells 70 wide in the row at y 0: cell x, cell y, weapon x, weapon y, angle.
constexpr CyclePose kStand[] = {
    kUncovered,                // 0
    {0, 0, -32, -61, 2.0},     // 1
    {70, 0, -31, -66, 2.02},   // 2
    {140, 0, -34, -68, 2.04},  // 3
    {210, 0, -37, -71, 2.04},  // 4
    {280, 0, -38, -71, 2.04},  // 5
    {350, 0, -39, -71, 2.04},  // 6
    {420, 0, -39, -69, 2.04},  // 7
    {490, 0, -39, -69, 2.06},  // 8
    {560, 0, -39, -70, 2.06},  // 9
    {630, 0, -38, -72, 2.07},  // 10
    {700, 0, -37, -72, 2.06},  // 11
    {770, 0, -36, -71, 2.04},  // 12
    {840, 0, -34, -68, 2.02},  // 13
    {910, 0, -31, -63, 2.0},   // 14
};

// Walk cycle, frames 0 to 8, 5 ticks a frame, steps on frames 4 and 8: cell
// x, cell y, weapon x, weapon y, angle.
constexpr CyclePose kWalk[] = {
    {0, 896, -56, -74, 5.49},     // 0
    {100, 896, -55, -73, 5.556},  // 1
    {200, 896, -49, -74, 5.67},   // 2
    {300, 896, -48, -76, 5.67},   // 3
    {400, 896, -49, -73, 5.67},   // 4
    {500, 896, -48, -69, 5.67},   // 5
    {600, 896, -52, -72, 5.63},   // 6
    {700, 896, -53, -77, 5.56},   // 7
    {800, 896, -52, -79, 5.52},   // 8
};

// The air techniques: from "JUMB" up to wazJ5; "JUMP" and "JUMB" empty QueuedMotion first.
constexpr auto kAirCharges = AirChargeTests(kAirFromJumbToJ5, true);

// ---- guard ----

// Guard cells, the weapon's side kept: frames, cell x, cell y, weapon x,
// weapon y, angle. Frames of 3 ticks; the guard holds frame 2 (3 goes back to
// it); a side-step starts at frame 3 and stays on 7 and 8 (9 goes back to 7).
constexpr GuardRow kGuardRows[] = {
    {0, 0, {486, 256, -5, -91, 1.95}, kLayerKept, {.width = 80, .anchorX = -40}},
    {1, 3, {640, 256, -5, -75, 1.63}, kLayerKept, {}},
    {4, 6, {720, 256, -5, -75, 1.63}, kLayerKept, {}},
    {7, 8, {640, 256, -5, -75, 1.63}, kLayerKept, {}},
};
constexpr FrameFold kGuardFolds[] = {{3, 3, 2}, {9, kLastFrame, 7}};
constexpr GuardCycle kGuard = {
    .ticksPerFrame = 3,
    .beforeTurn = {},
    .onTurn = {80, 128, -38, -128},
    .afterTurn = {},
    .folds = kGuardFolds,
    .rows = kGuardRows,
    .soundFrame = 0,
};

// ---- jump ----

// Air poses: by FallSpeed (below the bound), cell x, cell y, weapon x, weapon
// y, angle, the weapon's side, and the second cell it blinks to.
constexpr AirRow kJumpBack[] = {
    {1, {900, 512, 23, -90, 2.0}, kBehindBody},
    {kAnySpeed, {900, 512, 23, -90, 2.0}, kBehindBody, AirBlink::EvenTick, 800, 512},
};
constexpr AirRow kJumpNeutral[] = {
    {-3, {0, 640, -44, -70, 0.5}, kInFrontOfBody}, {-1, {64, 640, -28, -102, 0.9}, kInFrontOfBody},
    {1, {128, 640, -16, -114, 1.4}, kBehindBody},  {2.5, {192, 640, -24, -108, 1.4}, kBehindBody},
    {5, {256, 640, -14, -117, 1.62}, kBehindBody}, {kAnySpeed, {320, 640, -14, -124, 1.62}, kBehindBody},
};
constexpr AirRow kJumpForward[] = {
    {1, {900, 384, -30, -77, 4.45}, kBehindBody},
    {kAnySpeed, {900, 384, -30, -77, 4.45}, kBehindBody, AirBlink::EvenTick, 900, 256},
};
constexpr JumpPoses kJump = {
    .forward = {.cell = {.width = 100, .anchorX = -50}, .rows = kJumpForward},
    .backward = {.cell = {.width = 100, .anchorX = -50}, .rows = kJumpBack},
    .neutral = {.cell = {.width = 64, .anchorX = -32},
                .rows = kJumpNeutral,
                .nearGroundWithin = 25,
                .nearGround = {0, {128, 640, -16, -114, 1.4}, kBehindBody}},
    .tumble = nullptr,
};

// ---- hit and collapse ----

// Launch poses by LaunchSpeed(1) (below the bound): pose, weapon side; width,
// height, anchor x, anchor y.
constexpr LaunchPose kLaunch[] = {
    {-2, {400, 512, -17, -79, 2.15}, kBehindBody, {100, 128, -50, -128}},
    {1, {512, 512, 21, -113, 2.05}, kBehindBody, {128, 64, -64, -64}},
    {kAnySpeed, {640, 512, 45, -54, 1.65}, kInFrontOfBody, {128, 128, -64, -128}},
};
// Ground frames 0 to 11 (11 as 10): cell y, weapon y, anchor y.
constexpr GroundPose kGround[] = {
    {576, -86, -60}, {576, -86, -60}, {576, -86, -55}, {512, -85, -64}, {516, -84, -64}, {520, -84, -64},
    {520, -83, -64}, {517, -83, -64}, {515, -83, -64}, {512, -84, -64}, {576, -86, -60}, {576, -86, -60},
};
// The second voice two times in three.
constexpr std::string_view kHitVoices[] = {"rildam03", "riloiuti2", "riloiuti2"};
constexpr HurtPoses kHurt = {
    .launch = kLaunch,
    .ground = kGround,
    .groundOutside = {576},
    .groundCellX = 512,
    .groundWeaponX = 22,
    .groundAngle = 1.55,
    .groundLayer = kBehindBody,
    .hitVoices = kHitVoices,
    .still = {0, 384, -2, -8, 1.49},
    .stillLayer = kInFrontOfBody,
    .stillCell = {100, 128, -50, -128},
};

constexpr CharacterTable kRil = {
    .main =
        {
            .walkEnd = WalkEnd::NoDirectionHeld,
            .faintEndFallSpeed = -6,
        },
    .stand =
        {
            .ticksPerFrame = 5,
            .tickRestart = 1,
            .limit = 15,
            .first = 1,
            .width = 70,
            .anchorX = -35,
            .layer = kInFrontOfBody,
            .poses = kStand,
        },
    .walk =
        {
            .ticksPerFrame = 5,
            .limit = 9,
            .first = 0,
            .width = 100,
            .anchorX = -50,
            .layer = kInFrontOfBody,
            .poses = kWalk,
            .stepFrames = {4, 8},
        },
    .input =
        {
            .takeOffSpeed = -13,
            .takeOffSpeedInWater = -9,
            .takeOffVoice = "rilido02",
            .recoveryMotion = "rilback",
            .airAttackMotion = "rilwazJ1",
            .airCharges = kAirCharges,
        },
    .guard = kGuard,
    .jump = kJump,
    .hurt = kHurt,
};

}  // namespace

ACKYOTU_CHARACTER_PROCEDURES(kRil)

}  // namespace actRILL
