#include "enemies/tekiACT.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>

#include "actors/gameMain.h"
#include "actors/modMOVE.h"
#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "combat/modDAMAGE.h"
#include "combat/modITEMDISPLAY.h"
#include "enemies/tekiUGOKI.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace tekiACT {

using namespace ActorSlots;

std::string RoomClearTalk;
int16_t RoomClearTalkDelay = 0;
std::function<void(int16_t slot, int step)> DispatchStepHook;

namespace {

// The kinds by their Key, compared exactly, each with its main (a null main
// would run nothing: only the actor's effects drawn).
struct KindRow {
    const char* key;
    tekiUGOKI::SlotProc main;
};
// key, main procedure
constexpr KindRow kKinds[] = {
    // pets
    {"zinu", tekiUGOKI::ZinuMain},
    {"znek", tekiUGOKI::ZnekMain},
    {"zhit", tekiUGOKI::ZhitMain},
    {"ztyo", tekiUGOKI::ZtyoMain},
    // minotaur, skull demon, homing flyer
    {"zmin", tekiUGOKI::ZminMain},
    {"zdem", tekiUGOKI::ZdemMain},
    {"ztou", tekiUGOKI::ZtouMain},
    // lich, jaguar, hopper, ant
    {"ztob", tekiUGOKI::ZtobMain},
    {"zlic", tekiUGOKI::ZlicMain},
    {"zjab", tekiUGOKI::ZjabMain},
    {"zhop", tekiUGOKI::ZhopMain},
    {"zant", tekiUGOKI::ZantMain},
    // beasts, scorpions, insects
    {"zelk", tekiUGOKI::ZelkMain},
    {"zshe", tekiUGOKI::ZsheMain},
    {"zsco", tekiUGOKI::ZscoMain},
    {"zwlp", tekiUGOKI::ZwlpMain},
    {"zscc", tekiUGOKI::ZsccMain},
    {"zmil", tekiUGOKI::ZmilMain},
    {"zmos", tekiUGOKI::ZmosMain},
    {"zbee", tekiUGOKI::ZbeeMain},
    // skulls and lost bodies
    {"zskp", tekiUGOKI::ZskpMain},
    {"zlos", tekiUGOKI::ZlosMain},
    {"zskl", tekiUGOKI::ZsklMain},
    // horses, skeletons, jellies
    {"zsea", tekiUGOKI::ZseaMain},
    {"zseab", tekiUGOKI::ZseabMain},
    {"zsll", tekiUGOKI::ZsllMain},
    {"zssl", tekiUGOKI::ZsslMain},
    {"zjfh", tekiUGOKI::ZjfhMain},
    {"zjfb", tekiUGOKI::ZjfbMain},
    // harpy, goblin, wraith, griffon, eye, hippogriff, hound
    {"zhar", tekiUGOKI::ZharMain},
    {"zgob", tekiUGOKI::ZgobMain},
    {"zwra", tekiUGOKI::ZwraMain},
    {"zgri", tekiUGOKI::ZgriMain},
    {"zvge", tekiUGOKI::ZvgeMain},
    {"zhip", tekiUGOKI::ZhipMain},
    {"zhel", tekiUGOKI::ZhelMain},
    // wyvern, statue, sea bishop, skull spider
    {"zwyv", tekiUGOKI::ZwyvMain},
    {"zbib", tekiUGOKI::ZbibMain},
    {"zbis", tekiUGOKI::ZbisMain},
    {"zsks", tekiUGOKI::ZsksMain},
    // wisp, dullahan, gatekeeper, Sekhmet, cactus, kobold, thunder
    {"zwil", tekiUGOKI::ZwilMain},
    {"zdyu", tekiUGOKI::ZdyuMain},
    {"zbea", tekiUGOKI::ZbeaMain},
    {"zsek", tekiUGOKI::ZsekMain},
    {"zseb", tekiUGOKI::ZsebMain},
    {"zsab", tekiUGOKI::ZsabMain},
    {"zsac", tekiUGOKI::ZsacMain},
    {"zkob", tekiUGOKI::ZkobMain},
    {"zwrt", tekiUGOKI::ZwrtMain},
    // passive actors
    {"pefe", tekiUGOKI::PassiveActorMain},
    {"pab", tekiUGOKI::PassiveActorMain},
};

const char* StepName(int step) {
    switch (step) {
    case StepDropKill: return "the fall into the drop";
    case StepRearEffects: return "the effects behind it";
    case StepItem: return "the item update";
    case StepGround: return "the ground";
    case StepStatusFlight: return "the statuses and the flight";
    case StepTalkFreeze: return "the talk freeze";
    case StepStatusFreeze: return "the status freeze";
    case StepAttackTest: return "the attack test";
    case StepHitStun: return "the hit stun";
    case StepBehaviour: return "the behaviour";
    case StepFrontEffects: return "the effects in front";
    default: return "a step";
    }
}

// The steps named on stderr, a bit per step and slot.
std::array<uint32_t, kFighterCount> g_named{};

// Runs one piece of a step. A fault raised inside leaves the rest of that
// piece out; the actor's other steps go on.
template <typename F>
void Try(int16_t slot, int step, F&& body) {
    try {
        if (DispatchStepHook) DispatchStepHook(slot, step);
        body();
    } catch (const std::exception& e) {
        const uint32_t bit = 1u << step;
        if ((g_named[static_cast<size_t>(slot)] & bit) == 0) {
            g_named[static_cast<size_t>(slot)] |= bit;
            std::fprintf(stderr, "actor slot %d (\"%s\"): %s failed (%s); the step is left out\n", slot,
                         ActorTable[slot].Key.c_str(), StepName(step), vb::ErrorText(e).c_str());
        }
    }
}

bool OnFighter(int16_t slot) { return slot >= 0 && slot < kFighterCount; }

// v - 1, held at the end of 16 bits.
int16_t Less1(int16_t v) { return v > INT16_MIN ? static_cast<int16_t>(v - 1) : v; }

// The actor's effects of one mode: 2 behind it, 3 in front.
void DrawEffects(int16_t slot, int16_t mode, int step) {
    Try(slot, step, [&] {
        for (int16_t n = 1; n < kEffectInstances; ++n)
            if (EffectInstanceTable[slot][n].Mode == mode) modTEXTURE::DrawActorEffect(slot, n);
    });
}

void FollowGround(int16_t slot) {
    const ActorRecord& a = ActorTable[slot];
    // An actor that flies far past the grid's right or bottom edge has no
    // ground cell to read: it neither falls, rises nor sinks there, and keeps
    // the ground it last had.
    if (!modMOVE::GroundCellsInGrid(slot)) return;
    if (a.Floating == 0) {
        if (EnemyAirborne[slot] == 0 && ActorJumpOffset[slot] == 0 &&
            modMOVE::CheckGroundContact(slot) == modMOVE::kAboveGround) {
            EnemyAirborne[slot] = 1;
            EnemyFallSpeed[slot] = 0;
            if (a.State >= 1 && a.State <= 4) FILELOAD::InstallEnemyStanceScript(slot);
        }
        return;
    }
    const int16_t contact = modMOVE::CheckGroundContact(slot);
    if (ParalysisFlag[slot] == 1 || FaintFlag[slot] == 1) {
        if (contact == modMOVE::kAboveGround) EnemyAirborne[slot] = 1;
        return;
    }
    // The band from Floating to Floating + 100 above the ground.
    const int32_t low = -int32_t{ActorGround[slot]} - a.Floating;
    const int32_t high = low - 100;
    const bool play = hensu::FieldState == 0;
    if (LaunchState[slot] == 0 && a.State < 3 && ActorHeight[slot] + ActorJumpOffset[slot] > static_cast<float>(low) &&
        play) {
        ActorHeight[slot] -= 4;
        ActorJumpOffset[slot] = 0;
    }
    if (a.State < 3 && ActorHeight[slot] + ActorJumpOffset[slot] < static_cast<float>(high) && play) {
        ActorHeight[slot] += 4;
        ActorJumpOffset[slot] = 0;
    }
    EnemyAirborne[slot] = (LaunchState[slot] == 1 || a.State == StateHurt) ? 1 : 0;
    if (a.State < 0) EnemyAirborne[slot] = 0;
}

// The end of a paralysis or a faint: up again with the "huk1" script, unless
// the other status still holds the actor.
void CountStatus(int16_t slot, PerFighter<int16_t>& flag, PerFighter<int16_t>& timer,
                 const PerFighter<int16_t>& other) {
    if (flag[slot] != 1) return;
    timer[slot] = Less1(timer[slot]);
    if (timer[slot] > 0) return;
    flag[slot] = 0;
    if (other[slot] != 0) return;
    Try(slot, StepStatusFlight, [&] { FILELOAD::LoadSkillScript(slot, ActorTable[slot].Key + "huk1"); });
    ActorTable[slot].State = StateTechnique;
    ScriptMoveMode[slot] = 0;
}

void Land(int16_t slot) {
    ActorRecord& a = ActorTable[slot];
    ActorHeight[slot] = -static_cast<float>(ActorGround[slot]);
    ActorJumpOffset[slot] = 0;
    ScriptMoveMode[slot] = 0;
    if (a.State != StateHurt) {
        EnemyFallSpeed[slot] = 0;
        EnemyAirborne[slot] = 0;
        if (a.State >= 1 && a.State != StateTechnique) a.State = StateIdle;
        return;
    }
    // A hurt actor stays airborne until its stun ends: it bounces off a hard
    // landing while the stun is long and it lives, else it stops dead.
    if (HitStunTimer[slot] > 20 && a.Hp > 0) {
        EnemyFallSpeed[slot] = -EnemyFallSpeed[slot] / 2;
        if (EnemyFallSpeed[slot] < -6) {
            modBackHyoziH::ShakeFrames = 8;
            Try(slot, StepStatusFlight,
                [&] { FILELOAD::SpawnEffect(slot, "effsin1", ActorX[slot], ActorY[slot], 1, 1); });
        } else {
            EnemyFallSpeed[slot] = 0;
        }
    } else {
        EnemyFallSpeed[slot] = 0;
    }
}

void Fly(int16_t slot) {
    if (EnemyAirborne[slot] != 1) return;
    // Gravity divides by the knock-back resistance; many people of the maps
    // have none written (0): they get no fall speed.
    const float resist = ActorTable[slot].KnockbackResist;
    if (resist > 0) EnemyFallSpeed[slot] = static_cast<float>(EnemyFallSpeed[slot] + 0.5 / resist);
    ActorHeight[slot] += EnemyFallSpeed[slot];
    if (EnemyFallSpeed[slot] > 0 && modMOVE::CheckGroundContact(slot) == modMOVE::kBelowGround) Land(slot);
}

// The talk and status freezes: the slide and the script only.
void Freeze(int16_t slot, int step) {
    Try(slot, step, [&] { ApplyEnemyKnockback(slot); });
    Try(slot, step, [&] { SenM::EnemyCommonStep(slot); });
}

void RunKind(int16_t slot) {
    const ActorRecord& a = ActorTable[slot];
    for (const KindRow& k : kKinds)
        if (a.Key == k.key) {
            if (k.main) k.main(slot);
            return;
        }
    if (a.Key2 == "pam") tekiUGOKI::NpcActorMain(slot);
    else SenM::EnemyCommonStep(slot);  // a cast of a scene: its script and drawing, no behaviour
}

void Behave(int16_t slot) {
    if (EnemyAirborne[slot] != 0) {
        if (ActorTable[slot].State == StateHurt) Try(slot, StepBehaviour, [&] { ApplyEnemyKnockback(slot); });
        Try(slot, StepBehaviour, [&] { SenM::EnemyCommonStep(slot); });
        return;
    }
    Try(slot, StepBehaviour, [&] { RunKind(slot); });
}

// One half of the slide; true when the actor went nowhere or off the room.
bool Slide(int16_t slot) {
    const float x0 = ActorX[slot];
    // A step beyond 16 bits is held at its end.
    int16_t dx = vb::CIntHeld(KnockbackSpeed[slot]);
    int16_t dy = 0;
    modMOVE::MoveObject(slot, dx, dy);
    return ActorX[slot] == x0;
}

}  // namespace

