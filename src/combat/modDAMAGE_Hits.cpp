// The party's attack rows against the room's actors, an enemy's row against
// the leader, and a hit applied to a monster.
#include <cmath>
#include <string>

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE.h"
#include "combat/modDAMAGE_Shared.h"
#include "combat/modITEMDISPLAY.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "screens/modCASTSET.h"

namespace modDAMAGE {

namespace {

using namespace ActorSlots;
using FILELOAD::AttackDef;

float F(double v) { return static_cast<float>(v); }

// The row of attacker a, its reach and depth scaled by s, meets the box of
// actor i that reaches halfWidth to each side of its x. Every edge is rounded
// to single precision before it is compared, and every comparison is strict.
bool InReach(int16_t a, int16_t i, const AttackDef& row, float s, double halfWidth) {
    const ActorRecord& attacker = ActorTable[a];
    const ActorRecord& target = ActorTable[i];
    const float left = F(ActorX[i] - halfWidth);
    const float right = F(ActorX[i] + halfWidth);
    const float nearEdge = F(static_cast<float>(row.ReachNear) * s);
    const float farEdge = F(static_cast<float>(row.ReachFar) * s);
    bool across;
    // Facing 0 strikes toward greater x and Facing 1 toward smaller x. With reach 10 to 60 at
    // scale 1, an attacker at x 100 covers 110 to 160 or 40 to 90. Any other Facing meets nothing.
    if (attacker.Facing == 0) across = F(ActorX[a] + farEdge) > left && F(ActorX[a] + nearEdge) < right;
    else if (attacker.Facing == 1) across = F(ActorX[a] - nearEdge) > left && F(ActorX[a] - farEdge) < right;
    else across = false;
    if (!across) return false;

    // Both edges are offsets subtracted from the attacker's y, so a negative DepthFront extends
    // the window toward greater y. For a target at y 200 with BodyDepth 20, the band runs from 190
    // to 220, 10 shorter on the smaller-y side.
    const float front = F(ActorY[a] - F(static_cast<float>(row.DepthFront) * s));
    const float back = F(ActorY[a] - F(static_cast<float>(row.DepthBack) * s));
    if (!(front > F(ActorY[i] - target.BodyDepth + 10.0) && back < F(ActorY[i] + target.BodyDepth))) return false;

    // The attacker's own jump offset is not part of its window.
    const float feet = F(ActorHeight[i] + ActorJumpOffset[i]);
    // Heights shrink upward, so the target spans from feet minus HitHeight down to its feet. With
    // feet at 0 and HitHeight 80, a row from -60 (HeightLow) to -20 (HeightHigh) meets it: -20 >
    // -80 and -60 < 0.
    return F(ActorHeight[a] + row.HeightHigh) > F(feet - target.HitHeight) && F(ActorHeight[a] + row.HeightLow) < feet;
}

void CheckHits(int16_t a) {
    // The timer is lowered before the tests, so a value of 3 gives three testing calls, and it
    // runs down even when no row is current.
    if (AttackActiveTimer[a] < 1) return;
    --AttackActiveTimer[a];
    const AttackDef* row = FILELOAD::CurrentAttackRow(a);
    if (!row) return;
    const float s = modCASTSET::WeaponReachScale[static_cast<size_t>(a)];
    for (int16_t i = 5; i <= 10; ++i) {
        if (NoHitTimer[i] > 0) continue;
        // LastHitId holds a single Id per target, shared by leader and companion. Once a row with
        // another Id strikes, the earlier row counts as new again, held back just by NoHitTimer.
        if (LastHitId[i] == row->Id) continue;
        if (ActorTable[i].State <= 0) continue;
        if (InReach(a, i, *row, s, ActorTable[i].HitWidth / 2.0)) DamageEnemy(i, a);
    }
}

int32_t ComboHitsOf(int32_t slot) { return slot >= 0 && slot < kFighterCount ? ComboHits[slot] : 0; }
int32_t ComboDamageOf(int32_t slot) { return slot >= 0 && slot < kFighterCount ? ComboDamage[slot] : 0; }

// The hit is evaded or countered: the target's reaction has started.
bool EvadesOrCounters(int16_t t, int16_t a, const AttackDef& row) {
    ActorRecord& e = ActorTable[t];
    if (row.Evadable != 1 || e.State == StateEvaded || e.State == StateHurt) return false;
    const bool free = ParalysisFlag[t] == 0 && FaintFlag[t] == 0 && LaunchState[t] == 0;
    // The draw yields 0 to 99, so Evade 25 succeeds on 25 values in 100. The counter is rolled
    // after a failed or skipped evasion: with Evade 30 and Counter 20, the leader is countered in
    // 14 of 100 hits. A monster in StateTechnique cannot evade but can still counter.
    if (free && e.Evade > 0 && e.State != StateTechnique && vb::Int(vb::Rnd() * 100.0f) < e.Evade) {
        AddHeld(NoHitTimer[t], 15);
        ScriptMoveMode[t] = 0;
        e.State = StateEvaded;
        FILELOAD::LoadSkillScript(t, e.Key + "mis1");
        return true;
    }
    // The companion's hits are never countered.
    if (e.Counter > 0 && a == 1 && free && vb::Int(vb::Rnd() * 100.0f) < e.Counter) {
        ScriptMoveMode[t] = 0;
        e.State = StateTechnique;
        FILELOAD::LoadSkillScript(t, e.Key + "cou1");
        return true;
    }
    return false;
}

void KeepCombo(int16_t t, float damage) {
    // These fields must still describe the target before this hit, so this has to run ahead of
    // Flinch and KnockBack, which would make a first hit look like a continuation.
    if (HitStunTimer[t] <= 0 && ActorTable[t].State != StateHurt && LaunchState[t] == 0) {
        ComboHits[t] = 1;
        ComboDamage[t] = vb::CLngHeld(damage);
        // A new combo takes over the display once the shown one has fewer than 150 left on its
        // timer.
        if (FieldHud::ComboShowTimer < 150) {
            FieldHud::ComboShowTimer = 300;
            FieldHud::ComboShownSlot = t;
        }
        return;
    }
    AddHeld(ComboHits[t], 1);
    AddHeld(ComboDamage[t], damage);
    // A continued combo takes the display as soon as it equals the shown one: at 4 hits against 4
    // it switches.
    if (ComboHitsOf(FieldHud::ComboShownSlot) <= ComboHits[t]) {
        FieldHud::ComboShowTimer = 300;
        FieldHud::ComboShownSlot = t;
    }
    // The records follow the slot on display, which may differ from the one just struck. A first
    // hit returns earlier and sets no record.
    const int32_t hits = ComboHitsOf(FieldHud::ComboShownSlot);
    const int32_t total = ComboDamageOf(FieldHud::ComboShownSlot);
    if (hits > FieldHud::BestComboHits) FieldHud::BestComboHits = hits;
    if (total > FieldHud::BestComboDamage) FieldHud::BestComboDamage = total;
}

void StartDying(int16_t s) {
    ActorRecord& e = ActorTable[s];
    e.State = StateDying;
    FILELOAD::LoadSkillScript(s, e.Key + "sin2");
    ScriptMoveMode[s] = 0;
    ParalysisFlag[s] = 0;
    FaintFlag[s] = 0;
}

void LandJumpOffset(int16_t s) {
    // The sum of height and offset stays the same, so the actor does not jump on screen: -30 and
    // -40 become -70 and 0.
    ActorHeight[s] += ActorJumpOffset[s];
    ActorJumpOffset[s] = 0;
}

void Flinch(int16_t t) {
    ActorRecord& e = ActorTable[t];
    // Returning here leaves the state, script and faint alone, but KnockBack still follows and
    // applies stun and push.
    if (e.Blink == 2 || (e.Blink == 1 && e.State == StateTechnique)) return;
    ScriptMoveMode[t] = 0;
    // A paralysed target keeps its state and script, yet is still marked as launched below.
    if (ParalysisFlag[t] == 0) {
        e.State = StateHurt;
        FILELOAD::InstallEnemyHurtScript(t);
    }
    FaintFlag[t] = 0;
    LaunchState[t] = 1.0;
}

// Hit stun, launch and push by the combo's length: each further hit of the
// combo takes 1/150 of the row's launch and push away, and past that they
// turn round.
void KnockBack(int16_t t, int16_t a, const AttackDef& row) {
    // KeepCombo has already counted this hit, so h is at least 1. Half of it, rounded half to
    // even, comes off the stun: HitStun 30 at the fifth hit gives 30 - 2 = 28.
    const int32_t h = ComboHits[t];
    // A very long combo would take the stun past 16 bits: it is held there.
    HitStunTimer[t] = vb::CIntHeld(row.HitStun - vb::RoundHalfEven(h / 2.0));
    // KnockbackResist multiplies the knock, so a larger value throws the target farther. With 1.0,
    // the sixteenth hit gives 0.9.
    const double factor = static_cast<double>(ActorTable[t].KnockbackResist) - (h - 1) / 150.0;
    LaunchSpeed[t] = factor * row.KnockY;
    // The absolute value keeps the push directed away from the attacker even when the factor is
    // negative; the launch does change sign. At equal x the push goes toward smaller x.
    const double push = std::fabs(factor * row.KnockX);
    KnockbackSpeed[t] = ActorX[t] > ActorX[a] ? push : -push;
    EnemyAirborne[t] = 1;
    EnemyFallSpeed[t] = static_cast<float>(LaunchSpeed[t]);
    LandJumpOffset(t);
}

// A status duration from a weapon bonus, held within its 16 bits.
int16_t Frames(int16_t bonus) { return vb::CIntHeld(int32_t{bonus} * 10); }

}  // namespace

void CheckPlayerHits() { CheckHits(1); }
void CheckCompanionHits() { CheckHits(4); }

void CheckEnemyHits(int16_t s) {
    if (s < 5 || s > 10) return;
    const AttackDef* row = FILELOAD::CurrentAttackRow(s);
    if (!row || NoHitTimer[1] > 0 || LastHitId[1] == row->Id) return;
    // The leader's box is 100 wide whatever its size; an enemy's reach is
    // never scaled.
    if (!InReach(s, 1, *row, 1.0f, 50.0)) return;
    const ActorRecord& e = ActorTable[s];
    if (ActorTable[1].Facing == e.Facing && e.Name != kShadowName && acKYOTU::ActionState == "DEF" &&
        row->Evadable == 1) {
        // The gauge may go below 0 here.
        acKYOTU::ActionGauge[1] = vb::Fix(acKYOTU::ActionGauge[1] - row->Power);
        // The gauge is charged first because the side-step halves the row's power: a row of power
        // 4 takes a gauge of 10 to 6.
        PlayerDodge(s);
        return;
    }
    DamagePlayer(s);
}

void DamageEnemy(int16_t t, int16_t a) {
    if (t < 5 || t > 10 || (a != 1 && a != 4)) return;
    ActorRecord& e = ActorTable[t];
    if (NoHitTimer[t] > 0 || e.MaxHp == 0) return;
    const AttackDef* row = FILELOAD::CurrentAttackRow(a);
    if (!row) return;
    // Recorded before the evasion roll, so a row that was evaded or countered cannot try this
    // target again on the next frame.
    LastHitId[t] = row->Id;
    TrailOn[t] = 0;
    NoHitTimer[t] = 5;
    if (EvadesOrCounters(t, a, *row)) return;

    const float damage = CalcAttackDamage(a, t);
    PlayHitSound(a, row->HitSound);
    FILELOAD::SpawnEffect(t, "EFFdam3", ActorX[t],
                          ActorHeight[t] + ActorY[t] + ActorJumpOffset[t] - e.BodyHeight / 2.0, 3, 1);
    // The total must be updated before the number is made, since the number shows ComboDamage:
    // hits of 40 and 35 show 40, then 75.
    KeepCombo(t, damage);
    e.Hp = vb::CLngHeld(e.Hp - static_cast<double>(damage));
    AddEnemyDamageNumber(t);

    if (e.Hp <= 0) {
        modITEMDISPLAY::DropEnemyLoot(t);
        LastHitBy[t] = a;
        LandJumpOffset(t);
        StartDying(t);
        return;
    }
    ApplyWeaponStatus(t, a);
    // The grab ends before Flinch may replace the holder's script, as ReleaseGrab works from the
    // holder's current row.
    if (hensu::PlayerHolder == t) {
        ReleaseGrab(hensu::PlayerHolder);
        hensu::PlayerHolder = 0;
    }
    Flinch(t);
    KnockBack(t, a, *row);
}

void PlayHitSound(int16_t, int16_t soundClass) {
    static constexpr const char* kSounds[] = {"\\def\\dam-sw1", "\\def\\dam-pt1", "\\def\\dam-ax1", "\\def\\dam-rp1"};
    if (soundClass < 1 || soundClass > 4) return;
    DX3DM::PlaySE(11, kSounds[soundClass - 1], 500, 1);
}

void ApplyWeaponStatus(int16_t t, int16_t a) {
    if (t < 0 || t >= kFighterCount) return;
    const Records::WeaponRecord& w = modCASTSET::EquippedWeapon(a);
    const ActorRecord& e = ActorTable[t];
    for (size_t k = Records::StatusPoison; k <= Records::StatusDarkness; ++k) {
        if (w.Status[k] <= 0) continue;
        const double resisted = vb::Int(vb::Rnd() * 100.0f);
        const double struck = vb::Int(vb::Rnd() * 100.0f);
        // Both draws must succeed. Resist 20 leaves 79 values above it and Status 50 has 50 below
        // it, so the chance is 39.5 in 100; Resist 99 or more blocks the status entirely.
        if (!(resisted > e.Resist[k] && struck < w.Status[k])) continue;
        switch (k) {
            case Records::StatusPoison: PoisonFlag[t] = 1; break;
            case Records::StatusParalysis: acKYOTU::InflictParalysis(t, Frames(w.MagicBonus)); break;
            case Records::StatusFaint: acKYOTU::InflictFaint(t, Frames(w.StrengthBonus)); break;
            default:
                DarknessFlag[t] = 1;
                DarknessTimer[t] = Frames(w.StrengthBonus);
                break;
        }
    }
}

void KillEnemyInstantly(int16_t s) {
    if (s < 0 || s >= kFighterCount) return;
    ActorRecord& e = ActorTable[s];
    if (e.State <= 0) return;
    // Death does not depend on the remaining hit points: 300 becomes 295 and the monster still
    // starts dying. No loot is dropped and LastHitBy stays as it was.
    e.Hp = vb::CLngHeld(e.Hp - 5.0);
    StartDying(s);
}

}  // namespace modDAMAGE
