// The settings screen through main-loop passes: the rows and their wraps,
// the volumes and their limits and bars, the other rows' values, the pad
// table with a virtual pad (capture and duplicates), the preview, and the
// way out that writes the settings file.
#include <gtest/gtest.h>

#include <functional>

#include "combat/ActorSlots.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/FrameGlobals.h"
#include "platform/Joystick.h"
#include "platform/Sys.h"
#include "screens/ScreenFixture.h"
#include "screens/Title.h"
#include "screens/config.h"
#include "shell/FormVM.h"

namespace {

using namespace screentest;
using config::ConfigCursor;
using config::PadEditButtons;
using config::PadEditColumn;

// Each test starts on the open settings screen with the cursor on row 2 and known settings. The
// tests then write ConfigCursor, PadEditColumn or a ConfigFile field directly to reach a case,
// send keys or pad buttons, and read the result from those same fields, the draws of the last pass
// and the recorded sounds.
class ConfigTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Music runs from 0 to 10000 but the effect and voice volumes from -10000 to 0, so all
        // three start halfway.
        ConfigFile::BgmVolume = 5000;
        ConfigFile::SeVolume = -5000;
        ConfigFile::VoiceVolume = -5000;
        ConfigFile::EffectLevel = 0;
        ConfigFile::WindowedMode = 1;
        ConfigFile::Difficulty = 1;
        ConfigFile::SimpleLightTemple = false;
        SetPadButtons({0, 1, 2, 3, 4});
        Title::InitTitle();
        Passes(1);
        Tap(sys::VK_DOWN);
        Tap(sys::VK_RETURN);  // the settings row
        // A fatal failure here makes gtest skip the test body, so no test runs on the wrong
        // screen.
        ASSERT_EQ(FormVM::GameMode, 3);
        Passes(1);
        // Throws away the sounds of the way through the title, so a test's first Sounds() holds
        // only its own.
        Sounds();
    }
    // Runs for tests without a pad too; pad is then still -1 and the input layer is left alone.
    void TearDown() override {
        if (pad >= 0) {
            // The input layer lets go of the controller before the virtual device behind it is
            // detached.
            FormVM::CloseInput();
            joystick::DetachVirtualPad(pad);
        }
        ScreenTest::TearDown();
    }
    // Takes the buttons in the order of the pad table's columns 1 to 5: attack Z, attack X, guard,
    // jump, menu.
    static void SetPadButtons(const std::array<int16_t, 5>& b) {
        ConfigFile::PadButtonAttackZ = b[0];
        ConfigFile::PadButtonAttackX = b[1];
        ConfigFile::PadButtonGuard = b[2];
        ConfigFile::PadButtonJump = b[3];
        ConfigFile::PadButtonMenu = b[4];
    }
    // Gives columns 1 to 5 of the edit table in the order SetPadButtons takes them; element 0 is
    // left out because columns count from 1.
    static std::array<int16_t, 5> Edited() {
        return {PadEditButtons[1], PadEditButtons[2], PadEditButtons[3], PadEditButtons[4], PadEditButtons[5]};
    }
    // The virtual pad has to exist before InitDirectInput, which is what finds it and sets
    // NoJoystick to 0. SetUp has already run by then, so the screen is open before the pad
    // appears.
    void AttachPad() {
        pad = joystick::AttachVirtualPad(2, 16, 0);
        ASSERT_GE(pad, 0);
        FormVM::InitDirectInput();
        ASSERT_EQ(FormVM::NoJoystick, 0);
    }
    void PadButton(int button, bool down) { ASSERT_TRUE(joystick::SetVirtualButton(pad, button, down)); }
    // The cursor marker's height in the last pass.
    float MarkerY() const {
        // The pad table's column cursor comes from slot 18 as well; the negative rotation tells
        // the row marker from it.
        for (const DX3DM::DrawCall* c : Draws(18))
            if (c->rotation < 0) return c->y;
        // No row has this height, so a missing marker fails the comparison.
        return -1;
    }
    // Both the text and its exact top left corner must match, so a value drawn on the wrong row
    // does not count.
    bool TextAt(const std::string& text, int x, int y) const {
        for (const DX3DM::DrawCall* c : Texts(text))
            if (c->rect.Left == x && c->rect.Top == y) return true;
        return false;
    }
    // Handles from 0 up are valid, so -1 stands for no pad attached.
    int pad = -1;
};

