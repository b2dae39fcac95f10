// The wisp, the dullahan, the gatekeeper, Sekhmet, the cactus, the kobold
// and what they launch, with scripted rolls: each rule's roll values, window
// edges (strict or inclusive), levels at and beside their bounds and
// Sekhmet's extra draw; the walks' ends; the gatekeeper's phases, defence
// and hover over frames; the weapon's and the ball's flight and frees, and
// thunder freed after its script.
#include <cmath>
#include <string>
#include <vector>

#include "enemies/KindFixture.h"
#include "gamedata/hensu.h"
#include "support/EffectLog.h"

namespace {

using namespace kindtest;
using enemytest::Hy;

using Wisps = KindTest;

TEST_F(Wisps, FireByRollWindowLevelAndDraw) {
    const float h0 = DrawOf(0, 2), h1 = DrawOf(1, 2);
    const RuleRow rows[] = {
        // the wisp's only move, as a technique
        {"zwil", "", 0, 0, 0, 1, {}, "ido1", StateTechnique},
        {"zwil", "", 1, 0, 0, 1, {}, "", StateIdle},
        // the dullahan
        {"zdyu", "", 0, 151, 0, 1, {}, "ido1", StateMoving},
        {"zdyu", "", 0, 0, -71, 1, {}, "ido1", StateMoving},
        {"zdyu", "", 0, 150, 70, 1, {}, "", StateIdle},
        {"zdyu", "", 10, 159, 69, 1, {}, "waz1", StateTechnique},
        {"zdyu", "", 10, 160, 0, 1, {}, "", StateIdle},
        {"zdyu", "", 11, -199, -49, 1, {}, "waz2", StateTechnique},
        {"zdyu", "", 11, 0, 50, 1, {}, "", StateIdle},
        // the gatekeeper exposes itself on 1 only, and never attacks guarded
        {"zbea", "", 1, 900, 900, 1, {}, "com1", StateMoving},
        {"zbea", "", 10, 0, 0, 1, {}, "", StateIdle},
        {"zbea", "", 0, 0, 0, 1, {}, "", StateIdle},
        // Sekhmet: its walk one time in two (drawn only on 0), its techniques
        // of long reach
        {"zsek", "", 0, 0, 0, 1, {h0}, "ido1", StateMoving},
        {"zsek", "", 0, 0, 0, 1, {h1}, "", StateIdle},
        {"zsek", "", 1, 0, 0, 1, {}, "", StateIdle},
        {"zsek", "", 10, 349, 69, 1, {}, "waz1", StateTechnique},
        {"zsek", "", 10, 350, 0, 1, {}, "", StateIdle},
        {"zsek", "", 10, 0, 70, 1, {}, "", StateIdle},
        {"zsek", "", 11, -279, -119, 1, {}, "waz2", StateTechnique},
        {"zsek", "", 11, 280, 0, 1, {}, "", StateIdle},
        // the cactus walks from level 8, when far; its techniques at any distance
        {"zsab", "", 0, 151, 0, 8, {}, "ido1", StateMoving},
        {"zsab", "", 0, 0, 71, 9, {}, "ido1", StateMoving},
        {"zsab", "", 0, 151, 0, 7, {}, "", StateIdle},
        {"zsab", "", 0, 150, 70, 8, {}, "", StateIdle},
        {"zsab", "", 10, 900, 900, 1, {}, "waz1", StateTechnique},
        {"zsab", "", 11, 0, 0, 1, {}, "waz2", StateTechnique},
        {"zsab", "", 12, 0, 0, 1, {}, "", StateIdle},
        // the kobold: "or" windows beyond, inclusive ones within, levels
        {"zkob", "", 5, 201, 0, 1, {}, "ido1", StateMoving},
        {"zkob", "", 5, 200, 100, 1, {}, "", StateIdle},
        {"zkob", "", 6, 0, 61, 1, {}, "ido2", StateMoving},
        {"zkob", "", 6, 150, 60, 1, {}, "", StateIdle},
        {"zkob", "", 10, 150, 60, 1, {}, "waz1", StateTechnique},
        {"zkob", "", 10, -150, -61, 1, {}, "", StateIdle},
        {"zkob", "", 11, 220, 120, 16, {}, "waz2", StateTechnique},
        {"zkob", "", 11, 220, 120, 15, {}, "", StateIdle},
        {"zkob", "", 11, 221, 0, 16, {}, "", StateIdle},
        {"zkob", "", 12, 350, 60, 26, {}, "waz3", StateTechnique},
        {"zkob", "", 12, 350, 60, 25, {}, "", StateIdle},
        {"zkob", "", 12, 0, 61, 26, {}, "", StateIdle},
        {"zkob", "", 0, 0, 0, 30, {}, "", StateIdle},
    };
    for (const RuleRow& r : rows) ExpectRule(r);
}

// The dullahan's and the cactus's walks end when their move step is over,
// on 0 in 100, or as soon as the controlled character is within 150 x 70;
// only while the field is still. The kobold's on 1 in 200, within 140 x 55,
// or when its move step is over, also in a frozen field.
TEST_F(Wisps, TheWalksEnd) {
    const WalkRow close[] = {
        {1, 0, 500, 500, 0, "stance", StateIdle},  {1, 1, 500, 500, 0, "", StateMoving},
        {0, 50, 500, 500, 0, "stance", StateIdle}, {-1, 50, 500, 500, 0, "stance", StateIdle},
        {1, 50, 149, 69, 0, "stance", StateIdle},  {1, 50, -149, -69, 0, "stance", StateIdle},
        {1, 50, 150, 69, 0, "", StateMoving},      {1, 50, 149, 70, 0, "", StateMoving},
        {0, 0, 0, 0, 1, "", StateMoving},
    };
    for (const char* key : {"zdyu", "zsab"})
        for (const WalkRow& r : close) {
            ExpectWalk(key, "", 100, r, false);
            EXPECT_EQ(ActorTable[s].Facing, r.fieldState == 0 && r.dx < 0 ? 1 : 0) << key << " turns as it walks";
        }
    const WalkRow kobold[] = {
        {1, 0, 500, 500, 0, "", StateMoving},     {1, 1, 500, 500, 0, "stance", StateIdle},
        {0, 5, 500, 500, 0, "stance", StateIdle}, {-1, 5, 500, 500, 0, "", StateMoving},
        {1, 5, 139, 54, 0, "stance", StateIdle},  {1, 5, 140, 54, 0, "", StateMoving},
        {1, 5, 139, 55, 0, "", StateMoving},      {1, 1, 500, 500, 1, "stance", StateIdle},
    };
    for (const WalkRow& r : kobold) ExpectWalk("zkob", "", 200, r, true);
}

// The gatekeeper exposed: magic defence 50 every frame, guarded again on 1
// with one chance in ten, attacking on 10; its slot's value drifts 0.2 toward
// the controlled character's side, guarded or exposed.
TEST_F(Wisps, TheGatekeepersPhases) {
    const struct {
        int16_t state;
        int m;
        std::vector<float> draws;
        float dx;
        int16_t fieldState;
        const char* shows;
        int16_t ends;
        int16_t defence;
        float drift;
    } rows[] = {
        {StateMoving, 1, {DrawOf(0, 10)}, 100, 0, "com2", StateIdle, 50, 0.2f},
        {StateMoving, 1, {DrawOf(1, 10)}, -100, 0, "", StateMoving, 50, -0.2f},
        {StateMoving, 10, {}, 0, 0, "waz1", StateTechnique, 50, -0.2f},
        {StateMoving, 5, {}, 100, 0, "", StateMoving, 50, 0.2f},
        {StateMoving, 1, {}, 100, 1, "", StateMoving, 7, 0},
        {StateIdle, 5, {}, 100, 0, "", StateIdle, 200, 0.2f},
        {StateIdle, 5, {}, 0, 0, "", StateIdle, 200, -0.2f},
        {StateIdle, 5, {}, 100, 1, "", StateIdle, 7, 0},
        // an evade exposes it at once
        {StateEvaded, 5, {}, 100, 0, "", StateMoving, 50, 0.2f},
        {StateEvaded, 10, {}, 100, 0, "waz1", StateTechnique, 50, 0.2f},
        {StateEvaded, 5, {}, 100, 1, "", StateMoving, 7, 0},
        // running a technique it keeps its last defence
        {StateTechnique, 5, {}, 100, 0, "", StateTechnique, 7, 0},
    };
    for (const auto& r : rows) {
        Kind("zbea", "", r.dx, 0);
        ActorTable[s].State = r.state;
        ActorTable[s].MagicDefence = 7;
        KindWorkA[s] = 1;
        FlightVelX[s] = 1;
        hensu::FieldState = r.fieldState;
        std::vector<float> rnds = {r.state == StateTechnique ? 0.5f : RollFor(r.m)};
        rnds.insert(rnds.end(), r.draws.begin(), r.draws.end());
        const std::string at = "state " + std::to_string(r.state) + " m " + std::to_string(r.m) + " dx " +
                               std::to_string(r.dx) + " field " + std::to_string(r.fieldState);
        EXPECT_EQ(Main(rnds), r.shows) << at;
        EXPECT_EQ(ActorTable[s].State, r.ends) << at;
        EXPECT_EQ(ActorTable[s].MagicDefence, r.defence) << at;
        EXPECT_FLOAT_EQ(KindWorkA[s], 1 + r.drift) << at;
        EXPECT_EQ(rnd.Drawn(), r.fieldState == 0 && r.state != StateTechnique ? rnds.size() : 0u) << at;
        hensu::FieldState = 0;
    }
}

// The hover from a phase of 0: back at 0 on its 364th advance in single
// precision; a sway of CInt(sin 2p) px across and cos 2p added to its height;
// nothing in a frozen field.
TEST_F(Wisps, TheGatekeeperHoversThroughItsCycle) {
    Kind("zbea", "", 400, 0);
    FlightVelX[s] = 0;
    ActorHeight[s] = -200;  // hovering
    const float step = static_cast<float>(3.14159 / 182);
    float height = -200;
    int across = 0;
    for (int f = 1; f <= 365; ++f) {
        const float x = ActorX[s];
        Main({RollFor(50)});
        if (f == 1) {
            EXPECT_EQ(FlightVelX[s], step);
        }
        if (f == 363) {
            EXPECT_GT(FlightVelX[s], 6.26f) << "not yet wrapped";
        }
        if (f == 364) {
            EXPECT_EQ(FlightVelX[s], 0) << "wrapped";
        }
        if (f == 365) {
            EXPECT_EQ(FlightVelX[s], step) << "a second turn";
        }
        height = static_cast<float>(height + std::cos(2.0 * FlightVelX[s]));
        EXPECT_FLOAT_EQ(ActorHeight[s], height) << f;
        across += static_cast<int>(ActorX[s] - x);
        EXPECT_LE(std::fabs(ActorX[s] - x), 1) << f;
    }
    EXPECT_LE(std::abs(across), 2) << "it sways about its place";
    // frozen: no advance, no sway, no bob
    hensu::FieldState = 1;
    const float phase = FlightVelX[s], h = ActorHeight[s], x = ActorX[s];
    Main();
    EXPECT_EQ(FlightVelX[s], phase);
    EXPECT_EQ(ActorHeight[s], h);
    EXPECT_EQ(ActorX[s], x);
    hensu::FieldState = 0;
}

// Sekhmet is held 30 px below height 0 at most, while State is 1 or more,
// before it turns; in a technique it keeps its facing.
TEST_F(Wisps, SekhmetsDepthLimitAndFacing) {
    const struct {
        int16_t state;
        float height;
        float after;
    } rows[] = {{StateIdle, 45, 30}, {StateIdle, 30, 30}, {StateIdle, -100, -100}, {StateTechnique, 45, 30},
                {StateDying, 45, 45}};
    for (const auto& r : rows) {
        Kind("zsek", "", 0, 0);
        ActorTable[s].State = r.state;
        ActorHeight[s] = r.height;
        Main({RollFor(50)});
        EXPECT_EQ(ActorHeight[s], r.after) << r.state << " at " << r.height;
        EXPECT_EQ(ActorTable[s].Facing, r.state == StateTechnique ? 0 : 1) << r.state << ": a tie looks toward -x";
    }
}

// The weapon flies straight on, 3 % faster a frame, and frees its slot past
// x 0 or 1024 or y 30 or 500 (not on them), its trail spawned in every frame
// it flies, also the one it is freed in.
class Launched : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        testsupport::WriteSpriteEffect(folder, "EFFseku1");
    }
    void Launch(const char* key, float x, float y, float vx, float vy, float vz = 0, int16_t level = 1) {
        Kind(key, "", 500, 0, level);
        ActorTable[s].State = StateTechnique;
        ActorX[s] = x;
        ActorY[s] = y;
        FlightVelX[s] = vx;
        FlightVelY[s] = vy;
        FlightVelZ[s] = vz;
        for (int n = 1; n < kEffectInstances; ++n) EffectInstanceTable[s][n] = EffectInstance{};
    }
};

