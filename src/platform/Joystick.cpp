/*
 * Keeps at most one SDL joystick open and gives its input in two ways: Read polls the whole state,
 * while SDL events reach a single listener as bare notices without values. Init registers the two
 * event callbacks, Open picks the pad whose events count, and Close drops it along with its
 * pending taps. Short button presses are remembered in g_tapped, which the event handler fills,
 * Read merges in and the end of each event round empties. Virtual pads hold their own SDL
 * references, so they live independently of the opened pad and of Init and Quit.
 */
#include "platform/Joystick.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/Basic.h"
#include "platform/sdl/SdlEvents.h"

namespace joystick {

namespace {

SDL_Joystick* g_pad = nullptr;
// Events are matched by instance id, because a pad's list position can shift when others come or
// go. Set and reset together with g_pad.
SDL_JoystickID g_padId = -1;
bool g_started = false;
bool g_listening = false;
std::function<void(Event)> g_listener;
std::array<int32_t, 2> g_deadZone{};
std::array<int32_t, 2> g_saturation{10000, 10000};
int32_t g_low = 0, g_high = 65535;
std::map<SDL_JoystickID, SDL_Joystick*> g_virtualPads;  // the tests' own references
// Buttons pressed since the last round of events: they read as held for that
// round even when let go again within it, so a short tap is never lost.
std::array<bool, 32> g_tapped{};
// Taps of the last round are let go with a fresh reading in the next one.
bool g_releaseTaps = false;

void Notify(Event e) {
    if (g_listener) g_listener(e);
}

void OnSdlEvent(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_JOYAXISMOTION:
            if (g_pad && ev.jaxis.which == g_padId) Notify(Event::Changed);
            break;
        case SDL_JOYHATMOTION:
            if (g_pad && ev.jhat.which == g_padId) Notify(Event::Changed);
            break;
        case SDL_JOYBALLMOTION:
            if (g_pad && ev.jball.which == g_padId) Notify(Event::Changed);
            break;
        case SDL_JOYBUTTONDOWN:
            if (g_pad && ev.jbutton.which == g_padId) {
                // Marked before Notify, so a listener that calls Read at once already sees the
                // button held. Buttons from 32 up have no slot but still raise Changed.
                if (ev.jbutton.button < g_tapped.size()) g_tapped[ev.jbutton.button] = true;
                Notify(Event::Changed);
            }
            break;
        case SDL_JOYBUTTONUP:
            if (g_pad && ev.jbutton.which == g_padId) Notify(Event::Changed);
            break;
        case SDL_JOYDEVICEADDED:
            Notify(Event::Added);
            break;
        case SDL_JOYDEVICEREMOVED:
            if (g_pad && ev.jdevice.which == g_padId) {
                // Closed before the notice, so the listener finds IsOpen false and can open
                // another pad from inside the call.
                Close();
                Notify(Event::Removed);
            }
            break;
        default:
            break;
    }
}

// Only the eight directions and centre are mapped; any other bit combination, such as up with
// down, reads as centred.
int32_t PovOfHat(Uint8 hat) {
    switch (hat) {
        case SDL_HAT_UP: return 0;
        case SDL_HAT_RIGHTUP: return 4500;
        case SDL_HAT_RIGHT: return 9000;
        case SDL_HAT_RIGHTDOWN: return 13500;
        case SDL_HAT_DOWN: return 18000;
        case SDL_HAT_LEFTDOWN: return 22500;
        case SDL_HAT_LEFT: return 27000;
        case SDL_HAT_LEFTUP: return 31500;
        default: return -1;
    }
}

// A tap takes two rounds: the end of the round with the press clears the mark and sets
// g_releaseTaps, and the end of the next sends one more Changed so the listener reads the button's
// real state. The old flag is copied first because the loop may set it again for new taps.
void OnEventsDone() {
    const bool release = g_releaseTaps;
    g_releaseTaps = false;
    for (bool& t : g_tapped) {
        g_releaseTaps = g_releaseTaps || t;
        t = false;
    }
    if (release && g_pad) Notify(Event::Changed);
}

SDL_Joystick* VirtualPad(int pad) {
    auto it = g_virtualPads.find(pad);
    return it == g_virtualPads.end() ? nullptr : it->second;
}

}  // namespace

bool Init() {
    if (!g_started) {
        // the pad is read whether or not the window has the focus
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) != 0) return false;
        g_started = true;
    }
    // Quit leaves g_listening set, so a later Init does not register the callbacks a second time
    // and double every notice.
    if (!g_listening) {
        sys::AddSdlEventListener(OnSdlEvent);
        sys::AddEventsDoneListener(OnEventsDone);
        g_listening = true;
    }
    return true;
}

void Quit() {
    Close();
    // SDL counts subsystem starts, so this gives back only Init's own; attached virtual pads keep
    // the joystick support running.
    if (g_started) SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
    g_started = false;
}

int Count() { return g_started ? std::max(SDL_NumJoysticks(), 0) : 0; }

bool Open(int entry) {
    // The old pad goes before the entry is checked, so a failed Open leaves no pad open.
    Close();
    if (!g_started || entry < 0 || entry >= Count()) return false;
    g_pad = SDL_JoystickOpen(entry);
    if (!g_pad) return false;
    g_padId = SDL_JoystickInstanceID(g_pad);
    return true;
}

