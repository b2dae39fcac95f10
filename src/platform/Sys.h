// Operating-system services the game relies on: the millisecond clock and
// sleeping, message boxes, the single-instance test, the mouse cursor, the
// processing of pending window messages and the keyboard state.
//
// The clock and sleep can be replaced (tests drive frame pacing with a fake
// clock). The clock is 64-bit: it never wraps during a run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace sys {

// ---- time ----
// Milliseconds since an arbitrary start, monotonic, 64-bit.
int64_t timeGetTime();
// The same clock in microseconds.
int64_t Microseconds();
void Sleep(int64_t ms);
void SleepMicroseconds(int64_t us);
// Timer resolution requests of the original; nothing to do here.
inline void timeBeginPeriod(int) {}
inline void timeEndPeriod(int) {}

struct ClockHooks {
    // in milliseconds
    std::function<int64_t()> now;
    std::function<void(int64_t)> sleep;
    // in microseconds: when set, these serve every reading and sleep
    std::function<int64_t()> nowMicros;
    std::function<void(int64_t)> sleepMicros;
};
// Replaces the clock and sleep (tests); empty hooks restore the real ones.
void SetClockHooks(ClockHooks hooks);

// ---- run mode ----
// Headless runs have no window on screen: message boxes go to stderr.
void SetHeadless(bool headless);
bool Headless();

// ---- message boxes ----
enum class MsgIcon { None, Critical, Information, Exclamation };
// Shows a message box (and waits for it, at most the box's time limit); in
// headless runs, or when no box can be shown or nobody closed it, the text
// goes to stderr as "title: text".
void MsgBox(std::string_view text, MsgIcon icon = MsgIcon::None, std::string_view title = {});
// Shows a message box only: false in headless runs, when no box can be
// shown (no display), or when nobody closed it within its time limit. The
// test hook receives it all the same.
bool ShowMessageBox(std::string_view text, MsgIcon icon = MsgIcon::None, std::string_view title = {});
// Receives every message box text (tests); empty restores the default.
void SetMsgBoxHook(std::function<void(const std::string& text, const std::string& title)> hook);
// The width, in columns, of a message box's lines (a wide character, such
// as a Japanese one, takes two).
inline constexpr int kMessageBoxColumns = 60;
// The text as a box shows it: broken into lines of at most `columns`
// columns, at the last space that fits (the space dropped), or between two
// characters where a line has no space (never inside a character, and not
// before a closing mark such as "。" or "）"). Line breaks of the text stay.
std::string WrapMessageText(std::string_view text, int columns = kMessageBoxColumns);
// The SDL button flags of a box's one button: Return and Escape close it,
// so that it can be closed without a mouse, and where no window manager
// gives it the focus.
uint32_t MessageBoxButtonFlags();
// How long a box waits for the player: two minutes, or the seconds (1 to
// 3600) of the environment variable below; a box on a screen nobody looks
// at closes then and the game goes on (what a box does not show goes to
// stderr). Tests set a limit in ms; 0 or less returns to the default.
inline constexpr const char* kMessageBoxSecondsVariable = "TEMPLES_MESSAGE_BOX_SECONDS";
void SetMessageBoxTimeLimit(int64_t ms);

// ---- single instance ----
// Locks the game folder itself for this run (an advisory lock on the
// folder, so no lock file is left behind and a read-only folder can be
// locked too). False when another copy holds it; a folder that cannot be
// locked at all (no such folder, a file system without locks) lets the game
// run.
bool AcquireSingleInstance(const std::filesystem::path& gameFolder);
void ReleaseSingleInstance();

// ---- mouse cursor ----
void ShowCursor(bool show);

// ---- window messages and keyboard ----
struct WindowEvents {
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
    std::function<void()> close;  // the user closed the window
};
void SetWindowEvents(WindowEvents events);

// Processes pending window messages: focus changes and closing run their
// handlers here; the keyboard state is brought up to date here.
void DoEvents();

// Windows virtual-key codes as the game uses them.
enum VirtualKey : int {
    VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
    VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_LEFT = 0x25, VK_UP = 0x26,
    VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_F1 = 0x70, VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1,
};
// True while the key is held, as of the last DoEvents. Codes 0 to 256; 256
// and keys without a mapping are always up. A key pressed since the DoEvents
// before counts as held for this one even when it was let go again, so a
// tap shorter than a frame is never lost.
bool IsKeyHeld(int vk);
// Presses or releases a key as if from the keyboard (replayed input); takes
// effect at the next DoEvents (a press and release before it is a tap).
void InjectKey(int vk, bool down);
// Releases every injected key (tests).
void ClearInjectedKeys();
// Virtual-key code for a key name ("Z", "Space", "Enter", "Left", ...), or -1.
int VirtualKeyFromName(std::string_view name);

}  // namespace sys
