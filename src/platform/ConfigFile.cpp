#include "platform/ConfigFile.h"

#include <cstdio>
#include <string>

#include "platform/Files.h"
#include "platform/SeqFile.h"
#include "platform/WindowScale.h"

namespace ConfigFile {

int32_t BgmVolume = 0;
int32_t SeVolume = 0;
int32_t VoiceVolume = 0;
bool Fps30Mode = false;
int16_t EffectLevel = 0;
int16_t PadButtonAttackZ = 0;
int16_t PadButtonAttackX = 0;
int16_t PadButtonGuard = 0;
int16_t PadButtonJump = 0;
int16_t PadButtonMenu = 0;
int16_t PadButtonHeal = 0;
int16_t WindowedMode = 0;
int16_t Difficulty = 0;
bool SimpleLightTemple = false;
int16_t WindowScale = 1;

namespace {

constexpr const char* kConfigPath = "\\SAVE\\config.ine";

// Reads one value into a setting. A value outside the range the settings
// screen can produce counts as unreadable, like one that does not convert:
// pad buttons and levels index tables later on.
template <typename T>
bool ReadSetting(seqfile::Reader& in, T& setting, int32_t lo, int32_t hi) {
    T v{};
    if (!in.Read(v)) return false;
    if (v < lo || v > hi) return false;
    setting = v;
    return true;
}

bool ReadSetting(seqfile::Reader& in, bool& setting) {
    bool v = false;
    if (!in.Read(v)) return false;
    setting = v;
    return true;
}

constexpr int32_t kAny32Min = INT32_MIN;
constexpr int32_t kAny32Max = INT32_MAX;

}  // namespace

void LoadConfig() {
    seqfile::Reader in;
    in.Open(gamefs::Resolve(kConfigPath), gamefs::limits::kSettings);
    // Too large a file reads as a damaged one: nothing is taken from it.
    if (in.TooLarge()) std::fprintf(stderr, "settings: %s\n", in.Error().c_str());
    // Each value is stored as soon as it is read; the first failure stops.
    bool ok = ReadSetting(in, BgmVolume, kAny32Min, kAny32Max) &&
              ReadSetting(in, SeVolume, kAny32Min, kAny32Max) &&
              ReadSetting(in, VoiceVolume, kAny32Min, kAny32Max) &&
              ReadSetting(in, Fps30Mode) &&
              ReadSetting(in, EffectLevel, 0, 2) &&
              ReadSetting(in, PadButtonAttackZ, 0, 31) &&
              ReadSetting(in, PadButtonAttackX, 0, 31) &&
              ReadSetting(in, PadButtonGuard, 0, 31) &&
              ReadSetting(in, PadButtonJump, 0, 31) &&
              ReadSetting(in, PadButtonMenu, 0, 31) &&
              ReadSetting(in, WindowedMode, INT16_MIN, INT16_MAX) &&
              ReadSetting(in, Difficulty, 0, 3) &&
              ReadSetting(in, SimpleLightTemple);
    if (!ok) {
        SimpleLightTemple = false;
        return;
    }
    // The tenth line: missing in files of the old shape, which keep the scale.
    ReadSetting(in, WindowScale, 1, gfx::kMaxWindowScale);
}

void SaveConfig() {
    seqfile::Writer out;
    out.Write(BgmVolume);
    out.Write(SeVolume);
    out.Write(VoiceVolume);
    out.Write(Fps30Mode);
    out.Write(EffectLevel);
    out.Write(PadButtonAttackZ, PadButtonAttackX, PadButtonGuard, PadButtonJump, PadButtonMenu);
    out.Write(WindowedMode);
    out.Write(Difficulty);
    out.Write(SimpleLightTemple);
    out.Write(WindowScale);
    std::string error;
    // The old file stays whole when the new one cannot be written.
    if (!out.Save(gamefs::Resolve(kConfigPath), &error)) std::fprintf(stderr, "settings not saved: %s\n", error.c_str());
}

}  // namespace ConfigFile
