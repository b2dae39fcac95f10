// Numbers and the menu cursor drawn with the head-up display's cells.
#pragma once

#include <cstdint>

namespace Window {

// The absolute value with the digits of texture 60 (10 x 16 cells at a
// 10-pixel pitch), right-aligned in a field of `digits` places: the last
// digit's left edge is at x + 10 x digits. Colour kind 1 white, 2 pale
// yellow, anything else colour 0 (invisible).
void DrawHudNumber(int32_t value, double x, double y, int digits, int colourKind);
// The same, each digit enlarged by `scale` about the centre of its cell.
void DrawHudNumberScaled(int32_t value, double x, double y, int digits, int colourKind, float scale);

// The absolute value with the digits of the icon picture (texture 64, 10 x
// 16 cells) at an 8-pixel pitch, right-aligned in a field of `digits`
// places: the last digit's left edge is at x + 8 x digits, so neighbouring
// cells overlap by 2 pixels. The menus, shop and file screen use it.
void DrawNumber(int64_t value, double x, double y, int digits, int colourKind);
// The current frame of the animated cursor (texture 18, 16 frames of 32 x 32).
void DrawCursor(double x, double y);
// The cursor turned to point right (the marker left of a menu row).
void DrawCursorLeft(double x, double y);
// The cursor turned the other way (the marker right of a menu row).
void DrawCursorRight(double x, double y);

}  // namespace Window
