// The demon temple built as tables: its monster types against their rows,
// the difficulty's scaling, the lancers' counter by level and a type no
// table writes compounding up to its field's limit; the rooms against the
// exits grid (every passage met by one back, no way out, the three regions
// apart), both encounter tables and both last types of table C, the
// arenas by flag, the rooms with their own settings, the enemy level and
// the first build's items; the corridor's cells and one room's geometry.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "field/MapModules.h"
#include "combat/ActorSlots.h"
#include "enemies/tekiACT.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "scenario/common/RoomWays.h"
#include "scenario/common/TempleMonsterFixture.h"
#include "scenario/outer/OuterMapFixture.h"
#include "scenario/demon/dataMAP_MA.h"
#include "support/Headless.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;

using outertest::Leftover;

// Each test sets the global state that the map's build reads (leftover monster types, difficulty,
// leader's level, story flags, the random draw), runs Build, and compares MonsterTypes and the
// rooms with values written out here. Order matters: what Build reads has to be set before it,
// while changes to a finished room or a different draw for the spawner come after it. kTypes,
// kGrid and kArenas hold the expectations that several checks share, so a change to the temple's
// data has to be made here as well. Rooms, drops, encounter entries, tiles and height boxes are
// all counted from 1. One test also calls the corridor builder directly, placing its rooms through
// the build cursor.
class DemonTempleMap : public outertest::OuterMapTest {
protected:
    DemonTempleMap() : OuterMapTest(36) {}
    // Replaces the shared random source with one that returns r on every call. The build and the
    // spawner both draw from it, so a test that needs different values for the two calls this
    // again between them.
    void Draws(float r) {
        rnd = [r] { return r; };
    }
};

// ---- the monster table ----

struct TypeCase {
    // Index into MonsterTypes; the test looks the type up by this number, not by its position in
    // the table.
    int t;
    const char *key, *key2, *weapon;
    int16_t drawStyle;
    std::array<int16_t, 5> sizes;
    int16_t spawnX, spawnY, floating;
    int16_t levelOffset, think;
    float knockback;
    // These are the values before scaling, so the rows fit only difficulty 1, where the factor is
    // 1. Type 12 has 600 hit points here and would have 480 at difficulty 0.
    std::array<int32_t, 5> base;  // into Strength, Magic, Dexterity, Defence, BaseHp
    int16_t statBonus;
    std::array<int32_t, 3> rewards;  // exp, money, bonus
    // The counter of types 3 and 5 depends on the leader's level. Their rows hold 0, which is
    // right up to level 30 only.
    int16_t element, blink, evade, counter;
    int16_t resist1;
    float rate5;
    std::array<int16_t, 3> firstDrop, secondDrop;  // class, number, chance (0 where not written)
};

