// The shop's pages from their recorded draws: a whole stock page with its
// preview, the rows by level and class, the counts shown, the scroll
// arrows, the money panel by level, which pages a frame draws, and that a
// page is composed only when what it shows changes.
#include <regex>

#include "ShopFixture.h"

namespace {

using namespace shoptest;
using namespace modShop;
using modmenuMAIN::ListClass;
using modmenuMAIN::ListCursor;

class ShopPages : public ShopTest {
protected:
    // The shop on a level (1 to 4) and class, the pages composed.
    void Show(int16_t level, int16_t cls, int16_t top = 1, int16_t cursor = 1) {
        OpenReleased();
        ShopLevel = level;
        ListClass = cls;
        ListShopStockItems();
        ListShopOwnedItems();
        ShopStockTop = ShopOwnedTop = top;
        ListCursor = cursor;
        ComposeShopPages(true);
    }
    // The white row names of a list page.
    static int RowsOf(const std::vector<std::string>& page) {
        const std::regex name(R"('.*' \(42,[0-9]+\)-\(256,256\) #FFFFFFFF f0)");
        return static_cast<int>(
            std::count_if(page.begin(), page.end(), [&](const std::string& l) { return std::regex_match(l, name); }));
    }
    static bool Has(const std::vector<std::string>& page, const std::string& line) {
        return std::find(page.begin(), page.end(), line) != page.end();
    }
    static std::vector<std::string> Row(int cls, int n, int r, const std::string& count) {
        const Records::WeaponRecord& w = DATAWEPITEM::WeaponTable[cls][n];
        const int32_t y = 15 * (r - 1) + 26;
        std::vector<std::string> v = Lines(Shadowed(w.Name, 42, y, 256, 256), Icon(w.IconX, w.IconY, 7, y));
        if (w.Kind > 0) v.push_back(Badge(w.Kind, 23, y));
        return Lines(v, Digits(count, 205, y, 3));
    }
    static std::vector<std::string> ScrollArrows(int16_t rows) {
        return {Cell(64, 224, 0, 240, 16, 8, 10, kPale), Cell(64, 240, 0, 256, 16, 8, 15 * rows + 25, kPale)};
    }
    static const std::vector<std::string> kClassArrows;
};
const std::vector<std::string> ShopPages::kClassArrows = {Cell(64, 208, 0, 216, 16, 46, 10, kPale),
                                                          Cell(64, 216, 0, 224, 16, 202, 10, kPale)};

// Buying spears: the title, the rows, the arrows and the preview of the
// spear under the cursor with its picture.
TEST_F(ShopPages, AStockPageWithItsPreview) {
    Stock(1, 1, 3);
    Stock(1, 4, 12);
    Own(1, 4, 2);
    ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "bcag" / "cgc" / "WS04.vwn", 128, 128, 0xFF808080u));
    Show(2, 1, 1, 2);
    const Records::WeaponRecord& w = Item(1, 4);
    const auto picture = [](int32_t x, int32_t y, uint32_t colour) {
        return Cell(110, 0, 0, 128, 128, x, y, colour) + " turned 4.71 about (64,128)";
    };
    EXPECT_EQ(PageA(), Lines(Whole("62", 0, 0), Shadowed(Item(1, 0).Name + "在庫", 44, 10, 212, 256, 1),
                             Row(1, 1, 1, "3"), Row(1, 4, 2, "12"), kClassArrows, Cell(61, 50, 0, 100, 45, 136, 155),
                             Digits(std::to_string(w.StrengthBonus), 185, 156, 3),
                             Digits(std::to_string(w.MagicBonus), 185, 171, 3),
                             Digits(std::to_string(w.DexterityBonus), 185, 186, 3), picture(-53, 49, kBlack),
                             picture(-54, 48, kWhite), Shadowed(w.Name, 42, 204, 256, 256),
                             Icon(w.IconX, w.IconY, 7, 204), Shadowed(w.Desc1, 12, 221, 256, 256),
                             Shadowed(w.Desc2, 12, 236, 256, 256)));
    EXPECT_EQ(PageB(), Lines(Whole("62", 0, 0), Shadowed(Item(1, 0).Name + "所持", 44, 10, 212, 256, 1),
                             Row(1, 4, 1, "2"), kClassArrows))
        << "the owned list without a preview while buying";
}

// The visible rows by level and class, and the scroll arrows only for a
// list longer than its rows.
TEST_F(ShopPages, RowsByLevelAndClass) {
    const struct Case {
        int16_t level, cls;
        int stocked, owned;
        int16_t stockRows, ownedRows;
    } cases[] = {
        {2, 1, 12, 12, 8, 14}, {2, 16, 12, 16, 10, 14}, {2, 16, 10, 3, 10, 14}, {2, 1, 8, 14, 8, 14},
        {2, 1, 9, 15, 8, 14},  {3, 1, 15, 12, 14, 8},   {4, 16, 14, 10, 14, 10}, {4, 16, 3, 11, 14, 10},
        {1, 5, 15, 8, 14, 8},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", class " << c.cls << ", " << c.stocked
                                        << " in stock, " << c.owned << " owned");
        for (int n = 1; n <= 20; ++n) {
            if (Item(c.cls, n).Name.empty()) Item(c.cls, n).Name = "n" + std::to_string(n);
            Stock(c.cls, n, n <= c.stocked ? 1 : 0);
            Own(c.cls, n, n <= c.owned ? 1 : 0);
        }
        Show(c.level, c.cls);
        EXPECT_EQ(ShopStockRows, c.stockRows);
        EXPECT_EQ(ShopOwnedRows, c.ownedRows);
        const std::vector<std::string> a = PageA(), b = PageB();
        const bool stockPreview = c.level == 2, ownedPreview = c.level >= 3;
        EXPECT_EQ(RowsOf(a), std::min<int>(c.stocked, c.stockRows) + (stockPreview ? 1 : 0));
        EXPECT_EQ(RowsOf(b), std::min<int>(c.owned, c.ownedRows) + (ownedPreview ? 1 : 0));
        EXPECT_EQ(Has(a, ScrollArrows(c.stockRows)[1]), c.stocked > c.stockRows);
        EXPECT_EQ(Has(b, ScrollArrows(c.ownedRows)[1]), c.owned > c.ownedRows);
        EXPECT_EQ(Has(a, ScrollArrows(c.stockRows)[0]), c.stocked > c.stockRows);
        TearDown();
    }
    SetUp();
}

