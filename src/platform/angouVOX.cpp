#include "platform/angouVOX.h"

#include "platform/Files.h"

namespace angouVOX {

std::string ImageRoot = "\\templ\\";
int16_t MusicHandle = -1;
std::string CurrentMusic;

void PrepareWorkFolders() {
    ImageRoot = "\\templ\\";
    for (const char* dir : {"\\templ\\", "\\templ\\ic\\", "\\templ\\ch\\", "\\templ\\ef\\", "\\SAVE\\",
                            "\\SAVE\\MAP\\", "\\SAVE\\MAP\\dat-1\\", "\\SAVE\\MAP\\dat0\\"})
        gamefs::MakeDirs(gamefs::Resolve(dir));
    LoadWaitPicture();
}

void LoadWaitPicture() {}
void DecryptDataFolders() {}
void DeleteTempFiles() {}

void PlayMusic(std::string_view) {}
void StopMusic() {}
void ApplyMusicVolume() {}
void FadeInMusic(int32_t) {}
void FadeOutMusic(int32_t) {}
void PlayVoice(std::string_view) {}

}  // namespace angouVOX
