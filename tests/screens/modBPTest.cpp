// The bonus-point and partner screens: buying, paging over the entries each
// screen shows, a held direction, screens with nothing to show, choosing a
// partner, leaving with the scene going on (and the latches it leaves), the
// roster panel and the frame, from the recorded draws.
#include <map>
#include <set>

#include "MenuFixture.h"
#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "platform/angouVOX.h"
#include "scenario/home/dataMAP1.h"
#include "screens/modBP.h"
#include "screens/modCASTSET.h"
#include "support/RecordingMixer.h"

namespace {

using namespace menutest;
using namespace ActorSlots;
using FILESYSTEM::Roster;

// The FormVM::GameMode values of the two screens; Open and Frame choose by them.
constexpr int kBonusPoints = 4, kPartner = 5;
// The colour of the action label when the entry shown can't be bought.
constexpr uint32_t kGrey = 0xFF888888u;

// Calls the screens' own frame functions, without the main loop, after SetUp has put a small
// scene, portraits and two items in place. A test opens a screen with Open, holds and releases
// keys around Frame, and compares the cursor, the composed panel, the sounds and the scene's
// progress. GameMode links the steps: Frame follows it, and a screen that has been left no longer
// runs.
class RosterScreens : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        DX3DM::ReleaseSound();
        for (const char* s : {"comm1", "kira2", "beep1"}) folder.Write(std::string("def/") + s + ".vrw", "RIFF");
        angouVOX::ImageRoot = "\\templ\\";
        Roster[30].Key = "zend";  // no entry of a new game: kept by its set-up
        // Needs the roster's keys, so it comes after entry 30 has been given one.
        for (const auto& e : Roster)
            if (!e.Key.empty()) Portrait(e.Key);
        // Two cells of 128 by 128 side by side, as the frame draws them from slot 7.
        std::vector<uint32_t> px(256 * 128, 0xFF406080u);
        DX3DM::TextureSlots[7] = gfx::CreateTexture(256, 128, px.data(), "slot7");
        // The companion of the field: model 1 with its claw, no element.
        Item(7, 1, "試しの牙", 48, 32, 0);
        // The only item here with a kind other than 0, so the one that brings a badge into the
        // panel.
        Item(8, 1, "試しの爪", 96, 16, 3);
        hensu::CompanionIndex = 1;
        // Both calls work from CompanionIndex, so it is set before them.
        modCASTSET::ApplyCompanionStats();
        modCASTSET::LoadCompanionPortraits();
        // The scene that asked the question goes on with this window.
        dataMAP1::SetEventCommand(1, 1, 1, "damF1", 70, 320, "Pあと");
        // Kind 0 closes the scene after its one window.
        dataMAP1::SetEventCommand(2, 0, 0, "", 0, 0, "");
        // With the cursor at 0 the next command to run is number 1, the window above.
        dataMAP1::EventCursor = 0;
        hensu::TalkMode = 1;
        FormVM::GameMode = 1;
    }
    void TearDown() override {
        // Texture slots are global and outlive the test, so those filled here are emptied again.
        for (int slot : {7, 12, 13, 66}) DX3DM::TextureSlots[static_cast<size_t>(slot)].reset();
        for (int slot = 41; slot <= 50; ++slot) DX3DM::TextureSlots[static_cast<size_t>(slot)].reset();
        DX3DM::ReleaseSound();
        MenuTest::TearDown();
    }

    void Portrait(const std::string& key) {
        ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "templ" / "ch" / ("sts" + key + ".vnn"), 32, 32,
                                               0xFFC08040u));
    }
    static void Item(int cls, int n, const std::string& name, int16_t ix, int16_t iy, int16_t kind) {
        Records::WeaponRecord& w = DATAWEPITEM::WeaponTable[cls][n];
        w.Name = name;
        w.IconX = ix;
        w.IconY = iy;
        w.Kind = kind;
    }
    // Opens a screen with every key let go and its latches free.
    void Open(int mode) {
        // Opening goes through the screen's own function, so the starting cursor and the portrait
        // are the real ones.
        if (mode == kBonusPoints) modBP::OpenBonusPointScreen();
        else modBP::OpenPartnerSelectScreen();
        // The latches are cleared after the opening, so the first key of a test counts as a new
        // press.
        hensu::ConfirmLatch = 0;
        hensu::CancelLatch = 0;
        // What the opening drew and played is dropped here and below.
        calls.clear();
        Sounds();
    }
    // Does nothing in other modes, so extra frames after the screen has closed are harmless.
    void Frame() {
        if (FormVM::GameMode == kBonusPoints) modBP::BonusPointFrame();
        else if (FormVM::GameMode == kPartner) modBP::PartnerSelectFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Two frames: one sees the key down, the other sees it up and lets latches and repeat counters
    // clear.
    void Tap(int vk) {
        Hold(vk);
        Frame();
        Release(vk);
        Frame();
    }
    // The sound names played since the last call.
    std::vector<std::string> Sounds() {
        std::vector<std::string> played;
        // Cuts off "def/" and ".vrw": in "def/comm1.vrw" the dot is at 9, so 9 - 4 = 5 characters
        // from position 4 give "comm1".
        for (const std::string& f : mixer.TakePlayed()) played.push_back(f.substr(4, f.find(".vrw") - 4));
        return played;
    }
    // The file slot 66 holds ("" when empty).
    static std::string PortraitSlot() {
        const std::string name = gfx::Name(DX3DM::TextureSlots[66].get());
        const size_t slash = name.find_last_of("/\\");
        // Keeps the part after the last slash of either kind; a name without one is returned as it
        // is.
        return slash == std::string::npos ? name : name.substr(slash + 1);
    }
    // Hides all of 1 to 30 first, so nothing of a new game's roster is left over.
    static void OwnOnly(const std::vector<int>& entries) {
        for (int e = 1; e <= 30; ++e) Roster[static_cast<size_t>(e)].Status = Records::RosterHidden;
        for (int e : entries) Roster[static_cast<size_t>(e)].Status = Records::RosterOwned;
    }

    testsupport::RecordingMixer mixer;
};

