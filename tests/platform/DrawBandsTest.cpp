// The back buffer drawn by bands of rows on several threads gives the same
// bytes as one thread, and every look at the pixels sees them all drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DX3DM.h"
#include "platform/DrawBands.h"
#include "platform/Gfx.h"
#include "support/Headless.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// A picture with every alpha and colour varying, so that a pixel drawn twice,
// left out or taken from the wrong place shows.
std::vector<uint32_t> Varied(int w, int h, uint32_t seed) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    uint32_t x = seed * 2654435761u + 1;
    for (uint32_t& p : px) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        p = x;
    }
    return px;
}

class DrawBands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        bandsBefore_ = gfx::DrawBands();
        gfx::SetRenderTarget(nullptr);
        gfx::SetBlend(gfx::Blend::Normal);
        gfx::SetGeneralPath(false);
    }
    void TearDown() override {
        gfx::SetPresentHook(nullptr);
        gfx::SetGeneralPath(false);
        gfx::SetBlend(gfx::Blend::Normal);
        gfx::SetRenderTarget(nullptr);
        gfx::SetDrawBands(bandsBefore_);
    }
    static gfx::TexturePtr Picture(int w, int h, uint32_t seed) {
        const std::vector<uint32_t> px = Varied(w, h, seed);
        return gfx::CreateTexture(w, h, px.data(), "varied" + std::to_string(seed));
    }

private:
    int bandsBefore_ = 1;
};

// A frame of every kind of drawing, many of them across the bands' edges
// and the picture's: fills, plain, tinted, faded, added, mirrored, scaled
// both ways, turned, text, and a render target drawn in after it is made;
// `sprites` drawings of pictures, the whole picture cleared again after
// `clearAfter` of them (none when negative), and `specks` small fills and
// pictures at the end.
void DrawVariedFrame(int sprites, int clearAfter, int specks) {
    static const gfx::TexturePtr pic = [] {
        const std::vector<uint32_t> px = Varied(37, 23, 7);
        return gfx::CreateTexture(37, 23, px.data(), "frame");
    }();
    static const gfx::TexturePtr smooth = [] {
        const std::vector<uint32_t> px = Varied(16, 16, 9);
        auto t = gfx::CreateTexture(16, 16, px.data(), "smooth");
        return t;
    }();
    static const gfx::TexturePtr target = gfx::CreateRenderTarget(64, 48, "composed");
    gfx::Clear(0xFF102030u);
    gfx::ClearRect({-20, 100, 700, 130}, 0x80FF8000u);
    gfx::ClearRect({300, 50, 340, 400}, 0xFF00FF00u);
    // a target composed in the middle of the frame, then drawn
    ASSERT_TRUE(gfx::SetRenderTarget(target.get()));
    gfx::Clear(0x00000000u);
    gfx::DrawSprite(pic.get(), nullptr, 1.5f, 1.5f, 0, 0, 0.3f, 5, 2, 0xC0FFFFFFu);
    ASSERT_TRUE(gfx::SetRenderTarget(nullptr));
    for (int i = 0; i < sprites; ++i) {
        if (i == clearAfter) gfx::Clear(0xFF203040u);
        const float x = -30.0f + static_cast<float>(i * 47 % 700), y = -20.0f + static_cast<float>(i * 83 % 520);
        const uint32_t tint = 0xFF000000u | (static_cast<uint32_t>(i) * 0x0B3D71u & 0xFFFFFFu);
        const uint32_t faded = (static_cast<uint32_t>(40 + i * 3) << 24) | 0xFFFFFFu;
        gfx::SetBlend(i % 3 == 0 ? gfx::Blend::Additive : gfx::Blend::Normal);
        switch (i % 6) {
        case 0: gfx::DrawSprite(pic.get(), nullptr, 1, 1, 0, 0, 0, x, y, kWhite); break;
        case 1: gfx::DrawSprite(pic.get(), nullptr, -2.3f, 1.7f, 0, 0, 0, x, y, tint); break;
        case 2: gfx::DrawSprite(smooth.get(), nullptr, 3.1f + i * 0.1f, 2.6f, 0, 0, 0, x, y, faded); break;
        case 3: gfx::DrawSprite(pic.get(), nullptr, 1.3f, -0.8f, 10, 6, 0.2f + i * 0.37f, x, y, faded); break;
        case 4: gfx::DrawSprite(target.get(), nullptr, 1, 1, 0, 0, 0, x, y, tint); break;
        default: {
            const gfx::Rect src{3, 2, 30, 20};
            gfx::DrawSprite(smooth.get(), &src, 0.6f, 0.6f, 0, 0, 0, x, y, tint);
            gfx::DrawSprite(pic.get(), &src, 4, 7, 20, 20, -1.1f, x, y, kWhite);
        }
        }
    }
    gfx::SetBlend(gfx::Blend::Normal);
    if (DX3DM::TextFont) {
        gfx::DrawText(DX3DM::TextFont.get(), 0xFFFFE080u, "神殿の試験\r\n二行目の文字", {20, 230, 400, 300}, 0);
        gfx::SetBlend(gfx::Blend::Additive);
        gfx::DrawText(DX3DM::TextFont.get(), 0x90FFFFFFu, "中央に寄せた文字", {0, 236, 640, 250}, 1);
        gfx::SetBlend(gfx::Blend::Normal);
    }
    for (int i = 0; i < specks; ++i) {
        const int x = i * 37 % 640, y = i * 91 % 480;
        if (i % 2) gfx::ClearRect({x, y, x + 3, y + 2}, 0xFF000000u | static_cast<uint32_t>(i * 2654435761u));
        else gfx::DrawSprite(smooth.get(), nullptr, 0.4f, 0.3f, 0, 0, 0, static_cast<float>(x), static_cast<float>(y),
                             0xA0FFFFFFu);
    }
}

