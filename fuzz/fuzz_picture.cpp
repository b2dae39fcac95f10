// Pictures: the input as a picture file loaded into a texture with a colour
// key. It is refused (as a missing picture) or loads at the size its header
// gives, within the largest taken. A PNG's chunk checksums are made right
// first, so that its mutations reach the decoder.
#include <string>

#include "FuzzSupport.h"
#include "platform/Gfx.h"
#include "platform/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::OpenDrawingDevice();
    const std::string input = fuzzsupport::WithPngChecksums(fuzzsupport::AsText(data, size));
    const auto file = fuzzsupport::WriteInput("templ/ic/fz.vnn", input);
    std::string error;
    gfx::TexturePtr t = gfx::LoadTexture(file, 0xFF000000u, (size & 1) != 0, &error);
    picturefile::Header h;
    const bool headerOk = picturefile::ReadHeader(input, h);
    if (!t) {
        FUZZ_CHECK(!error.empty(), "a picture refused without a reason");
        return 0;
    }
    FUZZ_CHECK(headerOk, "a picture loaded that its header refuses");
    FUZZ_CHECK(gfx::Width(t.get()) == h.width && gfx::Height(t.get()) == h.height, "loaded at another size");
    FUZZ_CHECK(h.width <= picturefile::kMaxSide && h.height <= picturefile::kMaxSide, "larger than taken");
    return 0;
}
