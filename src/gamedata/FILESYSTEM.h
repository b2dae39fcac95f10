// The party's persistent records and their data at the start of a game:
// CastTable (the playable characters 1 tia, 2 mor, 3 cro, 4 liv, 5 ril),
// CompanionTable (the companion models 1 to 13) and Roster (the entries the
// bonus-point screen sells), declared in gamedata/Records.h.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gamedata/Records.h"

namespace FILESYSTEM {

// Display names of the persons: 1 to 5 the playable characters in CastTable
// order, 6 the healer. They name the characters, their roster entries, some
// of liv's techniques and the six technique books (items 17/13 to 17/18).
// 7 to 10 are people of the home forest's rest house, who name only the
// actors that stand for them.
inline constexpr std::array<std::string_view, 11> PersonName = {
    "", "ティア", "モリ", "クロウ", "リヴ", "リル", "ラス",
    "パム",      // 7: pam, who keeps the rest house
    "ミット",    // 8: mit, who reports the kills and trades
    "エルス",    // 9: els
    "店番リル",  // 10: ril as the rest house's seller
};
inline constexpr int kPersonPam = 7;
inline constexpr int kPersonMit = 8;
inline constexpr int kPersonEls = 9;
inline constexpr int kPersonRilSeller = 10;
// The healer's name: the bonus-point screen recognises her roster entry by it.
inline constexpr std::string_view HealerName = PersonName[6];

// Fills CastTable 1 to 5, CompanionTable 1 to 13 and Roster 1 to 5, 7 and 11
// to 23 with the data of a fresh game, and sets the globals of a fresh game
// (LeaderIndex 2, CompanionIndex 0, Lives 1, Money and BonusPoints 0, story
// flags 1 to 200 and progress counters 1 to 20 at 0). Only the fields of that
// data are written: use counts, kills, armour resistances and best combos of
// the characters, the models' kills, the techniques a model lacks (and the
// technique kinds of 0) keep what they hold; the new-game reset clears the
// models' techniques just before.
void InitCharacters();

// Empties all three tables (program start; tests).
void ResetRecords();

// ---- new game and start from a save slot ----

// Deletes every file of the working folder "\SAVE\MAP\dat-1\" (the running
// game's map states and the copy of a loaded slot's game state).
void ClearMapStates();
// The item counts and the shop's starting stock, the models' techniques, the
// play clock, the day counters and the map-away counters of a fresh game.
void InitItems();
// Starts a new game: the party at the start of the home forest, in the field.
void NewGame();
// Starts the game saved in slot CurrentSaveSlot. The slot is read and checked
// whole first: when it holds no sound save, false with the fault in *error,
// and the running game is left as it was. Else the game is reset, the slot
// loaded over it, its map rebuilt and its room entered.
bool StartFromSlot(std::string* error = nullptr);

}  // namespace FILESYSTEM
