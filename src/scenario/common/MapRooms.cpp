/*
 * Fills modMAP's room grid from tables that a map's builder hands over. A build takes the map's
 * saved state and extent first, then the default loops write blocks of rooms, then the room rows
 * lay single rooms over them; defaults run later would overwrite what the rows set. BuildRoomRow
 * leaves the shared build cursor on its room, and the prop, tile and box calls that follow work at
 * that cursor. Encounters and bosses are drawn room by room, so the loop order decides which room
 * gets which draw.
 */
#include "scenario/common/MapRooms.h"

#include "actors/acKYOTU.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/Records.h"
#include "platform/Basic.h"

namespace MapFrame {

// A number without a row returns early and leaves the previous extent and name in place. Otherwise
// the file is read first, so the table has the last word on extent and name.
void StartMapBuild(int16_t n, MapState state) {
    const modMAP::MapTableRow* map = modMAP::FindMapRow(n);
    if (!map) return;
    if (state == MapState::FromFile) FILELOAD::LoadMapFile(map->key);
    modMAP::MapMaxX = map->maxX;
    modMAP::MapMaxY = map->maxY;
    modMAP::MapName = map->name;
}

void RebuildMapInPlace(void (*build)(int16_t map, MapState state), int16_t map) {
    const bool saved = modMAP::SaveMapState();
    modMAP::ClearRoomForBuild();
    // The result of the save picks the source: the file is read back only if it was written just
    // now, before the rooms were cleared.
    build(map, saved ? MapState::FromFile : MapState::AsItStands);
    modMAP::PrepareRoomGraphics();
}

int16_t LeaderLevel() {
    const Records::CastRecord* leader = acKYOTU::LeaderRecord();
    return leader ? leader->Level : int16_t{0};
}

// Title, music, backdrop and layers 1 and 2 go straight into std::string fields, so null is not
// allowed there. A null layer 4 leaves the room's old one standing.
void SetRoomDefaults(modMAP::RoomRecord& room, const RoomDefaults& d) {
    room.AutoEvent = d.autoEvent;
    room.Title = d.title;
    room.LabelX = d.labelX;
    room.LabelY = d.labelY;
    room.BadgeX = d.badgeX;
    room.BadgeRow = d.badgeRow;
    room.Bgm = d.bgm;
    room.OutdoorLight = d.outdoorLight;
    room.Look = d.look;
    room.Backdrop = d.backdrop;
    room.Layer[1] = d.layer1;
    room.Layer[2] = d.layer2;
    if (d.layer4) room.Layer[4] = d.layer4;
    room.Surface = d.surface;
    room.SurfaceScroll = d.surfaceScroll;
    room.NearForeground = d.nearForeground;
    room.Mirror = d.mirror;
    room.ExitGround = d.exitGround;
    room.PitDepth = d.pitDepth;
    room.WaterLevel = d.waterLevel;
    room.HazardDepth = d.hazardDepth;
    if (d.hazardInterval != INT16_MIN) room.HazardInterval = d.hazardInterval;
    if (d.clearTiles) {
        room.BackTiles = 0;
        room.FrontTiles = 0;
    }
    room.MaxEnemies = d.maxEnemies;
    room.EnemyRefill = d.enemyRefill;
    room.EncounterCount = d.encounterCount;
    room.RespawnDelay = d.respawnDelay;
    room.BossType = d.bossType;
    room.ArenaLock = d.arenaLock;
    // Both lists are cleared from index 1, so index 0 is not touched. For the boxes just the
    // height is zeroed; their columns and rows keep the old values.
    for (int i = 1; i <= 5; ++i) room.PropLayer[static_cast<size_t>(i)] = 0;
    for (int b = 1; b <= 20; ++b) room.HeightBox[static_cast<size_t>(b)].BoxHeight = 0;
}

void SetEncounters(modMAP::RoomRecord& room, std::span<const EncounterRow> rows) {
    for (const EncounterRow& e : rows) {
        int16_t type = e.type;
        if (e.inTen > 0) {
            // With inTen 7 the draws 0 to 6 keep the type and 7 to 9 take the next one, a 70 to 30
            // split. Spread and step play no part in this case.
            if (vb::Int(vb::Rnd() * 10) >= e.inTen) ++type;
        } else if (e.spread > 1) {
            // Type 10 with spread 3 and step 2 gives 10, 12 or 14.
            type = static_cast<int16_t>(type + e.step * vb::Int(vb::Rnd() * e.spread));
        }
        // The range is tested after the draw, so a skipped row still uses up its random number and
        // the draws of later rows do not shift.
        if (e.entry < 0 || static_cast<size_t>(e.entry) >= room.EncounterType.size()) continue;
        room.EncounterType[static_cast<size_t>(e.entry)] = type;
        room.EncounterPercent[static_cast<size_t>(e.entry)] = e.percent;
    }
}

namespace {

// Each room from column firstX and row firstY to 15, by column and within it
// by row, handed to `fill` with its row.
template <typename Fill>
void ForDefaultRooms(int16_t firstX, int16_t firstY, Fill fill) {
    // A negative start is raised to 0, and a start above 15 visits no room.
    for (int x = firstX < 0 ? 0 : firstX; x <= 15; ++x)
        for (int y = firstY < 0 ? 0 : firstY; y <= 15; ++y)
            fill(x, y, modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)]);
}