void DispatchEnemy(int16_t slot) {
    // A slot outside 0 to 10 (a negative one too) would reach outside the
    // per-slot arrays: it is refused.
    if (!OnFighter(slot)) return;
    ActorRecord& a = ActorTable[slot];
    // An item actor keeps the Key of the slot's last occupant: it is moved,
    // drawn and taken whatever that Key was.
    if (a.Key == "non" && a.State != StateItem) return;
    Try(slot, StepDropKill, [&] {
        if (ActorHeight[slot] > 200 && modMAP::CurrentRoom().Look == 25) modDAMAGE::KillEnemyInstantly(slot);
    });
    DrawEffects(slot, 2, StepRearEffects);
    if (a.State == StateItem) {
        Try(slot, StepItem, [&] { modITEMDISPLAY::UpdateItemActor(slot); });
        DrawEffects(slot, 3, StepFrontEffects);
        return;
    }
    Try(slot, StepGround, [&] { FollowGround(slot); });
    if (hensu::FieldState == 0) {
        CountStatus(slot, ParalysisFlag, ParalysisTimer, FaintFlag);
        CountStatus(slot, FaintFlag, FaintTimer, ParalysisFlag);
        Try(slot, StepStatusFlight, [&] { Fly(slot); });
    }
    if (hensu::TalkMode == 1) {
        Freeze(slot, StepTalkFreeze);
    } else if (ParalysisFlag[slot] == 1 || FaintFlag[slot] == 1) {
        Freeze(slot, StepStatusFreeze);
    } else {
        if (AttackActiveTimer[slot] > 0) {
            AttackActiveTimer[slot] = static_cast<int16_t>(AttackActiveTimer[slot] - 1);
            Try(slot, StepAttackTest, [&] { modDAMAGE::CheckEnemyHits(slot); });
        }
        if (HitStunTimer[slot] >= 1) Try(slot, StepHitStun, [&] { EndEnemyHitStun(slot); });
        Behave(slot);
    }
    DrawEffects(slot, 3, StepFrontEffects);
}

