#include "platform/Blit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

// The row kernels are built for the processor's wider vectors too, picked
// when the program starts.
#if defined(__GNUC__) && defined(__x86_64__)
#define BLIT_KERNEL __attribute__((target_clones("avx2", "default")))
// The kernels written for 256-bit vectors, used when the processor has them.
#include <immintrin.h>
#define BLIT_WIDE 1
#define WIDE __attribute__((target("avx2")))
#define WIDE_INLINE __attribute__((target("avx2"), always_inline)) inline
#else
#define BLIT_KERNEL
#define BLIT_WIDE 0
#endif

namespace blit {

namespace {

// x / 255, truncated, for 0 <= x <= 255 * 255.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

struct Mod {
    uint32_t r, g, b, a;
};
Mod Channels(uint32_t color) { return {(color >> 16) & 255, (color >> 8) & 255, color & 255, color >> 24}; }

// An opaque picture, multiplied by a colour: the result is opaque.
BLIT_KERNEL void TintOpaqueRow(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t mr,
                               uint32_t mg, uint32_t mb) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = s[i];
        d[i] = 0xFF000000u | (Div255(((p >> 16) & 255) * mr) << 16) | (Div255(((p >> 8) & 255) * mg) << 8) |
               Div255((p & 255) * mb);
    }
}

// A channel multiplied by the tint's channel; a white tint (255) leaves it
// as it is, exactly (c * 255 / 255 truncated is c), so the white kernels
// pass the multiplication over.
template <bool White>
inline uint32_t Tinted(uint32_t c, uint32_t m) {
    if constexpr (White) return c;
    else return Div255(c * m);
}

// One pixel of normal blending.
template <bool White>
inline uint32_t Blend(uint32_t q, uint32_t p, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    const uint32_t a = Div255((p >> 24) * ma), ia = 255 - a;
    const uint32_t r = Div255(Tinted<White>((p >> 16) & 255, mr) * a) + Div255(((q >> 16) & 255) * ia);
    const uint32_t g = Div255(Tinted<White>((p >> 8) & 255, mg) * a) + Div255(((q >> 8) & 255) * ia);
    const uint32_t b = Div255(Tinted<White>(p & 255, mb) * a) + Div255((q & 255) * ia);
    const uint32_t da = a + Div255((q >> 24) * ia);
    return (da << 24) | (r << 16) | (g << 8) | b;
}

// One pixel of additive drawing: the tinted, faded colour is added, the
// alpha stays.
template <bool White>
inline uint32_t Add(uint32_t q, uint32_t p, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    const uint32_t a = Div255((p >> 24) * ma);
    const uint32_t r = std::min(255u, Div255(Tinted<White>((p >> 16) & 255, mr) * a) + ((q >> 16) & 255));
    const uint32_t g = std::min(255u, Div255(Tinted<White>((p >> 8) & 255, mg) * a) + ((q >> 8) & 255));
    const uint32_t b = std::min(255u, Div255(Tinted<White>(p & 255, mb) * a) + (q & 255));
    return (q & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

// Pictures are mostly clear around their figures: a block of pixels of
// alpha 0 changes nothing (in either blend) and is passed over.
constexpr int kBlock = 16;
inline bool ClearBlock(const uint32_t* __restrict s) {
    uint32_t cover = 0;
    for (int k = 0; k < kBlock; ++k) cover |= s[k];
    return (cover >> 24) == 0;
}

// A row of pixels through one of the two blends, passing over clear blocks.
// Inlined into each kernel, so that it is built for each kernel's vectors.
using PixelBlend = uint32_t (*)(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t);
template <PixelBlend blend>
[[gnu::always_inline]] inline void BlendBlocks(uint32_t* __restrict d, const uint32_t* __restrict s, int n,
                                               uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    int i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        if (ClearBlock(s + i)) continue;
        for (int k = 0; k < kBlock; ++k) d[i + k] = blend(d[i + k], s[i + k], mr, mg, mb, ma);
    }
    for (; i < n; ++i) d[i] = blend(d[i], s[i], mr, mg, mb, ma);
}

BLIT_KERNEL void BlendRow(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t mr, uint32_t mg,
                         uint32_t mb, uint32_t ma) {
    BlendBlocks<Blend<false>>(d, s, n, mr, mg, mb, ma);
}

BLIT_KERNEL void AddRow(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t mr, uint32_t mg,
                        uint32_t mb, uint32_t ma) {
    BlendBlocks<Add<false>>(d, s, n, mr, mg, mb, ma);
}

// The same under a white tint (any opacity).
BLIT_KERNEL void BlendWhiteRow(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t ma) {
    BlendBlocks<Blend<true>>(d, s, n, 255, 255, 255, ma);
}

BLIT_KERNEL void AddWhiteRow(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t ma) {
    BlendBlocks<Add<true>>(d, s, n, 255, 255, 255, ma);
}

// The row as the portable loops paint it, by the paint's kind.
void PortableRow(uint32_t* dst, const uint32_t* src, int n, const Paint& paint) {
    if (n <= 0) return;
    const Mod m = Channels(paint.color);
    const bool white = (paint.color & 0xFFFFFFu) == 0xFFFFFFu;
    if (paint.mode == Mode::Additive) {
        if (white) AddWhiteRow(dst, src, n, m.a);
        else AddRow(dst, src, n, m.r, m.g, m.b, m.a);
    } else if (paint.opaqueSource && m.a == 255) {
        if (white) std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(uint32_t));
        else TintOpaqueRow(dst, src, n, m.r, m.g, m.b);
    } else if (white) {
        BlendWhiteRow(dst, src, n, m.a);
    } else {
        BlendRow(dst, src, n, m.r, m.g, m.b, m.a);
    }
}

// What a drawing's paint comes to, worked out once per drawing: the kernel
// that paints its rows and the kernel's constants.
enum class Kernel : uint8_t {
    Nothing,      // of no opacity: nothing changes
    Copy,         // an opaque picture, white and of full opacity
    TintOpaque,   // an opaque picture, tinted, of full opacity
    BlendOpaque,  // an opaque picture faded: every pixel has the paint's opacity
    Blend,        // a picture with its own alpha
    AddOpaque,    // added, an opaque picture: every pixel has the paint's opacity
    Add,          // added, a picture with its own alpha
    FadeOver,     // a painted copy (the paint's share of each pixel already
                  // in it) over what is left of the ground: d * (255 - a) / 255
    Over,         // the same with each pixel's own a, the copy's alpha
};

struct Painter;
using RowsKernel = void (*)(uint32_t* d, ptrdiff_t dPitch, const uint32_t* s, ptrdiff_t sPitch, int n, int rows,
                            const Painter& p);

struct Painter {
    Paint paint;
    Kernel kernel = Kernel::Nothing;
    // The wide kernels' multipliers, four 16-bit lanes a pixel (blue, green,
    // red, alpha): the tint's (tintK, tintF) and the opacity's (k1, k2).
    uint64_t tintK = 0, tintF = 0, k1 = 0, k2 = 0;
    uint32_t keep = 0;  // FadeOver: the ground's share, 255 - the opacity
    bool copies = false;  // the drawings keep painted copies (see PaintedPicture)
    RowsKernel rows = nullptr;
    // `rows` rows of n pixels; the pitches step from row to row (either way).
    void Rows(uint32_t* d, ptrdiff_t dPitch, const uint32_t* s, ptrdiff_t sPitch, int n, int rows_) const {
        if (n > 0 && rows_ > 0) rows(d, dPitch, s, sPitch, n, rows_, *this);
    }
    void Row(uint32_t* d, const uint32_t* s, int n) const { Rows(d, 0, s, 0, n, 1); }
};

