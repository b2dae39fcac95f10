#include "combat/NewSystem.h"

#include <algorithm>
#include <string>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/NewSystem.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "screens/modCASTSET.h"

namespace NewSystem {

using namespace ActorSlots;
using Records::CastRecord;
using Records::CompanionRecord;

int16_t LevelUpMark = 0;
int16_t CompanionLevelUpMark = 0;
int16_t LevelUpBannerY = 0;
int16_t CompanionLevelUpBannerY = 0;

namespace {

// The levels at which the leader gains a charge stage, and the most it has.
constexpr int16_t kChargeLevels[] = {7, 18, 25, 30};
constexpr int16_t kMostChargeStages = 5;
constexpr int kFirstChapterWithTimeTicks = 6;
constexpr int kLevelUpNoHitFrames = 100;

// A record with odd values (a damaged save, long play) must never end a
// frame: experience, kills, thresholds and bonus points are summed in 32
// bits and levels and stats held within their 16.
void Add32(int32_t& field, double by) { field = vb::CLngHeld(static_cast<double>(field) + by); }
void Add16(int16_t& field, double by) { field = vb::CIntHeld(static_cast<double>(field) + by); }

// The controlled character's and the companion's records; none for an index
// outside its table (a companion index of 0 is no companion).
CastRecord* Leader() {
    const int i = hensu::LeaderIndex;
    return i >= 0 && i < Records::kCastCount ? &FILESYSTEM::CastTable[static_cast<size_t>(i)] : nullptr;
}
CompanionRecord* Companion() {
    const int i = hensu::CompanionIndex;
    return i >= 1 && i < Records::kCompanionCount ? &FILESYSTEM::CompanionTable[static_cast<size_t>(i)] : nullptr;
}

// The banner starts at the actor's feet: its height plus the display step's
// jump offset, rounded.
int16_t BannerStart(int slot) {
    return vb::CIntHeld(static_cast<double>(ActorSlots::ActorHeight[slot]) + ActorSlots::ActorJumpOffset[slot]);
}

// A stat grows by 1, and by 1 more when a draw of 0 to 99 falls below its
// growth chance.
void Grow(int16_t& stat, int16_t growth) {
    Add16(stat, 1);
    if (vb::Int(vb::Rnd() * 100) < growth) Add16(stat, 1);
}

// The level-up motion of slot 1 or 4, from its first step.
void StartLevelUpMotion(int16_t slot) {
    FILELOAD::LoadSkillScript(slot, ActorTable[slot].Key + "lvup1");
    ScriptMoveMode[slot] = 0;
    TrailOn[slot] = 0;
}

void PlayLevelUpSound() { DX3DM::PlaySE(0, "\\def\\lvup", 500, 1); }

}  // namespace

void AwardExperience(int16_t s) {
    if (s < 0 || s >= kSlotCount) return;
    const ActorRecord& enemy = ActorTable[s];
    if (hensu::ProgressCounters[1] >= kFirstChapterWithTimeTicks) TickTimeOfDay();

    CastRecord* leader = Leader();
    CompanionRecord* companion = Companion();
    const double full = enemy.Exp;
    const double half = vb::RoundHalfEven(full / 2);
    // The slot's last finishing blow; it is never cleared, so an enemy that
    // dies without one is credited to whoever finished the slot's previous
    // occupant, or to nobody.
    const int16_t by = LastHitBy[s];
    if (by == 1 || by == 4) {
        if (leader) Add32(leader->Exp, by == 1 ? full : half);
        if (companion) Add32(companion->Exp, by == 4 ? full : half);
        if (by == 1 && leader) Add32(leader->Kills, 1);
        if (by == 4 && companion) Add32(companion->Kills, 1);
    }

    if (leader && leader->Exp >= leader->NextExp) LevelUpMark = 2;
    if (companion && companion->Exp >= companion->NextExp) CompanionLevelUpMark = 2;
    Add32(hensu::BonusPoints, enemy.BonusPoints);
}

void LevelUp() {
    CastRecord* c = Leader();
    if (!c) return;
    Add32(c->NextExp, c->Level * 10.0);
    Add16(c->Level, 1);

    LevelUpMark = 1;
    LevelUpBannerY = BannerStart(1);
    StartLevelUpMotion(1);
    acKYOTU::ActionState = "ATKPOSE";

    if (std::ranges::find(kChargeLevels, c->Level) != std::end(kChargeLevels) &&
        c->ChargeStages < kMostChargeStages)
        Add16(c->ChargeStages, 1);

    // The level-up heals by what it adds to the maximum.
    const double gain = vb::Int(static_cast<double>(vb::Rnd()) * c->HpGrowth) + 5;
    ActorRecord& a = ActorTable[1];
    Add32(c->MaxHp, gain);
    Add32(a.Hp, gain);
    Add32(a.MaxHp, gain);
    c->Hp = a.Hp;

    Grow(c->Strength, c->StrengthGrowth);
    Grow(c->Magic, c->MagicGrowth);
    Grow(c->Dexterity, c->DexterityGrowth);
    Grow(c->Defence, c->DefenceGrowth);
    Add16(c->GaugeMax, 3 + vb::Int(vb::Rnd() * c->GaugeGrowth));

    modCASTSET::StoreLeaderState();
    modCASTSET::ApplyEquipmentStats();
    PlayLevelUpSound();
    Add16(NoHitTimer[1], kLevelUpNoHitFrames);
}

void LevelUpCompanion() {
    CompanionRecord* p = Companion();
    if (!p) return;
    Add32(p->NextExp, p->Level * 9.0);
    Add16(p->Level, 1);

    CompanionLevelUpMark = 1;
    CompanionLevelUpBannerY = BannerStart(4);
    StartLevelUpMotion(4);
    ActorTable[4].State = StateTechnique;

    for (size_t k = 1; k <= 5; ++k)
        if (p->TechState[k] == 2 && p->TechLevel[k] <= p->Level) p->TechState[k] = 1;

    Grow(p->Strength, p->StrengthGrowth);
    Grow(p->Magic, p->MagicGrowth);
    Grow(p->Dexterity, p->DexterityGrowth);

    modCASTSET::ApplyCompanionStats();
    PlayLevelUpSound();
}

void ResetLevelUps() {
    LevelUpMark = 0;
    CompanionLevelUpMark = 0;
    LevelUpBannerY = 0;
    CompanionLevelUpBannerY = 0;
}

}  // namespace NewSystem
