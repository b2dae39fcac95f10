// The keyboard state as the game reads it: a tap shorter than a frame is
// held for one read of the keyboard, a held key throughout.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/Sys.h"
#include "support/Headless.h"

namespace {

// Steps: 'd' / 'u' press and let go Z as replayed input, 'D' / 'U' the same
// as events from the keyboard; '+' reads the keyboard (DoEvents) and wants Z
// held, '-' reads it and wants Z up.
struct KeyCase {
    const char* name;
    const char* steps;
};

const KeyCase kKeyCases[] = {
    {"a tap between two reads is held for one read", "du+-"},
    {"two taps between two reads are one press", "dudu+-"},
    {"a key held over many reads is held throughout", "d++++++++++++++++++++u-"},
    {"a key let go and pressed again between reads stays held", "d+ud++u-"},
    {"a key pressed at one read and let go before the next", "d+u-"},
    {"nothing pressed", "---"},
    {"a tap on the keyboard between two reads is held for one read", "DU+-"},
    {"two taps on the keyboard between two reads are one press", "DUDU+-"},
};

void SendKey(bool down) {
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.scancode = SDL_SCANCODE_Z;
    ev.key.keysym.sym = SDLK_z;
    SDL_PushEvent(&ev);
}

TEST(Keyboard, TapsAndHeldKeysAreSeenAsTheyHappen) {
    ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
    for (const KeyCase& c : kKeyCases) {
        sys::ClearInjectedKeys();
        sys::DoEvents();
        int read = 0;
        for (const char* s = c.steps; *s; ++s) {
            switch (*s) {
                case 'd': sys::InjectKey('Z', true); break;
                case 'u': sys::InjectKey('Z', false); break;
                case 'D': SendKey(true); break;
                case 'U': SendKey(false); break;
                default:
                    sys::DoEvents();
                    ++read;
                    EXPECT_EQ(sys::IsKeyHeld('Z'), *s == '+') << c.name << ", read " << read;
                    EXPECT_FALSE(sys::IsKeyHeld('X')) << c.name;  // other keys stay up
            }
        }
    }
    sys::ClearInjectedKeys();
}

}  // namespace