void ApplyEnemyKnockback(int16_t slot) {
    if (hensu::FieldState >= 1 || !OnFighter(slot)) return;
    double& speed = KnockbackSpeed[slot];
    if (speed > 0) {
        const bool stuck = Slide(slot);
        speed -= 0.5;
        if (speed <= 0) speed = 0;
        if (ActorX[slot] > 1024 || stuck) speed = -speed / 2;
    }
    if (speed < 0) {
        const bool stuck = Slide(slot);
        speed += 0.5;
        if (speed >= 0) speed = 0;
        if (ActorX[slot] < 0 || stuck) speed = -speed / 2;
    }
}

void EndEnemyHitStun(int16_t slot) {
    if (hensu::FieldState >= 1 || !OnFighter(slot)) return;
    HitStunTimer[slot] = Less1(HitStunTimer[slot]);
    if (HitStunTimer[slot] >= 1) return;
    ActorRecord& a = ActorTable[slot];
    if (a.State <= 0) return;
    if (EnemyAirborne[slot] > 0 && ActorHeight[slot] + ActorJumpOffset[slot] < -static_cast<float>(ActorGround[slot])) {
        HitStunTimer[slot] = 5;
        return;
    }
    LastHitId[slot].clear();
    LaunchState[slot] = 0;
    if (FaintFlag[slot] == 0 && ParalysisFlag[slot] == 0 && a.State != StateTechnique) {
        FILELOAD::InstallEnemyStanceScript(slot);
        a.State = StateIdle;
        ScriptMoveMode[slot] = 0;
    }
    // The wave-horse's anchor and hover phase start again where it stands.
    if (a.Key == "zseab") {
        KindWorkA[slot] = ActorX[slot];
        FlightVelX[slot] = 0;
    }
    SenM::RecordBestCombo(slot);
}

