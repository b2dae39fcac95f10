// The working folders, the start-up decryption of the picture folders, and
// the music.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace angouVOX {

// ---- working folders and pictures ----
// The folder of the decrypted pictures, as a game path ending in a
// separator ("\templ\"); loaders append names such as "\ic\kaiwa3.vnn".
extern std::string ImageRoot;

// Sets ImageRoot, creates the working folders, loads the first wait picture.
void PrepareWorkFolders();
void LoadWaitPicture();
// Decrypts the three picture folders, drawing a progress frame per file.
void DecryptDataFolders();
// Deletes the decrypted pictures (the folders stay).
void DeleteTempFiles();

// ---- music ----
extern int16_t MusicHandle;      // -1 while no track is loaded
extern std::string CurrentMusic;  // key of the track last accepted

void PlayMusic(std::string_view key);
void StopMusic();
void ApplyMusicVolume();
void FadeInMusic(int32_t from);
void FadeOutMusic(int32_t to);
void PlayVoice(std::string_view name);

}  // namespace angouVOX