void Close() {
    if (g_pad) SDL_JoystickClose(g_pad);
    g_pad = nullptr;
    g_padId = -1;
    // Taps must not carry over to the next pad opened, whose buttons share the same slots.
    g_tapped.fill(false);
    g_releaseTaps = false;
}

bool IsOpen() { return g_pad != nullptr; }

void SetDeadZone(int axis, int32_t value) {
    if (axis == kAxisX || axis == kAxisY) g_deadZone[axis] = std::clamp<int32_t>(value, 0, 10000);
}

void SetSaturation(int axis, int32_t value) {
    if (axis == kAxisX || axis == kAxisY) g_saturation[axis] = std::clamp<int32_t>(value, 0, 10000);
}

void SetRange(int32_t low, int32_t high) {
    g_low = low;
    g_high = high;
}

int32_t MapAxis(int32_t raw, int32_t deadZone, int32_t saturation, int32_t low, int32_t high) {
    // The two halves are divided separately because the raw range is lopsided: -32768 gives
    // exactly -1 and 32767 exactly 1.
    double v = raw < 0 ? raw / 32768.0 : raw / 32767.0;  // -1 to 1
    double mag = std::fabs(v);
    // Saturation is raised to at least the dead zone. When they are equal, the first two branches
    // below cover every value, so the division by sat - dz is never reached with zero.
    double dz = deadZone / 10000.0, sat = std::max(saturation / 10000.0, dz);
    double m;
    if (mag <= dz) m = 0.0;
    else if (mag >= sat) m = 1.0;
    else m = (mag - dz) / (sat - dz);
    if (v < 0) m = -m;
    // With dead zone 2000, saturation 8000 and range 0 to 65535, raw 16384 gives mag about 0.5, m
    // about 0.5 and a result of 49152.
    return vb::CLng(low + (high - low) * (m + 1.0) / 2.0);
}

bool Read(State& s) {
    if (!g_pad) return false;
    State out;
    const int axes = SDL_JoystickNumAxes(g_pad);
    auto axis = [&](int i, int32_t dz, int32_t sat) -> int32_t {
        // An axis the pad lacks skips MapAxis and reads 0.
        return i < axes ? MapAxis(SDL_JoystickGetAxis(g_pad, i), dz, sat, g_low, g_high) : 0;
    };
    out.x = axis(0, g_deadZone[kAxisX], g_saturation[kAxisX]);
    out.y = axis(1, g_deadZone[kAxisY], g_saturation[kAxisY]);
    // From here on the axes have no adjustable dead zone: 0 and 10000 make the mapping linear over
    // the full travel.
    out.z = axis(2, 0, 10000);
    out.rx = axis(3, 0, 10000);
    out.ry = axis(4, 0, 10000);
    out.rz = axis(5, 0, 10000);
    out.slider[0] = axis(6, 0, 10000);
    out.slider[1] = axis(7, 0, 10000);
    const int hats = SDL_JoystickNumHats(g_pad);
    for (int i = 0; i < 4; ++i) out.pov[i] = i < hats ? PovOfHat(SDL_JoystickGetHat(g_pad, i)) : -1;
    const int buttons = std::min(SDL_JoystickNumButtons(g_pad), 32);
    for (int i = 0; i < buttons; ++i) out.buttons[i] = (SDL_JoystickGetButton(g_pad, i) || g_tapped[i]) ? 128 : 0;
    s = out;
    return true;
}

void SetListener(std::function<void(Event)> listener) { g_listener = std::move(listener); }

// ---- virtual pads ----

int AttachVirtualPad(int axes, int buttons, int hats) {
    // Each virtual pad takes its own subsystem start, given back on failure below or in
    // DetachVirtualPad, so it works without Init.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) != 0) return -1;
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, hats);
    SDL_Joystick* j = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (!j) {
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
        return -1;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(j);
    // The open handle is kept so that the setters still work after the game closes its own
    // reference to the same pad. Callers get the instance id, which stays valid when list
    // positions shift.
    g_virtualPads[id] = j;
    return id;
}

void DetachVirtualPad(int pad) {
    SDL_Joystick* j = VirtualPad(pad);
    if (!j) return;
    // SDL detaches by list position, so the current one is looked up from the id; the loop stops
    // there because the list has just changed.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == pad) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    SDL_JoystickClose(j);
    g_virtualPads.erase(pad);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
}

namespace {
// A virtual pad's change is taken in by SDL at once, queueing its event, as
// a real pad's driver reports every change: two changes before the next
// DoEvents are two events, as with a real pad.
bool Taken(int result) {
    if (result != 0) return false;
    SDL_JoystickUpdate();
    return true;
}
}  // namespace

// The setters give false for an id that is not attached, and also when SDL refuses the change.
bool SetVirtualAxis(int pad, int axis, int16_t value) {
    SDL_Joystick* j = VirtualPad(pad);
    return j && Taken(SDL_JoystickSetVirtualAxis(j, axis, value));
}

bool SetVirtualButton(int pad, int button, bool down) {
    SDL_Joystick* j = VirtualPad(pad);
    return j && Taken(SDL_JoystickSetVirtualButton(j, button, down ? 1 : 0));
}

bool SetVirtualHat(int pad, int hat, uint8_t sdlHatValue) {
    SDL_Joystick* j = VirtualPad(pad);
    return j && Taken(SDL_JoystickSetVirtualHat(j, hat, sdlHatValue));
}

}  // namespace joystick
