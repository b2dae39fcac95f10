// The status and equipment screen: opening it, the rows by the leader's
// charge stages, the focus and the back button, the held directions, the
// refused rows, the armour list's class, the slot change, each swap, the
// held cancel, the decide and the cancel of one frame, and what the frame
// draws.
#include "MenuFixture.h"
#include "field/modBackHyoziH.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuSTS.h"

namespace {

using namespace menutest;
using namespace modmenuSTS;
using ActorSlots::ActorTable;
using modmenuMAIN::ListClass;
using modmenuMAIN::ListCount;
using modmenuMAIN::ListCursor;
using modmenuMAIN::ListItems;
using modmenuMAIN::ListTop;

constexpr int kDown = sys::VK_DOWN, kUp = sys::VK_UP, kLeft = sys::VK_LEFT, kRight = sys::VK_RIGHT;
constexpr int kEsc = sys::VK_ESCAPE, kEnter = sys::VK_RETURN;

class StatusScreen : public MenuInputTest {
protected:
    void SetUp() override {
        MenuInputTest::SetUp();
        std::vector<uint32_t> px(64 * 64, 0xFFFFFFFFu);
        for (int slot : kPictures) DX3DM::TextureSlots[slot] = gfx::CreateTexture(64, 64, px.data(), "p");
        FormVM::GameMode = 8;
        hensu::FieldState = 3;
        ActorTable[1].Hp = ActorTable[1].MaxHp = 100;
        FILESYSTEM::CastTable[1].Hp = FILESYSTEM::CastTable[1].MaxHp = 100;
    }
    void TearDown() override {
        for (int slot : kPictures) DX3DM::TextureSlots[slot].reset();
        MenuInputTest::TearDown();
    }
    // A fresh game state: the characters and the items at their start, tia
    // leading, the menu over room (1, 1).
    static void Fresh() {
        hensu::ResetGameState();
        FILESYSTEM::InitCharacters();
        DATAWEPITEM::InitWeaponTable();
        hensu::LeaderIndex = 1;
        ActorTable[1].Key = "tia";
        modMAP::RoomX = modMAP::RoomY = 1;
        modMAP::MapMaxX = modMAP::MapMaxY = 3;
        FormVM::GameMode = 8;
        hensu::FieldState = 3;
    }
    static Records::CastRecord& Leader() { return FILESYSTEM::CastTable[1]; }
    // A companion (model 2) wielding claw (8, 3).
    static Records::CompanionRecord& WithCompanion() {
        hensu::CompanionIndex = 2;
        Records::CompanionRecord& m = FILESYSTEM::CompanionTable[2];
        m.WeaponClass = 8;
        m.WeaponNumber = 3;
        return m;
    }
    // The screen open with its keys let go, the rows focused on `row`.
    void Open(int16_t row = 7) {
        hensu::ConfirmLatch = hensu::CancelLatch = 0;
        modmenuMAIN::MenuLevel = 2;
        OpenStatusScreen();
        StatusCursor = row;
        Sounds();
        calls.clear();
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) StatusScreenFrame();
    }
    // Holds the keys for one frame, then lets them go for one.
    void Tap(std::initializer_list<int> keys) {
        for (int vk : keys) Hold(vk);
        Frames();
        for (int vk : keys) Release(vk);
        Frames();
    }
    void Tap(int vk) { Tap({vk}); }
    // Opens the list of a row.
    void OpenList(int16_t row) {
        Open(row);
        Tap(kEnter);
        ASSERT_EQ(StatusLevel, 3);
        Sounds();
        calls.clear();
    }
    static std::string Cursor(int x, int y) {
        return Cell(18, 32 * FormVM::CursorFrame, 0, 32 * FormVM::CursorFrame + 32, 32, x, y) +
               " turned -1.57 about (16,0)";
    }
    static constexpr int kPictures[] = {6, 7, 65, 66};
};

TEST_F(StatusScreen, Opening) {
    modmenuMAIN::MenuLevel = 1;
    OpenStatusScreen();
    EXPECT_EQ(StatusCursor, 7) << "the weapon row";
    EXPECT_EQ(StatusLevel, 2) << "the rows focused";
    EXPECT_EQ(modmenuMAIN::MenuLevel, 2);
    EXPECT_TRUE(Composed("PageTextureA")) << "the status page";
}

