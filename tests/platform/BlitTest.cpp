// The drawing layer's pixel loops against SDL's own renderer (the general
// path): the same sprite drawn both ways onto the same pixels must give the
// same picture within one step per channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/Blit.h"
#include "platform/DX3DM.h"
#include "platform/DrawBands.h"
#include "platform/Gfx.h"
#include "support/Headless.h"

namespace {

constexpr int kW = 48, kH = 40;  // the target drawn into

// A 16 x 8 picture of many colours: opaque, half and barely covered pixels,
// and fully transparent ones with colour left in them. The wide one is 40
// across, clear from column 16 to 31 (pictures are mostly clear around their
// figures).
constexpr int kWideWidth = 40;
std::vector<uint32_t> Picture(bool opaque, bool wide = false) {
    const int w = wide ? kWideWidth : 16;
    std::vector<uint32_t> px(static_cast<size_t>(w) * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t a = opaque ? 255u : (x + y) % 4 == 0 ? 0u : (x * 37 + y * 11) % 4 == 1 ? 255u : (x * 29 + y * 71) & 255u;
            if (wide && x >= 16 && x < 32) a = 0;
            const uint32_t r = (x * 16 + 7) & 255, g = (y * 32 + 3) & 255, b = (x * y * 13 + 100) & 255;
            px[static_cast<size_t>(y) * w + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    return px;
}

// What lies under the drawing: colours and alphas of every kind.
std::vector<uint32_t> Ground(bool opaqueGround) {
    std::vector<uint32_t> px(static_cast<size_t>(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint32_t a = opaqueGround ? 255u : (x * 7 + y * 5) & 255u;
            px[static_cast<size_t>(y) * kW + x] =
                (a << 24) | (((x * 5) & 255u) << 16) | (((y * 6 + 40) & 255u) << 8) | ((x * y) & 255u);
        }
    return px;
}

struct Case {
    const char* what;
    bool opaquePicture;
    bool opaqueGround;
    gfx::Rect src;  // Right 0: the whole picture
    float scaleX, scaleY;
    float x, y;
    uint32_t color;
    bool additive;
    bool wide = false;
};

class FastAndGeneralPaths : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::EnsureHeadlessDevice()); }
    void TearDown() override {
        gfx::SetGeneralPath(false);
        gfx::SetBlend(gfx::Blend::Normal);
        gfx::SetRenderTarget(nullptr);
    }

    // The target after drawing the case on top of the ground.
    static std::vector<uint32_t> Draw(const Case& c, bool general, float rotation = 0, float cx = 0, float cy = 0) {
        auto picture = Picture(c.opaquePicture, c.wide);
        auto tex = gfx::CreateTexture(c.wide ? kWideWidth : 16, 8, picture.data(), "picture");
        auto ground = Ground(c.opaqueGround);
        auto groundTex = gfx::CreateTexture(kW, kH, ground.data(), "ground");
        auto target = gfx::CreateRenderTarget(kW, kH, "target");
        gfx::SetRenderTarget(target.get());
        gfx::Clear(0);
        gfx::DrawSprite(groundTex.get(), nullptr, 1, 1, 0, 0, 0, 0, 0, 0xFFFFFFFFu);
        gfx::SetGeneralPath(general);
        gfx::SetBlend(c.additive ? gfx::Blend::Additive : gfx::Blend::Normal);
        gfx::DrawSprite(tex.get(), c.src.Right ? &c.src : nullptr, c.scaleX, c.scaleY, cx, cy, rotation, c.x, c.y,
                        c.color);
        gfx::SetGeneralPath(false);
        gfx::SetBlend(gfx::Blend::Normal);
        gfx::SetRenderTarget(nullptr);
        return gfx::ReadTarget(target.get());
    }

    // The general path's picture. An untinted normal blend is one SDL takes
    // a shortcut for (it divides by 256, up to two steps darker); a tint one
    // step below white in one channel sends it through its general blend,
    // which leaves the other channels as they are: two such drawings give
    // every channel of the general blend.
    static std::vector<uint32_t> General(const Case& c) {
        if ((c.color & 0xFFFFFFu) != 0xFFFFFFu || c.additive) return Draw(c, true);
        Case noBlue = c, noRed = c;
        noBlue.color = c.color & 0xFFFFFFFEu;
        noRed.color = c.color & 0xFFFEFFFFu;
        auto out = Draw(noBlue, true);
        const auto red = Draw(noRed, true);
        for (size_t i = 0; i < out.size(); ++i) out[i] = (out[i] & 0xFFFFFF00u) | (red[i] & 0xFFu);
        return out;
    }
};

std::string Hex(uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%08X", v);
    return b;
}

// The largest difference of one channel between the two pictures; where
// tells the first pixel that differs by more than one step.
int LargestStep(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, std::string& where) {
    int worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            const int d = std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255));
            if (d > 1 && where.empty())
                where = "(" + std::to_string(i % kW) + ", " + std::to_string(i / kW) + "): " + Hex(a[i]) + " against " +
                        Hex(b[i]);
            worst = std::max(worst, d);
        }
    return worst;
}

