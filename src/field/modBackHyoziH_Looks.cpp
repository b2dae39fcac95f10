// The animated decorations that some room looks add to the backdrop and the
// foreground: far scenery, pulsing light, temple windows, lamp glows, lava
// and fire, drifting banks of cloud and fog.
#include <algorithm>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Particle.h"

namespace modBackHyoziH {

std::array<int16_t, 5> LookTimer{};
std::array<double, 4> LookValueA{};
std::array<double, 4> LookValueB{};
std::array<int16_t, 4> DriftActive{};
std::array<int16_t, 4> DriftVariant{};
std::array<std::array<int16_t, 3>, 6> GlowX{};
std::array<std::array<int16_t, 3>, 6> GlowY{};
std::array<std::array<int16_t, 3>, 6> GlowAge{};
float LastDrawScale = 1;

namespace {

using ActorSlots::ActorX;

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int kSurfaceSlot = 14;
constexpr int kEffectPicture = 100;

uint32_t Tinted(uint32_t alpha, int32_t rgb) { return alpha + static_cast<uint32_t>(rgb); }
bool InDarkness() { return ActorSlots::DarknessFlag[1] == 1; }
int16_t Counted(int16_t v) { return vb::CIntHeld(v + 1.0); }

// Counts a frame on a timer: true, with the timer back at 0, once it passes
// `limit`.
bool Elapsed(int16_t& timer, int limit) {
    timer = Counted(timer);
    if (timer <= limit) return false;
    timer = 0;
    return true;
}

// A piece of a room layer picture through the sprite object, at the scale
// the module's drawing last used.
bool DrawLayerPiece(int layer, const DX3DM::RECT& src, double x, double y, uint32_t colour, float scale) {
    LastDrawScale = scale;
    return DX3DM::SpriteDraw(DX3DM::LayerTextures[layer].get(), &src, scale, scale, 0, 0, 0, static_cast<float>(x),
                             static_cast<float>(y), colour);
}

// ---- the pulse of looks 6 and 9 ----
double& PulseLevel() { return LookValueA[1]; }
double& PulseFalling() { return LookValueB[1]; }

// One frame of the pulse: a level step every `limit` + 1 frames, sweeping
// -4 to 19 and back. Its colour: invisible up to level 1, opaque from 14.
uint32_t AdvancePulse(int limit) {
    if (Elapsed(LookTimer[1], limit)) PulseLevel() += PulseFalling() == 0 ? 1 : PulseFalling() == 1 ? -1 : 0;
    if (PulseFalling() == 0 && PulseLevel() >= 19) PulseFalling() = 1;
    else if (PulseFalling() == 1 && PulseLevel() <= -4) PulseFalling() = 0;
    return GetFadeAlpha(vb::CIntHeld(PulseLevel())) + static_cast<uint32_t>(BackdropTint);
}

// ---- the lava and fire looks ----
// Tries one cell of the room: a flame starts over a pit or lava.
void TryFlame(const char* effect) {
    const int x = static_cast<int>(vb::Int(vb::Rnd() * 100.0)) + 2;
    const int y = static_cast<int>(vb::Int(vb::Rnd() * 40.0)) + 2;
    int16_t ground = 0;
    if (modMAP::HeightCell(x, y, ground) && ground < 0) Particle::StartEffect(effect, 10.0 * x, 10.0 * y);
}

// The eruption timer: above 100 it restarts at 0 to 39 and true is returned.
bool EruptionDue() {
    LookTimer[2] = Counted(LookTimer[2]);
    if (LookTimer[2] <= 100) return false;
    LookTimer[2] = static_cast<int16_t>(vb::Int(vb::Rnd() * 40.0));
    return true;
}

// An eruption up to 150 pixels beside the leader, at depth 10 x (first + 0
// to range - 1).
void Erupt(const char* effect, int range, int first) {
    const double x = ActorX[1] + vb::Int(vb::Rnd() * 300.0) - 150;
    Particle::StartEffect(effect, x, 10 * (vb::Int(vb::Rnd() * range) + first));
}

// The lava's grey by its colour step: it brightens and fades again.
constexpr uint32_t kLavaGrey[] = {
    // step 0 to 14
    0x888888, 0x888888, 0xAAAAAA, 0xBBBBBB, 0xCCCCCC, 0xEEEEEE, 0xFFFFFF, 0xFFFFFF,
    0xDDDDDD, 0xBBBBBB, 0x888888, 0x666666, 0x666666, 0x666666, 0x666666,
};

// One band of the lava: two full pieces and a shorter third.
void DrawLavaBand(double y, int16_t bottom, uint32_t colour) {
    const double x = SurfaceOffsetA - CameraX + ShakeX;
    DrawLayerPiece(1, {120, 750, 640, bottom}, x, y, colour, LastDrawScale);
    DrawLayerPiece(1, {120, 750, 640, bottom}, x + 512, y, colour, LastDrawScale);
    DrawLayerPiece(1, {120, 750, 400, bottom}, x + 1024, y, colour, LastDrawScale);
}

// ---- the temple windows of look 21 ----
// One more pair of windows by the floor of the wind temple.
struct WindowPair {
    const char* map;
    DX3DM::RECT src;
    int16_t y;  // below ShakeY
};
constexpr WindowPair kWindowPairs[] = {
    // map, source rectangle, y
    {"風神殿", {190, 260, 360, 360}, 40},
    {"風神殿2", {190, 210, 360, 310}, 30},
    {"風神殿3", {190, 210, 360, 260}, 80},
};

// The windows' light by the time of day.
uint32_t WindowLight() {
    switch (TimeOfDay) {
        case 2:
        case 4: return 0xFFBB77u;
        case 3: return 0x444488u;
        default: return 0xFFFFFFu;
    }
}

// ---- the sparks and lamps of look 24 ----
struct Lamp {
    int16_t baseX, baseY, spread;
};
constexpr Lamp kSparkLamps[] = {
    // lamp 1 to 5: base x, base y, height range of a new spark
    {168, 20, 3}, {800, 20, 3}, {0, 155, 5}, {985, 155, 5}, {490, 20, 3},
};
constexpr int16_t kFixedLamps[][2] = {
    // room x, screen y
    {185, 85}, {830, 85}, {185, 365}, {830, 365},
};

void DrawGlow(double x, double y, float scale, uint32_t colour) {
    DX3DM::DrawTextureEx(kEffectPicture, 480, 192, 512, 224, scale, scale, 0, 0, 0, x, y, colour);
}

// ---- the drifting banks ----
struct BankKind {
    int chance;          // a free bank starts when Int(Rnd x chance) is 0
    int yRange, yShift;  // start y: Int(Rnd x yRange) - yShift
    int speedRange, slowest;
};
constexpr BankKind kClouds{250, 450, 50, 7, 8};
constexpr BankKind kFog{500, 512, 50, 3, 1};

void DriftBanks(const BankKind& kind, uint32_t colour) {
    if (ConfigFile::EffectLevel >= 2) return;
    for (int i = 1; i <= 3; ++i) {
        double& x = LookValueA[i];
        double& y = LookValueB[i];
        int16_t& speed = LookTimer[i];
        if (DriftActive[i] == 1) {
            x -= speed + 1;
            if (x < -520) DriftActive[i] = 0;  // still drawn this frame
            const double top = DriftVariant[i] == 0 ? 0 : 256;
            DX3DM::DrawTextureEx(kSurfaceSlot, 0, top, 512, top + 256, 1, 1, 0, 0, 0, vb::CIntHeld(x),
                                 vb::CIntHeld(y), colour);
        } else if (vb::Int(vb::Rnd() * kind.chance) == 0) {
            DriftActive[i] = 1;
            x = 1024;
            y = vb::Int(vb::Rnd() * kind.yRange) - kind.yShift;
            speed = static_cast<int16_t>(vb::Int(vb::Rnd() * kind.speedRange) + kind.slowest);
            DriftVariant[i] = static_cast<int16_t>(vb::Int(vb::Rnd() + vb::Rnd()));
        }
    }
}

}  // namespace

void DrawFarLayers() {
    const uint32_t colour = Tinted(kOpaque, BackdropTint);
    const double y = ShakeY + 30;
    const double room = modMAP::RoomX;
    const float scale = LastDrawScale;  // as the last picture of the previous frame left it
    DrawLayerPiece(2, {0, 0, 1024, 128}, 550 - 50 * room - 0.1 * CameraX + ShakeX, y, colour, scale);
    DrawLayerPiece(2, {0, 128, 352, 256}, 100 * room - 1000 - 0.75 * CameraX + ShakeX + 150, y, colour, scale);
    DrawLayerPiece(2, {352, 128, 700, 256}, 50 * room - 500 - 0.7 * CameraX + ShakeX + 50, y, colour, scale);
}

void DrawPulsingLight() {
    if (modMAP::RoomX < 6) return;
    const uint32_t colour = AdvancePulse(3);
    for (int i = 0; i < 4; ++i)
        if (!DrawLayerPiece(1, {750, 110, 1006, 300}, 256.0 * i - CameraX + ShakeX, 0, colour, 1)) return;
}

void DrawPulsingOverlay() {
    const uint32_t colour = AdvancePulse(5);
    LastDrawScale = 1;
    DX3DM::SpriteDraw(DX3DM::LayerTextures[2].get(), nullptr, 1, 1, 0, 0, 0,
                      vb::CInt(ShakeX - static_cast<double>(BackdropScroll)), 0, colour);
}

void DrawTempleWindows() {
    const uint32_t light = Tinted(kOpaque, static_cast<int32_t>(WindowLight()));
    const float scale = LastDrawScale;
    const double left = 103 - 0.9 * CameraX + ShakeX;
    DrawLayerPiece(1, {500, 160, 680, 260}, left, ShakeY + 30, light, scale);
    DrawLayerPiece(1, {500, 160, 660, 260}, 708 - 0.9 * CameraX + ShakeX, ShakeY + 30, light, scale);
    for (const WindowPair& w : kWindowPairs) {
        if (modMAP::MapName != w.map) continue;
        DrawLayerPiece(1, w.src, left, ShakeY + w.y, light, scale);
        DrawLayerPiece(1, w.src, 700 - 0.9 * CameraX + ShakeX, ShakeY + w.y, light, scale);
    }
    const uint32_t top = Tinted(kOpaque, BackdropTint);
    DrawLayerPiece(1, {100, 0, 320, 110}, 100 - CameraX + ShakeX, ShakeY + 30, top, scale);
    DrawLayerPiece(1, {715, 0, 910, 110}, 715 - CameraX + ShakeX, ShakeY + 30, top, scale);
}

void DrawLampGlows() {
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    DX3DM::BeginAdditive();
    for (int i = 1; i <= 5; ++i) {
        if ((i == 3 && room.ExitLeft > 0) || (i == 4 && room.ExitRight > 0) || (i == 5 && room.ExitUp > 0)) continue;
        const Lamp& lamp = kSparkLamps[i - 1];
        for (int j = 1; j <= 2; ++j) {
            GlowAge[i][j] = Counted(GlowAge[i][j]);
            GlowY[i][j] = vb::CIntHeld(GlowY[i][j] - 1.0);  // the spark rises
            if (vb::Int(vb::Rnd() * 20.0) == 0) GlowAge[i][j] = 0;
            if (GlowAge[i][j] == 0) {
                GlowX[i][j] = static_cast<int16_t>(vb::Int(vb::Rnd() * 10.0) + lamp.baseX);
                GlowY[i][j] = static_cast<int16_t>(vb::Int(vb::Rnd() * lamp.spread) + lamp.baseY);
            }
            DrawGlow(vb::CIntHeld(GlowX[i][j] - CameraX), GlowY[i][j], 1.8f,
                     GlowAge[i][j] <= 5 ? 0x33AAAACDu : 0x22AAAACDu);
        }
    }
    const uint32_t lampColour = vb::Int(vb::Rnd() + vb::Rnd()) == 0 ? 0x33AAAACCu : 0x22AAAACCu;
    for (const auto& l : kFixedLamps) DrawGlow(vb::CIntHeld(l[0] - CameraX - 50), l[1], 3, lampColour);
    if (room.ExitLeft == 0) DrawGlow(30, 270, 3, lampColour);
    if (room.ExitRight == 0) DrawGlow(vb::CIntHeld(950 - CameraX), 270, 3, lampColour);
    if (room.ExitUp == 0) DrawGlow(500, 85, 3, lampColour);
    if (room.ExitDown == 0) DrawGlow(500, 365, 3, lampColour);
    DX3DM::EndAdditive();
}

void DrawLavaRoom() {
    if (Elapsed(LookTimer[1], 30)) TryFlame("PRL7honoo1");
    if (EruptionDue()) {
        Erupt("PRRhhunka", 10, 45);
        ShakeFrames = 5;
    }
    if (!InDarkness()) {
        SurfaceTickA = Counted(SurfaceTickA);
        if (SurfaceTickA >= 15) {
            SurfaceTickA = 0;
            SurfaceOffsetA -= 1;
        }
        if (SurfaceOffsetA < -256) SurfaceOffsetA = 256;  // the bands repeat every 512 pixels
        DX3DM::BeginAdditive();
        if (Elapsed(LookTimer[3], 10)) Elapsed(LookTimer[4], 14);
        const int step = std::clamp<int>(LookTimer[4], 0, 14);
        const uint32_t colour = kOpaque + kLavaGrey[step];
        DrawLavaBand(ShakeY + 40, 970, colour);
        DrawLavaBand(ShakeY + 340, 870, colour);
    }
    DX3DM::EndAdditive();
}

void UpdateFireRoom() {
    if (Elapsed(LookTimer[1], 6)) {
        TryFlame("PRL7honoo1");
        TryFlame("PRRhhunka3");
    }
    if (EruptionDue()) Erupt("PRRhhunka2", 30, 25);
}

void DrawFogBanks() { DriftBanks(kFog, Tinted(0x88000000u, BackdropTint)); }

void DrawCloudBanks() { DriftBanks(kClouds, TimeOfDay == 3 ? 0xCC666666u : 0xCCBBAA77u); }

void ResetLooks() {
    LookTimer.fill(0);
    LookValueA.fill(0);
    LookValueB.fill(0);
    DriftActive.fill(0);
    DriftVariant.fill(0);
    for (auto* table : {&GlowX, &GlowY, &GlowAge})
        for (auto& lamp : *table) lamp.fill(0);
    LastDrawScale = 1;
}

}  // namespace modBackHyoziH
