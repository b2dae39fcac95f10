// The shop's screen: opening, the frame, the keys and the levels, the class
// searches and the lists, and the talk window.
#include "screens/modShop.h"


#include "actors/gameMain.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Sys.h"
#include "platform/Window.h"
#include "screens/ScreenKeys.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuTX.h"
#include "shell/FormVM.h"

namespace modShop {

// Chooses what the keys and the drawing act on: 1 the main rows, 2 buying, 3 selling, 4
// converting. 0 is the state after ResetShop, for which ShopMenuInput has no confirm action.
int16_t ShopLevel = 0;
int16_t ShopMainRow = 0;
std::string ShopMessage;
int16_t ShopFaceSlot = 0;
int16_t ShopFaceStep = 0;
int16_t ShopFaceTick = 0;
int16_t ShopFaceCell = 0;
int16_t ShopRepeatUp = 0;
int16_t ShopRepeatDown = 0;
int16_t ShopRepeatLeft = 0;
int16_t ShopRepeatRight = 0;
// Entries count from 1, so the 21 places hold up to 20 numbers and place 0 stays unused. Only the
// places 1 to ShopStockCount are valid; later ones may still hold numbers of an earlier class.
std::array<int16_t, 21> ShopStockItems{};
int16_t ShopStockCount = 0;
std::array<int16_t, 21> ShopOwnedItems{};
int16_t ShopOwnedCount = 0;
// The list entry on the first visible row, counted from 1. The entry marked is top + ListCursor -
// 1, with ListCursor shared by both lists.
int16_t ShopStockTop = 0;
int16_t ShopOwnedTop = 0;
int16_t ShopStockRows = 0;
int16_t ShopOwnedRows = 0;
// 1 when a search through all 16 classes found nothing owned. It is not set by one empty class
// alone, and it hides page B on level 1.
int16_t ShopOwnedEmpty = 0;

namespace {

using modmenuMAIN::ListClass;
using modmenuMAIN::ListCursor;
using Records::WeaponRecord;

constexpr int16_t kShopMode = 9;
constexpr int16_t kFirstClass = 1;
constexpr int16_t kLastClass = 16;
constexpr int16_t kLastNumber = 20;
constexpr int16_t kRows = 4;
constexpr int16_t kOpeningWait = 100;  // frames a direction held on opening waits
// ShopMenuInput only tells zero from nonzero latches, so a cancel key held while the shop opens
// does nothing until it is released.
constexpr int16_t kOpeningCancelLatch = 60;
constexpr int16_t kLeftLatch = 50;     // both latches after a cancel
constexpr int16_t kWindowX = 70, kWindowY = 333;
constexpr int16_t kFaceX = 384;        // the face at the window's right
constexpr uint32_t kRowColour = 0xFFFFFF66u;

// The consumables restocked at every opening (class 15), and which of them
// lose their note.
constexpr int16_t kUsableClass = 15;
constexpr int16_t kRestocked[] = {1, 2, 3, 4, 5, 6, 7, 8, 15, 16};
// The same numbers without 8, whose Desc2 is therefore kept.
constexpr int16_t kRestockedWithoutNote[] = {1, 2, 3, 4, 5, 6, 7, 15, 16};
constexpr int16_t kRestock = 10000;

// The order must match the cases of ShopMainConfirm: row r is drawn from index r - 1 and confirmed
// as case r.
const char* const kMainRows[kRows] = {"道具を買う", "道具を売る", "道具をボーナスポイントに変換", "終了"};

// ---- the shopkeeper's messages, line by line ----
const char* const kGreeting[] = {"　ここでは武器や道具の売買が出来るわよ！",
                                                          "　御用はなぁに？"};
const char* const kBackToRows[] = {"　ありがとうございまーす！", "　他に御用は？"};
const char* const kNothingOwned[] = {"　所持してるアイテムが無いみたいよ？",
                                                              "　他に御用は？"};
const char* const kBuyHelp[] = {
    "　欲しい武器、アイテムを選んでね！", "　左がお店、右があなたの持ち物の一覧よ。",
    "　←→で種類、↑↓で品物を選べるからね。", "　Z・ENTERで決定、X・ESCで前に戻るわよ。"};
const char* const kSellHelp[] = {
    "　売りたい武器、アイテムを選んでね！", "　左がお店、右があなたの持ち物の一覧よ。",
    "　在庫が増えると少しずつその武器が強くなるわ。", "　←→で種類、↑↓で品物を選べるからね。",
    "　Z・ENTERで決定、X・ESCで前に戻るわよ。"};
const char* const kConvertHelp[] = {
    "　ボーナスポイントと交換するものを選んでね！", "　お供や他の仲間を入手するのに必要になるわ。",
    "　左がお店、右があなたの持ち物の一覧よ。", "　←→で種類、↑↓で品物を選べるからね。",
    "　Z・ENTERで決定、X・ESCで前に戻るわよ。"};

// ---- the keys ----
bool DecideHeld() {
    using ScreenKeys::Held;
    return Held(sys::VK_RETURN) || Held('Z') || Held(sys::VK_SPACE) || ScreenKeys::PadHeld(ConfigFile::PadButtonAttackZ);
}
bool CancelHeld() {
    using ScreenKeys::Held;
    using ScreenKeys::PadHeld;
    return Held(sys::VK_ESCAPE) || Held('X') || Held(sys::VK_SHIFT) || PadHeld(ConfigFile::PadButtonMenu) ||
           PadHeld(ConfigFile::PadButtonAttackX) || PadHeld(ConfigFile::PadButtonJump);
}

// ---- the lists ----

// Writes the numbers 1 to 20 of class `cls` whose `count` is above 0 into
// `items`, ascending; their number.
int16_t Collect(int16_t cls, int16_t WeaponRecord::*count, std::array<int16_t, 21>& items) {
    // The count is raised before each store, so the first hit lands in place 1. With numbers 3 and
    // 7 above 0, items[1] = 3, items[2] = 7 and the result is 2. Places past the result are not
    // cleared.
    int16_t n = 0;
    for (int16_t i = 1; i <= kLastNumber; ++i) {
        const WeaponRecord* w = DATAWEPITEM::FindCell(cls, i);
        if (w && w->*count > 0) items[static_cast<size_t>(++n)] = i;
    }
    return n;
}

// Tries the classes round the cycle 1 to 16 in the direction `step`,
// beginning next to ListClass and ending with ListClass itself; the first
// with entries becomes ListClass. True when one was found.
bool SearchClass(int16_t step, int16_t WeaponRecord::*count, std::array<int16_t, 21>& items, int16_t& found) {
    // From class 14 with step 1 the order is 15, 16, 1, 2 and so on to 14 itself. Sixteen tries
    // cover the cycle once, so the loop ends even when every class is empty.
    int16_t c = ListClass;
    for (int tried = 0; tried < kLastClass; ++tried) {
        c = static_cast<int16_t>(c + step);
        if (c > kLastClass) c = kFirstClass;
        if (c < kFirstClass) c = kLastClass;
        // Each try fills the caller's list and count directly, so on success they already belong
        // to the new ListClass and need no second listing.
        found = Collect(c, count, items);
        if (found > 0) {
            ListClass = c;
            return true;
        }
    }
    // Nothing found: ListClass is unchanged and the count is 0.
    return false;
}

// Turns the cursor's row into an item number: with top 3 and ListCursor 2 it reads entry 4. An
// empty list or a row past the last entry gives 0, which is no item number, since those start at
// 1.
int16_t UnderCursor(const std::array<int16_t, 21>& items, int16_t top, int16_t count) {
    const int entry = top + ListCursor - 1;
    return entry >= 1 && entry <= count && entry < static_cast<int>(items.size()) ? items[static_cast<size_t>(entry)]
                                                                                  : int16_t{0};
}

// ---- the frame ----

void ShopFrameSteps() {
    if (modBackHyoziH::TintFadeCounter > 0) modBackHyoziH::StepColorFade();
    // Tested after the step above, so the events resume in the same frame in which the counter
    // comes to read 1.
    if (modBackHyoziH::TintFadeCounter == 1) KAIWA::ResumeEventsAfterShop();
    ShopMenuInput();
    DX3DM::DrawTexture(98, 0, 0, 0xFFFFFFFFu);
    DX3DM::DrawTexture(98, 0, 450, 0xFFFFFFFFu);
    if (ShopLevel > 1) modmenuTX::DrawMenuPageA();
    // On the main rows the owned page is left out when nothing is owned; the list levels draw it
    // even then.
    if (ShopOwnedEmpty == 0 || ShopLevel > 1) modmenuTX::DrawMenuPageB();
    modmenuTX::DrawMoneyStripC();
    DrawShopTalkWindow();
    // List rows are 15 apart: ListCursor 1 puts the cursor at y 103, 4 at y 148. Only x differs
    // between the stock list and the owned list.
    if (ShopLevel == 2) Window::DrawCursorLeft(45, 15 * ListCursor + 88);
    if (ShopLevel == 3 || ShopLevel == 4) Window::DrawCursorLeft(332, 15 * ListCursor + 88);
}

// Both list levels of the owned items (sell, convert): the list of a class
// with owned items, or the "no items" refusal on level 1.
void EnterOwnedLevel(int16_t level, ShopLines help) {
    ListShopOwnedItems();
    // The current class is kept if it has owned items; otherwise the search may change ListClass.
    // The stock list must therefore be read after it, or the two pages would show different
    // classes.
    if (ShopOwnedCount == 0) NextShopOwnedClass();
    ListShopStockItems();
    // The refusal returns before the level changes, so the main rows stay active under the new
    // message.
    if (ShopOwnedEmpty == 1) {
        SetShopMessage(kNothingOwned);
        PlayShopSound(1, "beep1");
        return;
    }
    ShopLevel = level;
    SetShopMessage(help);
    PlayShopSound(1, "comm1");
    ComposeShopPages();
}

}  // namespace

void PlayShopSound(int group, const char* name) {
    DX3DM::PlaySE(group, std::string("\\def\\") + name, 500, 1);
}

void SetShopMessage(ShopLines lines) {
    ShopMessage.clear();
    for (const char* line : lines) {
        if (!ShopMessage.empty()) ShopMessage += '\r';
        ShopMessage += line;
    }
}

void OpenShop() {
    for (int16_t n : kRestocked) DATAWEPITEM::WeaponTable[kUsableClass][n].Stock = kRestock;
    for (int16_t n : kRestockedWithoutNote) DATAWEPITEM::WeaponTable[kUsableClass][n].Desc2.clear();
    FormVM::GameMode = kShopMode;
    ShopMainRow = 1;
    ShopLevel = 1;
    // A confirm key still held from before the opening counts as already used; it must be released
    // before it can choose a row.
    hensu::ConfirmLatch = 1;
    ShopRepeatDown = kOpeningWait;
    ShopRepeatUp = kOpeningWait;
    hensu::CancelLatch = kOpeningCancelLatch;
    ShopFaceSlot = KAIWA::GetFaceTexture("pamF1");
    SetShopMessage(kGreeting);
    ListCursor = 1;
    ShopStockTop = 1;
    ShopOwnedTop = 1;
    // The search begins next to ListClass, so starting from 14 makes class 15 the first one tried
    // and 14 the last.
    ListClass = 14;
    NextShopOwnedClass();
    // Both lists are read only after the search has settled ListClass, and the pages are composed
    // from them afterwards.
    ListShopStockItems();
    ListShopOwnedItems();
    ComposeShopPages(true);
    PlayShopSound(2, "item");
    PlayShopSound(2, "kira1");
}

void ShopFrame() { FormVM::RunFrameSteps(ShopFrameSteps); }

void ShopMenuInput() {
    // Returns before the latches and repeat counters are touched, so they keep their values while
    // the fade runs.
    if (modBackHyoziH::TintFadeCounter > 0) return;
    if (DecideHeld()) {
        // The latch makes a held key act once per press. Only one case runs, so the press that
        // enters a list level cannot also buy or sell there.
        if (hensu::ConfirmLatch == 0) {
            hensu::ConfirmLatch = 1;
            switch (ShopLevel) {
                case 4: ConvertItemToBonus(OwnedItemUnderCursor()); break;
                case 3: SellItem(OwnedItemUnderCursor()); break;
                case 2: BuyItem(StockItemUnderCursor()); break;
                case 1: ShopMainConfirm(); break;
                default: break;
            }
        }
    } else {
        hensu::ConfirmLatch = 0;
    }

    if (CancelHeld()) {
        if (hensu::CancelLatch == 0) {
            hensu::CancelLatch = kLeftLatch;
            // Latching confirm as well stops a confirm key held during the cancel from acting on
            // the main rows; it clears once that key is up.
            hensu::ConfirmLatch = kLeftLatch;
            if (ShopLevel == 1) {
                KAIWA::ResumeEventsAfterShop();
            } else {
                // ShopMainRow is not changed, so the cursor comes back to the row that was chosen.
                ShopLevel = 1;
                SetShopMessage(kBackToRows);
            }
            PlayShopSound(2, "can1");
        } else {
            hensu::CancelLatch = 1;
        }
    } else {
        hensu::CancelLatch = 0;
    }

    using ScreenKeys::Held;
    // Releasing a direction zeroes its counter, which also ends the wait set by OpenShop.
    if (Held(sys::VK_LEFT) || ScreenKeys::PadLeft()) ShopClassLeft();
    else ShopRepeatLeft = 0;
    if (Held(sys::VK_RIGHT) || ScreenKeys::PadRight()) ShopClassRight();
    else ShopRepeatRight = 0;
    if (Held(sys::VK_DOWN) || ScreenKeys::PadDown()) ShopCursorDown();
    else ShopRepeatDown = 0;
    if (Held(sys::VK_UP) || ScreenKeys::PadUp()) ShopCursorUp();
    else ShopRepeatUp = 0;
}

namespace {

// One step of the cursor: the main row on level 1, the active list's entry
// on the others.
void StepCursor(int16_t step, int16_t& repeat) {
    if (!ScreenKeys::Repeats(true, repeat)) return;
    using modmenuMAIN::StepDown;
    using modmenuMAIN::StepUp;
    // The list movers take the cursor and the top by reference, since a step may move the marked
    // row or scroll the list.
    void (*move)(int16_t&, int16_t&, int16_t, int16_t) = step > 0 ? StepDown : StepUp;
    if (ShopLevel == 1) {
        // Wraps at both ends: 4 + 1 = 5 becomes 1, and 1 - 1 = 0 becomes 4.
        ShopMainRow = static_cast<int16_t>(ShopMainRow + step);
        if (ShopMainRow > kRows) ShopMainRow = 1;
        if (ShopMainRow < 1) ShopMainRow = kRows;
    } else if (ShopLevel == 2) {
        move(ListCursor, ShopStockTop, ShopStockCount, ShopStockRows);
    } else if (ShopLevel == 3 || ShopLevel == 4) {
        move(ListCursor, ShopOwnedTop, ShopOwnedCount, ShopOwnedRows);
    }
    PlayShopSound(0, "comm1");
    // The lists live in composed pages and need redrawing after a step; the main rows are drawn
    // afresh every frame by DrawShopTalkWindow.
    if (ShopLevel >= 2 && ShopLevel <= 4) ComposeShopPages();
}

// One step of the class: the active list's class moves to the next one
// with something to show, and the other list follows it.
void StepClass(int16_t& repeat, void (*stockSearch)(), void (*ownedSearch)()) {
    if (!ScreenKeys::Repeats(true, repeat)) return;
    PlayShopSound(0, "comm1");
    PlayShopSound(0, "kira2");
    if (ShopLevel == 2) {
        // The search must come first, because it sets the ListClass from which the other list is
        // then read.
        stockSearch();
        ListShopOwnedItems();
    } else if (ShopLevel == 3 || ShopLevel == 4) {
        ownedSearch();
        ListShopStockItems();
    } else {
        return;
    }
    // Both lists were replaced, so old positions could point past their ends.
    ShopStockTop = 1;
    ShopOwnedTop = 1;
    ListCursor = 1;
    ComposeShopPages();
}

}  // namespace

void ShopCursorDown() { StepCursor(1, ShopRepeatDown); }
void ShopCursorUp() { StepCursor(-1, ShopRepeatUp); }
void ShopClassLeft() { StepClass(ShopRepeatLeft, PrevShopStockClass, PrevShopOwnedClass); }
void ShopClassRight() { StepClass(ShopRepeatRight, NextShopStockClass, NextShopOwnedClass); }

void ShopMainConfirm() {
    // The cursor and tops are shared by the three list levels, so a position left from an earlier
    // visit is dropped here.
    ListCursor = 1;
    ShopStockTop = 1;
    ShopOwnedTop = 1;
    switch (ShopMainRow) {
        case 1:
            ListShopStockItems();
            // Another class is sought only if the current one has no stock, so the class last
            // viewed is otherwise kept.
            if (ShopStockCount == 0) NextShopStockClass();
            ListShopOwnedItems();
            ShopLevel = 2;
            SetShopMessage(kBuyHelp);
            PlayShopSound(1, "comm1");
            ComposeShopPages();
            break;
        case 2: EnterOwnedLevel(3, kSellHelp); break;
        case 3: EnterOwnedLevel(4, kConvertHelp); break;
        case 4: KAIWA::ResumeEventsAfterShop(); break;
        default: break;
    }
}

// ---- the lists ----

void ListShopStockItems() { ShopStockCount = Collect(ListClass, &WeaponRecord::Stock, ShopStockItems); }

void ListShopOwnedItems() {
    ShopOwnedCount = Collect(ListClass, &WeaponRecord::Owned, ShopOwnedItems);
    // Entries here disprove the flag, but an empty class proves nothing about the other classes;
    // setting it is left to the searches.
    if (ShopOwnedCount > 0) ShopOwnedEmpty = 0;
}

void NextShopStockClass() { SearchClass(1, &WeaponRecord::Stock, ShopStockItems, ShopStockCount); }
void PrevShopStockClass() { SearchClass(-1, &WeaponRecord::Stock, ShopStockItems, ShopStockCount); }
void NextShopOwnedClass() {
    ShopOwnedEmpty = SearchClass(1, &WeaponRecord::Owned, ShopOwnedItems, ShopOwnedCount) ? 0 : 1;
}
void PrevShopOwnedClass() {
    ShopOwnedEmpty = SearchClass(-1, &WeaponRecord::Owned, ShopOwnedItems, ShopOwnedCount) ? 0 : 1;
}

int16_t StockItemUnderCursor() { return UnderCursor(ShopStockItems, ShopStockTop, ShopStockCount); }
int16_t OwnedItemUnderCursor() { return UnderCursor(ShopOwnedItems, ShopOwnedTop, ShopOwnedCount); }

// ---- the talk window ----

void DrawShopTalkWindow() {
    gameMain::AdvancePatternScroll();
    KAIWA::StepFaceAnimation(ShopFaceTick, ShopFaceStep, ShopFaceCell);
    KAIWA::DrawWindowBody(kWindowX, kWindowY, ShopFaceSlot, kFaceX, ShopFaceCell);
    gfx::Font* font = DX3DM::TextFont.get();
    // The black copy lies one right and one down of the white one and must be drawn first to sit
    // beneath it.
    DX3DM::TextRect = {90, 348, 570, 433};
    DX3DM::DrawText(font, 0xFF000000u, ShopMessage, DX3DM::TextRect, 0);
    DX3DM::TextRect = {89, 347, 570, 433};
    DX3DM::DrawText(font, 0xFFFFFFFFu, ShopMessage, DX3DM::TextRect, 0);
    if (ShopLevel != 1) return;
    for (int r = 1; r <= kRows; ++r) {
        // Row 1 starts at y 393 and row 4 at 441; the cursor below uses the same spacing of 16,
        // giving 402 for row 1.
        DX3DM::TextRect = {190, 393 + 16 * (r - 1), 640, 480};
        DX3DM::DrawText(font, kRowColour, kMainRows[r - 1], DX3DM::TextRect, 0);
    }
    Window::DrawCursorLeft(170, 386 + 16 * ShopMainRow);
}

void ResetShop() {
    ShopLevel = 0;
    ShopMainRow = 0;
    ShopMessage.clear();
    ShopFaceSlot = ShopFaceStep = ShopFaceTick = ShopFaceCell = 0;
    ShopRepeatUp = ShopRepeatDown = ShopRepeatLeft = ShopRepeatRight = 0;
    ShopStockItems.fill(0);
    ShopOwnedItems.fill(0);
    ShopStockCount = ShopOwnedCount = 0;
    ShopStockTop = ShopOwnedTop = 0;
    ShopStockRows = ShopOwnedRows = 0;
    ShopOwnedEmpty = 0;
    ForgetShopPages();
}

}  // namespace modShop
