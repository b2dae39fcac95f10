#include "platform/Sys.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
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

constexpr int64_t kDefaultBoxLimitMs = 120000;
int64_t g_boxLimitMs = 0;  // 0: the default, or the environment's

// How long a box waits: the tests' limit, else TEMPLES_MESSAGE_BOX_SECONDS
// (1 to 3600), else two minutes.
int64_t BoxLimitMs() {
    if (g_boxLimitMs > 0) return g_boxLimitMs;
    if (const char* v = std::getenv(kMessageBoxSecondsVariable)) {
        char* end = nullptr;
        const long seconds = std::strtol(v, &end, 10);
        if (end != v && *end == '\0' && seconds >= 1 && seconds <= 3600) return seconds * 1000;
    }
    return kDefaultBoxLimitMs;
}

// The length in bytes of the UTF-8 character that starts with `lead` (a
// stray byte counts as one character of one byte).
size_t CharLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Columns a character takes: two for the wide characters of East Asian
// scripts (and the full-width forms), one for the rest.
int CharColumns(std::string_view ch) {
    const auto* b = reinterpret_cast<const unsigned char*>(ch.data());
    uint32_t cp = b[0];
    if (ch.size() == 2) cp = ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
    if (ch.size() == 3) cp = ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
    if (ch.size() == 4) cp = ((b[0] & 0x07u) << 18) | ((b[1] & 0x3Fu) << 12) | ((b[2] & 0x3Fu) << 6) | (b[3] & 0x3Fu);
    const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                      (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                      (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                      (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
    return wide ? 2 : 1;
}

// Marks that close a phrase: a line does not start with one.
bool ClosingMark(std::string_view ch) {
    for (std::string_view m : {"。", "、", "）", "」", "』", "！", "？", ")", ",", ".", ";", ":"})
        if (ch == m) return true;
    return false;
}

// One line of the text (no line breaks in it), broken to the width.
void WrapLine(std::string_view line, int columns, std::string& out) {
    std::vector<std::string_view> chars;
    for (size_t i = 0; i < line.size();) {
        const size_t n = std::min(CharLength(static_cast<unsigned char>(line[i])), line.size() - i);
        chars.push_back(line.substr(i, n));
        i += n;
    }
    size_t start = 0;
    while (start < chars.size()) {
        // the characters that fit from `start`
        size_t end = start;
        int used = 0;
        while (end < chars.size() && used + CharColumns(chars[end]) <= columns) used += CharColumns(chars[end++]);
        if (end == start) ++end;  // a width below one character: one a line
        size_t next = end;
        if (end < chars.size()) {
            // the last space that fits ends the line; else a break between
            // two characters that does not put a closing mark first
            size_t space = end;
            while (space > start && chars[space] != " ") --space;
            if (chars[space] == " " && space > start) {
                end = space;
                next = space + 1;
            } else {
                while (end > start + 1 && ClosingMark(chars[end])) --end;
                next = end;
            }
        }
        while (end > start + 1 && chars[end - 1] == " ") --end;  // nor ends with them
        for (size_t i = start; i < end; ++i) out += chars[i];
        while (next < chars.size() && chars[next] == " ") ++next;  // no line starts with spaces
        if (next < chars.size()) out += '\n';
        start = next;
    }
}

std::vector<pid_t> ChildProcesses() {
    std::vector<pid_t> children;
    const pid_t self = ::getpid();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        FILE* f = std::fopen((entry.path() / "stat").c_str(), "r");
        if (!f) continue;
        char buffer[512] = {};
        const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
        std::fclose(f);
        // "pid (name) state ppid ...": the name may hold spaces and brackets
        const std::string_view stat(buffer, n);
        const size_t close = stat.rfind(')');
        if (close == std::string_view::npos) continue;
        int parent = 0;
        if (std::sscanf(buffer + close + 1, " %*c %d", &parent) == 1 && parent == self)
            children.push_back(static_cast<pid_t>(std::stoi(name)));
    }
    return children;
}

bool ShowBox(const std::string& text, MsgIcon icon, const std::string& caption) {
    if (g_headless) return false;
    const std::string shown = WrapMessageText(text);
    const SDL_MessageBoxButtonData button{MessageBoxButtonFlags(), 0, "OK"};
    SDL_MessageBoxData data{};
    data.flags = icon == MsgIcon::Critical      ? SDL_MESSAGEBOX_ERROR
                 : icon == MsgIcon::Exclamation ? SDL_MESSAGEBOX_WARNING
                                                : SDL_MESSAGEBOX_INFORMATION;
    data.title = caption.c_str();
    data.message = shown.c_str();
    data.numbuttons = 1;
    data.buttons = &button;
    // The box is shown on this thread, as SDL wants it; a watch of its own
    // ends the wait when nobody has closed the box in time: on X11 SDL shows
    // the box from a child process, which is then ended (the watch touches
    // no SDL or X state). SDL shows a box before its video is started too,
    // when there is a display to show it on.
    const std::vector<pid_t> before = ChildProcesses();
    std::mutex lock;
    std::condition_variable closed;
    bool done = false, timedOut = false;
    std::thread watch([&] {
        std::unique_lock<std::mutex> hold(lock);
        if (closed.wait_for(hold, std::chrono::milliseconds(BoxLimitMs()), [&] { return done; })) return;
        timedOut = true;
        // SDL's box process is a copy of this program: killed outright, so
        // that none of the game's own handlers runs in it
        for (pid_t child : ChildProcesses())
            if (std::find(before.begin(), before.end(), child) == before.end()) ::kill(child, SIGKILL);
    });
    int pressed = -1;
    const bool ok = SDL_ShowMessageBox(&data, &pressed) == 0;
    {
        std::lock_guard<std::mutex> hold(lock);
        done = true;
    }
    closed.notify_all();
    watch.join();
    return ok && !timedOut;
}
}  // namespace

std::string WrapMessageText(std::string_view text, int columns) {
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        WrapLine(text.substr(start, end - start), columns, out);
        if (end == text.size()) break;
        out += '\n';
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return out;
}

uint32_t MessageBoxButtonFlags() {
    return SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
}

void SetMessageBoxTimeLimit(int64_t ms) { g_boxLimitMs = ms > 0 ? ms : 0; }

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
