// The six save slots and the last-slot file.
//
// A slot is the folder "\SAVE\MAP\dat<n>\" (n 1 to 6): a copy of every
// map-state file of the working folder "\SAVE\MAP\dat-1\" ("MP1.vrm" to
// "MP40.vrm", those that exist) and the game state "data.vrm", 1,059 lines in
// the sequential text format (the layout is listed once, in Layout() of
// FILELOAD_Save.cpp). "\SAVE\MAP\cont.txt" holds the slot last saved to.
//
// Saving never puts the slot at risk: the whole save is written into a new
// folder beside the slot ("dat<n>.saving"), flushed to the disk, and swapped
// in by renames; the last-slot file is rewritten (beside and renamed) only
// after that. A save that is killed at any moment leaves the old save or the
// new one, whole; what a broken save leaves behind is cleaned up the next
// time the slot is used and is never shown as a slot.
//
// Loading reads and checks the whole game state (its line count, numbers
// that fit their types, and every index and range the game uses) before
// anything of the running game is touched.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace FILELOAD {

inline constexpr int kSaveSlots = 6;
inline constexpr int kSaveFileLines = 1059;
// Map-state files "MP1.vrm" to "MP40.vrm" travel with a save.
inline constexpr int kSavedMapFiles = 40;

// The slot last saved to or chosen for loading (0 none, 1 to 6): the whole
// content of the last-slot file.
extern int16_t CurrentSaveSlot;

// Everything a data.vrm holds, in the game's own indexing.
struct SavedCast {
    int16_t Level = 0;
    int32_t Exp = 0;
    int32_t NextExp = 0;
    int16_t WeaponClass = 0, WeaponNumber = 0, ArmourClass = 0, ArmourNumber = 0;
    int32_t MaxHp = 0, Hp = 0, Kills = 0;
    int16_t Strength = 0, Magic = 0, Dexterity = 0, Defence = 0, GaugeMax = 0;
    int16_t ChargeStages = 0;
    std::array<int16_t, 6> SlotTech{};    // 1 to 5
    std::array<int16_t, 21> TechState{};  // 1 to 20
    std::array<int16_t, 21> TechCost{};
    std::array<int16_t, 21> TechUse{};
    int16_t BestComboHits = 0;
    int32_t BestComboDamage = 0;
};

struct SavedCompanion {
    int16_t Level = 0;
    int32_t Exp = 0;
    int32_t NextExp = 0;
    int16_t WeaponClass = 0, WeaponNumber = 0;
    int16_t Strength = 0, Magic = 0, Dexterity = 0;
    int32_t Kills = 0;
    std::array<int16_t, 6> TechState{};  // 1 to 5
};

struct SavedTrade {
    int16_t WantClass = 0, WantNumber = 0, WantCount = 0, RewardCount = 0, RewardNumber = 0, TitleClass = 0;
};

struct SaveData {
    int16_t PlayHours = 0, PlayMinutes = 0, PlaySeconds = 0;
    std::array<std::array<int16_t, 21>, 21> Owned{};  // [class 1..20][number 0..20]
    std::array<std::array<int16_t, 21>, 21> Stock{};
    int32_t Money = 0, BonusPoints = 0;
    std::string MapName;
    int16_t RoomX = 0, RoomY = 0;
    float LeaderX = 0, LeaderY = 0;
    std::string ReturnPointMap;
    int16_t ReturnPointRoomX = 0, ReturnPointRoomY = 0, ReturnPointX = 0, ReturnPointY = 0;
    int16_t LeaderIndex = 0, CompanionIndex = 0, LeaderPoison = 0;
    int16_t PhaseDefeatCount = 0, TimeOfDay = 0, DayCount = 0;
    std::array<int16_t, 38> MapAwayCount{};      // 1 to 37
    std::array<int16_t, 21> ProgressCounters{};  // 1 to 20
    std::array<int16_t, 201> StoryFlags{};       // 1 to 200
    std::array<int16_t, 31> RosterStatus{};      // 1 to 30
    std::array<SavedCast, 8> Cast{};             // 1 to 7
    std::array<SavedCompanion, 21> Companions{};  // 1 to 20
    std::array<SavedTrade, 5> Trades{};          // 1 to 4
};

// The running game's values, and the other way round.
SaveData CaptureSaveData();
void ApplySaveData(const SaveData& d);
// The text of a data.vrm.
std::string FormatSaveData(const SaveData& d);
// Reads a data.vrm's text and checks it whole. False with the fault ("line
// 425: ...") in *error; `out` is then partly filled and must not be applied.
bool ParseSaveData(const std::string& text, SaveData& out, std::string* error);

enum class SlotState { Saved, Empty, Damaged };
// Reads and checks slot n's data.vrm without touching the running game
// (leftovers of a broken save into the slot are cleaned up first). Empty:
// no data.vrm; Damaged: the fault is in *error.
SlotState ReadSaveSlot(int16_t n, SaveData& out, std::string* error = nullptr);

// Saves the running game into slot n (1 to 6). False, with the reason in
// *error, when the save could not be made whole; the slot then holds its old
// save, untouched.
bool SaveGame(int16_t n, std::string* error = nullptr);
// Copies slot n into the working folder and applies its game state. False,
// with the fault, when the slot holds no sound save; nothing is touched then.
bool LoadGame(int16_t n, std::string* error = nullptr);
// The same for a game state already read and checked by ReadSaveSlot.
void LoadGame(int16_t n, const SaveData& checked);

// Writes and reads the last-slot file. Failures are named on stderr and
// otherwise ignored; a missing or unreadable file leaves CurrentSaveSlot.
void SaveContinueSlot();
void LoadContinueSlot();

// Deletes every file in "\SAVE\MAP\<name>\"; errors are ignored.
void ClearSaveFolder(const std::string& name);
// Writes the current map's state into the working folder, then copies the
// working folder's map-state files into slot n's new folder. False with the
// reason when one could not be written.
bool CopyMapFilesToSlot(int16_t n, std::string* error = nullptr);
// Copies slot n's data.vrm and map-state files into the working folder
// (missing ones are skipped).
void CopySlotToWorkFolder(int16_t n);
// Puts slot n back in order after a save that broke off: the save it held
// before comes back if the new one was not swapped in, and the leftovers go.
void RecoverSaveSlot(int16_t n);

// For tests: called with the name of each step of a save as it is reached;
// a false return fails that step as a write error would. Null in the game.
extern bool (*SaveStepHook)(const char* step);
// For the state log: called with the slot once a save is whole on the disk,
// and once a load has applied a slot's game state. Null when nobody listens.
extern void (*SavedHook)(int16_t slot);
extern void (*LoadedHook)(int16_t slot);
// For tests: false makes the swap rename in two steps, as on file systems
// that cannot exchange two folders in one.
extern bool UseFolderExchange;

}  // namespace FILELOAD
