// Movement of every actor on the field: steps with collision against the
// other actors and the room's height grid (MoveActor for the leader and the
// companion, MoveObject for the room's monsters, people and items), the
// ground probe, and the leader's gravity, footing, landing and room exits.
//
// Coordinates are pixels: ActorX across the room, ActorY the depth (larger
// is nearer), ActorHeight negative upward; the feet are at ActorHeight +
// ActorJumpOffset. A ground level g counts upward, so standing on it means
// ActorHeight = -g.
#pragma once

#include <cstdint>

namespace modMOVE {

// Moves slot 1 or 4 by at most (dx, dy); on return dx and dy hold the step
// actually taken (0 on a blocked axis, halved in deep water). Bumping into
// an actor without hit points calls the map's events with its slot.
void MoveActor(int16_t slot, int16_t& dx, int16_t& dy);
// The same for slots 5 to 10, with the limits of the room's movers.
void MoveObject(int16_t slot, int16_t& dx, int16_t& dy);
// The highest ground among the 3 x 3 cells around the slot's position moved
// by (dx, dy).
int16_t ProbeStepHeight(int16_t slot, int16_t dx, int16_t dy);

// Ground contact results.
inline constexpr int16_t kAboveGround = 0;
inline constexpr int16_t kOnGround = 1;
inline constexpr int16_t kBelowGround = 2;
// Finds the ground under the slot (into ActorGround), sets an actor that is
// only a little above it down onto it, and tells whether its feet are
// above, on or below the ground. Slots above 10 give 0 and change nothing.
int16_t CheckGroundContact(int16_t slot);
// Whether one of the 3 x 3 cells CheckGroundContact scans for the slot lies
// in the room's height grid (past the grid's right or bottom edge none
// does).
bool GroundCellsInGrid(int16_t slot);

// One frame of gravity on the leader.
void ApplyPlayerGravity();
// Turns a ground-contact result of the leader into falling or landing.
void UpdatePlayerFooting(int16_t contact);
// Sets the leader onto the ground and ends its action there.
void LandPlayer();
// Takes the leader through a room edge that has an exit while the player
// pushes toward it.
void CheckRoomExit();

// ---- warps (the MOVA step) ----
// The field that warps land in: x 0 to 1024, depth 0 to 480 (the title
// and the settings screen set them again when they open).
extern int32_t FieldMinX;
extern int32_t FieldMaxX;
extern int32_t FieldMinY;
extern int32_t FieldMaxY;
// A monster (slots 5 to 10) vanishes and reappears at the place its current
// step gives: across the room around the leader (step Duration 1) or itself,
// P3 ahead in the way it faces, P4 in depth from the leader's depth; a P3 or
// P4 of 998 or more is a random place around the leader, 997 one in the
// middle of the room. A target is taken when the highest ground of the 5 x 3
// cells around it lies above -220 and below 250, else another is tried (the
// same one again with fixed offsets); after 16 rejected targets, or a target
// whose cells reach past the grid's right or bottom edge, nothing moves. The
// ground of the last target scanned stays in ActorGround. The actor lands
// within the field bounds, standing on that ground.
void WarpEnemy(int16_t slot);
// The companion's warp: around CompanionTarget, random at exactly 998, the
// scan held inside the grid, up to 6 targets, and the jump offset cleared.
void WarpCompanion(int16_t slot);
// Puts the field bounds back to their start (tests).
void ResetWarps();

}  // namespace modMOVE
