// The back buffer's drawing shared out among threads by bands of rows.
//
// While the bands are on, the drawings into the kept picture (the back
// buffer) are not painted by the drawing thread: each is kept as a call,
// already cut to the box of pixels it can reach, in the order it was made.
// The picture's rows are cut into pieces 32 rows tall, dealt out in turn to
// the helper threads; the calls are handed to the helpers a batch at a time
// while the frame goes on, and each helper paints, in order, every call
// that reaches one of its pieces, cut to that piece's rows. Flush hands out
// the rest and waits until every helper is through. A pixel's value depends
// only on the calls that reach it and their order (every path of Blit works
// row by row, and a row is drawn the same whatever the clip around it), so
// the picture is the same, byte for byte, as one thread painting each call
// as it comes.
//
// Whoever reads the kept picture's pixels, or paints into it outside these
// calls, flushes first; so does whoever frees or changes pixels a kept call
// reads from. The drawing device (Gfx) does this at the present, at reading
// back, at every switch of render target, before the general path, and when
// a texture, a font or a line of text in a font's cache goes away.
//
// Pixels a kept call reads must not change until the next flush (the
// pictures drawn from, the lines of a font's cache): whatever changes or
// frees them flushes first, as above.
//
// One band (the setting's "off") paints every call at once on the caller's
// thread, as before. The helper threads are started once and kept; nothing
// is allocated in a steady frame (the list takes its room once).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Blit.h"

namespace drawbands {

inline constexpr int kMaxBands = 8;

// The bands the machine's cores suggest: one helper per core but the
// drawing thread's, at most four; one (off) on one or two cores.
int DefaultBands();
// 1 or less: every call painted at once; 2 to kMaxBands: kept and painted
// by that many helper threads; more is held to kMaxBands. What is kept is
// painted first.
void SetBands(int bands);
int Bands();

// The picture whose drawings are kept (the back buffer's pixels, w x h);
// drawings into any other are painted at once. Flushes what is kept.
void KeepDrawingsOf(blit::Image image);

// True when drawings into `dst` are painted at once (not kept): a caller
// may then paint them itself, into the calling thread's own sampled row.
bool PaintsAtOnce(blit::Image dst);
std::vector<uint32_t>& RowScratch();

// blit::DrawRect, blit::DrawMapped and a filled box, kept or painted at once
// as above (the scratch rows are the painting thread's own).
void DrawRect(blit::Image dst, blit::Box clip, blit::Picture src, blit::Box from, blit::Box to, bool flipX,
              bool flipY, bool linear, const blit::Paint& paint);
void DrawMapped(blit::Image dst, blit::Box clip, blit::Picture src, blit::Box from, const blit::Affine& inverse,
                blit::Box bounds, const blit::Paint& paint);
void Fill(blit::Image dst, blit::Box box, uint32_t argb);

// Paints what is kept and returns when every band is painted.
void Flush();
// Calls kept and not yet painted.
size_t Pending();
// Flushes ever made that painted something (for tests).
uint64_t FlushCount();

}  // namespace drawbands