void PortableRows(uint32_t* d, ptrdiff_t dPitch, const uint32_t* s, ptrdiff_t sPitch, int n, int rows,
                  const Painter& p) {
    for (int r = 0; r < rows; ++r, d += dPitch, s += sPitch) PortableRow(d, s, n, p.paint);
}

// A paint of opacity 0 leaves every pixel as it is: nothing to paint.
void NothingRows(uint32_t*, ptrdiff_t, const uint32_t*, ptrdiff_t, int, int, const Painter&) {}

void CopyRows(uint32_t* d, ptrdiff_t dPitch, const uint32_t* s, ptrdiff_t sPitch, int n, int rows, const Painter&) {
    for (int r = 0; r < rows; ++r, d += dPitch, s += sPitch)
        std::memcpy(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
}

// Every channel of a ground pixel, keeping `keep` / 255 of itself.
inline uint32_t KeptShare(uint32_t q, uint32_t keep) {
    return (Div255((q >> 24) * keep) << 24) | (Div255(((q >> 16) & 255) * keep) << 16) |
           (Div255(((q >> 8) & 255) * keep) << 8) | Div255((q & 255) * keep);
}

// A painted copy over the ground: every channel of the ground keeps
// `keep` / 255 of itself and the copy's channel is added (the two never sum
// past 255: they are the two truncated shares of one blend).
BLIT_KERNEL void FadeOverRow(uint32_t* __restrict d, const uint32_t* __restrict s, int n, uint32_t keep) {
    for (int i = 0; i < n; ++i) d[i] = s[i] + KeptShare(d[i], keep);
}
void FadeOverRows(uint32_t* d, ptrdiff_t dPitch, const uint32_t* s, ptrdiff_t sPitch, int n, int rows,
                  const Painter& p) {
    for (int r = 0; r < rows; ++r, d += dPitch, s += sPitch) FadeOverRow(d, s, n, p.keep);
}

// The same where every pixel of the copy carries its own opacity a (its
// alpha): the ground keeps (255 - a) / 255 of itself.
BLIT_KERNEL void OverRow(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
    for (int i = 0; i < n; ++i) d[i] = s[i] + KeptShare(d[i], 255 - (s[i] >> 24));
}
void OverRows(uint32_t* d, ptrdiff_t dPitch, const uint32_t* s, ptrdiff_t sPitch, int n, int rows, const Painter&) {
    for (int r = 0; r < rows; ++r, d += dPitch, s += sPitch) OverRow(d, s, n);
}

std::atomic<bool> g_wideKernels{true};
std::atomic<bool> g_paintedCopies{true};

#if BLIT_WIDE
// The row kernels for 256-bit vectors: eight pixels a step, each half of
// them spread to 16-bit lanes (four pixels of four channels). Their
// arithmetic gives exactly the whole numbers of the portable loops:
//   x / 255 = mulhi(x, 0x8081) >> 7 for x <= 255 * 255, and
//   c * m / 255 = mulhi(c, 257 m + 1) for c <= 255 and m < 255 (m = 255
//   leaves c as it is),
// where mulhi is the top half of the 32-bit product: 0x8081 / 2^23 and
// (257 m + 1) / 65536 lie above 1 / 255 and m / 255 by less than what keeps
// the largest product's fraction (254 / 255) below the next whole number.
namespace wide {

using V = __m256i;

WIDE_INLINE V Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
WIDE_INLINE void Store(uint32_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
WIDE_INLINE V Lanes(uint64_t pattern) { return _mm256_set1_epi64x(static_cast<long long>(pattern)); }
WIDE_INLINE V Div255(V x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}
WIDE_INLINE V MulDiv255(V c, V a) { return Div255(_mm256_mullo_epi16(c, a)); }
// The tint of constant lanes: mulhi(c, k) + (c & f), k = 257 m + 1 and
// f = 0 where m < 255, k = 0 and f = all ones where m = 255.
WIDE_INLINE V Tint(V c, V k, V f) { return _mm256_add_epi16(_mm256_mulhi_epu16(c, k), _mm256_and_si256(c, f)); }

struct Consts {
    V zero, alpha, colour, c255, tintK, tintF, k1, k2, spreadLo, spreadHi;
};

// Each pixel's alpha byte spread over its four lanes (Normal) or its three
// colour lanes (Additive, the alpha lane left 0), for the low and high
// halves that unpacking gives.
template <bool ToAlphaLane, int First>
WIDE_INLINE V Spread() {
    constexpr char z = static_cast<char>(0x80), a0 = static_cast<char>(First), a1 = static_cast<char>(First + 4);
    constexpr char l0 = ToAlphaLane ? a0 : z, l1 = ToAlphaLane ? a1 : z;
    return _mm256_setr_epi8(a0, z, a0, z, a0, z, l0, z, a1, z, a1, z, a1, z, l1, z,  //
                            a0, z, a0, z, a0, z, l0, z, a1, z, a1, z, a1, z, l1, z);
}

template <bool Additive>
WIDE_INLINE Consts MakeConsts(const Painter& p) {
    return {_mm256_setzero_si256(),
            _mm256_set1_epi32(static_cast<int>(0xFF000000u)),
            _mm256_set1_epi32(0x00FFFFFF),
            _mm256_set1_epi16(255),
            Lanes(p.tintK),
            Lanes(p.tintF),
            Lanes(p.k1),
            Lanes(p.k2),
            Spread<!Additive, 3>(),
            Spread<!Additive, 11>()};
}

// Eight pixels of the source over eight of the destination.
template <Kernel K, bool White, bool Full>
WIDE_INLINE V Paint8(V s, V d, const Consts& c) {
    if constexpr (K == Kernel::TintOpaque) {
        const V sl = _mm256_unpacklo_epi8(s, c.zero), sh = _mm256_unpackhi_epi8(s, c.zero);
        return _mm256_or_si256(
            _mm256_packus_epi16(Tint(sl, c.tintK, c.tintF), Tint(sh, c.tintK, c.tintF)), c.alpha);
    } else if constexpr (K == Kernel::BlendOpaque) {
        // a = the opacity on every pixel; the source's alpha lane (255)
        // becomes a itself.
        const V sl = _mm256_unpacklo_epi8(s, c.zero), sh = _mm256_unpackhi_epi8(s, c.zero);
        const V tl = White ? sl : Tint(sl, c.tintK, c.tintF), th = White ? sh : Tint(sh, c.tintK, c.tintF);
        const V dl = _mm256_unpacklo_epi8(d, c.zero), dh = _mm256_unpackhi_epi8(d, c.zero);
        const V rl = _mm256_add_epi16(_mm256_mulhi_epu16(tl, c.k1), _mm256_mulhi_epu16(dl, c.k2));
        const V rh = _mm256_add_epi16(_mm256_mulhi_epu16(th, c.k1), _mm256_mulhi_epu16(dh, c.k2));
        return _mm256_packus_epi16(rl, rh);
    } else if constexpr (K == Kernel::Blend) {
        // The source's alpha lane is taken as 255, so that it becomes
        // a = alpha * opacity / 255 as the colours become c * a / 255.
        const V so = _mm256_or_si256(s, c.alpha);
        V al = _mm256_shuffle_epi8(s, c.spreadLo), ah = _mm256_shuffle_epi8(s, c.spreadHi);
        if constexpr (!Full) {
            al = _mm256_mulhi_epu16(al, c.k1);
            ah = _mm256_mulhi_epu16(ah, c.k1);
        }
        const V il = _mm256_sub_epi16(c.c255, al), ih = _mm256_sub_epi16(c.c255, ah);
        V tl = _mm256_unpacklo_epi8(so, c.zero), th = _mm256_unpackhi_epi8(so, c.zero);
        if constexpr (!White) {
            tl = Tint(tl, c.tintK, c.tintF);
            th = Tint(th, c.tintK, c.tintF);
        }
        const V dl = _mm256_unpacklo_epi8(d, c.zero), dh = _mm256_unpackhi_epi8(d, c.zero);
        const V rl = _mm256_add_epi16(MulDiv255(tl, al), MulDiv255(dl, il));
        const V rh = _mm256_add_epi16(MulDiv255(th, ah), MulDiv255(dh, ih));
        return _mm256_packus_epi16(rl, rh);
    } else if constexpr (K == Kernel::AddOpaque) {
        // The added colour's alpha lane is 0 (k1's and the tint's are).
        if constexpr (White && Full) return _mm256_adds_epu8(d, _mm256_and_si256(s, c.colour));
        const V sl = _mm256_unpacklo_epi8(s, c.zero), sh = _mm256_unpackhi_epi8(s, c.zero);
        V tl = White ? sl : Tint(sl, c.tintK, c.tintF), th = White ? sh : Tint(sh, c.tintK, c.tintF);
        if constexpr (!Full) {
            tl = _mm256_mulhi_epu16(tl, c.k1);
            th = _mm256_mulhi_epu16(th, c.k1);
        }
        return _mm256_adds_epu8(d, _mm256_packus_epi16(tl, th));
    } else if constexpr (K == Kernel::FadeOver) {
        // the copy's bytes added to the ground's kept share, lane by lane
        const V dl = _mm256_unpacklo_epi8(d, c.zero), dh = _mm256_unpackhi_epi8(d, c.zero);
        return _mm256_add_epi8(s, _mm256_packus_epi16(_mm256_mulhi_epu16(dl, c.k2), _mm256_mulhi_epu16(dh, c.k2)));
    } else if constexpr (K == Kernel::Over) {
        // each pixel's alpha spread over its lanes: the ground's share
        const V il = _mm256_sub_epi16(c.c255, _mm256_shuffle_epi8(s, c.spreadLo));
        const V ih = _mm256_sub_epi16(c.c255, _mm256_shuffle_epi8(s, c.spreadHi));
        const V dl = _mm256_unpacklo_epi8(d, c.zero), dh = _mm256_unpackhi_epi8(d, c.zero);
        return _mm256_add_epi8(s, _mm256_packus_epi16(MulDiv255(dl, il), MulDiv255(dh, ih)));
    } else {
        static_assert(K == Kernel::Add);
        const V sl = _mm256_unpacklo_epi8(s, c.zero), sh = _mm256_unpackhi_epi8(s, c.zero);
        V al = _mm256_shuffle_epi8(s, c.spreadLo), ah = _mm256_shuffle_epi8(s, c.spreadHi);
        if constexpr (!Full) {
            al = _mm256_mulhi_epu16(al, c.k1);
            ah = _mm256_mulhi_epu16(ah, c.k1);
        }
        const V tl = White ? sl : Tint(sl, c.tintK, c.tintF), th = White ? sh : Tint(sh, c.tintK, c.tintF);
        return _mm256_adds_epu8(d, _mm256_packus_epi16(MulDiv255(tl, al), MulDiv255(th, ah)));
    }
}

// The lanes of the last, short step of a row: the first `rest` of eight.
alignas(32) constexpr int32_t kTailMask[16] = {-1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0};

template <Kernel K, bool White, bool Full, bool Masked>
WIDE_INLINE void Step(uint32_t* d, const uint32_t* s, const Consts& c, V mask) {
    const V sv = Masked ? _mm256_maskload_epi32(reinterpret_cast<const int*>(s), mask) : Load(s);
    // Pictures are mostly clear around their figures: eight pixels of alpha
    // 0 change nothing, in either blend. Eight opaque ones of a white paint
    // of full opacity are copied.
    if constexpr (K == Kernel::Blend || K == Kernel::Add || K == Kernel::Over)
        if (_mm256_testz_si256(sv, c.alpha)) return;
    V out;
    if constexpr (K == Kernel::Blend && White && Full) {
        if (!Masked && _mm256_testc_si256(sv, c.alpha)) {
            Store(d, sv);
            return;
        }
    }
    if constexpr (K == Kernel::TintOpaque) {
        out = Paint8<K, White, Full>(sv, c.zero, c);
    } else {
        const V dv = Masked ? _mm256_maskload_epi32(reinterpret_cast<const int*>(d), mask) : Load(d);
        out = Paint8<K, White, Full>(sv, dv, c);
    }
    if constexpr (Masked) _mm256_maskstore_epi32(reinterpret_cast<int*>(d), mask, out);
    else Store(d, out);
}

// The whole steps of a row of at least one.
template <Kernel K, bool White, bool Full>
WIDE_INLINE void WholeSteps(uint32_t* d, const uint32_t* s, int whole, const Consts& c, V mask) {
    int i = 0;
    do Step<K, White, Full, false>(d + i, s + i, c, mask);
    while ((i += 8) < whole);
}

template <Kernel K, bool White, bool Full>
WIDE void Rows(uint32_t* d, ptrdiff_t dPitch, const uint32_t* s, ptrdiff_t sPitch, int n, int rows,
               const Painter& p) {
    const Consts c = MakeConsts<K == Kernel::Add || K == Kernel::AddOpaque>(p);
    const int whole = n & ~7, rest = n & 7;
    const V mask = _mm256_loadu_si256(reinterpret_cast<const V*>(kTailMask + 8 - rest));
    // n and rows are at least 1. The shape of the rows is settled once, so
    // that a small picture's short rows (two or three steps) pay no tests
    // of it row after row.
    if (rest == 0) {
        for (int r = 0; r < rows; ++r, d += dPitch, s += sPitch) WholeSteps<K, White, Full>(d, s, whole, c, mask);
    } else if (whole == 0) {
        for (int r = 0; r < rows; ++r, d += dPitch, s += sPitch) Step<K, White, Full, true>(d, s, c, mask);
    } else {
        for (int r = 0; r < rows; ++r, d += dPitch, s += sPitch) {
            WholeSteps<K, White, Full>(d, s, whole, c, mask);
            Step<K, White, Full, true>(d + whole, s + whole, c, mask);
        }
    }
}

template <Kernel K>
RowsKernel Pick(bool white, bool full) {
    if (white) return full ? Rows<K, true, true> : Rows<K, true, false>;
    return full ? Rows<K, false, true> : Rows<K, false, false>;
}

bool Available() {
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

}  // namespace wide
#endif

// 257 m + 1 where m < 255 (its lane's multiplier), 0 where m = 255.
uint64_t TintK(uint32_t m) { return m < 255 ? 257u * m + 1 : 0; }
uint64_t TintF(uint32_t m) { return m == 255 ? 0xFFFFu : 0; }
uint64_t Lanes4(uint64_t b, uint64_t g, uint64_t r, uint64_t a) { return b | g << 16 | r << 32 | a << 48; }
constexpr uint64_t kEveryLane = 0x0001000100010001u, kColourLanes = 0x0000000100010001u;

Painter MakePainter(const Paint& paint) {
    Painter p;
    p.paint = paint;
    const uint32_t ma = paint.color >> 24;
    const bool white = (paint.color & 0xFFFFFFu) == 0xFFFFFFu, full = ma == 255;
    const bool additive = paint.mode == Mode::Additive;
    if (ma == 0) {
        p.kernel = Kernel::Nothing;
        p.rows = NothingRows;
        return p;
    }
    if (additive) p.kernel = paint.opaqueSource ? Kernel::AddOpaque : Kernel::Add;
    else if (paint.opaqueSource) p.kernel = full ? (white ? Kernel::Copy : Kernel::TintOpaque) : Kernel::BlendOpaque;
    else p.kernel = Kernel::Blend;
    if (p.kernel == Kernel::Copy) {
        p.rows = CopyRows;
        return p;
    }
    p.rows = PortableRows;
#if BLIT_WIDE
    if (!wide::Available() || !g_wideKernels.load(std::memory_order_relaxed)) return p;
    if (!white) {
        // A normal blend takes the source's alpha lane through the tint as
        // 255; an added colour's alpha lane is 0.
        const Mod m = Channels(paint.color);
        p.tintK = Lanes4(TintK(m.b), TintK(m.g), TintK(m.r), 0);
        p.tintF = Lanes4(TintF(m.b), TintF(m.g), TintF(m.r), additive ? 0 : 0xFFFFu);
    }
    p.k1 = TintK(ma) * (p.kernel == Kernel::AddOpaque ? kColourLanes : kEveryLane);
    p.k2 = TintK(255 - ma) * kEveryLane;
    switch (p.kernel) {
    case Kernel::TintOpaque: p.rows = wide::Rows<Kernel::TintOpaque, false, true>; break;
    case Kernel::BlendOpaque:
        p.rows = white ? wide::Rows<Kernel::BlendOpaque, true, false> : wide::Rows<Kernel::BlendOpaque, false, false>;
        break;
    case Kernel::Blend: p.rows = wide::Pick<Kernel::Blend>(white, full); break;
    case Kernel::AddOpaque: p.rows = wide::Pick<Kernel::AddOpaque>(white, full); break;
    default: p.rows = wide::Pick<Kernel::Add>(white, full); break;
    }
#endif
    return p;
}

// The tables and sampled rows kept from drawing to drawing take the room of
// a row of the widest picture drawn into at their first use, so that rows of
// new lengths (a fight's drawings move and grow) allocate nothing later.
constexpr size_t kRowRoom = 2048;
template <class T>
void Fit(std::vector<T>& v, int n) {
    if (static_cast<int>(v.size()) < n) v.resize(std::max(static_cast<size_t>(n), kRowRoom));
}

// Whether a drawing's kernel gains by a painted copy: every added picture
// but an opaque one added whole (a saturated add already), opaque pictures
// faded in the normal blend, and pictures with their own alpha faded or
// tinted in the normal blend (untinted and whole, their share is their own
// pixels already).
bool GainsByPaintedCopy(const Painter& p) {
    if (p.kernel == Kernel::Add || p.kernel == Kernel::BlendOpaque) return true;
    return (p.kernel == Kernel::AddOpaque || p.kernel == Kernel::Blend) && p.paint.color != 0xFFFFFFFFu;
}

// The painter of the drawing before, worked out again only when the paint
// or the choice of kernels differs: a run of drawings (an emitter's
// particles, a line of text) shares one.
const Painter& PainterFor(const Paint& paint) {
    static thread_local Painter last;
    static thread_local bool lastWide = false, lastCopies = false;
    const bool wideOn = g_wideKernels.load(std::memory_order_relaxed);
    const bool copiesOn = g_paintedCopies.load(std::memory_order_relaxed);
    if (!last.rows || last.paint.color != paint.color || last.paint.mode != paint.mode ||
        last.paint.opaqueSource != paint.opaqueSource || lastWide != wideOn || lastCopies != copiesOn) {
        last = MakePainter(paint);
        last.copies = copiesOn && GainsByPaintedCopy(last);
        lastWide = wideOn;
        lastCopies = copiesOn;
    }
    return last;
}

// The painter of a painted copy (see PaintedPicture), made with the copy:
// added whole; or over the ground's kept share, by each pixel's own alpha
// (a picture with its own) or at the drawing's opacity (1 to 254).
Painter CopyPainter(const Painter& drawing) {
    if (drawing.paint.mode == Mode::Additive) return MakePainter({0xFFFFFFFFu, Mode::Additive, true});
    [[maybe_unused]] const bool wideOn = g_wideKernels.load(std::memory_order_relaxed);
    Painter p;
    if (drawing.kernel == Kernel::Blend) {
        p.paint = {0xFFFFFFFFu, Mode::Normal, false};
        p.kernel = Kernel::Over;
        p.rows = OverRows;
#if BLIT_WIDE
        if (wide::Available() && wideOn) p.rows = wide::Rows<Kernel::Over, true, true>;
#endif
        return p;
    }
    const uint32_t ma = drawing.paint.color >> 24;
    p.paint = {ma << 24 | 0xFFFFFFu, Mode::Normal, true};
    p.kernel = Kernel::FadeOver;
    p.keep = 255 - ma;
    p.rows = FadeOverRows;
#if BLIT_WIDE
    if (wide::Available() && wideOn) {
        p.k2 = TintK(255 - ma) * kEveryLane;
        p.rows = wide::Rows<Kernel::FadeOver, true, false>;
    }
#endif
    return p;
}

// Fixed-point sampling of a scaled rectangle: destination pixel i of n reads
// source pixel (step / 2 + i * step) >> 16 of m, step = m * 65536 / n.
struct Steps {
    int64_t step;
    int Sample(int64_t i) const { return static_cast<int>((step / 2 + i * step) >> 16); }
};
Steps StepsFor(int sourceSize, int drawnSize) {
    return {(static_cast<int64_t>(sourceSize) << 16) / drawnSize};
}

// The picture columns that drawn columns col .. col + n - 1 of a nearest
// scaled drawing read (mirrored when flipX): the same on every row, so
// worked out once per drawing, stepped in fixed point (the same whole
// numbers as Sample).
void NearestColumns(const Steps& across, int dw, int col, int n, bool flipX, std::vector<int32_t>& out) {
    Fit(out, n);
    int64_t at = across.step / 2 + static_cast<int64_t>(flipX ? dw - 1 - col : col) * across.step;
    const int64_t step = flipX ? -across.step : across.step;
    for (int i = 0; i < n; ++i, at += step) out[static_cast<size_t>(i)] = static_cast<int32_t>(at >> 16);
}

// One row of a nearest scaled drawing: the picture row read through the
// column table.
BLIT_KERNEL void GatherRow(uint32_t* __restrict out, const uint32_t* __restrict row,
                           const int32_t* __restrict columns, int n) {
    for (int i = 0; i < n; ++i) out[i] = row[columns[i]];
}

BLIT_KERNEL void Fill(uint32_t* __restrict d, size_t n, uint32_t argb) {
    for (size_t i = 0; i < n; ++i) d[i] = argb;
}

// Bilinear sampling of a scaled rectangle, pixel centres at +0.5, clamped
// to the rectangle. The columns' sample points are the same on every row,
// so they are worked out once per drawing (into a kept table) and the rows
// only blend their four neighbours in integers.
struct LinearTap {
    int i0, i1;    // the two neighbours (offsets in the row)
    uint32_t f;    // weight of the second, 0 to 255
};
// The taps of the drawn columns (or rows) first to first + count - 1 alone,
// out[0] for the first: only what is seen is worked out, however large the
// drawing.
void LinearTaps(double start, double step, int first, int count, int lo, int hi, std::vector<LinearTap>& out) {
    Fit(out, count);
    for (int k = 0; k < count; ++k) {
        const double v = std::clamp(start + (first + k + 0.5) * step - 0.5, static_cast<double>(lo),
                                    static_cast<double>(hi - 1));
        const int v0 = static_cast<int>(v);
        out[static_cast<size_t>(k)] = {v0, std::min(v0 + 1, hi - 1), static_cast<uint32_t>((v - v0) * 256.0)};
    }
}

// The four neighbours weighted by (256 - fx)(256 - fy), fx(256 - fy),
// (256 - fx)fy and fx fy (together 65536), rounded: the same as blending
// across and then down in integers. Two channels a time, in the 32-bit
// halves of a 64-bit word.
inline uint64_t Spread(uint32_t p, int shift) {
    return ((p >> shift) & 255u) | (static_cast<uint64_t>((p >> (shift + 16)) & 255u) << 32);
}
inline uint32_t Lerp4(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx, uint32_t fy) {
    if ((p00 | p01 | p10 | p11) == 0) return 0;
    const uint64_t w00 = (256 - fx) * (256 - fy), w01 = fx * (256 - fy), w10 = (256 - fx) * fy, w11 = fx * fy;
    const uint64_t round = 32768u | (uint64_t{32768} << 32);
    const uint64_t lo = (Spread(p00, 0) * w00 + Spread(p01, 0) * w01 + Spread(p10, 0) * w10 + Spread(p11, 0) * w11 +
                         round) >> 16;
    const uint64_t hi = (Spread(p00, 8) * w00 + Spread(p01, 8) * w01 + Spread(p10, 8) * w10 + Spread(p11, 8) * w11 +
                         round) >> 16;
    return static_cast<uint32_t>((lo & 255u) | ((lo >> 32 & 255u) << 16) | ((hi & 255u) << 8) | ((hi >> 32 & 255u) << 24));
}

// Scaled pictures sampled whole, kept for the drawings that follow at the
// same size. The room of every entry is taken at once, the first time a
// thread prepares a picture (the pages are only touched as entries are
// used), and entries keep it when reused for another picture: nothing is
// allocated after that.
struct PreparedKey {
    uint64_t id;
    int x0, y0, x1, y1, dw, dh;
    bool flipX, linear;
    bool operator==(const PreparedKey&) const = default;
};
// A thread's few kept pictures of `Pixels` pixels each, found by their key,
// the one used longest ago given up for a new one; their room is taken at
// once at the first (no allocation after it). `Extra` is kept with each.
template <typename Key, typename Extra, int Count, int Pixels>
struct KeptPictures {
    struct Entry {
        Key key{};
        uint64_t lastUse = 0;
        uint32_t* px = nullptr;
        Extra extra{};
    };
    std::unique_ptr<uint32_t[]> room;
    Entry entries[Count];
    uint64_t clock = 0;
    // the two found last: trails and emitters ask for them again and again,
    // an emitter's particles taking turns between a couple of paints
    Entry* last = &entries[0];
    Entry* before = &entries[1];

    Entry* Used(Entry& e) {
        e.lastUse = ++clock;
        if (&e != last) {
            before = last;
            last = &e;
        }
        return &e;
    }
    // The entry kept for the key, or null.
    Entry* Find(const Key& key) {
        if (last->key == key) {
            last->lastUse = ++clock;
            return last;
        }
        if (before->key == key) return Used(*before);
        for (Entry& e : entries)
            if (e.key == key) return Used(e);
        return nullptr;
    }
    // The entry used longest ago, given to the key; its pixels are the
    // caller's to write.
    Entry& Replace(const Key& key) {
        if (!room) {
            room.reset(new uint32_t[static_cast<size_t>(Count) * Pixels]);
            for (int i = 0; i < Count; ++i) entries[i].px = room.get() + static_cast<size_t>(i) * Pixels;
        }
        Entry* slot = &entries[0];
        for (Entry& e : entries)
            if (e.lastUse < slot->lastUse) slot = &e;
        slot->key = key;
        return *Used(*slot);
    }
};
struct Nothing {};
using PreparedCache = KeptPictures<PreparedKey, Nothing, kPreparedPictures, kPreparedPixels>;
PreparedCache& Cache() {
    static thread_local PreparedCache cache;
    return cache;
}

// One row of a smoothly scaled picture: drawn columns col .. col + n - 1
// of a picture dw wide, between picture rows r0 and r1; the taps begin at
// drawn column firstColumn.
void LinearRow(uint32_t* __restrict out, const uint32_t* r0, const uint32_t* r1, uint32_t fy,
               const std::vector<LinearTap>& columnTaps, int firstColumn, int col, int n, int dw, bool flipX) {
    for (int i = 0; i < n; ++i) {
        const int c = flipX ? dw - 1 - (col + i) : col + i;
        const LinearTap& tx = columnTaps[static_cast<size_t>(c - firstColumn)];
        out[i] = Lerp4(r0[tx.i0], r0[tx.i1], r1[tx.i0], r1[tx.i1], tx.f, fy);
    }
}

// The prepared pixels of a scaled drawing (dw x dh, row by row as drawn
// before any flip down, columns as drawn), sampled now when not kept:
// smoothly or at the nearest pixels, as the drawing row by row samples them.
[[gnu::noinline]] const uint32_t* PreparedPicture(Picture src, Box from, int dw, int dh, bool flipX, bool linear) {
    PreparedCache& cache = Cache();
    const PreparedKey key{src.id, from.x0, from.y0, from.x1, from.y1, dw, dh, flipX, linear};
    if (const auto* kept = cache.Find(key)) return kept->px;
    uint32_t* out = cache.Replace(key).px;
    if (linear) {
        static thread_local std::vector<LinearTap> columnTaps, rowTaps;
        LinearTaps(from.x0, static_cast<double>(from.x1 - from.x0) / dw, 0, dw, from.x0, from.x1, columnTaps);
        LinearTaps(from.y0, static_cast<double>(from.y1 - from.y0) / dh, 0, dh, from.y0, from.y1, rowTaps);
        for (int r = 0; r < dh; ++r) {
            const LinearTap& ty = rowTaps[static_cast<size_t>(r)];
            LinearRow(out + static_cast<size_t>(r) * dw, src.px + static_cast<size_t>(ty.i0) * src.w,
                      src.px + static_cast<size_t>(ty.i1) * src.w, ty.f, columnTaps, 0, 0, dw, dw, flipX);
        }
    } else {
        static thread_local std::vector<int32_t> columns;
        NearestColumns(StepsFor(from.x1 - from.x0, dw), dw, 0, dw, flipX, columns);
        const Steps down = StepsFor(from.y1 - from.y0, dh);
        for (int r = 0; r < dh; ++r)
            GatherRow(out + static_cast<size_t>(r) * dw,
                      src.px + static_cast<size_t>(from.y0 + down.Sample(r)) * src.w + from.x0, columns.data(), dw);
    }
    return out;
}

// Painted copies: a small named picture drawn again and again with one
// paint (an emitter's particles: one picture, one size, one fade) keeps the
// paint's share of every pixel, worked out once by the drawing's own kernel
// onto an empty ground: the normal blend's c * a / 255 (and a, the pixel's
// opacity, where the alpha goes), the additive blend's added colour. A
// drawing of it then only adds that to the ground's share, the same whole
// numbers as painting the picture (the two truncated shares of a blend are
// summed either way). A paint is given a copy the second time it is asked
// for, so a drawing whose fade changes every frame paints as before. The
// room is taken at a thread's first copy, as the prepared pictures' is.
struct PaintedKey {
    uint64_t id;
    int32_t x0, y0, x1, y1, dw, dh;
    uint32_t color;
    uint8_t flipX, linear, additive, wide;  // no padding: compared as bytes
    bool operator==(const PaintedKey& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
static_assert(sizeof(PaintedKey) == 40, "a key has no padding");
static_assert(kPaintedPixels <= kPreparedPixels, "a scaled copy is painted from its prepared picture");
constexpr int kAskedKeys = 8;  // the paints asked for once, latest last
// Each copy keeps what draws it: added whole, or over the ground's share.
struct PaintedCache : KeptPictures<PaintedKey, Painter, kPaintedPictures, kPaintedPixels> {
    PaintedKey asked[kAskedKeys]{};
    int nextAsked = 0;
};
using PaintedCopy = PaintedCache::Entry;
PaintedCache& Painted() {
    static thread_local PaintedCache cache;
    return cache;
}

// The painted copy of a drawing (dw x dh, rows as drawn before any flip
// down, columns as drawn) and its painter, or null while its paint has been
// asked for once only.
const PaintedCopy* NewPaintedCopy(PaintedCache& cache, const PaintedKey& key, Picture src, Box from,
                                  bool oneToOne, const Painter& painter);
inline const PaintedCopy* PaintedPicture(Picture src, Box from, int dw, int dh, bool flipX, bool linear,
                                         bool oneToOne, const Painter& painter) {
    PaintedCache& cache = Painted();
    const PaintedKey key{src.id,
                         from.x0,
                         from.y0,
                         from.x1,
                         from.y1,
                         dw,
                         dh,
                         painter.paint.color,
                         flipX,
                         linear,
                         painter.paint.mode == Mode::Additive,
                         g_wideKernels.load(std::memory_order_relaxed)};
    if (const PaintedCopy* kept = cache.Find(key)) return kept;
    return NewPaintedCopy(cache, key, src, from, oneToOne, painter);
}
// A copy painted now, from the second time its paint is asked for on.
[[gnu::noinline]] const PaintedCopy* NewPaintedCopy(PaintedCache& cache, const PaintedKey& key, Picture src,
                                                    Box from, bool oneToOne, const Painter& painter) {
    const int dw = key.dw, dh = key.dh;
    const bool flipX = key.flipX != 0, linear = key.linear != 0;
    bool askedBefore = false;
    for (const PaintedKey& k : cache.asked) askedBefore = askedBefore || k == key;
    if (!askedBefore) {
        cache.asked[cache.nextAsked] = key;
        cache.nextAsked = (cache.nextAsked + 1) % kAskedKeys;
        return nullptr;
    }
    // The drawn picture's rows: the picture's own, mirrored, or prepared.
    const uint32_t* prepared = oneToOne ? nullptr : PreparedPicture(src, from, dw, dh, flipX, linear);
    static thread_local std::vector<uint32_t> mirrored;
    if (oneToOne && flipX) Fit(mirrored, dw);
    // An added copy keeps the ground's alpha of 255, so that adding it whole
    // adds its colour; a normal one starts from nothing.
    const uint32_t ground = key.additive ? 0xFF000000u : 0u;
    PaintedCopy& copy = cache.Replace(key);
    uint32_t* out = copy.px;
    for (int r = 0; r < dh; ++r, out += dw) {
        const uint32_t* in = prepared ? prepared + static_cast<size_t>(r) * dw
                                      : src.px + static_cast<size_t>(from.y0 + r) * src.w + from.x0;
        if (oneToOne && flipX) {
            std::reverse_copy(in, in + dw, mirrored.data());
            in = mirrored.data();
        }
        Fill(out, static_cast<size_t>(dw), ground);
        painter.Row(out, in, dw);
    }
    copy.extra = CopyPainter(painter);
    return &copy;
}

// The nearest pixels of the centres x + 0.5, x from `start` on, of a row of
// a mapped drawing whose own part of u and v (b cy and e cy) is given: the
// same arithmetic as the test of a single pixel. Every centre falls inside
// the picture (the caller has found the run's ends).
void PortableSampleMappedRow(uint32_t* __restrict out, const uint32_t* __restrict px, int stride, int start, int n,
                             const Affine& m, double rowU, double rowV) {
    const double a = m.a, c = m.c, d = m.d, f = m.f;
    for (int i = 0; i < n; ++i) {
        const double cx = (start + i) + 0.5;
        const int sx = static_cast<int>(a * cx + rowU + c), sy = static_cast<int>(d * cx + rowV + f);
        out[i] = px[sy * stride + sx];
    }
}

#if BLIT_WIDE
// The same eight pixels a step: four doubles a vector, multiplied and added
// in the same order (no fused multiply-add), so every sample is the one the
// single-pixel arithmetic takes; the last, short step masked.
struct MappedLanes {
    __m256d a, c, d, f, rowU, rowV, low, high;
    __m256i pitch;
};
// Eight doubles, cut to whole numbers toward 0.
WIDE_INLINE __m256i Whole(__m256d lo4, __m256d hi4) {
    return _mm256_set_m128i(_mm256_cvttpd_epi32(hi4), _mm256_cvttpd_epi32(lo4));
}
// The picture's pixel indices of the eight centres base + 0.5 .. base + 7.5.
WIDE_INLINE __m256i MappedIndices(const MappedLanes& l, __m256d base) {
    const __m256d c0 = _mm256_add_pd(base, l.low), c1 = _mm256_add_pd(base, l.high);
    const __m256i sx = Whole(_mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(l.a, c0), l.rowU), l.c),
                             _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(l.a, c1), l.rowU), l.c));
    const __m256i sy = Whole(_mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(l.d, c0), l.rowV), l.f),
                             _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(l.d, c1), l.rowV), l.f));
    return _mm256_add_epi32(_mm256_mullo_epi32(sy, l.pitch), sx);
}
WIDE void WideSampleMappedRow(uint32_t* __restrict out, const uint32_t* __restrict px, int stride, int start, int n,
                              const Affine& m, double rowU, double rowV) {
    const MappedLanes l{_mm256_set1_pd(m.a),
                        _mm256_set1_pd(m.c),
                        _mm256_set1_pd(m.d),
                        _mm256_set1_pd(m.f),
                        _mm256_set1_pd(rowU),
                        _mm256_set1_pd(rowV),
                        _mm256_setr_pd(0.5, 1.5, 2.5, 3.5),
                        _mm256_setr_pd(4.5, 5.5, 6.5, 7.5),
                        _mm256_set1_epi32(stride)};
    const __m256d eight = _mm256_set1_pd(8.0);
    __m256d at = _mm256_set1_pd(static_cast<double>(start));
    const int* from = reinterpret_cast<const int*>(px);
    int i = 0;
    for (; i + 8 <= n; i += 8, at = _mm256_add_pd(at, eight))
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_i32gather_epi32(from, MappedIndices(l, at), 4));
    if (i < n) {
        const __m256i mask = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(wide::kTailMask + 8 - (n - i)));
        const __m256i got =
            _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), from, MappedIndices(l, at), mask, 4);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), mask, got);
    }
}
#endif

