#include "actors/FieldHud.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Window.h"
#include "screens/modCASTSET.h"

namespace FieldHud {

int16_t HpFlashTimer = 0;
int16_t ChargeFlashTimer = 0;
int32_t BestComboHits = 0;
int32_t BestComboDamage = 0;
int16_t ComboShownSlot = 0;
int16_t ComboShowTimer = 0;

namespace {

using namespace ActorSlots;

constexpr int kBars = 16;     // life.vnn: frames, lamps and bars
constexpr int kLetters = 60;  // moziicon.vnn: labels and digits
constexpr int kFaces = 63;
constexpr int kIcons = 64;

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kPaleYellow = 0xFFFFFF66u;
constexpr int kWhiteDigits = 1;
constexpr int kPaleDigits = 2;

// One piece of a picture at scale 1, unrotated.
void Piece(int slot, double left, double top, double right, double bottom, double x, double y,
           uint32_t colour = kWhite) {
    DX3DM::DrawTextureEx(slot, left, top, right, bottom, 1, 1, 0, 0, 0, x, y, colour);
}

// The leader's face cell, by its key ("liv" has none).
struct Face {
    std::string_view key;
    int16_t left, top;
};
constexpr Face kFaceCells[] = {
    // key, cell's left and top (32 x 32)
    {"tia", 160, 0},
    {"mor", 96, 0},
    {"cro", 192, 0},
    {"ril", 32, 32},
};

// The status icons of texture 64 (16 x 16 cells) at y 9.
struct StatusIcon {
    const ActorSlots::PerFighter<int16_t>* flag;
    int16_t left, top;
    int16_t x;
};

void DrawFaceAndStatuses() {
    for (const Face& f : kFaceCells)
        if (ActorTable[1].Key == f.key) Piece(kFaces, f.left, f.top, f.left + 32, f.top + 32, 10, 25);
    const StatusIcon icons[] = {
        // flag, cell's left and top, x
        {&PoisonFlag, 160, 16, 0},
        {&ParalysisFlag, 176, 16, 16},
        {&FaintFlag, 112, 16, 32},
    };
    for (const StatusIcon& i : icons)
        if ((*i.flag)[1] == 1) Piece(kIcons, i.left, i.top, i.left + 16, i.top + 16, i.x, 9);
    if (RegenFlag[1] == 1) Piece(kIcons, 224, 16, 240, 32, 0, 9);  // over the poison icon
}

void DrawPurse() {
    Piece(kLetters, 0, 16, 40, 32, 500, 16);
    Window::DrawHudNumber(hensu::Money, 540, 16, 8, kWhiteDigits);
    Piece(kLetters, 128, 32, 210, 48, 445, 0);
    Window::DrawHudNumber(hensu::BonusPoints, 540, 0, 8, kWhiteDigits);
}

void DrawCombos() {
    Piece(kLetters, 128, 0, 198, 16, 450, 456, kPaleYellow);
    Window::DrawHudNumber(BestComboHits, 420, 456, 2, kPaleDigits);
    Piece(kLetters, 200, 0, 250, 16, 570, 456, kPaleYellow);
    Window::DrawHudNumber(BestComboDamage, 500, 456, 6, kPaleDigits);

    if (ComboShowTimer <= 0) return;
    --ComboShowTimer;
    const float scale = ComboShowTimer > 290 ? static_cast<float>(ComboShowTimer - 290) : 1.0f;
    const int slot = ComboShownSlot >= 0 && ComboShownSlot < kFighterCount ? ComboShownSlot : 0;
    Piece(kLetters, 128, 0, 198, 16, 450, 426);
    Window::DrawHudNumberScaled(ComboHits[slot], 420, 426, 2, kWhiteDigits, scale);
    Piece(kLetters, 200, 0, 250, 16, 570, 426);
    Window::DrawHudNumber(ComboDamage[slot], 500, 426, 6, kWhiteDigits);
    if (ComboShowTimer == 0) ComboShownSlot = 0;
}

// The title's opacity over its last 20 frames.
uint32_t TitleAlpha(int16_t t) {
    if (t < 4) return 0x33000000u;
    if (t < 8) return 0x44000000u;
    if (t < 12) return 0x55000000u;
    if (t < 16) return 0x77000000u;
    if (t < 20) return 0x99000000u;
    return 0xBB000000u;
}

void DrawRoomLabel() {
    using namespace modMAP;
    if (RoomLabelY <= 0) return;
    Piece(kLetters, 0, 109, 200, 112, 0, 470);
    if (RoomTitleTimer < 1) {
        Piece(kLetters, RoomLabelX, RoomLabelY, RoomLabelX + 79, RoomLabelY + 16, 15, 456);
        if (RoomBadgeRow == 224) Piece(kLetters, RoomBadgeX, 224, RoomBadgeX + 31, 240, 95, 456);
        if (RoomBadgeRow == 240) Piece(kLetters, RoomBadgeX, 240, RoomBadgeX + 63, 256, 95, 456);
        return;
    }
    // The title slides to the left as it fades.
    const int16_t t = --RoomTitleTimer;
    const uint32_t alpha = TitleAlpha(t);
    // The padded title is kept until the title changes: a frame makes no
    // new text.
    static std::string shownTitle, text;
    if (text.empty() || shownTitle != RoomTitle) {
        shownTitle = RoomTitle;
        text = "　　" + RoomTitle + "　　";
    }
    const DX3DM::RECT shadow{static_cast<int32_t>(vb::Fix(t / 3.0)) - 35, 434, 540, 480};
    DX3DM::DrawText(DX3DM::HudFont.get(), alpha, text, shadow, 0);
    const DX3DM::RECT title{static_cast<int32_t>(vb::Fix(t / 2.0)) - 45, 430, 540, 480};
    DX3DM::DrawText(DX3DM::HudFont.get(), alpha + 0xFFFFFFu, text, title, 0);
}

// The right end of a bar of `fill` out of `whole` times 200 pixels, from
// x 20 of the bar picture. A whole of 0 (a damaged save can hold one) gives
// an empty bar; a fill above the whole makes the bar longer than its frame,
// as far as 16 bits reach.
float BarEnd(double fill, double whole) {
    if (whole == 0) return 20.0f;
    const float w = static_cast<float>(std::clamp(fill / whole * 200.0, -32768.0, 32767.0));
    return w + 20.0f;
}

void DrawBars(const Records::CastRecord* cast) {
    Piece(kBars, 20, 0, 223, 16, 70, 10);
    Piece(kBars, 20, 32, 221, 48, 69, 42);
    Piece(kBars, 0, 0, 20, 48, 55, 10);

    const int stages = cast ? cast->ChargeStages : 0;
    for (int n = 1; n <= std::min(stages, 5); ++n)
        Piece(kBars, 40 * n - 20, 16, 40 * n + 21, 32, 40 * n + 30, 26,
              modCASTSET::TechniqueUsed[n] == 1 ? 0xFF888888u : kWhite);

    const ActorRecord& leader = ActorTable[1];
    Piece(kBars, 20, 48, BarEnd(leader.Hp, leader.MaxHp), 64, 70, 10, HpFlashTimer > 0 ? 0xFFFF0000u : 0xFFFFFF00u);

    const float v = std::min(acKYOTU::ChargeMeter, static_cast<float>(stages * 40));
    uint32_t colour = kWhite;
    if (ChargeFlashTimer > 0) {
        --ChargeFlashTimer;
        if (ChargeFlashTimer % 2 == 0) colour = 0xFFFF5555u;
    }
    Piece(kBars, 20, 52, 20.0f + v, 56, 69, 31, colour);

    Piece(kBars, 20, 51, BarEnd(acKYOTU::ActionGauge[1], leader.GaugeCap), 56, 69, 44, 0xFF00AA00u);
}

// The stages the charge meter passes: each starts the bar's flash with its
// sound once the meter is exactly there.
struct ChargeStage {
    float meter;
    int16_t flashFrames;
    const char* sound;
};
constexpr ChargeStage kChargeStages[] = {
    // meter, flash frames, sound
    {40, 15, "\\def\\flash4"},
    {80, 20, "\\def\\flash4"},
    {120, 20, "\\def\\flash4"},
    {160, 30, "\\def\\flash3"},
    {200, 100, "\\def\\flash2"},
};

void RunChargeStages(const Records::CastRecord* cast) {
    const int stages = cast ? cast->ChargeStages : 0;
    float& meter = acKYOTU::ChargeMeter;
    if (meter >= static_cast<float>(stages * 40 + 40)) meter = 0;
    for (const ChargeStage& s : kChargeStages)
        if (meter == s.meter) {
            ChargeFlashTimer = s.flashFrames;
            DX3DM::PlaySE(1, s.sound, 500, 1);
        }
}

}  // namespace

void DrawFieldHud() {
    const Records::CastRecord* cast = acKYOTU::LeaderRecord();
    DrawFaceAndStatuses();
    DrawPurse();
    DrawCombos();
    DrawRoomLabel();
    DrawBars(cast);
    RunChargeStages(cast);
}

void ResetHud() {
    HpFlashTimer = 0;
    ChargeFlashTimer = 0;
    BestComboHits = 0;
    BestComboDamage = 0;
    ComboShownSlot = 0;
    ComboShowTimer = 0;
}

}  // namespace FieldHud