TEST_F(ConfigTest, RowsWrapAndTheCursorPointsAtEachRow) {
    EXPECT_EQ(ConfigCursor, 2);
    EXPECT_EQ(MarkerY(), 80);
    // Indexed by row, with element 0 as filler. Rows 1 to 8 are 30 apart; row 9 sits 68 below row
    // 8, at 328 after 260.
    const float markerY[] = {0, 50, 80, 110, 140, 170, 200, 230, 260, 328, 358};
    // Starts from row 2 and goes once round, so the step from 10 to 1 is covered.
    for (int16_t row : {3, 4, 5, 6, 7, 8, 9, 10, 1, 2}) {
        // The key is held for one pass instead of tapped, so that marker and sparkle are read from
        // the very pass of the move.
        Press(sys::VK_DOWN);
        Passes(1);
        EXPECT_EQ(ConfigCursor, row);
        EXPECT_EQ(MarkerY(), markerY[row]) << row;
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0].x, 120);
        // The sparkle keeps an even spacing and ignores the gap before row 9: there it is at 30 *
        // 9 + 55 = 325 with the marker at 328, while on row 8 it is at 295 with the marker at 260.
        EXPECT_EQ(effects[0].y, 30 * row + 55);
        Release(sys::VK_DOWN);
        Passes(1);
    }
    EXPECT_EQ(Sounds().size(), 20u);  // "comm1" and "kira2" at each move
    // From row 2 the first Up reaches row 1 and the second wraps to row 10.
    Tap(sys::VK_UP);
    Tap(sys::VK_UP);
    EXPECT_EQ(ConfigCursor, 10);
}

TEST_F(ConfigTest, VolumesStopAtTheirLimits) {
    // Each start is near enough to its limit for three presses to run into it. With steps of 1000,
    // 8000 reaches 10000 on the second press and the third must not pass it; 1500 goes to 500 and
    // is then held at 0 instead of -500.
    const struct {
        int16_t row;
        int32_t* volume;
        int32_t start;
        int key;
        int32_t after3;
    } cases[] = {
        {2, &ConfigFile::BgmVolume, 8000, sys::VK_RIGHT, 10000},
        {2, &ConfigFile::BgmVolume, 1500, sys::VK_LEFT, 0},
        {3, &ConfigFile::SeVolume, -2000, sys::VK_RIGHT, 0},
        {3, &ConfigFile::SeVolume, -8000, sys::VK_LEFT, -10000},
        {4, &ConfigFile::VoiceVolume, -1000, sys::VK_RIGHT, 0},
        {4, &ConfigFile::VoiceVolume, -9500, sys::VK_LEFT, -10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " from " + std::to_string(c.start));
        // The cursor is set directly, so the case doesn't depend on how rows are reached.
        ConfigCursor = c.row;
        *c.volume = c.start;
        for (int i = 0; i < 3; ++i) Tap(c.key);
        EXPECT_EQ(*c.volume, c.after3);
    }
}

TEST_F(ConfigTest, AHeldSideKeyRepeatsEveryElevenFrames) {
    ConfigCursor = 2;
    ConfigFile::BgmVolume = 0;
    Press(sys::VK_RIGHT);
    std::vector<int> changes;
    int32_t before = 0;
    // Pass 23 is the one of the third change (1, 12, 23), so the loop covers two full waits of 11
    // passes.
    for (int pass = 1; pass <= 23; ++pass) {
        Passes(1);
        // Records when the volume changes, not by how much. Starting from 0 leaves room for three
        // steps below the limit, where a change could no longer be seen.
        if (ConfigFile::BgmVolume != before) changes.push_back(pass);
        before = ConfigFile::BgmVolume;
    }
    EXPECT_EQ(changes, (std::vector<int>{1, 12, 23}));
    // The music follows at once.
    bool applied = false;
    for (const std::string& c : mix.calls) applied = applied || c.find("music-volume") == 0;
    EXPECT_TRUE(applied);
}