// clang-format off
const TypeCase kTypes[] = {
    {1, "zdyu", "zdyu", "WA17", 1, {64, 35, 80, 25, 22}, 1000, 0, 0, -1, 100, 0.7f, {35, 25, 10, 36, 360}, 30, {9, 50, 9}, 0, 1, 30, 20, 100, 1.25f, {15, 1, 50}, {6, 8, 18}},
    {2, "zlic", "zlij", "WB000", 0, {44, 28, 144, 32, 24}, 1000, 0, 0, 2, 100, 1.1f, {15, 32, 10, 22, 340}, 33, {7, 100, 7}, 6, 1, 25, 0, 50, 1.0f, {15, 1, 25}, {16, 6, 50}},
    {3, "zsll", "zslb", "WS11", 1, {64, 35, 80, 25, 22}, 1000, 0, 0, 5, 100, 1.0f, {28, 10, 10, 25, 350}, 33, {5, 70, 6}, 5, 1, 10, 0, 0, 0.5f, {15, 1, 45}, {0, 0, 0}},
    {4, "zskl", "zskl", "WK05", 1, {64, 35, 80, 25, 22}, 1000, 0, 0, 2, 100, 1.0f, {28, 15, 10, 28, 360}, 33, {5, 50, 5}, 0, 0, 20, 0, 0, 1.25f, {15, 1, 50}, {4, 7, 25}},
    {5, "zsll", "zsll", "WS06", 1, {64, 35, 80, 25, 22}, 1000, 0, 0, 2, 100, 1.0f, {29, 13, 10, 24, 360}, 33, {5, 50, 5}, 0, 0, 20, 0, 0, 1.25f, {0, 0, 0}, {15, 1, 50}},
    {6, "zssl", "zssl", "WA04", 1, {64, 35, 80, 25, 22}, 1000, 0, 0, 2, 100, 0.9f, {32, 13, 10, 25, 360}, 30, {6, 60, 5}, 0, 0, 20, 0, 0, 1.25f, {0, 0, 0}, {15, 1, 50}},
    {7, "zjfb", "zjfd", "W000", 0, {44, 28, 44, 16, 10}, 1001, 0, 0, 2, 100, 0.6f, {22, 12, 15, 23, 300}, 25, {6, 30, 6}, 0, 2, 0, 0, 0, 1.0f, {16, 1, 100}, {16, 2, 50}},
    {8, "zwyv", "zwyb", "WB00", 0, {120, 35, 80, 80, 35}, 1001, 0, 45, 5, 70, 0.25f, {32, 8, 20, 28, 300}, 25, {12, 250, 12}, 3, 2, 0, 0, 100, 1.0f, {15, 1, 50}, {7, 4, 35}},
    {9, "zgri", "zgri", "W000", 0, {44, 35, 64, 34, 40}, 1001, 0, 0, 5, 100, 0.5f, {35, 25, 15, 28, 440}, 20, {10, 150, 10}, 3, 1, 0, 0, 0, 1.0f, {15, 1, 50}, {0, 0, 0}},
    {10, "zmil", "zmil", "Wb00", 0, {120, 35, 64, 62, 34}, 1000, 0, 0, 0, 100, 0.5f, {34, 24, 20, 25, 250}, 35, {10, 100, 10}, 4, 1, 0, 0, 0, 1.0f, {8, 4, 20}, {15, 7, 30}},
    {11, "zbea", "zbea", "WB00", 0, {64, 35, 80, 25, 22}, 1000, 0, 50, -1, 100, 0.1f, {25, 50, 10, 100, 260}, 35, {12, 50, 12}, 0, 2, 0, 8, 80, 1.5f, {15, 1, 50}, {0, 0, 0}},
    {12, "zsek", "zsek", "WA07", 1, {64, 35, 80, 25, 22}, 1000, 0, 0, 5, 80, 0.7f, {35, 25, 10, 30, 600}, 35, {25, 500, 25}, 1, 2, 0, 10, 50, 1.0f, {16, 18, 50}, {14, 10, 22}},
    {13, "zbis", "zbis", "WB000", 0, {44, 28, 144, 32, 24}, 1000, 0, 0, 8, 100, 0.6f, {15, 35, 10, 32, 850}, 30, {20, 700, 20}, 2, 1, 0, 0, 50, 1.0f, {15, 1, 50}, {16, 18, 50}},
    {14, "zwyv", "zwyv", "WB00", 0, {120, 35, 80, 80, 35}, 1000, 0, 40, 5, 70, 0.5f, {30, 15, 80, 25, 700}, 33, {20, 300, 20}, 3, 2, 0, 0, 100, 1.0f, {15, 1, 50}, {16, 17, 22}},
    {15, "zhip", "zhip", "Wb00", 0, {120, 35, 64, 62, 27}, 1000, 0, 0, 5, 40, 0.5f, {34, 32, 20, 30, 850}, 30, {20, 100, 20}, 0, 1, 0, 0, 100, 1.0f, {15, 1, 50}, {0, 0, 0}},
    {16, "zvge", "zvge", "WH14", 1, {44, 28, 144, 32, 24}, 1000, 0, 10, 5, 100, 0.8f, {15, 38, 10, 34, 800}, 30, {20, 300, 20}, 5, 2, 15, 0, 90, 0.5f, {16, 18, 50}, {14, 9, 22}},
    {17, "zmin", "zmin", "WO01", 1, {44, 28, 144, 32, 24}, 1000, 0, 0, 5, 100, 0.5f, {37, 30, 30, 32, 750}, 30, {20, 300, 20}, 0, 2, 0, 10, 50, 1.25f, {15, 1, 50}, {12, 2, 15}},
    {18, "zwra", "zwra", "W000", 0, {44, 28, 144, 32, 24}, 1001, 0, 0, 10, 100, 0.7f, {30, 40, 30, 32, 1700}, 30, {20, 300, 20}, 0, 1, 15, 0, 95, 1.0f, {0, 0, 0}, {0, 0, 0}},
    {19, "zwra", "zwrb", "WO00", 0, {44, 28, 144, 32, 24}, 1000, 0, 0, 5, 100, 0.5f, {40, 30, 30, 32, 800}, 30, {20, 300, 20}, 0, 2, 0, 10, 50, 1.25f, {0, 0, 0}, {0, 0, 0}},
    {20, "zdem", "zdem", "WO00", 0, {44, 28, 144, 32, 24}, 1000, 0, 0, 12, 100, 0.5f, {40, 40, 30, 33, 1800}, 30, {20, 300, 20}, 0, 2, 0, 10, 100, 1.25f, {15, 1, 50}, {6, 15, 500}},
    {21, "zseb", "zseb", "WB00", 0, {120, 35, 80, 60, 25}, 1000, 280, 20, 5, 70, 0.25f, {35, 1, 50, 1, 1}, 25, {3, 0, 3}, 0, 0, 0, 0, 100, 1.0f, {1, 2, 200}, {3, 7, 40}},
    {22, "zwrt", "zwra", "WB00", 0, {50, 50, 400, 20, 15}, 1000, 0, 0, 1, 70, 0.25f, {35, 30, 50, 1, 1}, 30, {3, 0, 3}, 0, 2, 90, 0, 100, 1.0f, {0, 0, 0}, {0, 0, 0}},
};
// clang-format on

