#include "screens/modmenuMAIN.h"

namespace modmenuMAIN {

int16_t MenuLevel = 0;

void MainMenuFrame() {}

void OpenMainMenu() {}

}  // namespace modmenuMAIN
