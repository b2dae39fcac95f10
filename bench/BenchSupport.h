// Shared by the benchmarks.
#pragma once

#include <filesystem>
#include <cstdint>

namespace benchsupport {

// Makes the game folder `root` with the sprite effect "hit1": 20 rows of
// `rowFrames` frames each on a 320 x 16 picture.
void MakeEffectFolder(const std::filesystem::path& root, int rowFrames);

// Opens the headless drawing device and the fonts once; true when ready.
bool OpenBenchDevice();

// Fills a texture slot with a w x h picture of one colour.
void FillSlot(int slot, int w, int h, uint32_t argb);
// The message windows' pictures: the window, its ornaments, the pattern, the
// bottom strip and two faces (slots 41 and 42); and their release.
void LoadTalkWindowPictures();
void ReleaseTalkWindowPictures();

}  // namespace benchsupport
