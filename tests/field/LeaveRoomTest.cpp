// Leaving a map: where every room of the world's connections leads, the wind
// garden's rooms, the staff rule of the saved state, and the edges that lead
// out of a map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/ProbeModules.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using namespace modMAP;

constexpr float kCallerX = 111;  // the leader's position before leaving
constexpr float kCallerY = 222;
constexpr int16_t kKeep = -1;

class LeaveRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        probe::Install();
        ConfigFile::SimpleLightTemple = false;
        std::filesystem::remove_all(MapFolder());
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
    }
    void TearDown() override {
        probe::Clear();
        ConfigFile::SimpleLightTemple = false;
        hensu::ResetGameState();
    }
    std::filesystem::path MapFolder() const { return folder_.Path() / "SAVE" / "MAP" / "dat-1"; }
    bool Saved(int16_t map) const {
        return std::filesystem::exists(MapFolder() / (std::string(FindMapRow(map)->key) + ".vrm"));
    }
    // Map n is current with the leader in room (x, y) and one live monster
    // in slot 5 (its trail on) that a store counts; the room keeps its count
    // through an entry.
    static void StandIn(int16_t map, int16_t x, int16_t y) {
        BuildMapByNumber(map);
        probe::Log.clear();
        RoomX = x;
        RoomY = y;
        RoomGrid[x][y].RespawnTimer = 300;
        ActorTable[1].State = 1;
        ActorX[1] = kCallerX;
        ActorY[1] = kCallerY;
        ActorHeight[1] = 0;
        ActorTable[5].State = 1;
        ActorTable[5].MaxHp = 10;
        RoomEntryFrame = 0;
    }
    testsupport::ScratchFolder folder_;
};

