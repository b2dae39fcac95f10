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
    {40, "wazJT1", -2}, {80, "wazJ7", {}}, {120, "wazJ8", -7}, {160, "wazJ9", -10},
};
// State, second state, empties QueuedMotion first, rows.
constexpr AirChargeTest kAirCharges[] = {
    {"JUMP", "", true, kAirFromJump},
    {"JUMB", "J-ATK1", true, kFromJumbOrAirAttack},
};

constexpr CharacterTable kMor = {
    .steps = kWalkSteps,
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
            .gauge = kGaugeCosts,
        },
    // STAND-IN (actMORI guard): no guard cycle yet; "DEF" neither animates nor draws the leader.
    .guard = nullptr,
    // STAND-IN (actMORI jump): no air control yet; "JUMP" and "JUMB" neither move nor draw the leader.
    .jump = nullptr,
    // STAND-IN (actMORI hit and collapse): no thrown or collapse poses yet; they draw nothing.
    .hurt = nullptr,
};

}  // namespace

ACKYOTU_CHARACTER_PROCEDURES(kMor)

}  // namespace actMORI