// ---- buying ----

TEST_F(RosterScreens, BuyingAnEntry) {
    // The cases sit on both sides of each condition: 50 points for a cost of 50 is enough and 49
    // is not, and owned or hidden entries are refused however many points there are.
    const struct Case {
        int16_t entry;  // the cursor (a new game's roster)
        int32_t points;
        bool bought;
        std::vector<std::string> sounds;
    } cases[] = {
        {13, 50, true, {"comm1", "kira2"}},     // exactly enough: none left
        {13, 49, false, {"beep1"}},             // one short
        {7, 301, true, {"comm1", "kira2"}},     // the healer
        {11, 500, false, {"beep1"}},            // owned already: costs nothing
        {15, 5000, false, {"beep1"}},           // hidden: not on this screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " with " << c.points << " points");
        // Puts the roster back, so a purchase in one case does not make the entry owned in the
        // next.
        FILESYSTEM::InitCharacters();
        // Status and cost are read before the key, to compare with afterwards.
        const int16_t status = Roster[static_cast<size_t>(c.entry)].Status;
        const int16_t cost = Roster[static_cast<size_t>(c.entry)].Cost;
        hensu::BonusPoints = c.points;
        Open(kBonusPoints);
        // Set directly, since paging would never stop on the hidden entry 15.
        modBP::RosterCursor = c.entry;
        Hold('Z');
        Frame();
        EXPECT_EQ(Sounds(), c.sounds);
        // A refused purchase must leave the points untouched.
        EXPECT_EQ(hensu::BonusPoints, c.bought ? c.points - cost : c.points);
        EXPECT_EQ(Roster[static_cast<size_t>(c.entry)].Status, c.bought ? int16_t{Records::RosterOwned} : status);
        EXPECT_EQ(PageB().empty(), !c.bought) << "the panel is composed again after a purchase only";
        // The key is still down; a second purchase would show as a second sound.
        Frame();
        EXPECT_TRUE(Sounds().empty()) << "the held key buys once";
        Release('Z');
        Frame();
        EXPECT_TRUE(PageB().empty()) << "never composed by a frame alone";
        EXPECT_EQ(FormVM::GameMode, kBonusPoints);
    }
}