TEST_F(DemonTempleMap, MonsterTypesAreTheirRowsOverThePreviousMapsValues) {
    // Every type starts with recognisable old values, so a field the build forgets to write shows
    // up as a mismatch instead of passing by luck on a zero.
    MonsterTypes.fill(Leftover());
    Build();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        // The leftover name is "old", so any other name proves that the build wrote this type.
        EXPECT_NE(m.Name, "old");
        templetest::ExpectTypeRow(c);
        // Where the expected class is 0, the chance is replaced by 0 on the actual side too, so
        // only class and number are compared. For type 3's second drop the chance left from before
        // is therefore ignored.
        EXPECT_EQ((std::array<int16_t, 3>{m.DropClass[1], m.DropNumber[1],
                                          c.firstDrop[0] != 0 ? m.DropChance[1] : int16_t{0}}),
                  c.firstDrop);
        // an entry not written has no class (its chance stays as it was)
        EXPECT_EQ((std::array<int16_t, 3>{m.DropClass[2], m.DropNumber[2],
                                          c.secondDrop[0] != 0 ? m.DropChance[2] : int16_t{0}}),
                  c.secondDrop);
    }
    // the first drop of types 1 to 20 emptied whole; the missiles' only of its class
    for (int t : {5, 6, 18}) EXPECT_EQ(MonsterTypes[t].DropChance[1], 0) << t;
    // The 7 is the leftover value: for this type the build clears the drop's class but leaves its
    // chance alone. With class 0 in the row, the loop above cannot see this.
    EXPECT_EQ(MonsterTypes[22].DropChance[1], 7);
    EXPECT_EQ(MonsterTypes[1].Name, "デュラハン");
    EXPECT_EQ(MonsterTypes[19].Name, "スカルレイス");
    // Drop entries past the second have no column in kTypes, so single values are sampled here, as
    // are the element rates and resistances below.
    EXPECT_EQ(MonsterTypes[19].DropChance[3], 850);
    EXPECT_EQ(MonsterTypes[11].DropChance[5], 22);
    EXPECT_EQ(MonsterTypes[8].ElementRate[1], 0.25f);
    EXPECT_EQ(MonsterTypes[8].ElementRate[2], 1.5f);
    EXPECT_EQ(MonsterTypes[18].ElementRate[6], 0.5f);
    EXPECT_EQ(MonsterTypes[15].Resist[3], 20);
    EXPECT_EQ(MonsterTypes[13].Resist[4], 50);
}

// The guide and the cast write only their looks; the rest is the earlier
// map's, scaled again. Types 24, 25 and 27 are not written at all.
TEST_F(DemonTempleMap, TheGuideAndTheCastWriteOnlyTheirLooks) {
    // The leftovers matter more here than in the row test: 7 in the small fields, 700 hit points
    // and a think range of 70 are the very values expected wherever the build writes nothing.
    MonsterTypes.fill(Leftover());
    Build();
    // References into MonsterTypes, taken after the build so that they show its result.
    const modMAP::MonsterType &guide = MonsterTypes[23], &cast = MonsterTypes[26];
    EXPECT_EQ(guide.Name, FILESYSTEM::PersonName[FILESYSTEM::kPersonEls]);
    EXPECT_EQ(guide.Key, "pels");
    EXPECT_EQ(guide.Key2, "pam");
    EXPECT_EQ(guide.Sizes[4], 35);
    EXPECT_EQ(guide.Sizes[5], 28);
    EXPECT_EQ(guide.Floating, 20);
    EXPECT_EQ(cast.Key, "kbra");
    EXPECT_EQ(cast.Key2, "kaisou");
    EXPECT_EQ(cast.Sizes[4], 30);
    EXPECT_EQ(cast.Floating, 0);
    for (const modMAP::MonsterType* m : {&guide, &cast}) {
        EXPECT_EQ(m->WeaponKey, "W000");
        EXPECT_EQ(m->DrawStyle, 0);
        EXPECT_EQ(m->Blink, 0);
        EXPECT_EQ(m->SpawnX, 7) << "not written";
        EXPECT_EQ(m->Resist[1], 7);
        EXPECT_EQ(m->Counter, 7);
        EXPECT_EQ(m->LevelOffset, 7);
        // Hit points and think range are scaled even though they are not written, so 700 and 70
        // survive only because the factor at difficulty 1 is 1.
        EXPECT_EQ(m->BaseHp, 700) << "scaled at difficulty 1: unchanged";
        EXPECT_EQ(m->ThinkRange, 70);
    }
    for (int t : {24, 25, 27}) EXPECT_EQ(MonsterTypes[t].Name, "old") << t;
    EXPECT_EQ(MonsterTypes[27].BaseHp, 700);
}

