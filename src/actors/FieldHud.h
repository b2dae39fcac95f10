// The field's head-up display: the leader's face and status icons, money and
// bonus points, the best and the current combo, the room's label or its
// fading title, the hit-point bar, the charge lamps and bar, and the action
// gauge. Drawing it also runs the charge meter's stages: past one step above
// the top stage the meter drops to 0, and each stage reached starts the
// charge bar's flash with its sound.
#pragma once

#include <cstdint>

namespace FieldHud {

// Frames the hit-point bar still flashes red after a hit (counted down by
// the main loop).
extern int16_t HpFlashTimer;
// Frames the charge bar still flashes.
extern int16_t ChargeFlashTimer;

// The combo records, kept up by the damage code: the best combo reached, the
// enemy slot (0 to 10) whose running combo is shown and the frames it stays
// shown (a fresh count is drawn large and shrinks back over nine frames).
extern int32_t BestComboHits;
extern int32_t BestComboDamage;
extern int16_t ComboShownSlot;
extern int16_t ComboShowTimer;

// Draws the display once per frame while no conversation runs (also under
// the main menu). Its counters move only while it is drawn.
void DrawFieldHud();

// Puts the display's records back to their start (tests and a fresh run).
void ResetHud();

}  // namespace FieldHud