TEST_F(Launched, TheWeaponFreedPastEachBoundKeptOnOne) {
    const struct {
        float x, y, vx, vy;
        bool freed;
    } rows[] = {
        {1020, 300, 4, 0, false}, {1020, 300, 5, 0, true}, {4, 300, -4, 0, false}, {4, 300, -5, 0, true},
        {300, 35, 0, -5, false},  {300, 35, 0, -6, true},  {300, 495, 0, 5, false}, {300, 495, 0, 6, true},
    };
    for (const auto& r : rows) {
        Launch("zseb", r.x, r.y, r.vx, r.vy);
        Main();
        const std::string at = std::to_string(r.x) + ", " + std::to_string(r.y) + " by " + std::to_string(r.vx) +
                               ", " + std::to_string(r.vy);
        EXPECT_EQ(ActorX[s], r.x + r.vx) << at;
        EXPECT_EQ(ActorY[s], r.y + r.vy) << at;
        EXPECT_FLOAT_EQ(FlightVelX[s], r.vx * 1.03f) << at;
        EXPECT_FLOAT_EQ(FlightVelY[s], r.vy * 1.03f) << at;
        EXPECT_EQ(ActorTable[s].State, r.freed ? StateFree : StateTechnique) << at;
        const std::vector<std::string> trail = {"EFFseku1 " + std::to_string(static_cast<int>(r.x + r.vx)) + "," +
                                                std::to_string(static_cast<int>(r.y + r.vy - 120))};
        EXPECT_EQ(testsupport::SpawnedEffects(s), trail) << at;
        EXPECT_EQ(ActorTable[s].StepTimer, 1) << at << ": one step of its script";
    }
    // a script that ended: in its technique again in the same frame
    Launch("zseb", 300, 300, 1, 0);
    ActorTable[s].State = StateIdle;
    Main();
    EXPECT_EQ(ActorTable[s].State, StateTechnique);
    EXPECT_EQ(ActorTable[s].StepTimer, 1);
    // frozen: it neither flies nor trails, and still takes its technique
    Launch("zseb", 300, 300, 5, 0);
    ActorTable[s].State = StateIdle;
    hensu::FieldState = 1;
    Main();
    EXPECT_EQ(ActorX[s], 300);
    EXPECT_TRUE(testsupport::SpawnedEffects(s).empty());
    EXPECT_EQ(ActorTable[s].State, StateTechnique);
    hensu::FieldState = 0;
}

