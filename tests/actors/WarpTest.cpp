// Warps of a monster and of the companion: targets from the step's numbers,
// the ground scan, rejected targets, the field bounds, giving up.
#include <gtest/gtest.h>

#include <deque>

#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "party/actOTOMO.h"
#include "platform/Basic.h"

namespace {

using namespace ActorSlots;

// Sends a monster (slot 6) and the companion (slot 4) through WarpEnemy and WarpCompanion over
// ground made for each case. Ground shapes the height grid, Place sets the start and Step writes
// the warp's numbers into the slot's script step; the warp then reads these tables, and the tests
// compare the slot's place afterwards. Random numbers come from the queue rnd_ and, once it is
// empty, from rest_, while draws_ counts them, which reveals the number of tries when the offset
// is random. SetUp does not touch these three members, so rows and tests that depend on them set
// them themselves or start from their initial values.
class Warps : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        for (auto& col : modMAP::HeightGrid) col.fill(0);
        ActorX[1] = 500;
        ActorY[1] = 300;
        vb::SetRndHook([this] {
            ++draws_;
            if (rnd_.empty()) return rest_;
            const float v = rnd_.front();
            rnd_.pop_front();
            return v;
        });
    }
    // The hook captures this fixture, so it has to be removed before gtest destroys the object.
    void TearDown() override {
        vb::SetRndHook({});
        hensu::ResetGameState();
    }
    // The MOVA step at the slot's current step.
    static void Step(int slot, int16_t reference, int16_t p3, int16_t p4) {
        // The slot's current step and the table entry filled below must be the same index, since
        // the warp takes its numbers from the current step.
        ActorTable[slot].Step = 7;
        FILELOAD::SkillStep& st = FILELOAD::SkillStepTable[slot][7];
        st.Op = 17;
        // For a warp the duration field carries the reference: 1 measures x from the leader, 0
        // from the monster itself.
        st.Duration = reference;
        st.P3 = p3;
        st.P4 = p4;
    }
    // Ground g over columns c0..c1 (all rows).
    static void Ground(int c0, int c1, int16_t g) {
        // A column is 10 px wide and c1 is included, so columns 0 to 39 cover x below 400.
        for (int c = c0; c <= c1; ++c) modMAP::HeightGrid[c].fill(g);
    }
    static void Place(int slot, float x, float y, int16_t facing) {
        ActorX[slot] = x;
        ActorY[slot] = y;
        // The -5 and -7 are markers: a height still at -5 shows that the warp did not happen, and
        // the jump offset tells whether it was kept or cleared.
        ActorHeight[slot] = -5;
        ActorJumpOffset[slot] = -7;
        ActorTable[slot].Facing = facing;
    }

    std::deque<float> rnd_;
    float rest_ = 0.5f;
    int draws_ = 0;
};

