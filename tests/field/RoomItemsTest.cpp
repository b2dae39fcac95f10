// Room items: the setters, when the item appears, and what picking it up
// does to the room.
#include <gtest/gtest.h>

#include <string>

#include "combat/ActorSlots.h"
#include "combat/modITEMDISPLAY.h"
#include "field/MapModules.h"
#include "field/TestMapModule.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Files.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using namespace modMAP;

class RoomItems : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        RoomX = 4;
        RoomY = 2;
        CurrentRoom().WaterLevel = -400;
    }
    void TearDown() override {
        ClearMapModuleReplacements();
        hensu::ResetGameState();
    }
    // The room's item as an item actor in slot, placed from the room or not.
    static void ItemActor(int16_t slot, int16_t itemClass, int16_t number, bool fromRoom) {
        ActorTable[slot].State = StateItem;
        ActorTable[slot].ItemClass = itemClass;
        ActorTable[slot].ItemNumber = number;
        RoomItemActor[slot] = fromRoom ? 1 : 0;
    }
    static int16_t ItemSlot() {
        for (int16_t s = 5; s <= 10; ++s)
            if (ActorTable[s].State == StateItem) return s;
        return 0;
    }
};

struct Item {
    int16_t itemClass, number, x, y, pending, flag;
    bool operator==(const Item&) const = default;
};

Item ItemOf(const RoomRecord& r) { return {r.ItemClass, r.ItemNumber, r.ItemX, r.ItemY, r.ItemPending, r.ItemFlag}; }

