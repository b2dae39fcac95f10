// The pages of the list model: the item list (rows, arrows, the detail by
// class group, the availability notes, an empty list), the item preview
// and the technique list.
#include <algorithm>
#include <functional>
#include <regex>

#include "MenuFixture.h"
#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "field/modMAP.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuSTS.h"
#include "screens/modmenuTX.h"

namespace {

using namespace menutest;
using namespace modmenuMAIN;
using Records::WeaponRecord;

// The page writes this text into the selected item's own Desc2, so the tests look for it in the
// item table as well as on the page.
const std::string kUnusable = "現在は使用不能。";

class ListPages : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The arena cases write to the current room, so it has to be a real cell of the grid.
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
    }
    // Items 1 to `count` of a class, each owned `n` times: name "<cls>-<n>",
    // icon (16 n, 64), element n % 7, bonuses STR n, MGC -n, DEX 0, DEF 2n.
    static void Fill(int16_t cls, int count) {
        // Record 0 of a class holds the class's name, which the page's heading shows.
        DATAWEPITEM::WeaponTable[cls][0].Name = "Class " + std::to_string(cls);
        for (int n = 1; n <= count; ++n) {
            WeaponRecord& w = DATAWEPITEM::WeaponTable[cls][n];
            w.Name = std::to_string(cls) + "-" + std::to_string(n);
            // The code also names the item's picture file: item 4 of class 5 has w5_4.
            w.Code = "w" + std::to_string(cls) + "_" + std::to_string(n);
            w.IconX = static_cast<int16_t>(16 * n);
            w.IconY = 64;
            // The remainder makes item 7 an item of kind 0, so a long list includes a row without
            // a badge.
            w.Kind = static_cast<int16_t>(n % 7);
            w.StrengthBonus = static_cast<int16_t>(n);
            w.MagicBonus = static_cast<int16_t>(-n);
            w.DexterityBonus = 0;
            w.DefenceBonus = static_cast<int16_t>(2 * n);
            w.Desc1 = "desc " + w.Name;
            w.Desc2 = "more " + w.Name;
            w.Owned = static_cast<int16_t>(n);
        }
    }
    // Opens the list of a class with the cursor on entry `top` + `cursor` - 1.
    static void Open(int16_t cls, int16_t top = 1, int16_t cursor = 1) {
        // The class must be set before the filler, which reads it. Top and cursor are set last, so
        // a test can place them anywhere, even outside the entries.
        ListClass = cls;
        ListOwnedItems();
        ListTop = top;
        ListCursor = cursor;
    }
    // The expected lines for item n in visible row k. Rows are 15 apart from 41, so row 3 lies at
    // 41 + 15 x 2 = 71. n and k differ once the list is scrolled.
    static std::vector<std::string> Row(int cls, int n, int k) {
        const WeaponRecord& w = DATAWEPITEM::WeaponTable[cls][n];
        const int32_t y = 41 + 15 * (k - 1);
        std::vector<std::string> v = Lines(Shadowed(w.Name, 42, y, 256, 256), Icon(w.IconX, w.IconY, 7, y));
        // Kind 0 has no badge, and the row's badge sits one lower than its icon; in the detail
        // both share the same height.
        if (w.Kind > 0) v.push_back(Badge(w.Kind, 23, y + 1));
        return Lines(v, Digits(std::to_string(w.Owned), 205, y, 3));
    }
    static std::vector<std::string> Heading(int cls) {
        return Lines(Whole("62", 0, 0), Cell(60, 0, 32, 32, 48, 112, 8),
                     Shadowed("Class " + std::to_string(cls), 64, 25, 192, 256, 1));
    }
    // The name, icon, element and description lines of the detail.
    static std::vector<std::string> NameAndLines(int cls, int n) {
        const WeaponRecord& w = DATAWEPITEM::WeaponTable[cls][n];
        std::vector<std::string> v = Lines(Shadowed(w.Name, 42, 204, 256, 256), Icon(w.IconX, w.IconY, 7, 204));
        if (w.Kind > 0) v.push_back(Badge(w.Kind, 23, 204));
        return Lines(v, Shadowed(w.Desc1, 12, 221, 256, 256), Shadowed(w.Desc2, 12, 236, 256, 256));
    }
    static const std::vector<std::string> kClassArrows;
    // The lower arrow moves with the number of rows, at rows x 15 + 45: 150 for seven rows, 180
    // for nine, 225 for twelve.
    static std::vector<std::string> ScrollArrows(int32_t bottom) {
        return {Cell(64, 224, 0, 240, 16, 8, 26, kPale), Cell(64, 240, 0, 256, 16, 8, bottom, kPale)};
    }
    static std::string Picture(int32_t x, int32_t y, uint32_t colour) {
        return Cell(110, 0, 0, 128, 128, x, y, colour) + " turned 4.71 about (64,128)";
    }
};
// Defined outside the class because Cell comes from the fixture's helpers; the order, left arrow
// first, is part of what the page comparisons check.
const std::vector<std::string> ListPages::kClassArrows = {Cell(64, 208, 0, 216, 16, 56, 25, kPale),
                                                          Cell(64, 216, 0, 224, 16, 192, 25, kPale)};