TEST_F(DemonTempleMap, TheDifficultyScalesTypesOneToTwentySix) {
    struct Case {
        int16_t difficulty;
        // The missiles start from 1 hit point, which shows the rounding: 0.8 has to become 1 and
        // 1.5 has to become 2. Cutting off the fraction would leave them with 0 hit points at the
        // lowest difficulty.
        int32_t hp12, hp18, hp20, hpMissile;
        int16_t think12, think15, thinkMissile;
        int32_t hp24;  // not written: only scaled
    };
    const Case cases[] = {
        {0, 480, 1360, 1440, 1, 112, 56, 98, 560},   {1, 600, 1700, 1800, 1, 80, 40, 70, 700},
        {2, 720, 2040, 2160, 1, 80, 40, 70, 840},    {3, 780, 2210, 2340, 1, 64, 32, 56, 910},
        {4, 900, 2550, 2700, 2, 64, 32, 56, 1050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        // Refilled for every case because type 24 is only scaled, never written. Without this the
        // second case would start from the 560 of the first instead of 700.
        MonsterTypes.fill(Leftover());
        // Set before Build, which applies the factor while it makes the types.
        ConfigFile::Difficulty = c.difficulty;
        Build();
        EXPECT_EQ(MonsterTypes[12].BaseHp, c.hp12);
        EXPECT_EQ(MonsterTypes[18].BaseHp, c.hp18);
        EXPECT_EQ(MonsterTypes[20].BaseHp, c.hp20);
        EXPECT_EQ(MonsterTypes[21].BaseHp, c.hpMissile);
        EXPECT_EQ(MonsterTypes[22].BaseHp, c.hpMissile);
        EXPECT_EQ(MonsterTypes[12].ThinkRange, c.think12);
        EXPECT_EQ(MonsterTypes[15].ThinkRange, c.think15);
        EXPECT_EQ(MonsterTypes[21].ThinkRange, c.thinkMissile);
        EXPECT_EQ(MonsterTypes[24].BaseHp, c.hp24);
        // Type 27 keeps 700 at every difficulty, which fixes the end of the scaled range at 26.
        EXPECT_EQ(MonsterTypes[27].BaseHp, 700) << "beyond the map's types";
    }
}

TEST_F(DemonTempleMap, TheLancersCounterAboveLevelThirty) {
    struct Case {
        int16_t level, counter3, counter5;
    };
    // Levels 30 and 31 stand on either side of the threshold. Level 99 shows that the counter
    // stays at 18 and 15 and does not grow with the level.
    for (const Case& c : {Case{1, 0, 0}, Case{30, 0, 0}, Case{31, 18, 15}, Case{99, 18, 15}}) {
        Build();
        LeaderLevel(c.level);
        // The counter is decided while the types are built, so a change of level shows only after
        // another build.
        Build();
        EXPECT_EQ(MonsterTypes[3].Counter, c.counter3) << c.level;
        EXPECT_EQ(MonsterTypes[5].Counter, c.counter5) << c.level;
        // Type 4 sits between the two lancers in the table and has no level rule, so its 0 guards
        // against the rule being applied to a whole range of types.
        EXPECT_EQ(MonsterTypes[4].Counter, 0) << c.level;
    }
}

// A type no table writes is scaled again at every build: its values
// compound, each held within its field instead of wrapping round.
TEST_F(DemonTempleMap, AnUnwrittenTypeCompoundsPerBuildUpToItsFieldsLimit) {
    // Filled once only, unlike in the difficulty test: here the values have to carry over from one
    // build to the next.
    MonsterTypes.fill(Leftover());
    ConfigFile::Difficulty = 4;
    Build();
    // 700 x 1.5 = 1050, and the next build takes that result as its base: 1050 x 1.5 = 1575.
    EXPECT_EQ(MonsterTypes[25].BaseHp, 1050);
    Build();
    EXPECT_EQ(MonsterTypes[25].BaseHp, 1575) << "compounded";
    // At 1.5 per build, 1575 passes the 32-bit limit after about 35 builds, so 60 leave room to
    // spare and also show that the value stays at the limit once it is there.
    for (int i = 0; i < 60; ++i) Build();
    EXPECT_EQ(MonsterTypes[25].BaseHp, INT32_MAX);
    // Type 12 gets its 600 written anew at every build before scaling, so 62 builds still give 600
    // x 1.5 = 900.
    EXPECT_EQ(MonsterTypes[12].BaseHp, 900) << "a written type is scaled once";
    ConfigFile::Difficulty = 0;
    // Difficulty 0 lengthens the think range by 1.4 per build. The builds at difficulty 4 have
    // shrunk it by 0.8 each time, and it must not have reached 0 on the way, since 0 could never
    // climb back to the limit.
    for (int i = 0; i < 40; ++i) Build();
    EXPECT_EQ(MonsterTypes[24].ThinkRange, INT16_MAX);
    EXPECT_EQ(MonsterTypes[23].ThinkRange, INT16_MAX) << "the guide's think range is not written either";
    EXPECT_EQ(MonsterTypes[12].ThinkRange, 112);
}

// ---- the rooms ----

// Row y, column x as the temple is drawn: the open exits, "c" a corridor.
// clang-format off
const char* const kGrid[11][11] = {
    {"DR", "DLR", "DLR", "DLR", "DLR", "DLR", "DLR", "DLR", "DLR", "DLR", "DL"},
    {"UR", "ULR", "ULR", "ULR", "ULR", "ULR", "ULR", "ULR", "ULR", "ULR", "UL"},
    {"R", "c", "LR", "c", "LR", "c", "LR", "c", "LR", "c", "L"},
    {"R", "DL", "DR", "DLR", "DLR", "DL", "DR", "c", "DL", "DR", "DL"},
    {"R", "ULR", "UL", "UR", "UL", "UD", "U", "DR", "UDL", "UDR", "UL"},
    {"DR", "c", "c", "c", "LR", "UDLR", "c", "UDLR", "UDLR", "UDLR", "L"},
    {"UD", "DR", "L", "DR", "DLR", "UDL", "D", "UR", "UDL", "UDR", "DL"},
    {"UDR", "ULR", "L", "UR", "UL", "U", "UR", "c", "UL", "UR", "UL"},
    {"UR", "c", "c", "c", "DLR", "c", "c", "DLR", "c", "c", "L"},
    {"R", "c", "DLR", "c", "ULR", "DLR", "L", "UDR", "c", "c", "DL"},
    {"R", "c", "ULR", "c", "c", "ULR", "c", "UL", "R", "c", "UL"},
};
// clang-format on

bool Has(int x, int y, char side) {
    // Rooms count from 1 and the grid from 0, and the grid is indexed by row first: room (2,3) is
    // kGrid[2][1].
    const std::string cell = kGrid[y - 1][x - 1];
    // A corridor's "c" stands for Left and Right together, so Has(2, 3, 'L') is true and Has(2, 3,
    // 'U') is false. Other cells simply list their letters.
    return cell == "c" ? side == 'L' || side == 'R' : cell.find(side) != std::string::npos;
}

using maptest::kWays;
using maptest::Way;

TEST_F(DemonTempleMap, RoomsAreTheGridWithMatchedPassagesInThreeRegions) {
    Build();
    EXPECT_EQ(modMAP::MapName, "魔神殿");
    EXPECT_EQ(modMAP::MapMaxX, 11);
    EXPECT_EQ(modMAP::MapMaxY, 11);
    int corridors = 0;
    for (int x = 1; x <= 11; ++x)
        for (int y = 1; y <= 11; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            // Room takes column before row, the reverse of kGrid.
            const RoomRecord& r = Room(x, y);
            EXPECT_EQ(r.ExitUp, Has(x, y, 'U') ? 1 : 0);
            EXPECT_EQ(r.ExitDown, Has(x, y, 'D') ? 1 : 0);
            EXPECT_EQ(r.ExitLeft, Has(x, y, 'L') ? 1 : 0);
            EXPECT_EQ(r.ExitRight, Has(x, y, 'R') ? 1 : 0);
            const bool corridor = std::string(kGrid[y - 1][x - 1]) == "c";
            corridors += corridor;
            // The backdrop is what tells a corridor from an ordinary room in the built record, so
            // this also checks that the right builder was used for the cell.
            EXPECT_EQ(r.Backdrop, corridor ? "ZI-sinI15.vbg" : "ZI-sinI14.vbg");
            // Each way pairs the field of one exit with the step to the neighbour and the field of
            // the opposite exit. Going right from (1,3) leads to (2,3), whose left exit has to be
            // open.
            for (const Way& w : kWays) {
                EXPECT_NE(r.*w.exit, 2) << "no way out of the map";
                if (r.*w.exit != 1) continue;
                const int nx = x + w.dx, ny = y + w.dy;
                // A fatal check, because the next line would otherwise read a room outside the
                // temple.
                ASSERT_TRUE(nx >= 1 && nx <= 11 && ny >= 1 && ny <= 11);
                EXPECT_EQ(Room(nx, ny).*w.back, 1) << "the passage is met by one back";
            }
        }
    EXPECT_EQ(corridors, 27);
    // three regions that no exit joins
    const auto main = maptest::ReachableFrom(11, 6), deep = maptest::ReachableFrom(1, 3),
               trial = maptest::ReachableFrom(1, 1);
    // 88, 11 and 22 add up to 121, the whole 11 by 11 grid. Together with the row limits below,
    // this means rows 4 to 11, row 3, and rows 1 and 2 are each connected throughout and closed to
    // one another.
    EXPECT_EQ(main.size(), 88u);
    EXPECT_EQ(deep.size(), 11u);
    EXPECT_EQ(trial.size(), 22u);
    for (auto [x, y] : main) EXPECT_GE(y, 4);
    for (auto [x, y] : deep) EXPECT_EQ(y, 3);
    for (auto [x, y] : trial) EXPECT_LE(y, 2);
}

TEST_F(DemonTempleMap, EveryRoomHasTheDefaults) {
    Build();
    // Runs past the 11 by 11 temple on purpose: the defaults also go into column 0 and into
    // columns and rows 12 to 15, but not into row 0.
    for (int x = 0; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            const RoomRecord& r = Room(x, y);
            EXPECT_EQ(r.Title, "魔の神殿");
            EXPECT_EQ(r.Bgm, "sinMA");
            EXPECT_EQ(r.Layer[1], "SH-sinM1.vbg");
            EXPECT_EQ(r.Layer[2], "SH-sinM2.vbn");
            EXPECT_EQ(r.Surface, "cloud.vnn");
            EXPECT_EQ(r.Look, 30);
            EXPECT_EQ(r.WaterLevel, -150);
            EXPECT_EQ(r.Mirror, -1);
            EXPECT_EQ(r.HazardDepth, -130);
            EXPECT_EQ(r.HazardInterval, 25);
            EXPECT_EQ(r.LabelX, 160);
            EXPECT_EQ(r.LabelY, 176);
        }
    EXPECT_EQ(Room(0, 0).Title, "") << "row 0 is not the map's";
}

// The draws: 0.25 gives table A (and type 10 last in C), 0.75 table B (and 7).
TEST_F(DemonTempleMap, BothTablesAndBothLastTypesOfTableC) {
    // Pairs of type and percentage. Both tables add up to 100: A leans to types 1 to 6 (five times
    // 15, then 10 and three times 5), B to types 9 to 11 (three times 20).
    const std::array<std::pair<int16_t, int16_t>, 9> a = {{{1, 15}, {2, 15}, {4, 15}, {5, 15}, {6, 15}, {7, 10}, {9, 5}, {10, 5}, {11, 5}}};
    const std::array<std::pair<int16_t, int16_t>, 9> b = {{{1, 15}, {2, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {9, 20}, {10, 20}, {11, 20}}};
    // The first eight types of table C; the ninth depends on the draw and is kept in lastOfC.
    const std::array<int16_t, 8> c = {8, 12, 13, 14, 15, 16, 17, 9};
    struct Case {
        float draw;
        const std::array<std::pair<int16_t, int16_t>, 9>* table;
        int16_t lastOfC;
    };
    for (const Case& k : {Case{0.25f, &a, 10}, Case{0.75f, &b, 7}}) {
        SCOPED_TRACE(k.draw);
        Draws(k.draw);
        Build();
        // Samples from the lower regions, with (15,15) showing that the rooms beyond the temple
        // get the same table.
        for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{2, 5}, {9, 9}, {3, 3}, {15, 15}}) {
            const RoomRecord& r = Room(x, y);
            for (size_t i = 0; i < 9; ++i) {
                EXPECT_EQ(r.EncounterType[i + 1], (*k.table)[i].first) << x << "," << y << " entry " << i + 1;
                EXPECT_EQ(r.EncounterPercent[i + 1], (*k.table)[i].second) << x << "," << y << " entry " << i + 1;
            }
            EXPECT_EQ(r.EncounterCount, 9);
            EXPECT_EQ(r.ArenaLock, 0);
        }
        // Samples from the two top rows, including column 0. These take table C and a locked arena
        // instead of A or B.
        for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{1, 1}, {6, 2}, {11, 1}, {0, 1}}) {
            const RoomRecord& r = Room(x, y);
            int sum = 0;
            for (size_t i = 0; i < 8; ++i) {
                EXPECT_EQ(r.EncounterType[i + 1], c[i]) << x << "," << y;
                EXPECT_EQ(r.EncounterPercent[i + 1], 11) << x << "," << y;
                sum += r.EncounterPercent[i + 1];
            }
            EXPECT_EQ(r.EncounterType[9], k.lastOfC);
            // Eight entries of 11 make 88 and the last one holds 20. The total of 108 goes beyond
            // 100, so the last entry cannot get its full share of the rolls.
            EXPECT_EQ(sum + r.EncounterPercent[9], 108);
            EXPECT_EQ(r.ArenaLock, 1) << x << "," << y;
        }
    }
    // This room lies in the rows of table C but is an exception: unlocked and without enemies. The
    // room above it, (11,1), stays locked and has a boss.
    const RoomRecord& keeper = Room(11, 2);
    EXPECT_EQ(keeper.ArenaLock, 0);
    EXPECT_EQ(keeper.MaxEnemies, 0);
    EXPECT_EQ(keeper.EnemyRefill, 0);
    EXPECT_EQ(Room(11, 1).BossType, 20);
    EXPECT_EQ(Room(11, 1).ArenaLock, 1);
}

