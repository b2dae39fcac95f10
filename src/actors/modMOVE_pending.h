// Services of the field that the leader's action layer calls (movement, room
// entry, room exits, the camera and the terrain effects); the field's own
// modules replace this header and its stand-ins.
#pragma once

#include <cstdint>

namespace modMOVE {

// Moves the leader (slot 1) or the companion (slot 4) by at most (dx, dy);
// dx and dy come back as the step taken.
void MoveActor(int16_t slot, int16_t& dx, int16_t& dy);
// Finds the ground under the actor (ActorGround) and may set it onto it:
// 0 above the ground, 1 on it, 2 below it.
int16_t CheckGroundContact(int16_t slot);
// One frame of gravity on the leader.
void ApplyPlayerGravity();
// Turns a ground probe's result into the leader's state: a fall off an edge,
// a landing.
void UpdatePlayerFooting(int16_t contact);
// Sets the leader onto the ground and ends its action.
void LandPlayer();
// Takes the leader through a room edge that has an exit.
void CheckRoomExit();

}  // namespace modMOVE

namespace modMAP {
// 1 during the first field frame in a newly entered room.
extern int16_t RoomEntryFrame;
// Leaves the map through the current room (0 falling or standing on the
// exit ground).
void LeaveRoom(int16_t& direction);
}  // namespace modMAP

namespace modBackHyoziH {
// World x of the view's left edge, and the view's vertical offset.
extern double CameraX;
extern double CameraY;
// RGB tint of the actors.
extern int32_t SceneTint;
// Frames of screen shake left.
extern int16_t ShakeFrames;
// The ground effect under an actor: 3 a landing, 1 or 2 a step.
void SpawnTerrainEffect(int16_t slot, int16_t size);
// The footstep sound of the room's ground under the leader.
void PlayFootstepSound();
}  // namespace modBackHyoziH
