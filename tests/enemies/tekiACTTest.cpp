// The enemy dispatcher: what it runs for a slot, the effects around it, and
// a monster played through the main loop.
#include <map>

#include "actors/LeaderFixture.h"
#include "actors/modTEXTURE.h"
#include "combat/EnemyFixture.h"
#include "combat/FILELOAD_Effect.h"
#include "enemies/tekiACT.h"
#include "field/modBackHyoziH.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

constexpr int kEffectPicture = 100;

class Dispatcher : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        DX3DM::TextureSlots[kEffectPicture] = gfx::CreateTexture(2, 2, px.data(), "effect");
        FILELOAD::EffectDef& d = FILELOAD::EffectDefTable[1];
        d.TextureSlot = kEffectPicture;
        for (int r = 1; r <= 2; ++r) {
            d.SrcX[r] = static_cast<int16_t>(100 * r);  // row 1 drawn behind, row 2 in front
            d.Width[r] = 4;
            d.Height[r] = 4;
            d.ScaleX[r] = d.ScaleY[r] = 1;
            d.Colour[r] = 0xFFFFFFFFu;
            d.Duration[r] = 50;
        }
        for (int n = 1; n <= 2; ++n) {
            EffectInstance& e = EffectInstanceTable[enemytest::kSlot][n];
            e.Def = 1;
            e.Row = static_cast<int16_t>(n);
            e.Mode = static_cast<int16_t>(n + 1);
        }
        Run(enemytest::Hy(1, 1) + enemytest::Hy(2, 9));
        ActorTable[enemytest::kSlot].Key = "kbra";  // a cast of a scene: a key that names no kind
    }
    void TearDown() override {
        DX3DM::TextureSlots[kEffectPicture].reset();
        EnemyTest::TearDown();
    }
    // What one call drew: "behind", "body", "front" in order.
    std::vector<std::string> Dispatch(int16_t slot = enemytest::kSlot) {
        calls.clear();
        tekiACT::DispatchEnemy(slot);
        std::vector<std::string> drawn;
        for (const DX3DM::DrawCall& c : calls) {
            if (c.slot == kEffectPicture) drawn.push_back(c.src.Left == 100 ? "behind" : "front");
            if (c.slot == enemytest::kSheet) drawn.push_back("body");
        }
        return drawn;
    }
};

TEST_F(Dispatcher, RunsTheCommonStepBetweenTheEffects) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Dispatch(), (V{"behind", "body", "front"}));
    EXPECT_EQ(ActorTable[enemytest::kSlot].Step, 2);

    // An item actor: its own update between the effects, no script.
    ActorTable[enemytest::kSlot].State = StateItem;
    EXPECT_EQ(Dispatch(), (V{"behind", "front"}));
    EXPECT_EQ(ActorTable[enemytest::kSlot].StepTimer, 0);

    // Key "non": nothing at all, not even the effects.
    ActorTable[enemytest::kSlot].State = StateTechnique;
    ActorTable[enemytest::kSlot].Key = "non";
    EXPECT_TRUE(Dispatch().empty());
    EXPECT_EQ(ActorTable[enemytest::kSlot].StepTimer, 0);
    EXPECT_EQ(EffectInstanceTable[enemytest::kSlot][1].RowTimer, 2);

    EXPECT_TRUE(Dispatch(11).empty());
    EXPECT_TRUE(Dispatch(-1).empty());
}

// What the kind table gives an actor: each kind its main (thunder too, the
// last kind written); a scene's cast, the passive actors and the people
// (Key2 "pam") play their scripts.
TEST_F(Dispatcher, ChoosesTheMainByTheKey) {
    struct Row {
        const char* key;
        const char* key2;
        bool body;
    };
    const Row rows[] = {
        {"zwrt", "zwrt", true},  {"zmin", "zmin", true}, {"kbra", "kaisou", true}, {"pefe", "pefe", true},
        {"pab", "x", true},      {"pcro", "pam", true},    {"pcro", "pab", true},    {"Zinu", "zinu", true},
        {"zseab", "zsea", true},
    };
    for (const Row& r : rows) {
        ActorTable[enemytest::kSlot].Key = r.key;
        ActorTable[enemytest::kSlot].Key2 = r.key2;
        const std::vector<std::string> drawn = Dispatch();
        const std::vector<std::string> want =
            r.body ? std::vector<std::string>{"behind", "body", "front"} : std::vector<std::string>{"behind", "front"};
        EXPECT_EQ(drawn, want) << r.key << "/" << r.key2;
    }
}

