// What the outer maps' build tests share: a scratch game folder with its
// map-state folder, a fresh game's characters with tia leading, difficulty 1,
// the generator scripted by `rnd` (0.25 without one), a room's height grid;
// and a monster type as another map left it; the checks of a way out and
// back through the leave table, of open ground exactly at a room's exits and
// of a healing spot placed at every build and of a first build's items;
// one-room stand-ins of the
// neighbouring maps.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <span>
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

// The room's height grid as its boxes make it, every cell outside them at
// `ground` (777 tells the boxes' cells apart).
inline void LayRoomHeights(const modMAP::RoomRecord& r, int16_t ground) {
    for (auto& column : modMAP::HeightGrid) column.fill(ground);
    modMAP::ApplyHeightBoxes(r);
}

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
    // Builds the map at a difficulty over the types another map left.
    void BuildOverLeftoversAt(int16_t difficulty) const {
        modMAP::MonsterTypes.fill(Leftover());
        ConfigFile::Difficulty = difficulty;
        Build();
    }
    static const modMAP::RoomRecord& Room(int x, int y) { return modMAP::RoomGrid[x][y]; }
    bool SaveState() const { return FILELOAD::SaveMapFile("MP" + std::to_string(map_)); }
    static void LeaderLevel(int16_t level) { FILESYSTEM::CastTable[1].Level = level; }
    // The item of room (x, y) taken and the state saved: a build with a
    // leader of level 30 keeps the map level and places nothing there again;
    // the kept rooms hold their classes still.
    struct KeptItem {
        int x, y;
        int16_t itemClass;
    };
    void ExpectTakenItemNotPlacedAgain(int x, int y, int16_t level, std::initializer_list<KeptItem> kept) const {
        modMAP::RoomGrid[x][y].ItemClass = 0;
        ASSERT_TRUE(SaveState());
        LeaderLevel(30);
        Build();
        EXPECT_EQ(modMAP::MapLevel, level);
        EXPECT_EQ(Room(x, y).ItemClass, 0);
        for (const KeptItem& k : kept) EXPECT_EQ(Room(k.x, k.y).ItemClass, k.itemClass) << k.x << "," << k.y;
    }
    // The healing spot of room (x, y) comes back at every build, its book
    // taken and the state saved before each; the room spawns nothing.
    void ExpectHealingSpotOnEveryBuild(int x, int y) const {
        for (int build = 0; build < 3; ++build) {
            SCOPED_TRACE(build);
            Build();
            EXPECT_NE(Room(x, y).ItemClass, 0);
            EXPECT_EQ(Room(x, y).MaxEnemies, 0);
            modMAP::RoomGrid[x][y].ItemClass = 0;
            ASSERT_TRUE(SaveState());
        }
    }
    // The room's height grid as its boxes make it, over level ground.
    static void Heights(const modMAP::RoomRecord& room) { LayRoomHeights(room, 0); }

    testsupport::ScratchFolder folder;
    std::function<float()> rnd;
    int16_t savedDifficulty = 0;

private:
    int16_t map_;
};

// A cell of the height grid.
inline int16_t H(int c, int r) { return modMAP::HeightGrid[static_cast<size_t>(c)][static_cast<size_t>(r)]; }


// A one-room stand-in for a neighbouring map: its name and extent, and the
// room whose exit (2) leads back out through the leave table (none without
// `wayOut`).
struct StandInMap {
    const char* name;
    int16_t maxX, maxY;
    int16_t x = 0, y = 0;
    int16_t modMAP::RoomRecord::*wayOut = nullptr;   // an exit leading out of the map
    int16_t modMAP::RoomRecord::*wayBack = nullptr;  // and one into a room of its own
};
inline void LayStandIn(const StandInMap& m) {
    modMAP::MapName = m.name;
    modMAP::MapMaxX = m.maxX;
    modMAP::MapMaxY = m.maxY;
    if (m.wayOut) modMAP::RoomGrid[m.x][m.y].*m.wayOut = 2;
    if (m.wayBack) modMAP::RoomGrid[m.x][m.y].*m.wayBack = 1;
}
template <const StandInMap& M>
void BuildStandIn() {
    LayStandIn(M);
}
inline void NoStandInMonsters() {}
// Builds the stand-in in place of map `number` until the replacements are
// cleared.
template <const StandInMap& M>
void ReplaceWithStandIn(int16_t number) {
    modMAP::ReplaceMapModule(number, {NoStandInMonsters, BuildStandIn<M>, nullptr, nullptr});
}

// An item a first build places: its room, class and number, whether it
// waits for the room to be cleared, its place.
struct FirstBuildItem {
    int x, y;
    int16_t itemClass, number, pending, itemX, itemY;
};
inline void ExpectFirstBuildItems(std::span<const FirstBuildItem> items) {
    for (const FirstBuildItem& i : items) {
        SCOPED_TRACE(testing::Message() << "room (" << i.x << "," << i.y << ")");
        const modMAP::RoomRecord& r = modMAP::RoomGrid[i.x][i.y];
        EXPECT_EQ(r.ItemClass, i.itemClass);
        EXPECT_EQ(r.ItemNumber, i.number);
        EXPECT_EQ(r.ItemPending, i.pending);
        EXPECT_EQ(r.ItemX, i.itemX);
        EXPECT_EQ(r.ItemY, i.itemY);
    }
}

inline bool Inside(int x, int y) { return x >= 1 && x <= 5 && y >= 1 && y <= 5; }

// On each side of the room (column 0 or 104, row 0 or 48) there is ground
// below a wall's height exactly where it has an exit.
inline void ExpectOpenGroundExactlyAtExits(const modMAP::RoomRecord& r) {
    auto open = [](int c0, int c1, int r0, int r1) {
        for (int c = c0; c <= c1; ++c)
            for (int row = r0; row <= r1; ++row)
                if (modMAP::HeightGrid[c][row] < modMAP::kWallAbove) return true;
        return false;
    };
    LayRoomHeights(r, 777);
    EXPECT_EQ(open(0, 0, 0, 48), r.ExitLeft != 0);
    EXPECT_EQ(open(104, 104, 0, 48), r.ExitRight != 0);
    EXPECT_EQ(open(0, 104, 0, 0), r.ExitUp != 0);
    EXPECT_EQ(open(0, 104, 48, 48), r.ExitDown != 0);
}

}  // namespace outertest
