// The playable character liv: the constants of its module. Its weapon is
// drawn behind the body.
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
    {0, 896, -49, -118, 4.22},   // 0
    {100, 896, -54, -120, 4.22},  // 1
    {200, 896, -56, -125, 4.22},  // 2
    {300, 896, -53, -128, 4.16},  // 3
    {400, 896, -52, -125, 4.22},  // 4
    {500, 896, -54, -117, 4.28},  // 5
    {600, 896, -53, -115, 4.28},  // 6
    {700, 896, -49, -119, 4.21},  // 7
    {800, 896, -45, -120, 4.21},  // 8
};

// Air techniques from "JUMB": above the charge, the suffix after the key, the
// fall speed it sets.
constexpr AirChargeRow kFromJumb[] = {
    {40, "wazJ1", -2}, {80, "wazJ2", {}}, {120, "wazJ3", {}}, {160, "wazJ4", {}}, {200, "wazJ6", {}},
};
// State, second state, empties QueuedMotion first, rows.
constexpr AirChargeTest kAirCharges[] = {
    {"JUMP", "", true, kAirFromJump},
    {"JUMB", "", true, kFromJumb},
    {"J-ATK1", "", false, kAirFollowUp},
};

constexpr CharacterTable kLiv = {
    .steps = kWalkSteps,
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
            .gauge = kGaugeCosts,
        },
    // STAND-IN (actLIVE guard): no guard cycle yet; "DEF" neither animates nor draws the leader.
    .guard = nullptr,
    // STAND-IN (actLIVE jump): no air control yet; "JUMP" and "JUMB" neither move nor draw the leader.
    .jump = nullptr,
    // STAND-IN (actLIVE hit and collapse): no thrown or collapse poses yet; they draw nothing.
    .hurt = nullptr,
};

}  // namespace

ACKYOTU_CHARACTER_PROCEDURES(kLiv)

}  // namespace actLIVE
