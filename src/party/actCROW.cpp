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

constexpr CharacterTable kCro = {
    .steps = kWalkSteps,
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
            .gauge = kGaugeCosts,
        },
    // STAND-IN (actCROW guard): no guard cycle yet; "DEF" neither animates nor draws the leader.
    .guard = nullptr,
    // STAND-IN (actCROW jump): no air control yet; "JUMP" and "JUMB" neither move nor draw the leader.
    .jump = nullptr,
    // STAND-IN (actCROW hit and collapse): no thrown or collapse poses yet; they draw nothing.
    .hurt = nullptr,
};

}  // namespace

ACKYOTU_CHARACTER_PROCEDURES(kCro)

}  // namespace actCROW
