// The list model: the fillers, the cursor steps, the selected entry, the
// room-actor test and the search for a class with owned items.
#include <gtest/gtest.h>

#include <vector>

#include "combat/ActorSlots.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "screens/modmenuMAIN.h"

namespace {

using namespace modmenuMAIN;

// The list lives in globals of modmenuMAIN, which the tests set and read directly. Resetting the
// game state on both sides of a test keeps owned items and cast records from leaking into the next
// one.
class ListModel : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        // The technique filler reads the leader's cast record, and with leader 0 it lists nothing.
        hensu::LeaderIndex = 1;
    }
    void TearDown() override { hensu::ResetGameState(); }
    // Entries are numbered from 1, so index 0 is skipped and the result covers ListItems[1] to
    // ListItems[ListCount].
    static std::vector<int16_t> Entries() { return {ListItems.begin() + 1, ListItems.begin() + 1 + ListCount}; }
    static void Own(int cls, int n, int16_t count) { DATAWEPITEM::WeaponTable[cls][n].Owned = count; }
};

TEST_F(ListModel, OwnedItemsOfAClass) {
    // The value 99 marks the places no filler has written.
    ListItems.fill(99);
    Own(4, 3, 3);
    Own(4, 4, 1);
    Own(4, 20, 2);
    Own(5, 1, 1);
    struct Case {
        int16_t cls;
        std::vector<int16_t> entries;
    } cases[] = {{4, {3, 4, 20}}, {5, {1}}, {6, {}}, {-1, {}}, {21, {}}};
    // Classes -1 and 21 lie outside the table's classes and must give an empty list instead of
    // reading past it.
    for (const Case& c : cases) {
        ListClass = c.cls;
        ListOwnedItems();
        EXPECT_EQ(Entries(), c.entries) << c.cls;
    }
    // Class 4 wrote 3, 4 and 20 into places 1 to 3; class 5 then replaced only place 1, and the
    // empty classes wrote nothing. Readers must therefore go by ListCount.
    EXPECT_EQ(ListItems[2], 4) << "entries past the count keep what was written before";
    EXPECT_EQ(ListItems[4], 99);
}

TEST_F(ListModel, TechniquesOfAChargeSlot) {
    Records::CastRecord& c = FILESYSTEM::CastTable[1];
    c.TechState.fill(0);
    c.TechCost.fill(1);
    // A technique is listed when its state is 1 and its cost is at most the slot. Slot 3 adds
    // technique 5 at cost 3, slot 5 adds technique 20 at cost 5, and slot 0 is below every cost.
    c.TechState[1] = c.TechState[2] = c.TechState[5] = 1;
    c.TechCost[5] = 3;
    c.TechState[20] = 1;
    c.TechCost[20] = 5;
    c.TechState[7] = 2;  // not learned
    struct Case {
        int16_t slot;
        std::vector<int16_t> entries;
    } cases[] = {{1, {1, 2}}, {3, {1, 2, 5}}, {5, {1, 2, 5, 20}}, {0, {}}};
    for (const Case& k : cases) {
        ListClass = k.slot;
        ListSlotTechniques();
        EXPECT_EQ(Entries(), k.entries) << k.slot;
    }
    hensu::LeaderIndex = 0;
    ListClass = 5;
    ListSlotTechniques();
    EXPECT_EQ(ListCount, 0) << "no leader";
}

// Lists shorter and longer than the window: the cursor moves inside it,
// scrolls at its edge and wraps both ways.
TEST_F(ListModel, StepsScrollAndWrap) {
    // The entry under the cursor is top + cursor - 1. With 10 entries in 7 rows the last window
    // starts at 10 - 7 + 1 = 4, which is where stepping up from the first entry lands. A short
    // list keeps top 1 and wraps by the cursor alone; stepping up in an empty list leaves the
    // cursor at 0.
    struct Case {
        int16_t count, rows, top, cursor;
        bool down;
        int16_t wantTop, wantCursor;
    } cases[] = {
        {10, 7, 1, 3, true, 1, 4},  {10, 7, 1, 7, true, 2, 7},   {10, 7, 4, 7, true, 1, 1},
        {10, 7, 1, 1, false, 4, 7}, {10, 7, 3, 1, false, 2, 1},  {10, 7, 3, 5, false, 3, 4},
        {3, 7, 1, 3, true, 1, 1},   {3, 7, 1, 1, false, 1, 3},   {5, 9, 1, 5, true, 1, 1},
        {5, 9, 1, 1, false, 1, 5},  {20, 9, 11, 9, true, 12, 9}, {20, 9, 12, 9, true, 1, 1},
        {20, 9, 1, 1, false, 12, 9}, {0, 7, 1, 1, true, 1, 1},   {0, 7, 1, 1, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " entries, " << c.rows << " rows, top " << c.top << " row "
                                        << c.cursor << (c.down ? " down" : " up"));
        ListCount = c.count;
        ListRows = c.rows;
        ListTop = c.top;
        ListCursor = c.cursor;
        c.down ? StepListDown() : StepListUp();
        EXPECT_EQ(ListTop, c.wantTop);
        EXPECT_EQ(ListCursor, c.wantCursor);
    }
}

