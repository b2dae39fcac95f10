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
// Starts decrypting the three picture folders on worker threads at program
// start, once the game folder is final, so that the files are read,
// decrypted and written while the window opens; the key is derived by the
// first file. DecryptDataFolders then shows the progress as the files are
// done. Without it the folders are decrypted when DecryptFolder is called.
void StartPictureDecryption();
// Decrypts the three picture folders, with progress frames.
void DecryptDataFolders();
// Decrypts every file of one folder into another (game paths ending in a
// separator). A file that cannot be decrypted is named on stderr and leaves
// no picture behind; the rest go on. The files are read (one sized read
// each), decrypted and written by worker threads (as many as the machine
// has, six at most); the progress frames are drawn on the calling thread,
// in the files' order. After a file, the progress frame (its count and the
// next file's name) is drawn when the last one is at least a frame time
// (15 ms) old, and always after the folder's last file. A folder of the
// start's run is taken from it, once, in whatever order they are called.
void DecryptFolder(std::string_view source, std::string_view target);
// Draws and presents one progress frame: the wait picture and the line
// "処理中(" + count as "000" + "):" + name.
void ShowDecryptProgress(int count, std::string_view name);
// Keys derived for the picture password and the game folder so far.
int PictureKeyDerivations();
// Deletes the decrypted pictures (the folders stay), after ending the
// start's run if it is still going.
void DeleteTempFiles();

// The name rule of the encrypted folders: a name ending in "rnn", "rga" or
// "rpg" is decrypted under the name ending in "vnn", "vte" or "vpg"
// ("face.rnn" -> "face.vnn"). Empty for a name that ends in none of them.
std::string DecryptedName(std::string_view encrypted);
// The same rule the other way ("face.vnn" -> "face.rnn"), for preparing data.
std::string EncryptedName(std::string_view picture);

// ---- music ----
extern int16_t MusicHandle;      // -1 while no track is loaded
extern std::string CurrentMusic;  // key of the track last accepted

void PlayMusic(std::string_view key);
void StopMusic();
void ApplyMusicVolume();
void FadeInMusic(int32_t from);
void FadeOutMusic(int32_t to);
void PlayVoice(std::string_view name);
// Stops the track and forgets the current key (tests).
void ResetMusicState();

}  // namespace angouVOX
