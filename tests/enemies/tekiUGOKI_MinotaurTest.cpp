// The minotaur, the skull demon and the homing flyer, with scripted rolls:
// the rules' roll values and window edges, the summoned minotaur's name, the
// launch the minotaur clears, the skull demon's techniques in State 2; and
// the flyer over frames: its homing, dead band, death past the room's
// limits, contact row, a frozen field, and its flight far off the grid.
#include <cmath>
#include <string>
#include <vector>

#include "actors/acKYOTU.h"
#include "enemies/KindFixture.h"
#include "enemies/tekiACT.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"

namespace {

using namespace kindtest;

using Minotaur = KindTest;

TEST_F(Minotaur, FireByRollWindowAndName) {
    const RuleRow rows[] = {
        {"zmin", "", 1, 149, 39, 1, {}, "waz1", StateTechnique},
        {"zmin", "", 2, -149, -39, 1, {}, "waz1", StateTechnique},
        {"zmin", "", 1, 150, 0, 1, {}, "", StateIdle},
        {"zmin", "", 2, 0, 40, 1, {}, "", StateIdle},
        {"zmin", "", 5, 349, 249, 1, {}, "waz2", StateTechnique},
        {"zmin", "", 5, 350, 0, 1, {}, "", StateIdle},
        {"zmin", "", 10, 179, 49, 1, {}, "waz3", StateTechnique},
        {"zmin", "", 10, 179, 50, 1, {}, "", StateIdle},
        // the walk, as a technique, only when far on either axis
        {"zmin", "", 11, 300, 0, 1, {}, "ido1", StateTechnique},
        {"zmin", "", 12, 0, 51, 1, {}, "ido1", StateTechnique},
        {"zmin", "", 11, 280, 50, 1, {}, "", StateIdle},
        {"zmin", "", 12, 200, 40, 1, {}, "", StateIdle},
        {"zmin", "", 15, 319, 249, 1, {}, "waz4", StateTechnique},
        {"zmin", "", 15, 320, 0, 1, {}, "", StateIdle},
        {"zmin", "", 3, 0, 0, 1, {}, "", StateIdle},
        // the skull demon: two techniques in State 2, anywhere
        {"zdem", "", 0, 900, 900, 1, {}, "waz2", StateMoving},
        {"zdem", "", 1, 900, 900, 1, {}, "waz3", StateMoving},
        {"zdem", "", 10, 900, 900, 1, {}, "waz1", StateTechnique},
        {"zdem", "", 11, 279, 249, 1, {}, "waz4", StateTechnique},
        {"zdem", "", 11, 280, 0, 1, {}, "", StateIdle},
        {"zdem", "", 12, 99, 39, 1, {}, "waz5", StateTechnique},
        {"zdem", "", 13, -99, 39, 1, {}, "waz5", StateTechnique},
        {"zdem", "", 13, 99, 40, 1, {}, "", StateIdle},
        {"zdem", "", 2, 0, 0, 1, {}, "", StateIdle},
    };
    for (const RuleRow& r : rows) ExpectRule(r);
}

// Only the minotaur named exactly as the summoned one holds back "waz4".
TEST_F(Minotaur, TheSummonedMinotaurHasNoWaz4) {
    const struct {
        const char* name;
        const char* loads;
    } rows[] = {{"ミノタウロス", "waz4"}, {"召喚ミノタウロス", ""}, {"召喚ミノタウロス ", "waz4"}, {"", "waz4"}};
    for (const auto& r : rows)
        ExpectRule({"zmin", "", 15, 10, 10, 1, {}, r.loads, r.loads[0] ? StateTechnique : StateIdle},
                   [&] { ActorTable[s].Name = r.name; });
}

// A rule that sets a technique clears the launch while the minotaur stands
// at or below the zero line; a roll that fires nothing keeps it.
TEST_F(Minotaur, ClearsItsLaunchAsARuleFires) {
    const struct {
        int roll;
        float height;
        double launch;
    } rows[] = {{10, 0, 0}, {10, 12, 0}, {10, -0.5f, 1}, {3, 0, 1}};
    for (const auto& r : rows) {
        Kind("zmin", "", 10, 10);
        ActorHeight[s] = r.height;
        LaunchState[s] = 1;
        Main({RollFor(r.roll)});
        EXPECT_EQ(LaunchState[s], r.launch) << r.roll << " at height " << r.height;
    }
}

// The skull demon's "waz2" plays in State 2 to its end, then its stance.
TEST_F(Minotaur, TheSkullDemonPlaysItsState2ToTheEnd) {
    Kind("zdem");
    Script("zdemwaz2", enemytest::Hy(112, 40) + "END\n");
    EXPECT_EQ(Main({RollFor(0)}), "waz2");
    for (int f = 2; f < 40; ++f) {
        ASSERT_EQ(Main({RollFor(10)}), "waz2") << f;
        ASSERT_EQ(ActorTable[s].State, StateMoving) << f;
    }
    EXPECT_EQ(Main(), "stance");
    EXPECT_EQ(ActorTable[s].State, StateIdle);
}

// The homing flyer, its speeds given by the test.
class Flyer : public KindTest {
protected:
    void Place(float x, float y, float vx, float vy) {
        Kind("ztou", "", 0, 0);
        ActorX[s] = x;
        ActorY[s] = y;
        FlightVelX[s] = vx;
        FlightVelY[s] = vy;
    }
};

// It moves by its speeds, then each speed turns by 0.1 toward the controlled
// character (after the move; at the same place it turns toward -x, -y).
TEST_F(Flyer, MovesThenHomesByATenth) {
    const struct {
        float x, y, vx, vy;
        float leaderX, leaderY;
        float wantX, wantY, wantVx, wantVy;
    } rows[] = {
        {300, 300, 0, 0, 300, 300, 300, 300, -0.1f, -0.1f},
        {300, 300, 0, 0, 301, 301, 300, 300, 0.1f, 0.1f},
        {300, 300, 2, -2, 301, 299, 302, 298, 1.9f, -1.9f},
        {300, 300, 5, 0, 303, 500, 305, 300, 4.9f, 0.1f},
    };
    for (const auto& r : rows) {
        Place(r.x, r.y, r.vx, r.vy);
        ActorX[1] = r.leaderX;
        ActorY[1] = r.leaderY;
        Main();
        EXPECT_EQ(ActorX[s], r.wantX);
        EXPECT_EQ(ActorY[s], r.wantY);
        EXPECT_EQ(FlightVelX[s], static_cast<float>(r.vx + (r.wantX < r.leaderX ? 0.1 : -0.1)));
        EXPECT_EQ(FlightVelY[s], static_cast<float>(r.vy + (r.wantY < r.leaderY ? 0.1 : -0.1)));
        EXPECT_NEAR(FlightVelX[s], r.wantVx, 1e-6f);
        EXPECT_NEAR(FlightVelY[s], r.wantVy, 1e-6f);
        EXPECT_EQ(rnd.Drawn(), 0u) << "it draws no random number";
    }
}

// It turns only once it is more than 100 px past the controlled character,
// in every state.
TEST_F(Flyer, TurnsWithADeadBandOf100) {
    const struct {
        int16_t facing;
        float dx;  // the flyer's x less the leader's
        int16_t state;
        int16_t want;
    } rows[] = {
        {0, 100, StateIdle, 0},     {0, 100.5f, StateIdle, 1},   {0, 100.5f, StateDying, 1},
        {0, -500, StateIdle, 0},    {1, -100, StateIdle, 1},     {1, -100.5f, StateIdle, 0},
        {1, -100.5f, StateEvaded, 0}, {1, 500, StateTechnique, 1},
    };
    for (const auto& r : rows) {
        Place(600 + r.dx, 300, 0, 0);
        ActorX[1] = 600;
        ActorY[1] = 300;
        ActorTable[s].State = r.state;
        ActorTable[s].Facing = r.facing;
        Main();
        EXPECT_EQ(ActorTable[s].Facing, r.want) << r.facing << " at " << r.dx << " in " << r.state;
    }
}

// Past x -250 or 1350 it starts "sin2" dying; at the limits it does not.
TEST_F(Flyer, DiesPastTheRoomsLimits) {
    const struct {
        float x;
        bool dies;
    } rows[] = {{-251, true}, {-250, false}, {1350, false}, {1350.5f, true}, {600, false}};
    for (const auto& r : rows) {
        Place(r.x, 300, 0, 0);
        ActorX[1] = 600;
        EXPECT_EQ(Main(), r.dies ? "sin2" : "") << r.x;
        EXPECT_EQ(ActorTable[s].State, r.dies ? StateDying : StateIdle) << r.x;
    }
}

// Out there its death script starts again every frame; once the homing has
// brought it back it plays out and the slot is freed.
TEST_F(Flyer, ItsDeathRestartsWhileOutAndEndsOnceBack) {
    Place(-300, 300, 0, 0);
    Script("ztousin2", enemytest::Hy(122, 40) + "END\n");
    ActorX[1] = 600;
    ActorY[1] = 300;
    int out = 0;
    for (; out < 100; ++out) {
        EXPECT_EQ(Main(), "sin2");
        EXPECT_EQ(ActorTable[s].State, StateDying);
        if (ActorX[s] >= -250) break;
        EXPECT_EQ(ActorTable[s].StepTimer, 1) << "started again at frame " << out;
    }
    ASSERT_LT(out, 100);
    EXPECT_EQ(ActorTable[s].StepTimer, 2) << "back in, it plays on";
    int back = 0;
    while (ActorTable[s].State == StateDying && back < 60) {
        Main();
        ++back;
    }
    EXPECT_EQ(ActorTable[s].State, StateFree);
    EXPECT_EQ(back, 38) << "the rest of its death script, once back";
}

// While its script is on its first step and it lives, its first attack row
// is active with that row's time, the leader's action its last hit.
TEST_F(Flyer, KeepsItsFirstRowActiveOnItsFirstStep) {
    Script("ztoucontact",
           enemytest::Hy(61, 3) + enemytest::Hy(62, 40) + "DAM,0,80,20,20,-100,0,7,10,1,0,1,1.5,1,3,0,kiri\n");
    const struct {
        int16_t state;
        int frames;  // frames played before the one looked at
        bool active;
    } rows[] = {{StateIdle, 0, true}, {StateTechnique, 1, true}, {StateIdle, 4, false}, {StateDying, 0, false}};
    for (const auto& r : rows) {
        Place(600, 300, 0, 0);
        FILELOAD::LoadSkillScript(s, "ztoucontact");
        const int16_t time = FILELOAD::AttackActiveTime(s, 1);
        ActorTable[s].State = r.state;
        for (int f = 0; f < r.frames; ++f) Main();
        AttackRow[s] = 0;
        AttackActiveTimer[s] = 0;
        LastHitId[s] = "";
        acKYOTU::ActionState = "WALK";
        Main();
        EXPECT_EQ(AttackRow[s], r.active ? 1 : 0) << r.state << " after " << r.frames;
        EXPECT_EQ(AttackActiveTimer[s], r.active ? time : 0) << r.state << " after " << r.frames;
        EXPECT_EQ(LastHitId[s], r.active ? "WALK" : "") << r.state << " after " << r.frames;
    }
}

// In a frozen field it neither moves nor homes, but is drawn.
TEST_F(Flyer, StandsStillInAFrozenField) {
    Place(-300, 300, 3, 1);
    hensu::FieldState = 1;
    EXPECT_EQ(Main(), "");
    EXPECT_EQ(ActorX[s], -300);
    EXPECT_EQ(FlightVelX[s], 3);
    EXPECT_EQ(FlightVelY[s], 1);
    EXPECT_EQ(ActorTable[s].State, StateIdle);
}

// Far past the grid's right and bottom edges it flies 500 frames through the
// whole dispatcher without a fault, neither falling nor changing height, and
// homes back over the grid.
TEST_F(Flyer, FliesFarOffTheGridWithoutFallingAndHomesBack) {
    Place(1300, 800, 0, 0);
    ActorX[1] = 600;
    ActorY[1] = 300;
    ActorTable[s].Floating = 0;
    ActorTable[s].KnockbackResist = 1;
    const float right = modMAP::kHeightColumns * 10.0f, bottom = modMAP::kHeightRows * 10.0f;
    bool wasOff = false, cameBack = false;
    testing::internal::CaptureStderr();
    rnd.Script({}, 0.99f);
    for (int f = 0; f < 500; ++f) {
        tekiACT::DispatchEnemy(s);
        ASSERT_EQ(EnemyAirborne[s], 0) << "frame " << f;
        ASSERT_EQ(ActorHeight[s], 0) << "frame " << f;
        ASSERT_GT(ActorTable[s].State, 0) << "frame " << f;
        const bool off = ActorX[s] > right + 10 || ActorY[s] > bottom + 10;
        wasOff = wasOff || off;
        cameBack = cameBack || (wasOff && ActorX[s] < right && ActorY[s] < bottom);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(wasOff);
    EXPECT_TRUE(cameBack);
}

}  // namespace
