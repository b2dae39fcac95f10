#include "screens/modmenuMAIN.h"

namespace modmenuMAIN {

int16_t MenuLevel = 0;

// STAND-IN: empty until its module is built.
void MainMenuFrame() {}

// STAND-IN: empty until its module is built.
void OpenMainMenu() {}

}  // namespace modmenuMAIN
