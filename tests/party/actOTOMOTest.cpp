// The companion's update and decisions with a scripted random source:
// following, techniques and their targets, cure and heal, the end of a
// walk, hovering and falling, and the executor running once on every path.
#include "CompanionFixture.h"
#include "actors/gameMain.h"
#include "support/EffectLog.h"

namespace {

using namespace companiontest;

// These tests call one level of the update at a time, from the whole frame down to the choice of a
// target. They read the outcome from the state, the target and the first cell of the script now
// loaded.
class CompanionUpdate : public CompanionTest {
protected:
    void SetUp() override {
        CompanionTest::SetUp();
        PreloadStanceAndWalk();
        // The stance is the starting script, so a ScriptCell of 50 after a decision that should do
        // nothing shows that no other script was loaded.
        FILELOAD::InstallCompanionSkill(1);
        ActorTable[kSelf].State = StateIdle;
        for (int k = 1; k <= 5; ++k) {
            // Each technique gets a script with a cell of its own, 100 + k, so the cell alone
            // tells which one was started.
            Model().TechKey[k] = "waz" + std::to_string(k);
            Script("zinuwaz" + std::to_string(k), Hy(100 + k, 40));  // cell 101 to 105
        }
    }
    // Technique k usable, of a kind, a weight and a reach.
    void Technique(int k, int16_t kind, int16_t weight, int16_t rangeX, int16_t rangeY) {
        Model().TechState[k] = 1;
        // 0 attacks an enemy, 1 cures the leader and 2 heals him. The kind decides whom the reach
        // is measured to.
        Model().TechKind[k] = kind;
        // The technique succeeds when Int(Rnd x weight) is 0, a chance of 1 in weight. With a
        // weight of 1 it cannot fail, which the tests use to take chance out.
        Model().TechWeight[k] = weight;
        Model().TechRangeX[k] = rangeX;
        Model().TechRangeY[k] = rangeY;
    }
    // The body cell the next frame of the executor would show: the first
    // step of the script now in the companion's row.
    static int ScriptCell() { return SkillStepTable[kSelf][1].P3; }
};

// Draw 0 follows beyond the model's own distances and draw 1 beyond the fixed 100 across or 50 in
// depth. Either axis is enough, and the limit itself does not count: 550 - 400 = 150 stays, 551
// follows. With draw 2 even 600 px leave the companion standing.
TEST_F(CompanionUpdate, FollowingByDrawAndDistance) {
    struct Case {
        const char* what;
        int r;            // Int(Rnd x 80)
        float leaderX, leaderY;
        bool follows;
    };
    // The companion at (400, 300); the model follows beyond 150 across or
    // 60 in depth.
    const Case cases[] = {
        {"0 at the follow distance: stays", 0, 550, 300, false},
        {"0 beyond it across", 0, 551, 300, true},
        {"0 beyond it in depth", 0, 400, 361, true},
        {"1 within the follow distance but beyond 100 across", 1, 520, 300, true},
        {"1 at 100 across and 50 in depth: stays", 1, 500, 350, false},
        {"1 beyond 50 in depth", 1, 400, 351, true},
        {"2 far away: stays", 2, 1000, 300, false},
        {"0 far to the left: faces -x", 0, 100, 300, true},
    };
    for (const Case& c : cases) {
        SetUp();
        ActorX[1] = c.leaderX;
        ActorY[1] = c.leaderY;
        // A single value is scripted because this one draw picks among all the idle choices; each
        // has its own numbers out of 80.
        rnd.Script({Gives(c.r, 80)});
        actOTOMO::UpdateCompanionIdle(kSelf);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rnd.Drawn(), 1u) << "one draw a frame";
        EXPECT_EQ(ActorTable[kSelf].State, c.follows ? StateMoving : StateIdle);
        if (c.follows) {
            EXPECT_EQ(actOTOMO::CompanionTarget, 1);
            EXPECT_EQ(ScriptCell(), 60) << "the walk";
            EXPECT_EQ(ActorTable[kSelf].Facing, c.leaderX < 400 ? 1 : 0);
        }
        TearDown();
    }
}