TEST_F(DrawBands, AVariedFrameIsTheSameByteForByteWithAnyNumberOfBands) {
    struct Case {
        const char* what;
        int sprites, clearAfter, specks;
    } cases[] = {
        {"a short frame", 60, -1, 0},
        {"drawings handed out while the frame goes on, a clear among them", 400, 250, 0},
        {"more drawings than a list holds", 30, -1, 9000},
    };
    for (const Case& c : cases) {
        gfx::SetDrawBands(1);
        DrawVariedFrame(c.sprites, c.clearAfter, c.specks);
        const std::vector<uint32_t> one = gfx::ReadBackBuffer();
        for (int bands : {2, 3, 4, 7, drawbands::kMaxBands}) {
            gfx::SetDrawBands(bands);
            gfx::Clear(0);
            gfx::ReadBackBuffer();
            DrawVariedFrame(c.sprites, c.clearAfter, c.specks);
            EXPECT_GT(drawbands::Pending(), 0u) << c.what << ", " << bands << " bands: painted at once";
            const std::vector<uint32_t> banded = gfx::ReadBackBuffer();
            ASSERT_EQ(banded.size(), one.size());
            size_t differing = 0, first = banded.size();
            for (size_t i = 0; i < banded.size(); ++i)
                if (banded[i] != one[i]) {
                    ++differing;
                    first = std::min(first, i);
                }
            EXPECT_EQ(differing, 0u) << c.what << ", " << bands << " bands; first at x "
                                     << first % gfx::kScreenWidth << ", y " << first / gfx::kScreenWidth;
        }
    }
}

// Each way of looking at the pixels, or of changing what a kept drawing
// reads, sees the kept drawings painted first: the picture is the one drawn
// by a single thread with the same steps.
TEST_F(DrawBands, EveryLookAtThePixelsSeesTheDrawingsBefore) {
    struct Case {
        const char* what;
        // Draws with `pic` (which it may release), does the step, and
        // returns the back buffer as it is then.
        std::vector<uint32_t> (*run)(gfx::TexturePtr& pic);
    } cases[] = {
        {"reading back", [](gfx::TexturePtr& pic) {
             gfx::DrawSprite(pic.get(), nullptr, 2, 2, 0, 0, 0.5f, 100, 100, kWhite);
             return gfx::ReadBackBuffer();
         }},
        {"reading the current target", [](gfx::TexturePtr& pic) {
             gfx::DrawSprite(pic.get(), nullptr, 2, 2, 0, 0, 0, 100, 100, kWhite);
             return gfx::ReadTarget(nullptr);
         }},
        {"the present", [](gfx::TexturePtr& pic) {
             static std::vector<uint32_t> seen;
             static size_t pending;
             gfx::SetPresentHook([] {
                 pending = drawbands::Pending();
                 seen = gfx::ReadBackBuffer();
             });
             gfx::DrawSprite(pic.get(), nullptr, 3, 1, 0, 0, 0, 90, 300, kWhite);
             gfx::Present();
             gfx::SetPresentHook(nullptr);
             EXPECT_EQ(pending, 0u);
             return seen;
         }},
        {"the picture drawn into afterwards", [](gfx::TexturePtr& pic) {
             // pic is a render target here: drawn, then cleared
             gfx::DrawSprite(pic.get(), nullptr, 1, 1, 0, 0, 0.7f, 200, 200, kWhite);
             EXPECT_TRUE(gfx::SetRenderTarget(pic.get()));
             gfx::Clear(0xFFFF0000u);
             EXPECT_TRUE(gfx::SetRenderTarget(nullptr));
             return gfx::ReadBackBuffer();
         }},
        {"the picture released", [](gfx::TexturePtr& pic) {
             gfx::DrawSprite(pic.get(), nullptr, 1.5f, 1.5f, 0, 0, 0, 10, 470, kWhite);
             pic.reset();
             return gfx::ReadBackBuffer();
         }},
        {"the general path", [](gfx::TexturePtr& pic) {
             gfx::DrawSprite(pic.get(), nullptr, 1, 1, 0, 0, 0, 50, 50, kWhite);
             gfx::SetGeneralPath(true);
             gfx::DrawSprite(pic.get(), nullptr, 1, 1, 0, 0, 0, 60, 55, 0x80FFFFFFu);
             gfx::SetGeneralPath(false);
             return gfx::ReadBackBuffer();
         }},
        {"a change of the bands", [](gfx::TexturePtr& pic) {
             gfx::DrawSprite(pic.get(), nullptr, 1, 1, 0, 0, 0, 600, 10, kWhite);
             const int bands = gfx::DrawBands();
             gfx::SetDrawBands(bands == 1 ? 1 : bands - 1);
             std::vector<uint32_t> px = gfx::ReadBackBuffer();
             gfx::SetDrawBands(bands);
             return px;
         }},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pictures[2];
        for (int pass = 0; pass < 2; ++pass) {
            gfx::SetDrawBands(pass == 0 ? 1 : 4);
            gfx::Clear(0xFF000000u);
            // a render target with content of its own, so that it can be
            // drawn into afterwards
            gfx::TexturePtr pic = gfx::CreateRenderTarget(40, 30, "looked at");
            ASSERT_TRUE(pic);
            ASSERT_TRUE(gfx::SetRenderTarget(pic.get()));
            gfx::DrawSprite(Picture(40, 30, 3).get(), nullptr, 1, 1, 0, 0, 0, 0, 0, kWhite);
            ASSERT_TRUE(gfx::SetRenderTarget(nullptr));
            pictures[pass] = c.run(pic);
        }
        ASSERT_EQ(pictures[0].size(), static_cast<size_t>(gfx::kScreenWidth) * gfx::kScreenHeight) << c.what;
        EXPECT_TRUE(pictures[0] == pictures[1]) << c.what;
    }
}