TEST_F(FastAndGeneralPaths, TintsAlphasMirrorsAndBlendsGiveTheSamePicture) {
    const Case cases[] = {
        {"plain", false, true, {}, 1, 1, 5, 6, 0xFFFFFFFFu, false},
        {"plain on a see-through target", false, false, {}, 1, 1, 5, 6, 0xFFFFFFFFu, false},
        {"opaque picture copied", true, false, {}, 1, 1, 5, 6, 0xFFFFFFFFu, false},
        {"opaque picture tinted", true, true, {}, 1, 1, 5, 6, 0xFF4080C0u, false},
        {"tinted", false, false, {}, 1, 1, 5, 6, 0xFF4080C0u, false},
        {"half opaque", false, false, {}, 1, 1, 5, 6, 0x80FFFFFFu, false},
        {"barely opaque", false, true, {}, 1, 1, 5, 6, 0x01FFFFFFu, false},
        {"nearly opaque, opaque picture", true, false, {}, 1, 1, 5, 6, 0xFEFFFFFFu, false},
        {"trail colour", false, true, {}, 1, 1, 5, 6, 0xBB4444AAu, false},
        {"black tint", false, false, {}, 1, 1, 5, 6, 0xFF000000u, false},
        {"additive", false, false, {}, 1, 1, 5, 6, 0xFFFFFFFFu, true},
        {"additive tinted and faded", false, true, {}, 1, 1, 5, 6, 0x9933CCFFu, true},
        {"additive opaque picture", true, true, {}, 1, 1, 5, 6, 0xFFFFFFFFu, true},
        {"mirrored across", false, false, {}, -1, 1, 30, 6, 0xFFFFFFFFu, false},
        {"mirrored across, tinted and faded", false, true, {}, -1, 1, 30, 6, 0xBB4444AAu, false},
        {"mirrored down", false, false, {}, 1, -1, 5, 20, 0xFFFFFFFFu, false},
        {"mirrored both ways, additive", false, true, {}, -1, -1, 30, 20, 0xC0FFFFFFu, true},
        {"source rectangle", false, false, {3, 2, 11, 7}, 1, 1, 5, 6, 0xFFFFFFFFu, false},
        {"source rectangle mirrored", false, true, {3, 2, 11, 7}, -1, 1, 20, 6, 0xFF80FF80u, false},
        {"cut by the left and top edges", false, true, {}, 1, 1, -5, -3, 0xFFFFFFFFu, false},
        {"cut by the right and bottom edges", false, true, {}, 1, 1, 40, 36, 0xFFFFFFFFu, false},
        {"mirrored and cut by the left edge", false, true, {}, -1, 1, 6, 6, 0xFFFFFFFFu, false},
        {"mirrored and cut by the right edge", false, true, {}, -1, 1, 52, 6, 0xFFFFFFFFu, false},
        {"twice the size", false, false, {}, 2, 2, 5, 6, 0xFFFFFFFFu, false},
        {"three times across, tinted", false, true, {}, 3, 1, 0, 6, 0xC0FF8040u, false},
        {"half the size", false, true, {}, 0.5f, 0.5f, 5, 6, 0xFFFFFFFFu, false},
        {"twice the size, mirrored", false, true, {}, -2, 2, 40, 6, 0xFFFFFFFFu, false},
        {"a size and a half", false, true, {}, 1.5f, 1.5f, 5, 6, 0xFFFFFFFFu, false},
        {"a clear band", false, false, {}, 1, 1, 4, 6, 0xFFFFFFFFu, false, true},
        {"a clear band, tinted and faded", false, true, {}, 1, 1, 4, 6, 0xBB4444AAu, false, true},
        {"a clear band, additive", false, false, {}, 1, 1, 4, 6, 0xC0FFFFFFu, true, true},
        {"a clear band mirrored", false, true, {}, -1, 1, 44, 6, 0xFFFFFFFFu, false, true},
        {"opaque picture faded and tinted", true, false, {}, 1, 1, 5, 6, 0x9A4080FFu, false},
        {"opaque picture faded, odd width", true, true, {2, 1, 15, 8}, 1, 1, 7, 3, 0x66FFFFFFu, false},
        {"additive opaque picture faded", true, false, {}, 1, 1, 5, 6, 0x88FFFFFFu, true},
        {"additive opaque picture tinted", true, true, {}, 1, 1, 5, 6, 0xFFFF8000u, true},
        {"additive opaque picture faded and tinted, odd width", true, false, {1, 0, 12, 7}, 1, 1, 9, 2, 0x7040FFC0u,
         true},
        {"odd width, tinted and faded", false, false, {0, 1, 13, 8}, 1, 1, 3, 5, 0xD0C08040u, false},
        {"odd width, additive", false, true, {3, 0, 16, 6}, 1, 1, 30, 20, 0xFFFFFFFFu, true},
        {"a clear band, odd width, tinted", false, true, {1, 0, 38, 8}, 1, 1, 2, 6, 0xFF80FF80u, false, true},
    };
    for (const Case& c : cases) {
        const auto fast = Draw(c, false), general = General(c);
        std::string where;
        EXPECT_LE(LargestStep(fast, general, where), 1) << c.what << " at " << where;
        Case none = c;
        none.color = 0;
        EXPECT_NE(fast, Draw(none, false)) << c.what << ": nothing was drawn";
    }
}

// SDL's triangles lose up to a pixel of the picture along a turned edge, so
// turns are checked against their exact shape: a half turn is the picture
// mirrored both ways, a quarter turn its rows laid down as columns.
TEST_F(FastAndGeneralPaths, HalfAndQuarterTurnsMapEveryPixelExactly) {
    const Case plain{"turned", false, false, {}, 1, 1, 20, 18, 0xC0FF80FFu, false};
    Case mirrored = plain;
    mirrored.scaleX = mirrored.scaleY = -1;
    mirrored.x += 16;
    mirrored.y += 8;
    EXPECT_EQ(Draw(plain, false, static_cast<float>(M_PI), 8, 4), Draw(mirrored, false)) << "half turn";

    // A quarter turn clockwise about the top-left corner: picture pixel (i, j)
    // lands at (x - 1 - j, y + i).
    Case none = plain;
    none.color = 0;
    auto want = Draw(none, false);
    const auto picture = Picture(false);
    const blit::Paint paint{plain.color, blit::Mode::Normal, false};
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 16; ++i) {
            uint32_t& p = want[static_cast<size_t>(18 + i) * kW + (20 - 1 - j)];
            p = blit::PaintPixel(p, picture[static_cast<size_t>(j) * 16 + i], paint);
        }
    EXPECT_EQ(Draw(plain, false, static_cast<float>(M_PI / 2), 0, 0), want) << "quarter turn";
}

// Smooth scaling weighs the four nearest pixels; SDL's fixed-point weights
// differ from these by a few steps at most.
TEST_F(FastAndGeneralPaths, SmoothScalingFollowsTheGeneralPathWithinAFewSteps) {
    testsupport::ScratchFolder dir;
    ASSERT_TRUE(gfx::SavePng(dir.Path() / "p.png", Picture(false), 16, 8, false));
    auto tex = gfx::LoadTexture(dir.Path() / "p.png", 0x12345678u, true);
    ASSERT_TRUE(tex);
    auto ground = Ground(true);
    auto groundTex = gfx::CreateTexture(kW, kH, ground.data(), "ground");
    struct Scaled {
        float scaleX, scaleY, x, y;
    };
    const Scaled cases[] = {
        {2, 2, 3, 4}, {1.5f, 1.5f, 3, 4}, {0.5f, 0.5f, 3, 4}, {2.5f, 2.5f, 3, 4},
        // mirrored and flipped, cut by the target's edges on every side
        {-2, 2, 10, 4}, {2, -2, 30, 6}, {-2.5f, -1.5f, 50, 45}, {2, 2, -20, -9},
    };
    for (const Scaled& s : cases) {
        std::vector<uint32_t> drawn[2];
        for (bool general : {false, true}) {
            auto target = gfx::CreateRenderTarget(kW, kH, "target");
            gfx::SetRenderTarget(target.get());
            gfx::DrawSprite(groundTex.get(), nullptr, 1, 1, 0, 0, 0, 0, 0, 0xFFFFFFFFu);
            gfx::SetGeneralPath(general);
            gfx::DrawSprite(tex.get(), nullptr, s.scaleX, s.scaleY, 0, 0, 0, s.x, s.y, 0xFFFFFFFEu);  // the general blend
            gfx::SetGeneralPath(false);
            gfx::SetRenderTarget(nullptr);
            drawn[general] = gfx::ReadTarget(target.get());
        }
        std::string where;
        EXPECT_LE(LargestStep(drawn[0], drawn[1], where), 4)
            << "scale " << s.scaleX << " x " << s.scaleY << " at " << s.x << ", " << s.y << ": " << where;
    }
}