// The setters write the room they are given, not the one at the build
// cursor; only the healing spot changes the room's monsters.
TEST_F(RoomItems, TheSettersFillTheGivenRoom) {
    const struct {
        const char* what;
        void (*set)(int16_t&, int16_t&);
        Item item;
        int16_t maxEnemies;  // from 4
    } cases[] = {
        {"item 1", SetRoomItem1, {15, 1, 540, 270, 1, 0}, 4},
        {"item 2", SetRoomItem2, {15, 2, 540, 270, 1, 0}, 4},
        {"item 3", SetRoomItem3, {15, 3, 540, 270, 1, 0}, 4},
        {"item 4", SetRoomItem4, {15, 4, 540, 270, 1, 0}, 4},
        {"item 5", SetRoomItem5, {15, 5, 540, 270, 1, 0}, 4},
        {"item 6, lying there from the start", SetRoomItem6, {15, 6, 540, 270, 0, 0}, 4},
        {"item 7", SetRoomItem7, {15, 7, 540, 270, 1, 0}, 4},
        {"item 8", SetRoomItem8, {15, 8, 540, 270, 1, 0}, 4},
        {"healing spot", SetRoomHealingSpot, {18, 6, 540, 270, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        BuildCursorX = 1;
        BuildCursorY = 1;
        RoomRecord& room = RoomGrid[4][2];
        room.ItemFlag = 9;
        room.MaxEnemies = 4;
        room.EnemyRefill = 4;
        const RoomRecord untouched = RoomGrid[1][1];
        int16_t x = 4, y = 2;
        c.set(x, y);
        EXPECT_EQ(ItemOf(room), c.item) << c.what;
        EXPECT_EQ(room.MaxEnemies, c.maxEnemies) << c.what;
        EXPECT_EQ(room.EnemyRefill, c.maxEnemies) << c.what;
        EXPECT_TRUE(RoomGrid[1][1] == untouched) << c.what;
    }
    int16_t x = 17, y = 0;
    EXPECT_THROW(SetRoomItem1(x, y), vb::RuntimeError);
}

// Picking up an item: only the one placed from the room record, of the
// room's class and number, takes the room's item and sets its flag; the
// record book and another character's skill book stay.
TEST_F(RoomItems, APickupTakesTheRoomsItemOnlyWhenItIsThatItem) {
    struct Case {
        const char* what;
        int16_t roomClass, roomNumber, flag;
        int16_t slot, itemClass, itemNumber;
        bool fromRoom;
        int16_t leader;
        bool taken;
    } cases[] = {
        {"the room's item", 15, 3, 12, 6, 15, 3, true, 1, true},
        {"a flag of 0 sets entry 0", 15, 3, 0, 5, 15, 3, true, 1, true},
        {"a dropped item of the same class and number", 15, 3, 12, 7, 15, 3, false, 1, false},
        {"another number", 15, 3, 12, 6, 15, 4, true, 1, false},
        {"another class", 15, 3, 12, 6, 16, 3, true, 1, false},
        {"the record book stays", 18, 6, 12, 6, 18, 6, true, 1, false},
        {"another character's skill book stays", 17, 14, 12, 6, 17, 14, true, 1, false},
        {"the leader's own skill book", 17, 14, 12, 6, 17, 14, true, 2, true},
        {"a key item below the books", 17, 12, 12, 6, 17, 12, true, 3, true},
        {"no room slot", 15, 3, 12, 4, 15, 3, true, 1, false},
        {"beyond the room slots", 15, 3, 12, 11, 15, 3, true, 1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        RoomRecord& room = CurrentRoom();
        room.ItemClass = c.roomClass;
        room.ItemNumber = c.roomNumber;
        room.ItemPending = 1;
        room.ItemFlag = c.flag;
        hensu::LeaderIndex = c.leader;
        if (c.slot >= 5 && c.slot <= 10) {
            ItemActor(c.slot, c.itemClass, c.itemNumber, c.fromRoom);
        } else {
            ActorTable[c.slot].ItemClass = c.itemClass;
            ActorTable[c.slot].ItemNumber = c.itemNumber;
        }
        const auto flags = hensu::StoryFlags;
        TakeRoomItem(c.slot);
        EXPECT_EQ(room.ItemClass, c.taken ? 0 : c.roomClass) << c.what;
        EXPECT_EQ(room.ItemPending, c.taken ? 0 : 1) << c.what;
        auto want = flags;
        if (c.taken) want[static_cast<size_t>(c.flag)] = 1;
        EXPECT_EQ(hensu::StoryFlags, want) << c.what;
    }
}

// A flag number that no story flag has (a damaged map state) sets none.
TEST_F(RoomItems, AFlagOutsideTheStoryFlagsSetsNone) {
    for (int16_t flag : {-1, 201, 32767}) {
        SetUp();
        CurrentRoom().ItemClass = 15;
        CurrentRoom().ItemNumber = 1;
        CurrentRoom().ItemFlag = flag;
        ItemActor(6, 15, 1, true);
        testing::internal::CaptureStderr();
        TakeRoomItem(6);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(CurrentRoom().ItemClass, 0) << flag;
        EXPECT_NE(err.find(std::to_string(flag)), std::string::npos) << err;
        EXPECT_EQ(hensu::StoryFlags, decltype(hensu::StoryFlags){}) << flag;
    }
}

// The room's item is marked as such wherever it is placed (slot 6 on entry,
// the first free slot once cleared); every entry forgets the marks.
TEST_F(RoomItems, ItemsPlacedFromTheRoomAreMarked) {
    RoomRecord& room = CurrentRoom();
    room.ItemClass = 15;
    room.ItemNumber = 6;
    room.ItemPending = 0;
    EnterRoom();
    EXPECT_EQ(ActorTable[6].State, StateItem);
    EXPECT_EQ(RoomItemActor[6], 1);

    room.ItemClass = 0;
    EnterRoom();
    EXPECT_EQ(RoomItemActor, decltype(RoomItemActor){}) << "an entry starts without marks";
    room.ItemClass = 15;
    room.ItemPending = 1;
    ActorTable[5].State = 1;
    modITEMDISPLAY::PlaceRoomItem();
    EXPECT_EQ(ActorTable[6].State, StateItem);
    EXPECT_EQ(RoomItemActor[6], 1);
    EXPECT_EQ(RoomItemActor[5], 0);
}

// A healing spot calls no monsters and shows the record book on every
// entry, also once it has been used.
TEST_F(RoomItems, AHealingSpotShowsTheRecordBookAtEveryEntry) {
    RoomRecord& room = CurrentRoom();
    room.MaxEnemies = 3;
    room.EnemyRefill = 3;
    room.EncounterCount = 1;
    room.EncounterType[1] = 5;
    room.EncounterPercent[1] = 100;
    int16_t x = 4, y = 2;
    SetRoomHealingSpot(x, y);
    for (int visit = 1; visit <= 3; ++visit) {
        EnterRoom();
        EXPECT_EQ(room.EnemiesLeft, 0) << visit;
        EXPECT_EQ(ActorTable[6].State, StateItem) << visit;
        EXPECT_EQ(ActorTable[6].ItemClass, 18) << visit;
        EXPECT_EQ(ActorTable[6].ItemNumber, 6) << visit;
        TakeRoomItem(6);  // used: it stays
        EXPECT_EQ(room.ItemClass, 18) << visit;
    }
}

// A pending item appears once the room is cleared; once taken it stays
// taken when the map is left and built again.
TEST_F(RoomItems, ATakenItemStaysTakenAcrossMapBuilds) {
    testsupport::ScratchFolder folder;
    gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
    testmap::Install();
    BuildMapByNumber(7);  // the first build puts item 1 into room (3, 2), pending
    RoomX = 3;
    RoomY = 2;
    RoomRecord& room = CurrentRoom();
    ASSERT_EQ(room.ItemClass, 15);
    room.Backdrop.clear();
    room.RespawnTimer = 300;  // its monsters are not refilled on entry
    room.EnemiesLeft = 2;
    EnterRoom();
    EXPECT_EQ(ItemSlot(), 0) << "not yet cleared";

    room.RespawnTimer = 300;
    room.EnemiesLeft = 0;
    EnterRoom();
    const int16_t slot = ItemSlot();
    ASSERT_EQ(slot, 5) << "the first free slot";
    TakeRoomItem(slot);
    EXPECT_EQ(room.ItemClass, 0);

    int16_t d = 0;
    LeaveRoom(d);  // no row: the map is saved
    BuildMapByNumber(7);
    EXPECT_EQ(RoomGrid[3][2].ItemClass, 0);
    RoomGrid[3][2].Backdrop.clear();
    RoomGrid[3][2].RespawnTimer = 300;
    RoomGrid[3][2].EnemiesLeft = 0;
    EnterRoom();
    EXPECT_EQ(ItemSlot(), 0);
}

}  // namespace
