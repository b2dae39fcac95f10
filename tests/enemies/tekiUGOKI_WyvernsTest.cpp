// The wyverns, the statue, the sea bishop and the skull spider, with
// scripted rolls: the wyverns' rules by variant, height and the sum of the
// distances, their jump offset taken in whenever roll and variant match;
// their flight (its bound and step in one frame, its dead stops, a speed
// past 16 bits against a wall) and their floor over frames; the sea
// bishop's windows; the skull spider's evasion through think, technique and
// walk end.
#include <cmath>
#include <string>
#include <vector>

#include "enemies/KindFixture.h"
#include "gamedata/hensu.h"

namespace {

using namespace kindtest;
using enemytest::Hy;

// The random number that gives the wyverns' think roll r (ThinkRange 100,
// factor 1.5).
float WyvernRoll(int r) { return (static_cast<float>(r) + 0.5f) / 150.0f; }

class Wyverns : public KindTest {
protected:
    // A wyvern of the variant, `up` px above its ground 0, its jump offset -7.
    void Wyvern(const std::string& key2, float dx, float dy, float up = 200) {
        Kind("zwyv", key2, dx, dy);
        ActorHeight[s] = -up;
        ActorJumpOffset[s] = -7;
    }
};

TEST_F(Wyverns, FireByRollVariantHeightAndSum) {
    const float yes = DrawOf(0, 3), no = DrawOf(2, 3);
    const struct {
        const char* key2;
        int roll;
        std::vector<float> draws;
        float up;
        float dx, dy;
        const char* loads;
        int16_t state;
        int jumpsTakenIn;
    } rows[] = {
        // the height scripts, one draw in three for both
        {"zwyv", 3, {yes}, 110, 900, 0, "idoH", StateTechnique, 1},
        {"zwyv", 3, {yes}, 90, 900, 0, "idoH", StateTechnique, 1},
        {"zwyv", 3, {yes}, 130, 900, 0, "idoL", StateTechnique, 1},
        {"zwyv", 3, {yes}, 120, 900, 0, "idoL", StateTechnique, 1},
        {"zwyv", 3, {yes}, 100, 900, 0, "idoH", StateTechnique, 1},
        {"zwyv", 3, {no}, 130, 900, 0, "", StateIdle, 1},
        {"zwyb", 3, {yes}, 130, 150, 50, "idoL", StateTechnique, 0},
        // the wyvern's "waz3" after its height script, within the sum
        {"zwyv", 3, {yes}, 130, 150, 50, "waz3", StateTechnique, 1},
        {"zwyv", 3, {no}, 130, 51, 0, "waz3", StateTechnique, 1},
        {"zwyv", 3, {no}, 130, 50, 0, "", StateIdle, 1},
        {"zwyv", 3, {no}, 130, 0, 350, "", StateIdle, 1},
        // the walk from a dead stop
        {"zwyv", 4, {}, 200, 0, 0, "ido1", StateMoving, 1},
        {"zwyb", 4, {}, 200, 900, 900, "ido1", StateMoving, 1},
        // the salamander's "waz1"
        {"zwyb", 1, {}, 200, 100, 50, "waz1", StateTechnique, 1},
        {"zwyb", 0, {}, 200, -159, -79, "waz1", StateTechnique, 1},
        {"zwyb", 1, {}, 200, 100, 80, "", StateIdle, 1},
        {"zwyb", 1, {}, 200, 160, 0, "", StateIdle, 1},
        {"zwyv", 1, {}, 200, 100, 50, "", StateIdle, 0},
        {"zwyc", 1, {}, 200, 100, 50, "", StateIdle, 0},
        // "waz2" for both, strictly within the sum
        {"zwyv", 2, {}, 200, 131, 0, "waz2", StateTechnique, 1},
        {"zwyb", 2, {}, 200, -100, 249, "waz2", StateTechnique, 1},
        {"zwyv", 2, {}, 200, 130, 0, "", StateIdle, 1},
        {"zwyv", 2, {}, 200, 300, 50, "", StateIdle, 1},
        {"zwyc", 2, {}, 200, 200, 0, "waz2", StateTechnique, 1},
        // a variant of neither key has no "waz3"
        {"zwyc", 3, {yes}, 130, 150, 50, "idoL", StateTechnique, 0},
        {"zwyv", 5, {}, 200, 0, 0, "", StateIdle, 0},
    };
    for (const auto& r : rows) {
        Wyvern(r.key2, r.dx, r.dy, r.up);
        std::vector<float> rnds = {WyvernRoll(r.roll)};
        rnds.insert(rnds.end(), r.draws.begin(), r.draws.end());
        const std::string at = std::string(r.key2) + " r " + std::to_string(r.roll) + " up " + std::to_string(r.up) +
                               " at " + std::to_string(r.dx) + ", " + std::to_string(r.dy);
        EXPECT_EQ(Main(rnds), r.loads) << at;
        EXPECT_EQ(ActorTable[s].State, r.state) << at;
        EXPECT_EQ(rnd.Drawn(), rnds.size()) << at;
        EXPECT_EQ(ActorHeight[s], -r.up - 7.0f * static_cast<float>(r.jumpsTakenIn)) << at;
    }
}

// The flight in one frame: the whole step of its speeds, then FlightVelX held
// at 50 from above only, then both home in by 0.1; in the think and in the
// move handler alike.
TEST_F(Wyverns, FlyOneBoundedStepAndHomeIn) {
    const struct {
        int16_t state;
        float vx, vy;
        float side;  // the leader's side on both axes
        float stepX, stepY;
        float vxAfter, vyAfter;
    } rows[] = {
        {StateIdle, 50.05f, 0, -1, 50, 0, 49.9f, -0.1f},
        {StateIdle, 50.05f, 0, 1, 50, 0, 50.1f, 0.1f},
        {StateMoving, 50.05f, 70, 1, 50, 70, 50.1f, 70.1f},
        {StateIdle, -80, -90, 1, -80, -90, -79.9f, -89.9f},
        {StateMoving, -80, 2.5f, -1, -80, 2, -80.1f, 2.4f},
        {StateIdle, 0.5f, 1.5f, 1, 0, 2, 0.6f, 1.6f},
    };
    for (const auto& r : rows) {
        Kind("zwyv", "zwyv", 600 * r.side, 100 * r.side);
        ActorTable[s].State = r.state;
        FlightVelX[s] = r.vx;
        FlightVelY[s] = r.vy;
        Main({r.state == StateIdle ? WyvernRoll(50) : DrawOf(100, 150)});
        const std::string at = "state " + std::to_string(r.state) + " speeds " + std::to_string(r.vx) + ", " +
                               std::to_string(r.vy) + " side " + std::to_string(r.side);
        EXPECT_EQ(ActorX[s] - 300, r.stepX) << at;
        EXPECT_EQ(ActorY[s] - 300, r.stepY) << at;
        EXPECT_FLOAT_EQ(FlightVelX[s], r.vxAfter) << at;
        EXPECT_FLOAT_EQ(FlightVelY[s], r.vyAfter) << at;
    }
}

// Its walk starts and ends at a dead stop; it ends on 0 or 1 in 150, and on 3
// within 150 x 70 it strikes; it turns as it walks, also in a frozen field,
// where it neither rolls nor flies.
TEST_F(Wyverns, TheWalkStopsDeadAndEndsByItsRoll) {
    const struct {
        int m;
        float dx, dy;
        int16_t fieldState;
        const char* shows;
        int16_t state;
        bool stopped;
    } rows[] = {
        {0, 500, 200, 0, "stance", StateIdle, true},  {1, 500, 200, 0, "stance", StateIdle, true},
        {2, 500, 200, 0, "", StateMoving, false},     {3, 149, 69, 0, "waz2", StateTechnique, false},
        {3, -149, -69, 0, "waz2", StateTechnique, false}, {3, 150, 0, 0, "", StateMoving, false},
        {3, 0, 70, 0, "", StateMoving, false},        {0, -500, 0, 1, "", StateMoving, false},
    };
    for (const auto& r : rows) {
        Kind("zwyv", "zwyv", r.dx, r.dy);
        ActorTable[s].State = StateMoving;
        ActorTable[s].Facing = r.dx < 0 ? 0 : 1;
        FlightVelX[s] = 0.2f;
        FlightVelY[s] = 0.2f;
        hensu::FieldState = r.fieldState;
        const std::string at = "m " + std::to_string(r.m) + " at " + std::to_string(r.dx) + ", " +
                               std::to_string(r.dy) + " field " + std::to_string(r.fieldState);
        EXPECT_EQ(Main({DrawOf(r.m, 150)}), r.shows) << at;
        EXPECT_EQ(ActorTable[s].State, r.state) << at;
        EXPECT_EQ(ActorTable[s].Facing, r.dx < 0 ? 1 : 0) << at;
        EXPECT_EQ(rnd.Drawn(), r.fieldState == 0 ? 1u : 0u) << at;
        if (r.stopped) {
            EXPECT_EQ(FlightVelX[s], 0) << at;
            EXPECT_EQ(FlightVelY[s], 0) << at;
        } else if (r.fieldState == 0) {
            EXPECT_NE(FlightVelX[s], 0.2f) << at << ": it flew";
        } else {
            EXPECT_EQ(FlightVelX[s], 0.2f) << at;
        }
        hensu::FieldState = 0;
    }
    // a walk started by the think: its speeds 0 before the walk's script
    Kind("zwyv", "zwyv", 500, 200);
    FlightVelX[s] = 12;
    FlightVelY[s] = -9;
    EXPECT_EQ(Main({WyvernRoll(4)}), "ido1");
    EXPECT_EQ(ActorX[s], 300) << "no step from a dead stop";
    EXPECT_FLOAT_EQ(FlightVelX[s], 0.1f);
    EXPECT_FLOAT_EQ(FlightVelY[s], 0.1f);
}

// A wyvern held against a wall keeps accelerating; once its speed is past 16
// bits it still moves by the largest whole step there is and plays its
// script, every frame.
TEST_F(Wyverns, ASpeedPast16BitsStillMovesAndDraws) {
    for (const float v : {-40000.0f, 1.0e9f}) {
        Kind("zwyv", "zwyv", -500, 0);
        FlightVelX[s] = 10;
        FlightVelY[s] = v;
        for (int f = 0; f < 3; ++f) {
            Main({WyvernRoll(50)});
            EXPECT_EQ(ActorTable[s].StepTimer, f + 1) << v << ": its script plays";
        }
        EXPECT_LE(FlightVelY[s], v) << "still unbounded";
    }
}

// The floor: 30 px above height 0 whenever State is 1 or more after the
// routing (also when the routing changed it, and in a frozen field); a dying
// or freed wyvern is left where it is.
TEST_F(Wyverns, StayAtLeast30PxUpWhileTheyLive) {
    Script("zwyvdie", Hy(71, 1) + "END\n");
    const struct {
        int16_t state;
        float roll;
        int16_t fieldState;
        float height;
        float after;
    } rows[] = {
        {StateIdle, WyvernRoll(50), 0, -10, -30},
        {StateIdle, WyvernRoll(50), 0, -31, -31},
        {StateIdle, WyvernRoll(50), 0, 40, -30},
        {StateIdle, WyvernRoll(4), 0, -10, -30},
        {StateTechnique, 0.5f, 0, -10, -30},
        {StateMoving, DrawOf(100, 150), 1, -10, -30},
        {StateDying, 0.5f, 0, -10, -10},
    };
    for (const auto& r : rows) {
        Kind("zwyv", "zwyv", 500, 200);
        ActorTable[s].State = r.state;
        ActorHeight[s] = r.height;
        ActorJumpOffset[s] = -5;
        hensu::FieldState = r.fieldState;
        Main({r.roll});
        const std::string at = "state " + std::to_string(r.state) + " at " + std::to_string(r.height);
        EXPECT_EQ(ActorHeight[s], r.after) << at;
        hensu::FieldState = 0;
    }
    // freed in this frame: its death script ended
    Kind("zwyv", "zwyv", 500, 200);
    ActorTable[s].State = StateDying;
    FILELOAD::LoadSkillScript(s, "zwyvdie");
    ActorHeight[s] = -10;
    for (int f = 0; f < 3 && ActorTable[s].State != StateFree; ++f) Main();
    EXPECT_EQ(ActorTable[s].State, StateFree);
    EXPECT_EQ(ActorHeight[s], -10);
}

using Spiders = KindTest;

TEST_F(Spiders, TheSeaBishopAndTheSkullSpiderFireByRollAndWindow) {
    const float t0 = DrawOf(0, 3), t1 = DrawOf(1, 3);
    const RuleRow rows[] = {
        // either bound is enough for "waz1"; the walk runs as a technique
        {"zbis", "", 3, 500, 50, 1, {}, "waz1", StateTechnique},
        {"zbis", "", 3, 179, 900, 1, {}, "waz1", StateTechnique},
        {"zbis", "", 3, 180, 100, 1, {}, "", StateIdle},
        {"zbis", "", 4, 189, 69, 1, {}, "waz2", StateTechnique},
        {"zbis", "", 4, 190, 0, 1, {}, "", StateIdle},
        {"zbis", "", 4, 0, 70, 1, {}, "", StateIdle},
        {"zbis", "", 5, -149, -49, 1, {}, "waz3", StateTechnique},
        {"zbis", "", 5, 149, 50, 1, {}, "", StateIdle},
        {"zbis", "", 0, 900, 900, 1, {}, "ido1", StateTechnique},
        {"zbis", "", 1, 0, 0, 1, {}, "ido1", StateTechnique},
        {"zbis", "", 2, 0, 0, 1, {}, "", StateIdle},
        // the skull spider: its walk, its techniques, the draw of "waz2"
        // made on roll 11 also when the window fails
        {"zsks", "", 0, 900, 900, 1, {}, "ido1", StateMoving},
        {"zsks", "", 2, 0, 0, 1, {}, "ido1", StateMoving},
        {"zsks", "", 3, 900, 900, 1, {}, "ido2", StateTechnique},
        {"zsks", "", 10, 209, 69, 1, {}, "waz1", StateTechnique},
        {"zsks", "", 10, 210, 0, 1, {}, "", StateIdle},
        {"zsks", "", 10, 0, 70, 1, {}, "", StateIdle},
        {"zsks", "", 11, -209, -69, 1, {t0}, "waz2", StateTechnique},
        {"zsks", "", 11, 0, 0, 1, {t1}, "", StateIdle},
        {"zsks", "", 11, 210, 0, 1, {t0}, "", StateIdle},
        {"zsks", "", 4, 0, 0, 1, {}, "", StateIdle},
    };
    for (const RuleRow& r : rows) ExpectRule(r);
}

// The skull spider evades 93 while idle, 0 from the start of a technique or
// "ido2" until the next idle frame, 80 after a walk its move handler ended
// (which the idle frames keep); its walk start keeps what it had.
TEST_F(Spiders, TheSkullSpidersEvasionFollowsWhatItDoes) {
    Kind("zsks", "", 100, 10);
    Script("zskswaz1", Hy(111, 2) + "END\n");
    ActorTable[s].Evade = 0;
    Main({RollFor(50)});
    EXPECT_EQ(ActorTable[s].Evade, 93) << "its first idle frame";
    EXPECT_EQ(Main({RollFor(10)}), "waz1");
    EXPECT_EQ(ActorTable[s].Evade, 0);
    for (int f = 0; f < 5 && ActorTable[s].State == StateTechnique; ++f) {
        Main();
        EXPECT_EQ(ActorTable[s].Evade, 0) << "through its technique";
    }
    EXPECT_EQ(ActorTable[s].State, StateIdle);
    Main({RollFor(50)});
    EXPECT_EQ(ActorTable[s].Evade, 93) << "idle again";
    EXPECT_EQ(Main({RollFor(0)}), "ido1");
    EXPECT_EQ(ActorTable[s].Evade, 93) << "a walk's start keeps it";
    ScriptMoveMode[s] = 0;
    EXPECT_EQ(Main({DrawOf(30, 64)}), "stance") << "its move step over";
    EXPECT_EQ(ActorTable[s].State, StateIdle);
    EXPECT_EQ(ActorTable[s].Evade, 80);
    Main({RollFor(50)});
    EXPECT_EQ(ActorTable[s].Evade, 80) << "kept while idle";
    EXPECT_EQ(Main({RollFor(3)}), "ido2");
    EXPECT_EQ(ActorTable[s].Evade, 0);
}

// The skull spider's walk ends when its move step is over (or below 0), or on
// 0 or 1 in 64, also in a frozen field.
TEST_F(Spiders, TheSkullSpidersWalkEnds) {
    const WalkRow rows[] = {
        {1, 0, 500, 500, 0, "stance", StateIdle}, {1, 1, 500, 500, 0, "stance", StateIdle},
        {1, 2, 500, 500, 0, "", StateMoving},     {2, 63, 0, 0, 0, "", StateMoving},
        {0, 50, 500, 500, 0, "stance", StateIdle}, {-1, 50, 500, 500, 0, "stance", StateIdle},
        {1, 1, 500, 500, 1, "stance", StateIdle}, {1, 5, 500, 500, 1, "", StateMoving},
    };
    for (const WalkRow& r : rows) {
        ExpectWalk("zsks", "", 64, r, true);
        EXPECT_EQ(ActorTable[s].Evade, r.state == StateIdle ? 80 : 0);
    }
}

// The statue never turns, thinks or slides: only its script plays.
TEST_F(Spiders, TheStatueOnlyPlays) {
    for (const int16_t state : {StateIdle, StateMoving, StateTechnique, StateEvaded}) {
        Kind("zbib", "zbis", -200, 0);
        ActorTable[s].State = state;
        KnockbackSpeed[s] = 6;
        EXPECT_EQ(Main({RollFor(3), RollFor(3)}), "") << state;
        EXPECT_EQ(rnd.Drawn(), 0u) << state;
        EXPECT_EQ(ActorTable[s].Facing, 0) << state;
        EXPECT_EQ(ActorX[s], 300) << state;
        EXPECT_EQ(KnockbackSpeed[s], 6) << state;
        EXPECT_EQ(ActorTable[s].StepTimer, 1) << state;
        EXPECT_EQ(ActorTable[s].State, state);
    }
}

}  // namespace
