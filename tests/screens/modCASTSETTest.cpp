// The party set-up: the leader's stats from its record and armour, element
// rates, tia's picture key, the pictures' slots and files, storing and
// resetting the leader's live values, and indexes outside their tables.
#include "screens/modCASTSET.h"

#include <string>

#include "../actors/LeaderFixture.h"
#include "actors/FieldHud.h"
#include "combat/modDAMAGE.h"
#include "combat/modITEMDISPLAY.h"
#include "gamedata/DATAWEPITEM.h"
#include "platform/angouVOX.h"

namespace {

using namespace leadertest;
using Records::CastRecord;
using Records::WeaponRecord;

// A cell of the item table the tests fill themselves.
constexpr int16_t kTestArmourClass = 13, kTestArmourNumber = 20;
// The weapon sits in class 12 and the armour in class 13, so filling one test cell can't disturb
// the other. Both classes also stay off 14, the class that changes tia's picture key.
constexpr int16_t kTestWeaponClass = 12, kTestWeaponNumber = 20;

// Every test starts with leader 2 wearing two blank pieces. A test then changes single fields
// through the accessors below and calls modCASTSET, so a result can be traced to the fields it
// set.
class CastSet : public LeaderTest {
protected:
    // Order matters here: the item table is initialised before its two test cells are replaced,
    // and the leader index is set before Leader() is called, because Leader() picks its record by
    // that index.
    void SetUp() override {
        LeaderTest::SetUp();
        DATAWEPITEM::InitWeaponTable();
        hensu::LeaderIndex = 2;  // mor: no tia picture rules
        Armour() = WeaponRecord{};
        Armour().Name = "test armour";
        // Speed factors are multiplied together into KnockbackResist, so 1 is the neutral value
        // and a test has to set only the factor it is about.
        Armour().SpeedFactor = 1;
        Weapon() = WeaponRecord{};
        Weapon().Name = "test weapon";
        // The code doubles as the picture's file stem: W777 is looked for as W777.vwn.
        Weapon().Code = "W777";
        Weapon().SpeedFactor = 1;
        // 1.25 has an exact binary form, so the tests can compare it with EXPECT_EQ.
        Weapon().ReachScale = 1.25f;
        CastRecord& c = Leader();
        c.ArmourClass = kTestArmourClass;
        c.ArmourNumber = kTestArmourNumber;
        c.WeaponClass = kTestWeaponClass;
        c.WeaponNumber = kTestWeaponNumber;
    }
    // Hands out a reference into the shared table, so an assignment through it is what the next
    // ApplyEquipmentStats call reads.
    static WeaponRecord& Armour() { return DATAWEPITEM::WeaponTable[kTestArmourClass][kTestArmourNumber]; }
    static WeaponRecord& Weapon() { return DATAWEPITEM::WeaponTable[kTestWeaponClass][kTestWeaponNumber]; }
    // Looks the index up again on each call, so it follows a change of leader in mid-test. The
    // index must lie inside the cast table when this is called.
    static CastRecord& Leader() { return FILESYSTEM::CastTable[hensu::LeaderIndex]; }
    // A picture file under the decrypted picture folder or the game folder.
    void Picture(const std::string& relative) {
        // The pixels don't matter, since the tests compare file names only. A failed assertion
        // ends this helper, not the test that called it.
        ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / relative, 2, 2, 0xFF808080u));
    }
    // Gives the file name without its folder, or an empty string for an empty slot, so one
    // comparison covers both which picture was loaded and whether any was.
    static std::string SlotFile(int slot) {
        const gfx::Texture* t = DX3DM::TextureSlots[slot].get();
        if (!t) return "";
        return std::filesystem::path(gfx::Name(t)).filename().string();
    }
};

