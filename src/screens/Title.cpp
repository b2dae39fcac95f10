/*
 * Runs the title screen, from its setup to the choice of a row. InitTitle resets the shared field,
 * fade and file-screen state; after that TitleFrame passes TitleSteps to the frame runner, which
 * steps the fade, draws the picture, takes input or runs the talk window, and draws the cursors.
 * Leaving the program takes two stages: a choice starts a fade and sets TitleExitChosen, and the
 * quit flag follows when the fade has run down.
 */
#include "screens/Title.h"

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Particle.h"
#include "platform/Sys.h"
#include "platform/Window.h"
#include "platform/angouVOX.h"
#include "screens/ScreenKeys.h"
#include "screens/config.h"

namespace Title {

int16_t TitleCursor = 0;
int16_t TitleRepeatUp = 0;
int16_t TitleRepeatDown = 0;
int16_t TitleExitChosen = 0;

namespace {

constexpr int kTitlePicture = 1;
constexpr uint32_t kPictureKey = 0xAA000015u;
constexpr int32_t kGrey = 0x888888;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kBlack = 0;
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int16_t kContinueRow = 0;
constexpr int16_t kNewGameRow = 1;
constexpr int16_t kSettingsRow = 2;
constexpr int16_t kExitRow = 3;
constexpr int kRowPitch = 25;

// The continue row exists while a save slot was used last.
int16_t FirstRow() { return FILELOAD::CurrentSaveSlot > 0 ? kContinueRow : kNewGameRow; }

void ChooseExit() {
    modBackHyoziH::StartColorFade(kWhite, kBlack);
    TitleExitChosen = 1;
}

void TitleSteps() {
    if (modBackHyoziH::TintFadeCounter > 0) modBackHyoziH::StepColorFade();
    // Checked after the step, so the quit falls in the same frame in which the counter comes down
    // to 1.
    if (modBackHyoziH::TintFadeCounter == 1 && TitleExitChosen == 1) FormVM::QuitFlag = 1;
    DX3DM::DrawTexture(kTitlePicture, 0, 0, kOpaque | static_cast<uint32_t>(modBackHyoziH::BackdropTint));
    if (hensu::TalkMode == 0) TitleInput();
    else if (hensu::TalkMode == 1) KAIWA::TalkWindowFrame();
    gameMain::AdvancePatternScroll();
    Particle::UpdateParticles();
    // Drawn after the input, so a move shows in the same frame: row 2 puts this cursor at 317 + 50
    // = 367.
    Window::DrawCursorLeft(230, 317 + kRowPitch * TitleCursor);
    Window::DrawCursorRight(380, 322 + kRowPitch * TitleCursor);
}

// The highest of buttons 7 down to 0 that no action holds.
int16_t FreeHealButton() {
    const int16_t taken[] = {ConfigFile::PadButtonAttackZ, ConfigFile::PadButtonAttackX, ConfigFile::PadButtonGuard,
                             ConfigFile::PadButtonJump, ConfigFile::PadButtonMenu};
    // With 7 and 6 taken, for example, the result is 5.
    for (int16_t b = 7; b >= 0; --b) {
        bool used = false;
        for (int16_t t : taken) used = used || t == b;
        if (!used) return b;
    }
    // Not reached: five actions can hold at most five of the eight buttons tried.
    return 0;
}

}  // namespace

// Puts actor slot 1 at the given spot, idle and on the ground, and drops held directions and any
// running action so that no earlier movement carries on. The field bounds become 1024 by 480 with
// the camera at 0.
void PlaceLeaderAtRest(float x, float y) {
    using namespace ActorSlots;
    ActorTable[1].State = StateIdle;
    ActorTable[1].Facing = 0;
    ActorX[1] = x;
    ActorY[1] = y;
    ActorHeight[1] = 0;
    ScriptMoveMode[1] = 0;
    acKYOTU::HeldLeft = acKYOTU::HeldRight = acKYOTU::HeldUp = acKYOTU::HeldDown = 0;
    acKYOTU::ActionState.clear();
    modMOVE::FieldMinX = 0;
    modMOVE::FieldMaxX = 1024;
    modMOVE::FieldMinY = 0;
    modMOVE::FieldMaxY = 480;
    FieldHud::ChargeFlashTimer = 0;
    acKYOTU::PlayerGlowTimer[1] = 0;
    modBackHyoziH::CameraX = 0;
}

void InitTitle() {
    FILELOAD::LoadContinueSlot();
    modBackHyoziH::StartColorFade(kGrey, kWhite);
    modBackHyoziH::BackdropTint = kWhite;
    FormVM::GameMode = 2;
    // Comes after LoadContinueSlot, because FirstRow depends on the current save slot.
    TitleCursor = FirstRow();
    // Any value but 0 blocks the decide keys. One still held from the screen before does nothing
    // until TitleInput sees it released.
    hensu::CancelLatch = 300;
    hensu::FieldState = 0;
    // An exit chosen before (and left by another row during its fade) would
    // end the program when this title's fade-in ends.
    TitleExitChosen = 0;
    PlaceLeaderAtRest(130, 420);
    modMAP::SkipRoomItemOnce = 1;
    angouVOX::PlayMusic("bouken");
    FieldHud::BestComboHits = 0;
    FieldHud::BestComboDamage = 0;
    for (int k = 1; k <= 10; ++k) {
        ActorSlots::ComboHits[k] = 0;
        ActorSlots::ComboDamage[k] = 0;
    }
    modFILE::FileScreenMode = 1;
    hensu::ItemPopupEnabled = 1;
    ConfigFile::PadButtonHeal = FreeHealButton();
    DX3DM::LoadTextureSlot(kTitlePicture, angouVOX::ImageRoot + "\\ch\\title.vpg", kPictureKey);
}

void TitleFrame() { FormVM::RunFrameSteps(TitleSteps); }

void TitleInput() {
    using ScreenKeys::Held;
    if (Held(sys::VK_ESCAPE)) ChooseExit();
    if (!ScreenKeys::DecideHeld()) {
        hensu::CancelLatch = 0;
    } else if (hensu::CancelLatch == 0) {
        // Holds until a frame with no decide key down, so one press chooses once.
        hensu::CancelLatch = 1;
        TitleCursorFeedback();
        switch (TitleCursor) {
            case kContinueRow:
                modFILE::FileScreenMode = 1;  // the load screen loads
                modFILE::InitFileSelect();
                angouVOX::PlayMusic("nikki");
                // Returns here and in the next two cases, so that the cursor code below does not
                // run once another screen has been opened. The exit row breaks instead, and the
                // cursor can still move during its fade.
                return;
            case kNewGameRow:
                FILESYSTEM::NewGame();
                return;
            case kSettingsRow:
                config::OpenConfig();
                return;
            case kExitRow:
                ChooseExit();
                break;
            default:
                break;
        }
    }
    if (ScreenKeys::Repeats(Held(sys::VK_DOWN) || ScreenKeys::PadDown(), TitleRepeatDown)) {
        // Wraps from the exit row to the first one that exists: 0 with a save slot, 1 without.
        TitleCursor = TitleCursor + 1 > kExitRow ? FirstRow() : static_cast<int16_t>(TitleCursor + 1);
        TitleCursorFeedback();
    }
    if (ScreenKeys::Repeats(Held(sys::VK_UP) || ScreenKeys::PadUp(), TitleRepeatUp)) {
        // Without a save slot, going up from row 1 gives 0, which is below FirstRow(), and so
        // lands on row 3.
        TitleCursor = TitleCursor - 1 < FirstRow() ? kExitRow : static_cast<int16_t>(TitleCursor - 1);
        TitleCursorFeedback();
    }
}

void TitleCursorFeedback() {
    const double y = 310 + kRowPitch * TitleCursor;
    Particle::StartEffect("PRL7J", 230, y);
    Particle::StartEffect("PRL7J", 420, y);
    DX3DM::PlaySE(TitleCursor, "\\def\\comm1", 500, 1);
    DX3DM::PlaySE(TitleCursor, "\\def\\kira2", 500, 1);
}

void ResetTitle() {
    TitleCursor = 0;
    TitleRepeatUp = 0;
    TitleRepeatDown = 0;
    TitleExitChosen = 0;
}

}  // namespace Title
