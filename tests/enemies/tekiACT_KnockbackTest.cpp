// The knock-back slide and the end of hit stun of a room actor.
#include "combat/EnemyFixture.h"
#include "enemies/tekiACT.h"

namespace {

using namespace ActorSlots;

constexpr int16_t s = enemytest::kSlot;

class EnemyKnockback : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ActorTable[s].State = StateHurt;
        ActorTable[s].BodyHalfWidth = 10;
        ActorTable[s].BodyDepth = 10;
    }
};

// A slide slows by half a pixel a frame; a refused step (a wall, or a step
// rounded to nothing) or one past the room's sides sends the actor back at
// half speed, toward -x in the same frame.
TEST_F(EnemyKnockback, SlidesSlowsAndComesBack) {
    struct Row {
        const char* name;
        float x;
        double speed;
        bool wall;  // a wall right of x 310
        int16_t fieldState;
        float afterX;
        double afterSpeed;
    };
    const Row rows[] = {
        {"against the wall", 300, 6, true, 0, 297, -2.25},
        {"a half", 300, 0.5, false, 0, 300, 0},
        {"one", 300, 1, false, 0, 301, 0.5},
        {"1.5 is 2", 300, 1.5, false, 0, 302, 1},
        {"2.5 is 2", 300, 2.5, false, 0, 302, 2},
        {"-2.5 is -2", 300, -2.5, false, 0, 298, -2},
        {"past the right side", 995, 40, false, 0, 1000, -19.25},
        {"beyond 16 bits", 300, 40000, false, 0, 1000, -19999.25},
        {"frozen", 300, 6, false, 3, 300, 6},
    };
    for (const Row& r : rows) {
        for (auto& column : modMAP::HeightGrid) column.fill(0);
        if (r.wall)
            for (int16_t& cell : modMAP::HeightGrid[31]) cell = 450;
        ActorX[s] = r.x;
        KnockbackSpeed[s] = r.speed;
        hensu::FieldState = r.fieldState;
        tekiACT::ApplyEnemyKnockback(s);
        EXPECT_EQ(ActorX[s], r.afterX) << r.name;
        EXPECT_EQ(KnockbackSpeed[s], r.afterSpeed) << r.name;
    }
}

// The stun counts down once a call and ends on the ground: the actor may be
// hit by the same rows again and is back in its stance in State 1, unless it
// runs a technique (its counter) or a status holds it. In the air the stun
// is held 5 frames; a dying actor only counts.
TEST_F(EnemyKnockback, TheHitStunEnds) {
    struct Row {
        const char* name;
        int16_t stun, state;
        float height;  // the ground is 0; the actor is airborne
        int16_t paralysis, fieldState;
        int16_t afterStun, afterState;
        bool cleared;  // LastHitId and LaunchState
        int stance;    // the body cell shown after: 50 the stance, 8 the hurt script
    };
    const Row rows[] = {
        {"ends on the ground", 1, StateHurt, 0, 0, 0, 0, StateIdle, true, 50},
        {"counts", 3, StateHurt, 0, 0, 0, 2, StateHurt, false, 8},
        {"held in the air", 1, StateHurt, -30, 0, 0, 5, StateHurt, false, 8},
        {"spares a technique", 1, StateTechnique, 0, 0, 0, 0, StateTechnique, true, 8},
        {"spares a paralysed actor", 1, StateHurt, 0, 1, 0, 0, StateHurt, true, 8},
        {"spares a dying actor", 1, StateDying, 0, 0, 0, 0, StateDying, false, 8},
        {"frozen", 1, StateHurt, 0, 0, 3, 1, StateHurt, false, 8},
    };
    PreloadStance();
    for (const Row& r : rows) {
        Run(enemytest::Hy(7, 1) + enemytest::Hy(8, 90));
        ActorTable[s].State = r.state;
        HitStunTimer[s] = r.stun;
        EnemyAirborne[s] = 1;
        ActorHeight[s] = r.height;
        ActorGround[s] = 0;
        ParalysisFlag[s] = r.paralysis;
        hensu::FieldState = r.fieldState;
        LastHitId[s] = "zgobwaz1";
        LaunchState[s] = 1;
        tekiACT::EndEnemyHitStun(s);
        EXPECT_EQ(HitStunTimer[s], r.afterStun) << r.name;
        EXPECT_EQ(ActorTable[s].State, r.afterState) << r.name;
        EXPECT_EQ(LastHitId[s].empty(), r.cleared) << r.name;
        EXPECT_EQ(LaunchState[s], r.cleared ? 0 : 1) << r.name;
        hensu::FieldState = 0;
        ParalysisFlag[s] = 0;
        calls.clear();
        SenM::EnemyCommonStep(s);
        EXPECT_EQ(BodyDrawn(), r.stance) << r.name;
    }
}

// The wave-horse starts its anchor and hover phase again where its stun ends.
TEST_F(EnemyKnockback, TheWaveHorseAnchorsWhereItsStunEnds) {
    for (const char* key : {"zseab", "zsea"}) {
        ActorTable[s].Key = key;
        ActorTable[s].State = StateHurt;
        HitStunTimer[s] = 1;
        KindWorkA[s] = 12;
        FlightVelX[s] = 3;
        tekiACT::EndEnemyHitStun(s);
        const bool anchors = std::string(key) == "zseab";
        EXPECT_EQ(KindWorkA[s], anchors ? 300 : 12) << key;
        EXPECT_EQ(FlightVelX[s], anchors ? 0 : 3) << key;
    }
}

}  // namespace