// The bonus is worked out in double precision, rounded half to even, added to the base and then
// clamped to 16 bits. For 75 at 14 % the product lies just above 10.5 and rounds to 11, giving 86;
// exact arithmetic would give 10 and 85. For 45 at -70 % it rounds to -31, giving 14 instead of
// 13.
TEST_F(CastSet, EachStatIsItsBasePlusTheArmoursPercentageOfThatStat) {
    struct Case {
        int16_t base, percent, expected;
        const char* what;
    };
    const Case cases[] = {
        {15, 10, 17, "1.5 rounds to 2"},
        {25, 10, 27, "2.5 rounds to 2"},
        {15, -10, 13, "-1.5 rounds to -2"},
        {40, 0, 40, "no bonus"},
        {75, 14, 86, "0.14 x 75 is 10.500000000000002 in double precision"},
        {45, -70, 14, "-0.7 x 45 is -31.499999999999996 in double precision"},
        {30000, 100, 32767, "past 16 bits: held at the top"},
        {-30000, 100, -32768, "past 16 bits below: held at the bottom"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CastRecord& c = Leader();
        // All five stats share one base and one percentage, so a single expected value serves them
        // all. Which stat feeds which actor field can't show here; the next test uses differing
        // values for that.
        c.Strength = c.Magic = c.Dexterity = c.Defence = c.GaugeMax = k.base;
        Armour().StrengthBonus = Armour().MagicBonus = Armour().DexterityBonus = Armour().DefenceBonus =
            Armour().GaugeBonus = k.percent;
        modCASTSET::ApplyEquipmentStats();
        const ActorRecord& a = ActorTable[1];
        EXPECT_EQ(a.MagicAttack, k.expected);
        EXPECT_EQ(a.Power, k.expected);
        EXPECT_EQ(a.CritRate, k.expected);
        EXPECT_EQ(a.MagicDefence, k.expected);
        EXPECT_EQ(a.GaugeCap, k.expected);
    }
}

// The bases and percentages differ so that a swapped bonus shows up: dexterity 20 + 50 % gives 30,
// defence 50 - 20 % gives 40 and the gauge 200 + 10 % gives 220.
TEST_F(CastSet, EachArmourBonusRaisesOnlyItsOwnStat) {
    CastRecord& c = Leader();
    c.Strength = 10;
    c.Magic = 40;
    c.Dexterity = 20;
    c.Defence = 50;
    c.GaugeMax = 200;
    Armour().MagicBonus = 25;
    Armour().StrengthBonus = 0;
    Armour().DexterityBonus = 50;
    Armour().DefenceBonus = -20;
    Armour().GaugeBonus = 10;
    Weapon().MagicBonus = 99;  // a weapon's bonuses are added by combat, not here
    Weapon().StrengthBonus = 99;
    modCASTSET::ApplyEquipmentStats();
    const ActorRecord& a = ActorTable[1];
    // The names cross over: the record's Magic ends up in Power and its Strength in MagicAttack.
    EXPECT_EQ(a.Power, 50) << "MGC 40 + 25 %";
    EXPECT_EQ(a.MagicAttack, 10) << "STR untouched by the MGC bonus";
    EXPECT_EQ(a.CritRate, 30);
    EXPECT_EQ(a.MagicDefence, 40);
    EXPECT_EQ(a.GaugeCap, 220);
}

TEST_F(CastSet, TheLeaderIsBuiltFromItsRecordAndEquipment) {
    CastRecord& c = Leader();
    c.Hp = 77;
    c.MaxHp = 120;
    // Each entry holds its own index, so the value found in an actor field tells which entry it
    // came from: BodyDepth 5 means entry 5.
    c.Sizes = {0, 1, 2, 3, 4, 5, 6};
    c.SpeedFactor = 1.05f;
    c.BestComboHits = 12;
    c.BestComboDamage = 3456;
    Weapon().Kind = Records::ElementFire;
    Weapon().SpeedFactor = 0.9f;
    Armour().SpeedFactor = 1.1f;
    Armour().Status = {0, 10, 20, 30, 40, 50};
    modCASTSET::ApplyEquipmentStats();
    const ActorRecord& a = ActorTable[1];
    // The actor's own element comes from the weapon's Kind; the armour's Kind sets the element
    // rates instead.
    EXPECT_EQ(a.DefaultElement, Records::ElementFire);
    EXPECT_EQ(a.Hp, 77);
    EXPECT_EQ(a.MaxHp, 120);
    EXPECT_EQ(a.HitWidth, 1);
    EXPECT_EQ(a.BodyDepth, 5);
    EXPECT_EQ(a.SizeSpare, 6);
    EXPECT_EQ(a.Key, "mor");
    EXPECT_EQ(a.Key2, "mori");
    EXPECT_EQ(a.Name, c.Name);
    // The first product is stored as a float before the armour's factor comes in. Multiplying in
    // another order or in double precision could change the last bit and break the exact
    // comparison.
    const float factor = 0.9f * 1.05f;
    EXPECT_EQ(a.KnockbackResist, factor * 1.1f) << "single precision";
    EXPECT_EQ(FieldHud::BestComboHits, 12);
    EXPECT_EQ(FieldHud::BestComboDamage, 3456);
    // The armour's status values are copied twice, into the cast record and into the actor. Entry
    // 0 is left out of the check.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(c.ArmourStatus[i], 10 * i);
        EXPECT_EQ(a.Resist[i], 10 * i);
    }
}

