// The companion's update: falling and hovering, the hit test of its active
// row, and its decisions (following, walking to enemies, techniques and
// their targets).
#include "party/actOTOMO.h"

#include <cmath>

#include "actors/gameMain.h"
#include "actors/modMOVE.h"
#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace actOTOMO {

// Steers actor slot 4 as a small state machine whose state is held in the shared actor tables.
// Each frame in play first settles height, then runs the hit test, then lets State choose between
// the idle and the walking decisions; any other State just plays its script on. A decision acts by
// changing State, CompanionTarget and the installed script together, and the executor then runs in
// the same frame, so a new script starts without delay. CompanionTarget links the steps: the
// technique choice sets it, and walking, facing and the script moves read it.
int16_t CompanionTarget = 0;

namespace {

using namespace ActorSlots;
using Records::CompanionRecord;

constexpr int16_t kSelf = 4;
constexpr int16_t kStance = 1;  // the companion's preloaded scripts
constexpr int16_t kWalk = 2;
constexpr int16_t kHoverGround = 150;  // a floater keeps its band only over ground higher than this

// Null for an index outside the table; the callers then decide nothing, but the script still runs.
const CompanionRecord* Model() {
    const int16_t i = hensu::CompanionIndex;
    if (i < 0 || i >= Records::kCompanionCount) return nullptr;
    return &FILESYSTEM::CompanionTable[i];
}

// Int(Rnd x n).
double Draw(double n) { return vb::Int(static_cast<double>(vb::Rnd()) * n); }

bool IsSlot(int16_t s) { return s >= 0 && s < kSlotCount; }

float AcrossTo(int16_t s) { return std::abs(ActorX[kSelf] - ActorX[s]); }
float DepthTo(int16_t s) { return std::abs(ActorY[kSelf] - ActorY[s]); }

void FaceSlot(int16_t s) {
    if (IsSlot(s)) ActorTable[kSelf].Facing = ActorX[s] < ActorX[kSelf] ? 1 : 0;
}

// The effect instances of one mode (2 behind the body, 3 in front).
void DrawEffects(int16_t mode) {
    for (int16_t n = 1; n < kEffectInstances; ++n)
        if (EffectInstanceTable[kSelf][n].Mode == mode) modTEXTURE::DrawActorEffect(kSelf, n);
}

void FollowLeader() {
    FILELOAD::InstallCompanionSkill(kWalk);
    ActorTable[kSelf].State = StateMoving;
    CompanionTarget = 1;
    FaceSlot(1);
}

// ScriptMoveMode is cleared so that the walk's move does not carry on under the stance script.
void EndWalk() {
    FILELOAD::InstallCompanionSkill(kStance);
    ActorTable[kSelf].State = StateIdle;
    ScriptMoveMode[kSelf] = 0;
}

// The nearest active actor of slots 5 to 10 (by the sum of the distances
// across and in depth, below 2000; ties to the lower slot), walked to.
void ApproachNearestEnemy() {
    float best = 2000;
    int16_t found = 0;
    for (int16_t i = 5; i <= 10; ++i) {
        if (ActorTable[i].State <= 0) continue;
        const float sum = AcrossTo(i) + DepthTo(i);
        if (sum < best) {
            best = sum;
            found = i;
        }
    }
    // 0 can mean "none found" because the search starts at slot 5; the stance and the old target
    // then stay as they are.
    if (found == 0) return;
    CompanionTarget = found;
    ScriptMoveMode[kSelf] = 0;
    ActorTable[kSelf].State = StateMoving;
    FILELOAD::InstallCompanionSkill(kWalk);
}

// A walker falls from an edge; a floater keeps within its band over high
// ground; a fall lands on the ground.
void MoveVertically() {
    // Heights grow downward: the ground lies at -ActorGround, and a positive fall speed sinks.
    ActorRecord& a = ActorTable[kSelf];
    float& height = ActorHeight[kSelf];
    float& jump = ActorJumpOffset[kSelf];
    const bool inPlay = hensu::FieldState == 0;
    if (a.Floating == 0) {
        // A fall starts only with no jump offset, from speed 0, and it cuts short a walk or a
        // technique.
        if (EnemyAirborne[kSelf] == 0 && jump == 0 && modMOVE::CheckGroundContact(kSelf) == modMOVE::kAboveGround) {
            EnemyAirborne[kSelf] = 1;
            EnemyFallSpeed[kSelf] = 0;
            if (a.State >= 1) {
                a.State = StateIdle;
                FILELOAD::InstallCompanionSkill(kStance);
            }
        }
    } else {
        modMOVE::CheckGroundContact(kSelf);
        if (a.State < 3 && ActorGround[kSelf] > kHoverGround && inPlay) {
            // The band is 100 tall. With Floating 40 over ground 200 the line is -240: at -230 the
            // floater rises to -234, above -340 it sinks by 4 a frame, and between the two it is
            // left alone.
            const float line = -(static_cast<float>(a.Floating) + ActorGround[kSelf]);
            if (height + jump > line) {
                height -= 4;
                jump = 0;
            }
            if (height + jump < line - 100) {
                height += 4;
                jump = 0;
            }
        }
        // Cleared every frame, so a floater never enters the fall below.
        EnemyAirborne[kSelf] = 0;
    }
    if (EnemyAirborne[kSelf] == 1 && inPlay) {
        // A higher resistance falls more slowly: at 2 the speed gains 0.25 a frame, so three
        // frames from rest sink 0.25 + 0.5 + 0.75 = 1.5.
        EnemyFallSpeed[kSelf] += 0.5f / a.KnockbackResist;
        height += EnemyFallSpeed[kSelf];
        // Landing is tested only while sinking, so a negative speed can lift the companion off the
        // ground first.
        if (EnemyFallSpeed[kSelf] > 0 && modMOVE::CheckGroundContact(kSelf) == modMOVE::kBelowGround) {
            height = static_cast<float>(-ActorGround[kSelf]);
            jump = 0;
            ScriptMoveMode[kSelf] = 0;
            EnemyFallSpeed[kSelf] = 0;
            EnemyAirborne[kSelf] = 0;
            if (a.State >= 1) a.State = StateIdle;
        }
    }
}

}  // namespace

