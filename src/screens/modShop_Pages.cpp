// The shop's pages: the stock list (page A), the owned list (page B), both
// with the item preview on the level that trades from them, and the money
// panel (page C). They are composed when what they show changes.
#include <optional>

#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Window.h"
#include "screens/modShop.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuTX.h"

namespace modShop {

namespace {

using modmenuMAIN::ListClass;
using modmenuMAIN::ListCursor;
using Records::WeaponRecord;
using namespace modmenuTX;

constexpr int16_t kUsableClass = 15;

// The visible rows of a list: the stock list while buying and the owned
// list on the other levels are shorter, for the preview takes (or may take)
// the lower part of their page.
int16_t Rows(bool shorter) {
    if (!shorter) return 14;
    return ListClass < kUsableClass ? 8 : 10;
}

// The stock the list shows: the consumables the shop never runs out of show
// 999 (class 15 items 1 to 8 and 15 to 20), the rest their real stock.
int16_t ShownStock(int16_t number, const WeaponRecord& w) {
    if (ListClass == kUsableClass && (number <= 8 || number >= 15)) return 999;
    return w.Stock;
}
int16_t ShownOwned(int16_t, const WeaponRecord& w) { return w.Owned; }

struct ListPage {
    const char* suffix;  // after the class name in the title
    const std::array<int16_t, 21>& items;
    int16_t count, top, rows;
    int16_t (*shown)(int16_t number, const WeaponRecord&);
    int16_t preview;  // the item previewed, 0 none
};

void DrawListPage(const ListPage& p) {
    DX3DM::DrawTexture(kBackgroundSlot, 0, 0, kWhite);
    if (const WeaponRecord* header = DATAWEPITEM::FindCell(ListClass, 0))
        DrawShadowedText(DX3DM::TextFont.get(), header->Name + p.suffix, 44, 10, 212, 256, 1);
    for (int r = 1; r <= p.count && r <= p.rows; ++r) {
        const int entry = p.top + r - 1;
        if (entry < 1 || entry >= static_cast<int>(p.items.size())) continue;
        const int16_t number = p.items[static_cast<size_t>(entry)];
        const WeaponRecord* w = DATAWEPITEM::FindCell(ListClass, number);
        if (!w) continue;
        const int32_t y = 15 * (r - 1) + 26;
        DrawShadowedText(DX3DM::SmallFont.get(), w->Name, 42, y, 256, 256, 0);
        DrawItemIcon(*w, 7, y);
        DrawElementBadge(w->Kind, 23, y);
        Window::DrawNumber(p.shown(number, *w), 205, y, 3, 1);
    }
    DrawCell(kIconSlot, 208, 0, 216, 16, 46, 10, kPaleYellow);
    DrawCell(kIconSlot, 216, 0, 224, 16, 202, 10, kPaleYellow);
    if (p.count > p.rows) {
        DrawCell(kIconSlot, 224, 0, 240, 16, 8, 10, kPaleYellow);
        DrawCell(kIconSlot, 240, 0, 256, 16, 8, 15 * p.rows + 25, kPaleYellow);
    }
    if (p.preview > 0) DrawShopItemPreview(ListClass, p.preview);
}

// A label of the money panel, right aligned, with its shadow.
void DrawPanelLabel(const char* text, int32_t top) {
    gfx::Font* font = DX3DM::SmallFont.get();
    DX3DM::DrawText(font, kBlack, text, DX3DM::RECT{2, top + 1, 147, 128}, 2);
    DX3DM::DrawText(font, kWhite, text, DX3DM::RECT{0, top, 145, 128}, 2);
}

// What the pages showed when they were last composed.
struct PagesShown {
    int16_t level, cls, cursor, stockTop, ownedTop, stockCount, ownedCount;
    std::array<int16_t, 21> stockItems, ownedItems, stock, owned;
    int32_t money, bonusPoints;
    bool operator==(const PagesShown&) const = default;
};
std::optional<PagesShown> g_shown;

PagesShown Now() {
    PagesShown s{};
    s.level = ShopLevel;
    s.cls = ListClass;
    s.cursor = ListCursor;
    s.stockTop = ShopStockTop;
    s.ownedTop = ShopOwnedTop;
    s.stockCount = ShopStockCount;
    s.ownedCount = ShopOwnedCount;
    s.stockItems = ShopStockItems;
    s.ownedItems = ShopOwnedItems;
    for (int16_t n = 0; n <= 20; ++n)
        if (const WeaponRecord* w = DATAWEPITEM::FindCell(ListClass, n)) {
            s.stock[static_cast<size_t>(n)] = w->Stock;
            s.owned[static_cast<size_t>(n)] = w->Owned;
        }
    s.money = hensu::Money;
    s.bonusPoints = hensu::BonusPoints;
    return s;
}

}  // namespace

int32_t SalePrice(int16_t itemClass, int32_t price) { return itemClass < kUsableClass ? price / 5 : price / 2; }
int32_t ConversionPoints(int32_t price) { return price / 10; }

void ComposeShopStockList() {
    if (ListClass < 0) return;
    ShopStockRows = Rows(ShopLevel == 2);
    const ListPage page{"在庫",        ShopStockItems, ShopStockCount,
                        ShopStockTop, ShopStockRows,  ShownStock,
                        ShopLevel == 2 ? StockItemUnderCursor() : int16_t{0}};
    ComposePage(DX3DM::PageTextureA.get(), [&] { DrawListPage(page); });
}

void ComposeShopOwnedList() {
    if (ListClass < 0) return;
    const bool tradedFrom = ShopLevel == 3 || ShopLevel == 4;
    ShopOwnedRows = Rows(ShopLevel != 2);
    const ListPage page{"所持",        ShopOwnedItems, ShopOwnedCount,
                        ShopOwnedTop, ShopOwnedRows,  ShownOwned,
                        tradedFrom ? OwnedItemUnderCursor() : int16_t{0}};
    ComposePage(DX3DM::PageTextureB.get(), [&] { DrawListPage(page); });
}

void ComposeShopMoneyPanel() {
    ComposePage(DX3DM::PageTextureC.get(), [] {
        DX3DM::DrawTexture(kBackgroundSlot, 0, -20, kWhite);
        DrawPanelLabel("所持REB", 8);
        DrawPanelLabel("所持ボーナスポイント", 23);
        Window::DrawNumber(hensu::Money, 140, 10, 11, 1);
        Window::DrawNumber(hensu::BonusPoints, 140, 25, 11, 1);
        // The third line tells what the entry under the cursor costs or
        // gives; with no entry there it shows only its label.
        const int16_t number = ShopLevel == 2 ? StockItemUnderCursor() : OwnedItemUnderCursor();
        const WeaponRecord* w = number > 0 ? DATAWEPITEM::FindCell(ListClass, number) : nullptr;
        switch (ShopLevel) {
            case 2:
                DrawPanelLabel("必要REB", 42);
                if (w) Window::DrawNumber(w->Price, 140, 42, 11, hensu::Money >= w->Price ? 1 : 2);
                break;
            case 3:
                DrawPanelLabel("入手REB", 42);
                if (w) Window::DrawNumber(SalePrice(ListClass, w->Price), 140, 42, 11, 1);
                break;
            case 4:
                DrawPanelLabel("入手ボーナスポイント", 42);
                if (w) Window::DrawNumber(ConversionPoints(w->Price), 140, 42, 11, 1);
                break;
            default: break;
        }
    });
}

void ComposeShopPages(bool force) {
    const PagesShown now = Now();
    if (!force && g_shown && *g_shown == now) return;
    ComposeShopStockList();
    ComposeShopOwnedList();
    ComposeShopMoneyPanel();
    g_shown = now;
}

void ForgetShopPages() { g_shown.reset(); }

void DrawShopItemPreview(int16_t itemClass, int16_t item) {
    if (const WeaponRecord* w = DATAWEPITEM::FindCell(itemClass, item)) DrawItemDetail(itemClass, *w);
}

}  // namespace modShop
