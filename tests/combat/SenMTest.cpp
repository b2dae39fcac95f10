// Monsters spawned and placed from the map's monster types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "support/Headless.h"
#include "support/ScriptedRnd.h"

namespace {

using namespace ActorSlots;
using modMAP::MonsterType;
using modMAP::MonsterTypes;

using testsupport::ScriptedRnd;

// The five draws of the stats and hit points, all 0.
const std::vector<float> kNoGrowth = {0, 0, 0, 0, 0};

// Tests with a table of cases call SetUp again for each row, so a value that a row changes must be
// set there or in the row itself. The members folder_ and rnd_ are not renewed by that call.
class Spawning : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        hensu::LeaderIndex = 1;
        FILESYSTEM::CastTable[1].Level = 10;
        modMAP::MapLevel = 0;
        modMAP::RoomX = 2;
        modMAP::RoomY = 3;
        // Above 0, so ordinary types may spawn unless a test empties the room.
        modMAP::CurrentRoom().EnemiesLeft = 5;
        ConfigFile::Difficulty = 0;
        ActorX[1] = 500;
        ActorY[1] = 300;
        MonsterType& t = Type();
        // Replacing the whole type clears the growths, drop chances and level offset that an
        // earlier row may have set.
        t = MonsterType{};
        t.Name = "スライム";
        t.Key = "zsli";
        t.Key2 = "zsli";
        t.WeaponKey = "W000";
        t.SpawnX = 300;  // fixed unless a test says otherwise
        t.SpawnY = 250;
        t.BaseHp = 100;
    }
    void TearDown() override {
        // The difficulty is global and would otherwise carry over into the next test, where it
        // changes the drop chances.
        ConfigFile::Difficulty = 0;
        hensu::ResetGameState();
    }
    // Returns a reference into the table SpawnMonster reads, so edits take effect at the next
    // spawn. Number 7 is not above 14 and so gets no exemption in a spent room.
    static MonsterType& Type(int n = 7) { return MonsterTypes[n]; }
    // The three scripts of a key, told apart by the first step's P1.
    void WriteScripts(const std::string& key) {
        // The 11, 22 and 33 come back as P1 of step 1: 11 for the stance, 22 for the entrance, 33
        // for the hurt motion.
        folder_.Write("stk/" + key + "kam1.vrn", "HY, 0, 0, 11, 64, 0, 0, 4, 0, 0\r\nEND\r\n");
        folder_.Write("stk/" + key + "sta1.vrn", "HY, 0, 0, 22, 64, 0, 0, 4, 0, 0\r\nEND\r\n");
        folder_.Write("stk/" + key + "dam1.vrn", "HY, 0, 0, 33, 64, 0, 0, 4, 0, 0\r\nEND\r\n");
    }
    // Ground heights count upward while ActorHeight counts downward: an actor standing on ground
    // 40 has height -40.
    static void FillGround(int16_t height) {
        for (auto& column : modMAP::HeightGrid) column.fill(height);
    }

    // Belongs to the fixture object, so scripts written before a loop are still there after each
    // SetUp inside it.
    testsupport::ScratchFolder folder_;
    // Keeps its script and its count when SetUp is called again, so a loop that counts draws must
    // call Script for every row.
    ScriptedRnd rnd_;
};

