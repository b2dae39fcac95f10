// The main menu over the field (game mode 8).
#pragma once

#include <cstdint>
#include <string>

namespace modmenuMAIN {

// 1 main menu, 2 status screen, 3 the main menu's item list.
extern int16_t MenuLevel;

void MainMenuFrame();
// Opens the main menu over the field. The menu is not built yet: until it is,
// this opens nothing, so the field goes on.
void OpenMainMenu();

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