TEST_F(RosterScreens, ABoughtModelShowsOnThePartnerScreen) {
    hensu::BonusPoints = 50;
    Open(kBonusPoints);
    modBP::RosterCursor = 13;
    // Buys without a key, as only the effect on the other screen matters here.
    modBP::BuyRosterEntry();
    FormVM::GameMode = 1;
    Open(kPartner);
    // The entry the screen opens on comes first, before any paging.
    std::vector<int16_t> seen{modBP::RosterCursor};
    for (int i = 0; i < 3; ++i) {
        modBP::NextRosterEntry();
        seen.push_back(modBP::RosterCursor);
    }
    // A new game has only 11 and 12 here; 13 is there because it was bought, and after it the list
    // wraps to 11.
    EXPECT_EQ(seen, (std::vector<int16_t>{11, 12, 13, 11}));
}

// ---- paging ----

TEST_F(RosterScreens, PagingWrapsBothWaysOverTheEntriesShown) {
    // With 1, 11 and 30 owned the two screens differ. Right from 30 goes to 1 for bonus points but
    // on to 11 for the partner, which skips everything below 10.
    const struct Case {
        int mode;
        std::vector<int> owned;  // empty: a new game's roster
        int16_t from;
        int key;
        int16_t to;
    } cases[] = {
        // a new game shows 1, 7, 11, 12, 13, 14 for bonus points
        {kBonusPoints, {}, 1, sys::VK_RIGHT, 7},
        {kBonusPoints, {}, 14, sys::VK_RIGHT, 1},
        {kBonusPoints, {}, 1, sys::VK_LEFT, 14},
        {kBonusPoints, {}, 11, sys::VK_LEFT, 7},
        // and 11, 12 for the partner
        {kPartner, {}, 12, sys::VK_RIGHT, 11},
        {kPartner, {}, 11, sys::VK_LEFT, 12},
        // past 30, and below 10 on the way back
        {kPartner, {1, 11, 30}, 30, sys::VK_RIGHT, 11},
        {kPartner, {1, 11, 30}, 11, sys::VK_LEFT, 30},
        {kBonusPoints, {1, 11, 30}, 30, sys::VK_RIGHT, 1},
        {kBonusPoints, {1, 11, 30}, 1, sys::VK_LEFT, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.mode << " from " << c.from << " key " << c.key);
        FILESYSTEM::InitCharacters();
        // Cases without a list keep the new game's roster.
        if (!c.owned.empty()) OwnOnly(c.owned);
        FormVM::GameMode = 1;
        Open(c.mode);
        // Set after Open, which places the cursor itself.
        modBP::RosterCursor = c.from;
        Tap(c.key);
        EXPECT_EQ(modBP::RosterCursor, c.to);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"comm1", "kira2"}));
        EXPECT_FALSE(PageB().empty());
        EXPECT_EQ(PortraitSlot(), "sts" + Roster[static_cast<size_t>(c.to)].Key + ".vnn")
            << "the portrait slot follows the cursor";
    }
}

TEST_F(RosterScreens, ThePartnerScreenNeverShowsTheFirstNineEntries) {
    // Owns all of 1 to 9 as well, so only the lower bound can keep them off the screen.
    OwnOnly({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20});
    Open(kPartner);
    EXPECT_EQ(modBP::RosterCursor, 10) << "the first owned entry from 10 on";
    std::set<int16_t> right, left;
    // Four entries qualify, so eight pages go round twice and would show a stray one.
    for (int i = 0; i < 8; ++i) {
        modBP::NextRosterEntry();
        right.insert(modBP::RosterCursor);
    }
    for (int i = 0; i < 8; ++i) {
        modBP::PrevRosterEntry();
        left.insert(modBP::RosterCursor);
    }
    EXPECT_EQ(right, (std::set<int16_t>{10, 11, 12, 20}));
    // Both directions must pass through the same entries.
    EXPECT_EQ(left, right);
}

