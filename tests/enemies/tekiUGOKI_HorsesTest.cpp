// The horses, the skeletons and the jellies, with scripted rolls: each
// rule's roll values and window edges (strict or inclusive as written), the
// levels, the jellies' variants, the big jelly's map; and the fire horse's
// sway over frames.
#include <cmath>
#include <vector>

#include "enemies/KindFixture.h"
#include "enemies/tekiACT.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"

namespace {

using namespace kindtest;

using Horses = KindTest;

TEST_F(Horses, FireByRollWindowLevelAndVariant) {
    const RuleRow rows[] = {
        {"zsea", "", 10, 299, 119, 1, {}, "waz1", StateTechnique},
        {"zsea", "", 10, 300, 119, 1, {}, "", StateIdle},
        {"zsea", "", 10, 0, 120, 1, {}, "", StateIdle},
        {"zsea", "", 0, 900, 900, 1, {}, "", StateIdle},
        {"zseab", "", 10, 5000, 5000, 1, {}, "waz1", StateTechnique},
        {"zseab", "", 11, 0, 0, 1, {}, "", StateIdle},
        // the lancer: "kam2" keeps it idle; its walks and close attacks by
        // complementary windows, exactly one of each pair
        {"zsll", "", 5, 0, 0, 1, {}, "kam2", StateIdle},
        {"zsll", "", 0, 201, 0, 1, {}, "ido1", StateTechnique},
        {"zsll", "", 1, 0, 61, 1, {}, "ido1", StateTechnique},
        {"zsll", "", 0, 200, 60, 1, {}, "ido2", StateTechnique},
        {"zsll", "", 1, -10, -10, 1, {}, "ido2", StateTechnique},
        {"zsll", "", 10, 99, 24, 1, {}, "waz1b", StateTechnique},
        {"zsll", "", 11, -99, -24, 1, {}, "waz1b", StateTechnique},
        {"zsll", "", 10, 100, 10, 1, {}, "waz1", StateTechnique},
        {"zsll", "", 11, 10, 25, 1, {}, "waz1", StateTechnique},
        {"zsll", "", 10, 900, 900, 1, {}, "waz1", StateTechnique},
        {"zsll", "", 20, 101, 51, 1, {}, "waz2", StateTechnique},
        {"zsll", "", 21, 101, 50, 1, {}, "", StateIdle},
        {"zsll", "", 21, 100, 51, 1, {}, "", StateIdle},
        {"zsll", "", 2, 0, 0, 1, {}, "", StateIdle},
        // the soldier: inclusive windows, a draw between two attacks, levels
        {"zssl", "", 0, 201, 0, 1, {}, "ido1", StateTechnique},
        {"zssl", "", 2, 0, 61, 1, {}, "ido1", StateTechnique},
        {"zssl", "", 2, 200, 60, 1, {}, "", StateIdle},
        {"zssl", "", 3, 900, 900, 1, {}, "", StateIdle},
        {"zssl", "", 10, 160, 55, 1, {DrawOf(0, 2)}, "waz1", StateTechnique},
        {"zssl", "", 10, -160, -55, 1, {DrawOf(1, 2)}, "waz1b", StateTechnique},
        {"zssl", "", 10, 161, 0, 1, {}, "", StateIdle},
        {"zssl", "", 10, 0, 56, 1, {}, "", StateIdle},
        {"zssl", "", 11, 160, 65, 11, {}, "waz2", StateTechnique},
        {"zssl", "", 11, 160, 65, 10, {}, "", StateIdle},
        {"zssl", "", 11, 160, 66, 11, {}, "", StateIdle},
        {"zssl", "", 12, 450, 70, 36, {}, "waz3", StateTechnique},
        {"zssl", "", 12, 450, 70, 35, {}, "", StateIdle},
        {"zssl", "", 12, 451, 70, 36, {}, "", StateIdle},
        // the jellies by their second key
        {"zjfh", "zjfh", 10, 79, 49, 1, {}, "waz2", StateTechnique},
        {"zjfh", "zjfi", 10, -79, -49, 1, {}, "waz1", StateTechnique},
        {"zjfh", "zjfj", 10, 79, 49, 1, {}, "waz3", StateTechnique},
        {"zjfh", "zjfk", 10, 79, 49, 1, {}, "waz1", StateTechnique},
        {"zjfh", "zjfl", 10, 0, 0, 1, {}, "", StateIdle},
        {"zjfh", "zjfi", 10, 80, 0, 1, {}, "", StateIdle},
        {"zjfh", "zjfi", 10, 0, 50, 1, {}, "", StateIdle},
        {"zjfh", "zjfi", 11, 0, 0, 1, {}, "", StateIdle},
        // the big jelly outside the demon temple
        {"zjfb", "zjfb", 0, 69, 34, 1, {}, "waz1", StateTechnique},
        {"zjfb", "zjfc", 1, 69, 34, 1, {}, "waz2", StateTechnique},
        {"zjfb", "zjfb", 1, 70, 0, 1, {}, "", StateIdle},
        {"zjfb", "zjfb", 0, 0, 35, 1, {}, "", StateIdle},
        {"zjfb", "zjfb", 2, 0, 0, 1, {}, "", StateIdle},
        {"zjfb", "zjfb", 3, 0, 0, 1, {}, "", StateIdle},
    };
    for (const RuleRow& r : rows) ExpectRule(r);
}

// In the demon temple the big jelly strikes with "waz4" whatever its second
// key, and with "waz3" on roll 3.
TEST_F(Horses, TheBigJellyFightsOtherwiseInTheDemonTemple) {
    const RuleRow rows[] = {
        {"zjfb", "zjfb", 0, 69, 34, 1, {}, "waz4", StateTechnique},
        {"zjfb", "zjfc", 1, -69, 34, 1, {}, "waz4", StateTechnique},
        {"zjfb", "zjfb", 1, 70, 34, 1, {}, "", StateIdle},
        {"zjfb", "zjfb", 3, 169, 74, 1, {}, "waz3", StateTechnique},
        {"zjfb", "zjfc", 3, 169, 75, 1, {}, "", StateIdle},
        {"zjfb", "zjfb", 2, 0, 0, 1, {}, "", StateIdle},
    };
    for (const RuleRow& r : rows) ExpectRule(r, [] { modMAP::MapName = "魔神殿"; });
}

// The fire horse's sway, frame by frame, with rolls that start nothing.
class FireHorse : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        Kind("zseab", "", 400, 0);
        FlightVelX[s] = 0;
        KindWorkA[s] = 300;
    }
    // One frame of its main; the step it took.
    std::pair<float, float> Frame() {
        const float x = ActorX[s], y = ActorY[s];
        Main({RollFor(50)});
        return {ActorX[s] - x, ActorY[s] - y};
    }
};

