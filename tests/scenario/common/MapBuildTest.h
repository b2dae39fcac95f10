// What every map's build tests stand on: a scratch game folder with its
// map-state folder, a fresh game, tia leading, the normal difficulty, no
// module replaced, and random numbers fixed at 0.25 (or `rnd` when a test
// sets it); the room grid, the leader's level and a room's height grid.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "support/Headless.h"

namespace maptest {

class MapBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        modMAP::ClearMapModuleReplacements();
        savedDifficulty = ConfigFile::Difficulty;
        ConfigFile::Difficulty = 1;
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        vb::SetRndHook([this] { return rnd ? rnd() : 0.25f; });
    }
    void TearDown() override {
        vb::SetRndHook({});
        modMAP::ClearMapModuleReplacements();
        ConfigFile::Difficulty = savedDifficulty;
        hensu::ResetGameState();
    }
    static const modMAP::RoomRecord& Room(int x, int y) { return modMAP::RoomGrid[x][y]; }
    static void LeaderLevel(int16_t level) { FILESYSTEM::CastTable[1].Level = level; }
    // The room's height grid as its boxes make it, over level ground.
    static void Heights(const modMAP::RoomRecord& room) {
        for (auto& column : modMAP::HeightGrid) column.fill(0);
        modMAP::ApplyHeightBoxes(room);
    }

    testsupport::ScratchFolder folder;
    std::function<float()> rnd;
    int16_t savedDifficulty = 0;
};

// A height cell of the grid.
inline int16_t H(int c, int r) { return modMAP::HeightGrid[static_cast<size_t>(c)][static_cast<size_t>(r)]; }

}  // namespace maptest
