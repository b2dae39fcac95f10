// The story's end through the real main loop, in process, headless and
// seeded, on the placeholder game folder, going on from a game the test
// saved with the game's own writer (the demon temple's (10, 3) with its
// enemies spent, tia leading with the dog, ten keys, flags 69, 70 and 72 at
// 1, chapter 9, the recollections counted to 7): the title's Continue loads
// it; the leader walks right into (11, 3); the villain's talk plays on
// decide keys, then the lock and the boss music; the fight, its keys chosen
// from the state each frame, until the room is clear; the finale; the final
// stage, its waking-up and the five pages; play back in the temple.
#include <algorithm>
#include <cmath>
#include <string>

#include "scenario/demon/DemonTempleRunFixture.h"

#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "events/dataKAISOU.h"
#include "events/stageNameWindow.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"
#include "screens/Title.h"
#include "screens/gameOVER.h"
#include "screens/modmenuMAIN.h"
#include "shell/FormVM.h"
#include "support/Process.h"

namespace {

using namespace ActorSlots;

class DemonTempleEndingRun : public demontest::DemonRunTest {
protected:
    DemonTempleEndingRun()
        : DemonRunTest({"zwra", "kbra", "braF", "tiaF", "elsF", "zinucomB1", "tiacom", "tiaTOKU1", "stf", "se-non",
                        "boss"}) {}
    void SetUp() override {
        DemonRunTest::SetUp();
        vb::SetRndHook({});
        vb::RandomizeSeed(56);
    }

    // The game near the end, into slot 1 by the game's own save, and the
    // last-slot file.
    static void SaveNearTheEnd() {
        hensu::ResetGameState();
        FILESYSTEM::InitItems();
        FILESYSTEM::InitCharacters();
        modMAP::MapName = "魔神殿";
        modMAP::RoomX = 10;
        modMAP::RoomY = 3;
        ActorX[1] = 700;
        ActorY[1] = 330;
        hensu::LeaderIndex = 1;
        hensu::CompanionIndex = 1;
        hensu::ProgressCounters[1] = 9;
        hensu::StoryFlags[82] = 7;
        for (int16_t f : {69, 70, 72}) hensu::StoryFlags[f] = 1;
        Records::CastRecord& tia = FILESYSTEM::CastTable[1];
        tia.Level = 60;
        tia.Strength = tia.Magic = 2000;
        tia.Defence = 900;
        tia.MaxHp = tia.Hp = 9999;
        Keys() = 10;
        modMAP::RebuildCurrentMap();
        modMAP::RoomRecord& spent = modMAP::RoomGrid[10][3];
        spent.EnemiesLeft = 0;
        spent.EnemyRefill = 0;
        spent.RespawnTimer = 400;
        FILELOAD::CurrentSaveSlot = 1;
        std::string error;
        ASSERT_TRUE(FILELOAD::SaveGame(1, &error)) << error;
        FILELOAD::SaveContinueSlot();
        hensu::ResetGameState();
    }

