// The status and equipment screen: opening it, its frame (the still field,
// the portraits, the pages, the back button, the list and the cursors), the
// input of the rows and of the lists with their repeats and sounds, and
// placing techniques and equipping pieces.
#include "screens/modmenuSTS.h"

#include <algorithm>

#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "combat/modDAMAGE.h"
#include "field/modBackHyoziH.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Particle.h"
#include "platform/Window.h"
#include "screens/ScreenKeys.h"
#include "screens/modCASTSET.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuTX.h"
#include "shell/FormVM.h"

namespace modmenuSTS {

int16_t StatusCursor = 0;
int16_t StatusLevel = 0;
int16_t StatusRepeatDown = 0;
int16_t StatusRepeatUp = 0;
int16_t StatusRepeatLeft = 0;
int16_t StatusRepeatRight = 0;

namespace {

using modmenuMAIN::ListClass;
using modmenuMAIN::ListCount;
using modmenuMAIN::ListCursor;
using modmenuMAIN::ListItems;
using modmenuMAIN::ListTop;
using modmenuMAIN::MenuKey;
using modmenuTX::kWhite;

constexpr int16_t kBackLevel = 1;
constexpr int16_t kRowsLevel = 2;
constexpr int16_t kListLevel = 3;
constexpr int16_t kLastRow = 8;
constexpr int16_t kArmourRow = 6;
constexpr int16_t kListLatch = 50;  // both latches after a list is closed

// ---- the rows: what each lists, where its cursor stands ----

enum class RowKind { None, Slot, Armour, Weapon, CompanionWeapon };
struct StatusRow {
    RowKind kind;
    int32_t cursorY;
};
constexpr StatusRow kRows[kLastRow + 1] = {
    {RowKind::None, 0},
    {RowKind::Slot, 138},  // charge slots 1 to 5
    {RowKind::Slot, 153},
    {RowKind::Slot, 168},
    {RowKind::Slot, 183},
    {RowKind::Slot, 198},
    {RowKind::Armour, 215},
    {RowKind::Weapon, 230},
    {RowKind::CompanionWeapon, 360},
};

const StatusRow& Row(int16_t row) { return kRows[row >= 1 && row <= kLastRow ? row : 0]; }
RowKind CurrentKind() { return Row(StatusCursor).kind; }

// The leader's charge slots in use; a count outside 0 to 5 (a damaged save)
// uses the slots that exist.
int16_t ChargeSlots() {
    const Records::CastRecord* c = acKYOTU::LeaderRecord();
    return c ? std::clamp<int16_t>(c->ChargeStages, 0, 5) : int16_t{0};
}

int16_t OtherArmourClass(int16_t cls) { return cls == 13 ? int16_t{14} : int16_t{13}; }

// ---- the sounds: group 0, at 500, effects ----

void Sound(const char* name) { DX3DM::PlaySE(0, name, 500, 1); }
void Sounds(const char* first, const char* second) {
    Sound(first);
    Sound(second);
}
void Moved() { Sound("\\def\\comm1"); }
void FocusMoved() { Sounds("\\def\\comm1", "\\def\\kira2"); }
void Chosen() { Sounds("\\def\\item", "\\def\\kira1"); }
void Refused() { Sound("\\def\\beep1"); }

// The decide of the keys being read has acted.
bool g_decideActed = false;

// A held direction acts at once and then every 21st frame.
void Direction(MenuKey key, int16_t& counter, void (*action)()) {
    if (ScreenKeys::Repeats(modmenuMAIN::MenuKeyHeld(key), counter)) action();
}

// ---- the screen as it is drawn ----

enum class Shown { Always, WithCompanion, ListOpen };
enum class Draw { Whole, Cell, Page };
struct ScreenPiece {
    Shown when;
    Draw draw;
    int slot;
    int32_t left, top, right, bottom;
    float scaleX, scaleY;
    int32_t x, y;
    void (*page)();
};
// In drawing order, all in opaque white.
const ScreenPiece kScreen[] = {
    // when                 draw        slot  source                scale     place
    {Shown::Always, Draw::Whole, 98, 0, 0, 0, 0, 1, 1, 0, 0, nullptr},  // the black bars
    {Shown::Always, Draw::Whole, 98, 0, 0, 0, 0, 1, 1, 0, 450, nullptr},
    {Shown::Always, Draw::Cell, 6, 0, 0, 512, 128, 1, 3, 64, 48, nullptr},     // the 512 x 384 window
    {Shown::Always, Draw::Cell, 7, 0, 0, 128, 128, 1, 1, 48, 315, nullptr},    // its parts
    {Shown::Always, Draw::Cell, 7, 128, 0, 256, 128, 1, 1, 471, 30, nullptr},
    {Shown::Always, Draw::Cell, 65, 0, 0, 512, 512, 0.8f, 0.8f, -75, -87, nullptr},       // the leader
    {Shown::WithCompanion, Draw::Cell, 66, 0, 0, 512, 512, 0.8f, 0.8f, 303, 80, nullptr},  // the companion
    {Shown::Always, Draw::Page, 0, 0, 0, 0, 0, 1, 1, 0, 0, modmenuTX::DrawStatusPageA},
    {Shown::Always, Draw::Page, 0, 0, 0, 0, 0, 1, 1, 0, 0, modmenuTX::DrawStatusPageC},
    {Shown::Always, Draw::Cell, 60, 60, 64, 100, 80, 1, 1, 90, 350, nullptr},  // the back button's label
    {Shown::Always, Draw::Cell, 60, 0, 109, 200, 112, 1, 1, 0, 470, nullptr},  // the footer
    {Shown::Always, Draw::Cell, 60, 0, 64, 59, 80, 1, 1, 15, 456, nullptr},
    {Shown::ListOpen, Draw::Page, 0, 0, 0, 0, 0, 1, 1, 0, 0, modmenuTX::DrawStatusPageB},
};

bool IsShown(Shown when) {
    switch (when) {
        case Shown::Always: return true;
        case Shown::WithCompanion: return modCASTSET::CompanionModel() != nullptr;
        case Shown::ListOpen: return StatusLevel == kListLevel;
    }
    return false;
}

void DrawScreen() {
    for (const ScreenPiece& p : kScreen) {
        if (!IsShown(p.when)) continue;
        switch (p.draw) {
            case Draw::Whole: DX3DM::DrawTexture(p.slot, p.x, p.y, kWhite); break;
            case Draw::Cell:
                DX3DM::DrawTextureEx(p.slot, p.left, p.top, p.right, p.bottom, p.scaleX, p.scaleY, 0, 0, 0, p.x, p.y,
                                     kWhite);
                break;
            case Draw::Page: p.page(); break;
        }
    }
    if (StatusLevel == kBackLevel) Window::DrawCursorLeft(70, 357);
    if ((StatusLevel == kRowsLevel || StatusLevel == kListLevel) && Row(StatusCursor).kind != RowKind::None)
        Window::DrawCursorLeft(190, Row(StatusCursor).cursorY);
    if (StatusLevel == kListLevel) Window::DrawCursorLeft(350, 75 + 15 * ListCursor);
}

void StatusScreenSteps() {
    modBackHyoziH::DrawBackground();
    if (StatusLevel < kListLevel) StatusInput();
    if (StatusLevel == kListLevel) StatusListInput();
    modDAMAGE::CheckPlayerHits();
    gameMain::UpdateActors();
    Particle::UpdateParticles();
    modBackHyoziH::DrawForeground();
    DrawScreen();
}

// ---- equipping: the worn piece back into the stock, the new one out ----
// (a count stops at 32,767 instead of overflowing)

void ReturnPiece(int16_t cls, int16_t number) {
    if (Records::WeaponRecord* w = DATAWEPITEM::FindCell(cls, number)) w->Owned = vb::CIntHeld(w->Owned + 1.0);
}
void TakePiece(int16_t cls, int16_t number) {
    if (Records::WeaponRecord* w = DATAWEPITEM::FindCell(cls, number)) w->Owned = vb::CIntHeld(w->Owned - 1.0);
}

void SwapLeaderWeapon(int16_t cls, int16_t n) {
    Records::CastRecord* c = acKYOTU::LeaderRecord();
    if (!c) return;
    ReturnPiece(cls, c->WeaponNumber);
    c->WeaponNumber = n;
    TakePiece(cls, n);
    modCASTSET::StoreLeaderState();
    modCASTSET::LoadWeaponPicture();
    modCASTSET::ApplyEquipmentStats();
}

void SwapLeaderArmour(int16_t cls, int16_t n) {
    Records::CastRecord* c = acKYOTU::LeaderRecord();
    if (!c) return;
    ReturnPiece(c->ArmourClass, c->ArmourNumber);
    c->ArmourClass = cls;
    c->ArmourNumber = n;
    TakePiece(cls, n);
    modCASTSET::StoreLeaderState();
    modCASTSET::ApplyEquipmentStats();
}

void SwapCompanionWeapon(int16_t cls, int16_t n) {
    Records::CompanionRecord* m = modCASTSET::CompanionModel();
    if (!m) return;
    ReturnPiece(cls, m->WeaponNumber);
    m->WeaponNumber = n;
    TakePiece(cls, n);
    modCASTSET::LoadCompanionWeaponPicture();
    modCASTSET::ApplyCompanionStats();
}

// The charge slot or the armour class of an open list, one step on.
void StepListOwner(int16_t step) {
    const RowKind kind = CurrentKind();
    if (kind == RowKind::Armour) {
        FocusMoved();
        const int16_t was = ListClass;
        ListClass = OtherArmourClass(ListClass);
        modmenuMAIN::ListOwnedItems();
        ListTop = 1;
        ListCursor = 1;
        if (ListCount == 0) {
            ListClass = was;
            modmenuMAIN::ListOwnedItems();
        }
        modmenuTX::ComposeItemListPage();
    } else if (kind == RowKind::Slot) {
        FocusMoved();
        const int16_t slots = ChargeSlots();
        if (slots >= 1) {
            StatusCursor = static_cast<int16_t>(StatusCursor + step);
            if (StatusCursor < 1) StatusCursor = slots;
            if (StatusCursor > slots) StatusCursor = 1;
        }
        ListClass = StatusCursor;
        ListTop = 1;
        ListCursor = 1;
        modmenuTX::ComposeSkillPage();
    }
}

void ComposeOpenList() {
    if (CurrentKind() == RowKind::Slot) modmenuTX::ComposeSkillPage();
    else modmenuTX::ComposeItemListPage();
}

// ---- the keys of a level ----

// Cancel on the back button or the rows: the main menu, unless the key is
// still held from before. True when it acted.
bool RowsCancel() {
    if (hensu::CancelLatch != 0) {
        hensu::CancelLatch = 1;
        return false;
    }
    modmenuMAIN::OpenMainMenu();
    return true;
}
// Cancel in a list: a held cancel always takes the frame, latched or not.
bool ListCancel() {
    StatusListCancel();
    return true;
}

struct LevelKeys {
    void (*decide)();
    bool (*cancel)();  // true: the frame's input is taken
    void (*left)();
    void (*right)();
    void (*down)();
    void (*up)();
};
const LevelKeys kRowKeys{StatusDecide, RowsCancel, StatusLeft, StatusRight, StatusCursorDown, StatusCursorUp};
const LevelKeys kListKeys{StatusListDecide, ListCancel, StatusListLeft, StatusListRight, StatusListDown,
                          StatusListUp};

// A held decide takes the frame's input; so does a cancel that acts. When
// the decide has acted (a list opened or refused, a piece equipped, a
// technique placed, the main menu reopened), the cancel of the same frame
// waits to be let go: it would otherwise act on the list just opened, or
// leave a slot's list open under another row, whose decide would then store
// an item number as a technique. The directions come last, with their
// repeats, when nothing took the frame.
void ReadKeys(const LevelKeys& keys) {
    g_decideActed = false;
    if (modBackHyoziH::TintFadeCounter > 0) return;
    bool handled = false;
    if (modmenuMAIN::MenuKeyHeld(MenuKey::Decide)) {
        keys.decide();
        handled = true;
    } else {
        hensu::ConfirmLatch = 0;
    }
    if (modmenuMAIN::MenuKeyHeld(MenuKey::Cancel)) {
        if (g_decideActed) hensu::CancelLatch = 1;
        else if (keys.cancel()) handled = true;
    } else {
        hensu::CancelLatch = 0;
    }
    if (handled) return;
    Direction(MenuKey::Left, StatusRepeatLeft, keys.left);
    Direction(MenuKey::Right, StatusRepeatRight, keys.right);
    Direction(MenuKey::Down, StatusRepeatDown, keys.down);
    Direction(MenuKey::Up, StatusRepeatUp, keys.up);
}

}  // namespace

// ---- opening and the frame ----

void OpenStatusScreen() {
    StatusCursor = 7;
    StatusLevel = kRowsLevel;
    modmenuMAIN::MenuLevel = 2;
    modmenuTX::ComposeStatusPage();
    modmenuTX::ComposeCompanionPage();
}

void StatusScreenFrame() { FormVM::RunFrameSteps(StatusScreenSteps); }

// ---- levels 1 and 2 ----

void StatusInput() { ReadKeys(kRowKeys); }

void StatusDecide() {
    if (hensu::ConfirmLatch != 0) return;
    hensu::ConfirmLatch = 1;
    g_decideActed = true;
    if (StatusLevel == kBackLevel) modmenuMAIN::OpenMainMenu();
    else if (StatusLevel == kRowsLevel) OpenEquipList();
}

void StatusLeft() {
    FocusMoved();
    if (StatusLevel == kRowsLevel) StatusLevel = kBackLevel;
}

void StatusRight() {
    FocusMoved();
    if (StatusLevel == kBackLevel) StatusLevel = kRowsLevel;
}

void StatusCursorDown() {
    StatusCursor = static_cast<int16_t>(StatusCursor + 1);
    if (StatusCursor > kLastRow) StatusCursor = 1;
    Moved();
    if (CurrentKind() == RowKind::Slot && StatusCursor > ChargeSlots()) StatusCursor = kArmourRow;
}

void StatusCursorUp() {
    StatusCursor = static_cast<int16_t>(StatusCursor - 1);
    if (StatusCursor < 1) StatusCursor = kLastRow;
    Moved();
    if (CurrentKind() == RowKind::Slot && StatusCursor > ChargeSlots()) StatusCursor = ChargeSlots();
    // Without any charge slot the rows go round past them.
    if (StatusCursor < 1) StatusCursor = kLastRow;
}

void OpenEquipList() {
    StatusLevel = kListLevel;
    ListTop = 1;
    ListCursor = 1;
    const Records::CastRecord* c = acKYOTU::LeaderRecord();
    const Records::CompanionRecord* m = modCASTSET::CompanionModel();
    const RowKind kind = CurrentKind();
    switch (kind) {
        case RowKind::Slot:
            ListClass = StatusCursor;
            modmenuMAIN::ListSlotTechniques();
            break;
        case RowKind::Weapon:
            ListClass = c ? c->WeaponClass : int16_t{0};
            modmenuMAIN::ListOwnedItems();
            break;
        // Without a companion there is no weapon class: nothing is listed.
        case RowKind::CompanionWeapon:
            ListClass = m ? m->WeaponClass : int16_t{0};
            modmenuMAIN::ListOwnedItems();
            break;
        case RowKind::Armour:
            ListClass = c ? c->ArmourClass : int16_t{0};
            modmenuMAIN::ListOwnedItems();
            if (ListCount == 0) {
                ListClass = OtherArmourClass(ListClass);
                modmenuMAIN::ListOwnedItems();
            }
            break;
        case RowKind::None: ListCount = 0; break;
    }
    if (ListCount == 0) {
        StatusLevel = kRowsLevel;
        Refused();
        return;
    }
    Chosen();
    ComposeOpenList();
}

// ---- level 3 ----

void StatusListInput() { ReadKeys(kListKeys); }

void StatusListCancel() {
    if (hensu::CancelLatch != 0) {
        hensu::CancelLatch = 1;
        return;
    }
    StatusLevel = kRowsLevel;
    hensu::CancelLatch = kListLatch;
    hensu::ConfirmLatch = kListLatch;
    modmenuTX::ComposeStatusPage();
    modmenuTX::ComposeCompanionPage();
}

void StatusListDecide() {
    if (hensu::ConfirmLatch != 0) return;
    hensu::ConfirmLatch = 1;
    g_decideActed = true;
    // An empty list (a slot's list after the slot changed) has nothing to
    // place or equip: what ListItems still holds belongs to no entry.
    if (modmenuMAIN::SelectedEntry() == 0) {
        Refused();
        return;
    }
    Chosen();
    if (CurrentKind() == RowKind::Slot) SetSlotTechnique();
    else EquipSelectedItem();
}

void StatusListLeft() { StepListOwner(-1); }
void StatusListRight() { StepListOwner(1); }

void StatusListDown() {
    modmenuMAIN::StepListDown();
    Moved();
    ComposeOpenList();
}

void StatusListUp() {
    modmenuMAIN::StepListUp();
    Moved();
    ComposeOpenList();
}

// ---- placing and equipping ----

void SetSlotTechnique() {
    Records::CastRecord* c = acKYOTU::LeaderRecord();
    const int16_t entry = modmenuMAIN::SelectedEntry();
    if (!c || entry == 0 || CurrentKind() != RowKind::Slot) return;
    // One technique may stand in several slots.
    c->SlotTech[static_cast<size_t>(StatusCursor)] = ListItems[static_cast<size_t>(entry)];
    modmenuTX::ComposeStatusPage();
}

void EquipSelectedItem() {
    const int16_t entry = modmenuMAIN::SelectedEntry();
    if (entry == 0) return;
    const int16_t n = ListItems[static_cast<size_t>(entry)];
    const int16_t cls = ListClass;
    const bool fromMenu = modmenuMAIN::MenuLevel == 3;
    const bool fromScreen = !fromMenu && StatusLevel == kListLevel;
    const Records::CastRecord* c = acKYOTU::LeaderRecord();
    if (fromMenu) {
        // Another character's weapons are listed too, but not equipped.
        if (c && cls == c->WeaponClass) SwapLeaderWeapon(cls, n);
        else if (cls == 13 || cls == 14) SwapLeaderArmour(cls, n);
    } else if (fromScreen) {
        switch (CurrentKind()) {
            case RowKind::Weapon: SwapLeaderWeapon(cls, n); break;
            case RowKind::Armour: SwapLeaderArmour(cls, n); break;
            case RowKind::CompanionWeapon: SwapCompanionWeapon(cls, n); break;
            default: break;
        }
    }
    Moved();
    modmenuMAIN::RelistOwnedItems();
    // An armour class emptied by the swap gives way to the other, where the
    // piece taken off now lies. (Only armour: a weapon list never turns
    // into an armour list.)
    if (ListCount == 0 && (cls == 13 || cls == 14)) {
        ListClass = OtherArmourClass(cls);
        modmenuMAIN::ListOwnedItems();
    }
    if (fromScreen) {
        modmenuTX::ComposeStatusPage();
        modmenuTX::ComposeCompanionPage();
    }
    modmenuTX::ComposeItemListPage();
}

void ResetStatusScreen() {
    StatusCursor = 0;
    StatusLevel = 0;
    StatusRepeatDown = 0;
    StatusRepeatUp = 0;
    StatusRepeatLeft = 0;
    StatusRepeatRight = 0;
    g_decideActed = false;
}

}  // namespace modmenuSTS
