// The shop (game mode 9), opened from a scene's question: the shopkeeper's
// talk window with her face, her message and the four main rows; above it
// the shop's stock of one item class, the party's owned items of that class
// and the money panel, each a page composed when its content changes. Items
// are bought, sold and turned into bonus points; sales open roster entries,
// and the stock strengthens the equipment the shop holds.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace modShop {

// ---- the screen ----
// 1 the main rows, 2 the buy list, 3 the sell list, 4 the conversion list.
extern int16_t ShopLevel;
// The main row: 1 buy, 2 sell, 3 convert, 4 end.
extern int16_t ShopMainRow;
// The shopkeeper's text; lines end at a carriage return.
extern std::string ShopMessage;
// The face picture's texture slot and its animation (frames, ticks, cell).
extern int16_t ShopFaceSlot;
extern int16_t ShopFaceStep;
extern int16_t ShopFaceTick;
extern int16_t ShopFaceCell;
// Frames until a held direction acts again.
extern int16_t ShopRepeatUp;
extern int16_t ShopRepeatDown;
extern int16_t ShopRepeatLeft;
extern int16_t ShopRepeatRight;
// Entries 1 to ShopStockCount: the numbers of ListClass's items in stock,
// ascending; the same for the owned items.
extern std::array<int16_t, 21> ShopStockItems;
extern int16_t ShopStockCount;
extern std::array<int16_t, 21> ShopOwnedItems;
extern int16_t ShopOwnedCount;
// The first visible entry of each list and its visible rows (set by the
// pages' composition).
extern int16_t ShopStockTop;
extern int16_t ShopOwnedTop;
extern int16_t ShopStockRows;
extern int16_t ShopOwnedRows;
// 1 when the last owned-class search found no class with owned items.
extern int16_t ShopOwnedEmpty;

// ShopMessage := these lines, each ended by a carriage return but the last.
using ShopLines = std::span<const char* const>;
void SetShopMessage(ShopLines lines);
// Plays the sound "\def\<name>" from the cache group, nearly centred.
void PlayShopSound(int group, const char* name);

// Opens the shop (restocks the consumables, game mode 9); the scene goes on
// when it closes.
void OpenShop();
// One frame of game mode 9.
void ShopFrame();

// The keys, and what they call.
void ShopMenuInput();
void ShopCursorUp();
void ShopCursorDown();
void ShopClassLeft();
void ShopClassRight();
void ShopMainConfirm();
// The talk window: body, face, message, and on level 1 the main rows.
void DrawShopTalkWindow();

// Fill the stock (owned) list from ListClass's items 1 to 20.
void ListShopStockItems();
void ListShopOwnedItems();
// ListClass := the next (previous) class of 1 to 16, round the cycle, with
// something in stock (owned), its list filled; when none has, the class
// stays (and ShopOwnedEmpty := 1 for the owned searches).
void NextShopStockClass();
void PrevShopStockClass();
void NextShopOwnedClass();
void PrevShopOwnedClass();

// The entry under the cursor of the stock (owned) list: an item number of
// ListClass, or 0 when the cursor is on no entry.
int16_t StockItemUnderCursor();
int16_t OwnedItemUnderCursor();

// ---- the pages ----
// The stock list (page A), the owned list (page B), the money panel (page
// C), each composed at once; they set ShopStockRows and ShopOwnedRows.
void ComposeShopStockList();
void ComposeShopOwnedList();
void ComposeShopMoneyPanel();
// The three pages, in this order, when what they show has changed since
// they were last composed (or `force`).
void ComposeShopPages(bool force = false);
// The preview of an item in the lower part of the page being composed.
void DrawShopItemPreview(int16_t itemClass, int16_t item);
// Forgets what the pages show: the next ComposeShopPages composes them.
void ForgetShopPages();

// ---- trading ----
// The money a sale of an item of class `itemClass` gives (a fifth of the
// price for equipment, half for the other classes), and the bonus points of
// a conversion (a tenth).
int32_t SalePrice(int16_t itemClass, int32_t price);
int32_t ConversionPoints(int32_t price);
// Item numbers of ListClass; called by the decide key on levels 2 to 4.
void BuyItem(int16_t item);
void SellItem(int16_t item);
void ConvertItemToBonus(int16_t item);
// Puts the roster entries that the shop's stock of certain goods opens up
// for sale (hidden entries only).
void UnlockRosterBySales();
// Rebuilds the weapon table and raises the bonuses of the weapons and
// armour the shop holds two or more of; after the shop closes and after a
// saved game is loaded.
void ApplyStockWeaponBonus();

// Puts the shop's state back to its start (tests).
void ResetShop();

}  // namespace modShop