// The row sampler of the turned drawings, chosen once per drawing.
using MappedSampler = void (*)(uint32_t*, const uint32_t*, int, int, int, const Affine&, double, double);
MappedSampler PickMappedSampler() {
#if BLIT_WIDE
    if (wide::Available() && g_wideKernels.load(std::memory_order_relaxed)) return WideSampleMappedRow;
#endif
    return PortableSampleMappedRow;
}

// Every pixel ANDed together, to see whether all alphas are 255.
BLIT_KERNEL uint32_t AndAll(const uint32_t* __restrict px, size_t n) {
    uint32_t all = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) all &= px[i];
    return all;
}

}  // namespace

void PaintRow(uint32_t* dst, const uint32_t* src, int n, const Paint& paint) { MakePainter(paint).Row(dst, src, n); }

uint32_t PaintPixel(uint32_t dst, uint32_t src, const Paint& paint) {
    PortableRow(&dst, &src, 1, paint);
    return dst;
}

void UseWideKernels(bool on) { g_wideKernels.store(on, std::memory_order_relaxed); }
void UsePaintedCopies(bool on) { g_paintedCopies.store(on, std::memory_order_relaxed); }

namespace {

// The rows of a mirrored or scaled drawing that is not prepared whole, each
// sampled into `scratch` and painted; the clipped span is xa .. xb, ya .. yb.
[[gnu::noinline]] void DrawSampledRows(Image dst, Picture src, Box from, Box to, bool flipX, bool flipY, bool linear,
                                       const Painter& painter, std::vector<uint32_t>& scratch, int xa, int xb, int ya,
                                       int yb) {
    const int sw = from.x1 - from.x0, sh = from.y1 - from.y0;
    const int dw = to.x1 - to.x0, dh = to.y1 - to.y0;
    const bool oneToOne = sw == dw && sh == dh;
    const Steps across = StepsFor(sw, dw), down = StepsFor(sh, dh);
    const int n = xb - xa;
    Fit(scratch, n);
    // Kept from drawing to drawing, so a scaled drawing allocates nothing once
    // the tables have grown to the largest size drawn.
    static thread_local std::vector<LinearTap> columnTaps, rowTaps;
    static thread_local std::vector<int32_t> nearestColumns;
    // The first drawn column and row (before any flip) that the clipped
    // rectangle shows: the taps cover those alone.
    const int firstColumn = flipX ? dw - (xb - to.x0) : xa - to.x0;
    const int firstRow = flipY ? dh - (yb - to.y0) : ya - to.y0;
    if (!oneToOne) {
        if (linear) {
            LinearTaps(from.x0, static_cast<double>(sw) / dw, firstColumn, n, from.x0, from.x1, columnTaps);
            LinearTaps(from.y0, static_cast<double>(sh) / dh, firstRow, yb - ya, from.y0, from.y1, rowTaps);
        } else {
            NearestColumns(across, dw, xa - to.x0, n, flipX, nearestColumns);
        }
    }
    const int col = xa - to.x0;  // the first column of the picture as drawn, before any flip
    for (int y = ya; y < yb; ++y) {
        const int row = flipY ? dh - 1 - (y - to.y0) : y - to.y0;
        uint32_t* out = dst.px + static_cast<size_t>(y) * dst.w + xa;
        if (oneToOne) {
            // mirrored: drawn column i shows picture column sw - 1 - i
            const uint32_t* srcRow = src.px + static_cast<size_t>(from.y0 + row) * src.w + from.x0;
            std::reverse_copy(srcRow + (sw - col - n), srcRow + (sw - col), scratch.data());
        } else if (linear) {
            const LinearTap& ty = rowTaps[static_cast<size_t>(row - firstRow)];
            LinearRow(scratch.data(), src.px + static_cast<size_t>(ty.i0) * src.w,
                      src.px + static_cast<size_t>(ty.i1) * src.w, ty.f, columnTaps, firstColumn, col, n, dw, flipX);
        } else {
            const uint32_t* srcRow = src.px + static_cast<size_t>(from.y0 + down.Sample(row)) * src.w + from.x0;
            GatherRow(scratch.data(), srcRow, nearestColumns.data(), n);
        }
        painter.Row(out, scratch.data(), n);
    }
}

}  // namespace

