// The home forest's rooms as tables: every room's exits and fields, the
// passages between them, the encounter lists with both choices of a
// two-type entry, the rest house's automatic event, the technique books,
// the first build's items, the record book and the start room.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "support/Headless.h"

namespace {

using modMAP::RoomGrid;
using modMAP::RoomRecord;

class HomeForestMap : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        savedDifficulty = ConfigFile::Difficulty;
        ConfigFile::Difficulty = 1;
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        vb::SetRndHook([this] {
            ++draws;
            return rnd ? rnd() : 0.25f;
        });
    }
    void TearDown() override {
        vb::SetRndHook({});
        ConfigFile::Difficulty = savedDifficulty;
        hensu::ResetGameState();
    }
    void Build() {
        draws = 0;
        modMAP::BuildMapByNumber(1);
    }
    static const RoomRecord& Room(int x, int y) { return RoomGrid[x][y]; }
    static bool SaveState() { return FILELOAD::SaveMapFile("MP1"); }

    testsupport::ScratchFolder folder;
    std::function<float()> rnd;
    int draws = 0;
    int16_t savedDifficulty = 0;
};

struct RoomCase {
    int x, y;
    int16_t up, down, left, right;
    const char* title;
    int16_t labelX;
    const char* backdrop;
    const char* layer1;
    const char* bgm;
    int16_t maxEnemies, refill, encounters, boss, autoEvent;
};

constexpr const char* F = "安らぎの森";
constexpr const char* H = "安らぎの家";
constexpr const char* Z1 = "ZI-for1.vbg";
constexpr const char* S1 = "SH-for1.vbn";

