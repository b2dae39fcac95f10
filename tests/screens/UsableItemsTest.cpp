// The usable items from the main menu's item list: each item's effect and
// whether it is used up, the heal by grade, the refusals, the values held
// within 16 bits, the list refreshed after a use; and the two rings, with
// probe map modules that record the maps built.
#include <filesystem>
#include <functional>

#include "MenuFixture.h"
#include "actors/gameMain.h"
#include "field/ProbeModules.h"
#include "gamedata/FILELOAD.h"
#include "platform/Files.h"
#include "screens/modBP.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuTX.h"

namespace {

using namespace menutest;
using namespace modmenuMAIN;
using ActorSlots::ActorTable;

class UsableItems : public MenuInputTest {
protected:
    void SetUp() override {
        MenuInputTest::SetUp();
        FormVM::GameMode = 8;
        hensu::FieldState = 3;
        MenuLevel = 3;
        MenuCursor = 3;
        ListRows = 9;
        ActorTable[1].Hp = ActorTable[1].MaxHp = 400;
        FILESYSTEM::CastTable[1].Hp = FILESYSTEM::CastTable[1].MaxHp = 400;
        // tia's cloak raises nothing, so the rebuilt stats are the record's.
        Records::WeaponRecord& cloak = DATAWEPITEM::WeaponTable[14][1];
        cloak.MagicBonus = cloak.StrengthBonus = cloak.DexterityBonus = cloak.DefenceBonus = cloak.GaugeBonus = 0;
    }
    // The usable items owned (number, count), the list filled from them and
    // the cursor on the entry of `selected`.
    void List(std::initializer_list<std::pair<int16_t, int16_t>> owned, int16_t selected) {
        for (const auto& [n, count] : owned) Own(15, n, count);
        ListClass = 15;
        ListOwnedItems();
        ListTop = 1;
        ListCursor = 1;
        for (int16_t e = 1; e <= ListCount; ++e)
            if (ListItems[static_cast<size_t>(e)] == selected) ListCursor = e;
        Sounds();
        Take("PageTextureA");
        Take("PageTextureB");
    }
    void Use(int16_t n, int16_t count = 1) {
        List({{n, count}}, n);
        UseMenuItem();
    }
    static int16_t Owned(int16_t n) { return DATAWEPITEM::WeaponTable[15][n].Owned; }
    std::vector<std::string> kRefreshSounds{"0 comm1", "0 kira2"};
};

// Every item but the rings (below): its effect, one used up or none, and
// the list refreshed with the party page.
TEST_F(UsableItems, EachItemsEffect) {
    struct Case {
        int16_t n;
        bool usedUp;
        std::function<void()> before;
        std::function<bool()> after;
    };
    Records::CastRecord& c = FILESYSTEM::CastTable[1];
    const Case cases[] = {
        {1, true, [] { ActorTable[1].Hp = 50; }, [&] { return ActorTable[1].Hp == 150 && c.Hp == 150; }},
        {2, true, [] { ActorSlots::PoisonFlag[1] = 1; }, [] { return ActorSlots::PoisonFlag[1] == 0; }},
        {3, true, [] { ActorSlots::DarknessFlag[1] = 1; }, [] { return ActorSlots::DarknessFlag[1] == 0; }},
        {4, true, [] { ActorTable[1].Blink = 10; }, [] { return ActorTable[1].Blink == 910; }},
        {5, true, [] { ActorSlots::RegenTimer[1] = 5; },
         [] { return ActorSlots::RegenTimer[1] == 105 && ActorSlots::RegenFlag[1] == 1; }},
        {9, true, [] {}, [&] { return c.Strength == 26 && ActorTable[1].MagicAttack == 26; }},
        {10, true, [] {}, [&] { return c.Magic == 34 && ActorTable[1].Power == 34; }},
        {11, true, [] {}, [&] { return c.Dexterity == 26 && ActorTable[1].CritRate == 26; }},
        {12, true, [] {}, [&] { return c.Defence == 26 && ActorTable[1].MagicDefence == 26; }},
        {16, true, [] { modMAP::MapLevel = 5; }, [] { return modMAP::MapLevel == 15; }},
        {19, false,
         [] {
             hensu::CompanionIndex = 2;
             ActorTable[4].State = 1;
         },
         [] { return hensu::CompanionIndex == 0 && ActorTable[4].State == 0; }},
        {13, false, [] {}, [] { return true; }},
        {14, false, [] {}, [] { return true; }},
        {17, false, [] {}, [] { return true; }},
        {18, false, [] {}, [] { return true; }},
        {20, false, [] {}, [] { return true; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "item " << k.n);
        c.Strength = c.Defence = c.Dexterity = 25;
        c.Magic = 33;
        k.before();
        Use(k.n, 2);
        EXPECT_TRUE(k.after());
        EXPECT_EQ(Owned(k.n), k.usedUp ? 1 : 2);
        EXPECT_EQ(Sounds(), kRefreshSounds);
        EXPECT_TRUE(Composed("PageTextureA")) << "the party page";
        EXPECT_TRUE(Composed("PageTextureB")) << "the item list";
        EXPECT_EQ(FormVM::GameMode, 8) << "the menu stays";
        EXPECT_EQ(MenuLevel, 3);
        Own(15, k.n, 0);
    }
}

// The monster bait brings the enemies back in every room of the map that
// lets them come back, and in no room outside the map's extent.
TEST_F(UsableItems, TheMonsterBait) {
    modMAP::MapMaxX = 2;
    modMAP::MapMaxY = 2;
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) modMAP::RoomGrid[x][y].RespawnTimer = 90;
    modMAP::RoomGrid[2][1].RespawnDelay = 399;
    modMAP::RoomGrid[1][2].RespawnDelay = 400;
    Use(15);
    EXPECT_EQ(modMAP::RoomGrid[1][1].RespawnTimer, 0);
    EXPECT_EQ(modMAP::RoomGrid[2][1].RespawnTimer, 0);
    EXPECT_EQ(modMAP::RoomGrid[1][2].RespawnTimer, 90) << "never refilled";
    EXPECT_EQ(modMAP::RoomGrid[3][3].RespawnTimer, 90) << "outside the map";
    EXPECT_EQ(Owned(15), 0);

    // A damaged extent reads no room outside the grid.
    modMAP::MapMaxX = 200;
    modMAP::MapMaxY = -3;
    Use(15);
    modMAP::MapMaxY = 300;
    Use(15);
    EXPECT_EQ(modMAP::RoomGrid[16][16].RespawnTimer, 0);
}

// The heal by the item's grade (story flag 64), never above the maximum;
// the record follows the live hit points.
TEST_F(UsableItems, TheHealByGrade) {
    struct Case {
        int16_t grade;
        int32_t hp, maxHp, after;
    } cases[] = {
        {0, 50, 400, 150}, {1, 50, 400, 200}, {2, 50, 400, 250}, {3, 50, 400, 50}, {-1, 50, 400, 50},
        {1, 390, 400, 400}, {2, 2147483600, 2147483647, 2147483647},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << k.grade << " at " << k.hp << " of " << k.maxHp);
        hensu::StoryFlags[64] = k.grade;
        ActorTable[1].Hp = k.hp;
        ActorTable[1].MaxHp = k.maxHp;
        Use(1);
        EXPECT_EQ(ActorTable[1].Hp, k.after);
        EXPECT_EQ(FILESYSTEM::CastTable[1].Hp, k.after);
        EXPECT_EQ(Owned(1), 0) << "used up";
    }
}

