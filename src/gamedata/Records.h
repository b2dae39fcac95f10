// The persistent records of the party and of the items: the playable
// characters, the companion models, the roster of the bonus-point screen and
// the weapon and item table. The record types are declared here; the tables
// live in the modules that fill them (FILESYSTEM, DATAWEPITEM) and are
// declared here too, so that every reader includes one header.
//
// Arrays are indexed as the game indexes them: (0 To N) has N + 1 entries,
// and a (1 To N) array keeps its entry 0 unused.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Records {

inline constexpr int kCastCount = 11;       // CastTable 0 to 10 (characters 1 to 5)
inline constexpr int kCompanionCount = 31;  // CompanionTable 0 to 30 (models 1 to 13)
inline constexpr int kRosterCount = 41;     // Roster 0 to 40 (entries 1 to 30)
inline constexpr int kWeaponClasses = 21;   // WeaponTable classes 0 to 20
inline constexpr int kWeaponNumbers = 21;   // numbers 0 (the class header) to 20

// Element of a weapon or armour piece (WeaponRecord::Kind).
enum Element : int16_t {
    ElementNone = 0,
    ElementFire = 1,
    ElementWater = 2,
    ElementWind = 3,
    ElementGround = 4,
    ElementLight = 5,
    ElementDark = 6,
};

// Status effects, the index of WeaponRecord::Status and CastRecord::ArmourStatus.
enum StatusEffect : int16_t {
    StatusPoison = 1,
    StatusParalysis = 2,
    StatusFaint = 3,
    StatusDarkness = 4,
};

// RosterEntry::Status
enum RosterStatus : int16_t {
    RosterHidden = 0,
    RosterOwned = 1,
    RosterForSale = 2,
};

// RosterEntry::Kind
enum RosterKind : int16_t {
    RosterPerson = 0,
    RosterCompanion = 1,
};

// One playable character.
struct CastRecord {
    int16_t Level = 0;
    int32_t Exp = 0;
    int32_t NextExp = 0;                   // experience of the next level-up
    int16_t ChargeStages = 0;              // stages of the charge attack, up to 5
    std::array<int16_t, 6> SlotTech{};     // technique in charge slot 1 to 5
    std::array<int16_t, 21> TechState{};   // per technique: 0 not learned, 1 learned
    std::array<int16_t, 21> TechUse{};     // use points of each technique
    std::array<std::string, 21> TechName{};
    std::array<std::string, 21> TechKey{};  // skill-script key run on release
    std::array<int16_t, 21> TechCost{};    // charge stage the technique needs
    int16_t WeaponLayer = 0;               // 1: the sprite shows the weapon picture
    int16_t WeaponClass = 0;               // equipped weapon (the only class it can wield)
    int16_t WeaponNumber = 0;
    int16_t ArmourClass = 0;               // worn armour, class 13 or 14
    int16_t ArmourNumber = 0;
    std::string Name;
    std::string Key;                       // prefix of the skill scripts and voices
    std::string SpriteKey;                 // sprite sheet and pictures
    std::array<int16_t, 7> Sizes{};        // 1 to 6: the actor's six size words
    float SpeedFactor = 0;                 // movement factor
    int16_t Strength = 0;                  // STR
    int16_t GaugeMax = 0;                  // cap of the action gauge
    int16_t Defence = 0;                   // DEF
    int16_t Magic = 0;                     // MGC
    int16_t Dexterity = 0;                 // DEX
    int32_t Hp = 0;
    int32_t MaxHp = 0;
    int16_t StrengthGrowth = 0;
    int16_t GaugeGrowth = 0;
    int16_t DefenceGrowth = 0;
    int16_t MagicGrowth = 0;
    int16_t DexterityGrowth = 0;
    int32_t HpGrowth = 0;
    int32_t Kills = 0;
    std::array<int16_t, 6> ArmourStatus{};  // 1 to 5: the worn armour's Status
    int16_t BestComboHits = 0;
    int32_t BestComboDamage = 0;
    // Hover height for the party set-up; characters walk, so it stays 0 and
    // is not saved.
    int16_t Floating = 0;
};

