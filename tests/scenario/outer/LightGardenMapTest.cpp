// The light temple's garden built as tables: its monster types and their
// scaling over every difficulty; the regions of encounters by room with the
// overwrite order, both choices of the drawn pets, one region's roll edges;
// each room template's boxes, tiles and props over exits and quarters, the
// arch and gateway codes stored as 1, the two wall looks by the entry room's
// parity, the bridge's walkway, the statues by kind; every passage matched
// after the templates, every room reachable; the ways out to the forest and
// the light temple; items once and the healing spot.
#include <gtest/gtest.h>

#include <array>
#include <functional>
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
#include "scenario/common/TempleMonsterFixture.h"
#include "scenario/outer/GardenMapFixture.h"
#include "scenario/outer/dataMAP10.h"
#include "support/Headless.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;

// Builds the light garden into the global map tables and compares them with hand-written rows.
// Tests of the finished garden call Build() and read RoomGrid and MonsterTypes, while the template
// tests clear one grid cell, point the build cursor at it and call a dataMAP10 builder directly.
// The tables, the entry room, rnd and the settings are shared globals, so a test has to set what
// it depends on before it builds.
class LightGardenMap : public gardentest::GardenMapTest<10> {
protected:
    void SetUp() override {
        // The base set-up comes first, so that whatever it writes to the room position is replaced
        // by the two lines below.
        GardenMapTest::SetUp();
        // Entering through (1, 4) selects the odd wall look, and the tile counts of the template
        // table are written for that look.
        modMAP::RoomX = 1;
        modMAP::RoomY = 4;
    }
    // The props in use (slots 1 to 5) as a set.
    static std::set<int> Props(const RoomRecord& r) {
        // A set lets a case name exactly the slots it expects, so an extra prop fails as surely as
        // a missing one.
        std::set<int> used;
        // Slots count from 1, and a nonzero layer is what marks a slot as used.
        for (int i = 1; i <= 5; ++i)
            if (r.PropLayer[static_cast<size_t>(i)] != 0) used.insert(i);
        return used;
    }
    // Whether a back tile lies at (x, y).
    static bool BackTileAt(const RoomRecord& r, int16_t x, int16_t y) {
        // Tiles are stored from index 1, and only the first BackTiles entries are compared. A room
        // without back tiles gives false.
        for (int i = 1; i <= r.BackTiles; ++i)
            if (r.TileX[static_cast<size_t>(i)] == x && r.TileY[static_cast<size_t>(i)] == y) return true;
        return false;
    }
};

// ---- the monster table ----

struct TypeCase {
    // Index into MonsterTypes. The rows start at 5, so the pets in types 1 to 4 are not part of
    // this table.
    int t;
    const char *name, *key, *key2, *weapon;
    int16_t spawnX, spawnY, think, levelOffset, statBonus, floating, blink, evade, element;
    float knockback, rate1;
    int16_t resist1;
    // Hp and think hold the values of difficulty 1: the wyvern's 600 and 70 are the same as in
    // that row of the scaling test, where difficulty 0 gives 480 and 98.
    int32_t hp;
    std::array<int16_t, 3> thirdDrop;  // class, number, chance; class 0 where none
};

// clang-format off
const TypeCase kTypes[] = {
    {5, "コボルド", "zkob", "zkob", "WH05", 1001, 0, 100, -3, 20, 0, 0, 0, 0, 1.0f, 1.0f, 0, 300, {8, 3, 30}},
    {6, "コボルド", "zkob", "zkob", "WH05", 1001, 0, 100, -3, 20, 0, 0, 0, 0, 1.0f, 1.0f, 0, 300, {6, 7, 22}},
    {7, "ゴブリン", "zgob", "zgob", "WH04", 1001, 0, 100, 3, 25, 0, 0, 0, 0, 1.0f, 1.0f, 0, 380, {6, 4, 20}},
    {8, "ゴブリン", "zgob", "zgoc", "WH04", 1001, 0, 100, 3, 25, 0, 0, 0, 0, 1.0f, 1.0f, 0, 380, {6, 7, 22}},
    {9, "ウォーターリーパー", "zwlp", "zwlp", "W000", 1001, 0, 100, 3, 25, 0, 0, 0, 0, 1.0f, 1.0f, 0, 300, {0, 0, 0}},
    {10, "ハーピー", "zhar", "zhar", "WB000", 1000, 0, 100, 3, 35, 80, 0, 0, 0, 1.1f, 1.0f, 0, 360, {8, 8, 25}},
    {11, "セイレーン", "zhar", "zharb", "WB000", 1000, 0, 100, 3, 30, 80, 0, 0, 0, 1.1f, 1.0f, 25, 350, {0, 0, 0}},
    {12, "ウィルオーウィスプ", "zwil", "zwil", "WB01", 1000, 0, 100, 3, 35, 50, 0, 30, 0, 1.0f, 0.5f, 100, 350, {3, 16, 30}},
    {13, "コボルド", "zkob", "zkob", "WH05", 1001, 0, 100, -3, 20, 0, 0, 0, 0, 1.0f, 1.0f, 0, 300, {6, 7, 30}},
    {14, "コボルド", "zkob", "zkob", "WH07", 1001, 0, 100, -3, 20, 0, 1, 0, 0, 1.0f, 1.0f, 0, 250, {6, 7, 30}},
    {15, "ミルメコレオ", "zmil", "zmil", "Wb00", 1000, 0, 100, 3, 35, 0, 1, 0, 4, 0.5f, 0.6f, 0, 450, {8, 6, 20}},
    {16, "グリフォン", "zgri", "zgri", "W000", 1001, 0, 100, 3, 30, 0, 1, 0, 3, 0.5f, 1.0f, 0, 400, {8, 11, 40}},
    {17, "ワイバーン", "zwyv", "zwyv", "WB00", 600, 380, 70, 5, 35, 40, 2, 0, 3, 0.5f, 1.0f, 100, 600, {8, 11, 30}},
    {18, "サラマンダー", "zwyv", "zwyb", "WB00", 900, 250, 70, 10, 30, 45, 2, 0, 1, 0.25f, 0.25f, 100, 500, {0, 0, 0}},
};
// clang-format on