// The rows from the first, down and up until the first again, by the
// leader's charge stages: the slots above them are skipped, both ends wrap.
// A damaged save's stage count uses the slots that exist.
TEST_F(StatusScreen, RowsByChargeStages) {
    struct Case {
        int16_t stages, start;
        std::vector<int16_t> down, up;
    } cases[] = {
        {2, 1, {2, 6, 7, 8, 1}, {8, 7, 6, 2, 1}},
        {3, 1, {2, 3, 6, 7, 8, 1}, {8, 7, 6, 3, 2, 1}},
        {4, 1, {2, 3, 4, 6, 7, 8, 1}, {8, 7, 6, 4, 3, 2, 1}},
        {5, 1, {2, 3, 4, 5, 6, 7, 8, 1}, {8, 7, 6, 5, 4, 3, 2, 1}},
        {1, 1, {6, 7, 8, 1}, {8, 7, 6, 1}},
        {0, 6, {7, 8, 6}, {8, 7, 6}},
        {9, 1, {2, 3, 4, 5, 6, 7, 8, 1}, {8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stages << " stages");
        Leader().ChargeStages = c.stages;
        using Step = void (*)();
        for (auto [step, expected] : {std::pair<Step, std::vector<int16_t>>{StatusCursorDown, c.down},
                                      std::pair<Step, std::vector<int16_t>>{StatusCursorUp, c.up}}) {
            Open(c.start);
            std::vector<int16_t> rows;
            do {
                step();
                rows.push_back(StatusCursor);
            } while (StatusCursor != c.start && rows.size() < 10);
            EXPECT_EQ(rows, expected);
            EXPECT_EQ(Sounds(), std::vector<std::string>(expected.size(), "0 comm1"));
        }
    }
}

// Left gives the back button the focus and Right the rows again, each with
// its sounds; the rows move at level 1 too, unseen; decide on the back
// button returns to the main menu.
TEST_F(StatusScreen, TheBackButton) {
    Open(7);
    Tap(kLeft);
    EXPECT_EQ(StatusLevel, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1", "0 kira2"}));
    EXPECT_EQ(Take("").back(), Cursor(70, 357));
    Tap(kLeft);
    EXPECT_EQ(StatusLevel, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1", "0 kira2"}));
    Tap(kDown);
    EXPECT_EQ(StatusCursor, 8);
    EXPECT_EQ(StatusLevel, 1);
    Tap(kRight);
    EXPECT_EQ(StatusLevel, 2);
    EXPECT_EQ(Take("").back(), Cursor(190, 360)) << "the moved row shows";

    Tap(kLeft);
    Tap(kEnter);
    EXPECT_EQ(modmenuMAIN::MenuLevel, 1) << "the main menu";
    EXPECT_EQ(modmenuMAIN::MenuCursor, 1);
    EXPECT_EQ(FormVM::GameMode, 8);
}

// Cancel returns to the main menu from the back button and from the rows;
// a cancel still held from before does not (its latch), nor does any key
// while a colour fade runs.
TEST_F(StatusScreen, CancelAndTheFade) {
    for (int16_t level : {1, 2}) {
        SCOPED_TRACE(level);
        Open();
        StatusLevel = level;
        Tap(kEsc);
        EXPECT_EQ(modmenuMAIN::MenuLevel, 1);
    }
    Open();
    hensu::CancelLatch = 60;
    Hold(kEsc);
    Frames(5);
    EXPECT_EQ(modmenuMAIN::MenuLevel, 2);
    EXPECT_EQ(hensu::CancelLatch, 1);
    Release(kEsc);

    Open();
    modBackHyoziH::TintFadeCounter = 5;
    Tap(kDown);
    Tap(kEsc);
    EXPECT_EQ(StatusCursor, 7);
    EXPECT_EQ(modmenuMAIN::MenuLevel, 2);
}

// A held direction acts at once, then every 21st frame, at every level;
// let go, its counter is cleared and the next press acts at once.
TEST_F(StatusScreen, AHeldDirectionRepeats) {
    struct Case {
        int16_t level;
        int key;
        int16_t* counter;
    } cases[] = {{2, kDown, &StatusRepeatDown}, {2, kUp, &StatusRepeatUp}, {3, kDown, &StatusRepeatDown}};
    Leader().ChargeStages = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " key " << c.key);
        Own(1, 2);
        Own(1, 3);
        if (c.level == 3) OpenList(7);
        else Open(7);
        std::vector<int> moves;
        Hold(c.key);
        for (int frame = 1; frame <= 50; ++frame) {
            Frames();
            if (!Sounds().empty()) moves.push_back(frame);
        }
        EXPECT_EQ(moves, (std::vector<int>{1, 22, 43}));
        Release(c.key);
        Frames();
        EXPECT_EQ(*c.counter, 0);
        Tap(c.key);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1"}));
    }
}

// A row with nothing to list is refused: the beep, the rows keep the focus,
// no list page.
TEST_F(StatusScreen, RefusedRows) {
    struct Case {
        int16_t row;
        bool companion;
        const char* what;
    } cases[] = {
        {7, false, "no spare weapon of the leader's class"},
        {6, false, "no spare armour of either class"},
        {8, false, "no companion"},
        {8, true, "no spare weapon of the companion's class"},
    };
    Own(5, 1);  // another character's weapon
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hensu::CompanionIndex = 0;
        if (c.companion) WithCompanion();
        Open(c.row);
        Take("PageTextureB");
        Tap(kEnter);
        EXPECT_EQ(StatusLevel, 2);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 beep1"}));
        EXPECT_FALSE(Composed("PageTextureB"));
    }
}