TEST_F(RosterScreens, AHeldDirectionPagesAtOnceThenEveryTwentyFirstFrame) {
    Open(kBonusPoints);
    // Each key comes with the counter that times its repeat, so the release check below reads the
    // right one.
    for (const auto& [key, field] : {std::pair{sys::VK_RIGHT, &modBP::RosterRepeatRight},
                                     std::pair{sys::VK_LEFT, &modBP::RosterRepeatLeft}}) {
        SCOPED_TRACE(key);
        Hold(key);
        std::vector<int> paged;
        // Frame 43 is the third page: 1, then 1 + 21 = 22, then 22 + 21 = 43.
        for (int frame = 1; frame <= 43; ++frame) {
            const int16_t before = modBP::RosterCursor;
            Frame();
            if (modBP::RosterCursor != before) paged.push_back(frame);
        }
        EXPECT_EQ(paged, (std::vector<int>{1, 22, 43}));
        Release(key);
        // The counter is cleared by a frame that sees the key up, not by the release itself.
        Frame();
        EXPECT_EQ(*field, 0) << "a release clears the repeat";
        const int16_t before = modBP::RosterCursor;
        Hold(key);
        Frame();
        // If the counter were kept, this press would have to wait out the rest of the 21 frames.
        EXPECT_NE(modBP::RosterCursor, before) << "pressed again: at once";
        Release(key);
        Frame();
    }
}

TEST_F(RosterScreens, UpAndDownToggleTheRowEachPress) {
    Open(kBonusPoints);
    // With only two rows Up and Down do the same: 1 to 2, 2 back to 1, 1 to 2.
    for (const auto& [key, focus] : {std::pair{sys::VK_DOWN, 2}, {sys::VK_DOWN, 1}, {sys::VK_UP, 2}}) {
        Tap(key);
        EXPECT_EQ(modBP::RosterFocus, focus);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"comm1"}));
        EXPECT_TRUE(PageB().empty()) << "the panel stays as it is";
    }
}

// A saved game can hide every entry a screen shows: the screen neither
// hangs nor acts, and the companion stays.
TEST_F(RosterScreens, AScreenWithNothingToShow) {
    for (int mode : {kBonusPoints, kPartner}) {
        SCOPED_TRACE(mode);
        FILESYSTEM::InitCharacters();
        // The partner case owns 1, 2 and 9, so there are owned entries but none from 10 on.
        OwnOnly(mode == kBonusPoints ? std::vector<int>{} : std::vector<int>{1, 2, 9});
        // More than enough points, so a refusal can't come from the price.
        hensu::BonusPoints = 100000;
        hensu::CompanionIndex = 1;
        ActorTable[4].State = StateIdle;
        FormVM::GameMode = 1;
        Open(mode);
        const int16_t cursor = modBP::RosterCursor;
        // With nothing found the cursor rests on 1 for bonus points and on 9 for the partner.
        // Entry 9 is owned, yet deciding on it must do nothing.
        EXPECT_EQ(cursor, mode == kBonusPoints ? 1 : 9);
        const int16_t status = Roster[static_cast<size_t>(cursor)].Status;
        // Called directly as well; a search that only ended on a match would never return here.
        modBP::NextRosterEntry();
        modBP::PrevRosterEntry();
        Tap(sys::VK_RIGHT);
        Tap(sys::VK_LEFT);
        EXPECT_EQ(modBP::RosterCursor, cursor) << "the cursor stays";
        // Drops what paging played, so the beep below belongs to the decide key.
        Sounds();
        Tap('Z');
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"beep1"}));
        EXPECT_EQ(FormVM::GameMode, mode) << "the screen stays open";
        EXPECT_EQ(hensu::BonusPoints, 100000);
        EXPECT_EQ(Roster[static_cast<size_t>(cursor)].Status, status);
        EXPECT_EQ(hensu::CompanionIndex, 1);
        // Installing a partner would have set StateTechnique.
        EXPECT_EQ(ActorTable[4].State, StateIdle);
    }
}

