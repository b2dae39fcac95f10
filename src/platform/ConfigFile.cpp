#include "platform/ConfigFile.h"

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
int16_t WindowedMode = 0;
int16_t Difficulty = 0;
bool SimpleLightTemple = false;

// The settings file itself is read and written by the settings module.
void LoadConfig() {}
void SaveConfig() {}

}  // namespace ConfigFile
