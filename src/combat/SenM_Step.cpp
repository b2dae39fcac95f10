// The common enemy step: one frame of the skill script of a room actor (a
// monster, a person, an object), its jump offset, weapon pose and afterimage
// trail, and its drawing.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/NewSystem.h"
#include "combat/SenM.h"
#include "enemies/tekiACT.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"

namespace SenM {

namespace {

using namespace ActorSlots;
using namespace FILELOAD;
using Flow = modTEXTURE::StepFlow;
using modTEXTURE::PlayStepSound;
using modTEXTURE::PoseOf;
using modTEXTURE::StartStepEffect;
using modTEXTURE::StepOf;

SkillStep& Current(int s) { return StepOf(s, ActorTable[s].Step); }

// v + d, when the sum fits 16 bits; otherwise v stays as it was.
void Add16(int16_t& v, int d) {
    const int r = v + d;
    if (r >= -32768 && r <= 32767) v = static_cast<int16_t>(r);
}

int16_t RndInt(int n) { return static_cast<int16_t>(vb::Int(static_cast<double>(vb::Rnd()) * n)); }

// The current step when its kind is op, marked done; else null.
SkillStep* Take(int16_t s, int16_t op) {
    SkillStep& st = Current(s);
    if (st.Op != op) return nullptr;
    st.Op = OpDone;
    return &st;
}

void RestartScript(int16_t s) {
    ActorTable[s].Step = 1;
    ActorTable[s].StepTimer = 0;
    WeaponPoseTimer[s] = 0;
    WeaponPoseIndex[s] = 1;
}

void StartScriptMove(int16_t s, int16_t mode) {
    ScriptMoveMode[s] = mode;
    const int16_t step = ActorTable[s].Step;
    MoveNextStep[s] = step;
    Add16(MoveNextStep[s], 1);
    modTEXTURE::SetupStepMove(s, step);
    MoveStartPose[s] = WeaponPoseIndex[s];
}

// END and WAZAEND, by the actor's state.
Flow EndScript(int16_t s) {
    ActorRecord& a = ActorTable[s];
    ActorHeight[s] += ActorJumpOffset[s];
    ActorJumpOffset[s] = 0;
    if (a.State == StateHurt || a.State == StateEvaded) {
        RecordBestCombo(s);
        a.State = StateIdle;
        InstallEnemyStanceScript(s);
        LastHitId[s].clear();  // rows that hit it before may hit it again
        return Flow::LoopEnds;
    }
    if (a.State >= 1) {
        a.State = StateIdle;
        if (ParalysisFlag[s] == 0) InstallEnemyStanceScript(s);
        return Flow::On;
    }
    if (a.State == StateDying) {
        NewSystem::AwardExperience(s);
        RecordBestCombo(s);
        a.State = StateFree;
        return Flow::Freed;
    }
    return Flow::On;
}

// The step kinds, tested in this order on the step the loop has advanced
// onto; each test sees the current step as the tests before it left it.
Flow TestStepKinds(int16_t s) {
    ActorRecord& a = ActorTable[s];
    switch (Current(s).Op) {
        case OpSTOP:
            Add16(a.Step, -1);
            a.StepTimer = 0;
            return Flow::LoopEnds;
        case OpRET:
            RestartScript(s);
            return Flow::Restart;
        case OpEND:
            if (Flow f = EndScript(s); f != Flow::On) return f;
            break;
        default:
            break;
    }
    if (Current(s).Op == OpCHAIN) {
        const std::string next = Current(s).Text;
        LoadSkillScript(s, next);
        RestartScript(s);
        return Flow::Restart;
    }
    if (Take(s, OpCHECK) && FollowUpLandedAttack(s)) {
        RestartScript(s);
        return Flow::Restart;
    }
    if (SkillStep* st = Take(s, OpVOI)) PlayStepSound(s, st->Text, s, 2);
    if (Take(s, OpMUKI)) a.Facing = a.Facing == 0 ? 1 : 0;
    if (Current(s).Op == OpWAV) PlayStepSound(11, Current(s).Text, s, 1);  // plays at every pass
    if (SkillStep* st = Take(s, OpEFF)) StartStepEffect(s, *st);
    if (SkillStep* st = Take(s, OpZISIN)) modBackHyoziH::ShakeFrames = st->P5;
    // TAB frees slot 3 and gives 80 hit points; the 80 is left out when it
    // would carry them past 32 bits, which nothing else bounds.
    if (Take(s, OpTAB)) {
        ActorTable[3].State = StateFree;
        if (a.Hp <= INT32_MAX - 80) a.Hp += 80;
    }
    Take(s, OpEFFTO);
    Take(s, OpTOK);
    if (Current(s).Op == OpMOVC) {
        StartScriptMove(s, 1);
        return Flow::Restart;
    }
    if (Current(s).Op == OpMOVB) {
        StartScriptMove(s, 2);
        return Flow::Restart;
    }
    if (Take(s, OpMOVA)) modMOVE::WarpEnemy(s);
    if (Take(s, OpUMA1)) SummonMinionWave();
    if (Take(s, OpUMA2)) SummonMinion(s);
    if (Take(s, OpUMB)) SummonRoomMinion();
    if (Take(s, OpHEAL)) HealLeader();
    Take(s, OpREGE);  // regeneration exists for the leader only
    if (SkillStep* st = Take(s, OpMUTEKI)) Add16(NoHitTimer[s], st->Duration);
    for (int16_t op : {OpDOKU, OpMAHI, OpKIZETU, OpDARK})
        if (SkillStep* st = Take(s, op)) AfflictLeader(s, op, *st);
    if (SkillStep* st = Take(s, OpLOCK)) GrabLeader(s, *st);
    if (Take(s, OpUNLOCK)) ReleaseLeader(s);
    if (Take(s, OpSHOWEP)) FireAimedMinion(s);
    if (Take(s, OpSHOWEP2)) SummonMinionBurst(s);
    if (Take(s, OpSHOWEP3)) FireMinionShot(s);
    if (Take(s, OpSINI)) {
        FadeState[s] = 2;
        a.State = StateDying;
    }
    if (Take(s, OpREN)) {
        // A random number is drawn only for a rival's own key.
        if (a.Key == "tia" && RndInt(2) == 0) tekiACT::TiaRivalCombo(s);
        if (a.Key == "mor" && RndInt(2) == 0) tekiACT::MorRivalCombo(s);
        if (a.Key == "cro" && RndInt(2) == 0) tekiACT::CroRivalCombo(s);
    }
    if (Take(s, OpMOVEND)) ScriptMoveMode[s] = 0;
    if (Take(s, OpZAN)) modTEXTURE::StartTrail(s, a.Step);
    if (Take(s, OpZANEND)) modTEXTURE::ClearTrail(s);
    if (Take(s, OpDAM)) {
        Add16(AttackRow[s], 1);
        LastHitId[s] = acKYOTU::ActionState;
        const int row = AttackRow[s];
        if (row >= 0 && row <= kMaxAttackRow) AttackActiveTimer[s] = AttackActiveTime(s, row);
    }
    return Flow::On;
}

Flow GiveUpScript(int16_t s) { return EndScript(s); }

// The holding step's frame of a running script move.
void MoveByScript(int16_t s, int16_t& dx, int16_t& dy) { modMOVE::MoveObject(s, dx, dy); }

constexpr modTEXTURE::StepRules kRules{TestStepKinds, GiveUpScript, MoveByScript};

uint32_t AfterimageAlpha(int age) {
    if (age <= 5) return 0xBB;
    if (age <= 10) return 0x88;
    if (age <= 15) return 0x66;
    if (age <= 35) return 0x33;
    return 0x22;
}

void UseWeaponPose(const WeaponPose& p) {
    acKYOTU::PlayerWeaponX = p.OffsetX;
    acKYOTU::PlayerWeaponY = p.OffsetY;
    acKYOTU::PlayerWeaponAngle = p.Angle;
}

// Records this frame into the trail and draws the afterimages of ages 5,
// 10, ... 5 x TrailLength + 5 (at most 100) that were recorded on a display
// step.
void RunTrail(int16_t s) {
    modTEXTURE::AdvanceTrail(s, ActorTable[s].Step);
    const int last = 5 * TrailLength[s] + 5;
    if (last > 32767) return;  // the sum does not fit: no afterimages
    const bool shadow = ActorTable[s].Name == "シャドウ";
    modTEXTURE::ForEachAfterimage(s, last, [&](int age, int16_t step, const SkillStep& recorded) {
        UseWeaponPose(PoseOf(s, TrailPose[s][age]));
        const uint32_t alpha = AfterimageAlpha(age) << 24;
        EnemyDrawColour = shadow ? alpha : alpha + static_cast<uint32_t>(modBackHyoziH::SceneTint);
        DrawEnemyAfterimage(s, recorded.P3, recorded.P4, EnemyDrawColour, TrailX[s][age], TrailY[s][age],
                            TrailHeight[s][age], step, TrailPose[s][age]);
    });
}

void DrawActor(int16_t s) {
    const WeaponPose& pose = PoseOf(s, WeaponPoseIndex[s]);
    UseWeaponPose(pose);
    acKYOTU::PlayerWeaponLayer = pose.Mirror == 1 ? 0 : 1;
    const SkillStep& st = Current(s);
    DrawEnemySprite(s, st.P3, st.P4, acKYOTU::PlayerWeaponLayer);
}

}  // namespace

void EnemyCommonStep(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    if (hensu::FieldState == 0) {
        if (!modTEXTURE::RunStepLoop(slot, kRules)) return;
        modTEXTURE::FinishStepFrame(slot);
        if (TrailOn[slot] == 1) RunTrail(slot);
    }
    DrawActor(slot);
}

void ResetEnemyStep() {
    EnemyDrawPhase = 0;
    EnemyDrawColour = 0;
    EnemyMirrorColour = 0;
}

}  // namespace SenM
