// Picture files: PNG, JPEG, BMP and TGA, the formats the game's pictures are
// stored in, told apart by their content whatever the file's name (TGA has
// no signature: a file is read as one only when it is none of the others).
//
// The header is read and checked before a single pixel is decoded: the
// width and height must lie within 1 to kMaxSide, and a TGA must be long
// enough for the pixels it claims. So a file from outside (a patch folder, a
// copied data set) can neither make the decoder read for seconds nor make it
// allocate more than one picture of the largest size. Other formats the image
// library knows are never handed to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace picturefile {

enum class Format { Png, Jpeg, Bmp, Tga };

// The largest width and height taken (the game's largest picture is
// 1024 x 1024).
inline constexpr int kMaxSide = 4096;
// The largest file read: an uncompressed 32-bit picture of the largest size
// with room for its headers.
inline constexpr uint64_t kMaxFileBytes = 4ull * kMaxSide * kMaxSide + (1u << 20);
// More scans than this make a JPEG too slow to decode: each scan passes over
// the whole picture (an ordinary progressive JPEG has about ten).
inline constexpr int kMaxJpegScans = 64;

struct Header {
    Format format = Format::Png;
    int width = 0;
    int height = 0;
};

const char* FormatName(Format format);

// Tells the format and reads the size. False, with the reason, when the data
// is none of the four formats, its header is damaged, or the picture is too
// large to take.
bool ReadHeader(std::string_view data, Header& header, std::string* error = nullptr);

// A decoded picture: ARGB pixels, rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
};

// Checks the header, then decodes the picture with its format's decoder
// alone. False, with the reason, when it is refused or does not decode.
bool Decode(std::string_view data, Pixels& out, std::string* error = nullptr);

// Writes pixels as a file of the format (JPEG at the given quality, TGA
// uncompressed 32-bit with the rows from the top), for preparing pictures
// and test data. False when the encoder fails.
bool Encode(Format format, const Pixels& pixels, std::string& file, int jpegQuality = 90);

}  // namespace picturefile
