// The shop's trading: buying, selling, turning items into bonus points, the
// roster entries that sales open, and the bonus the stock gives the
// equipment.
#include <cstdint>
#include <limits>

#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "screens/modShop.h"
#include "screens/modmenuMAIN.h"

namespace modShop {

namespace {

using modmenuMAIN::ListClass;
using modmenuMAIN::ListCursor;
using Records::WeaponRecord;

constexpr int16_t kMostPieces = std::numeric_limits<int16_t>::max();

const char* const kMoneyShort[] = {"　あれ？お金が足らないみたいよ？", "　他の武器、アイテムを選んでね！",
                                   "　←→で種類、↑↓で品物を選べるからね。",
                                   "　Z・ENTERで決定、X・ESCで前に戻るわよ。"};
const char* const kBought[] = {"　ありがとうございまーす！！", "　他にも欲しいものがあるかしら？",
                               "　←→で種類、↑↓で品物を選べるからね。", "　Z・ENTERで決定、X・ESCで前に戻るわよ。"};
const char* const kSold[] = {"　ありがとうございまーす！！", "　他にも売りたいものがあるかしら？",
                             "　←→で種類、↑↓で品物を選べるからね。", "　Z・ENTERで決定、X・ESCで前に戻るわよ。"};
const char* const kConverted[] = {"　ありがとうございまーす！！", "　他にも変換したいものがあるかしら？",
                                  "　←→で種類、↑↓で品物を選べるからね。",
                                  "　Z・ENTERで決定、X・ESCで前に戻るわよ。"};

// The item `number` of ListClass; null for a number outside 1 to 20. A
// list with no entry under the cursor gives 0 and so trades nothing (the
// entry left over from an earlier list is never traded).
WeaponRecord* Traded(int16_t number) {
    return number >= 1 && number <= 20 ? DATAWEPITEM::FindCell(ListClass, number) : nullptr;
}

// Money and bonus points are summed wide and held within their 32 bits.
int32_t Added(int32_t value, int64_t amount) { return vb::CLngHeld(static_cast<double>(value + amount)); }

// After the list shrank: the cursor moves up onto the list, and the window
// up so that it stays filled.
void KeepCursorOnList(int16_t& top, int16_t count, int16_t rows) {
    if (top + ListCursor - 1 > count) {
        if (top > 1) --top;
        else --ListCursor;
    }
    if (top + rows - 1 > count && top > 1) --top;
}

// What a sale and a conversion share after the item has left the party:
// the lists, the message, the cursor, the pages, and the return to the main
// rows when nothing owned is left.
void AfterGivingAway(ShopLines message, bool sale) {
    ListShopOwnedItems();
    if (sale) UnlockRosterBySales();
    if (ShopOwnedCount == 0) NextShopOwnedClass();
    ListShopStockItems();
    SetShopMessage(message);
    KeepCursorOnList(ShopOwnedTop, ShopOwnedCount, ShopOwnedRows);
    ComposeShopPages();
    if (ShopOwnedEmpty == 1) {
        ShopLevel = 1;
        ShopMainConfirm();
    }
}

// ---- the roster entries that the stock of goods opens ----
struct StockAtLeast {
    int16_t cls, number, count;
};
struct RosterUnlock {
    StockAtLeast first;
    StockAtLeast second;  // class 0: no second condition
    int16_t entry;
};
// Items and the stock each needs (both when there are two), the roster
// entry made available, in the order they are tested.
constexpr RosterUnlock kRosterUnlocks[] = {
    {{16, 5, 5}, {}, 19},             // 獣肉 -> zgob
    {{16, 6, 10}, {}, 17},            // アッシュ -> zskl
    {{16, 6, 20}, {}, 18},            // アッシュ -> zlib
    {{13, 15, 3}, {}, 15},            // ハーピーの羽根 -> zhar
    {{13, 16, 3}, {}, 16},            // セイレーンの羽根 -> zharb
    {{16, 9, 5}, {}, 20},             // 魔獣の毛皮 -> zjab
    {{16, 18, 3}, {}, 21},            // 女神像 -> zvge
    {{16, 5, 10}, {16, 17, 1}, 22},   // 獣肉 and 竜の鱗 -> zmin
};

bool Holds(const StockAtLeast& s) {
    if (s.cls == 0) return true;
    const WeaponRecord* w = DATAWEPITEM::FindCell(s.cls, s.number);
    return w && w->Stock >= s.count;
}

// A bonus raised by the stock: v + Fix(stock x v / 20), formed wide and held
// within the bonus's 16 bits.
int16_t Raised(int16_t v, int16_t stock) {
    const int32_t raised = v + int32_t{stock} * v / 20;
    return vb::CIntHeld(raised);
}

constexpr int16_t WeaponRecord::*kBonuses[] = {&WeaponRecord::MagicBonus, &WeaponRecord::StrengthBonus,
                                               &WeaponRecord::DexterityBonus, &WeaponRecord::DefenceBonus,
                                               &WeaponRecord::GaugeBonus};
constexpr int16_t kLastEquipmentClass = 14;

}  // namespace

void BuyItem(int16_t item) {
    WeaponRecord* w = Traded(item);
    if (!w || w->Stock <= 0) return;
    const int64_t left = int64_t{hensu::Money} - w->Price;
    if (left < 0) {
        PlayShopSound(2, "beep1");
        SetShopMessage(kMoneyShort);
        return;
    }
    // A piece more than the bag's count holds is refused instead of ending
    // the game.
    if (w->Owned >= kMostPieces) {
        PlayShopSound(2, "beep1");
        return;
    }
    PlayShopSound(ShopMainRow, "cash");
    --w->Stock;
    ++w->Owned;
    hensu::Money = Added(0, left);
    ListShopStockItems();
    if (ShopStockCount == 0) NextShopStockClass();
    ListShopOwnedItems();
    SetShopMessage(kBought);
    KeepCursorOnList(ShopStockTop, ShopStockCount, ShopStockRows);
    ComposeShopPages();
}

void SellItem(int16_t item) {
    WeaponRecord* w = Traded(item);
    if (!w || w->Owned <= 0) return;
    // Items without a price are not bought back; neither is a piece more
    // than the shop's count holds.
    if (w->Price == 0 || w->Stock >= kMostPieces) {
        PlayShopSound(ShopMainRow, "beep1");
        return;
    }
    PlayShopSound(ShopMainRow, "cash");
    ++w->Stock;
    --w->Owned;
    hensu::Money = Added(hensu::Money, SalePrice(ListClass, w->Price));
    AfterGivingAway(kSold, true);
}

void ConvertItemToBonus(int16_t item) {
    WeaponRecord* w = Traded(item);
    if (!w || w->Owned <= 0) return;
    if (w->Price == 0) {
        PlayShopSound(ShopMainRow, "beep1");
        return;
    }
    PlayShopSound(ShopMainRow, "cash");
    --w->Owned;
    hensu::BonusPoints = Added(hensu::BonusPoints, ConversionPoints(w->Price));
    AfterGivingAway(kConverted, false);
}

void UnlockRosterBySales() {
    for (const RosterUnlock& u : kRosterUnlocks) {
        Records::RosterEntry& e = FILESYSTEM::Roster[static_cast<size_t>(u.entry)];
        if (Holds(u.first) && Holds(u.second) && e.Status == Records::RosterHidden) e.Status = Records::RosterForSale;
    }
}

void ApplyStockWeaponBonus() {
    DATAWEPITEM::InitWeaponTable();
    for (int16_t cls = 1; cls <= kLastEquipmentClass; ++cls)
        for (int16_t n = 1; n <= 20; ++n) {
            WeaponRecord& w = DATAWEPITEM::WeaponTable[static_cast<size_t>(cls)][static_cast<size_t>(n)];
            if (w.Name.empty() || w.Stock < 2) continue;
            for (int16_t WeaponRecord::*bonus : kBonuses) w.*bonus = Raised(w.*bonus, w.Stock);
        }
}

}  // namespace modShop
