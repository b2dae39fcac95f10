/*
 * Offers the way back to the field or to the title while the field keeps running behind it.
 * StartGameOver and OpenEndChoice prepare the same mode, and GameOverFrame then steps it. The
 * lives decide how it behaves: with none left the choice stays on the title and a countdown can
 * make it, with lives left Up and Down move it. The title is reached in two stages: FadeToTitle
 * starts a colour fade, and a later frame calls InitTitle as that fade ends.
 */
#include "screens/gameOVER.h"

#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE.h"
#include "events/dataKAISOU.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Particle.h"
#include "platform/Sys.h"
#include "platform/Window.h"
#include "platform/angouVOX.h"
#include "screens/ScreenKeys.h"
#include "screens/Title.h"

namespace gameOVER {

int32_t GameOverCountdown = 0;
int16_t GameOverChoice = 0;
int16_t GameOverRepeatUp = 0;
int16_t GameOverRepeatDown = 0;
int16_t GameOverFadeStarted = 0;

namespace {

constexpr int32_t kCountdownFrames = 480;
constexpr int16_t kToField = 1;
constexpr int16_t kToTitle = 2;
constexpr int kCaptions = 60;
constexpr int kBlackBar = 98;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kRowPitch = 25;

// Starting on the title matters for the game over, where Up and Down are not read and the choice
// cannot move. The flag is cleared so that a fade from an earlier visit does not count.
void OpenMode10() {
    FormVM::GameMode = 10;
    GameOverCountdown = kCountdownFrames;
    GameOverChoice = kToTitle;
    GameOverFadeStarted = 0;
}

void PlayChoiceSounds() {
    DX3DM::PlaySE(GameOverChoice, "\\def\\item", 500, 1);
    DX3DM::PlaySE(GameOverChoice, "\\def\\kira1", 500, 1);
}

void FadeToTitle() {
    GameOverFadeStarted = 1;
    modBackHyoziH::StartColorFade(modBackHyoziH::BackdropTint, 0);
    angouVOX::FadeOutMusic(0);
}

void MoveChoice() {
    // The camera's x is added to bring the effect beside the cursor, which is drawn at a fixed
    // place on the screen.
    Particle::StartEffect("PRL7J", modBackHyoziH::CameraX + 270, 325 + kRowPitch * GameOverChoice);
    DX3DM::PlaySE(GameOverChoice, "\\def\\comm1", 500, 1);
    DX3DM::PlaySE(GameOverChoice, "\\def\\kira2", 500, 1);
}

void GameOverSteps() {
    if (modBackHyoziH::TintFadeCounter > 0) modBackHyoziH::StepColorFade();
    // Only the screen's own fade leads to the title: a room's fade still
    // running when the screen opened must not end the game.
    if (modBackHyoziH::TintFadeCounter == 1 && GameOverFadeStarted == 1) Title::InitTitle();
    gameMain::AdvancePatternScroll();
    modBackHyoziH::DrawBackground();
    GameOverInput();
    modDAMAGE::CheckPlayerHits();
    gameMain::UpdateActors();
    Particle::UpdateParticles();
    modBackHyoziH::DrawForeground();
    DX3DM::DrawTexture(kBlackBar, 0, 0, kWhite);
    DX3DM::DrawTexture(kBlackBar, 0, 450, kWhite);
    // Counts on below 0, so the test for 0 below holds in a single frame. With lives left the
    // count stays at 480 and the choice waits for the player.
    if (hensu::Lives <= 0 && modFILE::AltReactionMode == 0) --GameOverCountdown;
    if (GameOverCountdown == 0) {
        PlayChoiceSounds();
        if (GameOverChoice == kToTitle) FadeToTitle();
    }
    if (hensu::Lives == 0) DX3DM::DrawTextureEx(kCaptions, 0, 80, 256, 105, 1, 1, 0, 0, 0, 230, 280, kWhite);
    if (hensu::Lives > 0) {
        DX3DM::DrawTextureEx(kCaptions, 128, 64, 192, 80, 1, 1, 0, 0, 0, 285, 338, kWhite);
        DX3DM::DrawTextureEx(kCaptions, 202, 64, 250, 80, 1, 1, 0, 0, 0, 285, 363, kWhite);
        // Gives y 345 for choice 1 and 370 for choice 2, in step with the captions at 338 and 363.
        Window::DrawCursorLeft(265, 320 + kRowPitch * GameOverChoice);
    }
}

}  // namespace

void StartGameOver() {
    OpenMode10();
    FILELOAD::LoadSkillScript(1, ActorSlots::ActorTable[1].Key + "sin2");
    // Frame and tick go back to their start with the state, so "SIN" does not carry on from the
    // previous action's count.
    acKYOTU::ActionFrame = 1;
    acKYOTU::ActionTick = 0;
    acKYOTU::ActionState = "SIN";
    hensu::CancelLatch = 1;
}

void OpenEndChoice() {
    OpenMode10();
    hensu::CancelLatch = 1;
}

void GameOverFrame() { FormVM::RunFrameSteps(GameOverSteps); }

void GameOverInput() {
    using ScreenKeys::Held;
    if (!ScreenKeys::DecideHeld()) {
        hensu::CancelLatch = 0;
    } else if (hensu::CancelLatch == 0) {
        // Set before the choice is carried out, because ReturnToField puts its own value into the
        // same latch.
        hensu::CancelLatch = 1;
        PlayChoiceSounds();
        if (GameOverChoice == kToField) {
            ReturnToField();  // the rest of the frame's keys are still read
        } else if (GameOverChoice == kToTitle) {
            FadeToTitle();
            return;
        }
    }
    // With no lives left, decide above can still cut the wait short, but the choice itself is
    // fixed.
    if (hensu::Lives <= 0) return;
    if (ScreenKeys::Repeats(Held(sys::VK_DOWN) || ScreenKeys::PadDown(), GameOverRepeatDown)) {
        GameOverChoice = GameOverChoice + 1 > kToTitle ? kToField : static_cast<int16_t>(GameOverChoice + 1);
        MoveChoice();
    }
    if (ScreenKeys::Repeats(Held(sys::VK_UP) || ScreenKeys::PadUp(), GameOverRepeatUp)) {
        GameOverChoice = GameOverChoice - 1 < kToField ? kToTitle : static_cast<int16_t>(GameOverChoice - 1);
        MoveChoice();
    }
}

void ReturnToField() {
    FormVM::GameMode = 1;
    hensu::FieldState = 0;
    // Not 0, so a test like the one in GameOverInput does not take the decide key still held for a
    // new press.
    hensu::CancelLatch = 50;
}

void ResumeAfterPages() {
    // Room, place and party are written first, so that they are in place when EnterRoom runs.
    modMAP::RoomX = 10;
    modMAP::RoomY = 6;
    ActorSlots::ActorX[1] = 700;
    ActorSlots::ActorY[1] = 300;
    hensu::LeaderIndex = dataKAISOU::SavedLeader;
    hensu::CompanionIndex = dataKAISOU::SavedCompanion;
    hensu::StoryFlags[73] = 1;
    // The waking-up leaves its interlude through the pages, not through
    // commands 223 or 229: without this the stage's white light would stay
    // for every later fade-in.
    dataKAISOU::RecollectionTint = 0;
    modMAP::EnterRoom();
}

void ResetGameOver() {
    GameOverCountdown = 0;
    GameOverChoice = 0;
    GameOverRepeatUp = 0;
    GameOverRepeatDown = 0;
    GameOverFadeStarted = 0;
}

}  // namespace gameOVER
