// The shop's trading: prices and refusals, the lists and cursor after a
// trade, the counts and sums held within their fields, the roster entries
// that sales open, and the stock bonus of the equipment.
#include <limits>
#include <set>

#include "ShopFixture.h"

#include "events/KAIWA.h"

namespace {

using namespace shoptest;
using namespace modShop;
using modmenuMAIN::ListClass;
using modmenuMAIN::ListCursor;

class ShopTrade : public ShopTest {
protected:
    // The shop open on a list level (1 buy, 2 sell, 3 convert) of a class.
    void OpenOn(int16_t row, int16_t cls) {
        OpenReleased();
        Enter(row);
        ListClass = cls;
        ListShopStockItems();
        ListShopOwnedItems();
        ListCursor = 1;
        ShopStockTop = ShopOwnedTop = 1;
        ComposeShopPages();
        calls.clear();
    }
    void Decide() {
        hensu::ConfirmLatch = 0;
        Hold('Z');
        ShopMenuInput();
        Release('Z');
    }
};

const std::string kKeys = "\r　←→で種類、↑↓で品物を選べるからね。\r　Z・ENTERで決定、X・ESCで前に戻るわよ。";

// Each trade on one item with its price: what it costs or gives, what it
// sounds like, what the counts become.
TEST_F(ShopTrade, PricesAndRefusals) {
    const struct Case {
        int16_t row;  // 1 buy, 2 sell, 3 convert
        int16_t cls, number;
        int32_t price, money;
        int32_t moneyAfter, pointsAfter;
        int16_t stockAfter, ownedAfter;  // from 5 and 5
        const char* sound;
        std::string message;  // "" stays as it was
        const char* what;
    } cases[] = {
        {1, 5, 3, 1000, 1000, 0, 0, 4, 6, "1 cash", "　ありがとうございまーす！！\r　他にも欲しいものがあるかしら？" + kKeys,
         "exact money buys and leaves 0"},
        {1, 5, 3, 1000, 999, 999, 0, 5, 5, "2 beep1",
         "　あれ？お金が足らないみたいよ？\r　他の武器、アイテムを選んでね！" + kKeys, "one short is refused"},
        {2, 5, 3, 1000, 7, 207, 0, 6, 4, "2 cash", "　ありがとうございまーす！！\r　他にも売りたいものがあるかしら？" + kKeys,
         "a weapon sells for a fifth"},
        {2, 15, 9, 30, 0, 15, 0, 6, 4, "2 cash", "　ありがとうございまーす！！\r　他にも売りたいものがあるかしら？" + kKeys,
         "a usable item for half"},
        {2, 16, 3, 151, 0, 75, 0, 6, 4, "2 cash", "　ありがとうございまーす！！\r　他にも売りたいものがあるかしら？" + kKeys,
         "a material for half, cut toward zero"},
        {2, 13, 1, 2004, 0, 400, 0, 6, 4, "2 cash", "　ありがとうございまーす！！\r　他にも売りたいものがあるかしら？" + kKeys,
         "armour for a fifth, cut toward zero"},
        {3, 15, 9, 99, 0, 0, 9, 5, 4, "3 cash", "　ありがとうございまーす！！\r　他にも変換したいものがあるかしら？" + kKeys,
         "a conversion gives a tenth in bonus points and no stock"},
        {3, 5, 3, 1000, 0, 0, 100, 5, 4, "3 cash", "　ありがとうございまーす！！\r　他にも変換したいものがあるかしら？" + kKeys,
         "the same for weapons"},
        {2, 16, 19, 0, 0, 0, 0, 5, 5, "2 beep1", "", "a price of 0 is not bought back"},
        {3, 16, 19, 0, 0, 0, 0, 5, 5, "3 beep1", "", "nor converted"},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        Own(c.cls, c.number, 5);
        Stock(c.cls, c.number, 5);
        Item(c.cls, c.number).Price = c.price;
        hensu::Money = c.money;
        hensu::BonusPoints = 0;
        OpenOn(c.row, c.cls);
        ASSERT_EQ(ShopLevel, c.row + 1);
        const std::string before = ShopMessage;
        Decide();
        EXPECT_EQ(hensu::Money, c.moneyAfter);
        EXPECT_EQ(hensu::BonusPoints, c.pointsAfter);
        EXPECT_EQ(Item(c.cls, c.number).Stock, c.stockAfter);
        EXPECT_EQ(Item(c.cls, c.number).Owned, c.ownedAfter);
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});
        EXPECT_EQ(ShopMessage, c.message.empty() ? before : c.message);
        // The money panel shows the new sums; a refusal composes nothing.
        EXPECT_EQ(Composed("PageTextureC"), c.stockAfter != 5 || c.ownedAfter != 5);
        TearDown();
    }
    SetUp();
}

