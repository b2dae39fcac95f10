// The status and equipment screen (game mode 8, menu level 2).
#pragma once

#include <cstdint>

namespace modmenuSTS {

// The row under the cursor (1 to 5 the charge slots, 6 armour, 7 weapon, 8
// the companion's weapon) and what has the focus (1 the back button, 2 the
// rows, 3 the list of the row).
extern int16_t StatusCursor;
extern int16_t StatusLevel;

void StatusScreenFrame();
// Opens the screen from the main menu's status row (menu level 2).
void OpenStatusScreen();
// Equips the item selected in the list (the status screen's lists and the
// main menu's item list).
void EquipSelectedItem();
// Until the screen is built, its openings and equippings are counted.
extern int32_t OpenStatusScreenCalls;
extern int32_t EquipSelectedItemCalls;

// Puts the screen's state back to its start (tests).
void ResetStatusScreen();

}  // namespace modmenuSTS
