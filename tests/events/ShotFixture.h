// A scene shot headless through the main loop on the placeholder game
// folder: the pictures decrypted into the working folder, the common
// textures loaded, centred pad axes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/angouVOX.h"
#include "shell/FormVM.h"
#include "support/Headless.h"
#include "support/Process.h"

namespace talktest {

class ShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        ASSERT_TRUE(testsupport::MakeFixture(dir.Path()));
        hensu::ResetGameState();
        FormVM::ResetForTests();
        ConfigFile::Fps30Mode = false;
        FormVM::JoyState = FormVM::DIJOYSTATE{};
        FormVM::JoyState.x = FormVM::JoyState.y = 5000;
        testsupport::LoadFixturePictures();
    }
    void TearDown() override {
        testsupport::ReleaseFixturePictures();
        FormVM::ResetForTests();
        hensu::ResetGameState();
    }
    // The 640 x 480 shot saved under the folder by that name.
    std::vector<uint32_t> Shot(const std::string& name) {
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        EXPECT_TRUE(testsupport::ReadPng(dir.Path() / name, w, h, px)) << name;
        EXPECT_EQ(w, 640);
        return px;
    }
    testsupport::ScratchFolder dir;
};

}  // namespace talktest
