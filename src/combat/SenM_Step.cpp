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
#include "platform/Files.h"

namespace SenM {

namespace {

using namespace ActorSlots;
using namespace FILELOAD;

constexpr int16_t kLastRunStep = 300;  // past it a script starts over at step 1

// The load (ScriptLoadCounter) whose script was last given up in each slot
// and named on stderr; -1 none.
std::array<int16_t, kFighterCount> g_stuckNamed = [] {
    std::array<int16_t, kFighterCount> none;
    none.fill(-1);
    return none;
}();

// What a step does to the step loop.
enum class Flow {
    On,        // the later kinds are tested on the current step
    Restart,   // a new pass begins
    LoopEnds,  // the loop ends for this frame
    Freed,     // the slot was freed: nothing more of the frame runs
};

// A step outside the table reads as an empty one.
SkillStep& StepOf(int s, int step) {
    static SkillStep none;
    if (step < 0 || step > kMaxStep) {
        none = SkillStep{};
        return none;
    }
    return SkillStepTable[s][step];
}
SkillStep& Current(int s) { return StepOf(s, ActorTable[s].Step); }

// So does a pose line.
const WeaponPose& PoseOf(int s, int line) {
    static const WeaponPose none;
    if (line < 0 || line > kMaxPoseLine) return none;
    return WeaponPoseTable[s][line];
}

// v + d, when the sum fits 16 bits; otherwise v stays as it was.
void Add16(int16_t& v, int d) {
    const int r = v + d;
    if (r >= -32768 && r <= 32767) v = static_cast<int16_t>(r);
}

// A speed rounded to whole pixels, when it fits 16 bits.
bool Whole16(double v, int16_t& out) {
    const double r = vb::RoundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return false;
    out = static_cast<int16_t>(r);
    return true;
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

// A sound of the "def" folder, panned by the actor's place beside the
// leader; names that are no plain file name play nothing.
void PlayStepSound(int group, const std::string& name, int16_t s, int kind) {
    if (!gamefs::IsPlainName(name)) return;
    DX3DM::PlaySE(group, "\\def\\" + name, static_cast<double>(ActorX[s]) - ActorX[1] + 512, kind);
}

// EFF and EFP: the effect point lies ahead of the actor by P5; P6 below
// -999 measures its height from the ground under the point.
void StartStepEffect(int16_t s, const SkillStep& st) {
    const double ahead = ActorTable[s].Facing == 0 ? 1.0 : -1.0;
    const double x = ActorX[s] + ahead * st.P5;
    const double column = vb::Fix(x / 10.0);
    if (column < 0 || column > 104) return;
    double height;
    if (st.P6 < -999) {
        int16_t ground = 0;
        if (!modMAP::HeightCell(static_cast<int>(column), static_cast<int>(vb::Fix(ActorY[s] / 10.0)), ground))
            return;
        height = -ground + (st.P6 + 1000);
    } else {
        height = static_cast<double>(ActorHeight[s]) + ActorJumpOffset[s] + st.P6;
    }
    RunEffectStep(s, ActorTable[s].Step, st.Text, x, ActorY[s] + height);
}

void StartScriptMove(int16_t s, int16_t mode) {
    ScriptMoveMode[s] = mode;
    const int16_t step = ActorTable[s].Step;
    MoveNextStep[s] = step;
    Add16(MoveNextStep[s], 1);
    modTEXTURE::SetupStepMove(s, step);
    MoveStartPose[s] = WeaponPoseIndex[s];
}

void RecordTrail(int16_t s, int age, float x, float y, float height, int16_t step, int16_t pose) {
    TrailX[s][age] = x;
    TrailY[s][age] = y;
    TrailHeight[s][age] = height;
    TrailStep[s][age] = step;
    TrailPose[s][age] = pose;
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
    if (Take(s, OpZAN)) {
        TrailOn[s] = 1;
        for (int age = 1; age < kTrailAges; ++age)
            RecordTrail(s, age, ActorX[s], ActorY[s], ActorHeight[s], a.Step, WeaponPoseIndex[s]);
    }
    if (Take(s, OpZANEND)) {
        TrailOn[s] = 0;
        for (int age = 1; age < kTrailAges; ++age) RecordTrail(s, age, 0, 0, 0, 0, 0);
    }
    if (Take(s, OpDAM)) {
        Add16(AttackRow[s], 1);
        LastHitId[s] = acKYOTU::ActionState;
        const int row = AttackRow[s];
        if (row >= 0 && row <= kMaxAttackRow) AttackActiveTimer[s] = AttackActiveTime(s, row);
    }
    return Flow::On;
}

void ReportStuckScript(int16_t s) {
    if (g_stuckNamed[s] == ScriptLoadCounter) return;
    g_stuckNamed[s] = ScriptLoadCounter;
    std::fprintf(stderr, "the script of actor slot %d (\"%s\") comes round without a step to show; it is ended\n", s,
                 ActorTable[s].Key.c_str());
}

// The holding step's frame of a running script move.
void MoveByScript(int16_t s) {
    int16_t dx = 0, dy = 0;
    if (!Whole16(MoveSpeedX[s], dx) || !Whole16(MoveSpeedY[s], dy)) return;
    modMOVE::MoveObject(s, dx, dy);
}

// The passes of one frame. False when the slot was freed.
bool RunSteps(int16_t s) {
    ActorRecord& a = ActorTable[s];
    int advanced = 0;
    for (;;) {
        Add16(a.StepTimer, 1);
        if (a.StepTimer >= Current(s).Duration) {
            if (advanced >= acKYOTU::kMaxStepsPerPass) {
                // Round and round over steps that act once or are empty.
                ReportStuckScript(s);
                return EndScript(s) != Flow::Freed;
            }
            ++advanced;
            Add16(a.Step, 1);
            a.StepTimer = 0;
            if (a.Step > kLastRunStep) {
                a.Step = 1;
                return true;
            }
            const Flow f = TestStepKinds(s);
            if (f == Flow::Freed) return false;
            if (f == Flow::LoopEnds) return true;
            if (f == Flow::Restart) continue;
        }
        const int16_t op = Current(s).Op;
        if (op == OpDone || op == OpNone || op == OpWAV) continue;
        if (ScriptMoveMode[s] >= 1) MoveByScript(s);
        return true;
    }
}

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
    for (int age = 49; age >= 1; --age)
        RecordTrail(s, age + 1, TrailX[s][age], TrailY[s][age], TrailHeight[s][age], TrailStep[s][age],
                    TrailPose[s][age]);
    RecordTrail(s, 1, ActorX[s], ActorY[s], ActorHeight[s] + ActorJumpOffset[s], ActorTable[s].Step,
                WeaponPoseIndex[s]);
    const int last = 5 * TrailLength[s] + 5;
    if (last > 32767) return;  // the sum does not fit: no afterimages
    const bool shadow = ActorTable[s].Name == "シャドウ";
    for (int age = 5; age <= last && age < kTrailAges; age += 5) {
        const int16_t step = TrailStep[s][age];
        if (step < 0 || step > kMaxStep) continue;
        const SkillStep& recorded = SkillStepTable[s][step];
        if (recorded.Op != OpHY) continue;
        UseWeaponPose(PoseOf(s, TrailPose[s][age]));
        const uint32_t alpha = AfterimageAlpha(age) << 24;
        EnemyDrawColour = shadow ? alpha : alpha + static_cast<uint32_t>(modBackHyoziH::SceneTint);
        DrawEnemyAfterimage(s, recorded.P3, recorded.P4, EnemyDrawColour, TrailX[s][age], TrailY[s][age],
                            TrailHeight[s][age], step, TrailPose[s][age]);
    }
}

// After the step loop, in field play: the jump offset, the pose clock, the
// trail.
void AfterSteps(int16_t s) {
    ActorJumpOffset[s] = Current(s).P16;
    if (ActorJumpOffset[s] > 0 && modMOVE::CheckGroundContact(s) == modMOVE::kBelowGround) ActorJumpOffset[s] = 0;

    Add16(WeaponPoseTimer[s], 1);
    if (PoseOf(s, WeaponPoseIndex[s]).Duration <= WeaponPoseTimer[s]) {
        WeaponPoseTimer[s] = 0;
        Add16(WeaponPoseIndex[s], 1);
        if (PoseOf(s, WeaponPoseIndex[s]).Duration <= 0) Add16(WeaponPoseIndex[s], -1);
    }
    if (TrailOn[s] == 1) RunTrail(s);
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
        if (!RunSteps(slot)) return;
        AfterSteps(slot);
    }
    DrawActor(slot);
}

// STAND-IN (SenM best combo): the records are left as they are.
void RecordBestCombo(int16_t) {}

void ResetEnemyStep() {
    EnemyDrawPhase = 0;
    EnemyDrawColour = 0;
    EnemyMirrorColour = 0;
    g_stuckNamed.fill(-1);
}

}  // namespace SenM
