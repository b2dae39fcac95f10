// The companion monster's drawing (actor slot 4), for the companion's
// skill-script executor, which calls it at the end of its step every frame:
// the live companion with its floor reflection, shadow, under-water copy and
// weapon layer, and the afterimages of its trail. Like the actor sprite
// cache it reads the game's records: the companion's slot and step, its
// model, the room, the view and the leader's weapon pose variables (which
// the executor fills from the companion's pose line).
#pragma once

#include <cstdint>

namespace DX3DM {

// Draws the companion of `slot` with the body cell at (srcX, srcY) of its
// sheet (texture slot 12), the size and offsets of its current display
// step; layer 0 draws the weapon (texture slot 13) behind the body, any
// other value in front. Counts the slot's Blink down (the body blinks
// yellow). Body positions are truncated, the weapon's and the copies'
// rounded. A cell that the water hides whole is not drawn.
void DrawCompanionSprite(int16_t slot, int16_t srcX, int16_t srcY, int16_t layer);

// One afterimage of the companion's body (no weapon) at a recorded place:
// the cell (srcX, srcY) with the size and offsets of the recorded display
// step, at the recorded x, depth and height (height plus jump offset), in
// the full ARGB colour given, mirrored by the companion's current facing.
void DrawCompanionAfterimage(int16_t slot, int16_t srcX, int16_t srcY, uint32_t colour, float x, float y,
                             float height, int16_t step, int16_t pose);

// The alpha (top byte) of a companion afterimage of the trail's age 5, 10,
// ... (5 a frame old).
uint32_t CompanionAfterimageAlpha(int age);

}  // namespace DX3DM