// Table C's running sum: the spawner's roll 12 takes entry 2, 88 entry 8.
TEST_F(DemonTempleMap, TableCsRollsTakeTheirEntries) {
    struct Case {
        float roll;
        int16_t type;
    };
    // The draws lie in the middle of a hundredth, so float error cannot move them across a
    // boundary. 0.115 and 0.125 stand on either side of the end of entry 1 at 11, and 0.885 and
    // 0.895 on either side of the end of entry 8 at 88.
    for (const Case& c : {Case{0.005f, 8}, Case{0.115f, 8}, Case{0.125f, 12}, Case{0.885f, 9}, Case{0.895f, 10}}) {
        SCOPED_TRACE(c.roll);
        // 0.25 during the build makes type 10 the last entry of table C. The roll under test is
        // set only after the build, or it could change the table itself.
        Draws(0.25f);
        Build();
        // Empties the slots so that the new enemy goes into slot 5, where the check looks for it.
        for (int s = 0; s < 16; ++s) ActorSlots::ActorTable[s] = {};
        modMAP::RoomX = 4;
        modMAP::RoomY = 1;
        RoomGrid[4][1].EnemiesLeft = 3;
        // One enemy at a time is enough to see which type the roll took. Both counts are set after
        // the build, which writes the room's own.
        RoomGrid[4][1].MaxEnemies = 1;
        Draws(c.roll);
        tekiACT::SpawnEnemies();
        EXPECT_EQ(ActorSlots::ActorTable[5].Name, MonsterTypes[c.type].Name);
    }
}