// Elements work in pairs: 1 with 2, 3 with 4, 5 with 6. The armour's own element gets 0.5, its
// partner 1.5 and the other entries, entry 0 included, 1.1. Armour of element 3 thus gives 0.5 at
// entry 3 and 1.5 at entry 4. Element 0 leaves all rates at 1.
TEST_F(CastSet, ElementRatesByTheArmoursElement) {
    struct Case {
        int16_t kind;
        std::array<float, 7> rates;
    };
    const Case cases[] = {
        {0, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}}, {1, {1.1f, 0.5f, 1.5f, 1.1f, 1.1f, 1.1f, 1.1f}},
        {2, {1.1f, 1.5f, 0.5f, 1.1f, 1.1f, 1.1f, 1.1f}}, {3, {1.1f, 1.1f, 1.1f, 0.5f, 1.5f, 1.1f, 1.1f}},
        {4, {1.1f, 1.1f, 1.1f, 1.5f, 0.5f, 1.1f, 1.1f}}, {5, {1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 0.5f, 1.5f}},
        {6, {1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.5f, 0.5f}},
        // An element no armour names still makes every rate 1.1.
        {7, {1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f}}, {-1, {1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f}},
        {32767, {1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("armour element " + std::to_string(k.kind));
        Armour().Kind = k.kind;
        modCASTSET::ApplyEquipmentStats();
        EXPECT_EQ(ActorTable[1].ElementRate, k.rates);
    }
}

TEST_F(CastSet, TheFiveChainStepsArePreloaded) {
    // The scripts must exist before the stats are applied, since that call preloads them. Each
    // carries its own number, 100 to 500, so a step stored in the wrong row is noticed.
    for (int k = 1; k <= 5; ++k) Script("morwaz" + std::to_string(k), Hy(100 * k, 5) + "END\n");
    modCASTSET::ApplyEquipmentStats();
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(FILELOAD::PreloadStepTable1[k][1].P3, 100 * k) << "step " << k;
}

TEST_F(CastSet, TiasPictureKeyFollowsHerArmourAndHerPortraitsReloadOnlyOnAChange) {
    hensu::LeaderIndex = 1;
    for (const char* key : {"tial", "tiab", "tiac", "tiad"}) {
        Picture(std::string("templ/ch/fig") + key + "1.vnn");
        Picture(std::string("templ/ch/sts") + key + ".vnn");
    }
    struct Case {
        int16_t armourClass, armourNumber;
        const char* key;
    };
    // The order of the cases counts, because a reload depends on the key left by the case before.
    // The last one gives tial again after tial, so nothing changes and nothing is loaded, even
    // though number 19 would mean tiab in class 14.
    const Case cases[] = {
        {14, 19, "tiab"}, {14, 16, "tiac"}, {14, 14, "tiad"}, {14, 1, "tial"}, {13, 19, "tial"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.armourClass) + "/" + std::to_string(k.armourNumber));
        Leader().ArmourClass = k.armourClass;
        Leader().ArmourNumber = k.armourNumber;
        // Emptying the slot first makes a filled slot proof that this very call loaded the
        // picture.
        DX3DM::TextureSlots[10].reset();
        modCASTSET::ApplyEquipmentStats();
        EXPECT_EQ(ActorTable[1].Key2, k.key);
        EXPECT_EQ(modCASTSET::LeaderSpriteKey, k.key);
        // Skips the load check for the one case whose key equals the previous one.
        if (std::string(k.key) != "tial" || k.armourClass == 14) {
            EXPECT_EQ(SlotFile(10), std::string("fig") + k.key + "1.vnn") << "loaded on the change";
            EXPECT_EQ(SlotFile(65), std::string("sts") + k.key + ".vnn");
        }
        DX3DM::TextureSlots[10].reset();
        modCASTSET::ApplyEquipmentStats();  // the same armour again: nothing is reloaded
        EXPECT_EQ(SlotFile(10), "") << "not reloaded";
    }

    // mor in tia's armour keeps his own key and leaves tia's last one.
    hensu::LeaderIndex = 2;
    Leader().ArmourClass = 14;
    Leader().ArmourNumber = 19;
    modCASTSET::ApplyEquipmentStats();
    EXPECT_EQ(ActorTable[1].Key2, "mori");
    // Armour 14/19 would have given tiab had tia been leading, so the unchanged tial shows that
    // the rule looks at the leader too.
    EXPECT_EQ(modCASTSET::LeaderSpriteKey, "tial");
}