// A smooth scaling far larger than the target draws the part it shows,
// mirrored or not; only the columns and rows shown are worked out, so a
// drawing a thousand million pixels wide costs what the target's pixels
// cost.
TEST_F(FastAndGeneralPaths, AHugeSmoothScalingWorksOutOnlyWhatItShows) {
    testsupport::ScratchFolder dir;
    std::vector<uint32_t> red(4, 0xFFFF0000u);
    ASSERT_TRUE(gfx::SavePng(dir.Path() / "red.png", red, 2, 2, false));
    auto tex = gfx::LoadTexture(dir.Path() / "red.png", 0x12345678u, true);
    ASSERT_TRUE(tex);
    auto target = gfx::CreateRenderTarget(kW, kH, "target");
    for (float scale : {5e8f, -5e8f, 1e9f}) {
        gfx::SetRenderTarget(target.get());
        gfx::Clear(0);
        // The middle of the drawing on the target, whichever way it is turned.
        const float at = scale > 0 ? -scale : kW - scale;
        gfx::DrawSprite(tex.get(), nullptr, scale, std::fabs(scale), 0, 0, 0, at, -std::fabs(scale), 0xFFFFFFFFu);
        gfx::SetRenderTarget(nullptr);
        int covered = 0;
        for (uint32_t p : gfx::ReadTarget(target.get())) covered += p == red[0];
        EXPECT_EQ(covered, kW * kH) << "scale " << scale;
    }
}

// Scales and positions far beyond any picture draw what they reach, and
// nothing overflows.
TEST_F(FastAndGeneralPaths, WildScalesAndPositionsStayInsideThePicture) {
    const uint32_t red = 0xFFFF0000u;
    std::vector<uint32_t> px(4, red);
    auto tex = gfx::CreateTexture(2, 2, px.data(), "red");
    auto target = gfx::CreateRenderTarget(kW, kH, "target");
    struct Case {
        float scaleX, scaleY, rotation, x, y;
        int covered;  // pixels of the target drawn
    } cases[] = {
        {1e9f, 1e9f, 0, 0, 0, kW * kH},  // one pixel of the picture covers everything
        {-1e9f, 1e9f, 0, 0, 0, 0},       // mirrored away to the left
        {1e-9f, 1e-9f, 0, 5, 5, 0},
        {1, 1, 0, 1e9f, -1e9f, 0},
        {1, 1, 0, -1e9f, 1e9f, 0},
        {1e9f, 1e9f, 0.5f, -1e9f, -1e9f, kW * kH},  // turned about its middle, which lies at the corner
        {1e-9f, 1, 0.5f, 5, 5, 0},
        {3e38f, 3e38f, 0, -3e38f, -3e38f, kW * kH},
    };
    for (const Case& c : cases) {
        gfx::SetRenderTarget(target.get());
        gfx::Clear(0);
        const float centre = c.rotation != 0 ? c.scaleX : 0;  // the middle of the scaled picture
        gfx::DrawSprite(tex.get(), nullptr, c.scaleX, c.scaleY, centre, centre, c.rotation, c.x, c.y, 0xFFFFFFFFu);
        gfx::SetRenderTarget(nullptr);
        int covered = 0;
        for (uint32_t p : gfx::ReadTarget(target.get())) covered += p == red;
        EXPECT_EQ(covered, c.covered) << c.scaleX << " x " << c.scaleY << " turned " << c.rotation << " at " << c.x
                                      << ", " << c.y;
    }
}

}  // namespace