// Each usable technique takes its draw in order, and a later success replaces an earlier one. With
// a weight of 4, draws giving 0, 3, 0 and 1 let techniques 1 and 4 succeed, and 4 is started.
// Stopping at the first success would start 1 and change the number of draws.
TEST_F(CompanionUpdate, TheHighestSuccessfulTechniqueIsStarted) {
    struct Case {
        const char* what;
        std::vector<float> draws;  // for techniques 1, 3, 4, 5 (2 is locked)
        int started;               // its script's cell, 0 none
    };
    const Case cases[] = {
        {"1 and 4 succeed: 4", {0.0f, 0.9f, Gives(0, 4), Gives(1, 4)}, 104},
        {"only 1 succeeds", {0.0f, 0.9f, 0.9f, 0.9f}, 101},
        {"5 succeeds last", {0.0f, 0.0f, 0.0f, 0.0f}, 105},
        {"none succeeds: nothing starts", {0.9f, 0.9f, 0.9f, 0.9f}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int k : {1, 3, 4, 5}) Technique(k, 0, 4, 200, 100);
        // With a weight of 1 it would succeed at once if it were drawn for, so only its locked
        // state keeps it out.
        Technique(2, 0, 1, 200, 100);
        Model().TechState[2] = 2;  // locked until its level
        Enemy(6, 500, 300);
        rnd.Script(c.draws);
        actOTOMO::ChooseCompanionTechnique(kSelf);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rnd.Drawn(), 4u) << "a technique that is not usable takes no draw";
        if (c.started) {
            EXPECT_EQ(ActorTable[kSelf].State, StateTechnique);
            EXPECT_EQ(actOTOMO::CompanionTarget, 6);
            EXPECT_EQ(ScriptCell(), c.started);
        } else {
            EXPECT_EQ(ActorTable[kSelf].State, StateIdle);
            // A failed round leaves no target behind that a later frame could act on.
            EXPECT_EQ(actOTOMO::CompanionTarget, 0);
            EXPECT_EQ(ScriptCell(), 50) << "still the stance";
        }
        TearDown();
    }
}

// Nearness is the distance across plus the distance in depth: (350, 310) and (450, 290) both give
// 60, and the tie goes to the lower slot. Both axes must lie strictly inside the reach, so 100
// across or 40 in depth is already out.
TEST_F(CompanionUpdate, AttackTargetsStrictlyWithinTheReachNearestFirst) {
    struct Enemy {
        int16_t slot;
        float x, y;
        int16_t state = StateIdle;
        int32_t maxHp = 40;
    };
    struct Case {
        const char* what;
        std::vector<Enemy> enemies;
        int16_t target;
    };
    // The companion at (400, 300); the technique reaches 100 across and 40
    // in depth.
    const Case cases[] = {
        {"at the reach across: none", {{6, 500, 300}}, 0},
        {"just inside it", {{6, 499, 300}}, 6},
        {"at the reach in depth: none", {{6, 400, 340}}, 0},
        {"just inside it", {{6, 400, 339}}, 6},
        {"equal sums: the lower slot", {{9, 350, 310}, {7, 450, 290}}, 7},
        {"the nearer, whatever its slot", {{7, 460, 300}, {9, 420, 300}}, 9},
        {"inactive or without hit points: skipped", {{6, 410, 300, 0}, {7, 410, 300, StateIdle, 0}, {8, 480, 300}}, 8},
    };
    for (const Case& c : cases) {
        SetUp();
        Technique(2, 0, 1, 100, 40);
        for (const Enemy& e : c.enemies) {
            // The qualified name is needed because the local struct Enemy hides the fixture's
            // function of that name.
            CompanionTest::Enemy(e.slot, e.x, e.y);
            ActorTable[e.slot].State = e.state;
            ActorTable[e.slot].MaxHp = e.maxHp;
        }
        actOTOMO::PickCompanionTarget(2);
        EXPECT_EQ(actOTOMO::CompanionTarget, c.target) << c.what;
        TearDown();
    }
}