void DrawRect(const Image& dst, const Box& clip, const Picture& src, const Box& from, const Box& to, bool flipX,
              bool flipY, bool linear, const Paint& paint, std::vector<uint32_t>& scratch) {
    const int sw = from.x1 - from.x0, sh = from.y1 - from.y0;
    const int dw = to.x1 - to.x0, dh = to.y1 - to.y0;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    const int xa = std::max(std::max(clip.x0, 0), to.x0), xb = std::min(std::min(clip.x1, dst.w), to.x1);
    const int ya = std::max(std::max(clip.y0, 0), to.y0), yb = std::min(std::min(clip.y1, dst.h), to.y1);
    if (xa >= xb || ya >= yb) return;
    const bool oneToOne = sw == dw && sh == dh;
    const Painter& painter = PainterFor(paint);
    const int n = xb - xa;
    const int col = xa - to.x0;  // the first column of the picture as drawn, before any flip
    // The row of the picture as drawn (before any flip) that target row ya shows.
    const int firstDrawnRow = flipY ? dh - 1 - (ya - to.y0) : ya - to.y0;
    uint32_t* const out0 = dst.px + static_cast<size_t>(ya) * dst.w + xa;
    // A paint drawn again and again over a small named picture: its painted
    // copy, kept, is added to the ground.
    if (painter.copies && src.id != 0 && static_cast<int64_t>(dw) * dh <= kPaintedPixels) {
        if (const PaintedCopy* copy = PaintedPicture(src, from, dw, dh, flipX, linear, oneToOne, painter)) {
            copy->extra.Rows(out0, dst.w, copy->px + static_cast<ptrdiff_t>(firstDrawnRow) * dw + col,
                            flipY ? -dw : dw, n, yb - ya);
            return;
        }
    }
    // Pictures read straight, row after row, go to the kernel whole.
    if (oneToOne && !flipX) {
        const uint32_t* in0 = src.px + static_cast<ptrdiff_t>(from.y0 + firstDrawnRow) * src.w + from.x0 + col;
        painter.Rows(out0, dst.w, in0, flipY ? -src.w : src.w, n, yb - ya);
        return;
    }
    // So do scaled named pictures, prepared whole (and kept).
    if (!oneToOne && src.id != 0 && static_cast<int64_t>(dw) * dh <= kPreparedPixels) {
        const uint32_t* prepared = PreparedPicture(src, from, dw, dh, flipX, linear);
        painter.Rows(out0, dst.w, prepared + static_cast<ptrdiff_t>(firstDrawnRow) * dw + col, flipY ? -dw : dw, n,
                     yb - ya);
        return;
    }
    DrawSampledRows(dst, src, from, to, flipX, flipY, linear, painter, scratch, xa, xb, ya, yb);
}