    // The back buffer as `--shot` writes it.
    void Shot(const char* name) {
        std::string error;
        EXPECT_TRUE(gfx::SavePng(folder.Path() / name, gfx::ReadBackBuffer(), gfx::kScreenWidth, gfx::kScreenHeight,
                                 true, &error))
            << error;
    }
};

TEST_F(DemonTempleEndingRun, FromASavedGameThroughTheLastFightToTheEndingAndBack) {
    SaveNearTheEnd();
    if (HasFatalFailure()) return;

    // the title, Continue: the load screen on slot 1, then the game
    FormVM::ResetForTests();
    FormVM::Run.noPace = true;
    Title::InitTitle();
    ASSERT_EQ(FormVM::GameMode, 2);
    Passes(2);
    for (int p = 0; p < 40 && !(FormVM::GameMode == 1 && modMAP::MapName == "魔神殿"); ++p) {
        Tap(sys::VK_RETURN);
        Passes(20);
    }
    ASSERT_EQ(FormVM::GameMode, 1) << Standing();
    ASSERT_EQ(modMAP::MapName, "魔神殿");
    ASSERT_EQ(modMAP::RoomX, 10);
    ASSERT_EQ(modMAP::RoomY, 3);
    EXPECT_EQ(hensu::LeaderIndex, 1);
    EXPECT_EQ(hensu::CompanionIndex, 1);
    EXPECT_EQ(Keys(), 10);
    EXPECT_EQ(hensu::ProgressCounters[1], 9);
    EXPECT_EQ(hensu::StoryFlags[69], 1);
    Passes(60);
    ASSERT_EQ(hensu::TalkMode, 0) << Standing();

    // right into (11, 3): the talk starts
    ASSERT_TRUE(WalkTowards(1100, ActorY[1], [] { return modMAP::RoomX == 11; }, 900)) << Standing();
    ASSERT_EQ(modMAP::RoomY, 3);
    for (int p = 0; p < 10 && hensu::TalkMode == 0; ++p) FormVM::RendPass();
    ASSERT_EQ(hensu::TalkMode, 1) << "the talk " << Standing();
    EXPECT_EQ(ActorTable[6].Key, "kbra") << "the cast in slot 6";
    EXPECT_EQ(ActorTable[5].MaxHp > 0, true) << "the villain in slot 5";
    EXPECT_EQ(hensu::StoryFlags[69], 0);
    EXPECT_EQ(hensu::StoryFlags[70], 0);
    for (int p = 0; p < 600 && !WaitingForAKey(); ++p) FormVM::RendPass();
    ASSERT_TRUE(WaitingForAKey()) << "the villain's first line";
    Shot("talk.png");
    std::vector<std::string> shown = PlayScene(true, 20000, [] { return false; });
    EXPECT_EQ(hensu::TalkMode, 0) << "the talk ended " << Standing();
    EXPECT_FALSE(shown.empty());
    EXPECT_NE(angouVOX::CurrentMusic.find("boss"), std::string::npos) << angouVOX::CurrentMusic;
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 1) << "locked";
    EXPECT_EQ(ActorTable[6].State, 0) << "the cast is gone";
    ASSERT_GT(NearestEnemy(), 0);
    // the left edge leads nowhere while an enemy stands
    PushAtTheLeftEdge(330);
    ASSERT_EQ(modMAP::RoomX, 11) << "locked";
    WalkTowards(300, 330, [] { return false; }, 400, true);

    // the fight until the room is clear: the finale starts
    ASSERT_TRUE(FightUntil([] { return modMAP::CurrentRoom().ClearEvent == 0 || hensu::TalkMode == 1; }))
        << Standing();
    ASSERT_EQ(modMAP::RoomX, 11);
    EXPECT_FALSE(NearestEnemy() > 0) << Standing();

    // the finale runs by itself into the final stage
    for (int p = 0; p < 1500 && !(modMAP::RoomX == 0 && modMAP::RoomY == 0); ++p) FormVM::RendPass();
    ASSERT_EQ(modMAP::RoomX, 0) << Standing();
    ASSERT_EQ(modMAP::RoomY, 0);
    EXPECT_EQ(dataKAISOU::RecollectionFinal, 1);
    EXPECT_EQ(dataKAISOU::SavedRoomX, 11);
    EXPECT_EQ(dataKAISOU::SavedRoomY, 3);
    EXPECT_EQ(dataKAISOU::SavedLeader, 1);
    EXPECT_EQ(dataKAISOU::SavedCompanion, 1);
    EXPECT_EQ(modBackHyoziH::TimeOfDay, 1);

    // the waking-up with its pictures, on decide keys, into the pages
    for (int p = 0; p < 100 && hensu::TalkMode == 0; ++p) FormVM::RendPass();
    ASSERT_EQ(hensu::TalkMode, 1) << "the waking-up " << Standing();
    int pictures = 0;
    for (size_t i = 1; i < dataMAP1::EventQueue.size() && dataMAP1::EventQueue[i].Kind != 0; ++i)
        if (dataMAP1::EventQueue[i].Kind == 38 || dataMAP1::EventQueue[i].Kind == 39) ++pictures;
    EXPECT_GT(pictures, 0);
    PlayScene(true, 20000, [] { return FormVM::GameMode == 7; });
    ASSERT_EQ(FormVM::GameMode, 7) << "the page window " << Standing();

