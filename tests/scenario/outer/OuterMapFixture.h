// What the outer maps' build tests share: a scratch game folder with its
// map-state folder, a fresh game's characters with tia leading, difficulty 1,
// the generator scripted by `rnd` (0.25 without one); and a monster type as
// another map left it.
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

namespace outertest {

class OuterMapTest : public ::testing::Test {
protected:
    explicit OuterMapTest(int16_t map) : map_(map) {}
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
    void Build() const { modMAP::BuildMapByNumber(map_); }
    static const modMAP::RoomRecord& Room(int x, int y) { return modMAP::RoomGrid[x][y]; }
    bool SaveState() const { return FILELOAD::SaveMapFile("MP" + std::to_string(map_)); }
    static void LeaderLevel(int16_t level) { FILESYSTEM::CastTable[1].Level = level; }

    testsupport::ScratchFolder folder;
    std::function<float()> rnd;
    int16_t savedDifficulty = 0;

private:
    int16_t map_;
};

// A type as another map left it: every field a map may write or leave
// holds 7 or "old", its hit points 700 and its think range 70.
inline modMAP::MonsterType Leftover() {
    modMAP::MonsterType m;
    m.Name = m.Key = m.Key2 = m.WeaponKey = "old";
    m.DrawStyle = 7;
    m.SpawnX = m.SpawnY = 7;
    m.ThinkRange = 70;
    m.BaseHp = 700;
    m.LevelOffset = 7;
    m.ExpBase = 7;
    m.Blink = m.Evade = m.Floating = m.Counter = 7;
    m.Resist.fill(7);
    m.DropClass.fill(7);
    m.DropNumber.fill(7);
    m.DropChance.fill(7);
    return m;
}

}  // namespace outertest