// StoreLeaderState writes the live values into the record of the current leader index, so it has
// to run before the index changes; ApplyEquipmentStats then reads the new leader's record.
// Swapping the two steps would put mor's 55 HP into cro's record.
TEST_F(CastSet, ALeaderChangeAndBackKeepsEachOnesHpAndBestCombo) {
    hensu::LeaderIndex = 2;
    modCASTSET::ResetLeaderState();
    modCASTSET::ApplyEquipmentStats();
    ActorTable[1].Hp = 55;  // mor is hurt and makes a combo
    FieldHud::BestComboHits = 9;
    FieldHud::BestComboDamage = 900;

    modCASTSET::StoreLeaderState();  // to cro
    hensu::LeaderIndex = 3;
    modCASTSET::ApplyEquipmentStats();
    EXPECT_EQ(ActorTable[1].Key, "cro");
    EXPECT_EQ(ActorTable[1].Hp, FILESYSTEM::CastTable[3].Hp);
    EXPECT_EQ(FieldHud::BestComboHits, FILESYSTEM::CastTable[3].BestComboHits);
    ActorTable[1].Hp = 66;
    FieldHud::BestComboHits = 4;

    modCASTSET::StoreLeaderState();  // and back to mor
    hensu::LeaderIndex = 2;
    modCASTSET::ApplyEquipmentStats();
    EXPECT_EQ(ActorTable[1].Hp, 55);
    EXPECT_EQ(FieldHud::BestComboHits, 9);
    EXPECT_EQ(FieldHud::BestComboDamage, 900);
    EXPECT_EQ(FILESYSTEM::CastTable[3].Hp, 66);
    EXPECT_EQ(FILESYSTEM::CastTable[3].BestComboHits, 4);
}

// Only the hit count is narrowed to 16 bits, so 40000 is held at 32767. The damage field is wider
// and keeps 5000000 whole.
TEST_F(CastSet, ABestComboPast16BitsIsStoredAsTheMostTheRecordHolds) {
    FieldHud::BestComboHits = 40000;
    FieldHud::BestComboDamage = 5000000;
    modCASTSET::StoreLeaderState();
    EXPECT_EQ(Leader().BestComboHits, 32767);
    EXPECT_EQ(Leader().BestComboDamage, 5000000);
}

