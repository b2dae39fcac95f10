// The shop's screen: opening, the keys and their latches, the cursor and
// class steps of every level, the main rows and closing.
#include "ShopFixture.h"

#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "scenario/home/dataMAP1.h"

namespace {

using namespace shoptest;
using namespace modShop;
using modmenuMAIN::ListClass;
using modmenuMAIN::ListCursor;

constexpr int kDown = sys::VK_DOWN, kUp = sys::VK_UP, kLeft = sys::VK_LEFT, kRight = sys::VK_RIGHT;

class Shop : public ShopTest {};

TEST_F(Shop, OpeningRestocksAndStartsOnTheFirstOwnedClassFromTheUsableItems) {
    Own(3, 2);
    Own(16, 4);
    for (int n = 1; n <= 20; ++n) Item(15, n).Desc2 = "note";
    Stock(15, 9, 3);
    Stock(15, 17, 1);
    OpenShop();
    EXPECT_EQ(FormVM::GameMode, 9);
    EXPECT_EQ(ShopLevel, 1);
    EXPECT_EQ(ShopMainRow, 1);
    EXPECT_EQ(hensu::ConfirmLatch, 1);
    EXPECT_EQ(hensu::CancelLatch, 60);
    EXPECT_EQ(ShopRepeatDown, 100);
    EXPECT_EQ(ShopRepeatUp, 100);
    EXPECT_EQ(ShopMessage, Message({"　ここでは武器や道具の売買が出来るわよ！", "　御用はなぁに？"}));
    EXPECT_EQ(ShopFaceSlot, 41);
    EXPECT_EQ(KAIWA::FaceCacheKeys[1], "pamF1");
    EXPECT_EQ(ListClass, 16) << "from 15 onwards, the first class the party owns something of";
    EXPECT_EQ(ShopOwnedEmpty, 0);
    EXPECT_EQ(ShopOwnedCount, 1);
    EXPECT_EQ(ShopStockCount, 0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"2 item", "2 kira1"}));
    for (const char* page : {"PageTextureA", "PageTextureB", "PageTextureC"}) EXPECT_TRUE(Composed(page)) << page;

    // The consumables the shop never runs out of, and their notes.
    const struct {
        int n;
        int16_t stock;
        const char* desc2;
    } items[] = {{1, 10000, ""},    {7, 10000, ""}, {8, 10000, "note"}, {9, 3, "note"},
                 {15, 10000, ""},   {16, 10000, ""}, {17, 1, "note"},    {20, 0, "note"}};
    for (const auto& i : items) {
        EXPECT_EQ(Item(15, i.n).Stock, i.stock) << i.n;
        EXPECT_EQ(Item(15, i.n).Desc2, i.desc2) << i.n;
    }

    // Nothing owned: the owned-class search comes back to where it began.
    Own(3, 2, 0);
    Own(16, 4, 0);
    OpenShop();
    EXPECT_EQ(ListClass, 14);
    EXPECT_EQ(ShopOwnedEmpty, 1);
}

// Down held from the opening waits 100 frames, then moves every 21st frame;
// let go, the wait is cleared.
TEST_F(Shop, AHeldDirectionWaitsThenRepeats) {
    Hold(kDown);
    OpenShop();
    std::vector<std::pair<int, int16_t>> moves;
    for (int frame = 1; frame <= 170; ++frame) {
        const int16_t before = ShopMainRow;
        ShopFrame();
        if (ShopMainRow != before) moves.emplace_back(frame, ShopMainRow);
    }
    EXPECT_EQ(moves, (std::vector<std::pair<int, int16_t>>{{101, 2}, {122, 3}, {143, 4}, {164, 1}}));
    const std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(sounds.back(), "0 comm1");
    Release(kDown);
    ShopFrame();
    EXPECT_EQ(ShopRepeatDown, 0);
    Tap(kUp);
    EXPECT_EQ(ShopMainRow, 4) << "from row 1 up to row 4";
    Tap(kDown);
    EXPECT_EQ(ShopMainRow, 1);
}