// ---- choosing a partner ----

TEST_F(RosterScreens, TheChosenModelIsInstalledOnTheGroundUnderTheLeader) {
    const struct Case {
        // The partner screen opens on 11, which is model 1; one page leads to 12, model 2.
        int rights;  // pages from entry 11
        int16_t model;
    } cases[] = {{1, 2}, {0, 1}};  // another model; the current one again
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        hensu::CompanionIndex = 1;
        modCASTSET::ApplyCompanionStats();
        ActorX[1] = 400;
        ActorY[1] = 250;
        ActorGround[1] = 30;
        // The leader is above its ground at 30. The partner must end at -30 and not copy the -80.
        ActorHeight[1] = -80;  // in the air
        // The old position, height, jump offset, state and move mode all differ from the expected
        // ones, so each check shows a real write, even when the same model is chosen again.
        ActorX[4] = 100;
        ActorY[4] = 120;
        ActorHeight[4] = -70;
        ActorJumpOffset[4] = 5;
        ActorTable[4].State = StateIdle;
        ScriptMoveMode[4] = 2;
        dataMAP1::EventCursor = 0;
        FormVM::GameMode = 1;
        Open(kPartner);
        for (int i = 0; i < c.rights; ++i) Tap(sys::VK_RIGHT);
        Hold('Z');
        // One frame does it all: installs the model, closes the screen and runs the scene on to
        // its next window.
        Frame();
        Release('Z');

        const Records::CompanionRecord& m = FILESYSTEM::CompanionTable[static_cast<size_t>(c.model)];
        EXPECT_EQ(hensu::CompanionIndex, c.model);
        EXPECT_EQ(ActorTable[4].Key, m.Key);
        EXPECT_EQ(ActorTable[4].MagicAttack, m.Strength);
        EXPECT_EQ(ActorTable[4].State, StateTechnique);
        EXPECT_EQ(ScriptMoveMode[4], 0);
        EXPECT_EQ(ActorX[4], 400);
        EXPECT_EQ(ActorY[4], 250);
        EXPECT_EQ(ActorHeight[4], -30) << "standing on the leader's ground";
        EXPECT_EQ(ActorJumpOffset[4], 0);
        // Slot 66 holds the chosen model's portrait once the screen has closed.
        EXPECT_EQ(PortraitSlot(), "sts" + m.SpriteKey + ".vnn");
        EXPECT_EQ(FormVM::GameMode, 1);
        EXPECT_EQ(KAIWA::TalkWindows[1].Text, "Pあと") << "the scene goes on";
    }
}

TEST_F(RosterScreens, SetupCompanionOfAModelOutsideTheTableInstallsNothing) {
    // Below the table, negative, and past its end. Every field must stay as it was, so the setup
    // has to check the index before it writes.
    for (int16_t model : {0, -1, 31}) {
        hensu::CompanionIndex = model;
        ActorTable[4].State = StateIdle;
        ActorTable[4].Key = "old";
        ScriptMoveMode[4] = 2;
        modBP::SetupCompanion();
        EXPECT_EQ(ActorTable[4].State, StateIdle) << model;
        EXPECT_EQ(ActorTable[4].Key, "old") << model;
        EXPECT_EQ(ScriptMoveMode[4], 2) << model;
    }
}

// ---- leaving ----

