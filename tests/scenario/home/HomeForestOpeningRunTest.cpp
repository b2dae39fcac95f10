// A new game's first minutes through the real main loop, headless, on the
// placeholder folder: the start room sends the party into the first dream on
// every entry in chapter 0, the dream leads on to the clearing and tia's
// monologue plays message by message; the record book shows its hint once,
// then opens the save screen, and at once on a later pickup.
#include <string>
#include <vector>

#include "HomeForestRunFixture.h"
#include "combat/FILELOAD_Skill.h"
#include "gamedata/modFILE.h"
#include "platform/FrameGlobals.h"

namespace {

using namespace ActorSlots;

// A room entry as it began.
struct Entry {
    int16_t x, y;
    float leaderX, leaderY;
    int16_t leader, companion, chapter;
    bool operator==(const Entry&) const = default;
};
std::vector<Entry> g_entries;
void Note() {
    g_entries.push_back({modMAP::RoomX, modMAP::RoomY, ActorX[1], ActorY[1], hensu::LeaderIndex,
                         hensu::CompanionIndex, hensu::ProgressCounters[1]});
}

class OpeningRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        g_entries.clear();
        modMAP::RoomEntryHook = Note;
        testing::internal::CaptureStderr();
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* name : {"tiaF5", "damF1", "epb1", "kira1"})
            EXPECT_EQ(err.find(name), std::string::npos) << name << " is in the folder: " << err;
        modMAP::RoomEntryHook = nullptr;
        FormVM::GameMode = 0;
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    static bool Until(bool (*done)(), int passes = 400) {
        for (int i = 0; i < passes && !done(); ++i) FormVM::RendPass();
        return done();
    }
};

TEST_F(OpeningRun, TheStartRoomSendsThePartyIntoTheFirstDreamOnEveryEntry) {
    ActorTable[1].State = 1;  // as the title screen leaves the leader
    FILESYSTEM::NewGame();
    std::vector<Entry> opening = {
        {6, 6, 560, 280, 1, 0, 0},  // the start room
        {0, 0, 100, 20, 1, 0, 0},   // the dream's stage
    };
    EXPECT_EQ(g_entries, opening);
    EXPECT_EQ(hensu::TalkMode, 1) << "the first dream plays on its stage";
    std::vector<std::string> dream = QueuedMessages();
    ASSERT_EQ(dream.size(), 22u);
    EXPECT_EQ(dream.front(), "D") << "opens the window and goes on";
    dream.erase(dream.begin());
    EXPECT_EQ(PlayDream(false), dream) << "each of the dream's messages waits for its key";
    opening.push_back({3, 3, 600, 280, 1, 0, 0});  // the clearing
    EXPECT_EQ(g_entries, opening);
    EXPECT_EQ(hensu::ProgressCounters[1], 1);
    EXPECT_EQ(DATAWEPITEM::WeaponTable[15][1].Owned, 10);
    std::vector<std::string> messages = QueuedMessages();
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages.front(), "D") << "opens the window and goes on";
    messages.erase(messages.begin());
    EXPECT_EQ(PlayScene(false), messages) << "each message waits for its key";
    EXPECT_EQ(ActorTable[1].Facing, 1) << "turned toward the signboard";
    EXPECT_EQ(FILELOAD::SkillStepTable[1][1].P3, 100) << "her stance, the last command";

    // Entered again in chapter 0, by anybody with a companion: the dream
    // again, and the clearing with tia alone.
    hensu::ProgressCounters[1] = 0;
    hensu::LeaderIndex = 2;
    hensu::CompanionIndex = 1;
    modMAP::RoomX = 6;
    modMAP::RoomY = 6;
    ActorX[1] = 300;
    ActorY[1] = 350;
    g_entries.clear();
    modMAP::EnterRoom();
    EXPECT_EQ(PlayDream(true).size(), 21u);
    const std::vector<Entry> again = {
        {6, 6, 300, 350, 2, 1, 0},
        {0, 0, 100, 20, 2, 0, 0},
        {3, 3, 600, 280, 1, 0, 0},
    };
    EXPECT_EQ(g_entries, again);
    EXPECT_EQ(hensu::ProgressCounters[1], 1);
    EXPECT_EQ(PlayScene(true).size(), 4u);
}

TEST_F(OpeningRun, TheRecordBookShowsItsHintOnceThenOpensTheSaveScreen) {
    StartNewGame();
    // The way back from the dream places no room item: the book lies in the
    // clearing once it is entered again, from the rest house to its right.
    ASSERT_TRUE(HoldUntil(sys::VK_RIGHT, [] { return modMAP::RoomX == 4; })) << "at " << ActorX[1];
    ASSERT_TRUE(HoldUntil(sys::VK_LEFT, [] { return modMAP::RoomX == 3; })) << "at " << ActorX[1];
    ASSERT_EQ(ActorTable[6].State, StateItem) << "the book on entry";
    // The first pickup: the hint, then the save screen.
    ASSERT_TRUE(HoldUntil(sys::VK_LEFT, [] { return hensu::TalkMode == 1; })) << "at " << ActorX[1];
    EXPECT_EQ(hensu::StoryFlags[83], 1);
    EXPECT_EQ(QueuedMessages().size(), 1u);
    EXPECT_EQ(dataMAP1::EventQueue[2].Kind, 224);
    EXPECT_EQ(modMAP::CurrentRoom().ItemClass, 18) << "the book stays in its room";
    PlayScene(false);
    ASSERT_EQ(FormVM::GameMode, 11) << "the save screen";
    EXPECT_EQ(modFILE::FileScreenMode, 2) << "in save mode";

    // Left once its fade is over; the clearing entered again places the
    // book; taken again, it opens the screen at once.
    Passes(120);
    Tap('X');
    ASSERT_TRUE(Until([] { return FormVM::GameMode == 1; }));
    modMAP::EnterRoom();
    ASSERT_EQ(ActorTable[6].State, StateItem) << "the book on entry";
    ASSERT_TRUE(HoldUntil(sys::VK_LEFT, [] { return FormVM::GameMode == 11; })) << "at " << ActorX[1];
    EXPECT_EQ(dataMAP1::EventQueue[1].Kind, 224) << "no hint";
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(modFILE::FileScreenMode, 2);
    EXPECT_EQ(hensu::StoryFlags[83], 1);
}

}  // namespace