TEST_F(CastSet, TheResetClearsTheLeadersTransientState) {
    for (auto* flag : {&PoisonFlag, &ParalysisFlag, &FaintFlag, &DarknessFlag}) (*flag)[1] = 1;
    RegenFlag[1] = 1;
    // The best combo lives in the record as well as in the live HUD values. Both have to be
    // cleared, or the next ApplyEquipmentStats would bring the old one back from the record.
    Leader().BestComboHits = 5;
    Leader().BestComboDamage = 50;
    FieldHud::BestComboHits = 5;
    FieldHud::BestComboDamage = 50;
    for (auto& p : modDAMAGE::DamagePopups) p.Active = 1;
    modCASTSET::TechniqueUsed.fill(1);
    acKYOTU::QueuedMotion = "morwaz2";
    acKYOTU::ChargeMeter = 33;
    acKYOTU::ActionGauge[1] = 12;
    modITEMDISPLAY::ItemPopupTimer = 200;
    modCASTSET::ResetLeaderState();
    for (auto* flag : {&PoisonFlag, &ParalysisFlag, &FaintFlag, &DarknessFlag}) EXPECT_EQ((*flag)[1], 0);
    EXPECT_EQ(RegenFlag[1], 0);
    EXPECT_EQ(Leader().BestComboHits, 0);
    EXPECT_EQ(Leader().BestComboDamage, 0);
    EXPECT_EQ(FieldHud::BestComboHits, 0);
    EXPECT_EQ(FieldHud::BestComboDamage, 0);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(modDAMAGE::DamagePopups[n].Active, 0);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(modCASTSET::TechniqueUsed[n], 0);
    EXPECT_EQ(modCASTSET::TechniqueUsed[0], 1) << "entry 0 is not a charge level";
    EXPECT_EQ(acKYOTU::QueuedMotion, "");
    EXPECT_EQ(acKYOTU::ChargeMeter, 0);
    // Unlike the charge meter, the action gauge is refilled by the reset, not emptied.
    EXPECT_EQ(acKYOTU::ActionGauge[1], 500);
    EXPECT_EQ(modITEMDISPLAY::ItemPopupTimer, 0);

    // The gauge is then held at the leader's ceiling.
    ActorTable[1].GaugeCap = 200;
    // One ActMain pass cuts the gauge from 500 to the ceiling of 200.
    acKYOTU::ModuleByKey("tia")->ActMain();
    EXPECT_EQ(acKYOTU::ActionGauge[1], 200);
}

TEST_F(CastSet, ThePicturesGoToTheirSlotsFromTheActorsKeys) {
    hensu::CompanionIndex = 3;
    Records::CompanionRecord& m = FILESYSTEM::CompanionTable[3];
    m.WeaponClass = kTestWeaponClass;
    m.WeaponNumber = kTestWeaponNumber;
    m.SpeedFactor = 1.5f;
    Weapon().SpeedFactor = 0.5f;
    Picture("templ/ch/figmori1.vnn");
    Picture("templ/ch/stsmori.vnn");
    Picture("templ/ch/" + m.SpriteKey + "1.vnn");
    Picture("templ/ch/sts" + m.SpriteKey + ".vnn");
    Picture("bcag/cgc/W777.vwn");

    // The stats come before the pictures because they fill in the actor's Key2, from which the
    // portrait names are built.
    modCASTSET::ApplyEquipmentStats();
    modCASTSET::LoadCastPortraits();
    modCASTSET::LoadWeaponPicture();
    modCASTSET::ApplyCompanionStats();
    modCASTSET::LoadCompanionPortraits();
    modCASTSET::LoadCompanionWeaponPicture();

    EXPECT_EQ(SlotFile(10), "figmori1.vnn");
    EXPECT_EQ(SlotFile(65), "stsmori.vnn");
    EXPECT_EQ(SlotFile(11), "W777.vwn");
    EXPECT_EQ(ActorTable[1].WeaponKey, "W777");
    EXPECT_EQ(modCASTSET::WeaponReachScale[1], 1.25f);
    // The companion's sheet is named by its sprite key alone, without the fig prefix the leader's
    // sheet has; the sts prefix is common to both.
    EXPECT_EQ(SlotFile(12), m.SpriteKey + "1.vnn");
    EXPECT_EQ(SlotFile(66), "sts" + m.SpriteKey + ".vnn");
    EXPECT_EQ(SlotFile(13), "W777.vwn");
    const ActorRecord& c = ActorTable[4];
    EXPECT_EQ(c.Key, m.Key);
    EXPECT_EQ(c.Key2, m.SpriteKey);
    EXPECT_EQ(c.WeaponKey, "W777");
    // The companion, actor 4, has the same crossing of Strength and Magic as the leader, and its
    // stats arrive without any percentage added.
    EXPECT_EQ(c.MagicAttack, m.Strength);
    EXPECT_EQ(c.Power, m.Magic);
    EXPECT_EQ(c.CritRate, m.Dexterity);
    EXPECT_EQ(c.KnockbackResist, 0.75f);
    EXPECT_EQ(modCASTSET::WeaponReachScale[4], 1.25f);

    // Without a companion its pictures stay as they are.
    hensu::CompanionIndex = 0;
    DX3DM::TextureSlots[12].reset();
    modCASTSET::LoadCompanionPortraits();
    EXPECT_EQ(SlotFile(12), "");
    EXPECT_EQ(SlotFile(66), "sts" + m.SpriteKey + ".vnn");
    DX3DM::TextureSlots[12].reset();
    DX3DM::TextureSlots[13].reset();
    DX3DM::TextureSlots[65].reset();
    DX3DM::TextureSlots[66].reset();
}

