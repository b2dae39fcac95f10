// The game pad.
#include "shell/FormVM.h"

namespace FormVM {

DIJOYSTATE JoyState;
int16_t NoJoystick = 0;

void InitDirectInput() {
    NoJoystick = 1;
    JoyState.x = 5000;
    JoyState.y = 5000;
}

void DIN() {}
void SetPropRange() {}
void DirectXEvent8_DXCallback(int32_t) {}
void CloseInput() {}

}  // namespace FormVM
