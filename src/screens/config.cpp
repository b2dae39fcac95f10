/*
 * Runs the settings screen from a table of rows, each with its own text, bar and key actions.
 * OpenConfig sets the state up, then ConfigFrame makes one pass per frame: keys, drawing,
 * particles, the cursor and, on the pad row, the capture of a button. Left and Right go through
 * function pointers of the current row that mostly write straight into ConfigFile; pad buttons
 * wait in PadEditButtons until ApplyPadButtons copies them over. Rows and pad columns count from
 * 1, and 0 means that none is selected.
 */
#include "screens/config.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "actors/actTIAL.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "field/modBackHyoziH.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Particle.h"
#include "platform/Sys.h"
#include "platform/Window.h"
#include "platform/WindowScale.h"
#include "platform/angouVOX.h"
#include "screens/ScreenKeys.h"
#include "screens/Title.h"
#include "shell/FormVM.h"

namespace config {

int16_t ConfigCursor = 0;
int16_t ConfigRowCount = 0;
int16_t ConfigRepeatUp = 0;
int16_t ConfigRepeatDown = 0;
int16_t ConfigRepeatLeft = 0;
int16_t ConfigRepeatRight = 0;
// Element 0 is a filler, so the column numbers 1 to 5 index the array directly.
std::array<int16_t, 6> PadEditButtons{};
int16_t PadEditColumn = 0;

namespace {

using ConfigFile::BgmVolume;
using ConfigFile::SeVolume;
using ConfigFile::VoiceVolume;

constexpr int kTitlePicture = 1;
constexpr int kBars = 16;
constexpr uint32_t kDarkened = 0xFF666666u;
constexpr uint32_t kBarFill = 0xFFCCEE44u;
constexpr int16_t kRows = 10;
constexpr int16_t kScreenSizeRow = 5;
constexpr int16_t kPadRow = 8;
constexpr int16_t kColumns = 5;
constexpr int16_t kSideRepeatFrames = 10;
constexpr int32_t kVolumeStep = 1000;
// Music counts up from 0 to 10,000, while effects and voice run from -10,000 to 0.
constexpr int32_t kMusicLoudest = 10000;
constexpr int32_t kSoundQuietest = -10000;
constexpr int kLabelX = 140;
constexpr int kValueX = 280;
// Pad buttons a capture looks at, in this order.
constexpr int16_t kCapturedButtons = 12;

// The alpha byte is forced to opaque because BackdropTint is set here as plain RGB: 0xFFFFFF gives
// 0xFFFFFFFF, white text.
uint32_t TextColour() { return 0xFF000000u | static_cast<uint32_t>(modBackHyoziH::BackdropTint); }

// ---- the rows' actions ----
void MusicDown() {
    // Clamped on the spot, because the music row has no hold step to do it afterwards.
    BgmVolume = std::max(BgmVolume - kVolumeStep, 0);
    angouVOX::ApplyMusicVolume();
}
void MusicUp() {
    BgmVolume = std::min(BgmVolume + kVolumeStep, kMusicLoudest);
    angouVOX::ApplyMusicVolume();
}
// May leave the range by one step: at 0, SoundUp gives 1,000, and HoldSound brings it back to 0
// once the sound has been asked for.
void SoundDown() { SeVolume -= kVolumeStep; }
void SoundUp() { SeVolume += kVolumeStep; }
void HoldSound() { SeVolume = std::clamp(SeVolume, kSoundQuietest, 0); }
void VoiceDown() { VoiceVolume -= kVolumeStep; }
void VoiceUp() { VoiceVolume += kVolumeStep; }
void HoldVoice() { VoiceVolume = std::clamp(VoiceVolume, kSoundQuietest, 0); }
void ToggleWindow() { ConfigFile::WindowedMode = ConfigFile::WindowedMode == 0 ? 1 : 0; }
// Levels 0 to 2 form a ring: Left at 0 gives 2, Right at 2 gives 0.
void EffectsDown() { ConfigFile::EffectLevel = ConfigFile::EffectLevel - 1 < 0 ? 2 : ConfigFile::EffectLevel - 1; }
void EffectsUp() { ConfigFile::EffectLevel = ConfigFile::EffectLevel + 1 == 3 ? 0 : ConfigFile::EffectLevel + 1; }
void ToggleFps30() { ConfigFile::Fps30Mode = !ConfigFile::Fps30Mode; }
void ColumnLeft() { PadEditColumn = PadEditColumn - 1 < 1 ? kColumns : PadEditColumn - 1; }
void ColumnRight() { PadEditColumn = PadEditColumn + 1 > kColumns ? 1 : PadEditColumn + 1; }
void EasierGame() { ConfigFile::Difficulty = ConfigFile::Difficulty - 1 < 0 ? 3 : ConfigFile::Difficulty - 1; }
void HarderGame() { ConfigFile::Difficulty = ConfigFile::Difficulty + 1 > 3 ? 0 : ConfigFile::Difficulty + 1; }
void ToggleLightTemple() { ConfigFile::SimpleLightTemple = !ConfigFile::SimpleLightTemple; }

// ---- the rows' values ----
template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& texts, int value) {
    // The clamp keeps an out-of-range setting from indexing past the table: with three texts, 7
    // picks the last and -1 the first.
    return texts[static_cast<size_t>(std::clamp(value, 0, static_cast<int>(N) - 1))];
}
std::string_view WindowText() {
    static constexpr std::array<std::string_view, 5> kWindowTexts = {
        "ウィンドウモード（次回起動時より）", "ウィンドウモード（次回起動時より）", "ウィンドウモード ×2（次回起動時より）",
        "ウィンドウモード ×3（次回起動時より）", "ウィンドウモード ×4（次回起動時より）"};
    // WindowScale counts only in window mode, where 0 and 1 share the text without a factor.
    if (ConfigFile::WindowedMode == 0) return "フルスクリーンモード（次回起動時より）";
    return Pick(kWindowTexts, ConfigFile::WindowScale);
}
// Decide on the screen-size row in window mode: the window's next
// whole-number scale, round from the largest to 1.
void NextWindowScale() {
    const int16_t scale = ConfigFile::WindowScale;
    ConfigFile::WindowScale = scale < 1 || scale >= gfx::kMaxWindowScale ? int16_t{1} : static_cast<int16_t>(scale + 1);
}
std::string_view EffectsText() {
    static constexpr std::array<std::string_view, 3> kTexts = {
        "ＯＮ（通常）", "ＯＦＦ1(パーティクル数制限)", "ＯＦＦ2(パーティクル数、背景制限)"};
    return Pick(kTexts, ConfigFile::EffectLevel);
}
std::string_view Fps30Text() { return ConfigFile::Fps30Mode ? "30FPS（処理が重い場合）" : "60FPS（通常）"; }
std::string_view PadText() { return FormVM::NoJoystick == 1 ? "接続未確認" : "設定終了後から反映されます"; }
std::string_view DifficultyText() {
    static constexpr std::array<std::string_view, 4> kTexts = {"易しい", "普通", "難しい", "さらに難しい"};
    return Pick(kTexts, ConfigFile::Difficulty);
}
std::string_view LightTempleText() { return ConfigFile::SimpleLightTemple ? "簡易版（強制終了する場合）" : "通常版"; }

// The bars' fill: the volume as 0 (silent) to 10,000 (loudest).
int32_t MusicLevel() { return BgmVolume; }
// Shifts the range up to that of the music: a volume of -3,000 fills the bar as 7,000.
int32_t SoundLevel() { return SeVolume + 10000; }
int32_t VoiceLevel() { return VoiceVolume + 10000; }

// One row of the screen, driven through its pointers: DrawConfig calls value and bar in each
// frame, so a changed setting shows without any refresh, and RunSideAction calls left or right.
struct ConfigRow {
    int16_t y;                    // top of the label and the value
    int16_t cursorY;              // where the cursor points at the row
    std::string_view label;
    std::string_view (*value)();  // the value's text (null: none)
    int32_t (*bar)();             // the volume a bar shows (null: no bar)
    void (*left)();               // null: nothing
    void (*right)();
    const char* sound;            // played after a change (null: none)
    int16_t kind;                 // its PlaySE kind
    void (*hold)();               // keeps the value in range after the sound (null: none)
};

// Rows 1 to 10: y, cursor y, label, value, bar, Left, Right, sound, kind, hold.
constexpr ConfigRow kConfigRows[] = {
    {40, 50, "設定終了", nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr},
    {70, 80, "ＢＧＭ音量", nullptr, MusicLevel, MusicDown, MusicUp, nullptr, 0, nullptr},
    {100, 110, "ＳＥ音量", nullptr, SoundLevel, SoundDown, SoundUp, "comm1", 1, HoldSound},
    {130, 140, "ボイス音量", nullptr, VoiceLevel, VoiceDown, VoiceUp, "z-in2", 2, HoldVoice},
    {160, 170, "画面サイズ", WindowText, nullptr, ToggleWindow, ToggleWindow, "comm1", 1, nullptr},
    {190, 200, "エフェクト", EffectsText, nullptr, EffectsDown, EffectsUp, "comm1", 1, nullptr},
    {220, 230, "描画速度", Fps30Text, nullptr, ToggleFps30, ToggleFps30, "comm1", 1, nullptr},
    {250, 260, "コントローラー", PadText, nullptr, ColumnLeft, ColumnRight, "comm1", 1, nullptr},
    {320, 328, "難易度", DifficultyText, nullptr, EasierGame, HarderGame, "comm1", 1, nullptr},
    {350, 358, "光の神殿形状", LightTempleText, nullptr, ToggleLightTemple, ToggleLightTemple, "comm1", 1, nullptr},
};
// CurrentRow checks the cursor against kRows and then indexes the table, so the two must agree.
static_assert(std::size(kConfigRows) == kRows);

// The pad table's columns 1 to 5: label and x.
struct PadColumn {
    std::string_view label;
    int16_t x;
};
constexpr PadColumn kPadColumns[] = {
    {"攻撃Z", 160}, {"攻撃X", 240}, {"防御C", 320}, {"ｼﾞｬﾝﾌﾟV", 400}, {"メニュー", 480},
};

const ConfigRow* CurrentRow() {
    // A cursor outside the table, such as 0 after ResetConfig, gives null, and the callers test
    // for it.
    if (ConfigCursor < 1 || ConfigCursor > kRows) return nullptr;
    return &kConfigRows[ConfigCursor - 1];
}

void PlayConfigSound(const char* name, int16_t kind) {
    DX3DM::PlaySE(ConfigCursor, std::string("\\def\\") + name, 500, kind);
}

void RunSideAction(bool right) {
    const ConfigRow* row = CurrentRow();
    if (!row) return;
    void (*action)() = right ? row->right : row->left;
    if (!action) return;
    // The order counts: the setting changes first, so its sound is played after the new volume is
    // in place, and the range is restored last. Left at an effect volume of -10,000 gives -11,000,
    // plays the sound, then settles at -10,000.
    action();
    if (row->sound) PlayConfigSound(row->sound, row->kind);
    if (row->hold) row->hold();
}

// Expects a row number that is already wrapped. The cursor is set first because the effect's
// height and the sounds use the new row.
void MoveCursor(int16_t to) {
    ConfigCursor = to;
    Particle::StartEffect("PRL7J", 120, 30 * ConfigCursor + 55);
    PlayConfigSound("comm1", 1);
    PlayConfigSound("kira2", 1);
    // Coming onto the pad row selects the first column, so CapturePadButton has a valid one to
    // write to.
    if (ConfigCursor == kPadRow) PadEditColumn = 1;
}

void DrawText(std::string_view text, int x, int y) {
    DX3DM::TextRect = {x, y, 640, 480};
    DX3DM::DrawText(DX3DM::TextFont.get(), TextColour(), text, DX3DM::TextRect, 0);
}

// The fill is cut from the picture between x 20 and a right edge that grows with the level: 10,000
// / 45 gives 222, almost the frame's 223, and 5,000 gives 111.
void DrawBar(int16_t y, int32_t level) {
    DX3DM::DrawTextureEx(kBars, 20, 0, 223, 16, 1, 1, 0, 0, 0, 280, y, TextColour());
    // A level below 900 would end the fill left of its start: no fill then.
    const double right = vb::Fix(level / 45.0);
    if (right > 20) DX3DM::DrawTextureEx(kBars, 20, 48, right, 64, 1, 1, 0, 0, 0, 280, y, kBarFill);
}

void ConfigSteps() {
    DX3DM::DrawTexture(kTitlePicture, 0, 0, kDarkened);
    ConfigInput();
    gameMain::AdvancePatternScroll();
    // ConfigInput may just have gone back to the title, so the mode is tested again before the
    // settings are drawn.
    if (FormVM::GameMode == 3) DrawConfig();
    Particle::UpdateParticles();
    if (const ConfigRow* row = CurrentRow()) Window::DrawCursorLeft(120, row->cursorY);
    if (ConfigCursor == kPadRow && FormVM::NoJoystick < 1) {
        Window::DrawCursor(80 * PadEditColumn + 90, 290);
        // Comes after DrawConfig, so a newly captured button appears in the table one frame later.
        CapturePadButton();
    }
}

}  // namespace

