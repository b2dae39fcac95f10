// The rest house's events through the real main loop, headless, on the
// placeholder game folder: a touch of pam plays her refill message by
// message; the welcome makes the dog the companion and the chapter 4, and
// the room then stands chapter 4's actors; a touched pet plays its reaction;
// after the service pam plays her cue once the leader is left of x 280.
#include <string>
#include <vector>

#include "HomeForestRunFixture.h"

#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "events/KAIWA.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Sys.h"
#include "scenario/home/dataMAP1.h"
#include "shell/FormVM.h"
#include "support/Process.h"

namespace {

using namespace ActorSlots;

// A display step whose cell's left edge names it, then the end.
std::string Motion(int cell, int frames) {
    return "HY," + std::to_string(cell) + ",0,80,128,-40,-128," + std::to_string(frames) + ",0,0\nEND\n";
}

class RestHouseRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        // the motions the scenes and the people play
        for (const char* name : {"tiaTOKU1", "tiakam1", "tiacom1", "zinucom1", "pamcom1"}) Script(name, Motion(100, 20));
        Script("ztyocom1", Motion(777, 30));
        testing::internal::CaptureStderr();
        StartNewGame();
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* face : {"pamF1", "tiaF4", "tiaF5", "face"})
            EXPECT_EQ(err.find(face), std::string::npos) << "every face of the scenes is there: " << err;
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }

    void Script(const std::string& name, const std::string& text) { folder.Write("stk/" + name + ".vrn", text); }

    // Into the rest house's first room in the chapter, the leader at (x, y),
    // and through the entry's fade.
    static void EnterRestHouse(int16_t chapter, float x, float y) {
        hensu::ProgressCounters[1] = chapter;
        modMAP::RoomX = 4;
        modMAP::RoomY = 3;
        ActorX[1] = x;
        ActorY[1] = y;
        modMAP::EnterRoom();
        Passes(70);
    }
};

// tia leads in chapter 2 with three healing items and walks into pam: the
// refill's messages one key press at a time, tia's motions between them,
// and ten healing items.
TEST_F(RestHouseRun, TheRoadOfOneTouch) {
    DATAWEPITEM::WeaponTable[15][1].Owned = 3;
    EnterRestHouse(2, 500, 368);
    ASSERT_EQ(ActorTable[5].Key, "pam");
    ASSERT_TRUE(HoldUntil(sys::VK_RIGHT, [] { return hensu::TalkMode == 1; })) << "pam touched";
    EXPECT_EQ(modMAP::EventResult, 0);
    EXPECT_EQ(DATAWEPITEM::WeaponTable[15][1].Owned, 10) << "set as the scene is queued";
    const std::vector<std::string> queued = QueuedMessages();
    ASSERT_EQ(queued.size(), 3u);

    const std::vector<std::string> shown = PlayScene(false);
    EXPECT_EQ(shown, queued);
    EXPECT_EQ(hensu::FieldState, 0);
    EXPECT_EQ(DATAWEPITEM::WeaponTable[15][1].Owned, 10);
    EXPECT_EQ(FILELOAD::SkillStepTable[1][1].P3, 100) << "tia's last motion plays";
}

// A new game's chapter 0: the welcome makes the dog the companion where it
// stood; its command takes the chapter to 4, and the room entered again
// stands pam, the butterfly and the sheep.
TEST_F(RestHouseRun, TheWelcomeMakesTheDogTheCompanionAndOpensChapter4) {
    EnterRestHouse(0, 500, 368);
    ASSERT_EQ(ActorTable[6].Key, "zinu");
    const float dogX = ActorX[6], dogY = ActorY[6];
    ASSERT_TRUE(HoldUntil(sys::VK_RIGHT, [] { return hensu::TalkMode == 1; })) << "pam touched";
    EXPECT_EQ(hensu::CompanionIndex, 1);
    EXPECT_EQ(ActorTable[4].Key, "zinu");
    EXPECT_FLOAT_EQ(ActorX[4], dogX);
    EXPECT_FLOAT_EQ(ActorY[4], dogY);
    EXPECT_EQ(ActorTable[6].State, 0);

    const std::vector<std::string> shown = PlayScene(true);
    EXPECT_EQ(shown.size(), 52u);
    EXPECT_EQ(chapters.back(), 0) << "the chapter changes at its command, after the last message";
    EXPECT_EQ(hensu::ProgressCounters[1], 4);
    EXPECT_EQ(hensu::CompanionIndex, 1);
    EXPECT_EQ(DATAWEPITEM::WeaponTable[15][1].Owned, 10);

    modMAP::EnterRoom();
    std::string standing;
    for (int s = 5; s <= 10; ++s)
        if (ActorTable[s].State > 0) standing += std::to_string(s) + ":" + ActorTable[s].Key + " ";
    EXPECT_EQ(standing, "5:pam 8:ztyo 9:zhit ");
}

