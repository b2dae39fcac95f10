/*
 * Puts the game's global state into a known start and takes it back afterwards, so that save tests
 * can compare files and values exactly. SetUp empties HomeBuilds, installs the test module for map
 * 1 and then starts a game; when the game builds that map, the module adds a record of what it
 * found. The listing helpers look below the current game root, which is the fixture's scratch
 * folder while a test runs.
 */
#include "SaveFixture.h"

#include <algorithm>

#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "platform/SeqFile.h"

namespace savetest {

std::vector<HomeBuild> HomeBuilds;

namespace {

void HomeMonsters() {}

// The order matters: the away count and the file list are noted before LoadMapFile, the level and
// the respawn timer after it, because the load changes them.
void HomeBuildMap() {
    HomeBuild b;
    b.leader = hensu::LeaderIndex;
    b.chapter = hensu::ProgressCounters[1];
    b.awayCount = modMAP::MapAwayCount[1];
    b.workFiles = FilesIn("SAVE/MAP/dat-1");
    FILELOAD::LoadMapFile("MP1");
    b.mapLevel = modMAP::MapLevel;
    b.respawnTimer33 = modMAP::RoomGrid[3][3].RespawnTimer;
    HomeBuilds.push_back(b);

    modMAP::MapName = "安らぎの森";
    modMAP::MapMaxX = 5;
    modMAP::MapMaxY = 5;
    // Rooms (1, 1) to (5, 5) and the start room (6, 6).
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 6; ++y) {
            // Skips a cell when just one coordinate is 6: (6, 3) is left out, (3, 3) and (6, 6)
            // stay, which makes 25 + 1 rooms.
            if ((x == 6) != (y == 6)) continue;
            modMAP::RoomRecord& r = modMAP::RoomGrid[x][y];
            r.Exists = 1;
            r.Title = "安らぎの森";
            r.HazardDepth = -600;
            r.WaterLevel = -400;
        }
    // The item in room (4, 4) appears only on a build where the level rule returns true.
    if (modMAP::ApplyEnemyLevelRule(1, 1)) {
        modMAP::RoomRecord& r = modMAP::RoomGrid[4][4];
        r.ItemClass = 15;
        r.ItemNumber = 1;
        r.ItemX = 500;
        r.ItemY = 300;
        r.ItemPending = 1;
    }
}

}  // namespace

void InstallHomeForest() { modMAP::ReplaceMapModule(1, {HomeMonsters, HomeBuildMap}); }

std::vector<std::string> FilesIn(const std::string& folder) {
    return gamefs::ListFiles(gamefs::Root() / folder);
}

std::vector<std::string> SaveMapEntries() {
    const std::filesystem::path map = gamefs::Root() / "SAVE/MAP";
    std::vector<std::string> all = gamefs::ListDirectories(map);
    for (const std::string& f : gamefs::ListFiles(map)) all.push_back(f);
    // Folders and files come as two lists, so they are sorted together: "cont.txt", "dat-1",
    // "dat1".
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<std::pair<std::string, std::string>> Snapshot(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& f : FilesIn(folder))
        files.emplace_back(f, gamefs::ReadAll(gamefs::Root() / folder / f).value_or("?"));
    return files;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    const std::string text = gamefs::ReadAll(file).value_or("");
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // Whatever follows the last CR LF leaves start short of the end and fails here. A file that
    // cannot be read counts as empty text and passes with no lines.
    EXPECT_EQ(start, text.size()) << file << ": every line ends with CR LF";
    return lines;
}

void SaveTest::SetUp() {
    ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
    HomeBuilds.clear();
    InstallHomeForest();
    StartTestGame();
}

// The hook, the swap mode and the map modules are global and would otherwise leak into the next
// test.
void SaveTest::TearDown() {
    FILELOAD::SaveStepHook = nullptr;
    FILELOAD::UseFolderExchange = true;
    modMAP::ClearMapModuleReplacements();
    hensu::ResetGameState();
}

// Resets the running game but leaves the slots on disk, so a test can save, start afresh and load.
void SaveTest::StartTestGame() {
    hensu::ResetGameState();
    gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1"));
    DATAWEPITEM::InitWeaponTable();
    FILESYSTEM::InitItems();
    FILESYSTEM::InitCharacters();
    hensu::LeaderIndex = 1;
    modMAP::MapName = "安らぎの森";
    modMAP::MapMaxX = 5;
    modMAP::MapMaxY = 5;
    modMAP::RoomX = 3;
    modMAP::RoomY = 3;
}

void SaveTest::WriteWorkMapFile(int map, int16_t level) {
    // Both maxima are 1 and the level is the third value; four rooms of nine numbers follow.
    seqfile::Writer w;
    w.Write(int16_t{1}, int16_t{1}, level);
    for (int room = 0; room < 4; ++room) {
        w.Write(int16_t{1}, int16_t{2}, int16_t{3});
        w.Write(int16_t{0}, int16_t{0}, int16_t{0}, int16_t{0}, int16_t{0}, int16_t{0});
    }
    ASSERT_TRUE(w.Save(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\MP" + std::to_string(map) + ".vrm")));
}

std::filesystem::path SaveTest::SlotFile(int slot, const std::string& name) const {
    return folder.Path() / "SAVE/MAP" / ("dat" + std::to_string(slot)) / name;
}

}  // namespace savetest
