/*
 * Tests how the actors walk, stand, fall and leave the room, on a small height grid filled by each
 * test. MoveActor and MoveObject take a step by reference, move the actor as far as ledges, walls
 * and bodies allow, and write back the step really taken, so a blocked call shows as 0.
 * CheckGroundContact finds the ground under an actor, and its result is handed to
 * UpdatePlayerFooting, which starts a fall or a landing. Actor heights grow downwards and grid
 * heights upwards, so feet on a ground of 50 are at -50.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "field/ProbeModules.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace {

using namespace ActorSlots;
using namespace modMOVE;

// A flat dry room at ground 0; the mover stands at (505, 305), cell (50, 30).
class Movement : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        modMAP::CurrentRoom().WaterLevel = -400;
        // Places the leader (1), the companion (4) and two monster slots on one spot. Their State
        // is left for the test to set, so just the actors it activates take part.
        for (int s : {1, 4, 5, 6}) Place(s, 505, 305);
    }
    void TearDown() override {
        // Removes a fixed random number set by a test, so that it does not reach the next one.
        vb::SetRndHook({});
        hensu::ResetGameState();
    }
    static void Place(int s, float x, float y, float height = 0) {
        ActorX[s] = x;
        ActorY[s] = y;
        ActorHeight[s] = height;
        // Half width, depth and height of the body decide who blocks whom; the collision rows
        // below are worked out for these sizes.
        ActorTable[s].BodyHalfWidth = 20;
        ActorTable[s].BodyDepth = 10;
        ActorTable[s].BodyHeight = 80;
    }
    // Cells of columns c0..c1, every row, at one height.
    static void Columns(int c0, int c1, int16_t h) {
        for (int c = c0; c <= c1; ++c)
            for (int r = 0; r < modMAP::kHeightRows; ++r) modMAP::HeightGrid[c][r] = h;
    }
    static void Person(int s, float x, float y) {
        Place(s, x, y);
        ActorTable[s].State = 1;
        // A maximum HP of 0 is what makes the slot a person whose touch raises an event; above 0
        // it is a monster.
        ActorTable[s].MaxHp = 0;
    }
};

// A ledge to the right: held a number of calls, then climbed with the step
// taken; too high, it stops the mover for good.
TEST_F(Movement, LedgesAreClimbedAfterTheHold) {
    struct Case {
        const char* what;
        bool object;
        int16_t ledge;
        int held;  // calls that take no step
        bool climbs;
    } cases[] = {
        {"leader, 24 px", false, 24, 4, true},
        {"leader, 25 px", false, 25, 8, false},
        {"monster, 24 px", true, 24, 3, true},
        {"monster, 25 px", true, 25, 8, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // The ledge begins at x = 510. The step ends at 509, still in column 50, so the climb
        // depends on the ground ahead of the mover's centre.
        Columns(51, 60, c.ledge);
        const int16_t slot = c.object ? 5 : 1;
        ActorTable[slot].State = 1;
        for (int call = 1; call <= c.held; ++call) {
            // Set anew in each round, because the blocked call before has written 0 into it.
            int16_t dx = 4, dy = 0;
            if (c.object) MoveObject(slot, dx, dy);
            else MoveActor(slot, dx, dy);
            EXPECT_EQ(dx, 0) << c.what << " call " << call;
            EXPECT_EQ(ActorX[slot], 505) << c.what << " call " << call;
        }
        int16_t dx = 4, dy = 0;
        if (c.object) MoveObject(slot, dx, dy);
        else MoveActor(slot, dx, dy);
        if (c.climbs) {
            EXPECT_EQ(dx, 4) << c.what;
            EXPECT_EQ(ActorX[slot], 509) << c.what;
            EXPECT_EQ(ActorHeight[slot], -c.ledge) << c.what;
            EXPECT_EQ(StuckFrames[slot], 0) << c.what;
        } else {
            EXPECT_EQ(dx, 0) << c.what;
            EXPECT_EQ(ActorHeight[slot], 0) << c.what;
        }
    }
}

// A hovering mover rises 2 px per blocked call while the obstacle is low
// enough: below 200 for MoveActor, below 400 for MoveObject.
TEST_F(Movement, HoveringMoversRiseAgainstObstacles) {
    struct Case {
        bool object;
        int16_t ledge;
        float heightAfter;
    } cases[] = {{false, 150, -2}, {false, 300, 0}, {true, 300, -2}, {true, 450, 0}};
    for (const Case& c : cases) {
        SetUp();
        Columns(51, 60, c.ledge);
        // MoveActor is tried with the companion and MoveObject with a monster.
        const int16_t slot = c.object ? 5 : 4;
        ActorTable[slot].State = 1;
        ActorTable[slot].Floating = 10;
        int16_t dx = 4, dy = 0;
        if (c.object) MoveObject(slot, dx, dy);
        else MoveActor(slot, dx, dy);
        EXPECT_EQ(dx, 0);
        EXPECT_EQ(ActorHeight[slot], c.heightAfter) << "object " << c.object << " ledge " << c.ledge;
    }
}

// Cells above 400 are walls for the leader even when it stands level with
// them, and a cell above 450 around the destination stops it whole; the
// room's movers take both as plain steps.
TEST_F(Movement, WallsAndTheDestinationProbe) {
    struct Case {
        const char* what;
        bool object;
        int cellC, cellR;
        int16_t cell;
        float height;
        int16_t dx, dy, wantDx, wantDy;
    } cases[] = {
        {"leader level with a 401 wall", false, 51, 30, 401, -401, 4, 0, 0, 0},
        {"monster level with a 401 cell", true, 51, 30, 401, -401, 4, 0, 4, 0},
        {"leader, 460 beside the destination", false, 51, 30, 460, 0, 0, 4, 0, 0},
        {"monster, 460 beside the destination", true, 51, 30, 460, 0, 0, 4, 0, 4},
    };
    for (const Case& c : cases) {
        SetUp();
        modMAP::HeightGrid[c.cellC][c.cellR] = c.cell;
        const int16_t slot = c.object ? 5 : 1;
        ActorTable[slot].State = 1;
        ActorHeight[slot] = c.height;
        int16_t dx = c.dx, dy = c.dy;
        if (c.object) MoveObject(slot, dx, dy);
        else MoveActor(slot, dx, dy);
        EXPECT_EQ(dx, c.wantDx) << c.what;
        EXPECT_EQ(dy, c.wantDy) << c.what;
    }
}

// The person stands 20 px to the left, already in touch. Walking towards it is blocked and raises
// the event with the person's slot as trigger; walking away is free and raises nothing.
TEST_F(Movement, TouchingAPersonRaisesItsEvent) {
    probe::Install();
    probe::Answers[7] = probe::Answer::Decline;
    modMAP::MapName = "海岸";
    ActorTable[1].State = 1;
    Person(7, 485, 305);
    int16_t dx = -4, dy = 0;
    MoveActor(1, dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(probe::Calls("event"), std::vector<std::string>{"event 7 trigger 7"});

    dx = 4;
    MoveActor(1, dx, dy);
    EXPECT_EQ(dx, 4);
    EXPECT_EQ(probe::Calls("event").size(), 1u);

    // A monster blocks as well but raises nothing.
    ActorTable[7].MaxHp = 100;
    // Undoes the step to 509 from the call before, so the leader meets the monster from the same
    // place as it met the person.
    ActorX[1] = 505;
    dx = -4;
    MoveActor(1, dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(probe::Calls("event").size(), 1u);
    probe::Clear();
}

// Who blocks whom, with the leader (slot 1) walking left into slot 5 or
// slot 5 walking right into the leader.
TEST_F(Movement, WhoBlocksWhom) {
    struct Case {
        const char* what;
        int16_t mover, other;
        float moverHeight, otherHeight;
        int16_t otherBodyHeight;
        int16_t thrown;
        double launched;
        bool blocked;
    } cases[] = {
        {"leader, same level", 1, 5, 0, 0, 80, 0, 0, true},
        {"leader 100 px above a short monster", 1, 5, -100, 0, 80, 0, 0, false},
        {"leader 100 px above a tall monster", 1, 5, -100, 0, 130, 0, 0, true},
        {"monster 100 px above the leader", 1, 5, 0, -100, 80, 0, 0, false},
        {"leader into the companion", 1, 4, 0, 0, 80, 0, 0, false},
        {"monster into the leader", 5, 1, 0, 0, 80, 0, 0, true},
        {"monster into the thrown leader", 5, 1, 0, 0, 80, -1, 0, false},
        {"launched monster", 5, 1, 0, 0, 80, 0, 1.0, false},
        {"monster into the companion", 5, 4, 0, 0, 80, 0, 0, true},
    };
    for (const Case& c : cases) {
        SetUp();
        // Puts the other actor 20 px away on the side the mover walks towards.
        const float moverX = 505, otherX = c.mover == 1 ? 485.0f : 525.0f;
        Place(c.mover, moverX, 305, c.moverHeight);
        Place(c.other, otherX, 305, c.otherHeight);
        ActorTable[c.mover].State = 1;
        ActorTable[c.other].State = 1;
        // Makes the other a monster, so that touching it raises no event.
        ActorTable[c.other].MaxHp = 100;
        ActorTable[c.other].BodyHeight = c.otherBodyHeight;
        acKYOTU::PlayerThrown = c.thrown;
        LaunchState[c.mover] = c.launched;
        int16_t dx = c.mover == 1 ? -4 : 4, dy = 0;
        if (c.mover == 1) MoveActor(c.mover, dx, dy);
        else MoveObject(c.mover, dx, dy);
        EXPECT_EQ(dx == 0, c.blocked) << c.what;
    }
}

TEST_F(Movement, DeepWaterHalvesTheStep) {
    modMAP::CurrentRoom().WaterLevel = 50;  // surface at height -50
    ActorTable[1].State = 1;
    struct Case {
        float feet;
        int16_t dx, want;
    } cases[] = {{-29, 5, 2}, {-29, 3, 2}, {-29, 1, 0}, {-29, -5, -2}, {-30, 5, 5}};
    for (const Case& c : cases) {
        // The rows share one set-up, so the position is put back by hand.
        ActorX[1] = 505;
        ActorHeight[1] = c.feet;
        int16_t dx = c.dx, dy = 0;
        MoveActor(1, dx, dy);
        EXPECT_EQ(dx, c.want) << "feet " << c.feet << " step " << c.dx;
    }
}

// The companion walking into a wall: on the 31st unmoved call its depth
// speed changes by Int(Rnd x 20) - 10.
TEST_F(Movement, TheCompanionDetoursAfterThirtyBlockedCalls) {
    // With Rnd fixed at 0 the detour speed is Int(0 x 20) - 10 = -10, the lowest value it can
    // take.
    vb::SetRndHook([] { return 0.0f; });
    Columns(51, 51, 401);
    ActorTable[4].State = 2;
    for (int call = 1; call <= 31; ++call) {
        int16_t dx = 4, dy = 0;
        MoveActor(4, dx, dy);
        EXPECT_EQ(MoveSpeedY[4], call < 31 ? 0 : -10) << "call " << call;
    }
    // The count of blocked calls starts again once the detour has been chosen.
    EXPECT_EQ(DetourFrames[4], 0);
}

// CheckGroundContact over ground 50, by how far the feet are above it.
TEST_F(Movement, GroundContact) {
    struct Case {
        const char* what;
        int16_t slot;
        float above;  // feet above the ground (negative: below)
        int16_t airborne, state;
        const char* action;
        int16_t want;
        float heightAfter;
    } cases[] = {
        {"leader 22 above on foot", 1, 22, 0, 1, "ID", kOnGround, -50},
        {"leader 23 above on foot", 1, 23, 0, 1, "ID", kAboveGround, -73},
        {"leader 10 above in the air", 1, 10, 1, 1, "JUMP", kAboveGround, -60},
        {"leader on the ground", 1, 0, 0, 1, "", kOnGround, -50},
        {"leader 1 below", 1, -1, 0, 1, "", kBelowGround, -49},
        {"hurt leader far above", 1, 300, 0, 1, "DAM", kOnGround, -350},
        {"monster 24 above", 5, 24, 0, 1, "", kOnGround, -50},
        {"hurt monster 24 above", 5, 24, 0, 41, "", kAboveGround, -74},
    };
    Columns(0, modMAP::kHeightColumns - 1, 50);
    for (const Case& c : cases) {
        // The minus turns the grid's upward count into an actor height: 22 px above a ground of 50
        // is -72.
        ActorHeight[c.slot] = -50 - c.above;
        ActorJumpOffset[c.slot] = 0;
        ActorTable[c.slot].State = c.state;
        acKYOTU::Airborne = c.airborne;
        acKYOTU::ActionState = c.action;
        EXPECT_EQ(CheckGroundContact(c.slot), c.want) << c.what;
        EXPECT_EQ(ActorHeight[c.slot], c.heightAfter) << c.what;
        EXPECT_EQ(ActorGround[c.slot], 50) << c.what;
    }
    EXPECT_EQ(CheckGroundContact(12), kAboveGround);
}

// The grid's edges: columns and rows below 0 read cell 0; outside the grid
// nothing is read (an empty scan is no ground).
TEST_F(Movement, GroundProbesAtTheGridEdges) {
    modMAP::HeightGrid[0][0] = 70;
    Place(1, -40, -40);
    // Column and row -4 are read as cell (0, 0), whose 70 lies above the feet at 0.
    EXPECT_EQ(CheckGroundContact(1), kBelowGround);
    EXPECT_EQ(ActorGround[1], 70);
    Place(5, 5000, 5000);
    ActorTable[5].State = 1;
    EXPECT_EQ(CheckGroundContact(5), kAboveGround);
    EXPECT_EQ(ActorGround[5], modMAP::kNoGround);
    EXPECT_EQ(ProbeStepHeight(1, 0, 0), 70);
}

// A monster at the left edge meets the column beyond the grid: it blocks a
// mover that avoids the low grounds, and nobody else.
TEST_F(Movement, MonstersAtTheLeftEdge) {
    struct Case {
        int16_t floating;
        int16_t dx, dy, wantDx, wantDy;
    } cases[] = {{0, -4, 0, 0, 0}, {10, -4, 0, -4, 0}, {0, 0, 4, 0, 0}, {10, 0, 4, 0, 4}};
    for (const Case& c : cases) {
        SetUp();
        Place(5, 3, 305);
        ActorTable[5].State = 1;
        ActorTable[5].Floating = c.floating;
        int16_t dx = c.dx, dy = c.dy;
        MoveObject(5, dx, dy);
        EXPECT_EQ(dx, c.wantDx) << "floating " << c.floating << " dx " << c.dx;
        EXPECT_EQ(dy, c.wantDy) << "floating " << c.floating << " dy " << c.dy;
    }
}

TEST_F(Movement, FrozenFieldMovesNobody) {
    hensu::FieldState = 3;
    ActorTable[1].State = 1;
    int16_t dx = 4, dy = 2;
    MoveActor(1, dx, dy);
    // On a frozen field the step comes back unchanged although nobody has moved, so a caller
    // cannot tell this case from a free step by dx alone.
    EXPECT_EQ(dx, 4);
    EXPECT_EQ(ActorX[1], 505);
    EXPECT_EQ(ActorY[1], 305);
}

// ---- gravity, footing, landing ----

TEST_F(Movement, GravityDependsOnTheSpeedFactor) {
    ActorTable[1].KnockbackResist = 2;
    ActorHeight[1] = -100;
    acKYOTU::FallSpeed = 0;
    ApplyPlayerGravity();
    EXPECT_DOUBLE_EQ(acKYOTU::FallSpeed, 0.25);
    EXPECT_FLOAT_EQ(ActorHeight[1], -99.75f);

    // Sunk more than 200 below its ground: set back onto it.
    ActorGround[1] = 10;
    // 195 is 205 px below the ground at -10, just past the limit of 200.
    ActorHeight[1] = 195;
    acKYOTU::Airborne = 1;
    ApplyPlayerGravity();
    EXPECT_EQ(ActorHeight[1], -10);
    EXPECT_EQ(acKYOTU::Airborne, 0);
}

// The leader stands at -50, so a ground of 27 lies 23 px lower and starts a fall, while 28 is 22
// px lower and is stepped down to. A hurt leader does not start a fall at any depth tried here.
TEST_F(Movement, WalkingOffALedge) {
    struct Case {
        const char* what;
        int16_t lower;  // the ground below the ledge
        const char* action;
        const char* wantAction;
        int16_t wantAirborne;
    } cases[] = {
        {"23 px lower", 27, "ID", "JUMP", 1},
        {"22 px lower", 28, "ID", "ID", 0},
        {"hurt leader", -300, "DAM", "DAM", 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Columns(0, modMAP::kHeightColumns - 1, c.lower);
        ActorHeight[1] = -50;
        acKYOTU::ActionState = c.action;
        // A leftover speed that the start of the fall has to clear, or the leader would drop too
        // fast from the first frame.
        acKYOTU::FallSpeed = 3;
        // The contact check runs first, since it stores the ground height and gives the result on
        // which the footing is decided.
        UpdatePlayerFooting(CheckGroundContact(1));
        EXPECT_EQ(acKYOTU::ActionState, c.wantAction) << c.what;
        EXPECT_EQ(acKYOTU::Airborne, c.wantAirborne) << c.what;
        if (c.wantAirborne == 1) {
            EXPECT_EQ(acKYOTU::FallSpeed, 0) << c.what;
        }
    }
}

// The feet are set from -25 up to -30 in all three states, but only JUMP ends in a stand. Its tick
// of 20 makes the stand cycle turn on the next frame; the other two keep their state and the 7 set
// below.
TEST_F(Movement, Landing) {
    struct Case {
        const char* action;
        const char* wantAction;
        int16_t wantTick;
    } cases[] = {{"JUMP", "", 20}, {"J-DAM", "J-DAM", 7}, {"DOWN", "DOWN", 7}};
    for (const Case& c : cases) {
        SetUp();
        Columns(0, modMAP::kHeightColumns - 1, 30);
        ActorHeight[1] = -25;  // 5 px below the ground
        acKYOTU::Airborne = 1;
        acKYOTU::PlayerThrown = -1;  // a thrown leader is not held up by the probe
        acKYOTU::ActionState = c.action;
        acKYOTU::ActionTick = 7;
        UpdatePlayerFooting(CheckGroundContact(1));
        EXPECT_EQ(ActorHeight[1], -30) << c.action;
        EXPECT_EQ(acKYOTU::Airborne, 0) << c.action;
        EXPECT_EQ(acKYOTU::ActionState, c.wantAction) << c.action;
        EXPECT_EQ(acKYOTU::ActionTick, c.wantTick) << c.action;
    }
}

// ---- room edges ----

class RoomEdges : public Movement {
protected:
    void SetUp() override {
        Movement::SetUp();
        // Room (2, 2) has a neighbour on each side, so each exit has somewhere to lead. Set before
        // CurrentRoom is used, as that depends on it.
        modMAP::RoomX = 2;
        modMAP::RoomY = 2;
        // The neighbours are dried as well, because the leader ends up in one of them.
        for (auto& column : modMAP::RoomGrid)
            for (modMAP::RoomRecord& r : column) r.WaterLevel = -400;
        modMAP::RoomRecord& room = modMAP::CurrentRoom();
        room.ExitLeft = room.ExitRight = room.ExitUp = room.ExitDown = 1;
        acKYOTU::ActionState = "ID";
    }
};

// An exit needs its direction held and the edge reached: 10 on the left, 1014 on the right, 60 at
// the top, 470 at the bottom. Guarding, a jump of 501 px, or a locked arena with monsters left
// keeps the leader in. On a sunk floor the lower edge can move up: ground -100 leads out at 470 -
// 100 = 370, while -90 at 380 and -250 at 220 do not.
TEST_F(RoomEdges, EdgesWithExitsLeadToTheNeighbours) {
    struct Case {
        const char* what;
        float x, y;
        int16_t ground;
        // Points at the held flag of the tested direction, which SetUp clears again before the
        // next row.
        int16_t* held;
        const char* action;
        int16_t arena, monster;
        float jump;
        int16_t wantX, wantY;
    } cases[] = {
        {"left at 10", 10, 300, 0, &acKYOTU::HeldLeft, "ID", 0, 0, 0, 1, 2},
        {"left at 10.5", 10.5f, 300, 0, &acKYOTU::HeldLeft, "ID", 0, 0, 0, 2, 2},
        {"left while guarding", 10, 300, 0, &acKYOTU::HeldLeft, "DEF", 0, 0, 0, 2, 2},
        {"left in a locked arena", 10, 300, 0, &acKYOTU::HeldLeft, "ID", 1, 1, 0, 2, 2},
        {"left in an arena without monsters", 10, 300, 0, &acKYOTU::HeldLeft, "ID", 1, 0, 0, 1, 2},
        {"left 501 px up", 10, 300, 0, &acKYOTU::HeldLeft, "JUMP", 0, 0, -501, 2, 2},
        {"right at 1014", 1014, 300, 0, &acKYOTU::HeldRight, "JUMP", 0, 0, 0, 3, 2},
        {"up at 60", 500, 60, 0, &acKYOTU::HeldUp, "ID", 0, 0, 0, 2, 1},
        {"down at 470", 500, 470, 0, &acKYOTU::HeldDown, "ID", 0, 0, 0, 2, 3},
        {"down at 370 on ground -100", 500, 370, -100, &acKYOTU::HeldDown, "ID", 0, 0, 0, 2, 3},
        {"down at 380 on ground -90", 500, 380, -90, &acKYOTU::HeldDown, "ID", 0, 0, 0, 2, 2},
        {"down at 220 on ground -250", 500, 220, -250, &acKYOTU::HeldDown, "ID", 0, 0, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        ActorX[1] = c.x;
        ActorY[1] = c.y;
        ActorGround[1] = c.ground;
        ActorJumpOffset[1] = c.jump;
        *c.held = 1;
        acKYOTU::ActionState = c.action;
        modMAP::CurrentRoom().ArenaLock = c.arena;
        gameMain::EnemiesPresent = c.monster;
        CheckRoomExit();
        EXPECT_EQ(modMAP::RoomX, c.wantX) << c.what;
        EXPECT_EQ(modMAP::RoomY, c.wantY) << c.what;
    }
}

// Where the leader arrives, and the depth of a leader on a sunk floor.
TEST_F(RoomEdges, ArrivalPositions) {
    struct Case {
        int16_t direction;
        int16_t ground;
        float wantX, wantY;
    } cases[] = {{1, 0, 930, 300}, {2, 0, 80, 300}, {3, -60, 500, 380}, {3, 20, 500, 440}, {4, 0, 500, 120}};
    for (const Case& c : cases) {
        SetUp();
        ActorX[1] = 500;
        ActorY[1] = 300;
        ActorGround[1] = c.ground;
        int16_t d = c.direction;
        modMAP::ExitRoomToward(d);
        EXPECT_EQ(ActorX[1], c.wantX) << "direction " << c.direction;
        EXPECT_EQ(ActorY[1], c.wantY) << "direction " << c.direction;
    }
}

}  // namespace
