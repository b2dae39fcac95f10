// Experience from a defeat and the level-ups of the leader and the
// companion: the split by the finishing blow, the marks, the thresholds, the
// charge stages, the random growth in its order, the motion and the sound,
// and records with odd values.
#include <climits>

#include "EnemyFixture.h"
#include "actors/acKYOTU.h"
#include "combat/NewSystem.h"
#include "field/NewSystem.h"
#include "gamedata/Records.h"
#include "support/RecordingMixer.h"

namespace {

using namespace ActorSlots;
using enemytest::Hy;
using enemytest::ScriptedRnd;
using Records::CastRecord;
using Records::CompanionRecord;

// Slot of the defeated enemy, apart from slots 1 and 4, which belong to the leader and the
// companion.
constexpr int16_t kEnemy = 7;
constexpr int16_t kLeader = 2;     // mor: no portraits are reloaded by the set-up
constexpr int16_t kCompanion = 1;  // zinu

// Checks the two halves of gaining levels on bare records, without the main loop. AwardExperience
// pays out a defeat and marks a level-up as waiting (2); LevelUp and LevelUpCompanion then raise
// the record, start the motion and set the mark to 1. The tests call these directly with scripted
// draws. Tables with several cases run SetUp and TearDown by hand for each case, because records,
// slots and marks are shared state.
class Experience : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        // Must come before the indexes are set, or it would wipe them again.
        hensu::ResetGameState();
        hensu::LeaderIndex = kLeader;
        hensu::CompanionIndex = kCompanion;
        CastRecord& c = Leader();
        c = CastRecord{};
        c.Key = "mor";
        c.Level = 1;
        // Far above what an ordinary case here earns, so no level-up is marked unless a test
        // lowers the threshold.
        c.NextExp = 1000;
        CompanionRecord& p = Companion();
        p = CompanionRecord{};
        p.Key = "zinu";
        p.Level = 1;
        p.NextExp = 1000;
        // The key in the slot matches the one in the record; the level-up motions are found under
        // it, as in morlvup1 and zinulvup1.
        ActorTable[1].Key = "mor";
        ActorTable[4].Key = "zinu";
        ActorTable[4].State = StateIdle;
        rnd.Script({});
    }
    void TearDown() override { hensu::ResetGameState(); }

    // Tied to the fixed index and not to hensu::LeaderIndex, so a test can change that index and
    // still look at this record.
    static CastRecord& Leader() { return FILESYSTEM::CastTable[kLeader]; }
    static CompanionRecord& Companion() { return FILESYSTEM::CompanionTable[kCompanion]; }
    // An enemy worth `exp` and `bonus` whose slot was last finished by `by`.
    static void Defeated(int16_t exp, int16_t bonus, int16_t by) {
        // The reward is read from the enemy's slot, and LastHitBy names the slot of whoever struck
        // last: 1 for the leader, 4 for the companion.
        ActorTable[kEnemy].Exp = exp;
        ActorTable[kEnemy].BonusPoints = bonus;
        LastHitBy[kEnemy] = by;
    }

    testsupport::ScratchFolder folder;
    ScriptedRnd rnd;
};