// The ball falls by 0.5 a frame; below height 0 it bounces from level 10 (its
// height kept) and is gone below it; past the room it is gone too. A ball
// whose script ended starts its "sta1" again.
TEST_F(Launched, TheBallBouncesOrIsFreedByLevel) {
    const struct {
        float x, height, vx, vz;
        int16_t level;
        float heightAfter, vzAfter;
        int16_t state;
    } rows[] = {
        {300, -10, 2, 3, 10, -7, 3.5f, StateTechnique},  {300, -2, 2, 3, 10, 1, -3, StateTechnique},
        {300, -2, 2, 3, 9, 1, 3.5f, StateFree},         {300, -3, 2, 3, 9, 0, 3.5f, StateTechnique},
        {300, 0, 2, 0.5f, 30, 0.5f, -3, StateTechnique}, {1023, -50, 2, 0, 30, -50, 0.5f, StateFree},
        {1, -50, -2, 0, 30, -50, 0.5f, StateFree},
    };
    for (const auto& r : rows) {
        Launch("zsac", r.x, 300, r.vx, 0, r.vz, r.level);
        ActorHeight[s] = r.height;
        Main();
        const std::string at = "at " + std::to_string(r.height) + " by " + std::to_string(r.vz) + " level " +
                               std::to_string(r.level);
        EXPECT_EQ(ActorX[s], r.x + r.vx) << at;
        EXPECT_EQ(ActorHeight[s], r.heightAfter) << at;
        EXPECT_EQ(FlightVelZ[s], r.vzAfter) << at;
        EXPECT_EQ(ActorTable[s].State, r.state) << at;
        EXPECT_EQ(ActorTable[s].StepTimer, 1) << at;
    }
    for (const int16_t field : {0, 1}) {
        Launch("zsac", 300, 300, 0, 0, 0, 30);
        ActorTable[s].State = StateIdle;
        hensu::FieldState = field;
        EXPECT_EQ(Main(), "sta1") << field;
        EXPECT_EQ(ActorTable[s].State, StateTechnique) << field;
        hensu::FieldState = 0;
    }
}