void OpenConfig() {
    // Treats a key still held from opening the screen as used: it must be let go before decide
    // works here.
    hensu::CancelLatch = 1;
    FormVM::GameMode = 3;
    ConfigCursor = 2;
    ConfigRowCount = kRows;
    Title::PlaceLeaderAtRest(300, 450);
    modBackHyoziH::BackdropTint = 0xFFFFFF;
    modBackHyoziH::SceneTint = 0xFFFFFF;
    modBackHyoziH::TimeOfDay = 1;
    // A fresh copy on each opening, in the same order in which ApplyPadButtons writes it back; the
    // two must be kept in step.
    PadEditButtons = {0, ConfigFile::PadButtonAttackZ, ConfigFile::PadButtonAttackX, ConfigFile::PadButtonGuard,
                      ConfigFile::PadButtonJump, ConfigFile::PadButtonMenu};
}

void ConfigFrame() { FormVM::RunFrameSteps(ConfigSteps); }

void ConfigInput() {
    using ScreenKeys::Held;
    using ScreenKeys::Repeats;
    // A press counts once: the latch stays set while decide or the pad's menu button is held and
    // drops to 0 on release. The menu button tested is the one in force, not the one being edited.
    if (!ScreenKeys::DecideHeld() && !ScreenKeys::PadHeld(ConfigFile::PadButtonMenu)) {
        hensu::CancelLatch = 0;
    } else if (hensu::CancelLatch == 0) {
        hensu::CancelLatch = 1;
        if (ConfigCursor == 1) {
            PlayConfigSound("item", 1);
            PlayConfigSound("kira1", 1);
            // Must come before SaveConfig, so that the edited buttons are in ConfigFile when the
            // settings are saved.
            ApplyPadButtons();
            Title::InitTitle();
            ConfigFile::SaveConfig();
            // The title has been set up by now, so the direction keys must not act on this screen
            // any more.
            return;
        }
        if (ConfigCursor == kScreenSizeRow && ConfigFile::WindowedMode != 0) {
            NextWindowScale();
            PlayConfigSound("comm1", 1);
        }
    }
    if (Repeats(Held(sys::VK_LEFT) || ScreenKeys::PadLeft(), ConfigRepeatLeft, kSideRepeatFrames))
        RunSideAction(false);
    if (Repeats(Held(sys::VK_RIGHT) || ScreenKeys::PadRight(), ConfigRepeatRight, kSideRepeatFrames))
        RunSideAction(true);
    // The rows form a ring: Down on row 10 goes to 1, and Up on row 1 goes to 10.
    if (Repeats(Held(sys::VK_DOWN) || ScreenKeys::PadDown(), ConfigRepeatDown))
        MoveCursor(ConfigCursor + 1 > ConfigRowCount ? 1 : static_cast<int16_t>(ConfigCursor + 1));
    if (Repeats(Held(sys::VK_UP) || ScreenKeys::PadUp(), ConfigRepeatUp))
        MoveCursor(ConfigCursor - 1 < 1 ? ConfigRowCount : static_cast<int16_t>(ConfigCursor - 1));
}

