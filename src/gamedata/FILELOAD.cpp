/*
 * Moves the changing part of a map between the live RoomGrid and one text file per map key.
 * SaveMapFile writes extent, level and rooms; LoadMapFile clears items and timers, lets ReadRooms
 * lay the file's values over them and then ages the timers. The state lives in modMAP's globals.
 * Writer and reader walk the rooms in the same order, so their loops and field lists have to
 * change together.
 */
#include "gamedata/FILELOAD.h"

#include <algorithm>
#include <cstdio>

#include "field/modMAP.h"
#include "platform/Files.h"
#include "platform/SeqFile.h"

namespace FILELOAD {

namespace {

// The file of a key; empty for a key that is not a plain file name.
std::filesystem::path MapFilePath(const std::string& key) {
    if (!gamefs::IsPlainName(key)) return {};
    return gamefs::Resolve("\\SAVE\\MAP\\dat-1\\" + key + ".vrm");
}

// The map number in a key ("MP23" -> 23); 0 when the key holds none that
// MapAwayCount counts.
int KeyMapNumber(const std::string& key) {
    // Accepts "MP" and one or two digits: "MP23" gives n = 2, then 2 * 10 + 3 = 23. The length
    // limit also keeps n at 99 or less.
    if (key.size() < 3 || key.size() > 4 || key.compare(0, 2, "MP") != 0) return 0;
    int n = 0;
    for (size_t i = 2; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return 0;
        n = n * 10 + (key[i] - '0');
    }
    return n < modMAP::kMapNumberCount ? n : 0;
}

bool ExtentFits(int16_t maxX, int16_t maxY) {
    return maxX >= 0 && maxX < modMAP::kGridSize && maxY >= 0 && maxY < modMAP::kGridSize;
}

void ReadRooms(const std::string& key, const std::filesystem::path& file) {
    seqfile::Reader in;
    if (!in.Open(file, gamefs::limits::kMapState)) return;  // no state yet: the map's first build
    int16_t maxX = 0, maxY = 0, level = 0;
    if (!in.ReadValues(maxX, maxY, level)) {
        std::fprintf(stderr, "map state %s: %s; the file is ignored\n", key.c_str(), in.Error().c_str());
        return;
    }
    // Checked before it is stored, because the loops index RoomGrid with it; a refused file leaves
    // the current extent in place.
    if (!ExtentFits(maxX, maxY)) {
        std::fprintf(stderr, "map state %s: extent %d x %d does not fit the room grid; the file is ignored\n",
                     key.c_str(), maxX, maxY);
        return;
    }
    modMAP::MapMaxX = maxX;
    modMAP::MapMaxY = maxY;
    modMAP::MapLevel = level;
    for (int y = 0; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x) {
            // Values go straight into the live grid, so a file that breaks off keeps the rooms
            // read before the break.
            modMAP::RoomRecord& r = modMAP::RoomGrid[x][y];
            if (!in.ReadValues(r.Visited, r.EnemiesLeft, r.RespawnTimer) ||
                !in.ReadValues(r.ItemClass, r.ItemNumber, r.ItemX, r.ItemY, r.ItemPending, r.ItemFlag)) {
                std::fprintf(stderr, "map state %s: %s; read up to room (%d, %d)\n", key.c_str(),
                             in.Error().c_str(), x, y);
                return;
            }
        }
}

}  // namespace

bool SaveMapFile(const std::string& key, std::string* error) {
    const std::filesystem::path file = MapFilePath(key);
    if (file.empty()) {
        if (error) *error = "map state: not a file name: \"" + key + "\"";
        return false;
    }
    // The extent bounds the loops over the grid: it is kept inside it.
    const int16_t maxX = std::clamp<int16_t>(modMAP::MapMaxX, 0, modMAP::kGridSize - 1);
    const int16_t maxY = std::clamp<int16_t>(modMAP::MapMaxY, 0, modMAP::kGridSize - 1);
    seqfile::Writer out;
    out.Write(maxX, maxY, modMAP::MapLevel);
    for (int y = 0; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x) {
            const modMAP::RoomRecord& r = modMAP::RoomGrid[x][y];
            out.Write(r.Visited, r.EnemiesLeft, r.RespawnTimer);
            out.Write(r.ItemClass, r.ItemNumber, r.ItemX, r.ItemY, r.ItemPending, r.ItemFlag);
        }
    return out.Save(file, error);
}

void LoadMapFile(const std::string& key) {
    modMAP::MapLevel = 0;
    for (int x = 0; x <= 15; ++x)
        for (int y = 0; y <= 15; ++y) {
            modMAP::RoomRecord& r = modMAP::RoomGrid[x][y];
            r.ItemClass = 0;
            r.ItemNumber = 0;
            r.ItemFlag = 0;
            r.ItemPending = 0;
            r.ItemX = 0;
            r.ItemY = 0;
            r.RespawnTimer = 0;
        }

    const std::filesystem::path file = MapFilePath(key);
    if (!file.empty()) ReadRooms(key, file);

    const int m = KeyMapNumber(key);
    // A key without a counted number gives m = 0 and so uses, and later clears, entry 0.
    const int away = modMAP::MapAwayCount[m];
    // The extent may date from before this call when no file was read, so it is cut to the grid
    // again.
    const int maxX = std::min<int>(modMAP::MapMaxX, modMAP::kGridSize - 1);
    const int maxY = std::min<int>(modMAP::MapMaxY, modMAP::kGridSize - 1);
    for (int y = 0; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x) {
            int16_t& timer = modMAP::RoomGrid[x][y].RespawnTimer;
            // With away = 30 a timer of 120 drops to 90 and one of 20 stops at 0, while 300 or
            // more stays as it is. The 32-bit subtraction and the clamp keep the result within the
            // 16-bit field.
            if (timer < 300) timer = static_cast<int16_t>(std::clamp(int32_t{timer} - away, 0, 32767));
        }
    modMAP::MapAwayCount[m] = 0;
}

void MakeSaveFolder(const std::string& name) {
    if (!gamefs::IsPlainName(name)) return;
    gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\" + name));
}

}  // namespace FILELOAD
