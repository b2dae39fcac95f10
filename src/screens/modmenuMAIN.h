// The main menu over the field (game mode 8).
#pragma once

#include <cstdint>

namespace modmenuMAIN {

// 1 main menu, 2 status screen, 3 the main menu's item list.
extern int16_t MenuLevel;

void MainMenuFrame();
// Opens the main menu over the field. The menu is not built yet: until it is,
// this opens nothing, so the field goes on.
void OpenMainMenu();

}  // namespace modmenuMAIN
