// What the temples' run tests share: the home forest's run fixture (the real
// main loop, headless, on the placeholder game folder, with injected keys
// and fixed random numbers) with the fixture's pictures loaded, stderr taken
// and a new game started; at the end none of the temple's pictures, music
// and motions is among what stderr reports missing, and any map module the
// test replaced is put back.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "scenario/home/HomeForestRunFixture.h"

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "shell/FormVM.h"
#include "support/Process.h"

namespace templetest {

class RunTest : public hometest::ForestRunTest {
protected:
    // The names the fixture must have for this temple.
    explicit RunTest(std::initializer_list<const char*> required) : required_(required) {}
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        testing::internal::CaptureStderr();
        StartNewGame();
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* missing : required_)
            EXPECT_EQ(err.find(missing), std::string::npos) << "the fixture has it: " << err;
        modMAP::ClearMapModuleReplacements();
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    // Into room (x, y) of the current map, the leader at (x0, y0); the
    // entry's fade is the test's.
    static void EnterAt(int16_t x, int16_t y, float x0, float y0) {
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        ActorSlots::ActorX[1] = x0;
        ActorSlots::ActorY[1] = y0;
        modMAP::EnterRoom();
    }
    // Whether a scene starts talking within the passes.
    static bool SceneStarts(int passes = 200) {
        for (int p = 0; p < passes && hensu::TalkMode != 1; ++p) FormVM::RendPass();
        return hensu::TalkMode == 1;
    }

private:
    std::vector<const char*> required_;
};

}  // namespace templetest
