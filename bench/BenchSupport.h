// Shared by the benchmarks.
#pragma once

#include <filesystem>

namespace benchsupport {

// Makes the game folder `root` with the sprite effect "hit1": 20 rows of
// `rowFrames` frames each on a 320 x 16 picture.
void MakeEffectFolder(const std::filesystem::path& root, int rowFrames);

// Opens the headless drawing device and the fonts once; true when ready.
bool OpenBenchDevice();

// The device with what a fight in the field draws from: a backdrop, the
// composing targets, the monsters' sheet (texture slot kFightSheet), the
// shadow and the six monsters' weapon pictures. True when ready.
inline constexpr int kFightSheet = 20;
bool OpenFightDevice();

// Makes `root` the game folder and fills a fresh field's room with six
// monsters "zben" (their scripts "zbenkam1" and "zbendam1" in the folder) in
// slots 5 to 10, 140 px apart, every other one facing -x; `weapons` shows
// their weapon pictures.
void FillFightRoom(const std::filesystem::path& root, bool weapons);

}  // namespace benchsupport
