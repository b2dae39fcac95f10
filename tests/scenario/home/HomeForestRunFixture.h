// The home forest through the real main loop, headless, on the placeholder
// game folder: fixed random numbers, centred pad axes, the normal
// difficulty, the room pictures' targets, and keys held through passes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"
#include "support/Headless.h"
#include "support/Process.h"
#include "support/RecordingMixer.h"

namespace hometest {

class ForestRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        ASSERT_TRUE(testsupport::MakeFixture(folder.Path()));
        hensu::ResetGameState();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        FormVM::JoyState = FormVM::DIJOYSTATE{};
        FormVM::JoyState.x = FormVM::JoyState.y = 5000;
        ConfigFile::Fps30Mode = false;
        savedDifficulty = ConfigFile::Difficulty;
        ConfigFile::Difficulty = 1;
        vb::SetRndHook([] { return 0.25f; });
        for (auto& t : DX3DM::LayerTextures) t.reset();
        for (std::string& name : modMAP::LayerNames) name.clear();
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        DATAWEPITEM::InitWeaponTable();
    }
    void TearDown() override {
        sys::ClearInjectedKeys();
        sys::DoEvents();
        vb::SetRndHook({});
        ConfigFile::Difficulty = savedDifficulty;
        FormVM::ResetForTests();
        DX3DM::BackdropTarget.reset();
        DX3DM::ForegroundTarget.reset();
        for (auto& t : DX3DM::LayerTextures) t.reset();
        hensu::ResetGameState();
    }

    static void Passes(int n) {
        for (int i = 0; i < n; ++i) FormVM::RendPass();
    }
    // Holds a key through main-loop passes until the test holds, then lets
    // it go for `after` passes; false when it never held.
    template <typename Until>
    static bool HoldUntil(int vk, Until until, int passes = 300, int after = 1) {
        sys::InjectKey(vk, true);
        bool done = false;
        for (int i = 0; i < passes && !done; ++i) {
            FormVM::RendPass();
            done = until();
        }
        sys::InjectKey(vk, false);
        Passes(after);
        return done;
    }

    testsupport::ScratchFolder folder;
    testsupport::RecordingMixer mixer;
    int16_t savedDifficulty = 0;
};

}  // namespace hometest