void DrawConfig() {
    for (const ConfigRow& row : kConfigRows) {
        DrawText(row.label, kLabelX, row.y);
        if (row.value) DrawText(row.value(), kValueX, row.y);
        if (row.bar) DrawBar(static_cast<int16_t>(row.y + 5), row.bar());
    }
    // The pad table fills the gap between row 8 at y 250 and row 9 at y 320, with labels at 270
    // and numbers at 290.
    if (FormVM::NoJoystick == 0)
        for (int16_t c = 1; c <= kColumns; ++c) {
            const PadColumn& col = kPadColumns[c - 1];
            DrawText(col.label, col.x, 270);
            DrawText("ﾎﾞﾀﾝ" + vb::FormatNumber(int64_t{PadEditButtons[static_cast<size_t>(c)]} + 1, "#"), col.x, 290);
        }
    if (ConfigRowCount >= 10 && ActorSlots::ActorTable[1].Key == "tia") actTIAL::ActMain();
}

// Runs in each frame spent on the pad row with a pad present. A button held for longer is written
// again without effect, as its duplicate was settled on the first frame.
void CapturePadButton() {
    if (PadEditColumn < 1 || PadEditColumn > kColumns) return;
    int16_t pressed = -1;
    // Stops at the lowest number held: with 3 and 7 down, 3 is taken.
    for (int16_t b = 0; b < kCapturedButtons && pressed < 0; ++b)
        if (ScreenKeys::PadHeld(b)) pressed = b;
    if (pressed < 0) return;
    PadEditButtons[static_cast<size_t>(PadEditColumn)] = pressed;
    int16_t duplicate = 0;
    for (int16_t k = 1; k <= kColumns; ++k)
        if (k != PadEditColumn && PadEditButtons[static_cast<size_t>(k)] == pressed) duplicate = k;
    if (duplicate > 0) SettleDuplicatePadButton(duplicate);
}

