/*
 * Turns raw keyboard and joystick state into the questions the screens ask: is decide or cancel
 * held, which way is the stick pushed, does a held direction act now. Nothing is stored here; the
 * repeat counter belongs to the caller.
 */
#include "screens/ScreenKeys.h"

#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace ScreenKeys {

namespace {
constexpr int32_t kStickLow = 2500;
constexpr int32_t kStickHigh = 7500;
}  // namespace

bool Held(int vk) { return DX3DM::KeyDown(vk) != 0; }

bool PadHeld(int16_t button) {
    if (button < 0 || button >= static_cast<int>(FormVM::JoyState.buttons.size())) return false;
    return FormVM::JoyState.buttons[static_cast<size_t>(button)] != 0;
}

bool PadLeft() { return FormVM::JoyState.x <= kStickLow; }
bool PadRight() { return FormVM::JoyState.x >= kStickHigh; }
bool PadUp() { return FormVM::JoyState.y <= kStickLow; }
bool PadDown() { return FormVM::JoyState.y >= kStickHigh; }

bool DecideHeld() {
    return Held(sys::VK_RETURN) || Held('Z') || Held(sys::VK_SPACE) || Held(sys::VK_SHIFT) ||
           PadHeld(ConfigFile::PadButtonAttackZ);
}

bool MenuDecideHeld() {
    return Held(sys::VK_RETURN) || Held('Z') || Held(sys::VK_SPACE) || PadHeld(ConfigFile::PadButtonAttackZ);
}

bool CancelHeld() {
    return Held(sys::VK_ESCAPE) || Held('X') || Held(sys::VK_SHIFT) || PadHeld(ConfigFile::PadButtonAttackX) ||
           PadHeld(ConfigFile::PadButtonJump) || PadHeld(ConfigFile::PadButtonMenu);
}

// Call once per frame with a counter kept for that direction alone. With interval 20 the first
// held frame acts and sets 20, the next 20 frames count down to 0, and the 21st acts again.
bool Repeats(bool held, int16_t& counter, int16_t interval) {
    if (!held) {
        counter = 0;
        return false;
    }
    if (counter >= 1) {
        --counter;
        return false;
    }
    counter = interval;
    return true;
}

}  // namespace ScreenKeys
