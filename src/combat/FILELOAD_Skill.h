// Skill scripts: the skill part of FILELOAD.
//
// Every motion of an actor on the field is a skill script, "\stk\<name>.vrn",
// a file of keyword commands in the sequential text format. LoadSkillScript
// compiles one into the running tables of an actor slot (its steps, weapon
// poses and attack rows) and restarts the slot's cursor; the executors run
// those tables frame by frame. Scripts that must start without a file read
// in the middle of a fight are compiled ahead into four preload tables
// (PreloadSkillScript) and copied into a slot by the installers.
//
// Steps, pose lines and attack rows are numbered from 1; entry 0 is never
// used. A file is parsed once: the parsed form is kept per name and used
// again while the name resolves to the same file with the same bytes (the
// file itself is read at every load). What depends on the
// moment of loading (random choices, the leader's water depth, the slot and
// load counter in attack ids, the old contents of the tables) is applied at
// every load, as if the file were read anew.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace FILELOAD {

// One compiled command. The executors overwrite Op with OpDone once they have
// carried the step out.
struct SkillStep {
    int16_t Op = 0;        // step kind (Opcode); 0 an empty step
    int16_t P1 = 0;
    int16_t P2 = 0;
    int16_t P3 = 0;
    int16_t P4 = 0;
    int16_t P5 = 0;
    int16_t P6 = 0;
    int16_t Duration = 0;  // frames of a display step; a further number for other kinds
    std::string Text{};    // a script, sound, voice or effect name
    double Real = 0;       // effect blend or particle switch; stored with display steps
    int16_t P16 = 0;       // jump offset of a display step
};

// One line of the weapon sprite's animation.
struct WeaponPose {
    int16_t Cell = 0;      // read and kept; no executor uses it
    int16_t OffsetX = 0;
    int16_t OffsetY = 0;
    int16_t Duration = 0;  // frames; 0 or less ends the lines
    double Angle = 0;      // radians
    int16_t Mirror = 0;    // 1: weapon layer 0, any other value: layer 1
};

// One attack row.
struct AttackDef {
    int16_t ReachNear = 0;
    int16_t ReachFar = 0;
    int16_t DepthFront = 0;
    int16_t DepthBack = 0;
    int16_t HeightLow = 0;
    int16_t HeightHigh = 0;
    int16_t ActiveTime = 0;  // frames the row stays active after its DAM step
    int16_t HitStun = 0;
    int16_t IsPhysical = 0;
    int16_t Element = 0;
    int16_t HitSound = 0;    // 1 to 4
    float Power = 0;         // damage multiplier
    int16_t Evadable = 0;
    double KnockX = 0;
    double KnockY = 0;
    std::string Id;          // the file's word & attacker slot & load counter
};

// Step kinds, by the keyword that produces them.
enum Opcode : int16_t {
    OpNone = 0,
    OpHY = 1,        // display step
    OpRET = 2,       // back to step 1
    OpEND = 3,       // END and WAZAEND
    OpCHAIN2 = 4,    // the second name of a CHAIN
    OpHAN = 5,
    OpVOI = 9,
    OpWAV = 10,
    OpEFF = 11,      // EFF and EFP
    OpEFFTO = 12,
    OpTOK = 13,
    OpMOVC = 15,
    OpMOVB = 16,
    OpMOVA = 17,
    OpMOVEND = 18,
    OpZAN = 19,
    OpZANEND = 20,
    OpDAM = 25,
    OpSCR = 26,
    OpCHAIN = 32,
    OpSTOP = 33,
    OpSINI = 42,
    OpERASE = 43,
    OpZISIN = 44,
    OpREN = 50,
    OpRENMO = 51,
    OpDone = 98,     // written by the executors over a step carried out
    OpTAB = 123,
    OpCHECK = 130,
    OpUMA1 = 200,    // UMA compiles to one of these two at random
    OpUMA2 = 201,
    OpUMB = 202,
    OpZOKU = 203,
    OpHEAL = 206,
    OpMUTEKIPLAYER = 207,
    OpREGE = 208,
    OpMUTEKI = 209,
    OpDOKU = 210,
    OpMAHI = 211,
    OpKIZETU = 212,
    OpDARK = 213,
    OpARMOR = 215,
    OpCURE = 220,
    OpCompanion221 = 221,  // never compiled; the companion's executor tests it
    OpSHOWEP = 225,
    OpSHOWEP2 = 226,
    OpSHOWEP3 = 227,
    OpSTEAL = 232,
    OpSTEALG = 233,
    OpUNLOCK = 248,
    OpLOCK = 249,
    OpMUKI = 300,
    OpWARP = 301,
};

inline constexpr int kScriptSlots = 11;   // actor slots 0 to 10
inline constexpr int kPoseSlots = 16;     // actor slots 0 to 15
inline constexpr int kMaxStep = 500;      // steps 1 to 500
inline constexpr int kClearedSteps = 200; // a load clears steps 1 to 200
inline constexpr int kMaxPoseLine = 200;  // pose lines 1 to 200
inline constexpr int kMaxAttackRow = 10;  // attack rows 1 to 10