    // the five pages, each cut short once fully up
    for (int16_t page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(stageNameWindow::PageNumber, page);
        for (int p = 0; p < 400 && stageNameWindow::PageTimer < 20; ++p) FormVM::RendPass();
        ASSERT_GE(stageNameWindow::PageTimer, 15) << "fully up";
        ASSERT_LT(stageNameWindow::PageTimer, 135);
        if (page == 2) Shot("page.png");
        const int16_t before = stageNameWindow::PageTimer;
        Tap('Z');
        Passes(2);
        EXPECT_TRUE(stageNameWindow::PageTimer >= 135 || stageNameWindow::PageNumber != page)
            << "cut short from " << before << " to " << stageNameWindow::PageTimer;
        for (int p = 0; p < 400 && stageNameWindow::PageNumber == page && FormVM::GameMode == 7; ++p)
            FormVM::RendPass();
    }

    // play back in the temple's (10, 6)
    for (int p = 0; p < 200 && FormVM::GameMode != 1; ++p) FormVM::RendPass();
    ASSERT_EQ(FormVM::GameMode, 1) << Standing();
    EXPECT_EQ(modMAP::MapName, "魔神殿");
    EXPECT_EQ(modMAP::RoomX, 10);
    EXPECT_EQ(modMAP::RoomY, 6);
    EXPECT_EQ(ActorX[1], 700);
    EXPECT_EQ(ActorY[1], 300);
    EXPECT_EQ(hensu::LeaderIndex, 1);
    EXPECT_EQ(hensu::CompanionIndex, 1);
    EXPECT_EQ(hensu::StoryFlags[73], 1);
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(dataKAISOU::RecollectionTint, 0);
    EXPECT_EQ(Keys(), 10) << "the keys were never taken";
    Passes(60);

    // the main menu's fourth row, the end choice's second: the title
    sys::InjectKey(sys::VK_ESCAPE, true);
    for (int p = 0; p < 10 && FormVM::GameMode != 8; ++p) FormVM::RendPass();
    sys::InjectKey(sys::VK_ESCAPE, false);
    ASSERT_EQ(FormVM::GameMode, 8) << "the main menu";
    Passes(5);
    for (int n = 0; n < 3; ++n) {
        Tap(sys::VK_DOWN);
        Passes(3);
    }
    ASSERT_EQ(modmenuMAIN::MenuCursor, 4);
    Tap(sys::VK_RETURN);
    Passes(3);
    ASSERT_EQ(FormVM::GameMode, 10) << "the end choice";
    EXPECT_EQ(gameOVER::GameOverChoice, 2);
    Tap(sys::VK_RETURN);
    for (int p = 0; p < 600 && FormVM::GameMode != 2; ++p) FormVM::RendPass();
    ASSERT_EQ(FormVM::GameMode, 2) << "the title";
    Passes(60);
    Shot("title.png");

    // the pictures: the talk's window, a page, the title, each its own
    std::vector<uint32_t> talk, page, title;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::ReadPng(folder.Path() / "talk.png", w, h, talk));
    ASSERT_TRUE(testsupport::ReadPng(folder.Path() / "page.png", w, h, page));
    ASSERT_TRUE(testsupport::ReadPng(folder.Path() / "title.png", w, h, title));
    ASSERT_EQ(talk.size(), 640u * 480u);
    int window = 0;
    for (int x = 200; x < 570; ++x) {
        const uint32_t p = talk[static_cast<size_t>(430) * 640 + static_cast<size_t>(x)];
        const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        if (b > g + 10 && b > r + 10) ++window;
    }
    EXPECT_GT(window, 180) << "the message window";
    // the second page: its two bright lines on the dark page
    auto bright = [&page](int y) { return (page[static_cast<size_t>(y) * 640 + 320] & 255) > 150; };
    EXPECT_TRUE(bright(185));
    EXPECT_TRUE(bright(209));
    EXPECT_FALSE(bright(233));
    EXPECT_FALSE(bright(100));
    EXPECT_NE(page, talk);
    EXPECT_NE(page, title);
    EXPECT_NE(title, talk);
}

}  // namespace