// Buying the last stocked item of a class moves the buy list on to the next
// class with stock; buying the last entry of a long list keeps the cursor on
// it and the window filled.
TEST_F(ShopTrade, TheBuyListAfterAPurchase) {
    hensu::Money = 1000000;
    Stock(3, 4);
    Stock(7, 2);
    Stock(7, 5);
    OpenOn(1, 3);
    Decide();
    EXPECT_EQ(ListClass, 7);
    EXPECT_EQ(ShopStockCount, 2);
    EXPECT_EQ(StockItemUnderCursor(), 2) << "the cursor on a valid row";
    EXPECT_EQ(ShopOwnedCount, 0) << "the owned list follows the class";

    for (int n = 1; n <= 12; ++n) Stock(1, n);
    OpenOn(1, 1);
    ASSERT_EQ(ShopStockRows, 8);
    ShopStockTop = 5;
    ListCursor = 8;
    Decide();
    EXPECT_EQ(ShopStockCount, 11);
    EXPECT_EQ(ShopStockTop, 4);
    EXPECT_EQ(ListCursor, 8);
    EXPECT_EQ(StockItemUnderCursor(), 11);

    ShopStockTop = 4;
    ListCursor = 3;
    Decide();  // item 6 of 1 to 11
    EXPECT_EQ(ShopStockCount, 10);
    EXPECT_EQ(ShopStockTop, 3) << "the window stays filled";
    EXPECT_EQ(ListCursor, 3);
    EXPECT_EQ(StockItemUnderCursor(), 5);
}

// Selling or converting the last owned item goes back to the main rows with
// the "no items" message; selling the last of a class moves on to the next.
TEST_F(ShopTrade, SellingTheLastOwnedItem) {
    for (int16_t row : {2, 3}) {
        SetUp();
        SCOPED_TRACE(row);
        Own(5, 3);
        Own(16, 8);
        OpenOn(row, 5);
        Decide();
        EXPECT_EQ(ShopLevel, row + 1);
        EXPECT_EQ(ListClass, 16);
        EXPECT_EQ(OwnedItemUnderCursor(), 8);
        Sounds();
        Decide();
        EXPECT_EQ(ShopLevel, 1);
        EXPECT_EQ(ShopOwnedEmpty, 1);
        EXPECT_EQ(ShopMessage, Message({"　所持してるアイテムが無いみたいよ？", "　他に御用は？"}));
        EXPECT_EQ(Sounds(), (std::vector<std::string>{std::to_string(row) + " cash", "1 beep1"}));
        TearDown();
    }
    SetUp();
}

// A purchase or sale that would carry a count past 32,767 is refused and
// changes nothing; money and bonus points stop at the top of their 32 bits.
TEST_F(ShopTrade, CountsAndSumsStayWithinTheirFields) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    const struct Case {
        int16_t row;
        int16_t stock, owned;
        int32_t money, points;
        int16_t stockAfter, ownedAfter;
        int32_t moneyAfter, pointsAfter;
        const char* sound;
        const char* what;
    } cases[] = {
        {1, 3, 32767, 5000, 0, 3, 32767, 5000, 0, "2 beep1", "a bag full of the item"},
        {1, 3, 32766, 5000, 0, 2, 32767, 4000, 0, "1 cash", "one below is bought"},
        {2, 32767, 2, 0, 0, 32767, 2, 0, 0, "2 beep1", "a shop full of the item"},
        {2, 32766, 2, 0, 0, 32767, 1, 200, 0, "2 cash", "one below is sold"},
        {2, 3, 2, kTop - 100, 0, 4, 1, kTop, 0, "2 cash", "money stops at the top"},
        {3, 32767, 2, 0, kTop - 10, 32767, 1, 0, kTop, "3 cash", "bonus points too; conversion adds no stock"},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        Item(5, 3).Price = 1000;
        Stock(5, 3, c.stock);
        Own(5, 3, c.owned);
        hensu::Money = c.money;
        hensu::BonusPoints = c.points;
        OpenOn(c.row, 5);
        Decide();
        EXPECT_EQ(Item(5, 3).Stock, c.stockAfter);
        EXPECT_EQ(Item(5, 3).Owned, c.ownedAfter);
        EXPECT_EQ(hensu::Money, c.moneyAfter);
        EXPECT_EQ(hensu::BonusPoints, c.pointsAfter);
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});
        EXPECT_EQ(FormVM::QuitFlag, 0);
        TearDown();
    }
    SetUp();
}