// The first band whose last row or column (`last`) is not below `at`; the
// last band past them all.
template <typename Band>
const Band& BandAt(std::span<const Band> bands, int at, int16_t Band::*last) {
    // The bands must stand in ascending order, since the first match wins. With last rows 4 and 9,
    // row 4 takes the first band, row 5 the second, and row 12 falls through to the second as
    // well. An empty span has no back(), so callers return before coming here.
    for (const Band& b : bands)
        if (at <= b.*last) return b;
    return bands.back();
}

}  // namespace

void SetDefaultRooms(int16_t firstX, int16_t firstY, const RoomDefaults& d, std::span<const EncounterRow> encounters) {
    ForDefaultRooms(firstX, firstY, [&](int, int, modMAP::RoomRecord& room) {
        // The number of encounters comes from the defaults, not from how many rows the list has;
        // list entries that no row names keep their old values.
        SetRoomDefaults(room, d);
        SetEncounters(room, encounters);
    });
}

void SetDefaultRooms(int16_t firstX, int16_t firstY, std::span<const DefaultBand> bands) {
    if (bands.empty()) return;
    ForDefaultRooms(firstX, firstY, [&](int, int y, modMAP::RoomRecord& room) {
        const DefaultBand& band = BandAt(bands, y, &DefaultBand::lastY);
        SetRoomDefaults(room, band.defaults);
        SetEncounters(room, band.encounters);
    });
}

void SetDefaultRoomsByColumn(int16_t firstX, int16_t firstY, const RoomDefaults& d,
                             std::span<const ColumnBand> bands) {
    // Without bands nothing is written, not even the defaults in d.
    if (bands.empty()) return;
    ForDefaultRooms(firstX, firstY, [&](int x, int, modMAP::RoomRecord& room) {
        const ColumnBand& band = BandAt(bands, x, &ColumnBand::lastX);
        // The defaults write BossType too, so they have to come before the band's boss.
        SetRoomDefaults(room, d);
        const size_t n = band.bosses.size();
        if (n == 1) room.BossType = band.bosses[0];
        if (n > 1) {
            // With three bosses a Rnd of 0.5 gives Int(1.5), the second one. The test below keeps
            // a product that rounds up to n inside the span.
            const auto drawn = static_cast<size_t>(vb::Int(vb::Rnd() * static_cast<float>(n)));
            room.BossType = band.bosses[drawn < n ? drawn : n - 1];
        }
        SetEncounters(room, band.encounters);
    });
}

namespace {

// Zero is a real value here and overwrites the default; just the marker kDefault leaves the field
// alone.
void SetIf(int16_t& field, int16_t value) {
    if (value != kDefault) field = value;
}
// Null keeps the default, while an empty text is written and blanks the field.
void SetIf(std::string& field, const char* value) {
    if (value) field = value;
}

void AddTile(int16_t layer, const TileRow& t) {
    switch (t.how) {
        case TileRow::How::None:
            return;
        case TileRow::How::PresetA:
            modMAP::AddTilePresetA(layer, t.type, t.x, t.y);
            return;
        case TileRow::How::PresetB:
            modMAP::AddTilePresetB(layer, t.type, t.x, t.y);
            return;
        case TileRow::How::Written:
            modMAP::AddRoomTile(layer, t.picture, t.src.left, t.src.top, t.src.right, t.src.bottom, t.x, t.y);
            return;
    }
}

void PlaceProp(const PropRow& p) {
    switch (p.how) {
        case PropRow::How::None:
            return;
        case PropRow::How::KindA:
        case PropRow::How::KindB:
            if (p.how == PropRow::How::KindA) modMAP::PutPropPresetA(p.i, p.kind, p.x, p.drawY);
            else modMAP::PutPropPresetB(p.i, p.kind, p.x, p.drawY);
            {
                // The depth is corrected after the preset has placed the prop, because it starts
                // from the value then in the slot: 40 lowered by 5 becomes 35. If depthAfter is
                // set as well, it replaces that result.
                int16_t& depth = modMAP::BuildRoom().PropDepth[static_cast<size_t>(p.i)];
                if (p.lowerDepthBy != 0) depth = static_cast<int16_t>(depth - p.lowerDepthBy);
                SetIf(depth, p.depthAfter);
            }
            return;
        case PropRow::How::Written:
            modMAP::SetRoomProp(p.i, p.picture, p.src.left, p.src.top, p.src.right, p.src.bottom, p.x, p.depth,
                                p.drawY);
            return;
    }
}

}  // namespace