TEST_F(ConfigTest, TheSoundOfAChangePlaysBeforeTheVolumeIsHeld) {
    ConfigCursor = 3;
    // 0 is already the top of this volume, so Right raises it past the limit for a moment. A third
    // of 1000 is the 333 expected below; a sound played after the hold would give 0.
    ConfigFile::SeVolume = 0;
    mix.Take();
    Tap(sys::VK_RIGHT);
    std::vector<std::string> volumes;
    // Keeps the calls that start with "volume " and takes their last word as the value;
    // "music-volume" calls don't start that way and drop out.
    for (const std::string& c : mix.Take())
        if (c.rfind("volume ", 0) == 0) volumes.push_back(c.substr(c.rfind(' ') + 1));
    // Played at the raised volume (the sound layer takes a third of it), not
    // at the 0 it is held to.
    EXPECT_EQ(volumes, (std::vector<std::string>{"333"}));
    EXPECT_EQ(ConfigFile::SeVolume, 0);
}

TEST_F(ConfigTest, VolumeBarsFillToTheirLevelAndNotBelowTheirStart) {
    // The table fits a right edge of 222 * music / 10000, rounded down: 5000 gives 111 and 1000
    // gives 22. As the fill starts at 20, 900 (19.98) is still too short to show and 1000 is the
    // first value here that does.
    const struct {
        int32_t music;
        double fillRight;  // 0: no fill
    } cases[] = {{0, 0}, {800, 0}, {900, 0}, {1000, 22}, {5000, 111}, {10000, 222}};
    for (const auto& c : cases) {
        ConfigFile::BgmVolume = c.music;
        Passes(1);
        int frames = 0, fills = 0;
        for (const DX3DM::DrawCall* d : Draws(16)) {
            // The other volumes have bars in slot 16 too; only the music row's bar is at this
            // height.
            if (d->y != 75) continue;
            // Frame and fill share the slot and the height. The source's top edge tells them
            // apart: 0 for the frame, lower down for the fill.
            if (d->src.Top == 0) {
                ++frames;
                EXPECT_EQ(d->src.Right, 223);
            } else {
                ++fills;
                EXPECT_EQ(d->src.Left, 20);
                EXPECT_EQ(d->src.Right, c.fillRight) << c.music;
                EXPECT_EQ(d->color, 0xFFCCEE44u);
            }
        }
        EXPECT_EQ(frames, 1);
        EXPECT_EQ(fills, c.fillRight > 0 ? 1 : 0) << c.music;
    }
}

TEST_F(ConfigTest, TheOtherRowsCycleTheirValuesAndShowThem) {
    // The starting value and the reading are functions because the fields differ in type, some
    // bool and some integer. The cases step in both directions and over the ends: the effect level
    // goes from 0 to 2 on Left, the difficulty from 3 to 0 on Right.
    const struct {
        int16_t row;
        int key;
        std::function<void()> set;
        std::function<int()> value;
        int after;
        const char* shown;
    } cases[] = {
        {5, sys::VK_RIGHT, [] { ConfigFile::WindowedMode = 1; }, [] { return ConfigFile::WindowedMode; }, 0,
         "フルスクリーンモード（次回起動時より）"},
        {5, sys::VK_LEFT, [] { ConfigFile::WindowedMode = 0; }, [] { return ConfigFile::WindowedMode; }, 1,
         "ウィンドウモード（次回起動時より）"},
        {6, sys::VK_LEFT, [] { ConfigFile::EffectLevel = 0; }, [] { return ConfigFile::EffectLevel; }, 2,
         "ＯＦＦ2(パーティクル数、背景制限)"},
        {6, sys::VK_RIGHT, [] { ConfigFile::EffectLevel = 2; }, [] { return ConfigFile::EffectLevel; }, 0,
         "ＯＮ（通常）"},
        {6, sys::VK_RIGHT, [] { ConfigFile::EffectLevel = 0; }, [] { return ConfigFile::EffectLevel; }, 1,
         "ＯＦＦ1(パーティクル数制限)"},
        {7, sys::VK_LEFT, [] { ConfigFile::Fps30Mode = false; }, [] { return int{ConfigFile::Fps30Mode}; }, 1,
         "30FPS（処理が重い場合）"},
        {9, sys::VK_LEFT, [] { ConfigFile::Difficulty = 0; }, [] { return ConfigFile::Difficulty; }, 3,
         "さらに難しい"},
        {9, sys::VK_RIGHT, [] { ConfigFile::Difficulty = 3; }, [] { return ConfigFile::Difficulty; }, 0, "易しい"},
        {9, sys::VK_RIGHT, [] { ConfigFile::Difficulty = 1; }, [] { return ConfigFile::Difficulty; }, 2, "難しい"},
        {10, sys::VK_RIGHT, [] { ConfigFile::SimpleLightTemple = false; },
         [] { return int{ConfigFile::SimpleLightTemple}; }, 1, "簡易版（強制終了する場合）"},
        {10, sys::VK_LEFT, [] { ConfigFile::SimpleLightTemple = true; },
         [] { return int{ConfigFile::SimpleLightTemple}; }, 0, "通常版"},
    };
    // Text heights by row, with element 0 as filler. They are not a fixed distance from the
    // marker: 10 above it on rows 1 to 8, 8 above it on rows 9 and 10.
    const int rowY[] = {0, 40, 70, 100, 130, 160, 190, 220, 250, 320, 350};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        ConfigCursor = c.row;
        c.set();
        // Empties the record, so the check below sees the sound of this key alone.
        Sounds();
        Tap(c.key);
        EXPECT_EQ(c.value(), c.after);
        EXPECT_TRUE(TextAt(c.shown, 280, rowY[c.row]));
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"def/comm1.vrw"}));
        // The change sound is played in the group with the row's own number.
        EXPECT_EQ(SoundGroups(), (std::vector<int>{c.row}));
    }
    // Fps30Mode back to 60 frames, so the passes above all drew.
    ConfigCursor = 7;
    Tap(sys::VK_RIGHT);
    EXPECT_FALSE(ConfigFile::Fps30Mode);
}