namespace {

// The turned drawing pixel by pixel: every pixel of the bounds whose centre
// maps inside the rectangle takes the nearest picture pixel. The row loops
// must give exactly this.
void MappedPixelByPixel(blit::Image dst, blit::Picture src, blit::Box from, const blit::Affine& m, blit::Box bounds,
                        const blit::Paint& paint) {
    for (int y = std::max(0, bounds.y0); y < std::min(dst.h, bounds.y1); ++y)
        for (int x = std::max(0, bounds.x0); x < std::min(dst.w, bounds.x1); ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            const double u = m.a * cx + m.b * cy + m.c, v = m.d * cx + m.e * cy + m.f;
            if (!(u >= from.x0 && u < from.x1 && v >= from.y0 && v < from.y1)) continue;
            const int sx = std::min(static_cast<int>(u), from.x1 - 1), sy = std::min(static_cast<int>(v), from.y1 - 1);
            uint32_t& p = dst.px[static_cast<size_t>(y) * dst.w + x];
            p = blit::PaintPixel(p, src.px[static_cast<size_t>(sy) * src.w + sx], paint);
        }
}

TEST(TurnedDrawing, RowLoopsGiveExactlyThePixelByPixelPicture) {
    const auto picture = Picture(false, true);  // 40 x 8 with a clear band
    const auto opaquePicture = Picture(true);   // 16 x 8
    struct Turn {
        const char* what;
        double angle, scaleX, scaleY, x, y;  // the picture's top-left corner goes to (x, y)
        blit::Box from;
        uint32_t color;
        bool additive;
        bool opaque = false;  // the opaque 16 x 8 picture
    } turns[] = {
        {"a little", 0.3, 1, 1, 10.25, 3.5, {0, 0, 40, 8}, 0xFFFFFFFFu, false},
        {"a radian, tinted", 1.0, 1, 1, 30.6, 2.1, {0, 0, 40, 8}, 0xC04080C0u, false},
        {"most of a half turn, additive", 2.5, 1, 1, 40.3, 30.7, {0, 0, 40, 8}, 0xFFFFFFFFu, true},
        {"back a little, twice the size", -0.7, 2, 2, 2.2, 20.9, {0, 0, 40, 8}, 0xFFFFFFFFu, false},
        {"a quarter turn", M_PI / 2, 1, 1, 20, 1, {0, 0, 40, 8}, 0xFFFFFFFFu, false},
        {"a half turn, from a float", static_cast<float>(M_PI), 1, 1, 44, 30, {0, 0, 40, 8}, 0xFFFFFFFFu, false},
        {"three quarters, half the size", 3 * M_PI / 2, 0.5, 0.5, 5, 30, {0, 0, 40, 8}, 0x80FFFFFFu, false},
        {"mirrored and turned", 0.4, -1, 1, 42.5, 5, {0, 0, 40, 8}, 0xFFFFFFFFu, false},
        {"squeezed and stretched", 0.9, 1.5, 0.75, 20.5, 0.5, {0, 0, 40, 8}, 0xBB4444AAu, true},
        {"a source rectangle", 0.6, 1.25, 1.25, 12.1, 8.4, {3, 2, 27, 7}, 0xFFFFFFFFu, false},
        {"cut by every edge", 0.2, 4, 6, -30.3, -10.8, {0, 0, 40, 8}, 0xFFFFFFFFu, false},
        // the ends of rows where the estimate cannot decide: edges through
        // centres, slopes of almost nothing along a row
        {"not turned, edges through centres", 0, 0.5, 0.5, 10.5, 4.5, {0, 0, 40, 8}, 0xFFFFFFFFu, false},
        {"a half turn, edges through centres", M_PI, 2, 2, 40.5, 30.5, {0, 0, 40, 8}, 0xC0FFFFFFu, true},
        {"a hair past a quarter turn", M_PI / 2 + 1e-12, 1.5, 1.5, 30.5, 2.5, {0, 0, 40, 8}, 0xFFFFFFFFu, false},
        {"a hair short of no turn", -1e-13, 1, 2, 3.5, 4, {0, 0, 40, 8}, 0xFFFFFFFFu, true},
        // opaque pictures: faded, tinted, added
        {"opaque, turned and faded", 0.75, 1.5, 1.5, 20.3, 2.6, {0, 0, 16, 8}, 0x99FFFFFFu, false, true},
        {"opaque, turned and tinted", -2.2, 2, 1, 30.1, 25.2, {0, 0, 16, 8}, 0xFF80C040u, false, true},
        {"opaque, turned, added and faded", 1.3, 1.25, 2.5, 24.7, 3.3, {0, 0, 16, 8}, 0x70FFFFFFu, true, true},
        {"opaque, turned, added and tinted", 2.9, 1, 1, 30.2, 20.9, {1, 1, 15, 7}, 0xFFFF4010u, true, true},
    };
    for (const bool wide : {true, false}) {
        blit::UseWideKernels(wide);
        for (const Turn& t : turns) {
            const blit::Picture src = t.opaque ? blit::Picture{opaquePicture.data(), 16, 8}
                                               : blit::Picture{picture.data(), kWideWidth, 8};
            // Picture to screen: scaled, turned about the corner, moved; taken back.
            const double c = std::cos(t.angle), s = std::sin(t.angle);
            const blit::Affine inverse{c / t.scaleX,
                                       s / t.scaleX,
                                       t.from.x0 + (-c * t.x - s * t.y) / t.scaleX,
                                       -s / t.scaleY,
                                       c / t.scaleY,
                                       t.from.y0 + (s * t.x - c * t.y) / t.scaleY};
            const blit::Box bounds{-200, -200, 400, 400};
            const blit::Paint paint{t.color, t.additive ? blit::Mode::Additive : blit::Mode::Normal, t.opaque};
            for (bool opaqueGround : {false, true}) {
                auto want = Ground(opaqueGround), got = want;
                MappedPixelByPixel({want.data(), kW, kH}, src, t.from, inverse, bounds, paint);
                std::vector<uint32_t> scratch;
                blit::DrawMapped({got.data(), kW, kH}, {0, 0, kW, kH}, src, t.from, inverse, bounds, paint, scratch);
                EXPECT_EQ(got, want) << t.what << (wide ? "" : ", portable");
                EXPECT_NE(got, Ground(opaqueGround)) << t.what << ": nothing was drawn";
            }
        }
    }
    blit::UseWideKernels(true);
}

// A scaled drawing pixel by pixel, nearest sampled: drawn pixel (i, j) of a
// dw x dh drawing (counted from the far side when mirrored) shows picture
// pixel ((step / 2 + i step) >> 16, likewise down), step = size * 65536 / dw.
void ScaledPixelByPixel(blit::Image dst, blit::Box clip, blit::Picture src, blit::Box from, blit::Box to, bool flipX,
                        bool flipY, const blit::Paint& paint) {
    const int dw = to.x1 - to.x0, dh = to.y1 - to.y0;
    const int64_t stepX = (static_cast<int64_t>(from.x1 - from.x0) << 16) / dw;
    const int64_t stepY = (static_cast<int64_t>(from.y1 - from.y0) << 16) / dh;
    for (int y = std::max({0, clip.y0, to.y0}); y < std::min({dst.h, clip.y1, to.y1}); ++y)
        for (int x = std::max({0, clip.x0, to.x0}); x < std::min({dst.w, clip.x1, to.x1}); ++x) {
            const int i = flipX ? dw - 1 - (x - to.x0) : x - to.x0, j = flipY ? dh - 1 - (y - to.y0) : y - to.y0;
            const int sx = from.x0 + static_cast<int>((stepX / 2 + i * stepX) >> 16);
            const int sy = from.y0 + static_cast<int>((stepY / 2 + j * stepY) >> 16);
            uint32_t& p = dst.px[static_cast<size_t>(y) * dst.w + x];
            p = blit::PaintPixel(p, src.px[static_cast<size_t>(sy) * src.w + sx], paint);
        }
}

// Scaled drawings of the 40 x 8 picture with a clear band: sizes, flips,
// clips and paints of every kind.
struct Scaled {
    const char* what;
    blit::Box from, to, clip;
    bool flipX, flipY;
    uint32_t color;
    bool additive;
};
std::vector<Scaled> ScaledCases() {
    return {
        {"a size and a half", {0, 0, 16, 8}, {3, 4, 27, 16}, {0, 0, kW, kH}, false, false, 0xFFFFFFFFu, false},
        {"twice, mirrored across", {0, 0, 16, 8}, {10, 2, 42, 18}, {0, 0, kW, kH}, true, false, 0xFFFFFFFFu, false},
        {"three across, flipped down, tinted", {0, 0, 16, 8}, {0, 6, 48, 14}, {0, 0, kW, kH}, false, true,
         0xC0FF8040u, false},
        {"shrunk, additive", {0, 0, 40, 8}, {5, 5, 22, 9}, {0, 0, kW, kH}, false, false, 0x9933CCFFu, true},
        {"an odd stretch both ways", {3, 1, 38, 7}, {1, 2, 46, 39}, {0, 0, kW, kH}, true, true, 0xBB4444AAu, false},
        {"cut by the left and top edges", {0, 0, 16, 8}, {-13, -7, 20, 15}, {0, 0, kW, kH}, false, false,
         0xFFFFFFFFu, false},
        {"mirrored, cut by the right edge", {0, 0, 40, 8}, {30, 10, 90, 30}, {0, 0, kW, kH}, true, false,
         0xFFFFFFFFu, false},
        {"mirrored, cut by a clip on both sides", {0, 0, 40, 8}, {-5, 3, 70, 21}, {7, 4, 33, 15}, true, false,
         0x80FFFFFFu, true},
        {"one pixel stretched", {6, 3, 7, 4}, {4, 4, 30, 30}, {0, 0, kW, kH}, false, false, 0xFFFFFFFFu, false},
        // one to one: whole rows to the kernels, either way down
        {"one to one, cut by a clip", {0, 0, 40, 8}, {3, 5, 43, 13}, {5, 6, 41, kH}, false, false, 0xFFFFFFFFu,
         false},
        {"one to one, flipped down, tinted", {2, 1, 37, 8}, {-4, 9, 31, 16}, {0, 0, kW, kH}, false, true,
         0xB0FF4020u, false},
        {"one to one, flipped down, additive", {0, 0, 40, 8}, {8, 30, 48, 38}, {0, 0, kW, kH}, false, true,
         0xC0FFFFFFu, true},
        };
}

// The nearest scaled drawing reads its rows through a table of columns
// worked out once per drawing: exactly the pixel-by-pixel picture, at every
// scale, mirrored or not, cut by the clip and the target or not.
TEST(ScaledDrawing, TheColumnTableGivesExactlyThePixelByPixelPicture) {
    const auto picture = Picture(false, true);  // 40 x 8 with a clear band
    const blit::Picture src{picture.data(), kWideWidth, 8};
    for (const Scaled& c : ScaledCases()) {
        const blit::Paint paint{c.color, c.additive ? blit::Mode::Additive : blit::Mode::Normal, false};
        for (bool opaqueGround : {false, true}) {
            auto want = Ground(opaqueGround), got = want;
            ScaledPixelByPixel({want.data(), kW, kH}, c.clip, src, c.from, c.to, c.flipX, c.flipY, paint);
            std::vector<uint32_t> scratch;
            blit::DrawRect({got.data(), kW, kH}, c.clip, src, c.from, c.to, c.flipX, c.flipY, false, paint, scratch);
            EXPECT_EQ(got, want) << c.what;
            EXPECT_NE(got, Ground(opaqueGround)) << c.what << ": nothing was drawn";
        }
    }
}

// A named picture scaled at the nearest pixels is sampled whole once and
// kept, as a smooth one is: drawn, drawn again (from what is kept) and drawn
// after more sizes than are kept, it gives exactly the pixel-by-pixel
// picture.
TEST(ScaledDrawing, KeptNearestPicturesGiveExactlyThePixelByPixelPicture) {
    const auto picture = Picture(false, true);
    const blit::Picture named{picture.data(), kWideWidth, 8, 0x5EED0002};
    const auto cases = ScaledCases();
    for (int round = 0; round < 3; ++round) {
        for (const Scaled& c : cases) {
            const bool oneToOne = c.from.x1 - c.from.x0 == c.to.x1 - c.to.x0 && c.from.y1 - c.from.y0 == c.to.y1 - c.to.y0;
            if (oneToOne) continue;
            const blit::Paint paint{c.color, c.additive ? blit::Mode::Additive : blit::Mode::Normal, false};
            auto want = Ground(false), got = want;
            ScaledPixelByPixel({want.data(), kW, kH}, c.clip, named, c.from, c.to, c.flipX, c.flipY, paint);
            std::vector<uint32_t> scratch;
            blit::DrawRect({got.data(), kW, kH}, c.clip, named, c.from, c.to, c.flipX, c.flipY, false, paint, scratch);
            EXPECT_EQ(got, want) << "round " << round << ": " << c.what;
        }
        // the third round finds nothing kept
        if (round == 1)
            for (int k = 0; k < blit::kPreparedPictures; ++k) {
                auto ground = Ground(true);
                std::vector<uint32_t> scratch;
                blit::DrawRect({ground.data(), kW, kH}, {0, 0, kW, kH}, named, {0, 0, 40, 8}, {0, 0, 41 + k, 9}, false,
                               false, false, {}, scratch);
            }
    }
}

// A smoothly scaled picture that has a name is sampled once and kept; drawn
// again, the kept pixels give exactly what sampling row by row gives, at
// every size, flipped or not, clipped or not, with more sizes than are kept.
TEST(SmoothScaling, KeptPreparedPicturesGiveExactlyTheRowByRowPicture) {
    const auto picture = Picture(false, true);
    const blit::Picture unnamed{picture.data(), kWideWidth, 8};
    blit::Picture named = unnamed;
    named.id = 0x5EED0001;
    struct Size {
        int x0, y0, x1, y1;
        bool flipX, flipY;
    };
    std::vector<Size> sizes = {{2, 3, 62, 19, false, false}, {-10, -4, 30, 12, true, false},
                               {5, 5, 25, 9, false, true},   {20, 30, 100, 60, true, true},
                               {0, 0, 48, 40, false, false}};
    for (int k = 0; k < blit::kPreparedPictures + 6; ++k) sizes.push_back({k, k % 7, k + 13 + k % 11, k % 7 + 5 + k, false, false});
    const blit::Box from{2, 1, 38, 7};
    for (int round = 0; round < 2; ++round)  // the second round finds what is kept, or sampled again
        for (const Size& sz : sizes)
            for (const uint32_t color : {0xFFFFFFFFu, 0x9933CCFFu}) {
                const blit::Paint paint{color, color == 0xFFFFFFFFu ? blit::Mode::Normal : blit::Mode::Additive, false};
                auto want = Ground(true), got = want;
                std::vector<uint32_t> scratch;
                const blit::Box to{sz.x0, sz.y0, sz.x1, sz.y1};
                blit::DrawRect({want.data(), kW, kH}, {0, 0, kW, kH}, unnamed, from, to, sz.flipX, sz.flipY, true, paint,
                               scratch);
                blit::DrawRect({got.data(), kW, kH}, {0, 0, kW, kH}, named, from, to, sz.flipX, sz.flipY, true, paint,
                               scratch);
                EXPECT_EQ(got, want) << "round " << round << ", drawn at " << sz.x0 << ", " << sz.y0 << " to " << sz.x1
                                     << ", " << sz.y1;
            }
}

// A smooth picture let go and another loaded in its place (most likely at
// the same address, of the same size) is a new picture: its scaled drawing
// shows its own pixels, not those kept of the one before.
TEST(SmoothScaling, APictureLoadedInThePlaceOfAnotherIsSampledAnew) {
    ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
    testsupport::ScratchFolder dir;
    auto screen = gfx::CreateRenderTarget(kW, kH, "screen");
    for (uint32_t fill : {0xFF102030u, 0xFFC0B0A0u}) {
        ASSERT_TRUE(gfx::SavePng(dir.Path() / "p.png", std::vector<uint32_t>(16 * 8, fill), 16, 8, false));
        auto smooth = gfx::LoadTexture(dir.Path() / "p.png", 0x12345678u, true);
        ASSERT_TRUE(smooth);
        gfx::SetRenderTarget(screen.get());
        gfx::Clear(0);
        gfx::DrawSprite(smooth.get(), nullptr, 2.5f, 2.5f, 0, 0, 0, 1, 1, 0xFFFFFFFFu);
        gfx::SetRenderTarget(nullptr);
        const auto shown = gfx::ReadTarget(screen.get());
        EXPECT_EQ(shown[static_cast<size_t>(10) * kW + 10], fill);
    }
}

// A small named picture drawn again and again with one paint keeps a
// painted copy (faded or tinted in the normal blend, added):
// the first, second and third drawings, and those after more paints than
// are kept, give exactly the picture painted directly, through the wide
// kernels and the portable loops, one to one, scaled, mirrored, clipped and
// of every short width. From the second drawing on the copy is what is
// drawn: the picture's pixels changed under the same name still show as
// they were.
TEST(PaintedCopies, GiveExactlyThePicturePaintedDirectly) {
    struct Painted {
        const char* what;
        bool opaque;  // the opaque 16 x 8 picture, else the 40 x 8 one
        blit::Box from, to, clip;
        bool flipX, flipY, linear;
        uint32_t color;
        bool additive;
        bool copied;  // the paint keeps a copy
    } cases[] = {
        {"opaque, faded", true, {0, 0, 16, 8}, {5, 6, 21, 14}, {0, 0, kW, kH}, false, false, false, 0xCCFFFFFFu, false,
         true},
        {"opaque, faded and tinted", true, {0, 0, 16, 8}, {3, 2, 19, 10}, {0, 0, kW, kH}, false, false, false,
         0x9A4080FFu, false, true},
        {"opaque, barely there", true, {0, 0, 16, 8}, {3, 2, 19, 10}, {0, 0, kW, kH}, false, false, false, 0x01FFFFFFu,
         false, true},
        {"opaque, nearly whole", true, {0, 0, 16, 8}, {3, 2, 19, 10}, {0, 0, kW, kH}, false, false, false, 0xFEFFFFFFu,
         false, true},
        {"opaque, faded, a size and a half, smooth", true, {0, 0, 16, 8}, {9, 7, 33, 19}, {0, 0, kW, kH}, false,
         false, true, 0x88FFFFFFu, false, true},
        {"opaque, faded, mirrored both ways", true, {2, 1, 15, 8}, {7, 3, 20, 10}, {0, 0, kW, kH}, true, true, false,
         0x66FFFFFFu, false, true},
        {"opaque, faded, scaled, mirrored, cut by a clip", true, {0, 0, 16, 8}, {-4, 5, 33, 26}, {2, 7, 29, 22}, true,
         false, false, 0xB0C0FFC0u, false, true},
        {"opaque, added and faded", true, {0, 0, 16, 8}, {5, 6, 21, 14}, {0, 0, kW, kH}, false, false, false,
         0x88FFFFFFu, true, true},
        {"opaque, added and tinted", true, {1, 0, 12, 7}, {9, 2, 20, 9}, {0, 0, kW, kH}, false, false, false,
         0xFFFF8000u, true, true},
        {"opaque, added, smooth, flipped down, cut by the edges", true, {0, 0, 16, 8}, {-6, 30, 22, 44},
         {0, 0, kW, kH}, false, true, true, 0x7040FFC0u, true, true},
        {"added", false, {0, 0, 40, 8}, {4, 6, 44, 14}, {0, 0, kW, kH}, false, false, false, 0xFFFFFFFFu, true, true},
        {"added, tinted and faded, odd width", false, {3, 0, 16, 6}, {30, 20, 43, 26}, {0, 0, kW, kH}, false, false,
         false, 0x9933CCFFu, true, true},
        {"added, shrunk and mirrored", false, {0, 0, 40, 8}, {5, 5, 22, 9}, {0, 0, kW, kH}, true, false, false,
         0xC0FFFFFFu, true, true},
        {"added, one pixel wide", false, {6, 0, 7, 8}, {4, 4, 5, 30}, {0, 0, kW, kH}, false, false, true, 0x80FFFFFFu,
         true, true},
        {"faded, with its own alpha", false, {0, 0, 40, 8}, {4, 6, 44, 14}, {0, 0, kW, kH}, false, false, false,
         0x80FFFFFFu, false, true},
        {"tinted, with its own alpha, odd width", false, {0, 1, 13, 8}, {3, 5, 16, 12}, {0, 0, kW, kH}, false, false,
         false, 0xFFC08040u, false, true},
        {"tinted and faded, smooth, mirrored across", false, {3, 1, 38, 7}, {1, 2, 46, 39}, {0, 0, kW, kH}, true,
         false, true, 0xBB4444AAu, false, true},
        {"barely there, scaled, flipped down, cut by a clip", false, {0, 0, 40, 8}, {-5, 3, 70, 21}, {7, 4, 33, 15},
         false, true, false, 0x01FFFFFFu, false, true},
        // paints that keep no copy still draw as before
        {"opaque, added whole", true, {0, 0, 16, 8}, {5, 6, 21, 14}, {0, 0, kW, kH}, false, false, false,
         0xFFFFFFFFu, true, false},
        {"whole, with its own alpha", false, {0, 0, 40, 8}, {4, 6, 44, 14}, {0, 0, kW, kH}, false, false, false,
         0xFFFFFFFFu, false, false},
        {"opaque, tinted, whole", true, {0, 0, 16, 8}, {5, 6, 21, 14}, {0, 0, kW, kH}, false, false, false,
         0xFF4080C0u, false, false},
        {"opaque, faded, too large to keep", true, {0, 0, 16, 8}, {-130, -130, 170, 170}, {0, 0, kW, kH}, false, false,
         false, 0xCCFFFFFFu, false, false},
    };
    uint64_t id = 0x9A17ED000000u;
    for (const bool wide : {true, false}) {
        blit::UseWideKernels(wide);
        for (const Painted& c : cases)
            for (const bool opaqueGround : {false, true}) {
                auto pixels = c.opaque ? Picture(true) : Picture(false, true);
                const blit::Picture named{pixels.data(), c.opaque ? 16 : kWideWidth, 8, ++id};
                const blit::Paint paint{c.color, c.additive ? blit::Mode::Additive : blit::Mode::Normal, c.opaque};
                const std::string what = std::string(c.what) + (wide ? "" : ", portable") +
                                         (opaqueGround ? ", on an opaque ground" : "");
                auto draw = [&](bool copies, std::vector<uint32_t>& onto) {
                    blit::UsePaintedCopies(copies);
                    std::vector<uint32_t> scratch;
                    blit::DrawRect({onto.data(), kW, kH}, c.clip, named, c.from, c.to, c.flipX, c.flipY, c.linear,
                                   paint, scratch);
                    blit::UsePaintedCopies(true);
                };
                // painted onto what the drawing before left, three times over
                auto got = Ground(opaqueGround), want = got;
                for (int round = 1; round <= 3; ++round) {
                    draw(true, got);
                    draw(false, want);
                    EXPECT_EQ(got, want) << what << ", drawing " << round;
                }
                EXPECT_NE(got, Ground(opaqueGround)) << what << ": nothing was drawn";
                // the copy is what is drawn now: the changed pixels do not show
                const auto before = Ground(opaqueGround);
                std::vector<uint32_t> direct = before, kept = before;
                draw(false, direct);
                for (uint32_t& p : pixels) p ^= 0x00FF00FFu;
                draw(true, kept);
                if (c.copied) EXPECT_EQ(kept, direct) << what << ": the copy was not drawn";
                else EXPECT_NE(kept, direct) << what << ": a copy was drawn";
            }
        // More paints than are kept, taken in turn, again and again: each
        // drawing is still the one painted directly.
        auto pixels = Picture(true);
        const blit::Picture named{pixels.data(), 16, 8, ++id};
        auto got = Ground(false), want = got;
        for (int round = 0; round < 3; ++round)
            for (int k = 0; k < blit::kPaintedPictures + 4; ++k) {
                const blit::Paint paint{static_cast<uint32_t>(0x20 + 9 * k) << 24 | 0xFFFFFFu,
                                        k % 2 ? blit::Mode::Additive : blit::Mode::Normal, true};
                const blit::Box to{k, k % 5, k + 16 + k % 3, k % 5 + 8 + k % 4};
                std::vector<uint32_t> scratch;
                blit::DrawRect({got.data(), kW, kH}, {0, 0, kW, kH}, named, {0, 0, 16, 8}, to, false, false, false,
                               paint, scratch);
                blit::UsePaintedCopies(false);
                blit::DrawRect({want.data(), kW, kH}, {0, 0, kW, kH}, named, {0, 0, 16, 8}, to, false, false, false,
                               paint, scratch);
                blit::UsePaintedCopies(true);
                EXPECT_EQ(got, want) << (wide ? "" : "portable, ") << "round " << round << ", paint " << k;
            }
    }
    blit::UseWideKernels(true);
}

// The row kernels work through blocks of pixels built for the processor's
// vectors; every pixel of a row must come out as the one-pixel arithmetic
// gives it, whatever the row's length (clear blocks, whole blocks, what is
// left over) and the paint.
TEST(RowKernels, BlocksOfPixelsGiveExactlyTheOnePixelArithmetic) {
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    constexpr int kRow = 150;
    std::vector<uint32_t> src(kRow), opaqueSrc(kRow), ground(kRow);
    for (int i = 0; i < kRow; ++i) {
        const uint32_t r = next();
        // alphas of every kind, a clear stretch, and colour left in clear pixels
        const uint32_t a = i >= 32 && i < 64 ? 0u : i % 5 == 0 ? 0u : i % 5 == 1 ? 255u : (r >> 24);
        src[static_cast<size_t>(i)] = (a << 24) | (next() & 0xFFFFFFu);
        opaqueSrc[static_cast<size_t>(i)] = 0xFF000000u | (next() & 0xFFFFFFu);
        ground[static_cast<size_t>(i)] = next();
    }
    const uint32_t colors[] = {0xFFFFFFFFu, 0x80FFFFFFu, 0x00FFFFFFu, 0xFF4080C0u, 0x7FFE01FFu, 0x01FFFFFEu};
    const int lengths[] = {1, 3, 4, 5, 15, 16, 17, 31, 33, 64, 99, kRow};
    for (const blit::Mode mode : {blit::Mode::Normal, blit::Mode::Additive})
        for (const uint32_t color : colors)
            for (const bool opaque : {false, true})
                for (const int n : lengths)
                    for (const int offset : {0, 1, 3}) {
                        if (offset + n > kRow) continue;
                        const blit::Paint paint{color, mode, opaque};
                        const std::vector<uint32_t>& in = opaque ? opaqueSrc : src;
                        std::vector<uint32_t> got = ground, want = ground;
                        blit::PaintRow(got.data() + offset, in.data() + offset, n, paint);
                        for (int i = offset; i < offset + n; ++i)
                            want[static_cast<size_t>(i)] =
                                blit::PaintPixel(want[static_cast<size_t>(i)], in[static_cast<size_t>(i)], paint);
                        EXPECT_EQ(got, want) << (mode == blit::Mode::Additive ? "additive" : "normal") << ", colour "
                                             << Hex(color) << (opaque ? ", opaque" : "") << ", " << n << " from "
                                             << offset;
                    }
}

// The arithmetic of the blends as the header gives it, written out once more.
uint32_t Documented(uint32_t d, uint32_t s, uint32_t color, bool additive) {
    const uint32_t ma = color >> 24, a = (s >> 24) * ma / 255;
    uint32_t out = additive ? d & 0xFF000000u : (a + (d >> 24) * (255 - a) / 255) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = ((s >> shift) & 255) * ((color >> shift) & 255) / 255, q = (d >> shift) & 255;
        const uint32_t v = additive ? std::min(255u, q + c * a / 255) : c * a / 255 + q * (255 - a) / 255;
        out |= v << shift;
    }
    return out;
}