// The armour row lists the class worn, or the other when it holds nothing;
// Left and Right switch the class, but not to an empty one (the sounds
// play all the same).
TEST_F(StatusScreen, TheArmourListsClass) {
    ASSERT_EQ(Leader().ArmourClass, 14);
    Own(13, 2);
    OpenList(6);
    EXPECT_EQ(ListClass, 13);
    Tap(kLeft);
    EXPECT_EQ(ListClass, 13) << "nothing spare of class 14";
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1", "0 kira2"}));
    EXPECT_TRUE(Composed("PageTextureB"));
    Own(14, 5);
    Tap(kLeft);
    EXPECT_EQ(ListClass, 14);
    EXPECT_EQ(ListItems[1], 5);
    EXPECT_EQ(ListCursor, 1);
    Tap(kRight);
    EXPECT_EQ(ListClass, 13);

    Own(14, 7);
    OpenList(6);
    EXPECT_EQ(ListClass, 14) << "the class worn when it holds a spare";
}

// In a technique list, Left and Right change the slot round the leader's
// charge stages; the row cursor follows, the list is the new slot's.
// The weapon rows' lists do not change.
TEST_F(StatusScreen, TheSlotChangesRoundTheStages) {
    struct Case {
        int16_t stages, row;
        int key;
        int16_t after;
    } cases[] = {{3, 3, kRight, 1}, {3, 1, kLeft, 3}, {5, 1, kLeft, 5}, {5, 4, kRight, 5}, {2, 2, kRight, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stages << " stages, slot " << c.row);
        Leader().ChargeStages = c.stages;
        OpenList(c.row);
        ListCursor = 2;
        Tap(c.key);
        EXPECT_EQ(StatusCursor, c.after);
        EXPECT_EQ(ListClass, c.after);
        EXPECT_EQ(ListCursor, 1);
        EXPECT_EQ(ListTop, 1);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1", "0 kira2"}));
        EXPECT_TRUE(Composed("PageTextureB"));
        EXPECT_EQ(Take("").rbegin()[1], Cursor(190, 123 + 15 * c.after));
    }
    Own(1, 2);
    OpenList(7);
    Tap(kRight);
    EXPECT_EQ(StatusCursor, 7);
    EXPECT_EQ(ListClass, 1);
    EXPECT_TRUE(Sounds().empty());
}

