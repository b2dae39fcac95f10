#include "field/NewSystem.h"

#include <string_view>

#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"

namespace NewSystem {

std::array<int16_t, 6> DrifterActive{};
std::array<double, 6> DrifterX{};
std::array<double, 6> DrifterY{};
std::array<int16_t, 6> DrifterSpeed{};
std::array<int16_t, 6> DrifterFrame{};
std::array<double, 6> DrifterTimer{};
double PedestalAngle = 0;
double PedestalSpin = 0;
int16_t PhaseDefeatCount = 0;

namespace {

using modBackHyoziH::CameraX;
using modBackHyoziH::CameraY;

constexpr int kNight = 3;
constexpr int kSunSlot = 19;
constexpr int kLightSlot = 101;
constexpr int kPedestalSlot = 30;

// The source column of a drifting sprite by its animation step.
constexpr int kDrifterColumn[] = {128, 0, 128, 256, 384, 256};

// The flicker of the sun and the temple glow, drawn anew every frame: the
// light's colour and the (faintest when the light is strongest) glare's.
struct Flicker {
    uint32_t light, glare;
};
constexpr Flicker kFlicker[] = {
    {0x77FFFFFFu, 0x1BFFFFFFu},
    {0x88FFFFFFu, 0x16FFFFFFu},
    {0x99FFFFFFu, 0x11FFFFFFu},
};
Flicker DrawFlicker() { return kFlicker[static_cast<int>(vb::Int(vb::Rnd() * 3.0))]; }

// The glare's pieces of the light picture: each moves against the view
// faster than the one before.
struct GlarePiece {
    int16_t left, top, right, bottom;
    float scale;
    double parallax, shift;  // x = CameraX x parallax + shift
    double y;                // before CameraY
};
constexpr GlarePiece kGlare[] = {
    // source rectangle, scale, parallax, shift, y
    {0, 0, 128, 256, 0.75f, 0.15, -185 + 640, 30},
    {128, 0, 256, 128, 1.0f, 0.3, -290 + 640, 60},
    {0, 128, 128, 256, 0.8f, 0.5, -360 + 640, 90},
    {128, 0, 256, 128, 1.2f, 0.8, -512 + 640, 120},
    {0, 128, 128, 256, 2.0f, 1.2, -180, 180},
};

// The temples whose pedestal light shows once their staff flag is 2.
struct Pedestal {
    std::string_view map;
    int flag;
};
constexpr Pedestal kPedestals[] = {
    // map, StoryFlags entry
    {"風神殿6", 95}, {"地神殿3", 96}, {"水神殿", 94}, {"炎神殿", 93},
    {"闇神殿", 98},  {"光神殿2", 97}, {"光神控", 97},
};

bool PedestalShown() {
    for (const Pedestal& p : kPedestals)
        if (modMAP::MapName == p.map) return hensu::StoryFlags[p.flag] == 2;
    return false;
}

bool Hidden() { return ConfigFile::EffectLevel > 1 || modBackHyoziH::TimeOfDay == kNight; }

}  // namespace

void DrawDriftingSprites() {
    if (Hidden()) return;
    const uint32_t colour = static_cast<uint32_t>(modBackHyoziH::BackdropTint) - 0x1000000u;
    for (int i = 1; i <= 5; ++i) {
        if (DrifterActive[i] != 1) {
            if (vb::Int(vb::Rnd() * 500.0) == 0) {
                DrifterActive[i] = 1;
                DrifterX[i] = 1024;
                DrifterY[i] = vb::Int(vb::Rnd() * 600.0);
                DrifterSpeed[i] = static_cast<int16_t>(vb::Int(vb::Rnd() * 7.0) + 10);
            }
            continue;  // a waiting sprite shows nothing, also when it starts
        }
        DrifterX[i] -= DrifterSpeed[i] + 1;
        DrifterY[i] -= 2;
        if (DrifterX[i] < -200) DrifterActive[i] = 0;  // still drawn this frame
        if (DrifterFrame[i] == 0 && vb::Int(vb::Rnd() * 40.0) == 1) DrifterFrame[i] = 1;
        if (DrifterFrame[i] > 0) {
            DrifterTimer[i] += 1;
            if (DrifterTimer[i] > 2) {
                DrifterTimer[i] = 0;
                DrifterFrame[i] = static_cast<int16_t>(DrifterFrame[i] + 1);
                if (DrifterFrame[i] == 6) DrifterFrame[i] = 0;
            }
        }
        const int step = DrifterFrame[i] >= 0 && DrifterFrame[i] <= 5 ? DrifterFrame[i] : 0;
        const int32_t c = kDrifterColumn[step];
        const DX3DM::RECT src{c + 256, 150, c + 384, 278};
        DX3DM::SpriteDraw(DX3DM::LayerTextures[2].get(), &src, 1, 1, 0, 0, 0,
                          static_cast<float>(DrifterX[i] - CameraX), static_cast<float>(DrifterY[i]), colour);
    }
}

void DrawDaylightOverlay() {
    if (Hidden()) return;
    DX3DM::BeginAdditive();
    const Flicker f = DrawFlicker();
    DX3DM::DrawTexture(kSunSlot, vb::CIntHeld(624 - CameraX), 20, f.light);
    for (const GlarePiece& g : kGlare)
        DX3DM::DrawTextureEx(kLightSlot, g.left, g.top, g.right, g.bottom, g.scale, g.scale, 0, 0, 0,
                             vb::CIntHeld(CameraX * g.parallax + g.shift), vb::CIntHeld(g.y - CameraY), f.glare);
    DX3DM::EndAdditive();
}

void DrawTempleLightOverlay() {
    DX3DM::BeginAdditive();
    const Flicker f = DrawFlicker();
    const bool fire = modMAP::MapName == "炎神殿";
    const double x = vb::CIntHeld((fire ? 298 : 448) - CameraX);
    const double y = fire ? 70 : 100;
    DX3DM::DrawTextureEx(kLightSlot, 512, 256, 640, 384, 1, 1, 0, 0, 0, x, y, f.light);
    DX3DM::EndAdditive();
    if (!PedestalShown()) return;
    PedestalAngle += PedestalSpin;
    if (PedestalAngle >= 6.28) PedestalAngle = 0;
    if (PedestalSpin > 0.02) PedestalSpin -= 0.005;
    else PedestalSpin = 0.02;
    DX3DM::DrawTextureEx(kPedestalSlot, 0, 0, 128, 128, 1, 1, 64, 64, static_cast<float>(PedestalAngle), x, y,
                         0xFFFFFFFFu);
}

void SpinPedestalLight() { PedestalSpin = 1.0; }

void TickTimeOfDay() {
    PhaseDefeatCount = vb::CIntHeld(PhaseDefeatCount + 1.0);
    if (PhaseDefeatCount > 25) {
        PhaseDefeatCount = 0;
        modBackHyoziH::AdvanceTimeOfDay();
    }
}

void ResetWeather() {
    DrifterActive.fill(0);
    DrifterX.fill(0);
    DrifterY.fill(0);
    DrifterSpeed.fill(0);
    DrifterFrame.fill(0);
    DrifterTimer.fill(0);
    PedestalAngle = 0;
    PedestalSpin = 0;
    PhaseDefeatCount = 0;
}

}  // namespace NewSystem
