// Sounds: the input as a sound effect ("\def\<name>.vrw") and as music
// ("\mus\<key>.ogg") through the real mixer on SDL's dummy sound driver.
// Each loads or is refused; a wave that checks out gives a clean copy that
// checks out again as itself. Ogg pages get their checksums made right
// first, so that mutations reach the Vorbis decoder. Everything an input
// loads is freed before the next.
#include <string>

#include "FuzzSupport.h"
#include "platform/Mixer.h"
#include "platform/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool open = [] {
        fuzzsupport::UseHeadlessDrivers();
        if (!mixer::Current().OpenDevice()) fuzzsupport::Fail("no sound device");
        return true;
    }();
    (void)open;
    const std::string input = fuzzsupport::WithOggChecksums(fuzzsupport::AsText(data, size));
    mixer::Backend& m = mixer::Current();

    std::string clean, again;
    if (soundfile::CleanWave(input, clean)) {
        FUZZ_CHECK(soundfile::CleanWave(clean, again), "the clean copy does not check out");
        FUZZ_CHECK(again == clean, "the clean copy is not clean");
    }
    if (mixer::SoundHandle s = m.LoadSound(fuzzsupport::WriteInput("def/fz.vrw", input))) m.FreeSound(s);
    mixer::MusicHandle t = m.LoadMusic(fuzzsupport::WriteInput("mus/fz.ogg", input));
    if (t >= 0) {
        m.ReleaseMusic(t);
        m.DeleteMusic(t);
    }
    // Nothing is kept from one input to the next (the list of files named
    // as refused neither), so libFuzzer's per-input leak check stays on.
    mixer::ForgetRefusedSounds();
    return 0;
}
