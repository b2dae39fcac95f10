// A hit applied to a monster: no-hit frames and actors without hit points,
// evasion and counters, combos and the one on display, hit stun, launch and
// push by the combo's length, the flinch, defeat with its loot, the weapon's
// statuses, a holder letting go.
#include "HitFixture.h"
#include "combat/modITEMDISPLAY.h"
#include "support/RecordingMixer.h"

namespace {

using namespace hittest;

constexpr int16_t kT = 6;  // the target

class DamageEnemy : public HitTest {
protected:
    // Each motion script starts with its own cell, so Motion() tells which one was loaded: 110
    // after an evade, 120 for a counter, 130 for dying and 140 for being hurt.
    void SetUp() override {
        HitTest::SetUp();
        Target(kT);
        ActorTable[1].Power = 10;  // 10 a hit with the plain weapon
        Script("zgobmis1", Hy(110, 9));
        Script("zgobcou1", Hy(120, 9));
        Script("zgobsin2", Hy(130, 9));
        Script("zgobdam1", Hy(140, 9));
        // The hurt motion is taken from a preloaded script, filed under the target's slot less 5,
        // so slot 6 uses entry 1.
        FILELOAD::PreloadSkillScript(kT - 5, "zgobdam1", 2);
    }
    void Hit(int16_t attacker = 1) { modDAMAGE::DamageEnemy(kT, attacker); }
    // The first cell of the script the target now runs.
    int16_t Motion() const { return SkillStepTable[kT][1].P3; }
};

TEST_F(DamageEnemy, NoHitFramesAndActorsWithoutHitPoints) {
    Hit();
    EXPECT_EQ(ActorTable[kT].Hp, 90);
    EXPECT_EQ(NoHitTimer[kT], 5);
    EXPECT_EQ(LastHitId[kT], "kiri1");
    // The new Id shows that the running no-hit timer refuses the hit, and not a repeat of the same
    // row.
    Row().Id = "kiri1b";
    Hit();
    EXPECT_EQ(ActorTable[kT].Hp, 90) << "a second row in the same frame does nothing";
    EXPECT_EQ(LastHitId[kT], "kiri1");

    Target(kT).MaxHp = 0;
    Hit();
    EXPECT_EQ(ActorTable[kT].Hp, 100);
    EXPECT_EQ(LastHitId[kT], "") << "never takes the row";
    EXPECT_EQ(NoHitTimer[kT], 0);
}

// The evade roll comes first, then the counter roll, then the roll of the damage itself. A roll
// succeeds below the chance, so 20 against 30 evades and 20 against 20 does not. A check that is
// ruled out, or has chance 0, takes no draw, which is why the number of draws is compared too.
// Evadable 0 rules out the counter as well as the evade.
TEST_F(DamageEnemy, EvadesAndCounters) {
    struct Case {
        const char* what;
        int16_t attacker, evadable, state, evade, counter;
        int16_t paralysed;
        double launched;
        std::vector<float> rnd;
        int16_t wantState;
        int16_t wantMotion;  // 0: none loaded
        int16_t wantNoHit;
        bool hurt;
        size_t draws;
    };
    // 0.2 is a roll of 20 of 100.
    const Case cases[] = {
        {"evaded", 1, 1, StateIdle, 30, 0, 0, 0, {0.2f}, StateEvaded, 110, 20, false, 1},
        {"an evade roll at the chance fails", 1, 1, StateIdle, 20, 0, 0, 0, {0.2f, 0.9f}, StateHurt, 140, 5, true, 2},
        {"the companion is evaded too", 4, 1, StateIdle, 30, 0, 0, 0, {0.2f}, StateEvaded, 110, 20, false, 1},
        {"a row that cannot be evaded", 1, 0, StateIdle, 100, 100, 0, 0, {0.9f}, StateHurt, 140, 5, true, 1},
        {"no evade in a technique; countered instead", 1, 1, StateTechnique, 100, 30, 0, 0, {0.2f}, StateTechnique,
         120, 5, false, 1},
        {"no evade or counter while hurt", 1, 1, StateHurt, 100, 100, 0, 0, {0.9f}, StateHurt, 140, 5, true, 1},
        {"no evade or counter after an evade", 1, 1, StateEvaded, 100, 100, 0, 0, {0.9f}, StateHurt, 140, 5, true, 1},
        {"no evade or counter while paralysed", 1, 1, StateIdle, 100, 100, 1, 0, {0.9f}, StateIdle, 0, 5, true, 1},
        {"no evade or counter while launched", 1, 1, StateIdle, 100, 100, 0, 1, {0.9f}, StateHurt, 140, 5, true, 1},
        {"countered", 1, 1, StateIdle, 0, 30, 0, 0, {0.2f}, StateTechnique, 120, 5, false, 1},
        {"the companion is never countered", 4, 1, StateIdle, 0, 100, 0, 0, {0.9f}, StateHurt, 140, 5, true, 1},
    };
    for (const Case& c : cases) {
        Target(kT);
        // Cleared so that the paralysed case, which loads no motion, reads 0 and not the cell of
        // the case before.
        SkillStepTable[kT][1].P3 = 0;
        ActorRecord& t = ActorTable[kT];
        t.State = c.state;
        t.Evade = c.evade;
        t.Counter = c.counter;
        ParalysisFlag[kT] = c.paralysed;
        LaunchState[kT] = c.launched;
        // A running script move, which an evade or a counter has to stop.
        ScriptMoveMode[kT] = 1;
        // 1 + 4 - attacker is the other attacker's slot: 4 for the leader, 1 for the companion.
        // The copy has to come before Evadable and Id are set, or it would overwrite them.
        Row(c.attacker) = Row(1 + 4 - c.attacker);  // both rows alike
        Row(c.attacker).Evadable = c.evadable;
        Row(c.attacker).Id = "row";
        ActorTable[c.attacker].Power = 10;
        // A number left from an earlier case would look like one from this hit.
        modDAMAGE::DamagePopups.fill({});
        rnd.Script(c.rnd);
        Hit(c.attacker);
        EXPECT_EQ(t.State, c.wantState) << c.what;
        EXPECT_EQ(Motion(), c.wantMotion) << c.what;
        EXPECT_EQ(NoHitTimer[kT], c.wantNoHit) << c.what;
        EXPECT_EQ(LastHitId[kT], "row") << c.what;
        EXPECT_EQ(t.Hp, c.hurt ? 90 : 100) << c.what;
        EXPECT_EQ(modDAMAGE::DamagePopups[1].Active, c.hurt ? 1 : 0) << c.what << ": a number only for a hit";
        if (!c.hurt) {
            EXPECT_EQ(ScriptMoveMode[kT], 0) << c.what;
        }
        EXPECT_EQ(rnd.Drawn(), c.draws) << c.what;
    }
}

TEST_F(DamageEnemy, CombosAndTheOneOnDisplay) {
    using FieldHud::BestComboDamage;
    using FieldHud::BestComboHits;
    using FieldHud::ComboShownSlot;
    using FieldHud::ComboShowTimer;

    // A fresh combo: shown unless another has been shown for less than 150 frames.
    ComboShowTimer = 149;
    ComboShownSlot = 9;
    Hit();
    EXPECT_EQ(ComboHits[kT], 1);
    EXPECT_EQ(ComboDamage[kT], 10);
    EXPECT_EQ(ComboShowTimer, 300);
    EXPECT_EQ(ComboShownSlot, kT);
    EXPECT_EQ(BestComboHits, 0) << "a start records no best";

    Target(kT);
    // At 149 the display passed to the target; at 150 it stays with slot 9. The target's own combo
    // starts at 1 either way.
    ComboShowTimer = 150;
    ComboShownSlot = 9;
    Hit();
    EXPECT_EQ(ComboHits[kT], 1);
    EXPECT_EQ(ComboShownSlot, 9) << "the other stays on display";

    // Going on: while stunned, hurt or launched.
    struct Case {
        const char* what;
        int16_t stun, state;
        double launched;
    };
    // One of the three conditions is enough to carry the combo on, so 4 hits and 40 damage become
    // 5 and 50.
    const Case goOn[] = {
        {"stunned", 5, StateIdle, 0},
        {"hurt", 0, StateHurt, 0},
        {"launched", 0, StateIdle, 1},
    };
    for (const Case& c : goOn) {
        Target(kT);
        ComboHits[kT] = 4;
        ComboDamage[kT] = 40;
        HitStunTimer[kT] = c.stun;
        ActorTable[kT].State = c.state;
        LaunchState[kT] = c.launched;
        // Slot 9 leads with 6 hits against the target's 5, so it keeps the display and its timer
        // is not renewed. The best values are then taken from slot 9, although the target was the
        // one hit.
        ComboHits[9] = 6;
        ComboDamage[9] = 600;
        ComboShownSlot = 9;
        ComboShowTimer = 100;
        BestComboHits = 0;
        BestComboDamage = 0;
        Hit();
        EXPECT_EQ(ComboHits[kT], 5) << c.what;
        EXPECT_EQ(ComboDamage[kT], 50) << c.what;
        EXPECT_EQ(ComboShownSlot, 9) << c.what << ": a longer combo stays shown";
        EXPECT_EQ(ComboShowTimer, 100) << c.what;
        EXPECT_EQ(BestComboHits, 6) << c.what << ": the best is the shown one's";
        EXPECT_EQ(BestComboDamage, 600) << c.what;
    }
    // Reaching the shown combo's length takes the display.
    Target(kT);
    // 5 + 1 = 6 hits equals slot 9's combo, and a tie is enough to take the display. The target's
    // 60 damage does not lower the best of 600.
    HitStunTimer[kT] = 5;
    ComboHits[kT] = 5;
    ComboDamage[kT] = 50;
    Hit();
    EXPECT_EQ(ComboShownSlot, kT);
    EXPECT_EQ(ComboShowTimer, 300);
    EXPECT_EQ(BestComboHits, 6);
    EXPECT_EQ(BestComboDamage, 600) << "each best is kept on its own";
    // Setting the target up again also ends the no-hit frames of the last hit, which would refuse
    // the next one.
    Target(kT);
    HitStunTimer[kT] = 5;
    // The seventh hit raises the best count from 6 to 7, while 70 damage leaves the best of 600
    // alone.
    ComboHits[kT] = 6;
    ComboDamage[kT] = 60;
    Hit();
    EXPECT_EQ(BestComboHits, 7);
    EXPECT_EQ(BestComboDamage, 600);
}

// The stun loses half the combo's hits, with halves rounded to the even number: 5 hits take off 2
// and 7 take off 4. Launch and push are scaled by 1 - (hits - 1) / 150, which is 0 at hit 151 and
// negative after it. The launch then changes sign, but the push uses the size of the factor and
// keeps pointing away from the attacker. For 100,000 hits, 30 - 50,000 is below the 16-bit range
// and is held at -32768.
TEST_F(DamageEnemy, HitStunLaunchAndPushByTheComboLength) {
    struct Case {
        const char* what;
        int32_t hits;  // the combo's hits with this one
        float targetX;
        int16_t wantStun;
        double wantLaunch, wantPush;
    };
    // Row: stun 30, launch -6, push 3; the attacker at x 500.
    const Case cases[] = {
        {"the first hit: full", 1, 520, 30, -6, 3},
        {"the 3rd: 1.5 rounds to 2", 3, 520, 28, -6 * (1 - 2 / 150.0), 3 * (1 - 2 / 150.0)},
        {"the 5th: 2.5 rounds to 2", 5, 520, 28, -6 * (1 - 4 / 150.0), 3 * (1 - 4 / 150.0)},
        {"the 7th: 3.5 rounds to 4", 7, 520, 26, -6 * (1 - 6 / 150.0), 3 * (1 - 6 / 150.0)},
        {"the 151st: no launch, no push", 151, 520, 30 - 76, 0, 0},
        {"the 152nd: the launch turns, the push still away", 152, 520, 30 - 76, 6 / 150.0, 3 / 150.0},
        {"an attacker on the right pushes to -x", 1, 480, 30, -6, -3},
        {"at the same x: to -x", 1, 500, 30, -6, -3},
        {"a combo of 100,000: the stun held within 16 bits", 100000, 520, -32768, -6 * (1 - 99999 / 150.0),
         3 * (99999 / 150.0 - 1)},
    };
    for (const Case& c : cases) {
        Target(kT, c.targetX);
        Row().HitStun = 30;
        Row().KnockY = -6;
        Row().KnockX = 3;
        if (c.hits > 1) {
            // The count is set one short because the hit adds one. A stun of 1 keeps the combo
            // going; without it the count would start again at 1.
            ComboHits[kT] = c.hits - 1;
            HitStunTimer[kT] = 1;
        }
        // The two heights are added, -10 + -30 = -40, and the offset is cleared, so the target is
        // launched from where it was seen.
        ActorJumpOffset[kT] = -30;
        ActorHeight[kT] = -10;
        Hit();
        EXPECT_EQ(ComboHits[kT], c.hits) << c.what;
        EXPECT_EQ(HitStunTimer[kT], c.wantStun) << c.what;
        EXPECT_NEAR(LaunchSpeed[kT], c.wantLaunch, 1e-9) << c.what;
        EXPECT_NEAR(KnockbackSpeed[kT], c.wantPush, 1e-9) << c.what;
        EXPECT_EQ(EnemyFallSpeed[kT], static_cast<float>(LaunchSpeed[kT])) << c.what;
        EXPECT_EQ(EnemyAirborne[kT], 1) << c.what;
        EXPECT_EQ(ActorHeight[kT], -40) << c.what << ": the jump offset taken into the height";
        EXPECT_EQ(ActorJumpOffset[kT], 0) << c.what;
    }
}

// LaunchState 1 marks a target that flinched. Blink 2 prevents the flinch even when idle, Blink 1
// only during a technique. Paralysis blocks just the hurt state and its motion: the target is
// still launched and its script move stopped. Stun and launch speed are written in every case, so
// they do not tell whether it flinched.
TEST_F(DamageEnemy, TheFlinch) {
    struct Case {
        const char* what;
        int16_t blink, state, paralysed, fainted;
        int16_t wantState;
        bool hurtMotion;
        int16_t wantFaint;
        double wantLaunched;
    };
    const Case cases[] = {
        {"a plain flinch", 0, StateIdle, 0, 0, StateHurt, true, 0, 1},
        {"a fainted target wakes", 0, StateIdle, 0, 1, StateHurt, true, 0, 1},
        {"paralysed: no hurt state", 0, StateIdle, 1, 0, StateIdle, false, 0, 1},
        {"Blink 2 keeps its state", 2, StateIdle, 0, 1, StateIdle, false, 1, 0},
        {"Blink 1 in a technique keeps it", 1, StateTechnique, 0, 0, StateTechnique, false, 0, 0},
        {"Blink 1 otherwise flinches", 1, StateIdle, 0, 0, StateHurt, true, 0, 1},
    };
    for (const Case& c : cases) {
        Target(kT);
        SkillStepTable[kT][1].P3 = 0;
        ActorTable[kT].Blink = c.blink;
        ActorTable[kT].State = c.state;
        ParalysisFlag[kT] = c.paralysed;
        FaintFlag[kT] = c.fainted;
        ScriptMoveMode[kT] = 2;
        Row().HitStun = 12;
        Row().KnockY = -4;
        Hit();
        EXPECT_EQ(ActorTable[kT].State, c.wantState) << c.what;
        EXPECT_EQ(Motion(), c.hurtMotion ? 140 : 0) << c.what << ": the preloaded hurt motion";
        EXPECT_EQ(FaintFlag[kT], c.wantFaint) << c.what;
        EXPECT_EQ(LaunchState[kT], c.wantLaunched) << c.what;
        EXPECT_EQ(ScriptMoveMode[kT], c.wantLaunched != 0 ? 0 : 2) << c.what << ": a flinch stops the script move";
        EXPECT_EQ(HitStunTimer[kT], 12) << c.what << ": stunned all the same";
        EXPECT_EQ(LaunchSpeed[kT], -4) << c.what;
    }
}

TEST_F(DamageEnemy, DefeatLeavesLootAndStartsDying) {
    ActorRecord& t = Target(kT);
    // The hit does exactly 10, so the target falls to 0 with nothing over.
    t.Hp = 10;
    t.DropChance[1] = 1000;
    t.DropClass[1] = 3;
    t.DropNumber[1] = 2;
    ActorJumpOffset[kT] = -30;
    ActorHeight[kT] = -10;
    // Paralysis, faint and the script move are all switched on so that the checks below can see
    // the defeat clear them.
    ParalysisFlag[kT] = 1;
    FaintFlag[kT] = 1;
    ScriptMoveMode[kT] = 1;
    hensu::PlayerHolder = kT;
    ActorTable[4].Power = 10;
    Hit(4);
    EXPECT_EQ(t.Hp, 0);
    EXPECT_EQ(t.State, StateDying);
    EXPECT_EQ(Motion(), 130) << "the dying motion";
    EXPECT_EQ(LastHitBy[kT], 4) << "the slot of the finishing blow";
    EXPECT_EQ(ActorHeight[kT], -40);
    EXPECT_EQ(ActorJumpOffset[kT], 0);
    EXPECT_EQ(ParalysisFlag[kT], 0);
    EXPECT_EQ(FaintFlag[kT], 0);
    EXPECT_EQ(ScriptMoveMode[kT], 0);
    EXPECT_EQ(hensu::PlayerHolder, kT) << "a defeated holder is not released here";
    EXPECT_EQ(ActorTable[5].State, StateItem) << "the loot in the first free slot";
    EXPECT_EQ(ActorTable[5].ItemClass, 3);
    EXPECT_EQ(ActorHeight[5], -60) << "thrown from the body before it came down";
    EXPECT_EQ(modDAMAGE::DamagePopups[1].Value, 10);
}

TEST_F(DamageEnemy, AHitHolderLetsGo) {
    hensu::PlayerHolder = kT;
    // Blink 2 prevents the flinch, so the release cannot depend on it.
    ActorTable[kT].Blink = 2;
    Hit();
    EXPECT_EQ(hensu::PlayerHolder, 0) << "also without a flinch";
    // Slot 7 is holding the player, so a hit on slot 6 must leave the hold alone.
    hensu::PlayerHolder = 7;
    Target(kT);
    Hit();
    EXPECT_EQ(hensu::PlayerHolder, 7);
}

TEST_F(DamageEnemy, TheHitSoundByClass) {
    testsupport::RecordingMixer mixer;
    DX3DM::ReleaseSound();
    const char* files[] = {"dam-sw1", "dam-pt1", "dam-ax1", "dam-rp1"};
    // The files only have to exist under the expected names, as the mixer records the calls.
    for (const char* f : files) folder.Write(std::string("def/") + f + ".vrw", "RIFF");
    // Classes 1 to 4 map to files[c - 1]; 0 and 5 lie just outside and must neither load nor play.
    for (int16_t c = 0; c <= 5; ++c) {
        // Throws away the calls of the class before, so that the loop below sees only this one's.
        mixer.Take();
        modDAMAGE::PlayHitSound(1, c);
        std::vector<std::string> loads;
        bool played = false;
        for (const std::string& call : mixer.Take()) {
            // Cuts out the name between "load " and the next space. Without a second space the
            // length becomes huge and substr takes the rest of the string.
            if (call.rfind("load ", 0) == 0) loads.push_back(call.substr(5, call.find(' ', 5) - 5));
            played |= call.rfind("play ", 0) == 0;
        }
        if (c >= 1 && c <= 4) {
            EXPECT_EQ(loads, (std::vector<std::string>{std::string("def/") + files[c - 1] + ".vrw"})) << c;
            EXPECT_TRUE(played) << c;
        } else {
            EXPECT_TRUE(loads.empty()) << c;
            EXPECT_FALSE(played) << c;
        }
    }
    EXPECT_FALSE(DX3DM::SoundNameCache[11][10].empty()) << "group 11";
    DX3DM::ReleaseSound();
}

// Each status with a strength takes a resistance roll and then a strength roll. Both are drawn
// even if the first fails or the status cannot take, so the later statuses still get the draws
// meant for them. The order is poison, paralysis, faint, darkness.
TEST_F(DamageEnemy, WeaponStatusesTwoDrawsEachWithDurationsFromTheBonuses) {
    struct Case {
        const char* what;
        int16_t attacker;
        std::array<int16_t, 6> strengths;  // 1 to 4
        int16_t physical, magic;            // the weapon's bonuses 1 and 2
        std::vector<float> rnd;
        std::array<int16_t, 4> wantFlags;  // poison, paralysis, faint, darkness
        int16_t wantParalysis, wantDarkness;
        size_t draws;
    };
    // Resistances 10 each: a resistance roll passes above 10, a strength roll below the strength.
    const Case cases[] = {
        {"poison and darkness", 1, {0, 50, 0, 0, 50, 0}, 7, 4, {0.2f, 0.3f, 0.2f, 0.3f}, {1, 0, 0, 1}, 0, 40, 4},
        {"a resistance roll at the resistance fails", 1, {0, 50, 0, 0, 0, 0}, 7, 4, {0.1f, 0.3f}, {0, 0, 0, 0}, 0, 0,
         2},
        {"a strength roll at the strength fails", 1, {0, 30, 0, 0, 0, 0}, 7, 4, {0.5f, 0.3f}, {0, 0, 0, 0}, 0, 0, 2},
        {"paralysis lasts bonus 1 x 10; faint then cannot take", 1, {0, 0, 50, 50, 0, 0}, 7, 4,
         {0.2f, 0.3f, 0.2f, 0.3f}, {0, 1, 0, 0}, 70, 0, 4},
        {"faint alone", 1, {0, 0, 0, 50, 0, 0}, 7, 4, {0.2f, 0.3f}, {0, 0, 1, 0}, 0, 0, 2},
        {"a duration past 16 bits is held", 1, {0, 0, 50, 0, 50, 0}, 5000, 4000, {0.2f, 0.3f, 0.2f, 0.3f},
         {0, 1, 0, 1}, 32767, 32767, 4},
        {"the companion's weapon", 4, {0, 50, 0, 0, 0, 0}, 0, 0, {0.2f, 0.3f}, {1, 0, 0, 0}, 0, 0, 2},
        {"no statuses, no draws", 1, {0, 0, 0, 0, 0, 0}, 7, 4, {}, {0, 0, 0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Target(kT).Resist = {0, 10, 10, 10, 10, 0};
        // Paralysis left from one case would keep faint from taking in a later one, such as "faint
        // alone".
        for (auto* flags : {&PoisonFlag, &ParalysisFlag, &FaintFlag, &DarknessFlag}) (*flags)[kT] = 0;
        ParalysisTimer[kT] = 0;
        DarknessTimer[kT] = 0;
        Records::WeaponRecord& w = c.attacker == 1 ? LeaderWeapon() : CompanionWeapon();
        // Both weapons are emptied in place, so w still refers to the right one, and the other
        // weapon has no status that could be picked up by mistake.
        LeaderWeapon() = Records::WeaponRecord{};
        CompanionWeapon() = Records::WeaponRecord{};
        w.Status = c.strengths;
        // MagicBonus sets the length of paralysis, 7 x 10 = 70, and StrengthBonus that of faint
        // and darkness, 4 x 10 = 40. With 5000 and 4000 the products 50,000 and 40,000 do not fit
        // 16 bits and are held at 32767.
        w.MagicBonus = c.physical;
        w.StrengthBonus = c.magic;
        rnd.Script(c.rnd, 0.99f);
        modDAMAGE::ApplyWeaponStatus(kT, c.attacker);
        EXPECT_EQ((std::array<int16_t, 4>{PoisonFlag[kT], ParalysisFlag[kT], FaintFlag[kT], DarknessFlag[kT]}),
                  c.wantFlags)
            << c.what;
        EXPECT_EQ(ParalysisTimer[kT], c.wantParalysis) << c.what;
        EXPECT_EQ(DarknessTimer[kT], c.wantDarkness) << c.what;
        if (c.wantFlags[2]) {
            EXPECT_EQ(FaintTimer[kT], 40) << c.what << ": bonus 2 x 10";
        }
        EXPECT_EQ(rnd.Drawn(), c.draws) << c.what;
    }
}

TEST_F(DamageEnemy, AStatusOnAHitComesAfterTheDamageRoll) {
    LeaderWeapon().Status[2] = 100;  // paralysis
    LeaderWeapon().MagicBonus = 3;
    ActorTable[1].Power = 7;  // 3 + 7 = 10 a hit
    // The two paralysis rolls of 50 lie above the target's resistance and below the strength of
    // 100, so the status takes.
    rnd.Script({0.9f, 0.5f, 0.5f});  // the critical roll, then the paralysis rolls
    Hit();
    EXPECT_EQ(ActorTable[kT].Hp, 90);
    EXPECT_EQ(ParalysisFlag[kT], 1);
    EXPECT_EQ(ParalysisTimer[kT], 30);
    // The weapon's status is applied before the flinch is decided; in the other order the target
    // would already be in the hurt state.
    EXPECT_EQ(ActorTable[kT].State, StateIdle) << "paralysed by this hit: no hurt state";
    EXPECT_EQ(rnd.Drawn(), 3u);
}

}  // namespace