// Whoever lands the last blow gets the whole experience and the kill; the other gets half, rounded
// to even: 5 gives 2, 7 gives 4, 3 gives 2 and 1 gives 0.
TEST_F(Experience, TheFinishingBlowSplitsTheExperience) {
    struct Case {
        const char* what;
        int16_t exp, by, companionIndex, chapter;
        int32_t leaderExp, companionExp, leaderKills, companionKills;
        int16_t phase;  // defeats counted toward the time of day
    };
    const Case cases[] = {
        {"the leader's blow: 5 to it, the half of 5 to the even 2", 5, 1, kCompanion, 1, 5, 2, 1, 0, 0},
        {"the half of 7 goes up to 4", 7, 1, kCompanion, 1, 7, 4, 1, 0, 0},
        {"the half of 1 goes down to 0", 1, 1, kCompanion, 1, 1, 0, 1, 0, 0},
        {"the companion's blow: the whole to it, the half of 3 (2) to the leader", 3, 4, kCompanion, 1, 2, 3, 0, 1,
         0},
        {"without a companion the leader gains the whole and nobody else anything", 5, 1, 0, 1, 5, 0, 1, 0, 0},
        {"a companion's blow without a companion: the leader's half only", 5, 4, 0, 1, 2, 0, 0, 0, 0},
        {"a companion index outside the table gives the companion nothing", 5, 4, 31, 1, 2, 0, 0, 0, 0},
        {"a slot never finished by a hit: nobody gains", 5, 0, kCompanion, 1, 0, 0, 0, 0, 0},
        {"a slot value other than 1 or 4: nobody gains", 5, 2, kCompanion, 1, 0, 0, 0, 0, 0},
        {"chapter 5 leaves the time of day", 5, 1, kCompanion, 5, 5, 2, 1, 0, 0},
        {"from chapter 6 every defeat counts toward the time of day", 5, 0, kCompanion, 6, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh start per case, since the awards add to what the records already hold; the
        // case's own values must be set after it.
        SetUp();
        hensu::CompanionIndex = c.companionIndex;
        hensu::ProgressCounters[1] = c.chapter;
        hensu::BonusPoints = 100;
        Defeated(c.exp, 3, c.by);
        NewSystem::AwardExperience(kEnemy);
        EXPECT_EQ(Leader().Exp, c.leaderExp);
        EXPECT_EQ(Leader().Kills, c.leaderKills);
        // Companion() is entry 1 whatever index the case sets, so with index 0 or 31 this shows
        // that the entry of a companion who is away stays untouched.
        EXPECT_EQ(Companion().Exp, c.companionExp);
        EXPECT_EQ(Companion().Kills, c.companionKills);
        EXPECT_EQ(FILESYSTEM::CompanionTable[0].Exp, 0) << "no companion is no entry 0";
        EXPECT_EQ(FILESYSTEM::CompanionTable[0].Kills, 0);
        EXPECT_EQ(hensu::BonusPoints, 103) << "the bonus points whoever dealt the blow";
        // Chapters 1 and 5 leave the count at 0. In chapter 6 it rises even though nobody is
        // credited with the blow.
        EXPECT_EQ(NewSystem::PhaseDefeatCount, c.phase);
        EXPECT_EQ(LastHitBy[kEnemy], c.by) << "never cleared";
        TearDown();
    }
}

// The mark is set when the experience after the award is at or above the threshold: 10 + 5 meets
// 15, while 9 + 5 falls one short. Even an award of 0 makes the comparison, so a surplus of 40
// over 35 is picked up then.
TEST_F(Experience, ALevelUpIsMarkedOnceTheThresholdIsReached) {
    struct Case {
        const char* what;
        int32_t exp, next;
        int16_t gain, markBefore, markAfter;
    };
    const Case cases[] = {
        {"reached exactly", 10, 15, 5, 0, 2},
        {"one short", 9, 15, 5, 0, 0},
        {"experience left over from the last level-up waits for a defeat", 40, 35, 0, 0, 2},
        {"a rising banner is marked again", 40, 35, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same numbers are tried for the leader and for the companion; the one who finishes
        // gets the whole gain, which keeps the sums equal.
        for (int16_t by : {1, 4}) {
            SetUp();
            Leader().Exp = c.exp;
            Leader().NextExp = c.next;
            Companion().Exp = c.exp;
            Companion().NextExp = c.next;
            // 1 is a level-up whose banner is still rising, 2 one that waits to start. A new award
            // may lift 1 back to 2.
            NewSystem::LevelUpMark = c.markBefore;
            NewSystem::CompanionLevelUpMark = c.markBefore;
            Defeated(c.gain, 0, by);  // the whole gain to the one who finishes
            NewSystem::AwardExperience(kEnemy);
            EXPECT_EQ(by == 1 ? NewSystem::LevelUpMark : NewSystem::CompanionLevelUpMark, c.markAfter) << by;
            TearDown();
        }
    }
}

// The totals start at or near the largest 32-bit value, so a plain addition would overflow; each
// must stop at the limit instead.
TEST_F(Experience, SumsOfAnOddRecordAreHeldWithinTheirFields) {
    Leader().Exp = INT32_MAX - 1;
    Leader().NextExp = INT32_MAX;
    Leader().Kills = INT32_MAX;
    Companion().Exp = INT32_MAX;
    Companion().Kills = INT32_MAX;
    hensu::BonusPoints = INT32_MAX - 2;
    for (int16_t by : {1, 4}) {
        // With the leader's blow the companion also receives the half, 16384, so both paths that
        // add experience meet the limit.
        Defeated(32767, 32767, by);
        EXPECT_NO_THROW(NewSystem::AwardExperience(kEnemy));
    }
    EXPECT_EQ(Leader().Exp, INT32_MAX);
    EXPECT_EQ(Leader().Kills, INT32_MAX);
    EXPECT_EQ(Companion().Exp, INT32_MAX);
    EXPECT_EQ(Companion().Kills, INT32_MAX);
    EXPECT_EQ(hensu::BonusPoints, INT32_MAX);
    EXPECT_EQ(NewSystem::LevelUpMark, 2);

    // Numbers outside the actor slots must be ignored without an exception, whether negative or
    // too large.
    EXPECT_NO_THROW(NewSystem::AwardExperience(-1));
    EXPECT_NO_THROW(NewSystem::AwardExperience(16));
}

// The old level sets the step. The leader goes 5 + 10 = 15, + 20 = 35, + 30 = 65; the companion 5
// + 9 = 14, + 18 = 32, + 27 = 59. The experience stays at 0 here: the level-up itself does not
// check it, that is left to the award.
TEST_F(Experience, EachLevelUpRaisesTheThresholdByTheOldLevel) {
    Leader().NextExp = 5;
    Companion().NextExp = 5;
    std::vector<int32_t> leader, companion;
    for (int i = 0; i < 3; ++i) {
        NewSystem::LevelUp();
        NewSystem::LevelUpCompanion();
        leader.push_back(Leader().NextExp);
        companion.push_back(Companion().NextExp);
    }
    EXPECT_EQ(leader, (std::vector<int32_t>{15, 35, 65})) << "ten times the level before the raise";
    EXPECT_EQ(companion, (std::vector<int32_t>{14, 32, 59})) << "nine times it";
    EXPECT_EQ(Leader().Level, 4);
    EXPECT_EQ(Companion().Level, 4);
}

// A stage is gained on arriving at level 7, 18, 25 or 30. Arriving at 6, 8 or 31 gives none, and a
// leader who already has 5 stages keeps 5.
TEST_F(Experience, ChargeStagesComeAtTheirLevelsUpToFive) {
    struct Case {
        int16_t levelBefore, stagesBefore, stagesAfter;
    };
    const Case cases[] = {{6, 2, 3}, {17, 3, 4}, {24, 4, 5}, {29, 4, 5}, {29, 5, 5},
                          {6, 5, 5}, {7, 2, 2}, {5, 2, 2}, {30, 4, 4}};
    for (const Case& c : cases) {
        // Both values are overwritten for each case, so the rest of the record may go on growing
        // from one case to the next.
        Leader().Level = c.levelBefore;
        Leader().ChargeStages = c.stagesBefore;
        NewSystem::LevelUp();
        EXPECT_EQ(Leader().ChargeStages, c.stagesAfter) << "to level " << c.levelBefore + 1;
    }
}

// A stat rises by 1 in any case and by 2 when its draw, taken of 100, is below the growth chance:
// 15 against 10 gives 1, 15 against 20 gives 2. Hit points rise by 5 plus the draw times 20, so
// 0.5 gives 15 and 0.99 gives 24. The gauge rises by 3 plus the draw times 10, so 0.5 gives 8.
TEST_F(Experience, TheLeadersHitPointsStatsAndGaugeGrowByTheDrawsInOrder) {
    struct Case {
        const char* what;
        std::vector<float> draws;  // hit points, four stats, gauge
        int32_t gain;
        int16_t strength, magic, dexterity, defence, gauge;
    };
    // Growth chances 10, 20, 30 and 40 in the order of the draws: strength,
    // magic, dexterity, defence.
    const Case cases[] = {
        {"draws 15, 15, 35, 35 of 100", {0.5f, 0.15f, 0.15f, 0.35f, 0.35f, 0.5f}, 15, 11, 22, 31, 42, 58},
        {"draws just below each chance", {0, 0.09f, 0.19f, 0.29f, 0.39f, 0.99f}, 5, 12, 22, 32, 42, 62},
        {"draws at each chance", {0.99f, 0.1f, 0.2f, 0.3f, 0.4f, 0}, 24, 11, 21, 31, 41, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        CastRecord& r = Leader();
        r.Strength = 10;
        r.Magic = 20;
        r.Dexterity = 30;
        r.Defence = 40;
        r.GaugeMax = 50;
        r.StrengthGrowth = 10;
        r.MagicGrowth = 20;
        r.DexterityGrowth = 30;
        r.DefenceGrowth = 40;
        r.GaugeGrowth = 10;
        r.HpGrowth = 20;
        r.Hp = 100;  // the record's are old; the slot's are live
        r.MaxHp = 100;
        // Differs from the record's 100 on purpose. The gain is added to the slot's 60 and the
        // result is written back to the record, so a draw of 0.5 leaves 75 in both.
        ActorTable[1].Hp = 60;
        ActorTable[1].MaxHp = 100;
        rnd.Script(c.draws);
        NewSystem::LevelUp();
        // One draw each for hit points, the four stats and the gauge. Another draw, or another
        // order, would shift every value after it.
        EXPECT_EQ(rnd.Drawn(), 6u);
        EXPECT_EQ(r.MaxHp, 100 + c.gain);
        EXPECT_EQ(ActorTable[1].MaxHp, 100 + c.gain);
        EXPECT_EQ(ActorTable[1].Hp, 60 + c.gain) << "healed by the same";
        EXPECT_EQ(r.Hp, 60 + c.gain);
        EXPECT_EQ(r.Strength, c.strength);
        EXPECT_EQ(r.Magic, c.magic);
        EXPECT_EQ(r.Dexterity, c.dexterity);
        EXPECT_EQ(r.Defence, c.defence);
        EXPECT_EQ(r.GaugeMax, c.gauge);
        // The slot is derived again from the record (no armour here).
        EXPECT_EQ(ActorTable[1].MagicAttack, c.strength);
        // The names do not match up one to one: Magic feeds Power, and Strength feeds MagicAttack.
        EXPECT_EQ(ActorTable[1].Power, c.magic);
        EXPECT_EQ(ActorTable[1].CritRate, c.dexterity);
        EXPECT_EQ(ActorTable[1].MagicDefence, c.defence);
        EXPECT_EQ(ActorTable[1].GaugeCap, c.gauge);
        TearDown();
    }
}

TEST_F(Experience, TheLeadersLevelUpMotionSoundAndNoHitFrames) {
    testsupport::RecordingMixer mixer;
    // Forgets sounds loaded by earlier tests, so that the level-up sound is loaded and played
    // through this recorder.
    DX3DM::ReleaseSound();
    folder.Write("def/lvup.vrw", "RIFF");
    // The cell 777 marks the motion, so finding it in the leader's first script step proves that
    // this very script was loaded.
    folder.Write("stk/morlvup1.vrn", Hy(777, 20) + "END\n");
    NewSystem::LevelUpMark = 2;
    acKYOTU::ActionState = "ID";
    // A movement and a trail left by the interrupted motion; the level-up has to clear both, or
    // they would run on into the pose.
    ScriptMoveMode[1] = 1;
    TrailOn[1] = 1;
    NoHitTimer[1] = 10;
    ActorHeight[1] = -40;
    // Together with the height of -40 this makes -50.5, a half that shows the rounding: to the
    // even -50, not to -51.
    ActorJumpOffset[1] = -10.5f;
    mixer.Take();
    NewSystem::LevelUp();
    EXPECT_EQ(NewSystem::LevelUpMark, 1);
    EXPECT_EQ(NewSystem::LevelUpBannerY, -50) << "from the feet, rounded to even";
    EXPECT_EQ(FILELOAD::SkillStepTable[1][1].P3, 777);
    EXPECT_EQ(acKYOTU::ActionState, "ATKPOSE");
    EXPECT_EQ(ScriptMoveMode[1], 0);
    EXPECT_EQ(TrailOn[1], 0);
    // 100 frames are added to the 10 still left; the timer is not simply set to 100.
    EXPECT_EQ(NoHitTimer[1], 110);
    EXPECT_EQ(mixer.TakePlayed(), std::vector<std::string>{"def/lvup.vrw"});
    EXPECT_EQ(DX3DM::SoundNameCache[0][10], "\\def\\lvup") << "in sound group 0";
    // Released while the recorder still exists, so that no loaded sound outlives it.
    DX3DM::ReleaseSound();
}

// The companion's rise is the smaller one: three stats and the techniques, but no hit points, no
// gauge and no frames without hits. It shows itself through the slot's State, where the leader
// uses ActionState.
TEST_F(Experience, TheCompanionsLevelUp) {
    testsupport::RecordingMixer mixer;
    DX3DM::ReleaseSound();
    folder.Write("def/lvup.vrw", "RIFF");
    folder.Write("stk/zinulvup1.vrn", Hy(888, 20) + "END\n");
    CompanionRecord& p = Companion();
    // From level 8 to 9, so the threshold grows by 9 x 8: 100 becomes 172.
    p.Level = 8;
    p.NextExp = 100;
    // usable, locked till 9, locked till 10, locked till 5, none
    p.TechState = {0, 1, 2, 2, 2, 0};
    // Index 0 is unused. At level 9 the locked entries asking for 9 and 5 open, and the one asking
    // for 10 stays locked. The last entry has state 0 and must stay so although its level is
    // reached.
    p.TechLevel = {0, 1, 9, 10, 5, 9};
    p.Strength = 10;
    p.Magic = 20;
    p.Dexterity = 30;
    p.StrengthGrowth = 50;
    p.MagicGrowth = 50;
    p.DexterityGrowth = 50;
    ActorTable[4].State = StateIdle;
    ActorTable[4].Hp = 33;
    NoHitTimer[4] = 7;
    ScriptMoveMode[4] = 2;
    TrailOn[4] = 1;
    ActorHeight[4] = -20;
    NewSystem::CompanionLevelUpMark = 2;
    // Against a chance of 50, 49 wins and adds 2, 50 loses and adds 1, and 0 wins.
    rnd.Script({0.49f, 0.5f, 0});
    mixer.Take();
    NewSystem::LevelUpCompanion();
    EXPECT_EQ(rnd.Drawn(), 3u);
    EXPECT_EQ(p.Level, 9);
    EXPECT_EQ(p.NextExp, 172);
    EXPECT_EQ(p.TechState, (std::array<int16_t, 6>{0, 1, 1, 2, 1, 0}));
    EXPECT_EQ(p.Strength, 12);
    EXPECT_EQ(p.Magic, 21);
    EXPECT_EQ(p.Dexterity, 32);
    EXPECT_EQ(ActorTable[4].MagicAttack, 12) << "the slot derived again";
    EXPECT_EQ(ActorTable[4].Power, 21);
    EXPECT_EQ(ActorTable[4].CritRate, 32);
    EXPECT_EQ(NewSystem::CompanionLevelUpMark, 1);
    EXPECT_EQ(NewSystem::CompanionLevelUpBannerY, -20);
    EXPECT_EQ(FILELOAD::SkillStepTable[4][1].P3, 888);
    EXPECT_EQ(ActorTable[4].State, StateTechnique);
    EXPECT_EQ(ScriptMoveMode[4], 0);
    EXPECT_EQ(TrailOn[4], 0);
    EXPECT_EQ(ActorTable[4].Hp, 33) << "no hit points";
    // The leader's timer rises by 100 at this point; the companion's is left as it was.
    EXPECT_EQ(NoHitTimer[4], 7) << "no protection";
    EXPECT_EQ(mixer.TakePlayed(), std::vector<std::string>{"def/lvup.vrw"});
    DX3DM::ReleaseSound();
}

// Every field starts at or near its largest value with the highest growth, so each sum would leave
// its type unless it is held at the limit.
TEST_F(Experience, AnOddRecordRisesWithoutLeavingItsFields) {
    CastRecord& r = Leader();
    r.Level = 32767;
    r.NextExp = INT32_MAX - 5;
    r.Strength = r.Magic = r.Dexterity = r.Defence = r.GaugeMax = 32767;
    r.StrengthGrowth = r.MagicGrowth = r.DexterityGrowth = r.DefenceGrowth = 100;
    r.GaugeGrowth = 32767;
    r.HpGrowth = INT32_MAX;
    r.MaxHp = INT32_MAX - 1;
    ActorTable[1].Hp = INT32_MAX - 1;
    ActorTable[1].MaxHp = INT32_MAX - 1;
    // 32700 + 100 would pass 32767, the limit of the 16-bit timer.
    NoHitTimer[1] = 32700;
    CompanionRecord& p = Companion();
    p.Level = 32767;
    p.NextExp = INT32_MAX;
    p.Strength = p.Magic = p.Dexterity = 32767;
    p.TechState = {0, 2, 2, 2, 2, 2};
    // The level cannot rise beyond 32767, yet a technique asking for exactly that level must still
    // open.
    p.TechLevel = {0, 32767, 32767, 32767, 32767, 32767};
    // Every draw is 0.99, which is 99 of 100 and still below a growth chance of 100, so each stat
    // tries to rise by 2.
    rnd.Script({}, 0.99f);
    EXPECT_NO_THROW(NewSystem::LevelUp());
    EXPECT_NO_THROW(NewSystem::LevelUpCompanion());
    EXPECT_EQ(r.Level, 32767);
    EXPECT_EQ(r.NextExp, INT32_MAX);
    EXPECT_EQ(r.Strength, 32767);
    EXPECT_EQ(r.GaugeMax, 32767);
    EXPECT_EQ(r.MaxHp, INT32_MAX);
    EXPECT_EQ(ActorTable[1].Hp, INT32_MAX);
    EXPECT_EQ(NoHitTimer[1], 32767);
    EXPECT_EQ(p.Level, 32767);
    EXPECT_EQ(p.NextExp, INT32_MAX);
    EXPECT_EQ(p.Dexterity, 32767);
    EXPECT_EQ(p.TechState[1], 1);
}

TEST_F(Experience, WithoutARecordNobodyRises) {
    // One index below the leader's table and one above it. It is set after SetUp, which would put
    // the valid one back.
    for (int16_t index : {-1, 11}) {
        SetUp();
        hensu::LeaderIndex = index;
        NewSystem::LevelUpMark = 2;
        acKYOTU::ActionState = "";
        EXPECT_NO_THROW(NewSystem::LevelUp());
        // The mark keeps its 2 and the state stays empty: the call ends before it changes
        // anything, not halfway through.
        EXPECT_EQ(NewSystem::LevelUpMark, 2) << index;
        EXPECT_EQ(acKYOTU::ActionState, "") << index;
        TearDown();
    }
    // 0 means that no companion is along, 31 lies outside the table; both must leave the slot
    // idle.
    for (int16_t index : {0, 31}) {
        SetUp();
        hensu::CompanionIndex = index;
        NewSystem::CompanionLevelUpMark = 2;
        EXPECT_NO_THROW(NewSystem::LevelUpCompanion());
        EXPECT_EQ(NewSystem::CompanionLevelUpMark, 2) << index;
        EXPECT_EQ(ActorTable[4].State, StateIdle) << index;
        // Looks at entry 1, the usual companion, which must not be raised in place of the missing
        // one.
        EXPECT_EQ(Companion().Level, 1) << index;
        TearDown();
    }
}

}  // namespace
