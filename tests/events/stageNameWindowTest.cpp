// The page window through main-loop passes: the pages' colour over their
// timer, the keys that cut a page short, and the field resuming in the frame
// the window closes with the party where the way back puts it.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "events/dataKAISOU.h"
#include "events/stageNameWindow.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/FrameGlobals.h"
#include "platform/Sys.h"
#include "screens/ScreenFixture.h"
#include "shell/FormVM.h"
#include "support/Headless.h"

namespace {

using namespace screentest;
using stageNameWindow::PageNumber;
using stageNameWindow::PageTimer;

class PageWindowTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (int page = 1; page <= 5; ++page)
            ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / ("templ/ic/stf" + std::to_string(page) + ".vpg"),
                                                   64, 48, 0xFF000000u + 0x101010u * static_cast<uint32_t>(page)));
        ConfigFile::PadButtonAttackZ = 0;
        ConfigFile::PadButtonAttackX = 1;
        ConfigFile::PadButtonJump = 3;
        ConfigFile::PadButtonMenu = 4;
    }
    // The file name of the page drawn in the last pass ("" none).
    std::string Page() const {
        const auto drawn = Draws(1);
        return drawn.empty() ? "" : std::filesystem::path(drawn[0]->texture).filename().string();
    }
    // Passes until the page's timer has reached a step.
    void RunTo(int16_t step) {
        for (int i = 0; i < 1000 && PageTimer < step; ++i) Passes(1);
        ASSERT_EQ(PageTimer, step);
    }
};

TEST_F(PageWindowTest, APageFadesInStaysAndFadesOut) {
    const struct {
        int16_t timer;
        uint32_t colour;
    } cases[] = {
        {0, 0xFF000000u},   {1, 0xFF111111u},   {7, 0xFF777777u},   {15, 0xFFFFFFFFu}, {16, 0xFFFFFFFFu},
        {75, 0xFFFFFFFFu},  {134, 0xFFFFFFFFu}, {135, 0xFFFFFFFFu}, {140, 0xFFAAAAAAu}, {149, 0xFF111111u},
        {150, 0xFF000000u},
    };
    for (const auto& c : cases) EXPECT_EQ(stageNameWindow::PageColour(c.timer), c.colour) << c.timer;

    // Drawn in that colour, one step every five frames.
    stageNameWindow::OpenStageWindow();
    EXPECT_EQ(FormVM::GameMode, 7);
    Passes(4);
    EXPECT_EQ(PageTimer, 0);
    Passes(1);
    EXPECT_EQ(PageTimer, 1);
    ASSERT_EQ(Draws(1).size(), 1u);
    EXPECT_EQ(Draws(1)[0]->color, 0xFF111111u);
    EXPECT_EQ(Page(), "stf1.vpg");
    // 75 frames in, 600 staying, 75 out.
    Passes(74);
    EXPECT_EQ(PageTimer, 15);
    Passes(600);
    EXPECT_EQ(PageTimer, 135);
    Passes(75);
    EXPECT_EQ(PageNumber, 2);
    EXPECT_EQ(PageTimer, 0);
    EXPECT_EQ(Page(), "stf2.vpg");
    EXPECT_EQ(Draws(1)[0]->color, 0xFF000000u);
}

TEST_F(PageWindowTest, KeysCutAPageShortOnlyWhileItStands) {
    const struct {
        const char* name;
        int key;       // 0: a pad button
        int16_t button;
        bool cuts;
    } cases[] = {
        {"Shift", sys::VK_SHIFT, 0, true},   {"Space", sys::VK_SPACE, 0, true}, {"Z", 'Z', 0, true},
        {"Enter", sys::VK_RETURN, 0, true},  {"Esc", sys::VK_ESCAPE, 0, true},  {"X", 'X', 0, false},
        {"pad attack Z", 0, 0, true},        {"pad jump", 0, 3, true},           {"pad menu", 0, 4, true},
        {"pad attack X", 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Held from before the window opened: the fade in runs its course.
        if (c.key) Press(c.key);
        else FormVM::JoyState.buttons[static_cast<size_t>(c.button)] = 128;
        Passes(1);
        stageNameWindow::OpenStageWindow();
        RunTo(16);
        Passes(1);
        EXPECT_EQ(PageTimer, c.cuts ? 135 : 16);
        // Once it fades out, holding on changes nothing.
        PageTimer = 140;
        Passes(5);
        EXPECT_EQ(PageTimer, 141);
        if (c.key) Release(c.key);
        else FormVM::JoyState.buttons[static_cast<size_t>(c.button)] = 0;
        Passes(1);
    }
}

TEST_F(PageWindowTest, AfterTheLastPageTheFieldResumesInTheSameFrame) {
    dataKAISOU::SavedLeader = 3;
    dataKAISOU::SavedCompanion = 2;
    hensu::LeaderIndex = 1;
    hensu::TalkMode = 1;
    KAIWA::EventPictureFade = 2;
    stageNameWindow::OpenStageWindow();
    std::vector<std::string> pages;
    while (FormVM::GameMode == 7 && pages.size() < 6000) {
        Passes(1);
        const std::string page = Page();
        if (!page.empty() && (pages.empty() || pages.back() != page)) pages.push_back(page);
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"stf1.vpg", "stf2.vpg", "stf3.vpg", "stf4.vpg", "stf5.vpg"}));
    // The frame it closed in draws no page and leaves field play running.
    EXPECT_TRUE(Draws(1).empty());
    EXPECT_EQ(PageNumber, 6);
    EXPECT_EQ(FormVM::PassCount, 5 * 750);
    EXPECT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(KAIWA::EventPictureFade, 0);
    EXPECT_EQ(modMAP::RoomX, 10);
    EXPECT_EQ(modMAP::RoomY, 6);
    EXPECT_EQ(ActorSlots::ActorX[1], 700);
    EXPECT_EQ(ActorSlots::ActorY[1], 300);
    EXPECT_EQ(hensu::LeaderIndex, 3);
    EXPECT_EQ(hensu::CompanionIndex, 2);
    EXPECT_EQ(hensu::StoryFlags[73], 1);
    EXPECT_EQ(modMAP::RoomEntryFrame, 1);  // the room was entered
    Passes(1);
    EXPECT_EQ(Draws(98).size(), 2u);  // the field frame's black bars
}

}  // namespace
