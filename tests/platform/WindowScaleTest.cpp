// Where the 640 x 480 picture stands in a window or a screen of any size,
// and the whole-number scale a window opens at.
#include <gtest/gtest.h>

#include "platform/WindowScale.h"

namespace {

struct PlacementCase {
    int w, h;
    gfx::Rect at;
};

const PlacementCase kPlacements[] = {
    {640, 480, {0, 0, 640, 480}},         // the picture's own size
    {1280, 960, {0, 0, 1280, 960}},       // twice
    {2560, 1920, {0, 0, 2560, 1920}},     // four times
    {1920, 1080, {240, 0, 1680, 1080}},   // wider: bands left and right
    {1280, 1024, {0, 32, 1280, 992}},     // taller: bands above and below
    {800, 600, {0, 0, 800, 600}},         // a scale that is no whole number
    {1000, 480, {180, 0, 820, 480}},      // stretched by the window manager
    {640, 1000, {0, 260, 640, 740}},
    {641, 481, {0, 0, 641, 480}},         // one pixel over on both sides
    {643, 480, {1, 0, 641, 480}},         // an odd band: the spare pixel right
    {320, 240, {0, 0, 320, 240}},         // smaller than the picture
    {1, 1, {0, 0, 1, 0}},                 // too small to show a row
    {0, 480, {0, 0, 0, 0}},               // no area
    {640, -1, {0, 0, 0, 0}},
    {100000, 75000, {0, 0, 100000, 75000}},  // no overflow
};

TEST(PicturePlacement, IsScaledToFitWithItsAspectKeptAndCentred) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const gfx::Rect at = gfx::PicturePlacement(c.w, c.h);
        EXPECT_EQ(at.Left, c.at.Left);
        EXPECT_EQ(at.Top, c.at.Top);
        EXPECT_EQ(at.Right, c.at.Right);
        EXPECT_EQ(at.Bottom, c.at.Bottom);
    }
}

TEST(WindowScale, IsTheOneAskedForThatFitsTheDesktop) {
    const struct {
        int wanted, desktopW, desktopH, scale;
    } cases[] = {
        {1, 1920, 1080, 1}, {2, 1920, 1080, 2}, {3, 1920, 1080, 2},  // 1920 x 1440 is too tall
        {3, 2560, 1440, 3}, {4, 3840, 2160, 4}, {5, 3840, 2160, 4},  // held to the largest
        {0, 1920, 1080, 1}, {-3, 1920, 1080, 1},                    // held to 1
        {2, 1280, 960, 2},                                          // exactly
        {2, 1279, 960, 1}, {2, 640, 480, 1}, {2, 320, 200, 1},      // 1 even when it does not fit
        {2, 0, 0, 1},                                               // the desktop not known
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wanted) + " on " + std::to_string(c.desktopW) + " x " + std::to_string(c.desktopH));
        EXPECT_EQ(gfx::FittingWindowScale(c.wanted, c.desktopW, c.desktopH), c.scale);
    }
}

}  // namespace
