// The dark temple's monster table: each type against its row over what an
// earlier map left, the later drop entries of types 7 and 8, the pedestal's
// plain fields, the late types by flag 73, the lancers' counter by the
// leader's level, the difficulty's scaling with the unwritten types 14 to 17
// compounding only up to their fields' limits, and the gatekeepers' crystal.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "combat/modITEMDISPLAY.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "scenario/common/TempleMonsterFixture.h"
#include "scenario/outer/OuterMapFixture.h"
#include "scenario/temples/dataMAP_YA.h"
#include "support/Headless.h"
#include "support/ScriptedRnd.h"

namespace {

using namespace ActorSlots;
using modMAP::MonsterTypes;

using outertest::Leftover;

// Every test starts from a table in which each monster type holds Leftover()'s marker values, such
// as the name "old", a base HP of 700 and a drop chance of 7. A field the build leaves alone then
// shows its marker, where an empty table would show a zero that could pass for a written one.
class DarkTempleMonsters : public outertest::OuterMapTest {
protected:
    DarkTempleMonsters() : OuterMapTest(33) {}
    void SetUp() override {
        OuterMapTest::SetUp();
        // The fill comes after the base set-up and covers every entry, so nothing that step leaves
        // in the table reaches a test.
        MonsterTypes.fill(Leftover());
    }
};

using Drop = std::array<int16_t, 3>;  // class, number, chance
// One expected type. The rows of kTypes are filled by position, so the order of the fields here is
// the order of the columns there. Neighbouring fields often share a type, so swapping two of them,
// spawnX and spawnY for example, would still compile and check the wrong values.
struct TypeCase {
    int t;
    const char *name, *key, *key2, *weapon;
    int16_t drawStyle, spawnX, spawnY, floating;
    std::array<int16_t, 5> sizes;
    float knockback;
    int16_t levelOffset, thinkRange;
    std::array<int32_t, 5> base;  // magic attack, power, critical, magic defence, HP
    std::array<int16_t, 5> growth;
    int16_t statBonus;
    std::array<int32_t, 3> rewards;  // exp, money, bonus
    int16_t element;
    std::array<float, 7> rates;
    // A row covers only the first three resists; a later one that matters is checked by hand after
    // the loop over the rows.
    std::array<int16_t, 3> resists;  // 1 to 3
    int16_t blink, evade, counter;
    // Entry e of the game's table sits at index e - 1 here, because the game's entries count from
    // 1.
    std::array<Drop, 5> drops;  // entries 1 to 5; {0, 0, 0} unwritten after a build's clearing
};

constexpr std::array<int16_t, 5> A = {64, 35, 80, 25, 22}, B = {44, 28, 144, 32, 24};
constexpr std::array<float, 7> kOne = {1, 1, 1, 1, 1, 1, 1};
constexpr std::array<float, 7> kDark = {1, 1, 1, 1, 1, 1.25f, 0.5f};
constexpr std::array<float, 7> kBone = {1, 1, 1, 1, 1, 1.25f, 0.75f};
constexpr std::array<float, 7> kShade = {1, 1, 1, 1, 1, 1.5f, 0.5f};
// Shared by types 2 and 21, so a change to the drops of just one of them needs a list of its own.
constexpr std::array<Drop, 5> kSpectre = {{{14, 4, 40}, {6, 11, 23}, {16, 6, 50}, {2, 15, 40}, {6, 13, 23}}};
constexpr std::array<Drop, 5> kCrystal = {{{}, {}, {}, {18, 5, 1005}, {}}};

// Entries an earlier map left stay where this table writes none: their
// class and number are cleared by every build, the chance is the old 7.
constexpr Drop Cleared = {0, 0, 7};

// clang-format off
const TypeCase kTypes[] = {
    {1, "ガーム", "zhel", "zheb", "W102", 0, 999, 0, 0, A, 0.8f, 0, 70, {20, 15, 10, 20, 280}, {40, 15, 25, 40, 50}, 33, {5, 50, 5}, 0, kDark, {20, 30, 30}, 0, 0, 0, {{{7, 9, 25}, Cleared, {7, 4, 10}, {16, 9, 20}, Cleared}}},
    {2, "スペクター", "zlic", "zlij", "WB000", 0, 1000, 0, 0, B, 1.1f, 2, 100, {15, 28, 10, 15, 340}, {25, 50, 25, 20, 50}, 33, {7, 100, 7}, 6, kOne, {50, 100, 100}, 1, 25, 0, kSpectre},
    {3, "スカルファイター", "zskl", "zskl", "WK02", 1, 1000, 0, 0, A, 1.0f, 2, 100, {20, 15, 10, 20, 360}, {40, 15, 25, 40, 50}, 33, {5, 50, 5}, 0, kBone, {0, 0, 0}, 0, 20, 0, {{{15, 1, 50}, {5, 2, 25}, {5, 5, 12}, {16, 6, 40}, Cleared}}},
    {4, "スカルファイター", "zskl", "zskl", "WK15", 1, 1000, 0, 0, A, 1.0f, 3, 100, {18, 12, 10, 18, 320}, {40, 20, 25, 33, 50}, 33, {5, 70, 6}, 6, kShade, {0, 0, 0}, 1, 10, 0, {{{5, 15, 50}, {4, 4, 25}, {4, 15, 25}, {4, 7, 20}, Cleared}}},
    {5, "スカルランサー", "zsll", "zsll", "WS06", 1, 1000, 0, 0, A, 1.0f, 2, 100, {22, 13, 10, 17, 360}, {40, 20, 25, 33, 50}, 33, {5, 50, 5}, 0, kBone, {0, 0, 0}, 0, 20, 0, {{{1, 5, 23}, {15, 1, 50}, {1, 6, 20}, {16, 6, 40}, Cleared}}},
    {6, "スカルランサー", "zsll", "zsll", "WS12", 1, 1000, 0, 0, A, 1.0f, 3, 100, {20, 10, 10, 15, 320}, {40, 20, 25, 33, 50}, 33, {5, 70, 6}, 6, kShade, {0, 0, 0}, 1, 10, 0, {{{1, 1, 50}, {13, 6, 15}, {1, 12, 40}, {1, 18, 5}, Cleared}}},
    {7, "スカルソルジャー", "zssl", "zssl", "WA06", 1, 1000, 0, 0, A, 0.9f, 2, 100, {22, 13, 10, 20, 360}, {40, 20, 25, 33, 50}, 30, {6, 60, 5}, 0, kBone, {0, 0, 0}, 0, 20, 0, {{{3, 5, 40}, {2, 7, 10}, {3, 6, 22}, Cleared, Cleared}}},
    {8, "スカルソルジャー", "zssl", "zssl", "WA15b", 1, 1000, 0, 0, A, 0.85f, 3, 100, {20, 10, 10, 18, 320}, {40, 20, 25, 33, 50}, 30, {6, 60, 6}, 6, kShade, {0, 0, 0}, 1, 50, 0, {{{3, 4, 50}, {3, 17, 2}, {3, 15, 35}, Cleared, Cleared}}},
    {9, "リッチ", "zlic", "zlid", "WB000", 0, 1000, 0, 0, B, 1.1f, 0, 100, {15, 28, 10, 15, 320}, {25, 50, 25, 20, 50}, 33, {6, 70, 6}, 6, kShade, {0, 0, 0}, 0, 0, 0, {{{14, 4, 40}, {13, 6, 12}, {2, 15, 35}, {6, 12, 23}, {6, 13, 23}}}},
    {10, "アーマーリッチ", "zlic", "zlid", "WB000", 0, 1000, 0, 0, B, 1.1f, 0, 100, {15, 28, 10, 15, 340}, {25, 50, 25, 20, 50}, 33, {7, 100, 7}, 6, kShade, {0, 0, 0}, 2, 0, 0, {{{14, 5, 20}, {6, 12, 23}, {16, 6, 50}, {2, 15, 40}, {6, 13, 23}}}},
    {11, "デュラハン", "zdyu", "zdyu", "WA17", 1, 1000, 0, 0, A, 0.7f, -1, 100, {25, 25, 10, 26, 360}, {40, 15, 25, 40, 50}, 30, {9, 50, 9}, 0, {0.75f, 1, 1, 1, 1, 1.25f, 0.5f}, {100, 80, 50}, 1, 30, 20, {{{15, 1, 50}, {5, 5, 20}, {6, 8, 7}, {3, 15, 5}, Cleared}}},
    {12, "スカルスパイダー", "zsks", "zsks", "WB01", 0, 1001, 0, 0, A, 0.85f, -3, 100, {15, 25, 15, 20, 270}, {30, 15, 20, 30, 50}, 25, {5, 60, 5}, 0, kOne, {100, 100, 100}, 0, 80, 0, {{{15, 1, 50}, Cleared, Cleared, {13, 11, 10}, Cleared}}},
    {13, "ベアード", "zbea", "zbea", "WB00", 0, 1000, 0, 50, A, 0.1f, -1, 100, {25, 50, 10, 100, 260}, {40, 15, 25, 40, 50}, 25, {12, 50, 12}, 0, kShade, {80, 100, 100}, 2, 0, 8, {{{0, 0, 0}, Cleared, Cleared, Cleared, Cleared}}},
    {18, "水晶の門番リッチ", "zlic", "zlid", "WB000", 0, 512, 280, 0, B, 1.1f, 5, 100, {15, 25, 10, 15, 280}, {25, 50, 25, 20, 50}, 25, {5, 100, 5}, 6, {1, 1, 1, 1.5f, 1, 1, 1}, {0, 0, 0}, 2, 0, 0, {{{0, 0, 0}, Cleared, Cleared, {18, 5, 1005}, Cleared}}},
    {19, "水晶の門番ベアード", "zbea", "zbea", "WB00", 0, 512, 310, 35, A, 0.5f, 5, 100, {25, 50, 10, 100, 400}, {40, 15, 25, 40, 50}, 30, {5, 150, 5}, 0, kShade, {80, 100, 100}, 2, 0, 10, {{{0, 0, 0}, Cleared, Cleared, {18, 5, 1005}, Cleared}}},
    {20, "ボスミノタウロス", "zmin", "zmin", "WO01", 1, 1000, 0, 0, B, 0.5f, 5, 100, {40, 30, 30, 32, 800}, {50, 25, 25, 40, 50}, 30, {20, 300, 20}, 0, kDark, {50, 90, 60}, 2, 0, 10, {{{0, 0, 0}, Cleared, {12, 2, 850}, Cleared, Cleared}}},
    {21, "お供スペクター", "zlic", "zlij", "WB000", 0, 1000, 0, 0, B, 1.1f, 5, 100, {25, 25, 10, 25, 440}, {25, 50, 25, 20, 50}, 33, {7, 100, 7}, 6, kOne, {50, 100, 100}, 1, 25, 0, kSpectre},
    {23, "シャドウリッチ", "zlic", "zlii", "WB000", 0, 1000, 0, 0, B, 1.1f, -3, 100, {15, 28, 10, 28, 450}, {25, 50, 25, 20, 50}, 33, {8, 70, 8}, 5, {1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {80, 80, 80}, 2, 0, 0, {{{14, 4, 500}, {14, 7, 30}, {14, 5, 23}, {14, 8, 12}, {6, 13, 23}}}},
    {24, "ミノタウロス", "zmin", "zmin", "WO01", 1, 700, 280, 0, B, 0.5f, 5, 100, {37, 30, 30, 32, 750}, {50, 25, 25, 40, 50}, 30, {20, 300, 20}, 0, kDark, {50, 90, 60}, 2, 0, 10, {{{15, 1, 50}, {12, 2, 15}, {12, 1, 10}, {3, 18, 10}, Cleared}}},
};
// clang-format on

TEST_F(DarkTempleMonsters, TypesAreTheirRowsOverAnEarlierMapsValues) {
    // Types 23 and 24 are written only while this flag is above 0. Without it their two rows would
    // be compared with the leftover values.
    hensu::StoryFlags[73] = 1;
    // Only class and number are cleared and the chance keeps its marker, so an entry the table
    // skips reads {0, 0, 7}, which is Cleared. That tells it apart from an entry written as zeros:
    // type 13's first entry must read {0, 0, 0}, so there the build has to set the chance itself.
    for (int t = 0; t <= 25; ++t)
        for (int e = 1; e <= 5; ++e) MonsterTypes[t].DropClass[e] = MonsterTypes[t].DropNumber[e] = 0;  // as a build clears them
    dataMAP_YA::SetMapMonsters();
    // Types 14 to 17, 22 and 25 have no row. The build does not write 14 to 17, and the tests
    // below check them, the pedestal (22) and type 25.
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(c.t)];
        templetest::ExpectTypeRow(c);
        for (size_t e = 1; e <= 5; ++e)
            EXPECT_EQ((Drop{m.DropClass[e], m.DropNumber[e], m.DropChance[e]}), c.drops[e - 1]) << "entry " << e;
    }
    // These two resists lie beyond the three a row holds.
    EXPECT_EQ(MonsterTypes[23].Resist[5], 80);
    EXPECT_EQ(MonsterTypes[11].Resist[4], 0);
}

