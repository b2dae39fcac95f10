// The time of day and the colour fade of the two tints.
#include <algorithm>
#include <string_view>

#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "platform/Basic.h"

namespace modBackHyoziH {

// Keeps the time of day and blends the two tints from one colour to another over 30 steps.
// AdvanceTimeOfDay picks the new tints and hands them to StartColorFade, which splits the colours
// into channels and works out a step for each. StepColorFade then moves those channels and writes
// both tints until the counter reaches 0. The current channels and steps are shared state, so a
// new fade replaces a running one.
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

// The tints of an outdoor room as the time of day moves on.
struct TimeTint {
    int16_t time;
    bool deepForest;  // the row of rooms titled "深緑の森"
    int32_t backdrop;
    int32_t scene;
};
constexpr TimeTint kTimeTints[] = {
    // time, deep forest, BackdropTint, SceneTint
    {1, false, 0xFFFFFF, 0xFFFFFF},  // day
    {1, true, 0xCCCCCC, 0xDDDDDD},   // day in the deep forest
    {2, false, 0xFFBB77, 0xFFDD99},  // evening
    {3, false, 0x224488, 0xAAAAFF},  // night
    {4, false, 0xFFDD99, 0xFFEEBB},  // morning
};
constexpr std::string_view kDeepForestTitle = "深緑の森";

// Splits 0xRRGGBB by division: 0xFFBB77 gives 255, 187 and 119.
void Channels(int32_t c, int32_t& r, int32_t& g, int32_t& b) {
    r = static_cast<int32_t>(vb::Fix(c / 65536.0));
    g = static_cast<int32_t>(vb::Fix((c - r * 65536.0) / 256.0));
    b = vb::Mod(c, 256);
}

}  // namespace

void AdvanceTimeOfDay() {
    TimeOfDay = vb::I16(int32_t{TimeOfDay} + 1);
    if (TimeOfDay > 4) {
        TimeOfDay = 1;
        // The count stops at the top of 16 bits rather than overflow.
        DayCount = static_cast<int16_t>(std::min<int32_t>(int32_t{DayCount} + 1, 32767));
    }
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    // Elsewhere the clock still moves, but the tints and any running fade stay as they are.
    if (room.OutdoorLight != 1) return;
    // Must be read before the loop overwrites BackdropTint with the target.
    FadeFromColor = BackdropTint;
    // Only time 1 has a deep forest row; with the flag set at another time no row would match.
    const bool deepForest = TimeOfDay == 1 && room.Title == kDeepForestTitle;
    for (const TimeTint& t : kTimeTints)
        if (t.time == TimeOfDay && t.deepForest == deepForest) {
            BackdropTint = t.backdrop;
            SceneTint = t.scene;
        }
    FadeToColor = BackdropTint;
    FadeToColor2 = SceneTint;
    StartColorFade(FadeFromColor, FadeToColor);
}

void StartColorFade(int32_t from, int32_t to) {
    // SceneTint must already hold its final colour here, because the steps overwrite it.
    FadeToColor2 = SceneTint;
    FadeFromColor = from;
    FadeToColor = to;
    Channels(from, g_fadeR, g_fadeG, g_fadeB);
    int32_t r = 0, g = 0, b = 0;
    Channels(to, r, g, b);
    // Fix drops the fraction: green from 255 to 187 gives -2 a step and ends at 195, so the last
    // step has to set the exact target.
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
    // Both tints share the backdrop's path; the actors' own colour returns only at the end.
    SceneTint = colour;
    if (TintFadeCounter == 0) {
        BackdropTint = FadeToColor;
        // After a fade to black, SceneTint keeps the stepped colour instead of jumping back to the
        // saved one.
        if (FadeToColor > 0) SceneTint = FadeToColor2;
    }
}

uint32_t GetFadeAlpha(int16_t level) {
    static constexpr uint32_t kAlpha[] = {0x00, 0x00, 0x11, 0x11, 0x22, 0x44, 0x55, 0x66,
                                          0x88, 0x99, 0xAA, 0xCC, 0xDD, 0xEE, 0xFF};
    // The two guards also keep the table index in range, as the looks' pulse runs from -4 to 19.
    // Level 5 gives 0x44000000.
    if (level <= 1) return 0;
    if (level >= 14) return 0xFF000000u;
    return kAlpha[level] << 24;
}

void ResetTimeOfDay() {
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