TEST_F(LightGardenMap, MonsterTypesAreTheirRows) {
    Build();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        // A reference into the global table, so it has to be read after Build has filled it.
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        templetest::ExpectTypeRow(c);
        EXPECT_EQ(m.Counter, 0);
        // Compared even where the row has class 0, so a type without a third drop must really show
        // an empty slot.
        EXPECT_EQ(m.DropClass[3], c.thirdDrop[0]);
        // Number and chance mean nothing beside class 0, so the zeros in such a row are fillers
        // and are not compared.
        if (c.thirdDrop[0] != 0) {
            EXPECT_EQ(m.DropNumber[3], c.thirdDrop[1]);
            EXPECT_EQ(m.DropChance[3], c.thirdDrop[2]);
        }
    }
    // The rows cover drop slot 3 only; these lines sample the other slots and one of the pet
    // types.
    EXPECT_EQ(MonsterTypes[18].DropClass[1], 13) << "the thieves' ring";
    EXPECT_EQ(MonsterTypes[18].DropChance[1], 750);
    EXPECT_EQ(MonsterTypes[6].DropClass[4], 0) << "not written";
    EXPECT_EQ(MonsterTypes[3].Key, "znek");
}

// Samples the scaling at both ends of the range and between: types 1 and 5 share the base think
// range 100, types 17 and 18 the base 70, and hit points are followed on type 17.
TEST_F(LightGardenMap, DifficultyScalesTypesOneToEighteen) {
    struct Case {
        int16_t difficulty;
        int32_t wyvernHp;
        int16_t wyvernThink, think;
    };
    // Relative to difficulty 1, hit points go by 0.8, 1, 1.2, 1.3 and 1.5, so 600 becomes 480 at
    // the lowest and 900 at the highest. Think ranges go by 1.4, 1, 1, 0.8 and 0.8, so 70 becomes
    // 98 or 56.
    const Case cases[] = {{0, 480, 98, 140}, {1, 600, 70, 100}, {2, 720, 70, 100}, {3, 780, 56, 80}, {4, 900, 56, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        ConfigFile::Difficulty = c.difficulty;
        // Building twice shows that scaling starts from fresh base values. If it worked on the
        // previous result, difficulty 0 would give 480 on the first pass and 384 on the second.
        for (int build = 0; build < 2; ++build) {
            Build();
            EXPECT_EQ(MonsterTypes[17].BaseHp, c.wyvernHp);
            EXPECT_EQ(MonsterTypes[17].ThinkRange, c.wyvernThink);
            EXPECT_EQ(MonsterTypes[18].ThinkRange, c.wyvernThink);
            EXPECT_EQ(MonsterTypes[5].ThinkRange, c.think);
            EXPECT_EQ(MonsterTypes[1].ThinkRange, c.think) << "the pets too";
        }
    }
}

// ---- the regions ----

struct RegionCase {
    int x, y;
    // The count is the room's stored EncounterCount, not the length of the list below; the two
    // differ wherever a row lists only some entries.
    int16_t maxEnemies, refill, respawn, boss, arena, count;
    // May be just the leading entries, since the comparison runs over this list and leaves later
    // slots unchecked.
    std::vector<std::pair<int16_t, int16_t>> entries;  // from entry 1: type, percent
};

TEST_F(LightGardenMap, RegionsByRoomLaterOnesOverEarlierOnes) {
    // clang-format off
    const RegionCase cases[] = {
        {0, 1, 3, 4, 15, 0, 0, 9, {{1, 15}, {2, 15}, {3, 15}, {4, 15}, {7, 15}, {8, 10}, {15, 5}, {16, 5}, {12, 5}}},  // A
        {4, 1, 3, 4, 15, 0, 0, 9, {{1, 15}, {2, 15}}},                                                                     // A
        {6, 1, 3, 4, 15, 0, 0, 9, {{1, 15}, {3, 15}, {7, 15}, {8, 15}, {13, 10}, {14, 10}, {15, 7}, {16, 7}, {12, 6}}},  // B
        {3, 1, 3, 4, 15, 0, 0, 8, {{9, 35}, {7, 15}, {8, 15}, {12, 5}, {13, 10}, {14, 10}, {10, 5}, {11, 5}}},           // C
        {5, 3, 3, 4, 15, 0, 0, 8, {{9, 35}}},                                                                              // C
        {3, 5, 4, 4, 15, 0, 0, 8, {{9, 35}, {7, 10}, {8, 10}, {12, 5}, {13, 10}, {14, 10}, {10, 10}, {11, 10}}},         // D over C
        {4, 4, 4, 4, 15, 0, 0, 8, {{9, 35}, {7, 10}}},                                                                     // D
        {4, 6, 4, 4, 15, 0, 0, 8, {{9, 35}}},                                                                              // D
        {1, 5, 4, 4, 15, 0, 0, 7, {{1, 10}, {3, 10}, {10, 20}, {11, 20}, {15, 15}, {16, 15}, {12, 10}}},                 // E
        {2, 6, 4, 4, 15, 0, 0, 7, {{1, 10}}},                                                                              // E
        {6, 5, 4, 4, 15, 0, 0, 7, {{1, 15}, {3, 15}, {10, 15}, {11, 15}, {15, 15}, {16, 15}, {12, 10}}},                 // F
        {5, 6, 4, 4, 15, 17, 0, 6, {{10, 50}, {11, 50}, {8, 10}, {12, 5}}},  // G over D over C: D's entries after two
        {6, 6, 4, 4, 15, 17, 0, 6, {{10, 50}, {11, 50}}},                                                                  // G
        {7, 6, 4, 4, 5, 18, 0, 6, {{10, 50}, {11, 50}}},                                                                   // H over G
        {8, 6, 2, 2, 100, 17, 1, 1, {{17, 100}, {11, 50}}},                                                                // I over G
    };
    // clang-format on
    rnd = [] { return 0.0f; };
    // The draw has to be fixed before this call, because the pets are chosen while the map is
    // built. At 0 the drawn pets are types 1 and 3, which is what the rows of regions B, E and F
    // list.
    Build();
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ")");
        const RoomRecord& r = Room(c.x, c.y);
        EXPECT_EQ(r.MaxEnemies, c.maxEnemies);
        EXPECT_EQ(r.EnemyRefill, c.refill);
        EXPECT_EQ(r.RespawnDelay, c.respawn);
        EXPECT_EQ(r.BossType, c.boss);
        EXPECT_EQ(r.ArenaLock, c.arena);
        EXPECT_EQ(r.EncounterCount, c.count);
        // Entries are stored from index 1 and the list counts from 0, hence k + 1.
        for (size_t k = 0; k < c.entries.size(); ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_EQ(r.EncounterType[k + 1], c.entries[k].first);
            EXPECT_EQ(r.EncounterPercent[k + 1], c.entries[k].second);
        }
    }
    EXPECT_EQ(Room(4, 2).MaxEnemies, 0) << "the healing spot";
    EXPECT_EQ(Room(4, 2).ItemClass, 18);
}