// A line of text leaving the font's cache while a drawing of it is kept: the
// kept drawing still shows the line.
TEST_F(DrawBands, TextLeavingTheFontsCacheIsDrawnFirst) {
    if (!DX3DM::TextFont) GTEST_SKIP() << "no Japanese font installed";
    // a font of its own, so that the shared fonts' caches stay as they are
    std::string error;
    gfx::FontPtr font = gfx::CreateFont("IPAPGothic", 12, false, false, &error);
    ASSERT_TRUE(font) << error;
    std::vector<uint32_t> pictures[2];
    for (int pass = 0; pass < 2; ++pass) {
        gfx::SetDrawBands(pass == 0 ? 1 : 3);
        gfx::Clear(0xFF000000u);
        gfx::DrawText(font.get(), kWhite, "最初の行", {10, 10, 300, 30}, 0);
        // more lines than the cache holds, each drawn (beyond the bottom of
        // their rectangle's first line nothing shows)
        for (int i = 0; i < 400; ++i)
            gfx::DrawText(font.get(), 0xFF808080u, "行" + std::to_string(i), {10 + i % 500, 100 + i % 300, 640, 480}, 0);
        pictures[pass] = gfx::ReadBackBuffer();
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

// Drawing into a render target is never kept: it reads back at once, and
// what is kept for the back buffer is painted before the switch.
TEST_F(DrawBands, ARenderTargetIsDrawnAtOnce) {
    gfx::SetDrawBands(4);
    gfx::TexturePtr target = gfx::CreateRenderTarget(32, 32, "at once");
    ASSERT_TRUE(target);
    gfx::Clear(0xFF000000u);
    gfx::ClearRect({0, 0, 8, 8}, 0xFF123456u);
    EXPECT_EQ(drawbands::Pending(), 2u);
    ASSERT_TRUE(gfx::SetRenderTarget(target.get()));
    EXPECT_EQ(drawbands::Pending(), 0u);
    gfx::Clear(0xFFABCDEFu);
    EXPECT_EQ(drawbands::Pending(), 0u);
    EXPECT_EQ(gfx::ReadTarget(target.get())[0], 0xFFABCDEFu);
    ASSERT_TRUE(gfx::SetRenderTarget(nullptr));
    EXPECT_EQ(gfx::ReadBackBuffer()[0], 0xFF123456u);
}

// A clear of the whole back buffer hides what was kept before it: the kept
// drawings are dropped rather than painted.
TEST_F(DrawBands, AWholeClearDropsTheDrawingsItHides) {
    gfx::SetDrawBands(2);
    gfx::TexturePtr pic = Picture(16, 16, 5);
    for (int i = 0; i < 10; ++i) gfx::DrawSprite(pic.get(), nullptr, 1, 1, 0, 0, 0, i * 20.0f, 5, kWhite);
    gfx::ClearRect({0, 0, 640, 479}, 0xFF000000u);  // not the whole: kept
    EXPECT_EQ(drawbands::Pending(), 11u);
    gfx::ClearRect({-5, -5, 700, 500}, 0xFF00FF00u);
    EXPECT_EQ(drawbands::Pending(), 1u);
    const std::vector<uint32_t> px = gfx::ReadBackBuffer();
    EXPECT_EQ(std::count(px.begin(), px.end(), 0xFF00FF00u), static_cast<long>(px.size()));
}

}  // namespace