// Its phase steps by 3.14159 / 82 in single precision and is back at 0 on the
// 165th step; the whole steps are 4 sin 2p across and 4 sin p in depth,
// rounded to the nearest.
TEST_F(FireHorse, SwaysThroughItsCycle) {
    const float step = static_cast<float>(3.14159 / 82);
    struct Seen {
        int frame;
        float dx, dy;
    };
    const Seen seen[] = {{1, 0, 0},   {2, 1, 0},   {20, 4, 3},  {41, 0, 4}, {100, 4, -3},
                         {163, 0, 0}, {164, 0, 0}, {165, 0, 0}, {166, 0, 0}};
    size_t next = 0;
    for (int f = 1; f <= 166; ++f) {
        const auto [dx, dy] = Frame();
        if (f == 1) {
            EXPECT_EQ(FlightVelX[s], step);
        }
        if (f == 164) {
            EXPECT_GT(FlightVelX[s], 6.2831f) << "just short of the end";
        }
        if (f == 165) {
            EXPECT_EQ(FlightVelX[s], 0) << "the 165th step wraps";
        }
        if (f < 165) {
            EXPECT_GT(FlightVelX[s], 0) << f;
        }
        if (next < std::size(seen) && seen[next].frame == f) {
            EXPECT_EQ(dx, seen[next].dx) << "frame " << f;
            EXPECT_EQ(dy, seen[next].dy) << "frame " << f;
            ++next;
        }
    }
    EXPECT_EQ(FlightVelX[s], step) << "the next cycle";
    EXPECT_EQ(ActorTable[s].State, StateIdle);
}

// Its anchor drifts 0.2 a frame toward the controlled character, after the
// step; the sway rests while it runs a technique and in a frozen field, and
// goes on from the phase it had.
TEST_F(FireHorse, ItsAnchorDriftsAndTheSwayRestsOutsideItsThink) {
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_NEAR(KindWorkA[s], 302.0f, 1e-3f);
    ActorX[1] = ActorX[s];  // at the same x counts as to the left
    Frame();
    EXPECT_NEAR(KindWorkA[s], 301.8f, 1e-3f);

    const float phase = FlightVelX[s];
    const float x = ActorX[s], y = ActorY[s];
    ActorTable[s].State = StateTechnique;
    Main({RollFor(50)});
    hensu::FieldState = 1;
    ActorTable[s].State = StateIdle;
    Main({RollFor(50)});
    EXPECT_EQ(FlightVelX[s], phase);
    EXPECT_EQ(ActorX[s], x);
    EXPECT_EQ(ActorY[s], y);
    EXPECT_NEAR(KindWorkA[s], 301.8f, 1e-3f);
    hensu::FieldState = 0;
    Frame();
    EXPECT_EQ(FlightVelX[s], static_cast<float>(phase + 3.14159 / 82));
}

// A hit stun that ends puts the anchor where the horse stands and the phase
// back to 0: the horse's next think frame takes the first step again.
TEST_F(FireHorse, RestartsAfterAHitStun) {
    for (int f = 0; f < 30; ++f) Frame();
    ASSERT_GT(FlightVelX[s], 1.0f);
    ActorTable[s].State = StateHurt;
    HitStunTimer[s] = 1;
    rnd.Script({RollFor(50)}, 0.99f);
    tekiACT::DispatchEnemy(s);
    EXPECT_EQ(ActorTable[s].State, StateIdle);
    EXPECT_EQ(FlightVelX[s], static_cast<float>(3.14159 / 82)) << "stood up and swayed its first step";
    EXPECT_NEAR(KindWorkA[s], ActorX[s] + 0.2f, 1e-3f);
}

}  // namespace
