// The dark temple built as tables: every room's exits against the grid,
// each passage met by one back, the sixteen regions that no open exit
// joins; the column bands' bosses, encounter kinds and the looks reaching
// each value by draw; the gatekeeper, trench, record-book and special rooms;
// the guardian room by the story; the way out to the magic forest and back;
// the enemy level and the first build's items; the two room plans' tiles
// and height boxes.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "scenario/common/RoomWays.h"
#include "scenario/outer/OuterMapFixture.h"
#include "scenario/temples/dataMAP_YA.h"
#include "support/Headless.h"

namespace {

using modMAP::RoomGrid;
using modMAP::RoomRecord;
using Rooms = std::set<std::pair<int, int>>;

// Build fills the room records from the temple's tables, and the tests read them back through
// Room. The expected values come from a separate plan written out below, so a change to the
// temple's layout has to be made in both places. Story flags and draws must be set before Build,
// because the records take their values from them at that moment.
class DarkTempleMap : public outertest::OuterMapTest {
protected:
    DarkTempleMap() : OuterMapTest(33) {}
    // Replaces the random source with one that returns r for every draw. All rolls of a build then
    // see the same number, which is why the expected bosses, encounter kinds and looks change
    // together in the tests below. The lambda holds its own copy of r.
    void Draws(float r) {
        rnd = [r] { return r; };
    }
};

// The plan as the temple's map draws it: open exits by letter ("R2" out of
// the map), t a trench room, g18 and g19 the gatekeepers.
// clang-format off
const char* const kPlan[10][10] = {
    {"DR", "LR t", "LD", "DR", "LR g18", "LR t", "L g19", "R g18", "LR", "L g19"},
    {"UDR", "L", "UD g18", "UR", "L", "R g18", "LR t", "LR t", "LR", "L"},
    {"UR", "LR t", "UL", "DR", "L g19", "DR", "L g18", "R g18", "LR t", "L"},
    {"R g18", "LD", "R g19", "ULD", "R g18", "ULDR", "L g19", "DR", "LR t", "L g18"},
    {"R g19", "ULDR", "L g18", "UR", "L g19", "UR", "L g19", "UR", "LR", "L g18"},
    {"R g19", "UL", "R g18", "LR", "L g19", "DR", "L g18", "R g18", "LR", "LR2"},
    {"R g18", "LDR", "LR t", "L", "DR", "UL", "DR", "LR", "LR t", "LD"},
    {"DR", "ULR", "LD", "D g18", "UDR", "LR t", "ULR", "LD", "D", "U g19"},
    {"UD", "R t", "ULR", "UL", "UD", "D", "R g18", "UL", "U g19", "D g19"},
    {"UR", "L g18", "R g19", "LR t", "ULR", "UL", "R", "L g18", "R g19", "UL"},
};
// clang-format on
struct PlanCell {
    // This order follows the letters UDLR. The temple's room builders take up, left, down, right
    // instead, so values cannot be passed from one to the other by position.
    std::array<int16_t, 4> exits{};  // up, down, left, right
    bool trench = false;
    int16_t gatekeeper = 0;
};
// Turns one cell of the plan into numbers. For "LR2", L gives exits[2] = 1, R sees the 2 behind it
// and gives exits[3] = 2, and the digit itself is then skipped. kPlan is indexed by row first and
// from 0, while rooms count from 1.
PlanCell Plan(int x, int y) {
    PlanCell c;
    const std::string s = kPlan[y - 1][x - 1];
    // With no space in the cell find returns npos, and substr then takes the whole string, so a
    // plain cell such as "DR" needs no special case.
    const std::string exits = s.substr(0, s.find(' '));
    for (size_t i = 0; i < exits.size(); ++i) {
        const size_t way = std::string("UDLR").find(exits[i]);
        // Skips the digit 2, which was already read together with the letter before it.
        if (way == std::string::npos) continue;
        c.exits[way] = (i + 1 < exits.size() && exits[i + 1] == '2') ? 2 : 1;
    }
    // The space is part of the search, so the mark is only found after the exits.
    c.trench = s.find(" t") != std::string::npos;
    if (s.find("g18") != std::string::npos) c.gatekeeper = 18;
    if (s.find("g19") != std::string::npos) c.gatekeeper = 19;
    return c;
}

// The walkable regions, each listed by its rooms.
Rooms Region(std::initializer_list<std::pair<int, int>> rooms) { return Rooms(rooms); }
// Built on the first call and shared after that. The position of a region in the list serves as
// its number in the warp tests; the order has no other meaning. The sixteen sizes add up to 100,
// one place for each room of the grid.
const std::vector<Rooms>& Regions() {
    static const std::vector<Rooms> regions = {
        Region({{8, 6}, {9, 6}, {10, 6}}),
        Region({{3, 6}, {4, 6}, {5, 6}}),
        Region({{1, 7}, {2, 7}, {3, 7}, {4, 7}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {1, 9}, {2, 9}, {3, 9}, {4, 9},
                {1, 10}, {2, 10}}),
        Region({{4, 3}, {5, 3}, {3, 4}, {4, 4}, {4, 5}, {5, 5}}),
        Region({{1, 4}, {2, 4}, {1, 5}, {2, 5}, {3, 5}, {1, 6}, {2, 6}}),
        Region({{6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {9, 7}, {10, 7}, {5, 8}, {6, 8}, {7, 8}, {8, 8},
                {10, 8}, {5, 9}, {6, 9}, {7, 9}, {8, 9}, {3, 10}, {4, 10}, {5, 10}, {6, 10}}),
        Region({{4, 1}, {5, 1}, {6, 1}, {7, 1}, {4, 2}, {5, 2}}),
        Region({{6, 3}, {7, 3}, {5, 4}, {6, 4}, {7, 4}, {6, 5}, {7, 5}}),
        Region({{6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}}),
        Region({{7, 10}, {8, 10}}),
        Region({{8, 1}, {9, 1}, {10, 1}}),
        Region({{8, 3}, {9, 3}, {10, 3}}),
        Region({{8, 4}, {9, 4}, {10, 4}, {8, 5}, {9, 5}, {10, 5}}),
        Region({{9, 8}, {9, 9}}),
        Region({{10, 9}, {9, 10}, {10, 10}}),
        Region({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}),
    };
    return regions;
}

TEST_F(DarkTempleMap, ExitsAreThePlanEachPassageMetByOneBack) {
    Build();
    EXPECT_EQ(modMAP::MapName, "闇神殿");
    EXPECT_EQ(modMAP::MapMaxX, 10);
    EXPECT_EQ(modMAP::MapMaxY, 10);
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            const PlanCell plan = Plan(x, y);
            // The actual exits are listed up, down, left, right to match PlanCell, not in the
            // order the room builders use.
            EXPECT_EQ((std::array<int16_t, 4>{r.ExitUp, r.ExitDown, r.ExitLeft, r.ExitRight}), plan.exits);
            for (const maptest::Way& w : maptest::kWays) {
                // Only 1 is a passage to a neighbouring room. 0 is closed, and 2 leads out of the
                // map, so neither has a room here to be met by.
                if (r.*w.exit != 1) continue;
                const int nx = x + w.dx, ny = y + w.dy;
                // An assertion, not an expectation: it stops the test before the neighbour outside
                // the grid is read.
                ASSERT_TRUE(nx >= 1 && nx <= 10 && ny >= 1 && ny <= 10) << "a passage out of the grid";
                EXPECT_EQ(Room(nx, ny).*w.back, 1) << "met by its back";
            }
        }
    EXPECT_EQ(Room(10, 6).ExitRight, 2) << "the only way out of the map";
}

TEST_F(DarkTempleMap, SixteenRegionsThatNoOpenExitJoins) {
    Build();
    Rooms all;
    for (const Rooms& region : Regions()) {
        // A set of pairs is ordered by x and then y, so the walk starts from the lowest column;
        // the region of (10, 9), (9, 10) and (10, 10) starts at (9, 10).
        const auto [x, y] = *region.begin();
        SCOPED_TRACE(testing::Message() << "region of (" << x << "," << y << ")");
        // Equality checks both ways: a room cut off from its region and a room wrongly joined to
        // it fail alike. One start is enough because passages are met by their backs, so any room
        // of a region leads to the others.
        EXPECT_EQ(maptest::ReachableFrom(x, y), region);
        all.insert(region.begin(), region.end());
    }
    // The region sizes already sum to 100, so 100 distinct rooms also means that no room is listed
    // twice.
    EXPECT_EQ(all.size(), 100u) << "every room in one region";
}

// Every room rolls its boss and its rows 2 and 3 by its column's band;
// every plain room rolls its look; a constant draw shows each value.
TEST_F(DarkTempleMap, BandsAndLooksReachEachValueByDraw) {
    // westBoss and look change at one half, while eastBoss and the two encounter rows have three
    // values. The draw 0.4 separates them: the west still gets boss 2 and look 28, but the east is
    // already at boss 11 and the rows at 5 and 6. The draw 0.9999 shows that the top of the range
    // stays on the last value.
    struct Case {
        float r;
        int16_t westBoss, eastBoss, row2, row3, look;
    };
    const Case cases[] = {
        {0.0f, 2, 2, 3, 4, 28},
        {0.4f, 2, 11, 5, 6, 28},
        {0.5f, 11, 11, 5, 6, 27},
        {0.7f, 11, 13, 7, 8, 27},
        {0.9999f, 11, 13, 7, 8, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        Draws(c.r);
        Build();
        // percent1 and percent3 are the chances of encounter rows 1 and 3; row 2 has 30 in both
        // bands and is written into the check.
        struct Band {
            int x;
            int16_t boss, percent1, percent3;
        };
        // The columns sit on the edges of the bands: the percentages change between 3 and 4, and
        // the boss roll between 8 and 9. Columns 0 and 15 lie outside the ten by ten plan but must
        // follow the same bands.
        for (const Band& b : {Band{0, c.westBoss, 20, 10}, Band{1, c.westBoss, 20, 10}, Band{3, c.westBoss, 20, 10},
                              Band{4, c.westBoss, 40, 30}, Band{8, c.westBoss, 40, 30}, Band{9, c.eastBoss, 40, 30},
                              Band{15, c.eastBoss, 40, 30}}) {
            for (int y : {1, 9, 15}) {
                const RoomRecord& r = Room(b.x, y);
                // Gatekeepers have bosses 18 and 19 and the guardian 20 or 24, all above the 13
                // that the bands can roll. These rooms override the band, so the sample leaves
                // them out.
                if (r.MaxEnemies == 1 || r.BossType > 13) continue;  // a gatekeeper or the guardian
                SCOPED_TRACE(testing::Message() << "room (" << b.x << "," << y << ")");
                EXPECT_EQ(r.BossType, b.boss);
                EXPECT_EQ(r.EncounterCount, 3);
                EXPECT_EQ((std::array<int16_t, 3>{r.EncounterType[1], r.EncounterType[2], r.EncounterType[3]}),
                          (std::array<int16_t, 3>{1, c.row2, c.row3}));
                EXPECT_EQ((std::array<int16_t, 3>{r.EncounterPercent[1], r.EncounterPercent[2], r.EncounterPercent[3]}),
                          (std::array<int16_t, 3>{b.percent1, 30, b.percent3}));
            }
        }
        for (int y = 1; y <= 10; ++y)
            for (int x = 1; x <= 10; ++x) {
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
                const RoomRecord& r = Room(x, y);
                // The guardian's and the pedestal's rooms have look 27 whatever the draw.
                const bool fixed = (x == 1 || x == 2) && y == 2;
                const bool trench = Plan(x, y).trench;
                EXPECT_EQ(r.Look, trench ? 28 : fixed ? 27 : c.look);
                // Mirror follows the draw even where the look is fixed. With draw 0.0 room (1, 2)
                // has look 27 but Mirror 0, a pair that a plain room does not show; with draw 0.5
                // it has 27 and -1 like the others.
                EXPECT_EQ(r.Mirror, trench || c.look == 28 ? 0 : -1) << "the guardian's and pedestal's too";
            }
    }
}

TEST_F(DarkTempleMap, RoomsHaveTheDefaultsAndTheirRoles) {
    Build();
    int gatekeepers = 0, trenches = 0;
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            const PlanCell plan = Plan(x, y);
            EXPECT_EQ(r.Title, "闇の神殿");
            EXPECT_EQ(r.Bgm, "sinYA");
            EXPECT_EQ(r.Backdrop, "ZI-sinI12.vbg");
            EXPECT_EQ(r.Layer[1], "SH-sin11.vbn");
            EXPECT_EQ(r.Layer[2], "ZI-sinI13.vbg");
            EXPECT_EQ(r.Surface, "cloud.vnn");
            EXPECT_EQ((std::array<int16_t, 4>{r.LabelX, r.LabelY, r.HazardDepth, r.HazardInterval}),
                      (std::array<int16_t, 4>{160, 160, -130, 25}));
            EXPECT_EQ(r.WaterLevel, -150);
            EXPECT_EQ(r.ArenaLock, 0);
            // A gatekeeper room holds a single enemy, and the band test relies on that 1 in
            // MaxEnemies to recognise it.
            if (plan.gatekeeper) {
                ++gatekeepers;
                EXPECT_EQ((std::array<int16_t, 4>{r.BossType, r.MaxEnemies, r.EnemyRefill, r.RespawnDelay}),
                          (std::array<int16_t, 4>{plan.gatekeeper, 1, 1, 1}));
            }
            if (plan.trench) ++trenches;
            // The guardian, the pedestal, the entrance and the three record-book rooms have their
            // own enemy numbers, checked after the loop or in the guardian's test. A trench room
            // is not special here and keeps the 4, 4, 5 of a plain room.
            const bool special = (x == 1 && y == 2) || (x == 2 && y == 2) || (x == 10 && y == 6) ||
                                 (x == 9 && y == 1) || (x == 2 && y == 5) || (x == 5 && y == 8);
            if (!plan.gatekeeper && !special) {
                EXPECT_EQ((std::array<int16_t, 3>{r.MaxEnemies, r.EnemyRefill, r.RespawnDelay}),
                          (std::array<int16_t, 3>{4, 4, 5}));
            }
            // These are the rooms whose scenes start on entry. The pedestal's room (2, 2) is left
            // out although it has a scene, and (1, 2) counts only because flag 77 is 0 when this
            // test builds.
            const bool autoEvent = (x == 4 && y == 6) || (x == 10 && y == 6) || (x == 1 && y == 2);
            EXPECT_EQ(r.AutoEvent, autoEvent ? 1 : 0);
        }
    // Both totals are counted from the plan, so they guard the table in this test against a slip
    // as much as the temple's rooms.
    EXPECT_EQ(gatekeepers, 34);
    EXPECT_EQ(trenches, 12);

    const RoomRecord& entrance = Room(10, 6);
    EXPECT_EQ((std::array<int16_t, 3>{entrance.MaxEnemies, entrance.EnemyRefill, entrance.RespawnDelay}),
              (std::array<int16_t, 3>{0, 0, 1}));
    const RoomRecord& pedestal = Room(2, 2);
    EXPECT_EQ(pedestal.OutdoorLight, 2);
    EXPECT_EQ(pedestal.MaxEnemies, 0);
    EXPECT_EQ(pedestal.EnemyRefill, 0);
    EXPECT_EQ((std::array<int16_t, 8>{pedestal.PropLayer[1], pedestal.PropLeft[1], pedestal.PropTop[1],
                                      pedestal.PropRight[1], pedestal.PropBottom[1], pedestal.PropX[1],
                                      pedestal.PropDepth[1], pedestal.PropDrawY[1]}),
              (std::array<int16_t, 8>{1, 220, 200, 420, 370, 420, 233, 183}));
    // Height boxes are numbered from 1, so the count is also the index of the last one. The
    // pedestal's block must therefore stay the last box added to the room.
    const modMAP::HeightBoxRecord& block = pedestal.HeightBox[static_cast<size_t>(pedestal.HeightBoxes)];
    EXPECT_EQ((std::array<int16_t, 5>{block.BoxX0, block.BoxX1, block.BoxY0, block.BoxY1, block.BoxHeight}),
              (std::array<int16_t, 5>{40, 62, 23, 35, 1000}));
    for (auto [x, y] : {std::pair{9, 1}, {2, 5}, {5, 8}}) {
        SCOPED_TRACE(testing::Message() << "record book (" << x << "," << y << ")");
        EXPECT_EQ(Room(x, y).ItemClass, 18);
        EXPECT_EQ(Room(x, y).ItemNumber, 6);
        EXPECT_EQ(Room(x, y).MaxEnemies, 0);
    }
}

// The guardian's room: its event while flag 77 is 0 at build time, the
// guardian with its escorts, late in the story the second guardian.
TEST_F(DarkTempleMap, TheGuardianRoomByTheStory) {
    // The four rows are all pairs of the two flags. Flag 77 changes only the automatic event; flag
    // 73 changes the boss, its respawn delay, the number of encounter rows and the escort.
    struct Case {
        int16_t flag77, flag73;
        int16_t autoEvent, boss, respawn, count, escort;
    };
    for (const Case& c : {Case{0, 0, 1, 20, 500, 2, 21}, Case{1, 0, 0, 20, 500, 2, 21}, Case{0, 1, 1, 24, 15, 1, 23},
                          Case{1, 1, 0, 24, 15, 1, 23}}) {
        SCOPED_TRACE(testing::Message() << "flag 77 " << c.flag77 << " flag 73 " << c.flag73);
        // The flags go in before Build because the record is decided there; setting flag 77
        // afterwards would not take back an AutoEvent already stored.
        hensu::StoryFlags[77] = c.flag77;
        hensu::StoryFlags[73] = c.flag73;
        Build();
        const RoomRecord& r = Room(1, 2);
        EXPECT_EQ(r.AutoEvent, c.autoEvent);
        EXPECT_EQ(r.BossType, c.boss);
        EXPECT_EQ(r.RespawnDelay, c.respawn);
        EXPECT_EQ(r.EncounterCount, c.count);
        EXPECT_EQ(r.MaxEnemies, 3);
        EXPECT_EQ(r.EnemyRefill, 3);
        EXPECT_EQ(r.EncounterType[1], c.escort);
        EXPECT_EQ(r.EncounterPercent[1], 101) << "every draw meets the escort";
        EXPECT_EQ(r.Look, 27);
    }
}

TEST_F(DarkTempleMap, TheEntranceAndTheMagicForestLeadToEachOther) {
    // Gives map 9 a room (0, 8) whose left exit leads out, which the second half of the test needs
    // for the way back.
    maptest::StandIn<9>(0, 8, {{&RoomRecord::ExitLeft, 2}});
    Build();
    modMAP::RoomX = 10;
    modMAP::RoomY = 6;
    // 4 leaves by the right side, where room (10, 6) has its exit 2, and the 2 used below leaves
    // by the left. It is a variable so that the same one can be passed for both trips.
    int16_t direction = 4;
    modMAP::LeaveRoom(direction);
    EXPECT_EQ(modMAP::MapName, "魔法の森");
    EXPECT_EQ(modMAP::RoomX, 0);
    EXPECT_EQ(modMAP::RoomY, 8);
    // The leader comes out at the left edge of the forest after leaving the temple by the right,
    // and on the way back stands near the temple's right edge at 830.
    EXPECT_EQ(ActorSlots::ActorX[1], 100.0f);
    EXPECT_EQ(ActorSlots::ActorY[1], 240.0f);
    direction = 2;
    modMAP::LeaveRoom(direction);
    EXPECT_EQ(modMAP::MapName, "闇神殿");
    EXPECT_EQ(modMAP::RoomX, 10);
    EXPECT_EQ(modMAP::RoomY, 6);
    EXPECT_EQ(ActorSlots::ActorX[1], 830.0f);
    EXPECT_EQ(ActorSlots::ActorY[1], 260.0f);
}

TEST_F(DarkTempleMap, FirstBuildItemsAndTheEnemyLevel) {
    struct Item {
        int x, y;
        int16_t itemClass, number;
    };
    const Item items[] = {{5, 2, 17, 13}, {6, 9, 17, 14}, {10, 2, 17, 15}, {9, 8, 17, 16},
                          {4, 7, 17, 17}, {7, 10, 14, 14}, {10, 3, 14, 20}};
    struct Case {
        int16_t level, stored, mapLevel;
        bool items;
    };
    // For level 18 the sum is 23, which the floor raises to 25; for level 22 it is 27. A stored -1
    // has the level computed again but counts as an earlier build, so no items are placed. A
    // stored 26 stays even for level 40, which would otherwise give 45.
    const Case cases[] = {
        {18, 0, 25, true},   // the floor
        {22, 0, 27, true},   // the leader's level + 5
        {22, -1, 27, false}, // computed again, nothing placed
        {10, -1, 25, false},
        {40, 26, 26, false}, // kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " stored " << c.stored);
        // Clears the map state of the row before, so that the level and items seen below come from
        // this row's file or from its absence.
        modMAP::ResetMapState();
        LeaderLevel(c.level);
        if (c.stored != 0) {
            // Must come before the save, since this is the value the file is meant to carry into
            // the build.
            modMAP::MapLevel = c.stored;
            ASSERT_TRUE(FILELOAD::SaveMapFile("MP33"));
        } else {
            // A first build is recognised by there being no file, so one left by an earlier row
            // has to go. remove returns false for a file that is not there and does not throw, so
            // the first row needs no check.
            std::filesystem::remove(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\MP33.vrm"));
        }
        Build();
        EXPECT_EQ(modMAP::MapLevel, c.mapLevel);
        for (const Item& i : items) {
            SCOPED_TRACE(testing::Message() << "room (" << i.x << "," << i.y << ")");
            const RoomRecord& r = Room(i.x, i.y);
            // A later build must leave both fields at 0. The position and flags of an item are
            // compared only where one was placed.
            EXPECT_EQ(r.ItemClass, c.items ? i.itemClass : 0);
            EXPECT_EQ(r.ItemNumber, c.items ? i.number : 0);
            if (c.items) {
                EXPECT_EQ(r.ItemX, 520);
                EXPECT_EQ(r.ItemY, 300);
                EXPECT_EQ(r.ItemPending, 0);
                EXPECT_EQ(r.ItemFlag, 0);
            }
        }
        EXPECT_EQ(Room(9, 1).ItemClass, 18) << "the record books at every build";
    }
}

// ---- the two room plans ----

int16_t HeightAt(int c, int r) { return modMAP::HeightGrid[static_cast<size_t>(c)][static_cast<size_t>(r)]; }

TEST_F(DarkTempleMap, RoomPlansOverTheirClosedSides) {
    // The sides are in the order of the builders' parameters: up, left, down, right. boxes is the
    // number of height boxes, which in a trench room depends on the sides.
    struct Case {
        bool trench;
        int16_t up, left, down, right;
        std::vector<std::array<int16_t, 5>> back;   // texture slot, source left, top; position x, y
        std::vector<std::array<int16_t, 3>> front;  // source left; position x, y
        int16_t boxes;
    };
    const std::array<int16_t, 3> pillarL = {602, -42, 30}, pillarR = {602, 700, 30};
    const std::array<int16_t, 3> doorway = {925, 670, 30}, pillarM = {602, 350, 30};
    const std::array<int16_t, 5> farWall = {1, 220, 30, 330, 30}, leftWall = {1, 0, 30, 0, 30},
                                 rightWall = {1, 120, 30, 924, 30}, trench = {2, 0, 30, 256, 30};
    // A plain room gets a back wall for each of up, left and right that is 0, and its third front
    // tile is the doorway only when down is 1. A trench room never gets the far wall, even with up
    // at 0, and its trench tile comes after the side walls. The entrance row {1, 0, 0, 2} has no
    // right wall, because 2 is an open side as well.
    const Case cases[] = {
        {false, 0, 0, 0, 0, {farWall, leftWall, rightWall}, {pillarL, pillarR, pillarM}, 5},
        {false, 1, 1, 1, 1, {}, {pillarL, pillarR, doorway}, 5},
        {false, 1, 0, 0, 2, {leftWall}, {pillarL, pillarR, pillarM}, 5},  // the entrance's way out
        {true, 0, 1, 0, 1, {trench}, {pillarL, pillarR, pillarM}, 4},
        {true, 1, 0, 1, 0, {leftWall, rightWall, trench}, {pillarL, pillarR, doorway}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.trench ? "trench " : "room ") << c.up << c.left << c.down << c.right);
        modMAP::ResetMapState();
        modMAP::BuildCursorX = 5;
        modMAP::BuildCursorY = 5;
        // With no arguments this returns the record under the build cursor. The reference is kept,
        // so the writes made by the temple's builders for cursor (5, 5) show up in it.
        RoomRecord& room = modMAP::BuildRoom();
        // Look and Mirror start at the plain values. The trench builder must overwrite both, while
        // the plain builder with the draw 0.9 must leave them.
        room.Look = 27;
        room.Mirror = -1;
        Draws(0.9f);  // the plain room keeps its look
        if (c.trench)
            dataMAP_YA::BuildTrenchRoom(c.up, c.left, c.down, c.right);
        else
            dataMAP_YA::BuildRoom(c.up, c.left, c.down, c.right);
        EXPECT_EQ((std::array<int16_t, 4>{room.ExitUp, room.ExitLeft, room.ExitDown, room.ExitRight}),
                  (std::array<int16_t, 4>{c.up, c.left, c.down, c.right}));
        EXPECT_EQ(room.Look, c.trench ? 28 : 27);
        EXPECT_EQ(room.Mirror, c.trench ? 0 : -1);
        // The counts are asserted first because the loops below compute tile indexes from them;
        // with a wrong count each later comparison would only add noise.
        ASSERT_EQ(room.BackTiles, static_cast<int16_t>(c.back.size()));
        ASSERT_EQ(room.FrontTiles, static_cast<int16_t>(c.front.size()));
        for (size_t i = 0; i < c.back.size(); ++i) {
            const size_t t = i + 1;
            EXPECT_EQ((std::array<int16_t, 5>{room.TileLayer[t], room.TileLeft[t], room.TileTop[t], room.TileX[t],
                                              room.TileY[t]}),
                      c.back[i]);
        }
        for (size_t i = 0; i < c.front.size(); ++i) {
            // Back and front tiles share one array numbered from 1, back tiles first. With three
            // back tiles the front ones are at 4, 5 and 6; with none they start at 1.
            const size_t t = c.back.size() + i + 1;
            EXPECT_EQ((std::array<int16_t, 3>{room.TileLeft[t], room.TileX[t], room.TileY[t]}), c.front[i]);
            EXPECT_EQ(room.TileLayer[t], 1);
        }
        EXPECT_EQ(room.HeightBoxes, c.boxes);

        // 777 is no height that a room uses, so a cell the boxes failed to cover shows up instead
        // of passing as floor 0.
        for (auto& column : modMAP::HeightGrid) column.fill(777);
        modMAP::ApplyHeightBoxes(room);
        // The far and near doorways open only for 1, while the left and right sides open for
        // anything but 0. That lets the entrance's right exit, which is 2, be walked through at
        // cell (99, 25).
        EXPECT_EQ(HeightAt(51, 5), c.up == 1 ? 0 : 1000) << "the far doorway";
        EXPECT_EQ(HeightAt(51, 46), c.down == 1 ? 0 : 1000) << "the near doorway";
        EXPECT_EQ(HeightAt(4, 25), c.left == 0 ? 1000 : 0) << "the left side";
        EXPECT_EQ(HeightAt(99, 25), c.right == 0 ? 1000 : 0) << "the right side";
        EXPECT_EQ(HeightAt(20, 10), 1000) << "the back band";
        EXPECT_EQ(HeightAt(20, 45), 1000) << "the front band";
        EXPECT_EQ(HeightAt(30, 30), 0) << "the floor";
        // Cells (42, 15) and (59, 42) are opposite corners of the trench, and (60, 30) is the
        // first column beyond it. Together they pin its edges: one column more would lower the
        // floor beside it.
        EXPECT_EQ(HeightAt(42, 15), c.trench ? -139 : 0) << "the trench's corner";
        EXPECT_EQ(HeightAt(59, 42), c.trench ? -139 : 0);
        EXPECT_EQ(HeightAt(60, 30), 0) << "beside the trench";
    }
    // the even draw: below one half the darker look and a plain floor
    modMAP::ResetMapState();
    Draws(0.49f);
    dataMAP_YA::BuildRoom(1, 1, 1, 1);
    // This call has no arguments and belongs to modMAP: it only fetches the record that the
    // temple's builder has just filled, and a second call returns the same one.
    EXPECT_EQ(modMAP::BuildRoom().Look, 28);
    EXPECT_EQ(modMAP::BuildRoom().Mirror, 0);
}


// ---- the black crystal's warps ----

struct WarpCase {
    // The table holds 35 moves: the 34 gatekeeper rooms and (6, 9). Fourteen pairs lead to each
    // other, five rooms lead to the entrance (10, 6), and (5, 6) leads to (8, 6), which leads on
    // to (4, 6).
    int fromX, fromY, toX, toY;
};
// clang-format off
const WarpCase kWarps[] = {
    {3, 2, 8, 1}, {8, 1, 3, 2}, {10, 1, 7, 3}, {7, 3, 10, 1}, {7, 1, 10, 4}, {10, 4, 7, 1}, {6, 2, 7, 9},
    {7, 9, 6, 2}, {5, 3, 9, 10}, {9, 10, 5, 3}, {8, 3, 10, 8}, {10, 8, 8, 3}, {1, 4, 10, 5}, {10, 5, 1, 4},
    {3, 4, 4, 8}, {4, 8, 3, 4}, {5, 4, 1, 5}, {1, 5, 5, 4}, {7, 4, 3, 10}, {3, 10, 7, 4}, {3, 5, 10, 9},
    {10, 9, 3, 5}, {3, 6, 1, 7}, {1, 7, 3, 6}, {5, 6, 8, 6}, {8, 6, 4, 6}, {7, 6, 9, 9}, {9, 9, 7, 6},
    {2, 10, 8, 10}, {8, 10, 2, 10}, {5, 1, 10, 6}, {5, 5, 10, 6}, {7, 5, 10, 6}, {1, 6, 10, 6}, {6, 9, 10, 6},
};
// clang-format on

std::vector<std::pair<int, int>> entered;
// Notes the current room at each entry, so a test can tell one entry from several that happen to
// end in the same place.
void NoteEntry() { entered.emplace_back(modMAP::RoomX, modMAP::RoomY); }

// Adds a built map, a finished story and a recorder of room entries to the map fixture, so that
// each warp can be judged by where it ends and by how many rooms were entered on the way.
class DarkTempleWarps : public DarkTempleMap {
protected:
    void SetUp() override {
        // The base fixture comes first, so that the flags, the build and the hook set below are
        // not undone by its own preparation.
        DarkTempleMap::SetUp();
        // the story past every scene of the temple: the rooms entered play none
        hensu::StoryFlags[77] = 1;
        hensu::StoryFlags[98] = 2;
        hensu::ProgressCounters[9] = 2;
        Build();
        entered.clear();
        // Assigned after Build, so this is the hook in force whatever the build put there, and the
        // build itself leaves nothing in the list.
        modMAP::RoomEntryHook = NoteEntry;
    }
    void TearDown() override {
        // Taken out before the base cleans up, so later tests do not go on writing into the list.
        modMAP::RoomEntryHook = nullptr;
        DarkTempleMap::TearDown();
    }
    // Puts the leader at (100, 400), away from the arrival point (800, 280), so the position
    // checks show that the warp moved him. The list is emptied last, leaving only the entries made
    // by this warp.
    void WarpFrom(int x, int y) {
        modMAP::RoomX = static_cast<int16_t>(x);
        modMAP::RoomY = static_cast<int16_t>(y);
        ActorSlots::ActorX[1] = 100;
        ActorSlots::ActorY[1] = 400;
        entered.clear();
        dataMAP_YA::DarkTempleWarp();
    }
};

// Each entry from its source, once: the second of a pair is not applied
// after the first, (5, 6) stops at (8, 6), and the leader stands at
// (800, 280) of the room entered.
TEST_F(DarkTempleWarps, EveryEntryFromItsSourceAndNoFurther) {
    for (const WarpCase& w : kWarps) {
        SCOPED_TRACE(testing::Message() << "from (" << w.fromX << "," << w.fromY << ")");
        WarpFrom(w.fromX, w.fromY);
        EXPECT_EQ((std::pair<int, int>{modMAP::RoomX, modMAP::RoomY}), (std::pair<int, int>{w.toX, w.toY}));
        // The final room alone would not show a detour. A list of exactly one room rules out
        // passing through a second one, as (5, 6) would if (8, 6) then sent the leader on to (4,
        // 6).
        EXPECT_EQ(entered, (std::vector<std::pair<int, int>>{{w.toX, w.toY}})) << "entered once";
        EXPECT_EQ(ActorSlots::ActorX[1], 800.0f);
        EXPECT_EQ(ActorSlots::ActorY[1], 280.0f);
    }
}

// Every gatekeeper room is a source, and its crystal leads out of its
// region; a room no entry names is entered again.
TEST_F(DarkTempleWarps, GatekeepersLeadOutOfTheirRegionOthersStay) {
    // Returns the region's index in Regions, or -1 for a room in none of them.
    auto regionOf = [](int x, int y) {
        for (size_t i = 0; i < Regions().size(); ++i)
            if (Regions()[i].count({x, y})) return static_cast<int>(i);
        return -1;
    };
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const bool gatekeeper = Plan(x, y).gatekeeper != 0;
            // (6, 9) is a dead end with no gatekeeper that still has an entry in the warp table,
            // so it is added by hand.
            const bool listed = gatekeeper || (x == 6 && y == 9);
            WarpFrom(x, y);
            const std::pair<int, int> now{modMAP::RoomX, modMAP::RoomY};
            if (listed) {
                // Only the change of region is checked here, for instance (5, 6) in region 1 going
                // to (8, 6) in region 0. The exact rooms are compared in the test before.
                EXPECT_NE(regionOf(now.first, now.second), regionOf(x, y));
            } else {
                // The warp still runs for a room without an entry: the room stays the same, but it
                // is entered once more and the leader is moved to the arrival point.
                EXPECT_EQ(now, (std::pair<int, int>{x, y}));
                EXPECT_EQ(entered.size(), 1u) << "the same room entered again";
                EXPECT_EQ(ActorSlots::ActorX[1], 800.0f);
            }
        }
}

