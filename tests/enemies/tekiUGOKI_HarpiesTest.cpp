// The harpies, the goblin, the wraiths, the griffon, the eye, the hippogriff
// and the hounds, with scripted rolls: each rule's roll values, window edges
// (strict or inclusive, "and" or "or"), variants and draws (also those of a
// matching roll whose window fails); the harpy's modes, moves and dive over
// frames; the griffon's working value and its think while it moves; the
// wraith without hit points; and the move handlers' ends.
#include <string>
#include <utility>
#include <vector>

#include "enemies/KindFixture.h"
#include "gamedata/hensu.h"

namespace {

using namespace kindtest;

using Harpies = KindTest;

TEST_F(Harpies, FireByRollWindowVariantAndDraw) {
    const float t0of3 = DrawOf(0, 3), t1of3 = DrawOf(1, 3), t2of3 = DrawOf(2, 3);
    const float h0 = DrawOf(0, 2), h1 = DrawOf(1, 2);
    const RuleRow rows[] = {
        // the harpy: techniques within 250 x 140 (inclusive), a draw of the
        // mode before the load; the diver's walk keeps it idle; roll 10 moves
        // it (no script for the other variant, "kam3" for the diver)
        {"zhar", "", 0, 250, 140, 1, {h0}, "waz1", StateTechnique},
        {"zhar", "", 1, -250, -140, 1, {h1}, "waz1", StateTechnique},
        {"zhar", "zharb", 1, 0, 0, 1, {h0}, "waz3", StateTechnique},
        {"zhar", "", 0, 251, 0, 1, {}, "", StateIdle},
        {"zhar", "", 1, 0, 141, 1, {}, "", StateIdle},
        {"zhar", "zharb", 5, 900, 900, 1, {}, "ido1", StateIdle},
        {"zhar", "", 5, 0, 0, 1, {}, "", StateIdle},
        {"zhar", "", 10, 0, 0, 1, {}, "", StateMoving},
        {"zhar", "zharb", 10, 900, 900, 1, {}, "kam3", StateMoving},
        {"zhar", "", 2, 0, 0, 1, {}, "", StateIdle},
        // the goblin: "or" windows beyond, inclusive ones within
        {"zgob", "", 0, 201, 0, 1, {}, "aho1", StateTechnique},
        {"zgob", "", 0, 0, 151, 1, {}, "aho1", StateTechnique},
        {"zgob", "", 0, 200, 150, 1, {}, "", StateIdle},
        {"zgob", "", 5, 151, 0, 1, {}, "ido1", StateMoving},
        {"zgob", "", 6, 0, -61, 1, {}, "ido1", StateMoving},
        {"zgob", "", 6, 150, 60, 1, {}, "", StateIdle},
        {"zgob", "", 10, 150, 60, 1, {}, "waz1", StateTechnique},
        {"zgob", "", 10, 151, 0, 1, {}, "", StateIdle},
        {"zgob", "", 11, -150, -60, 1, {}, "waz2", StateTechnique},
        {"zgob", "", 11, 0, 61, 1, {}, "", StateIdle},
        {"zgob", "", 12, 250, 180, 1, {}, "waz3", StateTechnique},
        {"zgob", "", 12, 250, 181, 1, {}, "", StateIdle},
        {"zgob", "", 1, 900, 900, 1, {}, "", StateIdle},
        // the wraiths: every variant walks, only "zwra" strikes; the draw on
        // roll 5 is made for every variant
        {"zwra", "zwra", 0, 0, 0, 1, {}, "ido1", StateMoving},
        {"zwra", "zwrb", 0, 900, 900, 1, {}, "ido1", StateMoving},
        {"zwra", "zwra", 5, 900, 900, 1, {h0}, "waz1", StateTechnique},
        {"zwra", "zwra", 5, 0, 0, 1, {h1}, "", StateIdle},
        {"zwra", "zwrb", 5, 0, 0, 1, {h0}, "", StateIdle},
        {"zwra", "zwra", 10, 279, 149, 1, {}, "waz3", StateTechnique},
        {"zwra", "zwra", 10, 280, 0, 1, {}, "", StateIdle},
        {"zwra", "zwrb", 10, 0, 0, 1, {}, "", StateIdle},
        {"zwra", "zwra", 11, -279, -149, 1, {}, "waz4", StateTechnique},
        {"zwra", "zwra", 11, 0, 150, 1, {}, "", StateIdle},
        {"zwra", "zwrb", 11, 0, 0, 1, {}, "", StateIdle},
        // the griffon: "com1" while its slot's value is 0; the wider "waz1b"
        // only when "waz1" did not fire; two draws on roll 5 always
        {"zgri", "", 0, 900, 900, 1, {}, "com1", StateMoving},
        {"zgri", "", 1, 0, 0, 1, {}, "com1", StateMoving},
        {"zgri", "", 2, 0, 0, 1, {}, "", StateIdle},
        {"zgri", "", 10, 200, 100, 1, {}, "waz1", StateTechnique},
        {"zgri", "", 10, 249, 179, 1, {}, "waz1", StateTechnique},
        {"zgri", "", 10, 300, 200, 1, {}, "waz1b", StateTechnique},
        {"zgri", "", 10, 250, 0, 1, {}, "waz1b", StateTechnique},
        {"zgri", "", 10, 320, 0, 1, {}, "", StateIdle},
        {"zgri", "", 10, 0, 250, 1, {}, "", StateIdle},
        {"zgri", "", 11, 179, 149, 1, {}, "waz2", StateTechnique},
        {"zgri", "", 11, 180, 0, 1, {}, "", StateIdle},
        {"zgri", "", 5, 900, 900, 1, {t0of3, h1}, "ido1", StateTechnique},
        {"zgri", "", 5, 0, 0, 1, {t0of3, h0}, "ido1", StateTechnique},
        {"zgri", "", 5, 0, 0, 1, {t1of3, h0}, "ido2", StateTechnique},
        {"zgri", "", 5, 0, 0, 1, {t2of3, h0}, "ido2", StateTechnique},
        {"zgri", "", 5, 0, 0, 1, {t1of3, h1}, "", StateIdle},
        // the eye: its walk one time in two
        {"zvge", "", 0, 900, 900, 1, {h0}, "ido1", StateMoving},
        {"zvge", "", 0, 0, 0, 1, {h1}, "", StateIdle},
        {"zvge", "", 10, 319, 249, 1, {}, "waz1", StateTechnique},
        {"zvge", "", 10, 320, 0, 1, {}, "", StateIdle},
        {"zvge", "", 11, 199, 59, 1, {}, "waz2", StateTechnique},
        {"zvge", "", 11, 199, 60, 1, {}, "", StateIdle},
        {"zvge", "", 1, 0, 0, 1, {}, "", StateIdle},
        // the hippogriff: "waz2" near on either axis; "waz3" one time in
        // three, the draw made also when the window then fails
        {"zhip", "", 3, 151, 0, 1, {}, "ido1", StateTechnique},
        {"zhip", "", 3, 0, 61, 1, {}, "ido1", StateTechnique},
        {"zhip", "", 3, 150, 60, 1, {}, "", StateIdle},
        {"zhip", "", 1, 299, 5000, 1, {}, "waz2", StateTechnique},
        {"zhip", "", 1, 5000, 59, 1, {}, "waz2", StateTechnique},
        {"zhip", "", 1, 300, 60, 1, {}, "", StateIdle},
        {"zhip", "", 2, 99, 59, 1, {}, "waz1", StateTechnique},
        {"zhip", "", 2, 100, 0, 1, {}, "", StateIdle},
        {"zhip", "", 5, 249, 199, 1, {t0of3}, "waz3", StateTechnique},
        {"zhip", "", 5, 0, 0, 1, {t1of3}, "", StateIdle},
        {"zhip", "", 5, 250, 0, 1, {t0of3}, "", StateIdle},
        {"zhip", "", 0, 0, 0, 1, {}, "", StateIdle},
        // the hounds: roll 5 always a technique, by variant and nearness
        {"zhel", "", 0, 0, 0, 1, {}, "ido1", StateMoving},
        {"zhel", "", 1, 900, 900, 1, {}, "ido1", StateMoving},
        {"zhel", "", 2, 0, 0, 1, {}, "", StateIdle},
        {"zhel", "", 3, 281, 0, 1, {}, "ido2", StateTechnique},
        {"zhel", "", 4, 0, 101, 1, {}, "ido2", StateTechnique},
        {"zhel", "", 4, 280, 100, 1, {}, "", StateIdle},
        {"zhel", "", 7, 0, 0, 1, {}, "ido3", StateTechnique},
        {"zhel", "zhel", 5, 149, 99, 1, {}, "waz1", StateTechnique},
        {"zhel", "zhel", 5, 150, 0, 1, {}, "waz3", StateTechnique},
        {"zhel", "zhel", 5, 0, 100, 1, {}, "waz3", StateTechnique},
        {"zhel", "zhem", 5, -149, -99, 1, {}, "waz4", StateTechnique},
        {"zhel", "zhem", 5, 900, 0, 1, {}, "waz5", StateTechnique},
        {"zhel", "", 6, 149, 119, 1, {t0of3}, "waz2", StateTechnique},
        {"zhel", "", 6, 0, 0, 1, {t2of3}, "", StateIdle},
        {"zhel", "", 6, 150, 0, 1, {t0of3}, "", StateIdle},
        {"zhel", "", 8, 0, 0, 1, {}, "", StateIdle},
    };
    // the slot's value as a fresh slot has it (the harpy rows write it)
    for (const RuleRow& r : rows) ExpectRule(r, [] { KindWorkA[s] = 0; });
}

// A wraith without hit points never leaves its idle of its own accord: no
// roll, no draw.
TEST_F(Harpies, AWraithWithoutHitPointsStaysIdle) {
    for (const int roll : {0, 5, 10}) {
        Kind("zwra", "zwra", 0, 0);
        ActorTable[s].MaxHp = 0;
        EXPECT_EQ(Main({RollFor(roll), DrawOf(0, 2)}), "") << roll;
        EXPECT_EQ(ActorTable[s].State, StateIdle) << roll;
        EXPECT_EQ(rnd.Drawn(), 0u) << roll;
    }
}

// The griffon's "com1" wants its slot's value at 0: one left by an earlier
// occupant keeps it from it. It thinks on while it moves.
TEST_F(Harpies, TheGriffonByItsSlotsValueAndWhileItMoves) {
    for (const float work : {0.0f, 3.0f, 5.0f, -1.0f})
        ExpectRule({"zgri", "", 0, 0, 0, 1, {}, work == 0 ? "com1" : "", work == 0 ? StateMoving : StateIdle},
                   [&] { KindWorkA[s] = work; });
    Kind("zgri", "", 10, 10);
    ActorTable[s].State = StateMoving;
    EXPECT_EQ(Main({RollFor(10)}), "waz1");
    EXPECT_EQ(ActorTable[s].State, StateTechnique);
    Kind("zgri", "", 10, 10);
    ActorTable[s].State = StateMoving;
    EXPECT_EQ(Main({RollFor(50)}), "");
    EXPECT_EQ(ActorTable[s].State, StateMoving);
    EXPECT_EQ(rnd.Drawn(), 1u);
}

// The harpy's modes: a technique leaves 3 or 4 by its draw; roll 10 steps
// toward at dx 240 or dy 200, else away; the diver dives from rest.
TEST_F(Harpies, TheHarpySetsItsMode) {
    const struct {
        const char* key2;
        int roll;
        float dx, dy;
        std::vector<float> draws;
        float mode;
    } rows[] = {
        {"zhar", 0, 0, 0, {DrawOf(0, 2)}, 3}, {"zharb", 1, 0, 0, {DrawOf(1, 2)}, 4}, {"zhar", 10, 240, 0, {}, 2},
        {"zhar", 10, 0, 200, {}, 2},          {"zhar", 10, 239, 199, {}, 1},         {"zharb", 10, 239, 199, {}, 5},
    };
    for (const auto& r : rows) {
        Kind("zhar", r.key2, r.dx, r.dy);
        KindWorkA[s] = 9;
        FlightVelX[s] = 3;
        FlightVelY[s] = -3;
        std::vector<float> rnds = {RollFor(r.roll)};
        rnds.insert(rnds.end(), r.draws.begin(), r.draws.end());
        Main(rnds);
        EXPECT_EQ(KindWorkA[s], r.mode) << r.key2 << " r " << r.roll << " at " << r.dx << ", " << r.dy;
        if (r.mode == 5) {
            EXPECT_EQ(FlightVelX[s], 0);
            EXPECT_EQ(FlightVelY[s], 0);
        }
    }
}

// Its moves by mode: 2 px across and 1 in depth away (1) or toward (2); an
// end on its roll keeps the script; the dive's end takes the stance; other
// modes neither move nor end; a frozen field rolls nothing and moves nothing.
TEST_F(Harpies, TheHarpyMovesByItsMode) {
    const struct {
        float mode;
        float side;  // the leader's side on both axes
        int m;
        int16_t fieldState;
        float dx, dy;
        const char* shows;
        int16_t state;
    } rows[] = {
        {1, 1, 50, 0, -2, -1, "", StateMoving},  {1, -1, 50, 0, 2, 1, "", StateMoving},
        {2, 1, 50, 0, 2, 1, "", StateMoving},    {2, -1, 50, 0, -2, -1, "", StateMoving},
        {1, 1, 2, 0, -2, -1, "", StateIdle},     {2, 1, 3, 0, 2, 1, "", StateMoving},
        {5, 1, 1, 0, 0, 0, "stance", StateIdle}, {5, 1, 2, 0, 0, 0, "", StateMoving},
        {3, 1, 0, 0, 0, 0, "", StateMoving},     {4, 1, 0, 0, 0, 0, "", StateMoving},
        {1, 1, 0, 1, 0, 0, "", StateMoving},     {5, 1, 0, 1, 0, 0, "", StateMoving},
    };
    for (const auto& r : rows) {
        Kind("zhar", "", 200 * r.side, 100 * r.side);
        ActorTable[s].State = StateMoving;
        KindWorkA[s] = r.mode;
        FlightVelX[s] = 0;
        FlightVelY[s] = 0;
        hensu::FieldState = r.fieldState;
        const std::string at = "mode " + std::to_string(r.mode) + " side " + std::to_string(r.side) + " m " +
                               std::to_string(r.m) + " field " + std::to_string(r.fieldState);
        EXPECT_EQ(Main({DrawOf(r.m, 100)}), r.shows) << at;
        EXPECT_EQ(ActorX[s] - 300, r.dx) << at;
        EXPECT_EQ(ActorY[s] - 300, r.dy) << at;
        EXPECT_EQ(ActorTable[s].State, r.state) << at;
        EXPECT_EQ(rnd.Drawn(), r.fieldState == 0 ? 1u : 0u) << at;
        hensu::FieldState = 0;
    }
}

// The dive from rest toward a leader at larger x and y: no step while its
// speeds round to 0 (the sixth is one half, rounded to the even 0), its first
// whole step on the seventh.
TEST_F(Harpies, TheDivesFirstWholeStepComesPastOneHalf) {
    Kind("zhar", "zharb", 400, 300);
    ActorTable[s].State = StateMoving;
    KindWorkA[s] = 5;
    FlightVelX[s] = 0;
    FlightVelY[s] = 0;
    std::vector<std::pair<float, float>> steps;
    for (int f = 0; f < 8; ++f) {
        const float x = ActorX[s], y = ActorY[s];
        if (f == 5) {
            EXPECT_EQ(FlightVelX[s], 0.5f);
        }
        Main({DrawOf(50, 100)});
        steps.emplace_back(ActorX[s] - x, ActorY[s] - y);
    }
    const std::vector<std::pair<float, float>> want = {{0, 0}, {0, 0}, {0, 0}, {0, 0},
                                                       {0, 0}, {0, 0}, {1, 1}, {1, 1}};
    EXPECT_EQ(steps, want);
    EXPECT_EQ(ActorTable[s].State, StateMoving);
}

// The goblin's walk ends on a roll of 1 (not 0), at once within 120 x 50,
// or when its move step is over, also in a frozen field.
TEST_F(Harpies, TheGoblinsWalkEndsByMoveRollOrNearness) {
    const WalkRow rows[] = {
        {1, 0, 500, 500, 0, "", StateMoving},      {1, 1, 500, 500, 0, "stance", StateIdle},
        {1, 199, 500, 500, 0, "", StateMoving},    {0, 5, 500, 500, 0, "stance", StateIdle},
        {-1, 5, 500, 500, 0, "", StateMoving},     {1, 5, 119, 49, 0, "stance", StateIdle},
        {1, 5, 120, 49, 0, "", StateMoving},       {1, 5, 119, 50, 0, "", StateMoving},
        {1, 1, 500, 500, 1, "stance", StateIdle},  {2, 5, -119, -49, 3, "stance", StateIdle},
    };
    for (const WalkRow& r : rows) ExpectWalk("zgob", "", 200, r, true);
}

// The hound turns as it walks (a tie toward +x); its walk over (move step
// over or below 0, a roll of 0 in 50, within 140 in x whatever the depth) it
// follows up with "ido1o" as a technique. A frozen field only plays it.
TEST_F(Harpies, TheHoundsWalkEndsInItsFollowUp) {
    const struct {
        WalkRow walk;
        int16_t facing;
    } rows[] = {
        {{1, 1, 500, 500, 0, "", StateMoving}, 0},          {{1, 0, 500, 500, 0, "ido1o", StateTechnique}, 0},
        {{0, 5, -500, 0, 0, "ido1o", StateTechnique}, 1},   {{-1, 5, 500, 0, 0, "ido1o", StateTechnique}, 0},
        {{1, 5, 139, 900, 0, "ido1o", StateTechnique}, 0},  {{1, 5, -139, 0, 0, "ido1o", StateTechnique}, 1},
        {{1, 5, 140, 0, 0, "", StateMoving}, 0},            {{1, 5, 0, 500, 0, "ido1o", StateTechnique}, 0},
        {{1, 0, -500, 0, 1, "", StateMoving}, 0},           {{0, 5, -10, 0, 2, "", StateMoving}, 0},
    };
    for (const auto& r : rows) {
        ExpectWalk("zhel", "", 50, r.walk, false);
        EXPECT_EQ(ActorTable[s].Facing, r.facing) << r.walk.dx << " field " << r.walk.fieldState;
    }
}

}  // namespace
