// The game pad. JoyState is filled only from the pad's events, which arrive
// while window messages are processed, on the game's own thread: the readers
// need no lock.
#include "platform/Joystick.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace FormVM {

DIJOYSTATE JoyState;
int16_t NoJoystick = 0;

namespace {

bool g_eventCreated = false;  // the pad's events reach the callback

void Centre() {
    JoyState = DIJOYSTATE{};
    JoyState.x = 5000;
    JoyState.y = 5000;
}

void NoPad() {
    NoJoystick = 1;
    Centre();
}

// Pads plugged in or out while the game runs.
void OnPadEvent(joystick::Event e) {
    if (!g_eventCreated) return;
    switch (e) {
        case joystick::Event::Changed:
            DirectXEvent8_DXCallback(0);
            break;
        case joystick::Event::Added:
            if (!joystick::IsOpen()) {
                NoJoystick = 0;
                DIN();
            }
            break;
        case joystick::Event::Removed:
            // a button held as the pad went must not stay held; another pad
            // still attached takes over
            NoPad();
            if (joystick::Count() > 0) {
                NoJoystick = 0;
                DIN();
            }
            break;
    }
}

}  // namespace

void InitDirectInput() {
    g_eventCreated = false;
    if (!joystick::Init()) {
        NoPad();
        return;
    }
    joystick::SetListener(OnPadEvent);
    g_eventCreated = true;
    if (joystick::Count() == 0) {
        NoPad();
        return;
    }
    NoJoystick = 0;
    DIN();
}

void DIN() {
    if (joystick::IsOpen()) joystick::Close();
    if (NoJoystick == 1) return;
    // the first of the list that opens, of the first three
    if (!joystick::Open(0) && !joystick::Open(1) && !joystick::Open(2)) {
        NoPad();
        return;
    }
    joystick::SetDeadZone(joystick::kAxisX, 1000);
    joystick::SetDeadZone(joystick::kAxisY, 1000);
    joystick::SetSaturation(joystick::kAxisX, 9500);
    joystick::SetSaturation(joystick::kAxisY, 9500);
    SetPropRange();
    DirectXEvent8_DXCallback(0);
}

void SetPropRange() { joystick::SetRange(0, 10000); }

void DirectXEvent8_DXCallback(int32_t) {
    joystick::State s;
    if (!joystick::Read(s)) return;  // no pad: the last state stays
    JoyState.x = s.x;
    JoyState.y = s.y;
    JoyState.z = s.z;
    JoyState.rx = s.rx;
    JoyState.ry = s.ry;
    JoyState.rz = s.rz;
    JoyState.slider = s.slider;
    JoyState.pov = s.pov;
    JoyState.buttons = s.buttons;
}

void CloseInput() {
    g_eventCreated = false;
    joystick::SetListener(nullptr);
    joystick::Quit();
    sys::DoEvents();
}

}  // namespace FormVM