// A sale that brings a good's stock to its threshold makes the roster entry
// available; one below does not, a conversion never does, and entries owned
// or already for sale are left alone.
TEST_F(ShopTrade, SalesOpenRosterEntries) {
    struct Stocked {
        int16_t cls, number, stock;
    };
    const struct Case {
        Stocked sold;                 // its stock before the sale
        std::vector<Stocked> others;  // other stocks
        std::set<int> opened;
        const char* what;
    } cases[] = {
        {{16, 5, 4}, {}, {19}, "the fifth 獣肉: zgob"},
        {{16, 5, 3}, {}, {}, "the fourth"},
        {{16, 6, 9}, {}, {17}, "the tenth アッシュ: zskl"},
        {{16, 6, 8}, {}, {}, "the ninth"},
        {{16, 6, 19}, {}, {17, 18}, "the twentieth: zlib too"},
        {{16, 6, 18}, {}, {17}, "the nineteenth"},
        {{13, 15, 2}, {}, {15}, "the third ハーピーの羽根: zhar"},
        {{13, 15, 1}, {}, {}, "the second"},
        {{13, 16, 2}, {}, {16}, "the third セイレーンの羽根: zharb"},
        {{13, 16, 1}, {}, {}, "the second"},
        {{16, 9, 4}, {}, {20}, "the fifth 魔獣の毛皮: zjab"},
        {{16, 9, 3}, {}, {}, "the fourth"},
        {{16, 18, 2}, {}, {21}, "the third 女神像: zvge"},
        {{16, 18, 1}, {}, {}, "the second"},
        {{16, 5, 9}, {{16, 17, 1}}, {19, 22}, "the tenth 獣肉 with a 竜の鱗: zmin"},
        {{16, 5, 8}, {{16, 17, 1}}, {19}, "the ninth"},
        {{16, 5, 9}, {}, {19}, "the tenth without a 竜の鱗"},
        {{16, 17, 0}, {{16, 5, 10}}, {19, 22}, "the 竜の鱗 sold after the 獣肉"},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        for (const Stocked& o : c.others) Stock(o.cls, o.number, o.stock);
        Stock(c.sold.cls, c.sold.number, c.sold.stock);
        Own(c.sold.cls, c.sold.number, 2);
        Item(c.sold.cls, c.sold.number).Price = 500;
        const auto roster = FILESYSTEM::Roster;
        OpenOn(2, c.sold.cls);
        Decide();
        ASSERT_EQ(Item(c.sold.cls, c.sold.number).Stock, c.sold.stock + 1);
        for (int e = 1; e <= 30; ++e)
            EXPECT_EQ(FILESYSTEM::Roster[e].Status, c.opened.count(e) ? int16_t{Records::RosterForSale} : roster[e].Status)
                << "entry " << e;
        TearDown();
    }
    SetUp();

    // A conversion leaves the stock and the roster as they are, even with
    // the stock over the threshold.
    Stock(16, 5, 7);
    Own(16, 5, 2);
    OpenOn(3, 16);
    Decide();
    EXPECT_EQ(Item(16, 5).Stock, 7);
    EXPECT_EQ(FILESYSTEM::Roster[19].Status, Records::RosterHidden);
    // Owned and for-sale entries stay.
    FILESYSTEM::Roster[19].Status = Records::RosterOwned;
    FILESYSTEM::Roster[17].Status = Records::RosterForSale;
    Stock(16, 6, 25);
    UnlockRosterBySales();
    EXPECT_EQ(FILESYSTEM::Roster[19].Status, Records::RosterOwned);
    EXPECT_EQ(FILESYSTEM::Roster[17].Status, Records::RosterForSale);
    EXPECT_EQ(FILESYSTEM::Roster[18].Status, Records::RosterForSale);
}

// Every bonus of a weapon or armour the shop holds two or more of grows by
// a twentieth per piece, cut toward zero; from the base values every time,
// and held within 16 bits.
TEST_F(ShopTrade, TheStockBonus) {
    const struct Case {
        int16_t stock;
        int16_t lanceMagic, lanceStrength, capeMagic;  // base 35, 5 and -10
    } cases[] = {
        {0, 35, 5, -10}, {1, 35, 5, -10}, {2, 38, 5, -11}, {5, 43, 6, -12}, {20, 70, 10, -20},
        {32767, 32767, 8196, -16393},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        Stock(1, 4, c.stock);
        Stock(14, 8, c.stock);
        for (int closing = 1; closing <= 2; ++closing) {
            ApplyStockWeaponBonus();
            EXPECT_EQ(Item(1, 4).MagicBonus, c.lanceMagic) << closing;
            EXPECT_EQ(Item(1, 4).StrengthBonus, c.lanceStrength) << closing;
            EXPECT_EQ(Item(14, 8).MagicBonus, c.capeMagic) << closing;
            EXPECT_EQ(Item(14, 8).DefenceBonus, 0) << closing;
        }
        EXPECT_EQ(Item(1, 4).Stock, c.stock) << "the counts stay";
    }
    // The most negative bonus is held too (a cell the table leaves alone,
    // named here); empty cells and the other classes are not raised.
    Item(9, 1).Name = "named";
    Item(9, 1).MagicBonus = -30;
    Stock(9, 1, 32767);
    Item(9, 2).MagicBonus = 7;
    Stock(9, 2, 50);
    Stock(15, 4, 100);
    const int16_t usable = Item(15, 4).MagicBonus;
    ApplyStockWeaponBonus();
    EXPECT_EQ(Item(9, 1).MagicBonus, -32768);
    EXPECT_EQ(Item(9, 2).MagicBonus, 7);
    EXPECT_EQ(Item(15, 4).MagicBonus, usable);

    // Closing the shop applies it.
    Stock(1, 4, 5);
    OpenReleased();
    KAIWA::ResumeEventsAfterShop();
    EXPECT_EQ(Item(1, 4).MagicBonus, 43);
}

}  // namespace
