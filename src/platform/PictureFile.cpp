/*
 * Recognises PNG, JPEG, BMP and TGA data, decodes it to 32-bit ARGB pixels and encodes such pixels
 * again. ReadHeader picks the format from the leading bytes and checks the size the header claims.
 * Decode calls it before SDL_image sees the data, so oversized pictures are refused before their
 * pixels are allocated, and then compares the decoded size with the header's. Encode writes TGA by
 * hand and passes the other formats to the SDL savers through a stream that grows a string.
 */
#include "platform/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/Bytes.h"

namespace picturefile {

namespace {

void SetErr(std::string* error, std::string what) {
    if (error) *error = std::move(what);
}

using bytes::Be16;
using bytes::Be32;
using bytes::Le16;
using bytes::Le32;
uint32_t Byte(std::string_view d, size_t i) { return bytes::U8(d, i); }

// substr shortens itself to the data there is, so data shorter than the prefix simply does not
// match.
bool StartsWith(std::string_view d, std::string_view prefix) { return d.substr(0, prefix.size()) == prefix; }

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

bool SideFits(int64_t side) { return side >= 1 && side <= kMaxSide; }

// The format must be set beforehand, as the message names it. The sides arrive as 64-bit values,
// so a 32-bit field of 4294967295 is compared as it is, and the casts to int come after the limit
// has been checked.
bool CheckSize(Header& h, int64_t width, int64_t height, std::string* error) {
    if (!SideFits(width) || !SideFits(height)) {
        SetErr(error, std::string(FormatName(h.format)) + " of " + std::to_string(width) + " x " +
                          std::to_string(height) + " pixels: larger than " + std::to_string(kMaxSide) + " x " +
                          std::to_string(kMaxSide) + " or empty");
        return false;
    }
    h.width = static_cast<int>(width);
    h.height = static_cast<int>(height);
    return true;
}

// The signature, then the IHDR chunk, which must come first.
bool ReadPng(std::string_view d, Header& h, std::string* error) {
    // The 33 bytes are the signature of 8, the chunk's length and type of 4 each, its 13 data
    // bytes and a checksum of 4. The data therefore starts at offset 16, with the width first and
    // the height at 20.
    if (d.size() < 33 || d.substr(12, 4) != "IHDR" || Be32(d, 8) < 13) {
        SetErr(error, "PNG without its image header");
        return false;
    }
    return CheckSize(h, Be32(d, 16), Be32(d, 20), error);
}

// Walks the markers up to the frame header (SOFn) for the size, then counts
// the scans the file can hold: every scan starts with the bytes FF DA.
bool ReadJpeg(std::string_view d, Header& h, std::string* error) {
    // The start marker FF D8 was already matched by ReadHeader.
    size_t i = 2;
    for (;;) {
        if (i >= d.size() || Byte(d, i) != 0xFF) {
            SetErr(error, "JPEG broken before its frame header");
            return false;
        }
        while (i < d.size() && Byte(d, i) == 0xFF) ++i;  // fill bytes
        if (i >= d.size()) {
            SetErr(error, "JPEG broken before its frame header");
            return false;
        }
        const uint32_t marker = Byte(d, i++);
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        // An end marker or the start of a scan before a frame header means that no size can be
        // found.
        if (marker == 0xD9 || marker == 0xDA || i + 2 > d.size()) {
            SetErr(error, "JPEG without a frame header");
            return false;
        }
        // The length counts its own two bytes, so it can be added to i as it stands. For FF E0 00
        // 10 at offset 2, i is 4 and the length 16, which puts the next marker at 20. A value
        // below 2 could leave i on the same bytes.
        const uint32_t length = Be16(d, i);
        if (length < 2) {
            SetErr(error, "JPEG with a damaged segment");
            return false;
        }
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From i come the length (2 bytes), the sample precision (1), the height (2) and the
            // width (2), so the height is read at i + 3 and the width at i + 5.
            if (length < 8 || i + 7 > d.size()) {
                SetErr(error, "JPEG with a damaged frame header");
                return false;
            }
            if (!CheckSize(h, Be16(d, i + 5), Be16(d, i + 3), error)) return false;
            break;
        }
        i += length;
    }
    // This is an upper bound, since FF DA inside a comment or other segment counts too. Within
    // coded data it does not arise, because a data byte FF is followed by a stuffed 00. The limit
    // matters for progressive files, where one small file can make the decoder pass over the whole
    // picture many times.
    int scans = 0;
    for (size_t k = i; k + 1 < d.size(); ++k)
        if (Byte(d, k) == 0xFF && Byte(d, k + 1) == 0xDA) ++scans;
    if (scans > kMaxJpegScans) {
        SetErr(error, "JPEG of " + std::to_string(scans) + " scans: more than " + std::to_string(kMaxJpegScans));
        return false;
    }
    return true;
}

// The file header, then the information header: the old 12-byte one with
// 16-bit sizes, or one of 40 bytes and more with 32-bit sizes (a negative
// height stores the rows from the top).
bool ReadBmp(std::string_view d, Header& h, std::string* error) {
    // 26 bytes are the file header of 14 and the old information header of 12.
    if (d.size() < 26) {
        SetErr(error, "BMP without its headers");
        return false;
    }
    const uint32_t infoSize = Le32(d, 14);
    if (infoSize == 12) return CheckSize(h, Le16(d, 18), Le16(d, 20), error);
    if (infoSize < 40 || infoSize > 124 || d.size() < 14 + 40) {
        SetErr(error, "BMP with an unknown header");
        return false;
    }
    // The fields are signed: a stored height of -480 becomes 480, while a negative width fails in
    // CheckSize. In 64 bits even the lowest 32-bit value can be negated.
    const int64_t width = static_cast<int32_t>(Le32(d, 18));
    const int64_t height = static_cast<int32_t>(Le32(d, 22));
    return CheckSize(h, width, height < 0 ? -height : height, error);
}

// The 18-byte header: image type 1, 2, 3 (colour-mapped, true-colour, grey)
// or 9, 10, 11 (the same, run-length coded), with the pixel and palette
// sizes the decoder knows; then the file must hold the pixels it claims
// (at least one byte per 128 pixels and a pixel's bytes for run-length
// coded ones).
bool ReadTga(std::string_view d, Header& h, std::string* error) {
    // TGA has no signature at its start, so data of no known kind ends up here too, and the
    // message names all four formats.
    auto notTga = [&] {
        SetErr(error, "not a picture (no PNG, JPEG, BMP or TGA)");
        return false;
    };
    if (d.size() < 18) return notTga();
    const uint32_t idLength = Byte(d, 0), mapType = Byte(d, 1), type = Byte(d, 2);
    const uint32_t mapLength = Le16(d, 5), mapBits = Byte(d, 7), bits = Byte(d, 16);
    // Bit 3 marks run-length coding, so types 2 and 10 both give kind 2. The test below refuses
    // types with other high bits, such as 4 or 32, and also 0 and 8, which hold no image.
    const uint32_t kind = type & ~8u;
    if (mapType > 1 || (type & ~(8u | 3u)) != 0 || kind == 0) return notTga();
    auto oneOf = [](uint32_t v, std::initializer_list<uint32_t> set) {
        for (uint32_t s : set)
            if (v == s) return true;
        return false;
    };
    if (mapType == 1 && !oneOf(mapBits, {15, 16, 24, 32})) return notTga();
    // Pixels are 8-bit indices, so a palette of more than 256 entries is refused.
    if (kind == 1 && (mapType != 1 || bits != 8 || mapLength == 0 || mapLength > 256)) return notTga();
    if (kind == 2 && !oneOf(bits, {15, 16, 24, 32})) return notTga();
    if (kind == 3 && bits != 8) return notTga();
    if (!CheckSize(h, Le16(d, 12), Le16(d, 14), error)) return false;

    // Bits are rounded up to whole bytes: 15 bits take 2.
    const uint64_t pixelBytes = (bits + 7) / 8;
    const uint64_t pixels = static_cast<uint64_t>(h.width) * h.height;
    const uint64_t before = 18 + idLength + (mapType == 1 ? mapLength * ((mapBits + 7) / 8) : 0);
    const bool runLength = (type & 8) != 0;
    // A run-length packet covers at most 128 pixels and takes at least a count byte and one pixel.
    // For 256 x 256 pixels of 32 bits that is 512 packets of 5 bytes, 2560 in all, against 262144
    // uncoded. The sums are in 64 bits so that large sides cannot overflow them.
    const uint64_t least = before + (runLength ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes);
    if (d.size() < least) {
        SetErr(error, "TGA of " + std::to_string(h.width) + " x " + std::to_string(h.height) + " pixels in " +
                          std::to_string(d.size()) + " bytes: too short for its pixels");
        return false;
    }
    return true;
}

}  // namespace

