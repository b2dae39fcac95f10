// A scene on an empty room: the window pictures in their slots, a scratch
// game folder for faces, centred pad axes, injectable keys and the recorded
// draw calls. Scenes are written as rows of commands from index 1.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "events/KAIWA.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"
#include "scenario/home/dataMAP1.h"
#include "shell/FormVM.h"
#include "support/Headless.h"

namespace talktest {

struct Cmd {
    Cmd(int16_t k, int16_t p = 0, std::string n = "", int16_t x = 0, int16_t y = 0, std::string t = "")
        : kind(k), param(p), name(std::move(n)), a(x), b(y), text(std::move(t)) {}
    int16_t kind;
    int16_t param;
    std::string name;
    int16_t a;
    int16_t b;
    std::string text;
};

// A window command at the usual place near the bottom, face at the left.
inline Cmd Say(int16_t window, const std::string& text, const std::string& face = "") {
    return {window, 1, face, 70, 320, text};
}

class TalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        FormVM::ResetForTests();
        ConfigFile::Fps30Mode = false;
        FormVM::JoyState = FormVM::DIJOYSTATE{};
        FormVM::JoyState.x = 5000;
        FormVM::JoyState.y = 5000;
        sys::ClearInjectedKeys();
        sys::DoEvents();
        angouVOX::ImageRoot = "\\templ\\";
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
        for (int slot : {6, 7, 8, 18}) Picture(slot, 256, 128);
        DX3DM::SetDrawRecorder(&calls);
    }
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        for (int slot : {6, 7, 8, 18}) DX3DM::TextureSlots[static_cast<size_t>(slot)].reset();
        for (int slot = 41; slot <= 50; ++slot) DX3DM::TextureSlots[static_cast<size_t>(slot)].reset();
        sys::ClearInjectedKeys();
        sys::DoEvents();
        FormVM::ResetForTests();
        hensu::ResetGameState();
    }

    static void Picture(int slot, int w, int h) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF8090A0u);
        DX3DM::TextureSlots[static_cast<size_t>(slot)] =
            gfx::CreateTexture(w, h, px.data(), "slot" + std::to_string(slot));
    }
    // Writes a face picture "\templ\ch\<key>.vnn" into the game folder.
    void Face(const std::string& key, uint32_t argb = 0xFFC08060u) {
        std::filesystem::path p = folder.Path() / "templ" / "ch" / (key + ".vnn");
        std::filesystem::create_directories(p.parent_path());
        ASSERT_TRUE(testsupport::WriteSolidPng(p, 256, 256, argb));
    }

    // Writes the rows from index 1 on; the caller ends the scene with a row
    // of kind 0 where it wants one.
    static void Scene(const std::vector<Cmd>& rows) {
        int16_t i = 1;
        for (const Cmd& c : rows) dataMAP1::SetEventCommand(i++, c.kind, c.param, c.name, c.a, c.b, c.text);
    }

    static void Hold(int vk) {
        sys::InjectKey(vk, true);
        sys::DoEvents();
    }
    static void Release(int vk) {
        sys::InjectKey(vk, false);
        sys::DoEvents();
    }
    // One message-window frame with the keys as they are held now.
    void Frame() {
        calls.clear();
        sys::DoEvents();
        KAIWA::TalkWindowFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the current text is complete; the number of frames run.
    int TypeToEnd(int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            Frame();
            if (hensu::ConfirmLatch == 1) return n;
        }
        return -1;
    }
    // A key pressed and released on two frames.
    void Tap(int vk) {
        Hold(vk);
        Frame();
        Release(vk);
        Frame();
    }

    // Draws of one texture slot since the last frame began.
    int Draws(int slot) const {
        int n = 0;
        for (const DX3DM::DrawCall& c : calls)
            if (c.kind == DX3DM::DrawCall::Sprite && c.slot == slot) ++n;
        return n;
    }
    bool TextDrawn(const std::string& text) const {
        for (const DX3DM::DrawCall& c : calls)
            if (c.kind == DX3DM::DrawCall::Text && c.text == text) return true;
        return false;
    }

    testsupport::ScratchFolder folder;
    std::vector<DX3DM::DrawCall> calls;
};

}  // namespace talktest
