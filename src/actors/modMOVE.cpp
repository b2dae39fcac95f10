/*
 * Moves the actors over a grid of ground heights and keeps the leader's footing. Move trims the
 * caller's dx and dy in place: water first, then other bodies, the ground ahead and small ledges;
 * what is left is added to the position. CheckGroundContact stores the ground under a slot in
 * ActorGround, which gravity, landing and the room exits read, so it has to run before them.
 * ActorHeight is negative in the air while cell heights count upwards, so an actor stands where
 * ActorHeight plus ActorJumpOffset equals minus ActorGround.
 */
#include "actors/modMOVE.h"

#include <algorithm>
#include <cmath>

#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"

namespace modMOVE {

using namespace ActorSlots;

namespace {

enum class Mover { Actor, Object };

void RequireFighterSlot(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) vb::RaiseError(vb::ErrSubscript);
}

float Feet(int s) { return ActorHeight[s] + ActorJumpOffset[s]; }

// A grid index from a position: Fix(v / 10), kept within int range.
int CellIndex(double v) {
    double c = vb::Fix(v / 10.0);
    return static_cast<int>(std::clamp(c, -1.0e6, 1.0e6));
}

// The cells -300 and -139 count as ground 500 for these movers.
bool AvoidsLowGround(Mover kind, int16_t m) {
    const ActorRecord& a = ActorTable[m];
    if (kind == Mover::Actor) return m == 4 && a.Floating == 0;
    return a.State != StateHurt && a.Floating == 0;
}

// One cell of a step scan. False when the cell is left out of the scan.
// raw is the cell as stored, value what the scan takes from it.
bool ScanCell(Mover kind, bool avoidsLow, int c, int r, int16_t& raw, int16_t& value) {
    if (!modMAP::HeightCell(c, r, raw)) {
        // Outside the grid: a room mover that avoids the low grounds takes
        // it as one of them; everyone else leaves it out.
        if (kind == Mover::Object && avoidsLow) {
            raw = 500;
            value = 500;
            return true;
        }
        return false;
    }
    // Read as 500, such a cell blocks: for a mover at height 0 the rise of 500 is far past the 25
    // that can be climbed. raw keeps the stored height for the wall test.
    value = (avoidsLow && (raw == -300 || raw == -139)) ? int16_t{500} : raw;
    return true;
}

// Moving straight along x, the mover counts as its centre line; with a dy it also reaches out by
// its own depth on the side it is heading to. With yk 100, dk 10, ym 115 and dm 8, the near edge
// 110 misses 115 when dy is 0 but passes 107 when dy is negative.
bool DepthOverlapForX(int k, int m, int16_t dy) {
    const double yk = ActorY[k], ym = ActorY[m];
    const double dk = ActorTable[k].BodyDepth, dm = ActorTable[m].BodyDepth;
    if (dy == 0) return yk + dk > ym && yk - dk < ym;
    if (dy < 0) return yk + dk > ym - dm && yk - dk < ym;
    return yk + dk > ym && yk - dk < ym + dm;
}

bool WidthOverlapForY(int k, int m, int16_t dx) {
    const double xk = ActorX[k], xm = ActorX[m];
    const double wk = ActorTable[k].BodyHalfWidth, wm = ActorTable[m].BodyHalfWidth;
    if (dx == 0) return xk + wk > xm - 0.5 * wm && xk - wk < xm + 0.5 * wm;
    if (dx < 0) return xk + wk > xm - wm && xk - wk < xm;
    return xk + wk > xm && xk - wk < xm + wm;
}

void TouchEvent(Mover kind, int16_t m, int k) {
    if (kind != Mover::Actor || m != 1 || ActorTable[k].MaxHp != 0) return;
    int16_t trigger = static_cast<int16_t>(k);
    modMAP::RunMapEvents(trigger);
}

// Tests one other actor k against the step; true when k is an obstacle at all.
void BlockBy(Mover kind, int16_t m, int k, int16_t& dx, int16_t& dy) {
    const ActorRecord& other = ActorTable[k];
    if (other.State <= 0) return;
    if (kind == Mover::Actor) {
        const float fk = Feet(k), fm = Feet(m);
        // Bodies 100 or more apart in height still collide if the mover's feet are over 20 below
        // the other's top. Against a body 180 high standing at 0, feet at -150 are stopped and
        // feet at -165 pass over.
        const bool inBand = std::fabs(fk - fm) < 100.0f || (fm < fk && fk - other.BodyHeight < fm - 20.0f);
        if (!inBand) return;
    }
    const double xk = ActorX[k], xm = ActorX[m], yk = ActorY[k], ym = ActorY[m];
    const double wk = other.BodyHalfWidth, wm = ActorTable[m].BodyHalfWidth;
    const double dk = other.BodyDepth, dm = ActorTable[m].BodyDepth;

    // The other body must overlap the mover's leading edge, but not too deeply, so a mover already
    // inside it can walk out. With xm 100, wm 20 and wk 30, a step left is stopped for xk between
    // 50 and 86. The test uses the present positions, without dx.
    if (dx < 0 && xk + wk > xm - wm && xk - 0.2 * wk < xm - wm && DepthOverlapForX(k, m, dy)) {
        dx = 0;
        TouchEvent(kind, m, k);
    }
    if (dx > 0 && xk - wk < xm + wm && xk + 0.2 * wk > xm + wm && DepthOverlapForX(k, m, dy)) {
        dx = 0;
        TouchEvent(kind, m, k);
    }
    bool front, back;
    if (kind == Mover::Actor) {
        // An Actor is stopped in depth by a centre just beyond its own edge, an Object by overlap
        // of the bodies. With ym 200, dm 10 and dk 20, a step back is stopped for yk between 180
        // and 190 for an Actor, and between 170 and 220 for an Object.
        back = yk + 0.5 * dk > ym - dm && yk < ym - dm;
        front = yk - 0.5 * dk < ym + dm && yk > ym + dm;
    } else {
        back = yk + dk > ym - dm && yk - dk < ym;
        front = yk - dk < ym + dm && yk + dk > ym;
    }
    if (dy < 0 && back && WidthOverlapForY(k, m, dx)) {
        dy = 0;
        TouchEvent(kind, m, k);
    }
    if (dy > 0 && front && WidthOverlapForY(k, m, dx)) {
        dy = 0;
        TouchEvent(kind, m, k);
    }
}

void BlockByActors(Mover kind, int16_t m, int16_t& dx, int16_t& dy) {
    if (kind == Mover::Actor) {
        for (int k = 5; k <= 10; ++k) {
            BlockBy(kind, m, k, dx, dy);
            if (dx == 0 && dy == 0) return;
        }
        return;
    }
    if (LaunchState[m] != 0) return;  // a launched mover passes through everyone
    for (int k = 1; k <= 10; ++k) {
        if (k == m) continue;
        if (k == 1 && acKYOTU::PlayerThrown == -1) continue;
        BlockBy(kind, m, k, dx, dy);
        if (dx == 0 && dy == 0) return;
    }
}

// The common step of MoveActor and MoveObject.
void Move(Mover kind, int16_t m, int16_t& dx, int16_t& dy) {
    RequireFighterSlot(m);
    const bool isActor = kind == Mover::Actor;
    ActorRecord& me = ActorTable[m];
    if (!isActor) {
        if (ActorY[m] > 440) {
            ActorY[m] = 440;
            dy = 0;
        }
        if (ActorX[m] > 1000) {
            ActorX[m] = 1000;
            dx = 0;
        }
    }

    // Deep water halves the step.
    if (Feet(m) - 20.0f > -static_cast<float>(modMAP::CurrentRoom().WaterLevel)) {
        // Halved before the scans, so they look no further than the shorter step. CInt rounds a
        // half to the even number: 3 becomes 2, and 1 becomes 0.
        dx = vb::CInt(dx / 2.0);
        dy = vb::CInt(dy / 2.0);
    }
    const int sx = dx < 0 ? -1 : 1;

    BlockByActors(kind, m, dx, dy);
    if (dx == 0 && dy == 0) return;

    const bool avoidsLow = AvoidsLowGround(kind, m);
    const float riseLimit = isActor ? 200.0f : 400.0f;
    const int c0 = CellIndex(ActorX[m]);
    const int r0 = CellIndex(ActorY[m]);
    bool wall = false, stepX = false, stepY = false;
    float lastTop = -ActorHeight[m];

    auto takeCell = [&](int c, int r, float& top, int16_t& axis) {
        int16_t raw = 0, value = 0;
        if (!ScanCell(kind, avoidsLow, c, r, raw, value)) return;
        if (isActor && raw > modMAP::kWallAbove) {
            axis = 0;
            wall = true;
        }
        top = std::max(top, static_cast<float>(value));
    };

    if (dx != 0) {
        // Looks 10 units past the step. From x 205 with dx 4 the target 219 lies in column 21, so
        // column 21 alone is scanned, in the three rows around the mover.
        const int ct = CellIndex(static_cast<double>(ActorX[m]) + 10.0 * sx + dx);
        float top = -ActorHeight[m];
        const int lo = dx < 0 ? ct : c0 + 1;
        const int hi = dx < 0 ? c0 - 1 : ct;
        for (int c = lo; c <= hi; ++c) {
            if (isActor && c < 0) c = 0;  // the scan carries on from column 0
            for (int r = r0 - 1; r <= r0 + 1; ++r) takeCell(c, r, top, dx);
        }
        // Ground less than 25 higher is a ledge to climb; anything higher stops the axis. A ledge
        // on x also drops dy, so the y scan is skipped and lastTop keeps the ledge's height.
        if (ActorHeight[m] > -top) {
            if (std::fabs(ActorHeight[m] + top) < 25.0f) {
                stepX = true;
                dy = 0;
            } else {
                dx = 0;
            }
        }
        // A stopped floating mover rises 2 a call until it clears the obstacle, provided the
        // obstacle is below the limit.
        if (dx == 0 && me.Floating > 0 && top < riseLimit) ActorHeight[m] -= 2.0f;
        lastTop = top;
    }

    if (dy != 0) {
        const int syy = dy < 0 ? -1 : 1;
        const int rt = CellIndex(static_cast<double>(ActorY[m]) + 10.0 * syy + dy);
        float top = -ActorHeight[m];
        const int lo = dy < 0 ? rt : r0 + 1;
        const int hi = dy < 0 ? r0 - 1 : rt;
        for (int r = lo; r <= hi; ++r) {
            for (int c = c0 - 1; c <= c0 + 1; ++c) {
                if (isActor && c < 0) c = 0;
                takeCell(c, r, top, dy);
            }
        }
        if (ActorHeight[m] > -top) {
            if (std::fabs(ActorHeight[m] + top) < 25.0f) stepY = true;
            else dy = 0;
        }
        if (dy == 0 && me.Floating > 0 && top < riseLimit) ActorHeight[m] -= 2.0f;
        lastTop = top;
    }

    if (isActor) {
        if (wall) stepX = stepY = false;
        // Looks at the cells around the place the trimmed step would reach; ground above 450 there
        // cancels the step and the climb.
        if (ProbeStepHeight(m, dx, dy) > 450) {
            stepX = stepY = false;
            dx = 0;
            dy = 0;
        }
    }

    if (stepX || stepY) {
        const int16_t climbAt = isActor ? 5 : 4;
        StuckFrames[m] = static_cast<int16_t>(StuckFrames[m] + 1);
        // A ledge holds the mover back until the count reaches climbAt. From a count of 0, an
        // Actor before a ledge of 20 is held for four calls; on the fifth its height becomes -20
        // and the step goes through.
        if (StuckFrames[m] < climbAt) {
            if (stepX) dx = 0, dy = 0;
            if (stepY) dy = 0;
        } else {
            StuckFrames[m] = 0;
            ActorHeight[m] = -lastTop;
            ActorJumpOffset[m] = 0;
        }
    }

    if (hensu::FieldState == 0) {
        ActorX[m] += dx;
        ActorY[m] += dy;
    }

    const bool detours = isActor ? m == 4 : true;
    if (dx == 0 && dy == 0 && detours && me.State == StateMoving) {
        DetourFrames[m] = static_cast<int16_t>(DetourFrames[m] + 1);
        if (DetourFrames[m] > 30) {
            // On the 31st stopped call counted, the depth speed gets a random nudge of -10 to 9,
            // which can lead the mover round the obstacle.
            MoveSpeedY[m] += static_cast<float>(vb::Int(vb::Rnd() * 20.0f) - 10);
            DetourFrames[m] = 0;
        }
    } else {
        DetourFrames[m] = 0;
    }
}

// The highest cell among columns c-1..c+1 and rows r-1..r+1, an index below
// 0 read as 0 (the scan then goes on from 1). `inGrid`, when given, tells
// whether one of the cells read lies in the grid.
int16_t HighestAround(int c, int r, bool* inGrid = nullptr) {
    int16_t best = modMAP::kNoGround;
    bool any = false;
    for (int cc = c - 1; cc <= c + 1; ++cc) {
        if (cc < 0) cc = 0;
        for (int rr = r - 1; rr <= r + 1; ++rr) {
            if (rr < 0) rr = 0;
            int16_t v = 0;
            if (modMAP::HeightCell(cc, rr, v)) {
                best = std::max(best, v);
                any = true;
            }
        }
    }
    if (inGrid) *inGrid = any;
    return best;
}

}  // namespace

