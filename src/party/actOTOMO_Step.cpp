// The companion's skill-script executor: one frame of the script in row 4
// of the step table, its steps, moves, weapon pose, afterimages and the
// companion's drawing.
#include <cstdint>
#include <string>

#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "combat/modDAMAGE.h"
#include "field/modBackHyoziH.h"
#include "gamedata/hensu.h"
#include "party/actOTOMO.h"
#include "platform/DX3DM_Companion.h"

namespace actOTOMO {

namespace {

using namespace ActorSlots;
using namespace FILELOAD;
using Flow = modTEXTURE::StepFlow;

constexpr int16_t kSelf = 4;

SkillStep& Current() { return modTEXTURE::StepOf(kSelf, ActorTable[kSelf].Step); }

// The current step when its kind is op, marked done; else null.
SkillStep* Take(int16_t op) {
    SkillStep& st = Current();
    if (st.Op != op) return nullptr;
    st.Op = OpDone;
    return &st;
}

// A sum held within 16 bits.
int16_t Held16(int v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

void RestartScript() {
    ActorTable[kSelf].Step = 1;
    ActorTable[kSelf].StepTimer = 0;
    WeaponPoseTimer[kSelf] = 0;
    WeaponPoseIndex[kSelf] = 1;
}

// END and WAZAEND: the jump offset becomes height; a companion in play goes
// back to its stance, on the stance's step 1.
void EndScript() {
    ActorHeight[kSelf] += ActorJumpOffset[kSelf];
    ActorJumpOffset[kSelf] = 0;
    if (ActorTable[kSelf].State >= 1) {
        ActorTable[kSelf].State = StateIdle;
        InstallCompanionSkill(1);
    }
}

// A cured paralysis or faint gets the leader up on the ground, or lets it
// fall in the air.
void GetLeaderUp() {
    if (modMOVE::CheckGroundContact(1) >= modMOVE::kOnGround) {
        LoadSkillScript(1, ActorTable[1].Key + "huk1");
        acKYOTU::ActionState = "ATKREV";
    } else {
        acKYOTU::ActionState = "JUMP";
    }
}

// CURE: the leader's statuses end (their timers keep their values).
void CureLeader() {
    PoisonFlag[1] = 0;
    DarknessFlag[1] = 0;
    if (ParalysisFlag[1] > 0) {
        ParalysisFlag[1] = 0;
        GetLeaderUp();
    }
    if (FaintFlag[1] > 0) {
        FaintFlag[1] = 0;
        GetLeaderUp();
    }
}

void StartScriptMove(int16_t mode) {
    ScriptMoveMode[kSelf] = mode;
    SetupCompanionStepMove(kSelf, ActorTable[kSelf].Step);
}

// The step kinds, tested in this order on the step the loop has advanced
// onto; each test sees the current step as the tests before it left it (an
// END's stance step 1 meets the tests after it).
Flow TestStepKinds(int16_t) {
    ActorRecord& a = ActorTable[kSelf];
    switch (Current().Op) {
        case OpSTOP:
            a.Step = Held16(a.Step - 1);
            a.StepTimer = 0;
            return Flow::LoopEnds;
        case OpRET:
            RestartScript();
            return Flow::Restart;
        case OpEND:
            EndScript();
            break;
        default:
            break;
    }
    if (Current().Op == OpCHAIN) {
        const std::string next = Current().Text;
        LoadSkillScript(kSelf, next);
        RestartScript();
        return Flow::Restart;
    }
    if (SkillStep* st = Take(OpVOI)) modTEXTURE::PlayStepSound(kSelf, st->Text, kSelf, 2);
    if (Take(OpMUKI)) a.Facing = a.Facing == 0 ? 1 : 0;
    if (Current().Op == OpWAV) modTEXTURE::PlayStepSound(11, Current().Text, kSelf, 2);  // at every pass
    if (SkillStep* st = Take(OpEFF)) modTEXTURE::StartStepEffect(kSelf, *st);
    if (SkillStep* st = Take(OpZISIN)) modBackHyoziH::ShakeFrames = st->P5;
    // TAB frees slot 3 and gives 80 hit points; the 80 is left out when it
    // would carry them past 32 bits, which nothing else bounds.
    if (Take(OpTAB)) {
        ActorTable[3].State = StateFree;
        if (a.Hp <= INT32_MAX - 80) a.Hp += 80;
    }
    Take(OpEFFTO);
    Take(OpTOK);
    if (Current().Op == OpMOVC) {
        StartScriptMove(1);
        return Flow::Restart;
    }
    if (Current().Op == OpMOVB) {
        StartScriptMove(2);
        return Flow::Restart;
    }
    if (Take(OpMOVA)) modMOVE::WarpCompanion(kSelf);
    if (Take(OpSTEALG)) modDAMAGE::CompanionStealFromEnemy();
    if (Take(OpUMA1)) SenM::SummonMinionWave();
    if (Take(OpUMA2)) SenM::SummonMinion(kSelf);
    if (Take(OpUMB)) SenM::SummonRoomMinion();
    if (Take(OpCURE)) CureLeader();
    if (SkillStep* st = Take(OpREGE)) {
        RegenFlag[1] = 1;
        RegenTimer[1] = st->Duration;
    }
    // The leader's no-hit frames stop at the end of their 16 bits.
    if (SkillStep* st = Take(OpMUTEKI)) NoHitTimer[1] = Held16(NoHitTimer[1] + st->Duration);
    if (Current().Op >= OpDOKU && Current().Op <= OpARMOR) modTEXTURE::RollStatusRiders(kSelf, Current(), true);
    Take(OpSINI);
    if (Take(OpMOVEND)) ScriptMoveMode[kSelf] = 0;
    if (Take(OpZAN)) modTEXTURE::StartTrail(kSelf, a.Step);
    if (Take(OpZANEND)) modTEXTURE::ClearTrail(kSelf);
    if (Take(OpDAM)) {
        // Rows exist up to 10: a DAM past them arms nothing.
        AttackRow[kSelf] = Held16(AttackRow[kSelf] + 1);
        const int row = AttackRow[kSelf];
        if (row >= 1 && row <= kMaxAttackRow) AttackActiveTimer[kSelf] = AttackActiveTime(kSelf, row);
    }
    return Flow::On;
}

Flow GiveUpScript(int16_t) {
    EndScript();
    return Flow::On;
}

void MoveByScript(int16_t s, int16_t& dx, int16_t& dy) { modMOVE::MoveActor(s, dx, dy); }

constexpr modTEXTURE::StepRules kRules{TestStepKinds, GiveUpScript, MoveByScript};

void HoldWithinField() {
    float& x = ActorX[kSelf];
    float& y = ActorY[kSelf];
    if (x < 50) x = 50;
    if (x > 1000) x = 1000;
    if (y < 40) y = 40;
    if (y > 480) y = 480;
}

// Records the frame and draws the afterimages of ages 5, 10, ... 5 x
// TrailLength + 5 that were recorded on a display step; ages past 100 are
// left out.
void RunTrail() {
    modTEXTURE::AdvanceTrail(kSelf, ActorTable[kSelf].Step);
    const int last = 5 * TrailLength[kSelf] + 5;
    modTEXTURE::ForEachAfterimage(kSelf, last, [](int age, int16_t step, const SkillStep& recorded) {
        const uint32_t colour =
            DX3DM::CompanionAfterimageAlpha(age) + static_cast<uint32_t>(modBackHyoziH::SceneTint);
        DX3DM::DrawCompanionAfterimage(kSelf, recorded.P3, recorded.P4, colour, TrailX[kSelf][age],
                                       TrailY[kSelf][age], TrailHeight[kSelf][age], step, TrailPose[kSelf][age]);
    });
}

// The body cell of the step the cursor rests on, whatever its kind, with the
// weapon of the current pose line.
void DrawCompanion() {
    const WeaponPose& pose = modTEXTURE::PoseOf(kSelf, WeaponPoseIndex[kSelf]);
    acKYOTU::PlayerWeaponX = pose.OffsetX;
    acKYOTU::PlayerWeaponY = pose.OffsetY;
    acKYOTU::PlayerWeaponAngle = pose.Angle;
    acKYOTU::PlayerWeaponLayer = pose.Mirror == 1 ? 0 : 1;
    const SkillStep& st = Current();
    DX3DM::DrawCompanionSprite(kSelf, st.P3, st.P4, acKYOTU::PlayerWeaponLayer);
}

}  // namespace

void RunCompanionAction() {
    if (hensu::FieldState == 0) {
        HoldWithinField();
        modTEXTURE::RunStepLoop(kSelf, kRules);
        modTEXTURE::FinishStepFrame(kSelf);
        if (TrailOn[kSelf] == 1) RunTrail();
    }
    DrawCompanion();
}

void SetupCompanionStepMove(int16_t slot, int16_t step) {
    if (slot < 0 || slot >= kScriptSlots || step < 0 || step > kMaxStep) return;
    const SkillStep& st = SkillStepTable[slot][step];
    if (ActorHeight[slot] >= static_cast<float>(-ActorGround[slot]) && ActorTable[slot].Floating == 0)
        modBackHyoziH::SpawnTerrainEffect(slot, 2);
    int16_t target = CompanionTarget;
    if (st.Duration == 1 && hensu::TalkMode == 1) target = 1;
    modTEXTURE::AimStepMove(slot, st, target);
    modTEXTURE::SetStepMoveSpeed(slot, st.P2);
}

}  // namespace actOTOMO