// Decide on the screen-size row: in window mode the window's next
// whole-number scale, round from 4 to 1, shown on the row and kept in the
// settings; in full screen nothing (the scale is the window's).
TEST_F(ConfigTest, DecideOnTheScreenSizeRowPicksTheWindowsScale) {
    const struct {
        int16_t windowed, scale, after;
        const char* shown;
        bool sound;
    } cases[] = {
        {1, 1, 2, "ウィンドウモード ×2（次回起動時より）", true},
        {1, 2, 3, "ウィンドウモード ×3（次回起動時より）", true},
        {1, 3, 4, "ウィンドウモード ×4（次回起動時より）", true},
        {1, 4, 1, "ウィンドウモード（次回起動時より）", true},
        {1, 0, 1, "ウィンドウモード（次回起動時より）", true},  // a scale no file holds
        {0, 2, 2, "フルスクリーンモード（次回起動時より）", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Decide does something on this row, which is why the test of the latching decide keys
        // leaves row 5 out.
        ConfigCursor = 5;
        ConfigFile::WindowedMode = c.windowed;
        ConfigFile::WindowScale = c.scale;
        Sounds();
        Tap(sys::VK_RETURN);
        // Decide must change the scale without leaving the screen.
        EXPECT_EQ(FormVM::GameMode, 3);
        EXPECT_EQ(ConfigFile::WindowedMode, c.windowed);
        EXPECT_EQ(ConfigFile::WindowScale, c.after);
        EXPECT_TRUE(TextAt(c.shown, 280, 160));
        // In full screen the key is ignored altogether: scale 2 stays 2 and no sound plays.
        EXPECT_EQ(Sounds(), c.sound ? std::vector<std::string>{"def/comm1.vrw"} : std::vector<std::string>{});
    }
}

// Row 8 is entered from above (row 7, Down) and from below (row 9, Up).
TEST_F(ConfigTest, MovingOntoTheControllerRowSelectsItsFirstColumn) {
    for (int16_t from : {7, 9}) {
        ConfigCursor = from;
        // Any column but 1 would do; it shows that entering the row resets the column.
        PadEditColumn = 4;
        Tap(from == 7 ? sys::VK_DOWN : sys::VK_UP);
        EXPECT_EQ(ConfigCursor, 8);
        EXPECT_EQ(PadEditColumn, 1) << from;
    }
    // Left and Right move the column round.
    Tap(sys::VK_LEFT);
    // The five columns form a ring, so Left from 1 gives 5.
    EXPECT_EQ(PadEditColumn, 5);
    Tap(sys::VK_RIGHT);
    EXPECT_EQ(PadEditColumn, 1);
}

// A held button goes into the selected column, and another column that had it gets a replacement.
// With 0 1 2 3 4, button 2 on column 1 gives 2 1 2 3 4; column 3 is the duplicate, 0 is the only
// number from 0 to 4 left, and the result is 2 1 0 3 4.
TEST_F(ConfigTest, PadButtonsAreCapturedAndDuplicatesSettled) {
    AttachPad();
    // One duplicate is settled per frame, which is why there are two results. With 3 3 5 6 7 and
    // button 3 on column 3, the first frame gives column 2 the free 4, and the next gives column 1
    // the 2, the highest then free.
    const struct {
        std::array<int16_t, 5> before;
        int16_t column;
        std::vector<int> pressed;
        std::array<int16_t, 5> after;
        std::array<int16_t, 5> afterHeld;  // held on: captured again on every frame
    } cases[] = {
        // column 3 held 2: it gets the highest of 0 to 4 that no column holds
        {{0, 1, 2, 3, 4}, 1, {2}, {2, 1, 0, 3, 4}, {2, 1, 0, 3, 4}},
        {{0, 1, 2, 3, 4}, 4, {7}, {0, 1, 2, 7, 4}, {0, 1, 2, 7, 4}},  // no duplicate
        {{5, 6, 7, 8, 9}, 2, {9}, {5, 9, 7, 8, 4}, {5, 9, 7, 8, 4}},
        // of several, the last column is settled, the next frame the other
        {{3, 3, 5, 6, 7}, 3, {3}, {3, 4, 3, 6, 7}, {2, 4, 3, 6, 7}},
        {{10, 1, 2, 3, 4}, 2, {10}, {1, 10, 2, 3, 4}, {1, 10, 2, 3, 4}},  // buttons above 9 settle too
        {{0, 1, 2, 3, 11}, 1, {11}, {11, 1, 2, 3, 4}, {11, 1, 2, 3, 4}},
        {{0, 1, 2, 3, 4}, 5, {9, 6}, {0, 1, 2, 3, 6}, {0, 1, 2, 3, 6}},  // the lowest held button counts
        {{0, 1, 2, 3, 4}, 2, {12}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},  // beyond the buttons looked at
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column) + ", first button " + std::to_string(c.pressed[0]));
        // Writes the edit table directly; the shift by one skips its unused element 0.
        for (int k = 0; k < 5; ++k) PadEditButtons[static_cast<size_t>(k + 1)] = c.before[static_cast<size_t>(k)];
        ConfigCursor = 8;
        PadEditColumn = c.column;
        for (int b : c.pressed) PadButton(b, true);
        // A single pass, to see the table after exactly one capture.
        Passes(1);
        EXPECT_EQ(Edited(), c.after);
        // The buttons are still down, so the capture runs twice more and must come to rest.
        Passes(2);
        EXPECT_EQ(Edited(), c.afterHeld);
        for (int b : c.pressed) PadButton(b, false);
        // A pass with nothing held, so the next case starts from released buttons.
        Passes(1);
    }
    // The table and the column's cursor.
    PadEditButtons = {0, 4, 0, 9, 2, 3};
    PadEditColumn = 3;
    Passes(1);
    EXPECT_TRUE(TextAt("攻撃Z", 160, 270));
    EXPECT_TRUE(TextAt("メニュー", 480, 270));
    // Shown numbers are one above the stored ones: column 1 holds 4 and reads 5, column 3 holds 9
    // and reads 10. Columns are 80 apart, so column 3 is at 160 + 2 * 80 = 320.
    EXPECT_TRUE(TextAt("ﾎﾞﾀﾝ5", 160, 290));
    EXPECT_TRUE(TextAt("ﾎﾞﾀﾝ10", 320, 290));
    EXPECT_TRUE(TextAt("設定終了後から反映されます", 280, 250));
    bool columnCursor = false;
    // The column cursor stands 10 to the right of column 3's left edge.
    for (const DX3DM::DrawCall* d : Draws(18)) columnCursor = columnCursor || (d->x == 330 && d->y == 290);
    EXPECT_TRUE(columnCursor);
    // Not in use before the screen is left.
    EXPECT_EQ(ConfigFile::PadButtonAttackZ, 0);
}