// The column given must share its button with another one. Five columns then hold at most four
// different buttons, so one of 0 to 4 is free. Example: with 0, 1, 2, 3, 4, giving column 2 button
// 3 leaves 1 free, and column 4 gets it: 0, 3, 2, 1, 4.
void SettleDuplicatePadButton(int16_t column) {
    if (column < 1 || column > kColumns) return;
    // Every button number a column can hold is marked, so a duplicate of a
    // button above 9 is settled like any other.
    std::array<bool, 32> held{};
    for (int16_t k = 1; k <= kColumns; ++k) {
        const int16_t b = PadEditButtons[static_cast<size_t>(k)];
        if (b >= 0 && b < static_cast<int16_t>(held.size())) held[static_cast<size_t>(b)] = true;
    }
    // Runs to the end without stopping, so the highest free button is the one that stays.
    for (int16_t b = 0; b <= 4; ++b)
        if (!held[static_cast<size_t>(b)]) PadEditButtons[static_cast<size_t>(column)] = b;
}

void ApplyPadButtons() {
    ConfigFile::PadButtonAttackZ = PadEditButtons[1];
    ConfigFile::PadButtonAttackX = PadEditButtons[2];
    ConfigFile::PadButtonGuard = PadEditButtons[3];
    ConfigFile::PadButtonJump = PadEditButtons[4];
    ConfigFile::PadButtonMenu = PadEditButtons[5];
}

void ResetConfig() {
    ConfigCursor = 0;
    ConfigRowCount = 0;
    ConfigRepeatUp = ConfigRepeatDown = ConfigRepeatLeft = ConfigRepeatRight = 0;
    PadEditButtons.fill(0);
    PadEditColumn = 0;
}

}  // namespace config
