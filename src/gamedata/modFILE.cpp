/*
 * Runs the screen on which a save slot is picked for loading or saving. InitFileSelect sets the
 * cursor and layout, then has all six panels composed once into an off-screen target, which each
 * frame copies to the screen. Input either saves at once and reopens the screen, or starts a fade
 * to dark; when that fade ends, ExecuteFileSelectChoice loads the slot or leaves. The cursor, the
 * latches in hensu and CurrentSaveSlot carry the choice between these steps. A separate start-up
 * reader fills AltReactionMode from a small text file.
 */
#include "gamedata/modFILE.h"

#include <cstdio>

#include "actors/gameMain.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/FrameGlobals.h"
#include "platform/Particle.h"
#include "platform/SeqFile.h"
#include "platform/Sys.h"
#include "platform/Window.h"
#include "platform/angouVOX.h"
#include "screens/ScreenKeys.h"
#include "screens/Title.h"
#include "shell/FormVM.h"

namespace modFILE {

int16_t FileScreenMode = 0;
int16_t FileCursorColumn = 1;
int16_t FileCursorRow = 4;
int16_t FileBackChosen = 0;
// The per-slot arrays have seven entries so that slot numbers 1 to 6 index them directly; entry 0
// is not used by a panel.
std::array<int16_t, 7> SlotLeader{};
std::array<std::string, 7> SlotFault{};
std::array<int16_t, 7> PanelSourceX{};
std::array<int16_t, 7> PanelSourceY{};
std::array<int16_t, 7> PanelScreenX{};
std::array<int16_t, 7> PanelScreenY{};
// There is one set of these for all six slots, and each successful PeekSaveSlot overwrites it, so
// a panel must be drawn before the next slot is read.
int16_t SlotHours = 0;
int16_t SlotMinutes = 0;
int16_t SlotSeconds = 0;
int16_t SlotLevel = 0;
int32_t SlotExp = 0;
int32_t SlotMaxHp = 0;
int32_t SlotHp = 0;
std::string SlotMapName;
int16_t FileRepeatLeft = 0;
int16_t FileRepeatRight = 0;
int16_t FileRepeatUp = 0;
int16_t FileRepeatDown = 0;
int16_t AltReactionMode = 0;

namespace {

// Only this value is tested for; any other FileScreenMode, including the start value 0, behaves as
// saving.
constexpr int16_t kLoadMode = 1;
constexpr int16_t kBackRow = 4;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kLoadPanelTint = 0xFFFFFFCCu;
constexpr uint32_t kSavePanelTint = 0xFFFF9999u;

// Texture slots the screen draws from.
constexpr int kFullScreenPicture = 1;  // the title picture in load mode
constexpr int kPortraits = 35;
constexpr int kHudDigits = 60;  // also holds the back label
constexpr int kPanelLabels = 61;
constexpr int kStatusBack = 62;
constexpr int kIcons = 64;
constexpr int kBlackBar = 98;

// Where each slot's panel is composed and shown.
struct PanelRow {
    int16_t slot, sourceX, sourceY, screenX, screenY;
};
// The composed panels tile the target without gaps in 256 x 128 cells. On screen they stand apart:
// rows are 133 pixels apart, leaving 5 between panels, and the columns are 295 apart, leaving 39.
constexpr PanelRow kPanels[] = {
    // slot composed at   shown at
    {1, 0, 0, 40, 35},
    {2, 0, 128, 40, 168},
    {3, 0, 256, 40, 301},
    {4, 256, 0, 335, 35},
    {5, 256, 128, 335, 168},
    {6, 256, 256, 335, 301},
};

// The place name of a stored map name; names without a row are shown as
// they are stored.
struct PlaceRow {
    std::string_view stored, shown;
};
// Rows are matched on the whole name, so a name that begins like another needs its own row and the
// order of rows does not matter.
constexpr PlaceRow kPlaceNames[] = {
    // stored          shown
    {"北東の森", "深緑の森"},
    {"南西の森", "深緑の森"},
    {"南東の森", "深緑の森"},
    {"北西の森", "深緑の森"},
    {"地神殿外庭", "神殿・外庭"},
    {"風神殿外庭", "神殿・外庭"},
    {"光外庭", "神殿・外庭"},
    {"地神殿", "地の神殿・地下1階"},
    {"地神殿3", "地の神殿・地下3階"},
    {"荒地", "荒野"},
    {"炎神殿", "炎の神殿"},
    {"水神殿", "水の神殿"},
    {"風神殿", "風の神殿・1階"},
    {"風神殿2", "風の神殿・2階"},
    {"風神殿3", "風の神殿・3階"},
    {"風神殿4", "風の神殿・4階"},
    {"風神殿5", "風の神殿・5階"},
    {"風神殿6", "風の神殿・6階"},
    {"風神殿7", "風の神殿・7階"},
    {"闇神殿", "闇の神殿"},
    {"光神殿", "光の神殿"},
    {"光神控", "光の神殿"},
    {"光神殿2", "光の神殿・2階"},
    {"魔神殿", "魔の神殿"},
};

// The saved leader's portrait in texture 35, placed relative to its panel.
struct PortraitRow {
    int16_t leader;
    int16_t left, top, right, bottom;
    int16_t x, y;
};
constexpr PortraitRow kPortraitCells[] = {
    // leader source rectangle        at
    {1, 50, 256, 100, 384, 25, -3},
    {2, 64, 128, 128, 256, 18, -3},
    {3, 576, 384, 640, 512, 25, -3},
    {4, 128, 128, 192, 256, 25, 0},
    {5, 0, 384, 50, 512, 25, -3},
    {6, 0, 256, 50, 384, 25, -3},
};

// The saved leader's voice when its slot is chosen for loading (liv has two,
// chosen at even chance).
struct VoiceRow {
    int16_t leader;
    const char* voice;
    const char* otherVoice;  // null: always the first
};
// A leader without a row here, such as 6, is loaded without a voice.
constexpr VoiceRow kLoadVoices[] = {
    {1, "\\def\\tiagan1", nullptr},
    {2, "\\def\\morsta1", nullptr},
    {3, "\\def\\crosta3", nullptr},
    {4, "\\def\\livcomB1", "\\def\\livwin1"},
    {5, "\\def\\rilsta01", nullptr},
};

// Valid only on rows 1 to 3: column 2, row 3 gives 3 + 3 = 6. On the back row column 1 would give
// 4, a real slot, and column 2 would give 7, past the end of the arrays, so callers test for that
// row first.
int16_t CursorSlot() { return static_cast<int16_t>((FileCursorColumn - 1) * 3 + FileCursorRow); }

using ScreenKeys::Held;

void PlayCursorSound(const char* name) { DX3DM::PlaySE(2, name, 500, 1); }
void PlayRefusal() { DX3DM::PlaySE(1, "\\def\\beep1", 500, 1); }

// Starts from the present tint rather than from white, so the picture does not jump in brightness
// when the fade begins.
void FadeToDark() { modBackHyoziH::StartColorFade(modBackHyoziH::BackdropTint, 0); }

// The tint carries only colour, so full alpha is added here: 0x808080 becomes 0xFF808080.
uint32_t OpaqueBackdrop() { return kBlack | static_cast<uint32_t>(modBackHyoziH::BackdropTint); }

void TellSlotUnreadable(int16_t slot, const std::string& fault) {
    sys::MsgBox("スロット" + std::to_string(slot) + "のセーブデータは壊れているため、読み込めません。\n(slot " +
                    std::to_string(slot) + ": " + fault + ")",
                sys::MsgIcon::Exclamation);
}

// A text in SmallFont, first as its black shadow one pixel lower right.
void DrawShadowedText(std::string_view text, const DX3DM::RECT& shadow, const DX3DM::RECT& face, int format) {
    DX3DM::TextRect = shadow;
    DX3DM::DrawText(DX3DM::SmallFont.get(), kBlack, text, DX3DM::TextRect, format);
    DX3DM::TextRect = face;
    DX3DM::DrawText(DX3DM::SmallFont.get(), kWhite, text, DX3DM::TextRect, format);
}

// Draws at the panel's composing position, so ForegroundTarget must already be the render target.
// The slot is read first because the numbers below come from the shared Slot values.
void DrawPanel(int16_t slot) {
    const double x = PanelSourceX[slot], y = PanelSourceY[slot];
    // Whole-number copies of the same corner for the text rectangles, since a braced initialiser
    // does not accept a double narrowed to an integer.
    const int32_t left = PanelSourceX[slot], top = PanelSourceY[slot];
    PeekSaveSlot(slot);
    // Empty and damaged saves look alike here; ConfirmFileSlot tells them apart through SlotFault.
    if (SlotLeader[slot] == 0) {
        DrawShadowedText("NO DATA", {left + 20, top + 56, left + 512, top + 512},
                         {left + 18, top + 55, left + 512, top + 512}, 0);
        return;
    }
    DX3DM::DrawTextureEx(kPanelLabels, 0, 0, 40, 30, 1, 1, 0, 0, 0, x + 100, y + 15, kWhite);
    DX3DM::DrawTextureEx(kPanelLabels, 0, 30, 40, 45, 1, 1, 0, 0, 0, x + 100, y + 45, kWhite);
    Window::DrawNumber(SlotLevel, x + 192, y + 15, 4, 1);
    Window::DrawNumber(SlotExp, x + 160, y + 30, 8, 1);
    Window::DrawNumber(SlotHp, x + 140, y + 47, 4, 1);
    Window::DrawNumber(SlotMaxHp, x + 190, y + 47, 4, 1);
    Window::DrawNumber(SlotHours, x + 145, y + 80, 2, 1);
    Window::DrawNumber(SlotMinutes, x + 175, y + 80, 2, 1);
    Window::DrawNumber(SlotSeconds, x + 205, y + 80, 2, 1);
    // These three pieces stand between current and maximum hit points and between hours, minutes
    // and seconds, so they have to move together with the numbers above.
    DX3DM::DrawTextureEx(kIcons, 190, 0, 200, 16, 1, 1, 0, 0, 0, x + 184, y + 45, kWhite);
    DX3DM::DrawTextureEx(kIcons, 200, 0, 206, 16, 1, 1, 0, 0, 0, x + 172, y + 78, kWhite);
    DX3DM::DrawTextureEx(kIcons, 200, 0, 206, 16, 1, 1, 0, 0, 0, x + 202, y + 78, kWhite);
    DrawShadowedText(PlaceName(SlotMapName), {left, top + 100, left + 230, top + 512},
                     {left, top + 99, left + 229, top + 512}, 2);
    for (const PortraitRow& p : kPortraitCells)
        if (p.leader == SlotLeader[slot])
            DX3DM::DrawTextureEx(kPortraits, p.left, p.top, p.right, p.bottom, 1, 1, 0, 0, 0, x + p.x, y + p.y,
                                 kWhite);
}

void FileSelectSteps() {
    gameMain::AdvancePatternScroll();

    if (modBackHyoziH::TintFadeCounter > 0) modBackHyoziH::StepColorFade();
    // The opening fade to white passes through the same counter value, so the tint decides: it is
    // near 0xFFFFFF at the end of that fade and near 0 after a fade to dark. The return keeps this
    // screen from taking input or drawing once the choice may have opened another one.
    if (modBackHyoziH::TintFadeCounter == 1 && modBackHyoziH::BackdropTint < 0x888888) {
        ExecuteFileSelectChoice();
        return;
    }
    FileSelectInput();

    DX3DM::DrawTexture(kFullScreenPicture, 0, 0, 0x88000000u | static_cast<uint32_t>(modBackHyoziH::BackdropTint));
    DX3DM::DrawTexture(kBlackBar, 0, 0, kWhite);
    DX3DM::DrawTexture(kBlackBar, 0, 450, kWhite);
    // Only copies what RenderSlotPanels composed, so no slot is read again for drawing. The shared
    // tint makes the panels fade together with the backdrop.
    for (const PanelRow& p : kPanels) {
        const DX3DM::RECT src{PanelSourceX[p.slot], PanelSourceY[p.slot], PanelSourceX[p.slot] + 256,
                              PanelSourceY[p.slot] + 128};
        DX3DM::SpriteDraw(DX3DM::ForegroundTarget.get(), &src, 1, 1, 0, 0, 0, PanelScreenX[p.slot],
                          PanelScreenY[p.slot], OpaqueBackdrop());
    }
    DX3DM::DrawTextureEx(kHudDigits, 60, 64, 100, 80, 1, 1, 0, 0, 0, 295, 430, OpaqueBackdrop());
    if (FileCursorRow != kBackRow) {
        const int16_t slot = CursorSlot();
        KAIWA::DrawScrollingPattern(PanelScreenX[slot], PanelScreenY[slot], 256, 128);
        Window::DrawCursorLeft(PanelScreenX[slot], PanelScreenY[slot] + 64);
    } else {
        Window::DrawCursorLeft(265, 440);
    }
    Particle::UpdateParticles();
}

}  // namespace

// For an unlisted name the result points into the caller's own text, which must outlive it;
// DrawPanel passes the global SlotMapName.
std::string_view PlaceName(std::string_view mapName) {
    for (const PlaceRow& r : kPlaceNames)
        if (r.stored == mapName) return r.shown;
    return mapName;
}

// Also called to refresh the open screen after a save or a failed load, so it must set everything
// anew, not just what a first opening needs.
void InitFileSelect() {
    for (int n = 1; n <= FILELOAD::kSaveSlots; ++n) SlotLeader[n] = 0;
    FileCursorColumn = 1;
    FileCursorRow = kBackRow;
    FormVM::GameMode = 11;
    modBackHyoziH::StartColorFade(0, 0xFFFFFF);
    // Both latches start closed, so a key still held from the previous screen does nothing until
    // it is released.
    hensu::CancelLatch = 1;
    hensu::ConfirmLatch = 1;
    const int16_t current = FILELOAD::CurrentSaveSlot;
    // The reverse of CursorSlot: slot 5 gives column 2, row 5 - 3 = 2. A current slot outside 1 to
    // 6 leaves the cursor on the back row.
    if (current >= 1 && current <= 3) {
        FileCursorColumn = 1;
        FileCursorRow = current;
    } else if (current >= 4 && current <= 6) {
        FileCursorColumn = 2;
        FileCursorRow = static_cast<int16_t>(current - 3);
    }
    for (const PanelRow& p : kPanels) {
        PanelSourceX[p.slot] = p.sourceX;
        PanelSourceY[p.slot] = p.sourceY;
        PanelScreenX[p.slot] = p.screenX;
        PanelScreenY[p.slot] = p.screenY;
    }
    // The layout above and this portrait texture must be in place before the panels are composed,
    // as both are used while drawing them.
    LoadFileScreenPicture();
    RenderSlotPanels();
    FileBackChosen = 0;
    modMAP::SkipRoomItemOnce = 1;
}

// A number outside 1 to 6 is ignored. For an empty or damaged slot only SlotLeader and SlotFault
// change; the other Slot values still describe an earlier slot, so check SlotLeader before using
// them.
void PeekSaveSlot(int16_t n) {
    if (n < 1 || n > FILELOAD::kSaveSlots) return;
    FILELOAD::SaveData d;
    std::string fault;
    const FILELOAD::SlotState state = FILELOAD::ReadSaveSlot(n, d, &fault);
    SlotFault[n] = state == FILELOAD::SlotState::Damaged ? fault : "";
    if (state != FILELOAD::SlotState::Saved) {
        SlotLeader[n] = 0;
        return;
    }
    SlotHours = d.PlayHours;
    SlotMinutes = d.PlayMinutes;
    SlotSeconds = d.PlaySeconds;
    SlotMapName = d.MapName;
    const FILELOAD::SavedCast& leader = d.Cast[static_cast<size_t>(d.LeaderIndex)];
    SlotLevel = leader.Level;
    SlotExp = leader.Exp;
    SlotMaxHp = leader.MaxHp;
    SlotHp = leader.Hp;
    SlotLeader[n] = d.LeaderIndex;
}

void RenderSlotPanels() {
    FormVM::Fps30Phase = 1;
    // The caller's render target is remembered and put back at the end; otherwise later drawing
    // would land in the panel picture.
    gfx::Texture* previous = gfx::CurrentRenderTarget();
    DX3DM::SetRenderTarget(DX3DM::ForegroundTarget.get());
    DX3DM::Clear(0);
    const uint32_t tint = FileScreenMode == kLoadMode ? kLoadPanelTint : kSavePanelTint;
    // All backs are laid down before any contents, so no back can cover something drawn for
    // another panel.
    for (const PanelRow& p : kPanels)
        DX3DM::DrawTextureEx(kStatusBack, 0, 100, 256, 228, 1, 1, 0, 0, 0, PanelSourceX[p.slot],
                             PanelSourceY[p.slot], tint);
    for (const PanelRow& p : kPanels) DrawPanel(p.slot);
    DX3DM::SetRenderTarget(previous);
}

void FileSelectInput() {
    // Input is dead during both fades, so a choice cannot change between its confirmation and
    // ExecuteFileSelectChoice, which reads the cursor again.
    if (modBackHyoziH::TintFadeCounter > 0) return;
    bool confirmed = false;
    if (!ScreenKeys::MenuDecideHeld()) {
        hensu::ConfirmLatch = 0;
    } else if (hensu::ConfirmLatch == 0) {
        hensu::ConfirmLatch = 1;
        // The back row needs no mark in FileBackChosen, since the cursor itself still shows the
        // choice when the fade ends.
        if (FileCursorRow == kBackRow) {
            FadeToDark();
        } else {
            ConfirmFileSlot();
            FileBackChosen = 0;
        }
        confirmed = true;
    }
    // Cancel is still looked at in the frame of a confirmation. If both keys act while loading,
    // cancel comes later and sets FileBackChosen after it was cleared, so the screen is left
    // without loading.
    if (ScreenKeys::CancelHeld()) CancelFileSelect();
    else
        hensu::CancelLatch = 0;
    // Skips the direction keys, which could otherwise move the cursor off the slot just chosen.
    if (confirmed) return;

    using ScreenKeys::Repeats;
    // Columns do not wrap, and the sounds play even when the cursor is already there. The column
    // also changes on the back row: right and then down from there leads to column 2, row 1, which
    // is slot 4.
    if (Repeats(Held(sys::VK_LEFT) || ScreenKeys::PadLeft(), FileRepeatLeft)) {
        FileCursorColumn = 1;
        PlayCursorSound("\\def\\comm1");
        PlayCursorSound("\\def\\kira2");
    }
    if (Repeats(Held(sys::VK_RIGHT) || ScreenKeys::PadRight(), FileRepeatRight)) {
        FileCursorColumn = 2;
        PlayCursorSound("\\def\\comm1");
        PlayCursorSound("\\def\\kira2");
    }
    if (Repeats(Held(sys::VK_DOWN) || ScreenKeys::PadDown(), FileRepeatDown)) {
        // Rows wrap through the back row: 3 goes to 4, then 4 to 1.
        FileCursorRow = FileCursorRow >= kBackRow ? 1 : static_cast<int16_t>(FileCursorRow + 1);
        PlayCursorSound("\\def\\comm1");
    }
    if (Repeats(Held(sys::VK_UP) || ScreenKeys::PadUp(), FileRepeatUp)) {
        FileCursorRow = FileCursorRow <= 1 ? kBackRow : static_cast<int16_t>(FileCursorRow - 1);
        PlayCursorSound("\\def\\comm1");
    }
}

// Expects the cursor on a slot row. Loading only starts the fade here and happens later, while
// saving is done at once and stays on the screen.
void ConfirmFileSlot() {
    const int16_t slot = CursorSlot();
    if (FileScreenMode == kLoadMode) {
        if (SlotLeader[slot] == 0) {
            PlayRefusal();
            // A save that is there but cannot be read is named, with its fault.
            if (!SlotFault[slot].empty()) TellSlotUnreadable(slot, SlotFault[slot]);
            return;
        }
        FadeToDark();
        // Rnd is below 1, so the test at 0.5 splits evenly; it is drawn only for a leader with a
        // second voice.
        for (const VoiceRow& v : kLoadVoices)
            if (v.leader == SlotLeader[slot])
                DX3DM::PlaySE(1, v.otherVoice && vb::Rnd() >= 0.5f ? v.otherVoice : v.voice, 500, 2);
        return;
    }
    const int16_t previous = FILELOAD::CurrentSaveSlot;
    FILELOAD::CurrentSaveSlot = slot;
    std::string why;
    if (!FILELOAD::SaveGame(slot, &why)) {
        // The old save stays whole; the player is told and stays on the screen.
        FILELOAD::CurrentSaveSlot = previous;
        PlayRefusal();
        sys::MsgBox("スロット" + std::to_string(slot) +
                        "にセーブできませんでした。以前のデータはそのまま残っています。\n(slot " +
                        std::to_string(slot) + ": " + why + ")",
                    sys::MsgIcon::Exclamation);
        return;
    }
    // Reached only after a successful save, when CurrentSaveSlot already names the new slot.
    // Reopening then reads the panels again and puts the cursor back on that slot.
    FILELOAD::SaveContinueSlot();
    InitFileSelect();
    PlayCursorSound("\\def\\comm1");
    PlayCursorSound("\\def\\kira2");
}

// Does not close the latch itself; the fade it starts blocks further input, and InitFileSelect
// closes the latch on the next opening.
void CancelFileSelect() {
    if (hensu::CancelLatch != 0) return;
    FadeToDark();
    FileBackChosen = 1;
}

void ExecuteFileSelectChoice() {
    // Cancel counts as the back row wherever the cursor stands.
    const int16_t row = FileBackChosen == 1 ? kBackRow : FileCursorRow;
    if (FileScreenMode == kLoadMode) {
        if (row == kBackRow) {
            Title::InitTitle();
            return;
        }
        const int16_t slot = CursorSlot();
        const int16_t previous = FILELOAD::CurrentSaveSlot;
        // StartFromSlot is given no slot number, so the choice is set here first and put back if
        // the start fails.
        FILELOAD::CurrentSaveSlot = slot;
        std::string why;
        if (!FILESYSTEM::StartFromSlot(&why)) {
            // Changed or damaged since the panels were read: the game is
            // untouched and the screen opens again.
            FILELOAD::CurrentSaveSlot = previous;
            PlayRefusal();
            TellSlotUnreadable(slot, why);
            InitFileSelect();
        }
        return;
    }
    // In save mode just the back row and cancel start a fade, so arriving here means leaving the
    // screen, with nothing more to write.
    FormVM::GameMode = 1;
    modMAP::EnterRoom();
}

void FileSelectFrame() { FormVM::RunFrameSteps(FileSelectSteps); }

void LoadFileScreenPicture() {
    const std::string base = angouVOX::ImageRoot + "\\ch\\pam1";
    constexpr uint32_t kColorKey = 0xFF010010u;
    DX3DM::TexturePtr picture = DX3DM::CreateTextureFromFileEx(base + ".vnn", kColorKey);
    // The slot is replaced only by a picture that loaded; otherwise the second file name is tried
    // with the same colour key.
    if (picture) DX3DM::TextureSlots[kPortraits] = picture;
    // Missing under both names: named on stderr, and the panels go without.
    else DX3DM::LoadTextureSlot(kPortraits, base + ".png", kColorKey);
}

void ReadRyonaSetting() {
    // Off is set first, so each early return below leaves the mode off.
    AltReactionMode = vb::False;
    seqfile::Reader in;
    std::string first;
    if (!in.Open(gamefs::Resolve("\\SAVE\\ryona.txt"), gamefs::limits::kReactionSetting)) return;
    if (!in.ReadValues(first)) {
        // Too large a file is named; an empty or damaged one leaves the mode off.
        if (in.TooLarge()) std::fprintf(stderr, "reaction setting: %s\n", in.Error().c_str());
        return;
    }
    // Only the first three characters count, in these three spellings: "yesterday" switches the
    // mode on and "yES" does not. A shorter line is simply taken whole and matches nothing.
    const std::string head = first.substr(0, 3);
    if (head == "YES" || head == "Yes" || head == "yes") AltReactionMode = vb::True;
}

// The cursor goes back to column 1 and the back row, as in the definitions above. AltReactionMode
// is cleared too, so the setting must be read again afterwards if it is wanted.
void ResetFileScreen() {
    FileScreenMode = 0;
    FileCursorColumn = 1;
    FileCursorRow = kBackRow;
    FileBackChosen = 0;
    SlotLeader.fill(0);
    for (std::string& f : SlotFault) f.clear();
    PanelSourceX.fill(0);
    PanelSourceY.fill(0);
    PanelScreenX.fill(0);
    PanelScreenY.fill(0);
    SlotHours = SlotMinutes = SlotSeconds = SlotLevel = 0;
    SlotExp = SlotMaxHp = SlotHp = 0;
    SlotMapName.clear();
    FileRepeatLeft = FileRepeatRight = FileRepeatUp = FileRepeatDown = 0;
    AltReactionMode = 0;
}

}  // namespace modFILE