// The consumables the shop never runs out of show 999 whatever their
// stock; the other usable items and the materials their real stock.
TEST_F(ShopPages, TheCountsShown) {
    Stock(16, 5, 7);
    Stock(16, 1, 10000);
    Show(2, 15);  // the opening restocks 1 to 8, 15 and 16
    for (int n = 9; n <= 20; ++n) Stock(15, n, static_cast<int16_t>(n - 8));
    ListShopStockItems();
    ShopStockTop = 9;
    ComposeShopPages(true);
    const std::vector<std::string> page = PageA();
    const struct {
        int n, row;
        const char* shown;
    } rows[] = {{9, 1, "1"}, {12, 4, "4"}, {14, 6, "6"}, {15, 7, "999"}, {17, 9, "999"}, {18, 10, "999"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.n);
        const std::vector<std::string> expected = Row(15, r.n, r.row, r.shown);
        EXPECT_NE(std::search(page.begin(), page.end(), expected.begin(), expected.end()), page.end());
    }
    ShopStockTop = 1;
    ListCursor = 1;
    ComposeShopPages(true);
    const std::vector<std::string> top = PageA();
    EXPECT_TRUE(Has(top, Digits("999", 205, 26, 3)[0])) << "item 1, stock 10000";

    Show(2, 16);
    const std::vector<std::string> goods = PageA();
    EXPECT_TRUE(Has(goods, Digits("10000", 205, 26, 3)[0])) << "a material shows its stock as it is";
    EXPECT_TRUE(Has(goods, Digits("7", 205, 41, 3)[0]));
}

// The money panel: money and bonus points, and the third line by level for
// the entry under the cursor, pale yellow when the money is short.
TEST_F(ShopPages, TheMoneyPanel) {
    Stock(5, 2);
    Own(5, 2);
    Item(5, 2).Price = 1234;
    hensu::BonusPoints = 56;
    const auto label = [](const std::string& text, int32_t top) {
        return std::vector<std::string>{Text(text, 2, top + 1, 147, 128, kBlack, 2),
                                        Text(text, 0, top, 145, 128, kWhite, 2)};
    };
    const std::vector<std::string> head =
        Lines(Whole("62", 0, -20), label("所持REB", 8), label("所持ボーナスポイント", 23));
    const struct Case {
        int16_t level;
        int32_t money;
        std::vector<std::string> third;
    } cases[] = {
        {1, 5000, {}},
        {2, 1234, Lines(label("必要REB", 42), Digits("1234", 140, 42, 11))},
        {2, 1233, Lines(label("必要REB", 42), Digits("1234", 140, 42, 11, kPale))},
        {3, 5000, Lines(label("入手REB", 42), Digits("246", 140, 42, 11))},
        {4, 5000, Lines(label("入手ボーナスポイント", 42), Digits("123", 140, 42, 11))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        hensu::Money = c.money;
        Show(c.level, 5);
        EXPECT_EQ(PageC(), Lines(head, Digits(std::to_string(c.money), 140, 10, 11), Digits("56", 140, 25, 11),
                                 c.third));
    }
}

// A frame draws the stock page only on the list levels, the owned page
// while there is something owned or on a list level, the money panel always.
TEST_F(ShopPages, WhichPagesAFrameDraws) {
    const struct Case {
        bool owns;
        int16_t level;
        bool a, b;
    } cases[] = {{true, 1, false, true}, {false, 1, false, false}, {true, 2, true, true}, {false, 2, true, true},
                 {true, 3, true, true}};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.owns << " " << c.level);
        if (c.owns) Own(5, 1);
        OpenReleased();
        ShopLevel = c.level;
        ShopFrame();
        const std::vector<std::string> screen = Take("");
        EXPECT_EQ(Has(screen, Whole("PageTextureA", 50, 70)), c.a);
        EXPECT_EQ(Has(screen, Whole("PageTextureB", 340, 70)), c.b);
        EXPECT_TRUE(Has(screen, "PageTextureC (0,0)-(256,64) @(192,3) #FFFFFFFF"));
        TearDown();
    }
    SetUp();
}

// Frames compose nothing; a step that changes nothing shown composes
// nothing; a step that does, all three pages.
TEST_F(ShopPages, PagesAreComposedOnlyWhenWhatTheyShowChanges) {
    Own(5, 1);
    OpenReleased();
    Enter(2);
    for (int i = 0; i < 30; ++i) ShopFrame();
    for (const char* page : {"PageTextureA", "PageTextureB", "PageTextureC"}) EXPECT_FALSE(Composed(page)) << page;
    ShopCursorDown();  // a list of one: the cursor stays on it
    EXPECT_FALSE(Composed("PageTextureC"));
    Own(5, 4);
    ListShopOwnedItems();
    ShopRepeatDown = 0;
    ShopCursorDown();
    for (const char* page : {"PageTextureA", "PageTextureB", "PageTextureC"}) EXPECT_TRUE(Composed(page)) << page;
}

}  // namespace
