// The reaction setting "\SAVE\ryona.txt": whatever it holds, the alternative
// reactions end on or off (never another value), and the same file read
// again gives the same.
#include "FuzzSupport.h"
#include "gamedata/modFILE.h"
#include "platform/Basic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::WriteInput("SAVE/ryona.txt", fuzzsupport::AsText(data, size));
    modFILE::AltReactionMode = 7;
    modFILE::ReadRyonaSetting();
    const int16_t first = modFILE::AltReactionMode;
    FUZZ_CHECK(first == vb::True || first == vb::False, "mode " + std::to_string(first));
    modFILE::AltReactionMode = 7;
    modFILE::ReadRyonaSetting();
    FUZZ_CHECK(modFILE::AltReactionMode == first, "read again otherwise");
    modFILE::AltReactionMode = vb::False;
    return 0;
}
