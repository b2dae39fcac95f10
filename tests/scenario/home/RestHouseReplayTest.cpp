// The rest house in chapter 8 through the game binary on the placeholder
// folder, from a slot this test saves with the game's own writer, replayed
// from tests/replays/resthouse.keys with the random numbers seeded: the
// title's Continue and the slot loaded; mit's report and a trade; cro's
// offer taken, so that she leads; through the first room into the clearing
// and onto the record book, whose save screen saves into slot 2. The test
// reads that slot back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/home/dataMAP1.h"
#include "support/Headless.h"
#include "support/Process.h"
#include "support/Replay.h"

namespace {

using testsupport::StateLine;

// The request table's wanted items by (class, number); rows 12 and 13 want
// numbers 1 to 6 of class 13.
bool InTheTable(int16_t cls, int16_t number) {
    if (cls == 16) return std::set<int16_t>{2, 4, 5, 6, 7, 8, 9, 17, 18}.count(number) > 0;
    if (cls == 13) return (number >= 1 && number <= 6) || number == 11 || number == 15 || number == 16;
    return false;
}

class RestHouseReplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        ASSERT_TRUE(testsupport::MakeFixture(dir.Path()));
        SaveChapter8();
    }
    void TearDown() override { hensu::ResetGameState(); }

    // Slot 1: chapter 8 in the rest house's second room (5, 3), tia leading
    // near mit, cro, liv and ril owned, mit met (flags 66 and 67), her four
    // requests set, the first two carried: two pieces of (16, 2) and one of
    // (13, 15); three certificates, so the second trade reaches the first
    // milestone. The record book's hint was seen.
    static void SaveChapter8() {
        using namespace ActorSlots;
        hensu::ResetGameState();
        FILESYSTEM::InitCharacters();
        DATAWEPITEM::InitWeaponTable();
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1"));
        modMAP::BuildMapByNumber(1);
        modMAP::RoomX = 5;
        modMAP::RoomY = 3;
        ActorX[1] = 680;
        ActorY[1] = 390;
        hensu::LeaderIndex = 1;
        hensu::CompanionIndex = 0;
        hensu::ProgressCounters[1] = 8;
        for (int member : {3, 4, 5}) FILESYSTEM::Roster[static_cast<size_t>(member)].Status = Records::RosterOwned;
        hensu::StoryFlags[66] = 1;
        hensu::StoryFlags[67] = 1;
        hensu::StoryFlags[83] = 1;
        const int16_t requests[5][5] = {{}, {16, 2, 2, 10, 0}, {13, 15, 1, 11, 1}, {16, 17, 3, 12, 6}, {13, 4, 2, 9, 2}};
        for (size_t i = 1; i <= 4; ++i) {
            dataMAP1::TradeWantClass[i] = requests[i][0];
            dataMAP1::TradeWantNumber[i] = requests[i][1];
            dataMAP1::TradeWantCount[i] = requests[i][2];
            dataMAP1::TradeRewardNumber[i] = requests[i][3];
            dataMAP1::TradeRewardCount[i] = requests[i][4];
            dataMAP1::TradeTitleClass[i] = 19;
        }
        DATAWEPITEM::WeaponTable[16][2].Owned = 2;
        DATAWEPITEM::WeaponTable[13][15].Owned = 1;
        DATAWEPITEM::WeaponTable[16][19].Owned = 3;
        FILELOAD::CurrentSaveSlot = 1;
        std::string error;
        ASSERT_TRUE(FILELOAD::SaveGame(1, &error)) << error;
        FILELOAD::SaveContinueSlot();
        hensu::ResetGameState();
    }

    testsupport::ScratchFolder dir;
};

