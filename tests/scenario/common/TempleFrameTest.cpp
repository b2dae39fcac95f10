// The frame the temples share: the lines every temple says alike, named by
// the temple; the guardian's title built from the name; the dispatcher's
// conditions over the staff, the counter and the pedestal; the roster's late
// types only late in the story.
#include <gtest/gtest.h>

#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "scenario/common/TempleFrame.h"
#include "scenario/home/dataMAP1.h"

namespace {

using dataMAP1::EventQueue;

constexpr TempleFrame::Temple kWind = {.name = "風",
                                       .staffNumber = 3,
                                       .staffFlag = 95,
                                       .guardianFlag = 75,
                                       .counter = 9,
                                       .entrance = {1, 4},
                                       .pedestal = {6, 2}};

class TempleFrameTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    void Reset() {
        hensu::ResetGameState();
        dataMAP1::ResetDataMap1();
        modMAP::MonsterTypes.fill(modMAP::MonsterType{});
        ActorSlots::ActorTable[1].Key = "";
        ActorSlots::ActorTable[TempleFrame::kEventSlot].State = 0;
        DATAWEPITEM::WeaponTable[TempleFrame::kKeyItems][kWind.staffNumber].Owned = 0;
    }
    static int Length() {
        int n = 1;
        while (n < static_cast<int>(EventQueue.size()) && EventQueue[static_cast<size_t>(n)].Kind != 0) ++n;
        return n - 1;
    }
};

// Every leader's lines name the temple where the shared rows hold "$", and
// the scene ends in the close, the pause and the warp by its code.
TEST_F(TempleFrameTest, TheNoStaffSceneNamesTheTempleForEveryLeader) {
    const char* const firstLines[] = {"Pここは風の神殿みたい。", "Pここが風の神殿か。", "Pここは風の神殿みたいね。",
                                      "Pおっ、風の神殿じゃねえか。", "Pここは風の神殿ね。"};
    for (int16_t leader = 1; leader <= 5; ++leader) {
        SCOPED_TRACE(testing::Message() << "leader " << leader);
        dataMAP1::ResetDataMap1();
        hensu::LeaderIndex = leader;
        TempleFrame::WriteNoStaffScene(kWind, 5);
        const int n = Length();
        const int lines = leader == 1 ? 4 : 2;  // tia ponders first and stands at ease after
        ASSERT_EQ(n, lines + 3);
        const dataMAP1::EventCommand& first = EventQueue[leader == 1 ? 2 : 1];
        EXPECT_EQ(first.Text, firstLines[leader - 1]);
        for (int i = 1; i <= lines; ++i)
            EXPECT_EQ(EventQueue[static_cast<size_t>(i)].Text.find('$'), std::string::npos) << i;
        EXPECT_EQ(EventQueue[static_cast<size_t>(n - 2)].Kind, -2);
        EXPECT_EQ(EventQueue[static_cast<size_t>(n - 1)].Kind, 41);
        EXPECT_EQ(EventQueue[static_cast<size_t>(n - 1)].A, 30);
        EXPECT_EQ(EventQueue[static_cast<size_t>(n)].Kind, 47);
        EXPECT_EQ(EventQueue[static_cast<size_t>(n)].Param, 5);
    }
    // Without a leader of the five only the turn-back is written.
    dataMAP1::ResetDataMap1();
    hensu::LeaderIndex = 0;
    TempleFrame::WriteNoStaffScene(kWind, 5);
    EXPECT_EQ(Length(), 3);
}

std::string CastKey() { return "mor"; }

TEST_F(TempleFrameTest, TheGuardianSceneTitlesByTheNameAndSetsItsFlagAsItIsQueued) {
    ActorSlots::ActorTable[1].Key = "tia";
    const TempleFrame::GuardianStage stage = {{300, 240}, {330, 250}, {550, 250}};
    TempleFrame::WriteGuardianScene(kWind, stage);
    ASSERT_EQ(Length(), 8);
    EXPECT_EQ(EventQueue[3].Param, TempleFrame::kEventSlot);
    EXPECT_EQ(EventQueue[3].A, 550);
    EXPECT_EQ(EventQueue[5].Text, "PEEES　　　　　　　　　　　　　　　風の神殿守護者");
    EXPECT_EQ(EventQueue[5].A, 50);
    EXPECT_EQ(EventQueue[5].B, 210);
    EXPECT_EQ(EventQueue[7].Name, "tiacomB1");
    EXPECT_EQ(hensu::StoryFlags[75], 1);

    // A stage that names the leader's key by its own rule.
    dataMAP1::ResetDataMap1();
    const TempleFrame::GuardianStage named = {{300, 240}, {330, 250}, {550, 250}, CastKey};
    TempleFrame::WriteGuardianScene(kWind, named);
    EXPECT_EQ(EventQueue[7].Name, "morcomB1");
}

TEST_F(TempleFrameTest, TheRulesConditionsFollowTheStaffTheCounterAndThePedestal) {
    using TempleFrame::Staffs;
    EXPECT_TRUE(TempleFrame::StaffMissing<kWind>(0));
    Staffs(kWind) = 1;
    EXPECT_FALSE(TempleFrame::StaffMissing<kWind>(0));
    Staffs(kWind) = 0;
    hensu::StoryFlags[95] = TempleFrame::kStaffPlaced;  // placed: nobody is turned back any more
    EXPECT_FALSE(TempleFrame::StaffMissing<kWind>(0));
    EXPECT_FALSE(TempleFrame::StaffNotPlaced<kWind>());

    hensu::StoryFlags[95] = 1;
    EXPECT_FALSE(TempleFrame::PedestalStands<kWind>(0));  // no pedestal in its slot
    ActorSlots::ActorTable[TempleFrame::kEventSlot].State = 1;
    EXPECT_TRUE(TempleFrame::PedestalStands<kWind>(0));

    EXPECT_TRUE(TempleFrame::FirstArrival<kWind>(0));
    TempleFrame::WriteArrivalScene(kWind, {});
    EXPECT_EQ(hensu::ProgressCounters[9], 1);
    EXPECT_FALSE(TempleFrame::FirstArrival<kWind>(0));
}

void SetMarker() { modMAP::MonsterTypes[22].Name = "marker"; }

TEST_F(TempleFrameTest, TheRosterWritesTheLateTypesOnlyLateInTheStory) {
    const MapFrame::TypeRow types[] = {{1, {.name = "one", .key = "one", .key2 = "one", .thinkRange = 100}}};
    const MapFrame::TypeRow late[] = {TempleFrame::kShadowLich};
    const TempleFrame::Roster roster = {.types = types, .lancers = {}, .eventActors = SetMarker, .lateTypes = late};
    TempleFrame::SetTempleMonsters(roster);
    EXPECT_EQ(modMAP::MonsterTypes[1].Name, "one");
    EXPECT_EQ(modMAP::MonsterTypes[22].Name, "marker");
    EXPECT_EQ(modMAP::MonsterTypes[23].Name, "");

    hensu::StoryFlags[73] = 1;
    TempleFrame::SetTempleMonsters(roster);
    EXPECT_EQ(modMAP::MonsterTypes[23].Name, "シャドウリッチ");
}

}  // namespace