// Either screen is left by a cancel key, by deciding on the end row, or by a
// colour fade that was running as it opened. The scene goes on after the
// question's window, the companion's portrait is back in slot 66, and the
// latches are those the scene's runner leaves: a cancel does not leave the
// cancel latch at 0.
TEST_F(RosterScreens, LeavingLetsTheSceneGoOnWithTheCompanionsPortraitBack) {
    enum How { Cancel, EndRow, Fade };
    for (int mode : {kBonusPoints, kPartner})
        for (How how : {Cancel, EndRow, Fade}) {
            SCOPED_TRACE(testing::Message() << "screen " << mode << " way " << how);
            dataMAP1::EventCursor = 0;
            KAIWA::TalkWindows[1].Text.clear();
            FormVM::GameMode = 1;
            Open(mode);
            // Pages away first, so slot 66 holds another portrait and its return can be seen.
            Tap(sys::VK_RIGHT);
            ASSERT_NE(PortraitSlot(), "stszinu.vnn");
            if (how == Cancel) {
                Hold('X');
                Frame();
                Release('X');
            } else if (how == EndRow) {
                // Down moves the focus from the first row to the second, where deciding leaves the
                // screen.
                Tap(sys::VK_DOWN);
                Hold('Z');
                Frame();
                Release('Z');
            } else {
                // The frame counts the fade from 2 to 1, and there the screen closes. In the next
                // test 5 goes to 4 and the screen stays.
                modBackHyoziH::TintFadeCounter = 2;
                Frame();
            }
            EXPECT_EQ(FormVM::GameMode, 1);
            // Exactly one command has run, the window set up as number 1.
            EXPECT_EQ(dataMAP1::EventCursor, 1);
            EXPECT_EQ(KAIWA::TalkWindows[1].Text, "Pあと");
            EXPECT_EQ(PortraitSlot(), "stszinu.vnn");
            EXPECT_EQ(hensu::CancelLatch, 20);
            EXPECT_EQ(hensu::ConfirmLatch, 0);
            EXPECT_EQ(hensu::CompanionIndex, 1);
            // The counter is global; a fade left running would keep the next screen from reading
            // keys.
            modBackHyoziH::TintFadeCounter = 0;
        }
}

TEST_F(RosterScreens, NoKeyIsReadWhileAFadeRuns) {
    Open(kBonusPoints);
    modBackHyoziH::TintFadeCounter = 5;
    // A paging key and a cancel key together: neither the cursor nor the mode may change.
    Hold(sys::VK_RIGHT);
    Hold('X');
    Frame();
    EXPECT_EQ(modBP::RosterCursor, 1);
    EXPECT_EQ(FormVM::GameMode, kBonusPoints);
    // The screen's frame itself counts the fade down.
    EXPECT_EQ(modBackHyoziH::TintFadeCounter, 4);
    modBackHyoziH::TintFadeCounter = 0;
}

TEST_F(RosterScreens, ACancelKeyHeldAsTheScreenOpensLeavesOnlyAfterItsRelease) {
    Open(kBonusPoints);
    // Stands for a key that was already down when the screen opened.
    hensu::CancelLatch = 1;
    Hold(sys::VK_ESCAPE);
    Frames(3);
    EXPECT_EQ(FormVM::GameMode, kBonusPoints);
    // While the key stays down the latch is kept; only a frame without it sets 0 and makes the
    // next press count.
    EXPECT_EQ(hensu::CancelLatch, 1);
    Release(sys::VK_ESCAPE);
    Frame();
    EXPECT_EQ(hensu::CancelLatch, 0);
    Hold(sys::VK_ESCAPE);
    Frame();
    EXPECT_EQ(FormVM::GameMode, 1);
}

// ---- the panel ----