// Every row of the world's connections, from its room, with the direction
// or the setting it needs. The destination is checked exactly, so a later
// row that fired after the match (24 (5, 5) leads to 25 (4, 5), whose own
// row leads back) would show.
TEST_F(LeaveRoomTest, EveryConnectionLeadsToItsMapRoomAndPosition) {
    struct Case {
        int16_t from, fx, fy;
        int16_t direction;
        bool simpleLightTemple;
        int16_t to, tx, ty;
        int16_t x, depth;  // kKeep: as the caller left it
        bool storesEnters;
        float height;  // of the leader after leaving
    } cases[] = {
        {1, 1, 1, 0, false, 5, 5, 5, kKeep, kKeep, false, 0},
        {1, 5, 1, 4, false, 2, 1, 5, kKeep, kKeep, false, 0},
        {1, 1, 5, 0, false, 3, 5, 1, kKeep, kKeep, false, 0},
        {1, 5, 5, 0, false, 4, 1, 1, 512, kKeep, false, 0},
        {2, 1, 5, 0, false, 1, 5, 1, kKeep, kKeep, false, 0},
        {2, 5, 3, 0, false, 11, 1, 1, 100, 320, false, 0},
        {3, 5, 1, 0, false, 1, 1, 5, kKeep, kKeep, false, 0},
        {3, 1, 1, 0, false, 6, 8, 1, kKeep, kKeep, false, 0},
        {4, 1, 1, 0, false, 1, 5, 5, 512, kKeep, false, 0},
        {4, 5, 5, 0, false, 8, 1, 1, kKeep, kKeep, false, 0},
        {5, 1, 1, 0, false, 7, 10, 3, 512, 410, false, 0},
        {5, 5, 5, 0, false, 1, 1, 1, 512, 100, false, 0},
        {5, 5, 1, 0, false, 10, 1, 4, kKeep, 260, false, 0},
        {11, 1, 1, 2, false, 2, 5, 3, kKeep, kKeep, false, 0},
        {11, 15, 1, 4, false, 27, 1, 4, kKeep, kKeep, false, 0},
        {10, 1, 4, 0, false, 5, 5, 1, kKeep, 260, false, 0},
        {10, 8, 4, 0, false, 34, 1, 4, kKeep, 260, false, 0},
        {10, 8, 4, 0, true, 37, 1, 4, kKeep, 260, false, 0},
        {6, 8, 1, 0, false, 3, 1, 1, kKeep, kKeep, false, 0},
        {6, 0, 3, 0, false, 24, 6, 3, 890, 240, true, 0},
        {24, 6, 3, 0, false, 6, 0, 3, 230, 240, true, 0},
        {24, 5, 1, 0, false, 25, 5, 1, 230, 240, true, 0},
        {24, 3, 2, 0, false, 25, 2, 2, 830, 240, true, 0},
        {24, 5, 5, 0, false, 25, 4, 5, 830, 240, true, 0},
        {25, 4, 5, 0, false, 24, 5, 5, 230, 240, true, 0},
        {25, 2, 2, 0, false, 24, 3, 2, 230, 240, true, 0},
        {25, 3, 3, 0, false, 26, 4, 3, 230, 240, true, 0},
        {25, 5, 4, 0, false, 26, 6, 4, 230, 240, true, 0},
        {25, 5, 5, 0, false, 26, 5, 5, kKeep, kKeep, true, 0},
        {26, 4, 3, 0, false, 25, 3, 3, 830, 240, true, 0},
        {26, 6, 4, 0, false, 25, 5, 4, 830, 240, true, 0},
        {8, 1, 1, 0, false, 4, 5, 5, 512, 410, false, 0},
        {8, 1, 10, 0, false, 9, 8, 1, 900, 280, false, 0},
        {8, 10, 8, 0, false, 22, 1, 5, 230, 240, false, 0},
        {7, 1, 1, 0, false, 23, 10, 5, 830, 240, false, 0},
        {7, 10, 3, 0, false, 5, 1, 1, 512, 100, false, 0},
        {9, 8, 1, 0, false, 8, 1, 10, 100, 240, false, 0},
        {9, 0, 8, 0, false, 33, 10, 6, 830, 260, false, 0},
        {9, 1, 0, 0, false, 36, 11, 6, 460, 280, false, 0},
        {22, 1, 5, 0, false, 8, 10, 8, 830, 240, false, 0},
        {23, 10, 5, 0, false, 7, 1, 1, 100, 240, false, 0},
        {27, 1, 4, 0, false, 11, 15, 1, 830, 260, true, 0},
        {27, 3, 2, 0, false, 28, 2, 2, 830, 240, true, 0},
        {27, 4, 3, 0, false, 28, 3, 3, 830, 240, true, 0},
        {27, 4, 4, 0, false, 28, 5, 4, 230, 240, true, 0},
        {27, 3, 5, 0, false, 28, 2, 5, 830, 240, true, 0},
        {28, 2, 2, 0, false, 27, 3, 2, 230, 240, true, 0},
        {28, 3, 3, 0, false, 27, 4, 3, 230, 240, true, 0},
        {28, 5, 3, 0, false, 29, 5, 2, 230, 240, true, 0},
        {28, 5, 4, 0, false, 27, 4, 4, 830, 240, true, 0},
        {28, 1, 5, 0, false, 29, 2, 4, 230, 240, true, 0},
        {28, 2, 5, 0, false, 27, 3, 5, 230, 240, true, 0},
        {28, 4, 6, 0, false, 27, 4, 6, kKeep, kKeep, true, 0},
        {29, 2, 4, 0, false, 28, 1, 5, 830, 240, true, 0},
        {29, 5, 2, 0, false, 28, 5, 3, 830, 240, true, 0},
        {29, 3, 2, 0, false, 30, 1, 1, 830, 240, true, 0},
        {29, 3, 1, 0, false, 28, 4, 2, kKeep, kKeep, true, 0},
        {30, 1, 1, 0, false, 29, 3, 2, 230, 240, true, 0},
        {30, 2, 1, 0, false, 31, 1, 1, 830, 240, true, 0},
        {31, 1, 1, 0, false, 30, 2, 1, 230, 240, true, 0},
        {31, 2, 1, 0, false, 32, 1, 1, 830, 240, true, 0},
        {32, 1, 1, 0, false, 31, 2, 1, 230, 240, true, 0},
        {33, 10, 6, 0, false, 9, 0, 8, 100, 240, false, 0},
        {34, 1, 4, 0, false, 10, 8, 4, 880, 280, false, 0},  // before the floor's catch-all
        {34, 3, 2, 0, false, 35, 3, 2, kKeep, kKeep, true, 500},  // the caller's place: a pit of the maze
        {34, 9, 7, 0, false, 35, 9, 7, kKeep, kKeep, true, 0},
        {35, 1, 4, 0, false, 34, 1, 4, kKeep, kKeep, true, -200},
        {35, 6, 5, 0, false, 34, 6, 5, kKeep, kKeep, true, -200},
        {36, 11, 2, 3, false, 36, 10, 6, 750, 280, false, 0},
        {36, 11, 6, 0, false, 36, 1, 3, 650, 280, false, 0},
        {36, 11, 6, 1, false, 36, 1, 1, 300, 280, false, 0},
        {37, 1, 4, 0, false, 10, 8, 4, 880, 280, false, 0},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.from) + " (" + std::to_string(c.fx) + ", " +
                                 std::to_string(c.fy) + ") direction " + std::to_string(c.direction);
        SetUp();
        ConfigFile::SimpleLightTemple = c.simpleLightTemple;
        StandIn(c.from, c.fx, c.fy);
        int16_t d = c.direction;
        LeaveRoom(d);
        EXPECT_TRUE(Saved(c.from)) << what;
        EXPECT_EQ(MapName, FindMapRow(c.to)->name) << what;
        const std::vector<std::string> built =
            c.to == c.from ? std::vector<std::string>{} : std::vector<std::string>{"build " + std::to_string(c.to)};
        EXPECT_EQ(probe::Calls("build"), built) << what;
        EXPECT_EQ(RoomX, c.tx) << what;
        EXPECT_EQ(RoomY, c.ty) << what;
        EXPECT_EQ(ActorX[1], c.x == kKeep ? kCallerX : c.x) << what;
        EXPECT_EQ(ActorY[1], c.depth == kKeep ? kCallerY : c.depth) << what;
        EXPECT_EQ(RoomGrid[c.fx][c.fy].EnemiesLeft, c.storesEnters ? 1 : 0) << what;
        EXPECT_EQ(RoomEntryFrame, c.storesEnters ? 1 : 0) << what;
        EXPECT_EQ(ActorHeight[1], c.height) << what;
    }
}

