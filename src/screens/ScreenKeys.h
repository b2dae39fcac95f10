// The keys of the screens (title, settings, game over, page window, file,
// bonus-point and partner screens): held keys and pad buttons, the pad's
// stick as directions, and the repeat of a held direction.
#pragma once

#include <cstdint>

namespace ScreenKeys {

// The key with this virtual-key code is held.
bool Held(int vk);
// The pad button (0 to 31) is held; any other number never is.
bool PadHeld(int16_t button);
// The pad's stick pushed a quarter of its travel or more.
bool PadLeft();
bool PadRight();
bool PadUp();
bool PadDown();
// Enter, Z, Space, Shift or the pad's attack-Z button: the decide keys of
// the title, the settings and the game over.
bool DecideHeld();
// Enter, Z, Space or the pad's attack-Z button: the decide keys of the
// file, bonus-point and partner screens.
bool MenuDecideHeld();
// Esc, X, Shift or the pad's attack-X, jump and menu buttons: the cancel
// keys of the file, bonus-point and partner screens.
bool CancelHeld();

// Frames a held Up or Down waits between two moves on the screens.
inline constexpr int16_t kRepeatFrames = 20;
// A held direction acts at once and then every interval + 1 frames: true
// when it acts. The counter holds the frames left; a release clears it.
bool Repeats(bool held, int16_t& counter, int16_t interval = kRepeatFrames);

}  // namespace ScreenKeys
