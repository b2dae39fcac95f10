// A new game and a start from a save slot: what they set, in which order
// the reset and the load happen, and that no map state of an earlier game
// of the same run is left.
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "combat/ActorSlots.h"
#include "field/NewSystem.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/FrameGlobals.h"
#include "scenario/home/dataMAP1.h"
#include "screens/modmenuMAIN.h"

namespace {

using namespace savetest;
using DATAWEPITEM::WeaponTable;

class NewGameTest : public SaveTest {
protected:
    // Traces of a game played before: map states, counters, items, party.
    void PlayAnotherGame() {
        WriteWorkMapFile(1, 9);
        WriteWorkMapFile(7, 4);
        folder.Write("SAVE/MAP/dat-1/data.vrm", "an earlier load");
        modMAP::MapAwayCount[1] = 100;
        modMAP::MapAwayCount[22] = 7;
        hensu::Money = 500;
        hensu::BonusPoints = 30;
        hensu::Lives = 0;
        hensu::StoryFlags[5] = 1;
        hensu::ProgressCounters[1] = 6;
        hensu::LeaderIndex = 4;
        hensu::CompanionIndex = 3;
        hensu::PlayHours = 5;
        hensu::PlayFrames = 30;
        modBackHyoziH::TimeOfDay = 3;
        modBackHyoziH::DayCount = 12;
        NewSystem::PhaseDefeatCount = 20;
        WeaponTable[15][1].Owned = 9;
        WeaponTable[1][2].Stock = 3;
        WeaponTable[3][0].Owned = 5;  // a class header
        FILESYSTEM::CompanionTable[20].TechState[3] = 1;
        modmenuMAIN::ReturnPointMap = "海岸";
        dataMAP1::TradeWantClass[2] = 16;
        FormVM::GameMode = 8;
    }
};

TEST_F(NewGameTest, NewGameStartsInTheHomeForest) {
    PlayAnotherGame();
    FILESYSTEM::NewGame();

    EXPECT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(modMAP::MapName, "安らぎの森");
    EXPECT_EQ(modMAP::RoomX, 6);
    EXPECT_EQ(modMAP::RoomY, 6);
    EXPECT_EQ(ActorSlots::ActorX[1], 560);
    EXPECT_EQ(ActorSlots::ActorY[1], 280);
    EXPECT_EQ(hensu::LeaderIndex, 1);
    EXPECT_EQ(hensu::CompanionIndex, 0);
    EXPECT_EQ(hensu::ProgressCounters[1], 0);
    EXPECT_EQ(hensu::Money, 0);
    EXPECT_EQ(hensu::BonusPoints, 0);
    EXPECT_EQ(hensu::Lives, 1);
    EXPECT_EQ(hensu::StoryFlags[5], 0);
    EXPECT_EQ(hensu::PlayHours, 0);
    EXPECT_EQ(hensu::PlayFrames, 0);
    EXPECT_EQ(modBackHyoziH::TimeOfDay, 1);
    EXPECT_EQ(modBackHyoziH::DayCount, 0);
    EXPECT_EQ(NewSystem::PhaseDefeatCount, 0);
    EXPECT_EQ(modMAP::MapAwayCount[22], 1);  // reset, then the room entry counted
    // Not the start room: the return point is the clearing.
    EXPECT_EQ(modmenuMAIN::ReturnPointMap, "安らぎの森");
    EXPECT_EQ(modmenuMAIN::ReturnPointRoomX, 3);
    EXPECT_EQ(modmenuMAIN::ReturnPointRoomY, 3);
    EXPECT_EQ(modmenuMAIN::ReturnPointX, 512);
    EXPECT_EQ(modmenuMAIN::ReturnPointY, 280);
    // Items: nothing owned, the starting stock, the class headers untouched.
    EXPECT_EQ(WeaponTable[15][1].Owned, 0);
    EXPECT_EQ(WeaponTable[1][2].Stock, 0);
    EXPECT_EQ(WeaponTable[3][0].Owned, 5);
    EXPECT_EQ(FILESYSTEM::CompanionTable[20].TechState[3], 0);
    // The trade requests are not part of the reset.
    EXPECT_EQ(dataMAP1::TradeWantClass[2], 16);

    // The map was built once, after the working folder was emptied and with
    // tia leading, as a first build.
    ASSERT_EQ(HomeBuilds.size(), 1u);
    EXPECT_TRUE(HomeBuilds[0].workFiles.empty());
    EXPECT_EQ(HomeBuilds[0].leader, 1);
    EXPECT_EQ(HomeBuilds[0].chapter, 0);
    EXPECT_EQ(HomeBuilds[0].awayCount, 0);
    EXPECT_EQ(HomeBuilds[0].mapLevel, 0);
    EXPECT_EQ(modMAP::RoomGrid[4][4].ItemClass, 15);
    EXPECT_TRUE(FilesIn("SAVE/MAP/dat-1").empty());
}

TEST_F(NewGameTest, StartingStock) {
    FILESYSTEM::InitItems();
    const struct {
        int itemClass, number, stock;
    } cases[] = {
        {15, 4, 100}, {15, 5, 100}, {15, 7, 25}, {15, 8, 25}, {1, 1, 1}, {1, 3, 1}, {6, 11, 1},
        {8, 4, 1},    {14, 1, 1},   {14, 2, 1},  {1, 2, 0},   {15, 1, 0}, {14, 3, 0}, {20, 20, 0},
    };
    int stocked = 0;
    for (int c = 1; c <= 20; ++c)
        for (int k = 1; k <= 20; ++k) {
            stocked += WeaponTable[c][k].Stock > 0;
            EXPECT_EQ(WeaponTable[c][k].Owned, 0);
        }
    EXPECT_EQ(stocked, 32);
    for (const auto& c : cases)
        EXPECT_EQ(WeaponTable[c.itemClass][c.number].Stock, c.stock) << c.itemClass << "/" << c.number;
}

TEST_F(NewGameTest, StartFromSlotLoadsOverTheResetAndLeavesNoOtherGame) {
    // The game saved in slot 3.
    hensu::LeaderIndex = 3;
    hensu::CompanionIndex = 2;
    hensu::Money = 777;
    hensu::ProgressCounters[1] = 4;
    hensu::StoryFlags[10] = 1;
    modMAP::RoomX = 2;
    modMAP::RoomY = 4;
    ActorSlots::ActorX[1] = 100;
    ActorSlots::ActorY[1] = 300;
    modmenuMAIN::ReturnPointMap = "海岸";
    modmenuMAIN::ReturnPointRoomX = 3;
    modmenuMAIN::ReturnPointRoomY = 1;
    modMAP::MapAwayCount[1] = 40;
    modMAP::MapLevel = 6;
    modMAP::RoomGrid[3][3].RespawnTimer = 250;
    WeaponTable[1][4].Stock = 5;  // five in the shop: a quarter more of each bonus
    ASSERT_TRUE(FILELOAD::SaveGame(3));

    PlayAnotherGame();
    FILELOAD::CurrentSaveSlot = 3;
    std::string error;
    ASSERT_TRUE(FILESYSTEM::StartFromSlot(&error)) << error;

    EXPECT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(modMAP::MapName, "安らぎの森");
    EXPECT_EQ(modMAP::RoomX, 2);
    EXPECT_EQ(modMAP::RoomY, 4);
    EXPECT_EQ(ActorSlots::ActorX[1], 100);
    EXPECT_EQ(hensu::LeaderIndex, 3);
    EXPECT_EQ(hensu::CompanionIndex, 2);
    EXPECT_EQ(hensu::Money, 777);
    EXPECT_EQ(hensu::ProgressCounters[1], 4);  // the reset's 0 is loaded over
    EXPECT_EQ(hensu::StoryFlags[5], 0);
    EXPECT_EQ(hensu::Lives, 1);
    EXPECT_EQ(modBackHyoziH::TimeOfDay, 1);
    EXPECT_EQ(modMAP::MapAwayCount[22], 1);  // reset, then the room entry counted
    EXPECT_EQ(modmenuMAIN::ReturnPointMap, "海岸");
    EXPECT_EQ(modmenuMAIN::ReturnPointRoomY, 1);
    EXPECT_EQ(WeaponTable[15][1].Owned, 0);
    EXPECT_EQ(WeaponTable[1][4].Stock, 5);
    EXPECT_EQ(WeaponTable[1][4].MagicBonus, 35 + 8) << "the stock bonus derived again after the load";

    // The map is built from the slot's copy, after the working folder was
    // emptied, with the loaded leader and the loaded away count (the reset's
    // 0 first took the other game's 100 away): 250 - 40.
    ASSERT_EQ(HomeBuilds.size(), 1u);
    EXPECT_EQ(HomeBuilds[0].workFiles, (std::vector<std::string>{"MP1.vrm", "data.vrm"}));
    EXPECT_EQ(HomeBuilds[0].leader, 3);
    EXPECT_EQ(HomeBuilds[0].awayCount, 40);
    EXPECT_EQ(HomeBuilds[0].mapLevel, 6);
    EXPECT_EQ(HomeBuilds[0].respawnTimer33, 210);
    EXPECT_EQ(FilesIn("SAVE/MAP/dat-1"), (std::vector<std::string>{"MP1.vrm", "data.vrm"}));
}

TEST_F(NewGameTest, StartFromAnEmptySlotChangesNothing) {
    PlayAnotherGame();
    FILELOAD::CurrentSaveSlot = 6;
    std::string error;
    EXPECT_FALSE(FILESYSTEM::StartFromSlot(&error));
    EXPECT_EQ(error, "the slot holds no save");
    EXPECT_EQ(FormVM::GameMode, 8);
    EXPECT_EQ(hensu::Money, 500);
    EXPECT_EQ(FilesIn("SAVE/MAP/dat-1"), (std::vector<std::string>{"MP1.vrm", "MP7.vrm", "data.vrm"}));
    EXPECT_TRUE(HomeBuilds.empty());
}

}  // namespace