// Draw 10 tries the techniques first, and with none usable the companion looks for someone to walk
// to. This search has a limit of its own, 2000 for the sum of both distances, and not a
// technique's reach.
TEST_F(CompanionUpdate, WithoutATechniqueTheIdleCompanionWalksToTheNearestEnemy) {
    Enemy(8, 600, 300);
    Enemy(6, 200, 300);  // the same sum
    Enemy(5, 410, 300);
    ActorTable[5].State = 0;  // not active: skipped
    ActorTable[8].MaxHp = 0;  // a person counts here
    // A script move left running would go on pushing the companion during the walk, so the start
    // of the walk must clear it.
    ScriptMoveMode[kSelf] = 1;
    rnd.Script({Gives(10, 80)});
    actOTOMO::UpdateCompanionIdle(kSelf);
    EXPECT_EQ(actOTOMO::CompanionTarget, 6);
    EXPECT_EQ(ActorTable[kSelf].State, StateMoving);
    EXPECT_EQ(ScriptCell(), 60);
    EXPECT_EQ(ScriptMoveMode[kSelf], 0);

    // Nobody within 2000: the companion stays.
    SetUp();
    // 1000 across and 1100 in depth make 2100, just over the limit, though each alone is within
    // it.
    Enemy(6, 1400, 1400);
    rnd.Script({Gives(10, 80)});
    actOTOMO::UpdateCompanionIdle(kSelf);
    EXPECT_EQ(actOTOMO::CompanionTarget, 0);
    EXPECT_EQ(ActorTable[kSelf].State, StateIdle);
}

// A heal needs the leader alive and at a sixth of his maximum or less: 600 / 6 = 100 starts it,
// 101 and 0 do not. A cure needs a status on him. For both he must be strictly within the reach,
// so 600 - 400 = 200 is too far.
TEST_F(CompanionUpdate, CureAndHealOnTheLeader) {
    struct Case {
        const char* what;
        int16_t kind;
        float leaderX;
        int32_t hp;
        bool poisoned;
        bool starts;
    };
    // The leader at 100 across from the companion; the technique reaches
    // 200 across.
    const Case cases[] = {
        {"heal at a sixth of 600", 2, 500, 100, false, true},
        {"heal above a sixth", 2, 500, 101, false, false},
        {"heal at 0 hit points", 2, 500, 0, false, false},
        {"heal with the leader at the reach", 2, 600, 100, false, false},
        {"cure of a status", 1, 500, 600, true, true},
        {"cure without a status", 1, 500, 600, false, false},
        {"cure with the leader at the reach", 1, 600, 600, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // The weight of 1 makes the draw succeed, so the leader's condition and distance alone
        // decide.
        Technique(3, c.kind, 1, 200, 100);
        ActorX[1] = c.leaderX;
        ActorTable[1].MaxHp = 600;
        ActorTable[1].Hp = c.hp;
        PoisonFlag[1] = c.poisoned;
        // It is nearer than the leader, so a search for enemies by mistake would show as target 6.
        Enemy(6, 420, 300);  // an enemy in reach changes nothing
        actOTOMO::ChooseCompanionTechnique(kSelf);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(actOTOMO::CompanionTarget, c.starts ? 1 : 0);
        EXPECT_EQ(ActorTable[kSelf].State, c.starts ? StateTechnique : StateIdle);
        EXPECT_EQ(ScriptCell(), c.starts ? 103 : 50);
        TearDown();
    }
}

// The draw is made first and can end the walk at any distance. Otherwise the companion stops once
// both axes are within the engage range, 60 and 30 included, and tries a technique there; if none
// starts it returns to its stance. At 461 it is 61 away and walks on.
TEST_F(CompanionUpdate, AWalkEndsByChanceOrAtTheEngageRange) {
    struct Case {
        const char* what;
        float draw;  // the walk's draw
        float enemyX, enemyY;
        bool usable;  // a technique that reaches the enemy
        int16_t state;
    };
    // Engaged within 60 across and 30 in depth (inclusive); the walk ends
    // with a chance of 1 in 100.
    const Case cases[] = {
        {"the draw ends it, far from the target", 0.0f, 900, 300, true, StateIdle},
        {"at the engage range: the technique", 0.5f, 460, 330, true, StateTechnique},
        {"at the engage range without a technique: stops", 0.5f, 460, 330, false, StateIdle},
        {"beyond the engage range: walks on", 0.5f, 461, 300, true, StateMoving},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.usable) Technique(1, 0, 1, 100, 40);
        Enemy(6, c.enemyX, c.enemyY);
        // The walk's script is loaded first, so that cell 50 afterwards shows a real change to the
        // stance.
        FILELOAD::InstallCompanionSkill(2);
        ActorTable[kSelf].State = StateMoving;
        actOTOMO::CompanionTarget = 6;
        ScriptMoveMode[kSelf] = 1;
        rnd.Script({c.draw});
        actOTOMO::UpdateCompanionMove(kSelf);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ActorTable[kSelf].State, c.state);
        if (c.state == StateIdle) {
            EXPECT_EQ(ScriptCell(), 50) << "the stance";
            EXPECT_EQ(ScriptMoveMode[kSelf], 0);
        }
        if (c.state == StateTechnique) {
            EXPECT_EQ(ScriptCell(), 101);
        }
        TearDown();
    }
}