// Eight weapons in the main menu's list, scrolled by one, the cursor on
// entry 4: seven rows, both pairs of arrows, the weapon's detail.
TEST_F(ListPages, AWeaponListWithItsDetail) {
    Fill(5, 8);
    // The file name is item 4's code, so the picture expected below belongs to the entry under the
    // cursor and not to the first visible row.
    ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "bcag" / "cgc" / "w5_4.vwn", 128, 128, 0xFF808080u));
    MenuLevel = 3;
    // Top 2 and cursor 3 select entry 2 + 3 - 1 = 4, while the window shows entries 2 to 8.
    Open(5, 2, 3);
    modmenuTX::ComposeItemListPage();
    EXPECT_EQ(ListRows, 7);
    // The whole page is compared in drawing order. Item 4 has STR 4, MGC -4 and DEX 0, and the
    // detail shows 4, 4 and 0: the figures carry no minus sign.
    EXPECT_EQ(PageB(), Lines(Heading(5), Row(5, 2, 1), Row(5, 3, 2), Row(5, 4, 3), Row(5, 5, 4), Row(5, 6, 5),
                             Row(5, 7, 6), Row(5, 8, 7), kClassArrows, ScrollArrows(150),
                             Cell(61, 50, 0, 100, 45, 136, 155), Digits("4", 185, 156, 3),
                             Digits("4", 185, 171, 3), Digits("0", 185, 186, 3), Picture(-53, 49, kBlack),
                             Picture(-54, 48, kWhite), NameAndLines(5, 4)));
}

