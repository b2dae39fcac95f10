// The scene runner and the message windows: RunEventCommands plays the event
// queue command by command until a window, a wait or the end stops it; the
// message-window frame draws the two windows with their faces, types their
// text, counts a wait down and takes the player's keys and answers, each of
// which runs the scene on. The face cache and the scrolling window pattern
// serve the shop and the file screen too.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace KAIWA {

// 0 no event picture; 1 fading in, 2 fading out: the field frame then only
// draws the pictures.
extern int16_t EventPictureFade;
// 1 while the second event picture is drawn; every scene starts with 0.
extern int16_t EventPicture2Shown;
// The fade of picture 1: 0 none (opaque), else the level 1 to 15, and the
// frames 0 to 3 spent on it.
extern int16_t PictureFadeLevel;
extern int16_t PictureFadeTick;
// 1: the flickering sunlight is drawn over the pictures.
extern int16_t SunlightOverPicture;
// Frame count of the scene and screen fades; every fade to or from black
// starts it at 0.
extern int16_t EventFadeTimer;

// One message window, 512 x 128 pixels.
struct TalkWindow {
    int16_t Active = 0;    // 1 open, 0 closed
    int16_t FaceSlot = 0;  // texture slot of the speaker's face (41 to 50)
    int16_t X = 0;         // top-left corner on the screen
    int16_t Y = 0;
    int16_t Style = 0;     // 1 face at the left, text to its right; 2 face at the right
    std::string Text;      // the whole text of the current command, with its codes
    std::string Shown;     // what has been typed of the current page
};
// Windows 1 and 2 are used.
extern std::array<TalkWindow, 3> TalkWindows;

// ---- the typewriter and the input of the current window ----
extern int16_t CurrentTalkWindow;  // the window (1 or 2) opened last: it types and takes the keys
extern int16_t TypedChars;         // characters of its Text taken so far
extern int16_t TypeTick;           // frames towards the next character
extern int16_t FastTyping;         // 1 after the code S: a character every 2 frames
extern int16_t QuestionKind;       // the pending question: 0 none, 1 to 3
extern int16_t ChoiceCursor;       // the selected answer row, from 1
extern int16_t ChoiceUpLatch;      // 1 while a held Up has moved the cursor
extern int16_t ChoiceDownLatch;
extern int16_t EventWaitFrames;    // frames left of a running wait

// ---- the face animation of each window (0 to 2) ----
extern std::array<int16_t, 3> FaceTick;       // frames 0 to 4
extern std::array<int16_t, 3> FaceTickCount;  // animation ticks since the last blink
extern std::array<int16_t, 3> FaceFrame;      // face cell 0 to 4

// ---- the face cache: entry i (1 to 10) keeps its face in texture slot 40 + i ----
extern std::array<std::string, 11> FaceCacheKeys;
extern std::array<int16_t, 11> FaceCacheAge;  // 0 never used; 1 the latest

// Runs the scene from dataMAP1::EventCursor + 1 until a command stops it
// (a window, a wait, the end). It may be entered again while it runs (the
// code D, the answers); every entry goes on at the shared cursor and reads
// each record only when it executes it.
void RunEventCommands();
// The runs of RunEventCommands in progress (more than one when a command's
// effect runs the scene again). A scene started by a room entry inside a
// command is taken up by the running one from its first command.
extern int16_t RunnerDepth;

// Draws and runs the message windows for one frame (while TalkMode is 1).
void TalkWindowFrame();
// The keys of the talk; called by TalkWindowFrame.
void TalkInput();
// The answer to the pending question, or the go-on without one: cancel is 1
// when a cancel key gave it, 0 for a decide key.
void ApplyChoiceAnswer(int16_t cancel);
// Move the answer cursor once per press, wrapping round.
void MoveChoiceUp();
void MoveChoiceDown();

// The texture slot (41 to 50) holding the face picture "\ch\<key>.vnn",
// loaded into the cache's entry on first use.
int16_t GetFaceTexture(const std::string& key);

// One frame while an event picture is up (in place of the field): a running
// colour fade goes on, picture 1 fades, picture 2 lies opaque beneath it,
// the sunlight flickers over them, then the message windows.
void DrawEventPictures();
// Fills the rectangle at (x, y), w x h pixels (each at most 256), with the
// scrolling window pattern; the shop and the file screen use it too.
void DrawScrollingPattern(int16_t x, int16_t y, int16_t w, int16_t h);

// A face's animation, one frame: its two first cells alternate every 5
// frames; after 25 such ticks it blinks (cells 2, 3 and 4 for one tick
// each). `tick` counts frames 0 to 4, `ticks` the ticks since the blink,
// `cell` is the face cell 0 to 4.
void StepFaceAnimation(int16_t& tick, int16_t& ticks, int16_t& cell);
// A message window's body at (x, y): the frame, the scrolling pattern, the
// face cell of the picture in `faceSlot` at (x + faceX, y), the ornaments.
void DrawWindowBody(int16_t x, int16_t y, int16_t faceSlot, int16_t faceX, int16_t cell);

// The shop, the bonus-point screen or the partner screen closed: back to the
// field, and the scene goes on after the question's window.
void ResumeEventsAfterShop();

// Closes both windows and forgets the talk's state and the face cache (tests).
void ResetKaiwa();

}  // namespace KAIWA