bool GroundCellsInGrid(int16_t slot) {
    if (slot < 0 || slot >= kSlotCount) return false;
    bool inGrid = false;
    HighestAround(std::max(CellIndex(ActorX[slot]), 0), CellIndex(ActorY[slot]), &inGrid);
    return inGrid;
}

void MoveActor(int16_t slot, int16_t& dx, int16_t& dy) { Move(Mover::Actor, slot, dx, dy); }

void MoveObject(int16_t slot, int16_t& dx, int16_t& dy) { Move(Mover::Object, slot, dx, dy); }

int16_t ProbeStepHeight(int16_t slot, int16_t dx, int16_t dy) {
    if (slot < 0 || slot >= kSlotCount) vb::RaiseError(vb::ErrSubscript);
    int c = CellIndex(static_cast<double>(ActorX[slot]) + dx);
    const int r = CellIndex(static_cast<double>(ActorY[slot]) + dy);
    if (c < 0) c = 0;
    return HighestAround(c, r);
}

int16_t CheckGroundContact(int16_t slot) {
    if (slot > 10) return kAboveGround;
    RequireFighterSlot(slot);
    int c = CellIndex(ActorX[slot]);
    const int r = CellIndex(ActorY[slot]);
    if (c < 0) c = 0;
    const int16_t g = HighestAround(c, r);
    // Stored before the early return below, so the ground is up to date even while a hurt leader
    // is reported as on the ground at whatever height.
    ActorGround[slot] = g;
    const float f = ActorJumpOffset[slot] + ActorHeight[slot];
    const float ground = -static_cast<float>(g);

    if (slot == 1 && (acKYOTU::ActionState == "DAM" || acKYOTU::ActionState == "J-DAM") &&
        acKYOTU::PlayerThrown == 0)
        return kOnGround;

    bool setDown = false;
    if (f < ground) {
        if (slot == 1) {
            // Sets a walking leader down on slightly lower ground, so small drops do not start a
            // fall. With Airborne at 1 this is left out, or a jump would be pulled back at
            // take-off. With g 40 and f -60 the gap is 20, so the height becomes -40.
            if (acKYOTU::Airborne == 0 && std::fabs(f + g) < 23.0f) {
                ActorHeight[1] = ground;
                ActorJumpOffset[1] = 0;
                setDown = true;
            }
        } else if (ActorTable[slot].State != StateHurt && std::fabs(f + g) < 25.0f) {
            ActorHeight[slot] = ground;
            setDown = true;
        }
    }
    if (f > ground) return kBelowGround;
    if (f == ground || setDown) return kOnGround;
    return kAboveGround;
}