// A room without a row, the recollection stage among them, and a direction
// that no row of the room asks for, only save the map; a map outside the
// map table does not even save.
TEST_F(LeaveRoomTest, ARoomWithoutARowOnlySaves) {
    const struct {
        int16_t map, x, y, direction;
    } cases[] = {{1, 3, 3, 1}, {7, 0, 0, 0}, {36, 11, 6, 3}, {11, 3, 1, 2}, {11, 13, 1, 4}, {24, 1, 1, 0}};
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.map) + " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
        SetUp();
        StandIn(c.map, c.x, c.y);
        int16_t d = c.direction;
        LeaveRoom(d);
        EXPECT_TRUE(Saved(c.map)) << what;
        EXPECT_EQ(MapName, FindMapRow(c.map)->name) << what;
        EXPECT_TRUE(probe::Log.empty()) << what;
        EXPECT_EQ(RoomX, c.x) << what;
        EXPECT_EQ(RoomY, c.y) << what;
        EXPECT_EQ(ActorX[1], kCallerX) << what;
        EXPECT_EQ(ActorY[1], kCallerY) << what;
        EXPECT_EQ(RoomGrid[c.x][c.y].EnemiesLeft, 0) << what;
        EXPECT_EQ(RoomEntryFrame, 0) << what;
    }

    SetUp();
    StandIn(1, 5, 1);  // a room with a row, in a map of another name
    MapName = "安らぎの森 ";
    int16_t d = 0;
    LeaveRoom(d);
    EXPECT_TRUE(std::filesystem::is_empty(MapFolder()));
    EXPECT_EQ(MapName, "安らぎの森 ");
    EXPECT_EQ(RoomX, 5);
    EXPECT_EQ(RoomY, 1);
    EXPECT_TRUE(probe::Log.empty());
}

// The wind garden's rooms 5 to 11: by the leader's height (positive below
// the floor) or the edge, one room left at x 900 or right at x 120 (room
// 11 at depth 250 too); neither: the same room. Always stored and entered,
// never built.
TEST_F(LeaveRoomTest, TheWindGardenLeadsRoomToRoom) {
    struct Case {
        const char* what;
        int16_t room;
        float height;
        int16_t direction;
        int16_t toRoom;
        float x, depth;
    } cases[] = {
        {"falling in room 7", 7, 60, 0, 6, 900, kCallerY},
        {"the left edge of room 7", 7, 0, 2, 6, 900, kCallerY},
        {"below the floor beats the right edge", 7, 51, 4, 6, 900, kCallerY},
        {"above the floor in room 8", 8, -60, 0, 9, 120, kCallerY},
        {"the right edge of room 10 into room 11", 10, 0, 4, 11, 120, 250},
        {"the right edge of room 11", 11, 0, 4, 12, 120, kCallerY},
        {"falling in room 5", 5, 60, 0, 4, 900, kCallerY},
        {"50 is not enough", 9, 50, 0, 9, kCallerX, kCallerY},
        {"-50 is not enough either", 9, -50, 1, 9, kCallerX, kCallerY},
    };
    for (const Case& c : cases) {
        SetUp();
        StandIn(11, c.room, 1);
        ActorHeight[1] = c.height;
        int16_t d = c.direction;
        LeaveRoom(d);
        EXPECT_TRUE(Saved(11)) << c.what;
        EXPECT_EQ(MapName, "風神殿外庭") << c.what;
        EXPECT_TRUE(probe::Calls("build").empty()) << c.what;
        EXPECT_EQ(RoomX, c.toRoom) << c.what;
        EXPECT_EQ(RoomY, 1) << c.what;
        EXPECT_EQ(ActorX[1], c.x) << c.what;
        EXPECT_EQ(ActorY[1], c.depth) << c.what;
        EXPECT_EQ(RoomGrid[c.room][1].EnemiesLeft, 1) << c.what;
        EXPECT_EQ(RoomEntryFrame, 1) << c.what;
    }
}

