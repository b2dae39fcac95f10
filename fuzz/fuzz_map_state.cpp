// Map-state files "\SAVE\MAP\dat-1\MP<n>.vrm": read as far as they are
// sound; the state read is written and must read back the same. The map
// state is reset between inputs.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"

namespace {

std::vector<int16_t> Take() {
    std::vector<int16_t> s = {modMAP::MapMaxX, modMAP::MapMaxY, modMAP::MapLevel};
    for (const auto& column : modMAP::RoomGrid)
        for (const modMAP::RoomRecord& r : column)
            s.insert(s.end(), {r.Visited, r.EnemiesLeft, r.RespawnTimer, r.ItemClass, r.ItemNumber, r.ItemX, r.ItemY,
                               r.ItemPending, r.ItemFlag});
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::WriteInput("SAVE/MAP/dat-1/MP5.vrm", fuzzsupport::AsText(data, size));
    modMAP::ResetMapState();
    FILELOAD::LoadMapFile("MP5");
    FUZZ_CHECK(modMAP::MapMaxX >= 0 && modMAP::MapMaxX < modMAP::kGridSize, "extent across");
    FUZZ_CHECK(modMAP::MapMaxY >= 0 && modMAP::MapMaxY < modMAP::kGridSize, "extent down");
    const std::vector<int16_t> read = Take();
    std::string error;
    FUZZ_CHECK(FILELOAD::SaveMapFile("MP5", &error), error);
    modMAP::ResetMapState();
    FILELOAD::LoadMapFile("MP5");
    FUZZ_CHECK(Take() == read, "the map state written did not read back the same");
    modMAP::ResetMapState();
    return 0;
}