// The lists scroll at their edges and wrap both ways; a step composes the
// pages again.
TEST_F(Shop, CursorStepsOfTheLists) {
    const struct Case {
        int16_t level, cls, entries;
        int16_t top, cursor;
        int step;  // +1 Down, -1 Up
        int16_t topAfter, cursorAfter;
        const char* what;
    } cases[] = {
        {2, 1, 12, 1, 1, +1, 1, 2, "a step within the rows"},
        {2, 1, 12, 1, 8, +1, 2, 8, "past the last row the list scrolls"},
        {2, 1, 12, 5, 8, +1, 1, 1, "from the last entry to the first"},
        {2, 1, 12, 1, 1, -1, 5, 8, "from the first entry to the last"},
        {2, 1, 12, 5, 1, -1, 4, 1, "above the first row the list scrolls back"},
        {2, 1, 3, 1, 3, +1, 1, 1, "a short list wraps without scrolling"},
        {2, 1, 3, 1, 1, -1, 1, 3, "and back"},
        {2, 16, 12, 3, 10, +1, 1, 1, "materials show 10 rows while bought"},
        {3, 16, 12, 1, 10, +1, 2, 10, "and while sold"},
        {4, 5, 12, 5, 8, +1, 1, 1, "weapons show 8 while converted"},
        {4, 5, 8, 1, 8, +1, 1, 1, "exactly as many entries as rows"},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        Fill(c.cls, c.entries);
        OpenReleased();
        ListClass = c.cls;
        ShopLevel = c.level;
        ListShopStockItems();
        ListShopOwnedItems();
        ShopStockTop = ShopOwnedTop = c.top;
        ListCursor = c.cursor;
        ComposeShopPages();
        calls.clear();
        if (c.step > 0) ShopCursorDown();
        else ShopCursorUp();
        EXPECT_EQ(c.level == 2 ? ShopStockTop : ShopOwnedTop, c.topAfter);
        EXPECT_EQ(ListCursor, c.cursorAfter);
        EXPECT_EQ(ShopRepeatDown + ShopRepeatUp, 20);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"0 comm1"});
        EXPECT_TRUE(Composed("PageTextureC"));
        TearDown();
    }
    SetUp();
}

// Left and Right go to the next class with something to show for the list
// of the level, round the cycle 1 to 16; the other list follows.
TEST_F(Shop, ClassStepsSkipWhatHasNothingToShow) {
    const struct Case {
        int16_t level;
        std::vector<std::pair<int, int>> stocked, owned;  // class, number
        int16_t from;
        int vk;
        int16_t to;
        const char* what;
    } cases[] = {
        {2, {{3, 1}, {7, 2}}, {}, 3, kRight, 7, "the next stocked class"},
        {2, {{3, 1}, {7, 2}}, {}, 7, kRight, 15, "the usable items are always stocked"},
        {2, {{3, 1}, {7, 2}}, {}, 3, kLeft, 15, "left from 3 round the cycle past 1 and 16"},
        {2, {{16, 1}, {3, 5}}, {}, 16, kRight, 3, "the last class wraps to the first"},
        {2, {}, {}, 15, kRight, 15, "a single stocked class stays"},
        {3, {}, {{2, 4}, {16, 1}}, 2, kRight, 16, "the next owned class"},
        {4, {}, {{2, 4}, {16, 1}}, 2, kLeft, 16, "to the left too"},
        {3, {}, {{2, 4}}, 2, kLeft, 2, "a single owned class stays"},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        for (auto [cls, n] : c.stocked) Stock(cls, n);
        for (auto [cls, n] : c.owned) Own(cls, n);
        OpenReleased();
        ShopLevel = c.level;
        ListClass = c.from;
        ListShopStockItems();
        ListShopOwnedItems();
        ListCursor = 3;
        ShopStockTop = ShopOwnedTop = 2;
        Tap(c.vk);
        EXPECT_EQ(ListClass, c.to);
        EXPECT_EQ(ListCursor, 1);
        EXPECT_EQ(ShopStockTop, 1);
        EXPECT_EQ(ShopOwnedTop, 1);
        EXPECT_GT(c.level == 2 ? ShopStockCount : ShopOwnedCount, 0);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1", "0 kira2"}));
        TearDown();
    }
    SetUp();
}