// Each swap from the screen's lists: the worn piece back into the stock,
// the chosen one out, the record and the actor rebuilt, both pages and the
// list composed again. A second copy of the worn piece changes only the
// list.
TEST_F(StatusScreen, EachSwap) {
    struct Case {
        int16_t row, cls, spare;
        bool secondCopy;
    } cases[] = {
        {7, 1, 2, false}, {7, 1, 1, true}, {6, 14, 3, false}, {6, 14, 1, true}, {8, 8, 4, false}, {8, 8, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", piece " << c.spare);
        Fresh();
        Records::CompanionRecord& m = WithCompanion();
        ActorTable[4].Name = "ハル";
        Records::CastRecord& l = Leader();
        int16_t& worn = c.row == 7 ? l.WeaponNumber : c.row == 6 ? l.ArmourNumber : m.WeaponNumber;
        const int16_t wornBefore = worn;
        Own(c.cls, c.spare);
        OpenList(c.row);
        Take("PageTextureA");
        Take("PageTextureC");
        Tap(kEnter);
        const auto owned = [&](int16_t n) { return DATAWEPITEM::WeaponTable[c.cls][n].Owned; };
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 item", "0 kira1", "0 comm1"}));
        EXPECT_EQ(StatusLevel, 3) << "the list stays open";
        EXPECT_TRUE(Composed("PageTextureA"));
        EXPECT_TRUE(Composed("PageTextureC"));
        EXPECT_TRUE(Composed("PageTextureB"));
        if (c.secondCopy) {
            EXPECT_EQ(worn, wornBefore);
            EXPECT_EQ(owned(wornBefore), 1);
            continue;
        }
        EXPECT_EQ(worn, c.spare);
        EXPECT_EQ(owned(c.spare), 0);
        EXPECT_EQ(owned(wornBefore), 1) << "the worn piece back in the stock";
        const std::string& code = DATAWEPITEM::WeaponTable[c.cls][c.spare].Code;
        if (c.row == 7) {
            EXPECT_EQ(ActorTable[1].WeaponKey, code);
        } else if (c.row == 8) {
            EXPECT_EQ(ActorTable[4].WeaponKey, code);
        } else {
            EXPECT_EQ(l.ArmourStatus, DATAWEPITEM::WeaponTable[14][c.spare].Status);
        }
    }
}

// Equipping the last spare armour of the other class: that class's list is
// empty, so the list shows the class now taken off, with the old piece.
TEST_F(StatusScreen, TheLastSpareArmourOfTheOtherClass) {
    Own(13, 2);
    OpenList(6);
    ASSERT_EQ(ListClass, 13);
    Tap(kEnter);
    EXPECT_EQ(Leader().ArmourClass, 13);
    EXPECT_EQ(Leader().ArmourNumber, 2);
    EXPECT_EQ(ListClass, 14);
    EXPECT_EQ(ListCount, 1);
    EXPECT_EQ(ListItems[1], 1) << "the cloak taken off";
}

// From a list shorter than its window the cursor returns to the first row.
TEST_F(StatusScreen, AfterEquippingTheCursorReturns) {
    for (int16_t n : {2, 3, 4}) Own(1, n);
    OpenList(7);
    Tap(kDown);
    Tap(kDown);
    ASSERT_EQ(ListCursor, 3);
    Tap(kEnter);
    EXPECT_EQ(Leader().WeaponNumber, 4);
    EXPECT_EQ(ListCount, 3);
    EXPECT_EQ(ListCursor, 1);
    EXPECT_EQ(ListTop, 1);
}