TEST_F(ConfigTest, DecideKeysOnlyLatchOutsideTheFirstRow) {
    AttachPad();
    // On row 8 the pad buttons are also captured, but only into the edit table. ConfigFile keeps 0
    // and 4, so these two still mean attack Z and menu.
    for (int16_t row : {2, 8, 10}) {
        ConfigCursor = row;
        PadButton(0, true);  // attack Z
        Passes(3);
        PadButton(0, false);
        Passes(1);
        PadButton(4, true);  // menu
        Passes(1);
        PadButton(4, false);
        Tap(sys::VK_RETURN);
        EXPECT_EQ(FormVM::GameMode, 3) << row;
    }
}

TEST_F(ConfigTest, WithoutAControllerNoPadTableShowsAndNothingIsCaptured) {
    // SetUp attaches no pad; this stops the test if a real controller is found.
    ASSERT_EQ(FormVM::NoJoystick, 1);
    ConfigCursor = 8;
    PadEditColumn = 2;
    // Sets the button state directly, as if button 6 were held, to show that without a controller
    // it is not captured.
    FormVM::JoyState.buttons[6] = 128;
    Passes(1);
    // Still the attack X button from SetUp.
    EXPECT_EQ(PadEditButtons[2], 1);
    EXPECT_TRUE(TextAt("接続未確認", 280, 250));
    EXPECT_TRUE(Texts("攻撃Z").empty());
    EXPECT_TRUE(Texts("ﾎﾞﾀﾝ1").empty());
    EXPECT_EQ(Draws(18).size(), 1u);  // the row marker only
    // Clears the shared state, so the button does not reach later tests.
    FormVM::JoyState.buttons[6] = 0;
    Tap(sys::VK_RIGHT);
    // Only the table and the capture need a controller; the column still moves.
    EXPECT_EQ(PadEditColumn, 3);
}