void DrawMapped(Image dst, Box clip, Picture src, Box from, const Affine& m, Box bounds, const Paint& paint,
                std::vector<uint32_t>& scratch) {
    if (from.x1 <= from.x0 || from.y1 <= from.y0) return;
    const int xa = std::max({clip.x0, 0, bounds.x0}), xb = std::min({clip.x1, dst.w, bounds.x1});
    const int ya = std::max({clip.y0, 0, bounds.y0}), yb = std::min({clip.y1, dst.h, bounds.y1});
    if (xa >= xb || ya >= yb) return;
    Fit(scratch, xb - xa);
    const Painter& painter = PainterFor(paint);
    const MappedSampler sampleRow = PickMappedSampler();
    const double u0 = from.x0, u1 = from.x1, v0 = from.y0, v1 = from.y1;
    // A pixel is drawn when the exact test takes its centre inside.
    auto inside = [&](int x, double cy) {
        const double cx = x + 0.5;
        const double u = m.a * cx + m.b * cy + m.c, v = m.d * cx + m.e * cy + m.f;
        return u >= u0 && u < u1 && v >= v0 && v < v1;
    };
    // Where a row's centres enter and leave the rectangle is estimated; the
    // estimate and the exact test differ by a few roundings of the largest
    // magnitude in u (or v), over the slope along the row: `slack` bounds
    // that in pixels, many times over. A centre farther than the slack from
    // both estimates is inside or outside as the estimates say, so most rows
    // need no exact test at all.
    const double cxMax = std::max(std::fabs(static_cast<double>(xa)), std::fabs(static_cast<double>(xb))) + 1;
    const double cyMax = std::max(std::fabs(static_cast<double>(ya)), std::fabs(static_cast<double>(yb))) + 1;
    auto slackOf = [&](double slope, double rowSlope, double constant, double low, double high) {
        if (slope == 0) return 0.0;
        const double size = std::fabs(slope) * cxMax + std::fabs(rowSlope) * cyMax + std::fabs(constant) +
                            std::max(std::fabs(low), std::fabs(high));
        return 64 * std::numeric_limits<double>::epsilon() * size / std::fabs(slope);
    };
    const double slack = std::max(slackOf(m.a, m.b, m.c, u0, u1), slackOf(m.d, m.e, m.f, v0, v1));
    // Along a row whose slope is almost nothing the estimates may lie
    // anywhere: such a drawing's rows are searched whole.
    const bool estimatesHold = slack < 0.25;  // false for NaN too
    const double stepU = m.a != 0 ? 1 / m.a : 0, stepV = m.d != 0 ? 1 / m.d : 0;
    for (int y = ya; y < yb; ++y) {
        const double cy = y + 0.5;
        int start, end;  // the first and the last pixel inside
        if (!estimatesHold) {
            start = xa;
            while (start < xb && !inside(start, cy)) ++start;
            if (start == xb) continue;
            end = xb - 1;
            while (!inside(end, cy)) --end;
            const int n = end - start + 1;
            sampleRow(scratch.data(), src.px, src.w, start, n, m, m.b * cy, m.e * cy);
            painter.Row(dst.px + static_cast<size_t>(y) * dst.w + start, scratch.data(), n);
            continue;
        }
        // The centres x + 0.5 of this row that fall inside the rectangle lie
        // between lo and hi, give or take the slack.
        double lo = xa, hi = xb;
        auto within = [&](double base, double slope, double perPixel, double low, double high) {
            if (slope == 0) {
                if (base < low || base >= high) hi = -1e300;
                return;
            }
            const double t0 = (low - base) * perPixel, t1 = (high - base) * perPixel;
            lo = std::max(lo, std::min(t0, t1));
            hi = std::min(hi, std::max(t0, t1));
        };
        within(m.b * cy + m.c, m.a, stepU, u0, u1);
        within(m.e * cy + m.f, m.d, stepV, v0, v1);
        if (!(hi + 2 * slack >= lo)) continue;
        // The first centre at or past lo and the last before hi, and the
        // centres beside them.
        auto ceiling = [](double x) {  // x lies within a pixel or two of the row
            const int whole = static_cast<int>(x);
            return static_cast<double>(whole + (x > whole));
        };
        const double firstCentre = ceiling(lo - 0.5) + 0.5, lastCentre = ceiling(hi - 0.5) - 0.5;
        if (firstCentre - lo > slack && lo - (firstCentre - 1) > slack && hi - lastCentre > slack &&
            lastCentre + 1 - hi > slack) {
            start = static_cast<int>(firstCentre);
            end = static_cast<int>(lastCentre);
            if (start > end) continue;
        } else {
            // lo and hi lie between xa and xb (lo at most a little past xb),
            // at 0 or right of it: the casts drop the fractions downward.
            const int loWhole = static_cast<int>(lo), hiWhole = static_cast<int>(hi);
            const int first = std::max(xa, loWhole - 2);
            const int last = std::min(xb, hiWhole + (hi > hiWhole) + 2);
            if (first >= last) continue;
            // u and v each change one way along the row (in floating point
            // too), so the centres inside make one run: its ends are found by
            // the exact test, starting from the estimate.
            start = std::clamp(loWhole, first, last - 1);
            if (inside(start, cy)) {
                while (start > first && inside(start - 1, cy)) --start;
            } else {
                do ++start;
                while (start < last && !inside(start, cy));
                if (start == last) continue;
            }
            end = std::clamp(hiWhole, start, last - 1);
            if (inside(end, cy)) {
                while (end + 1 < last && inside(end + 1, cy)) ++end;
            } else {
                do --end;
                while (end > start && !inside(end, cy));
            }
        }
        const int n = end - start + 1;
        sampleRow(scratch.data(), src.px, src.w, start, n, m, m.b * cy, m.e * cy);
        painter.Row(dst.px + static_cast<size_t>(y) * dst.w + start, scratch.data(), n);
    }
}

void FillRow(uint32_t* dst, size_t n, uint32_t argb) { Fill(dst, n, argb); }

bool AllOpaque(Picture src) {
    return (AndAll(src.px, static_cast<size_t>(src.w) * src.h) >> 24) == 255;
}

}  // namespace blit
