// A scene on the placeholder game folder, shot headless through the main
// loop: the window's frame, the speaker's face and the scrolling pattern are
// on screen, and the text region holds what has been typed so far.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShotFixture.h"

#include "events/KAIWA.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "scenario/home/dataMAP1.h"
#include "shell/FormVM.h"
#include "support/Headless.h"
#include "support/Process.h"

namespace {

class TalkShot : public talktest::ShotTest {};

constexpr int kX = 70, kY = 320;  // the window's corner
// The text region of a window with its face at the left.
constexpr DX3DM::RECT kText{kX + 140, kY + 5, kX + 500, kY + 100};

uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[static_cast<size_t>(y) * 640 + x]; }
int Red(uint32_t p) { return (p >> 16) & 255; }
int Blue(uint32_t p) { return p & 255; }

// The white pixels of the text region: the typed text's own, for no picture
// of the window is pure white.
std::vector<bool> WhiteText(const std::vector<uint32_t>& px) {
    std::vector<bool> mask;
    for (int y = kText.Top - 1; y < kText.Bottom; ++y)
        for (int x = kText.Left - 1; x < kText.Right; ++x) mask.push_back((At(px, x, y) & 0xFFFFFFu) == 0xFFFFFFu);
    return mask;
}

// A text drawn alone on black as the window draws it: its shadow, then the
// text one pixel up and to the left.
std::vector<uint32_t> DrawnAlone(const std::string& text) {
    DX3DM::BeginScene();
    DX3DM::Clear(0);
    DX3DM::RECT r = kText;
    DX3DM::DrawText(DX3DM::TextFont.get(), 0xFF000000u, text, r, 0);
    r.Left -= 1;
    r.Top -= 1;
    DX3DM::DrawText(DX3DM::TextFont.get(), 0xFFFFFFFFu, text, r, 0);
    DX3DM::EndScene();
    return gfx::ReadBackBuffer();
}

TEST_F(TalkShot, TheWindowShowsItsFaceAndTheTextTypedSoFar) {
    const std::string text = "PE　ようこそ、旅の人。ここは安らぎの森です。";
    dataMAP1::SetEventCommand(1, 1, 1, "damF1", kX, kY, text);
    dataMAP1::SetEventCommand(2, 0, 0, "", 0, 0, "");
    modMAP::RoomX = 1;
    modMAP::RoomY = 1;
    modMAP::StartMapEvent();
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    FormVM::Run.shots = {{40, false, dir.Path() / "40.png"}, {41, false, dir.Path() / "41.png"}};
    for (int pass = 1; pass <= 41; ++pass) {
        FormVM::RendPass();
        // a character every 4 frames; the line break's follower on the next
        if (pass == 40) {
            ASSERT_EQ(KAIWA::TalkWindows[1].Shown, "\r　ようこそ、旅の");
        }
    }
    const std::vector<uint32_t> shot = Shot("40.png"), next = Shot("41.png");
    ASSERT_EQ(shot.size(), 640u * 480u);
    ASSERT_EQ(next.size(), 640u * 480u);

    // the face's skin in the middle of its first cell
    const uint32_t skin = At(shot, kX + 64, kY + 68);
    EXPECT_EQ(skin & 0xFFFFFFu, 0xE6C8AAu) << std::hex << skin;
    // the frame's dark blue below the text, left of the cursor
    const uint32_t body = At(shot, kX + 200, kY + 120);
    EXPECT_GT(Blue(body), Red(body) + 20) << std::hex << body;
    EXPECT_GT(Blue(body), 40) << std::hex << body;
    // the pattern scrolls: a strip of the window's body changes from one
    // frame to the next
    int changed = 0;
    for (int x = kX + 300; x < kX + 500; ++x)
        if (At(shot, x, kY + 110) != At(next, x, kY + 110)) ++changed;
    EXPECT_GT(changed, 100);

    const std::vector<bool> typed = WhiteText(shot);
    const auto prefix = WhiteText(DrawnAlone("\r　ようこそ、旅の"));
    const auto whole = WhiteText(DrawnAlone("\r　ようこそ、旅の人。ここは安らぎの森です。"));
    EXPECT_GT(std::count(typed.begin(), typed.end(), true), 50);
    EXPECT_TRUE(typed == prefix) << "the text typed so far";
    EXPECT_FALSE(typed == whole);
}

}  // namespace