// R1 is the dog or the butterfly, R3 the cat or the sheep, drawn per room.
TEST_F(LightGardenMap, DrawnPetsTakeBothChoices) {
    // One value from either side of the 0.5 threshold; 0.99 stays below 1, as a random fraction
    // would.
    for (float draw : {0.0f, 0.99f}) {
        SCOPED_TRACE(draw);
        // Captured by value, because rnd keeps the function after this iteration's variable is
        // gone.
        rnd = [draw] { return draw; };
        Build();
        // The same constant answers both draws, so the pairs seen here are 1 with 3 and 2 with 4.
        const int16_t r1 = draw < 0.5f ? 1 : 2, r3 = draw < 0.5f ? 3 : 4;
        // In these rooms the two drawn pets occupy the first two entries, so a wrong choice shows
        // directly in the type.
        for (auto [x, y] : {std::pair{6, 1}, {1, 5}, {7, 5}}) {
            EXPECT_EQ(Room(x, y).EncounterType[1], r1) << x << "," << y;
            EXPECT_EQ(Room(x, y).EncounterType[2], r3) << x << "," << y;
        }
    }
}

// The spawner's roll r (0 to 99) picks the first entry whose running total
// reaches r: region F's edges.
TEST_F(LightGardenMap, RegionFsRollEdges) {
    Build();
    const RoomRecord& r = Room(6, 5);
    // Repeats the selection rule on the stored percentages instead of calling the spawner. Region
    // F's running totals are 15, 30, 45, 60, 75, 90 and 100.
    auto pick = [&r](int roll) {
        int total = 0;
        for (int i = 1; i <= r.EncounterCount; ++i) {
            // The comparison includes the total itself. Roll 15 therefore still gives entry 1,
            // which owns the sixteen rolls 0 to 15, while the last entry, with 10 percent, gets
            // only the nine rolls 91 to 99.
            if (roll <= total + r.EncounterPercent[static_cast<size_t>(i)]) return r.EncounterType[static_cast<size_t>(i)];
            total += r.EncounterPercent[static_cast<size_t>(i)];
        }
        // Reached only if the roll lies above the sum of the percentages; region F adds up to 100,
        // so rolls up to 99 stop earlier.
        return int16_t{-1};
    };
    // Pairs on both sides of a boundary: 15 and 16 change from type 1 to 3, 30 and 31 from 3 to
    // 10, 75 and 76 from 15 to 16, 90 and 91 from 16 to 12.
    const std::pair<int, int16_t> edges[] = {{0, 1}, {15, 1}, {16, 3}, {30, 3}, {31, 10}, {75, 15},
                                             {76, 16}, {90, 16}, {91, 12}, {99, 12}};
    for (auto [roll, type] : edges) EXPECT_EQ(pick(roll), type) << roll;
}