struct ArenaCase {
    // Index into StoryFlags, and also the value expected in the room item's ItemFlag, so an arena
    // and its item share one flag.
    int16_t flag;
    int x, y;
    // enemies is expected both as the room's maximum and as its refill. An escort of 0 leaves the
    // usual nine-entry table; otherwise the table is cut to that one type at 100. The arena of
    // flag 125 has boss 8, two enemies and a table of type 8 alone.
    int16_t boss, enemies, escort;
};
const ArenaCase kArenas[] = {
    {124, 1, 4, 14, 1, 0}, {125, 11, 4, 8, 2, 8},  {126, 3, 7, 12, 1, 0},  {127, 7, 7, 15, 1, 0},
    {128, 4, 8, 13, 1, 0}, {129, 11, 9, 12, 2, 13}, {130, 1, 10, 17, 1, 0}, {131, 7, 10, 15, 2, 14},
    {132, 1, 11, 16, 1, 0}, {133, 9, 11, 16, 2, 17},
};

TEST_F(DemonTempleMap, ArenasAreSetUpWhileTheirFlagIsZero) {
    for (int16_t started : {0, 1}) {
        for (const ArenaCase& a : kArenas) hensu::StoryFlags[a.flag] = started;
        // Fixes the draw so that a room whose arena is over falls back to table A, which the check
        // of its first entry needs.
        Draws(0.25f);
        Build();
        for (const ArenaCase& a : kArenas) {
            SCOPED_TRACE(testing::Message() << "flag " << a.flag << " started " << started);
            const RoomRecord& r = Room(a.x, a.y);
            if (started) {
                EXPECT_EQ(r.BossType, 0);
                EXPECT_EQ(r.AutoEvent, 0);
                EXPECT_EQ(r.ClearEvent, 0);
                EXPECT_EQ(r.MaxEnemies, 3);
                EXPECT_EQ(r.EncounterCount, 9);
                EXPECT_EQ(r.EncounterType[1], 1) << "table A";
                // Only the arena's own item is ruled out, not items in general. Class 17, number
                // 12 is the entry that the run fixture reads as Keys.
                EXPECT_NE(r.ItemNumber, 12);
                continue;
            }
            EXPECT_EQ(r.BossType, a.boss);
            EXPECT_EQ(r.MaxEnemies, a.enemies);
            EXPECT_EQ(r.EnemyRefill, a.enemies);
            EXPECT_EQ(r.AutoEvent, 1);
            EXPECT_EQ(r.ClearEvent, 1);
            EXPECT_EQ(r.RespawnDelay, 10);
            EXPECT_EQ(r.ItemClass, 17);
            EXPECT_EQ(r.ItemNumber, 12);
            EXPECT_EQ(r.ItemX, 440);
            EXPECT_EQ(r.ItemY, 260);
            EXPECT_EQ(r.ItemPending, 1);
            EXPECT_EQ(r.ItemFlag, a.flag);
            if (a.escort) {
                EXPECT_EQ(r.EncounterCount, 1);
                EXPECT_EQ(r.EncounterType[1], a.escort);
                EXPECT_EQ(r.EncounterPercent[1], 100);
            } else {
                EXPECT_EQ(r.EncounterCount, 9);
            }
        }
    }
    // one flag set: only its room is ordinary
    for (const ArenaCase& a : kArenas) hensu::StoryFlags[a.flag] = 0;
    // The loop above ended with every flag at 1, so all are cleared before this one is set. Room
    // (11,4) then shows that the other arenas are still set up.
    hensu::StoryFlags[124] = 1;
    Build();
    EXPECT_EQ(Room(1, 4).BossType, 0);
    EXPECT_EQ(Room(11, 4).BossType, 8);
}

