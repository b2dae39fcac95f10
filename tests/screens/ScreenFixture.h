// The screens run through main-loop passes: a scratch game folder with the
// home forest built by a test module (so a new game reaches the field), the
// screens' pictures in their slots, centred pad axes, injectable keys, a
// recording sound device, the recorded draws and particle starts. The
// settings are put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "gamedata/SaveFixture.h"
#include "platform/DX3DM.h"
#include "platform/Particle.h"
#include "support/RecordingMixer.h"

namespace screentest {

// Every setting of the settings file, to put them back.
struct Settings {
    int32_t bgm, se, voice;
    bool fps30;
    int16_t effects, padZ, padX, padGuard, padJump, padMenu, windowed, difficulty;
    bool simpleLight;
    int16_t windowScale;
    static Settings Now();
    void Restore() const;
};

class ScreenTest : public savetest::SaveTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs main-loop passes; the draws and particle starts kept are those of
    // the last one.
    void Passes(int n);
    static void Press(int vk);
    static void Release(int vk);
    // A key held for one pass and let go for the next.
    void Tap(int vk);
    // The sound files played since the last call ("def/comm1.vrw"), and the
    // cache group (buffer / 10) each played from.
    std::vector<std::string> Sounds();
    std::vector<int> SoundGroups() const { return groups; }
    // The draws of one texture slot in the last pass.
    std::vector<const DX3DM::DrawCall*> Draws(int slot) const;
    std::vector<const DX3DM::DrawCall*> Texts(const std::string& text) const;
    static void Texture(int slot, int w, int h, uint32_t argb);

    testsupport::RecordingMixer mix;
    std::vector<DX3DM::DrawCall> calls;
    std::vector<Particle::StartedEffect> effects;

private:
    Settings settings_{};
    std::map<std::string, std::string> loaded_;  // sound handle -> file
    std::vector<int> groups;
};

}  // namespace screentest
