// The main menu over the frozen field (game mode 8): the party page on the
// left, the area map, the item preview or the item list on the right, and
// four rows: back to the field, the status screen, the item list, the end
// of the game. Also the list model that the item list and the status
// screen's lists share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace modmenuMAIN {

// ---- the menu ----
// 1 the rows, 2 the status screen (its own frame), 3 the item list.
extern int16_t MenuLevel;
// The row under the cursor, 1 to 4.
extern int16_t MenuCursor;
// Frames before a held direction moves again (Down and Up serve the rows
// and the item list).
extern int16_t MenuRepeatDown;
extern int16_t MenuRepeatUp;
extern int16_t MenuRepeatLeft;
extern int16_t MenuRepeatRight;

// Opens the menu over the field (the leader's menu key; the status screen
// when it is left).
void OpenMainMenu();
// The frame of game mode 8 while MenuLevel is not 2.
void MainMenuFrame();
// The rows' input (level 1) and what it calls.
void MainMenuInput();
void MainMenuConfirm();
void MenuCursorDown();
void MenuCursorUp();
// The right page for the row under the cursor: the area map for rows 1 and
// 2, the item preview for row 3, nothing for row 4.
void RefreshMenuPreview();
// The item list's input (level 3) and what it calls.
void ItemListInput();
void ItemListConfirm();
void ListPrevCategory();
void ListNextCategory();
void ListCursorDown();
void ListCursorUp();
// ListClass := the next (previous) class of 1 to 17, round the cycle, that
// holds an owned item, with the list filled from it; -1 when none does.
void NextOwnedCategory();
void PrevOwnedCategory();

// ---- the menus' keys (the main menu and the status screen) ----
// decide: Enter, Space, Z, the pad's attack-Z button; cancel: Esc, Shift,
// X, the pad's menu, attack-X and jump buttons; the directions: the arrow
// keys and the stick pushed to 2,500 or less, 7,500 or more.
enum class MenuKey { Decide, Cancel, Left, Right, Down, Up };
bool MenuKeyHeld(MenuKey key);

// ---- the list model ----
// The item class (1 to 20) or charge slot (1 to 5) shown; -1 when the main
// menu found no class with owned items.
extern int16_t ListClass;
// Entries 1 to ListCount: item or technique numbers in ascending order;
// entries past ListCount keep old values.
extern std::array<int16_t, 21> ListItems;
extern int16_t ListCount;
// The entry in the first visible row, the rows shown, and the cursor's row
// in the visible window.
extern int16_t ListTop;
extern int16_t ListRows;
extern int16_t ListCursor;

// Fills the list with the numbers 1 to 20 of class ListClass whose Owned is
// above 0 (nothing for a class outside the item table).
void ListOwnedItems();
// Fills the list with the leader's learned techniques whose cost is at most
// the charge slot ListClass.
void ListSlotTechniques();
// One entry down or up, scrolling the window by one at its edge and
// wrapping from the last entry to the first and back.
void StepListDown();
void StepListUp();
// The same steps on any list: its cursor row, first visible entry, number
// of entries and visible rows.
void StepDown(int16_t& cursor, int16_t& top, int16_t count, int16_t rows);
void StepUp(int16_t& cursor, int16_t& top, int16_t count, int16_t rows);
// The selected entry (ListTop + ListCursor - 1), or 0 when that lies outside
// 1 to ListCount: nothing is selected then.
int16_t SelectedEntry();
// ListOwnedItems again after something was used or equipped: the cursor and
// the window go back to the first entry when the selected entry lies past
// the shortened list, and whenever the window (ListRows as last composed)
// reaches past its end.
void RelistOwnedItems();
// 1 when no actor slot 5 to 10 has a State above 0, else 0.
int16_t RoomActorsClear();

// ---- usable items ----
// Uses the selected usable item (class 15) from the item list: its effect,
// one of it used up (when it is), and the list and the party page
// refreshed, unless the item left the menu. An item whose note says it
// cannot be used now is refused with nothing changed.
void UseMenuItem();
// The return ring: the current place becomes the return point, and the
// party goes to room (3, 3) of the home forest. Leaves the menu.
void WarpHome();
// The warp ring: the party goes to the return point, which stays as it is.
// Leaves the menu.
void WarpBack();
// The room's boss holds the exits (its lock, and enemies present): the
// rings cannot be used.
bool BossLockHolds();

// Puts the menu and the list model back to their start (tests).
void ResetMainMenu();

// The return point: where the warp ring takes the party (the return ring
// sets it when it is used). Saved with the game.
extern std::string ReturnPointMap;  // MapName of the map
extern int16_t ReturnPointRoomX;
extern int16_t ReturnPointRoomY;
extern int16_t ReturnPointX;  // the leader's x
extern int16_t ReturnPointY;  // the leader's depth position
// Puts the return point at its start: room (3, 3) of the home forest at
// (512, 280) (a new game; the defaults of a load).
void ResetReturnPoint();

}  // namespace modmenuMAIN
