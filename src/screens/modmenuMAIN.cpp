// The main menu: opening it over the field, its frame (the frozen field, the
// pages, the rows and the cursor), the rows' input and the item list's.
#include "screens/modmenuMAIN.h"

#include <string>

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "combat/modDAMAGE.h"
#include "combat/modITEMDISPLAY.h"
#include "field/modBackHyoziH.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Particle.h"
#include "platform/Window.h"
#include "screens/gameOVER.h"
#include "screens/modmenuSTS.h"
#include "screens/modmenuTX.h"
#include "shell/FormVM.h"

namespace modmenuMAIN {

// Level 1 sends a frame's input to the rows and level 3 to the item list; at 0, the value after a
// reset, neither input runs.
int16_t MenuLevel = 0;
// The row under the cursor, 1 to 4 while the menu is open. It also picks the preview, the panels
// drawn and, for the row-confirm cue, the sound group.
int16_t MenuCursor = 0;
// The vertical counters are shared by the rows and the item list, so a direction still held when
// the list opens goes on with its countdown there.
int16_t MenuRepeatDown = 0;
int16_t MenuRepeatUp = 0;
int16_t MenuRepeatLeft = 0;
int16_t MenuRepeatRight = 0;

namespace {

using modmenuTX::kWhite;
constexpr int16_t kRows = 4;
constexpr int16_t kRepeatFrames = 20;
// Loaded into both vertical counters on opening, so a direction already held waits 100 counted
// frames before it moves the cursor. Letting go clears the counter and ends the wait early.
constexpr int16_t kOpeningWait = 100;
// The latches are only compared with zero here, so 60 blocks a key just as 1 does until its
// release is seen.
constexpr int16_t kScreenLatch = 60;  // latches of a screen opened from a row

// ---- the inputs: keyboard keys (virtual-key codes) and pad buttons ----

enum class Axis { None, XLow, XHigh, YLow, YHigh };
// One logical input: any of its keys, pad buttons or its stick direction counts as held. A key of
// 0 and a null button are empty places. The buttons are pointers, so a changed setting takes
// effect at the next read.
struct InputRow {
    int keys[3];
    const int16_t* buttons[3];  // the settings' pad button numbers
    Axis axis;                  // the stick at 2,500 or less, 7,500 or more
};
const InputRow kCancel{{27, 16, 88}, {&ConfigFile::PadButtonMenu, &ConfigFile::PadButtonAttackX, &ConfigFile::PadButtonJump},
                       Axis::None};
const InputRow kConfirm{{13, 32, 90}, {&ConfigFile::PadButtonAttackZ, nullptr, nullptr}, Axis::None};
const InputRow kDown{{40, 0, 0}, {}, Axis::YHigh};
const InputRow kUp{{38, 0, 0}, {}, Axis::YLow};
const InputRow kLeft{{37, 0, 0}, {}, Axis::XLow};
const InputRow kRight{{39, 0, 0}, {}, Axis::XHigh};

// A button number that is negative or past the pad's button array reads as not held, which keeps
// the index within bounds.
bool PadButtonHeld(int16_t b) {
    return b >= 0 && b < static_cast<int>(FormVM::JoyState.buttons.size()) &&
           FormVM::JoyState.buttons[static_cast<size_t>(b)] != 0;
}

bool Held(const InputRow& in) {
    for (int vk : in.keys)
        if (vk != 0 && DX3DM::KeyDown(vk)) return true;
    for (const int16_t* b : in.buttons)
        if (b && PadButtonHeld(*b)) return true;
    const auto& pad = FormVM::JoyState;
    switch (in.axis) {
        // Both limits are inclusive: 2500 and 7500 already count as held, while 2501 to 7499 is
        // neutral.
        case Axis::XLow: return pad.x <= 2500;
        case Axis::XHigh: return pad.x >= 7500;
        case Axis::YLow: return pad.y <= 2500;
        case Axis::YHigh: return pad.y >= 7500;
        case Axis::None: break;
    }
    return false;
}

}  // namespace

bool MenuKeyHeld(MenuKey key) {
    // Indexed by the value of MenuKey, so this order must match the enumerators. The local name
    // hides the row count kRows within this function.
    static const InputRow* const kRows[] = {&kConfirm, &kCancel, &kLeft, &kRight, &kDown, &kUp};
    return Held(*kRows[static_cast<size_t>(key)]);
}

namespace {

// ---- the sounds: names in order, and the group (-1: the row's number) ----

struct Cue {
    const char* names[2];
    int group;
};
const Cue kMenuOpened{{"\\def\\item", "\\def\\kira1"}, 1};
const Cue kRowConfirmed{{"\\def\\item", "\\def\\kira1"}, -1};
const Cue kRowMoved{{"\\def\\comm1", "\\def\\kira2"}, 3};
const Cue kClassChanged{{"\\def\\comm1", "\\def\\kira2"}, 0};
const Cue kListMoved{{"\\def\\comm1", nullptr}, 0};
const Cue kListLeft{{"\\def\\can1", nullptr}, 0};

void Play(const Cue& cue) {
    // A negative group takes the cursor's row, so the confirm cue on row 3 plays in group 3. The
    // cue must therefore be played before anything changes MenuCursor.
    const int group = cue.group < 0 ? MenuCursor : cue.group;
    for (const char* name : cue.names)
        if (name) DX3DM::PlaySE(group, name, 500, 1);
}

// ---- the rows: label in texture 60, its place ----

struct Row {
    int32_t left, top, right, bottom, x, y;
};
// Entry 0 is a filler so that the row number indexes the table directly.
constexpr Row kRowLabels[kRows + 1] = {
    {},
    {128, 64, 192, 80, 285, 338},  // 1 back to the field
    {0, 64, 55, 80, 285, 358},     // 2 the status and equipment screen
    {0, 32, 50, 48, 285, 378},     // 3 the item list
    {202, 64, 250, 80, 285, 398},  // 4 the end of the game (the end choice)
};

// A held direction moves at once, then every 21st frame: while its counter
// is 1 or more it is only counted down.
bool RepeatDue(int16_t& counter) {
    if (counter >= 1) {
        --counter;
        return false;
    }
    // With 20 loaded here, the next 20 calls count down to 0 and the one after them moves again.
    counter = kRepeatFrames;
    return true;
}

// The held-or-not step of one direction: its move under the repeat rule,
// or the counter cleared when it is not held.
void DirectionStep(const InputRow& in, int16_t& counter, void (*move)()) {
    if (Held(in)) move();
    else counter = 0;
}

// Shared by the cancel key and row 1. The latches are set because the key that closed the menu is
// usually still down and would otherwise count as a new press.
void ReturnToField() {
    FormVM::GameMode = 1;
    hensu::FieldState = 0;
    modITEMDISPLAY::ItemPopupTimer = 0;
    acKYOTU::AttackKeyLatch = 1;
    acKYOTU::JumpKeyLatch = 1;
    acKYOTU::ChargeMeter = 0;
    hensu::CancelLatch = 1;
    hensu::ConfirmLatch = 1;
}

void MainMenuFrameSteps() {
    if (modBackHyoziH::TintFadeCounter > 0) modBackHyoziH::StepColorFade();
    gameMain::PatternScroll += 1.0f;
    if (gameMain::PatternScroll >= 256.0f) gameMain::PatternScroll = 0;
    gameMain::PatternScrollSlow += 0.5f;
    if (gameMain::PatternScrollSlow >= 256.0f) gameMain::PatternScrollSlow = 0;
    modBackHyoziH::DrawBackground();
    if (MenuLevel == 1) MainMenuInput();
    // Tested after level 1 on purpose or not, this also runs in the frame in which row 3 opens the
    // list. The confirm key is still held then, and only the latch set by MainMenuConfirm stops it
    // from acting on the first entry.
    if (MenuLevel == 3) ItemListInput();

    modDAMAGE::CheckPlayerHits();
    gameMain::UpdateActors();
    Particle::UpdateParticles();
    modBackHyoziH::DrawForeground();
    DX3DM::DrawTexture(98, 0, 0, kWhite);
    DX3DM::DrawTexture(98, 0, 450, kWhite);

    // On row 4 neither the field display nor the two menu pages are drawn, only the rows and the
    // cursor.
    if (MenuCursor < 4) {
        FieldHud::DrawFieldHud();
        modmenuTX::DrawMenuPageA();
    }
    // Page B carries the area map for rows 1 and 2 and the items for row 3; with no class to list
    // it is left out.
    if (MenuCursor == 1 || MenuCursor == 2 || (MenuCursor == 3 && ListClass > 0)) modmenuTX::DrawMenuPageB();
    for (int r = 1; r <= kRows; ++r) {
        const Row& l = kRowLabels[r];
        modmenuTX::DrawCell(60, l.left, l.top, l.right, l.bottom, l.x, l.y, kWhite);
    }
    // The cursor sits 5 pixels below its label's top: row 1 gives 343 against 338, row 4 gives 403
    // against 398.
    if (MenuLevel == 1) Window::DrawCursorLeft(265, 323 + 20 * MenuCursor);
    if (MenuLevel == 3) Window::DrawCursorLeft(338, 103 + 15 * ListCursor);
}

}  // namespace

void OpenMainMenu() {
    FormVM::GameMode = 8;
    MenuCursor = 1;
    MenuLevel = 1;
    hensu::FieldState = 3;
    hensu::CancelLatch = 1;
    hensu::ConfirmLatch = 1;
    MenuRepeatDown = kOpeningWait;
    MenuRepeatUp = kOpeningWait;
    modmenuTX::ComposePartyPage();
    modmenuTX::ComposeAreaMapPage();
    // The search goes on from this class. 14 is the last class that ItemListConfirm equips from,
    // and 15 holds the items that can be used.
    ListClass = 14;
    NextOwnedCategory();
    Play(kMenuOpened);
    if (Records::CastRecord* c = acKYOTU::LeaderRecord()) {
        c->Hp = ActorSlots::ActorTable[1].Hp;
        c->MaxHp = ActorSlots::ActorTable[1].MaxHp;
    }
}

void MainMenuFrame() { FormVM::RunFrameSteps(MainMenuFrameSteps); }

// ---- the rows ----

void MainMenuInput() {
    // During the colour fade no key is read at all, so latches and repeat counters keep their
    // values until it ends.
    if (modBackHyoziH::TintFadeCounter > 0) return;
    bool closed = false;
    if (Held(kCancel)) {
        // Cancel closes the menu only on a fresh press: the latch returns to 0 only in a frame
        // where the key is seen released.
        if (hensu::CancelLatch == 0) {
            ReturnToField();
            closed = true;
        } else {
            hensu::CancelLatch = 1;
        }
    } else {
        hensu::CancelLatch = 0;
    }
    // After closing, this step is skipped; its else branch would clear the confirm latch that
    // ReturnToField has just set.
    if (!closed) {
        if (Held(kConfirm)) MainMenuConfirm();
        else hensu::ConfirmLatch = 0;
    }
    // The directions are read also in the frame that closed the menu.
    DirectionStep(kDown, MenuRepeatDown, MenuCursorDown);
    DirectionStep(kUp, MenuRepeatUp, MenuCursorUp);
}

void MainMenuConfirm() {
    if (hensu::ConfirmLatch != 0) return;
    hensu::ConfirmLatch = 1;
    Play(kRowConfirmed);
    modITEMDISPLAY::ItemPopupTimer = 0;
    switch (MenuCursor) {
        case 1:
            ReturnToField();
            break;
        case 2:
            hensu::CancelLatch = kScreenLatch;
            hensu::ConfirmLatch = kScreenLatch;
            modmenuSTS::OpenStatusScreen();
            break;
        case 3:
            // Without a class to show the list stays closed, though the sound has played and the
            // press is used up.
            if (ListClass <= 0) break;
            MenuLevel = 3;
            hensu::CancelLatch = kScreenLatch;
            hensu::ConfirmLatch = kScreenLatch;
            ListCursor = 1;
            modmenuTX::ComposeItemListPage();
            break;
        case 4:
            hensu::CancelLatch = 1;
            hensu::ConfirmLatch = kScreenLatch;
            gameOVER::OpenEndChoice();
            break;
        default:
            break;
    }
}

namespace {
void MoveMenuCursor(int16_t step, int16_t& counter) {
    if (!RepeatDue(counter)) return;
    MenuCursor = static_cast<int16_t>(MenuCursor + step);
    // The rows wrap round: down from 4 gives 5 and so 1, up from 1 gives 0 and so 4.
    if (MenuCursor > kRows) MenuCursor = 1;
    if (MenuCursor < 1) MenuCursor = kRows;
    // Must follow the cursor change, since the preview is chosen by the new row.
    RefreshMenuPreview();
    Particle::StartEffect("PRL7J", modBackHyoziH::CameraX + 270, 325 + 25 * MenuCursor);
    Play(kRowMoved);
}
}  // namespace

void MenuCursorDown() { MoveMenuCursor(1, MenuRepeatDown); }
void MenuCursorUp() { MoveMenuCursor(-1, MenuRepeatUp); }

// Row 4 composes nothing, as page B is not drawn there.
void RefreshMenuPreview() {
    if (MenuCursor == 1 || MenuCursor == 2) modmenuTX::ComposeAreaMapPage();
    if (MenuCursor == 3) modmenuTX::ComposeItemPreviewPage();
}

// ---- the item list ----

void ItemListInput() {
    // Confirm comes first: while it is held, cancel and the directions are not looked at and their
    // counters stand still.
    if (Held(kConfirm)) {
        ItemListConfirm();
        return;
    }
    hensu::ConfirmLatch = 0;
    // The list is left with any cancel key, latched or not.
    if (Held(kCancel)) {
        // Level 1 reads the same cancel key from the next frame on; without this latch, holding it
        // would close the whole menu too.
        hensu::CancelLatch = 1;
        hensu::ConfirmLatch = 1;
        MenuLevel = 1;
        MenuCursor = 1;
        RefreshMenuPreview();
        Play(kListLeft);
        return;
    }
    DirectionStep(kLeft, MenuRepeatLeft, ListPrevCategory);
    DirectionStep(kRight, MenuRepeatRight, ListNextCategory);
    DirectionStep(kDown, MenuRepeatDown, ListCursorDown);
    DirectionStep(kUp, MenuRepeatUp, ListCursorUp);
}

void ItemListConfirm() {
    if (hensu::ConfirmLatch != 0) return;
    hensu::ConfirmLatch = 1;
    // An empty entry does nothing, but the latch is already set, so the key must be released
    // before it can act again.
    if (ListClass < 1 || SelectedEntry() == 0) return;
    // Classes 1 to 14 are equipped and the party page is composed again to show it; 15 is used; a
    // higher class can be viewed but does nothing here.
    if (ListClass <= 14) {
        modmenuSTS::EquipSelectedItem();
        modmenuTX::ComposePartyPage();
    } else if (ListClass == 15) {
        UseMenuItem();
    }
}

namespace {
// The list restarts at its first entry even when the search ends on the same class, and the page
// is composed last, from the new class and position.
void ChangeCategory(int16_t& counter, void (*search)()) {
    if (!RepeatDue(counter)) return;
    Play(kClassChanged);
    search();
    ListTop = 1;
    ListCursor = 1;
    modmenuTX::ComposeItemListPage();
}
// The step comes before the composition so that the page shows the moved position.
void StepList(int16_t& counter, void (*step)()) {
    if (!RepeatDue(counter)) return;
    step();
    Play(kListMoved);
    modmenuTX::ComposeItemListPage();
}
}  // namespace

void ListPrevCategory() { ChangeCategory(MenuRepeatLeft, PrevOwnedCategory); }
void ListNextCategory() { ChangeCategory(MenuRepeatRight, NextOwnedCategory); }
void ListCursorDown() { StepList(MenuRepeatDown, StepListDown); }
void ListCursorUp() { StepList(MenuRepeatUp, StepListUp); }

void ResetMainMenu() {
    MenuLevel = 0;
    MenuCursor = 0;
    MenuRepeatDown = 0;
    MenuRepeatUp = 0;
    MenuRepeatLeft = 0;
    MenuRepeatRight = 0;
    ListClass = 0;
    ListItems.fill(0);
    ListCount = 0;
    ListTop = 0;
    ListRows = 0;
    ListCursor = 0;
    ResetReturnPoint();
}

std::string ReturnPointMap = "安らぎの森";
int16_t ReturnPointRoomX = 3;
int16_t ReturnPointRoomY = 3;
int16_t ReturnPointX = 512;
int16_t ReturnPointY = 280;

// Repeats the starting values of the definitions above; a change to one set must be made in the
// other, or a reset would differ from a fresh start.
void ResetReturnPoint() {
    ReturnPointMap = "安らぎの森";
    ReturnPointRoomX = 3;
    ReturnPointRoomY = 3;
    ReturnPointX = 512;
    ReturnPointY = 280;
}

}  // namespace modmenuMAIN