// Over high ground a floater is kept between 30 and 130 above it: for ground 200 that is a height
// of -230 to -330. Inside the band, and over ground of 150 or less in these cases, its height is
// left alone.
TEST_F(CompanionUpdate, AFloaterSettlesInItsBandOverHighGroundAndKeepsItsHeightOverLow) {
    struct Case {
        const char* what;
        int16_t ground;
        float start;
        float low, high;  // where it ends
    };
    const Case cases[] = {
        {"rises from 25 above the block", 200, -225, -330, -230},
        {"sinks from far above", 200, -500, -330, -230},
        {"stays inside the band", 200, -300, -300, -300},
        {"over ground 0: keeps its height", 0, -50, -50, -50},
        {"over ground 150: keeps its height", 150, -250, -250, -250},
    };
    for (const Case& c : cases) {
        SetUp();
        // The whole grid is filled, so the ground under the companion stays the same wherever its
        // own decisions take it.
        for (auto& column : modMAP::HeightGrid) column.fill(c.ground);
        ActorTable[kSelf].Floating = 30;
        ActorHeight[kSelf] = c.start;
        ActorGround[kSelf] = c.ground;
        float before = c.start;
        // From -500 it has 170 to sink, which at 4 a frame takes 43 frames, so 60 are enough to
        // reach the band.
        for (int f = 0; f < 60; ++f) {
            actOTOMO::UpdateCompanion(kSelf);
            EXPECT_LE(std::abs(ActorHeight[kSelf] - before), 4.0f) << c.what << ": 4 a frame at most";
            before = ActorHeight[kSelf];
        }
        SCOPED_TRACE(c.what);
        EXPECT_GE(ActorHeight[kSelf], c.low);
        EXPECT_LE(ActorHeight[kSelf], c.high);
        EXPECT_EQ(EnemyAirborne[kSelf], 0) << "a floater never falls";
        TearDown();
    }
}

// The speed grows by 0.5 a frame before it is added to the height: 0.5 + 1.0 + 1.5 = 3 takes it
// from -100 to -97 in three updates. On landing the height is set to the ground exactly, with the
// speed and any script move cleared.
TEST_F(CompanionUpdate, AWalkerFallsFromAnEdgeAndLands) {
    FILELOAD::InstallCompanionSkill(2);
    ActorTable[kSelf].State = StateMoving;
    ActorHeight[kSelf] = -100;  // over ground 0
    actOTOMO::UpdateCompanion(kSelf);
    EXPECT_EQ(EnemyAirborne[kSelf], 1);
    EXPECT_EQ(ActorTable[kSelf].State, StateIdle) << "the fall puts it in its stance";
    EXPECT_EQ(ScriptCell(), 50);
    std::vector<float> speeds{EnemyFallSpeed[kSelf]};
    for (int f = 0; f < 2; ++f) {
        actOTOMO::UpdateCompanion(kSelf);
        speeds.push_back(EnemyFallSpeed[kSelf]);
    }
    EXPECT_EQ(speeds, (std::vector<float>{0.5f, 1.0f, 1.5f}));
    EXPECT_FLOAT_EQ(ActorHeight[kSelf], -97);

    // Behind a menu the fall stands still.
    hensu::FieldState = 3;
    actOTOMO::UpdateCompanion(kSelf);
    EXPECT_FLOAT_EQ(ActorHeight[kSelf], -97);
    hensu::FieldState = 0;

    // At this rate the fall takes about 20 frames in all. The limit of 40 only keeps a companion
    // that never lands from hanging the test.
    for (int f = 0; f < 40 && EnemyAirborne[kSelf] == 1; ++f) actOTOMO::UpdateCompanion(kSelf);
    EXPECT_EQ(EnemyAirborne[kSelf], 0);
    EXPECT_FLOAT_EQ(ActorHeight[kSelf], 0) << "on its ground";
    EXPECT_FLOAT_EQ(EnemyFallSpeed[kSelf], 0);
    EXPECT_EQ(ScriptMoveMode[kSelf], 0);
}