// What items raise again and again stops at 32,767.
TEST_F(UsableItems, RaisedValuesStopAt32767) {
    Records::CastRecord& c = FILESYSTEM::CastTable[1];
    ActorTable[1].Blink = 32000;
    Use(4);
    EXPECT_EQ(ActorTable[1].Blink, 32767);
    modMAP::MapLevel = 32760;
    Use(16);
    EXPECT_EQ(modMAP::MapLevel, 32767);
    c.Strength = 32767;
    Use(9);
    EXPECT_EQ(c.Strength, 32767);
    ActorSlots::RegenTimer[1] = 2147483600;
    Use(5);
    EXPECT_EQ(ActorSlots::RegenTimer[1], 2147483647);
}

// An item whose note says it cannot be used now: the refusal sound,
// nothing used, no refresh. The cures are used up all the same without
// their status (the note is what keeps them).
TEST_F(UsableItems, TheNoteRefusesTheItem) {
    DATAWEPITEM::WeaponTable[15][2].Desc2 = modmenuTX::kUnusableNote;
    ActorSlots::PoisonFlag[1] = 1;
    Use(2);
    EXPECT_EQ(Owned(2), 1);
    EXPECT_EQ(ActorSlots::PoisonFlag[1], 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 beep1"}));
    EXPECT_FALSE(Composed("PageTextureA"));
    EXPECT_FALSE(Composed("PageTextureB"));

    DATAWEPITEM::WeaponTable[15][3].Desc2 = "";
    ActorSlots::DarknessFlag[1] = 0;
    Use(3);
    EXPECT_EQ(Owned(3), 0) << "used up without the status";
}

// The summoning book leaves the menu for the partner screen; nothing is
// refreshed.
TEST_F(UsableItems, TheSummoningBookLeavesTheMenu) {
    Use(6);
    EXPECT_EQ(FormVM::GameMode, 5) << "the partner screen is open";
    EXPECT_EQ(hensu::FieldState, 0);
    EXPECT_EQ(Owned(6), 0);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FALSE(Composed("PageTextureA"));
}

// The list after a use: back to the first entry when the selected entry
// lies past the shortened list, or the window reaches past its end; else
// the cursor stays.
TEST_F(UsableItems, TheListAfterAUse) {
    struct Case {
        std::vector<int16_t> owned;  // one of each, the selected one twice when `keep`
        int16_t top, cursor;
        bool keep;  // more than one of the selected entry
        int16_t count, topAfter, cursorAfter;
    };
    const std::vector<int16_t> twelve = {1, 2, 3, 4, 5, 9, 10, 11, 13, 14, 15, 16};
    const Case cases[] = {
        {{2, 3, 5}, 1, 2, true, 3, 1, 1},   // shorter than the rows: always the first entry
        {{2, 3, 5}, 1, 3, false, 2, 1, 1},  // the last entry used up
        {twelve, 4, 9, false, 11, 1, 1},    // entry 12 used up: past the list
        {twelve, 4, 1, false, 11, 1, 1},    // entry 4 used up: the window reaches past the end
        {twelve, 1, 5, true, 12, 1, 5},     // nothing shorter: the cursor stays
        {twelve, 3, 2, true, 12, 3, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "top " << k.top << " cursor " << k.cursor << " of " << k.owned.size());
        for (int16_t n : k.owned) Own(15, n, 1);
        ListClass = 15;
        ListOwnedItems();
        ListTop = k.top;
        ListCursor = k.cursor;
        ListRows = 9;
        const int16_t n = ListItems[static_cast<size_t>(SelectedEntry())];
        if (k.keep) Own(15, n, 2);
        UseMenuItem();
        EXPECT_EQ(ListCount, k.count);
        EXPECT_EQ(ListTop, k.topAfter);
        EXPECT_EQ(ListCursor, k.cursorAfter);
        for (int16_t m = 1; m <= 20; ++m) Own(15, m, 0);
    }
}

// The last of the class used up: the list is empty, confirm then does
// nothing, and Right moves to another class.
TEST_F(UsableItems, TheLastItemEmptiesTheList) {
    Own(5, 1);
    Use(2);
    EXPECT_EQ(ListCount, 0);
    Sounds();
    Hold(sys::VK_RETURN);
    hensu::ConfirmLatch = 0;
    ItemListInput();
    Release(sys::VK_RETURN);
    EXPECT_TRUE(Sounds().empty());
    Hold(sys::VK_RIGHT);
    ItemListInput();
    Release(sys::VK_RIGHT);
    EXPECT_EQ(ListClass, 5);
}

// ---- the rings ----

class Rings : public UsableItems {
protected:
    void SetUp() override {
        UsableItems::SetUp();
        probe::Install();
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        ActorTable[1].State = 1;
    }
    void TearDown() override {
        probe::Clear();
        UsableItems::TearDown();
    }
    // Map n current with the leader in room (x, y) at (px, py).
    static void StandIn(int16_t map, int16_t x, int16_t y, float px, float py) {
        modMAP::BuildMapByNumber(map);
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        ActorSlots::ActorX[1] = px;
        ActorSlots::ActorY[1] = py;
        probe::Log.clear();
        FormVM::GameMode = 8;
        hensu::FieldState = 3;
    }
    struct Place {
        std::string map;
        int16_t roomX, roomY;
        float x, y;
        bool operator==(const Place&) const = default;
        friend std::ostream& operator<<(std::ostream& o, const Place& p) {
            return o << p.map << " (" << p.roomX << ", " << p.roomY << ") at " << p.x << ", " << p.y;
        }
    };
    static Place Here() {
        return {modMAP::MapName, modMAP::RoomX, modMAP::RoomY, ActorSlots::ActorX[1], ActorSlots::ActorY[1]};
    }
    static Place ReturnPoint() {
        return {ReturnPointMap, ReturnPointRoomX, ReturnPointRoomY, static_cast<float>(ReturnPointX),
                static_cast<float>(ReturnPointY)};
    }
    static void InField() {
        EXPECT_EQ(FormVM::GameMode, 1);
        EXPECT_EQ(hensu::FieldState, 0);
    }
};

// The return ring in the magic forest: the map's state saved before the
// live enemies go back into the room's count, the place (rounded half to
// even) kept as the return point, the home forest built and room (3, 3)
// entered; the menu is left without a refresh.
TEST_F(Rings, TheReturnRingGoesHome) {
    StandIn(9, 2, 4, 300.4f, 260.5f);
    modMAP::RoomGrid[2][4].EnemiesLeft = 2;
    ActorTable[5].State = 1;
    ActorTable[5].MaxHp = 10;
    Use(7);
    EXPECT_EQ(ReturnPoint(), (Place{"魔法の森", 2, 4, 300, 260}));
    EXPECT_EQ(Here(), (Place{"安らぎの森", 3, 3, 800, 270}));
    EXPECT_EQ(probe::Calls("build"), (std::vector<std::string>{"build 1"}));
    InField();
    EXPECT_EQ(Owned(7), 0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 warp1"}));
    EXPECT_FALSE(Composed("PageTextureA"));
    FILELOAD::LoadMapFile("MP9");
    EXPECT_EQ(modMAP::RoomGrid[2][4].EnemiesLeft, 2) << "saved before the live enemy was stored";
}

// The warp ring: to the return point, which stays, so it takes the party
// there again and again; the room item there is not placed on arrival
// (once only); nothing of the menu is refreshed.
TEST_F(Rings, TheWarpRingReturnsAgainAndAgain) {
    StandIn(9, 2, 4, 300, 260);
    Use(7);
    modMAP::RoomGrid[2][4].ItemClass = 15;  // kept through the rebuild, as a map-state file keeps it
    modMAP::RoomGrid[2][4].ItemNumber = 2;
    modMAP::RoomGrid[2][4].ItemX = 540;
    modMAP::RoomGrid[2][4].ItemY = 270;
    for (int trip = 1; trip <= 2; ++trip) {
        SCOPED_TRACE(trip);
        StandIn(1, 5, 1, 100, 100);
        Use(8, 2);
        EXPECT_EQ(Here(), (Place{"魔法の森", 2, 4, 300, 260}));
        EXPECT_EQ(ReturnPoint(), (Place{"魔法の森", 2, 4, 300, 260}));
        EXPECT_EQ(probe::Calls("build"), (std::vector<std::string>{"build 9"}));
        InField();
        EXPECT_EQ(Owned(8), 1);
        EXPECT_EQ(modMAP::SkipRoomItemOnce, 0);
        EXPECT_EQ(ActorSlots::RoomItemActor[6], 0) << "no room item on arrival";
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 warp1"}));
        Own(15, 8, 0);
    }
    modMAP::EnterRoom();
    EXPECT_EQ(ActorSlots::RoomItemActor[6], 1) << "the next entry places it";
}

// Where the warp ring arrives: the start values before any return ring, the
// demon temple's upper rows through room (10, 6), its other rows at the
// stored place.
TEST_F(Rings, WhereTheWarpRingArrives) {
    struct Case {
        bool set;
        Place point, arrival;
        int16_t built;
    } cases[] = {
        {false, {}, {"安らぎの森", 3, 3, 512, 280}, 1},
        {true, {"魔神殿", 4, 2, 300, 250}, {"魔神殿", 10, 6, 700, 290}, 36},
        {true, {"魔神殿", 4, 3, 300, 250}, {"魔神殿", 10, 6, 700, 290}, 36},
        {true, {"魔神殿", 4, 4, 300, 250}, {"魔神殿", 4, 4, 300, 250}, 36},
        {true, {"魔法の森", 1, 2, 300, 250}, {"魔法の森", 1, 2, 300, 250}, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.arrival);
        ResetReturnPoint();
        if (k.set) {
            ReturnPointMap = k.point.map;
            ReturnPointRoomX = k.point.roomX;
            ReturnPointRoomY = k.point.roomY;
            ReturnPointX = static_cast<int16_t>(k.point.x);
            ReturnPointY = static_cast<int16_t>(k.point.y);
        }
        StandIn(7, 1, 1, 100, 100);
        Use(8);
        EXPECT_EQ(Here(), k.arrival);
        EXPECT_EQ(probe::Calls("build"), (std::vector<std::string>{"build " + std::to_string(k.built)}));
        InField();
    }
}

// Under a boss lock (the room's lock, and enemies present) both rings are
// refused in the cursor's sound group: nothing used, the list refreshed.
// The lock alone, or enemies alone, refuse nothing.
TEST_F(Rings, TheRingsUnderABossLock) {
    struct Case {
        int16_t ring, lock, present;
        bool refused;
    } cases[] = {{7, 1, 1, true}, {8, 1, 1, true}, {7, 1, 0, false}, {8, 0, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "ring " << k.ring << " lock " << k.lock << " enemies " << k.present);
        StandIn(9, 2, 4, 300, 260);
        modMAP::CurrentRoom().ArenaLock = k.lock;
        gameMain::EnemiesPresent = k.present;
        Use(k.ring);
        if (k.refused) {
            EXPECT_EQ(Owned(k.ring), 1);
            EXPECT_EQ(Sounds(), (std::vector<std::string>{"3 beep1", "0 comm1", "0 kira2"}));
            EXPECT_TRUE(Composed("PageTextureB")) << "refreshed";
            EXPECT_EQ(FormVM::GameMode, 8);
            EXPECT_TRUE(probe::Calls("build").empty());
        } else {
            EXPECT_EQ(Owned(k.ring), 0);
            InField();
        }
        Own(15, k.ring, 0);
        DATAWEPITEM::WeaponTable[15][k.ring].Desc2 = "";  // the note the refresh wrote
    }
}

}  // namespace