// Every channel value under every alpha, through every kernel (tints with
// channels of 0, 1, 254 and 255, opacities from none to full, opaque
// pictures or not), painted in pieces of every length up to 13 so that the
// short last steps of rows fall everywhere: the wide kernels and the
// portable loops both give exactly the documented arithmetic.
TEST(RowKernels, EveryChannelUnderEveryAlphaGivesTheDocumentedArithmetic) {
    constexpr int kRow = 256;
    std::vector<uint32_t> src(kRow * kRow), ground(kRow * kRow);
    for (int alpha = 0; alpha < kRow; ++alpha)
        for (int i = 0; i < kRow; ++i) {
            const uint32_t r = static_cast<uint32_t>(i), g = 255u - r, b = (r * 97u + 31u) & 255u;
            src[static_cast<size_t>(alpha) * kRow + i] = static_cast<uint32_t>(alpha) << 24 | r << 16 | g << 8 | b;
            const uint32_t q = (r * 61u + static_cast<uint32_t>(alpha) * 3u) & 255u;
            ground[static_cast<size_t>(alpha) * kRow + i] =
                ((r * 29u + 11u) & 255u) << 24 | q << 16 | (255u - q) << 8 | ((q * 7u) & 255u);
        }
    const uint32_t colors[] = {0xFFFFFFFFu, 0x80FFFFFFu, 0x01FFFFFFu, 0xFEFFFFFFu, 0xFF4080C0u,
                               0xC0FF00FFu, 0x7F01FEFFu, 0x00FFFFFFu, 0xFFFEFF01u};
    for (const bool wide : {true, false}) {
        blit::UseWideKernels(wide);
        for (const bool additive : {false, true})
            for (const uint32_t color : colors)
                for (const bool opaque : {false, true}) {
                    const blit::Paint paint{color, additive ? blit::Mode::Additive : blit::Mode::Normal, opaque};
                    // an opaque picture's rows: alpha 255 alone
                    const size_t first = opaque ? static_cast<size_t>(255) * kRow : 0;
                    std::vector<uint32_t> got(ground.begin() + static_cast<ptrdiff_t>(first), ground.end());
                    for (size_t at = 0, piece = 1; at < got.size(); at += piece, piece = piece % 13 + 1) {
                        const size_t len = std::min(piece, got.size() - at);
                        blit::PaintRow(got.data() + at, src.data() + first + at, static_cast<int>(len), paint);
                    }
                    int wrong = 0;
                    std::string where;
                    for (size_t i = 0; i < got.size(); ++i) {
                        const uint32_t want = Documented(ground[first + i], src[first + i], color, additive);
                        if (got[i] == want) continue;
                        if (wrong++ == 0)
                            where = "source " + Hex(src[first + i]) + " on " + Hex(ground[first + i]) + ": " +
                                    Hex(got[i]) + " against " + Hex(want);
                    }
                    EXPECT_EQ(wrong, 0) << (wide ? "wide" : "portable") << (additive ? ", additive" : ", normal")
                                        << ", colour " << Hex(color) << (opaque ? ", opaque" : "") << ": " << where;
                }
    }
    blit::UseWideKernels(true);
}