// On the main rows Left and Right only sound: the class, the lists and the
// pages stay.
TEST_F(Shop, LeftAndRightOnTheMainRowsOnlySound) {
    Own(3, 2);
    Stock(7, 1);
    OpenReleased();
    const int16_t cls = ListClass;
    for (int vk : {kLeft, kRight}) {
        Tap(vk);
        EXPECT_EQ(ListClass, cls);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1", "0 kira2"}));
        for (const char* page : {"PageTextureA", "PageTextureB", "PageTextureC"}) EXPECT_FALSE(Composed(page));
    }
}

// Decide on the main rows: the list levels open with their help, or the
// refusal when nothing is owned; the last row closes the shop.
TEST_F(Shop, TheMainRows) {
    const struct Case {
        int16_t row;
        bool owns;
        int16_t level;
        std::initializer_list<const char*> message;
        const char* sound;
    } cases[] = {
        {1, false, 2,
         {"　欲しい武器、アイテムを選んでね！", "　左がお店、右があなたの持ち物の一覧よ。",
          "　←→で種類、↑↓で品物を選べるからね。", "　Z・ENTERで決定、X・ESCで前に戻るわよ。"},
         "1 comm1"},
        {2, true, 3,
         {"　売りたい武器、アイテムを選んでね！", "　左がお店、右があなたの持ち物の一覧よ。",
          "　在庫が増えると少しずつその武器が強くなるわ。", "　←→で種類、↑↓で品物を選べるからね。",
          "　Z・ENTERで決定、X・ESCで前に戻るわよ。"},
         "1 comm1"},
        {3, true, 4,
         {"　ボーナスポイントと交換するものを選んでね！", "　お供や他の仲間を入手するのに必要になるわ。",
          "　左がお店、右があなたの持ち物の一覧よ。", "　←→で種類、↑↓で品物を選べるからね。",
          "　Z・ENTERで決定、X・ESCで前に戻るわよ。"},
         "1 comm1"},
        {2, false, 1, {"　所持してるアイテムが無いみたいよ？", "　他に御用は？"}, "1 beep1"},
        {3, false, 1, {"　所持してるアイテムが無いみたいよ？", "　他に御用は？"}, "1 beep1"},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.row);
        if (c.owns) Own(5, 3);
        OpenReleased();
        ShopMainRow = c.row;
        Tap('Z');
        EXPECT_EQ(ShopLevel, c.level);
        EXPECT_EQ(ShopMessage, Message(c.message));
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});
        EXPECT_EQ(FormVM::GameMode, 9);
        if (c.owns) {
            EXPECT_EQ(ListClass, 5) << "the list opens on a class the party owns something of";
        }
        if (c.row == 1) {
            EXPECT_EQ(ListClass, 15) << "a class without stock moves on to one with stock";
        }
        TearDown();
    }
    SetUp();
}

// Cancel (Esc, X or Shift; Shift is no decide key here) leaves a list for
// the main rows and, on them, closes the shop; the scene goes on after the
// question's window.
TEST_F(Shop, CancelLeavesAListThenTheShop) {
    for (int key : {int{sys::VK_ESCAPE}, int{'X'}, int{sys::VK_SHIFT}}) {
        SetUp();
        SCOPED_TRACE(key);
        dataMAP1::SetEventCommand(1, 0, 0, "", 0, 0, "");
        dataMAP1::EventCursor = 0;
        OpenReleased();
        Enter(1);
        Hold(key);
        ShopFrame();
        EXPECT_EQ(ShopLevel, 1);
        EXPECT_EQ(hensu::CancelLatch, 50);
        EXPECT_EQ(hensu::ConfirmLatch, 50);
        EXPECT_EQ(ShopMessage, Message({"　ありがとうございまーす！", "　他に御用は？"}));
        EXPECT_EQ(Sounds(), std::vector<std::string>{"2 can1"});
        Frames(10);
        EXPECT_EQ(ShopLevel, 1) << "held, it acts once";
        EXPECT_EQ(FormVM::GameMode, 9);
        Release(key);
        ShopFrame();
        Hold(key);
        ShopFrame();
        EXPECT_EQ(FormVM::GameMode, 1) << "closed";
        EXPECT_EQ(dataMAP1::EventCursor, 1) << "the scene went on";
        EXPECT_EQ(Sounds(), std::vector<std::string>{"2 can1"});
        Release(key);
        TearDown();
    }
    SetUp();
}

