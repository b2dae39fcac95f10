// Save slots "\SAVE\MAP\dat3\data.vrm" through the three ways the game reads
// one: the slot read, the file screen's peek for the slot's panel, and a
// continue from the title. A slot read as sound is written again and reads
// back the same; the peek shows a panel exactly for a sound slot, and the
// continue starts exactly from a sound slot, with its copy in the working
// folder. The whole game state is reset between inputs.
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"

namespace {

constexpr int16_t kSlot = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::OpenDrawingDevice();
    hensu::ResetGameState();
    const std::string input(fuzzsupport::AsText(data, size));
    std::filesystem::create_directories(fuzzsupport::GameFolder() / "SAVE/MAP/dat3");
    fuzzsupport::WriteInput("SAVE/MAP/dat3/data.vrm", input);

    FILELOAD::SaveData d;
    std::string fault;
    const FILELOAD::SlotState state = FILELOAD::ReadSaveSlot(kSlot, d, &fault);
    FUZZ_CHECK(state != FILELOAD::SlotState::Empty, "a data.vrm that is there reads as no save");
    const bool sound = state == FILELOAD::SlotState::Saved;
    FUZZ_CHECK(sound || !fault.empty(), "a damaged slot without its fault");
    if (sound) {
        // What is read, written and read again is the same.
        const std::string text = FILELOAD::FormatSaveData(d);
        FILELOAD::SaveData again;
        FUZZ_CHECK(FILELOAD::ParseSaveData(text, again, &fault), "the slot written does not read: " + fault);
        FUZZ_CHECK(FILELOAD::FormatSaveData(again) == text, "the slot written reads back otherwise");
        FUZZ_CHECK(d.LeaderIndex >= 1 && d.LeaderIndex <= 5, "leader " + std::to_string(d.LeaderIndex));
    }

    modFILE::PeekSaveSlot(kSlot);
    FUZZ_CHECK((modFILE::SlotLeader[kSlot] != 0) == sound, "the panel and the slot read disagree");
    FUZZ_CHECK(sound || !modFILE::SlotFault[kSlot].empty(), "a damaged slot's panel names no fault");
    if (sound) FUZZ_CHECK(modFILE::SlotLeader[kSlot] == d.LeaderIndex, "the panel's leader");

    FILELOAD::CurrentSaveSlot = kSlot;
    std::string error;
    const bool started = FILESYSTEM::StartFromSlot(&error);
    FUZZ_CHECK(started == sound, "the continue and the slot read disagree: " + error);
    if (started)
        FUZZ_CHECK(gamefs::ReadAll(fuzzsupport::GameFolder() / "SAVE/MAP/dat-1/data.vrm") == input,
                   "the working folder holds another data.vrm than the slot");
    hensu::ResetGameState();
    DX3DM::ForgetMissingPictures();
    return 0;
}
