// The damage of a hit both ways: the bases and their floors, the element in
// each direction, criticals and their effects on the victim, the fraction
// cut toward zero against the leader's number rounded to the nearest.
#include <cmath>

#include "HitFixture.h"
#include "platform/Particle.h"

namespace {

using namespace hittest;

// This slot holds the victim of the party's attacks in the first test and the attacking monster in
// the second.
constexpr int16_t kT = 6;

// Puts the monster and the leader at different heights and collects the effects each hit starts,
// so a critical can be checked by the effect it leaves on its victim as well as by the damage.
class DamageFormula : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        Target(kT);
        // Up is negative. The two offsets differ and neither is 0, so the expected effect height
        // of 300 - 10 - 5 - 40 = 245 comes out wrong if either one is left out.
        ActorHeight[kT] = -10;
        ActorJumpOffset[kT] = -5;
        ActorTable[1].ElementRate.fill(1.0f);
        ActorHeight[1] = -4;
        ActorJumpOffset[1] = -2;
        Particle::SetStartRecorder(&started);
    }
    void TearDown() override {
        // The recorder holds a pointer into this fixture, so it is unhooked before the vector goes
        // away; an effect started later would otherwise write to freed memory.
        Particle::SetStartRecorder(nullptr);
        HitTest::TearDown();
    }
    std::vector<Particle::StartedEffect> started;
};

