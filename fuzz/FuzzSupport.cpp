/*
 * Sets up what fuzz targets need: one game folder per process, input files written into it, a
 * headless drawing device and PNG or Ogg data with matching checksums. The folder, the device and
 * the effect picture are made on first use through function-local statics, so calling for them on
 * each input costs the setup once. A setup step that fails ends the process through Fail, so
 * callers get no error to handle. The checksum functions work on a copy and leave malformed
 * remainders as they were.
 */
#include "FuzzSupport.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/Bytes.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "support/Headless.h"

namespace fuzzsupport {

const std::filesystem::path& GameFolder() {
    static std::unique_ptr<testsupport::ScratchFolder> folder = [] {
        auto f = std::make_unique<testsupport::ScratchFolder>();
        for (const char* dir : {"SAVE/MAP/dat-1", "SAVE/MAP/dat0", "stk/ef", "def", "mus", "templ/ic", "templ/ch",
                                "templ/ef", "angcg/ic", "bcag/cgc"})
            std::filesystem::create_directories(f->Path() / dir);
        return f;
    }();
    return folder->Path();
}

// The parent directory must already exist, since fopen makes none; GameFolder creates the usual
// ones. A second write to the same name replaces the first, and empty data leaves an empty file.
std::filesystem::path WriteInput(const std::string& relative, std::string_view data) {
    const std::filesystem::path file = GameFolder() / relative;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) Fail("cannot write " + file.string());
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), out) != data.size()) Fail("cannot write " + file.string());
    std::fclose(out);
    return file;
}

// The view borrows the bytes, so it must not outlive data.
std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sys::SetHeadless(true);
}

void OpenDrawingDevice() {
    static bool ready = [] {
        // The driver variables must be set before gfx::Init, because SDL reads them when it starts
        // its subsystems.
        UseHeadlessDrivers();
        gfx::InitOptions o;
        o.headless = true;
        o.title = "fuzz";
        std::string error;
        if (!gfx::Init(o, &error)) Fail("no drawing device: " + error);
        return true;
    }();
    (void)ready;
}

void WriteEffectPicture() {
    static bool written = [] {
        for (const char* name : {"fz.vnn", "fz.png"})
            if (!testsupport::WriteSolidPng(GameFolder() / "templ/ef" / name, 8, 8, 0xFF80C0FFu))
                Fail(std::string("cannot write the effect picture ") + name);
        return true;
    }();
    (void)written;
}

std::string WithPngChecksums(std::string_view data) {
    // The reflected CRC-32 of zlib over each chunk's type and data.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::string out(data);
    size_t pos = 8;  // the signature
    while (pos + 12 <= out.size()) {
        // Held in 64 bits so that a length near 0xFFFFFFFF cannot wrap the bounds check below.
        const uint64_t length = bytes::Be32(out, pos);
        if (pos + 12 + length > out.size()) break;
        uint32_t c = 0xFFFFFFFFu;
        // Covers type and data but not the length field: for an empty chunk that is the four bytes
        // from pos + 4, with the checksum at pos + 8 and the next chunk at pos + 12.
        for (size_t i = pos + 4; i < pos + 8 + length; ++i) c = table[(c ^ static_cast<uint8_t>(out[i])) & 255] ^ (c >> 8);
        c ^= 0xFFFFFFFFu;
        for (int i = 0; i < 4; ++i) out[pos + 8 + length + i] = static_cast<char>(c >> (24 - 8 * i));
        pos += 12 + length;
    }
    return out;
}

std::string WithOggChecksums(std::string_view data) {
    // The CRC-32 of Ogg (polynomial 0x04C11DB7, not reflected) over the page
    // with its checksum field zero.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n << 24;
            for (int k = 0; k < 8; ++k) c = c & 0x80000000u ? (c << 1) ^ 0x04C11DB7u : c << 1;
            t[n] = c;
        }
        return t;
    }();
    std::string out(data);
    size_t pos = 0;
    while (pos + 27 <= out.size() && out.compare(pos, 4, "OggS") == 0) {
        const size_t segments = static_cast<uint8_t>(out[pos + 26]);
        if (pos + 27 + segments > out.size()) break;
        size_t body = 0;
        // Segment sizes add up to the body: two segments of 255 and 10 give 265, so the page ends
        // at pos + 294.
        for (size_t i = 0; i < segments; ++i) body += static_cast<uint8_t>(out[pos + 27 + i]);
        const size_t end = pos + 27 + segments + body;
        if (end > out.size()) break;
        for (int i = 0; i < 4; ++i) out[pos + 22 + i] = 0;
        uint32_t c = 0;
        for (size_t i = pos; i < end; ++i) c = (c << 8) ^ table[((c >> 24) ^ static_cast<uint8_t>(out[i])) & 255];
        // Stored lowest byte first, unlike the PNG checksum.
        for (int i = 0; i < 4; ++i) out[pos + 22 + i] = static_cast<char>(c >> (8 * i));
        pos = end;
    }
    return out;
}

// Does not return, so callers go on without checking; the abort makes the fuzzer stop with the
// message already out.
void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzzsupport
