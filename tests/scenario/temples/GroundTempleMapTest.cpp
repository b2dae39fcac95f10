// The ground temple built as tables: its monster table over the
// difficulties, flag 73 and the lancers' level bound; each floor's exits, its
// passages, the rooms reachable from its arrival points with the doors open,
// its stairs and pits through the leave table and back; the region lists
// with every choice drawn; the room builder over its exit values; keys by
// their flags and the first build's items once.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "scenario/common/TempleMonsterFixture.h"
#include "scenario/temples/dataMAP_TI.h"
#include "scenario/outer/OuterMapFixture.h"
#include "support/Headless.h"

namespace {

using modMAP::MonsterTypes;
using modMAP::RoomGrid;
using modMAP::RoomRecord;

// Map 24's build fixture; the other floors are built by number.
class GroundTempleMap : public outertest::OuterMapTest {
protected:
    // Build() makes this floor. The tests that cover other floors call BuildMapByNumber
    // themselves, so this number decides only what Build() produces.
    GroundTempleMap() : OuterMapTest(24) {}
};

// ---- the monster table ----

using outertest::Leftover;

// One expected row of the monster table, handed whole to templetest::ExpectTypeRow. The hit points
// and think ranges here are those of difficulty 1: type 18 has 550 and 50, which the difficulty
// test below gives for that setting.
struct TypeCase {
    int t;
    const char *name, *key, *key2, *weapon;
    int16_t drawStyle, spawnX, spawnY, think;
    float knockback;
    int16_t levelOffset, statBonus, exp;
    int32_t money, bonus;
    int16_t element, blink, evade, counter;
    // The growth array that follows uses the same order, so index 4 is hit points in both.
    std::array<int32_t, 5> base;  // Strength, Magic, Dexterity, Defence, BaseHp
    std::array<int16_t, 5> growth;
    float rate1, rate4;
    int16_t resist3;
    // Entry numbers are written out because the list may skip some: type 0 fills 1, 2, 3 and 5. A
    // row such as {2, 0, 0, 0} expects entry 2 to be present but empty.
    std::vector<std::array<int16_t, 4>> drops;  // entry, class, number, chance
};

// clang-format off
const TypeCase kTypes[] = {
    {0, "スコーピオン", "zscc", "zscc", "W000", 0, 1001, 0, 100, 0.9f, -3, 25, 5, 5, 1, 0, 0, 0, 0,
     {20, 5, 15, 15, 200}, {25, 15, 25, 25, 50}, 0.5f, 0.2f, 0, {{1, 15, 2, 50}, {2, 15, 1, 50}, {3, 8, 5, 30}, {5, 13, 7, 30}}},
    {1, "アイアンジェリー", "zjfh", "zjfi", "W000", 0, 1001, 0, 100, 1, -3, 25, 3, 25, 4, 0, 2, 0, 0,
     {15, 18, 15, 21, 80}, {25, 25, 25, 25, 50}, 1, 1, 0, {{1, 16, 1, 100}, {4, 2, 2, 40}}},
    {4, "スカルファイター", "zskl", "zskl", "WK13", 1, 1000, 0, 100, 1, -1, 25, 5, 70, 6, 4, 1, 10, 0,
     {18, 12, 10, 18, 220}, {40, 20, 25, 33, 50}, 1, 0.5f, 0, {{1, 5, 13, 35}, {4, 4, 2, 30}}},
    {6, "スカルランサー", "zsll", "zsll", "WS10", 1, 1000, 0, 100, 1, -1, 25, 5, 70, 6, 4, 1, 10, 0,
     {20, 10, 10, 15, 220}, {40, 20, 25, 33, 50}, 1, 0.5f, 0, {{1, 1, 1, 50}, {2, 0, 0, 0}, {3, 1, 10, 40}, {4, 13, 4, 12}}},
    {8, "スカルソルジャー", "zssl", "zssl", "WA13", 1, 1000, 0, 100, 0.85f, -1, 30, 6, 60, 6, 4, 1, 50, 0,
     {20, 10, 10, 18, 220}, {40, 20, 25, 33, 50}, 1, 0.5f, 0, {{2, 3, 13, 40}}},
    {10, "アーマーリッチ", "zlic", "zlih", "WB000", 0, 1000, 0, 100, 1.1f, -3, 25, 7, 100, 7, 4, 2, 0, 0,
     {15, 28, 10, 15, 200}, {25, 50, 25, 20, 50}, 1, 1, 0, {{4, 15, 5, 50}}},
    {15, "ミルメコレオ", "zmil", "zmil", "Wb00", 0, 1000, 0, 100, 0.5f, 0, 25, 10, 100, 10, 4, 1, 0, 0,
     {22, 20, 20, 20, 250}, {50, 25, 25, 30, 50}, 0.6f, 0.8f, 0, {{1, 8, 3, 20}}},
    {17, "ミルメコレオボスお供", "zmil", "zmil", "Wb00", 0, 1000, 0, 100, 0.5f, 0, 25, 10, 100, 10, 4, 1, 0, 0,
     {22, 20, 20, 22, 450}, {50, 25, 25, 30, 50}, 0.6f, 0.8f, 0, {{2, 15, 4, 50}}},
    {18, "ヒポグリフ", "zhip", "zhip", "Wb00", 0, 640, 280, 50, 0.5f, 5, 25, 20, 100, 20, 0, 1, 0, 0,
     {24, 24, 20, 25, 550}, {50, 25, 25, 30, 50}, 1, 0.6f, 20, {{1, 15, 6, 900}}},
    {19, "デュラハン", "zdyu", "zdyu", "WK02", 1, 680, 280, 100, 0.7f, 1, 25, 5, 50, 5, 0, 1, 33, 10,
     {25, 25, 10, 25, 260}, {40, 15, 25, 40, 50}, 1, 1, 0, {{1, 15, 4, 900}}},
    {23, "シャドウリッチ", "zlic", "zlii", "WB000", 0, 1000, 0, 100, 1.1f, -3, 33, 8, 70, 8, 5, 2, 0, 0,
     {15, 28, 10, 28, 450}, {25, 50, 25, 20, 50}, 0.5f, 0.5f, 80, {{1, 14, 4, 500}, {5, 6, 13, 23}}},
    {24, "ヒポグリフ", "zhip", "zhip", "Wb00", 0, 640, 280, 40, 0.5f, 5, 30, 20, 100, 20, 0, 1, 0, 0,
     {34, 32, 20, 30, 850}, {50, 25, 25, 30, 50}, 1, 0.6f, 20, {{1, 15, 1, 50}, {2, 0, 0, 0}, {5, 4, 9, 22}}},
};
// clang-format on

TEST_F(GroundTempleMap, MonsterTypesAreTheirRowsWithoutPets) {
    // Filling the table before the build makes untouched fields recognisable: a type the temple
    // does not write still has the name "old" and 700 base hit points, which the checks at the end
    // look for.
    MonsterTypes.fill(Leftover());
    // Types 23 and 24 are written only with this flag set, and kTypes holds a row for both, so it
    // must be set before the build.
    hensu::StoryFlags[73] = 1;
    // Any level up to 30 would serve. Past it the lancers get a counter of 18, and the row of type
    // 6 expects 0.
    LeaderLevel(12);
    Build();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.t);
        templetest::ExpectTypeRow(c);
        EXPECT_EQ(MonsterTypes[static_cast<size_t>(c.t)].Floating, 0);
        templetest::ExpectDropEntries(c.t, c.drops);  // class 0: an empty entry, never dropped
    }
    EXPECT_EQ(MonsterTypes[3].WeaponKey, "WK01") << "types 1 to 4 are the temple's own, not pets";
    // These three have only part of their fields written. The 700 hit points are the fill value
    // still showing through, which is why they are checked here and not as rows of kTypes.
    for (int t : {20, 21, 22}) {
        SCOPED_TRACE(t);
        const modMAP::MonsterType& m = MonsterTypes[static_cast<size_t>(t)];
        EXPECT_EQ(m.Key, "non");
        EXPECT_EQ(m.ThinkRange, 1000);
        EXPECT_EQ(m.LevelOffset, 1);
        EXPECT_EQ(m.SpawnX, 0);
        EXPECT_EQ(m.BaseHp, 700) << "an event actor's stats are not written";
    }
    EXPECT_EQ(MonsterTypes[20].Name, "扉");
    EXPECT_EQ(MonsterTypes[21].Sizes[4], 30);
    EXPECT_EQ(MonsterTypes[22].Sizes[5], 70);
    // A gap inside the table: the names stay as they were, although the scaling in the next test
    // does reach these numbers.
    for (int t : {11, 12, 13, 14}) EXPECT_EQ(MonsterTypes[t].Name, "old") << t;
    EXPECT_EQ(MonsterTypes[25].Name, "old");
}

// Difficulty 0 to 4 with and without flag 73: the guardian, the scorpion
// (never scaled), a leftover type in 11 to 14 (scaled) and the late types,
// scaled only while they are written.
TEST_F(GroundTempleMap, DifficultyScalesTypesOneToTheLastWritten) {
    // Expected values for one setting. The guardian is type 18, which is written with or without
    // flag 73. Type 24 is the one whose scaling depends on the flag.
    struct Case {
        int16_t difficulty;
        int16_t flag73;
        int32_t guardianHp;
        int16_t guardianThink;
        int32_t leftoverHp;  // type 12 from 700
        int32_t type24Hp;    // 700 left alone without flag 73
    };
    // Hit points are scaled by 0.8, 1, 1.2, 1.3 and 1.5 for difficulties 0 to 4. The guardian's
    // 550 becomes 440 at 0 and 825 at 4, and type 24's 850 becomes 1105 at 3. A difficulty outside
    // that range, here 7, gives the same values as 1.
    const Case cases[] = {
        {0, 0, 440, 70, 560, 700},   {1, 0, 550, 50, 700, 700},   {2, 0, 660, 50, 840, 700},
        {3, 0, 715, 40, 910, 700},   {4, 0, 825, 40, 1050, 700},  {0, 1, 440, 70, 560, 680},
        {3, 1, 715, 40, 910, 1105},  {4, 1, 825, 40, 1050, 1275}, {7, 1, 550, 50, 700, 850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " flag " << c.flag73);
        // The refill is needed in each pass because type 12 is scaled in place and not rewritten.
        // Without it the 560 left by the first case would be the start of the second, which
        // expects 700.
        MonsterTypes.fill(Leftover());
        ConfigFile::Difficulty = c.difficulty;
        hensu::StoryFlags[73] = c.flag73;
        dataMAP_TI::SetMapMonsters();
        EXPECT_EQ(MonsterTypes[18].BaseHp, c.guardianHp);
        EXPECT_EQ(MonsterTypes[18].ThinkRange, c.guardianThink);
        // Type 0 lies below the scaled range, so its values are the same in each case of the list.
        EXPECT_EQ(MonsterTypes[0].BaseHp, 200) << "the scorpion";
        EXPECT_EQ(MonsterTypes[0].ThinkRange, 100);
        EXPECT_EQ(MonsterTypes[12].BaseHp, c.leftoverHp);
        // Without flag 73 the scaled range ends before this type, and the fill value of 700 stays
        // even at difficulty 4. With the flag the type is written first and then scaled.
        EXPECT_EQ(MonsterTypes[24].BaseHp, c.type24Hp);
        EXPECT_EQ(MonsterTypes[23].Name, c.flag73 ? "シャドウリッチ" : "old");
        EXPECT_EQ(MonsterTypes[25].BaseHp, 700) << "beyond the table";
    }
}

TEST_F(GroundTempleMap, TheLancersCounterPastLevelThirty) {
    // Level 30 and 31 are the two sides of the bound: 30 still gives no counter, 31 gives the full
    // 18, and 99 shows that it does not grow further.
    const std::pair<int16_t, int16_t> cases[] = {{1, 0}, {30, 0}, {31, 18}, {99, 18}};
    for (auto [level, counter] : cases) {
        MonsterTypes.fill(Leftover());
        // The level has to be set before the table is written, because the counter is decided at
        // that moment and stored in the type.
        LeaderLevel(level);
        dataMAP_TI::SetMapMonsters();
        EXPECT_EQ(MonsterTypes[5].Counter, counter) << level;
        EXPECT_EQ(MonsterTypes[6].Counter, counter) << level;
        EXPECT_EQ(MonsterTypes[3].Counter, 0) << "the fighters never counter";
    }
}

// ---- the floors ----

struct Floor {
    int16_t map;
    const char* name;
    // exits "UDLR" by row y 1 to 5, x 1 to 6, with every door locked and the
    // switch not pressed
    std::array<std::array<const char*, 6>, 5> exits;
    // The landing rooms of the stairs and pits tested further down, plus (6,3) on map 24, where
    // the party enters from the garden. They are the starting points of the reachability search,
    // so a new way into a floor belongs here too.
    std::vector<std::pair<int, int>> arrivals;  // where the leave table brings the party in
};

// clang-format off
const Floor kFloors[] = {
    {24, "地神殿",
     {{{"0101", "0011", "0010", "0401", "4011", "0110"},
       {"4001", "0110", "0051", "1010", "0101", "1010"},
       {"0101", "1110", "0101", "0011", "1111", "0014"},
       {"1100", "1000", "1401", "0110", "1001", "0110"},
       {"1001", "0011", "1010", "1000", "0051", "1010"}}},
     {{6, 3}, {3, 2}, {5, 5}}},
    {25, "地神殿2",
     {{{"0101", "0011", "0110", "0101", "0011", "0110"},
       {"1101", "0014", "1000", "1001", "0111", "1010"},
       {"1101", "0011", "0015", "0101", "1011", "0110"},
       {"1100", "0100", "0101", "1011", "0015", "1100"},
       {"1001", "1010", "1001", "0014", "4001", "1010"}}},
     {{2, 2}, {4, 5}, {5, 1}, {3, 3}, {5, 4}}},
    {26, "地神殿3",
     {{{"0101", "0011", "0110", "0001", "0011", "0110"},
       {"1001", "0010", "1101", "0011", "0110", "1100"},
       {"0101", "0011", "1010", "0041", "1011", "1010"},
       {"1400", "0101", "0010", "0101", "0110", "0140"},
       {"1001", "4010", "0001", "1010", "1001", "1010"}}},
     {{4, 3}, {6, 4}, {5, 5}}},
};
// clang-format on

struct DoorCase {
    // The room named is the one whose own exit holds the door, and up tells whether that is its
    // upper or lower exit. The neighbour on the far side is not listed. For map 24, (4,1) has the
    // door in its lower exit, while (4,2) below it simply has an open upper exit.
    int16_t map, x, y, flag;
    bool up;
};
const DoorCase kDoors[] = {
    {24, 4, 1, 105, false}, {24, 1, 2, 106, true}, {24, 3, 4, 107, false},
    {26, 1, 4, 108, false}, {26, 2, 5, 109, true},
};
// Returns the door held by this room, or null if it holds none. The table has at most one door for
// a room, so the first match is the only one.
const DoorCase* DoorAt(int16_t map, int x, int y) {
    for (const DoorCase& d : kDoors)
        if (d.map == map && d.x == x && d.y == y) return &d;
    return nullptr;
}

// Joins the four exits in the order of the strings in kFloors. 0 is closed and 1 open. 4 is a
// closed doorway when it stands up or down and rising stairs when left or right, and 5 is sinking
// stairs. "0401" is therefore a room with a closed doorway below and an open way to the right.
std::string Exits(const RoomRecord& r) {
    return std::to_string(r.ExitUp) + std::to_string(r.ExitDown) + std::to_string(r.ExitLeft) +
           std::to_string(r.ExitRight);
}

// One direction of travel: the step to the neighbour, the exit used to leave, and the neighbour's
// opposite exit. Member pointers let the passage test treat the four directions with the same
// code.
struct Way {
    int dx, dy;
    int16_t RoomRecord::*exit;
    int16_t RoomRecord::*back;
};
// y grows downward, so the upper exit leads to y - 1. Each back must be the opposite side of its
// exit, or the passage test would compare unrelated sides.
const Way kWays[] = {
    {0, -1, &RoomRecord::ExitUp, &RoomRecord::ExitDown},
    {0, 1, &RoomRecord::ExitDown, &RoomRecord::ExitUp},
    {-1, 0, &RoomRecord::ExitLeft, &RoomRecord::ExitRight},
    {1, 0, &RoomRecord::ExitRight, &RoomRecord::ExitLeft},
};
// Rooms are numbered from 1, so row 0 and column 0 count as outside the 6 by 5 floor even though
// the grid has entries there.
bool Inside(int x, int y) { return x >= 1 && x <= 6 && y >= 1 && y <= 5; }

TEST_F(GroundTempleMap, ExitsAreTheFloorsWithDoorsLockedAndOpen) {
    for (const Floor& f : kFloors) {
        SCOPED_TRACE(f.name);
        for (bool open : {false, true}) {
            // The flags are set before the build because the exits are fixed while the floor is
            // built. Changing a flag afterwards would not alter the rooms already made.
            for (const DoorCase& d : kDoors) hensu::StoryFlags[static_cast<size_t>(d.flag)] = open ? 1 : 0;
            hensu::StoryFlags[111] = open ? 1 : 0;
            modMAP::BuildMapByNumber(f.map);
            EXPECT_EQ(modMAP::MapName, f.name);
            EXPECT_EQ(modMAP::MapMaxX, 6);
            EXPECT_EQ(modMAP::MapMaxY, 5);
            for (int y = 1; y <= 5; ++y)
                for (int x = 1; x <= 6; ++x) {
                    SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ") open " << open);
                    // A copy of the locked form, so that single digits can be replaced below. The
                    // table counts from 0 and the rooms from 1, hence the two subtractions.
                    std::string want = f.exits[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
                    if (open) {
                        // Opening a door changes only the digit of its own side: (4,1) on map 24
                        // goes from "0401" to "0101".
                        if (const DoorCase* d = DoorAt(f.map, x, y)) want[d->up ? 0 : 1] = '1';
                        // This room is not in kDoors. Its upper exit goes the other way, from 4 to
                        // 0, so "4011" becomes "0011" once flag 111 is set.
                        if (f.map == 24 && x == 5 && y == 1) want[0] = '0';  // the switch's passage
                    }
                    EXPECT_EQ(Exits(Room(x, y)), want);
                }
        }
    }
}

// Every open way is matched by the room beyond, but toward a locked door,
// which blocks only the way out of its own room; stairs and pits lead out
// of the floor, never into a neighbour.
TEST_F(GroundTempleMap, EveryPassageIsMatchedAndEveryRoomReachableFromAnArrival) {
    for (const Floor& f : kFloors) {
        for (bool open : {false, true}) {
            SCOPED_TRACE(testing::Message() << f.name << " open " << open);
            for (const DoorCase& d : kDoors) hensu::StoryFlags[static_cast<size_t>(d.flag)] = open ? 1 : 0;
            hensu::StoryFlags[111] = open ? 1 : 0;
            modMAP::BuildMapByNumber(f.map);
            for (int x = 1; x <= 6; ++x)
                for (int y = 1; y <= 5; ++y)
                    for (const Way& w : kWays) {
                        SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ") " << w.dx << w.dy);
                        const int16_t e = Room(x, y).*w.exit;
                        const int nx = x + w.dx, ny = y + w.dy;
                        // -1 marks a neighbour beyond the map's edge. It is no exit value, so it
                        // cannot be mistaken for a closed side.
                        const int16_t back = Inside(nx, ny) ? Room(nx, ny).*w.back : int16_t{-1};
                        const DoorCase* beyond = Inside(nx, ny) ? DoorAt(f.map, nx, ny) : nullptr;
                        const bool vertical = w.dx == 0;
                        if (e == 1) {
                            // An assertion and not an expectation, because the search further down
                            // follows open exits without checking bounds and relies on each of
                            // them staying on the floor.
                            ASSERT_TRUE(Inside(nx, ny));
                            // The one allowed mismatch for an open way: (1,1) on map 24 is open
                            // downward, while (1,2) below answers with 4 until flag 106 is set.
                            // Once the doors are open, both sides must be 1.
                            const bool lockedDoorBeyond = !open && beyond && vertical && back == 4;
                            EXPECT_TRUE(back == 1 || lockedDoorBeyond) << back;
                        } else if (e == 4 && vertical && DoorAt(f.map, x, y)) {
                            // A room that holds a door may show 4 there only while the door is
                            // locked. With its flag set the exit must have become 1 and would have
                            // taken the branch above.
                            EXPECT_FALSE(open);
                            EXPECT_EQ(back, 1) << "the far side of a door is open toward it";
                        } else {
                            // a wall, the map's edge, the side of a stair room, or the
                            // pit room's closed back
                            const bool stairs = !vertical && (back == 4 || back == 5);
                            // Seen from the room above the pit: on map 25, (5,4) is closed
                            // downward and (5,5) below has 4 in its upper exit. No door is listed
                            // there, which tells it apart from a locked one.
                            const bool pit = vertical && back == 4 && !beyond;
                            EXPECT_TRUE(back == 0 || back == -1 || stairs || pit) << back;
                        }
                    }
            // The search below is made only with the doors open. The locked state ends here, after
            // its passages have been compared.
            if (!open) continue;
            // Breadth-first search from the arrival rooms together. A room enters the queue only
            // when its insertion into seen succeeds, so each is visited once and the loop ends
            // even where passages form rings.
            std::set<std::pair<int, int>> seen;
            std::queue<std::pair<int, int>> todo;
            for (const auto& a : f.arrivals)
                if (seen.insert(a).second) todo.push(a);
            while (!todo.empty()) {
                auto [x, y] = todo.front();
                todo.pop();
                for (const Way& w : kWays)
                    if (Room(x, y).*w.exit == 1 && seen.insert({x + w.dx, y + w.dy}).second)
                        todo.push({x + w.dx, y + w.dy});
            }
            // 6 columns by 5 rows. A smaller number means that some room cannot be walked to from
            // any arrival.
            EXPECT_EQ(seen.size(), 30u);
        }
    }
}

// The garden as a one-room module: its way into the temple.
void GardenMonsters() {}
void GardenBuild() {
    modMAP::MapName = "地神殿外庭";
    modMAP::MapMaxX = 8;
    modMAP::MapMaxY = 5;
    // Room (0,3) is the target the first stairs case expects on map 6. Its x is 0, which is a
    // valid grid column here although the temple's floors start at 1.
    RoomGrid[0][3].ExitRight = 1;
}

// The height under (x, depth) in the current room.
int16_t GroundAt(float x, float depth) {
    // A grid cell covers 10 units each way, so x 890 falls in column 89. The fill value marks
    // cells that no box of the room covers.
    for (auto& column : modMAP::HeightGrid) column.fill(-777);
    modMAP::ApplyHeightBoxes(modMAP::CurrentRoom());
    return modMAP::HeightGrid[static_cast<size_t>(x / 10)][static_cast<size_t>(depth / 10)];
}
// Whether some ground of the current room leaves it: above its exit ground
// or below its pit.
bool SomeGroundLeaves() {
    // The fill must be 0 here and not the -777 used elsewhere: an uncovered cell would otherwise
    // lie below any pit depth of this temple and count as a way out.
    for (auto& column : modMAP::HeightGrid) column.fill(0);
    const RoomRecord& r = modMAP::CurrentRoom();
    modMAP::ApplyHeightBoxes(r);
    for (int c = 0; c <= 104; ++c)
        for (int row = 12; row <= 43; ++row) {
            const int16_t h = modMAP::HeightGrid[c][row];
            // Zero in either field means the room has no such exit. Both comparisons are strict,
            // so standing exactly at the bound does not leave: with an exit ground of 60 the step
            // at 60 keeps the party in the room and the one at 75 lets it out. The upper limit
            // leaves out walls, which are also higher than the exit ground.
            if ((r.ExitGround != 0 && h > r.ExitGround && h < modMAP::kWallAbove) || (r.PitDepth != 0 && h < r.PitDepth))
                return true;
        }
    return false;
}

// Every stair leads through the leave table to a stair whose own way leads
// back; the pits lead one way down. No arrival stands where it leaves again.
TEST_F(GroundTempleMap, StairsLeadToStairsThatLeadBackAndPitsLeadDown) {
    // Needed before the first case, whose stairs lead to map 6 and would otherwise build that
    // map's regular module.
    modMAP::ReplaceMapModule(6, {GardenMonsters, GardenBuild, nullptr, nullptr});
    // A starting room, the room expected after leaving it, and whether leaving that room again
    // leads back. The cases with returns false are the pits, which keep the party's room
    // coordinates and change only the floor.
    struct Case {
        int16_t map, x, y;
        int16_t toMap, toX, toY;
        bool returns;
    };
    const Case cases[] = {
        {24, 6, 3, 6, 0, 3, true},   {24, 3, 2, 25, 2, 2, true},  {24, 5, 5, 25, 4, 5, true},
        {24, 5, 1, 25, 5, 1, false}, {25, 2, 2, 24, 3, 2, true},  {25, 4, 5, 24, 5, 5, true},
        {25, 3, 3, 26, 4, 3, true},  {25, 5, 4, 26, 6, 4, true},  {25, 5, 5, 26, 5, 5, false},
        {26, 4, 3, 25, 3, 3, true},  {26, 6, 4, 25, 5, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " (" << c.x << "," << c.y << ")");
        modMAP::BuildMapByNumber(c.map);
        // The party is put into the room by hand after the build. CurrentRoom and LeaveRoom both
        // go by these two numbers.
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        // Read before LeaveRoom is called, since that builds another map into the same grid.
        const RoomRecord& from = modMAP::CurrentRoom();
        EXPECT_TRUE(from.ExitGround != 0 || from.PitDepth != 0);
        EXPECT_TRUE(SomeGroundLeaves()) << "the stairs or the pit reach beyond the room's bound";
        // Column 50 and row 30 of the height grid, level floor in the middle of a room and away
        // from the stairs at its sides.
        ActorSlots::ActorX[1] = 500;
        ActorSlots::ActorY[1] = 300;
        int16_t direction = 0;
        modMAP::LeaveRoom(direction);
        // The remaining checks read rooms of the target map and would mean nothing on another one,
        // so a wrong map ends the test.
        ASSERT_EQ(modMAP::GetMapNumber(), c.toMap);
        EXPECT_EQ(modMAP::RoomX, c.toX);
        EXPECT_EQ(modMAP::RoomY, c.toY);
        // The garden has no stairs to examine, so this case goes straight back and lets the checks
        // below look at the temple's own entrance. x 890 is column 89, between the steps of 43 and
        // 60 in the rising stairs, so the party does not pass the exit ground of 60 at once.
        if (c.toMap == 6) {
            modMAP::LeaveRoom(direction);
            EXPECT_EQ(modMAP::MapName, "地神殿");
            EXPECT_EQ(modMAP::RoomX, 6);
            EXPECT_EQ(modMAP::RoomY, 3);
            EXPECT_EQ(ActorSlots::ActorX[1], 890.0f);
        }
        const RoomRecord& to = modMAP::CurrentRoom();
        // Taken at the position LeaveRoom gave the leader, so a wrong arrival point in the leave
        // table shows up here and not only a wrong room.
        const int16_t ground = GroundAt(ActorSlots::ActorX[1], ActorSlots::ActorY[1]);
        if (to.ExitGround != 0) {
            EXPECT_LE(ground, to.ExitGround) << "arrives on the stairs, not beyond";
        }
        if (to.PitDepth != 0) {
            EXPECT_GE(ground, to.PitDepth);
        }
        EXPECT_LT(ground, modMAP::kWallAbove) << "not inside a wall";
        // The way back has already been made above for the garden.
        if (c.toMap == 6) continue;
        if (!c.returns) {
            EXPECT_EQ(to.ExitGround, 0) << "a pit's landing has no way up";
            EXPECT_EQ(to.PitDepth, 0);
            continue;
        }
        // Leaves from the arrival room without moving the party, so the way back depends only on
        // the room the stairs led to.
        modMAP::LeaveRoom(direction);
        EXPECT_EQ(modMAP::GetMapNumber(), c.map) << "the way back";
        EXPECT_EQ(modMAP::RoomX, c.x);
        EXPECT_EQ(modMAP::RoomY, c.y);
    }
}

// Each region's list in every room of the default loop that keeps it; the
// lancer's rooms have type 5 in entry 8.
TEST_F(GroundTempleMap, RegionListsWithEveryChoiceDrawn) {
    // What one part of a floor should contain: for each of the nine entries, the set of types that
    // may be drawn and the percentage. A set with two members means that the choice is made by
    // chance while the floor is built.
    struct Region {
        int16_t map;
        bool a;
        std::array<std::set<int16_t>, 9> types;
        std::array<int16_t, 9> percents;
    };
    // clang-format off
    const Region regions[] = {
        {24, true, {{{1, 2}, {3}, {4}, {5}, {6}, {3}, {5}, {9}, {15, 16}}}, {35, 12, 4, 12, 4, 13, 4, 14, 2}},
        {24, false, {{{1, 2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {15, 16}}}, {35, 14, 2, 14, 2, 15, 2, 14, 2}},
        {25, true, {{{1, 2}, {3}, {4}, {5}, {6}, {7}, {8}, {9, 10}, {15, 16}}}, {30, 11, 7, 11, 7, 12, 6, 14, 2}},
        {25, false, {{{0, 1}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {15, 16}}}, {30, 13, 4, 13, 5, 14, 5, 14, 2}},
        {26, true, {{{1, 2}, {3}, {4}, {5}, {6}, {7}, {8}, {9, 10}, {15, 16}}}, {10, 15, 9, 15, 9, 15, 8, 15, 5}},
        {26, false, {{{1, 2}, {3}, {4}, {5}, {6}, {7}, {8}, {9, 10}, {15, 16}}}, {10, 18, 6, 18, 6, 19, 5, 14, 5}},
    };
    // clang-format on
    auto inA = [](int16_t map, int x, int y) {
        // Region A as a rectangle on each floor. There is no upper bound for x or y where none is
        // written, because the lists are checked in the rooms beyond the 6 by 5 floor as well.
        if (map == 24) return x >= 3 && y <= 2;
        if (map == 25) return x >= 2 && y >= 4;
        return x >= 3 && y >= 4;
    };
    for (const Region& g : regions) {
        SCOPED_TRACE(testing::Message() << g.map << (g.a ? " A" : " B"));
        // Collects the types over the six builds. Comparing the whole sets at the end finds both a
        // type that never came up and one that should not have.
        std::array<std::set<int16_t>, 9> drawn;
        int rooms = 0;
        // One value answers each draw of a build, so a single build shows one outcome per entry.
        // The values are spread over 0 to 1 to land on both sides of the splits.
        for (float draw : {0.0f, 0.45f, 0.55f, 0.75f, 0.85f, 0.99f}) {
            rnd = [draw] { return draw; };
            modMAP::BuildMapByNumber(g.map);
            for (int x = 0; x <= 15; ++x)
                for (int y = 1; y <= 15; ++y) {
                    const RoomRecord& r = Room(x, y);
                    // Rooms with a count other than 9 have a list of their own, such as (3,1) on
                    // map 24 with its single entry, and would spoil the sets.
                    if (inA(g.map, x, y) != g.a || r.EncounterCount != 9) continue;
                    SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
                    // Stairs, pits and hazards mark the rooms where entry 8 is fixed to type 5.
                    // They are checked apart and not added to the set, which would otherwise hold
                    // a 5 that the draw never gives.
                    const bool lancer = r.ExitGround != 0 || r.PitDepth != 0 || r.HazardInterval != 0;
                    ++rooms;
                    for (size_t k = 1; k <= 9; ++k) {
                        EXPECT_EQ(r.EncounterPercent[k], g.percents[k - 1]) << "entry " << k;
                        if (k == 8 && lancer) {
                            EXPECT_EQ(r.EncounterType[k], 5);
                            continue;
                        }
                        // The room's entries count from 1 and the expected arrays from 0.
                        drawn[k - 1].insert(r.EncounterType[k]);
                    }
                    EXPECT_EQ(r.EncounterType[10], 0) << "entries 9 and 10 of the table are not set";
                }
        }
        EXPECT_GT(rooms, 0);
        EXPECT_EQ(drawn, g.types);
    }
}

TEST_F(GroundTempleMap, TheLichOfEntryEightByItsChanceInTen) {
    struct Case {
        int16_t map;
        int x, y;
        int nines;  // of ten draws k / 10
    };
    // The pairs on maps 25 and 26 lie in the two regions of their floor, which have different
    // chances. A count of 10 means that type 9 comes up whatever is drawn, which agrees with the
    // single-member sets of the region test.
    const Case cases[] = {{24, 4, 2, 10}, {25, 3, 4, 8}, {25, 1, 1, 10}, {26, 4, 4, 6}, {26, 1, 1, 8}};
    for (const Case& c : cases) {
        int nines = 0;
        for (int k = 0; k < 10; ++k) {
            // Draws of 0.05, 0.15 and so on up to 0.95, each in the middle of its tenth. A chance
            // of 8 in 10 then gives exactly eight hits, and rounding at a tenth cannot move a draw
            // across the split.
            rnd = [k] { return static_cast<float>(k) / 10 + 0.05f; };
            modMAP::BuildMapByNumber(c.map);
            if (Room(c.x, c.y).EncounterType[8] == 9) ++nines;
        }
        EXPECT_EQ(nines, c.nines) << c.map << " (" << c.x << "," << c.y << ")";
    }
}

TEST_F(GroundTempleMap, RoomsHaveTheirDefaultsAndOwnFields) {
    struct Case {
        int16_t map;
        const char* title;
        int16_t badgeX, refill;
    };
    const Case floors[] = {{24, "地の神殿　地下1階", 0, 3}, {25, "地の神殿　地下2階", 64, 3}, {26, "地の神殿　地下3階", 128, 4}};
    for (const Case& f : floors) {
        modMAP::BuildMapByNumber(f.map);
        // Columns 0 and 15 and row 15 lie outside the playable floor. The defaults are expected
        // there too, since they are laid over the grid and not only over the 30 rooms.
        for (int x : {0, 2, 15})
            for (int y : {1, 5, 15}) {
                SCOPED_TRACE(testing::Message() << f.map << " room (" << x << "," << y << ")");
                const RoomRecord& r = Room(x, y);
                EXPECT_EQ(r.Title, f.title);
                EXPECT_EQ(r.LabelY, 160);
                EXPECT_EQ(r.BadgeX, f.badgeX);
                EXPECT_EQ(r.BadgeRow, 240);
                EXPECT_EQ(r.Bgm, "sinTI");
                EXPECT_EQ(r.Look, 24);
                EXPECT_EQ(r.Backdrop, "ZI-sinI1.vbg");
                EXPECT_EQ(r.Layer[1], "SH-sinI4.vbn");
                EXPECT_EQ(r.WaterLevel, -900);
                EXPECT_EQ(r.RespawnDelay, 18);
                EXPECT_EQ(r.MaxEnemies, 3);
                EXPECT_EQ(r.EnemyRefill, f.refill);
            }
        EXPECT_EQ(Room(3, 0).Title, "") << "row 0 is not touched";
    }
    modMAP::BuildMapByNumber(24);
    // A room that replaces the default list by a single type at 100 percent and has its own enemy
    // limits, so later changes to the defaults must not reach it.
    const RoomRecord& sw = Room(3, 1);
    EXPECT_EQ(sw.ArenaLock, 1);
    EXPECT_EQ(sw.EncounterCount, 1);
    EXPECT_EQ(sw.EncounterType[1], 19);
    EXPECT_EQ(sw.EncounterPercent[1], 100);
    EXPECT_EQ(sw.MaxEnemies, 2);
    EXPECT_EQ(sw.EnemyRefill, 1);
    EXPECT_EQ(sw.RespawnDelay, 30);
    EXPECT_EQ(Room(2, 1).HazardDepth, -130);
    EXPECT_EQ(Room(2, 1).HazardInterval, 5);
    // The two depths go with different ways down: -300 belongs to an open pit, while the -60 of
    // (3,2) fits sinking stairs, whose last step at -75 lies just below it.
    EXPECT_EQ(Room(5, 1).PitDepth, -300);
    EXPECT_EQ(Room(6, 3).ExitGround, 60);
    EXPECT_EQ(Room(3, 2).PitDepth, -60);
    EXPECT_EQ(Room(4, 2).MaxEnemies, 0) << "the healing spot";
    EXPECT_NE(Room(4, 2).ItemClass, 0);
    modMAP::BuildMapByNumber(25);
    EXPECT_EQ(Room(3, 3).Layer[2], "ZI-sinI3.vbg");
    EXPECT_EQ(Room(2, 2).Layer[2], "ZI-sinI2.vbg");
    EXPECT_EQ(Room(5, 5).PitDepth, -300);
    modMAP::BuildMapByNumber(26);
    const RoomRecord& pedestal = Room(3, 4);
    EXPECT_EQ(pedestal.OutdoorLight, 2);
    EXPECT_EQ(pedestal.MaxEnemies, 0);
    EXPECT_EQ(pedestal.PropLayer[1], 1);
    EXPECT_EQ(pedestal.PropX[1], 420);
    EXPECT_EQ(pedestal.PropRight[1], 750);
    EXPECT_EQ(Room(2, 3).HeightBoxes, 7 + 2 + 3) << "three spike pits, no side walls";
    EXPECT_EQ(Room(2, 3).BackTiles, 3 + 1) << "the spikes' and the back wall's";
    EXPECT_EQ(Room(3, 2).MaxEnemies, 0);
}

// The guardian's room by flags 79 and 73.
TEST_F(GroundTempleMap, TheGuardiansRoomByItsSceneAndTheRematch) {
    struct Case {
        int16_t flag79, flag73;
        int16_t autoEvent, boss, escort, delay;
    };
    // The two flags act independently. The automatic event follows flag 79 alone, as the last case
    // shows with flag 73 set and the event still at 1. The boss, its escort and the delay follow
    // flag 73 alone.
    const Case cases[] = {{0, 0, 1, 18, 17, 500}, {1, 0, 0, 18, 17, 500}, {1, 1, 0, 24, 23, 15}, {0, 1, 1, 24, 23, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flag79 << c.flag73);
        hensu::StoryFlags[79] = c.flag79;
        hensu::StoryFlags[73] = c.flag73;
        modMAP::BuildMapByNumber(26);
        // A timer value no build would set by itself, saved so that the second build finds it in
        // the map's file. The first build exists only to make this saved state.
        RoomGrid[2][4].RespawnTimer = 300;
        ASSERT_TRUE(FILELOAD::SaveMapFile("MP26"));
        modMAP::BuildMapByNumber(26);
        const RoomRecord& r = Room(2, 4);
        EXPECT_EQ(r.AutoEvent, c.autoEvent);
        EXPECT_EQ(r.BossType, c.boss);
        EXPECT_EQ(r.EncounterCount, 1);
        EXPECT_EQ(r.EncounterType[1], c.escort);
        EXPECT_EQ(r.EncounterPercent[1], 101);
        EXPECT_EQ(r.RespawnDelay, c.delay);
        EXPECT_EQ(r.MaxEnemies, 3);
        EXPECT_EQ(r.EnemyRefill, 3);
        EXPECT_EQ(r.RespawnTimer, c.flag73 ? 0 : 300) << "the rematch refills on the next entry";
    }
}

// ---- the room builder ----

TEST_F(GroundTempleMap, TheRoomBuilderOverItsExitValues) {
    // One cell of the height grid by column and row, with the height expected there. 1000 is a
    // wall and 0 the level floor.
    struct Sample {
        int c, r;
        int16_t h;
    };
    struct Case {
        const char* what;
        int16_t u, d, l, r;
        // The front count depends on the lower exit: 2 where it is closed with 0 and 1 where it
        // has any other value, a locked 4 included.
        int16_t back, front;  // tiles
        // The stairs fill one side in five steps: rising to the right gives 10, 25, 43, 60 and 75
        // and then a wall from column 96, sinking gives -15 to -75 in steps of 15. An exit of 4 up
        // or down has the tiles of an open doorway, but the ground in it is a wall: cell (50,5) is
        // 1000.
        std::vector<Sample> samples;
    };
    // clang-format off
    const Case cases[] = {
        {"walls", 0, 0, 0, 0, 3, 2,
         {{50, 30, 0}, {3, 30, 1000}, {100, 30, 1000}, {50, 5, 1000}, {50, 13, 0}, {20, 13, 0}, {80, 13, 0},
          {50, 44, 0}, {50, 46, 1000}, {15, 43, 0}, {85, 43, 0}, {30, 13, 1000}}},
        {"open", 1, 1, 1, 1, 0, 1,
         {{3, 30, 0}, {100, 30, 0}, {0, 30, 0}, {104, 30, 0}, {50, 0, 0}, {50, 48, 0}, {40, 5, 1000}, {40, 46, 1000}}},
        {"rising right", 0, 0, 1, 4, 1, 2,
         {{76, 30, 10}, {79, 30, 25}, {81, 30, 25}, {84, 30, 43}, {86, 30, 43}, {91, 30, 60}, {95, 30, 75},
          {96, 30, 1000}, {3, 30, 0}, {76, 11, 1000}}},
        {"rising left", 0, 0, 4, 1, 1, 2,
         {{24, 30, 10}, {22, 30, 25}, {20, 30, 25}, {15, 30, 43}, {10, 30, 60}, {7, 30, 75}, {3, 30, 1000},
          {100, 30, 0}}},
        {"sinking left", 0, 0, 5, 1, 1, 2,
         {{20, 13, 1000}, {25, 30, -15}, {23, 30, -30}, {21, 30, -30}, {17, 30, -45}, {12, 30, -60}, {8, 30, -75},
          {5, 30, 1000}, {5, 16, 1000}, {25, 44, 0}}},
        {"sinking right", 0, 0, 1, 5, 1, 2,
         {{80, 13, 1000}, {77, 30, -15}, {82, 30, -30}, {87, 30, -45}, {91, 30, -60}, {92, 30, -60}, {95, 30, -75},
          {96, 30, 1000}, {95, 16, 1000}, {85, 44, 0}}},
        {"closed doorways", 4, 4, 1, 1, 0, 1, {{50, 5, 1000}, {50, 13, 0}, {50, 44, 0}, {50, 46, 1000}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tile counts and heights are exact, so each case must start without what the case
        // before it put into the room.
        modMAP::ResetMapState();
        // BuildRoom takes no arguments and works on the room under the build cursor. Room (9,9)
        // lies outside the floors.
        modMAP::BuildCursorX = 9;
        modMAP::BuildCursorY = 9;
        RoomRecord& room = RoomGrid[9][9];
        room.ExitUp = c.u;
        room.ExitDown = c.d;
        room.ExitLeft = c.l;
        room.ExitRight = c.r;
        // The exits have to be in place by now, because the builder derives the walls, stairs and
        // tiles from them.
        dataMAP_TI::BuildRoom();
        EXPECT_EQ(room.BackTiles, c.back);
        EXPECT_EQ(room.FrontTiles, c.front);
        // With this fill a cell the builder forgot cannot pass as level floor, since no sample
        // expects -777.
        for (auto& column : modMAP::HeightGrid) column.fill(-777);
        modMAP::ApplyHeightBoxes(room);
        for (const Sample& s : c.samples)
            EXPECT_EQ(modMAP::HeightGrid[static_cast<size_t>(s.c)][static_cast<size_t>(s.r)], s.h)
                << "cell (" << s.c << "," << s.r << ")";
    }
}

// ---- items ----

TEST_F(GroundTempleMap, KeysLieInTheirRoomsOnEveryBuildUntilTaken) {
    struct Case {
        int16_t map, x, y, flag, itemX, itemY;
    };
    // The flags 100 to 104 belong to the keys lying here, and are separate from 105 to 109, which
    // record the doors as open.
    const Case cases[] = {
        {24, 4, 5, 102, 440, 300}, {24, 2, 4, 100, 440, 300}, {25, 3, 2, 101, 500, 220},
        {25, 4, 2, 103, 440, 300}, {26, 2, 2, 104, 440, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " (" << c.x << "," << c.y << ")");
        hensu::StoryFlags[static_cast<size_t>(c.flag)] = 0;
        modMAP::BuildMapByNumber(c.map);
        // A reference into the grid, so the checks after each later build read the new contents of
        // the same room.
        const RoomRecord& r = Room(c.x, c.y);
        EXPECT_EQ(r.ItemClass, 17);
        EXPECT_EQ(r.ItemNumber, 11);
        EXPECT_EQ(r.ItemX, c.itemX);
        EXPECT_EQ(r.ItemY, c.itemY);
        EXPECT_EQ(r.ItemFlag, c.flag);
        // the saved room emptied: the key is laid again while its flag is 0
        RoomGrid[c.x][c.y].ItemClass = 0;
        // Saving the emptied room shows that the flag decides and not the file: the next build
        // finds no item in the saved state and still lays the key.
        ASSERT_TRUE(modMAP::SaveMapState());
        modMAP::BuildMapByNumber(c.map);
        EXPECT_EQ(r.ItemClass, 17);
        // taken: the flag set, the room emptied and saved
        hensu::StoryFlags[static_cast<size_t>(c.flag)] = 1;
        // Both parts matter here. The set flag keeps the build from laying the key again, and the
        // emptied room in the file keeps the old one from coming back.
        RoomGrid[c.x][c.y].ItemClass = 0;
        ASSERT_TRUE(modMAP::SaveMapState());
        modMAP::BuildMapByNumber(c.map);
        EXPECT_EQ(r.ItemClass, 0);
    }
}

TEST_F(GroundTempleMap, FirstBuildItemsOnceAndTheMapLevel) {
    struct Item {
        int x, y;
        int16_t itemClass, number, itemX, itemY, flag;
    };
    struct Case {
        int16_t map;
        int16_t level;  // the leader's 20 plus the floor's constant
        std::vector<Item> items;
    };
    // The floor adds 5 on map 24 and 1 on maps 25 and 26, so a leader of level 20 gives 25, 21 and
    // 21. Map 24 has no such items, and only its level is checked.
    const Case cases[] = {
        {24, 25, {}},
        {25, 21, {{5, 5, 1, 9, 300, 300, 112}, {2, 4, 15, 8, 500, 220, 0}}},
        {26, 21, {{4, 1, 5, 3, 512, 280, 0}, {3, 5, 17, 15, 512, 280, 0}}},
    };
    // The level must be set before a floor's first build, which is when the map level is worked
    // out and fixed.
    LeaderLevel(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        modMAP::BuildMapByNumber(c.map);
        EXPECT_EQ(modMAP::MapLevel, c.level);
        for (const Item& i : c.items) {
            const RoomRecord& r = Room(i.x, i.y);
            EXPECT_EQ(r.ItemClass, i.itemClass);
            EXPECT_EQ(r.ItemNumber, i.number);
            EXPECT_EQ(r.ItemX, i.itemX);
            EXPECT_EQ(r.ItemY, i.itemY);
            EXPECT_EQ(r.ItemFlag, i.flag);
            EXPECT_EQ(r.ItemPending, 0);
        }
        ASSERT_TRUE(modMAP::SaveMapState());
        // A higher leader tells a kept level from a recalculated one: map 24 would come out at 45
        // instead of 25.
        LeaderLevel(40);
        modMAP::BuildMapByNumber(c.map);
        EXPECT_EQ(modMAP::MapLevel, c.level) << "kept from the state file";
        for (const Item& i : c.items) {
            EXPECT_EQ(Room(i.x, i.y).ItemClass, i.itemClass) << "left lying";
            // Emptied as if picked up. Unlike the keys above, these items belong to the first
            // build only, so after the save and another build the room must stay empty.
            RoomGrid[i.x][i.y].ItemClass = 0;
        }
        ASSERT_TRUE(modMAP::SaveMapState());
        modMAP::BuildMapByNumber(c.map);
        for (const Item& i : c.items) EXPECT_EQ(Room(i.x, i.y).ItemClass, 0) << "not placed again";
        // Back to 20 for the next floor, whose first build is still to come and whose expected
        // level is based on it.
        LeaderLevel(20);
    }
}

}  // namespace