// The rest of the dispatcher on an actor that no kind drives (its script
// only), so that each step is seen alone.
class DispatchSteps : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ActorRecord& a = ActorTable[enemytest::kSlot];
        a.Key = "kbra";
        a.State = StateIdle;
        a.Hp = 50;
        a.MaxHp = 50;
        a.KnockbackResist = 1;
        PreloadStance();
        Run(enemytest::Hy(7, 1) + enemytest::Hy(8, 90), "kbrawalk");
    }
    static constexpr int16_t s = enemytest::kSlot;
    void Frame() {
        calls.clear();
        tekiACT::DispatchEnemy(s);
    }
};

TEST_F(DispatchSteps, KillsAnActorFallenIntoADropOnce) {
    modMAP::CurrentRoom().Look = 25;
    Script("kbrasin2", enemytest::Hy(66, 30));
    for (auto& column : modMAP::HeightGrid) column.fill(-300);
    ActorHeight[s] = 201;
    ParalysisFlag[s] = 1;
    ParalysisTimer[s] = 50;
    Frame();
    EXPECT_EQ(ActorTable[s].State, StateDying);
    EXPECT_EQ(ActorTable[s].Hp, 45);
    EXPECT_EQ(ParalysisFlag[s], 0);
    EXPECT_EQ(BodyDrawn(), 66);
    Frame();
    EXPECT_EQ(ActorTable[s].Hp, 45) << "a dying actor is not killed again";

    // Elsewhere, or at 200, nobody dies.
    for (int look : {25, 24}) {
        ActorTable[s].State = StateIdle;
        ActorTable[s].Hp = 50;
        modMAP::CurrentRoom().Look = static_cast<int16_t>(look);
        ActorHeight[s] = look == 25 ? 200.0f : 250.0f;
        Frame();
        EXPECT_EQ(ActorTable[s].Hp, 50) << look;
    }
}

// A walker that loses its ground falls; in a technique it keeps its script,
// in a walk it gets its stance at once and lands in State 1.
TEST_F(DispatchSteps, AWalkerOffALedgeFallsAndLands) {
    for (int16_t state : {int16_t{StateTechnique}, int16_t{StateMoving}}) {
        Run(enemytest::Hy(7, 1) + enemytest::Hy(8, 90), "kbrawalk");
        ActorTable[s].State = state;
        for (auto& column : modMAP::HeightGrid) column.fill(-100);  // a floor 100 px down
        ActorHeight[s] = 0;
        EnemyAirborne[s] = 0;
        EnemyFallSpeed[s] = 0;
        Frame();
        EXPECT_EQ(EnemyAirborne[s], 1) << state;
        EXPECT_EQ(BodyDrawn(), state == StateTechnique ? 8 : 50) << state;
        int frames = 1;
        while (EnemyAirborne[s] == 1 && frames < 60) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(EnemyAirborne[s], 0) << state;
        EXPECT_EQ(ActorHeight[s], 100) << state;
        EXPECT_EQ(EnemyFallSpeed[s], 0) << state;
        EXPECT_EQ(ActorTable[s].State, state == StateTechnique ? StateTechnique : StateIdle) << state;
        EXPECT_EQ(BodyDrawn(), state == StateTechnique ? 8 : 50) << state;
    }
}

// A floater keeps to the band from Floating to Floating + 100 above its
// ground, 4 px a frame; a frozen field moves it not at all.
TEST_F(DispatchSteps, AFloaterKeepsToItsBand) {
    struct Row {
        float start;
        int16_t fieldState;
        std::vector<float> heights;
    };
    const Row rows[] = {
        {-30, 0, {-34, -38, -42, -46, -50, -54, -58, -62, -62}},
        {-170, 0, {-166, -162, -158, -158}},
        {-100, 0, {-100, -100}},
        {-30, 3, {-30, -30}},
        {-170, 3, {-170, -170}},
    };
    ActorTable[s].Floating = 60;
    for (const Row& r : rows) {
        ActorHeight[s] = r.start;
        hensu::FieldState = r.fieldState;
        std::vector<float> seen;
        for (size_t i = 0; i < r.heights.size(); ++i) {
            Frame();
            seen.push_back(ActorHeight[s]);
        }
        EXPECT_EQ(seen, r.heights) << r.start << " " << r.fieldState;
        EXPECT_EQ(EnemyAirborne[s], 0);
    }
    hensu::FieldState = 0;
    // Launched or hurt, a floater is airborne; while it hurts it holds still.
    ActorHeight[s] = -30;
    ActorTable[s].State = StateHurt;
    HitStunTimer[s] = 50;
    Frame();
    EXPECT_EQ(EnemyAirborne[s], 1);
}

