// The dark temple's rooms: every room's defaults with its column band's
// boss and encounter draws; the two room plans (the plain room with its
// even draw for the darker look, the trench room) as tile and box pieces by
// the closed sides; the 10 by 10 grid as rows of exits and roles (the
// gatekeeper rooms, the guardian, the pedestal, the warp scene's room, the
// entrance); the first build's items and the record books.
#include <array>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/temples/dataMAP_YA.h"

namespace dataMAP_YA {

namespace {

constexpr int16_t kMapNumber = 33;
constexpr int16_t kGuardianFlag = 77;   // 1: the guardian has appeared
constexpr int16_t kLateStoryFlag = 73;  // above 0: the second guardian

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::EncounterRow;
using MapFrame::P;
using MapFrame::RoomFields;
using MapFrame::TileRow;

constexpr int16_t kLook = 27, kDarkLook = 28;

constexpr MapFrame::RoomDefaults kRoomDefaults = {
    .title = "闇の神殿",
    .labelX = 160,
    .labelY = 160,
    .bgm = "sinYA",
    .look = kLook,
    .backdrop = "ZI-sinI12.vbg",
    .layer1 = "SH-sin11.vbn",
    .layer2 = "ZI-sinI13.vbg",
    .surface = "cloud.vnn",
    .mirror = -1,
    .waterLevel = -150,
    .hazardDepth = -130,  // the trench's floor lies below it
    .hazardInterval = 25,
    .maxEnemies = 4,
    .enemyRefill = 4,
    .encounterCount = 3,
    .respawnDelay = 5,
};

// Row 1 the hound; row 2 one of the fighters, lancers and soldiers of
// element 0 (types 3, 5, 7), row 3 one of their shade kin (4, 6, 8). The
// western columns' rows sum to 60: the rest of the draws spawn nothing.
constexpr EncounterRow kWestEncounters[] = {{1, 1, 1, 20}, {2, 3, 3, 30, 0, 2}, {3, 4, 3, 10, 0, 2}};
constexpr EncounterRow kEncounters[] = {{1, 1, 1, 40}, {2, 3, 3, 30, 0, 2}, {3, 4, 3, 30, 0, 2}};
constexpr int16_t kBosses[] = {2, 11};             // the spectre, the dullahan
constexpr int16_t kEasternBosses[] = {2, 11, 13};  // and the floating eye
constexpr MapFrame::ColumnBand kBands[] = {
    {3, kBosses, kWestEncounters},
    {8, kBosses, kEncounters},
    {15, kEasternBosses, kEncounters},
};

// ---- the two room plans ----

// When a piece of a plan is drawn or raised: always, or by one side.
enum class When : int8_t { Always, UpClosed, LeftClosed, RightClosed, DownOpen, DownClosed, UpDoor, DownDoor };
// Which plan draws a piece: both, the plain room only, the trench room only.
enum class Plan : int8_t { Both, Room, Trench };

struct TilePiece {
    Plan plan;
    When when;
    TileRow tile;
};
struct BoxPiece {
    Plan plan;
    When when;
    BoxRow box;
};

constexpr int16_t kWallPicture = 1, kTrenchPicture = 2;
constexpr int16_t kWall = 1000;
constexpr MapFrame::Rect kPillar = {602, 30, 1024, 450};

constexpr TilePiece kBackTiles[] = {
    {Plan::Room, When::UpClosed, P(kWallPicture, {220, 30, 570, 175}, 330, 30)},
    {Plan::Both, When::LeftClosed, P(kWallPicture, {0, 30, 110, 450}, 0, 30)},
    {Plan::Both, When::RightClosed, P(kWallPicture, {120, 30, 220, 450}, 924, 30)},
    {Plan::Trench, When::Always, P(kTrenchPicture, {0, 30, 512, 512}, 256, 30)},
};
constexpr TilePiece kFrontTiles[] = {
    {Plan::Both, When::Always, P(kWallPicture, kPillar, -42, 30)},
    {Plan::Both, When::Always, P(kWallPicture, kPillar, 700, 30)},
    {Plan::Both, When::DownOpen, P(kWallPicture, {925, 30, 1024, 450}, 670, 30)},
    {Plan::Both, When::DownClosed, P(kWallPicture, kPillar, 350, 30)},
};
// Later boxes overwrite earlier ones: the bands cut the trench to rows 15
// to 42.
constexpr BoxPiece kBoxes[] = {
    {Plan::Both, When::Always, B(0, 104, 0, 48, 0)},
    {Plan::Trench, When::Always, B(42, 59, 0, 48, -139)},
    {Plan::Both, When::Always, B(0, 104, 0, 14, kWall)},
    {Plan::Both, When::Always, B(0, 104, 43, 48, kWall)},
    {Plan::Both, When::UpDoor, B(38, 64, 0, 14, 0)},
    {Plan::Both, When::DownDoor, B(38, 64, 43, 48, 0)},
    {Plan::Both, When::LeftClosed, B(0, 8, 0, 48, kWall)},
    {Plan::Both, When::RightClosed, B(94, 104, 0, 48, kWall)},
};

bool Holds(Plan plan, When when, Plan built, const modMAP::RoomRecord& room) {
    if (plan != Plan::Both && plan != built) return false;
    switch (when) {
        case When::Always: return true;
        case When::UpClosed: return room.ExitUp == 0;
        case When::LeftClosed: return room.ExitLeft == 0;
        case When::RightClosed: return room.ExitRight == 0;
        case When::DownOpen: return room.ExitDown != 0;
        case When::DownClosed: return room.ExitDown == 0;
        case When::UpDoor: return room.ExitUp == 1;
        case When::DownDoor: return room.ExitDown == 1;
    }
    return false;
}

template <typename Piece, typename Row, size_t N>
std::array<Row, N> PiecesThatHold(const Piece (&pieces)[N], Plan built, const modMAP::RoomRecord& room) {
    std::array<Row, N> rows{};
    for (size_t i = 0; i < N; ++i) {
        if (!Holds(pieces[i].plan, pieces[i].when, built, room)) continue;
        if constexpr (std::is_same_v<Row, TileRow>)
            rows[i] = pieces[i].tile;
        else
            rows[i] = pieces[i].box;
    }
    return rows;
}

modMAP::RoomRecord& StartRoom(int16_t up, int16_t left, int16_t down, int16_t right) {
    modMAP::RoomRecord& room = modMAP::BuildRoom();
    room.ExitUp = up;
    room.ExitLeft = left;
    room.ExitDown = down;
    room.ExitRight = right;
    return room;
}

void AddPlan(Plan built, const modMAP::RoomRecord& room) {
    MapFrame::AddRoomGeometry({}, PiecesThatHold<TilePiece, TileRow>(kBackTiles, built, room),
                              PiecesThatHold<TilePiece, TileRow>(kFrontTiles, built, room),
                              PiecesThatHold<BoxPiece, BoxRow>(kBoxes, built, room));
}

// ---- the grid ----

enum class Role : int8_t { Plain, Trench, Gate18, Gate19, Guardian, Pedestal, WarpScene, Entrance };
struct Cell {
    const char* exits;  // "UDLR" as the neighbours open; "R2" out of the map
    Role role = Role::Plain;
};
constexpr Role T = Role::Trench, G18 = Role::Gate18, G19 = Role::Gate19;

// Rows y 1 to 10, columns x 1 to 10.
// clang-format off
constexpr Cell kGrid[10][10] = {
    {{"DR"}, {"LR", T}, {"LD"}, {"DR"}, {"LR", G18}, {"LR", T}, {"L", G19}, {"R", G18}, {"LR"}, {"L", G19}},
    {{"UDR", Role::Guardian}, {"L", Role::Pedestal}, {"UD", G18}, {"UR"}, {"L"}, {"R", G18}, {"LR", T}, {"LR", T}, {"LR"}, {"L"}},
    {{"UR"}, {"LR", T}, {"UL"}, {"DR"}, {"L", G19}, {"DR"}, {"L", G18}, {"R", G18}, {"LR", T}, {"L"}},
    {{"R", G18}, {"LD"}, {"R", G19}, {"ULD"}, {"R", G18}, {"ULDR"}, {"L", G19}, {"DR"}, {"LR", T}, {"L", G18}},
    {{"R", G19}, {"ULDR"}, {"L", G18}, {"UR"}, {"L", G19}, {"UR"}, {"L", G19}, {"UR"}, {"LR"}, {"L", G18}},
    {{"R", G19}, {"UL"}, {"R", G18}, {"LR", Role::WarpScene}, {"L", G19}, {"DR"}, {"L", G18}, {"R", G18}, {"LR"}, {"LR2", Role::Entrance}},
    {{"R", G18}, {"LDR"}, {"LR", T}, {"L"}, {"DR"}, {"UL"}, {"DR"}, {"LR"}, {"LR", T}, {"LD"}},
    {{"DR"}, {"ULR"}, {"LD"}, {"D", G18}, {"UDR"}, {"LR", T}, {"ULR"}, {"LD"}, {"D"}, {"U", G19}},
    {{"UD"}, {"R", T}, {"ULR"}, {"UL"}, {"UD"}, {"D"}, {"R", G18}, {"UL"}, {"U", G19}, {"D", G19}},
    {{"UR"}, {"L", G18}, {"R", G19}, {"LR", T}, {"ULR"}, {"UL"}, {"R"}, {"L", G18}, {"R", G19}, {"UL"}},
};
// clang-format on

// The fields each role writes after its plan.
constexpr RoomFields kGate18 = {.bossType = 18, .maxEnemies = 1, .enemyRefill = 1, .respawnDelay = 1};
constexpr RoomFields kGate19 = {.bossType = 19, .maxEnemies = 1, .enemyRefill = 1, .respawnDelay = 1};
constexpr RoomFields kWarpScene = {.autoEvent = 1};
constexpr RoomFields kEntrance = {.maxEnemies = 0, .enemyRefill = 0, .respawnDelay = 1, .autoEvent = 1};
constexpr RoomFields kPedestal = {.maxEnemies = 0, .enemyRefill = 0, .outdoorLight = 2, .look = kLook};

// The guardian with its escorts, whom every draw meets; late in the story
// the second guardian with shadow liches, refilling after 15 other rooms.
struct GuardianRoom {
    RoomFields fields;
    EncounterRow escort;
};
constexpr GuardianRoom kGuardian = {
    {.bossType = 20, .maxEnemies = 3, .enemyRefill = 3, .encounterCount = 2, .respawnDelay = 500, .look = kLook},
    {1, 21, 1, 101}};
constexpr GuardianRoom kLateGuardian = {
    {.bossType = 24, .maxEnemies = 3, .enemyRefill = 3, .encounterCount = 1, .respawnDelay = 15, .look = kLook},
    {1, 23, 1, 101}};

// The pedestal's picture and block.
constexpr MapFrame::PropRow kPedestalProp[] = {
    MapFrame::PropOut(1, kWallPicture, {220, 200, 420, 370}, 420, 233, 183)};
constexpr BoxRow kPedestalBlock[] = {B(40, 62, 23, 35, kWall)};

void WriteRole(Role role, modMAP::RoomRecord& room) {
    switch (role) {
        case Role::Plain:
        case Role::Trench: return;
        case Role::Gate18: MapFrame::SetRoomFields(room, kGate18); return;
        case Role::Gate19: MapFrame::SetRoomFields(room, kGate19); return;
        case Role::WarpScene: MapFrame::SetRoomFields(room, kWarpScene); return;
        case Role::Entrance: MapFrame::SetRoomFields(room, kEntrance); return;
        case Role::Pedestal:
            MapFrame::SetRoomFields(room, kPedestal);
            MapFrame::AddRoomGeometry(kPedestalProp, {}, {}, kPedestalBlock);
            return;
        case Role::Guardian: {
            if (hensu::StoryFlags[kGuardianFlag] == 0) room.AutoEvent = 1;
            const GuardianRoom& g = hensu::StoryFlags[kLateStoryFlag] > 0 ? kLateGuardian : kGuardian;
            MapFrame::SetRoomFields(room, g.fields);
            MapFrame::SetEncounters(room, {&g.escort, 1});
            return;
        }
    }
}

// ---- what lies in the rooms ----

// Placed on the first build only, each lying from the first entry: the five
// technique books (each taken only while its own character leads) and two
// armours.
constexpr int16_t kItemX = 520, kItemY = 300;
constexpr MapFrame::LyingItemRow kFirstItems[] = {
    {5, 2, 17, 13, kItemX, kItemY},   // tia's book
    {6, 9, 17, 14, kItemX, kItemY},   // mor's
    {10, 2, 17, 15, kItemX, kItemY},  // cro's
    {9, 8, 17, 16, kItemX, kItemY},   // liv's
    {4, 7, 17, 17, kItemX, kItemY},   // ril's
    {7, 10, 14, 14, kItemX, kItemY},
    {10, 3, 14, 20, kItemX, kItemY},
};
struct RoomAt {
    int16_t x, y;
};
constexpr RoomAt kRecordBooks[] = {{9, 1}, {2, 5}, {5, 8}};

}  // namespace

void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right) {
    modMAP::RoomRecord& room = StartRoom(up, left, down, right);
    if (vb::Int(vb::Rnd() * 2) == 0) {
        room.Look = kDarkLook;
        room.Mirror = 0;
    }
    AddPlan(Plan::Room, room);
}

