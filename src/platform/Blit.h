// Plain loops over 32-bit ARGB pixels (straight alpha, alpha in the top
// byte) that put one picture onto another: copied, tinted, blended by their
// alpha and an opacity, or added; one to one, scaled, flipped or turned. The
// drawing device (Gfx) draws every sprite and every line of text with them.
//
// The arithmetic is the drawing device's blend, in whole numbers with
// truncating divisions by 255:
//   the colour multiplies the picture:  c' = c * m / 255,  a' = a * m_a / 255
//   normal:    d = c' * a' / 255 + d * (255 - a') / 255, the alpha likewise
//              (a' + d_a * (255 - a') / 255)
//   additive:  d = min(255, d + c' * a' / 255); the alpha of d stays
// An opaque picture drawn in the normal way with a colour of full opacity is
// therefore copied (and multiplied when tinted).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace blit {

// Pixels drawn into, row after row (pitch = w).
struct Image {
    uint32_t* px = nullptr;
    int w = 0, h = 0;
};
// Pixels read from. `id` names the pixels as they are now, never reused for
// other pixels (0: unnamed); a named picture drawn smoothly scaled is
// prepared once at that size and the prepared pixels reused while its id is
// the same.
struct Picture {
    const uint32_t* px = nullptr;
    int w = 0, h = 0;
    uint64_t id = 0;
};
// A rectangle of pixels, right and bottom exclusive.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

enum class Mode { Normal, Additive };
struct Paint {
    uint32_t color = 0xFFFFFFFFu;  // multiplies the picture; the top byte is the opacity
    Mode mode = Mode::Normal;
    bool opaqueSource = false;  // every pixel read has alpha 255
};

// n pixels of src onto dst: the one kernel every path below ends in.
void PaintRow(uint32_t* dst, const uint32_t* src, int n, const Paint& paint);
// One pixel by the same arithmetic, through the portable loops (for checks).
uint32_t PaintPixel(uint32_t dst, uint32_t src, const Paint& paint);
// The kernels written for the processor's wide vectors paint the rows when
// it has them (on by default); off, every row goes through the portable
// loops (for checks). The pixels are the same either way.
void UseWideKernels(bool on);

// A small named picture (at most kPaintedPixels drawn pixels) drawn again
// with the same paint, size and flip across (an emitter's particles), when
// the paint is additive, or a fade or tint in the normal blend, keeps a
// painted copy: the paint's share of every pixel, worked out once, so that
// the drawings that follow only add it to the ground. The pixels are the
// same as painted directly. The last kPaintedPictures copies are kept, in
// room taken at a thread's first copy (1 MB). Off, every drawing paints
// directly (for checks).
inline constexpr int kPaintedPictures = 16;
inline constexpr int kPaintedPixels = 128 * 128;
void UsePaintedCopies(bool on);

// The source rectangle `from` drawn over the destination rectangle `to`
// (both non-empty), clipped to `clip` and the image. When the sizes differ
// the picture is sampled at the centres of the drawn pixels: nearest, or
// between the four nearest pixels when linear. flipX mirrors it left to
// right, flipY upside down. `scratch` holds one sampled row; the caller keeps
// it, and it takes the room of a row of any picture drawn into (2048 pixels,
// more for a wider one) the first time, so it does not grow again. A scaled named picture (smoothly
// or not) of at most kPreparedPixels drawn pixels is sampled whole once and
// kept among the last kPreparedPictures prepared (trails and emitters draw
// the same picture at the same size many times in a frame); the pixels are
// the same as sampled row by row. The room of all of them (kPreparedPixels
// each, 6 MB for each thread that draws) is taken at a thread's first
// prepared picture, its pages touched only as they are used, so drawings of
// new sizes allocate nothing.
inline constexpr int kPreparedPictures = 24;
inline constexpr int kPreparedPixels = 256 * 256;
void DrawRect(const Image& dst, const Box& clip, const Picture& src, const Box& from, const Box& to, bool flipX,
              bool flipY, bool linear, const Paint& paint, std::vector<uint32_t>& scratch);

// A source rectangle drawn through an affine map: `inverse` takes a point of
// the destination to the source (u = a x + b y + c, v = d x + e y + f, in
// pixels of the source); `bounds` holds every destination pixel the picture
// can reach. A pixel is drawn when its centre falls inside `from`; the picture
// is sampled at the nearest pixel. u and v each move one way along a row, so
// the centres inside make one run: only its ends are found (by an estimate
// where rounding cannot move them, else by the exact test), and the pixels
// between are sampled eight a step by the same arithmetic. A slope along the
// rows of almost nothing has each row tested whole.
struct Affine {
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
};
void DrawMapped(Image dst, Box clip, Picture src, Box from, const Affine& inverse, Box bounds, const Paint& paint,
                std::vector<uint32_t>& scratch);

// n pixels set to one colour (the clears of targets and rectangles).
void FillRow(uint32_t* dst, size_t n, uint32_t argb);

// True when every pixel has alpha 255.
bool AllOpaque(Picture src);

}  // namespace blit
