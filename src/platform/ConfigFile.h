// The player's settings, kept between runs in "\SAVE\config.ine". They are
// plain globals that the rest of the game reads directly.
#pragma once

#include <cstdint>

namespace ConfigFile {

extern int32_t BgmVolume;    // music volume, 0 to 10000
extern int32_t SeVolume;     // sound effects, hundredths of a decibel (0 full)
extern int32_t VoiceVolume;  // voices, same unit
extern bool Fps30Mode;       // every second frame neither drawn nor presented
extern int16_t EffectLevel;  // 0 full, 1 fewer particles, 2 also simpler backgrounds
extern int16_t PadButtonAttackZ;
extern int16_t PadButtonAttackX;
extern int16_t PadButtonGuard;
extern int16_t PadButtonJump;
extern int16_t PadButtonMenu;
// The heal action's button: not kept in the file, the title picks the highest
// of buttons 0 to 7 that none of the five above holds.
extern int16_t PadButtonHeal;
extern int16_t WindowedMode;  // 0 full screen, 1 window
extern int16_t Difficulty;    // 0 to 3
extern bool SimpleLightTemple;
// The window's whole-number scale, 1 (640 x 480) to 4, made smaller at the
// start when it does not fit the desktop. Kept on a tenth line of the file
// after the nine of the game's own settings, so that a file of nine lines
// (written before there was a scale) reads as before, the scale kept.
extern int16_t WindowScale;

// Reads the settings file into the settings.
void LoadConfig();
// Writes the settings to the settings file (ten lines).
void SaveConfig();

}  // namespace ConfigFile