// The pedestal writes its names, sizes and plain fields only.
TEST_F(DarkTempleMonsters, ThePedestalKeepsWhatItDoesNotWrite) {
    dataMAP_YA::SetMapMonsters();
    templetest::ExpectPedestalOverLeftover({100, 20, 1000, 100, 85});
    const modMAP::MonsterType& p = MonsterTypes[22];
    EXPECT_EQ(p.WeaponKey, "W000");
    // The 7s are leftover markers. A build that began to write or clear these pedestal fields
    // would fail here.
    EXPECT_EQ(p.Evade, 7);
    EXPECT_EQ(p.Resist[1], 7);
    EXPECT_EQ(p.DropChance[4], 7);
}

// Type 23 and 24 depend on flag 73 being above 0, not merely set: -1 leaves them unwritten and 5
// writes them. The counter of types 5 and 6 turns from 0 to 18 between leader levels 30 and 31.
TEST_F(DarkTempleMonsters, LateTypesByFlag73AndLancersByLevel) {
    struct Case {
        int16_t flag73, level;
        bool late;
        int16_t counter;
    };
    // The four cases pair each outcome of the flag with each outcome of the level, which shows
    // that neither condition affects the other.
    for (const Case& c : {Case{0, 30, false, 0}, Case{1, 31, true, 18}, Case{-1, 31, false, 18}, Case{5, 30, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag73 << " level " << c.level);
        // Needed for each case: the second one writes types 23 and 24, and without a refill their
        // new names would still stand in the third, which expects "old".
        MonsterTypes.fill(Leftover());
        hensu::StoryFlags[73] = c.flag73;
        FILESYSTEM::CastTable[1].Level = c.level;
        dataMAP_YA::SetMapMonsters();
        EXPECT_EQ(MonsterTypes[23].Name, c.late ? "シャドウリッチ" : "old");
        EXPECT_EQ(MonsterTypes[24].Name, c.late ? "ミノタウロス" : "old");
        EXPECT_EQ(MonsterTypes[24].BaseHp, c.late ? 750 : 700) << "scaled only when written";
        EXPECT_EQ(MonsterTypes[5].Counter, c.counter);
        EXPECT_EQ(MonsterTypes[6].Counter, c.counter);
        // Types 7 and 11 are the controls: their counters must not move with the leader's level.
        EXPECT_EQ(MonsterTypes[7].Counter, 0);
        EXPECT_EQ(MonsterTypes[11].Counter, 20);
    }
}

TEST_F(DarkTempleMonsters, DifficultyScaling) {
    struct Case {
        int16_t difficulty;
        int32_t type13Hp, gatekeeperHp, eyeGatekeeperHp, guardianHp;
        int16_t guardianThink, houndThink, pedestalThink;
    };
    // Difficulty 1 gives the plain values of kTypes. Against it, HP is multiplied by 0.8, 1, 1.2,
    // 1.3 and 1.5 for difficulties 0 to 4, and the think range by 1.4, 1, 1, 0.8 and 0.8. Type 13
    // at difficulty 3 has 260 * 1.3 = 338 HP, and type 1 at difficulty 0 thinks at 70 * 1.4 = 98.
    const Case cases[] = {
        {0, 208, 224, 320, 640, 140, 98, 1400}, {1, 260, 280, 400, 800, 100, 70, 1000},
        {2, 312, 336, 480, 960, 100, 70, 1000}, {3, 338, 364, 520, 1040, 80, 56, 800},
        {4, 390, 420, 600, 1200, 80, 56, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        MonsterTypes.fill(Leftover());
        // Set before the build, because the scaling happens inside SetMapMonsters.
        ConfigFile::Difficulty = c.difficulty;
        dataMAP_YA::SetMapMonsters();
        EXPECT_EQ(MonsterTypes[13].BaseHp, c.type13Hp);
        EXPECT_EQ(MonsterTypes[18].BaseHp, c.gatekeeperHp);
        EXPECT_EQ(MonsterTypes[19].BaseHp, c.eyeGatekeeperHp);
        EXPECT_EQ(MonsterTypes[20].BaseHp, c.guardianHp);
        EXPECT_EQ(MonsterTypes[20].ThinkRange, c.guardianThink);
        // The gatekeeper shares the guardian's column since both start from a think range of 100.
        EXPECT_EQ(MonsterTypes[18].ThinkRange, c.guardianThink);
        EXPECT_EQ(MonsterTypes[1].ThinkRange, c.houndThink);
        EXPECT_EQ(MonsterTypes[22].ThinkRange, c.pedestalThink);
        // A scaled leftover would show at once: at difficulty 0 it would read 700 * 0.8 = 560.
        EXPECT_EQ(MonsterTypes[23].BaseHp, 700) << "not scaled while flag 73 is 0";
        EXPECT_EQ(MonsterTypes[25].BaseHp, 700);
    }
}

// Types 14 to 17 are not written, so each build scales them again: the
// values compound, but stay within their fields.
TEST_F(DarkTempleMonsters, UnwrittenTypesCompoundWithinTheirFields) {
    // The build is handed over uncalled, since the helper has to run it repeatedly for the values
    // to compound.
    templetest::ExpectUnwrittenTypesCompound(dataMAP_YA::SetMapMonsters, {14, 15, 16, 17}, 20);
}

// A fallen gatekeeper leaves its black crystal on the highest draw at every
// difficulty, into the first free slot from 5 to 10; with none free it
// leaves nothing.
TEST_F(DarkTempleMonsters, AFallenGatekeeperLeavesItsCrystal) {
    testsupport::ScratchFolder folder;
    testsupport::ScriptedRnd rnd;
    // The gatekeeper takes the last slot of the range searched for a free one, so slots 5 to 9 can
    // be freed or filled around it.
    constexpr int16_t kGatekeeperSlot = 10;
    for (int16_t difficulty = 0; difficulty <= 4; ++difficulty)
        for (int16_t type : {18, 19})
            for (bool full : {false, true}) {
                SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << " type " << type
                                                << (full ? " no slot free" : ""));
                // Clears the crystal of the previous pass, which would otherwise be counted again.
                for (int16_t s = 5; s <= 10; ++s) ActorTable[s] = ActorRecord{};
                ConfigFile::Difficulty = difficulty;
                MonsterTypes.fill(Leftover());
                dataMAP_YA::SetMapMonsters();
                rnd.Script({}, 0.5f);
                SenM::SpawnMonster(kGatekeeperSlot, type);
                // If nothing had spawned, the passes with no free slot would find no crystal and
                // succeed for the wrong reason.
                ASSERT_GT(ActorTable[kGatekeeperSlot].State, 0);
                // Stops short of slot 10 to leave the gatekeeper's own record intact for the loot
                // call below. In the full case that slot is occupied too, by the gatekeeper
                // itself.
                for (int16_t s = 5; s < kGatekeeperSlot; ++s) ActorTable[s].State = full ? 1 : StateFree;
                rnd.Script({}, 0.9999f);  // every draw at its highest
                modITEMDISPLAY::DropEnemyLoot(kGatekeeperSlot);
                int16_t crystals = 0;
                // Slot 10 is searched as well, so a crystal put in the fallen gatekeeper's own
                // place would be noticed. Counting, instead of stopping at the first, also catches
                // a second crystal.
                for (int16_t s = 5; s <= 10; ++s)
                    if (ActorTable[s].State == StateItem && ActorTable[s].ItemClass == 18 &&
                        ActorTable[s].ItemNumber == 5)
                        ++crystals;
                EXPECT_EQ(crystals, full ? 0 : 1);
                if (!full) {
                    EXPECT_EQ(ActorTable[5].State, StateItem) << "the first free slot";
                }
            }
}

}  // namespace
