// The game pad, on pads that exist only in software.
#include <gtest/gtest.h>

#include "platform/Joystick.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace {

using FormVM::JoyState;

// The tests change a virtual pad, let sys::DoEvents process the change and then read JoyState.
// JoyState and NoJoystick are globals, so the teardown puts them back.
class GamePad : public ::testing::Test {
protected:
    void TearDown() override {
        FormVM::CloseInput();
        for (int p : pads)
            if (p >= 0) joystick::DetachVirtualPad(p);
        // Processes what detaching the pads left pending, before the state is reset below.
        sys::DoEvents();
        JoyState = FormVM::DIJOYSTATE{};
        FormVM::NoJoystick = 0;
    }
    int Attach() {
        int p = joystick::AttachVirtualPad(6, 32, 1);
        // Recorded even when attaching failed, hence the sign check in TearDown; a test stopped by
        // an assertion still has its pads detached.
        pads.push_back(p);
        return p;
    }
    std::vector<int> pads;
};

// An axis reads from 0 to 10000, so 5000 is the centre.
TEST_F(GamePad, WithoutAPadTheStickStaysCentred) {
    FormVM::InitDirectInput();
    EXPECT_EQ(FormVM::NoJoystick, 1);
    for (int i = 0; i < 3; ++i) sys::DoEvents();
    EXPECT_EQ(JoyState.x, 5000);
    EXPECT_EQ(JoyState.y, 5000);
    for (uint8_t b : JoyState.buttons) EXPECT_EQ(b, 0);
}

// Between the dead zone and the saturation the travel is scaled evenly. 17203 is about 52.5 % of
// full travel, and (52.5 - 10) / (95 - 10) is one half, so x is 5000 + 2500 = 7500. The raw range
// reaches one further below zero, so 17203 pairs with -17204.
TEST_F(GamePad, AxesHaveADeadZoneAndSaturateAtNinetyFivePercent) {
    int pad = Attach();
    ASSERT_GE(pad, 0);
    FormVM::InitDirectInput();
    ASSERT_EQ(FormVM::NoJoystick, 0);
    struct {
        int16_t raw;
        int32_t x;
    } cases[] = {
        {0, 5000},       {3276, 5000},    {-3277, 5000},  // within a tenth of the travel
        {31129, 10000},  {-31130, 0},     {32767, 10000}, {-32768, 0},  // 95 % and beyond
        {17203, 7500},   {-17204, 2500},  // halfway between the dead zone and the saturation
    };
    for (auto& c : cases) {
        ASSERT_TRUE(joystick::SetVirtualAxis(pad, 0, c.raw));
        // Both axes get the same raw value, so one expected number serves x and y.
        ASSERT_TRUE(joystick::SetVirtualAxis(pad, 1, c.raw));
        sys::DoEvents();
        EXPECT_EQ(JoyState.x, c.x) << c.raw;
        EXPECT_EQ(JoyState.y, c.x) << c.raw;
    }
}

TEST_F(GamePad, ButtonsReadOneHundredTwentyEightWhileHeld) {
    int pad = Attach();
    ASSERT_GE(pad, 0);
    FormVM::InitDirectInput();
    joystick::SetVirtualButton(pad, 0, true);
    joystick::SetVirtualButton(pad, 31, true);
    // the state changes only when the pad's events are processed
    EXPECT_EQ(JoyState.buttons[31], 0);
    sys::DoEvents();
    EXPECT_EQ(JoyState.buttons[0], 128);
    EXPECT_EQ(JoyState.buttons[31], 128);
    EXPECT_EQ(JoyState.buttons[1], 0);
    joystick::SetVirtualButton(pad, 0, false);
    sys::DoEvents();
    EXPECT_EQ(JoyState.buttons[0], 0);
    EXPECT_EQ(JoyState.buttons[31], 128);
}

// A tap that begins and ends before a read would be lost if only the current state were taken, so
// the press is kept for one read and the release shows on the next.
TEST_F(GamePad, AButtonTappedBetweenTwoReadsIsHeldForOneRead) {
    int pad = Attach();
    ASSERT_GE(pad, 0);
    FormVM::InitDirectInput();
    joystick::SetVirtualButton(pad, 3, true);
    joystick::SetVirtualButton(pad, 3, false);
    joystick::SetVirtualButton(pad, 5, true);  // held over the reads
    sys::DoEvents();
    EXPECT_EQ(JoyState.buttons[3], 128);
    EXPECT_EQ(JoyState.buttons[5], 128);
    sys::DoEvents();
    EXPECT_EQ(JoyState.buttons[3], 0);
    EXPECT_EQ(JoyState.buttons[5], 128);
    // A third read shows that the kept press does not come back.
    sys::DoEvents();
    EXPECT_EQ(JoyState.buttons[3], 0);
    EXPECT_EQ(JoyState.buttons[5], 128);
}

TEST_F(GamePad, APadPluggedInLaterIsPickedUpAndUnpluggingItReleasesItsButtons) {
    FormVM::InitDirectInput();
    ASSERT_EQ(FormVM::NoJoystick, 1);
    int pad = Attach();
    ASSERT_GE(pad, 0);
    // Processing events is enough to open the new pad; InitDirectInput is not called again.
    sys::DoEvents();
    EXPECT_EQ(FormVM::NoJoystick, 0);
    joystick::SetVirtualButton(pad, 4, true);
    joystick::SetVirtualAxis(pad, 0, -32768);
    sys::DoEvents();
    EXPECT_EQ(JoyState.buttons[4], 128);
    EXPECT_EQ(JoyState.x, 0);
    // The button and the axis are still held here, so the zero and the 5000 below come from the
    // unplugging alone.
    joystick::DetachVirtualPad(pad);
    // The pad is already gone, so TearDown must not detach it again.
    pads.clear();
    sys::DoEvents();
    EXPECT_EQ(FormVM::NoJoystick, 1);
    EXPECT_EQ(JoyState.buttons[4], 0);
    EXPECT_EQ(JoyState.x, 5000);
}

TEST_F(GamePad, OfTwoPadsTheFirstIsRead) {
    int first = Attach();
    int second = Attach();
    ASSERT_GE(second, 0);
    FormVM::InitDirectInput();
    joystick::SetVirtualButton(second, 2, true);
    sys::DoEvents();
    EXPECT_EQ(JoyState.buttons[2], 0);
    // The first pad's press arrives while button 2 of the second is still held, so the two are not
    // merged.
    joystick::SetVirtualButton(first, 3, true);
    sys::DoEvents();
    EXPECT_EQ(JoyState.buttons[3], 128);
    EXPECT_EQ(JoyState.buttons[2], 0);
}

}  // namespace