TEST_F(CastSet, AMissingPictureLeavesItsSlotEmptyAndPlayGoesOn) {
    modCASTSET::ApplyEquipmentStats();
    ActorTable[1].Key2 = "nosuchsheet";
    ::testing::internal::CaptureStderr();
    // Loaded twice on purpose, to see that a repeated failure is reported just once.
    modCASTSET::LoadCastPortraits();
    modCASTSET::LoadCastPortraits();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(SlotFile(10), "") << "the sheet loaded before is gone";
    EXPECT_NE(err.find("fignosuchsheet1.vnn"), std::string::npos) << err;
    // The first and the last match are at the same place only if there is a single one. They would
    // also agree if there were none, which is why the file name is looked for first.
    EXPECT_EQ(err.find("picture not loaded: " + angouVOX::ImageRoot + "\\ch\\fignosuchsheet1.vnn"),
              err.rfind("picture not loaded: " + angouVOX::ImageRoot + "\\ch\\fignosuchsheet1.vnn"))
        << "named once: " << err;

    ActorTable[1].Key2 = "..\\..\\secret";  // a key that is no plain name loads nothing
    Picture("secret1.vnn");
    ::testing::internal::CaptureStderr();
    modCASTSET::LoadCastPortraits();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(SlotFile(10), "");
}

TEST_F(CastSet, IndexesOutsideTheirTablesReadAndChangeNothing) {
    modCASTSET::ApplyEquipmentStats();
    // A copy, not a reference, so it keeps the old values whatever the calls below do to the
    // actor.
    const ActorRecord before = ActorTable[1];
    for (auto [leader, companion] : {std::pair<int16_t, int16_t>{-1, -1}, {11, 31}, {400, 400}}) {
        SCOPED_TRACE(std::to_string(leader) + ", " + std::to_string(companion));
        hensu::LeaderIndex = leader;
        hensu::CompanionIndex = companion;
        modCASTSET::ApplyEquipmentStats();
        modCASTSET::LoadWeaponPicture();
        modCASTSET::StoreLeaderState();
        modCASTSET::ResetLeaderState();
        modCASTSET::ApplyCompanionStats();
        modCASTSET::LoadCompanionPortraits();
        modCASTSET::LoadCompanionWeaponPicture();
        EXPECT_EQ(ActorTable[1].Key, before.Key);
        EXPECT_EQ(ActorTable[1].Hp, before.Hp);
        // No valid companion is applied in this test, so actor 4 must still be blank.
        EXPECT_EQ(ActorTable[4].Key, "");
    }

    // A weapon or armour cell outside the item table counts as a plain piece.
    hensu::LeaderIndex = 2;
    // One bad index of the pair is enough: here the weapon's class is out of range, and the
    // armour's number.
    Leader().WeaponClass = 25;
    Leader().ArmourNumber = -3;
    Leader().SpeedFactor = 1.5f;
    // A marker that differs from the test weapon's 1.25, so that any write to it would show.
    modCASTSET::WeaponReachScale[1] = 2;
    modCASTSET::ApplyEquipmentStats();
    modCASTSET::LoadWeaponPicture();
    // Both missing pieces count as factor 1, which leaves the leader's own 1.5.
    EXPECT_EQ(ActorTable[1].KnockbackResist, 1.5f);
    EXPECT_EQ(ActorTable[1].MagicAttack, Leader().Strength);
    EXPECT_EQ(ActorTable[1].DefaultElement, 0);
    EXPECT_EQ(ActorTable[1].ElementRate[3], 1.0f);
    EXPECT_EQ(modCASTSET::WeaponReachScale[1], 2) << "no weapon picture was read";
}

}  // namespace
