// The menus' pages recorded call by call: plain pictures in the texture
// slots the pages draw from, fresh page textures, the characters and the
// item table at their start, tia leading, and the draws of each target as
// lines of text ("slot (l,t)-(r,b) @(x,y) #colour", "'text' (l,t)-(r,b)
// #colour f<format>", "fill (l,t)-(r,b) #colour") so that a page reads as a
// table.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "combat/ActorSlots.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"
#include "support/Headless.h"

namespace menutest {

inline constexpr uint32_t kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u, kPale = 0xFFFFFF66u;

inline std::string Hex(uint32_t c) {
    char b[12];
    std::snprintf(b, sizeof b, "#%08X", c);
    return b;
}
inline std::string Box(int32_t l, int32_t t, int32_t r, int32_t b) {
    return "(" + std::to_string(l) + "," + std::to_string(t) + ")-(" + std::to_string(r) + "," + std::to_string(b) +
           ")";
}
inline std::string At(double x, double y) {
    char b[48];
    std::snprintf(b, sizeof b, "@(%g,%g)", x, y);
    return b;
}

// A cell of a slot, a whole texture, a text, as the recorder lines read.
inline std::string Cell(int slot, int32_t l, int32_t t, int32_t r, int32_t b, double x, double y,
                        uint32_t colour = kWhite) {
    return std::to_string(slot) + " " + Box(l, t, r, b) + " " + At(x, y) + " " + Hex(colour);
}
inline std::string Whole(const std::string& what, double x, double y, uint32_t colour = kWhite) {
    return what + " " + At(x, y) + " " + Hex(colour);
}
inline std::string Text(const std::string& text, int32_t l, int32_t t, int32_t r, int32_t b, uint32_t colour,
                        int format = 0) {
    return "'" + text + "' " + Box(l, t, r, b) + " " + Hex(colour) + " f" + std::to_string(format);
}
// A rectangle cleared to a colour.
inline std::string Fill(int32_t l, int32_t t, int32_t r, int32_t b, uint32_t colour) {
    return "fill " + Box(l, t, r, b) + " " + Hex(colour);
}
// A text with its shadow, as the pages draw every text.
inline std::vector<std::string> Shadowed(const std::string& text, int32_t l, int32_t t, int32_t r, int32_t b,
                                         int format = 0) {
    return {Text(text, l + 2, t + 1, r, b, kBlack, format), Text(text, l, t, r, b, kWhite, format)};
}
// A 16 x 16 icon cell of slot 64 with its shadow.
inline std::vector<std::string> Icon(int32_t ix, int32_t iy, int32_t x, int32_t y) {
    return {Cell(64, ix, iy, ix + 16, iy + 16, x + 2, y + 1, kBlack), Cell(64, ix, iy, ix + 16, iy + 16, x, y)};
}
inline std::string Badge(int kind, int32_t x, int32_t y) {
    return Cell(64, (kind - 1) * 16, 16, kind * 16, 32, x, y);
}
// The digits of a number drawn with the icon sheet's cells (8-pixel pitch).
inline std::vector<std::string> Digits(const std::string& digits, int32_t x, int32_t y, int places,
                                       uint32_t colour = kWhite) {
    std::vector<std::string> v;
    const int n = static_cast<int>(digits.size());
    for (int i = 1; i <= n; ++i) {
        const int d = digits[static_cast<size_t>(i - 1)] - '0';
        v.push_back(Cell(64, 10 * d, 0, 10 * d + 10, 16, x + 8 * (places - n) + 8 * i, y, colour));
    }
    return v;
}
// Joins pieces into one expected page.
template <class... Parts>
std::vector<std::string> Lines(const Parts&... parts) {
    std::vector<std::string> v;
    auto add = [&v](const auto& p) {
        if constexpr (std::is_convertible_v<decltype(p), std::string>) v.push_back(p);
        else v.insert(v.end(), p.begin(), p.end());
    };
    (add(parts), ...);
    return v;
}

class MenuTest : public ::testing::Test {
protected:
    static constexpr int kSlots[] = {16, 18, 60, 61, 62, 63, 64, 98};

    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        ConfigFile::Fps30Mode = false;
        FormVM::Fps30Phase = 0;
        FormVM::JoyState = FormVM::DIJOYSTATE{};
        FormVM::JoyState.x = FormVM::JoyState.y = 5000;
        std::vector<uint32_t> px(256 * 256, 0xFFFFFFFFu);
        for (int slot : kSlots)
            DX3DM::TextureSlots[slot] = gfx::CreateTexture(256, 256, px.data(), "slot" + std::to_string(slot));
        saved[0] = DX3DM::PageTextureA;
        saved[1] = DX3DM::PageTextureB;
        saved[2] = DX3DM::PageTextureC;
        DX3DM::PageTextureA = gfx::CreateRenderTarget(256, 256, "PageTextureA");
        DX3DM::PageTextureB = gfx::CreateRenderTarget(256, 256, "PageTextureB");
        DX3DM::PageTextureC = gfx::CreateRenderTarget(256, 128, "PageTextureC");
        FILESYSTEM::InitCharacters();
        DATAWEPITEM::InitWeaponTable();
        hensu::LeaderIndex = 1;
        ActorSlots::ActorTable[1].Key = "tia";
        DX3DM::SetDrawRecorder(&calls);
    }
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        for (int slot : kSlots) DX3DM::TextureSlots[slot].reset();
        for (int slot : {41, 110}) DX3DM::TextureSlots[slot].reset();
        DX3DM::PageTextureA = saved[0];
        DX3DM::PageTextureB = saved[1];
        DX3DM::PageTextureC = saved[2];
        sys::ClearInjectedKeys();
        sys::DoEvents();
        ConfigFile::Fps30Mode = false;
        hensu::ResetGameState();
    }

    // The draws made into a target ("" the back buffer) since the last
    // Take of it, as lines; they are taken out of the recording.
    std::vector<std::string> Take(const std::string& target) {
        std::vector<std::string> v;
        std::vector<DX3DM::DrawCall> others;
        for (DX3DM::DrawCall& c : calls) {
            if (c.target != target) {
                others.push_back(std::move(c));
                continue;
            }
            if (c.kind == DX3DM::DrawCall::Fill) {
                v.push_back(Fill(c.rect.Left, c.rect.Top, c.rect.Right, c.rect.Bottom, c.color));
                continue;
            }
            if (c.kind == DX3DM::DrawCall::Text) {
                v.push_back(Text(c.text, c.rect.Left, c.rect.Top, c.rect.Right, c.rect.Bottom, c.color, c.format));
                continue;
            }
            const std::string what = c.slot >= 0 ? std::to_string(c.slot) : c.texture;
            std::string line = c.hasSrc ? what + " " + Box(c.src.Left, c.src.Top, c.src.Right, c.src.Bottom) + " " +
                                              At(c.x, c.y) + " " + Hex(c.color)
                                        : Whole(what, c.x, c.y, c.color);
            if (c.rotation != 0) {
                char b[64];
                std::snprintf(b, sizeof b, " turned %.2f about (%g,%g)", c.rotation, c.centreX, c.centreY);
                line += b;
            }
            v.push_back(line);
        }
        calls = std::move(others);
        return v;
    }
    std::vector<std::string> PageA() { return Take("PageTextureA"); }
    std::vector<std::string> PageB() { return Take("PageTextureB"); }
    std::vector<std::string> PageC() { return Take("PageTextureC"); }

    static void Hold(int vk) { testsupport::HoldKey(vk); }
    static void Release(int vk) { testsupport::ReleaseKey(vk); }

    testsupport::ScratchFolder folder;
    std::vector<DX3DM::DrawCall> calls;
    DX3DM::TexturePtr saved[3];
};

}  // namespace menutest