TEST_F(RestHouseReplay, MitsTradesAndCroTakingTheLeadSaved) {
    const std::string keys = testsupport::ReplayKeys("resthouse.keys");
    ASSERT_FALSE(keys.empty()) << "tests/replays/resthouse.keys";
    const testsupport::ReplayRun run = testsupport::RunReplay(dir.Path(), keys, 3400, 7);
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    for (const char* name : {"mitF1", "croF2", "pmitkam1", "pcrokam1", "pcrokam2"})
        EXPECT_EQ(run.result.output.find(name), std::string::npos) << name << ": " << run.result.output;

    // slot 1 loaded: the second room, tia leading, chapter 8
    const int loaded = run.Find([](const StateLine& l) { return l.what == "enter"; });
    ASSERT_GE(loaded, 0);
    const StateLine& entry = run.log[static_cast<size_t>(loaded)];
    EXPECT_TRUE(entry.InRoom(5, 3)) << entry.Get("room");
    EXPECT_EQ(entry.Int("leader"), 1);
    EXPECT_EQ(entry.Int("chapter"), 8);
    ASSERT_LT(static_cast<size_t>(loaded + 1), run.log.size());
    const StateLine& standing = run.log[static_cast<size_t>(loaded + 1)];  // the entry's first frame
    EXPECT_EQ(standing.Actor(5).rfind("pmit:", 0), 0u) << standing.Get("actors");
    EXPECT_EQ(standing.Actor(9).rfind("pcro:", 0), 0u) << standing.Get("actors");

    // mit's talk, then cro's: the room entered again inside it with cro leading
    const int mit = run.Find([](const StateLine& l) { return l.Int("talk") == 1; }, loaded);
    ASSERT_GE(mit, 0) << "mit touched";
    const int mitDone = run.Find([](const StateLine& l) { return l.Int("talk") == 0; }, mit);
    ASSERT_GE(mitDone, 0);
    EXPECT_EQ(run.log[static_cast<size_t>(mitDone - 1)].Int("cursor"), 11) << "her eleven commands played";
    const int changed = run.Find([](const StateLine& l) { return l.what == "enter" && l.Int("leader") == 3; }, mitDone);
    ASSERT_GE(changed, 0) << "cro leads";
    const StateLine& again = run.log[static_cast<size_t>(changed)];
    EXPECT_TRUE(again.InRoom(5, 3));
    EXPECT_EQ(again.Int("talk"), 1) << "entered by her scene";
    const StateLine& after = run.log[static_cast<size_t>(changed + 1)];
    EXPECT_EQ(after.Actor(9), "") << "cro stands in the house no more";

    // through the first room into the clearing, and onto the book
    const int clearing = run.Find([](const StateLine& l) { return l.what == "enter" && l.InRoom(3, 3); }, changed);
    ASSERT_GE(clearing, 0) << "the clearing";
    EXPECT_EQ(run.log[static_cast<size_t>(clearing)].Int("leader"), 3);
    const int screen = run.Find([](const StateLine& l) { return l.Int("mode") == 11; }, clearing);
    ASSERT_GE(screen, 0) << "the save screen";
    EXPECT_EQ(run.log[static_cast<size_t>(screen)].Int("file"), 2) << "in save mode";
    const StateLine* done = run.Frame(3399);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->Int("mode"), 1) << "the field again";
    EXPECT_TRUE(done->InRoom(3, 3));

    // slot 2 as the game wrote it
    FILELOAD::SaveData saved;
    std::string error;
    ASSERT_EQ(FILELOAD::ReadSaveSlot(2, saved, &error), FILELOAD::SlotState::Saved) << error;
    EXPECT_EQ(saved.LeaderIndex, 3);
    EXPECT_EQ(saved.RoomX, 3);
    EXPECT_EQ(saved.RoomY, 3);
    EXPECT_EQ(saved.ProgressCounters[1], 8);
    EXPECT_EQ(saved.Owned[16][2], 0) << "both pieces traded";
    EXPECT_EQ(saved.Owned[13][15], 0);
    EXPECT_EQ(saved.Owned[15][10], 1) << "a reward count of 0 gives one";
    EXPECT_EQ(saved.Owned[15][11], 1);
    EXPECT_EQ(saved.Owned[16][19], 5) << "two certificates";
    EXPECT_EQ(saved.Owned[13][20], 1) << "the fifth certificate's armour";
    std::set<int16_t> numbers;
    for (size_t i = 1; i <= 4; ++i) {
        const FILELOAD::SavedTrade& t = saved.Trades[i];
        EXPECT_TRUE(InTheTable(t.WantClass, t.WantNumber)) << i << ": " << t.WantClass << "," << t.WantNumber;
        EXPECT_GE(t.WantCount, 1) << i;
        EXPECT_GE(t.RewardNumber, 9) << i;
        EXPECT_LE(t.RewardNumber, 12) << i;
        numbers.insert(t.WantNumber);
    }
    EXPECT_EQ(numbers.size(), 4u) << "four different numbers";
    EXPECT_EQ(saved.Trades[3].WantNumber, 17) << "the requests not fulfilled stay";
    EXPECT_EQ(saved.Trades[4].WantNumber, 4);
    EXPECT_EQ(saved.Trades[3].WantCount, 3);
}

}  // namespace
