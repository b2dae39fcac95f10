// The step loop and the step services that the room actors' executor and
// the companion's share (the leader's uses the trail and the riders).
#include <array>
#include <cstdio>
#include <string>

#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"

namespace modTEXTURE {

namespace {

using namespace ActorSlots;
using FILELOAD::SkillStep;
using FILELOAD::WeaponPose;

constexpr int16_t kLastRunStep = 300;  // past it a script starts over at step 1

// The load (ScriptLoadCounter) whose script was last given up in each slot
// and named on stderr; -1 none.
std::array<int16_t, kFighterCount> g_stuckNamed = [] {
    std::array<int16_t, kFighterCount> none;
    none.fill(-1);
    return none;
}();

// v + d, when the sum fits 16 bits; otherwise v stays as it was.
void Add16(int16_t& v, int d) {
    // The sum is formed in int and cannot wrap: 32767 + 1 is seen as 32768, and v stays 32767.
    const int r = v + d;
    if (r >= -32768 && r <= 32767) v = static_cast<int16_t>(r);
}

// A speed rounded to whole pixels, when it fits 16 bits.
bool Whole16(double v, int16_t& out) {
    const double r = vb::RoundHalfEven(v);
    // Written as a negated range test so that a NaN fails it too; out is then left alone.
    if (!(r >= -32768.0 && r <= 32767.0)) return false;
    out = static_cast<int16_t>(r);
    return true;
}

void ReportStuckScript(int16_t s) {
    // A second give-up under the same load prints nothing; once the load counter has changed, the
    // slot can be named again.
    if (g_stuckNamed[s] == FILELOAD::ScriptLoadCounter) return;
    g_stuckNamed[s] = FILELOAD::ScriptLoadCounter;
    std::fprintf(stderr, "the script of actor slot %d (\"%s\") comes round without a step to show; it is ended\n", s,
                 ActorTable[s].Key.c_str());
}

}  // namespace

SkillStep& StepOf(int slot, int step) {
    static SkillStep none;
    if (slot < 0 || slot >= FILELOAD::kScriptSlots || step < 0 || step > FILELOAD::kMaxStep) {
        // The shared dummy is emptied at each such call, because callers get a writable reference
        // and may have changed it.
        none = SkillStep{};
        return none;
    }
    return FILELOAD::SkillStepTable[slot][step];
}

const WeaponPose& PoseOf(int slot, int line) {
    static const WeaponPose none;
    if (slot < 0 || slot >= FILELOAD::kPoseSlots || line < 0 || line > FILELOAD::kMaxPoseLine) return none;
    return FILELOAD::WeaponPoseTable[slot][line];
}

bool RunStepLoop(int16_t s, const StepRules& rules) {
    if (s < 0 || s >= kFighterCount) return true;
    ActorRecord& a = ActorTable[s];
    int advanced = 0;
    for (;;) {
        // A held step is entered with timer 0 and shown at once, so Duration 3 shows it at timer
        // 0, 1 and 2, and the count to 3 moves on. Duration 0 and 1 both last one frame.
        Add16(a.StepTimer, 1);
        if (a.StepTimer >= StepOf(s, a.Step).Duration) {
            // Without this limit a script made only of steps that take no time would keep the loop
            // running forever.
            if (advanced >= acKYOTU::kMaxStepsPerPass) {
                // Round and round over steps that act once or are empty.
                ReportStuckScript(s);
                return rules.giveUp(s) != StepFlow::Freed;
            }
            ++advanced;
            Add16(a.Step, 1);
            a.StepTimer = 0;
            if (a.Step > kLastRunStep) {
                // Step 1 is taken up without rules.act and without a move; its timer starts
                // counting in the next frame.
                a.Step = 1;
                return true;
            }
            const StepFlow f = rules.act(s);
            if (f == StepFlow::Freed) return false;
            if (f == StepFlow::LoopEnds) return true;
            if (f == StepFlow::Restart) continue;
        }
        // Looked up again because rules.act may have changed the step or moved the cursor.
        const int16_t op = StepOf(s, a.Step).Op;
        // Going round again counts the timer up, so a done step of Duration 5 uses up its frames
        // within this one frame.
        if (op == FILELOAD::OpDone || op == FILELOAD::OpNone || op == FILELOAD::OpWAV) continue;
        if (ScriptMoveMode[s] >= 1) {
            int16_t dx = 0, dy = 0;
            // Both speeds must fit, or neither axis moves.
            if (Whole16(MoveSpeedX[s], dx) && Whole16(MoveSpeedY[s], dy)) rules.move(s, dx, dy);
        }
        return true;
    }
}

void FinishStepFrame(int16_t s) {
    if (s < 0 || s >= kFighterCount) return;
    ActorJumpOffset[s] = StepOf(s, ActorTable[s].Step).P16;
    // A positive offset lowers the feet: at height -30 on ground 30, an offset of 5 puts them at
    // -25, below the ground, and is dropped. Other offsets skip the probe, which can itself change
    // ActorGround and the height.
    if (ActorJumpOffset[s] > 0 && modMOVE::CheckGroundContact(s) == modMOVE::kBelowGround) ActorJumpOffset[s] = 0;

    Add16(WeaponPoseTimer[s], 1);
    if (PoseOf(s, WeaponPoseIndex[s]).Duration <= WeaponPoseTimer[s]) {
        WeaponPoseTimer[s] = 0;
        Add16(WeaponPoseIndex[s], 1);
        if (PoseOf(s, WeaponPoseIndex[s]).Duration <= 0) Add16(WeaponPoseIndex[s], -1);
    }
}

void StartStepEffect(int16_t s, const SkillStep& st) {
    const double ahead = ActorTable[s].Facing == 0 ? 1.0 : -1.0;
    const double x = ActorX[s] + ahead * st.P5;
    // Fix cuts toward zero, so an x of -9 still counts as column 0, while -10 gives -1 and starts
    // nothing.
    const double column = vb::Fix(x / 10.0);
    if (column < 0 || column > 104) return;  // off the height grid: no effect
    double height;
    if (st.P6 < -999) {
        int16_t ground = 0;
        if (!modMAP::HeightCell(static_cast<int>(column), static_cast<int>(vb::Fix(ActorY[s] / 10.0)), ground))
            return;
        // With ground 40, a P6 of -1030 gives -70, which is 30 above the ground; -1000 is the
        // ground itself.
        height = -ground + (st.P6 + 1000);
    } else {
        height = static_cast<double>(ActorHeight[s]) + ActorJumpOffset[s] + st.P6;
    }
    // Depth and height are added into a single vertical position for the effect.
    FILELOAD::RunEffectStep(s, ActorTable[s].Step, st.Text, x, ActorY[s] + height);
}

void PlayStepSound(int group, const std::string& name, int16_t s, int kind) {
    if (!gamefs::IsPlainName(name)) return;
    // An actor at the leader's x gives 512, one 100 pixels to the right 612.
    DX3DM::PlaySE(group, "\\def\\" + name, static_cast<double>(ActorX[s]) - ActorX[1] + 512, kind);
}

void RecordTrailAge(int16_t s, int age, float x, float y, float height, int16_t step, int16_t pose) {
    TrailX[s][age] = x;
    TrailY[s][age] = y;
    TrailHeight[s][age] = height;
    TrailStep[s][age] = step;
    TrailPose[s][age] = pose;
}

void StartTrail(int16_t s, int16_t step) {
    TrailOn[s] = 1;
    // Filling every age at once leaves no older positions for the afterimages to pick up.
    for (int age = 1; age < kTrailAges; ++age)
        RecordTrailAge(s, age, ActorX[s], ActorY[s], ActorHeight[s], step, WeaponPoseIndex[s]);
}

void ClearTrail(int16_t s) {
    TrailOn[s] = 0;
    for (int age = 1; age < kTrailAges; ++age) RecordTrailAge(s, age, 0, 0, 0, 0, 0);
}

void AdvanceTrail(int16_t s, int16_t step) {
    // Goes from old to new so that each age is copied before it is overwritten; the other way
    // round, age 1 would spread over the whole trail.
    for (int age = 49; age >= 1; --age)
        RecordTrailAge(s, age + 1, TrailX[s][age], TrailY[s][age], TrailHeight[s][age], TrailStep[s][age],
                       TrailPose[s][age]);
    RecordTrailAge(s, 1, ActorX[s], ActorY[s], ActorHeight[s] + ActorJumpOffset[s], step, WeaponPoseIndex[s]);
}

void RollStatusRiders(int16_t attacker, SkillStep& st, bool reelingOnly) {
    const int16_t op = st.Op;
    const int16_t chance = st.Duration;
    const int16_t frames = st.P5;
    // The number is also the index into Resist, so the order of the op constants must match that
    // table.
    const int status = op - FILELOAD::OpMUTEKI;  // 1 poison, 2 paralysis, 3 faint, 4 darkness
    const int row = AttackRow[attacker];
    const std::string id =
        row >= 0 && row <= FILELOAD::kMaxAttackRow ? FILELOAD::AttackId(attacker, row) : std::string();
    for (int16_t k = 5; k <= 10; ++k) {
        // Drawn before the other tests, so the random sequence does not depend on who was hit. The
        // draw is 0 to 99: a chance of 30 passes 0 to 29, and 0 never passes.
        const double r1 = vb::Int(vb::Rnd() * 100.0);
        if (!(r1 < chance)) continue;
        // Even without reelingOnly, a negative LaunchState rules the slot out.
        const bool reeling = reelingOnly ? LaunchState[k] > 0 : LaunchState[k] >= 0;
        if (!(reeling && ActorTable[k].State > 0 && LastHitId[k] == id)) continue;
        if (status < 1 || status > 4) continue;  // 214 and ARMOR give nothing
        const double r2 = vb::Int(vb::Rnd() * 100.0);
        // A resistance of 20 lets 21 to 99 through; from 99 up nothing passes.
        if (!(r2 > ActorTable[k].Resist[status])) continue;
        switch (op) {
            // Poison sets only its flag; the step's frames are not used for it.
            case FILELOAD::OpDOKU: PoisonFlag[k] = 1; break;
            case FILELOAD::OpMAHI: acKYOTU::InflictParalysis(k, frames); break;
            case FILELOAD::OpKIZETU: acKYOTU::InflictFaint(k, frames); break;
            default:
                DarknessFlag[k] = 1;
                DarknessTimer[k] = frames;
                break;
        }
    }
    // RunStepLoop passes over a done step, so the same step does not roll again.
    st.Op = FILELOAD::OpDone;
}

void ResetStepLoop() { g_stuckNamed.fill(-1); }

}  // namespace modTEXTURE
