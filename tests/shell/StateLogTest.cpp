// The state log's save and load lines: a save writes what it keeps, and a
// load of that slot gives the same line again as its room is entered, so a
// replay that goes on from a save can be checked against the one that made
// it. The staffs and the leader's level are among the fields.
#include <gtest/gtest.h>

#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "shell/StateLog.h"
#include "support/Headless.h"
#include "support/Replay.h"

namespace {

class StateLogLines : public ::testing::Test {
protected:
    void SetUp() override {
        gamefs::SetRoot(dir.Path());
        gamefs::MakeDirs(dir.Path() / "SAVE" / "MAP" / "dat-1");
        hensu::ResetGameState();
        FILESYSTEM::InitItems();
        FILESYSTEM::InitCharacters();
        modMAP::MapName = "安らぎの森";
        modMAP::RoomX = 4;
        modMAP::RoomY = 3;
        ActorSlots::ActorX[1] = 500;
        ActorSlots::ActorY[1] = 368;
        hensu::LeaderIndex = 1;
        hensu::CompanionIndex = 1;
        hensu::ProgressCounters[1] = 7;
        hensu::StoryFlags[74] = 1;
        hensu::StoryFlags[82] = 2;
        hensu::StoryFlags[0] = 1;  // a room item without a flag of its own picked up: no save keeps it
        FILESYSTEM::CastTable[1].Level = 12;
        DATAWEPITEM::WeaponTable[17][1].Owned = 1;  // the fire staff
        DATAWEPITEM::WeaponTable[17][4].Owned = 1;  // the ground staff
        ActorSlots::ActorTable[1].Hp = 95;
        modMAP::RebuildCurrentMap();
    }
    void TearDown() override {
        StateLog::Close();
        hensu::ResetGameState();
    }
    testsupport::ScratchFolder dir;
};

TEST_F(StateLogLines, ALoadGivesTheSavesLineAgainAsItsRoomIsEntered) {
    const auto file = dir.Path() / "state.log";
    ASSERT_TRUE(StateLog::Open(file));
    const std::string saved = StateLog::DescribeSaved();
    EXPECT_NE(saved.find(" level=12 "), std::string::npos) << saved;
    EXPECT_NE(saved.find(" staffs=1,0,0,1,0,0 "), std::string::npos) << saved;
    EXPECT_NE(saved.find(" flags=74:1,82:2"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("flags=0:"), std::string::npos) << "entry 0 is not a story flag a save keeps: " << saved;
    EXPECT_NE(StateLog::Describe().find(saved), std::string::npos) << "the frame lines carry the same fields";

    std::string error;
    ASSERT_TRUE(FILELOAD::SaveGame(1, &error)) << error;
    // Another state, then the slot loaded back: nothing is written until the
    // room is entered, and then the load line before the entry's.
    hensu::ProgressCounters[1] = 9;
    DATAWEPITEM::WeaponTable[17][4].Owned = 0;
    ASSERT_TRUE(FILELOAD::LoadGame(1, &error)) << error;
    ActorSlots::ActorTable[1].Hp = 95;  // the party's set-up, as a continue does it
    ASSERT_TRUE(modMAP::RoomEntryHook);
    modMAP::RoomEntryHook();
    modMAP::RoomEntryHook();  // a second entry writes no second load line
    ASSERT_TRUE(StateLog::Close());

    const auto log = testsupport::ReadStateLog(file);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].what, "save");
    EXPECT_EQ(log[1].what, "load");
    EXPECT_EQ(log[2].what, "enter");
    EXPECT_EQ(log[3].what, "enter");
    EXPECT_EQ(log[0].fields, log[1].fields) << "what was saved is what was loaded";
    EXPECT_EQ(log[1].Get("chapter"), "7");
    EXPECT_EQ(log[1].Get("staffs"), "1,0,0,1,0,0");
    EXPECT_EQ(log[0].fields.count("mode"), 0u) << "the screen is not part of a save";
    EXPECT_FALSE(log[2].Get("mode").empty()) << "an entry line carries the screen too";
    EXPECT_EQ(log[2].Get("staffs"), "1,0,0,1,0,0");
}

TEST_F(StateLogLines, AFailedSaveWritesNoLine) {
    const auto file = dir.Path() / "state.log";
    ASSERT_TRUE(StateLog::Open(file));
    FILELOAD::SaveStepHook = [](const char* step) { return std::string(step) != "data"; };
    std::string error;
    EXPECT_FALSE(FILELOAD::SaveGame(2, &error));
    FILELOAD::SaveStepHook = nullptr;
    EXPECT_FALSE(FILELOAD::LoadGame(2, &error)) << "the slot holds nothing";
    modMAP::RoomEntryHook();
    ASSERT_TRUE(StateLog::Close());
    const auto log = testsupport::ReadStateLog(file);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].what, "enter") << "neither a save line nor a load line";
}

}  // namespace