void ApplyPlayerGravity() {
    const float factor = ActorTable[1].KnockbackResist;
    if (factor == 0) vb::RaiseError(vb::ErrDivisionByZero);
    // The factor divides the pull: at 1, a FallSpeed of -12 is back to 0 after 24 calls, at 2
    // after 48.
    acKYOTU::FallSpeed += 0.5 / factor;
    ActorHeight[1] = static_cast<float>(ActorHeight[1] + acKYOTU::FallSpeed);
    if (ActorHeight[1] > 200 - ActorGround[1]) {
        ActorHeight[1] = -static_cast<float>(ActorGround[1]);
        ActorJumpOffset[1] = 0;
        acKYOTU::Airborne = 0;
    }
}

void UpdatePlayerFooting(int16_t contact) {
    const std::string& s = acKYOTU::ActionState;
    // The leader has stepped off an edge: the fall begins from speed 0. The four states listed
    // keep their own course.
    if (contact == kAboveGround && s != "J-DAM" && s != "DAM" && s != "SIN" && s != "DOWN" &&
        acKYOTU::Airborne == 0) {
        acKYOTU::Airborne = 1;
        acKYOTU::FallSpeed = 0;
        acKYOTU::ActionState = "JUMP";
        ScriptMoveMode[1] = 0;
    }
    if (contact == kBelowGround) LandPlayer();
    // Touching the ground exactly ends the flight without LandPlayer's sounds and state change.
    if (acKYOTU::Airborne == 1 && contact == kOnGround) acKYOTU::Airborne = 0;
}