// Past the grid's right or bottom edge no ground cell is read: a walker and
// a floater there neither fall, rise nor sink, and keep the ground they had.
// Where one column or row of the scan is still inside, the ground is found.
TEST_F(DispatchSteps, OffTheGridRightAndBottomTheGroundStepChangesNothing) {
    struct Row {
        float x, y;
        int16_t floating;
        bool grounded;  // one of the nine cells lies in the grid
    };
    const float right = modMAP::kHeightColumns * 10.0f, bottom = modMAP::kHeightRows * 10.0f;
    const Row rows[] = {
        {right + 10, 300, 0, false},  {right + 10, 300, 60, false}, {300, bottom + 10, 0, false},
        {300, bottom + 10, 60, false}, {5000, 5000, 0, false},       {right + 9, 300, 0, true},
        {300, bottom + 9, 0, true},    {-5000, 300, 0, true},      {300, -5000, 0, true},
        {-5000, -5000, 0, true},
    };
    for (auto& column : modMAP::HeightGrid) column.fill(-100);  // a floor 100 px down
    for (const Row& r : rows) {
        ActorTable[s].Floating = r.floating;
        ActorTable[s].State = StateIdle;
        ActorX[s] = r.x;
        ActorY[s] = r.y;
        ActorHeight[s] = -30;
        ActorGround[s] = 30;
        EnemyAirborne[s] = 0;
        EnemyFallSpeed[s] = 0;
        Frame();
        const std::string at = std::to_string(r.x) + ", " + std::to_string(r.y) + " floating " + std::to_string(r.floating);
        if (r.grounded) {
            EXPECT_EQ(ActorGround[s], -100) << at;
            EXPECT_EQ(EnemyAirborne[s], 1) << at << ": above its ground, it falls";
        } else {
            EXPECT_EQ(ActorGround[s], 30) << at;
            EXPECT_EQ(ActorHeight[s], -30) << at;
            EXPECT_EQ(EnemyAirborne[s], 0) << at;
        }
    }
}

// A hurt actor that lands bounces off a hard landing (above 12 px a frame)
// while its stun is long and it lives; otherwise it stops dead. It stays
// airborne either way.
TEST_F(DispatchSteps, AHurtActorLandsByItsSpeedStunAndHitPoints) {
    struct Row {
        float speed;  // at the landing
        int16_t stun;
        int32_t hp;
        float after;
        int16_t shake;
    };
    const Row rows[] = {
        {14, 30, 50, -7, 8}, {12, 30, 50, 0, 0}, {14, 20, 50, 0, 0}, {14, 21, 1, -7, 8}, {14, 30, 0, 0, 0},
    };
    for (const Row& r : rows) {
        ActorTable[s].State = StateHurt;
        ActorTable[s].Hp = r.hp;
        HitStunTimer[s] = r.stun;
        EnemyAirborne[s] = 1;
        EnemyFallSpeed[s] = r.speed - 0.5f;
        ActorHeight[s] = -1;
        modBackHyoziH::ShakeFrames = 0;
        Frame();
        EXPECT_EQ(ActorHeight[s], 0) << r.speed << " " << r.stun << " " << r.hp;
        EXPECT_EQ(EnemyFallSpeed[s], r.after) << r.speed << " " << r.stun << " " << r.hp;
        EXPECT_EQ(modBackHyoziH::ShakeFrames, r.shake) << r.speed << " " << r.stun << " " << r.hp;
        EXPECT_EQ(EnemyAirborne[s], 1);
        EXPECT_EQ(ActorTable[s].State, StateHurt);
    }
}

// People without a knock-back resistance (many have none written) fall
// without gravity instead of dividing by 0.
TEST_F(DispatchSteps, NoResistanceAddsNoFallSpeed) {
    for (float resist : {0.0f, -1.0f}) {
        ActorTable[s].KnockbackResist = resist;
        EnemyAirborne[s] = 1;
        EnemyFallSpeed[s] = 0;
        ActorHeight[s] = -50;
        Frame();
        EXPECT_EQ(EnemyFallSpeed[s], 0) << resist;
        EXPECT_EQ(ActorHeight[s], -50) << resist;
    }
}

