// The party's attack rows against the room's actors: the windows and their
// strict edges, the active timer, one hit per row and target, the targets'
// no-hit frames, the reach factor, the order of the slots.
#include "HitFixture.h"

namespace {

using namespace hittest;

// Gives the leader's row small round windows, so every edge can be worked out by hand. From (500,
// 300) the reach covers x 510 to 560 when facing 0 and 440 to 490 when facing 1.
class HitWindows : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        AttackDef& row = Row();
        row.ReachNear = 10;
        row.ReachFar = 60;
        // Depth offsets are taken away from the attacker's y, since a larger y is nearer: -20 puts
        // the near edge at 320 and 20 the far edge at 280.
        row.DepthFront = -20;  // 20 nearer than the attacker
        row.DepthBack = 20;    // to 20 farther
        // Heights grow downward, so -100 is the top of the window and 10 its bottom, just below
        // the ground.
        row.HeightLow = -100;
        row.HeightHigh = 10;
    }
    // One call with a fresh timer; true when slot 5 was hit.
    bool HitOnce() {
        // A timer of 1 is enough for one test, because the call counts it down to 0 and still
        // checks the row. The result relies on the caller having put slot 5 back to 100 hit
        // points.
        AttackActiveTimer[1] = 1;
        modDAMAGE::CheckPlayerHits();
        return ActorTable[5].Hp < 100;
    }
};

// Pairs a box that only touches a window's edge, which must miss, with one half a pixel further
// in, which must hit. At x 580 the box's left edge is 580 - 20 = 560, equal to the far end; at
// 579.5 it is 559.5 and overlaps.
TEST_F(HitWindows, StrictEdgesOfTheThreeWindows) {
    struct Case {
        const char* what;
        int16_t facing;
        float scale, x, y, height, jump, attackerJump;
        bool hit;
    };
    // The attacker stands at (500, 300) on the ground; the target's box is
    // 40 wide, 20 deep each way (10 less on its far side), 100 high.
    const Case cases[] = {
        {"inside", 0, 1, 520, 300, 0, 0, 0, true},
        {"facing 0: the far end on the box's left edge", 0, 1, 580, 300, 0, 0, 0, false},
        {"facing 0: just inside the far end", 0, 1, 579.5f, 300, 0, 0, 0, true},
        {"facing 0: the near end on the box's right edge", 0, 1, 490, 300, 0, 0, 0, false},
        {"facing 0: just inside the near end", 0, 1, 490.5f, 300, 0, 0, 0, true},
        {"facing 1: the far end on the box's right edge", 1, 1, 420, 300, 0, 0, 0, false},
        {"facing 1: just inside the far end", 1, 1, 420.5f, 300, 0, 0, 0, true},
        {"facing 1: the near end on the box's left edge", 1, 1, 510, 300, 0, 0, 0, false},
        {"facing 1: just inside the near end", 1, 1, 509.5f, 300, 0, 0, 0, true},
        {"facing 1 reaches nothing on the other side", 1, 1, 520, 300, 0, 0, 0, false},
        {"any other facing reaches nothing", 2, 1, 520, 300, 0, 0, 0, false},
        {"depth: the window's near edge on the box's far side", 0, 1, 520, 330, 0, 0, 0, false},
        {"depth: just inside the near edge", 0, 1, 520, 329.5f, 0, 0, 0, true},
        {"depth: the window's far edge on the box's near side", 0, 1, 520, 260, 0, 0, 0, false},
        {"depth: just inside the far edge", 0, 1, 520, 260.5f, 0, 0, 0, true},
        {"height: the window's bottom on the box's top", 0, 1, 520, 300, 110, 0, 0, false},
        {"height: just inside the bottom", 0, 1, 520, 300, 109.5f, 0, 0, true},
        {"height: the window's top on the feet", 0, 1, 520, 300, -100, 0, 0, false},
        {"height: just below the top", 0, 1, 520, 300, -99.5f, 0, 0, true},
        {"the target's jump offset lifts its feet", 0, 1, 520, 300, 0, -100, 0, false},
        {"the attacker's jump offset is not carried", 0, 1, 520, 300, -150, 0, -150, false},
        {"a reach factor of 2 widens the reach", 0, 2, 630, 300, 0, 0, 0, true},
        {"... which factor 1 misses", 0, 1, 630, 300, 0, 0, 0, false},
        {"a reach factor of 2 widens the depth window", 0, 2, 520, 345, 0, 0, 0, true},
        {"... which factor 1 misses", 0, 1, 520, 345, 0, 0, 0, false},
        {"a reach factor of 2 leaves the height window", 0, 2, 520, 300, 115, 0, 0, false},
    };
    // Each case sets every input again, so no facing, jump offset or reach factor carries over
    // from the case before. With factor 2 the reach runs from 520 to 620, which takes in the left
    // edge, 610, of a box at x 630.
    for (const Case& c : cases) {
        Target(5, c.x, c.y);
        ActorHeight[5] = c.height;
        ActorJumpOffset[5] = c.jump;
        ActorJumpOffset[1] = c.attackerJump;
        ActorTable[1].Facing = c.facing;
        modCASTSET::WeaponReachScale[1] = c.scale;
        EXPECT_EQ(HitOnce(), c.hit) << c.what;
    }
}

