// The skull ape, the lost bodies and the skull fighter, with scripted rolls:
// the ape's two rolls at any distance, the lost bodies' techniques by second
// key, the fighter's two close windows (each alone, both, neither) and its
// level, and the fighter's walk ended by its move, its roll or nearness.
#include <string>
#include <vector>

#include "enemies/KindFixture.h"
#include "gamedata/hensu.h"

namespace {

using namespace kindtest;

using Skulls = KindTest;

TEST_F(Skulls, FireByRollWindowVariantAndLevel) {
    const RuleRow rows[] = {
        {"zskp", "", 80, 5000, 5000, 1, {}, "waz1", StateTechnique},
        {"zskp", "", 90, 0, 0, 1, {}, "waz2", StateTechnique},
        {"zskp", "", 79, 0, 0, 1, {}, "", StateIdle},
        {"zskp", "", 81, 0, 0, 1, {}, "", StateIdle},
        // the lost bodies walk as a technique; roll 10 by the second key, a
        // technique's State for any of them
        {"zlos", "zlos", 0, 900, 900, 1, {}, "ido1", StateTechnique},
        {"zlos", "zlob", 1, 0, 0, 1, {}, "", StateIdle},
        {"zlos", "zlos", 10, 900, 900, 1, {}, "waz1", StateTechnique},
        {"zlos", "zlob", 10, 0, 0, 1, {}, "waz3", StateTechnique},
        {"zlos", "zloc", 10, 0, 0, 1, {}, "waz2", StateTechnique},
        {"zlos", "zlod", 10, 0, 0, 1, {}, "", StateTechnique},
        {"zlos", "zloc", 11, 0, 0, 1, {}, "", StateIdle},
        // the skull fighter's walk, far on either axis
        {"zskl", "", 0, 201, 0, 1, {}, "ido3", StateMoving},
        {"zskl", "", 2, 0, -61, 1, {}, "ido3", StateMoving},
        {"zskl", "", 2, 200, 60, 1, {}, "", StateIdle},
        {"zskl", "", 3, 900, 900, 1, {}, "", StateIdle},
        // its close windows: "and" 150 x 50 alone, "or" 120 / 40 alone, both
        // (the later wins), neither
        {"zskl", "", 10, 130, 45, 1, {}, "waz1b", StateTechnique},
        {"zskl", "", 11, 120, 40, 1, {}, "waz1b", StateTechnique},
        {"zskl", "", 10, 300, 20, 1, {}, "waz1", StateTechnique},
        {"zskl", "", 11, 119, 500, 1, {}, "waz1", StateTechnique},
        {"zskl", "", 10, 100, 45, 1, {}, "waz1", StateTechnique},
        {"zskl", "", 11, 149, 39, 1, {}, "waz1", StateTechnique},
        {"zskl", "", 10, 300, 45, 1, {}, "", StateIdle},
        {"zskl", "", 10, 150, 40, 1, {}, "", StateIdle},
        {"zskl", "", 15, 199, 79, 11, {}, "waz2", StateTechnique},
        {"zskl", "", 15, 199, 79, 10, {}, "", StateIdle},
        {"zskl", "", 15, 200, 79, 11, {}, "", StateIdle},
        {"zskl", "", 15, 199, 80, 11, {}, "", StateIdle},
    };
    for (const RuleRow& r : rows) ExpectRule(r);
}

// With a think range of 80 the ape's highest roll is 79: it never strikes.
TEST_F(Skulls, TheApeNeedsAThinkRangeAbove80) {
    for (const float top : {0.0f, 0.5f, 0.99999f}) {
        Kind("zskp");
        ActorTable[s].ThinkRange = 80;
        EXPECT_EQ(Main({top}), "") << top;
        EXPECT_EQ(ActorTable[s].State, StateIdle) << top;
    }
}

// The fighter's walk ends when its move step is over (a mode below 0 too),
// on a roll of 0 in 900, or at once within 100 x 30, also in a frozen field.
TEST_F(Skulls, TheFightersWalkEndsByMoveRollOrNearness) {
    const WalkRow rows[] = {
        {1, 1, 500, 500, 0, "", StateMoving},       {2, 899, 500, 500, 0, "", StateMoving},
        {1, 0, 500, 500, 0, "stance", StateIdle},   {0, 5, 500, 500, 0, "stance", StateIdle},
        {-1, 5, 500, 500, 0, "stance", StateIdle},  {1, 5, 99, 29, 0, "stance", StateIdle},
        {1, 5, -99, -29, 0, "stance", StateIdle},   {1, 5, 100, 29, 0, "", StateMoving},
        {1, 5, 99, 30, 0, "", StateMoving},         {1, 5, 99, 29, 2, "stance", StateIdle},
        {1, 0, 500, 500, 1, "stance", StateIdle},
    };
    for (const WalkRow& r : rows) ExpectWalk("zskl", "", 900, r, true);
}

}  // namespace
