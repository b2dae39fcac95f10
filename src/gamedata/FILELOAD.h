// Map-state files: the part of every map that changes in play (visited
// marks, enemies left, respawn timers, room items) and its enemy level, one
// file per map in the working folder "\SAVE\MAP\dat-1\", named after the
// map's key ("MP23" -> "MP23.vrm").
//
// Layout, in the sequential text format, all values 16-bit integers:
//   line 1: MapMaxX, MapMaxY, MapLevel
//   then for each row y 0..MapMaxY and within it each column x 0..MapMaxX:
//     Visited, EnemiesLeft, RespawnTimer
//     ItemClass, ItemNumber, ItemX, ItemY, ItemPending, ItemFlag
#pragma once

#include <string>

namespace FILELOAD {

// Writes the current map's state under the key, replacing the old file
// whole (written beside it and renamed). False, with the reason in *error,
// when the file could not be written; the old file is then untouched.
bool SaveMapFile(const std::string& key, std::string* error = nullptr);

// The first step of every map builder: MapLevel := 0; the room items and
// respawn timers of rooms 0..15 x 0..15 := 0; then the file of the key is
// read as far as it is sound (a missing file reads nothing; a damaged one is
// named on stderr). A file whose extent does not fit the room grid counts as
// missing. Last, the respawn timers below 300 age by the room entries made
// in other maps (MapAwayCount of the key's map number), which then is 0.
void LoadMapFile(const std::string& key);

// Creates the folder "\SAVE\MAP\<name>" ("dat" and a slot number); errors,
// among them an existing folder, are ignored.
void MakeSaveFolder(const std::string& name);

}  // namespace FILELOAD
