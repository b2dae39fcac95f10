#include "events/stageNameWindow.h"

#include <algorithm>
#include <string>

#include "actors/acKYOTU.h"
#include "events/KAIWA.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Particle.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"
#include "screens/ScreenKeys.h"
#include "screens/gameOVER.h"

namespace stageNameWindow {

int16_t PageNumber = 0;
int16_t PageTimer = 0;
int16_t PageTick = 0;

namespace {

constexpr int kPagePicture = 1;
constexpr uint32_t kPictureKey = 0xAA000015u;
constexpr int16_t kLastPage = 5;
constexpr int16_t kPageEnd = 150;
constexpr int16_t kFadeSteps = 15;
constexpr int16_t kFadeOutStart = kPageEnd - kFadeSteps;
constexpr int16_t kTicksPerStep = 4;

void LoadPage(int16_t page) {
    DX3DM::LoadTextureSlot(kPagePicture, angouVOX::ImageRoot + "\\ic\\stf" + std::to_string(page) + ".vpg",
                           kPictureKey);
}

bool CutHeld() {
    using ScreenKeys::Held;
    using ScreenKeys::PadHeld;
    return Held(sys::VK_SHIFT) || Held(sys::VK_SPACE) || Held('Z') || Held(sys::VK_RETURN) ||
           Held(sys::VK_ESCAPE) || PadHeld(ConfigFile::PadButtonMenu) || PadHeld(ConfigFile::PadButtonJump) ||
           PadHeld(ConfigFile::PadButtonAttackZ);
}

void StageWindowSteps() {
    Particle::UpdateParticles();
    if (CutHeld() && PageTimer > kFadeSteps && PageTimer < kFadeOutStart) PageTimer = kFadeOutStart;
    if (++PageTick > kTicksPerStep) {
        ++PageTimer;
        PageTick = 0;
    }
    if (PageTimer >= kPageEnd) {
        PageTimer = 0;
        PageTick = 0;
        ++PageNumber;
        if (PageNumber <= kLastPage) {
            LoadPage(PageNumber);
        } else {
            KAIWA::EventPictureFade = 0;
            hensu::TalkMode = 0;
            gameOVER::ResumeAfterPages();
            FormVM::GameMode = 1;
        }
    }
    if (PageNumber >= 1 && PageNumber <= kLastPage) DX3DM::DrawTexture(kPagePicture, 0, 0, PageColour(PageTimer));
}

}  // namespace

uint32_t PageColour(int16_t timer) {
    const int k = std::min<int>(timer, kPageEnd - timer);
    if (k < 0) return 0xFF000000u;
    if (k > kFadeSteps) return 0xFFFFFFFFu;
    return 0xFF000000u + static_cast<uint32_t>(k) * 0x111111u;
}

void OpenStageWindow() {
    PageTimer = 0;
    PageTick = 0;
    FormVM::GameMode = 7;
    acKYOTU::PlayerShakeOffset = 0;
    PageNumber = 1;
    LoadPage(1);
}

void StageWindowFrame() { FormVM::RunFrameSteps(StageWindowSteps); }

void ResetStageWindow() {
    PageNumber = 0;
    PageTimer = 0;
    PageTick = 0;
}

}  // namespace stageNameWindow
