// The field drawn through the real main loop, headless: a leader's fixture
// with the room's composing targets, field mode, no pacing, and the back
// buffer read after some passes.
#pragma once

#include <vector>

#include "LeaderFixture.h"
#include "shell/FormVM.h"

namespace leadertest {

class FieldRunTest : public LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        savedBackdrop = DX3DM::BackdropTarget;
        savedForeground = DX3DM::ForegroundTarget;
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
    }
    void TearDown() override {
        FormVM::ResetForTests();
        DX3DM::BackdropTarget = savedBackdrop;
        DX3DM::ForegroundTarget = savedForeground;
        LeaderTest::TearDown();
    }
    // The back buffer after n passes of the main loop.
    std::vector<uint32_t> Passes(int n) {
        for (int i = 0; i < n; ++i) FormVM::RendPass();
        return gfx::ReadBackBuffer();
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) {
        return px[static_cast<size_t>(y) * gfx::kScreenWidth + x] & 0xFFFFFFu;
    }

    DX3DM::TexturePtr savedBackdrop, savedForeground;
};

}  // namespace leadertest