// A stat is its base, plus the larger of level and map level, plus the level times the whole part
// of draw x growth / 120. With level 10, map level 30, growth 240 and draw 0.5 the gain is 30 + 1
// x 10 = 40. Growth 600 gives 2.5, so twice the level.
TEST_F(Spawning, LevelAndStatsByPosition) {
    struct Case {
        const char* what;
        int16_t leaderLevel, offset, mapLevel, growth;
        float r;                // every stat's draw
        int16_t level, gained;  // the level, and what every stat gains over its base and bonus
    } cases[] = {
        {"the level's floor is 1, the map's level lifts the stats", 3, -3, 20, 240, 0.5f, 1, 20 + 1},
        {"growth below 120 adds nothing", 30, 0, 0, 119, 0.99f, 30, 30},
        {"growth 50 adds nothing", 30, 0, 0, 50, 0.99f, 30, 30},
        {"growth 240 adds nothing below one half", 10, 0, 0, 240, 0.49f, 10, 10},
        {"growth 240 adds the level from one half", 10, 0, 0, 240, 0.5f, 10, 10 + 10},
        {"the level multiplies, not the map's level", 10, 0, 30, 240, 0.5f, 10, 30 + 10},
        {"larger growths are whole multiples", 7, 0, 0, 600, 0.5f, 7, 7 + 2 * 7},
        {"an offset above the leader", 4, 6, 0, 0, 0.5f, 10, 10},
    };
    for (const Case& c : cases) {
        SetUp();
        FILESYSTEM::CastTable[1].Level = c.leaderLevel;
        modMAP::MapLevel = c.mapLevel;
        MonsterType& t = Type();
        // The level is the leader's plus this offset, at least 1: 3 - 3 = 0 becomes 1, and 4 + 6
        // gives 10.
        t.LevelOffset = c.offset;
        t.Strength = 100;
        t.Magic = 200;
        t.Dexterity = 300;
        t.Defence = 400;
        t.StatBonus = 5;
        t.StrengthGrowth = t.MagicGrowth = t.DexterityGrowth = t.DefenceGrowth = c.growth;
        // The fifth draw belongs to the hit points, which are not checked here.
        rnd_.Script({c.r, c.r, c.r, c.r, 0});
        SenM::SpawnMonster(5, 7);
        const ActorRecord& a = ActorTable[5];
        EXPECT_EQ(a.Level, c.level) << c.what;
        // Strength feeds MagicAttack, Magic feeds Power, Dexterity feeds CritRate and Defence
        // feeds MagicDefence. The four different bases would show any mix-up.
        EXPECT_EQ(a.MagicAttack, 100 + 5 + c.gained) << c.what;
        EXPECT_EQ(a.Power, 200 + 5 + c.gained) << c.what;
        // StatBonus goes into MagicAttack and Power only, so the 5 is missing from here on.
        EXPECT_EQ(a.CritRate, 300 + c.gained) << c.what;
        EXPECT_EQ(a.MagicDefence, 400 + c.gained) << c.what;
    }
}

