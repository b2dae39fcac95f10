// Pictures from outside: only PNG, JPEG, BMP and TGA, with their headers
// checked before anything is decoded.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/Bytes.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/PictureFile.h"
#include "support/Headless.h"

namespace {

using picturefile::Format;

// TGA and BMP keep their numbers low byte first, PNG and JPEG high byte first, so each builder
// below uses its own pair.
std::string Le16(uint32_t v) { return bytes::LittleEndian(v, 2); }
std::string Le32(uint32_t v) { return bytes::LittleEndian(v, 4); }
std::string Be16(uint32_t v) { return bytes::BigEndian(v, 2); }
std::string Be32(uint32_t v) { return bytes::BigEndian(v, 4); }

// A TGA header of the image type and size, then `body` bytes.
std::string Tga(int type, uint32_t w, uint32_t h, int bits, size_t body) {
    // These 12 bytes and the 6 that follow (size, depth, descriptor) make a header of 18, so a
    // body of 182 gives a file of 200 bytes.
    std::string s = {0, 0, static_cast<char>(type), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    s += Le16(w) + Le16(h);
    s += static_cast<char>(bits);
    s += '\x28';
    return s + std::string(body, '\x7f');
}
// A PNG that goes no further than its IHDR chunk, whose 13 bytes are two sizes of 4 and 5 single
// bytes. The checksum is written as 0 and the size test still accepts the header, so ReadHeader
// does not insist on a matching one.
std::string PngHeader(uint32_t w, uint32_t h) {
    // The five bytes after the sizes contain zeros, so their length must be given; a plain literal
    // would end at the first zero.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) + std::string("\x08\x06\0\0\0", 5) +
           Be32(0) + std::string(100, '\0');
}
// Marker segments without real picture data. Each length counts its own two bytes: 16 is 2 + 14,
// and 17 is 2 + 1 + 2 + 2 + 10. The frame header stores the height before the width.
std::string JpegHeader(uint32_t w, uint32_t h, int scans = 1) {
    std::string s = "\xFF\xD8\xFF\xE0" + Be16(16) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14);
    s += "\xFF\xC0" + Be16(17) + "\x08" + Be16(h) + Be16(w) + std::string("\x03\x01\x11\0\x02\x11\0\x03\x11\0", 10);
    for (int i = 0; i < scans; ++i) s += "\xFF\xDA" + Be16(8) + std::string("\x01\x01\0\0\x3f\0", 6) + "xx";
    return s + "\xFF\xD9";
}
// The file and info headers take 14 + 40 = 54 bytes, which is also the offset given for the
// pixels. A negative height means rows stored from the top, and the cast keeps its bit pattern.
std::string BmpHeader(int32_t w, int32_t h) {
    return "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(static_cast<uint32_t>(w)) +
           Le32(static_cast<uint32_t>(h)) + Le16(1) + Le16(24) + std::string(24, '\0');
}

// Opaque black in the columns left of side / 2 and `right` in the others, so one picture can show
// both the colour key and a kept colour.
picturefile::Pixels HalfBlack(int side, uint32_t right) {
    picturefile::Pixels p;
    p.width = p.height = side;
    p.argb.resize(static_cast<size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) p.argb[static_cast<size_t>(y) * side + x] = x < side / 2 ? 0xFF000000u : right;
    return p;
}

TEST(PictureFile, HostilePicturesAreRefusedBeforeDecoding) {
    std::string truncatedPng;
    ASSERT_TRUE(picturefile::Encode(Format::Png, HalfBlack(64, 0xFF102030u), truncatedPng));
    // The first half still holds the whole header, so ReadHeader accepts it and the fault only
    // shows up while decoding.
    truncatedPng.resize(truncatedPng.size() / 2);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string random(4096, '\0');
    for (char& c : random) c = static_cast<char>(rng());
    random[2] = 0x40;  // no TGA image type

    // The 4096 x 4096 TGAs are within the size limit, as the next test shows, and are refused
    // because 200 bytes cannot hold them. INT32_MIN is tried as a height because it has no
    // positive counterpart in 32 bits.
    struct Case {
        const char* what;
        std::string data;
        bool headerRefused;  // else the header passes and the decoder fails
    } cases[] = {
        {"TGA of 65535 x 65535 in 200 bytes", Tga(2, 65535, 65535, 32, 182), true},
        {"TGA of 4096 x 4096 in 200 bytes", Tga(2, 4096, 4096, 32, 182), true},
        {"run-length TGA of 4096 x 4096 in 200 bytes", Tga(10, 4096, 4096, 32, 182), true},
        {"TGA of 0 x 10", Tga(2, 0, 10, 32, 182), true},
        {"PNG claiming 100000 x 100000", PngHeader(100000, 100000), true},
        {"PNG claiming 4097 x 1", PngHeader(4097, 1), true},
        {"JPEG claiming 65535 x 65535 (the most a JPEG can)", JpegHeader(65535, 65535), true},
        {"JPEG of 200 scans", JpegHeader(64, 64, 200), true},
        {"JPEG without a frame header", "\xFF\xD8\xFF\xDA" + Be16(8) + "xxxxxx", true},
        {"BMP claiming 100000 x 100000", BmpHeader(100000, -100000), true},
        {"BMP of the smallest height", BmpHeader(16, INT32_MIN), true},
        {"SVG", "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                "<path d=\"M0 0 L10 10\"/></svg>", true},
        {"GIF", "GIF89a\x0a\0\x0a\0\0\0\0;", true},
        {"random bytes", random, true},
        {"empty file", "", true},
        {"truncated PNG", truncatedPng, false},
    };
    for (const Case& c : cases) {
        picturefile::Header h;
        std::string why;
        EXPECT_EQ(picturefile::ReadHeader(c.data, h, &why), !c.headerRefused) << c.what;
        if (c.headerRefused) {
            EXPECT_FALSE(why.empty()) << c.what;
        }
        picturefile::Pixels px;
        // Decode is called on refused headers too, because it has to refuse them without relying
        // on an earlier ReadHeader, and must leave no pixels behind.
        EXPECT_FALSE(picturefile::Decode(c.data, px, &why)) << c.what;
        EXPECT_TRUE(px.argb.empty()) << c.what;
    }
}

TEST(PictureFile, HeadersOfEachFormatGiveTheirSize) {
    // The run-length TGA has the least data that can fill it: 4096 * 4096 / 128 = 131072 packets
    // of one count byte and one 4-byte pixel. The second BMP has the short 12-byte info header
    // with 16-bit sizes, so its pixels start at 14 + 12 = 26.
    struct Case {
        Format format;
        std::string data;
        int w, h;
    } cases[] = {
        {Format::Png, PngHeader(1024, 768), 1024, 768},
        {Format::Jpeg, JpegHeader(4096, 16), 4096, 16},
        {Format::Jpeg, JpegHeader(32, 32, picturefile::kMaxJpegScans), 32, 32},
        {Format::Bmp, BmpHeader(640, -480), 640, 480},  // rows from the top
        {Format::Bmp, "BM" + Le32(0) + Le32(0) + Le32(26) + Le32(12) + Le16(20) + Le16(10) + Le16(1) + Le16(24), 20, 10},
        {Format::Tga, Tga(2, 3, 2, 24, 18), 3, 2},
        {Format::Tga, Tga(10, 4096, 4096, 32, 131072 * 5), 4096, 4096},  // run-length: a packet per 128 pixels
        {Format::Tga, Tga(3, 8, 8, 8, 64), 8, 8},
    };
    for (const Case& c : cases) {
        picturefile::Header h;
        std::string why;
        ASSERT_TRUE(picturefile::ReadHeader(c.data, h, &why)) << picturefile::FormatName(c.format) << ": " << why;
        EXPECT_EQ(h.format, c.format);
        EXPECT_EQ(h.width, c.w);
        EXPECT_EQ(h.height, c.h);
    }
}

// Loads pictures through the real texture slots. The slots are global, so TearDown empties them to
// keep a texture from reaching the next test.
class PictureLoad : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::EnsureHeadlessDevice()); }
    void TearDown() override {
        for (auto& t : DX3DM::TextureSlots) t.reset();
    }
    testsupport::ScratchFolder dir;
};

