// The temple gardens' map tests' fixture: a fresh game, tia leading,
// difficulty 1, scripted random numbers, map N built on request; the room's
// boxes laid over the height grid; the first build's items checked once per
// game.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "support/Headless.h"

namespace gardentest {

template <int16_t N>
class GardenMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        modMAP::ClearMapModuleReplacements();
        savedDifficulty = ConfigFile::Difficulty;
        savedSimple = ConfigFile::SimpleLightTemple;
        ConfigFile::Difficulty = 1;
        ConfigFile::SimpleLightTemple = false;
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        vb::SetRndHook([this] { return rnd ? rnd() : 0.25f; });
    }
    void TearDown() override {
        vb::SetRndHook({});
        modMAP::ClearMapModuleReplacements();
        ConfigFile::Difficulty = savedDifficulty;
        ConfigFile::SimpleLightTemple = savedSimple;
        hensu::ResetGameState();
    }
    static void Build() { modMAP::BuildMapByNumber(N); }
    static const modMAP::RoomRecord& Room(int x, int y) { return modMAP::RoomGrid[x][y]; }
    static bool SaveState() { return FILELOAD::SaveMapFile(modMAP::FindMapRow(N)->key); }
    static void LeaderLevel(int16_t level) { FILESYSTEM::CastTable[1].Level = level; }
    // The room's boxes laid over a grid of 777.
    static void Heights(const modMAP::RoomRecord& r) {
        for (auto& column : modMAP::HeightGrid) column.fill(777);
        modMAP::ApplyHeightBoxes(r);
    }
    static int16_t HeightAt(const modMAP::RoomRecord& r, int column, int row) {
        Heights(r);
        return modMAP::HeightGrid[column][row];
    }

    struct RoomAt {
        int x, y;
    };
    // After a first build at `level`: one item taken and the healing spot
    // used, the state saved; a build with a leader of level 30 keeps the
    // level and places the taken item nothing again, the kept one stays and
    // the spot comes back; a saved level below 0 is computed again (35).
    static void ExpectItemsOnceAndSpotAlways(RoomAt taken, RoomAt kept, RoomAt spot, int16_t level) {
        modMAP::RoomGrid[taken.x][taken.y].ItemClass = 0;
        modMAP::RoomGrid[spot.x][spot.y].ItemClass = 0;
        ASSERT_TRUE(SaveState());
        LeaderLevel(30);
        Build();
        EXPECT_EQ(modMAP::MapLevel, level);
        EXPECT_EQ(Room(taken.x, taken.y).ItemClass, 0) << "not placed again";
        EXPECT_NE(Room(kept.x, kept.y).ItemClass, 0);
        EXPECT_EQ(Room(spot.x, spot.y).ItemClass, 18) << "the healing spot on every build";
        modMAP::MapLevel = -1;
        ASSERT_TRUE(SaveState());
        Build();
        EXPECT_EQ(modMAP::MapLevel, 35);
        EXPECT_EQ(Room(taken.x, taken.y).ItemClass, 0);
    }

    testsupport::ScratchFolder folder;
    std::function<float()> rnd;
    int16_t savedDifficulty = 0;
    bool savedSimple = false;
};

}  // namespace gardentest
