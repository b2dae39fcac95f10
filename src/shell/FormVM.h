// The main form: start-up, the main loop and its frame pacing, the game pad,
// and the shutdown. It owns the whole life of the program.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FrameGlobals.h"

namespace FormVM {

// ---- how this run goes (command line) ----
struct Shot {
    int64_t frame = 0;       // main-loop pass, or the n-th present when byPresent
    bool byPresent = false;  // "p<n>:" counts every presented picture, start-up included
    std::filesystem::path file;
};
struct KeyEvent {
    int64_t frame = 0;  // main-loop pass at whose message processing it happens
    int vk = 0;
    bool down = false;
};
struct RunOptions {
    std::filesystem::path root;
    bool headless = false;
    bool noPace = false;
    bool softwareRenderer = false;
    // Threads that draw the back buffer by bands of rows (gfx::SetDrawBands):
    // 1 the main thread alone, 0 by the machine's cores.
    int drawBands = 1;
    int64_t frames = -1;  // end through the normal shutdown after this many passes
    std::vector<KeyEvent> keys;
    std::vector<Shot> shots;
    bool seeded = false;
    uint64_t seed = 0;
    // One line per frame the main loop presents: the frame (pass) number and
    // the microseconds since the start of the program.
    std::filesystem::path frameLog;
    // The state log of test runs (shell/StateLog.h): a line per pass and per
    // room entry.
    std::filesystem::path stateLog;
};
extern RunOptions Run;

// Reads a key script: one event per line, "frame key down|up" (blanks or
// commas between), '#' starts a comment. False with a message when a line
// cannot be read.
// A frame is plain decimal digits that fit 64 bits; a key is a letter, a
// digit, a named key or F1 to F12 written exactly so.
bool ParseKeyScript(const std::string& text, std::vector<KeyEvent>& out, std::string& error);
// Reads the key script file (of at most gamefs::limits::kKeyScript bytes);
// false with a message that names the file (and the line) otherwise.
bool LoadKeyScript(const std::filesystem::path& file, std::vector<KeyEvent>& out, std::string& error);

// ---- the form's private timing fields (milliseconds of timeGetTime) ----
extern int64_t FrameStartTime;
extern int64_t WorkEndTime;
extern int64_t FrameWaitMs;
// Main-loop passes run so far.
extern int64_t PassCount;

// ---- the form's procedures ----
// The start-up sequence, the main loop and the shutdown; returns the exit
// status of the program.
int Form_Load();
void Form_GotFocus();
void Form_LostFocus();
// The user closed the window (or a start-up failure unloads the form).
void Form_Unload();
void Shoki();
void Rend();
// One pass of the main loop (used by Rend; tests run passes one by one).
void RendPass();
void timekeisan();
void EndShori();
// Runs the frame procedure selected by GameMode.
void RunGameModeFrame();

// ---- game pad ----
struct DIJOYSTATE {
    int32_t x = 0, y = 0, z = 0;
    int32_t rx = 0, ry = 0, rz = 0;
    std::array<int32_t, 2> slider{};
    std::array<int32_t, 4> pov{};
    std::array<uint8_t, 32> buttons{};
};
// The pad's state: axes 0 to 10000 (centre 5000), buttons 128 while held.
extern DIJOYSTATE JoyState;
// 1 when no game pad is attached or none could be opened.
extern int16_t NoJoystick;

void InitDirectInput();
void DIN();
void SetPropRange();
void DirectXEvent8_DXCallback(int32_t eventId);
void CloseInput();

// Puts the form's loop state back to the start (tests).
void ResetForTests();

}  // namespace FormVM