// Through an edge, the wind garden's rule comes after the edge has stored
// the room's monsters already: they are counted once, and so saved once.
TEST_F(LeaveRoomTest, AnEdgeIntoTheWindGardensNextRoomStoresTheMonstersOnce) {
    StandIn(11, 7, 1);
    ActorTable[6].State = 1;
    ActorTable[6].MaxHp = 10;
    RoomGrid[7][1].EnemiesLeft = 3;
    RoomGrid[7][1].ExitLeft = 2;
    int16_t left = 1;
    ExitRoomToward(left);
    EXPECT_EQ(RoomX, 6);
    EXPECT_EQ(ActorX[1], 900);
    EXPECT_EQ(RoomGrid[7][1].EnemiesLeft, 5);
}

// Each edge hands its own direction to the map's rows: the demon temple's
// room (11, 6) leads elsewhere by the upper edge than by falling, and its
// other edges lead nowhere.
TEST_F(LeaveRoomTest, AnEdgeWithExitTwoLeavesTheMapByItsDirection) {
    struct Case {
        int16_t edge;  // ExitRoomToward's: 1 left, 2 right, 3 up, 4 down
        int16_t toX, toY;
        float x, depth;
    } cases[] = {
        {3, 1, 1, 300, 440},  // LeaveRoom 1; the upper edge then sets the depth itself
        {1, 11, 6, 930, kCallerY},
        {2, 11, 6, 80, kCallerY},
        {4, 11, 6, kCallerX, 120},
    };
    for (const Case& c : cases) {
        SetUp();
        StandIn(36, 11, 6);
        RoomRecord& room = RoomGrid[11][6];
        room.ExitLeft = room.ExitRight = room.ExitUp = room.ExitDown = 2;
        int16_t edge = c.edge;
        ExitRoomToward(edge);
        EXPECT_EQ(RoomX, c.toX) << "edge " << c.edge;
        EXPECT_EQ(RoomY, c.toY) << "edge " << c.edge;
        EXPECT_EQ(ActorX[1], c.x) << "edge " << c.edge;
        EXPECT_EQ(ActorY[1], c.depth) << "edge " << c.edge;
        EXPECT_EQ(RoomEntryFrame, 1) << "the room that is current is entered";
        EXPECT_TRUE(Saved(36)) << "edge " << c.edge;
    }

    // An exit of 1 never leaves the map.
    SetUp();
    StandIn(1, 5, 1);
    RoomGrid[5][1].ExitRight = 1;
    int16_t right = 2;
    ExitRoomToward(right);
    EXPECT_EQ(RoomX, 6);
    EXPECT_EQ(MapName, "安らぎの森");
    EXPECT_FALSE(Saved(1));
}

// A row that enters the room itself, reached through an edge, is followed
// by the edge's own entry: the room is entered twice, its hooks run twice.
TEST_F(LeaveRoomTest, AnEdgeIntoARowThatEntersEntersTwice) {
    StandIn(24, 6, 3);
    RoomGrid[6][3].ExitRight = 2;
    int16_t right = 2;
    ExitRoomToward(right);
    EXPECT_EQ(MapName, "地神殿外庭");
    EXPECT_EQ(RoomX, 0);
    EXPECT_EQ(RoomY, 3);
    EXPECT_EQ(ActorX[1], 230);
    EXPECT_EQ(probe::Calls("hook"), (std::vector<std::string>{"hook 24", "hook 24"}));
    EXPECT_EQ(RoomGrid[6][3].EnemiesLeft, 1) << "stored once all the same";
}

// The six gardens before the temples are saved for a new enemy level while
// their temple's staff is neither placed nor owned.
TEST_F(LeaveRoomTest, TheStaffRuleOfTheGardens) {
    struct Staff {
        int16_t map, flag, staff;
    } staffs[] = {{6, 96, 4}, {7, 94, 2}, {8, 93, 1}, {9, 98, 6}, {10, 97, 5}, {11, 95, 3}};
    for (const Staff& s : staffs) {
        const struct {
            const char* what;
            int16_t flag, owned, level;
        } states[] = {{"missing", 0, 0, -1}, {"placed", 1, 0, 30}, {"owned", 0, 1, 30}};
        for (const auto& st : states) {
            SetUp();
            StandIn(s.map, 3, 3);
            MapLevel = 30;
            hensu::StoryFlags[s.flag] = st.flag;
            DATAWEPITEM::WeaponTable[17][s.staff].Owned = st.owned;
            ASSERT_TRUE(SaveMapState());
            EXPECT_EQ(MapLevel, st.level) << "map " << s.map << ", staff " << st.what;
        }
    }
    // Other maps keep their level even without any staff.
    SetUp();
    StandIn(5, 3, 3);
    MapLevel = 30;
    ASSERT_TRUE(SaveMapState());
    EXPECT_EQ(MapLevel, 30);
}

}  // namespace