TEST_F(RosterScreens, ThePanelOfAnEntryOnSale) {
    hensu::BonusPoints = 1234;
    Records::RosterEntry& e = Roster[13];
    // All five lines differ, to show that the first is not drawn and the other four go to 114,
    // 130, 146 and 162.
    e.Desc = {"見えない", "一行目", "二行目", "三行目", "四行目"};
    Open(kBonusPoints);
    modBP::RosterCursor = 13;
    modBP::ComposeRosterPanel();
    // Compares the whole page in drawing order, so an extra, missing or swapped part fails.
    EXPECT_EQ(PageB(), Lines(Whole("62", 0, 0), Shadowed("所持ボーナスポイント", 10, 14, 250, 256),
                             Shadowed("必要ボーナスポイント", 10, 29, 250, 256), Digits("1234", 150, 13, 10),
                             Digits("50", 150, 28, 10), Shadowed(e.Name, 10, 70, 250, 256),
                             Shadowed("共闘モンスター", 45, 86, 250, 256), Shadowed("一行目", 20, 114, 250, 256),
                             Shadowed("二行目", 20, 130, 250, 256), Shadowed("三行目", 20, 146, 250, 256),
                             Shadowed("四行目", 20, 162, 250, 256), Cell(60, 50, 16, 80, 32, 110, 200),
                             Cell(60, 60, 64, 100, 80, 110, 216)));
    EXPECT_EQ(PortraitSlot(), "stsztyo.vnn");
}

TEST_F(RosterScreens, ThePanelOfAnOwnedCompanionOnThePartnerScreen) {
    Records::CompanionRecord& m = FILESYSTEM::CompanionTable[2];
    m.Level = 7;
    m.Exp = 890;
    // Class 8, number 1 is the item SetUp gave icon (96, 16) and kind 3; both must appear in the
    // panel.
    m.WeaponClass = 8;
    m.WeaponNumber = 1;
    Open(kPartner);
    modBP::RosterCursor = 12;
    modBP::ComposeRosterPanel();
    const Records::RosterEntry& e = Roster[12];
    // The point texts and numbers are absent here, with level, experience and weapon in their
    // place. Empty description lines are still drawn.
    EXPECT_EQ(PageB(), Lines(Whole("62", 0, 0), Cell(61, 0, 0, 40, 30, 100, 26), Digits("7", 167, 26, 4),
                             Digits("890", 135, 42, 8), Shadowed("試しの爪", 42, 9, 256, 256), Icon(96, 16, 7, 10),
                             Badge(3, 23, 10), Shadowed(e.Name, 10, 70, 250, 256),
                             Shadowed("共闘モンスター", 45, 86, 250, 256), Shadowed("", 20, 114, 250, 256),
                             Shadowed("", 20, 130, 250, 256), Shadowed("", 20, 146, 250, 256),
                             Shadowed(e.Desc[4], 20, 162, 250, 256), Cell(60, 50, 16, 80, 32, 110, 200),
                             Cell(60, 60, 64, 100, 80, 110, 216)));
}

