#include "events/KAIWA.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "events/KAIWA_Commands.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/FrameGlobals.h"
#include "platform/Sys.h"
#include "platform/Window.h"
#include "platform/angouVOX.h"
#include "scenario/home/dataMAP1.h"
#include "screens/modBP.h"
#include "screens/modShop.h"
#include "shell/FormVM.h"

namespace KAIWA {

int16_t EventPictureFade = 0;
int16_t EventPicture2Shown = 0;
int16_t EventFadeTimer = 0;
std::array<TalkWindow, 3> TalkWindows{};

int16_t CurrentTalkWindow = 0;
int16_t TypedChars = 0;
int16_t TypeTick = 0;
int16_t FastTyping = 0;
int16_t QuestionKind = 0;
int16_t ChoiceCursor = 1;
int16_t ChoiceUpLatch = 0;
int16_t ChoiceDownLatch = 0;
int16_t EventWaitFrames = 0;

std::array<int16_t, 3> FaceTick{};
std::array<int16_t, 3> FaceTickCount{};
std::array<int16_t, 3> FaceFrame{};

std::array<std::string, 11> FaceCacheKeys{};
std::array<int16_t, 11> FaceCacheAge{};

namespace {

using dataMAP1::EventCommand;
using dataMAP1::EventQueue;
using hensu::CancelLatch;
using hensu::ConfirmLatch;

constexpr int16_t kLastQueueIndex = 145;
constexpr uint32_t kWindowColour = 0xBBFFFFFFu;
constexpr uint32_t kPatternColour = 0x28FFFFFFu;
constexpr uint32_t kShadow = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int16_t kKeyLatchFrames = 20;
const char* const kNoCompanionName = "イヌッピー";

// ---- the command kinds ----

void EndScene(EventCommand&) {
    dataMAP1::SceneQueued = 0;
    hensu::TalkMode = 0;
    hensu::FieldState = 0;
    ConfirmLatch = 1;
}

void CloseWindow(EventCommand& c) {
    TalkWindow& w = TalkWindows[static_cast<size_t>(-c.Kind)];
    w.Active = 0;
    w.Shown.clear();
}

void AskQuestion(EventCommand& c) { QuestionKind = static_cast<int16_t>(c.Kind - 27); }

void StartWait(EventCommand& c) { EventWaitFrames = c.A; }

using namespace commands;

struct KindRow {
    int16_t kind;
    void (*effect)(EventCommand&);  // null: the window was opened before
    bool stop;                      // true: the runner returns after it
};

// kind, effect, stop (true) or go on (false).
constexpr KindRow kKinds[] = {
    {0, EndScene, true},                      // end of the scene, talk mode off
    {1, nullptr, true},                       // message window 1
    {2, nullptr, true},                       // message window 2
    {-1, CloseWindow, false},                 // close window 1
    {-2, CloseWindow, false},                 // close window 2
    {5, PlayMusic, false},                    // play music
    {7, LeaderOrActorMotion, false},          // motion of the leader or a room actor
    {9, LeaderFacing, false},                 // facing of the leader
    {10, CompanionFacing, false},             // facing of the companion
    {12, FadeIn, false},                      // fade in to the room's lighting
    {13, FadeOut, false},                     // fade out to black
    {15, FadeOutMusic, false},                // music fades out
    {16, SetProgressCounter, false},          // a progress counter
    {17, SetStoryFlag, false},                // a story flag
    {18, CompanionMotion, false},             // motion of the companion
    {19, PlaySound, false},                   // sound effect
    {25, LockArena, false},                   // arena lock of the room
    {28, AskQuestion, false},                 // the next window asks question 1
    {29, AskQuestion, false},                 // question 2
    {30, AskQuestion, false},                 // question 3
    {32, IdleActorMotion, false},             // motion of an idle room actor
    {34, FaceLeaderSide, false},              // a room actor faces the leader's side
    {38, ShowPicture, false},                 // event picture
    {39, CrossFadePicture, false},            // second event picture
    {203, TakePicturesAway, false},           // event pictures
    {41, StartWait, true},                    // wait A frames
    {43, SetFacing, false},                   // facing of an actor
    {45, OpenPages, false},                   // open the page window
    {46, ChangeLeader, false},                // change the party leader
    {47, Warp, false},                        // warp to another map
    {200, ShakeScreen, false},                // screen shake
    {201, JoinCompanion, false},              // the creature of slot 6 joins
    {202, EnterRoomAgain, false},             // enter the room again, fade in
    {205, ActorMotion, false},                // motion of an actor, always
    {206, PlaceActor, false},                 // place an actor
    {207, PlaceLiv, false},                   // place liv in the scene
    {220, RemoveActor, false},                // remove an actor
    {222, EnterRecollection, false},          // enter a recollection
    {223, LeaveRecollectionAndEnter, false},  // leave the recollection, enter the room
    {229, LeaveRecollection, false},          // leave the recollection
    {224, OpenSaveScreen, false},             // open the save screen
    {225, SetOutdoorLight, false},            // outdoor light of the room
    {226, LeaveThroughEdge, false},           // leave the room through an edge
    {227, SetTimeOfDay, false},               // time of day
};

const KindRow* FindKind(int16_t kind) {
    for (const KindRow& r : kKinds)
        if (r.kind == kind) return &r;
    return nullptr;
}

void OpenWindow(const EventCommand& c) {
    TalkWindow& w = TalkWindows[static_cast<size_t>(c.Kind)];
    w.Active = 1;
    w.FaceSlot = GetFaceTexture(c.Name);
    w.Style = c.Param;
    w.X = c.A;
    w.Y = c.B;
    w.Text = c.Text;
    if (!w.Text.empty() && w.Text[0] == 'P') w.Shown.clear();
    CurrentTalkWindow = c.Kind;
    TypedChars = 0;
    TypeTick = 0;
    CancelLatch = kKeyLatchFrames;
    ConfirmLatch = 0;
}

// ---- keys ----

bool Key(int vk) { return DX3DM::KeyDown(vk) != 0; }

bool PadButton(int16_t b) {
    if (b < 0 || b >= static_cast<int>(FormVM::JoyState.buttons.size())) return false;
    return FormVM::JoyState.buttons[static_cast<size_t>(b)] != 0;
}

constexpr int kKeyZ = 'Z';
constexpr int kKeyX = 'X';

// ---- drawing ----

// Text with a one-pixel shadow to its lower right.
void DrawShadowedText(std::string_view text, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    gfx::Font* font = DX3DM::TextFont.get();
    DX3DM::TextRect = {left, top, right, bottom};
    DX3DM::DrawText(font, kShadow, text, DX3DM::TextRect, 0);
    DX3DM::TextRect = {left - 1, top - 1, right, bottom};
    DX3DM::DrawText(font, kWhite, text, DX3DM::TextRect, 0);
}

const char* const kAnswers[4][4] = {
    {},
    {"道具の売買", "ボーナスポイント", "お供モンスターの変更", "何でもない"},
    {"回復して", "不要"},
    {"キャラ変更する", "キャラ変更しない"},
};

int16_t AnswerRows(int16_t question) { return question == 1 ? 4 : 2; }

// One step of the current window's typewriter.
void TypeNextCharacter(TalkWindow& w) {
    TypeTick = FastTyping == 1 ? 2 : 0;
    ++TypedChars;
    const size_t length = vb::Len(w.Text);
    if (static_cast<size_t>(TypedChars) > length) {
        ConfirmLatch = 1;
        TypedChars = static_cast<int16_t>(length);
        CancelLatch = kKeyLatchFrames;
        return;
    }
    const std::string ch = vb::Mid(w.Text, static_cast<size_t>(TypedChars), 1);
    if (ch == "P") {
        w.Shown.clear();
    } else if (ch == "E") {
        w.Shown += '\r';
        TypeTick = 5;
    } else if (ch == "O") {
        const std::string& name = ActorSlots::ActorTable[4].Name;
        w.Shown += name.empty() ? std::string(kNoCompanionName) : name;
    } else if (ch == "S") {
        FastTyping = 1;
        TypeTick = 5;
    } else if (ch == "D") {
        RunEventCommands();
        TypeTick = 5;
    } else {
        w.Shown += ch;
    }
}

void DrawWindow(size_t index) {
    TalkWindow& w = TalkWindows[index];
    StepFaceAnimation(FaceTick[index], FaceTickCount[index], FaceFrame[index]);
    DrawWindowBody(w.X, w.Y, w.FaceSlot, w.Style == 1 ? 0 : 384, FaceFrame[index]);
    if (EventWaitFrames != 0) return;

    if (static_cast<int16_t>(index) == CurrentTalkWindow && hensu::FieldState == 0) {
        ++TypeTick;
        if (TypeTick > 3 && ConfirmLatch == 0) TypeNextCharacter(w);
    }

    // The code D may have opened or moved windows: what is drawn from here
    // is read afresh.
    const int column = w.Style == 1 ? 140 : 20;
    if (w.Style == 1)
        DrawShadowedText(w.Shown, w.X + 140, w.Y + 5, w.X + 500, w.Y + 100);
    else
        DrawShadowedText(w.Shown, w.X + 20, w.Y + 5, w.X + 512, w.Y + 100);
    if (QuestionKind >= 1 && QuestionKind <= 3)
        for (int16_t k = 1; k <= AnswerRows(QuestionKind); ++k)
            DrawShadowedText(kAnswers[QuestionKind][k - 1], w.X + column + 30, w.Y + 50 + 16 * (k - 1), w.X + 500,
                             w.Y + 128);

    if (static_cast<int16_t>(index) != CurrentTalkWindow || w.Active != 1) return;
    if (QuestionKind > 0)
        Window::DrawCursorLeft(w.X + column + 15, w.Y + 42 + 16 * ChoiceCursor);
    else
        Window::DrawCursor(w.X + 245, w.Y + 110);
}

// ---- the face cache ----

std::set<std::string> g_refusedFaces;

void LoadFace(int16_t slot, const std::string& key) {
    // A face key becomes a file name: only a plain name is loaded.
    if (!gamefs::IsPlainName(key)) {
        DX3DM::TextureSlots[static_cast<size_t>(slot)].reset();
        if (!key.empty() && g_refusedFaces.insert(key).second)
            std::fprintf(stderr, "face not loaded: \"%s\" is not a plain file name\n", key.c_str());
        return;
    }
    DX3DM::LoadTextureSlot(slot, angouVOX::ImageRoot + "\\ch\\" + key + ".vnn", 0x000000FFu);
}

}  // namespace

// ---- the runner ----

int16_t RunnerDepth = 0;

void RunEventCommands() {
    struct Depth {
        Depth() { ++RunnerDepth; }
        ~Depth() { --RunnerDepth; }
    } depth;
    // What the queue holds now is the scene being played: a record written
    // into it before (the reply of an answer) starts no scene of its own.
    dataMAP1::SceneQueued = 0;
    CancelLatch = kKeyLatchFrames;
    TypedChars = 0;
    TypeTick = 0;
    ConfirmLatch = 0;
    FastTyping = 0;
    for (;;) {
        int16_t& cursor = dataMAP1::EventCursor;
        ++cursor;
        if (cursor < 1 || cursor > kLastQueueIndex) {
            // A scene without its end record would run past the queue: it
            // ends here, as an end record ends it.
            std::fprintf(stderr, "event queue: command %d is outside 1 to 145; the scene ends\n", cursor);
            EventCommand end{};
            EndScene(end);
            return;
        }
        EventCommand& c = EventQueue[static_cast<size_t>(cursor)];
        if (c.Kind == 1 || c.Kind == 2) OpenWindow(c);
        sys::DoEvents();
        const KindRow* row = FindKind(c.Kind);
        if (!row) return;
        if (row->effect) row->effect(c);
        if (row->stop) return;
    }
}

// ---- the message-window frame ----

void TalkWindowFrame() {
    for (size_t w = 1; w <= 2; ++w)
        if (TalkWindows[w].Active > 0) DrawWindow(w);
    if (EventWaitFrames == 1) {
        EventWaitFrames = 0;
        RunEventCommands();
    }
    if (EventWaitFrames > 0) --EventWaitFrames;
    if (hensu::FieldState <= 1 && EventWaitFrames <= 0) TalkInput();
}

void TalkInput() {
    if ((Key(sys::VK_ESCAPE) || PadButton(ConfigFile::PadButtonMenu)) && QuestionKind == 0) {
        RunEventCommands();
        QuestionKind = 0;
        ConfirmLatch = 1;
        ChoiceCursor = 1;
        return;
    }

    const bool cancel = Key(kKeyX) || Key(sys::VK_SHIFT) || PadButton(ConfigFile::PadButtonAttackX) ||
                        PadButton(ConfigFile::PadButtonJump);
    const bool decide = Key(sys::VK_RETURN) || Key(kKeyZ) || Key(sys::VK_SPACE) ||
                        PadButton(ConfigFile::PadButtonAttackZ) || PadButton(ConfigFile::PadButtonGuard);
    if (cancel || decide) {
        if (ConfirmLatch == 0) TypeTick = 10;
        if (ConfirmLatch == 1) {
            if (CancelLatch > 0) {
                --CancelLatch;
            } else {
                DX3DM::PlaySE(10, "\\def\\comm1", 500, 1);
                ApplyChoiceAnswer(cancel ? 1 : 0);
            }
        }
    } else {
        CancelLatch = 0;
    }

    if (Key(sys::VK_UP) || FormVM::JoyState.y <= 2500)
        MoveChoiceUp();
    else
        ChoiceUpLatch = 0;
    if (Key(sys::VK_DOWN) || FormVM::JoyState.y >= 7500)
        MoveChoiceDown();
    else
        ChoiceDownLatch = 0;
}

void MoveChoiceUp() {
    if (ChoiceUpLatch != 0 || QuestionKind <= 0) return;
    ChoiceUpLatch = 1;
    DX3DM::PlaySE(0, "\\def\\comm1", 500, 1);
    --ChoiceCursor;
    if (ChoiceCursor < 1) ChoiceCursor = AnswerRows(QuestionKind);
}

void MoveChoiceDown() {
    if (ChoiceDownLatch != 0 || QuestionKind <= 0) return;
    ChoiceDownLatch = 1;
    DX3DM::PlaySE(0, "\\def\\comm1", 500, 1);
    ++ChoiceCursor;
    if (ChoiceCursor > AnswerRows(QuestionKind)) ChoiceCursor = 1;
}

void ApplyChoiceAnswer(int16_t cancel) {
    switch (QuestionKind) {
    case 0:
        QuestionKind = 0;
        ChoiceCursor = 1;
        RunEventCommands();
        acKYOTU::AttackKeyLatch = 1;
        acKYOTU::JumpKeyLatch = 1;
        acKYOTU::ChargeMeter = 0;
        return;
    case 1:
        if (cancel == 0) {
            if (ChoiceCursor == 1) modShop::OpenShop();
            else if (ChoiceCursor == 2) modBP::OpenBonusPointScreen();
            else if (ChoiceCursor == 3) modBP::OpenPartnerSelectScreen();
        }
        break;
    case 2:
        if (cancel != 0 || ChoiceCursor == 2) dataMAP1::AnswerHealNo();
        else if (ChoiceCursor == 1) dataMAP1::AnswerHealYes();
        break;
    case 3:
        if (cancel != 0 || ChoiceCursor == 2) dataMAP1::AnswerKeepLeader();
        else if (ChoiceCursor == 1) dataMAP1::AnswerChangeLeader();
        break;
    default:
        break;
    }
    ChoiceCursor = 1;
    QuestionKind = 0;
}

// ---- the window's body and its face ----

void StepFaceAnimation(int16_t& tick, int16_t& ticks, int16_t& cell) {
    ++tick;
    if (tick <= 4) return;
    tick = 0;
    ++ticks;
    if (cell == 4) {
        cell = 0;
        ticks = 0;
    }
    if (cell == 3) cell = 4;
    if (cell == 2) cell = 3;
    if (ticks > 25) {
        if (cell < 2) cell = 2;
    } else {
        cell = cell == 0 ? 1 : 0;
    }
}

void DrawWindowBody(int16_t x, int16_t y, int16_t faceSlot, int16_t faceX, int16_t cell) {
    struct Corner {
        int left, top;
    };
    static constexpr Corner kFaceCells[5] = {{0, 0}, {128, 0}, {0, 128}, {128, 128}, {0, 128}};
    DX3DM::DrawTexture(6, x, y, kWindowColour);
    DrawScrollingPattern(x, y, 256, 128);
    DrawScrollingPattern(static_cast<int16_t>(x + 256), y, 256, 128);
    const Corner c = kFaceCells[std::clamp<int16_t>(cell, 0, 4)];
    DX3DM::DrawTextureEx(faceSlot, c.left, c.top, c.left + 128, c.top + 128, 1, 1, 0, 0, 0, x + faceX, y, kWhite);
    DX3DM::DrawTextureEx(7, 0, 0, 128, 128, 1, 1, 0, 0, 0, x - 21, y + 18, kWhite);
    DX3DM::DrawTextureEx(7, 128, 0, 256, 128, 1, 1, 0, 0, 0, x + 413, y - 22, kWhite);
}

void ResumeEventsAfterShop() {
    if (FormVM::GameMode == 9) modShop::ApplyStockWeaponBonus();
    FormVM::GameMode = 1;
    CancelLatch = 1;
    ConfirmLatch = 0;
    QuestionKind = 0;
    ChoiceCursor = 1;
    RunEventCommands();
}

// ---- the face cache ----

int16_t GetFaceTexture(const std::string& key) {
    size_t candidate = 1;
    int16_t candidateAge = 1;
    for (size_t i = 1; i <= 10; ++i) {
        if (FaceCacheKeys[i] == key) {
            FaceCacheAge[i] = 1;
            return static_cast<int16_t>(40 + i);
        }
        if (FaceCacheAge[i] >= candidateAge) {
            candidate = i;
            candidateAge = FaceCacheAge[i];
        }
    }
    for (size_t i = 1; i <= 10; ++i)
        if (i != candidate) FaceCacheAge[i] = vb::I16(int32_t{FaceCacheAge[i]} + 1);
    FaceCacheAge[candidate] = 1;
    FaceCacheKeys[candidate] = key;
    const auto slot = static_cast<int16_t>(40 + candidate);
    LoadFace(slot, key);
    return slot;
}

// ---- the window pattern ----

// The 256 x 256 pattern repeats in both directions, shifted by the two
// scroll offsets, so the rectangle takes up to four pieces of it.
void DrawScrollingPattern(int16_t x, int16_t y, int16_t w, int16_t h) {
    const int sx = vb::CInt(gameMain::PatternScroll);
    const int sy = vb::CInt(gameMain::PatternScrollSlow);
    struct Piece {
        int left, top, right, bottom, x, y;
    };
    const Piece pieces[4] = {
        {sx, sy, std::min(sx + w, 256), std::min(sy + h, 256), x, y},
        {0, sy, sx + w - 256, std::min(sy + h, 256), x + 256 - sx, y},
        {sx, 0, std::min(sx + w, 256), sy + h - 256, x, y + 256 - sy},
        {0, 0, sx + w - 256, sy + h - 256, x + 256 - sx, y + 256 - sy},
    };
    DX3DM::BeginAdditive();
    for (const Piece& p : pieces)
        if (p.right > p.left && p.bottom > p.top)
            DX3DM::DrawTextureEx(8, p.left, p.top, p.right, p.bottom, 1, 1, 0, 0, 0, p.x, p.y, kPatternColour);
    DX3DM::EndAdditive();
}

void ResetKaiwa() {
    EventPictureFade = 0;
    EventPicture2Shown = 0;
    PictureFadeLevel = 0;
    PictureFadeTick = 0;
    SunlightOverPicture = 0;
    EventFadeTimer = 0;
    for (TalkWindow& w : TalkWindows) w = TalkWindow{};
    CurrentTalkWindow = 0;
    TypedChars = 0;
    TypeTick = 0;
    FastTyping = 0;
    QuestionKind = 0;
    ChoiceCursor = 1;
    ChoiceUpLatch = 0;
    ChoiceDownLatch = 0;
    EventWaitFrames = 0;
    FaceTick.fill(0);
    FaceTickCount.fill(0);
    FaceFrame.fill(0);
    FaceCacheKeys.fill("");
    FaceCacheAge.fill(0);
}

}  // namespace KAIWA