TEST_F(PictureLoad, AValidPictureOfEachFormatLoadsWithItsColourKey) {
    const uint32_t colour = 0xFF2060C0u;
    for (Format f : {Format::Png, Format::Jpeg, Format::Bmp, Format::Tga}) {
        SCOPED_TRACE(picturefile::FormatName(f));
        std::string file;
        // The halves meet at column 512, a multiple of 16, so no JPEG block holds both colours.
        ASSERT_TRUE(picturefile::Encode(f, HalfBlack(1024, colour), file, 100));
        // The extension is the same for all four formats, so the loader has to recognise them by
        // content.
        dir.Write(std::string("templ/ic/big_") + picturefile::FormatName(f) + ".vnn", file);
        ASSERT_TRUE(DX3DM::LoadTextureSlot(6, std::string("\\templ\\ic\\big_") + picturefile::FormatName(f) + ".vnn",
                                           0xFF000000u));
        ASSERT_EQ(gfx::Width(DX3DM::TextureSlots[6].get()), 1024);
        ASSERT_EQ(gfx::Height(DX3DM::TextureSlots[6].get()), 1024);
        // The black half is keyed out and shows the grey under it.
        DX3DM::SetRenderTarget(nullptr);
        DX3DM::Clear(0xFF808080u);
        // With the left edge at -192 the halves meet at screen column 512 - 192 = 320. Column 100
        // therefore shows the keyed half and column 500 the coloured one.
        DX3DM::DrawTexture(6, -192, 0, 0xFFFFFFFFu);
        auto bb = gfx::ReadBackBuffer();
        EXPECT_EQ(bb[100 * gfx::kScreenWidth + 100] | 0xFF000000u, 0xFF808080u);
        const uint32_t got = bb[100 * gfx::kScreenWidth + 500];
        // Each colour channel may be off by 3, since JPEG does not keep colours exactly.
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>(got >> shift & 255), static_cast<int>(colour >> shift & 255), 3);
    }
}

TEST_F(PictureLoad, ARefusedPictureEmptiesItsSlotAndIsNamedOnce) {
    dir.Write("templ/ic/hostile.vnn", Tga(2, 65535, 65535, 32, 182));
    ASSERT_TRUE(testsupport::WriteSolidPng(dir.Path() / "templ/ic/fine.vnn", 4, 4, 0xFFFFFFFFu));
    // The slot is filled first, so finding it empty later proves that the refused load cleared it.
    ASSERT_TRUE(DX3DM::LoadTextureSlot(7, "\\templ\\ic\\fine.vnn", 0));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DX3DM::LoadTextureSlot(7, "\\templ\\ic\\hostile.vnn", 0));
    EXPECT_FALSE(DX3DM::LoadTextureSlot(7, "\\templ\\ic\\hostile.vnn", 0));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(DX3DM::TextureSlots[7]);
    // The first and last places of the name coincide, so two failed loads printed it no more than
    // once.
    EXPECT_EQ(err.find("hostile.vnn"), err.rfind("hostile.vnn")) << err;
    EXPECT_NE(err.find("65535 x 65535"), std::string::npos) << err;
}

}  // namespace
