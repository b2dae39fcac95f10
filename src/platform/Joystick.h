// The game pad, through SDL's joystick support: the list of attached pads,
// one opened pad, its state in the form the game reads (axes in a set
// range with a dead zone and a saturation, buttons 128 while held), and the
// pad's events, delivered while window messages are processed
// (sys::DoEvents) on the game's own thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace joystick {

struct State {
    int32_t x = 0, y = 0, z = 0;
    int32_t rx = 0, ry = 0, rz = 0;
    std::array<int32_t, 2> slider{};
    std::array<int32_t, 4> pov{};  // hundredths of a degree clockwise from up; -1 centred
    std::array<uint8_t, 32> buttons{};
};

// Starts SDL's joystick support; false when the platform has none.
bool Init();
// Closes the pad and ends the joystick support started by Init.
void Quit();

// Pads attached now.
int Count();
// Opens the pad of a list entry (0 first), closing the one open before.
bool Open(int entry);
void Close();
bool IsOpen();

enum Axis : int { kAxisX = 0, kAxisY = 1 };
// Dead zone and saturation of the X or Y axis, in ten-thousandths of the
// travel from the centre: inside the dead zone the axis reads its centre,
// beyond the saturation its end.
void SetDeadZone(int axis, int32_t value);
void SetSaturation(int axis, int32_t value);
// The range every axis reads in, the centre halfway.
void SetRange(int32_t low, int32_t high);
// Reads the open pad's state; false (and the state untouched) without one.
bool Read(State& state);

enum class Event {
    Changed,  // the open pad's input changed
    Added,    // a pad was plugged in
    Removed,  // the open pad was unplugged (it is closed now)
};
// Receives the pad events from sys::DoEvents; null stops them.
void SetListener(std::function<void(Event)> listener);

// The axis reading of a raw SDL axis value (-32768 to 32767) under the
// given dead zone, saturation and range.
int32_t MapAxis(int32_t raw, int32_t deadZone, int32_t saturation, int32_t low, int32_t high);

// ---- virtual pads (tests and replays) ----
// Attaches a pad that exists only in software; -1 when it cannot. Every
// change set on it is reported at once, as a real pad reports each change.
int AttachVirtualPad(int axes, int buttons, int hats);
void DetachVirtualPad(int pad);
bool SetVirtualAxis(int pad, int axis, int16_t value);
bool SetVirtualButton(int pad, int button, bool down);
bool SetVirtualHat(int pad, int hat, uint8_t sdlHatValue);

}  // namespace joystick