// The fill of the clears sets exactly its pixels, whatever the length and
// where it starts, and nothing beside them.
TEST(RowKernels, AFillSetsExactlyItsPixels) {
    constexpr int kRow = 150;
    for (const int n : {0, 1, 3, 7, 8, 9, 16, 31, 33, 64, 99, kRow - 3})
        for (const int offset : {0, 1, 3}) {
            std::vector<uint32_t> got(kRow, 0x12345678u), want = got;
            blit::FillRow(got.data() + offset, static_cast<size_t>(n), 0xFF406080u);
            std::fill(want.begin() + offset, want.begin() + offset + n, 0xFF406080u);
            EXPECT_EQ(got, want) << n << " from " << offset;
        }
}

}  // namespace

namespace {

// A run of drawings of one picture (an emitter's particles) paints exactly
// what the same drawings paint one by one, in both blends, on the back
// buffer and on a target, with the bands off and on: every kind of drawing
// in one run, the ones that draw nothing among them.
TEST(SpriteRuns, PaintWhatTheDrawingsPaintOneByOne) {
    ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<gfx::SpriteDrawing> run = {
        {{0, 0, 16, 8}, 1, 1, 0, 0, 0, 5, 6, 0xFFFFFFFFu},
        {{0, 0, 16, 8}, 1.5f, 1.5f, 8, 4, 0, 9, 7, 0xCCFFFFFFu},      // scaled, kept prepared
        {{3, 2, 11, 7}, 1, 1, 0, 0, 0, 20, 3, 0x88FFFFFFu},           // a cell, faded
        {{0, 0, 16, 8}, -1, 1, 0, 0, 0, 30, 12, 0xBB4444AAu},         // mirrored, tinted
        {{0, 0, 16, 8}, 1, -2, 0, 0, 0, 2, 30, 0xFFFFFFFFu},          // upside down, stretched
        {{0, 0, 16, 8}, 1, 1, 8, 4, 0.7f, 24, 20, 0xC0FF8040u},       // turned
        {{0, 0, 16, 8}, 1.5f, 1.5f, 8, 4, 0, -6, -3, 0xCCFFFFFFu},    // cut by the edges
        {{0, 0, 16, 8}, 1, 1, 0, 0, 0, 40, 36, 0xFFFFFFFFu},          // cut by the far edges
        {{0, 0, 16, 8}, 1, 1, 0, 0, 0, 10, 10, 0x00FFFFFFu},          // of no opacity
        {{5, 5, 5, 8}, 1, 1, 0, 0, 0, 10, 10, 0xFFFFFFFFu},           // an empty cell
        {{0, 0, 16, 8}, 0, 1, 0, 0, 0, 10, 10, 0xFFFFFFFFu},          // of no width
        {{0, 0, 16, 8}, inf, 1, 0, 0, 0, 10, 10, 0xFFFFFFFFu},        // no size at all
        {{12, 4, 40, 20}, 1, 1, 0, 0, 0, 14, 15, 0x9933CCFFu},        // reaching past the picture
        {{0, 0, 16, 8}, 1.5f, 1.5f, 8, 4, 0, 16, 18, 0xCCFFFFFFu},    // the kept one again
        {{3, 2, 11, 7}, 1, 1, 0, 0, 0, 28, 25, 0x88FFFFFFu},          // the faded cell again and again
        {{3, 2, 11, 7}, 1, 1, 0, 0, 0, 1, 33, 0x88FFFFFFu},
        {{3, 2, 11, 7}, 1, 1, 0, 0, 0, 44, 2, 0x88FFFFFFu},
        {{0, 0, 16, 8}, -1.5f, 1.5f, 8, 4, 0, 30, 8, 0x70FF80C0u},    // mirrored, scaled, tinted, three times
        {{0, 0, 16, 8}, -1.5f, 1.5f, 8, 4, 0, 20, 26, 0x70FF80C0u},
        {{0, 0, 16, 8}, -1.5f, 1.5f, 8, 4, 0, 12, 1, 0x70FF80C0u},
    };
    for (const bool opaque : {false, true})
        for (const bool additive : {false, true})
            for (const bool onTarget : {false, true})
                for (const int bands : {1, 3}) {
                    auto picture = Picture(opaque);
                    auto tex = gfx::CreateTexture(16, 8, picture.data(), "picture");
                    auto ground = Ground(false);
                    auto groundTex = gfx::CreateTexture(kW, kH, ground.data(), "ground");
                    auto target = gfx::CreateRenderTarget(kW, kH, "target");
                    gfx::SetDrawBands(bands);
                    auto paint = [&](bool asRun) {
                        if (onTarget) gfx::SetRenderTarget(target.get());
                        gfx::Clear(0);
                        gfx::DrawSprite(groundTex.get(), nullptr, 1, 1, 0, 0, 0, 0, 0, 0xFFFFFFFFu);
                        gfx::SetBlend(additive ? gfx::Blend::Additive : gfx::Blend::Normal);
                        if (asRun) {
                            gfx::DrawSprites(tex.get(), run.data(), run.size());
                        } else {
                            // each painted directly, without the painted copies
                            blit::UsePaintedCopies(false);
                            for (const gfx::SpriteDrawing& d : run)
                                gfx::DrawSprite(tex.get(), &d.src, d.scaleX, d.scaleY, d.centreX, d.centreY, d.rotation,
                                                d.x, d.y, d.color);
                            drawbands::Flush();
                            blit::UsePaintedCopies(true);
                        }
                        gfx::SetBlend(gfx::Blend::Normal);
                        std::vector<uint32_t> out = onTarget ? gfx::ReadTarget(target.get()) : gfx::ReadBackBuffer();
                        gfx::SetRenderTarget(nullptr);
                        return out;
                    };
                    const auto oneByOne = paint(false);
                    EXPECT_EQ(paint(true), oneByOne) << "opaque " << opaque << ", additive " << additive
                                                     << ", on a target " << onTarget << ", bands " << bands;
                    EXPECT_NE(oneByOne, gfx::ReadTarget(groundTex.get())) << "nothing was drawn";
                }
    gfx::SetDrawBands(1);
}

}  // namespace