// A talk and a status freeze the actor: it slides and plays its script, its
// statuses count down, but it neither thinks, nor tests its attack, nor
// counts its stun.
TEST_F(DispatchSteps, TalksAndStatusesFreezeTheBehaviour) {
    struct Row {
        const char* name;
        int16_t talk, paralysis, faint;
        bool thinks;
    };
    const Row rows[] = {
        {"none", 0, 0, 0, true}, {"talk", 1, 0, 0, false}, {"paralysis", 0, 1, 0, false}, {"faint", 0, 0, 1, false},
    };
    for (const Row& r : rows) {
        ActorRecord& a = ActorTable[s];
        a.Key = "zinu";  // a pet: rolls 0 and walks when it thinks
        a.ThinkRange = 100;
        a.State = StateIdle;
        rnd.Script({}, 0.0f);
        ActorX[s] = 300;
        KnockbackSpeed[s] = 2;
        AttackActiveTimer[s] = 3;
        HitStunTimer[s] = 5;
        hensu::TalkMode = r.talk;
        ParalysisFlag[s] = r.paralysis;
        ParalysisTimer[s] = 10;
        FaintFlag[s] = r.faint;
        FaintTimer[s] = 10;
        Frame();
        EXPECT_EQ(a.State, r.thinks ? StateMoving : StateIdle) << r.name;
        EXPECT_EQ(AttackActiveTimer[s], r.thinks ? 2 : 3) << r.name;
        EXPECT_EQ(HitStunTimer[s], r.thinks ? 4 : 5) << r.name;
        EXPECT_EQ(ActorX[s], 302) << r.name;
        EXPECT_EQ(KnockbackSpeed[s], 1.5) << r.name;
        EXPECT_EQ(ParalysisTimer[s], r.paralysis ? 9 : 10) << r.name;
        EXPECT_EQ(FaintTimer[s], r.faint ? 9 : 10) << r.name;
        EXPECT_NE(BodyDrawn(), -1) << r.name;
    }
}

// Both statuses ending in one frame get the actor up once, in its "huk1"
// script; one ending under the other leaves it lying.
TEST_F(DispatchSteps, TheEndOfAStatusGetsTheActorUp) {
    Script("kbrahuk1", enemytest::Hy(77, 30));
    struct Row {
        int16_t paralysisTimer, faintTimer;
        int16_t state;
    };
    const Row rows[] = {{1, 0, StateTechnique}, {1, 1, StateTechnique}, {1, 5, StateIdle}, {5, 1, StateIdle}};
    for (const Row& r : rows) {
        Run(enemytest::Hy(7, 1) + enemytest::Hy(8, 90), "kbrawalk");
        ActorTable[s].State = StateIdle;
        ParalysisFlag[s] = r.paralysisTimer > 0;
        ParalysisTimer[s] = r.paralysisTimer;
        FaintFlag[s] = r.faintTimer > 0;
        FaintTimer[s] = r.faintTimer;
        ScriptMoveMode[s] = 1;
        Frame();
        EXPECT_EQ(ActorTable[s].State, r.state) << r.paralysisTimer << " " << r.faintTimer;
        EXPECT_EQ(BodyDrawn(), r.state == StateTechnique ? 77 : 8) << r.paralysisTimer << " " << r.faintTimer;
    }
}

// A frozen field (a menu open) stops statuses and flight; the attack timer
// still counts and the actor is drawn.
TEST_F(DispatchSteps, AFrozenFieldStopsStatusesAndFlight) {
    hensu::FieldState = 3;
    EnemyAirborne[s] = 1;
    EnemyFallSpeed[s] = 2;
    ActorHeight[s] = -50;
    AttackActiveTimer[s] = 3;
    HitStunTimer[s] = 5;
    KnockbackSpeed[s] = 2;
    Frame();
    EXPECT_EQ(ActorHeight[s], -50);
    EXPECT_EQ(EnemyFallSpeed[s], 2);
    EXPECT_EQ(AttackActiveTimer[s], 2);
    EXPECT_EQ(HitStunTimer[s], 5);
    EXPECT_EQ(KnockbackSpeed[s], 2);
    EXPECT_EQ(BodyDrawn(), 7);
}

// The steps in their order: the attack test and the hit stun before the
// kind's behaviour.
TEST_F(DispatchSteps, TestsTheAttackBeforeTheKind) {
    std::vector<int> steps;
    tekiACT::DispatchStepHook = [&](int16_t, int step) {
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    };
    AttackActiveTimer[s] = 1;
    HitStunTimer[s] = 3;
    Frame();
    EXPECT_EQ(steps, (std::vector<int>{3, 5, 7, 8, 11, 12, 13, 14}));
    EXPECT_EQ(AttackActiveTimer[s], 0);
    steps.clear();
    Frame();  // no attack row active any more
    EXPECT_EQ(steps, (std::vector<int>{3, 5, 7, 8, 12, 13, 14}));
}