TEST_F(ConfigTest, ThePreviewStandsOnlyForTheFirstCharacter) {
    // Fills the slot the preview draws from, so its draws can be found by slot number.
    Texture(10, 512, 512, 0xFFC08080u);  // the leader's sheet
    for (const char* key : {"tia", "mor"}) {
        ActorSlots::ActorTable[1].Key = key;
        Passes(1);
        EXPECT_EQ(Draws(10).empty(), std::string(key) != "tia") << key;
    }
    // The slot is global, so the sheet is taken out again for the tests that follow.
    DX3DM::TextureSlots[10].reset();
}

TEST_F(ConfigTest, TheFirstRowAppliesThePadButtonsWritesTheFileAndReturnsToTheTitle) {
    // Element 0 is filler; 5 to 9 are columns 1 to 5 and must turn up in the settings and the file
    // in that order.
    PadEditButtons = {0, 5, 6, 7, 8, 9};
    ConfigFile::BgmVolume = 3000;
    ConfigFile::EffectLevel = 2;
    ConfigFile::Difficulty = 3;
    ConfigCursor = 1;
    // Pressed and not tapped: the key has to stay down into the title for the check at the end.
    Press(sys::VK_SPACE);
    Passes(1);
    EXPECT_EQ(FormVM::GameMode, 2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"def/item.vrw", "def/kira1.vrw"}));
    EXPECT_EQ(ConfigFile::PadButtonAttackZ, 5);
    EXPECT_EQ(ConfigFile::PadButtonMenu, 9);
    EXPECT_EQ(savetest::Lines(folder.Path() / "SAVE/config.ine"),
              (std::vector<std::string>{"3000", "-5000", "-5000", "#FALSE#", "2", "5,6,7,8,9", "1", "3", "#FALSE#",
                                        "1"}));  // and the window's scale
    // The key that left is still held: the title waits for its release.
    Passes(5);
    // If the held key counted as a new press, it would choose a title row at once.
    EXPECT_EQ(FormVM::GameMode, 2);
    EXPECT_EQ(Title::TitleCursor, 1);
    Release(sys::VK_SPACE);
    Passes(1);
}

}  // namespace
