// Sound effects and the looped ambience sound.
#include "platform/DX3DM.h"

namespace DX3DM {

int16_t InitDirectSound() { return -1; }
void PlaySE(int, std::string_view, double, int) {}
void PlaySoundBuffer(int, double, int) {}
void LoadSoundBuffer(int, std::string_view) {}
void PlayLoopSound(std::string_view) {}
void ReleaseSound() {}

}  // namespace DX3DM
