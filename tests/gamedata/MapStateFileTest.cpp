/*
 * Checks how the state of a map's rooms is saved to and loaded from a text file in the working
 * folder. SaveMapFile takes the extent, level and rooms from the modMAP globals and writes one
 * header line, then two lines per room; LoadMapFile fills the same globals and ages the respawn
 * timers by the map's away counter. The tests therefore set the globals, save or plant a file,
 * disturb the globals and load again. Missing, damaged and oversized files, failed writes and the
 * making of slot folders are covered as well.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "support/Headless.h"

namespace {

using namespace modMAP;

class MapStateFile : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        // SaveMapFile doesn't create this folder itself; with it removed, the save fails, as a
        // later test shows.
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
    }
    void TearDown() override { hensu::ResetGameState(); }

    std::filesystem::path File(const std::string& key) const {
        return folder_.Path() / "SAVE/MAP/dat-1" / (key + ".vrm");
    }
    // Splits the file at CR LF, without the line ends. A file that can't be read counts as empty
    // and gives no lines, so callers must check the number of lines before indexing.
    std::vector<std::string> Lines(const std::string& key) const {
        std::vector<std::string> lines;
        std::string text = gamefs::ReadAll(File(key)).value_or("");
        size_t start = 0;
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        // The loop leaves start just after the last CR LF. For "1,2\r\n" that is 5, the size of
        // the text; a last line without its end would leave start short of it.
        EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
        return lines;
    }
    // Nine distinct values for every room.
    static void FillRooms() {
        for (int x = 0; x < kGridSize; ++x)
            for (int y = 0; y < kGridSize; ++y) {
                RoomRecord& r = RoomGrid[x][y];
                // The base ties a value to its room: room (10,3) gets 1030 and so holds 1031 to
                // 1038. Even room (16,16) only reaches 1768, which fits in 16 bits.
                const int16_t base = static_cast<int16_t>(100 * x + 10 * y);
                r.Visited = 1;
                r.EnemiesLeft = static_cast<int16_t>(base + 1);
                r.RespawnTimer = static_cast<int16_t>(base + 2);
                r.ItemClass = static_cast<int16_t>(base + 3);
                r.ItemNumber = static_cast<int16_t>(base + 4);
                // Negative on purpose, so that losing the sign on the way through the file would
                // show.
                r.ItemX = static_cast<int16_t>(-(base + 5));
                r.ItemY = static_cast<int16_t>(base + 6);
                r.ItemPending = static_cast<int16_t>(base + 7);
                r.ItemFlag = static_cast<int16_t>(base + 8);
            }
    }
    // Holds the fields that go to the file, in file order: the first three form line A of a room,
    // the other six line B. The defaulted comparison checks all nine.
    struct Saved {
        int16_t visited, enemies, timer, cls, number, x, y, pending, flag;
        bool operator==(const Saved&) const = default;
    };
    static Saved SavedOf(int x, int y) {
        const RoomRecord& r = RoomGrid[x][y];
        return {r.Visited, r.EnemiesLeft, r.RespawnTimer, r.ItemClass, r.ItemNumber,
                r.ItemX,   r.ItemY,       r.ItemPending,  r.ItemFlag};
    }
    // Blanks the whole grid, so that whatever a test finds after loading came from the file.
    static void ClearSaved() {
        for (auto& column : RoomGrid)
            for (RoomRecord& r : column) r = RoomRecord{};
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so the folder
    // made in SetUp already lies inside it.
    testsupport::ScratchFolder folder_;
};

// The extent is inclusive: 10 by 3 means 11 columns and 4 rows, so 1 + 2 * 44 = 89 lines. Line A
// of room (x,y) has index 1 + 2 * (11 * y + x), which gives 23 for room (0,1) and 87 for room
// (10,3), with its line B at 88.
TEST_F(MapStateFile, ACoastSizedMapWrites89LinesFromRoom00) {
    FillRooms();
    MapMaxX = 10;
    MapMaxY = 3;
    MapLevel = 23;
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP7"));
    const auto lines = Lines("MP7");
    ASSERT_EQ(lines.size(), 89u);
    EXPECT_EQ(lines[0], "10,3,23");
    EXPECT_EQ(lines[1], "1,1,2");                // room (0,0): visited, enemies, timer
    EXPECT_EQ(lines[2], "3,4,-5,6,7,8");         // class, number, x, y, pending, flag
    EXPECT_EQ(lines[3], "1,101,102");            // then room (1,0): columns inside rows
    EXPECT_EQ(lines[23], "1,11,12");             // room (0,1)
    EXPECT_EQ(lines[88], "1033,1034,-1035,1036,1037,1038");  // room (10,3), line B
}

TEST_F(MapStateFile, SavedRoomsComeBackUnchanged) {
    FillRooms();
    for (auto& column : RoomGrid)
        for (RoomRecord& r : column) r.RespawnTimer = 7;
    MapMaxX = 6;
    MapMaxY = 5;
    MapLevel = -1;
    // With the counter at 0 the load takes nothing off the timers, so they can be compared as
    // saved.
    MapAwayCount[24] = 0;
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP24"));
    std::vector<Saved> before;
    for (int y = 0; y <= 5; ++y)
        for (int x = 0; x <= 6; ++x) before.push_back(SavedOf(x, y));

    ClearSaved();
    // A different extent before the load proves that 6 and 5 are read from the file.
    MapMaxX = MapMaxY = 1;
    FILELOAD::LoadMapFile("MP24");
    EXPECT_EQ(MapMaxX, 6);
    EXPECT_EQ(MapMaxY, 5);
    EXPECT_EQ(MapLevel, -1);
    size_t i = 0;
    for (int y = 0; y <= 5; ++y)
        for (int x = 0; x <= 6; ++x) EXPECT_EQ(SavedOf(x, y), before[i++]) << x << "," << y;
    EXPECT_EQ(SavedOf(7, 1), Saved{});  // outside the extent: not in the file
}

// Loading takes the away counter off each timer below 300 and stops at 0; from 300 up a timer
// stays as it is. With a counter of 100, 299 becomes 199, 80 becomes 0, and 300 and 450 don't
// change.
TEST_F(MapStateFile, RespawnTimersAgeByTheEntriesMadeElsewhere) {
    MapMaxX = 10;
    MapMaxY = 3;
    RoomGrid[1][1].RespawnTimer = 250;
    RoomGrid[2][1].RespawnTimer = 120;
    RoomGrid[3][1].RespawnTimer = 300;
    RoomGrid[4][1].RespawnTimer = 450;
    RoomGrid[5][1].RespawnTimer = 80;
    RoomGrid[0][0].RespawnTimer = 299;
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP7"));

    MapAwayCount[7] = 100;
    MapAwayCount[8] = 60;
    MapName = "荒地";  // the key, not the current name, picks the counter
    FILELOAD::LoadMapFile("MP7");
    EXPECT_EQ(RoomGrid[1][1].RespawnTimer, 150);
    EXPECT_EQ(RoomGrid[2][1].RespawnTimer, 20);
    EXPECT_EQ(RoomGrid[3][1].RespawnTimer, 300);
    EXPECT_EQ(RoomGrid[4][1].RespawnTimer, 450);
    EXPECT_EQ(RoomGrid[5][1].RespawnTimer, 0);  // never below 0
    EXPECT_EQ(RoomGrid[0][0].RespawnTimer, 199);
    // The counter is used up by the load; if it kept its 100, the next load would take the same
    // entries off again. Counters of other maps stay.
    EXPECT_EQ(MapAwayCount[7], 0);
    EXPECT_EQ(MapAwayCount[8], 60);
}

// Without a file the level goes to 0 and the rooms lose items and timers, while Visited,
// EnemiesLeft and the extent keep their values. The away counter is cleared here too.
TEST_F(MapStateFile, AMissingFileClearsItemsAndTimersOnly) {
    FillRooms();
    MapMaxX = 5;
    MapMaxY = 5;
    MapLevel = 9;
    MapAwayCount[3] = 40;
    FILELOAD::LoadMapFile("MP3");
    EXPECT_EQ(MapLevel, 0);
    EXPECT_EQ(MapMaxX, 5);
    for (int x = 0; x <= 15; ++x)
        for (int y = 0; y <= 15; ++y) {
            const Saved s = SavedOf(x, y);
            EXPECT_EQ((Saved{1, static_cast<int16_t>(100 * x + 10 * y + 1), 0, 0, 0, 0, 0, 0, 0}), s)
                << x << "," << y;
        }
    EXPECT_EQ(RoomGrid[16][2].ItemClass, 1623);  // row and column 16 are not touched
    EXPECT_EQ(RoomGrid[2][16].RespawnTimer, 362);
    EXPECT_EQ(MapAwayCount[3], 0);
}

// Numbers are taken in file order until the first one that is missing or invalid; nothing after it
// is read, not even later rooms that look complete. In the "six" case room (0,0) keeps 4 and 5,
// and room (1,0) is never reached. A value beyond 16 bits ends the reading rather than being cut
// down.
TEST_F(MapStateFile, DamagedFilesAreReadAsFarAsTheyAreSound) {
    struct {
        const char* what;
        // A std::string, because the binary case contains a zero byte and needs its explicit
        // length of 9.
        std::string text;
        int16_t level;         // MapLevel afterwards
        Saved room00, room10;  // rooms (0,0) and (1,0) of a 1 x 0 extent
    } cases[] = {
        {"complete", "1,0,8\r\n1,2,3\r\n4,5,6,7,8,9\r\n1,12,13\r\n14,15,16,17,18,19\r\n", 8,
         {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"cut inside line B", "1,0,8\r\n1,2,3\r\n4,5,6,7,8,9\r\n1,12,13\r\n14,15", 8,
         {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 12, 13, 14, 15, 0, 0, 0, 0}},
        {"a word instead of a number", "1,0,8\r\n1,2,3\r\n4,5,six,7,8,9\r\n1,12,13\r\n", 8,
         {1, 2, 3, 4, 5, 0, 0, 0, 0}, {-1, -1, 0, 0, 0, 0, 0, 0, 0}},
        {"a number too large for 16 bits", "1,0,8\r\n1,99999,3\r\n", 8, {1, -1, 0, 0, 0, 0, 0, 0, 0},
         {-1, -1, 0, 0, 0, 0, 0, 0, 0}},
        {"line 1 cut", "1,0", 0, {-1, -1, 0, 0, 0, 0, 0, 0, 0}, {-1, -1, 0, 0, 0, 0, 0, 0, 0}},
        {"empty", "", 0, {-1, -1, 0, 0, 0, 0, 0, 0, 0}, {-1, -1, 0, 0, 0, 0, 0, 0, 0}},
        {"binary", std::string("\x01\xff\x00\x7f,\"\r\n\x1a", 9), 0, {-1, -1, 0, 0, 0, 0, 0, 0, 0},
         {-1, -1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (auto& c : cases) {
        // Only these two fields need a marker, since the load clears items and timers itself.
        // Those still hold what the previous case loaded, so the zeros expected below show the
        // clearing works.
        for (auto& column : RoomGrid)
            for (RoomRecord& r : column) r.Visited = r.EnemiesLeft = -1;  // "not read"
        folder_.Write("SAVE/MAP/dat-1/MP7.vrm", c.text);
        ::testing::internal::CaptureStderr();
        FILELOAD::LoadMapFile("MP7");
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(MapLevel, c.level) << c.what;
        EXPECT_EQ(SavedOf(0, 0), c.room00) << c.what;
        EXPECT_EQ(SavedOf(1, 0), c.room10) << c.what;
        // Each kind of damage must be reported on stderr with the map key, and a complete file
        // must load without any output.
        if (std::string(c.what) != "complete") EXPECT_NE(err.find("MP7"), std::string::npos) << c.what;
        else EXPECT_EQ(err, "") << c.what;
    }
}

TEST_F(MapStateFile, AnExtentOutsideTheGridIsRefused) {
    struct {
        int maxX, maxY;
        bool accepted;
    } cases[] = {{40, 40, false}, {17, 3, false}, {3, 17, false}, {-1, 3, false}, {16, 16, true}, {0, 0, true}};
    for (auto& c : cases) {
        std::ostringstream text;
        text << c.maxX << "," << c.maxY << ",12\r\n";
        // 1600 rooms are far more than the 17 * 17 = 289 that the largest accepted extent needs,
        // so no accepted case runs short. Rooms left over after the extent are no error.
        for (int i = 0; i < 40 * 40; ++i) text << "1,5,0\r\n15,1,540,270,1,0\r\n";
        folder_.Write("SAVE/MAP/dat-1/MP8.vrm", text.str());
        ClearSaved();
        MapMaxX = MapMaxY = 10;
        ::testing::internal::CaptureStderr();
        FILELOAD::LoadMapFile("MP8");
        const std::string err = ::testing::internal::GetCapturedStderr();
        const std::string what = std::to_string(c.maxX) + " x " + std::to_string(c.maxY);
        if (c.accepted) {
            EXPECT_EQ(MapLevel, 12) << what;
            // The far corner is the last room read, so finding it filled shows that the whole
            // extent was loaded.
            EXPECT_EQ(SavedOf(c.maxX, c.maxY), (Saved{1, 5, 0, 15, 1, 540, 270, 1, 0})) << what;
        } else {
            EXPECT_EQ(MapLevel, 0) << what;  // as if there were no file
            EXPECT_EQ(MapMaxX, 10) << what;
            EXPECT_EQ(SavedOf(0, 0), Saved{}) << what;
            EXPECT_NE(err.find("does not fit"), std::string::npos) << what;
        }
    }
}

TEST_F(MapStateFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    MapMaxX = 10;
    MapMaxY = 3;
    MapLevel = 5;
    ASSERT_TRUE(FILELOAD::SaveMapFile("MP7"));
    const std::string before = gamefs::ReadAll(File("MP7")).value();

    // A folder with the name of the target file makes the write fail.
    std::filesystem::create_directories(File("MP8"));  // a folder in the way
    std::string error;
    EXPECT_FALSE(FILELOAD::SaveMapFile("MP8", &error));
    EXPECT_NE(error.find("MP8.vrm"), std::string::npos);

    EXPECT_FALSE(FILELOAD::SaveMapFile("..\\MP7", &error));  // keys are plain names
    EXPECT_FALSE(FILELOAD::SaveMapFile("", &error));
    // Neither the failed write nor the refused keys may touch MP7; "..\\MP7" would otherwise lead
    // out of the working folder. The listing also shows that no partial file stays behind.
    EXPECT_EQ(gamefs::ReadAll(File("MP7")).value(), before);
    EXPECT_EQ(gamefs::ListFiles(folder_.Path() / "SAVE/MAP/dat-1"), (std::vector<std::string>{"MP7.vrm"}));

    std::filesystem::remove_all(folder_.Path() / "SAVE/MAP/dat-1");  // no working folder
    EXPECT_FALSE(FILELOAD::SaveMapFile("MP7", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(MapStateFile, MakeSaveFolderCreatesSlotFoldersAndIgnoresErrors) {
    FILELOAD::MakeSaveFolder("dat3");
    EXPECT_TRUE(gamefs::IsDirectory(folder_.Path() / "SAVE/MAP/dat3"));
    FILELOAD::MakeSaveFolder("dat3");  // exists already
    EXPECT_TRUE(gamefs::IsDirectory(folder_.Path() / "SAVE/MAP/dat3"));
    // From SAVE/MAP this name would lead two levels up, to the root of the scratch folder, which
    // is where the check below looks. The empty name is ignored as well, so only dat-1 from SetUp
    // and dat3 are listed.
    FILELOAD::MakeSaveFolder("..\\..\\outside");
    FILELOAD::MakeSaveFolder("");
    EXPECT_FALSE(gamefs::Exists(folder_.Path() / "outside"));
    EXPECT_EQ(gamefs::ListDirectories(folder_.Path() / "SAVE/MAP"),
              (std::vector<std::string>{"dat-1", "dat3"}));
}

}  // namespace