const char* FormatName(Format format) {
    switch (format) {
        case Format::Png: return "PNG";
        case Format::Jpeg: return "JPEG";
        case Format::Bmp: return "BMP";
        case Format::Tga: return "TGA";
    }
    return "?";
}

// TGA comes last because it is the fallback for data without a known signature. The header is to
// be used only after true: a JPEG refused for its scans has its size filled in already.
bool ReadHeader(std::string_view data, Header& header, std::string* error) {
    header = Header{};
    if (StartsWith(data, kPngSignature)) {
        header.format = Format::Png;
        return ReadPng(data, header, error);
    }
    if (StartsWith(data, "\xFF\xD8\xFF")) {
        header.format = Format::Jpeg;
        return ReadJpeg(data, header, error);
    }
    if (StartsWith(data, "BM")) {
        header.format = Format::Bmp;
        return ReadBmp(data, header, error);
    }
    header.format = Format::Tga;
    return ReadTga(data, header, error);
}

bool Decode(std::string_view data, Pixels& out, std::string* error) {
    out = Pixels{};
    // This test must stay ahead of the cast to int below, and kMaxFileBytes must stay within an
    // int.
    if (data.size() > kMaxFileBytes) {
        SetErr(error, "picture file of " + std::to_string(data.size()) + " bytes: too large");
        return false;
    }
    Header h;
    if (!ReadHeader(data, h, error)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (!rw) {
        SetErr(error, SDL_GetError());
        return false;
    }
    SDL_Surface* raw = nullptr;
    // The loader follows the format whose header was checked, so SDL_image does not make its own
    // guess and decode the data as something else.
    switch (h.format) {
        case Format::Png: raw = IMG_LoadPNG_RW(rw); break;
        case Format::Jpeg: raw = IMG_LoadJPG_RW(rw); break;
        case Format::Bmp: raw = IMG_LoadBMP_RW(rw); break;
        case Format::Tga: raw = IMG_LoadTGA_RW(rw); break;
    }
    // These loaders leave the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    if (!raw) {
        SetErr(error, std::string(FormatName(h.format)) + " does not decode: " + IMG_GetError());
        return false;
    }
    // A decoder that finds another size has read a different header from the one checked, so the
    // size limit would not have covered its result.
    if (raw->w != h.width || raw->h != h.height) {
        SDL_FreeSurface(raw);
        SetErr(error, std::string(FormatName(h.format)) + " decoded to another size than its header's");
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) {
        SetErr(error, std::string("convert: ") + SDL_GetError());
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    out.argb.resize(static_cast<size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    // Rows are copied one at a time because the surface's pitch may be larger than width * 4,
    // while argb is packed without gaps.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.argb.data() + static_cast<size_t>(y) * s->w,
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

namespace {
// An SDL stream that writes into a string.
struct StringSink {
    // The string is borrowed and must outlive the stream.
    std::string* out;
    Sint64 pos = 0;
};
StringSink& SinkOf(SDL_RWops* rw) { return *static_cast<StringSink*>(rw->hidden.unknown.data1); }

// Closing the stream deletes both the sink and the SDL_RWops, so it must be closed exactly once.
// Null means that SDL could not allocate one.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new StringSink{&out};
    rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(SinkOf(self).out->size()); };
    // A target before the start is refused and leaves the position as it was. One past the end is
    // allowed, and the next write fills the gap with zeros.
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        StringSink& k = SinkOf(self);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? k.pos : static_cast<Sint64>(k.out->size());
        if (base + offset < 0) return -1;
        return k.pos = base + offset;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Writing inside the string overwrites it and grows it only as needed: with 100 bytes held, 4
    // bytes at 98 make it 102, and 4 bytes at 2 leave it at 100. The BMP saver needs this, as it
    // goes back to fill in sizes in its header.
    rw->write = [](SDL_RWops* self, const void* p, size_t size, size_t n) -> size_t {
        StringSink& k = SinkOf(self);
        const size_t bytes = size * n, at = static_cast<size_t>(k.pos);
        if (k.out->size() < at + bytes) k.out->resize(at + bytes);
        if (bytes) std::memcpy(k.out->data() + at, p, bytes);
        k.pos += static_cast<Sint64>(bytes);
        return n;
    };
    rw->close = [](SDL_RWops* self) -> int {
        delete &SinkOf(self);
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

void EncodeTga(const Pixels& px, std::string& out) {
    // These 12 bytes say no ID text, no palette, type 2 (uncoded true-colour) and origin 0. Width,
    // height, depth and descriptor complete the 18-byte header.
    out.assign({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    out += bytes::LittleEndian(static_cast<uint32_t>(px.width), 2);
    out += bytes::LittleEndian(static_cast<uint32_t>(px.height), 2);
    out.push_back(32);
    out.push_back(0x28);  // 8 bits of alpha, rows from the top
    // The lowest byte goes first, which gives the blue, green, red, alpha order of TGA: FF102030
    // is written as 30 20 10 FF.
    for (uint32_t p : px.argb)
        for (int shift : {0, 8, 16, 24}) out.push_back(static_cast<char>((p >> shift) & 255));
}
}  // namespace

bool Encode(Format format, const Pixels& px, std::string& file, int jpegQuality) {
    file.clear();
    // The surface below reads straight from argb, so a vector shorter than width * height would be
    // read past its end.
    if (px.width < 1 || px.height < 1 || px.argb.size() != static_cast<size_t>(px.width) * px.height) return false;
    if (format == Format::Tga) {
        EncodeTga(px, file);
        return true;
    }
    // The surface borrows the pixels without copying them, so px must stay alive until it is
    // freed. The const_cast is there because SDL takes a non-const pointer; the savers only read.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(px.argb.data()), px.width, px.height,
                                                        32, px.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_RWops* rw = StringWriter(file);
    // Stays -1 when no stream could be made, so that case returns false.
    int rc = -1;
    if (rw) {
        switch (format) {
            // The argument 1 makes the saver close the stream, which frees the sink, so it must
            // not be closed again here.
            case Format::Png: rc = IMG_SavePNG_RW(s, rw, 1); break;
            case Format::Jpeg: rc = IMG_SaveJPG_RW(s, rw, 1, jpegQuality); break;
            case Format::Bmp: rc = SDL_SaveBMP_RW(s, rw, 1); break;
            case Format::Tga: break;
        }
    }
    // Frees the surface but not the borrowed pixels. After a failure the string may hold part of a
    // file, so it counts only when true is returned.
    SDL_FreeSurface(s);
    return rc == 0;
}

}  // namespace picturefile