TEST_F(DemonTempleMap, RoomsWithSettingsOfTheirOwn) {
    Build();
    struct Case {
        int x, y;
        int16_t maxEnemies, refill, boss, delay, lock, autoEvent, clearEvent;
    };
    // The delay of 10 is the ordinary one; three rooms of row 3 have 500. The last case, (5,5), is
    // a plain room that shows the values the others depart from.
    const Case cases[] = {
        {11, 6, 0, 0, 0, 10, 0, 1, 0}, {1, 3, 0, 0, 0, 10, 0, 0, 0},   {5, 3, 3, 3, 8, 10, 0, 0, 0},
        {7, 3, 3, 3, 0, 500, 1, 0, 0}, {9, 3, 3, 3, 0, 500, 1, 0, 0},  {11, 3, 3, 3, 0, 500, 0, 1, 1},
        {8, 3, 0, 0, 0, 10, 0, 0, 0},  {10, 6, 0, 0, 0, 10, 0, 0, 0},  {6, 10, 0, 0, 0, 10, 0, 0, 0},
        {5, 5, 3, 3, 0, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ")");
        const RoomRecord& r = Room(c.x, c.y);
        EXPECT_EQ(r.MaxEnemies, c.maxEnemies);
        EXPECT_EQ(r.EnemyRefill, c.refill);
        EXPECT_EQ(r.BossType, c.boss);
        EXPECT_EQ(r.RespawnDelay, c.delay);
        EXPECT_EQ(r.ArenaLock, c.lock);
        EXPECT_EQ(r.AutoEvent, c.autoEvent);
        EXPECT_EQ(r.ClearEvent, c.clearEvent);
    }
    // The three rooms without enemies or events that hold an item of class 18.
    for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{8, 3}, {10, 6}, {6, 10}}) {
        EXPECT_EQ(Room(x, y).ItemClass, 18) << x << "," << y;
        EXPECT_EQ(Room(x, y).ItemNumber, 6) << x << "," << y;
        EXPECT_EQ(Room(x, y).ItemX, 540);
    }
    hensu::StoryFlags[72] = 1;
    // The flag is read while the room is built, so the change needs a second build to show.
    Build();
    EXPECT_EQ(Room(11, 6).AutoEvent, 0) << "the guide's introduction has played";
}

// Counts how many of the seven rooms with a first-build item still hold one. The items of the
// arenas lie in other rooms and do not count.
int ItemsPlaced() {
    int n = 0;
    for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{11, 8}, {1, 5}, {3, 8}, {6, 8}, {7, 5}, {11, 1}, {9, 6}})
        n += RoomGrid[x][y].ItemClass != 0;
    return n;
}

TEST_F(DemonTempleMap, FirstBuildItemsAndTheEnemyLevel) {
    LeaderLevel(3);
    Build();
    // Both computed levels in this test fit the leader's level plus 7: 3 gives 10 here, and 40
    // gives 47 at the end.
    EXPECT_EQ(modMAP::MapLevel, 10);
    EXPECT_EQ(ItemsPlaced(), 7);
    struct Item {
        int x, y;
        int16_t itemClass, number, ix, iy, pending;
    };
    const Item items[] = {{11, 8, 15, 1, 540, 270, 1}, {1, 5, 15, 1, 540, 270, 1},  {3, 8, 15, 1, 540, 270, 1},
                          {6, 8, 15, 1, 540, 270, 1},  {7, 5, 14, 11, 520, 300, 1}, {11, 1, 14, 17, 520, 300, 1},
                          {9, 6, 17, 13, 520, 290, 0}};
    for (const Item& i : items) {
        SCOPED_TRACE(testing::Message() << "room (" << i.x << "," << i.y << ")");
        const RoomRecord& r = Room(i.x, i.y);
        EXPECT_EQ(r.ItemClass, i.itemClass);
        EXPECT_EQ(r.ItemNumber, i.number);
        EXPECT_EQ(r.ItemX, i.ix);
        EXPECT_EQ(r.ItemY, i.iy);
        EXPECT_EQ(r.ItemPending, i.pending);
    }
    // the items taken and the state saved: a later build places none
    for (const Item& i : items) RoomGrid[i.x][i.y].ItemClass = 0;
    // The next build takes its level from the saved state, so the test cannot go on if saving
    // fails.
    ASSERT_TRUE(SaveState());
    LeaderLevel(40);
    Build();
    // The leader is at 40 by now, so a level computed afresh would be 47. The 10 shows that the
    // stored one was kept.
    EXPECT_EQ(modMAP::MapLevel, 10);
    EXPECT_EQ(ItemsPlaced(), 0);
    // a stored level below 0 is computed again, without items
    modMAP::MapLevel = -1;
    // The negative level has to be saved as well, since the build goes by the stored value.
    ASSERT_TRUE(SaveState());
    Build();
    EXPECT_EQ(modMAP::MapLevel, 47);
    EXPECT_EQ(ItemsPlaced(), 0);
}

