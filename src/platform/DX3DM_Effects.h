// The frame rows of an effect: the record that the sprite effects keep their
// definitions in and the particle emitters their keyframes, and the reading
// of one row, which both file formats write alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace seqfile {
class Reader;
}

namespace DX3DM {

inline constexpr int kEffectRows = 100;  // rows 1 to 100 (0 unused)

// One effect: up to 100 frame rows over one picture.
struct EffectDef {
    template <typename T>
    using Rows = std::array<T, kEffectRows + 1>;
    Rows<int16_t> OffsetX{};  // from the point drawn at; sprite effects mirror it with the owner's facing
    Rows<int16_t> OffsetY{};
    int16_t VelX = 0;         // sprite effects: drift per frame (mirrored); 0 from a file
    int16_t VelY = 0;
    Rows<int16_t> SrcX{};     // the row's source rectangle in the picture
    Rows<int16_t> SrcY{};
    Rows<int16_t> Width{};
    Rows<int16_t> Height{};
    Rows<uint32_t> Colour{};  // ARGB the row is drawn with
    Rows<float> ScaleX{};
    Rows<float> ScaleY{};
    Rows<int16_t> Duration{}; // frames (steps) the row lasts; the row after the last ends the effect
    int16_t TextureSlot = 0;  // 100 to 109, the picture
    std::string Name;         // sprite effects: empty marks a free cache entry
    std::string Picture;      // sprite effects: the picture's file name, extension adjusted
};

// Reads the ten values of row r in the order both formats give them: SrcX,
// SrcY, Width, Height, OffsetX, OffsetY, ScaleX, ScaleY, the colour as
// hexadecimal digits (eight give ARGB; four or fewer a 16-bit value widened
// with its sign, so "FFFF" is opaque white), Duration. False, with the row
// unchanged, when the file ends inside it or a value is no number or does
// not fit (the reader then tells why; a colour beyond 32 bits leaves it
// sound).
bool ReadEffectRow(seqfile::Reader& in, EffectDef& d, int r);

// A picture name of an effect file with the extension of the decrypted
// pictures: a last "jpg" becomes "vpg", "png" becomes "vnn" (exactly, with
// case); the sprite effects' files also turn "tga" into "vnn".
enum class TgaEnding { Replaced, Kept };
std::string DecryptedPictureName(const std::string& name, TgaEnding tga);

}  // namespace DX3DM
