// The shapes every map's builder writes its rooms with: the defaults of
// every room, the encounter rows, the rooms with their exits and the fields
// they set besides the defaults, and per room its props, layer tiles and
// height boxes.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <span>

#include "field/modMAP.h"
#include "scenario/common/MapFrame.h"  // the monster types' rows (TypeRow)

namespace MapFrame {

// ---- the build ----

// What a build starts from: the map-state file read back, or the rooms'
// saved fields and the map level as they stand in memory (a map built again
// at once after its state could not be written).
enum class MapState : int8_t { FromFile, AsItStands };
// A builder's first step: map n's state file read back (its key from the
// map table; without a file the map level stays 0), then its extent and
// stored name. A number without a row reads nothing.
void StartMapBuild(int16_t n, MapState state = MapState::FromFile);
// A map built again at once while the player stands in it (a door opened, a
// switch thrown): its state saved, its rooms cleared and `build` run on them,
// the room in front of the player prepared anew. A state that could not be
// written is built from the rooms as they stand, so nothing taken or visited
// comes back from an older file.
void RebuildMapInPlace(void (*build)(int16_t map, MapState state), int16_t map);
// The leader's level, for the enemy-level rule and what a map builds by it;
// 0 without a leader.
int16_t LeaderLevel();

// ---- the defaults of every room ----

struct RoomDefaults {
    const char* title = "";
    int16_t labelX = 0, labelY = 0, badgeX = 0, badgeRow = 0;
    const char* bgm = "";
    int16_t outdoorLight = 0;
    int16_t look = 0;
    const char* backdrop = "";
    const char* layer1 = "";
    const char* layer2 = "";
    const char* layer4 = nullptr;  // nullptr: not written
    const char* surface = "";
    float surfaceScroll = 0;  // frames per one-pixel step of the surface
    int16_t nearForeground = 0;
    int16_t mirror = 0;
    int16_t waterLevel = 0;
    int16_t hazardDepth = 0;
    int16_t hazardInterval = INT16_MIN;  // INT16_MIN: not written
    int16_t exitGround = 0, pitDepth = 0;  // 0: the room is not left by height
    bool clearTiles = false;               // the back and front tile counts 0
    int16_t maxEnemies = 0, enemyRefill = 0, encounterCount = 0, respawnDelay = 0;
    int16_t bossType = 0, arenaLock = 0, autoEvent = 0;
};
// Writes the defaults into the room (its exit ground and pit included) and
// empties its prop slots 1 to 5 and the heights of its boxes 1 to 20.
void SetRoomDefaults(modMAP::RoomRecord& room, const RoomDefaults& d);

// ---- encounters ----

// Entry `entry` (from 1) of a room's list: type + step x Int(Rnd x spread),
// drawn anew for every room (no draw for a spread of 1), at the percent.
// With `inTen` above 0 the draw is Int(Rnd x 10) instead: the type below
// inTen, else the type after it.
struct EncounterRow {
    int16_t entry;
    int16_t type;
    int16_t spread;
    int16_t percent;
    int16_t inTen = 0;
    int16_t step = 1;
};
void SetEncounters(modMAP::RoomRecord& room, std::span<const EncounterRow> rows);

// The default loop: every room from column firstX and row firstY to 15, by
// column and within it by row, gets the defaults and then the encounter
// list (its draws made room by room as the loop reaches it).
void SetDefaultRooms(int16_t firstX, int16_t firstY, const RoomDefaults& d, std::span<const EncounterRow> encounters);

// Defaults that change by row: a band's defaults and list serve the rows up
// to its lastY (the last band the rows after it too).
struct DefaultBand {
    int16_t lastY;
    RoomDefaults defaults;
    std::span<const EncounterRow> encounters;
};
// The default loop of the bands, in the same order (by column, within it
// by row) and with the same draws room by room.
void SetDefaultRooms(int16_t firstX, int16_t firstY, std::span<const DefaultBand> bands);

// Room bosses and lists that change by column: a band serves the columns up
// to its lastX (the last band the columns after it too). Each room draws
// its boss as Int(Rnd x n) over the band's n bosses (one boss: no draw;
// none: the defaults' boss), then its list's draws.
struct ColumnBand {
    int16_t lastX;
    std::span<const int16_t> bosses;
    std::span<const EncounterRow> encounters;
};
// The default loop (by column, within it by row) with one defaults row and
// the column bands, the draws made room by room.
void SetDefaultRoomsByColumn(int16_t firstX, int16_t firstY, const RoomDefaults& d,
                             std::span<const ColumnBand> bands);

// ---- the rooms ----

inline constexpr int16_t kDefault = INT16_MIN;  // the field keeps its default

// A room's water: its level, the look whose surface picture the background
// draws in bands, the picture, its scroll and the y of its two bands (the
// second drawn only above -500).
struct WaterSurface {
    int16_t waterLevel = 0;
    int16_t look = 0;
    const char* picture = "";
    float scroll = 0;
    int16_t rowY1 = 0, rowY2 = 0;
};

// The fields a room sets besides the defaults.
struct RoomFields {
    const char* title = nullptr;  // nullptr: the default
    int16_t labelX = kDefault;
    const char* backdrop = nullptr;
    const char* layer1 = nullptr;
    const char* layer2 = nullptr;
    const char* bgm = nullptr;
    int16_t bossType = kDefault;
    int16_t maxEnemies = kDefault;
    int16_t enemyRefill = kDefault;
    int16_t encounterCount = kDefault;
    int16_t respawnDelay = kDefault;
    int16_t autoEvent = kDefault;
    int16_t arenaLock = kDefault;
    int16_t outdoorLight = kDefault;
    int16_t exitGround = kDefault;      // stairs up: standing above it leaves the room
    int16_t pitDepth = kDefault;        // stairs down or a pit: falling below it leaves
    int16_t hazardDepth = kDefault;     // floor damage below this depth
    int16_t hazardInterval = kDefault;  // frames between two hits
    int16_t mirror = kDefault;
    const WaterSurface* water = nullptr;  // nullptr: the default's (dry) ground
    int16_t look = kDefault;
    int16_t clearEvent = kDefault;
    int16_t respawnTimer = kDefault;  // frames until the room refills
};

struct RoomRow {
    int16_t x, y;
    int16_t up, down, left, right;  // 0 closed, 1 the neighbouring room, 2 out of the map
    RoomFields fields{};
};

// A room's exits from the letters of a plan: each of "U", "D", "L", "R" opens
// that side into the neighbouring room (1), a digit right after a letter
// gives it that value ("R2": out of the map); anything else separates.
constexpr RoomRow ExitsRow(int16_t x, int16_t y, const char* exits, RoomFields fields = {}) {
    RoomRow row{x, y, 0, 0, 0, 0, fields};
    int16_t* last = nullptr;
    for (const char* c = exits; *c; ++c) {
        if (*c >= '2' && *c <= '9' && last) {
            *last = static_cast<int16_t>(*c - '0');
            continue;
        }
        last = *c == 'U' ? &row.up : *c == 'D' ? &row.down : *c == 'L' ? &row.left : *c == 'R' ? &row.right : nullptr;
        if (last) *last = 1;
    }
    return row;
}

// Writes the fields a room sets besides the defaults.
void SetRoomFields(modMAP::RoomRecord& room, const RoomFields& f);
// Puts the build cursor on the row's room and writes its exits and fields.
void BuildRoomRow(const RoomRow& r);

// ---- props, tiles and height boxes ----

struct Rect {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
};

// Picture 1 of a prop or tile is the room's first layer picture, 2 its
// second.
struct PropRow {
    enum class How : int8_t {
        None,     // no prop
        KindA,    // a kind of the first preset at x with its offset
        KindB,    // a kind of the second preset
        Written,  // picture, rectangle, x, depth and draw y
    };
    How how = How::None;
    int16_t i = 0;
    int16_t kind = 0;
    int16_t picture = 0;
    Rect src{};
    int16_t x = 0;
    int16_t depth = 0;
    int16_t drawY = 0;         // also the offset of a kind
    int16_t lowerDepthBy = 0;  // a kind's depth lowered after it is placed
    int16_t depthAfter = kDefault;  // a kind's depth set after it is placed
};

constexpr PropRow PropKind(int16_t i, int16_t kind, int16_t x, int16_t offset) {
    return {PropRow::How::KindA, i, kind, 0, {}, x, 0, offset, 0};
}
constexpr PropRow PropKindB(int16_t i, int16_t kind, int16_t x, int16_t offset) {
    return {PropRow::How::KindB, i, kind, 0, {}, x, 0, offset, 0};
}
constexpr PropRow PropKindLowered(int16_t i, int16_t kind, int16_t x, int16_t offset, int16_t by) {
    return {PropRow::How::KindA, i, kind, 0, {}, x, 0, offset, by};
}
constexpr PropRow PropKindAtDepth(int16_t i, int16_t kind, int16_t x, int16_t offset, int16_t depth) {
    return {PropRow::How::KindA, i, kind, 0, {}, x, 0, offset, 0, depth};
}
constexpr PropRow PropOut(int16_t i, int16_t picture, Rect src, int16_t x, int16_t depth, int16_t drawY) {
    return {PropRow::How::Written, i, 0, picture, src, x, depth, drawY, 0};
}

struct TileRow {
    enum class How : int8_t {
        None,     // no tile
        PresetA,  // a type of the first preset
        PresetB,  // a type of the second preset
        Written,  // picture and rectangle written out
    };
    How how = How::None;
    int16_t type = 0;
    int16_t picture = 0;
    Rect src{};
    int16_t x = 0, y = 0;
};
// T(type, x, y): a tile of the first preset's type; TB the second's;
// P(picture, rectangle, x, y): one written out.
constexpr TileRow T(int16_t type, int16_t x, int16_t y) { return {TileRow::How::PresetA, type, 0, {}, x, y}; }
constexpr TileRow TB(int16_t type, int16_t x, int16_t y) { return {TileRow::How::PresetB, type, 0, {}, x, y}; }
constexpr TileRow P(int16_t picture, Rect src, int16_t x, int16_t y) {
    return {TileRow::How::Written, 0, picture, src, x, y};
}

// B(x0, x1, y0, y1, height): columns x0 to x1, rows y0 to y1 of 10-pixel
// cells, both ends included; 0 ground level, 500 a wall.
struct BoxRow {
    bool used = false;
    int16_t x0 = 0, x1 = 0, y0 = 0, y1 = 0, height = 0;
};
constexpr BoxRow B(int16_t x0, int16_t x1, int16_t y0, int16_t y1, int16_t height) {
    return {true, x0, x1, y0, y1, height};
}

// A piece of a room's plan laid while its condition holds; each map names
// its conditions (`When`) and reads them.
template <class When, class Row>
struct PieceRow {
    When when;
    Row row;
};
// The pieces' rows whose conditions hold by `holds(when)`, in order; the
// others stay unused (laid as nothing).
template <class When, class Row, size_t N, class Holds>
constexpr std::array<Row, N> RowsThatHold(const PieceRow<When, Row> (&pieces)[N], Holds&& holds) {
    std::array<Row, N> rows{};
    for (size_t i = 0; i < N; ++i)
        if (holds(pieces[i].when)) rows[i] = pieces[i].row;
    return rows;
}

// One room's geometry at the build cursor: the props, then layer 1 tiles
// (behind the actors), layer 2 tiles (in front), the height boxes, each in
// order; rows left unused are skipped.
void AddRoomGeometry(std::span<const PropRow> props, std::span<const TileRow> back, std::span<const TileRow> front,
                     std::span<const BoxRow> boxes);

// A room's geometry by the letter the rooms name it with: its props, its
// layer 1 and layer 2 tiles and its height boxes over the level floor, each
// in order; rows left unused are skipped. Rooms written "as" another share
// its letter.
struct RoomGeometry {
    char letter;
    std::array<PropRow, 2> props;
    std::array<TileRow, 8> back;   // layer 1, behind the actors
    std::array<TileRow, 4> front;  // layer 2, in front of them
    std::array<BoxRow, 7> boxes;   // over the level floor
};
// The row of the letter; nullptr when none has it.
const RoomGeometry* FindGeometry(std::span<const RoomGeometry> rows, char letter);
// One room's geometry at the build cursor: props, tiles, the level floor
// (0-104/0-48 at 0), then the boxes.
void AddLetterGeometry(const RoomGeometry& g);

// ---- a map's rooms ----

// A room row with the letter of its geometry.
struct LetterRoom {
    RoomRow row;
    char geometry;
};
// Each room in order: its exits and fields, then its letter's geometry.
void BuildLetterRooms(std::span<const LetterRoom> rooms, std::span<const RoomGeometry> geometry);

// ---- first-build items ----

// An item lying in room (x, y) from the first entry: only its class,
// number and place are written (the map's load has emptied the rest); a
// row outside the grid is skipped.
struct LyingItemRow {
    int16_t x, y;
    int16_t itemClass, number;
    int16_t itemX, itemY;
};
void PlaceLyingItems(std::span<const LyingItemRow> items);
// An item placed by one of the room-item setters (SetRoomItem1 to 8): it
// appears once the room is cleared.
struct ClearedItemRow {
    int16_t x, y;
    void (*place)(int16_t& x, int16_t& y);
};
void PlaceClearedItems(std::span<const ClearedItemRow> items);

}  // namespace MapFrame
