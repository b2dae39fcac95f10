// The menus' pages recorded call by call: plain pictures in the texture
// slots the pages draw from, fresh page textures, the characters and the
// item table at their start, tia leading, and the draws of each target as
// lines of text ("slot (l,t)-(r,b) @(x,y) #colour", "'text' (l,t)-(r,b)
// #colour f<format>", "fill (l,t)-(r,b) #colour") so that a page reads as a
// table.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Gfx.h"
#include "platform/Particle.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"
#include "support/Headless.h"
#include "support/RecordingMixer.h"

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
// An item cell of the page tests: name, icon, element, and the bonuses to
// MGC, STR, DEX, DEF and the gauge.
inline void SetItem(int cls, int n, const std::string& name, int16_t ix, int16_t iy, int16_t kind,
                    std::array<int16_t, 5> bonus) {
    Records::WeaponRecord& w = DATAWEPITEM::WeaponTable[cls][n];
    w.Name = name;
    w.IconX = ix;
    w.IconY = iy;
    w.Kind = kind;
    w.MagicBonus = bonus[0];
    w.StrengthBonus = bonus[1];
    w.DexterityBonus = bonus[2];
    w.DefenceBonus = bonus[3];
    w.GaugeBonus = bonus[4];
}
// A page test's companion record, or what a leader's shares with it:
// level, experience, STR, MGC and DEX, the weapon's class and number.
template <class Record>
void SetRecordNumbers(Record& r, int16_t level, int32_t exp, std::array<int16_t, 3> stats,
                      std::array<int16_t, 2> weapon) {
    r.Level = level;
    r.Exp = exp;
    r.Strength = stats[0];
    r.Magic = stats[1];
    r.Dexterity = stats[2];
    r.WeaponClass = weapon[0];
    r.WeaponNumber = weapon[1];
}
// A page test's leader record: level, experience, STR, MGC, DEX, DEF and
// the gauge, the weapon's class and number, the armour's.
inline void SetCastRecord(Records::CastRecord& c, int16_t level, int32_t exp, std::array<int16_t, 5> stats,
                          std::array<int16_t, 4> equipment) {
    SetRecordNumbers(c, level, exp, {stats[0], stats[1], stats[2]}, {equipment[0], equipment[1]});
    c.Defence = stats[3];
    c.GaugeMax = stats[4];
    c.ArmourClass = equipment[2];
    c.ArmourNumber = equipment[3];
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

// A recording sound device: the sounds played since the last Take, as
// "group name" (the cache group each played from, the sound's name).
class MenuSounds {
public:
    std::vector<std::string> Take() {
        std::vector<std::string> played;
        for (const std::string& c : mixer_.Take()) {
            const size_t arrow = c.find(" -> ");
            if (c.rfind("load ", 0) == 0) names_[std::stoi(c.substr(arrow + 4))] = c.substr(9, c.find(".vrw") - 9);
            if (c.rfind("play ", 0) != 0) continue;
            const int h = std::stoi(c.substr(5));
            for (int n = 1; n <= 160; ++n)
                if (DX3DM::SoundBuffers[n] == h) played.push_back(std::to_string((n - 1) / 10) + " " + names_[h]);
        }
        return played;
    }

private:
    testsupport::RecordingMixer mixer_;
    std::map<int, std::string> names_;
};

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
            if (c.scaleX != 1 || c.scaleY != 1) {
                char b[48];
                std::snprintf(b, sizeof b, " scaled %gx%g", c.scaleX, c.scaleY);
                line += b;
            }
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

// The menus' input: the menus' sounds recorded (the files written into the
// game folder), the particle starts recorded, and a current room (1, 1) of
// a 3 x 3 map, visited, with the field running.
class MenuInputTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        DX3DM::ReleaseSound();
        for (const char* s : {"item", "kira1", "kira2", "comm1", "can1", "beep1", "warp1"})
            folder.Write(std::string("def/") + s + ".vrw", "RIFF");
        modMAP::RoomX = modMAP::RoomY = 1;
        modMAP::MapMaxX = modMAP::MapMaxY = 3;
        modMAP::CurrentRoom().Visited = 1;
        FormVM::GameMode = 1;
        Particle::SetStartRecorder(&effects);
    }
    void TearDown() override {
        Particle::SetStartRecorder(nullptr);
        DX3DM::ReleaseSound();
        MenuTest::TearDown();
    }
    // The sounds played since the last call: "group name".
    std::vector<std::string> Sounds() { return sounds.Take(); }
    static void Own(int cls, int n, int16_t count = 1) { DATAWEPITEM::WeaponTable[cls][n].Owned = count; }
    // The lines drawn to a page since the last Take of it.
    bool Composed(const std::string& target) { return !Take(target).empty(); }

    MenuSounds sounds;
    std::vector<Particle::StartedEffect> effects;
};

}  // namespace menutest
