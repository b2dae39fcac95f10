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
    {0, 0, 9, -53, 2.29},   {80, 0, 9, -53, 2.26},  {160, 0, 8, -56, 2.23}, {240, 0, 7, -59, 2.16},
    {320, 0, 6, -61, 2.13}, {400, 0, 6, -62, 2.1},  {320, 0, 6, -61, 2.13}, {240, 0, 7, -59, 2.16},
    {160, 0, 8, -56, 2.23}, {80, 0, 9, -53, 2.26},
};

// Walk cycle, frames 0 to 8, 6 ticks a frame (a number past 8 draws as 0),
// footsteps on frames 4 and 8: cell x, cell y, weapon x, weapon y, angle.
constexpr CyclePose kWalk[] = {
    {0, 896, 11, -52, 1.5},  {100, 896, 8, -61, 1.66}, {200, 896, 4, -61, 1.74},
    {300, 896, 0, -60, 1.74}, {400, 896, 2, -60, 1.71}, {500, 896, 7, -56, 1.71},
    {600, 896, 9, -60, 1.68}, {700, 896, 14, -57, 1.6}, {800, 896, 12, -53, 1.46},
};

// ---- guard ----

// Guard cycle, frames of 2 ticks, 0 to 8 and then 6 to 8 again; frames 5 and
// above draw as 5: cell x, cell y, weapon x, weapon y, angle.
constexpr CyclePose kGuardPoses[] = {
    {800, 128, -47, -79, 5.9},  {576, 384, -49, -53, 0.1},  {640, 384, -48, -49, 6.19},
    {704, 384, -43, -46, 6.15}, {768, 384, -43, -46, 6.14}, {832, 384, -43, -46, 6.14},
};
constexpr GuardCycle kGuard = {
    .ticksPerFrame = 2,
    .limit = 9,
    .loopTo = 6,
    .width = 64,
    .anchorX = -32,
    .firstWidth = 80,
    .firstAnchorX = -40,
    .firstFrameSound = "step1",
    .anchorFrame = 3,
    .poses = kGuardPoses,
};

// ---- jump ----

// Forward poses by FallSpeed (below the bound): rising, falling, diving.
constexpr SpeedPose kJumpForward[] = {
    {1.25, {320, 128, 9, -107, 1.49}},
    {3.5, {240, 128, 9, -107, 1.49}},
    {1e300, {400, 128, 9, -107, 1.49}},
};
// Neutral poses by FallSpeed (below the bound).
constexpr SpeedPose kJumpNeutral[] = {
    {-3, {448, 640, -9, -68, 0.74}}, {-1, {512, 640, -9, -80, 0.81}},  {1, {576, 640, -1, -92, 1.0}},
    {2.5, {640, 640, 7, -113, 1.42}}, {5, {704, 640, 7, -117, 1.42}}, {1e300, {768, 640, 7, -120, 1.49}},
};
constexpr JumpPoses kJump = {
    .ticksPerFrame = 2,
    .limit = 4,
    .turnWidth = 80,
    .turnAnchorX = -40,
    .driftForward = 5,
    .driftBackward = 3,
    .driftDepth = 2,
    .driftScale = 0.9,
    .forward = kJumpForward,
    .forwardNearGround = 50,
    .forwardLanding = {240, 128, 9, -107, 1.49},
    .back = {480, 0, 33, -88, 2.0},
    .sideWidth = 80,
    .sideAnchorX = -40,
    .sideLayer = kBehindBody,
    .neutral = kJumpNeutral,
    .neutralNearGround = 25,
    .neutralLanding = {832, 640, -1, -108, 2.02},
    .neutralWidth = 64,
    .neutralAnchorX = -32,
    .neutralLayer = kInFrontOfBody,
};

// ---- hit and collapse ----

// Launch poses by LaunchSpeed(1) (below the bound): pose; width, height,
// anchor x, anchor y.
constexpr LaunchPose kLaunch[] = {
    {-5, {400, 768, 44, -63, 1.9}, 100, 128, -50, -128},
    {-2, {500, 768, 55, -59, 1.83}, 100, 128, -50, -128},
    {1, {640, 768, 49, -91, 1.57}, 128, 64, -64, -64},
    {1e300, {768, 768, 96, -73, 1.67}, 128, 128, -64, -128},
};
// Ground frames 0 to 10 of a hit and of a blown-down collapse: cell y,
// weapon y, anchor y.
constexpr GroundPose kGround[] = {
    {832, -73, -60}, {832, -73, -60}, {832, -73, -55}, {768, -73, -64}, {772, -72, -64}, {775, -72, -64},
    {775, -71, -64}, {773, -71, -64}, {768, -71, -64}, {768, -70, -64}, {832, -70, -60},
};
constexpr std::string_view kHitVoices[] = {"tiadamr", "tiaoiuti1", "tiaoiuti4"};
constexpr HurtPoses kHurt = {
    .launch = kLaunch,
    .ground = kGround,
    .groundTicks = 2,
    .groundCellX = 640,
    .groundWidth = 128,
    .groundHeight = 64,
    .groundAnchorX = -64,
    .groundWeaponX = 96,
    .groundAngle = 1.67,
    .hitVoices = kHitVoices,
    .impactSound = "shogeki",
    .lying = {0, 128, 30, -70, 2.5},
    .lyingWidth = 80,
    .lyingAnchorX = -40,
    .smoke = "PRRkem1",
    .impactEffect = "effsin1",
    .smokeFrame = 9,
};

// ---- input ----

// Air techniques from "JUMB" by the charge: above, the suffix after the key,
// the fall speed it sets.
constexpr AirChargeRow kFromJumb[] = {
    {40, "wazJ1", -2}, {80, "wazJ2", {}}, {120, "wazJ3", {}}, {160, "wazJ4", {}}, {200, "wazJ6", {}},
};
// State, second state, empties QueuedMotion first, rows.
constexpr AirChargeTest kAirCharges[] = {
    {"JUMP", "", false, kAirFromJump},
    {"JUMB", "", false, kFromJumb},
    {"J-ATK1", "", false, kAirFollowUp},
};

constexpr CharacterTable kTia = {
    .steps = kWalkSteps,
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
            .gauge = kGaugeCosts,
        },
    .guard = &kGuard,
    .jump = &kJump,
    .hurt = &kHurt,
};

}  // namespace

ACKYOTU_CHARACTER_PROCEDURES(kTia)

}  // namespace actTIAL
