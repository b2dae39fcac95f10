// The status and equipment screen (game mode 8, menu level 2): over the
// still field, the leader's and the companion's portraits and pages, eight
// rows (charge slots 1 to 5, the armour, the weapon, the companion's weapon)
// and a back button; a chosen row opens its list (the techniques that fit
// the slot, or the owned pieces of the row's class) beside them.
#pragma once

#include <cstdint>

namespace modmenuSTS {

// The row under the cursor: 1 to 5 the charge slots (those above the
// leader's charge stages are skipped), 6 armour, 7 weapon, 8 the companion's
// weapon.
extern int16_t StatusCursor;
// What has the focus: 1 the back button, 2 the rows, 3 the list of the row.
extern int16_t StatusLevel;
// Frames before a held direction acts again (shared by the three levels).
extern int16_t StatusRepeatDown;
extern int16_t StatusRepeatUp;
extern int16_t StatusRepeatLeft;
extern int16_t StatusRepeatRight;

// Opens the screen from the main menu's status row: the weapon row, the
// rows focused, both pages composed (menu level 2).
void OpenStatusScreen();
// The frame of game mode 8 while the menu level is 2.
void StatusScreenFrame();

// The input of levels 1 and 2, and what it calls.
void StatusInput();
void StatusDecide();
void StatusLeft();
void StatusRight();
void StatusCursorUp();
void StatusCursorDown();
// The input of level 3 (a list open), and what it calls.
void StatusListInput();
void StatusListCancel();
void StatusListDecide();
void StatusListLeft();
void StatusListRight();
void StatusListDown();
void StatusListUp();

// Opens the list of the row under the cursor, or refuses an empty one.
void OpenEquipList();
// Places the selected technique in the charge slot of the row.
void SetSlotTechnique();
// Equips the item selected in the list (the status screen's lists and the
// main menu's item list): the worn piece goes back into the stock first,
// the new one is taken out, the actor is rebuilt and the list refreshed.
void EquipSelectedItem();

// Puts the screen's state back to its start (tests).
void ResetStatusScreen();

}  // namespace modmenuSTS
