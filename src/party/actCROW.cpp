// The playable character cro: the constants of its module. Its weapon is
// drawn behind the body.
#include "party/actCROW.h"

#include "actors/acKYOTU_Character.h"

namespace actCROW {

namespace {

using namespace acKYOTU;

// Stand cycle, frames 1 to 21 (frame 0 draws as the first row), 8 ticks a
// frame, cells 64 wide in the row at y 0: cell x, cell y, weapon x, weapon y,
// angle.
constexpr CyclePose kStand[] = {
    {320, 0, -15, -78, 2.2},   // 0
    {320, 0, -15, -78, 2.2},   // 1
    {320, 0, -15, -78, 2.2},   // 2
    {320, 0, -15, -78, 2.2},   // 3
    {320, 0, -15, -78, 2.2},   // 4
    {320, 0, -15, -78, 2.2},   // 5
    {256, 0, -14, -79, 2.2},   // 6
    {192, 0, -14, -79, 2.21},  // 7
    {128, 0, -14, -79, 2.21},  // 8
    {64, 0, -13, -79, 2.21},   // 9
    {0, 0, -12, -79, 2.2},     // 10
    {0, 0, -12, -79, 2.2},     // 11
    {0, 0, -12, -79, 2.2},     // 12
    {0, 0, -12, -79, 2.2},     // 13
    {0, 0, -12, -79, 2.2},     // 14
    {0, 0, -12, -79, 2.2},     // 15
    {0, 0, -12, -79, 2.2},     // 16
    {0, 0, -12, -79, 2.2},     // 17
    {64, 0, -13, -79, 2.21},   // 18
    {128, 0, -14, -79, 2.21},  // 19
    {192, 0, -14, -79, 2.21},  // 20
    {256, 0, -14, -79, 2.2},   // 21
};

// Walk cycle, frames 1 to 9 (no row covers frame 0), 5 ticks a frame, steps
// on frames 5 and 9: cell x, cell y, weapon x, weapon y, angle.
constexpr CyclePose kWalk[] = {
    kUncovered,                 // 0
    {0, 896, 17, -70, 1.9},     // 1
    {100, 896, 14, -70, 1.9},   // 2
    {200, 896, 11, -72, 1.96},  // 3
    {300, 896, 8, -74, 2.02},   // 4
    {400, 896, 5, -74, 2.02},   // 5
    {500, 896, 8, -74, 2.02},   // 6
    {600, 896, 10, -76, 2.02},  // 7
    {700, 896, 12, -76, 2.02},  // 8
    {800, 896, 14, -74, 1.98},  // 9
};

// The air techniques: from "JUMB" up to wazJ5; "JUMP" and "JUMB" empty QueuedMotion first.
constexpr auto kAirCharges = AirChargeTests(kAirFromJumbToJ5, true);

// ---- guard ----

// Guard cells: frames, cell x, cell y, weapon x, weapon y, angle, the weapon's
// side. Frames of 3 ticks; 10 goes back to 6. A side-step starts again at
// the crouch of frame 2.
constexpr GuardRow kGuardRows[] = {
    {0, 1, {300, 256, -10, -64, 1.5}, kBehindBody, {}},
    {2, 2, {0, 128, -40, -72, 5.67}, kInFrontOfBody, {}},
    {3, 3, {100, 128, -41, -72, 5.85}, kLayerKept, {}},
    {4, kLastFrame, {200, 128, -41, -72, 5.85}, kLayerKept, {}},
};
constexpr FrameFold kGuardFolds[] = {{10, kLastFrame, 6}};
constexpr GuardCycle kGuard = {
    .ticksPerFrame = 3,
    .beforeTurn = {.width = 100, .anchorX = -50},
    .onTurn = {100, 128, -50, -128},
    .afterTurn = {},
    .folds = kGuardFolds,
    .rows = kGuardRows,
    .soundFrame = 0,
};

// ---- jump ----

// Air poses, weapon behind the body: by FallSpeed (below the bound), cell x,
// cell y, weapon x, weapon y, angle, and the second cell it blinks to.
constexpr AirRow kJumpBack[] = {{kAnySpeed, {800, 256, 8, -79, 2.08}, kBehindBody}};
constexpr AirRow kJumpNeutral[] = {
    {-1, {128, 384, 0, -79, 2.0}, kBehindBody},
    {kAnySpeed, {64, 384, 0, -79, 2.0}, kBehindBody, AirBlink::EvenTick, 0, 384},
};
constexpr AirRow kJumpForward[] = {
    {1, {200, 256, 12, -77, 2.0}, kBehindBody},
    {kAnySpeed, {200, 256, 12, -77, 2.0}, kBehindBody, AirBlink::OddTick, 100, 256},
};
constexpr JumpPoses kJump = {
    .forward = {.cell = {.width = 100, .anchorX = -50}, .rows = kJumpForward},
    .backward = {.cell = {.width = 100, .anchorX = -50}, .rows = kJumpBack},
    .neutral = {.cell = {.width = 64, .anchorX = -32}, .rows = kJumpNeutral},
    .tumble = nullptr,
};

// ---- hit and collapse ----

// Launch poses by LaunchSpeed(1) (below the bound): pose, weapon side; width,
// height, anchor x, anchor y.
constexpr LaunchPose kLaunch[] = {
    {-2, {200, 640, -17, -79, 2.15}, kBehindBody, {100, 128, -50, -128}},
    {1, {320, 640, 21, -113, 2.05}, kBehindBody, {128, 64, -64, -64}},
    {kAnySpeed, {448, 640, 45, -54, 1.65}, kInFrontOfBody, {128, 128, -64, -128}},
};
// Ground frames 0 to 11 (11 as 10): cell y, weapon y, anchor y.
constexpr GroundPose kGround[] = {
    {704, -86, -60}, {704, -86, -60}, {704, -86, -55}, {640, -85, -64}, {644, -84, -64}, {648, -84, -64},
    {650, -83, -64}, {647, -83, -64}, {645, -83, -64}, {640, -84, -64}, {704, -86, -60}, {704, -86, -60},
};
constexpr std::string_view kHitVoices[] = {"crodam1", "crooiuti1", "crooiuti2"};
constexpr HurtPoses kHurt = {
    .launch = kLaunch,
    .ground = kGround,
    .groundOutside = {704},
    .groundCellX = 320,
    .groundWeaponX = 22,
    .groundAngle = 1.55,
    .groundLayer = kBehindBody,
    .hitVoices = kHitVoices,
    .still = {832, 0, -66, -6, 6.19},
    .stillLayer = kInFrontOfBody,
    .stillCell = {64, 128, -32, -128},
};

constexpr CharacterTable kCro = {
    .main =
        {
            .walkEnd = WalkEnd::NoDirectionHeld,
            .faintEndFallSpeed = -6,
        },
    .stand =
        {
            .ticksPerFrame = 8,
            .limit = 22,
            .first = 1,
            .width = 64,
            .anchorX = -32,
            .layer = kBehindBody,
            .poses = kStand,
        },
    .walk =
        {
            .ticksPerFrame = 5,
            .limit = 10,
            .first = 1,
            .width = 100,
            .anchorX = -50,
            .layer = kBehindBody,
            .poses = kWalk,
            .stepFrames = {5, 9},
        },
    .input =
        {
            .takeOffSpeed = -12,
            .takeOffSpeedInWater = -9,
            .takeOffVoice = "croido02",
            .recoveryMotion = "croback",
            .airAttackMotion = "crowazJ1",
            .airCharges = kAirCharges,
        },
    .guard = kGuard,
    .jump = kJump,
    .hurt = kHurt,
};

}  // namespace

ACKYOTU_CHARACTER_PROCEDURES(kCro)

}  // namespace actCROW
