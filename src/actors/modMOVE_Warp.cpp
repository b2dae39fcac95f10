// Warps: a script's MOVA step makes a monster or the companion vanish and
// reappear elsewhere in the room, on ground of a usable height.
#include <algorithm>
#include <cmath>

#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"
#include "party/actOTOMO.h"
#include "platform/Basic.h"

namespace modMOVE {

int32_t FieldMinX = 0;
int32_t FieldMaxX = 1024;
int32_t FieldMinY = 0;
int32_t FieldMaxY = 480;

namespace {

using namespace ActorSlots;

constexpr int16_t kRandomAround = 998;  // P3 or P4: a random place around the reference
constexpr int16_t kRandomMiddle = 997;  // a random place in the middle of the room
constexpr int16_t kLowestGround = -220; // targets need ground strictly between these
constexpr int16_t kHighestGround = 250;

// How the two warps differ.
struct WarpRules {
    bool companion;
    int tries;  // rejected targets before giving up
};
constexpr WarpRules kEnemy{false, 16};
constexpr WarpRules kCompanion{true, 6};

// The highest ground of columns c - 2 to c + 2 and rows r - 1 to r + 1; a
// first index below 0 starts the count at 0. False when a cell lies past
// the grid's right or bottom edge.
bool ScanGround(double c, double r, int16_t& ground) {
    const double c0 = std::max(0.0, c - 2), c1 = std::max(c0, c + 2);
    const double r0 = std::max(0.0, r - 1), r1 = std::max(r0, r + 1);
    if (c1 >= modMAP::kHeightColumns || r1 >= modMAP::kHeightRows) return false;
    int16_t g = modMAP::kNoGround;
    for (int col = static_cast<int>(c0); col <= c1; ++col)
        for (int row = static_cast<int>(r0); row <= r1; ++row) {
            int16_t cell = modMAP::kNoGround;
            modMAP::HeightCell(col, row, cell);
            g = std::max(g, cell);
        }
    ground = g;
    return true;
}

// The companion's scan stays inside the grid.
double HeldCentre(double v, double low, double high, double lowTo, double highTo) {
    if (v <= low) return lowTo;
    if (v >= high) return highTo;
    return v;
}

void Warp(int16_t slot, const WarpRules& rules) {
    if (slot < 0 || slot >= FILELOAD::kScriptSlots) return;
    const int16_t step = ActorTable[slot].Step;
    if (step < 0 || step > FILELOAD::kMaxStep) return;
    const FILELOAD::SkillStep& st = FILELOAD::SkillStepTable[slot][step];
    int ref = 1;
    if (rules.companion) {
        ref = actOTOMO::CompanionTarget;
        if (ref < 0 || ref >= kSlotCount) return;
    }
    const bool randomX = rules.companion ? st.P3 == kRandomAround : st.P3 >= kRandomAround;
    const bool randomY = rules.companion ? st.P4 == kRandomAround : st.P4 >= kRandomAround;
    double tx = 0, ty = 0;
    for (int rejected = 0;;) {
        const double across = rules.companion || st.Duration == 1 ? ActorX[ref] : ActorX[slot];
        tx = ActorTable[slot].Facing == 0 ? across + st.P3 : across - st.P3;
        ty = st.P4 + static_cast<double>(ActorY[ref]);
        if (randomX) tx = vb::Int(vb::Rnd() * 500.0) + static_cast<double>(ActorX[ref]) - 250;
        if (randomY) ty = static_cast<double>(ActorY[ref]) + vb::RoundHalfEven(vb::Rnd() * 300.0) - 150;
        if (st.P3 == kRandomMiddle) tx = vb::Int(vb::Rnd() * 800.0) + 100;
        if (st.P4 == kRandomMiddle) ty = vb::Int(vb::Rnd() * 250.0) + 100;

        double c = vb::Fix(tx / 10), r = vb::Fix(ty / 10);
        if (rules.companion) {
            c = HeldCentre(c, 0, 103, 3, 100);
            r = HeldCentre(r, 0, 47, 3, 45);
        } else if (c < 0) {
            c = 0;
        }
        int16_t g = modMAP::kNoGround;
        // A target whose scan would leave the grid ends the warp: nothing moves.
        if (!ScanGround(c, r, g)) return;
        ActorGround[slot] = g;
        if (g > kLowestGround && g < kHighestGround) break;
        if (++rejected >= rules.tries) return;
    }
    ActorX[slot] = static_cast<float>(std::clamp<double>(tx, FieldMinX, FieldMaxX));
    ActorY[slot] = static_cast<float>(std::clamp<double>(ty, FieldMinY, FieldMaxY));
    ActorHeight[slot] = static_cast<float>(-ActorGround[slot]);
    if (rules.companion) ActorJumpOffset[slot] = 0;
}

}  // namespace

void WarpEnemy(int16_t slot) { Warp(slot, kEnemy); }
void WarpCompanion(int16_t slot) { Warp(slot, kCompanion); }

void ResetWarps() {
    FieldMinX = 0;
    FieldMaxX = 1024;
    FieldMinY = 0;
    FieldMaxY = 480;
}

}  // namespace modMOVE
