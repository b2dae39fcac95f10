// The main loop run headless on the placeholder game folder, and its shots
// read back and compared: a shot's pixels (RGB, the alpha dropped), one
// pixel, and the pixels that differ between two shots within a box, with
// the box around them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "actors/LeaderFixture.h"
#include "gamedata/DATAWEPITEM.h"
#include "platform/DX3DM.h"
#include "shell/FormVM.h"
#include "support/Process.h"

namespace shottest {

inline std::vector<uint32_t> ReadShot(const std::filesystem::path& file) {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    EXPECT_TRUE(testsupport::ReadPng(file, w, h, px)) << file;
    EXPECT_EQ(w * h, 640 * 480);
    px.resize(640 * 480);
    for (uint32_t& p : px) p &= 0xFFFFFFu;
    return px;
}

inline uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[static_cast<size_t>(y) * 640 + x]; }

struct Box {
    int count = 0, left = 640, top = 480, right = -1, bottom = -1;
    bool Within(int l, int t, int r, int b) const { return left >= l && top >= t && right <= r && bottom <= b; }
    friend std::ostream& operator<<(std::ostream& o, const Box& b) {
        return o << b.count << " pixels in (" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
    }
};

// The pixels of (l, t)-(r, b), both ends included, that differ.
inline Box Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int l = 0, int t = 0, int r = 639,
                   int bottom = 479) {
    Box box;
    for (int y = t; y <= bottom; ++y)
        for (int x = l; x <= r; ++x)
            if (At(a, x, y) != At(b, x, y)) {
                ++box.count;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// The leader of LeaderTest in the placeholder folder, its pictures ready as
// the start-up leaves them, the item table at its start. The shots of pass
// n are written to "n.png" in the folder.
class PlaceholderRun : public leadertest::LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        DX3DM::SetDrawRecorder(nullptr);
        ASSERT_TRUE(testsupport::MakeFixture(folder.Path()));
        FormVM::ResetForTests();
        testsupport::LoadFixturePictures();
        DATAWEPITEM::InitWeaponTable();
    }
    void TearDown() override {
        testsupport::ReleaseFixturePictures();
        FormVM::ResetForTests();
        LeaderTest::TearDown();
    }
    // The leader's sheet one opaque colour (RGB), and the field running
    // unpaced.
    static void ReadyField(uint32_t sheetColour) {
        std::vector<uint32_t> sheet(1024 * 1024, 0xFF000000u | sheetColour);
        DX3DM::TextureSlots[10] = gfx::CreateTexture(1024, 1024, sheet.data(), "sheet");
        FormVM::GameMode = 1;
        FormVM::Run.noPace = true;
    }
    void ShootAt(std::initializer_list<int> passes) {
        for (int pass : passes)
            FormVM::Run.shots.push_back({pass, false, folder.Path() / (std::to_string(pass) + ".png")});
    }
    std::vector<uint32_t> Shot(int pass) const { return ReadShot(folder.Path() / (std::to_string(pass) + ".png")); }
};

}  // namespace shottest
