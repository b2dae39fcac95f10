#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Sys.h"

int main(int argc, char** argv) {
    // Tests never open a window on screen, nor play sound.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sys::SetHeadless(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