// A step whose service fails is left out; the later steps still run, and
// the failure is named once.
TEST_F(DispatchSteps, AFailingStepLeavesTheOthersRunning) {
    for (auto& column : modMAP::HeightGrid) column.fill(-100);  // it would start to fall
    int failing = tekiACT::StepGround;
    tekiACT::DispatchStepHook = [&](int16_t, int step) {
        if (step == failing) vb::RaiseError(vb::ErrOverflow);
    };
    testing::internal::CaptureStderr();
    Frame();
    EXPECT_EQ(EnemyAirborne[s], 0) << "the ground step was left out";
    EXPECT_EQ(BodyDrawn(), 8) << "the script still played";
    Frame();
    failing = tekiACT::StepAttackTest;
    AttackActiveTimer[s] = 2;
    HitStunTimer[s] = 3;
    Frame();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(HitStunTimer[s], 2) << "the hit stun after a failed attack test";
    EXPECT_NE(BodyDrawn(), -1);
    EXPECT_EQ(EnemyAirborne[s], 1) << "the ground step runs again";
    size_t lines = 0;
    for (char c : err) lines += c == '\n';
    EXPECT_EQ(lines, 2u) << err;
    EXPECT_NE(err.find("slot 6"), std::string::npos) << err;
    EXPECT_NE(err.find("the ground"), std::string::npos) << err;
}

// A monster whose stance walks by a script move and loops, in a room of its
// own, through the real main loop.
class MonsterRun : public leadertest::LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        modMAP::EnterRoom();
        FormVM::GameMode = 1;
        // 100 px ahead at 2 px a frame under two cells, a rest, and round again.
        Script("zwlkkam1", leadertest::Hy(10, 1) + "MOVC,0,100,0,2\n" + leadertest::Hy(20, 10) +
                               leadertest::Hy(30, 10) + "MOVEND\n" + leadertest::Hy(40, 10) + "RET,0,0\n");
        modMAP::MonsterType& t = modMAP::MonsterTypes[7];
        t = modMAP::MonsterType{};
        t.Name = "ウォーカー";
        t.Key = "zwlk";
        t.Key2 = "zwlk";
        t.BaseHp = 30;  // SpawnX and SpawnY 0: a random place
        modMAP::CurrentRoom().EnemiesLeft = 1;
        rnd = 0.5f;     // x 512, depth 240: to the leader's right, facing it
        SenM::SpawnMonster(5, 7);
        ActorTable[5].TextureSlot = enemytest::kSheet;
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        DX3DM::TextureSlots[enemytest::kSheet] = gfx::CreateTexture(2, 2, px.data(), "walker");
    }
    void TearDown() override {
        DX3DM::TextureSlots[enemytest::kSheet].reset();
        FormVM::ResetForTests();
        LeaderTest::TearDown();
    }
};

TEST_F(MonsterRun, WalksByItsStanceAndIsDrawnAsItsScriptSays) {
    ASSERT_EQ(ActorX[5], 512);
    ASSERT_EQ(ActorTable[5].Facing, 1);
    std::vector<int> cells, xs, drawnX;
    for (int f = 0; f < 32; ++f) {
        calls.clear();
        FormVM::RendPass();
        int cell = -1;
        float x = 0;
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == enemytest::kSheet) {
                cell = c.src.Left;
                x = c.x;
                EXPECT_EQ(c.scaleX, -1) << "drawn facing -x";
            }
        cells.push_back(cell);
        xs.push_back(static_cast<int>(ActorX[5]));
        drawnX.push_back(static_cast<int>(x));
    }
    std::vector<int> wantCells, wantX;
    for (int f = 1; f <= 32; ++f) {
        wantCells.push_back(f <= 10 ? 20 : f <= 20 ? 30 : f <= 30 ? 40 : 20);
        wantX.push_back(512 - 2 * (f <= 20 ? f : f <= 30 ? 20 : f - 10));
    }
    EXPECT_EQ(cells, wantCells);
    EXPECT_EQ(xs, wantX);
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_EQ(drawnX[i], xs[i] + 40 - static_cast<int>(modBackHyoziH::CameraX)) << "frame " << i + 1;
    EXPECT_EQ(ActorTable[5].State, StateIdle);
}

}  // namespace