// Thunder plays its script to its end, then frees its slot the next frame,
// still stepped once in it; a frozen field frees it too.
TEST_F(Launched, ThunderIsFreedAfterItsScript) {
    Launch("zwrt", 300, 300, 0, 0);
    Script("zwrtbolt", Hy(77, 3) + "END\n");
    FILELOAD::LoadSkillScript(s, "zwrtbolt");
    int frames = 0;
    while (ActorTable[s].State == StateTechnique && frames < 10) {
        Main();
        ++frames;
    }
    EXPECT_GE(frames, 3) << "its script played";
    EXPECT_EQ(ActorTable[s].State, StateIdle) << "its script ended";
    const int16_t timer = ActorTable[s].StepTimer;
    Main();
    EXPECT_EQ(ActorTable[s].State, StateFree);
    EXPECT_NE(ActorTable[s].StepTimer, timer) << "one step in the frame it is freed";
    for (const int16_t field : {0, 1}) {
        Launch("zwrt", 300, 300, 0, 0);
        ActorTable[s].State = StateIdle;
        hensu::FieldState = field;
        Main();
        EXPECT_EQ(ActorTable[s].State, StateFree) << field;
        EXPECT_EQ(ActorTable[s].StepTimer, field == 0 ? 1 : 0) << field << ": a frozen field only draws it";
        hensu::FieldState = 0;
    }
}

}  // namespace
