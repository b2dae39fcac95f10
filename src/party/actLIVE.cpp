// The playable character liv: the constants of its module. Its weapon is
// drawn behind the body, but in front of it while thrown or collapsed.
#include "party/actLIVE.h"

#include "actors/acKYOTU_Character.h"

namespace actLIVE {

namespace {

using namespace acKYOTU;

// Stand cycle, frames 1 to 14 (frame 0 draws as the first row), 10 ticks a
// frame, cells 100 wide in the row at y 0: cell x, cell y, weapon x, weapon
// y, angle.
constexpr CyclePose kStand[] = {
    {0, 0, -37, -133, 3.92},    // 0
    {0, 0, -37, -133, 3.92},    // 1
    {0, 0, -37, -133, 3.92},    // 2
    {0, 0, -37, -133, 3.92},    // 3
    {0, 0, -37, -133, 3.92},    // 4
    {0, 0, -37, -133, 3.92},    // 5
    {100, 0, -37, -133, 3.91},  // 6
    {200, 0, -37, -133, 3.9},   // 7
    {300, 0, -37, -134, 3.9},   // 8
    {300, 0, -37, -134, 3.9},   // 9
    {300, 0, -37, -134, 3.9},   // 10
    {200, 0, -37, -133, 3.9},   // 11
    {100, 0, -37, -133, 3.91},  // 12
    {0, 0, -37, -133, 3.92},    // 13
    {0, 0, -37, -133, 3.92},    // 14
};

// Walk cycle, frames 0 to 8, 6 ticks a frame, steps on frames 4 and 8: cell
// x, cell y, weapon x, weapon y, angle.
constexpr CyclePose kWalk[] = {
    {0, 896, -49, -118, 4.22},    // 0
    {100, 896, -54, -120, 4.22},  // 1
    {200, 896, -56, -125, 4.22},  // 2
    {300, 896, -53, -128, 4.16},  // 3
    {400, 896, -52, -125, 4.22},  // 4
    {500, 896, -54, -117, 4.28},  // 5
    {600, 896, -53, -115, 4.28},  // 6
    {700, 896, -49, -119, 4.21},  // 7
    {800, 896, -45, -120, 4.21},  // 8
};

// The air techniques: from "JUMB" up to wazJ6; "JUMP" and "JUMB" empty QueuedMotion first.
constexpr auto kAirCharges = AirChargeTests(kAirFromJumbToJ6, true);

// ---- guard ----

// Guard cells, weapon behind the body: frames, cell x, cell y, weapon x,
// weapon y, angle. Frames of 2 ticks; the stance holds 3 (4 goes back to it)
// and the side-step 6 (7 and above go back to it).
constexpr GuardRow kGuardRows[] = {
    {0, 0, {800, 0, -56, -123, 4.5}, kBehindBody, {.width = 100, .anchorX = -40}},
    {1, 1, {700, 0, -56, -95, 5.5}, kBehindBody, {}},
    {2, 2, {600, 0, -52, -82, 6.4}, kBehindBody, {}},
    {3, 4, {0, 128, -24, -97, 1.45}, kBehindBody, {}},
    {5, 5, {600, 384, -4, -4, 0.38}, kBehindBody, {}},
    {6, kLastFrame, {700, 384, -66, -66, 5.21}, kBehindBody, {}},
};
constexpr FrameFold kGuardFolds[] = {{4, 4, 3}, {7, kLastFrame, 6}};
constexpr GuardCycle kGuard = {
    .ticksPerFrame = 2,
    .beforeTurn = {},
    .onTurn = {.anchorY = -128},
    .afterTurn = {100, 128, -50},
    .folds = kGuardFolds,
    .rows = kGuardRows,
    .soundFrame = 0,
};

// ---- jump ----

// The backward and the neutral pose are one, rising and falling through the
// same cells: by FallSpeed (below the bound, or at it for the first row),
// cell x, cell y, weapon x, weapon y, angle; weapon behind the body.
constexpr AirRow kJumpNeutral[] = {
    {-8, {0, 768, -36, -132, 3.83}, kBehindBody, AirBlink::None, 0, 0, true},
    {-4.5, {100, 768, -35, -133, 3.81}, kBehindBody},
    {-3.5, {200, 768, -35, -135, 3.8}, kBehindBody},
    {2.5, {300, 768, -33, -136, 3.71}, kBehindBody},
    {5, {200, 768, -35, -135, 3.8}, kBehindBody},
    {8, {100, 768, -35, -133, 3.81}, kBehindBody},
    {kAnySpeed, {0, 768, -36, -132, 3.83}, kBehindBody},
};
constexpr AirRow kJumpForward[] = {
    {1.5, {400, 768, -54, -128, 4.13}, kBehindBody},
    {kAnySpeed, {500, 768, -54, -128, 4.13}, kBehindBody},
};
constexpr AirRow kNearGround = {0, {500, 768, -54, -120, 4.13}, kBehindBody};
constexpr AirPose kJumpBackOrNeutral = {
    .cell = {.width = 100, .anchorX = -50}, .rows = kJumpNeutral, .nearGroundWithin = 25, .nearGround = kNearGround};
constexpr JumpPoses kJump = {
    .forward = {.cell = {.width = 100, .anchorX = -50},
                .rows = kJumpForward,
                .nearGroundWithin = 25,
                .nearGround = kNearGround},
    .backward = kJumpBackOrNeutral,
    .neutral = kJumpBackOrNeutral,
    .tumble = nullptr,
};

// ---- hit and collapse ----

// Launch poses by LaunchSpeed(1) (below the bound), weapon in front: pose;
// width, height, anchor x, anchor y. liv rises fast only below -3.
constexpr LaunchPose kLaunch[] = {
    {-3, {700, 640, 44, -63, 1.9}, kInFrontOfBody, {100, 128, -50, -128}},
    {1, {896, 768, 49, -91, 1.57}, kInFrontOfBody, {128, 64, -64, -64}},
    {kAnySpeed, {768, 768, 96, -73, 1.67}, kInFrontOfBody, {128, 128, -64, -128}},
};
// Ground frames 0 to 11 (11 as 10): cell y, weapon y, anchor y.
constexpr GroundPose kGround[] = {
    {832, -73, -64}, {832, -73, -64}, {832, -73, -64}, {768, -73, -64}, {772, -72, -64}, {775, -72, -64},
    {775, -71, -64}, {773, -71, -64}, {768, -71, -64}, {768, -70, -64}, {832, -70, -50}, {832, -70, -50},
};
// The first voice two times in three.
constexpr std::string_view kHitVoices[] = {"livdam1", "livdam1", "livdam2"};
constexpr HurtPoses kHurt = {
    .launch = kLaunch,
    .ground = kGround,
    .groundOutside = {832},
    .groundCellX = 896,
    .groundWeaponX = 96,
    .groundAngle = 1.67,
    .groundLayer = kInFrontOfBody,
    .hitVoices = kHitVoices,
    .still = {400, 640, -46, -7, 0},
    .stillLayer = kInFrontOfBody,
    .stillCell = {100, 128, -63, -128},  // anchored at -63, not -50
};

constexpr CharacterTable kLiv = {
    .main =
        {
            .walkEnd = WalkEnd::NoDirectionHeld,
            .faintEndFallSpeed = {},  // a faint that ends in the air keeps the fall speed
        },
    .stand =
        {
            .ticksPerFrame = 10,
            .limit = 15,
            .first = 1,
            .width = 100,
            .anchorX = -50,
            .layer = kBehindBody,
            .poses = kStand,
        },
    .walk =
        {
            .ticksPerFrame = 6,
            .limit = 9,
            .first = 0,
            .width = 100,
            .anchorX = -50,
            .layer = kBehindBody,
            .poses = kWalk,
            .stepFrames = {4, 8},
        },
    .input =
        {
            .takeOffSpeed = -11,
            .takeOffSpeedInWater = -8,
            .takeOffVoice = "livido1",
            .recoveryMotion = "livback",
            .airAttackMotion = "livwazJ1",
            .airCharges = kAirCharges,
        },
    .guard = kGuard,
    .jump = kJump,
    .hurt = kHurt,
};

}  // namespace

ACKYOTU_CHARACTER_PROCEDURES(kLiv)

}  // namespace actLIVE
