/*
 * Moves the leader, actor slot 1, from one action to the next: a procedure here sets ActionState,
 * loads the skill script the new state needs and clears flags the old one left. A chain step waits
 * in QueuedState, QueuedMotion and QueuedTechniqueLevel until one of the two starters takes it
 * over. Steps that differ by character go through a table of function pointers, searched by key or
 * by leader index. Ground contact decides whether an ended or cancelled action leads to standing
 * or to an air state.
 */
#include "actors/acKYOTU.h"

#include <string_view>

#include "actors/actTIAL.h"
#include "party/actCROW.h"
#include "party/actLIVE.h"
#include "party/actMORI.h"
#include "party/actRILL.h"
#include "actors/modMOVE.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Particle.h"
#include "screens/gameOVER.h"
#include "screens/modCASTSET.h"

namespace acKYOTU {

std::string ActionState;
int16_t ActionFrame = 0;
int16_t ActionTick = 0;
std::string QueuedState;
std::string QueuedMotion;
int16_t QueuedTechniqueLevel = 0;
int16_t HeldLeft = 0;
int16_t HeldRight = 0;
int16_t HeldUp = 0;
int16_t HeldDown = 0;
int16_t AttackKeyLatch = 0;
int16_t JumpKeyLatch = 0;
float ChargeMeter = 0;
double FallSpeed = 0;
int16_t Airborne = 0;
int16_t PlayerWeaponX = 0;
int16_t PlayerWeaponY = 0;
double PlayerWeaponAngle = 0;
int16_t PlayerWeaponLayer = 0;
int16_t PlayerThrown = 0;
std::array<double, 2> ActionGauge{};
int16_t FloorDamageCounter = 0;
std::array<int16_t, 2> PlayerGlowTimer{};
int16_t PlayerShakeTimer = 0;
float PlayerShakeOffset = 0;
int16_t StuckMotionNamed = -1;

namespace {

using namespace ActorSlots;

// The playable characters' modules: key, LeaderIndex, procedures.
constexpr CharacterModule kCharacters[] = {
    {"tia", 1, actTIAL::ActMain, actTIAL::ActInput, actTIAL::ActJump, actTIAL::ActHit},
    {"mor", 2, actMORI::ActMain, actMORI::ActInput, actMORI::ActJump, actMORI::ActHit},
    {"cro", 3, actCROW::ActMain, actCROW::ActInput, actCROW::ActJump, actCROW::ActHit},
    {"liv", 4, actLIVE::ActMain, actLIVE::ActInput, actLIVE::ActJump, actLIVE::ActHit},
    {"ril", 5, actRILL::ActMain, actRILL::ActInput, actRILL::ActJump, actRILL::ActHit},
};

// The jump step of the module whose key is the leader's.
void RunJumpStepOfLeader() {
    // An unknown key finds no module, and then no step runs.
    if (const CharacterModule* m = ModuleByKey(ActorTable[1].Key)) m->ActJump();
}

// Goes by LeaderIndex, while the jump step goes by the key in ActorTable[1]. The two must name the
// same character, or the steps come from different modules.
void RunHitStepOfLeader() {
    if (const CharacterModule* m = ModuleByLeaderIndex(hensu::LeaderIndex)) m->ActHit();
}

void ClearHeldDirections() {
    HeldLeft = 0;
    HeldRight = 0;
    HeldUp = 0;
    HeldDown = 0;
}

// Clears levels 1 to 5; element 0 is left as it is.
void ClearTechniqueMarks() {
    for (int n = 1; n <= 5; ++n) modCASTSET::TechniqueUsed[n] = 0;
}

// Empties QueuedState as it is taken over, but keeps QueuedMotion and QueuedTechniqueLevel, which
// both callers still read afterwards.
void StartTheQueuedState() {
    ActionState = QueuedState;
    QueuedState.clear();
    ActionFrame = 1;
    ActionTick = 0;
}

// Also ends any script movement. A level outside the array marks nothing.
void MarkQueuedLevelUsed() {
    ScriptMoveMode[1] = 0;
    const int n = QueuedTechniqueLevel;
    if (n >= 0 && n < static_cast<int>(modCASTSET::TechniqueUsed.size())) modCASTSET::TechniqueUsed[n] = 1;
}

// Paralysis and faint share their guard and their motion.
void InflictDownStatus(int16_t slot, int16_t frames, PerFighter<int16_t>& flag, PerFighter<int16_t>& timer) {
    if (slot < 0 || slot >= kFighterCount) return;
    // Either status blocks both, so a running timer is never restarted or lengthened: a faint with
    // 30 frames left ignores a paralysis of 60.
    if (FaintFlag[slot] == 1 || ParalysisFlag[slot] == 1) return;
    flag[slot] = 1;
    timer[slot] = frames;
    // The motion's name is the actor's key plus a suffix, as in "tiadow1".
    FILELOAD::LoadSkillScript(slot, ActorTable[slot].Key + "dow1");
}

}  // namespace

const CharacterModule* ModuleByKey(std::string_view key) {
    for (const CharacterModule& m : kCharacters)
        if (m.key == key) return &m;
    return nullptr;
}

const CharacterModule* ModuleByLeaderIndex(int16_t leaderIndex) {
    for (const CharacterModule& m : kCharacters)
        if (m.leaderIndex == leaderIndex) return &m;
    return nullptr;
}

void UpdatePlayerHurt() {
    if (hensu::FieldState >= 1) return;
    HitStunTimer[1] = static_cast<int16_t>(HitStunTimer[1] - 1);
    // The timer is held at 0, so this branch runs again on each later call until something sets a
    // new stun.
    if (HitStunTimer[1] < 1) {
        HitStunTimer[1] = 0;
        LastHitId[1].clear();
        TrailOn[1] = 0;
        if (hensu::PlayerHolder > 0) hensu::PlayerHolder = 0;
        if (LaunchSpeed[1] == 0) {
            if (ActionState != "DOWN") {
                ActorTable[1].State = 1;
                ActionState.clear();
            }
            // A thrown leader gets up by script instead of just standing. Setting PlayerThrown to
            // 0 makes this happen once, and also lets the motion executor below run in the same
            // call.
            if (PlayerThrown == -1 && ActionState != "DOWN") {
                PlayerThrown = 0;
                FILELOAD::LoadSkillScript(1, ActorTable[1].Key + "huk2");
                ActionState = "ATKHUK";
                NoHitTimer[1] = 40;
            }
        } else if (ActionState != "DOWN") {
            // The stun is over but the launch is not, so the leader stays in the hit state until
            // LaunchSpeed is 0.
            ActionState = "J-DAM";
        }
    }
    // While the leader is thrown, the character's own hit step replaces the common motion
    // executor.
    if (PlayerThrown == 0) AdvancePlayerMotion();
    else RunHitStepOfLeader();
}

void FinishPlayerAction() {
    ClearTechniqueMarks();
    TrailOn[1] = 0;
    ScriptMoveMode[1] = 0;
    ClearHeldDirections();
    if (ActorHeight[1] >= static_cast<float>(-ActorGround[1])) FallSpeed = 0;
    // Moves the motion's offset into the height without changing their sum: -100 and -20 become
    // -120 and 0.
    ActorHeight[1] = ActorHeight[1] + ActorJumpOffset[1];
    ActorJumpOffset[1] = 0;
    // Nonzero contact ends the action on the ground, but only a contact of 1 restarts the stand
    // cycle; other values keep the frame and tick.
    if (modMOVE::CheckGroundContact(1) != 0) {
        ActionState.clear();
        if (modMOVE::CheckGroundContact(1) == 1) {
            ActionFrame = 1;
            ActionTick = 20;  // the stand cycle turns its frame at once
        }
        QueuedState.clear();
        LastHitId[1].clear();
        return;
    }
    // The state and counters are set first because the jump step runs within this call.
    // QueuedState is kept here, unlike on the ground.
    ActionState = "JUMB";
    Airborne = 1;
    ActionFrame = 1;
    ActionTick = 20;
    RunJumpStepOfLeader();
}

// Unlike FinishPlayerAction, this leaves the height, the queue and the frame counters alone, and
// only a contact of 1 counts as ground.
void ResetPlayerAction() {
    ClearTechniqueMarks();
    ClearHeldDirections();
    if (modMOVE::CheckGroundContact(1) == 1) {
        Airborne = 0;
        ActionState.clear();
    } else {
        Airborne = 1;
        ActionState = "JUMP";
    }
    TrailOn[1] = 0;
    ScriptMoveMode[1] = 0;
}

void RecoverFromKnockdown() {
    // With no lives left nothing else is changed: the game over starts and the get-up is skipped.
    if (hensu::Lives <= 0) {
        gameOVER::StartGameOver();
        return;
    }
    ActorTable[1].Hp = 300;
    modDAMAGE::PlayerFallCounted = 0;  // the fall is over
    FILELOAD::LoadSkillScript(1, ActorTable[1].Key + "huk1");
    NoHitTimer[1] = 50;
    PlayerGlowTimer[1] = 50;
    ActionState = "ATKHUK";
    Particle::StartEffect("PREN1c", ActorX[1], ActorY[1] - 180);
    Particle::StartEffect("PREN1b", ActorX[1], ActorY[1] - 180);
    ClearHeldDirections();
    JumpKeyLatch = 0;
    Airborne = 0;
    TrailOn[1] = 0;
    ScriptMoveMode[1] = 0;
}

void StartQueuedStep() {
    StartTheQueuedState();
    bool installed = false;
    // A motion ending in "waz1" to "waz5" is a player skill, installed by number: "tiawaz3"
    // installs skill 3. Other names are loaded as scripts.
    for (int k = 1; k <= 5; ++k)
        if (vb::Right(QueuedMotion, 4) == "waz" + std::to_string(k)) {
            FILELOAD::InstallPlayerSkill(static_cast<int16_t>(k));
            installed = true;
        }
    if (!installed) FILELOAD::LoadSkillScript(1, QueuedMotion);
    MarkQueuedLevelUsed();
}

// Differs from StartQueuedStep in two ways: the jump offset is moved into the height first, and
// the motion is loaded by name even if it ends in "waz1" to "waz5".
void StartQueuedScript() {
    StartTheQueuedState();
    ActorHeight[1] = ActorHeight[1] + ActorJumpOffset[1];
    ActorJumpOffset[1] = 0;
    FILELOAD::LoadSkillScript(1, QueuedMotion);
    MarkQueuedLevelUsed();
}

void GainTechniqueUse(int16_t slot, int16_t points) {
    Records::CastRecord* c = LeaderRecord();
    if (!c || slot < 0 || slot >= static_cast<int>(c->SlotTech.size())) return;
    // The slot holds a technique's index; one outside the table gains nothing.
    const int t = c->SlotTech[slot];
    if (t < 0 || t >= static_cast<int>(c->TechUse.size())) return;
    const int use = c->TechUse[t] + points;
    // Exactly 200 is still stored. From 195, 5 points give 200, while 6 give 201, which resets the
    // use to 0 and lowers the cost by 1; the surplus is lost.
    if (use <= 200) {
        c->TechUse[t] = static_cast<int16_t>(use);
        return;
    }
    c->TechUse[t] = 0;
    c->TechCost[t] = static_cast<int16_t>(c->TechCost[t] - 1);
    // The cost stops at 1, yet the effect and sound still play each time the points run over.
    if (c->TechCost[t] < 1) c->TechCost[t] = 1;
    Particle::StartEffect("PRoli1", ActorX[1], ActorY[1] - 64);
    DX3DM::PlaySE(slot, "\\def\\ren1", 500, 2);
}

void InflictParalysis(int16_t slot, int16_t frames) { InflictDownStatus(slot, frames, ParalysisFlag, ParalysisTimer); }

void InflictFaint(int16_t slot, int16_t frames) { InflictDownStatus(slot, frames, FaintFlag, FaintTimer); }

// Resets only this namespace's variables; the technique marks and the actor slots' values, such as
// TrailOn and ScriptMoveMode, stay as they are.
void ResetActionLayer() {
    ActionState.clear();
    ActionFrame = 0;
    ActionTick = 0;
    QueuedState.clear();
    QueuedMotion.clear();
    QueuedTechniqueLevel = 0;
    ClearHeldDirections();
    AttackKeyLatch = 0;
    JumpKeyLatch = 0;
    ChargeMeter = 0;
    FallSpeed = 0;
    Airborne = 0;
    PlayerWeaponX = 0;
    PlayerWeaponY = 0;
    PlayerWeaponAngle = 0;
    PlayerWeaponLayer = 0;
    PlayerThrown = 0;
    ActionGauge.fill(0);
    FloorDamageCounter = 0;
    PlayerGlowTimer.fill(0);
    PlayerShakeTimer = 0;
    PlayerShakeOffset = 0;
    StuckMotionNamed = -1;
}

// Points into CastTable itself, so GainTechniqueUse changes the stored record. Callers must check
// for null.
Records::CastRecord* LeaderRecord() {
    const int i = hensu::LeaderIndex;
    if (i < 0 || i >= Records::kCastCount) return nullptr;
    return &FILESYSTEM::CastTable[i];
}

}  // namespace acKYOTU
