#include "screens/modmenuMAIN.h"

namespace modmenuMAIN {

int16_t MenuLevel = 0;

// STAND-IN: empty until its module is built.
void MainMenuFrame() {}

// STAND-IN: empty until its module is built.
void OpenMainMenu() {}

std::string ReturnPointMap = "安らぎの森";
int16_t ReturnPointRoomX = 3;
int16_t ReturnPointRoomY = 3;
int16_t ReturnPointX = 512;
int16_t ReturnPointY = 280;

void ResetReturnPoint() {
    ReturnPointMap = "安らぎの森";
    ReturnPointRoomX = 3;
    ReturnPointRoomY = 3;
    ReturnPointX = 512;
    ReturnPointY = 280;
}

}  // namespace modmenuMAIN