TEST_F(DarkTempleWarps, LiveEnemiesAreCountedBackIntoTheRoomLeft) {
    using namespace ActorSlots;
    modMAP::RoomX = 8;
    modMAP::RoomY = 6;
    // The count starts at 2 and not 0, so the expected 4 shows that the two live enemies are added
    // to it and do not replace it.
    RoomGrid[8][6].EnemiesLeft = 2;
    // Empties slots 5 to 10 first, so that only the actors set up below can be counted.
    for (int16_t s = 5; s <= 10; ++s) ActorTable[s] = ActorRecord{};
    for (int16_t s : {5, 7}) {
        ActorTable[s].State = 1;
        ActorTable[s].MaxHp = 100;
    }
    ActorTable[8].State = 1;  // an object of no hit points is not an enemy
    // An item in a slot is not an enemy either, so of the four occupied slots only 5 and 7 count.
    ActorTable[9].State = StateItem;
    dataMAP_YA::DarkTempleWarp();
    // Read from the room that was left: by now the current room is (4, 6), and adding the enemies
    // there would leave this count at 2.
    EXPECT_EQ(RoomGrid[8][6].EnemiesLeft, 4);
    EXPECT_EQ(modMAP::RoomX, 4);
    EXPECT_EQ(modMAP::RoomY, 6);
}

}  // namespace
