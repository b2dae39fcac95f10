#include "field/modBackHyoziH.h"

#include <algorithm>
#include <cstdlib>

#include "combat/ActorSlots.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"

namespace modBackHyoziH {

double CameraX = 0;
double CameraY = 0;
int16_t ShakeFrames = 0;
int16_t TimeOfDay = 1;
int16_t DayCount = 0;
int32_t BackdropTint = 0;
int32_t SceneTint = 0;
int16_t TintFadeCounter = 0;
int32_t FadeFromColor = 0;
int32_t FadeToColor = 0;
int32_t FadeToColor2 = 0;

namespace {
int32_t g_fadeR = 0, g_fadeG = 0, g_fadeB = 0;
int32_t g_stepR = 0, g_stepG = 0, g_stepB = 0;

void Channels(int32_t c, int32_t& r, int32_t& g, int32_t& b) {
    r = static_cast<int32_t>(vb::Fix(c / 65536.0));
    g = static_cast<int32_t>(vb::Fix((c - r * 65536.0) / 256.0));
    b = vb::Mod(c, 256);
}
}  // namespace

void StartColorFade(int32_t from, int32_t to) {
    FadeToColor2 = SceneTint;
    FadeFromColor = from;
    FadeToColor = to;
    Channels(from, g_fadeR, g_fadeG, g_fadeB);
    int32_t r = 0, g = 0, b = 0;
    Channels(to, r, g, b);
    g_stepR = static_cast<int32_t>(vb::Fix((r - g_fadeR) / 30.0));
    g_stepG = static_cast<int32_t>(vb::Fix((g - g_fadeG) / 30.0));
    g_stepB = static_cast<int32_t>(vb::Fix((b - g_fadeB) / 30.0));
    TintFadeCounter = 30;
}

void StepColorFade() {
    TintFadeCounter = static_cast<int16_t>(TintFadeCounter - 1);
    g_fadeR = std::clamp(g_fadeR + g_stepR, 0, 255);
    g_fadeG = std::clamp(g_fadeG + g_stepG, 0, 255);
    g_fadeB = std::clamp(g_fadeB + g_stepB, 0, 255);
    const int32_t colour = g_fadeR * 65536 + g_fadeG * 256 + g_fadeB;
    BackdropTint = colour;
    SceneTint = colour;
    if (TintFadeCounter == 0) {
        BackdropTint = FadeToColor;
        if (FadeToColor > 0) SceneTint = FadeToColor2;
    }
}

uint32_t GetFadeAlpha(int16_t level) {
    static constexpr uint32_t kAlpha[] = {0x00, 0x00, 0x11, 0x11, 0x22, 0x44, 0x55, 0x66,
                                          0x88, 0x99, 0xAA, 0xCC, 0xDD, 0xEE, 0xFF};
    if (level <= 1) return 0;
    if (level >= 14) return 0xFF000000u;
    return kAlpha[level] << 24;
}

namespace {
// Draws the part of a composed 1024 x 512 room picture that the view shows,
// moved left by the camera: the same picture as drawing it whole at
// (-scroll, 0), with fewer pixels to tint.
void DrawRoomPicture(const DX3DM::TexturePtr& picture) {
    const int32_t scroll = std::abs(vb::Mod(vb::CLng(CameraX), 1024));
    const DX3DM::RECT view{scroll, 0, std::min(scroll + gfx::kScreenWidth, 1024), gfx::kScreenHeight};
    DX3DM::SpriteDraw(picture.get(), &view, 1, 1, 0, 0, 0, 0, 0, 0xFF000000u | static_cast<uint32_t>(BackdropTint));
}
}  // namespace

// STAND-IN (room backgrounds): the camera and the composed backdrop only.
void DrawBackground() {
    CameraX = std::clamp(static_cast<double>(ActorSlots::ActorX[1]) - 320.0, 0.0, 384.0);
    DrawRoomPicture(DX3DM::BackdropTarget);
}

// STAND-IN (room foregrounds): the composed foreground only.
void DrawForeground() { DrawRoomPicture(DX3DM::ForegroundTarget); }

// STAND-IN: empty until its module is built.
void DrawSceneObject(int16_t) {}

// STAND-IN: empty until its module is built.
void SpawnTerrainEffect(int16_t, int16_t) {}
// STAND-IN: empty until its module is built.
void PlayFootstepSound() {}

void ResetBackground() {
    CameraX = 0;
    CameraY = 0;
    ShakeFrames = 0;
    TimeOfDay = 1;
    DayCount = 0;
    BackdropTint = 0;
    SceneTint = 0;
    TintFadeCounter = 0;
    FadeFromColor = 0;
    FadeToColor = 0;
    FadeToColor2 = 0;
    g_fadeR = g_fadeG = g_fadeB = 0;
    g_stepR = g_stepG = g_stepB = 0;
}

}  // namespace modBackHyoziH
