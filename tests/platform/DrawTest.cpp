/*
 * Drives the drawing layer against a headless device and checks it from two sides. Placement tests
 * attach a recorder, which collects a DrawCall with slot, source cell, position, scale and colour
 * for what is drawn; pixel tests draw to the back buffer or a small target and read it back.
 * Texture slots, blend mode, render target, frame phase and cursor frame are global, so the
 * fixture resets them around its tests. A recorder has to be attached before the calls it should
 * see and detached before its vector goes away. The closing key test needs no drawing and does
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/Window.h"
#include "support/Headless.h"

namespace {

// Colours are 0xAARRGGBB: the top byte is the opacity, so these four are opaque.
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

// Puts the global drawing state back to a known start, because a slot, blend or 30-frames setting
// left by one test would change what the next one draws.
class Draw : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test draws without a device.
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        // Null selects the back buffer. This comes before Clear, which would otherwise wipe
        // whatever target was still selected.
        DX3DM::SetRenderTarget(nullptr);
        DX3DM::Clear(0);
        DX3DM::EndAdditive();
        ConfigFile::Fps30Mode = false;
        FormVM::Fps30Phase = 0;
        FormVM::CursorFrame = 0;
    }
    void TearDown() override {
        // The recorder points at a vector local to a test body, so it is dropped before another
        // test can draw into it.
        DX3DM::SetDrawRecorder(nullptr);
        for (auto& t : DX3DM::TextureSlots) t.reset();
    }
    // Rows are stored one after another, so (3, 2) is at 2 x width + 3. The opacity byte is forced
    // to FF, so comparisons look at red, green and blue only. Coordinates are not range-checked.
    static uint32_t Pixel(const std::vector<uint32_t>& px, int x, int y) { return px[y * gfx::kScreenWidth + x] | 0xFF000000u; }
    static gfx::TexturePtr Solid(int w, int h, uint32_t c) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, c);
        return gfx::CreateTexture(w, h, px.data(), "solid");
    }
};

// The last digit's left edge is at x + 10 x digits, and earlier digits go 10 further left each:
// 123 at x 100 with 8 digits ends at 180 and starts at 160. A longer number is not cut, so 123456
// in 3 digits starts at 30 - 50 = -20. The minus sign is not drawn; -45 gives just 4 and 5.
TEST_F(Draw, HudNumberPlacement) {
    // Ten cells of 10 x 16, one for each digit from 0 to 9.
    DX3DM::TextureSlots[60] = Solid(100, 16, kWhite);
    struct Case {
        int32_t value;
        int x, y, digits, kind;
        float scale;
        std::vector<int> digitsDrawn;
        std::vector<float> xs;
        float y0;
        uint32_t colour;
    } cases[] = {
        {123, 100, 0, 8, 1, 1, {1, 2, 3}, {160, 170, 180}, 0, 0xFFFFFFFFu},
        {-45, 0, 50, 3, 2, 1, {4, 5}, {20, 30}, 50, 0xFFFFFF66u},
        {0, 10, 5, 1, 1, 1, {0}, {20}, 5, 0xFFFFFFFFu},
        {123456, 0, 0, 3, 1, 1, {1, 2, 3, 4, 5, 6}, {-20, -10, 0, 10, 20, 30}, 0, 0xFFFFFFFFu},  // overflows left
        {7, 0, 0, 2, 9, 1, {7}, {20}, 0, 0u},       // unknown kind: colour 0
        {12, 100, 100, 2, 1, 2, {1, 2}, {105, 115}, 92, 0xFFFFFFFFu},  // scaled: 5 left, 8 up
        {12, 100, 100, 2, 1, 1, {1, 2}, {110, 120}, 100, 0xFFFFFFFFu},
    };
    // Scaling keeps each digit's centre and the step of 10. The last digit of 12 at x 100 is
    // normally at 120, centre 125; at scale 2 it is 20 wide and starts at 115, centre 125 again.
    // In height, 92 + 16 equals 100 + 8.
    for (const Case& c : cases) {
        std::vector<DX3DM::DrawCall> calls;
        // A fresh vector for each case, so the count below belongs to this number alone.
        DX3DM::SetDrawRecorder(&calls);
        if (c.scale == 1) Window::DrawHudNumber(c.value, c.x, c.y, c.digits, c.kind);
        else Window::DrawHudNumberScaled(c.value, c.x, c.y, c.digits, c.kind, c.scale);
        DX3DM::SetDrawRecorder(nullptr);
        // Fatal on purpose: the loop below uses the index of a call to read digitsDrawn and xs,
        // which would run past their ends if more digits were drawn than expected.
        ASSERT_EQ(calls.size(), c.digitsDrawn.size()) << c.value;
        for (size_t i = 0; i < calls.size(); ++i) {
            int d = c.digitsDrawn[i];
            EXPECT_EQ(calls[i].slot, 60);
            EXPECT_EQ(calls[i].src.Left, 10 * d) << c.value;
            EXPECT_EQ(calls[i].src.Right, 10 * d + 10);
            EXPECT_EQ(calls[i].src.Bottom, 16);
            EXPECT_FLOAT_EQ(calls[i].x, c.xs[i]) << c.value << " digit " << i;
            EXPECT_FLOAT_EQ(calls[i].y, c.y0);
            EXPECT_FLOAT_EQ(calls[i].scaleX, c.scale);
            EXPECT_EQ(calls[i].color, c.colour);
        }
    }
}

// The icon picture's digits (texture 64) stand 8 pixels apart although each
// cell is 10 wide; the last digit's left edge is at x + 8 x digits.
TEST_F(Draw, IconNumberPlacement) {
    // Slot 60 is filled as well, so a digit taken from the wrong sheet would be recorded and fail
    // the slot check instead of vanishing as an empty slot.
    DX3DM::TextureSlots[60] = Solid(100, 16, kWhite);
    DX3DM::TextureSlots[64] = Solid(256, 256, kWhite);
    // An empty xs means the positions are not checked. INT64_MIN is there for its size: its
    // magnitude 9223372036854775808 is one more than int64_t can hold, so simply negating the
    // value would overflow, yet all 19 digits must come out.
    struct Case {
        int64_t value;
        int x, digits, kind;
        std::vector<int> digitsDrawn;
        std::vector<float> xs;
        uint32_t colour;
    } cases[] = {
        {7, 100, 3, 1, {7}, {124}, 0xFFFFFFFFu},
        {-1234, 100, 3, 2, {1, 2, 3, 4}, {100, 108, 116, 124}, 0xFFFFFF66u},  // grows left of x + 8
        {0, 0, 2, 1, {0}, {16}, 0xFFFFFFFFu},
        {1000000, 0, 7, 1, {1, 0, 0, 0, 0, 0, 0}, {8, 16, 24, 32, 40, 48, 56}, 0xFFFFFFFFu},  // no separators
        {42, 0, 2, 3, {4, 2}, {8, 16}, 0u},  // unknown kind: colour 0
        {INT64_MIN, 0, 19, 1, {9, 2, 2, 3, 3, 7, 2, 0, 3, 6, 8, 5, 4, 7, 7, 5, 8, 0, 8}, {}, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<DX3DM::DrawCall> calls;
        DX3DM::SetDrawRecorder(&calls);
        Window::DrawNumber(c.value, c.x, 50, c.digits, c.kind);
        DX3DM::SetDrawRecorder(nullptr);
        ASSERT_EQ(calls.size(), c.digitsDrawn.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            const int d = c.digitsDrawn[i];
            EXPECT_EQ(calls[i].slot, 64);
            // The source cell is 10 wide while the digits step by 8, so neighbouring cells overlap
            // by 2 pixels.
            EXPECT_EQ(calls[i].src.Left, 10 * d);
            EXPECT_EQ(calls[i].src.Top, 0);
            EXPECT_EQ(calls[i].src.Right, 10 * d + 10);
            EXPECT_EQ(calls[i].src.Bottom, 16);
            if (!c.xs.empty()) {
                EXPECT_FLOAT_EQ(calls[i].x, c.xs[i]) << "digit " << i;
            }
            EXPECT_FLOAT_EQ(calls[i].y, 50);
            EXPECT_FLOAT_EQ(calls[i].scaleX, 1);
            EXPECT_EQ(calls[i].color, c.colour);
        }
    }
}

// Draws five sprites far enough apart not to touch, then reads the buffer once. Each check pairs
// pixels inside the expected area with ones just outside it, which catches a picture that is
// shifted by one pixel or too large.
TEST_F(Draw, SpriteScaleMirrorAndRotation) {
    // a 4 x 2 picture: red left half, green right half, blue second row
    std::vector<uint32_t> px = {kRed, kRed, kGreen, kGreen, kBlue, kBlue, kBlue, kBlue};
    auto tex = gfx::CreateTexture(4, 2, px.data(), "quad");
    ASSERT_TRUE(tex);
    DX3DM::SpriteDraw(tex.get(), nullptr, 1, 1, 0, 0, 0, 100, 100, kWhite);
    DX3DM::SpriteDraw(tex.get(), nullptr, -1, 1, 0, 0, 0, 200, 100, kWhite);  // mirrored to the left of x
    // Twice the size covers x 300 to 307 and y 100 to 103, so (303, 101) is still the second red
    // column of the top row and blue starts at y 102.
    DX3DM::SpriteDraw(tex.get(), nullptr, 2, 2, 0, 0, 0, 300, 100, kWhite);
    // 8 x 4: red top-left quarter, green top-right, blue lower half
    std::vector<uint32_t> big(32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) big[y * 8 + x] = y >= 2 ? kBlue : x < 4 ? kRed : kGreen;
    auto bigTex = gfx::CreateTexture(8, 4, big.data(), "big");
    // The turn sends source column u and row v to x = 400 - v, y = 100 + u. Pixel (399, 101) has
    // its centre at (399.5, 101.5), which is column 1 of row 0, so red; (399, 106) falls in column
    // 6, green; (396, 102) falls in row 3, blue.
    DX3DM::SpriteDraw(bigTex.get(), nullptr, 1, 1, 0, 0, static_cast<float>(M_PI / 2), 400, 100, kWhite);
    // Right and bottom are exclusive: this takes columns 2 and 3 of row 0, both green, and draws 2
    // x 1 pixels.
    gfx::Rect src{2, 0, 4, 1};
    DX3DM::SpriteDraw(tex.get(), &src, 1, 1, 0, 0, 0, 500, 100, kWhite);
    auto bb = gfx::ReadBackBuffer();
    // plain
    EXPECT_EQ(Pixel(bb, 100, 100), kRed);
    EXPECT_EQ(Pixel(bb, 103, 100), kGreen);
    EXPECT_EQ(Pixel(bb, 100, 101), kBlue);
    EXPECT_EQ(Pixel(bb, 104, 100), 0xFF000000u);
    // mirrored: occupies x 196..199, the first column at 199
    EXPECT_EQ(Pixel(bb, 199, 100), kRed);
    EXPECT_EQ(Pixel(bb, 196, 100), kGreen);
    EXPECT_EQ(Pixel(bb, 200, 100), 0xFF000000u);
    // scaled twice
    EXPECT_EQ(Pixel(bb, 303, 101), kRed);
    EXPECT_EQ(Pixel(bb, 307, 101), kGreen);
    EXPECT_EQ(Pixel(bb, 300, 103), kBlue);
    // a quarter turn clockwise about the top-left: the top rows run down
    // left of x 400, the lower half lies further left (inner pixels only:
    // edges depend on the rasteriser)
    EXPECT_EQ(Pixel(bb, 399, 101), kRed);
    EXPECT_EQ(Pixel(bb, 399, 106), kGreen);
    EXPECT_EQ(Pixel(bb, 396, 102), kBlue);
    EXPECT_EQ(Pixel(bb, 401, 102), 0xFF000000u);
    EXPECT_EQ(Pixel(bb, 398, 98), 0xFF000000u);
    // source rectangle
    EXPECT_EQ(Pixel(bb, 500, 100), kGreen);
    EXPECT_EQ(Pixel(bb, 502, 100), 0xFF000000u);
    EXPECT_EQ(Pixel(bb, 500, 101), 0xFF000000u);
}

// The colour argument multiplies the picture and its top byte sets the opacity. White at 0x80 over
// black gives about 128. The tolerance of 2 leaves room for rounding in the blend.
TEST_F(Draw, ColourModulationAndAdditiveBlend) {
    auto white = Solid(2, 2, kWhite);
    auto grey = Solid(2, 2, 0xFF404040u);
    DX3DM::SpriteDraw(white.get(), nullptr, 1, 1, 0, 0, 0, 10, 10, 0xFF00FF00u);  // tinted green
    DX3DM::SpriteDraw(white.get(), nullptr, 1, 1, 0, 0, 0, 20, 10, 0x80FFFFFFu);  // half opaque
    DX3DM::SpriteDraw(white.get(), nullptr, 1, 1, 0, 0, 0, 30, 10, 0x00FFFFFFu);  // invisible
    DX3DM::SpriteDraw(grey.get(), nullptr, 1, 1, 0, 0, 0, 40, 10, kWhite);
    DX3DM::BeginAdditive();
    // The same grey on the same spot: 0x40 + 0x40 = 0x80. A normal blend would leave 0x40.
    DX3DM::SpriteDraw(grey.get(), nullptr, 1, 1, 0, 0, 0, 40, 10, kWhite);
    DX3DM::EndAdditive();
    // Two opaque draws on one spot show that EndAdditive took effect; if adding were still on, the
    // result would be 0x80 here too.
    DX3DM::SpriteDraw(grey.get(), nullptr, 1, 1, 0, 0, 0, 40, 20, kWhite);  // normal again
    DX3DM::SpriteDraw(grey.get(), nullptr, 1, 1, 0, 0, 0, 40, 20, kWhite);
    auto bb = gfx::ReadBackBuffer();
    EXPECT_EQ(Pixel(bb, 10, 10), kGreen);
    // The source is white over black, so the three channels are equal and the lowest byte stands
    // for them.
    uint32_t half = Pixel(bb, 20, 10) & 0xFF;
    EXPECT_NEAR(static_cast<int>(half), 128, 2);
    EXPECT_EQ(Pixel(bb, 30, 10), 0xFF000000u);
    EXPECT_NEAR(static_cast<int>(Pixel(bb, 40, 10) & 0xFF), 0x80, 2);  // added up
    EXPECT_EQ(Pixel(bb, 40, 20), 0xFF404040u);                           // covered, not added
}

// Large pictures keep a tinted copy: it must follow the tint, the opacity,
// the blend and the picture's own changes.
TEST_F(Draw, TintedLargePicturesFollowTheirTintAndPixels) {
    auto target = gfx::CreateRenderTarget(512, 512, "large");
    // Repaints the picture itself, then selects the back buffer again, because the clear and the
    // sprite that follow are meant for the screen.
    auto fill = [&](uint32_t c) {
        DX3DM::SetRenderTarget(target.get());
        DX3DM::Clear(c);
        DX3DM::SetRenderTarget(nullptr);
    };
    // The order matters, since one texture goes through all the steps and a copy left from the
    // step before would show as a wrong colour. Step four keeps the red tint but turns the pixels
    // from grey to white: a stale copy would give 0x80 in red instead of 0xFF. Grey tinted with
    // grey is 0x80 x 0x80 / 255, about 0x40.
    struct Step {
        uint32_t content, colour;
        bool additive;
        uint32_t want;  // at (5, 5) over black
    } steps[] = {
        {0xFF808080u, 0xFF808080u, false, 0xFF404040u},
        {0xFF808080u, 0xFF808080u, false, 0xFF404040u},  // the kept copy
        {0xFF808080u, 0xFFFF0000u, false, 0xFF800000u},  // another tint
        {0xFFFFFFFFu, 0xFFFF0000u, false, 0xFFFF0000u},  // new pixels, same tint
        {0xFFFFFFFFu, 0x80FF0000u, false, 0xFF800000u},  // half opaque
        {0xFF808080u, 0xFF808080u, true, 0xFF404040u},   // additive over black
    };
    for (const Step& st : steps) {
        fill(st.content);
        DX3DM::Clear(0);
        if (st.additive) DX3DM::BeginAdditive();
        DX3DM::SpriteDraw(target.get(), nullptr, 1, 1, 0, 0, 0, 0, 0, st.colour);
        if (st.additive) DX3DM::EndAdditive();
        auto bb = gfx::ReadBackBuffer();
        const uint32_t got = Pixel(bb, 5, 5);
        // Channels are compared one by one, because a difference of 1 in red would be 0x10000 in
        // the packed number and no tolerance could cover it.
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((got >> shift) & 255), static_cast<int>((st.want >> shift) & 255), 2)
                << std::hex << "content " << st.content << " colour " << st.colour << " got " << got;
    }
}

// A cleared rectangle holds its left and top edges, not its right and bottom
// ones, and is cut to the target; an empty or inverted one clears nothing.
TEST_F(Draw, ClearRectFillsItsRectangleWithinTheTarget) {
    auto target = gfx::CreateRenderTarget(8, 8, "small");
    // The first rectangle is 3 wide and 4 high, 12 pixels. The second is cut to x 0 to 1 and y 0,
    // 2 pixels; the third to the last 2 x 2 corner. The others have no width, a right edge left of
    // the left one, or a top below the target; their -1 coordinates are not used.
    const struct Case {
        DX3DM::RECT rect;
        int inside;  // pixels filled
        int x, y;    // one of them
    } cases[] = {
        {{2, 3, 5, 7}, 12, 2, 3},
        {{-4, -4, 2, 1}, 2, 1, 0},
        {{6, 6, 20, 20}, 4, 7, 7},
        {{5, 2, 5, 6}, 0, -1, -1},
        {{6, 2, 3, 6}, 0, -1, -1},
        {{0, 9, 8, 12}, 0, -1, -1},
    };
    std::vector<DX3DM::DrawCall> calls;
    for (const Case& c : cases) {
        DX3DM::SetRenderTarget(target.get());
        // Cleared before the recorder is attached, so the fill from ClearRect is the only call
        // recorded.
        DX3DM::Clear(0);
        DX3DM::SetDrawRecorder(&calls);
        DX3DM::ClearRect(c.rect, kGreen);
        DX3DM::SetDrawRecorder(nullptr);
        DX3DM::SetRenderTarget(nullptr);
        const std::vector<uint32_t> px = gfx::ReadTarget(target.get());
        // The target was cleared to 0, so exact green can only come from ClearRect, and the count
        // is the filled area.
        const auto filled = std::count(px.begin(), px.end(), kGreen);
        EXPECT_EQ(filled, c.inside) << c.rect.Left << "," << c.rect.Top << "-" << c.rect.Right << "," << c.rect.Bottom;
        if (c.inside > 0) {
            EXPECT_EQ(px[static_cast<size_t>(c.y * 8 + c.x)], kGreen);
        }
        // One Fill is recorded even for a rectangle that clears nothing.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, DX3DM::DrawCall::Fill);
        EXPECT_EQ(calls[0].target, "small");
        EXPECT_EQ(calls[0].color, kGreen);
        calls.clear();
    }
}

TEST_F(Draw, ColourKeyIsAnExactMatch) {
    // The slot paths below are looked up inside this folder, and "IC" finds "ic" because case is
    // ignored.
    testsupport::ScratchFolder dir;
    std::vector<uint32_t> px = {0xFF000000u, 0xFF010000u, 0xFFFFFFFFu, 0x000000FFu};
    std::filesystem::create_directories(dir.Path() / "templ/ic");
    ASSERT_TRUE(gfx::SavePng(dir.Path() / "templ/ic/k.vnn", px, 4, 1, false));
    // One picture is loaded under two keys, so the same black and white pixels must vanish in one
    // slot and stay in the other.
    ASSERT_TRUE(DX3DM::LoadTextureSlot(6, "\\templ\\IC\\k.vnn", 0xFF000000u));
    ASSERT_TRUE(DX3DM::LoadTextureSlot(15, "\\templ\\ic\\k.vnn", 0xFFFFFFFFu));
    // A grey ground tells a keyed-out pixel from one drawn black or white.
    DX3DM::Clear(0xFF808080u);
    DX3DM::DrawTexture(6, 0, 0, kWhite);
    DX3DM::DrawTexture(15, 0, 1, kWhite);
    auto bb = gfx::ReadBackBuffer();
    EXPECT_EQ(Pixel(bb, 0, 0), 0xFF808080u);  // black keyed out
    EXPECT_EQ(Pixel(bb, 1, 0), 0xFF010000u);  // near-black kept
    EXPECT_EQ(Pixel(bb, 2, 0), kWhite);
    EXPECT_EQ(Pixel(bb, 0, 1), 0xFF000000u);  // black kept under the white key
    EXPECT_EQ(Pixel(bb, 2, 1), 0xFF808080u);  // white keyed out
    // a missing picture empties the slot
    EXPECT_FALSE(DX3DM::LoadTextureSlot(6, "\\templ\\ic\\none.vnn", 0));
    EXPECT_FALSE(DX3DM::TextureSlots[6]);
}

// The recorder stays attached throughout, so the counts add up from one step to the next.
TEST_F(Draw, BadSlotsAndTheThirtyFramesSkipDrawNothing) {
    DX3DM::TextureSlots[5] = Solid(2, 2, kWhite);
    std::vector<DX3DM::DrawCall> calls;
    DX3DM::SetDrawRecorder(&calls);
    for (int slot : {-1, 201, 1000, 4}) {  // out of range, and an empty slot
        EXPECT_NO_THROW(DX3DM::DrawTexture(slot, 0, 0, kWhite));
        EXPECT_NO_THROW(DX3DM::DrawTextureEx(slot, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, kWhite));
    }
    EXPECT_TRUE(calls.empty());
    // In this mode phase 0 is the skipped frame and phase 1 the drawn one.
    ConfigFile::Fps30Mode = true;
    FormVM::Fps30Phase = 0;
    DX3DM::DrawTexture(5, 0, 0, kWhite);
    Window::DrawCursor(0, 0);
    EXPECT_TRUE(calls.empty());
    FormVM::Fps30Phase = 1;
    DX3DM::DrawTexture(5, 0, 0, kWhite);
    EXPECT_EQ(calls.size(), 1u);
    // With the mode off, phase 0 no longer holds drawing back.
    ConfigFile::Fps30Mode = false;
    FormVM::Fps30Phase = 0;
    // 2.5 goes to 2 and 3.5 to 4, the even neighbour each time; rounding halves up would give 3
    // and 4.
    DX3DM::DrawTexture(5, 2.5, 3.5, kWhite);  // positions round half to even
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].x, 2);
    EXPECT_EQ(calls[1].y, 4);
}

// Frames are 32 pixels wide, so frame 3 spans 96 to 128. The left and right cursors use about a
// quarter turn, 1.57 radians, with the centre at 16, half a frame, so they turn in place.
TEST_F(Draw, CursorFramesAndTurns) {
    DX3DM::TextureSlots[18] = Solid(512, 32, kWhite);
    std::vector<DX3DM::DrawCall> calls;
    DX3DM::SetDrawRecorder(&calls);
    FormVM::CursorFrame = 3;
    Window::DrawCursor(10, 20);
    Window::DrawCursorLeft(10, 20);
    Window::DrawCursorRight(10, 20);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].src.Left, 96);
    EXPECT_EQ(calls[0].src.Right, 128);
    EXPECT_FLOAT_EQ(calls[0].rotation, 0);
    EXPECT_FLOAT_EQ(calls[1].rotation, -1.57f);
    EXPECT_FLOAT_EQ(calls[1].centreX, 16);
    EXPECT_FLOAT_EQ(calls[2].rotation, 1.57f);
}

// The first part checks clipping for formats 0, 1 and 2, the second shows that these align left,
// centre and right.
TEST_F(Draw, TextStaysInsideItsRectangle) {
    ASSERT_TRUE(DX3DM::TextFont) << "no Japanese font installed";
    struct Case {
        int format;
    } cases[] = {{0}, {1}, {2}};
    for (const Case& c : cases) {
        DX3DM::Clear(0);
        DX3DM::TextRect = {100, 100, 180, 112};  // narrower and lower than the text
        DX3DM::DrawText(DX3DM::TextFont.get(), kWhite, "処理中(001):試験の文字列です", DX3DM::TextRect, c.format);
        auto bb = gfx::ReadBackBuffer();
        int inside = 0, outside = 0, minX = 9999, maxX = -1;
        for (int y = 0; y < gfx::kScreenHeight; ++y)
            for (int x = 0; x < gfx::kScreenWidth; ++x) {
                // Anything not black counts as text; the opacity byte is masked off first.
                if ((bb[y * gfx::kScreenWidth + x] & 0xFFFFFF) == 0) continue;
                bool in = x >= 100 && x < 180 && y >= 100 && y < 112;
                (in ? inside : outside)++;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        // Without a minimum inside, drawing no text at all would also pass the check that nothing
        // lies outside.
        EXPECT_GT(inside, 30) << c.format;
        EXPECT_EQ(outside, 0) << c.format;
    }
    // alignment of a short text in a wide rectangle
    auto span = [&](int format) {
        // Finds the first and last lit column of the text. If nothing is drawn the result stays
        // {9999, -1}, which fails the checks on the left and right spans.
        DX3DM::Clear(0);
        gfx::Rect r{0, 200, 640, 240};
        DX3DM::DrawText(DX3DM::TextFont.get(), kWhite, "神殿", r, format);
        auto bb = gfx::ReadBackBuffer();
        int lo = 9999, hi = -1;
        for (int y = 200; y < 240; ++y)
            for (int x = 0; x < 640; ++x)
                if (bb[y * 640 + x] & 0xFFFFFF) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return std::pair<int, int>{lo, hi};
    };
    // The limits leave a few pixels for the blank margins of the glyphs.
    auto left = span(0), centre = span(1), right = span(2);
    EXPECT_LT(left.first, 5);
    EXPECT_NEAR((centre.first + centre.second) / 2, 320, 6);
    EXPECT_GT(right.second, 632);
}

// A carriage return (the message windows' line break), a line feed and the
// pair of both each start one new line.
TEST_F(Draw, TextLineBreaks) {
    ASSERT_TRUE(DX3DM::TextFont) << "no Japanese font installed";
    auto drawn = [](const std::string& text) {
        DX3DM::Clear(0);
        gfx::Rect r{10, 10, 300, 200};
        DX3DM::DrawText(DX3DM::TextFont.get(), kWhite, text, r, 0);
        return gfx::ReadBackBuffer();
    };
    const auto lf = drawn("神殿\n森");
    const auto oneLine = drawn("神殿森");
    // Makes the next check meaningful: if breaks were simply ignored, all the variants would look
    // alike.
    EXPECT_NE(lf, oneLine);
    for (const char* text : {"神殿\r森", "神殿\r\n森"}) EXPECT_EQ(drawn(text), lf) << text;
    EXPECT_NE(drawn("神殿\r\r森"), lf) << "two breaks, two lines";
}

// Injected keys take effect only when DoEvents runs, for a release as much as for a press. Pressed
// reads as -1 and not pressed as 0. Index 256 is still accepted, while 257 and -1 throw.
TEST(Keys, KeyDownReadsTheStateOfTheLastMessageProcessing) {
    // Starts without keys that earlier code may have left injected.
    sys::ClearInjectedKeys();
    EXPECT_EQ(DX3DM::KeyDown(sys::VK_SPACE), 0);
    sys::InjectKey(sys::VK_SPACE, true);
    EXPECT_EQ(DX3DM::KeyDown(sys::VK_SPACE), 0);  // not before messages are processed
    sys::DoEvents();
    EXPECT_EQ(DX3DM::KeyDown(sys::VK_SPACE), -1);
    EXPECT_EQ(DX3DM::KeyDown(256), 0);
    EXPECT_THROW(DX3DM::KeyDown(257), vb::RuntimeError);
    EXPECT_THROW(DX3DM::KeyDown(-1), vb::RuntimeError);
    sys::InjectKey(sys::VK_SPACE, false);
    sys::DoEvents();
    EXPECT_EQ(DX3DM::KeyDown(sys::VK_SPACE), 0);
    // A lower-case letter gives the code of its capital, and an unknown name gives -1.
    EXPECT_EQ(sys::VirtualKeyFromName("z"), 'Z');
    EXPECT_EQ(sys::VirtualKeyFromName("Enter"), sys::VK_RETURN);
    EXPECT_EQ(sys::VirtualKeyFromName("Escape"), sys::VK_ESCAPE);
    EXPECT_EQ(sys::VirtualKeyFromName("nothing"), -1);
}

}  // namespace