// ---- the templates ----

struct TemplateCase {
    const char* what;
    int16_t cursorX, cursorY;
    // Kept as a function so that the builder runs only after the loop has cleared the room and set
    // the cursor.
    std::function<void()> build;
    int16_t backTiles, frontTiles;
    std::set<int> props;
    // What the record holds afterwards, which can differ from the argument. The arch room called
    // with 3 on its left and right sides stores 1 there, and so does the one called with 4, while
    // the lawn's code 2 for the temple door stays 2.
    std::array<int16_t, 4> exits;  // up, left, down, right as stored
    // Sample points that tell variants apart. At (3, 28) an arch gives 0 and a gateway -65,
    // although both exits are stored as 1; at the temple door columns 77, 82 and 90 climb through
    // 10, 20 and 30.
    std::vector<std::array<int16_t, 3>> heights;  // column, row, height
};

// Built on an empty room at the cursor, entering through an odd room.
TEST_F(LightGardenMap, EachTemplatesBoxesTilesAndPropsByExitsAndQuarters) {
    using namespace dataMAP10;
    // clang-format off
    const TemplateCase cases[] = {
        {"lawn closed", 1, 1, [] { BuildRoom(0, 0, 0, 0); }, 6, 3, {}, {0, 0, 0, 0},
         {{50, 10, 1000}, {50, 30, 0}, {50, 46, 1000}, {3, 30, 1000}, {100, 30, 1000}}},
        {"lawn open", 1, 1, [] { BuildRoom(1, 1, 1, 1); }, 2, 2, {}, {1, 1, 1, 1},
         {{50, 5, 0}, {20, 5, 1000}, {50, 47, 0}, {3, 30, 0}, {100, 30, 0}}},
        {"lawn at the temple door", 8, 4, [] { BuildRoom(0, 1, 0, 2); }, 3, 3, {}, {0, 1, 0, 2},
         {{77, 30, 10}, {82, 30, 20}, {90, 30, 30}, {100, 30, 30}, {3, 30, 0}, {90, 10, 1000}}},
        {"arch, arches both sides, walled", 2, 1, [] { BuildArchRoom(0, 3, 0, 3, 0, 0, 0, 0); }, 8, 3, {1, 2, 3, 4},
         {0, 1, 0, 1},
         {{3, 28, 0}, {3, 20, 60}, {3, 40, -65}, {10, 40, -20}, {3, 10, 500}, {100, 28, 0}, {100, 40, -65},
          {93, 40, -20}, {50, 10, 1000}, {50, 46, 1000}, {20, 46, 500}}},
        {"arch, gateways both sides, open", 4, 3, [] { BuildArchRoom(1, 4, 1, 4, 1, 1, 1, 1); }, 2, 0, {}, {1, 1, 1, 1},
         {{3, 28, -65}, {10, 28, -20}, {50, 5, 0}, {20, 5, 0}, {50, 47, 0}, {93, 28, -20}, {100, 28, -65}}},
        {"arch, closed", 6, 4, [] { BuildArchRoom(0, 0, 0, 0, 0, 0, 0, 0); }, 6, 3, {}, {0, 0, 0, 0},
         {{3, 30, 1000}, {100, 30, 1000}, {20, 10, 500}, {50, 10, 1000}, {50, 30, 0}}},
        {"causeway, walled", 3, 6, [] { BuildCausewayRoom(0, 1, 0, 1, 0, 0, 0, 0); }, 4, 3, {1, 2, 3}, {0, 1, 0, 1},
         {{50, 28, 0}, {50, 20, 60}, {50, 35, 60}, {50, 18, -65}, {50, 40, -65}, {50, 46, 1000}, {10, 10, 1000}}},
        {"causeway, open", 3, 2, [] { BuildCausewayRoom(1, 1, 1, 1, 1, 1, 1, 1); }, 0, 0, {1, 2, 3}, {1, 1, 1, 1},
         {{50, 10, -65}, {50, 46, -65}, {50, 28, 0}}},
        {"causeway, up exit, back walls", 3, 2, [] { BuildCausewayRoom(1, 1, 1, 1, 0, 0, 1, 1); }, 0, 0,
         {1, 2, 3, 4, 5}, {1, 1, 1, 1}, {{10, 10, 500}, {90, 10, 500}, {50, 10, -65}}},
        {"pier 1", 5, 2, [] { BuildPierRoom(1, 0, 1, 0, 1, 0, 0, 0, 0); }, 4, 3, {1, 2, 3, 4}, {0, 1, 0, 1},
         {{48, 28, -65}, {42, 28, 0}, {55, 28, 0}, {50, 20, -65}}},
        {"pier 2, up exit", 5, 2, [] { BuildPierRoom(2, 1, 1, 1, 1, 0, 0, 1, 1); }, 0, 0, {1, 2, 3, 4, 5},
         {1, 1, 1, 1}, {{38, 28, -65}, {59, 28, -65}, {37, 28, 0}, {60, 28, 0}}},
        {"pier 3", 3, 1, [] { BuildPierRoom(3, 0, 1, 1, 1, 0, 0, 0, 1); }, 4, 1, {1, 2, 3, 4}, {0, 1, 1, 1},
         {{33, 28, -65}, {64, 28, -65}, {32, 28, 0}, {65, 28, 0}, {50, 46, -65}}},
        {"pier 4", 3, 4, [] { BuildPierRoom(4, 0, 1, 0, 1, 0, 0, 0, 0); }, 4, 3, {1, 2}, {0, 1, 0, 1},
         {{100, 28, -65}, {43, 28, -65}, {42, 28, 0}}},
        {"pier 5", 5, 4, [] { BuildPierRoom(5, 0, 1, 0, 1, 0, 0, 0, 0); }, 4, 3, {3, 4}, {0, 1, 0, 1},
         {{3, 28, -65}, {54, 28, -65}, {55, 28, 0}}},
        {"pier of no kind", 5, 4, [] { BuildPierRoom(9, 0, 1, 0, 1, 0, 0, 0, 0); }, 4, 3, {}, {0, 1, 0, 1},
         {{50, 28, 0}}},
        {"pool", 5, 5, [] { BuildPoolRoom(0, 1, 0, 1, 0, 0, 0, 0); }, 4, 3, {}, {0, 1, 0, 1},
         {{50, 28, -65}, {50, 20, -65}, {50, 10, 1000}, {50, 46, 1000}}},
        {"bridge toward the down exit", 4, 4, [] { BuildBridgeRoom(0, 1, 1, 1, 0, 0, 0, 0); }, 4, 2, {1},
         {0, 1, 1, 1}, {{50, 40, 0}, {50, 47, 0}, {36, 40, 50}, {75, 40, 50}, {50, 32, 50}, {50, 20, -65}, {20, 40, -65}}},
        {"bridge from the up exit", 4, 5, [] { BuildBridgeRoom(1, 1, 0, 1, 0, 0, 0, 0); }, 0, 3, {1, 2, 4, 5}, {1, 1, 0, 1},
         {{50, 2, 0}, {50, 20, 0}, {36, 10, 50}, {50, 24, 50}, {50, 30, -65}, {50, 46, 1000}}},
    };
    // clang-format on
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases reuse a cell, such as (3, 2), (5, 2) and (5, 4). Without an empty record
        // the boxes, tiles and props of the earlier case would count towards the later one.
        RoomGrid[c.cursorX][c.cursorY] = RoomRecord{};
        // The builders take no room argument; they write to the room at the build cursor, so it
        // must be set before the call.
        modMAP::BuildCursorX = c.cursorX;
        modMAP::BuildCursorY = c.cursorY;
        modMAP::BuildMapName.clear();
        c.build();
        const RoomRecord& r = Room(c.cursorX, c.cursorY);
        EXPECT_EQ(r.BackTiles, c.backTiles);
        EXPECT_EQ(r.FrontTiles, c.frontTiles);
        EXPECT_EQ(Props(r), c.props);
        // The outer parentheses keep the preprocessor from splitting the braced list at its commas
        // into extra macro arguments.
        EXPECT_EQ((std::array<int16_t, 4>{r.ExitUp, r.ExitLeft, r.ExitDown, r.ExitRight}), c.exits);
        for (const auto& h : c.heights) EXPECT_EQ(HeightAt(r, h[0], h[1]), h[2]) << h[0] << "," << h[1];
    }
}