// With the leader at (500, 300) and the monster at (200, 100), facing 1 subtracts P3 and facing 0
// adds it: 500 - 100 = 400 or 500 + 100 = 600. Reference 0 gives 200 + 100 = 300 in x, but depth
// still counts from the leader: 300 - 40 = 260. Random offsets span 500 by 300 centred on the
// leader, so a draw of 0.25 gives 250 + 125 = 375 and 150 + 75 = 225. The x number is drawn before
// the depth.
TEST_F(Warps, AMonstersTargets) {
    struct Case {
        const char* what;
        int16_t reference, p3, p4, facing;
        std::deque<float> rnd;
        float x, y;
    } cases[] = {
        {"facing smaller positions, around the leader", 1, 100, 0, 1, {}, 400, 300},
        {"facing larger positions", 1, 100, 0, 0, {}, 600, 300},
        {"ahead of itself, at the leader's depth", 0, 100, -40, 0, {}, 300, 260},
        {"random around the leader", 1, 999, 998, 0, {0.25f, 0.25f}, 375, 225},
        {"random, depth rounded half to even", 0, 998, 998, 1, {0.0f, 0.375f}, 250, 262},
        {"random in the middle of the room", 1, 997, 997, 0, {0.5f, 0.5f}, 500, 225},
        {"pulled back to the field's right edge", 1, 600, 0, 0, {}, 1024, 300},
        {"and its far side in depth", 1, 0, -350, 0, {}, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Place(6, 200, 100, c.facing);
        Step(6, c.reference, c.p3, c.p4);
        rnd_ = c.rnd;
        modMOVE::WarpEnemy(6);
        EXPECT_FLOAT_EQ(ActorX[6], c.x);
        EXPECT_FLOAT_EQ(ActorY[6], c.y);
        EXPECT_FLOAT_EQ(ActorHeight[6], 0) << "standing on the ground found";
        EXPECT_FLOAT_EQ(ActorJumpOffset[6], -7) << "a monster keeps its jump offset";
        TearDown();
    }
}

// A target is taken when its ground lies from -219 to 249; the rows stand on both sides of each
// limit. The height becomes the negated ground, so ground 249 gives height -249.
TEST_F(Warps, TheGroundBandOfATarget) {
    struct Case {
        int16_t ground;
        bool taken;
    } cases[] = {{-500, false}, {-220, false}, {-219, true}, {0, true}, {249, true}, {250, false}, {401, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        SetUp();
        Ground(0, modMAP::kHeightColumns - 1, c.ground);
        Place(6, 200, 100, 0);
        Step(6, 1, 100, 0);
        modMOVE::WarpEnemy(6);
        EXPECT_FLOAT_EQ(ActorX[6], c.taken ? 600 : 200);
        EXPECT_FLOAT_EQ(ActorHeight[6], c.taken ? -c.ground : -5);
        EXPECT_EQ(ActorGround[6], c.ground) << "the ground scanned last stays";
        TearDown();
    }
}

// The highest of the 5 x 3 cells around the target counts.
TEST_F(Warps, TheScanTakesTheHighestCellAround) {
    // Ground of -500 is rejected, so the one raised cell alone makes this target acceptable.
    Ground(0, modMAP::kHeightColumns - 1, -500);
    modMAP::HeightGrid[62][31] = 40;  // two columns right of the target's, a row below
    Place(6, 200, 100, 0);
    Step(6, 1, 100, 0);  // target (600, 300): column 60, row 30
    modMOVE::WarpEnemy(6);
    EXPECT_FLOAT_EQ(ActorX[6], 600);
    EXPECT_FLOAT_EQ(ActorHeight[6], -40);
}

TEST_F(Warps, RejectedTargetsAreTriedAgain) {
    Ground(0, 39, -500);  // a pit left of x 400
    // Fixed offsets try the same target until the warp gives up.
    Place(6, 200, 100, 0);
    // The target is x 500 - 300 = 200, column 20, and its scan of columns 18 to 22 stays inside
    // the pit.
    Step(6, 1, -300, 0);
    modMOVE::WarpEnemy(6);
    EXPECT_FLOAT_EQ(ActorX[6], 200);
    EXPECT_EQ(ActorGround[6], -500);
    EXPECT_EQ(draws_, 0);
    // Random ones draw a new target each time: two over the pit, then one
    // beside it.
    rnd_ = {0.0f, 0.1f, 0.5f};
    // Only x is random here, so one draw stands for one try. The draws give x 250, 300 and 500;
    // the first two scan nothing but pit columns.
    Step(6, 1, 998, 0);
    modMOVE::WarpEnemy(6);
    EXPECT_FLOAT_EQ(ActorX[6], 250 + 250);
    EXPECT_EQ(draws_, 3);
    // Sixteen rejected random targets: nothing moves.
    draws_ = 0;
    // With the queue empty, each further draw is 0 and gives x 250 over the pit. The monster
    // therefore stays at 500, where the previous warp left it.
    rest_ = 0.0f;
    modMOVE::WarpEnemy(6);
    EXPECT_FLOAT_EQ(ActorX[6], 500);
    EXPECT_EQ(draws_, 16);
}

// A target whose scan reaches past the grid's right or bottom edge ends the
// warp at once, with nothing moved and no further try.
TEST_F(Warps, AScanPastTheGridEndsTheWarp) {
    struct Case {
        const char* what;
        int16_t p3, p4;
        bool moved;
        float x, y;
    } cases[] = {
        {"position 1,100 passes and is pulled back", 600, 0, true, 1024, 300},
        {"position 1,140 reaches column 116", 640, 0, false, 200, 100},
        {"depth 510 passes, pulled back to 480", 500, 210, true, 1000, 480},
        {"depth 520 reaches row 53", 500, 220, false, 200, 100},
        {"far to the left scans from column 0", -900, 0, true, 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Place(6, 200, 100, 0);
        // A ground of 12 that survives shows that the warp ended before storing any scan result; a
        // target rejected for its ground would have overwritten it.
        ActorGround[6] = 12;
        // The scan uses the target before it is pulled back: x 1,100 is column 110 and reaches
        // 112, x 1,140 is column 114 and reaches 116. In depth, 510 reaches row 52 and 520 reaches
        // row 53.
        Step(6, 1, c.p3, c.p4);
        modMOVE::WarpEnemy(6);
        EXPECT_FLOAT_EQ(ActorX[6], c.x);
        EXPECT_FLOAT_EQ(ActorY[6], c.y);
        EXPECT_EQ(ActorGround[6], c.moved ? 0 : 12);
        TearDown();
    }
}

TEST_F(Warps, SlotsAndStepsOutsideTheTablesChangeNothing) {
    Place(6, 200, 100, 0);
    Step(6, 1, 100, 0);
    ActorTable[6].Step = 501;
    modMOVE::WarpEnemy(6);
    EXPECT_FLOAT_EQ(ActorX[6], 200);
    ActorX[11] = 40;
    // The step is a valid one, so the slot number alone has to stop this warp. Slot -1 has no
    // place to compare; its call only has to return.
    ActorTable[11].Step = 7;
    modMOVE::WarpEnemy(11);
    modMOVE::WarpEnemy(-1);
    EXPECT_FLOAT_EQ(ActorX[11], 40);
}

// The offsets count from the slot in CompanionTarget: 700 + 50 = 750 in x and 250 + 10 = 260 in
// depth for slot 6. A random 0.25 gives 450 + 125 = 575 and 100 + 75 = 175. Unlike for a monster,
// 999 is a plain offset: 1,699 is pulled back to 1024.
TEST_F(Warps, TheCompanion) {
    struct Case {
        const char* what;
        int16_t target, p3, p4, facing;
        std::deque<float> rnd;
        float x, y;
    } cases[] = {
        {"around its target, by its own facing", 6, 50, 10, 0, {}, 750, 260},
        {"facing smaller positions", 6, 50, 10, 1, {}, 650, 260},
        {"the step's reference does not count", 1, 50, 0, 0, {}, 550, 300},
        {"999 is an offset, pulled back to the field", 6, 999, 0, 0, {}, 1024, 250},
        {"998 is random around the target", 6, 998, 998, 0, {0.25f, 0.25f}, 575, 175},
        {"997 in the middle of the room", 6, 997, 997, 0, {0.5f, 0.5f}, 500, 225},
        {"no target: around slot 0", 0, 40, 0, 0, {}, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Place(6, 700, 250, 0);
        Place(4, 100, 100, c.facing);
        // Reference 0 would measure a monster's x from itself, here 100; the expected places show
        // that the companion ignores it.
        Step(4, 0, c.p3, c.p4);
        actOTOMO::CompanionTarget = c.target;
        rnd_ = c.rnd;
        modMOVE::WarpCompanion(4);
        EXPECT_FLOAT_EQ(ActorX[4], c.x);
        EXPECT_FLOAT_EQ(ActorY[4], c.y);
        EXPECT_FLOAT_EQ(ActorHeight[4], 0);
        EXPECT_FLOAT_EQ(ActorJumpOffset[4], 0) << "the companion lands without its jump";
        TearDown();
    }
}

// The companion's scan is held inside the grid, so a target far outside
// scans the cells near the edge; it gives up after six rejected targets.
TEST_F(Warps, TheCompanionsScanAndTries) {
    struct Case {
        const char* what;
        int16_t p3, p4;
        int column, row;  // a cell with ground in a room of pits
        bool moved;
    } cases[] = {
        {"far right scans columns 98 to 102", 3000, 0, 102, 24, true},
        {"not column 103", 3000, 0, 103, 24, false},
        {"far left scans columns 1 to 5", -3000, 0, 1, 24, true},
        {"far down scans rows 44 to 46", 0, 3000, 70, 46, true},
        {"far up scans rows 2 to 4", 0, -3000, 70, 2, true},
        {"not row 1", 0, -3000, 70, 1, false},
    };
    // The centre of the scan is held to columns 3 to 100 and rows 3 to 45, which gives the
    // outermost cells listed. Only one cell has usable ground, so a warp succeeds exactly when the
    // scan covers it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Ground(0, modMAP::kHeightColumns - 1, -500);
        modMAP::HeightGrid[c.column][c.row] = 10;
        Place(6, 700, 250, 0);
        Place(4, 100, 100, 0);
        Step(4, 0, c.p3, c.p4);
        actOTOMO::CompanionTarget = 6;
        modMOVE::WarpCompanion(4);
        EXPECT_EQ(ActorX[4] != 100, c.moved);
        if (c.moved) {
            EXPECT_FLOAT_EQ(ActorHeight[4], -10);
        }
        TearDown();
    }
    SetUp();
    Ground(0, modMAP::kHeightColumns - 1, -500);
    Place(4, 100, 100, 0);
    Step(4, 0, 998, 0);
    actOTOMO::CompanionTarget = 1;
    modMOVE::WarpCompanion(4);
    EXPECT_FLOAT_EQ(ActorX[4], 100);
    // The rows above use fixed offsets and draw nothing, so the count starts from 0 here, and one
    // random number per try makes six tries.
    EXPECT_EQ(draws_, 6);
}

}  // namespace
