// The motion executor of the controlled character: one call per field frame
// runs the leader's current skill-script motion (SkillStepTable row 1).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE.h"
#include "events/KAIWA.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"

namespace acKYOTU {

namespace {

using namespace ActorSlots;
using FILELOAD::SkillStep;
using FILELOAD::WeaponPose;

constexpr int kLastRunStep = 499;  // step 500 is never run

// What the step the loop has advanced onto does to the loop.
enum class Flow {
    Go,     // go on: pass over executed and empty steps, then show a display step
    Hold,   // STOP: show the step before it, without the display step's frame work
    Ended,  // END: the motion is over; nothing more this call
};

// A step outside the table reads as an empty one.
SkillStep& StepAt(int frame) {
    static SkillStep none;
    if (frame < 0 || frame > FILELOAD::kMaxStep) {
        none = SkillStep{};
        return none;
    }
    return FILELOAD::SkillStepTable[1][frame];
}
SkillStep& CurrentStep() { return StepAt(ActionFrame); }

const WeaponPose& PoseAt(int line) {
    static const WeaponPose none;
    if (line < 0 || line > FILELOAD::kMaxPoseLine) return none;
    return FILELOAD::WeaponPoseTable[1][line];
}

int16_t Saturated(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

void AdvanceFrame() {
    int f = ActionFrame + 1;
    if (f > kLastRunStep) f = 1;
    ActionFrame = static_cast<int16_t>(f);
    ActionTick = 0;
}

void RestartMotion() {
    ActionFrame = 1;
    ActionTick = 0;
    WeaponPoseTimer[1] = 0;
    WeaponPoseIndex[1] = 1;
}

void EndMotion() {
    if (ActionState == "DOWN") RecoverFromKnockdown();
    else FinishPlayerAction();
}

// The step at ActionFrame when its opcode is op, marked done; else null.
SkillStep* Take(int16_t op) {
    SkillStep& st = CurrentStep();
    if (st.Op != op) return nullptr;
    st.Op = FILELOAD::OpDone;
    return &st;
}

bool MessageWindowOpen() { return KAIWA::TalkWindows[1].Active != 0 || KAIWA::TalkWindows[2].Active != 0; }

// A sound of the "def" folder; a name that is no plain file name plays
// nothing.
void PlaySound(int group, const std::string& name, double x, int kind) {
    if (!gamefs::IsPlainName(name)) return;
    DX3DM::PlaySE(group, "\\def\\" + name, x, kind);
}

void StartMove(int16_t mode) {
    ScriptMoveMode[1] = mode;
    MoveNextStep[1] = Saturated(ActionFrame + 1);
    modTEXTURE::SetupStepMove(1, ActionFrame);
    MoveStartPose[1] = WeaponPoseIndex[1];
}

// Acts on the step the loop has just advanced onto, testing the opcodes in
// their fixed order; each test looks at the step at ActionFrame at that
// moment (after REN or RENMO, the new motion's step 1).
Flow ActOnStep() {
    using namespace FILELOAD;
    switch (CurrentStep().Op) {
        case OpSTOP:
            ActionFrame = static_cast<int16_t>(ActionFrame - 1);
            ActionTick = 0;
            return Flow::Hold;
        case OpRET:
            RestartMotion();
            return Flow::Go;
        case OpEND:
            EndMotion();
            return Flow::Ended;
        case OpCHAIN: {
            const std::string next = CurrentStep().Text;
            LoadSkillScript(1, next);
            RestartMotion();
            return Flow::Go;
        }
        default:
            break;
    }
    if (SkillStep* st = Take(OpVOI)) {
        if (hensu::TalkMode == 0 || !MessageWindowOpen()) PlaySound(1, st->Text, 500, 2);
    }
    if (SkillStep* st = Take(OpWAV)) PlaySound(11, st->Text, 512, 1);
    if (SkillStep* st = Take(OpEFF)) {
        const float s = ActorTable[1].Facing == 0 ? 1.0f : -1.0f;
        RunEffectStep(1, ActionFrame, st->Text, ActorX[1] + s * st->P5, ActorY[1] + ActorHeight[1] + st->P6);
    }
    if (SkillStep* st = Take(OpZISIN)) modBackHyoziH::ShakeFrames = st->P5;
    Take(OpEFFTO);
    Take(OpTOK);
    if (Take(OpMOVC)) StartMove(1);
    if (Take(OpMOVB)) StartMove(2);
    if (SkillStep* st = Take(OpMOVA)) {
        ScriptMoveMode[1] = 1;
        MoveSpeedX[1] = st->Duration;
    }
    Take(OpSINI);
    if (Take(OpMUKI)) ActorTable[1].Facing = ActorTable[1].Facing == 0 ? 1 : 0;
    if (Take(OpREN) && !QueuedState.empty()) StartQueuedStep();
    if (Take(OpRENMO) && !QueuedState.empty()) StartQueuedScript();
    if (Take(OpMOVEND)) {
        ScriptMoveMode[1] = 0;
        modBackHyoziH::SpawnTerrainEffect(1, 1);
    }
    if (Take(OpZAN)) modTEXTURE::StartTrail(1, ActorTable[1].Step);
    if (Take(OpZANEND)) modTEXTURE::ClearTrail(1);
    if (Take(OpDAM)) {
        AttackRow[1] = Saturated(AttackRow[1] + 1);
        // A text no attack id equals: the leader can be hit again by a row
        // that has hit it.
        LastHitId[1] = ActionState;
        const int row = AttackRow[1];
        AttackActiveTimer[1] = row >= 0 && row <= kMaxAttackRow ? AttackActiveTime(1, row) : 0;
    }
    if (SkillStep* st = Take(OpREGE)) {
        RegenFlag[1] = 1;
        RegenTimer[1] = st->Duration * 60;
    }
    if (SkillStep* st = Take(OpMUTEKI)) NoHitTimer[1] = Saturated(NoHitTimer[1] + st->Duration);
    if (SkillStep* st = Take(OpARMOR)) ActorTable[1].Blink = st->Duration;
    for (int16_t op : {OpDOKU, OpMAHI, OpKIZETU, OpDARK})
        if (CurrentStep().Op == op) modTEXTURE::RollStatusRiders(1, CurrentStep(), false);
    if (Take(OpSTEAL)) modDAMAGE::StealFromEnemy();
    return Flow::Go;
}

// The frame of a display step: the script move, the weapon pose.
void DisplayStepFrame() {
    if (ScriptMoveMode[1] >= 1 && hensu::FieldState == 0) {
        const float v = MoveSpeedX[1];
        int16_t dx = std::isfinite(v) ? vb::CInt(std::clamp(v, -32768.0f, 32767.0f)) : 0;
        int16_t dy = 0;
        modMOVE::MoveActor(1, dx, dy);
    }
    if (hensu::FieldState == 0) WeaponPoseTimer[1] = Saturated(WeaponPoseTimer[1] + 1);
    if (WeaponPoseTimer[1] >= PoseAt(WeaponPoseIndex[1]).Duration) {
        WeaponPoseTimer[1] = 0;
        WeaponPoseIndex[1] = Saturated(WeaponPoseIndex[1] + 1);
        if (PoseAt(WeaponPoseIndex[1]).Duration <= 0) WeaponPoseIndex[1] = static_cast<int16_t>(WeaponPoseIndex[1] - 1);
    }
}

uint32_t AfterimageAlpha(int age) {
    if (age <= 5) return 0xBB000000u;
    if (age <= 10) return 0x88000000u;
    if (age <= 15) return 0x66000000u;
    if (age <= 30) return 0x33000000u;
    if (age <= 40) return 0x22000000u;
    return 0x11000000u;
}

void UseWeaponPose(const WeaponPose& p) {
    PlayerWeaponX = p.OffsetX;
    PlayerWeaponY = p.OffsetY;
    PlayerWeaponAngle = p.Angle;
}

void RunTrail() {
    modTEXTURE::AdvanceTrail(1, ActionFrame);
    modTEXTURE::ForEachAfterimage(1, 5 * TrailLength[1] + 5, [](int a, int16_t s, const SkillStep& recorded) {
        UseWeaponPose(PoseAt(TrailPose[1][a]));
        DrawPlayerAfterimage(recorded.P3, recorded.P4, AfterimageAlpha(a), TrailX[1][a], TrailY[1][a],
                             TrailHeight[1][a], s, TrailPose[1][a]);
    });
}

// Named once per loaded motion.
void ReportStuckMotion() {
    if (StuckMotionNamed == FILELOAD::ScriptLoadCounter) return;
    StuckMotionNamed = FILELOAD::ScriptLoadCounter;
    std::fprintf(stderr, "the leader's motion (state \"%s\") has no step left to show; it is ended\n",
                 ActionState.c_str());
}

}  // namespace

void AdvancePlayerMotion() {
    if (hensu::FieldState == 0) ActionTick = Saturated(ActionTick + 1);

    int passed = 0;
    Flow flow = Flow::Go;
    if (ActionTick >= CurrentStep().Duration) {
        AdvanceFrame();
        ++passed;
        flow = ActOnStep();
    }
    // Executed and empty steps take no time, also while the field is frozen.
    while (flow == Flow::Go &&
           (CurrentStep().Op == FILELOAD::OpDone || CurrentStep().Op == FILELOAD::OpNone)) {
        if (passed >= kMaxStepsPerPass) {
            // Nothing left to show, stop at or end at: give the motion up.
            ReportStuckMotion();
            EndMotion();
            return;
        }
        AdvanceFrame();
        ++passed;
        flow = ActOnStep();
    }
    if (flow == Flow::Ended) return;
    if (flow == Flow::Go) DisplayStepFrame();

    if (TrailOn[1] == 1 && hensu::FieldState == 0) RunTrail();
    if (hensu::FieldState == 0) ActorJumpOffset[1] = CurrentStep().P16;
    const WeaponPose& pose = PoseAt(WeaponPoseIndex[1]);
    UseWeaponPose(pose);
    PlayerWeaponLayer = pose.Mirror == 1 ? 0 : 1;
    DrawPlayerSprite(CurrentStep().P3, CurrentStep().P4);
}

}  // namespace acKYOTU