const RoomCase kRooms[] = {
    // room    U  D  L  R  title label backdrop layer 1 music  max refill list boss auto
    {1, 1, 2, 1, 0, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {2, 1, 0, 0, 1, 0, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {3, 1, 0, 1, 0, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {4, 1, 0, 1, 1, 0, F, 80, Z1, S1, "forest", 1, 50, 3, 24, 1},
    {5, 1, 0, 1, 0, 2, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {1, 2, 1, 0, 0, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {2, 2, 0, 0, 1, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {3, 2, 1, 1, 1, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {4, 2, 1, 0, 1, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {5, 2, 1, 0, 1, 0, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {1, 3, 0, 1, 0, 0, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {2, 3, 0, 1, 0, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {3, 3, 1, 1, 1, 1, F, 80, Z1, S1, "forest", 0, 0, 3, 0, 1},
    {4, 3, 0, 0, 1, 1, H, 160, "ZI-for2.vbg", S1, "forest", 0, 0, 0, 0, 0},
    {5, 3, 0, 0, 1, 0, H, 160, "ZI-for9.vbg", "SH-for4.vbn", "forest", 0, 0, 0, 0, 0},
    {1, 4, 1, 0, 0, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {2, 4, 1, 0, 1, 0, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {3, 4, 1, 1, 0, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {4, 4, 0, 0, 1, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {5, 4, 0, 1, 1, 0, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {1, 5, 0, 0, 2, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {2, 5, 0, 0, 1, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {3, 5, 1, 0, 1, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {4, 5, 0, 0, 1, 1, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {5, 5, 1, 2, 1, 0, F, 80, Z1, S1, "forest", 3, 2, 3, 0, 0},
    {6, 6, 2, 1, 0, 1, F, 80, Z1, S1, "se-non", 3, 2, 3, 0, 1},
};

TEST_F(HomeForestMap, EveryRoomHasItsExitsAndFields) {
    Build();
    EXPECT_EQ(modMAP::MapName, "安らぎの森");
    EXPECT_EQ(modMAP::MapMaxX, 5);
    EXPECT_EQ(modMAP::MapMaxY, 5);
    for (const RoomCase& c : kRooms) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ")");
        const RoomRecord& r = Room(c.x, c.y);
        EXPECT_EQ(r.ExitUp, c.up);
        EXPECT_EQ(r.ExitDown, c.down);
        EXPECT_EQ(r.ExitLeft, c.left);
        EXPECT_EQ(r.ExitRight, c.right);
        EXPECT_EQ(r.Title, c.title);
        EXPECT_EQ(r.LabelX, c.labelX);
        EXPECT_EQ(r.Backdrop, c.backdrop);
        EXPECT_EQ(r.Layer[1], c.layer1);
        EXPECT_EQ(r.Bgm, c.bgm);
        EXPECT_EQ(r.MaxEnemies, c.maxEnemies);
        EXPECT_EQ(r.EnemyRefill, c.refill);
        EXPECT_EQ(r.EncounterCount, c.encounters);
        EXPECT_EQ(r.BossType, c.boss);
        EXPECT_EQ(r.AutoEvent, c.autoEvent);
    }
    // The defaults of every room of the grid but row and column 16.
    for (int x = 0; x <= 15; ++x)
        for (int y = 0; y <= 15; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            EXPECT_EQ(r.LabelY, 192);
            EXPECT_EQ(r.BadgeX, 0);
            EXPECT_EQ(r.BadgeRow, 0);
            EXPECT_EQ(r.OutdoorLight, 1);
            EXPECT_EQ(r.Look, 0);
            EXPECT_EQ(r.Layer[2], "SH-for2.vbn");
            EXPECT_EQ(r.Surface, "");
            EXPECT_EQ(r.NearForeground, -1);
            EXPECT_EQ(r.Mirror, 0);
            EXPECT_EQ(r.ExitGround, 0);
            EXPECT_EQ(r.PitDepth, 0);
            EXPECT_EQ(r.WaterLevel, -400);
            EXPECT_EQ(r.HazardDepth, -600);
            EXPECT_EQ(r.RespawnDelay, 10);
            EXPECT_EQ(r.ArenaLock, 0);
        }
    EXPECT_EQ(Room(16, 16).Title, "") << "row and column 16 are not built";
    EXPECT_EQ(Room(8, 8).ExitUp, 0) << "a room off the map has defaults only";
}

TEST_F(HomeForestMap, EveryPassageIsMatchedByOneLeadingBackAndFiveLeaveTheMap) {
    Build();
    struct Way {
        int dx, dy;
        int16_t RoomRecord::*exit;
        int16_t RoomRecord::*back;
    };
    const Way ways[] = {
        {0, -1, &RoomRecord::ExitUp, &RoomRecord::ExitDown},
        {0, 1, &RoomRecord::ExitDown, &RoomRecord::ExitUp},
        {-1, 0, &RoomRecord::ExitLeft, &RoomRecord::ExitRight},
        {1, 0, &RoomRecord::ExitRight, &RoomRecord::ExitLeft},
    };
    int passages = 0, leaving = 0;
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            for (const Way& w : ways) {
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
                const int16_t e = Room(x, y).*w.exit;
                const int nx = x + w.dx, ny = y + w.dy;
                const bool inside = nx >= 1 && nx <= 5 && ny >= 1 && ny <= 5;
                if (e == 1) {
                    ++passages;
                    ASSERT_TRUE(inside);
                    EXPECT_EQ(Room(nx, ny).*w.back, 1);
                } else if (e == 2) {
                    ++leaving;
                    EXPECT_FALSE(inside);
                } else {
                    EXPECT_EQ(e, 0);
                    if (inside) {
                        EXPECT_EQ(Room(nx, ny).*w.back, 0);
                    }
                }
            }
    EXPECT_EQ(passages, 2 * 26);  // 26 passages, each from both sides
    EXPECT_EQ(leaving, 4);        // (1,1) up, (5,1) right, (1,5) left, (5,5) down; and (6,6) up
    EXPECT_EQ(Room(6, 6).ExitUp, 2);
}

// An edge room (x or y 1 or 5) has the edge list, every other the inner
// one; a two-type entry is drawn anew per room: Rnd below 0.5 picks the
// first type, from 0.5 the second.
TEST_F(HomeForestMap, EdgeAndInnerListsWithBothChoicesOfATwoTypeEntry) {
    struct Case {
        float rnd;
        int x, y;
        std::array<int16_t, 3> types, percents;
    };
    const Case cases[] = {
        {0.25f, 1, 1, {5, 6, 8}, {20, 40, 40}}, {0.75f, 1, 1, {5, 7, 9}, {20, 40, 40}},
        {0.49f, 5, 3, {5, 6, 8}, {20, 40, 40}}, {0.5f, 3, 5, {5, 7, 9}, {20, 40, 40}},
        {0.75f, 1, 9, {5, 7, 9}, {20, 40, 40}},  // the edge rule knows no extent
        {0.25f, 3, 3, {5, 6, 8}, {25, 50, 25}}, {0.75f, 2, 2, {5, 7, 8}, {25, 50, 25}},
        {0.75f, 6, 6, {5, 7, 8}, {25, 50, 25}}, {0.25f, 0, 0, {5, 6, 8}, {25, 50, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") rnd " << c.rnd);
        rnd = [&c] { return c.rnd; };
        Build();
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(Room(c.x, c.y).EncounterType[k], c.types[k - 1]) << "entry " << k;
            EXPECT_EQ(Room(c.x, c.y).EncounterPercent[k], c.percents[k - 1]) << "entry " << k;
        }
    }
    // One draw per two-type entry and room: two in the 60 edge rooms of the
    // 16 x 16 rooms, one in the other 196, room by room with x outside and
    // the ants' entry first. Draw k gives 0.75 when k % 3 is 1, else 0.25.
    int k = 0;
    rnd = [&k] { return k++ % 3 == 1 ? 0.75f : 0.25f; };
    Build();
    EXPECT_EQ(draws, 60 * 2 + 196);
    struct Drawn {
        int x, y;
        int16_t ants, third;
    };
    const Drawn drawn[] = {
        {0, 0, 6, 8},  // draw 0
        {0, 1, 7, 8},  // draws 1, 2
        {0, 3, 7, 8},  // draw 4
        {0, 5, 6, 9},  // draws 6, 7
        {1, 0, 6, 9},  // draws 18, 19: column 0 took 18
    };
    for (const Drawn& d : drawn) {
        EXPECT_EQ(Room(d.x, d.y).EncounterType[2], d.ants) << d.x << "," << d.y;
        EXPECT_EQ(Room(d.x, d.y).EncounterType[3], d.third) << d.x << "," << d.y;
    }
}

TEST_F(HomeForestMap, RestHouseCallsItsEventsOnEntryOnlyWhileTheStoryWaits) {
    struct Case {
        int16_t f81, f82, f84, chapter, autoEvent;
    };
    const Case cases[] = {
        {4, 0, 0, 0, 1}, {0, 2, 0, 0, 1}, {0, 7, 0, 0, 1}, {0, 0, 0, 9, 1}, {4, 2, 1, 9, 1},
        {0, 0, 0, 0, 0}, {3, 1, 0, 8, 0}, {0, 2, 1, 0, 0}, {5, 1, 0, 10, 0}, {0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f81 << " " << c.f82 << " " << c.f84 << " chapter " << c.chapter);
        hensu::StoryFlags[81] = c.f81;
        hensu::StoryFlags[82] = c.f82;
        hensu::StoryFlags[84] = c.f84;
        hensu::ProgressCounters[1] = c.chapter;
        Build();
        EXPECT_EQ(Room(4, 3).AutoEvent, c.autoEvent);
        EXPECT_EQ(Room(5, 3).AutoEvent, 0);
    }
}

TEST_F(HomeForestMap, TechniqueBooksLieInTheirRoomsWhileTheirFlagsAreZero) {
    struct Book {
        int x, y;
        int16_t flag, itemX, itemY;
    };
    const Book books[] = {{1, 3, 1, 500, 180}, {4, 4, 2, 760, 250}};
    for (int16_t f1 : {0, 1})
        for (int16_t f2 : {0, 1}) {
            hensu::StoryFlags[1] = f1;
            hensu::StoryFlags[2] = f2;
            Build();
            for (const Book& b : books) {
                SCOPED_TRACE(testing::Message() << "flags " << f1 << f2 << ", room (" << b.x << "," << b.y << ")");
                const RoomRecord& r = Room(b.x, b.y);
                if (hensu::StoryFlags[b.flag] != 0) {
                    EXPECT_EQ(r.ItemClass, 0);
                    continue;
                }
                EXPECT_EQ(r.ItemClass, 17);
                EXPECT_EQ(r.ItemNumber, 13);
                EXPECT_EQ(r.ItemX, b.itemX);
                EXPECT_EQ(r.ItemY, b.itemY);
                EXPECT_EQ(r.ItemFlag, b.flag);
                EXPECT_EQ(r.ItemPending, 0) << "lying in the room on entry";
            }
        }
}

const int kFirstBuildRooms[][2] = {{2, 1}, {4, 2}, {2, 3}, {2, 5}, {4, 5}};

TEST_F(HomeForestMap, FirstBuildItemsArePlacedOncePerGame) {
    Build();  // no map-state file
    EXPECT_EQ(modMAP::MapLevel, 1);
    int items = 0;
    for (int x = 0; x <= 15; ++x)
        for (int y = 0; y <= 15; ++y)
            if (Room(x, y).ItemClass == 15) ++items;
    EXPECT_EQ(items, 5);
    for (const auto& xy : kFirstBuildRooms) {
        SCOPED_TRACE(testing::Message() << "room (" << xy[0] << "," << xy[1] << ")");
        const RoomRecord& r = Room(xy[0], xy[1]);
        EXPECT_EQ(r.ItemClass, 15);
        EXPECT_EQ(r.ItemNumber, 1);
        EXPECT_EQ(r.ItemX, 540);
        EXPECT_EQ(r.ItemY, 270);
        EXPECT_EQ(r.ItemPending, 1) << "placed once the room is cleared";
        EXPECT_EQ(r.ItemFlag, 0);
    }

    // The salve of (2, 1) taken, the state saved: the next build restores
    // the others and places none again.
    RoomGrid[2][1].ItemClass = 0;
    RoomGrid[2][1].ItemPending = 0;
    ASSERT_TRUE(SaveState());
    Build();
    EXPECT_EQ(modMAP::MapLevel, 1);
    EXPECT_EQ(Room(2, 1).ItemClass, 0);
    EXPECT_EQ(Room(4, 5).ItemClass, 15);
    EXPECT_EQ(Room(4, 5).ItemPending, 1);

    // A state saved with another level keeps it and places nothing.
    for (int16_t level : {int16_t{-1}, int16_t{7}}) {
        modMAP::MapLevel = level;
        for (const auto& xy : kFirstBuildRooms) RoomGrid[xy[0]][xy[1]].ItemClass = 0;
        ASSERT_TRUE(SaveState());
        Build();
        EXPECT_EQ(modMAP::MapLevel, level);
        for (const auto& xy : kFirstBuildRooms) EXPECT_EQ(Room(xy[0], xy[1]).ItemClass, 0) << level;
    }
}

// A book whose state was saved keeps the pending mark it was saved with.
TEST_F(HomeForestMap, ABooksPendingMarkIsTheRestoredOne) {
    Build();
    RoomGrid[1][3].ItemPending = 1;
    ASSERT_TRUE(SaveState());
    Build();
    EXPECT_EQ(Room(1, 3).ItemClass, 17);
    EXPECT_EQ(Room(1, 3).ItemPending, 1);
}

TEST_F(HomeForestMap, TheRecordBookLiesInTheClearingOnEveryBuildWithNoEnemies) {
    for (int build = 0; build < 3; ++build) {
        SCOPED_TRACE(build);
        Build();
        const RoomRecord& r = Room(3, 3);
        EXPECT_EQ(r.ItemClass, 18);
        EXPECT_EQ(r.ItemNumber, 6);
        EXPECT_EQ(r.ItemX, 540);
        EXPECT_EQ(r.ItemY, 270);
        EXPECT_EQ(r.ItemPending, 0);
        EXPECT_EQ(r.ItemFlag, 0);
        EXPECT_EQ(r.MaxEnemies, 0);
        EXPECT_EQ(r.EnemyRefill, 0);
        // Saved without its book: the next build gives it back.
        RoomGrid[3][3].ItemClass = 0;
        ASSERT_TRUE(SaveState());
    }
}

// The start room of a new game has no geometry of the map's; its ground is
// level over the whole grid, whatever the room before left there.
TEST_F(HomeForestMap, TheStartRoomStandsOnLevelGround) {
    Build();
    const RoomRecord& r = Room(6, 6);
    EXPECT_EQ(r.HeightBoxes, 1);
    EXPECT_EQ(r.BackTiles + r.FrontTiles, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(r.PropLayer[i], 0);
    for (auto& column : modMAP::HeightGrid) column.fill(500);
    modMAP::ApplyHeightBoxes(r);
    for (const auto& column : modMAP::HeightGrid)
        for (int16_t h : column) ASSERT_EQ(h, 0);
}

// Built twice with the same draws, the grid is the same.
TEST_F(HomeForestMap, TwoBuildsGiveTheSameGrid) {
    Build();
    const auto first = RoomGrid;
    Build();
    EXPECT_TRUE(RoomGrid == first);
}

}  // namespace