// The end row closes the shop; no key acts while a colour fade runs, and
// the shop closes when the fade is done.
TEST_F(Shop, TheEndRowAndTheFade) {
    OpenReleased();
    ShopMainRow = 4;
    Tap('Z');
    EXPECT_EQ(FormVM::GameMode, 1);

    OpenReleased();
    modBackHyoziH::TintFadeCounter = 5;
    Hold(kDown);
    Frames(2);
    EXPECT_EQ(ShopMainRow, 1) << "no input during the fade";
    EXPECT_EQ(FormVM::GameMode, 9);
    Frames(2);
    EXPECT_EQ(FormVM::GameMode, 1) << "the fade has stepped down to 1";
    Release(kDown);
}

// A list with nothing under the cursor (the whole stock sold out) takes no
// decide key.
TEST_F(Shop, NothingUnderTheCursorIsNotBought) {
    OpenReleased();
    for (int n = 1; n <= 20; ++n) Stock(15, n, 0);
    hensu::Money = 100000;
    Enter(1);
    EXPECT_EQ(ShopStockCount, 0);
    EXPECT_EQ(StockItemUnderCursor(), 0);
    Tap('Z');
    EXPECT_EQ(hensu::Money, 100000);
    EXPECT_TRUE(Sounds().empty());
    for (int n = 0; n <= 20; ++n) EXPECT_EQ(Item(ListClass, n).Stock, 0) << n;
}

// The talk window: the shopkeeper's face at its right, animated like the
// message windows' faces; the main rows and their cursor on level 1 only.
TEST_F(Shop, TheTalkWindow) {
    OpenReleased();
    Texture(ShopFaceSlot);
    std::vector<std::pair<int, int16_t>> cells;
    for (int frame = 1; frame <= 150; ++frame) {
        const int16_t before = ShopFaceCell;
        ShopFrame();
        if (ShopFaceCell != before) cells.emplace_back(frame, ShopFaceCell);
    }
    ASSERT_GE(cells.size(), 27u);
    EXPECT_EQ(cells[0], (std::pair<int, int16_t>{4, 1})) << "the opening frame counted once";
    EXPECT_EQ(cells[1], (std::pair<int, int16_t>{9, 0}));
    EXPECT_EQ(cells[25].second, 2) << "a blink after 25 steps";
    EXPECT_EQ(cells[26].second, 3);

    calls.clear();
    ShopFrame();
    const std::vector<std::string> screen = Take("");
    const auto has = [&](const std::string& line) {
        return std::find(screen.begin(), screen.end(), line) != screen.end();
    };
    EXPECT_TRUE(has(Whole("6", 70, 333, 0xBBFFFFFFu)));
    const int16_t c = ShopFaceCell;
    const int fx = c == 1 || c == 3 ? 128 : 0, fy = c >= 2 ? 128 : 0;
    EXPECT_TRUE(has(Cell(41, fx, fy, fx + 128, fy + 128, 454, 333)));
    EXPECT_TRUE(has(Cell(7, 0, 0, 128, 128, 49, 351)));
    EXPECT_TRUE(has(Cell(7, 128, 0, 256, 128, 483, 311)));
    EXPECT_TRUE(has(Text(ShopMessage, 90, 348, 570, 433, kBlack)));
    EXPECT_TRUE(has(Text(ShopMessage, 89, 347, 570, 433, kWhite)));
    EXPECT_TRUE(has(Text("道具をボーナスポイントに変換", 190, 425, 640, 480, kPale)));
    EXPECT_TRUE(has(Text("終了", 190, 441, 640, 480, kPale)));
    EXPECT_TRUE(has(Whole("98", 0, 450)));

    Own(5, 1);
    Enter(2);
    ShopFrame();
    const std::vector<std::string> selling = Take("");
    EXPECT_EQ(std::count_if(selling.begin(), selling.end(),
                            [](const std::string& l) { return l.find("'終了'") != std::string::npos; }),
              0)
        << "no main rows on a list level";
}

}  // namespace
