// The temple gardens' map tests' fixture: a fresh game, tia leading,
// difficulty 1, scripted random numbers, map N built on request; the room's
// boxes laid over the height grid; the first build's items checked once per
// game.
#pragma once

#include "scenario/outer/OuterMapFixture.h"

namespace gardentest {

// The outer maps' fixture for map N, the simple light temple switched off.
template <int16_t N>
class GardenMapTest : public outertest::OuterMapTest {
protected:
    GardenMapTest() : OuterMapTest(N) {}
    void SetUp() override {
        OuterMapTest::SetUp();
        savedSimple = ConfigFile::SimpleLightTemple;
        ConfigFile::SimpleLightTemple = false;
    }
    void TearDown() override {
        ConfigFile::SimpleLightTemple = savedSimple;
        OuterMapTest::TearDown();
    }
    // The room's boxes laid over a grid of 777.
    static void Heights(const modMAP::RoomRecord& r) { outertest::LayRoomHeights(r, 777); }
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
    void ExpectItemsOnceAndSpotAlways(RoomAt taken, RoomAt kept, RoomAt spot, int16_t level) const {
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

    bool savedSimple = false;
};

}  // namespace gardentest