namespace {

// The rivals, in the order of the combo table's suffixes.
enum Rival : size_t { Tia, Mor, Cro };

// One link of a rival's combo: from a phase (and, in phase 3, one value of
// its draw) the technique Key & suffix of each rival and the phase after.
struct ComboLink {
    float phase;
    int16_t draw;  // -1: no draw
    std::array<const char*, 3> suffixes;
    float next;
};
// Phase 3 ends in one of four ways, each as likely.
constexpr int16_t kPhase3Endings = 4;
// phase, draw, suffixes of tia, mor, cro, phase after
constexpr ComboLink kComboLinks[] = {
    {1, -1, {"waz2", "waz1b", "waz1c"}, 2},
    {2, -1, {"waz3", "waz3", "waz3"}, 3},
    {3, 0, {"waz1", "waz1", "waz3e"}, 4},
    {3, 1, {"waz7b", "waz7b", "waz1c"}, 0},
    {3, 2, {"waz9b", "waz14b", "waz3c"}, 0},
    {3, 3, {"wazTH2", "waz16b", "waztomc"}, 0},
    {4, -1, {"waz2b", "waz1b", "waz7b"}, 5},
    {5, -1, {"waz7b", "waz16b", "wazDS2"}, 0},
};

// At most one link a call, from the phase the slot holds; any phase but 1 to
// 5 (0 too) loads nothing.
void RivalCombo(int16_t slot, Rival rival) {
    if (!OnFighter(slot)) return;
    const float phase = KindWorkA[slot];
    if (phase != 1 && phase != 2 && phase != 3 && phase != 4 && phase != 5) return;
    const int16_t draw = phase == 3 ? static_cast<int16_t>(vb::Int(vb::Rnd() * kPhase3Endings)) : -1;
    for (const ComboLink& link : kComboLinks) {
        if (link.phase != phase || link.draw != draw) continue;
        FILELOAD::LoadSkillScript(slot, ActorTable[slot].Key + link.suffixes[rival]);
        KindWorkA[slot] = link.next;
        return;
    }
}

}  // namespace

