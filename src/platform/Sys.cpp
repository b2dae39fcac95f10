#include "platform/Sys.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/sdl/SdlEvents.h"

namespace sys {

namespace {
ClockHooks g_clock;
bool g_headless = false;
std::function<void(const std::string&, const std::string&)> g_msgHook;
int g_lockFd = -1;
WindowEvents g_windowEvents;
std::vector<std::function<void(const SDL_Event&)>> g_sdlListeners;
std::vector<std::function<void()>> g_doneListeners;
std::array<bool, 257> g_keyHeld{};
std::array<bool, 257> g_injected{};
// Pressed since the last refresh of the keyboard state (taps are held for
// one refresh even when the key is up again by then).
std::array<bool, 257> g_injectedTap{};
std::array<bool, SDL_NUM_SCANCODES> g_pressedTap{};

const auto g_start = std::chrono::steady_clock::now();

// Virtual-key code -> SDL scancode(s).
struct KeyMap {
    int vk;
    SDL_Scancode a;
    SDL_Scancode b;
};
const KeyMap kKeyMap[] = {
    {VK_BACK, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_UNKNOWN},
    {VK_TAB, SDL_SCANCODE_TAB, SDL_SCANCODE_UNKNOWN},
    {VK_RETURN, SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER},
    {VK_SHIFT, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT},
    {VK_CONTROL, SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL},
    {VK_MENU, SDL_SCANCODE_LALT, SDL_SCANCODE_RALT},
    {VK_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_UNKNOWN},
    {VK_SPACE, SDL_SCANCODE_SPACE, SDL_SCANCODE_UNKNOWN},
    {0x21, SDL_SCANCODE_PAGEUP, SDL_SCANCODE_UNKNOWN},
    {0x22, SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_UNKNOWN},
    {0x23, SDL_SCANCODE_END, SDL_SCANCODE_UNKNOWN},
    {0x24, SDL_SCANCODE_HOME, SDL_SCANCODE_UNKNOWN},
    {VK_LEFT, SDL_SCANCODE_LEFT, SDL_SCANCODE_UNKNOWN},
    {VK_UP, SDL_SCANCODE_UP, SDL_SCANCODE_UNKNOWN},
    {VK_RIGHT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UNKNOWN},
    {VK_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_UNKNOWN},
    {0x2D, SDL_SCANCODE_INSERT, SDL_SCANCODE_UNKNOWN},
    {0x2E, SDL_SCANCODE_DELETE, SDL_SCANCODE_UNKNOWN},
    {VK_LSHIFT, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_UNKNOWN},
    {VK_RSHIFT, SDL_SCANCODE_RSHIFT, SDL_SCANCODE_UNKNOWN},
    {0xA2, SDL_SCANCODE_LCTRL, SDL_SCANCODE_UNKNOWN},
    {0xA3, SDL_SCANCODE_RCTRL, SDL_SCANCODE_UNKNOWN},
};

std::array<SDL_Scancode, 2> ScancodesOf(int vk) {
    if (vk >= 'A' && vk <= 'Z') return {static_cast<SDL_Scancode>(SDL_SCANCODE_A + (vk - 'A')), SDL_SCANCODE_UNKNOWN};
    if (vk >= '1' && vk <= '9') return {static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (vk - '1')), SDL_SCANCODE_UNKNOWN};
    if (vk == '0') return {SDL_SCANCODE_0, SDL_SCANCODE_UNKNOWN};
    if (vk >= 0x60 && vk <= 0x69) {  // numeric keypad 0 to 9
        static const SDL_Scancode kp[] = {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_3,
                                          SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_7,
                                          SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_9};
        return {kp[vk - 0x60], SDL_SCANCODE_UNKNOWN};
    }
    if (vk >= VK_F1 && vk < VK_F1 + 12) return {static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (vk - VK_F1)), SDL_SCANCODE_UNKNOWN};
    for (const KeyMap& m : kKeyMap)
        if (m.vk == vk) return {m.a, m.b};
    return {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_UNKNOWN};
}

void RefreshKeyboard() {
    int count = 0;
    const Uint8* state = (SDL_WasInit(SDL_INIT_VIDEO) != 0) ? SDL_GetKeyboardState(&count) : nullptr;
    for (int vk = 0; vk < 256; ++vk) {
        bool held = g_injected[vk] || g_injectedTap[vk];
        if (!held) {
            for (SDL_Scancode sc : ScancodesOf(vk))
                if (sc != SDL_SCANCODE_UNKNOWN && ((state && sc < count && state[sc]) || g_pressedTap[sc])) held = true;
        }
        g_keyHeld[vk] = held;
    }
    g_keyHeld[256] = false;
    g_injectedTap.fill(false);
    g_pressedTap.fill(false);
}
}  // namespace

int64_t timeGetTime() {
    if (g_clock.nowMicros) return g_clock.nowMicros() / 1000;
    if (g_clock.now) return g_clock.now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_start).count();
}

int64_t Microseconds() {
    if (g_clock.nowMicros) return g_clock.nowMicros();
    if (g_clock.now) return g_clock.now() * 1000;
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - g_start).count();
}

void Sleep(int64_t ms) { SleepMicroseconds(ms * 1000); }

void SleepMicroseconds(int64_t us) {
    if (g_clock.sleepMicros) {
        g_clock.sleepMicros(us);
        return;
    }
    if (g_clock.sleep) {
        g_clock.sleep((us + 999) / 1000);  // a clock of whole milliseconds
        return;
    }
    if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
}

void SetClockHooks(ClockHooks hooks) { g_clock = std::move(hooks); }

