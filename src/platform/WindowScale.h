// How the 640 x 480 picture stands in the window: the window's size at a
// whole-number scale, and where the picture lies in a window (or a full
// screen) of any size. Pure functions, so that the placement can be checked
// without a display.
#pragma once

#include "platform/Gfx.h"

namespace gfx {

// The largest whole-number scale of the window the settings allow.
inline constexpr int kMaxWindowScale = 4;

// The scale a window opens at: the one asked for (held to 1 to
// kMaxWindowScale), made smaller until 640 x 480 times it fits in the
// usable area of the desktop (w x h); 1 when even that does not fit, or the
// desktop's size is not known (0 or less).
int FittingWindowScale(int wanted, int desktopWidth, int desktopHeight);

// Where the picture is drawn in an output of w x h pixels: scaled by the
// largest factor that fits, its aspect kept, centred (the bands left over
// black). Nothing (an empty rectangle) for an output without area.
Rect PicturePlacement(int outputWidth, int outputHeight);

}  // namespace gfx
