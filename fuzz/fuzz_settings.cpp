// The settings file "\SAVE\config.ine": read whatever it holds; what was read
// (with the values it left alone) is written and must read back the same.
#include <array>
#include <string>

#include "FuzzSupport.h"
#include "platform/ConfigFile.h"

namespace {

using Settings = std::array<int64_t, 13>;

Settings Take() {
    using namespace ConfigFile;
    return {BgmVolume,      SeVolume,        VoiceVolume,   Fps30Mode,     EffectLevel,  PadButtonAttackZ,
            PadButtonAttackX, PadButtonGuard, PadButtonJump, PadButtonMenu, WindowedMode, Difficulty,
            SimpleLightTemple};
}

// Every setting to a value of the range it may hold: all 0, or all other.
void Put(bool other) {
    using namespace ConfigFile;
    BgmVolume = other ? 7000 : 0;
    SeVolume = other ? -3000 : 0;
    VoiceVolume = other ? -9000 : 0;
    Fps30Mode = other;
    EffectLevel = other ? 1 : 0;
    PadButtonAttackZ = other ? 7 : 0;
    PadButtonAttackX = other ? 8 : 0;
    PadButtonGuard = other ? 9 : 0;
    PadButtonJump = other ? 10 : 0;
    PadButtonMenu = other ? 11 : 0;
    WindowedMode = other ? 1 : 0;
    Difficulty = other ? 2 : 0;
    SimpleLightTemple = other;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::WriteInput("SAVE/config.ine", fuzzsupport::AsText(data, size));
    Put(false);
    ConfigFile::LoadConfig();
    const Settings read = Take();
    FUZZ_CHECK(ConfigFile::EffectLevel >= 0 && ConfigFile::EffectLevel <= 2, "effects level");
    FUZZ_CHECK(ConfigFile::Difficulty >= 0 && ConfigFile::Difficulty <= 3, "difficulty");
    for (int16_t b : {ConfigFile::PadButtonAttackZ, ConfigFile::PadButtonAttackX, ConfigFile::PadButtonGuard,
                      ConfigFile::PadButtonJump, ConfigFile::PadButtonMenu})
        FUZZ_CHECK(b >= 0 && b <= 31, "pad button " + std::to_string(b));
    ConfigFile::SaveConfig();
    Put(true);
    ConfigFile::LoadConfig();
    FUZZ_CHECK(Take() == read, "the settings written did not read back the same");
    Put(false);
    return 0;
}
