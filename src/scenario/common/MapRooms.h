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

namespace MapFrame {

// ---- the build ----

// A builder's first step: map n's state file read back (its key from the
// map table; without a file the map level stays 0), then its extent and
// stored name. A number without a row reads nothing.
void StartMapBuild(int16_t n);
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
    const char* surface = "";
    float surfaceScroll = 0;  // frames per one-pixel step of the surface
    int16_t nearForeground = 0;
    int16_t mirror = 0;
    int16_t waterLevel = 0;
    int16_t hazardDepth = 0;
    int16_t maxEnemies = 0, enemyRefill = 0, encounterCount = 0, respawnDelay = 0;
    int16_t bossType = 0, arenaLock = 0, autoEvent = 0;
};
// Writes the defaults into the room, empties its prop slots 1 to 5 and the
// heights of its boxes 1 to 20, and levels its exit ground and pit.
void SetRoomDefaults(modMAP::RoomRecord& room, const RoomDefaults& d);

// ---- encounters ----

// Entry `entry` (from 1) of a room's list: type + Int(Rnd x spread), drawn
// anew for every room (no draw for a spread of 1), at the percent.
struct EncounterRow {
    int16_t entry;
    int16_t type;
    int16_t spread;
    int16_t percent;
};
void SetEncounters(modMAP::RoomRecord& room, std::span<const EncounterRow> rows);

// The default loop: every room from column firstX and row firstY to 15, by
// column and within it by row, gets the defaults and then the encounter
// list (its draws made room by room as the loop reaches it).
void SetDefaultRooms(int16_t firstX, int16_t firstY, const RoomDefaults& d, std::span<const EncounterRow> encounters);
// The same with a list by row: row y gets entry y of `byRow` (the rows
// beyond none), and the length of its list as EncounterCount.
using EncounterList = std::span<const EncounterRow>;
void SetDefaultRoomsByRow(int16_t firstX, int16_t firstY, const RoomDefaults& d, std::span<const EncounterList> byRow);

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
    int16_t mirror = kDefault;
    const WaterSurface* water = nullptr;  // nullptr: the default's (dry) ground
};

struct RoomRow {
    int16_t x, y;
    int16_t up, down, left, right;  // 0 closed, 1 the neighbouring room, 2 out of the map
    RoomFields fields{};
};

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

// One room's geometry at the build cursor: the props, then layer 1 tiles
// (behind the actors), layer 2 tiles (in front), the height boxes, each in
// order; rows left unused are skipped.
void AddRoomGeometry(std::span<const PropRow> props, std::span<const TileRow> back, std::span<const TileRow> front,
                     std::span<const BoxRow> boxes);

// ---- the rooms of a map as rows ----

// The geometry that rooms of a map share, by its letter; rows left unused
// are skipped.
struct RoomGeometry {
    char letter = 0;
    std::array<PropRow, 3> props{};
    std::array<TileRow, 8> back{};   // layer 1, behind the actors, in order
    std::array<TileRow, 6> front{};  // layer 2, in front of them
    std::array<BoxRow, 10> boxes{};  // in order
};

// A room: its row and the letter of its geometry.
struct MapRoom {
    RoomRow row;
    char geometry;
};

// The rooms in order: each row's exits and fields, then its geometry's
// props and tiles, the boxes every room of the map lies on (`under`), and
// the geometry's boxes. A letter without geometry adds none.
void BuildRooms(std::span<const MapRoom> rooms, std::span<const RoomGeometry> geometry,
                std::span<const BoxRow> under = {});

// ---- items ----

struct RoomAt {
    int16_t x, y;
};

// The wound salve of SetRoomItem1 in each room, in order: it appears once
// the room is cleared.
void SetClearedRoomItems(std::span<const RoomAt> rooms);

// An item written word by word, lying in its room from the first entry (the
// pending word is left as the map-state file set it); its story flag is
// written only when given.
struct LyingItem {
    RoomAt room;
    int16_t itemClass, number;
    int16_t x, y;
    int16_t flag = kDefault;
};
void PlaceLyingItems(std::span<const LyingItem> items);

}  // namespace MapFrame