// Kinds 1 to 4 on either side with their boxes; the low statue on the left
// brings its bench; kinds 0 and 5 place nothing; each pillar a front tile.
TEST_F(LightGardenMap, StatuesByKind) {
    struct Case {
        int16_t left, right, pillarA, pillarB;
        std::set<int> props;
        int16_t frontTiles;
        // Kinds 1 and 2 are sampled on row 30, with heights 1000 and 85, and kinds 3 and 4 on row
        // 24, with 1000 and 25. The zeros show that kind 1 leaves row 24 free on the left and kind
        // 3 leaves row 30 free.
        std::vector<std::array<int16_t, 3>> heights;
    };
    const Case cases[] = {
        {1, 1, 0, 0, {1, 2}, 0, {{40, 30, 1000}, {70, 30, 1000}, {40, 24, 0}}},
        {2, 2, 1, 0, {1, 2}, 1, {{40, 30, 85}, {70, 30, 85}}},
        {3, 3, 0, 1, {1, 2}, 1, {{40, 24, 1000}, {70, 24, 1000}, {40, 30, 0}}},
        {4, 4, 1, 1, {1, 2, 3}, 2, {{40, 24, 25}, {70, 24, 25}, {25, 30, -18}}},
        {2, 4, 0, 0, {1, 2}, 0, {{40, 30, 85}, {70, 24, 25}, {25, 30, 0}}},
        {1, 5, 0, 0, {1}, 0, {{40, 30, 1000}, {70, 30, 0}}},
        {0, 0, 0, 0, {}, 0, {{40, 30, 0}, {70, 30, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right << " " << c.pillarA << " " << c.pillarB);
        RoomGrid[7][2] = RoomRecord{};
        modMAP::BuildCursorX = 7;
        modMAP::BuildCursorY = 2;
        modMAP::BuildMapName.clear();
        // Lays a floor of height 0 under the sample points before the statues are placed. Both 85
        // and -18 must show through it, so the later box decides the height, not the higher or the
        // lower one.
        modMAP::AddHeightBox(0, 104, 0, 48, 0);
        dataMAP10::PlaceGardenStatues(c.left, c.right, c.pillarA, c.pillarB);
        const RoomRecord& r = Room(7, 2);
        EXPECT_EQ(Props(r), c.props);
        // Equals pillarA plus pillarB: the statues themselves add no front tile, whatever their
        // kinds.
        EXPECT_EQ(r.FrontTiles, c.frontTiles);
        for (const auto& h : c.heights) EXPECT_EQ(HeightAt(r, h[0], h[1]), h[2]) << h[0] << "," << h[1];
    }
}

// ---- the built garden ----

TEST_F(LightGardenMap, EveryPassageIsMatchedAfterTheTemplatesAndEveryRoomReachable) {
    Build();
    EXPECT_EQ(modMAP::MapName, "光外庭");
    EXPECT_EQ(modMAP::MapMaxX, 8);
    EXPECT_EQ(modMAP::MapMaxY, 6);
    // Collects the rooms with an exit of code 2, one entry per exit, so a second way out of the
    // same room would show up too.
    std::vector<std::string> leaving;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 6; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            EXPECT_LE(r.HeightBoxes, 24) << "no box left out";
            EXPECT_LE(r.BackTiles + r.FrontTiles, 14) << "no tile left out";
            for (const maptest::Way& w : maptest::kWays) {
                // Each way pairs an exit field with the step to the neighbour and the field facing
                // back, so one loop body serves the four directions.
                const int16_t e = r.*w.exit;
                const int nx = x + w.dx, ny = y + w.dy;
                const bool inside = nx >= 1 && nx <= 8 && ny >= 1 && ny <= 6;
                if (e == 1) {
                    // An assertion that ends the test, because the next line would otherwise look
                    // up a neighbour outside the garden.
                    ASSERT_TRUE(inside);
                    EXPECT_EQ(Room(nx, ny).*w.back, 1);
                } else if (e == 2) {
                    // Both coordinates have one digit, so "84" can only mean room (8, 4).
                    leaving.push_back(std::to_string(x) + std::to_string(y));
                } else {
                    EXPECT_EQ(e, 0) << "codes 3 and 4 are stored as 1";
                    if (inside) {
                        // A closed side must be closed from the neighbour as well. Together with
                        // the check for code 1 this rules out one-way passages inside the garden.
                        EXPECT_EQ(Room(nx, ny).*w.back, 0);
                    }
                }
            }
        }
    // The order follows the scan, with x in the outer loop, so (1, 4) comes before (8, 4).
    EXPECT_EQ(leaving, (std::vector<std::string>{"14", "84"}));
    // 8 columns by 6 rows make 48 rooms, so the walk from the forest entrance has to reach the
    // whole grid.
    EXPECT_EQ(maptest::ReachableFrom(1, 4).size(), 48u);
    EXPECT_EQ(Room(2, 1).ExitRight, 1) << "an arch";
    EXPECT_EQ(Room(4, 3).ExitRight, 1) << "a gateway";
    EXPECT_EQ(Room(6, 3).ExitLeft, 1);
}

// The walls of rooms without an up exit take the entry room's look: odd
// through (1, 4) from the forest, even through (8, 4) from the temple.
TEST_F(LightGardenMap, WallLooksByTheEntryRoomsParity) {
    struct Case {
        int16_t roomX, roomY;
        bool odd;
    };
    for (const Case& c : {Case{1, 4, true}, Case{8, 4, false}}) {
        SCOPED_TRACE(c.odd);
        // The entry room has to be set before Build, since the wall look is chosen while the rooms
        // are built.
        modMAP::RoomX = c.roomX;
        modMAP::RoomY = c.roomY;
        Build();
        // Each look has its own tile position at the same x. Testing one for presence and the
        // other for absence shows that exactly one look was placed, not both and not neither.
        EXPECT_EQ(BackTileAt(Room(1, 1), 220, -50), c.odd) << "lawn";
        EXPECT_EQ(BackTileAt(Room(1, 1), 220, -145), !c.odd);
        EXPECT_EQ(BackTileAt(Room(2, 1), 520, -50), c.odd) << "arch";
        EXPECT_EQ(BackTileAt(Room(2, 1), 520, -70), !c.odd);
        EXPECT_EQ(BackTileAt(Room(3, 6), 220, -10), c.odd) << "causeway";
        EXPECT_EQ(BackTileAt(Room(3, 6), 220, -105), !c.odd);
        // (520, -70) is where the even look puts its tile in (2, 1), so this check carries its
        // weight on the pass through (8, 4).
        EXPECT_EQ(BackTileAt(Room(8, 4), 520, -70), false) << "the door room keeps its corner clear";
        // With an up exit neither position may be filled, whichever look is active.
        EXPECT_EQ(BackTileAt(Room(1, 2), 220, -50) || BackTileAt(Room(1, 2), 220, -145), false) << "an up exit";
    }
}

// The overrides before the templates: the water look, the bridge's layer,
// the temple door's backdrop.
TEST_F(LightGardenMap, WaterLookAndOverrides) {
    Build();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 6; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            // Water covers columns 3 and 5 in full, the bridge rooms (4, 4) and (4, 5), and (6, 6)
            // and (7, 6): 16 of the 48 rooms.
            const bool water = x == 3 || x == 5 || (x == 4 && (y == 4 || y == 5)) || (y == 6 && (x == 6 || x == 7));
            EXPECT_EQ(r.Look, water ? 5 : 0);
            EXPECT_EQ(r.SurfaceScroll, water ? 3.0f : 0.0f);
            if (water) {
                // Without an up exit both rows lie 150 lower, 150 to 406 instead of 0 to 256, so
                // the surface keeps its height of 256.
                EXPECT_EQ(r.SurfaceRowY2, r.ExitUp == 0 ? 406 : 256);
                EXPECT_EQ(r.SurfaceRowY1, r.ExitUp == 0 ? 150 : 0);
            }
            EXPECT_EQ(r.Layer[1], x == 4 && (y == 4 || y == 5) ? "SH-sin13.vbn" : "SH-sin1.vbn");
            EXPECT_EQ(r.Layer[2], "SH-sin12.vbn");
            EXPECT_EQ(r.Surface, "SU-sin01.vbg");
            EXPECT_EQ(r.Backdrop, x == 8 && y == 4 ? "ZI-sinO4.vbg" : "ZI-sinO1.vbg");
            EXPECT_EQ(r.WaterLevel, -22);
            EXPECT_EQ(r.Bgm, "mizuniwa");
            EXPECT_EQ(r.AutoEvent, 0) << "no room raises an event of its own";
        }
    // the bridge: a walkway at 0 between edges at 50 from (4, 4)'s down side
    // to (4, 5)'s up side
    EXPECT_EQ(HeightAt(Room(4, 4), 50, 48), 0);
    // Columns 36 and 76 lie on the two edges beside the walkway at column 50. Row 48 of the upper
    // room and row 0 of the lower one are the seam, where the heights must agree for the bridge to
    // continue.
    EXPECT_EQ(HeightAt(Room(4, 4), 36, 48), 50);
    EXPECT_EQ(HeightAt(Room(4, 5), 50, 0), 0);
    EXPECT_EQ(HeightAt(Room(4, 5), 76, 0), 50);
    // statues by room: (6, 6) two tall ones, (7, 6) the low one with its bench
    EXPECT_EQ(HeightAt(Room(6, 6), 40, 24), 1000);
    EXPECT_EQ(HeightAt(Room(7, 6), 25, 30), -18);
    EXPECT_EQ(Props(Room(8, 4)).count(2), 0u) << "the right kind 5 places nothing";
}