TEST_F(HitWindows, TheRowIsTestedWhileItsTimerCounts) {
    Target(5);
    AttackActiveTimer[1] = 3;
    std::vector<int> hits, timers;
    for (int call = 0; call < 4; ++call) {
        // Without this renewal the second call would pass the target over, as the same row has
        // already hit it.
        Target(5);  // whole and hittable again
        modDAMAGE::CheckPlayerHits();
        hits.push_back(ActorTable[5].Hp < 100);
        timers.push_back(AttackActiveTimer[1]);
    }
    EXPECT_EQ(hits, (std::vector<int>{1, 1, 1, 0})) << "the call that brings the timer to 0 still tests";
    EXPECT_EQ(timers, (std::vector<int>{2, 1, 0, 0}));
}

// Two separate guards are told apart here: the no-hit frames, which pass a target over for any
// row, and the last row's Id, which stops the same row from hitting twice.
TEST_F(HitWindows, OneRowHitsEachTargetOnceInSlotOrderAndANewRowAgain) {
    // Set up out of order, so that popups owned by 5, 7, 9 show the scan follows slot numbers.
    for (int16_t s : {9, 5, 7}) Target(s);
    Target(6).State = StateItem;
    Target(8).State = StateDying;
    Target(10);
    NoHitTimer[10] = 3;
    // An Id no row here uses, so any write to a target that is passed over would show.
    LastHitId[10] = "old";
    AttackActiveTimer[1] = 10;
    modDAMAGE::CheckPlayerHits();
    std::vector<int> owners;
    for (int n = 1; n <= 10; ++n)
        if (modDAMAGE::DamagePopups[n].Active) owners.push_back(modDAMAGE::DamagePopups[n].Owner);
    EXPECT_EQ(owners, (std::vector<int>{5, 7, 9})) << "item actors, the dying and a target in no-hit frames are passed";
    EXPECT_EQ(LastHitId[10], "old") << "passed over untouched";
    EXPECT_EQ(ActorTable[6].Hp, 100);
    EXPECT_EQ(ActorTable[8].Hp, 100);

    // With the no-hit frames cleared, only the remembered Id can keep slots 5, 7 and 9 at 99,
    // while slot 10 still remembers "old" and is hit.
    for (int s = 5; s <= 10; ++s) NoHitTimer[s] = 0;
    modDAMAGE::CheckPlayerHits();
    for (int16_t s : {5, 7, 9}) EXPECT_EQ(ActorTable[s].Hp, 99) << "the same row again: slot " << s;
    EXPECT_EQ(ActorTable[10].Hp, 99) << "its no-hit frames over, the row hits it once";

    for (int s = 5; s <= 10; ++s) NoHitTimer[s] = 0;
    // Changing the Id alone makes it a new row; its windows and its running timer stay the same.
    Row().Id = "kiri1b";
    modDAMAGE::CheckPlayerHits();
    for (int16_t s : {5, 7, 9, 10}) EXPECT_EQ(ActorTable[s].Hp, 98) << "a new row: slot " << s;
}

TEST_F(HitWindows, TheCompanionTestsItsOwnRow) {
    Target(5);
    AttackDef& row = Row(4);
    // Copies the leader's windows, then takes an Id of its own, so LastHitId shows which
    // attacker's row landed.
    row = Row(1);
    row.Id = "kam4";
    AttackActiveTimer[1] = 0;
    AttackActiveTimer[4] = 2;
    ActorTable[4].Facing = 0;
    modDAMAGE::CheckCompanionHits();
    EXPECT_EQ(ActorTable[5].Hp, 99);
    EXPECT_EQ(LastHitId[5], "kam4");
    EXPECT_EQ(AttackActiveTimer[4], 1);
    EXPECT_EQ(AttackActiveTimer[1], 0);
    modDAMAGE::CheckPlayerHits();
    EXPECT_EQ(ActorTable[5].Hp, 99) << "the leader's row is not active";
}

// The target stands where a valid row would hit it, so the miss comes from the row number. The
// timer still drops from 2 to 1, so such a row runs out like any other.
TEST_F(HitWindows, ARowOutsideTheTableHitsNothing) {
    Target(5);
    AttackRow[1] = 11;
    AttackActiveTimer[1] = 2;
    modDAMAGE::CheckPlayerHits();
    EXPECT_EQ(ActorTable[5].Hp, 100);
    EXPECT_EQ(AttackActiveTimer[1], 1);
}

}  // namespace