// ---- the room builders ----

TEST_F(DemonTempleMap, CorridorCellsTakeTheirPictureSources) {
    struct Case {
        int16_t cell;
        int16_t left, top, right, bottom;
    };
    // Cells are 153 wide and 256 high, five to a row, counted from 1. Cell 5 starts at 4 x 153 =
    // 612 in the first row, and cell 6 goes back to 0 in the second row, at 256.
    const Case cases[] = {{1, 0, 0, 153, 256}, {5, 612, 0, 765, 256}, {6, 0, 256, 153, 512}, {10, 612, 256, 765, 512}};
    int16_t column = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // The builder writes into the room under the build cursor. The cases use columns 2 to 5 of
        // row 12, so the tile counts of one do not add to those of another.
        modMAP::BuildCursorX = ++column;  // a room of its own beyond the map
        modMAP::BuildCursorY = 12;
        dataMAP_MA::BuildCorridorRoom(c.cell, 0, c.cell);
        const RoomRecord& r = Room(column, 12);
        // The middle cell is passed as 0 and gets no tile, so the third cell becomes tile 2 and
        // not tile 3.
        EXPECT_EQ(r.BackTiles, 2) << "cell b is none";
        EXPECT_EQ(r.FrontTiles, 2);
        for (int t : {1, 2}) {
            EXPECT_EQ(r.TileLayer[t], 1);
            EXPECT_EQ(r.TileLeft[t], c.left);
            EXPECT_EQ(r.TileTop[t], c.top);
            EXPECT_EQ(r.TileRight[t], c.right);
            EXPECT_EQ(r.TileBottom[t], c.bottom);
            EXPECT_EQ(r.TileY[t], 0);
        }
        EXPECT_EQ(r.TileX[1], 100);
        // Although it is the second tile, it keeps the place of the third cell, 673 to the right
        // of the first; a skipped cell does not pull the next one closer.
        EXPECT_EQ(r.TileX[2], 773);
        EXPECT_EQ(r.HeightBoxes, 5);
        EXPECT_EQ(r.Backdrop, "ZI-sinI15.vbg");
        EXPECT_EQ((std::array<int16_t, 4>{r.ExitUp, r.ExitDown, r.ExitLeft, r.ExitRight}),
                  (std::array<int16_t, 4>{0, 0, 1, 1}));
    }
    Build();
    EXPECT_EQ(Room(6, 3).BackTiles, 3);
    EXPECT_EQ(Room(6, 3).TileLeft[1], 2 * 153) << "cell 3";
    EXPECT_EQ(Room(6, 3).TileTop[3], 256) << "cell 7";
    EXPECT_EQ(Room(8, 3).BackTiles, 3) << "its ornament and two cells";
    EXPECT_EQ(Room(8, 3).TileRight[1], 210) << "the ornament comes first";
}

TEST_F(DemonTempleMap, AnOrdinaryRoomsTilesAndBoxesByItsExits) {
    Build();
    const RoomRecord& first = Room(1, 4);
    EXPECT_EQ(first.BackTiles + first.FrontTiles, 8);
    EXPECT_EQ(first.HeightBoxes, 15);
    // Room (1,4) has only a right exit. Closed sides get a wall picture, hence the far and the
    // left wall. Room (11,3) has only a left exit and gets the far and the right one.
    EXPECT_EQ(first.BackTiles, 4) << "two ornaments, the far wall and the left wall";
    EXPECT_EQ(first.TileLeft[1], 440) << "kind 2 first";
    EXPECT_EQ(first.TileX[1], 700);
    EXPECT_EQ(first.TileLeft[2], 0) << "then kind 0";
    EXPECT_EQ(first.TileX[2], 380);
    EXPECT_EQ(Room(11, 3).BackTiles, 8) << "six ornaments, the far and the right wall";
    // open everywhere: only the front pictures, and all four doorways
    const RoomRecord& open = Room(8, 6);
    EXPECT_EQ(open.FrontTiles, 3);
    // 13 + 1 + 3 = 17. The first room has the same thirteen and a back doorway but only one more
    // exit, which gives its 15.
    EXPECT_EQ(open.HeightBoxes, 17) << "thirteen walls and floor, the deep back doorway, three more";
    struct Box {
        int16_t x0, x1, y0, y1, height;
    };
    const Box last = {91, 104, 28, 37, 0};
    // Box 15 is the last of the room and belongs to its only open side, the right one. Box 14
    // before it is the back doorway, which is there with or without a way up and differs only in
    // depth.
    const auto& b = first.HeightBox[15];
    EXPECT_EQ((std::array<int16_t, 5>{b.BoxX0, b.BoxX1, b.BoxY0, b.BoxY1, b.BoxHeight}),
              (std::array<int16_t, 5>{last.x0, last.x1, last.y0, last.y1, last.height}));
    EXPECT_EQ(first.HeightBox[14].BoxY0, 14) << "the shallow back doorway without a way up";
    EXPECT_EQ(Room(6, 6).HeightBox[14].BoxY0, 0) << "deep with a way up";
}

}  // namespace
