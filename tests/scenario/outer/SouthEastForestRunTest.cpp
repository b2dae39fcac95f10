// The south-east forest through the real main loop, headless, on the
// placeholder game folder, with injected keys and fixed random numbers: in
// chapter 2 the way in from the home forest turns the party back home; in
// chapter 4 the leader follows the markers into (4, 1), whose fight scene
// locks the room, the boss falls, and the touched creature joins as the
// companion, chapter 5.
#include <cmath>
#include <string>
#include <vector>

#include "scenario/home/HomeForestRunFixture.h"

#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Sys.h"
#include "scenario/home/dataMAP1.h"
#include "screens/modBP.h"
#include "shell/FormVM.h"
#include "support/Process.h"

namespace {

using namespace ActorSlots;

class SouthEastForestRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        testing::internal::CaptureStderr();
        StartNewGame();
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* missing : {"tiaF1b", "tiaF4", "tiaF5", "damF1", "SH-sin3", "tiacom1", "znekdow1", "zjab"})
            EXPECT_EQ(err.find(missing), std::string::npos) << "the fixture has it: " << err;
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
};

TEST_F(SouthEastForestRun, InChapterTwoTheWayInTurnsThePartyBackHome) {
    hensu::ProgressCounters[1] = 2;
    EnterAt(5, 5, 512, 420);
    ASSERT_TRUE(HoldUntil(sys::VK_DOWN, [] { return modMAP::MapName == "南東の森"; })) << "off the bottom edge";
    EXPECT_EQ(modMAP::RoomX, 1);
    EXPECT_EQ(modMAP::RoomY, 1);
    for (int p = 0; p < 200 && hensu::TalkMode != 1; ++p) FormVM::RendPass();
    ASSERT_EQ(hensu::TalkMode, 1) << "the way in plays its scene";
    EXPECT_EQ(QueuedMessages().size(), 1u);
    PlayScene(true);
    EXPECT_EQ(modMAP::MapName, "安らぎの森") << "back home";
    EXPECT_EQ(modMAP::RoomX, 5);
    EXPECT_EQ(modMAP::RoomY, 5);
    EXPECT_EQ(ActorX[1], 512.0f);
    EXPECT_EQ(ActorY[1], 400.0f);
    EXPECT_EQ(hensu::ProgressCounters[1], 2);
}

TEST_F(SouthEastForestRun, InChapterFourTheMarkersLeadToTheRescue) {
    // chapter 4, the dog the companion beside tia
    hensu::ProgressCounters[1] = 4;
    hensu::CompanionIndex = 1;
    modBP::SetupCompanion();
    modMAP::BuildMapByNumber(4);
    ActorX[4] = 560;
    ActorY[4] = 320;
    // From the crossing (3, 2) the markers lead right, down, right, up, up
    // and left: the leader walks toward each room's marker until the room
    // changes.
    EnterAt(3, 2, 500, 300);
    const std::vector<std::pair<int, int>> way = {{3, 2}, {4, 2}, {4, 3}, {5, 3}, {5, 2}, {5, 1}, {4, 1}};
    std::vector<std::pair<int, int>> walked = {{modMAP::RoomX, modMAP::RoomY}};
    while (walked.size() < way.size() && !(modMAP::RoomX == 4 && modMAP::RoomY == 1)) {
        const std::pair<int, int> room = {modMAP::RoomX, modMAP::RoomY};
        ASSERT_EQ(ActorTable[5].Name, "ナビ用ダミー") << "a marker in " << room.first << "," << room.second;
        const float x = ActorX[5], y = ActorY[5];
        ASSERT_TRUE(WalkTowards(x, y, [room] { return std::pair<int, int>{modMAP::RoomX, modMAP::RoomY} != room; }))
            << "out of " << room.first << "," << room.second << " at " << ActorX[1] << "," << ActorY[1];
        walked.push_back({modMAP::RoomX, modMAP::RoomY});
        Passes(40);  // through the entry's fade
    }
    EXPECT_EQ(walked, way);
    for (int p = 0; p < 200 && hensu::TalkMode != 1; ++p) FormVM::RendPass();
    ASSERT_EQ(hensu::TalkMode, 1) << "the room's automatic event plays the fight scene";
    EXPECT_EQ(hensu::StoryFlags[120], 1);
    const std::vector<std::string> queued = QueuedMessages();
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(PlayScene(true), queued);
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 1) << "the fight locks the room";
    ASSERT_EQ(ActorTable[5].Key, "zjab") << "the boss";
    ASSERT_GT(ActorTable[5].MaxHp, 0);
    EXPECT_EQ(ActorTable[6].Key, "znek") << "the creature";

    ActorTable[5].Hp = 1;
    ActorTable[1].Hp = ActorTable[1].MaxHp;
    ASSERT_TRUE(WalkTo(5, true, [] {
        return ActorTable[5].State == StateDying || ActorTable[5].State == StateFree;
    })) << "the boss falls; at " << ActorX[1] << "," << ActorY[1] << " boss " << ActorX[5] << "," << ActorY[5]
         << " hp " << ActorTable[5].Hp << " state " << ActorTable[5].State << " leader hp " << ActorTable[1].Hp
         << " talk " << hensu::TalkMode;
    for (int p = 0; p < 200 && gameMain::EnemiesPresent != 0; ++p) FormVM::RendPass();
    ASSERT_EQ(gameMain::EnemiesPresent, 0);

    ASSERT_TRUE(WalkTo(6, false, [] { return hensu::TalkMode == 1; })) << "the creature touched";
    EXPECT_EQ(hensu::ProgressCounters[1], 5) << "set as the rescue is queued";
    EXPECT_EQ(QueuedMessages().size(), 4u);
    EXPECT_EQ(PlayScene(true).size(), 4u);
    EXPECT_EQ(hensu::CompanionIndex, 2) << "the creature is the companion";
    EXPECT_EQ(ActorTable[6].State, 0);
    EXPECT_NE(ActorTable[4].State, 0);
    EXPECT_EQ(ActorTable[4].Key, FILESYSTEM::CompanionTable[2].Key);
}

}  // namespace