// The detail by class group: armour shows signs and no picture, usable and
// other items their name and lines only.
TEST_F(ListPages, TheDetailByClassGroup) {
    Fill(13, 1);
    // With STR -10, DEF 5 and the other two at 0, exactly two signs are expected: a zero bonus
    // draws none, and the armour's amounts do not appear as digits.
    DATAWEPITEM::WeaponTable[13][1].StrengthBonus = -10;
    DATAWEPITEM::WeaponTable[13][1].MagicBonus = 0;
    DATAWEPITEM::WeaponTable[13][1].DefenceBonus = 5;
    Fill(15, 4);
    Fill(16, 2);
    struct Case {
        int16_t cls, entry;
        std::vector<std::string> detail;
    } cases[] = {
        {13, 1,
         Lines(Cell(61, 50, 0, 100, 45, 136, 155), Cell(61, 50, 45, 100, 60, 36, 185),
               Cell(64, 240, 0, 256, 16, 190, 156), Cell(64, 224, 0, 240, 16, 90, 186), NameAndLines(13, 1))},
        {15, 4, NameAndLines(15, 4)},
        {16, 2, NameAndLines(16, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        Open(c.cls, 1, c.entry);
        modmenuTX::ComposeItemListPage();
        const std::vector<std::string> page = PageB();
        // The next check steps back from the end of the page by the detail's length, which would
        // run before the beginning on a shorter page.
        ASSERT_GE(page.size(), c.detail.size());
        // The detail is drawn last, so comparing the page's tail checks it without spelling out
        // the rows.
        EXPECT_EQ(std::vector<std::string>(page.end() - static_cast<long>(c.detail.size()), page.end()), c.detail);
        // A position of 0 means the line begins with 110, the sheet number that Picture uses.
        for (const std::string& line : page) EXPECT_NE(line.rfind("110 ", 0), 0u) << "no picture: " << line;
    }
}

// Seven rows for equipment, nine for the other classes; the scroll arrows
// once the list is longer; the class arrows only where Left and Right
// change the class.
TEST_F(ListPages, RowsAndArrows) {
    Fill(5, 8);
    Fill(15, 10);
    // Seven weapons just fill the window and need no scroll arrows, while eight do; likewise nine
    // and ten for class 15. The class arrows appear at menu level 3, or at level 2 with status
    // level 3 and status cursor 6; changing either status value takes them away.
    struct Case {
        int16_t cls;
        int count;
        int16_t menuLevel, statusLevel, statusCursor;
        int16_t rows;
        bool scroll, side;
    } cases[] = {
        {5, 7, 3, 0, 0, 7, false, true},  {5, 8, 3, 0, 0, 7, true, true},  {15, 9, 1, 0, 0, 9, false, false},
        {15, 10, 2, 3, 6, 9, true, true}, {15, 10, 2, 3, 7, 9, true, false}, {15, 10, 2, 2, 6, 9, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cls << " " << c.count << " " << c.menuLevel << c.statusLevel
                                        << c.statusCursor);
        // Setting every count again, zeros included, makes the list exactly `count` entries long
        // whatever the case before it left behind.
        for (int n = 1; n <= 10; ++n) DATAWEPITEM::WeaponTable[c.cls][n].Owned = n <= c.count ? 1 : 0;
        MenuLevel = c.menuLevel;
        modmenuSTS::StatusLevel = c.statusLevel;
        modmenuSTS::StatusCursor = c.statusCursor;
        Open(c.cls);
        modmenuTX::ComposeItemListPage();
        EXPECT_EQ(ListRows, c.rows);
        const std::vector<std::string> page = PageB();
        // Matches item names by their column 42 and plain white, which leaves out the description
        // lines at column 12.
        const std::regex name(R"('.*' \(42,[0-9]+\)-\(256,256\) #FFFFFFFF f0)");
        const auto rows = std::count_if(page.begin(), page.end(),
                                        [&](const std::string& l) { return std::regex_match(l, name); });
        // The detail repeats the selected name in the same column and colour, hence the extra one:
        // eight weapons in seven rows give 8 matches.
        EXPECT_EQ(rows, std::min<int>(c.count, c.rows) + 1) << "the rows and the detail's name";
        auto has = [&](const std::string& l) { return std::find(page.begin(), page.end(), l) != page.end(); };
        // The lower arrow's place depends on the row count, so this also checks that the arrow
        // follows the window's height.
        EXPECT_EQ(has(ScrollArrows(c.rows * 15 + 45)[1]), c.scroll);
        EXPECT_EQ(has(kClassArrows[0]), c.side);
    }
}

// Each usable item's condition, true and false: only the selected item's
// note is written; others keep theirs.
TEST_F(ListPages, TheAvailabilityNotes) {
    Fill(15, 20);
    ActorSlots::ActorRecord& leader = ActorSlots::ActorTable[1];
    // Item 7 is refused only when the lock and the enemies come together, so the cases set both
    // values and vary one at a time.
    auto arena = [](int16_t lock, int16_t enemies) {
        modMAP::CurrentRoom().ArenaLock = lock;
        gameMain::EnemiesPresent = enemies;
    };
    struct Case {
        const char* what;
        int16_t item;
        // Run after the reset inside the loop, so each case starts from the same state and changes
        // only what it names.
        std::function<void()> set;
        bool unusable;
    } cases[] = {
        {"full HP", 1, [&] { leader.Hp = leader.MaxHp = 80; }, true},
        {"above full", 1, [&] {
             // Hit points above the maximum count as full too, so a plain test for equality would
             // let this case through.
             leader.Hp = 81;
             leader.MaxHp = 80;
         }, true},
        {"one below full", 1, [&] {
             leader.Hp = 79;
             leader.MaxHp = 80;
         }, false},
        {"not poisoned", 2, [] { ActorSlots::PoisonFlag[1] = 0; }, true},
        {"poisoned", 2, [] { ActorSlots::PoisonFlag[1] = 1; }, false},
        {"not in darkness", 3, [] { ActorSlots::DarknessFlag[1] = 0; }, true},
        {"in darkness", 3, [] { ActorSlots::DarknessFlag[1] = 1; }, false},
        {"someone in the room", 6, [] { ActorSlots::ActorTable[9].State = 1; }, true},
        {"jumping", 6, [] { acKYOTU::ActionState = "JUMP"; }, true},
        {"walking in an empty room", 6, [] { acKYOTU::ActionState = "ID"; }, false},
        {"standing, a dying enemy", 6, [] { ActorSlots::ActorTable[9].State = -1; }, false},
        {"a locked arena with its boss", 7, [&] { arena(1, 1); }, true},
        {"a locked arena, boss gone", 7, [&] { arena(1, 0); }, false},
        {"enemies, no lock", 7, [&] { arena(0, 1); }, false},
        {"the demon temple, before the flag, not tia", 8,
         [] {
             // Three conditions meet here: this map, flag 73 clear and a leader other than 1. The
             // later cases lift one of them each, and either is enough to make the item usable.
             ReturnPointMap = "魔神殿";
             hensu::LeaderIndex = 2;
         },
         true},
        {"the demon temple with tia", 8, [] { ReturnPointMap = "魔神殿"; }, false},
        {"the demon temple after the flag", 8,
         [] {
             ReturnPointMap = "魔神殿";
             hensu::LeaderIndex = 2;
             hensu::StoryFlags[73] = 1;
         },
         false},
        {"a locked arena, elsewhere", 8, [&] { arena(1, 1); }, true},
        {"home", 8, [] {}, false},
        {"no companion", 19, [] { hensu::CompanionIndex = 0; }, true},
        {"a companion", 19, [] { hensu::CompanionIndex = 1; }, false},
        {"no rule", 4, [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset also empties the item table, so the items, leader and room have to be set up
        // again before the case's own change.
        hensu::ResetGameState();
        Fill(15, 20);
        hensu::LeaderIndex = 1;
        modMAP::RoomX = modMAP::RoomY = 1;
        leader.MaxHp = 80;
        c.set();
        // Written just before composing, so that a changed text can only come from the page.
        for (int n = 1; n <= 20; ++n) DATAWEPITEM::WeaponTable[15][n].Desc2 = "kept";
        // All twenty items are owned, so entry n is item n. The cursor may exceed the nine visible
        // rows, as with item 19: the selection goes by the list's count, not by the window.
        Open(15, 1, c.item);
        modmenuTX::ComposeItemListPage();
        // There are three outcomes: an item without a rule keeps its text, an unusable one gets
        // the note, and a usable one has its line cleared. Clearing matters because an old note
        // would otherwise remain after the condition has passed.
        const std::string expected = c.item == 4 ? "kept" : c.unusable ? kUnusable : "";
        EXPECT_EQ(DATAWEPITEM::WeaponTable[15][c.item].Desc2, expected);
        for (int n = 1; n <= 20; ++n) {
            if (n != c.item) {
                EXPECT_EQ(DATAWEPITEM::WeaponTable[15][n].Desc2, "kept") << n;
            }
        }
        const std::vector<std::string> page = PageB();
        // The second description line comes last on the page. Finding the new text there shows
        // that the note is written before the detail is drawn, not one frame late.
        EXPECT_EQ(page[page.size() - 1], Text(expected, 12, 236, 256, 256, kWhite)) << "shown at once";
    }
}

// An empty list (its last item used up) and a cursor outside the entries
// select nothing: no detail, no note; a list of class -1 composes nothing.
TEST_F(ListPages, NothingSelectedNothingShown) {
    Fill(15, 3);
    DATAWEPITEM::WeaponTable[15][1].Desc2 = "kept";
    Open(15);
    // Using up the items does not change the list by itself; the filler has to run again, and it
    // then lowers the count to 0 but leaves the old entry in place.
    for (int n = 1; n <= 3; ++n) DATAWEPITEM::WeaponTable[15][n].Owned = 0;
    ListOwnedItems();
    ASSERT_EQ(ListCount, 0);
    ASSERT_EQ(ListItems[1], 1) << "the old entry is still there";
    modmenuTX::ComposeItemListPage();
    EXPECT_EQ(PageB(), Heading(15));
    // Item 1 still stands in ListItems[1], so a page that ignored the count would have drawn its
    // detail and replaced this text.
    EXPECT_EQ(DATAWEPITEM::WeaponTable[15][1].Desc2, "kept");

    Fill(15, 3);
    // Cursor 5 in a list of three points at no entry, so only the heading and the rows remain.
    Open(15, 1, 5);
    modmenuTX::ComposeItemListPage();
    EXPECT_EQ(PageB(), Lines(Heading(15), Row(15, 1, 1), Row(15, 2, 2), Row(15, 3, 3)));

    ListClass = -1;
    // A value neither page would choose for itself with items to show, so finding it unchanged
    // proves both returned before setting their rows.
    ListRows = 3;
    modmenuTX::ComposeItemListPage();
    modmenuTX::ComposeItemPreviewPage();
    EXPECT_TRUE(PageB().empty());
    EXPECT_EQ(ListRows, 3);
}

TEST_F(ListPages, ThePreviewShowsUpTo14Entries) {
    Fill(15, 20);
    for (int count : {20, 3}) {
        SCOPED_TRACE(count);
        for (int n = 1; n <= 20; ++n) DATAWEPITEM::WeaponTable[15][n].Owned = n <= count ? 2 : 0;
        // The odd top and cursor show that the preview starts again from entry 1, whatever place
        // the item list had.
        Open(15, 5, 3);
        modmenuTX::ComposeItemPreviewPage();
        // The row count shrinks to the list: three items give 3 rows, twenty give the limit of 14.
        const int rows = std::min(count, 14);
        EXPECT_EQ(ListRows, rows);
        EXPECT_EQ(ListTop, 1);
        std::vector<std::string> expected = Heading(15);
        for (int i = 1; i <= rows; ++i) expected = Lines(expected, Row(15, i, i));
        EXPECT_EQ(PageB(), expected);
    }
}

TEST_F(ListPages, TheTechniqueList) {
    Records::CastRecord& c = FILESYSTEM::CastTable[1];
    c.TechState.fill(0);
    for (int t = 1; t <= 14; ++t) {
        c.TechName[t] = "技" + std::to_string(t);
        // Technique 5 costs exactly the slot used below and the others less, so no cost keeps a
        // technique off this page; only the state does.
        c.TechCost[t] = t == 5 ? 3 : 1;
    }
    c.TechState[1] = c.TechState[2] = c.TechState[5] = 1;
    const std::vector<std::string> head = Lines(Whole("62", 0, 0), Shadowed("SKILL", 64, 8, 192, 256, 1),
                                                Cell(61, 0, 77, 50, 92, 103, 25));
    // The test fills no list itself: composing the page does that from the class, here used as the
    // charge slot.
    ListClass = 3;
    ListTop = 1;
    modmenuTX::ComposeSkillPage();
    EXPECT_EQ(ListRows, 12);
    // Techniques 1, 2 and 5 take neighbouring rows, since the row follows the place in the list
    // and not the technique's number. Three entries fit in twelve rows, so no scroll arrows are
    // expected.
    EXPECT_EQ(PageB(), Lines(head, Shadowed("技1", 42, 41, 256, 256), Shadowed("技2", 42, 56, 256, 256),
                             Shadowed("技5", 42, 71, 256, 256), kClassArrows));

    for (int t = 1; t <= 14; ++t) c.TechState[t] = 1;
    // With 14 techniques in 12 rows the last window starts at 14 - 12 + 1 = 3, so row k shows
    // technique k + 2.
    ListTop = 3;
    modmenuTX::ComposeSkillPage();
    std::vector<std::string> expected = head;
    for (int k = 1; k <= 12; ++k)
        expected = Lines(expected, Shadowed("技" + std::to_string(k + 2), 42, 41 + 15 * (k - 1), 256, 256));
    // Both pairs of arrows are expected now, the lower scroll arrow at 12 x 15 + 45 = 225.
    EXPECT_EQ(PageB(), Lines(expected, kClassArrows, ScrollArrows(225)));
}

}  // namespace