void LandPlayer() {
    ActorHeight[1] = -static_cast<float>(ActorGround[1]);
    const std::string& s = acKYOTU::ActionState;
    // These states run on after the landing; just the height and Airborne change.
    if (s == "DOWN" || s == "J-DAM" || s == "SIN") {
        acKYOTU::Airborne = 0;
        return;
    }
    acKYOTU::Airborne = 0;
    acKYOTU::ActionState.clear();
    acKYOTU::ActionFrame = 0;
    acKYOTU::ActionTick = 20;
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    if (ActorJumpOffset[1] + ActorHeight[1] > -static_cast<float>(room.WaterLevel))
        DX3DM::PlaySE(0, "\\def\\step2", 500, 1);
    if (room.Look >= 20) {
        const bool light = hensu::LeaderIndex == 1 || hensu::LeaderIndex == 5;
        DX3DM::PlaySE(0, light ? "\\def\\foot2" : "\\def\\foot3", 500, 1);
    } else {
        DX3DM::PlaySE(0, "\\def\\step1", 500, 1);
    }
    ScriptMoveMode[1] = 0;
    modBackHyoziH::SpawnTerrainEffect(1, 3);
    acKYOTU::FinishPlayerAction();
}

void CheckRoomExit() {
    if (acKYOTU::ActionState != "JUMP" && acKYOTU::ActionState != "ID") return;
    if (gameMain::EnemiesPresent == 1 && modMAP::CurrentRoom().ArenaLock == 1) return;
    if (ActorJumpOffset[1] + ActorHeight[1] < -500.0f) return;
    // Each test reads the room that is current by then.
    if (ActorX[1] <= 10 && acKYOTU::HeldLeft > 0 && modMAP::CurrentRoom().ExitLeft > 0) {
        int16_t d = 1;
        modMAP::ExitRoomToward(d);
    }
    if (ActorX[1] >= 1014 && acKYOTU::HeldRight > 0 && modMAP::CurrentRoom().ExitRight > 0) {
        int16_t d = 2;
        modMAP::ExitRoomToward(d);
    }
    // Ground between -250 and -90 moves the lower exit up by its depth: with g at -100 it opens at
    // y 370 instead of 470.
    const int16_t g = (ActorGround[1] > -250 && ActorGround[1] < -90) ? ActorGround[1] : int16_t{0};
    if (ActorY[1] <= 60 && acKYOTU::HeldUp > 0 && modMAP::CurrentRoom().ExitUp > 0) {
        int16_t d = 3;
        modMAP::ExitRoomToward(d);
    }
    if (ActorY[1] - g >= 470 && acKYOTU::HeldDown > 0 && modMAP::CurrentRoom().ExitDown > 0) {
        int16_t d = 4;
        modMAP::ExitRoomToward(d);
    }
}

}  // namespace modMOVE