// Which of the panel's parts an entry shows, by screen, entry and state.
TEST_F(RosterScreens, ThePartsOfThePanelByEntry) {
    // Sale, companion and badge each say whether that part must be there, so a part shown by
    // mistake fails as well.
    const struct Case {
        int mode;
        int16_t entry;
        bool sale, companion, badge;
        std::string kindLabel;
        uint32_t action;
    } cases[] = {
        {kBonusPoints, 1, false, false, false, "プレイヤーキャラクター", kGrey},       // owned character
        {kBonusPoints, 7, true, false, false, "ノンプレイヤーキャラクター", kWhite},    // the healer on sale
        {kBonusPoints, 11, false, true, false, "共闘モンスター", kGrey},               // weapon of kind 0
        {kBonusPoints, 14, true, false, false, "共闘モンスター", kWhite},              // model on sale
        {kBonusPoints, 10, false, false, false, "共闘モンスター", kGrey},              // owned, but not above 10
        {kPartner, 11, false, true, false, "共闘モンスター", kWhite},
        {kPartner, 12, false, true, true, "共闘モンスター", kWhite},                   // weapon of kind 3
    };
    Records::RosterEntry& ten = Roster[10];
    // Entry 10 is made an owned companion, so only its number can be the reason that the companion
    // part is missing.
    ten.Status = Records::RosterOwned;
    ten.Kind = Records::RosterCompanion;
    ten.Index = 1;
    // Gives model 2 the item with a badge, which entry 12 then shows; entry 11 keeps its weapon of
    // kind 0.
    FILESYSTEM::CompanionTable[2].WeaponClass = 8;
    FILESYSTEM::CompanionTable[2].WeaponNumber = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.mode << " entry " << c.entry);
        FormVM::GameMode = 1;
        Open(c.mode);
        modBP::RosterCursor = c.entry;
        modBP::ComposeRosterPanel();
        const std::vector<std::string> page = PageB();
        // Looks for one whole line anywhere in the page; the order is checked by the two tests
        // above.
        const auto has = [&page](const std::string& line) {
            return std::find(page.begin(), page.end(), line) != page.end();
        };
        EXPECT_EQ(has(Text("所持ボーナスポイント", 10, 14, 250, 256, kWhite)), c.sale);
        EXPECT_EQ(has(Text("必要ボーナスポイント", 10, 29, 250, 256, kWhite)), c.sale);
        EXPECT_EQ(has(Cell(61, 0, 0, 40, 30, 100, 26)), c.companion);
        // Entry 12 has the item of class 8, the others are checked against class 7: the comparison
        // adds 1 or 0.
        const std::string& weapon = DATAWEPITEM::WeaponTable[7 + (c.entry == 12)][1].Name;
        EXPECT_EQ(has(Text(weapon, 42, 9, 256, 256, kWhite)), c.companion);
        EXPECT_EQ(has(Badge(3, 23, 10)), c.badge);
        EXPECT_TRUE(has(Text(c.kindLabel, 45, 86, 250, 256, kWhite)));
        EXPECT_TRUE(has(Cell(60, 50, 16, 80, 32, 110, 200, c.action)));
    }
}

// ---- the frame ----

TEST_F(RosterScreens, TheFrameDrawsTheLayoutAroundThePanel) {
    // Fixes the cursor's animation at its first picture, so the source rectangle below is known.
    FormVM::CursorFrame = 0;
    const std::string cursor = "18 (0,0)-(32,32) ";
    for (int16_t focus : {1, 2}) {
        Open(kBonusPoints);
        modBP::RosterFocus = focus;
        // Leaves only the draws of the one frame that follows.
        calls.clear();
        Frame();
        std::vector<float> portraitScales;
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == 66) portraitScales.push_back(c.scaleX * c.scaleY);
        // In drawing order, back to front. The portrait is drawn twice: first as a
        // half-transparent black shadow, 4 right and 4 down of the second draw. The cursor is at
        // 308 or 324 because the panel at 100 has its two rows at 200 and 216, and the cursor is 8
        // below their tops.
        EXPECT_EQ(Take(""),
                  Lines(Whole("98", 0, 0), Whole("98", 0, 450), Fill(15, 30, 335, 450, kWhite),
                        Cell(7, 0, 0, 128, 128, 40, 295), Cell(7, 128, 0, 256, 128, 180, 60),
                        Cell(66, 0, 0, 512, 512, -26, 9, 0x88000000u) + " scaled 0.8x0.8",
                        Cell(66, 0, 0, 512, 512, -30, 5) + " scaled 0.8x0.8",
                        Whole("PageTextureB", 360, 100), Cell(60, 0, 109, 200, 112, 0, 470),
                        Cell(60, 128, 32, 220, 48, 15, 456),
                        cursor + At(460, focus == 1 ? 308 : 324) + " #FFFFFFFF turned -1.57 about (16,0)",
                        cursor + "@(615,233) #FFFFFFFF turned -1.57 about (16,0)",
                        cursor + "@(330,235) #FFFFFFFF turned 1.57 about (16,0)"));
        EXPECT_EQ(portraitScales.size(), 2u);
        // 0.8 * 0.8 = 0.64, compared as floats because the product isn't exact.
        for (float s : portraitScales) EXPECT_FLOAT_EQ(s, 0.64f);
        FormVM::GameMode = 1;
    }
}

}  // namespace
