/*
 * Integer arithmetic without shared state: the window scale is counted down until it fits, while
 * the picture fills one side of the output and derives the other.
 */
#include "platform/WindowScale.h"

#include <algorithm>
#include <cstdint>

namespace gfx {

int FittingWindowScale(int wanted, int desktopWidth, int desktopHeight) {
    int scale = std::clamp(wanted, 1, kMaxWindowScale);
    // Wanted 4 on 1920 x 1080: 4 and 3 are too tall, 2 (1280 x 960) fits.
    if (desktopWidth <= 0 || desktopHeight <= 0) return 1;
    while (scale > 1 && (kScreenWidth * scale > desktopWidth || kScreenHeight * scale > desktopHeight)) --scale;
    return scale;
}

Rect PicturePlacement(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return {};
    // Compared in 64 bits: which side limits the scale.
    const int64_t w = outputWidth, h = outputHeight;
    int32_t width = outputWidth, height = outputHeight;
    // 1920 x 1080 is the wider shape, so height stays 1080, width becomes 1440 and left 240.
    if (w * kScreenHeight <= h * kScreenWidth)
        height = static_cast<int32_t>(w * kScreenHeight / kScreenWidth);  // bands above and below
    else
        width = static_cast<int32_t>(h * kScreenWidth / kScreenHeight);  // bands left and right
    // Halving rounds down, so an odd spare pixel goes to the right or bottom band.
    const int32_t left = (outputWidth - width) / 2, top = (outputHeight - height) / 2;
    return {left, top, left + width, top + height};
}

}  // namespace gfx