// Each stat has its own draw, in the order MagicAttack, Power, CritRate,
// MagicDefence, hit points.
TEST_F(Spawning, TheDrawsOfTheStatsInTheirOrder) {
    MonsterType& t = Type();
    // 1200 / 120 is 10, so a draw of 0.1 adds the level once and 0.4 four times: each result names
    // the draw it came from.
    t.StrengthGrowth = t.MagicGrowth = t.DexterityGrowth = t.DefenceGrowth = 1200;
    t.HpGrowth = 1200;
    rnd_.Script({0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    SenM::SpawnMonster(5, 7);
    const ActorRecord& a = ActorTable[5];
    EXPECT_EQ(rnd_.Drawn(), 5u);  // a fixed place draws nothing more
    EXPECT_EQ(a.MagicAttack, 10 + 1 * 10);
    EXPECT_EQ(a.Power, 10 + 2 * 10);
    EXPECT_EQ(a.CritRate, 10 + 3 * 10);
    EXPECT_EQ(a.MagicDefence, 10 + 4 * 10);
    EXPECT_EQ(a.Hp, vb::CLng((100 + 10 + 5 * 10) * 1.4));
}

// Hp is (base + level + growth) x 1.4, while MaxHp stays the bare base. Money is base x 1.5 +
// level, rounded once after the sum: 1.5 + 1 = 2.5 gives 2, 4.5 + 1 = 5.5 gives 6. Bonus and
// experience add a whole fifth of the level to their base, so level 9 adds 1.
TEST_F(Spawning, HitPointsAndRewards) {
    struct Case {
        const char* what;
        int16_t level;  // the leader's, offset 0
        int32_t baseHp, hpGrowth;
        float r;
        int32_t moneyBase, bonusBase;
        int16_t expBase;
        int32_t hp, maxHp, money;
        int16_t bonus, exp;
    } cases[] = {
        {"scaled hit points beside the unscaled", 10, 200, 100, 0.99f, 0, 0, 0, 294, 200, 10, 2, 2},
        {"scaled rounds to the nearest", 1, 1, 0, 0, 0, 0, 0, 3, 1, 1, 0, 0},  // 2 x 1.4 = 2.8
        {"the growth adds whole levels", 5, 100, 240, 0.5f, 0, 0, 0, 154, 100, 5, 1, 1},
        {"no base hit points: never an enemy", 10, 0, 0, 0, 0, 0, 0, 14, 0, 10, 2, 2},
        {"money: a half to even below", 1, 1, 0, 0, 1, 0, 0, 3, 1, 2, 0, 0},  // 1.5 + 1
        {"money: a half to even above", 1, 1, 0, 0, 3, 0, 0, 3, 1, 6, 0, 0},  // 4.5 + 1
        {"bonus and experience by fifths of the level", 9, 1, 0, 0, 10, 7, 3, 14, 1, 24, 1 + 7, 4},
        {"map data beyond the widths is held", 10, 2000000000, 0, 0, 2000000000, 100000, 0, INT32_MAX, 2000000000,
         INT32_MAX, INT16_MAX, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        FILESYSTEM::CastTable[1].Level = c.level;
        MonsterType& t = Type();
        t.BaseHp = c.baseHp;
        t.HpGrowth = c.hpGrowth;
        t.MoneyBase = c.moneyBase;
        t.BonusBase = c.bonusBase;
        t.ExpBase = c.expBase;
        // Four zeros for the stats come first, as the hit points take the fifth draw.
        rnd_.Script({0, 0, 0, 0, c.r});
        SenM::SpawnMonster(6, 7);
        const ActorRecord& a = ActorTable[6];
        EXPECT_EQ(a.Hp, c.hp) << c.what;
        EXPECT_EQ(a.MaxHp, c.maxHp) << c.what;
        EXPECT_EQ(a.Money, c.money) << c.what;
        EXPECT_EQ(a.BonusPoints, c.bonus) << c.what;
        EXPECT_EQ(a.Exp, c.exp) << c.what;
    }
}

// The chance is multiplied by 1.5 at difficulty 0 and by 0.15 more for each step up. Halves round
// to the even number: 16.5 gives 16, 19.5 gives 20, and a chance of 3 becomes 4.5 and then 4.
TEST_F(Spawning, DropChancesByDifficulty) {
    struct Case {
        int16_t difficulty, chance, want;
    } cases[] = {
        {0, 10, 15}, {1, 10, 16}, {2, 10, 18}, {3, 10, 20},  // 15, 16.5, 18, 19.5
        {0, 1, 2},   {0, 3, 4},   {3, 0, 0},   {2, 1000, 1800},
    };
    for (const Case& c : cases) {
        SetUp();
        ConfigFile::Difficulty = c.difficulty;
        MonsterType& t = Type();
        for (int i = 1; i <= 5; ++i) {
            t.DropChance[i] = c.chance;
            t.DropClass[i] = static_cast<int16_t>(i);
            t.DropNumber[i] = static_cast<int16_t>(10 + i);
        }
        // Drops use entries 1 to 5. This mark shows that the copy does not start at 0.
        ActorTable[5].DropChance[0] = 77;
        SenM::SpawnMonster(5, 7);
        const ActorRecord& a = ActorTable[5];
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(a.DropChance[i], c.want) << "difficulty " << c.difficulty << " chance " << c.chance;
            EXPECT_EQ(a.DropClass[i], i);
            EXPECT_EQ(a.DropNumber[i], 10 + i);
        }
        EXPECT_EQ(a.DropChance[0], 77);  // not a drop entry
    }
}

// A room is spent at 0 or below. A spawn that goes through takes one off the count but never
// leaves it negative: 2 becomes 1, 0 stays 0, -3 becomes 0. A refusal leaves the count and the
// record alone, yet still restarts the fade.
TEST_F(Spawning, ASpentRoomRefusesAllButTheExempt) {
    struct Case {
        const char* what;
        int16_t left, type;
        const char* key;
        const char* key2;
        bool spawns;
        int16_t fade, leftAfter;
    } cases[] = {
        {"an ordinary type in a spent room", 0, 14, "zsli", "zsli", false, 1, 0},
        {"a type above 14", 0, 15, "zsli", "zsli", true, 1, 0},
        {"zseb, shown at once", 0, 7, "zseb", "zsli", true, 0, 0},
        {"zsac, shown at once", 0, 7, "zsac", "zsli", true, 0, 0},
        {"the zslb sheet", 0, 7, "zsli", "zslb", true, 1, 0},
        {"a room with enemies to come", 2, 7, "zsli", "zsli", true, 1, 1},
        {"zseb in such a room", 2, 7, "zseb", "zsli", true, 0, 1},
        {"a count below 0 stays there when refused", -3, 7, "zsli", "zsli", false, 1, -3},
        {"and comes back to 0 when spent", -3, 20, "zsli", "zsli", true, 1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        MonsterType& t = Type(c.type);
        // Gives the tested number the same data as type 7, so only the number and the keys differ
        // between rows.
        t = Type();
        t.Key = c.key;
        t.Key2 = c.key2;
        modMAP::CurrentRoom().EnemiesLeft = c.left;
        ActorTable[5].Name = "前の";
        // Neither 2 nor 17 is an expected result, so the fade checks prove that both values were
        // written, for refused spawns too.
        FadeState[5] = 2;
        FadeCounter[5] = 17;
        // An earlier row may have raised this, and the check wants 1 for this spawn alone.
        gameMain::EnemiesPresent = 0;
        rnd_.Script({});
        SenM::SpawnMonster(5, c.type);
        EXPECT_EQ(ActorTable[5].State, c.spawns ? StateTechnique : StateFree) << c.what;  // fixed x 300
        EXPECT_EQ(ActorTable[5].Name, c.spawns ? "スライム" : "前の") << c.what;
        EXPECT_EQ(FadeState[5], c.fade) << c.what;
        EXPECT_EQ(FadeCounter[5], 0) << c.what;
        EXPECT_EQ(modMAP::CurrentRoom().EnemiesLeft, c.leftAfter) << c.what;
        EXPECT_EQ(gameMain::EnemiesPresent, c.spawns ? 1 : 0) << c.what;
        // The room is checked before the stats, so a refusal uses no random numbers.
        EXPECT_EQ(rnd_.Drawn(), c.spawns ? 5u : 0u) << c.what;
    }
}

// The name is checked later than the room: a spent room stops a spawn before the first draw, a
// missing name only after the five draws of the stats.
TEST_F(Spawning, ATypeWithNoNameLeavesTheSlotFree) {
    Type().Name.clear();
    SenM::SpawnMonster(5, 7);
    EXPECT_EQ(ActorTable[5].State, StateFree);
    EXPECT_EQ(modMAP::CurrentRoom().EnemiesLeft, 5);
    EXPECT_EQ(gameMain::EnemiesPresent, 0);
    EXPECT_EQ(rnd_.Drawn(), 5u);  // the stats were drawn, no place
}

TEST_F(Spawning, SlotsAndTypesOutsideTheTablesChangeNothing) {
    struct Case {
        // Slots 4 and 11 are the neighbours of the valid 5 to 10; types -1 and 28 lie outside the
        // table.
        int16_t slot, type;
    } cases[] = {{4, 7}, {0, 7}, {11, 7}, {-1, 7}, {5, -1}, {5, 28}};
    for (const Case& c : cases) {
        SetUp();
        ActorTable[4].Name = "相棒";
        FadeState[4] = 0;
        // Both calls take a slot and a type, and both must turn down the same ones.
        for (auto spawn : {SenM::SpawnMonster, SenM::PlaceMonster}) spawn(c.slot, c.type);
        EXPECT_EQ(ActorTable[4].Name, "相棒") << c.slot << ", " << c.type;
        EXPECT_EQ(FadeState[4], 0);
        EXPECT_EQ(ActorTable[5].State, StateFree) << c.slot << ", " << c.type;
        EXPECT_EQ(modMAP::CurrentRoom().EnemiesLeft, 5);
        EXPECT_EQ(rnd_.Drawn(), 0u);
    }
}

TEST_F(Spawning, PlacesByTheSpawnRules) {
    struct Case {
        const char* what;
        int16_t spawnX, spawnY, entryFrame;
        float leaderX;
        std::vector<float> draws;  // after the five of the stats
        float x, y;
    } cases[] = {
        {"fixed", 300, 250, 0, 500, {}, 300, 250},
        {"random", 0, 0, 0, 500, {0.5f, 0.25f}, 512, 95 + 50},
        {"random by 999", 999, 999, 0, 500, {0.999f, 0}, 1022, 50},
        {"random depth, fixed x", 640, 0, 0, 500, {0.5f}, 640, 190 + 50},
        {"away on entry, leader right", 1001, 250, 1, 900, {0.5f}, 300 + 50, 250},
        {"away on entry, leader left", 1001, 250, 1, 100, {0.5f}, 150 + 400, 250},
        {"away on entry, leader between", 1001, 250, 1, 500, {0.5f}, 450 + 100, 250},
        {"away later, leader right", 1001, 250, 0, 700, {0.5f}, 50 + 50, 250},
        {"away later, leader left", 1001, 250, 0, 300, {0.5f}, 50 + 900, 250},
        {"away later, leader in the middle, left side", 1001, 250, 0, 550, {0.3f, 0.99f}, 99 + 50, 250},
        {"away later, leader in the middle, right side", 1001, 250, 0, 550, {0.7f, 0}, 900, 250},
        {"away with a random depth", 1000, 0, 0, 300, {0.5f, 0.5f}, 950, 240},
    };
    for (const Case& c : cases) {
        SetUp();
        Type().SpawnX = c.spawnX;
        Type().SpawnY = c.spawnY;
        // Not 0 while the room is being entered, which selects the wider bands.
        modMAP::RoomEntryFrame = c.entryFrame;
        ActorX[1] = c.leaderX;
        // The place is drawn after the stats, so five numbers must be used up before the row's
        // own.
        std::vector<float> draws = kNoGrowth;
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        rnd_.Script(draws);
        SenM::SpawnMonster(8, 7);
        EXPECT_EQ(ActorX[8], c.x) << c.what;
        EXPECT_EQ(ActorY[8], c.y) << c.what;
        EXPECT_EQ(ActorHeight[8], -10) << c.what;  // 10 above the floor
        // An equal count shows that a fixed coordinate draws nothing and that x is settled in one
        // try where there is ground.
        EXPECT_EQ(rnd_.Drawn(), draws.size()) << c.what;
    }
}

// Ten tries at most: on later frames the first five keep away from the
// leader, the rest take anywhere from 100 to 999; a try that finds a ground
// ends the search.
TEST_F(Spawning, PlacementsTriedAgain) {
    struct Case {
        const char* what;
        int16_t spawnX, spawnY, ground;
        std::vector<float> draws;
        size_t drawn;  // after the stats
        float x;
    } cases[] = {
        {"no ground anywhere, at random", 0, 250, -500, std::vector<float>(10, 0.25f), 10, 256},
        {"a wall everywhere, away from the leader", 1001, 250, 400,
         {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.5f}, 15, 550},
        {"a ground found on the second try", 0, 250, 0, {0.1f, 0.9f}, 2, 921},
    };
    for (const Case& c : cases) {
        SetUp();
        FillGround(c.ground);
        // The first draw, 0.1, gives x 102 inside the wall; the second, 0.9, gives 921 beyond it.
        if (c.ground == 0)  // a wall on the left half
            for (int col = 0; col < 52; ++col) modMAP::HeightGrid[col].fill(400);
        Type().SpawnX = c.spawnX;
        Type().SpawnY = c.spawnY;
        ActorX[1] = 550;
        std::vector<float> draws = kNoGrowth;
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        rnd_.Script(draws);
        SenM::SpawnMonster(5, 7);
        EXPECT_EQ(rnd_.Drawn(), 5 + c.drawn) << c.what;
        EXPECT_EQ(ActorX[5], c.x) << c.what;
    }
}

// An ordinary monster starts 10 above its ground, a floating one 50: on ground 40 that is -50 and
// -90. BaseHeight is written for floating types only, so the old 3 survives otherwise.
TEST_F(Spawning, HeightOnTheGround) {
    for (int16_t floating : {0, 1}) {
        SetUp();
        FillGround(40);
        Type().Floating = floating;
        ActorJumpOffset[5] = 12;
        ActorTable[5].BaseHeight = 3;
        SenM::SpawnMonster(5, 7);
        EXPECT_EQ(ActorGround[5], 40);
        EXPECT_EQ(ActorHeight[5], floating ? -90 : -50) << "floating " << floating;
        EXPECT_EQ(ActorTable[5].BaseHeight, floating ? -90 : 3) << "floating " << floating;
        EXPECT_EQ(ActorJumpOffset[5], 0);
    }
}

// Facing is 1 with the leader to the left and 0 to the right, and the name シャドウ turns this round.
// At equal x both give 0.
TEST_F(Spawning, FacesTheLeader) {
    struct Case {
        const char* name;
        float leaderX;
        int16_t facing;
    } cases[] = {
        {"スライム", 100, 1}, {"スライム", 500, 0}, {"スライム", 300, 0},
        {"シャドウ", 100, 0}, {"シャドウ", 500, 1}, {"シャドウ", 300, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Type().Name = c.name;
        ActorX[1] = c.leaderX;
        // Neither 0 nor 1, so a facing left unwritten would fail.
        ActorTable[5].Facing = 7;
        SenM::SpawnMonster(5, 7);  // at x 300
        EXPECT_EQ(ActorTable[5].Facing, c.facing) << c.name << " leader at " << c.leaderX;
    }
}

// A SpawnX from 1 to 1000 starts the entrance script, even 999 and 1000, whose x is not fixed. 0,
// negative values and 1001 go straight to the stance.
TEST_F(Spawning, StartsWithTheEntranceOrTheStance) {
    WriteScripts("zsli");
    struct Case {
        int16_t spawnX;
        int16_t state, firstStep;  // 22 the entrance script, 11 the stance
    } cases[] = {{0, 1, 11}, {1, 5, 22}, {300, 5, 22}, {999, 5, 22}, {1000, 5, 22}, {1001, 1, 11}, {-5, 1, 11}};
    for (const Case& c : cases) {
        SetUp();
        Type().SpawnX = c.spawnX;
        SenM::SpawnMonster(9, 7);
        EXPECT_EQ(ActorTable[9].State, c.state) << "x " << c.spawnX;
        EXPECT_EQ(FILELOAD::SkillStepTable[9][1].P1, c.firstStep) << "x " << c.spawnX;
        // The preload tables count from the first monster slot: slot 9 is entry 9 - 5 = 4.
        EXPECT_EQ(FILELOAD::PreloadStepTable2[4][1].P1, 33) << "x " << c.spawnX;  // the hurt motion
        EXPECT_EQ(FILELOAD::PreloadStepTable3[4][1].P1, 11) << "x " << c.spawnX;  // the stance
    }
}

// A spawn copies the type and resets the hit state, but keeps what the slot
// held of its timers, combo, effects and the last hitter.
TEST_F(Spawning, WhatASpawnCopiesResetsAndKeeps) {
    MonsterType& t = Type();
    // Entry 0 is not used; entries 1 to 6 go to HitWidth, HitHeight, BodyHeight, BodyHalfWidth,
    // BodyDepth and SizeSpare in that order.
    t.Sizes = {0, 40, 60, 70, 20, 15, 9};
    t.DrawStyle = 1;
    t.KnockbackResist = 0.5f;
    t.ThinkRange = 200;
    t.DefaultElement = 3;
    t.ElementRate = {1, 1.5f, 0.5f, 2, 1, 1, 0};
    // Entry 0 is not copied: the slot keeps its own 8, not this 9. ElementRate, in contrast, is
    // copied whole.
    t.Resist = {9, 1, 2, 3, 4, 5};
    t.Blink = 1;
    t.Evade = 10;
    t.Counter = 20;
    ActorTable[5].Resist[0] = 8;
    // From here to ActorDrawOffset the spawn must clear the values.
    LastHitId[5] = "a5";
    KnockbackSpeed[5] = 3;
    LaunchState[5] = 1;
    ScriptMoveMode[5] = 2;
    HitStunTimer[5] = 4;
    PoisonFlag[5] = ParalysisFlag[5] = FaintFlag[5] = 1;
    TrailOn[5] = 1;
    ActorDrawOffset[5] = 2;
    // From here on the spawn must leave the values alone. A caller that wants a new monster
    // unhittable, or hittable at once, has to set NoHitTimer itself after the spawn.
    NoHitTimer[5] = 6;
    DarknessFlag[5] = 1;
    ComboHits[5] = 3;
    LastHitBy[5] = 4;
    EffectInstanceTable[5][10].Mode = 2;
    SenM::SpawnMonster(5, 7);
    const ActorRecord& a = ActorTable[5];
    EXPECT_EQ(a.Name, "スライム");
    EXPECT_EQ(a.Key, "zsli");
    EXPECT_EQ(a.WeaponKey, "W000");
    EXPECT_EQ(a.WeaponShown, 1);
    EXPECT_EQ(a.HitWidth, 40);
    EXPECT_EQ(a.HitHeight, 60);
    EXPECT_EQ(a.BodyHeight, 70);
    EXPECT_EQ(a.BodyHalfWidth, 20);
    EXPECT_EQ(a.BodyDepth, 15);
    EXPECT_EQ(a.SizeSpare, 9);
    EXPECT_EQ(a.KnockbackResist, 0.5f);
    EXPECT_EQ(a.ThinkRange, 200);
    EXPECT_EQ(a.DefaultElement, 3);
    EXPECT_EQ(a.ElementRate, t.ElementRate);
    EXPECT_EQ(a.Resist, (std::array<int16_t, 6>{8, 1, 2, 3, 4, 5}));
    EXPECT_EQ(a.Blink, 1);
    EXPECT_EQ(a.Evade, 10);
    EXPECT_EQ(a.Counter, 20);
    EXPECT_TRUE(LastHitId[5].empty());
    EXPECT_EQ(KnockbackSpeed[5], 0);
    EXPECT_EQ(LaunchState[5], 0);
    EXPECT_EQ(ScriptMoveMode[5], 0);
    EXPECT_EQ(HitStunTimer[5], 0);
    EXPECT_EQ(PoisonFlag[5] + ParalysisFlag[5] + FaintFlag[5], 0);
    EXPECT_EQ(TrailOn[5], 0);
    EXPECT_EQ(ActorDrawOffset[5], 0);
    EXPECT_EQ(NoHitTimer[5], 6);
    EXPECT_EQ(DarknessFlag[5], 1);
    EXPECT_EQ(ComboHits[5], 3);
    EXPECT_EQ(LastHitBy[5], 4);
    EXPECT_EQ(EffectInstanceTable[5][10].Mode, 2);
}

// The key zseab stores its spawn place in the work values, stops the flight across and draws a
// sixth number for the other speed: 0.25 gives 25 + 50 = 75. The key zharp clears the work values
// and FlightVelX, draws nothing more and leaves FlightVelY alone.
TEST_F(Spawning, KindSetUp) {
    struct Case {
        const char* key;
        size_t drawn;
        float workA, workB, velX, velY;
    } cases[] = {
        {"zseab", 6, 300, 250, 0, 25 + 50},
        {"zharp", 5, 0, 0, 0, 9},
        {"zsli", 5, 1, 2, 3, 9},
    };
    for (const Case& c : cases) {
        SetUp();
        Type().Key = c.key;
        // Four different leftovers, so a value that was kept can be told from one that was
        // written.
        KindWorkA[5] = 1;
        KindWorkB[5] = 2;
        FlightVelX[5] = 3;
        FlightVelY[5] = 9;
        rnd_.Script({0, 0, 0, 0, 0, 0.25f});
        SenM::SpawnMonster(5, 7);
        EXPECT_EQ(rnd_.Drawn(), c.drawn) << c.key;
        EXPECT_EQ(KindWorkA[5], c.workA) << c.key;
        EXPECT_EQ(KindWorkB[5], c.workB) << c.key;
        EXPECT_EQ(FlightVelX[5], c.velX) << c.key;
        EXPECT_EQ(FlightVelY[5], c.velY) << c.key;
    }
}

// Placing leaves the actor where it stands, draws nothing and takes nothing off the room's count.
// Level and stats are not written, and hit points and drop chances end at 0.
TEST_F(Spawning, PlacingAScriptedActor) {
    WriteScripts("npc");
    MonsterType& t = Type();
    t.Name = "村人";
    t.Key = "npc";
    t.Floating = 1;
    t.MoneyBase = 40;
    t.BonusBase = 3;
    t.ExpBase = 2;
    t.DropChance[1] = 500;
    FillGround(40);
    ActorX[6] = 333;
    ActorY[6] = 222;
    ActorX[1] = 100;
    ActorTable[6].Level = 9;
    ActorTable[6].MagicAttack = 8;
    ActorTable[6].Hp = 50;
    ActorTable[6].MaxHp = 50;
    // Placing clears the effects of the slot, which a spawn keeps.
    for (int n = 1; n <= 10; ++n) EffectInstanceTable[6][n].Mode = 3;
    LastHitId[6] = "x";
    SenM::PlaceMonster(6, 7);
    const ActorRecord& a = ActorTable[6];
    EXPECT_EQ(a.State, StateIdle);
    EXPECT_EQ(FadeState[6], 1);
    EXPECT_EQ(ActorX[6], 333);
    EXPECT_EQ(ActorY[6], 222);
    // Neither the 10 of an ordinary spawn nor the 50 of a floating one is added.
    EXPECT_EQ(ActorHeight[6], -40);  // on its ground, floating or not
    EXPECT_EQ(a.Facing, 1);
    EXPECT_EQ(a.Hp, 0);
    EXPECT_EQ(a.MaxHp, 0);
    // The bare bases: a spawn would make 40 x 1.5 plus the level of this money.
    EXPECT_EQ(a.Money, 40);
    EXPECT_EQ(a.BonusPoints, 3);
    EXPECT_EQ(a.Exp, 2);
    EXPECT_EQ(a.Level, 9);  // not written
    EXPECT_EQ(a.MagicAttack, 8);
    EXPECT_EQ(a.DropChance[1], 0);
    EXPECT_EQ(FILELOAD::SkillStepTable[6][1].P1, 11);  // the stance runs at once
    EXPECT_EQ(a.Step, 1);
    // Slot 6 is preload entry 6 - 5 = 1.
    EXPECT_EQ(FILELOAD::PreloadStepTable3[1][1].P1, 11);
    EXPECT_TRUE(LastHitId[6].empty());
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(EffectInstanceTable[6][n].Mode, 0);
    EXPECT_EQ(modMAP::CurrentRoom().EnemiesLeft, 5);
    EXPECT_EQ(rnd_.Drawn(), 0u);
}

}  // namespace