TEST_F(DamageFormula, ThePartysAttacks) {
    struct Case {
        const char* what;
        int16_t attacker, physical;
        float rowPower;
        int16_t rowElement, defaultElement;
        int16_t rateElement;  // the target's rate for it; the others 1
        float rate;
        int16_t bonus1, bonus2;  // the attacker's weapon
        int16_t power, magicAttack, critRate;
        int16_t targetPower, targetMagicDefence;
        // The draw as a fraction, scaled by the critical range: 2000 for a physical hit, 1500 for
        // magic. A roll of 0.6 gives 1200 and misses a rate of 1000 in the first, but gives 900
        // and lands in the second.
        float roll;
        float want;
        bool critical;
    };
    // Base, then row power, then elemental rate, then the critical factor, and last the cut toward
    // zero. A magic critical goes 5 + 12 - 4 = 13, x 1.5 = 19.5, dealt as 19. Only magic has a
    // second floor after the factors: its base of 1 at a rate of 0 still deals 1, while a physical
    // hit at a rate of 0 deals 0 and one with a negative row power goes below 0.
    const Case cases[] = {
        {"physical: 10 + 20 - 40 / 2", 1, 1, 1, 0, 0, 0, 1, 10, 0, 20, 0, 0, 40, 0, 0.5f, 10, false},
        {"physical: the base is at least 1", 1, 1, 1.5f, 0, 0, 0, 1, 0, 0, 20, 0, 0, 100, 0, 0.5f, 1, false},
        {"physical: a rate of 0 deals 0", 1, 1, 1, 2, 0, 2, 0, 10, 0, 20, 0, 0, 40, 0, 0.5f, 0, false},
        {"physical: element 0 takes the attacker's own", 1, 1, 1, 0, 3, 3, 2, 10, 0, 20, 0, 0, 40, 0, 0.5f, 20, false},
        {"physical: the row's element first", 1, 1, 1, 2, 3, 3, 2, 10, 0, 20, 0, 0, 40, 0, 0.5f, 10, false},
        {"an element beyond 6 reads entry 0", 1, 1, 1, 9, 0, 0, 3, 10, 0, 20, 0, 0, 40, 0, 0.5f, 30, false},
        {"a negative element reads entry 0", 1, 1, 1, -1, 0, 0, 3, 10, 0, 20, 0, 0, 40, 0, 0.5f, 30, false},
        {"magic: 5 + 12 - 4", 1, 0, 1, 0, 0, 0, 1, 0, 5, 0, 12, 0, 0, 4, 0.5f, 13, false},
        {"magic: the base and the damage are at least 1", 1, 0, 1, 2, 0, 2, 0, 0, 5, 0, 12, 0, 0, 100, 0.5f, 1,
         false},
        {"magic: half of 1 is still 1", 1, 0, 1, 0, 0, 0, 0.5f, 0, 5, 0, 12, 0, 0, 100, 0.5f, 1, false},
        {"12.7 deals 12", 1, 1, 1.27f, 0, 0, 0, 1, 10, 0, 20, 0, 0, 40, 0, 0.5f, 12, false},
        {"-10.5 deals -10", 1, 1, -1.05f, 0, 0, 0, 1, 10, 0, 20, 0, 0, 40, 0, 0.5f, -10, false},
        {"physical critical: x 1.5", 1, 1, 1, 0, 0, 0, 1, 10, 0, 20, 0, 1000, 40, 0, 0.4f, 15, true},
        {"physical: rolls of 2000 against 1000", 1, 1, 1, 0, 0, 0, 1, 10, 0, 20, 0, 1000, 40, 0, 0.6f, 10, false},
        {"magic: rolls of 1500 against 1000", 1, 0, 1, 0, 0, 0, 1, 0, 5, 0, 12, 1000, 0, 4, 0.6f, 19, true},
        {"physical: a rate of 2000 always", 1, 1, 1, 0, 0, 0, 1, 10, 0, 20, 0, 2000, 40, 0, 0.99999f, 15, true},
        {"physical: 1999 misses the top roll", 1, 1, 1, 0, 0, 0, 1, 10, 0, 20, 0, 1999, 40, 0, 0.99999f, 10, false},
        {"magic: a rate of 1500 always", 1, 0, 1, 0, 0, 0, 1, 0, 5, 0, 12, 1500, 0, 4, 0.99999f, 19, true},
        {"a rate of 0 never", 1, 1, 1, 0, 0, 0, 1, 10, 0, 20, 0, 0, 40, 0, 0, 10, false},
        {"the companion's weapon", 4, 1, 1, 0, 0, 0, 1, 10, 0, 20, 0, 0, 40, 0, 0.5f, 10, false},
    };
    for (const Case& c : cases) {
        Records::WeaponRecord& w = c.attacker == 1 ? LeaderWeapon() : CompanionWeapon();
        LeaderWeapon().MagicBonus = 50;  // the other weapon must not count
        LeaderWeapon().StrengthBonus = 50;
        CompanionWeapon().MagicBonus = 50;
        CompanionWeapon().StrengthBonus = 50;
        // The physical formula adds MagicBonus and the magic one StrengthBonus, whatever the names
        // suggest: the 10 of the first row goes in here and is the 10 of 10 + 20 - 40 / 2. Both
        // writes must follow the four 50s above, which would otherwise overwrite them.
        w.MagicBonus = c.bonus1;
        w.StrengthBonus = c.bonus2;
        AttackDef& row = Row(c.attacker);
        row.IsPhysical = c.physical;
        row.Power = c.rowPower;
        row.Element = c.rowElement;
        ActorRecord& a = ActorTable[c.attacker];
        a.DefaultElement = c.defaultElement;
        a.Power = c.power;
        a.MagicAttack = c.magicAttack;
        a.CritRate = c.critRate;
        ActorRecord& t = ActorTable[kT];
        // Back to 1 first, or the rate set by the row before would still count for its element.
        t.ElementRate.fill(1.0f);
        t.ElementRate[static_cast<size_t>(c.rateElement)] = c.rate;
        t.Power = c.targetPower;
        t.MagicDefence = c.targetMagicDefence;
        started.clear();
        // Scripting also starts the count of draws anew, which is why every case can expect
        // exactly 1.
        rnd.Script({c.roll});
        EXPECT_EQ(modDAMAGE::CalcAttackDamage(c.attacker, kT), c.want) << c.what;
        // One draw per hit, even at a critical rate of 0, where the lowest roll still does not
        // land: 0 is not below 0.
        EXPECT_EQ(rnd.Drawn(), 1u) << c.what;
        // An assertion rather than an expectation, because started[0] below must not be read from
        // an empty list.
        ASSERT_EQ(started.size(), c.critical ? 1u : 0u) << c.what;
        if (c.critical) {
            EXPECT_EQ(started[0].key, "PRSDM2") << c.what;
            EXPECT_EQ(started[0].x, 520) << c.what;
            EXPECT_EQ(started[0].y, 300 - 10 - 5 - 40) << c.what << ": half the body up from the drawn feet";
        }
    }
    // Checked once after the loop, since nothing in it clears the numbers: a number added there by
    // any case would still stand here.
    EXPECT_FALSE(modDAMAGE::DamagePopups[1].Active) << "the party's damage shows no number of its own";
}

