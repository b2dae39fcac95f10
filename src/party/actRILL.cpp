// The playable character ril: the constants of its module. Its weapon is
// drawn in front of the body.
#include "party/actRILL.h"

#include "actors/acKYOTU_Character.h"

namespace actRILL {

namespace {

using namespace acKYOTU;

// Stand cycle, frames 1 to 14 (no row covers frame 0): the tick restarts at
// 1 and the frame turns when it reaches 5, so a frame lasts four calls.
// Cells 70 wide in the row at y 0: cell x, cell y, weapon x, weapon y, angle.
constexpr CyclePose kStand[] = {
    kUncovered,                  // 0
    {0, 0, -32, -61, 2.0},       // 1
    {70, 0, -31, -66, 2.02},     // 2
    {140, 0, -34, -68, 2.04},    // 3
    {210, 0, -37, -71, 2.04},    // 4
    {280, 0, -38, -71, 2.04},    // 5
    {350, 0, -39, -71, 2.04},    // 6
    {420, 0, -39, -69, 2.04},    // 7
    {490, 0, -39, -69, 2.06},    // 8
    {560, 0, -39, -70, 2.06},    // 9
    {630, 0, -38, -72, 2.07},    // 10
    {700, 0, -37, -72, 2.06},    // 11
    {770, 0, -36, -71, 2.04},    // 12
    {840, 0, -34, -68, 2.02},    // 13
    {910, 0, -31, -63, 2.0},     // 14
};

// Walk cycle, frames 0 to 8, 5 ticks a frame, steps on frames 4 and 8: cell
// x, cell y, weapon x, weapon y, angle.
constexpr CyclePose kWalk[] = {
    {0, 896, -56, -74, 5.49},    // 0
    {100, 896, -55, -73, 5.556},  // 1
    {200, 896, -49, -74, 5.67},   // 2
    {300, 896, -48, -76, 5.67},   // 3
    {400, 896, -49, -73, 5.67},   // 4
    {500, 896, -48, -69, 5.67},   // 5
    {600, 896, -52, -72, 5.63},   // 6
    {700, 896, -53, -77, 5.56},   // 7
    {800, 896, -52, -79, 5.52},   // 8
};

// Air techniques from "JUMB": above the charge, the suffix after the key, the
// fall speed it sets.
constexpr AirChargeRow kFromJumb[] = {
    {40, "wazJ1", -2}, {80, "wazJ2", {}}, {120, "wazJ3", {}}, {160, "wazJ4", {}}, {200, "wazJ5", {}},
};
// State, second state, empties QueuedMotion first, rows.
constexpr AirChargeTest kAirCharges[] = {
    {"JUMP", "", true, kAirFromJump},
    {"JUMB", "", true, kFromJumb},
    {"J-ATK1", "", false, kAirFollowUp},
};

constexpr CharacterTable kRil = {
    .steps = kWalkSteps,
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
            .gauge = kGaugeCosts,
        },
    // STAND-IN (actRILL guard): no guard cycle yet; "DEF" neither animates nor draws the leader.
    .guard = nullptr,
    // STAND-IN (actRILL jump): no air control yet; "JUMP" and "JUMB" neither move nor draw the leader.
    .jump = nullptr,
    // STAND-IN (actRILL hit and collapse): no thrown or collapse poses yet; they draw nothing.
    .hurt = nullptr,
};

}  // namespace

ACKYOTU_CHARACTER_PROCEDURES(kRil)

}  // namespace actRILL
