// Picture files: a hostile picture must be refused in a fraction of a
// millisecond, without decoding (its header claims more than is taken); a
// picture of the game's largest size (1024 x 1024) decodes in each format.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Bytes.h"
#include "platform/PictureFile.h"

namespace {

std::string Le16(uint32_t v) { return bytes::LittleEndian(v, 2); }
std::string Be32(uint32_t v) { return bytes::BigEndian(v, 4); }

// 0: a TGA of 65535 x 65535 in 200 bytes; 1: a PNG claiming 100000 x 100000.
std::string Hostile(int which) {
    if (which == 0)
        return std::string{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0} + Le16(65535) + Le16(65535) + "\x20\x28" +
               std::string(182, '\x7f');
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(100000) + Be32(100000) +
           std::string("\x08\x06\0\0\0", 5) + std::string(150, '\0');
}

void BM_RefuseHostilePicture(benchmark::State& state) {
    const std::string data = Hostile(static_cast<int>(state.range(0)));
    picturefile::Pixels px;
    for (auto _ : state) benchmark::DoNotOptimize(picturefile::Decode(data, px));
}
BENCHMARK(BM_RefuseHostilePicture)->Arg(0)->Arg(1);

void BM_DecodeLargestPicture(benchmark::State& state) {
    const auto format = static_cast<picturefile::Format>(state.range(0));
    picturefile::Pixels src;
    src.width = src.height = 1024;
    for (int i = 0; i < 1024 * 1024; ++i) src.argb.push_back(0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8));
    std::string file;
    if (!picturefile::Encode(format, src, file)) {
        state.SkipWithError("cannot encode");
        return;
    }
    picturefile::Pixels px;
    for (auto _ : state) benchmark::DoNotOptimize(picturefile::Decode(file, px));
    state.SetLabel(picturefile::FormatName(format));
}
BENCHMARK(BM_DecodeLargestPicture)
    ->Arg(static_cast<int>(picturefile::Format::Png))
    ->Arg(static_cast<int>(picturefile::Format::Jpeg))
    ->Arg(static_cast<int>(picturefile::Format::Bmp))
    ->Arg(static_cast<int>(picturefile::Format::Tga))
    ->Unit(benchmark::kMillisecond);

}  // namespace
