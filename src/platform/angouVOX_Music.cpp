// The music: one looped Ogg Vorbis track at a time, chosen by a short key.
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Mixer.h"
#include "platform/angouVOX.h"

namespace angouVOX {

int16_t MusicHandle = -1;
std::string CurrentMusic;

namespace {
constexpr int32_t kFadeMs = 2000;
}  // namespace

void PlayMusic(std::string_view key) {
    if (key == "bouken") DX3DM::PlayLoopSound("\\def\\se-non.vrw");
    // The epilogue tracks are not replaced by the forest's.
    if (key == "sinra" && (CurrentMusic == "epi" || CurrentMusic == "epit" || CurrentMusic == "VECDE")) return;
    if (key == CurrentMusic) return;
    CurrentMusic = std::string(key);
    mixer::Backend& m = mixer::Current();
    if (MusicHandle >= 0) m.ReleaseMusic(MusicHandle);
    // Keys come from data files: one that is no plain name loads nothing.
    MusicHandle = gamefs::IsPlainName(key) ? m.LoadMusic(gamefs::Resolve("\\mus\\" + std::string(key) + ".ogg")) : -1;
    if (MusicHandle < 0) return;
    m.SetMusicLoop(MusicHandle, 1000);
    ApplyMusicVolume();
    m.PlayMusic(MusicHandle);
    FadeInMusic(0);
}

void StopMusic() {
    mixer::Current().ReleaseMusic(MusicHandle);
    mixer::Current().DeleteMusic(MusicHandle);
    MusicHandle = -1;
}

void ApplyMusicVolume() { mixer::Current().SetMusicVolume(MusicHandle, ConfigFile::BgmVolume); }

void FadeInMusic(int32_t from) { mixer::Current().FadeMusic(MusicHandle, from, ConfigFile::BgmVolume, kFadeMs); }

void FadeOutMusic(int32_t to) { mixer::Current().FadeMusic(MusicHandle, ConfigFile::BgmVolume, to, kFadeMs); }

// Spoken voice lines are not played.
void PlayVoice(std::string_view) {}

void ResetMusicState() {
    if (MusicHandle >= 0) StopMusic();
    MusicHandle = -1;
    CurrentMusic.clear();
}

}  // namespace angouVOX