// The room and exit given here are the arrival side: leaving the garden to the left ends in (5,
// 1), whose right exit faces back. It is constexpr because it is passed as a template argument.
constexpr outertest::StandInMap kForest = {"北西の森", 5, 5, 5, 1, &RoomRecord::ExitRight};
constexpr outertest::StandInMap kTemple = {"光神殿", 6, 6, 1, 4, &RoomRecord::ExitLeft};
// Has the same size, arrival room and exit as the full temple, so the map number is what tells the
// two destinations apart.
constexpr outertest::StandInMap kSimpleTemple = {"光神控", 6, 6, 1, 4, &RoomRecord::ExitLeft};

TEST_F(LightGardenMap, TheWaysOutLeadToTheForestAndTheLightTempleAndBack) {
    // The replacements must be in place before the first LeaveRoom, which switches to the
    // destination map. The numbers 5, 34 and 37 are the ones the cases expect back.
    outertest::ReplaceWithStandIn<kForest>(5);
    outertest::ReplaceWithStandIn<kTemple>(34);
    outertest::ReplaceWithStandIn<kSimpleTemple>(37);
    struct Case {
        int16_t fromX, fromY;
        bool simple;
        int16_t toMap, toX, toY;
    };
    // The last two cases leave through the same room and differ only in the setting, which moves
    // the destination from map 34 to 37.
    const Case cases[] = {{1, 4, false, 5, 5, 1}, {8, 4, false, 34, 1, 4}, {8, 4, true, 37, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toMap);
        ConfigFile::SimpleLightTemple = c.simple;
        modMAP::RoomX = c.fromX;
        modMAP::RoomY = c.fromY;
        // The garden has to be built again for each case, because the previous LeaveRoom left its
        // destination as the current map.
        Build();
        int16_t direction = 0;
        modMAP::LeaveRoom(direction);
        EXPECT_EQ(modMAP::GetMapNumber(), c.toMap);
        EXPECT_EQ(modMAP::RoomX, c.toX);
        EXPECT_EQ(modMAP::RoomY, c.toY);
        EXPECT_EQ(ActorSlots::ActorY[1], 260.0f);
    }
}