// Top 4 with cursor 7 gives 4 + 7 - 1 = 10, the last of ten entries. A result past the count, or a
// cursor of 0, gives 0, meaning nothing is selected.
TEST_F(ListModel, TheSelectedEntryLiesInTheList) {
    struct Case {
        int16_t count, top, cursor, selected;
    } cases[] = {{5, 1, 5, 5}, {10, 4, 7, 10}, {5, 1, 6, 0}, {5, 1, 0, 0}, {0, 1, 1, 0}, {0, 1, 0, 0}};
    for (const Case& c : cases) {
        ListCount = c.count;
        ListTop = c.top;
        ListCursor = c.cursor;
        EXPECT_EQ(SelectedEntry(), c.selected) << c.count << " " << c.top << " " << c.cursor;
    }
}

// A positive state in slots 5, 7 or 10 blocks. Zero and negative states do not, and neither do the
// neighbouring slots 4 and 11, even at state 1.
TEST_F(ListModel, RoomActorsClear) {
    struct Case {
        int slot;
        int16_t state;
        int16_t clear;
    } cases[] = {{0, 0, 1}, {7, 1, 0}, {5, 2, 0}, {10, 1, 0}, {6, -1, 1}, {8, -3, 1}, {4, 1, 1}, {11, 1, 1}};
    for (const Case& c : cases) {
        ActorSlots::ResetActorSlots();
        ActorSlots::ActorTable[c.slot].State = c.state;
        EXPECT_EQ(RoomActorsClear(), c.clear) << c.slot << " " << c.state;
    }
}

// Owned items in classes 2, 15 and 17: the search goes round the cycle 1 to
// 17, past the empty classes, and starts at an end from -1.
TEST_F(ListModel, TheClassSearchWrapsPastEmptyClasses) {
    Own(2, 5, 1);
    Own(15, 1, 4);
    Own(15, 3, 1);
    Own(17, 20, 1);
    struct Case {
        int16_t from;
        bool next;
        int16_t cls;
        std::vector<int16_t> entries;
    } cases[] = {
        {14, true, 15, {1, 3}}, {15, true, 17, {20}}, {17, true, 2, {5}},   {2, false, 17, {20}},
        {1, false, 17, {20}},   {-1, true, 2, {5}},   {-1, false, 17, {20}}, {16, false, 15, {1, 3}},
    };
    for (const Case& c : cases) {
        ListClass = c.from;
        c.next ? NextOwnedCategory() : PrevOwnedCategory();
        EXPECT_EQ(ListClass, c.cls) << c.from << (c.next ? " next" : " previous");
        EXPECT_EQ(Entries(), c.entries);
    }

    // The earlier classes have to be emptied first, so that the search from 5 runs the whole cycle
    // and comes back to 5.
    DATAWEPITEM::ResetWeaponTable();
    Own(5, 1, 1);
    ListClass = 5;
    NextOwnedCategory();
    EXPECT_EQ(ListClass, 5) << "the class itself is tried last";

    Own(5, 1, 0);
    ListItems[1] = 7;
    ListCount = 1;
    NextOwnedCategory();
    // When nothing is owned only the class changes to -1. The old entries stay, so callers have to
    // look at ListClass before using the list.
    EXPECT_EQ(ListClass, -1);
    EXPECT_EQ(ListCount, 1) << "the list is left as it was";
    EXPECT_EQ(ListItems[1], 7);
}

}  // namespace