void BuildTrenchRoom(int16_t up, int16_t left, int16_t down, int16_t right) {
    modMAP::RoomRecord& room = StartRoom(up, left, down, right);
    room.Mirror = 0;
    room.Look = kDarkLook;
    AddPlan(Plan::Trench, room);
}

void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);
    MapFrame::SetDefaultRoomsByColumn(0, 1, kRoomDefaults, kBands);

    for (int16_t y = 1; y <= 10; ++y)
        for (int16_t x = 1; x <= 10; ++x) {
            const Cell& cell = kGrid[y - 1][x - 1];
            const MapFrame::RoomRow row = MapFrame::ExitsRow(x, y, cell.exits);
            modMAP::BuildCursorY = y;
            modMAP::BuildCursorX = x;
            if (cell.role == Role::Trench)
                BuildTrenchRoom(row.up, row.left, row.down, row.right);
            else
                BuildRoom(row.up, row.left, row.down, row.right);
            WriteRole(cell.role, modMAP::BuildRoom());
        }

    if (modMAP::ApplyEnemyLevelRule(kMapNumber, MapFrame::LeaderLevel())) MapFrame::PlaceLyingItems(kFirstItems);
    for (RoomAt r : kRecordBooks) {
        int16_t x = r.x, y = r.y;
        modMAP::SetRoomHealingSpot(x, y);
    }
}

}  // namespace dataMAP_YA