// Noticing the empty space and taking the stance is not held back by a menu; only the movement of
// the fall is.
TEST_F(CompanionUpdate, BehindAMenuAWalkerOverEmptySpaceStillStartsToFall) {
    FILELOAD::InstallCompanionSkill(2);
    ActorTable[kSelf].State = StateMoving;
    ActorHeight[kSelf] = -100;
    hensu::FieldState = 3;
    AttackActiveTimer[kSelf] = 3;
    actOTOMO::UpdateCompanion(kSelf);
    EXPECT_EQ(EnemyAirborne[kSelf], 1);
    EXPECT_EQ(ActorTable[kSelf].State, StateIdle);
    EXPECT_FLOAT_EQ(ActorHeight[kSelf], -100) << "but does not move";
    EXPECT_EQ(AttackActiveTimer[kSelf], 2) << "the active row is still tested";
    EXPECT_EQ(rnd.Drawn(), 0u) << "no decision";
}

// RunCompanionAction runs exactly once on every path of the update: the
// body is drawn once a frame.
TEST_F(CompanionUpdate, TheExecutorRunsOnceOnEveryPath) {
    struct Case {
        const char* what;
        int16_t state, talk, field;
    };
    const Case cases[] = {
        {"a scene", StateIdle, 1, 0},     {"a menu", StateIdle, 0, 3},      {"standing", StateIdle, 0, 0},
        {"walking", StateMoving, 0, 0},   {"a technique", StateTechnique, 0, 0},
        {"hurt", StateHurt, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        ActorTable[kSelf].State = c.state;
        hensu::TalkMode = c.talk;
        hensu::FieldState = c.field;
        for (int f = 0; f < 3; ++f) {
            calls.clear();
            actOTOMO::UpdateCompanion(kSelf);
            // 0 would mean a path that leaves the companion undrawn, 2 one that runs its script at
            // double speed.
            EXPECT_EQ(BodyDraws(), 1) << c.what;
        }
        TearDown();
    }
}

// A scene holds back more than a menu: here the fall does not even start, and the attack timer
// keeps its 3.
TEST_F(CompanionUpdate, AScenesFrameRunsOnlyTheExecutor) {
    ActorHeight[kSelf] = -100;
    AttackActiveTimer[kSelf] = 3;
    hensu::TalkMode = 1;
    actOTOMO::UpdateCompanion(kSelf);
    EXPECT_EQ(EnemyAirborne[kSelf], 0) << "no fall";
    EXPECT_EQ(AttackActiveTimer[kSelf], 3) << "no hit test";
    EXPECT_EQ(rnd.Drawn(), 0u) << "no decision";
}

TEST_F(CompanionUpdate, WithEnemiesAboutTheCompanionFacesItsTarget) {
    Enemy(6, 300, 300);
    actOTOMO::CompanionTarget = 6;
    ActorTable[kSelf].State = StateTechnique;
    // The enemy stands to the left, but the turn depends on this count and not on the slots, so at
    // 0 the facing stays as it was.
    gameMain::LiveEnemyCount = 0;
    actOTOMO::DecideCompanionAction(kSelf);
    EXPECT_EQ(ActorTable[kSelf].Facing, 0) << "no enemy counted yet";
    gameMain::LiveEnemyCount = 1;
    actOTOMO::DecideCompanionAction(kSelf);
    EXPECT_EQ(ActorTable[kSelf].Facing, 1);
}

TEST_F(CompanionUpdate, EffectsBehindAndInFrontOfTheBody) {
    testsupport::WriteSpriteEffect(folder, "fx");
    FILELOAD::SpawnEffect(kSelf, "fx", 400, 300, 3, 0);
    // The two effects differ only in the argument after the position, so it alone decides which
    // side of the body each is drawn on.
    FILELOAD::SpawnEffect(kSelf, "fx", 400, 300, 1, 0);
    ASSERT_EQ(testsupport::SpawnedEffects(kSelf).size(), 2u);
    calls.clear();
    actOTOMO::UpdateCompanion(kSelf);
    std::string order;
    for (const DX3DM::DrawCall& c : calls) {
        // Full alpha picks out the body, since afterimages use the same sheet at a lower alpha.
        if (c.slot == kSheet && (c.color >> 24) == 0xFF) order += 'B';
        if (c.slot >= 100 && c.slot <= 109) order += 'e';
    }
    EXPECT_EQ(order, "eBe");
}

}  // namespace
