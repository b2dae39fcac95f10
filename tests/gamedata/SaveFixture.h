// A running game for the save tests: a scratch game folder with its working
// folder, the item table and the characters of a fresh game, and a small
// module for the home forest (map 1) that notes what it found each time it
// built the map.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Headless.h"

namespace savetest {

// What the home forest's builder saw when it ran.
struct HomeBuild {
    int16_t leader = 0;           // LeaderIndex
    int16_t chapter = 0;          // ProgressCounters(1)
    int16_t awayCount = 0;        // MapAwayCount(1) before LoadMapFile cleared it
    int16_t mapLevel = 0;         // MapLevel after LoadMapFile
    int16_t respawnTimer33 = 0;   // room (3, 3)'s RespawnTimer after LoadMapFile
    std::vector<std::string> workFiles;  // the working folder's files
};
extern std::vector<HomeBuild> HomeBuilds;

// Makes map 1 build through the test module (until the replacements are
// cleared).
void InstallHomeForest();

// The files in a folder of the game ("SAVE/MAP/dat-1"), sorted.
std::vector<std::string> FilesIn(const std::string& folder);
// The folders and files directly in "SAVE/MAP", sorted.
std::vector<std::string> SaveMapEntries();
// The bytes of every file under a folder, by name (for "untouched" checks).
std::vector<std::pair<std::string, std::string>> Snapshot(const std::string& folder);
// The lines of a text file, without their CR LF.
std::vector<std::string> Lines(const std::filesystem::path& file);

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh game in the home forest, room (3, 3), tia leading.
    static void StartTestGame();
    // Writes a map-state file into the working folder with the given level.
    static void WriteWorkMapFile(int map, int16_t level);
    std::filesystem::path SlotFile(int slot, const std::string& name) const;

    testsupport::ScratchFolder folder;
};

}  // namespace savetest
