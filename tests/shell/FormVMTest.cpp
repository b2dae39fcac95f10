/*
 * Drives the game's pass loop by hand and checks its timing, its drawing and the keys replayed
 * from a script. The pacing tests put a fake clock in place of real time, set the frame's start
 * and call timekeisan directly. The loop tests switch pacing off, call RendPass themselves and
 * read the recorded draw calls, the present count and the key state. The loop keeps its state in
 * globals, so these tests reset it before they begin and again when they end; the key script tests
 * parse into locals and need no reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/FieldHud.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"
#include "support/Headless.h"

namespace {

// timekeisan tops a frame up to 15 ms, but after a frame longer than that it lets the next one go
// without a wait. In the first row 20 overruns, so the 5 after it stays 5 and the last 5 becomes
// 15.
TEST(Pacing, FramesLastAtLeastFifteenMillisecondsUnlessTheLastOneOverran) {
    struct Case {
        std::vector<int> work;
        // Milliseconds from the frame's start to the return of timekeisan. Exactly 15 is no
        // overrun: in the last row the 14 after it is still topped up to 15.
        std::vector<int> lengths;
    } cases[] = {
        {{5, 20, 5, 5}, {5, 20, 5, 15}},
        {{0, 0, 0}, {0, 15, 15}},  // the first frame never waits
        {{15, 16, 1, 30, 30, 2}, {15, 16, 1, 30, 30, 2}},
        {{15, 14}, {15, 15}},
    };
    for (const Case& c : cases) {
        // Whether the last frame overran carries over from call to call, so each case starts from
        // a reset.
        FormVM::ResetForTests();
        testsupport::FakeClock clock;
        std::vector<int> lengths;
        for (int w : c.work) {
            FormVM::FrameStartTime = sys::timeGetTime();
            clock.Advance(w);
            FormVM::timekeisan();
            lengths.push_back(static_cast<int>(sys::timeGetTime() - FormVM::FrameStartTime));
        }
        EXPECT_EQ(lengths, c.lengths);
    }
    FormVM::ResetForTests();
}

TEST(Pacing, SleepsInOneMillisecondStepsAndNotWithNoPace) {
    FormVM::ResetForTests();
    testsupport::FakeClock clock;
    // The first frame after a reset does not wait, so the wait is set by hand: 15 less 3 of work
    // leaves 12 to sleep.
    FormVM::FrameWaitMs = 15;
    FormVM::FrameStartTime = clock.Now();
    clock.Advance(3);
    FormVM::timekeisan();
    EXPECT_EQ(clock.Slept(), 12);
    // Slept adds up over the whole test, so a total still at 12 shows that the second frame, which
    // has no work at all, was not held.
    FormVM::Run.noPace = true;
    FormVM::FrameStartTime = clock.Now();
    FormVM::timekeisan();
    EXPECT_EQ(clock.Slept(), 12);
    FormVM::ResetForTests();
}

// The wait sleeps once to a millisecond before the frame's end, then in
// short steps: a frame ends within one late wake-up after its deadline.
TEST(Pacing, TheWaitEndsCloseToTheDeadline) {
    struct Case {
        int64_t workUs;
        int64_t lateUs;  // every sleep lasts this much longer than asked
    } cases[] = {{3000, 0}, {3000, 60}, {3000, 400}, {14500, 60}, {14950, 0}};
    for (const Case& c : cases) {
        FormVM::ResetForTests();
        testsupport::FakeClock clock;
        clock.SleepsLonger(c.lateUs);
        FormVM::FrameWaitMs = 15;
        FormVM::FrameStartTime = clock.Now();
        // Taken before the work is added, so it lies 15000 microseconds after the frame's start.
        const int64_t deadline = clock.NowMicros() + 15000;
        clock.AdvanceMicros(c.workUs);
        FormVM::timekeisan();
        const auto& sleeps = clock.Sleeps();
        ASSERT_FALSE(sleeps.empty());
        // A long first sleep needs more than a millisecond to spare: 3000 of work gives 15000 -
        // 3000 - 1000 = 11000. At 14500 and 14950 the wait already begins inside the last
        // millisecond.
        if (c.workUs < 14000) {
            EXPECT_EQ(sleeps.front(), 15000 - c.workUs - 1000) << c.workUs;
        }
        for (size_t i = 1; i < sleeps.size(); ++i) EXPECT_LE(sleeps[i], 100) << c.workUs << " sleep " << i;
        EXPECT_GE(clock.NowMicros(), deadline);
        // Lateness may show once at the end, not once for each short step. With lateUs 0 this
        // bound and the one above pin the end to the deadline exactly.
        EXPECT_LE(clock.NowMicros(), deadline + c.lateUs) << c.workUs << " late " << c.lateUs;
    }
    FormVM::ResetForTests();
}

TEST(Pacing, TheClockIsSixtyFourBit) {
    FormVM::ResetForTests();
    testsupport::FakeClock clock;
    clock.Advance(int64_t{1} << 33);  // past the 32-bit wrap of the old timer
    // If only the start or only the clock were cut to 32 bits, their difference would be off by a
    // multiple of 2^32. Kept whole, 2 of work and 13 of wait make 15.
    FormVM::FrameStartTime = clock.Now();
    FormVM::FrameWaitMs = 15;
    clock.Advance(2);
    FormVM::timekeisan();
    EXPECT_EQ(clock.Now() - FormVM::FrameStartTime, 15);
    FormVM::ResetForTests();
}

class MainLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        FormVM::ResetForTests();
        // No fake clock is installed here, so pacing is off to keep the passes from really
        // sleeping.
        FormVM::Run.noPace = true;
        hensu::ResetGameState();
        ConfigFile::Fps30Mode = false;
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        DX3DM::TextureSlots[1] = gfx::CreateTexture(2, 2, px.data(), "title");
        DX3DM::SetDrawRecorder(&calls);
    }
    void TearDown() override {
        // The recorder holds a pointer to calls, a member of this fixture, so it is taken off
        // before the fixture is destroyed.
        DX3DM::SetDrawRecorder(nullptr);
        DX3DM::TextureSlots[1].reset();
        ConfigFile::Fps30Mode = false;
        FormVM::ResetForTests();
    }
    std::vector<DX3DM::DrawCall> calls;
};

TEST_F(MainLoop, ThirtyFramesModePresentsEveryOtherPassFromTheFirst) {
    ConfigFile::Fps30Mode = true;
    FormVM::GameMode = 2;
    std::vector<int> presented, drew;
    for (int pass = 1; pass <= 6; ++pass) {
        int64_t before = gfx::PresentCount();
        size_t drawn = calls.size();
        FormVM::RendPass();
        if (gfx::PresentCount() > before) presented.push_back(pass);
        if (calls.size() > drawn) drew.push_back(pass);
    }
    EXPECT_EQ(presented, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(drew, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(FormVM::CursorFrame, 6);  // the logic side runs every pass
}

// Without focus a pass does not draw, present or count the flash timer down, yet the cursor frame
// moves on. It takes the 16 values 0 to 15, so 20 passes end at 20 - 16 = 4.
TEST_F(MainLoop, LostFocusFreezesTheGameButNotTheCursor) {
    FormVM::GameMode = 2;
    FieldHud::HpFlashTimer = 5;
    FormVM::Form_LostFocus();
    int64_t before = gfx::PresentCount();
    for (int i = 0; i < 20; ++i) FormVM::RendPass();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(gfx::PresentCount(), before);
    EXPECT_EQ(FieldHud::HpFlashTimer, 5);
    EXPECT_EQ(FormVM::CursorFrame, 4);  // 20 passes, wrapping after 15
    // The timer goes on from 5 to 4 in the next pass; the 20 frozen passes are not caught up.
    FormVM::Form_GotFocus();
    FormVM::RendPass();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(FieldHud::HpFlashTimer, 4);
}

TEST_F(MainLoop, GameModesWithoutAFrameDrawACleared) {
    for (int16_t mode : {0, 6, 12, -1}) {
        FormVM::GameMode = mode;
        FormVM::RendPass();
    }
    FormVM::GameMode = 1;
    hensu::FieldState = 3;
    FormVM::RendPass();
    // calls gathers over all five passes, so this one check covers every mode tried above.
    EXPECT_TRUE(calls.empty());
    auto bb = gfx::ReadBackBuffer();
    // The mask drops the alpha byte; only the colour has to be black.
    for (uint32_t p : bb) ASSERT_EQ(p & 0xFFFFFF, 0u);
}

// Frames count from 1, so index 2 of the results is frame 3: Right reads -1 on frames 3 and 4 and
// 0 from frame 5. The script also holds a # line, commas between fields and a line out of frame
// order, all of which the parser takes.
TEST_F(MainLoop, ReplayedKeysArriveAtTheirFrame) {
    std::string error;
    ASSERT_TRUE(FormVM::ParseKeyScript("# walk\n3 Right down\n5, Right, up\n2 Z down\n", FormVM::Run.keys, error))
        << error;
    std::vector<int16_t> right;
    for (int i = 0; i < 6; ++i) {
        FormVM::RendPass();
        right.push_back(DX3DM::KeyDown(sys::VK_RIGHT));
    }
    EXPECT_EQ(right, (std::vector<int16_t>{0, 0, -1, -1, 0, 0}));
    EXPECT_EQ(DX3DM::KeyDown('Z'), -1);
    // Z was pressed and never let go, and injected keys live outside the fixture, so they are
    // cleared here.
    sys::ClearInjectedKeys();
}

// A press and release on one frame still read as down for that frame. The tap on 3 gives -1 and
// then 0; the taps on 5 and 6 and the hold from 7 until the release on 9 join into -1 on frames 5
// to 8.
TEST_F(MainLoop, EveryTapOfAKeyScriptIsSeenOnItsFrame) {
    std::string error;
    ASSERT_TRUE(FormVM::ParseKeyScript("3 Escape down\n3 Escape up\n5 Escape down\n5 Escape up\n"
                                       "6 Escape down\n6 Escape up\n7 Escape down\n9 Escape up\n",
                                       FormVM::Run.keys, error))
        << error;
    std::vector<int16_t> esc;
    for (int i = 0; i < 10; ++i) {
        FormVM::RendPass();
        esc.push_back(DX3DM::KeyDown(sys::VK_ESCAPE));
    }
    EXPECT_EQ(esc, (std::vector<int16_t>{0, 0, -1, 0, -1, -1, -1, -1, 0, 0}));
    sys::ClearInjectedKeys();
}

// The second row starts with a good line, so the error has to name the line that failed and not
// just the first.
TEST(KeyScript, BadLinesAreRefusedWithTheirNumber) {
    struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1 Z sideways\n", "line 1"},
        {"1 Z down\nx Z down\n", "line 2"},
        {"1 Q9 down\n", "unknown key"},
        {"1 Z\n", "line 1"},
        {"-4 Z down\n", "bad frame"},
    };
    for (auto& c : cases) {
        std::vector<FormVM::KeyEvent> keys;
        std::string error;
        EXPECT_FALSE(FormVM::ParseKeyScript(c.text, keys, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Frames and function keys at and beside their bounds: a line is taken only
// as it is written, never read as a nearby value.
TEST(KeyScript, FramesAndFunctionKeysAtAndBesideTheirBounds) {
    // F4294967297 is 2^32 + 1 and would pass for F1 if its number were cut to 32 bits.
    struct {
        const char* line;
        int64_t frame;  // -1: refused
        // Function keys follow on from VK_F1, so F12 is VK_F1 + 11.
        int vk;
        const char* reason;  // of a refusal
    } cases[] = {
        {"0 Z down", 0, 'Z', ""},
        {"9223372036854775807 Z down", INT64_MAX, 'Z', ""},
        {"9223372036854775808 Z down", -1, 0, "beyond 64 bits"},
        {"99999999999999999999 Z down", -1, 0, "beyond 64 bits"},
        {"+1 Z down", -1, 0, "bad frame number"},
        {"-0 Z down", -1, 0, "bad frame number"},
        {"1x Z down", -1, 0, "bad frame number"},
        {"0x10 Z down", -1, 0, "bad frame number"},
        {"1 F1 down", 1, sys::VK_F1, ""},
        {"1 f9 down", 1, sys::VK_F1 + 8, ""},
        {"1 F10 down", 1, sys::VK_F1 + 9, ""},
        {"1 F12 down", 1, sys::VK_F1 + 11, ""},
        {"1 F0 down", -1, 0, "unknown key \"F0\""},
        {"1 F13 down", -1, 0, "unknown key \"F13\""},
        {"1 F01 down", -1, 0, "unknown key \"F01\""},
        {"1 F1x down", -1, 0, "unknown key \"F1x\""},
        {"1 F+1 down", -1, 0, "unknown key \"F+1\""},
        {"1 F-1 down", -1, 0, "unknown key \"F-1\""},
        {"1 F4294967297 down", -1, 0, "unknown key \"F4294967297\""},
        {"1 F down", 1, 'F', ""},  // the letter
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<FormVM::KeyEvent> keys;
        std::string error;
        // The line comes second, so its number is named.
        const bool ok = FormVM::ParseKeyScript(std::string("5 Z up\n") + c.line + "\n", keys, error);
        ASSERT_EQ(ok, c.frame >= 0) << error;
        if (ok) {
            ASSERT_EQ(keys.size(), 2u);
            // Picks the tested entry wherever it stands in the list, before or after the filler
            // line. The filler is the only release, as every accepted row is a press, so the two
            // cannot be confused.
            const FormVM::KeyEvent& k = keys[0].frame == 5 && keys[0].vk == 'Z' && !keys[0].down ? keys[1] : keys[0];
            EXPECT_EQ(k.frame, c.frame);
            EXPECT_EQ(k.vk, c.vk);
        } else {
            EXPECT_NE(error.find("line 2"), std::string::npos) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

// The seventh pass itself raises the quit flag, so the loop ends with the count at exactly 7.
TEST_F(MainLoop, TheFramesOptionEndsTheLoop) {
    FormVM::Run.frames = 7;
    FormVM::GameMode = 2;
    while (FormVM::QuitFlag < 1) FormVM::RendPass();
    EXPECT_EQ(FormVM::PassCount, 7);
}

}  // namespace
