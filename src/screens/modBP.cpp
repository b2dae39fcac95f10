// The bonus-point and partner screens: opening, the frame, the keys, buying,
// paging, the choice of a partner and the companion's set-up.
#include "screens/modBP.h"

#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/FrameGlobals.h"
#include "platform/Sys.h"
#include "platform/Window.h"
#include "screens/ScreenKeys.h"
#include "screens/modCASTSET.h"
#include "screens/modmenuTX.h"

namespace modBP {

int16_t RosterCursor = 0;
int16_t RosterFocus = 0;
int16_t RosterRepeatLeft = 0;
int16_t RosterRepeatRight = 0;
int16_t RosterRepeatUp = 0;
int16_t RosterRepeatDown = 0;
DX3DM::RECT RosterListRect{};

namespace {

using Records::RosterEntry;

constexpr int16_t kBonusPointMode = 4;
constexpr int16_t kPartnerMode = 5;
constexpr int16_t kFirstEntry = 1;
constexpr int16_t kLastEntry = 30;
constexpr int16_t kFirstPartnerEntry = 10;  // the partner screen shows no entry below it
constexpr int16_t kActionRow = 1;
constexpr int16_t kEndRow = 2;
constexpr DX3DM::RECT kListRect{15, 30, 335, 450};

constexpr int kWindowPicture = 7;
constexpr int kPortraitSlot = 66;
constexpr int kBlackBar = 98;
constexpr uint32_t kWhite = modmenuTX::kWhite;
constexpr uint32_t kPortraitShadow = 0x88000000u;
constexpr float kPortraitScale = 0.8f;

bool PartnerScreen() { return FormVM::GameMode == kPartnerMode; }
bool ScreenOpen() { return FormVM::GameMode == kBonusPointMode || FormVM::GameMode == kPartnerMode; }

void PlaySound(const char* name) { DX3DM::PlaySE(0, name, 500, 1); }
void PlayPageSounds() {
    PlaySound("\\def\\comm1");
    PlaySound("\\def\\kira2");
}
void PlayRefusal() { PlaySound("\\def\\beep1"); }

// The entry c; a cursor outside 1 to 30 reads entry 0, which no screen shows.
RosterEntry& Entry(int16_t c) {
    const bool inside = c >= kFirstEntry && c <= kLastEntry;
    return FILESYSTEM::Roster[static_cast<size_t>(inside ? c : 0)];
}

void OpenScreen(int16_t mode) {
    FormVM::GameMode = mode;
    RosterFocus = kActionRow;
    RosterListRect = kListRect;
}

// Back to the field: the scene goes on, and the companion's portrait
// replaces the last roster portrait in slot 66.
void LeaveScreen() {
    KAIWA::ResumeEventsAfterShop();
    modCASTSET::LoadCompanionPortraits();
}

// One step of the cursor over the entries the screen shows. Every entry is
// tried once at most: a saved game may hide them all, and the cursor then
// stays where it was.
void StepCursor(int16_t direction) {
    int16_t c = RosterCursor;
    for (int tries = 0; tries < kLastEntry; ++tries) {
        c = static_cast<int16_t>(c + direction);
        if (c > kLastEntry) c = kFirstEntry;
        if (c < kFirstEntry) c = kLastEntry;
        if (PartnerScreen() && c < kFirstPartnerEntry) c = direction > 0 ? kFirstPartnerEntry : kLastEntry;
        if (EntryShown(c)) {
            RosterCursor = c;
            return;
        }
    }
}

void ToggleFocus() {
    RosterFocus = RosterFocus == kActionRow ? kEndRow : kActionRow;
    PlaySound("\\def\\comm1");
}

// The keys of either screen; `act` is the action row's decide. Once the
// screen is left, its keys are read no more in that frame.
void ScreenInput(void (*act)()) {
    using hensu::CancelLatch;
    using hensu::ConfirmLatch;
    using ScreenKeys::Held;
    using ScreenKeys::Repeats;
    if (modBackHyoziH::TintFadeCounter > 0) return;

    if (!ScreenKeys::MenuDecideHeld()) {
        ConfirmLatch = 0;
    } else if (ConfirmLatch == 0) {
        ConfirmLatch = 1;
        if (RosterFocus == kEndRow) {
            LeaveScreen();
            return;
        }
        if (RosterFocus == kActionRow) {
            // Nothing to show (every entry hidden): the action only refuses.
            if (EntryShown(RosterCursor)) act();
            else PlayRefusal();
            if (!ScreenOpen()) return;
        }
    }

    if (!ScreenKeys::CancelHeld()) {
        CancelLatch = 0;
    } else if (CancelLatch == 0) {
        LeaveScreen();
        return;
    } else {
        CancelLatch = 1;
    }

    if (Repeats(Held(sys::VK_LEFT) || ScreenKeys::PadLeft(), RosterRepeatLeft)) {
        PlayPageSounds();
        PrevRosterEntry();
        ComposeRosterPanel();
    }
    if (Repeats(Held(sys::VK_RIGHT) || ScreenKeys::PadRight(), RosterRepeatRight)) {
        PlayPageSounds();
        NextRosterEntry();
        ComposeRosterPanel();
    }
    if (Repeats(Held(sys::VK_DOWN) || ScreenKeys::PadDown(), RosterRepeatDown)) ToggleFocus();
    if (Repeats(Held(sys::VK_UP) || ScreenKeys::PadUp(), RosterRepeatUp)) ToggleFocus();
}

void DrawScreen() {
    using modmenuTX::DrawCell;
    DX3DM::DrawTexture(kBlackBar, 0, 0, kWhite);
    DX3DM::DrawTexture(kBlackBar, 0, 450, kWhite);
    DX3DM::ClearRect(RosterListRect, kWhite);
    DrawCell(kWindowPicture, 0, 0, 128, 128, 40, 295, kWhite);
    DrawCell(kWindowPicture, 128, 0, 256, 128, 180, 60, kWhite);
    DX3DM::DrawTextureEx(kPortraitSlot, 0, 0, 512, 512, kPortraitScale, kPortraitScale, 0, 0, 0, -26, 9,
                         kPortraitShadow);
    DX3DM::DrawTextureEx(kPortraitSlot, 0, 0, 512, 512, kPortraitScale, kPortraitScale, 0, 0, 0, -30, 5, kWhite);
    modmenuTX::DrawRosterPageB();
    DrawCell(modmenuTX::kWordSlot, 0, 109, 200, 112, 0, 470, kWhite);
    DrawCell(modmenuTX::kWordSlot, 128, 32, 220, 48, 15, 456, kWhite);
    if (RosterFocus == kActionRow) Window::DrawCursorLeft(460, 308);
    if (RosterFocus == kEndRow) Window::DrawCursorLeft(460, 324);
    Window::DrawCursorLeft(615, 233);
    Window::DrawCursorRight(330, 235);
}

void ScreenSteps(void (*input)()) {
    if (modBackHyoziH::TintFadeCounter > 0) {
        modBackHyoziH::StepColorFade();
        // A colour fade running when the screen opened closes it as it ends.
        if (modBackHyoziH::TintFadeCounter == 1) LeaveScreen();
    }
    input();
    DrawScreen();
}

void BonusPointSteps() { ScreenSteps(BonusPointInput); }
void PartnerSelectSteps() { ScreenSteps(PartnerSelectInput); }

}  // namespace

void OpenBonusPointScreen() {
    OpenScreen(kBonusPointMode);
    RosterCursor = kFirstEntry;
    ComposeRosterPanel();
}

void OpenPartnerSelectScreen() {
    OpenScreen(kPartnerMode);
    RosterCursor = kFirstPartnerEntry - 1;
    NextRosterEntry();
    ComposeRosterPanel();
}

void BonusPointFrame() { FormVM::RunFrameSteps(BonusPointSteps); }
void PartnerSelectFrame() { FormVM::RunFrameSteps(PartnerSelectSteps); }

void BonusPointInput() { ScreenInput(BuyRosterEntry); }
void PartnerSelectInput() { ScreenInput(ChoosePartner); }

bool EntryShown(int16_t entry) {
    if (entry < kFirstEntry || entry > kLastEntry) return false;
    const int16_t status = Entry(entry).Status;
    if (PartnerScreen()) return entry >= kFirstPartnerEntry && status == Records::RosterOwned;
    return status > Records::RosterHidden;
}

void BuyRosterEntry() {
    RosterEntry& e = Entry(RosterCursor);
    if (int64_t{hensu::BonusPoints} - e.Cost < 0 || e.Status == Records::RosterOwned) {
        PlayRefusal();
        return;
    }
    hensu::BonusPoints -= e.Cost;
    e.Status = Records::RosterOwned;
    PlayPageSounds();
    ComposeRosterPanel();
}

void NextRosterEntry() { StepCursor(1); }
void PrevRosterEntry() { StepCursor(-1); }

void ChoosePartner() {
    using namespace ActorSlots;
    hensu::CompanionIndex = Entry(RosterCursor).Index;
    SetupCompanion();
    KAIWA::ResumeEventsAfterShop();
    // On the ground under the leader.
    ActorX[4] = ActorX[1];
    ActorY[4] = ActorY[1];
    ActorHeight[4] = -ActorGround[1];
    ActorJumpOffset[4] = 0;
}

void SetupCompanion() {
    const int16_t model = hensu::CompanionIndex;
    if (model < 1 || model >= Records::kCompanionCount) return;
    modCASTSET::ApplyCompanionStats();
    modCASTSET::LoadCompanionPortraits();
    modCASTSET::LoadCompanionWeaponPicture();
    FILELOAD::LoadSkillScript(4, FILESYSTEM::CompanionTable[static_cast<size_t>(model)].Key + "sta1");
    ActorSlots::ActorTable[4].State = ActorSlots::StateTechnique;
    ActorSlots::ScriptMoveMode[4] = 0;
}

void ResetBonusPointScreens() {
    RosterCursor = 0;
    RosterFocus = 0;
    RosterRepeatLeft = 0;
    RosterRepeatRight = 0;
    RosterRepeatUp = 0;
    RosterRepeatDown = 0;
    RosterListRect = {};
}

}  // namespace modBP