// The monster's formula differs from the party's: the leader's Power and weapon are each divided
// by 1.5 and subtracted, the damage is at least 1 for physical hits too, a critical counts x 1.3,
// and the hit also puts up a number.
TEST_F(DamageFormula, AMonstersAttackOnTheLeader) {
    struct Case {
        const char* what;
        int16_t physical;
        float rowPower;
        int16_t rowElement, defaultElement;
        int16_t rateElement;  // the leader's rate for it; the others 1
        float rate;
        int16_t bonus1;  // the leader's weapon
        int16_t power, leaderPower, magicAttack, leaderMagicDefence, critRate;
        float roll;
        float want;
        // The number is rounded to the nearest, halves to even, while the damage taken is cut, so
        // the two can differ by 1: 13.5 takes 13 and shows 14, yet 12.5 takes 12 and shows 12.
        int16_t shown;
        bool critical;
    };
    // In the second row 15 / 1.5 + 30 / 1.5 = 30 uses up the whole attack of 30, and the floor
    // makes the base 1. The widest magic difference, 32767 + 32768 = 65535, is held at 32767.
    const Case cases[] = {
        {"physical: 30 - (15 / 1.5 + 15 / 1.5)", 1, 1, 0, 0, 0, 1, 15, 30, 15, 0, 0, 0, 0.5f, 10, 10, false},
        {"physical: the weapon counts toward the defence", 1, 1, 0, 0, 0, 1, 30, 30, 15, 0, 0, 0, 0.5f, 1, 1, false},
        {"12.7 takes 12 and shows 13", 1, 1.27f, 0, 0, 0, 1, 15, 30, 15, 0, 0, 0, 0.5f, 12, 13, false},
        {"12.5 takes 12 and shows 12", 1, 1.25f, 0, 0, 0, 1, 15, 30, 15, 0, 0, 0, 0.5f, 12, 12, false},
        {"13.5 takes 13 and shows 14", 1, 1.35f, 0, 0, 0, 1, 15, 30, 15, 0, 0, 0, 0.5f, 13, 14, false},
        {"physical: element 0 reads entry 0, not the monster's own", 1, 1, 0, 3, 0, 2, 15, 30, 15, 0, 0, 0, 0.5f, 20,
         20, false},
        {"physical: the row's element", 1, 1, 3, 0, 3, 3, 15, 30, 15, 0, 0, 0, 0.5f, 30, 30, false},
        {"physical: a rate of 0 still takes 1", 1, 1, 2, 0, 2, 0, 15, 30, 15, 0, 0, 0, 0.5f, 1, 1, false},
        {"magic: element 0 takes the monster's own", 0, 1, 0, 3, 3, 3, 0, 0, 0, 50, 30, 0, 0.5f, 60, 60, false},
        {"magic: at least 1", 0, 1, 0, 0, 0, 0.5f, 0, 0, 0, 10, 30, 0, 0.5f, 1, 1, false},
        {"magic: a difference past 16 bits is held", 0, 1, 0, 0, 0, 1, 0, 0, 0, 32767, -32768, 0, 0.5f, 32767, 32767,
         false},
        {"an element beyond 6 reads entry 0", 1, 1, 7, 0, 0, 2, 15, 30, 15, 0, 0, 0, 0.5f, 20, 20, false},
        // 15 x 1.3 is 19.5 in single precision: 19 taken, 20 shown.
        {"critical: x 1.3", 1, 1, 0, 0, 0, 1, 15, 35, 15, 0, 0, 2000, 0.5f, 19, 20, true},
        {"magic: a rate of 1500 always", 0, 1, 0, 0, 0, 1, 0, 0, 0, 45, 30, 1500, 0.99999f, 19, 20, true},
        {"physical: 1999 misses the top roll", 1, 1, 0, 0, 0, 1, 15, 30, 15, 0, 0, 1999, 0.99999f, 10, 10, false},
    };
    for (const Case& c : cases) {
        LeaderWeapon().MagicBonus = c.bonus1;
        LeaderWeapon().StrengthBonus = 50;  // not read by either formula
        CompanionWeapon().MagicBonus = 50;
        AttackDef& row = Row(kT);
        AttackRow[kT] = 1;
        row.IsPhysical = c.physical;
        row.Power = c.rowPower;
        row.Element = c.rowElement;
        ActorRecord& e = ActorTable[kT];
        e.DefaultElement = c.defaultElement;
        e.Power = c.power;
        e.MagicAttack = c.magicAttack;
        e.CritRate = c.critRate;
        ActorRecord& leader = ActorTable[1];
        leader.ElementRate.fill(1.0f);
        leader.ElementRate[static_cast<size_t>(c.rateElement)] = c.rate;
        leader.Power = c.leaderPower;
        leader.MagicDefence = c.leaderMagicDefence;
        // Emptied for each case, so an active entry 1 proves that this hit added a number and is
        // not left from the case before.
        modDAMAGE::DamagePopups.fill({});
        started.clear();
        rnd.Script({c.roll});
        EXPECT_EQ(modDAMAGE::CalcEnemyDamage(kT), c.want) << c.what;
        EXPECT_EQ(rnd.Drawn(), 1u) << c.what;
        EXPECT_EQ(modDAMAGE::DamagePopups[1].Active, 1) << c.what;
        // Owner 0 stands for the leader, although the leader's actor slot is 1.
        EXPECT_EQ(modDAMAGE::DamagePopups[1].Owner, 0) << c.what;
        EXPECT_EQ(modDAMAGE::DamagePopups[1].Value, c.shown) << c.what;
        ASSERT_EQ(started.size(), c.critical ? 1u : 0u) << c.what;
        if (c.critical) {
            EXPECT_EQ(started[0].key, "PRSDM2") << c.what;
            EXPECT_EQ(started[0].x, 500) << c.what;
            EXPECT_EQ(started[0].y, 300 - 4 - 2 - 64) << c.what << ": on the leader";
        }
    }
}

}  // namespace