// A technique placed in a slot; one technique may stand in several.
TEST_F(StatusScreen, PlacingTechniques) {
    Leader().ChargeStages = 3;
    OpenList(2);
    Tap(kDown);
    Take("PageTextureA");
    Tap(kEnter);
    EXPECT_EQ(Leader().SlotTech[2], 2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1", "0 item", "0 kira1"}));
    EXPECT_TRUE(Composed("PageTextureA"));
    EXPECT_EQ(StatusLevel, 3);
    Tap(kLeft);
    ASSERT_EQ(StatusCursor, 1);
    Tap(kDown);
    Tap(kEnter);
    EXPECT_EQ(Leader().SlotTech[1], 2);
    EXPECT_EQ(Leader().SlotTech[2], 2);
}

// A slot whose list is empty after the slot changed: decide only beeps;
// what the list held before is not placed.
TEST_F(StatusScreen, AnEmptySlotListPlacesNothing) {
    Records::CastRecord& l = Leader();
    l.TechState[1] = l.TechState[2] = 0;
    l.TechState[3] = 1;  // cost 2
    l.SlotTech[1] = 9;
    OpenList(2);
    ASSERT_EQ(ListCount, 1);
    Tap(kLeft);
    ASSERT_EQ(StatusCursor, 1);
    ASSERT_EQ(ListCount, 0);
    Sounds();
    Tap(kEnter);
    EXPECT_EQ(l.SlotTech[1], 9);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 beep1"}));
    EXPECT_EQ(StatusLevel, 3);
}

// A cancel held in a list closes it once, with both pages composed again;
// the held key does not also leave the screen. Released and pressed again,
// it does.
TEST_F(StatusScreen, AHeldCancelClosesTheListOnce) {
    Own(1, 2);
    OpenList(7);
    Hold(kEsc);
    Frames();
    EXPECT_EQ(StatusLevel, 2);
    EXPECT_EQ(hensu::CancelLatch, 50);
    EXPECT_EQ(hensu::ConfirmLatch, 50);
    EXPECT_TRUE(Composed("PageTextureA"));
    Frames(30);
    EXPECT_EQ(modmenuMAIN::MenuLevel, 2) << "still on the screen";
    Release(kEsc);
    Frames();
    Tap(kEsc);
    EXPECT_EQ(modmenuMAIN::MenuLevel, 1);
}

// Decide and cancel in one frame on a row: the decide opens the list and
// the cancel of that frame is ignored (held on, it stays ignored); the list
// belongs to its row, so a later decide equips the weapon and places no
// technique.
TEST_F(StatusScreen, DecideAndCancelInOneFrame) {
    Own(1, 5);
    const auto slots = Leader().SlotTech;
    Open(7);
    Hold(kEnter);
    Hold(kEsc);
    Frames(5);
    EXPECT_EQ(StatusLevel, 3);
    EXPECT_EQ(StatusCursor, 7);
    EXPECT_EQ(modmenuMAIN::MenuLevel, 2);
    Release(kEnter);
    Release(kEsc);
    Frames();
    Tap(kEnter);
    EXPECT_EQ(Leader().WeaponNumber, 5);
    EXPECT_EQ(Leader().SlotTech, slots);
    // In the list too: the equip takes the frame, the list stays open.
    Own(1, 6);
    modmenuMAIN::ListOwnedItems();
    ListCursor = 2;
    Tap({kEnter, kEsc});
    EXPECT_EQ(Leader().WeaponNumber, 6);
    EXPECT_EQ(StatusLevel, 3);
    Tap(kEsc);
    EXPECT_EQ(StatusLevel, 2);
}

// What the frame draws after the field, by level, with and without a
// companion: bars, window, portraits, both pages, the back button's label,
// the footer, the list page and the cursors.
TEST_F(StatusScreen, TheFrameDraws) {
    struct Case {
        int16_t level, row;
        bool companion;
    } cases[] = {{1, 7, false}, {2, 7, true}, {2, 3, false}, {2, 6, false}, {2, 8, true}, {3, 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " row " << c.row << (c.companion ? " companion" : ""));
        hensu::CompanionIndex = 0;
        if (c.companion) WithCompanion();
        Leader().ChargeStages = 5;
        Own(1, 2);
        Open(c.row);
        StatusLevel = c.level;
        ListCursor = 2;
        Frames();
        const std::vector<std::string> frame = Take("");
        std::vector<std::string> expected = {
            Whole("98", 0, 0),
            Whole("98", 0, 450),
            Cell(6, 0, 0, 512, 128, 64, 48) + " scaled 1x3",
            Cell(7, 0, 0, 128, 128, 48, 315),
            Cell(7, 128, 0, 256, 128, 471, 30),
            Cell(65, 0, 0, 512, 512, -75, -87) + " scaled 0.8x0.8",
        };
        if (c.companion) expected.push_back(Cell(66, 0, 0, 512, 512, 303, 80) + " scaled 0.8x0.8");
        expected = Lines(expected, Whole("PageTextureA", 195, 53), Whole("PageTextureC", 195, 300),
                         Cell(60, 60, 64, 100, 80, 90, 350), Cell(60, 0, 109, 200, 112, 0, 470),
                         Cell(60, 0, 64, 59, 80, 15, 456));
        if (c.level == 3) expected.push_back(Whole("PageTextureB", 350, 40));
        const int32_t rowY[] = {0, 138, 153, 168, 183, 198, 215, 230, 360};
        if (c.level == 1) expected.push_back(Cursor(70, 357));
        else expected.push_back(Cursor(190, rowY[c.row]));
        if (c.level == 3) expected.push_back(Cursor(350, 105));
        ASSERT_GE(frame.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(frame.end() - static_cast<long>(expected.size()), frame.end()), expected);
    }
}

}  // namespace
