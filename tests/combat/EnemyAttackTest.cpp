// An enemy's active row against the leader: the reach against the leader's
// box, one hit per row, the side-step of a guarding leader (its cost and each
// character's answer), the companion's guard, and the enemy dispatcher's
// test of the row before the actor moves.
#include <functional>

#include "LeaderHitFixture.h"
#include "enemies/tekiACT.h"

namespace {

using namespace leaderhit;

// Adds no members to the fixture and only gives these tests a suite name of their own. The
// table-driven tests share one pattern: SetUp, the case's single change, one call into the game
// code, the checks, TearDown. As gtest also runs SetUp before and TearDown after each test body,
// both have to bear being run twice in a row.
class EnemyAttack : public LeaderHitTest {};

// The leader stands at (500, 300) with its feet at 0, 20 deep and 100 high;
// its box runs from x 450 to 550.
TEST_F(EnemyAttack, TheRowMeetsTheLeadersBoxWithinStrictEdges) {
    // Most cases come in pairs, one value exactly on an edge and one just inside it, so that a
    // strict comparison turned into an inclusive one fails here. set gets the row but may also
    // change the actors' globals.
    struct Case {
        const char* what;
        std::function<void(AttackDef&)> set;
        bool hit;
    };
    const Case cases[] = {
        {"the row as set up", [](AttackDef&) {}, true},
        // Looking toward -x from 540: the row spans 540 - far to 540 - near.
        {"far end exactly on the right edge", [](AttackDef& r) { ActorX[kSlot] = 630, r.ReachFar = 80; }, false},
        {"far end just inside the right edge", [](AttackDef& r) { ActorX[kSlot] = 629.5f, r.ReachFar = 80; }, true},
        {"near end exactly on the left edge", [](AttackDef& r) { r.ReachNear = 90, r.ReachFar = 120; }, false},
        {"near end just inside the left edge", [](AttackDef& r) { r.ReachNear = 89, r.ReachFar = 120; }, true},
        // Looking toward +x from 460: the row spans 460 + near to 460 + far.
        {"+x: far end exactly on the left edge",
         [](AttackDef& r) {
             // 370 + 80 = 450, the box's left edge, so the row only touches it. The next case
             // moves the enemy to 371 and reaches 451.
             ActorTable[kSlot].Facing = 0, ActorX[kSlot] = 370;
             r.ReachFar = 80;
         },
         false},
        {"+x: far end just inside",
         [](AttackDef& r) {
             ActorTable[kSlot].Facing = 0, ActorX[kSlot] = 371;
             r.ReachFar = 80;
         },
         true},
        {"+x: near end exactly on the right edge",
         [](AttackDef& r) {
             // 460 + 90 = 550, the box's right edge, so the row starts where the box ends. With a
             // near end of 89 it starts at 549 and hits.
             ActorTable[kSlot].Facing = 0, ActorX[kSlot] = 460;
             r.ReachNear = 90, r.ReachFar = 120;
         },
         false},
        {"+x: near end just inside",
         [](AttackDef& r) {
             ActorTable[kSlot].Facing = 0, ActorX[kSlot] = 460;
             r.ReachNear = 89, r.ReachFar = 120;
         },
         true},
        {"a facing other than 0 and 1 reaches nothing", [](AttackDef&) { ActorTable[kSlot].Facing = 2; }, false},
        {"the reach is not widened by the leader's size",
         [](AttackDef&) {
             ActorTable[1].HitWidth = 400;
             ActorX[kSlot] = 650;
         },
         false},
        // The depth band: y - front > 300 - 20 + 10 and y - back < 320.
        {"front exactly on the band's far side", [](AttackDef& r) { r.DepthFront = 10; }, false},
        {"front just inside it", [](AttackDef& r) { r.DepthFront = 9; }, true},
        {"back exactly on the near side", [](AttackDef& r) { r.DepthBack = -20; }, false},
        {"back just inside it", [](AttackDef& r) { r.DepthBack = -19; }, true},
        // The height window: enemy height + high > feet - 100 and + low < feet.
        {"the leader's feet exactly at the window's top",
         [](AttackDef&) { ActorJumpOffset[1] = -100; }, false},
        {"the leader's feet just below it", [](AttackDef&) { ActorJumpOffset[1] = -99; }, true},
        {"a high jump passes over", [](AttackDef&) { ActorHeight[1] = -150; }, false},
        {"the window's bottom exactly at the leader's top",
         [](AttackDef&) { ActorHeight[kSlot] = -100; }, false},
        {"the window's bottom just below it", [](AttackDef&) { ActorHeight[kSlot] = -99; }, true},
        {"a leaping enemy's window stays at its height",
         [](AttackDef&) {
             // Height and jump offset add up to 0, level with the leader, so counting the offset
             // would make this a hit. The miss shows that the window follows ActorHeight alone;
             // the next case moves only the offset and still hits.
             ActorHeight[kSlot] = -200;
             ActorJumpOffset[kSlot] = 200;
         },
         false},
        {"and reaches the leader below its leap", [](AttackDef&) { ActorJumpOffset[kSlot] = -200; }, true},
    };
    for (const Case& c : cases) {
        SetUp();
        // Must come after SetUp, which would otherwise overwrite the case's change.
        c.set(EnemyRow());
        modDAMAGE::CheckEnemyHits(kSlot);
        EXPECT_EQ(Hit(), c.hit) << c.what;
        EXPECT_EQ(ActorTable[1].Hp, c.hit ? 90 : 100) << c.what;
        TearDown();
    }
}

TEST_F(EnemyAttack, ARowHitsOnceAndNeverWhileTheLeaderCannotBeHit) {
    modDAMAGE::CheckEnemyHits(kSlot);
    EXPECT_EQ(ActorTable[1].Hp, 90);
    EXPECT_EQ(NoHitTimer[1], 12);
    // With the no-hit frames cleared, only the record of the row already having hit can refuse the
    // second call.
    NoHitTimer[1] = 0;
    modDAMAGE::CheckEnemyHits(kSlot);
    EXPECT_EQ(ActorTable[1].Hp, 90) << "the same row again";
    // Loading again makes the row count as new, so it can take another 10 once the timer allows
    // it: 90 becomes 80.
    Reload("tsuki61");
    NoHitTimer[1] = 1;
    modDAMAGE::CheckEnemyHits(kSlot);
    EXPECT_EQ(ActorTable[1].Hp, 90) << "not while the no-hit frames last";
    NoHitTimer[1] = 0;
    modDAMAGE::CheckEnemyHits(kSlot);
    EXPECT_EQ(ActorTable[1].Hp, 80) << "the row of a new load";
    for (int16_t s : {int16_t{4}, int16_t{11}}) {
        AttackRow[4] = 1;
        // Cleared so that leftover no-hit frames cannot be what keeps the leader's Hp at 80.
        NoHitTimer[1] = 0;
        modDAMAGE::CheckEnemyHits(s);
        EXPECT_EQ(ActorTable[1].Hp, 80) << "slot " << s << " is no enemy";
    }
}

// Facing each other (equal values), guarding, a row that may be evaded and
// not the shadow's: the leader side-steps instead of being hit.
TEST_F(EnemyAttack, ASideStepNeedsAllFourConditions) {
    // The first case meets all the conditions and each other case breaks exactly one, so a failure
    // names the condition that is no longer tested.
    struct Case {
        const char* what;
        std::function<void()> set;
        bool dodged;
    };
    const Case cases[] = {
        {"all four", [] {}, true},
        {"the leader's back to the attacker", [] { ActorTable[1].Facing = 0; }, false},
        {"the shadow's row", [] { ActorTable[kSlot].Name = "シャドウ"; }, false},
        {"not guarding", [] { acKYOTU::ActionState = "ID"; }, false},
        {"a row that cannot be evaded", [] { AttackTable[kSlot][1].Evadable = 0; }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        ActorTable[1].Facing = 1;
        acKYOTU::ActionState = "DEF";
        acKYOTU::ActionGauge[1] = 200;
        EnemyRow().Evadable = 1;
        EnemyRow().Power = 30;
        // Runs last because several cases undo a value set just above, such as the guard or the
        // row's Evadable.
        c.set();
        modDAMAGE::CheckEnemyHits(kSlot);
        // A side-step costs the row's Power from the gauge, 200 - 30 = 170. A hit leaves the gauge
        // alone and takes ten times the Power, 300, which carries Hp below zero to -200.
        EXPECT_EQ(acKYOTU::ActionGauge[1], c.dodged ? 170 : 200) << c.what;
        EXPECT_EQ(ActorTable[1].Hp, c.dodged ? 100 : 100 - 300) << c.what;
        EXPECT_EQ(NoHitTimer[1], c.dodged ? 40 : 0) << c.what << ": a fall adds none";
        EXPECT_FALSE(c.dodged && Hit()) << c.what << ": a side-step records no hit";
        TearDown();
    }
}

TEST_F(EnemyAttack, RepeatedSideStepsOfOneRowCostLessEachTimeAndHalveItsHit) {
    ActorTable[1].Facing = 1;
    ActorTable[1].Hp = 1000;
    acKYOTU::ActionState = "DEF";
    acKYOTU::ActionGauge[1] = 200;
    EnemyRow().Evadable = 1;
    EnemyRow().Power = 40;
    // Each side-step pays the current Power and then halves it: 200 - 40 = 160, 160 - 20 = 140,
    // 140 - 10 = 130, leaving a Power of 5.
    std::vector<double> gauges;
    for (int i = 0; i < 3; ++i) {
        modDAMAGE::CheckEnemyHits(kSlot);
        gauges.push_back(acKYOTU::ActionGauge[1]);
        // The first call set the no-hit timer, so this one must neither charge the gauge nor halve
        // the Power again.
        modDAMAGE::CheckEnemyHits(kSlot);
        EXPECT_EQ(acKYOTU::ActionGauge[1], gauges.back()) << "not again within the 40 frames";
        NoHitTimer[1] = 0;
    }
    EXPECT_EQ(gauges, (std::vector<double>{160, 140, 130}));
    EXPECT_EQ(EnemyRow().Power, 5);
    // Ends the guard so that the same row now hits. It still can, since a side-step does not
    // record the row as having hit; the remaining Power of 5 takes 50.
    acKYOTU::ActionState.clear();
    modDAMAGE::CheckEnemyHits(kSlot);
    EXPECT_EQ(ActorTable[1].Hp, 1000 - 50) << "the row's hit with its power halved thrice";

    // Starts afresh, with Power and gauge back to known values, for a gauge smaller than the cost.
    // The side-step still happens and the gauge goes negative: 10 - 25.5 = -15.5 is stored as -15,
    // where rounding down would give -16.
    SetUp();
    ActorTable[1].Facing = 1;
    acKYOTU::ActionState = "DEF";
    acKYOTU::ActionGauge[1] = 10;
    EnemyRow().Evadable = 1;
    EnemyRow().Power = 25.5f;
    modDAMAGE::CheckEnemyHits(kSlot);
    EXPECT_EQ(acKYOTU::ActionGauge[1], -15) << "10 - 25.5, cut toward zero";
    EXPECT_EQ(ActorTable[1].Hp, 100);
}

TEST_F(EnemyAttack, EachCharacterSideStepsInItsOwnWay) {
    struct Case {
        const char* key;
        int16_t facing;  // the leader's and the attacker's
        // The scripted random value. For the characters with a draw of 1 it picks the voice: mor
        // speaks at 0.0 and stays silent at 0.7, while ril and liv switch between two voices.
        float rnd;
        std::vector<std::string> sounds;
        size_t draws;
        int16_t frame, tick;
        // The expected speed comes from KnockX times resistance, -6 * 1.5 = -9, with the sign
        // turned for facing 0. tia and ril take it whole, cro and liv take half, 4.5, and mor uses
        // 10 whatever the product is.
        double push;
    };
    // The row pushes by KnockX -6 at a resistance of 1.5.
    const Case cases[] = {
        {"tia", 1, 0.0f, {"tiamis1", "ref1"}, 0, 3, 0, -9},
        {"tia", 0, 0.0f, {"tiamis1", "ref1"}, 0, 3, 0, 9},
        {"mor", 1, 0.0f, {"mormis1", "yoke1"}, 1, 100, 0, -10},
        {"mor", 0, 0.7f, {"yoke1"}, 1, 100, 0, 10},
        {"cro", 1, 0.0f, {"cromis1", "ref1"}, 0, 2, 0, -4.5},
        {"ril", 0, 0.0f, {"rilmis01", "yoke1"}, 1, 3, 100, 9},
        {"ril", 1, 0.7f, {"rilmis02", "yoke1"}, 1, 3, 100, -9},
        {"liv", 1, 0.0f, {"livwazWA1", "ref1"}, 1, 4, 100, -4.5},
        {"liv", 0, 0.7f, {"livwazYo1", "ref1"}, 1, 4, 100, 4.5},
        {"zzz", 1, 0.0f, {}, 0, 7, 7, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Sounds({"tiamis1", "ref1", "mormis1", "yoke1", "cromis1", "rilmis01", "rilmis02", "livwazWA1", "livwazYo1"});
        ActorTable[1].Key = c.key;
        ActorTable[1].Facing = c.facing;
        ActorTable[1].KnockbackResist = 1.5f;
        // The attacker moves to the leader's other side and turns as well, so the two still face
        // each other with equal Facing values.
        if (c.facing == 0) Attacker(460, 0);
        acKYOTU::ActionState = "DEF";
        acKYOTU::ActionGauge[1] = 200;
        // A starting value that none of the known characters ends on, so the zzz row, which
        // expects 7 and 7, proves that an unknown key leaves the animation untouched.
        acKYOTU::ActionFrame = acKYOTU::ActionTick = 7;
        EnemyRow().Evadable = 1;
        EnemyRow().KnockX = -6;
        // Both logs are read and the results dropped, so that the checks below compare only what
        // PlayerDodge itself adds.
        log.Sounds();
        log.Particles();
        rnd.Script({c.rnd});
        // Called directly, without CheckEnemyHits, so the conditions for a side-step play no part
        // here.
        modDAMAGE::PlayerDodge(kSlot);
        std::vector<std::string> want;
        for (const std::string& s : c.sounds) want.push_back(Def(s));
        EXPECT_EQ(log.Sounds(), want) << c.key << " " << c.facing;
        EXPECT_EQ(rnd.Drawn(), c.draws) << c.key;
        EXPECT_EQ(acKYOTU::ActionFrame, c.frame) << c.key;
        EXPECT_EQ(acKYOTU::ActionTick, c.tick) << c.key;
        EXPECT_EQ(KnockbackSpeed[1], c.push) << c.key << " " << c.facing;
        // An empty sound list marks the unknown key, so a row added for a real character must list
        // at least one sound.
        const bool known = !c.sounds.empty();
        EXPECT_EQ(log.Particles(), known ? std::vector<std::string>{"PRREF1 500,216"} : std::vector<std::string>{})
            << c.key;
        // These last checks hold for the unknown key too: the no-hit frames, the glow and the
        // halving of Power from 1 to 0.5 do not depend on the character.
        EXPECT_EQ(NoHitTimer[1], 40) << c.key;
        EXPECT_EQ(acKYOTU::PlayerGlowTimer[1], 40) << c.key;
        EXPECT_EQ(EnemyRow().Power, 0.5f) << c.key;
        TearDown();
    }
}

// The companion (model 1, a zinu at (530, 320)) takes the hit when it is
// close, its roll is at most the model's GuardChance, the row may be evaded
// and it is not busy.
TEST_F(EnemyAttack, TheCompanionInterceptsUnderEachCondition) {
    struct Case {
        const char* what;
        std::function<void()> set;
        bool intercepted;
        // An interception draws only the guard roll, 1. A companion out of range is never rolled
        // for, leaving the damage's 1. One in range that does not step in gives 2, which shows
        // that the roll is drawn before Evadable and the state are tested.
        size_t draws;  // the guard roll (for a companion close by) and the damage's
    };
    const Case cases[] = {
        {"all conditions", [] {}, true, 1},
        {"no companion, whatever slot 4 holds", [] { hensu::CompanionIndex = 0; }, false, 1},
        {"60 across", [] { ActorX[4] = 560; }, false, 1},
        {"59 across", [] { ActorX[4] = 441; }, true, 1},
        {"40 in depth", [] { ActorY[4] = 260; }, false, 1},
        {"39 in depth", [] { ActorY[4] = 339; }, true, 1},
        {"a roll above the chance", [] { FILESYSTEM::CompanionTable[1].GuardChance = -1; }, false, 2},
        {"a row that cannot be evaded", [] { AttackTable[kSlot][1].Evadable = 0; }, false, 2},
        {"a companion in state 3", [] { ActorTable[4].State = 3; }, false, 2},
        {"a companion in state 2", [] { ActorTable[4].State = 2; }, true, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        testsupport::WriteSpriteEffect(folder, "PRS2");
        Script("zinuDEF", Hy(4444, 30));
        hensu::CompanionIndex = 1;
        // The roll is scripted as 0.0, and a roll equal to the chance still guards, so 0 is enough
        // to intercept. The case with -1 puts the chance below any roll.
        FILESYSTEM::CompanionTable[1].GuardChance = 0;
        ActorRecord& comp = ActorTable[4];
        comp.Key = "zinu";
        comp.State = 1;
        comp.BodyHeight = 40;
        // 30 across and 20 in depth from the leader at (500, 300), inside the limits of 60 and 40.
        // Both are strict: x 441 is 59 away and guards, x 560 is 60 away and does not.
        ActorX[4] = 530;
        ActorY[4] = 320;
        ActorHeight[4] = 0;
        EnemyRow().Evadable = 1;
        // The leader must not be guarding, or this evadable row could end in a side-step instead
        // of reaching the companion or the leader.
        acKYOTU::ActionState = "ID";
        c.set();
        rnd.Script({0.0f});
        modDAMAGE::CheckEnemyHits(kSlot);
        EXPECT_EQ(rnd.Drawn(), c.draws) << c.what;
        EXPECT_TRUE(Hit()) << c.what << ": the row is recorded either way";
        if (c.intercepted) {
            EXPECT_EQ(ActorTable[1].Hp, 100) << c.what;
            EXPECT_EQ(acKYOTU::ActionState, "ID") << c.what << ": the leader is left as it was";
            EXPECT_EQ(Motion(), "old") << c.what;
            EXPECT_EQ(NoHitTimer[1], 30) << c.what;
            EXPECT_EQ(comp.Blink, 60) << c.what;
            EXPECT_EQ(comp.State, 5) << c.what;
            EXPECT_EQ(FILELOAD::SkillStepTable[4][1].P3, 4444) << c.what << ": its guard script";
            EXPECT_EQ(testsupport::SpawnedEffects(4).size(), 1u) << c.what;
            // Without the no-hit frames only the recorded row protects the leader, so this shows
            // that an interception uses the row up just as a hit does.
            NoHitTimer[1] = 0;
            modDAMAGE::CheckEnemyHits(kSlot);
            EXPECT_EQ(ActorTable[1].Hp, 100) << c.what << ": the row never reaches the leader afterwards";
        } else {
            EXPECT_EQ(ActorTable[1].Hp, 90) << c.what;
            EXPECT_NE(comp.State, 5) << c.what;
            EXPECT_EQ(comp.Blink, 0) << c.what;
        }
        TearDown();
    }
}

TEST_F(EnemyAttack, AGuardChanceOfGLetsGPlusOneHitsInAHundredThrough) {
    EnemyRow().Evadable = 1;
    hensu::CompanionIndex = 1;
    ActorX[4] = ActorX[1];
    ActorY[4] = ActorY[1];
    for (int16_t g : {int16_t{0}, int16_t{37}, int16_t{99}}) {
        FILESYSTEM::CompanionTable[1].GuardChance = g;
        int intercepted = 0;
        for (int k = 0; k < 100; ++k) {
            // An interception leaves the companion in state 5 and a hit leaves a record, a timer
            // and lost Hp. All of it is put back so that each of the 100 rolls meets the same
            // situation.
            ActorTable[4].State = 1;
            ActorTable[1].Hp = 100;
            NoHitTimer[1] = 0;
            LastHitId[1].clear();
            // The rolls lie in the middle of each hundredth, clear of rounding at the borders.
            // Roll k counts as the whole number k and guards when k is at most g: for g = 37 that
            // is k = 0 to 37, 38 interceptions.
            rnd.Script({(static_cast<float>(k) + 0.5f) / 100.0f});
            modDAMAGE::CheckEnemyHits(kSlot);
            intercepted += ActorTable[4].State == 5;
        }
        EXPECT_EQ(intercepted, g + 1) << g;
    }
}

// The dispatcher tests the active row before the step, also in the frame
// that brings its timer to 0, but not during a talk nor while the actor is
// paralysed or fainted.
TEST_F(EnemyAttack, TheDispatcherTestsTheActiveRowBeforeTheStep) {
    struct Case {
        const char* what;
        int16_t timer;
        std::function<void()> set;
        int16_t timerAfter;
        bool hit;
    };
    const Case cases[] = {
        {"an active row", 2, [] {}, 1, true},
        {"its last frame", 1, [] {}, 0, true},
        {"no active row", 0, [] {}, 0, false},
        {"a talk", 2, [] { hensu::TalkMode = 1; }, 2, false},
        {"paralysed", 2, [] { ParalysisFlag[kSlot] = 1, ParalysisTimer[kSlot] = 10; }, 2, false},
        {"fainted", 2, [] { FaintFlag[kSlot] = 1, FaintTimer[kSlot] = 10; }, 2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // A copy, not a reference: the row is kept across Run, which loads another script, and
        // written back afterwards.
        const AttackDef row = EnemyRow();
        // The first step lasts a single frame, so one dispatch that runs the step moves on to body
        // 2, which is what BodyDrawn checks below.
        Run(Hy(1, 1) + Hy(2, 30));
        AttackRow[kSlot] = 1;
        EnemyRow() = row;
        AttackActiveTimer[kSlot] = c.timer;
        c.set();
        // A key that names no kind: the dispatcher runs only the common step.
        ActorTable[kSlot].Key = "kcas";
        tekiACT::DispatchEnemy(kSlot);
        // The timer drops by one per dispatch, but stays at 2 during a talk, paralysis or a faint,
        // so the row is held over rather than lost. A timer of 1 ends at 0 and still hits in that
        // frame.
        EXPECT_EQ(AttackActiveTimer[kSlot], c.timerAfter) << c.what;
        EXPECT_EQ(Hit(), c.hit) << c.what;
        EXPECT_EQ(BodyDrawn(), 2) << c.what << ": the step runs all the same";
        TearDown();
    }
}

}  // namespace