// [actor slot 0..10][step 0..500]
extern std::array<std::array<SkillStep, kMaxStep + 1>, kScriptSlots> SkillStepTable;
// [actor slot 0..15][line 0..200]
extern std::array<std::array<WeaponPose, kMaxPoseLine + 1>, kPoseSlots> WeaponPoseTable;
// [attacker slot 0..10][row 0..10]
extern std::array<std::array<AttackDef, kMaxAttackRow + 1>, kScriptSlots> AttackTable;

// The per-field views of the attack rows that the executors read.
inline int16_t& AttackActiveTime(int slot, int row) { return AttackTable.at(slot).at(row).ActiveTime; }
inline std::string& AttackId(int slot, int row) { return AttackTable.at(slot).at(row).Id; }
// The row the slot's script has reached (AttackRow); null when the slot or
// the row lies outside the table.
const AttackDef* CurrentAttackRow(int slot);

// Counts loads 0 to 99 (100 becomes 0); part of every attack row's Id.
extern int16_t ScriptLoadCounter;
// 1 while the leader stood in water at the latest leader load or install.
extern int16_t ScriptInWater;

// Compiles "\stk\<name>.vrn" into the tables of actor slot 0..10 and restarts
// its cursor. A missing file (or a name that is no plain file name) leaves
// the slot's script and cursor as they were; a file that breaks off keeps
// what was compiled before the break, and a value that is no number ends the
// compile there. Steps are stored as written: no end step is added and move
// steps keep a frame count of 0, so an executor must bound its pass over a
// script that never reaches a display, stop or end step, and must not divide
// by a move step's frames unchecked.
void LoadSkillScript(int16_t actor, std::string_view name);
// Reads "\stk\<name>.vrn" into the kept scripts without running it, so the
// first load of it in a frame reads nothing; true when there is such a script.
bool KeepSkillScript(std::string_view name);

// ---- preload tables ----
// 1 the leader's techniques (slot k = technique k), 2 the enemies' hurt
// scripts and 3 their stance scripts (slot = actor slot - 5), 4 the
// companion's stance (1) and walk (2).
extern std::array<std::array<SkillStep, 101>, 6> PreloadStepTable1;
extern std::array<std::array<WeaponPose, 81>, 6> PreloadPoseTable1;
extern std::array<std::array<SkillStep, 31>, 6> PreloadStepTable2;
extern std::array<std::array<WeaponPose, 31>, 6> PreloadPoseTable2;
extern std::array<std::array<SkillStep, 81>, 6> PreloadStepTable3;
extern std::array<std::array<WeaponPose, 81>, 6> PreloadPoseTable3;
extern std::array<std::array<SkillStep, 81>, 3> PreloadStepTable4;
extern std::array<std::array<WeaponPose, 81>, 3> PreloadPoseTable4;
// Attack rows of the leader's preloaded techniques [slot 0..5][row 0..10];
// Id holds the file's word alone.
extern std::array<std::array<AttackDef, kMaxAttackRow + 1>, 6> PreloadAttackTable;
// The next row a DAM line fills, per preload slot 0..10.
extern std::array<int16_t, 11> PreloadAttackRow;
// The number of the last ZAN line of a preloaded script [table 1..4][slot
// 0..5], given to the actor's TrailLength when the script is installed;
// empty when the script has no ZAN line.
extern std::array<std::array<std::optional<int16_t>, 6>, 5> PreloadTrailLength;

// Compiles a script into preload table 1..4, slot `slot`, with the shorter
// keyword list of the preload. Random choices are made here, once.
void PreloadSkillScript(int16_t slot, std::string_view name, int16_t table);

// Stores one step of a preload table (the step's other fields keep their
// values). False when the table, slot or step is out of bounds, or p2 does
// not fit 16 bits.
bool StorePreloadStep(int16_t table, int16_t slot, int16_t step, int16_t op, std::string_view text,
                      int16_t duration, int16_t p3, int16_t p4, double p2);

// Technique n (1..5) of table 1 into actor slot 1, with its attack rows.
void InstallPlayerSkill(int16_t n);
// Table 2 / table 3, preload slot actor - 5, into actor slot 5..10.
void InstallEnemyHurtScript(int16_t actor);
void InstallEnemyStanceScript(int16_t actor);
// Table 4, slot n (1 stance, 2 walk), into actor slot 4.
void InstallCompanionSkill(int16_t n);

// Empties the running and preload tables, the counters and the script cache.
void ResetSkillTables();

// The parsed-script cache: how often a file was read and parsed, and how
// often a load or preload used a kept parse.
struct SkillCacheCounts {
    int64_t parsed = 0;
    int64_t reused = 0;
    int64_t unread = 0;  // of the reused: trusted by the file's stamps, not read
};
const SkillCacheCounts& SkillScriptCacheCounts();
void ClearSkillScriptCache();

// The current room's water surface (WaterLevel of RoomGrid(RoomX, RoomY)).
int16_t CurrentRoomWaterLevel();

}  // namespace FILELOAD