void UpdateCompanion(int16_t) {
    DrawEffects(2);
    // While TalkMode is set the script plays on, but there is no falling, hit test or decision.
    if (hensu::TalkMode != 0) {
        RunCompanionAction();
    } else {
        MoveVertically();
        if (AttackActiveTimer[kSelf] > 0) modDAMAGE::CheckCompanionHits();
        DecideCompanionAction(kSelf);
    }
    DrawEffects(3);
}

void DecideCompanionAction(int16_t slot) {
    if (hensu::FieldState > 0) {
        RunCompanionAction();
        return;
    }
    // While enemies live the facing follows the target in every State, even during a technique.
    if (gameMain::LiveEnemyCount > 0) FaceSlot(CompanionTarget);
    switch (ActorTable[kSelf].State) {
        case StateIdle: UpdateCompanionIdle(slot); break;
        case StateMoving: UpdateCompanionMove(slot); break;
        default: RunCompanionAction(); break;
    }
}

void UpdateCompanionIdle(int16_t slot) {
    // One draw serves all three tests, so at most one of them can act in a frame; each number
    // comes up once in 80 frames on average.
    const double r = Draw(80);
    const float dx = AcrossTo(1), dy = DepthTo(1);
    if (const CompanionRecord* m = Model()) {
        if (r == 0 && (dx > m->FollowX || dy > m->FollowY)) {
            FollowLeader();
        } else if (r == 1 && (dx > 100 || dy > 50)) {
            FollowLeader();
        } else if (r == 10) {
            ChooseCompanionTechnique(slot);
            // The technique choice resets the target to 0 first, so 0 here means that none was
            // started.
            if (CompanionTarget == 0) ApproachNearestEnemy();
        }
    }
    RunCompanionAction();
}

void UpdateCompanionMove(int16_t slot) {
    const CompanionRecord* m = Model();
    if (m && Draw(m->ChaseWeight) == 0) {
        EndWalk();
    } else if (m && IsSlot(CompanionTarget)) {
        FaceSlot(CompanionTarget);
        // The engage distances are reached at equality.
        if (AcrossTo(CompanionTarget) <= m->AttackRangeX && DepthTo(CompanionTarget) <= m->AttackRangeY) {
            ChooseCompanionTechnique(slot);
            // A started technique has already changed State. If it is still StateMoving the target
            // was reset to 0, so the walk has nothing left to head for. Following the leader ends
            // here too.
            if (ActorTable[kSelf].State == StateMoving) EndWalk();
        }
    }
    RunCompanionAction();
}

void ChooseCompanionTechnique(int16_t) {
    const CompanionRecord* m = Model();
    if (!m) return;
    // Entry 0 is the fallback when no draw succeeds. If 2 and 5 both succeed, 5 is taken, as later
    // successes overwrite earlier ones.
    int16_t pick = 0;
    for (int16_t c = 1; c <= 5; ++c)
        if (m->TechState[c] == 1 && Draw(m->TechWeight[c]) == 0) pick = c;
    // Must come before the search, which leaves the target untouched when it finds nobody.
    CompanionTarget = 0;
    if (m->TechKind[pick] < 1) {
        PickCompanionTarget(pick);
    } else if (AcrossTo(1) < m->TechRangeX[pick] && DepthTo(1) < m->TechRangeY[pick]) {
        if (m->TechKind[pick] == 1) {
            if (PoisonFlag[1] > 0 || ParalysisFlag[1] > 0 || FaintFlag[1] > 0 || DarknessFlag[1] > 0)
                CompanionTarget = 1;
        } else if (m->TechKind[pick] == 2) {
            const ActorRecord& leader = ActorTable[1];
            // The division is not rounded: with MaxHp 100 the bound is 16.67, so 16 hit points
            // qualify and 17 do not.
            if (leader.MaxHp / 6.0 >= leader.Hp && leader.Hp > 0) CompanionTarget = 1;
        }
    }
    if (CompanionTarget > 0) {
        ActorTable[kSelf].State = StateTechnique;
        FILELOAD::LoadSkillScript(kSelf, ActorTable[kSelf].Key + m->TechKey[pick]);
        ScriptMoveMode[kSelf] = 0;
    }
}

void PickCompanionTarget(int16_t tech) {
    const CompanionRecord* m = Model();
    if (!m || tech < 0 || tech > 5) return;
    // Also a limit: a monster within reach is passed over when its two distances add up to 1000 or
    // more.
    float best = 1000;
    for (int16_t i = 5; i <= 10; ++i) {
        const ActorRecord& e = ActorTable[i];
        // Stricter than the walk's search, which does not ask for MaxHp: a monster without it can
        // be approached but not picked here.
        if (e.State <= 0 || e.MaxHp <= 0) continue;
        // Strictly within the reach.
        const float dx = AcrossTo(i), dy = DepthTo(i);
        if (!(dx < m->TechRangeX[tech] && dy < m->TechRangeY[tech])) continue;
        if (dx + dy < best) {
            best = dx + dy;
            CompanionTarget = i;
        }
    }
}

// Only the target is reset; State, script and position stay as they are.
void ResetCompanion() { CompanionTarget = 0; }

}  // namespace actOTOMO