void SetHeadless(bool headless) { g_headless = headless; }
bool Headless() { return g_headless; }

namespace {
std::string Caption(std::string_view title) { return title.empty() ? std::string("七つの神殿") : std::string(title); }

bool ShowBox(const std::string& text, MsgIcon icon, const std::string& caption) {
    if (g_headless) return false;
    Uint32 flags = icon == MsgIcon::Critical      ? SDL_MESSAGEBOX_ERROR
                   : icon == MsgIcon::Exclamation ? SDL_MESSAGEBOX_WARNING
                                                  : SDL_MESSAGEBOX_INFORMATION;
    // SDL shows a box before its video is started too, when there is a
    // display to show it on.
    return SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr) == 0;
}
}  // namespace

void MsgBox(std::string_view text, MsgIcon icon, std::string_view title) {
    std::string t(text), caption = Caption(title);
    if (g_msgHook) {
        g_msgHook(t, caption);
        return;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) && ShowBox(t, icon, caption)) return;
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), t.c_str());
    std::fflush(stderr);
}

bool ShowMessageBox(std::string_view text, MsgIcon icon, std::string_view title) {
    std::string t(text), caption = Caption(title);
    if (g_msgHook) {
        g_msgHook(t, caption);
        return true;
    }
    return ShowBox(t, icon, caption);
}

void SetMsgBoxHook(std::function<void(const std::string&, const std::string&)> hook) { g_msgHook = std::move(hook); }

bool AcquireSingleInstance(const std::filesystem::path& gameFolder) {
    if (g_lockFd >= 0) return true;
    int fd = ::open(gameFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;  // nothing to lock: the start-up reports the folder
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;  // a file system without locks: run anyway
    }
    g_lockFd = fd;
    return true;
}

void ReleaseSingleInstance() {
    if (g_lockFd >= 0) {
        ::flock(g_lockFd, LOCK_UN);
        ::close(g_lockFd);
        g_lockFd = -1;
    }
}

void ShowCursor(bool show) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void SetWindowEvents(WindowEvents events) { g_windowEvents = std::move(events); }

void AddSdlEventListener(std::function<void(const SDL_Event&)> listener) {
    g_sdlListeners.push_back(std::move(listener));
}

void AddEventsDoneListener(std::function<void()> listener) { g_doneListeners.push_back(std::move(listener)); }

void DoEvents() {
    if (SDL_WasInit(SDL_INIT_VIDEO) || SDL_WasInit(SDL_INIT_JOYSTICK)) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            for (auto& l : g_sdlListeners) l(ev);
            if (ev.type == SDL_KEYDOWN && !ev.key.repeat && ev.key.keysym.scancode > SDL_SCANCODE_UNKNOWN &&
                ev.key.keysym.scancode < SDL_NUM_SCANCODES) {
                g_pressedTap[ev.key.keysym.scancode] = true;
            } else if (ev.type == SDL_QUIT) {
                if (g_windowEvents.close) g_windowEvents.close();
            } else if (ev.type == SDL_WINDOWEVENT) {
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    if (g_windowEvents.gotFocus) g_windowEvents.gotFocus();
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    if (g_windowEvents.lostFocus) g_windowEvents.lostFocus();
                } else if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                    if (g_windowEvents.close) g_windowEvents.close();
                }
            }
        }
        for (auto& l : g_doneListeners) l();
    }
    RefreshKeyboard();
}

bool IsKeyHeld(int vk) {
    if (vk < 0 || vk > 256) return false;
    return g_keyHeld[vk];
}

void InjectKey(int vk, bool down) {
    if (vk < 0 || vk >= 256) return;
    g_injected[vk] = down;
    if (down) g_injectedTap[vk] = true;
}

void ClearInjectedKeys() {
    g_injected.fill(false);
    g_injectedTap.fill(false);
    g_pressedTap.fill(false);
    g_keyHeld.fill(false);
}

int VirtualKeyFromName(std::string_view name) {
    std::string n;
    for (char c : name) n.push_back(static_cast<char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c));
    if (n.size() == 1 && ((n[0] >= 'A' && n[0] <= 'Z') || (n[0] >= '0' && n[0] <= '9'))) return n[0];
    struct Named {
        const char* name;
        int vk;
    };
    static const Named kNames[] = {
        {"SPACE", VK_SPACE}, {"ENTER", VK_RETURN}, {"RETURN", VK_RETURN}, {"ESCAPE", VK_ESCAPE},
        {"ESC", VK_ESCAPE},  {"SHIFT", VK_SHIFT},  {"LEFT", VK_LEFT},     {"RIGHT", VK_RIGHT},
        {"UP", VK_UP},       {"DOWN", VK_DOWN},    {"TAB", VK_TAB},       {"BACKSPACE", VK_BACK},
        {"CONTROL", VK_CONTROL}, {"CTRL", VK_CONTROL}, {"ALT", VK_MENU},
    };
    for (const Named& k : kNames)
        if (n == k.name) return k.vk;
    // F1 to F12, written exactly so: no sign, leading zero or trailing text.
    const bool digits = n.size() >= 2 && n.size() <= 3 && n[1] >= '1' && n[1] <= '9' &&
                        (n.size() == 2 || (n[2] >= '0' && n[2] <= '9'));
    if (digits && n[0] == 'F') {
        const int f = n.size() == 2 ? n[1] - '0' : (n[1] - '0') * 10 + (n[2] - '0');
        if (f <= 12) return VK_F1 + f - 1;
    }
    return -1;
}

}  // namespace sys
