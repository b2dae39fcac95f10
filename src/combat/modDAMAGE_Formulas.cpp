// The damage of a hit, both ways: the party's attacks on a monster and a
// monster's attack on the leader. Everything is worked out in single
// precision, as the formulas always were; a row's IsPhysical picks the
// formula. Of the weapon the physical formula reads its first bonus
// (MagicBonus), the magic formula its second (StrengthBonus).
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE.h"
#include "gamedata/Records.h"
#include "platform/Basic.h"
#include "platform/Particle.h"
#include "screens/modCASTSET.h"

namespace modDAMAGE {

namespace {

using namespace ActorSlots;
using FILELOAD::AttackDef;

const AttackDef& RowOf(int16_t slot) {
    static const AttackDef none{};
    const AttackDef* row = FILELOAD::CurrentAttackRow(slot);
    return row ? *row : none;
}

// An element outside 0 to 6 (a script row's, a monster type's) reads the
// rate of entry 0 rather than memory beyond the table.
float RateOf(int16_t slot, int16_t element) {
    const ActorRecord& a = ActorTable[static_cast<size_t>(slot)];
    return a.ElementRate[element >= 0 && element <= 6 ? static_cast<size_t>(element) : 0];
}

bool Critical(float range, int16_t critRate) {
    const float roll = vb::Rnd() * range;
    return vb::Int(roll) < critRate;
}

// The height line of the effects on a struck actor: its feet, drawn.
float FeetLine(int16_t slot) {
    return ActorHeight[slot] + ActorY[slot] + ActorJumpOffset[slot];
}

void ShowCritical(int16_t victim, double particleY) {
    FILELOAD::SpawnEffect(victim, "EFFLITdam1", ActorX[victim], FeetLine(victim) - 64.0f, 3, 1);
    Particle::StartEffect("PRSDM2", ActorX[victim], particleY);
}

}  // namespace

float CalcAttackDamage(int16_t a, int16_t t) {
    if (a < 0 || a >= kFighterCount || t < 0 || t >= kFighterCount) return 0;
    const AttackDef& row = RowOf(a);
    const Records::WeaponRecord& w = modCASTSET::EquippedWeapon(a);
    const ActorRecord& attacker = ActorTable[a];
    const ActorRecord& target = ActorTable[t];
    const int16_t element = row.Element != 0 ? row.Element : attacker.DefaultElement;
    float damage;
    bool critical;
    if (row.IsPhysical != 0) {
        float base = static_cast<float>(w.MagicBonus) + static_cast<float>(attacker.Power) -
                     0.5f * static_cast<float>(target.Power);
        if (base < 1) base = 1;
        damage = base * row.Power * RateOf(t, element);
        critical = Critical(2000, attacker.CritRate);
    } else {
        float base = static_cast<float>(w.StrengthBonus) + static_cast<float>(attacker.MagicAttack) -
                     static_cast<float>(target.MagicDefence);
        if (base < 1) base = 1;
        damage = base * row.Power * RateOf(t, element);
        if (damage < 1) damage = 1;
        critical = Critical(1500, attacker.CritRate);
    }
    if (critical) {
        damage *= 1.5f;
        ShowCritical(t, FeetLine(t) - target.BodyHeight / 2.0);
    }
    return static_cast<float>(vb::Fix(damage));
}

float CalcEnemyDamage(int16_t e) {
    if (e < 0 || e >= kFighterCount) return 0;
    const AttackDef& row = RowOf(e);
    const Records::WeaponRecord& w = modCASTSET::EquippedWeapon(1);
    const ActorRecord& enemy = ActorTable[e];
    const ActorRecord& leader = ActorTable[1];
    float damage;
    bool critical;
    if (row.IsPhysical != 0) {
        // The leader's weapon counts toward its defence.
        float g = (static_cast<float>(enemy.Power) -
                   (static_cast<float>(w.MagicBonus) / 1.5f + static_cast<float>(leader.Power) / 1.5f)) *
                  row.Power;
        if (g < 1) g = 1;
        damage = g * RateOf(1, row.Element);
        if (damage < 1) damage = 1;
        critical = Critical(2000, enemy.CritRate);
    } else {
        // A 16-bit difference, held within its 16 bits.
        const int16_t diff = vb::CIntHeld(int32_t{enemy.MagicAttack} - leader.MagicDefence);
        float f = static_cast<float>(diff) * row.Power;
        if (f < 1) f = 1;
        damage = f * RateOf(1, row.Element != 0 ? row.Element : enemy.DefaultElement);
        if (damage < 1) damage = 1;
        critical = Critical(1500, enemy.CritRate);
    }
    if (critical) {
        damage *= 1.3f;
        ShowCritical(1, FeetLine(1) - 64.0f);
    }
    AddPlayerDamageNumber(vb::CIntHeld(damage));
    return static_cast<float>(vb::Fix(damage));
}

}  // namespace modDAMAGE
