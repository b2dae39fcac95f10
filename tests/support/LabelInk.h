// The labels the placeholder tool draws into its pictures, compared with a
// shot: the fully opaque pixels of a picture's cell (the label's white
// strokes and their black shadow), and how many of them a shot shows where
// the cell is drawn, in the colour it is drawn with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/Process.h"

namespace testsupport {

struct InkPixel {
    int dx, dy;    // within the cell
    uint32_t rgb;  // as the picture holds it
};

struct CellInk {
    std::vector<InkPixel> px;
    int strokes = 0;  // the pixels lighter than the shadow: the label itself
};

// The opaque pixels of the cell (left, top)-(right, bottom) of a picture.
inline CellInk InkOf(const std::vector<uint32_t>& argb, int width, int left, int top, int right, int bottom) {
    CellInk ink;
    const int height = width > 0 ? static_cast<int>(argb.size()) / width : 0;
    for (int y = top; y < bottom && y < height; ++y)
        for (int x = left; x < right && x < width; ++x) {
            const uint32_t p = argb[static_cast<size_t>(y) * width + x];
            if ((p >> 24) != 255) continue;
            ink.px.push_back({x - left, y - top, p & 0xFFFFFFu});
            if ((p & 0xFFFFFFu) != 0) ++ink.strokes;
        }
    return ink;
}

inline CellInk InkOf(const std::filesystem::path& picture, int left, int top, int right, int bottom) {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
    if (!ReadPng(picture, w, h, argb)) return {};
    return InkOf(argb, w, left, top, right, bottom);
}

// A colour multiplied by a tint, channel by channel (how the game draws a
// picture in a colour).
inline uint32_t Tinted(uint32_t rgb, uint32_t tint) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const uint32_t a = (rgb >> shift) & 255, b = (tint >> shift) & 255;
        out |= ((a * b + 127) / 255) << shift;
    }
    return out;
}

// The ink's pixels that a 640 x 480 shot (RGB) shows at (x, y) in the tint,
// within one step a channel.
inline int InkShown(const std::vector<uint32_t>& shot, const CellInk& ink, int x, int y, uint32_t tint = 0xFFFFFF) {
    int shown = 0;
    for (const InkPixel& p : ink.px) {
        const int sx = x + p.dx, sy = y + p.dy;
        if (sx < 0 || sy < 0 || sx >= 640 || sy >= 480) continue;
        const uint32_t want = Tinted(p.rgb, tint), got = shot[static_cast<size_t>(sy) * 640 + sx] & 0xFFFFFFu;
        bool close = true;
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>((want >> shift) & 255), b = static_cast<int>((got >> shift) & 255);
            close = close && (a - b <= 1 && b - a <= 1);
        }
        shown += close;
    }
    return shown;
}

}  // namespace testsupport