// Touching the idle butterfly plays its reaction and ends the touch's scene
// at once.
TEST_F(RestHouseRun, ATouchedIdlePetPlaysItsReaction) {
    EnterRestHouse(4, 300, 440);
    ASSERT_EQ(ActorTable[8].Key, "ztyo");
    bool reacted = false;
    for (int tries = 0; tries < 20 && !reacted; ++tries) {
        // next to the pet while it stands idle, then a step into it
        for (int i = 0; i < 200 && ActorTable[8].State != 1; ++i) FormVM::RendPass();
        ASSERT_EQ(ActorTable[8].State, 1);
        ActorX[1] = ActorX[8] - ActorTable[8].BodyHalfWidth - ActorTable[1].BodyHalfWidth + 2;
        ActorY[1] = ActorY[8];
        reacted = HoldUntil(sys::VK_RIGHT, [] { return ActorTable[8].State == 5; }, 5);
    }
    ASSERT_TRUE(reacted);
    EXPECT_EQ(FILELOAD::SkillStepTable[8][1].P3, 777) << "its reaction motion";
    EXPECT_EQ(hensu::TalkMode, 0) << "the touch's scene is over";
    EXPECT_EQ(dataMAP1::EventQueue[1].Kind, 32);
    Passes(40);
    EXPECT_EQ(ActorTable[8].State, 1) << "idle again after its motion";
}

// After pam's service her cue waits until the leader is left of x 280, and
// plays once.
TEST_F(RestHouseRun, PamsCuePlaysOnceTheLeaderIsLeftOf280AfterTheService) {
    EnterRestHouse(6, 500, 368);
    ASSERT_TRUE(HoldUntil(sys::VK_RIGHT, [] { return hensu::TalkMode == 1; })) << "pam touched";
    EXPECT_EQ(dataMAP1::PamCuePending, 1);
    const std::vector<std::string> shown = PlayScene(true);
    EXPECT_EQ(shown.size(), 3u) << "welcome, the question, good luck";
    EXPECT_EQ(dataMAP1::PamCuePending, 1);

    // talked to again before her cue: no welcome
    ASSERT_TRUE(HoldUntil(sys::VK_RIGHT, [] { return hensu::TalkMode == 1; })) << "pam touched again";
    EXPECT_EQ(QueuedMessages().size(), 2u) << "the question and good luck";
    EXPECT_EQ(PlayScene(true).size(), 2u);

    // back from the counter, then left toward the stairs
    ASSERT_TRUE(HoldUntil(sys::VK_UP, [] { return ActorY[1] < 300; })) << "at " << ActorY[1];
    ASSERT_TRUE(HoldUntil(sys::VK_LEFT, [] { return ActorX[1] < 290; }, 400)) << "at " << ActorX[1];
    EXPECT_EQ(dataMAP1::PamCuePending, 1) << "not yet";
    EXPECT_NE(ActorTable[5].State, 5);
    ASSERT_TRUE(HoldUntil(sys::VK_LEFT, [] { return dataMAP1::PamCuePending == 0; }, 100));
    EXPECT_LT(ActorX[1], 280);
    EXPECT_EQ(ActorTable[5].State, 5) << "her cue";
    Passes(60);
    EXPECT_EQ(ActorTable[5].State, 1) << "done";
    Passes(60);
    EXPECT_EQ(ActorTable[5].State, 1) << "once";
}

}  // namespace
