// Shared by the benchmarks.
#pragma once

#include <filesystem>

namespace benchsupport {

// Makes the game folder `root` with the sprite effect "hit1": 20 rows of
// `rowFrames` frames each on a 320 x 16 picture.
void MakeEffectFolder(const std::filesystem::path& root, int rowFrames);

// Opens the headless drawing device and the fonts once; true when ready.
bool OpenBenchDevice();

}  // namespace benchsupport
