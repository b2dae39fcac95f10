// Stand-ins for the field services of modMOVE_pending.h: the leader moves
// freely (no walls, no other actors), stands on the current room's height
// grid, falls and lands.
#include "actors/modMOVE_pending.h"

#include <algorithm>
#include <cmath>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"

namespace modMAP {
int16_t RoomEntryFrame = 0;
void LeaveRoom(int16_t&) {}
}  // namespace modMAP

namespace modBackHyoziH {
double CameraX = 0;
double CameraY = 0;
int32_t SceneTint = 0xFFFFFF;
int16_t ShakeFrames = 0;
void SpawnTerrainEffect(int16_t, int16_t) {}
void PlayFootstepSound() {}
}  // namespace modBackHyoziH

namespace modMOVE {

using namespace ActorSlots;

void MoveActor(int16_t slot, int16_t& dx, int16_t& dy) {
    // While FieldState is not 0 the actor stays put, yet dx and dy keep the values passed in.
    if (hensu::FieldState != 0) return;
    ActorX[slot] += dx;
    ActorY[slot] += dy;
}

int16_t CheckGroundContact(int16_t slot) {
    if (slot > 10) return 0;
    // X 57 gives column 5, so columns 4 to 6 are scanned. Indexes past an edge are held to the
    // edge cell, so the scan stays inside HeightGrid.
    int c = std::max(0, static_cast<int>(std::trunc(ActorX[slot] / 10)));
    int r = static_cast<int>(std::trunc(ActorY[slot] / 10));
    int16_t g = modMAP::kNoGround;
    for (int i = c - 1; i <= c + 1; ++i)
        for (int j = r - 1; j <= r + 1; ++j) {
            int ci = std::clamp(i, 0, modMAP::kHeightColumns - 1), rj = std::clamp(j, 0, modMAP::kHeightRows - 1);
            g = std::max(g, modMAP::HeightGrid[ci][rj]);
        }
    ActorGround[slot] = g;
    // Height is negative upward: with ground 30 the ground lies at -30, and feet at -50 are 20
    // above it.
    const float f = ActorJumpOffset[slot] + ActorHeight[slot];
    const std::string& state = acKYOTU::ActionState;
    // A leader being hit and not thrown counts as on the ground at any height; ActorGround is
    // already updated by then.
    if (slot == 1 && (state == "DAM" || state == "J-DAM") && acKYOTU::PlayerThrown == 0) return 1;
    bool setDown = false;
    if (f < -g) {
        // Only a leader who is not airborne is set down, or the start of a jump would be pulled
        // back to the ground.
        if (slot == 1 && acKYOTU::Airborne == 0 && std::fabs(f + g) < 23) {
            ActorHeight[1] = -g;
            ActorJumpOffset[1] = 0;
            setDown = true;
        } else if (slot != 1 && ActorTable[slot].State != 41 && std::fabs(f + g) < 25) {
            ActorHeight[slot] = -g;
            setDown = true;
        }
    }
    // f still holds the feet from before the set-down, so setDown is what turns that case into 1.
    if (f > -g) return 2;
    return f == -g || setDown ? 1 : 0;
}

void ApplyPlayerGravity() {
    acKYOTU::FallSpeed += 0.5 / ActorTable[1].KnockbackResist;
    ActorHeight[1] = static_cast<float>(ActorHeight[1] + acKYOTU::FallSpeed);
    // With ground 30, a leader lower than 170 is put back at -30 and the fall ends.
    if (ActorHeight[1] > 200 - ActorGround[1]) {
        ActorHeight[1] = -ActorGround[1];
        ActorJumpOffset[1] = 0;
        acKYOTU::Airborne = 0;
    }
}

void UpdatePlayerFooting(int16_t contact) {
    const std::string& s = acKYOTU::ActionState;
    if (contact == 0 && s != "J-DAM" && s != "DAM" && s != "SIN" && s != "DOWN" && acKYOTU::Airborne == 0) {
        acKYOTU::Airborne = 1;
        acKYOTU::FallSpeed = 0;
        acKYOTU::ActionState = "JUMP";
        ScriptMoveMode[1] = 0;
    }
    if (contact == 2) LandPlayer();
    // Touching the ground exactly ends the fall without LandPlayer, so the action state stays.
    if (acKYOTU::Airborne == 1 && contact == 1) acKYOTU::Airborne = 0;
}

void LandPlayer() {
    // Uses the ground of the last probe, so CheckGroundContact has to run first.
    ActorHeight[1] = -ActorGround[1];
    const std::string& s = acKYOTU::ActionState;
    // These states outlast the landing; any other is cleared before FinishPlayerAction runs.
    if (s == "DOWN" || s == "J-DAM" || s == "SIN") {
        acKYOTU::Airborne = 0;
        return;
    }
    acKYOTU::Airborne = 0;
    acKYOTU::ActionState.clear();
    acKYOTU::ActionFrame = 0;
    acKYOTU::ActionTick = 20;
    ScriptMoveMode[1] = 0;
    acKYOTU::FinishPlayerAction();
}

void CheckRoomExit() {}

}  // namespace modMOVE