// One companion monster model.
struct CompanionRecord {
    int16_t Level = 0;
    int32_t Exp = 0;
    int32_t NextExp = 0;
    int16_t IconX = 0;                     // 32 x 32 cell in the companion icon picture
    int16_t IconY = 0;
    int16_t WeaponLayer = 0;               // 1: the sprite shows its weapon picture
    int16_t WeaponClass = 0;
    int16_t WeaponNumber = 0;
    std::string Name;
    std::string Key;                       // prefix of the model's skill scripts
    std::string SpriteKey;                 // sprite sheet and portrait
    std::array<int16_t, 7> Sizes{};        // 1 to 6
    float SpeedFactor = 0;
    int16_t Strength = 0;
    int16_t Magic = 0;
    int16_t Dexterity = 0;
    int16_t StrengthGrowth = 0;
    int16_t MagicGrowth = 0;
    int16_t DexterityGrowth = 0;
    int16_t GuardChance = 0;               // percent: blocks a hit meant for the leader
    int16_t Floating = 0;                  // hover height (0 walks)
    int32_t Kills = 0;
    int16_t ChaseWeight = 0;
    int16_t FollowX = 0;
    int16_t FollowY = 0;
    int16_t AttackRangeX = 0;
    int16_t AttackRangeY = 0;
    std::array<int16_t, 6> TechState{};    // 1 to 5: 0 none, 1 usable, 2 locked until TechLevel
    std::array<int16_t, 6> TechKind{};     // 0 attack, 1 cure the leader, 2 heal the leader
    std::array<int16_t, 6> TechRangeX{};
    std::array<int16_t, 6> TechRangeY{};
    std::array<std::string, 6> TechKey{};  // script suffix after Key
    std::array<int16_t, 6> TechLevel{};
    std::array<int16_t, 6> TechWeight{};
};

// One entry of the bonus-point screen's roster.
struct RosterEntry {
    std::string Name;
    int16_t Status = 0;                    // RosterStatus
    int16_t Kind = 0;                      // RosterKind
    int16_t Index = 0;                     // CastTable or CompanionTable index
    int16_t Cost = 0;                      // bonus points
    std::string Key;                       // portrait key
    std::array<std::string, 5> Desc{};     // description lines 1 to 4
};

// One cell of the weapon and item table.
struct WeaponRecord {
    std::string Name;                      // empty: an empty cell
    std::string Code;                      // picture code, four characters
    int16_t IconX = 0;                     // 16 x 16 cell in the common icon picture
    int16_t IconY = 0;
    int16_t Kind = 0;                      // Element
    int16_t MagicBonus = 0;                // weapons: flat; armour: percent
    int16_t StrengthBonus = 0;
    int16_t DexterityBonus = 0;
    int16_t DefenceBonus = 0;
    int16_t GaugeBonus = 0;
    float SpeedFactor = 0;
    float ReachScale = 0;
    std::string Desc1;
    std::string Desc2;
    int32_t Price = 0;
    int16_t Owned = 0;                     // pieces in the bag (equipped ones not counted)
    int16_t Stock = 0;                     // pieces in the shop
    std::array<int16_t, 6> Status{};       // 1 to 4: effect strengths in percent
};

using CastTableType = std::array<CastRecord, kCastCount>;
using CompanionTableType = std::array<CompanionRecord, kCompanionCount>;
using RosterType = std::array<RosterEntry, kRosterCount>;
// Indexed [class][number].
using WeaponTableType = std::array<std::array<WeaponRecord, kWeaponNumbers>, kWeaponClasses>;

}  // namespace Records

namespace FILESYSTEM {
extern Records::CastTableType CastTable;
extern Records::CompanionTableType CompanionTable;
extern Records::RosterType Roster;
}  // namespace FILESYSTEM

namespace DATAWEPITEM {
extern Records::WeaponTableType WeaponTable;
}  // namespace DATAWEPITEM