TEST_F(LightGardenMap, FirstBuildItemsOnceAndTheHealingSpotAlways) {
    // A leader well below 25, so the level expected below can only come from the lower limit and
    // not from the leader.
    LeaderLevel(9);
    Build();
    EXPECT_EQ(modMAP::MapLevel, 25) << "at least 25";
    struct Item {
        int x, y;
        int16_t itemClass, number;
    };
    // Room, then item class and number. The five share one position, so the loop checks it with
    // constants.
    const Item items[] = {{8, 6, 17, 13}, {2, 4, 17, 15}, {3, 1, 17, 16}, {1, 5, 17, 17}, {8, 5, 14, 18}};
    for (const Item& i : items) {
        SCOPED_TRACE(testing::Message() << "room (" << i.x << "," << i.y << ")");
        const RoomRecord& r = Room(i.x, i.y);
        EXPECT_EQ(r.ItemClass, i.itemClass);
        EXPECT_EQ(r.ItemNumber, i.number);
        EXPECT_EQ(r.ItemX, 510);
        EXPECT_EQ(r.ItemY, 300);
        EXPECT_EQ(r.ItemPending, 0);
    }
    // Runs after the first-build checks. It gets a room with a class 17 item, the room with the
    // class 14 item, the healing spot's room (4, 2) and the map level 25.
    ExpectItemsOnceAndSpotAlways({3, 1}, {8, 5}, {4, 2}, 25);
}

}  // namespace