void TiaRivalCombo(int16_t slot) { RivalCombo(slot, Tia); }
void MorRivalCombo(int16_t slot) { RivalCombo(slot, Mor); }
void CroRivalCombo(int16_t slot) { RivalCombo(slot, Cro); }

void SpawnEnemies() {
    if (hensu::TalkMode == 1) return;
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    if (room.EnemiesLeft <= 0 || room.EncounterCount == 0) return;
    int16_t& live = gameMain::LiveEnemyCount;
    live = 0;
    for (int s = 5; s <= 10; ++s)
        if (ActorTable[s].State > 0) ++live;
    if (live >= room.MaxEnemies) return;
    // A count of 11 would walk past the last entry (10): the walk ends there.
    const int entries = std::min<int>(room.EncounterCount, modMAP::kEncounterCount - 1);
    for (int16_t s = 5; s <= 10; ++s) {
        if (ActorTable[s].State == StateFree) {
            const int r = static_cast<int>(vb::Int(vb::Rnd() * 100.0f));
            int32_t total = 0;  // wide: the shares never overflow
            for (int i = 1; i <= entries; ++i) {
                const int16_t share = room.EncounterPercent[static_cast<size_t>(i)];
                if (r <= total + share) {
                    SenM::SpawnMonster(s, room.EncounterType[static_cast<size_t>(i)]);
                    live = static_cast<int16_t>(live + 1);
                    break;
                }
                total += share;
            }
        }
        if (live >= room.MaxEnemies) return;
    }
}

void ResetDispatcher() {
    g_named.fill(0);
    DispatchStepHook = nullptr;
}

}  // namespace tekiACT
