// The last-slot file "\SAVE\MAP\cont.txt": it names a slot 0 to 6, or is
// ignored and leaves the slot as it was. A slot taken is written again and
// reads back the same.
#include <string>

#include "FuzzSupport.h"
#include "gamedata/FILELOAD_Save.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int16_t kUntouched = 99;
    fuzzsupport::WriteInput("SAVE/MAP/cont.txt", fuzzsupport::AsText(data, size));
    FILELOAD::CurrentSaveSlot = kUntouched;
    FILELOAD::LoadContinueSlot();
    const int16_t slot = FILELOAD::CurrentSaveSlot;
    FUZZ_CHECK(slot == kUntouched || (slot >= 0 && slot <= FILELOAD::kSaveSlots), "slot " + std::to_string(slot));
    if (slot != kUntouched) {
        FILELOAD::SaveContinueSlot();
        FILELOAD::CurrentSaveSlot = kUntouched;
        FILELOAD::LoadContinueSlot();
        FUZZ_CHECK(FILELOAD::CurrentSaveSlot == slot, "the last slot written did not read back the same");
    }
    FILELOAD::CurrentSaveSlot = 0;
    return 0;
}