void BuildRoomRow(const RoomRow& r) {
    // The cursor must be set before BuildRoom is asked for the record. It stays here on return,
    // which is how the geometry added next reaches the same room. The exits are written even when
    // 0, so an unnamed side is closed.
    modMAP::BuildCursorX = r.x;
    modMAP::BuildCursorY = r.y;
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    room.ExitUp = r.up;
    room.ExitDown = r.down;
    room.ExitLeft = r.left;
    room.ExitRight = r.right;
    SetRoomFields(room, r.fields);
}

void SetRoomFields(modMAP::RoomRecord& room, const RoomFields& f) {
    SetIf(room.Title, f.title);
    SetIf(room.LabelX, f.labelX);
    SetIf(room.Backdrop, f.backdrop);
    SetIf(room.Layer[1], f.layer1);
    SetIf(room.Layer[2], f.layer2);
    SetIf(room.Bgm, f.bgm);
    SetIf(room.BossType, f.bossType);
    SetIf(room.MaxEnemies, f.maxEnemies);
    SetIf(room.EnemyRefill, f.enemyRefill);
    SetIf(room.EncounterCount, f.encounterCount);
    SetIf(room.RespawnDelay, f.respawnDelay);
    SetIf(room.AutoEvent, f.autoEvent);
    SetIf(room.ArenaLock, f.arenaLock);
    SetIf(room.OutdoorLight, f.outdoorLight);
    SetIf(room.ExitGround, f.exitGround);
    SetIf(room.PitDepth, f.pitDepth);
    SetIf(room.HazardDepth, f.hazardDepth);
    SetIf(room.HazardInterval, f.hazardInterval);
    SetIf(room.Mirror, f.mirror);
    // The two band positions are written just here and are not among the defaults, so a room
    // without water keeps whatever they held.
    if (const WaterSurface* w = f.water) {
        room.WaterLevel = w->waterLevel;
        room.Look = w->look;
        room.Surface = w->picture;
        room.SurfaceScroll = w->scroll;
        room.SurfaceRowY1 = w->rowY1;
        room.SurfaceRowY2 = w->rowY2;
    }
    // Comes after the water so that a row's own look wins over the look of its water.
    SetIf(room.Look, f.look);
    SetIf(room.ClearEvent, f.clearEvent);
    SetIf(room.RespawnTimer, f.respawnTimer);
}

void AddRoomGeometry(std::span<const PropRow> props, std::span<const TileRow> back, std::span<const TileRow> front,
                     std::span<const BoxRow> boxes) {
    for (const PropRow& p : props) PlaceProp(p);
    for (const TileRow& t : back) AddTile(1, t);
    for (const TileRow& t : front) AddTile(2, t);
    for (const BoxRow& b : boxes)
        if (b.used) modMAP::AddHeightBox(b.x0, b.x1, b.y0, b.y1, b.height);
}

const RoomGeometry* FindGeometry(std::span<const RoomGeometry> rows, char letter) {
    // If two rows share a letter, the first is used.
    for (const RoomGeometry& g : rows)
        if (g.letter == letter) return &g;
    return nullptr;
}

void AddLetterGeometry(const RoomGeometry& g) {
    // The geometry is added in two calls so that the floor box goes in ahead of the room's own
    // boxes.
    AddRoomGeometry(g.props, g.back, g.front, {});
    modMAP::AddHeightBox(0, 104, 0, 48, 0);  // every room's level floor, under its boxes
    AddRoomGeometry({}, {}, {}, g.boxes);
}

void BuildLetterRooms(std::span<const LetterRoom> rooms, std::span<const RoomGeometry> geometry) {
    for (const LetterRoom& r : rooms) {
        BuildRoomRow(r.row);
        // A letter without geometry still gets its exits and fields, but no props, tiles or boxes,
        // and no level floor either.
        if (const RoomGeometry* g = FindGeometry(geometry, r.geometry)) AddLetterGeometry(*g);
    }
}

void PlaceLyingItems(std::span<const LyingItemRow> items) {
    for (const LyingItemRow& i : items) {
        // Both indices are tested before the casts, as a negative one would turn into a huge
        // size_t. If two rows name the same room, the later one replaces the earlier.
        if (i.x < 0 || i.x >= modMAP::kGridSize || i.y < 0 || i.y >= modMAP::kGridSize) continue;
        modMAP::RoomRecord& room = modMAP::RoomGrid[static_cast<size_t>(i.x)][static_cast<size_t>(i.y)];
        room.ItemClass = i.itemClass;
        room.ItemNumber = i.number;
        room.ItemX = i.itemX;
        room.ItemY = i.itemY;
    }
}

void PlaceClearedItems(std::span<const ClearedItemRow> items) {
    for (const ClearedItemRow& i : items) {
        // The setter takes references, which cannot bind to the const row, so it gets copies;
        // changes it makes to them are dropped.
        int16_t x = i.x, y = i.y;
        i.place(x, y);
    }
}

}  // namespace MapFrame
