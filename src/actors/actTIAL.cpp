// The first playable character, tia: the constants of its module (steps,
// cycles, cells, poses, motions, sounds and the switches of its update).
#include "actors/actTIAL.h"

#include "actors/acKYOTU_Character.h"

namespace actTIAL {

namespace {

using namespace acKYOTU;

// ---- stand and walk ----

// Stand cycle, frames 0 to 9, 4 ticks a frame (a number past 9 draws as 1):
// cell x, cell y, weapon x, weapon y, angle.
constexpr CyclePose kStand[] = {
    {0, 0, 9, -53, 2.29},   {80, 0, 9, -53, 2.26}, {160, 0, 8, -56, 2.23}, {240, 0, 7, -59, 2.16},
    {320, 0, 6, -61, 2.13}, {400, 0, 6, -62, 2.1}, {320, 0, 6, -61, 2.13}, {240, 0, 7, -59, 2.16},
    {160, 0, 8, -56, 2.23}, {80, 0, 9, -53, 2.26},
};

// Walk cycle, frames 0 to 8, 6 ticks a frame (a number past 8 draws as 0),
// footsteps on frames 4 and 8: cell x, cell y, weapon x, weapon y, angle.
constexpr CyclePose kWalk[] = {
    {0, 896, 11, -52, 1.5},   {100, 896, 8, -61, 1.66}, {200, 896, 4, -61, 1.74},
    {300, 896, 0, -60, 1.74}, {400, 896, 2, -60, 1.71}, {500, 896, 7, -56, 1.71},
    {600, 896, 9, -60, 1.68}, {700, 896, 14, -57, 1.6}, {800, 896, 12, -53, 1.46},
};

// ---- guard ----

// Guard cycle, frames of 2 ticks, 0 to 8 and then 6 to 8 again: frames,
// cell x, cell y, weapon x, weapon y, angle; the weapon's side is kept; the
// cell record's width and anchor (frame 0) or reflection anchor (frame 3).
constexpr GuardRow kGuardRows[] = {
    {0, 0, {800, 128, -47, -79, 5.9}, kLayerKept, {.width = 80, .anchorX = -40}},
    {1, 1, {576, 384, -49, -53, 0.1}, kLayerKept, {}},
    {2, 2, {640, 384, -48, -49, 6.19}, kLayerKept, {}},
    {3, 3, {704, 384, -43, -46, 6.15}, kLayerKept, {.anchorY = -128}},
    {4, 4, {768, 384, -43, -46, 6.14}, kLayerKept, {}},
    {5, kLastFrame, {832, 384, -43, -46, 6.14}, kLayerKept, {}},
};
constexpr FrameFold kGuardFolds[] = {{9, kLastFrame, 6}};
constexpr GuardCycle kGuard = {
    .ticksPerFrame = 2,
    .turnsOnlyInPlay = true,
    .beforeTurn = {},
    .onTurn = {.anchorY = -128},
    .afterTurn = {64, 128, -32},
    .folds = kGuardFolds,
    .rows = kGuardRows,
    .soundFrame = 0,
};

// ---- jump ----

// Forward poses by FallSpeed (below the bound): rising, falling, diving;
// weapon behind the body.
constexpr AirRow kJumpForward[] = {
    {1.25, {320, 128, 9, -107, 1.49}, kBehindBody},
    {3.5, {240, 128, 9, -107, 1.49}, kBehindBody},
    {kAnySpeed, {400, 128, 9, -107, 1.49}, kBehindBody},
};
constexpr AirRow kJumpBack[] = {{kAnySpeed, {480, 0, 33, -88, 2.0}, kBehindBody}};
// Neutral poses by FallSpeed (below the bound); weapon in front.
constexpr AirRow kJumpNeutral[] = {
    {-3, {448, 640, -9, -68, 0.74}, kInFrontOfBody}, {-1, {512, 640, -9, -80, 0.81}, kInFrontOfBody},
    {1, {576, 640, -1, -92, 1.0}, kInFrontOfBody},   {2.5, {640, 640, 7, -113, 1.42}, kInFrontOfBody},
    {5, {704, 640, 7, -117, 1.42}, kInFrontOfBody},  {kAnySpeed, {768, 640, 7, -120, 1.49}, kInFrontOfBody},
};
constexpr JumpPoses kJump = {
    .forward = {.cell = {.width = 80, .anchorX = -40},
                .rows = kJumpForward,
                .nearGroundWithin = 50,
                .nearGround = {0, {240, 128, 9, -107, 1.49}, kBehindBody}},
    .backward = {.cell = {.width = 80, .anchorX = -40}, .rows = kJumpBack},
    .neutral = {.cell = {.width = 64, .anchorX = -32},
                .rows = kJumpNeutral,
                .nearGroundWithin = 25,
                .nearGround = {0, {832, 640, -1, -108, 2.02}, kInFrontOfBody}},
    .tumble = nullptr,
};

// ---- hit and collapse ----

// Launch poses by LaunchSpeed(1) (below the bound), weapon in front: pose;
// width, height, anchor x, anchor y.
constexpr LaunchPose kLaunch[] = {
    {-5, {400, 768, 44, -63, 1.9}, kInFrontOfBody, {100, 128, -50, -128}},
    {-2, {500, 768, 55, -59, 1.83}, kInFrontOfBody, {100, 128, -50, -128}},
    {1, {640, 768, 49, -91, 1.57}, kInFrontOfBody, {128, 64, -64, -64}},
    {kAnySpeed, {768, 768, 96, -73, 1.67}, kInFrontOfBody, {128, 128, -64, -128}},
};
// Ground frames 0 to 10 of a hit and of a blown-down collapse (a frame past
// them draws as 10): cell y, weapon y, anchor y.
constexpr GroundPose kGround[] = {
    {832, -73, -60}, {832, -73, -60}, {832, -73, -55}, {768, -73, -64}, {772, -72, -64}, {775, -72, -64},
    {775, -71, -64}, {773, -71, -64}, {768, -71, -64}, {768, -70, -64}, {832, -70, -60},
};
constexpr std::string_view kHitVoices[] = {"tiadamr", "tiaoiuti1", "tiaoiuti4"};
constexpr HurtPoses kHurt = {
    .launch = kLaunch,
    .ground = kGround,
    .groundOutside = kGround[10],
    .groundCellX = 640,
    .groundWeaponX = 96,
    .groundAngle = 1.67,
    .groundLayer = kInFrontOfBody,
    .hitVoices = kHitVoices,
    .still = {0, 128, 30, -70, 2.5},
    .stillLayer = kInFrontOfBody,
    .stillCell = {80, 128, -40, -128},
};

// ---- input ----

// The air techniques: from "JUMB" up to wazJ6; "JUMP" and "JUMB" leave QueuedMotion as it is.
constexpr auto kAirCharges = AirChargeTests(kAirFromJumbToJ6, false);

constexpr CharacterTable kTia = {
    .main =
        {
            .walkEnd = WalkEnd::DownReleasedAndNotSideways,
            .paralysisForcesDown = true,
            .holdStopsOwnSteps = true,
            .faintEndFallSpeed = {},
            .groundProbeWhileLifted = false,
        },
    .stand =
        {
            .rule = CycleRule::FoldOnTurn,
            .ticksPerFrame = 4,
            .limit = 10,
            .first = 0,
            .beyond = 1,
            .width = 80,
            .anchorX = -40,
            .layer = kInFrontOfBody,
            .poses = kStand,
        },
    .walk =
        {
            .rule = CycleRule::FoldOnTurn,
            .ticksPerFrame = 6,
            .limit = 9,
            .first = 0,
            .beyond = 0,
            .width = 100,
            .anchorX = -50,
            .layer = kInFrontOfBody,
            .poses = kWalk,
            .stepFrames = {4, 8},
        },
    .input =
        {
            .takeOffSpeed = -12,
            .takeOffSpeedInWater = -9,
            .takeOffVoice = "tiaido1",
            .recoveryMotion = "tiaback",
            .airAttackMotion = "tiawazJ1",
            .airCharges = kAirCharges,
        },
    .guard = kGuard,
    .jump = kJump,
    .hurt = kHurt,
};

}  // namespace

ACKYOTU_CHARACTER_PROCEDURES(kTia)

}  // namespace actTIAL
