// The party set-up: the live leader (slot 1) and companion (slot 4) rebuilt
// from their records and equipment, their pictures in their texture slots,
// the motions preloaded before the first attack, and the leader's live
// values stored back into its record.
#include "screens/modCASTSET.h"

#include <cstdio>
#include <limits>
#include <string>

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE.h"
#include "combat/modITEMDISPLAY.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/angouVOX.h"

namespace modCASTSET {

std::array<int16_t, 6> TechniqueUsed{};
std::array<float, 5> WeaponReachScale{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
std::string LeaderSpriteKey;

namespace {

using namespace ActorSlots;
using Records::CastRecord;
using Records::CompanionRecord;
using Records::WeaponRecord;

// Texture slots of the party's pictures.
constexpr int kLeaderSheet = 10;
constexpr int kLeaderWeapon = 11;
constexpr int kCompanionSheet = 12;
constexpr int kCompanionWeapon = 13;
constexpr int kLeaderPortrait = 65;
constexpr int kCompanionPortrait = 66;

// The picture options: sheets and the companion's portrait keep the file's
// pixels, point-sampled; the leader's portrait keys out 0x000000FF; weapon
// pictures are smoothed, opaque black transparent.
constexpr uint32_t kNoKey = 0;
constexpr uint32_t kPortraitKey = 0x000000FFu;
constexpr uint32_t kWeaponKey = 0xFF000000u;

// tia's picture key by her armour: class, number, key. Any other armour
// keeps "tial".
struct TiaLook {
    int16_t armourClass, armourNumber;
    const char* key;
};
constexpr TiaLook kTiaLooks[] = {
    {14, 19, "tiab"},
    {14, 16, "tiac"},
    {14, 14, "tiad"},
};
constexpr const char* kTiaKey = "tial";

// Element rates by the armour's element: the element it halves and the one
// it makes 1.5 (every other element 1.1; no element: all 1.0; an element
// outside the table: all 1.1).
struct ElementGuard {
    int16_t halved, raised;
};
constexpr ElementGuard kElementGuards[] = {
    {0, 0},  // 0 none
    {1, 2},  // 1 fire
    {2, 1},  // 2 water
    {3, 4},  // 3 wind
    {4, 3},  // 4 ground
    {5, 6},  // 5 light
    {6, 5},  // 6 dark
};

// An index outside its table reads nothing: the operations change nothing
// for a leader or companion index outside its table, and a weapon or armour
// cell outside the item table counts as a piece without element, bonuses or
// protections that neither speeds nor slows.
const WeaponRecord* PieceOrNull(int16_t cls, int16_t number) { return DATAWEPITEM::FindCell(cls, number); }

const WeaponRecord& Piece(int16_t cls, int16_t number) {
    static const WeaponRecord neutral = [] {
        WeaponRecord w;
        w.SpeedFactor = 1;
        w.ReachScale = 1;
        return w;
    }();
    const WeaponRecord* w = PieceOrNull(cls, number);
    return w ? *w : neutral;
}

int16_t Hold16(double v) {
    if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(v);
}

// A base stat raised by the armour's percentage of that same stat, in double
// precision, rounded half to even. A sum past 16 bits is held at the edge
// of the range.
int16_t WithArmour(int16_t base, int16_t percent) {
    return Hold16(base + vb::RoundHalfEven(percent / 100.0 * base));
}

void SetElementRates(ActorRecord& a, int16_t kind) {
    a.ElementRate.fill(kind == 0 ? 1.0f : 1.1f);
    if (kind < 1 || kind > 6) return;
    const ElementGuard& g = kElementGuards[static_cast<size_t>(kind)];
    a.ElementRate[static_cast<size_t>(g.halved)] = 0.5f;
    a.ElementRate[static_cast<size_t>(g.raised)] = 1.5f;
}

void CopySizes(ActorRecord& a, const std::array<int16_t, 7>& sizes) {
    a.HitWidth = sizes[1];
    a.HitHeight = sizes[2];
    a.BodyHeight = sizes[3];
    a.BodyHalfWidth = sizes[4];
    a.BodyDepth = sizes[5];
    a.SizeSpare = sizes[6];
}

std::string TiaKeyFor(int16_t armourClass, int16_t armourNumber) {
    for (const TiaLook& l : kTiaLooks)
        if (l.armourClass == armourClass && l.armourNumber == armourNumber) return l.key;
    return kTiaKey;
}

// Loads a picture of the party into its slot. A file name built from a key
// that is no plain name loads nothing; a picture that cannot be loaded
// leaves the slot empty and is named once on stderr, and play goes on.
void LoadPartyPicture(int slot, const std::string& folder, const std::string& file, uint32_t key,
                      DX3DM::TextureFilter filter) {
    if (!gamefs::IsPlainName(file)) {
        DX3DM::TextureSlots[static_cast<size_t>(slot)].reset();
        std::fprintf(stderr, "picture name refused: %s\n", file.c_str());
        return;
    }
    DX3DM::LoadTextureSlot(slot, folder + file, key, filter);
}

std::string PictureFolder() { return angouVOX::ImageRoot + "\\ch\\"; }

void LoadSheetAndPortrait(int sheetSlot, const std::string& sheetFile, int portraitSlot, const std::string& key,
                          uint32_t portraitKey) {
    LoadPartyPicture(sheetSlot, PictureFolder(), sheetFile, kNoKey, DX3DM::TextureFilter::None);
    LoadStatusPortrait(portraitSlot, key, portraitKey);
}

void LoadWeaponInto(int slot, const std::string& code) { LoadWeaponPictureInto(slot, code, kWeaponKey); }

}  // namespace

CompanionRecord* CompanionModel() {
    const int i = hensu::CompanionIndex;
    if (i < 1 || i >= Records::kCompanionCount) return nullptr;
    return &FILESYSTEM::CompanionTable[static_cast<size_t>(i)];
}

void LoadStatusPortrait(int slot, const std::string& key, uint32_t colourKey) {
    LoadPartyPicture(slot, PictureFolder(), "sts" + key + ".vnn", colourKey, DX3DM::TextureFilter::None);
}

void LoadWeaponPictureInto(int slot, const std::string& code, uint32_t colourKey) {
    LoadPartyPicture(slot, "\\bcag\\cgc\\", code + ".vwn", colourKey, DX3DM::TextureFilter::Linear);
}

CastRecord* LeaderRecord() {
    const int i = hensu::LeaderIndex;
    if (i < 0 || i >= Records::kCastCount) return nullptr;
    return &FILESYSTEM::CastTable[static_cast<size_t>(i)];
}

const WeaponRecord& EquippedWeapon(int16_t attacker) {
    if (attacker == 1) {
        const CastRecord* c = LeaderRecord();
        return c ? Piece(c->WeaponClass, c->WeaponNumber) : Piece(-1, -1);
    }
    const CompanionRecord* m = CompanionModel();
    return m ? Piece(m->WeaponClass, m->WeaponNumber) : Piece(-1, -1);
}

void ApplyEquipmentStats() {
    CastRecord* c = LeaderRecord();
    if (!c) return;
    const WeaponRecord& w = Piece(c->WeaponClass, c->WeaponNumber);
    const WeaponRecord& armour = Piece(c->ArmourClass, c->ArmourNumber);
    ActorRecord& a = ActorTable[1];

    a.MagicAttack = WithArmour(c->Strength, armour.StrengthBonus);
    a.Power = WithArmour(c->Magic, armour.MagicBonus);
    a.CritRate = WithArmour(c->Dexterity, armour.DexterityBonus);
    a.MagicDefence = WithArmour(c->Defence, armour.DefenceBonus);
    a.GaugeCap = WithArmour(c->GaugeMax, armour.GaugeBonus);
    a.DefaultElement = w.Kind;
    a.Hp = c->Hp;
    a.MaxHp = c->MaxHp;
    CopySizes(a, c->Sizes);
    a.Floating = c->Floating;
    a.Name = c->Name;
    a.Key = c->Key;
    a.Key2 = c->SpriteKey;
    const float factor = w.SpeedFactor * c->SpeedFactor;
    a.KnockbackResist = factor * armour.SpeedFactor;

    if (hensu::LeaderIndex == 1) {
        a.Key2 = TiaKeyFor(c->ArmourClass, c->ArmourNumber);
        if (a.Key2 != LeaderSpriteKey) LoadCastPortraits();
        LeaderSpriteKey = a.Key2;
    }

    FieldHud::BestComboDamage = c->BestComboDamage;
    FieldHud::BestComboHits = c->BestComboHits;
    for (size_t i = 1; i <= 5; ++i) {
        c->ArmourStatus[i] = armour.Status[i];
        a.Resist[i] = c->ArmourStatus[i];
    }
    SetElementRates(a, armour.Kind);

    for (int16_t k = 1; k <= 5; ++k) FILELOAD::PreloadSkillScript(k, a.Key + "waz" + std::to_string(k), 1);
}

void ApplyCompanionStats() {
    const CompanionRecord* m = CompanionModel();
    if (!m) return;
    const WeaponRecord& w = Piece(m->WeaponClass, m->WeaponNumber);
    ActorRecord& c = ActorTable[4];
    c.MagicAttack = m->Strength;
    c.Power = m->Magic;
    c.CritRate = m->Dexterity;
    c.WeaponKey = w.Code;
    c.DefaultElement = w.Kind;
    CopySizes(c, m->Sizes);
    c.Floating = m->Floating;
    c.Name = m->Name;
    c.Key = m->Key;
    c.Key2 = m->SpriteKey;
    FILELOAD::PreloadSkillScript(1, c.Key + "kam1", 4);
    FILELOAD::PreloadSkillScript(2, c.Key + "ido5", 4);
}

void LoadCastPortraits() {
    const std::string& key = ActorTable[1].Key2;
    LoadSheetAndPortrait(kLeaderSheet, "fig" + key + "1.vnn", kLeaderPortrait, key, kPortraitKey);
}

void LoadCompanionPortraits() {
    if (!CompanionModel()) return;
    const std::string& key = ActorTable[4].Key2;
    LoadSheetAndPortrait(kCompanionSheet, key + "1.vnn", kCompanionPortrait, key, kNoKey);
}

void LoadWeaponPicture() {
    const CastRecord* c = LeaderRecord();
    if (!c) return;
    const WeaponRecord* w = PieceOrNull(c->WeaponClass, c->WeaponNumber);
    if (!w) return;
    ActorTable[1].WeaponKey = w->Code;
    LoadWeaponInto(kLeaderWeapon, w->Code);
    WeaponReachScale[1] = w->ReachScale;
}

void LoadCompanionWeaponPicture() {
    const CompanionRecord* m = CompanionModel();
    if (!m) return;
    const WeaponRecord* w = PieceOrNull(m->WeaponClass, m->WeaponNumber);
    if (!w) return;
    ActorRecord& c = ActorTable[4];
    c.WeaponKey = w->Code;
    LoadWeaponInto(kCompanionWeapon, w->Code);
    c.KnockbackResist = w->SpeedFactor * m->SpeedFactor;
    WeaponReachScale[4] = w->ReachScale;
}

void StoreLeaderState() {
    CastRecord* c = LeaderRecord();
    if (!c) return;
    c->BestComboDamage = FieldHud::BestComboDamage;
    // The record keeps the hits in 16 bits: a longer combo is kept as the
    // most it can hold.
    c->BestComboHits = Hold16(FieldHud::BestComboHits);
    c->Hp = ActorTable[1].Hp;
}

void ResetLeaderState() {
    PoisonFlag[1] = 0;
    ParalysisFlag[1] = 0;
    FaintFlag[1] = 0;
    RegenFlag[1] = 0;
    DarknessFlag[1] = 0;
    if (CastRecord* c = LeaderRecord()) {
        c->BestComboDamage = 0;
        c->BestComboHits = 0;
    }
    FieldHud::BestComboDamage = 0;
    FieldHud::BestComboHits = 0;
    for (size_t n = 1; n <= 10; ++n) modDAMAGE::DamagePopups[n].Active = 0;
    modDAMAGE::PlayerFallCounted = 0;
    for (size_t n = 1; n <= 5; ++n) TechniqueUsed[n] = 0;
    acKYOTU::QueuedMotion.clear();
    acKYOTU::ChargeMeter = 0;
    acKYOTU::ActionGauge[1] = 500;
    modITEMDISPLAY::ItemPopupTimer = 0;
}

}  // namespace modCASTSET
