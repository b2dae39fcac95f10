// The playable characters' input, over each character's table: the menu,
// the directions and the facing, the jump with the recoveries, cancels and
// back-steps paid from the action gauge, the guard, the attack chain and the
// charge release into air techniques and charged techniques.
#include <algorithm>
#include <string>

#include "actors/acKYOTU.h"
#include "actors/acKYOTU_Character.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Particle.h"
#include "platform/Sys.h"
#include "screens/modCASTSET.h"
#include "screens/modmenuMAIN.h"
#include "shell/FormVM.h"

namespace acKYOTU {

namespace {

using namespace ActorSlots;

// The chain: the state a press queues during each state, and its motion's
// suffix after the leader's key.
struct ChainRow {
    const char* during;
    const char* next;
    const char* suffix;  // null: the character's plain air attack
};
constexpr ChainRow kChain[] = {
    {"ATKLV", "ATKN1", "waz1"}, {"ATKN1", "ATKN2", "waz2"}, {"ATKN2", "ATKN3", "waz3"},
    {"ATKN3", "ATKN4", "waz4"}, {"ATKN4", "ATKN5", "waz5"}, {"JUMP", "J-ATK1", nullptr},
};

// ---- controls ----
constexpr int kKeyV = 'V';
constexpr int kKeyC = 'C';
constexpr int kKeyZ = 'Z';
constexpr int kKeyX = 'X';

bool Key(int vk) { return DX3DM::KeyDown(vk) != 0; }

bool PadButton(int16_t b) {
    if (b < 0 || b >= static_cast<int>(FormVM::JoyState.buttons.size())) return false;
    return (FormVM::JoyState.buttons[b] & 0x80) != 0;
}

bool StandingOrWalking() { return ActionState.empty() || ActionState == "ID"; }

void PlayRecoverySound() { DX3DM::PlaySE(1, "\\def\\REN1", 500, 1); }

void RaiseTimer(int16_t& timer, int by) { timer = static_cast<int16_t>(std::min(32767, timer + by)); }

Records::CastRecord* LeaderRecord() {
    const int i = hensu::LeaderIndex;
    if (i < 0 || i >= Records::kCastCount) return nullptr;
    return &FILESYSTEM::CastTable[i];
}

// The technique key of charge level n (1 to 5) of the leader; empty when none.
std::string TechniqueKey(int n) {
    const Records::CastRecord* c = LeaderRecord();
    if (!c || n < 0 || n >= static_cast<int>(c->SlotTech.size())) return {};
    const int t = c->SlotTech[n];
    if (t < 0 || t >= static_cast<int>(c->TechKey.size())) return {};
    return c->TechKey[t];
}

// The chain marks by charge level; a level outside the table reads as unused
// and is never marked.
bool LevelUsed(int level) {
    return level >= 0 && level < static_cast<int>(modCASTSET::TechniqueUsed.size()) &&
           modCASTSET::TechniqueUsed[static_cast<size_t>(level)] != 0;
}
void MarkLevelUsed(int level) {
    if (level >= 0 && level < static_cast<int>(modCASTSET::TechniqueUsed.size()))
        modCASTSET::TechniqueUsed[static_cast<size_t>(level)] = 1;
}

void MenuStep() {
    if (Key(sys::VK_SHIFT) || Key(sys::VK_ESCAPE) || PadButton(ConfigFile::PadButtonMenu)) {
        if (ActionState == "DOWN" || ActionState == "DAM" || ActionState == "J-DAM") return;
        if (hensu::ConfirmLatch == 0) {
            hensu::ConfirmLatch = 1;
            modmenuMAIN::OpenMainMenu();
        }
    } else {
        hensu::ConfirmLatch = 0;
    }
}

void DirectionStep() {
    const bool turnable = StandingOrWalking() || ActionState == "DEF";
    if (Key(sys::VK_RIGHT) || FormVM::JoyState.x >= 7500) {
        HeldRight = 1;
        if (turnable) ActorTable[1].Facing = 1;
    } else {
        HeldRight = 0;
    }
    if (Key(sys::VK_LEFT) || FormVM::JoyState.x <= 2500) {
        HeldLeft = 1;
        if (turnable) ActorTable[1].Facing = 0;
    } else {
        HeldLeft = 0;
    }
    HeldUp = Key(sys::VK_UP) || FormVM::JoyState.y <= 2500 ? 1 : 0;
    HeldDown = Key(sys::VK_DOWN) || FormVM::JoyState.y >= 7500 ? 1 : 0;
}

void JumpStep(const InputRules& in, bool jumpHeld) {
    if (!jumpHeld) {
        JumpKeyLatch = 0;
        return;
    }
    double& gauge = ActionGauge[1];
    if (JumpKeyLatch == 0) {
        JumpKeyLatch = 1;
        if (StandingOrWalking()) {
            if (Airborne == 0) {
                Airborne = 1;
                ActionFrame = 0;
                ActionTick = 0;
                FallSpeed = in.takeOffSpeed;
                if (ActorHeight[1] + ActorJumpOffset[1] - 20 > static_cast<float>(-modMAP::CurrentRoom().WaterLevel))
                    FallSpeed = in.takeOffSpeedInWater;
            }
            ActionState = "JUMP";
            if (!in.takeOffVoice.empty()) DX3DM::PlaySE(1, "\\def\\" + std::string(in.takeOffVoice), 500, 2);
        }
    }
    // Recoveries, the cancel and the back-step act while the key is held.
    if (ActionState == "DAM" && LaunchSpeed[1] == 0 && gauge > in.gauge.recoveryNeeds && hensu::PlayerHolder == 0) {
        PlayerThrown = 0;
        ActionState = "ATKREC";
        FILELOAD::LoadSkillScript(1, in.recoveryMotion);
        gauge = 0;
        RaiseTimer(PlayerGlowTimer[1], 20);
        PlayRecoverySound();
        RaiseTimer(NoHitTimer[1], 20);
    }
    if (LaunchState[1] > 0 && gauge > in.gauge.recoveryNeeds && ActorHeight[1] < -30 && ActionState == "J-DAM") {
        ActionState = "JUMP";
        gauge = 0;
        FallSpeed = -11;
        PlayerGlowTimer[1] = 20;
        PlayRecoverySound();
        RaiseTimer(NoHitTimer[1], 35);
        LaunchSpeed[1] = 0;
    }
    if (vb::Left(ActionState, 3) == "ATK" && ActionState != "ATKREC" && gauge > in.gauge.cancelCost &&
        ActorHeight[1] + ActorJumpOffset[1] == static_cast<float>(-ActorGround[1])) {
        ActionState.clear();
        gauge -= in.gauge.cancelCost;
        JumpKeyLatch = 2;  // the same hold does not also back-step
        ScriptMoveMode[1] = 0;
        RaiseTimer(PlayerGlowTimer[1], 20);
        PlayRecoverySound();
        RaiseTimer(NoHitTimer[1], 15);
        TrailOn[1] = 0;
        Particle::StartEffect("PRS5", ActorX[1], ActorY[1] - 70 + ActorHeight[1]);
        for (int n = 1; n <= 5; ++n) modCASTSET::TechniqueUsed[n] = 0;
    }
    if (JumpKeyLatch < 2 && ActionState == "DEF" && gauge > in.gauge.backStepCost) {
        ActionState = "ATKREC";
        FILELOAD::LoadSkillScript(1, in.recoveryMotion);
        gauge -= in.gauge.backStepCost;
        ChargeMeter = 0;
        RaiseTimer(PlayerGlowTimer[1], 40);
        PlayRecoverySound();
    }
}

void GuardStep(const InputRules& in) {
    const bool held = Key(kKeyC) || PadButton(ConfigFile::PadButtonGuard);
    if (held && ActionGauge[1] > in.gauge.guardNeeds && StandingOrWalking()) {
        ActionState = "DEF";
        ActionFrame = 0;
        ActionTick = 0;
    }
    if (!held && ActionState == "DEF") ActionState.clear();
}

void AttackStep(const InputRules& in, bool jumpHeld) {
    if (!(Key(kKeyZ) || PadButton(ConfigFile::PadButtonAttackZ))) {
        AttackKeyLatch = 0;
        return;
    }
    if (AttackKeyLatch != 0) return;
    AttackKeyLatch = 1;
    if (ActionState == "JUMP" && !(ActionGauge[1] > in.gauge.airAttackHeldAbove && jumpHeld)) {
        ActionState = "J-ATK1";
        FILELOAD::LoadSkillScript(1, in.airAttackMotion);
    }
    if (!StandingOrWalking() && ActionState != "ATKREC") {
        for (const ChainRow& r : kChain)
            if (ActionState == r.during) {
                QueuedState = r.next;
                QueuedMotion = r.suffix ? ActorTable[1].Key + r.suffix : std::string(in.airAttackMotion);
            }
        QueuedTechniqueLevel = 0;
        return;
    }
    ActionState = "ATKN1";
    FILELOAD::InstallPlayerSkill(1);
    QueuedTechniqueLevel = 0;
}

// A release in the air: each test of the character's table whose state is
// the leader's picks the technique of the highest threshold the meter is
// above; the test empties the meter, so one release starts one technique.
void AirRelease(const InputRules& in) {
    const std::string& key = ActorTable[1].Key;
    for (const AirChargeTest& test : in.airCharges) {
        if (ActionState != test.state && (test.alsoState.empty() || ActionState != test.alsoState)) continue;
        if (test.emptiesQueuedMotion) QueuedMotion.clear();
        const AirChargeRow* picked = nullptr;
        std::optional<double> fall;
        for (const AirChargeRow& r : test.rows)
            if (ChargeMeter > r.above) {
                picked = &r;
                if (r.fallSpeed) fall = r.fallSpeed;
            }
        if (picked) {
            ActionState = "J-ATK1";
            if (fall) FallSpeed = *fall;
            QueuedMotion = key + std::string(picked->suffix);
            FILELOAD::LoadSkillScript(1, QueuedMotion);
        }
        ChargeMeter = 0;
    }
}

void ChargeStep(const InputRules& in) {
    if (Key(kKeyX) || PadButton(ConfigFile::PadButtonAttackX)) {
        ChargeMeter += ParalysisFlag[1] != 0 ? 0.5f : 1.0f;
        return;
    }
    if (!(ChargeMeter > 0)) return;
    const Records::CastRecord* c = LeaderRecord();
    const int stages = c ? c->ChargeStages : 0;
    // A meter held to the top of the stages is cut below it: a release on the
    // top itself would otherwise reach a level past the character's stages.
    if (ChargeMeter >= static_cast<float>(stages * 40)) ChargeMeter = static_cast<float>(stages * 40 - 10);

    AirRelease(in);
    const int16_t level = ChargeLevel(ChargeMeter);
    if (vb::Left(ActionState, 3) == "ATK") {
        QueuedMotion.clear();
        if (LevelUsed(level)) {  // a level already used in this chain only trains
            QueuedState.clear();
            QueuedMotion.clear();
            GainTechniqueUse(level, 1);
        } else {
            QueuedState = "ATKLV";
            QueuedMotion = TechniqueKey(level);
            QueuedTechniqueLevel = level;
        }
        ChargeMeter = 0;
    }
    if (StandingOrWalking()) {
        QueuedMotion.clear();
        GainTechniqueUse(level, 2);
        if (!LevelUsed(level)) {
            ActionState = "ATKLV";
            QueuedMotion = TechniqueKey(level) + "b";
            FILELOAD::LoadSkillScript(1, QueuedMotion);
            MarkLevelUsed(level);
        }
    }
    ChargeMeter = 0;
}

}  // namespace

void CharacterInput(const CharacterTable& t) {
    if (modMAP::RoomEntryFrame == 1) return;  // nothing is read on the first frame in a room
    MenuStep();
    DirectionStep();
    const bool jumpHeld = Key(kKeyV) || Key(sys::VK_SPACE) || PadButton(ConfigFile::PadButtonJump);
    JumpStep(t.input, jumpHeld);
    GuardStep(t.input);
    AttackStep(t.input, jumpHeld);
    ChargeStep(t.input);
}

}  // namespace acKYOTU
