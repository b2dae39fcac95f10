// The magic forest's monster table and rooms: the forest's monsters and the
// wyvern as rows, the two actors of (1, 0); the defaults of every room with
// its drawn encounters, the maze turned into exits, the forest room's
// geometry by its final exits, the gate keeper's room, the gate room with its
// stair, the healing spots and the map level.
#include <array>
#include <cstdint>

#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/outer/dataMAP9.h"

namespace dataMAP9 {

namespace {

constexpr int16_t kMapNumber = 9;

// ---- the monster table ----

constexpr int16_t kHighestType = 26;

constexpr std::array<int16_t, 6> kLostBody = {64, 35, 120, 25, 22, 100};
constexpr std::array<int16_t, 6> kSkull = {64, 35, 80, 25, 22, 64};
constexpr std::array<int16_t, 6> kSeaHorse = {64, 48, 64, 32, 24, 64};
constexpr std::array<int16_t, 6> kPlaced = {30, 24, 204, 30, 20, 524};
constexpr std::array<int16_t, 5> kSkullBase = {15, 25, 15, 20, 270};
constexpr std::array<int16_t, 5> kSkullGrowth = {30, 15, 20, 30, 50};
constexpr std::array<float, 7> kLostRates = {0.1f, 1, 1, 1, 1, 1, 1};

// Rows besides their defaults: no resistances, drawn plain.
using MapFrame::TypeRow;

// In the order they are written.
const TypeRow kTypes[] = {
    {1,
     {.name = "ロストボディ", .key = "zlos", .key2 = "zlos", .sizes = kLostBody, .knockbackResist = 0.5f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 60, .bonusBase = 6, .base = kSkullBase,
      .growth = kSkullGrowth, .drops = {{{15, 1, 50}, {}, {15, 4, 20}, {13, 11, 10}}}, .weaponKey = "WB01",
      .spawnX = 1000, .statBonus = 25, .floating = 30, .elementRates = kLostRates}},
    {2,
     {.name = "ロストボディ", .key = "zlos", .key2 = "zlob", .sizes = kLostBody, .knockbackResist = 0.5f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 60, .bonusBase = 6, .base = kSkullBase,
      .growth = kSkullGrowth, .drops = {{{15, 2, 50}, {}, {15, 5, 20}, {13, 11, 10}}}, .weaponKey = "WB01",
      .spawnX = 1000, .statBonus = 25, .evade = 20, .floating = 30, .elementRates = kLostRates}},
    {3,
     {.name = "ロストボディ", .key = "zlos", .key2 = "zloc", .sizes = kLostBody, .knockbackResist = 0.5f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 60, .bonusBase = 6, .base = kSkullBase,
      .growth = kSkullGrowth, .drops = {{{15, 3, 50}, {}, {15, 6, 20}, {13, 11, 10}}}, .weaponKey = "WB01",
      .spawnX = 1000, .statBonus = 25, .evade = 20, .floating = 30, .elementRates = kLostRates}},
    {4,
     {.name = "スカルパンジー", .key = "zskp", .key2 = "zskp", .sizes = kSkull, .knockbackResist = 0.1f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 60, .bonusBase = 6, .base = kSkullBase,
      .growth = kSkullGrowth, .drops = {{{15, 2, 40}, {}, {15, 7, 20}, {13, 11, 10}}}, .weaponKey = "WB01",
      .statBonus = 25, .blink = 1}},
    {5,
     {.name = "スカルスパイダー", .key = "zsks", .key2 = "zsks", .sizes = kSkull, .knockbackResist = 0.85f,
      .levelOffset = -3, .thinkRange = 60, .expBase = 5, .moneyBase = 60, .bonusBase = 6, .base = kSkullBase,
      .growth = kSkullGrowth, .drops = {{{15, 1, 40}, {}, {15, 8, 20}, {13, 11, 10}}}, .weaponKey = "WB01",
      .statBonus = 25, .evade = 80}},
    {6,
     {.name = "シーホース", .key = "zsea", .key2 = "zseah", .sizes = kSeaHorse, .knockbackResist = 1.0f,
      .levelOffset = -3, .thinkRange = 100, .expBase = 3, .moneyBase = 30, .bonusBase = 3,
      .base = {15, 25, 10, 15, 170}, .growth = {25, 25, 25, 25, 50},
      .drops = {{{15, 1, 40}, {15, 2, 40}, {15, 3, 40}, {16, 7, 23}}}, .defaultElement = 2}},
    {7,
     {.name = "ファイアホース", .key = "zseab", .key2 = "zseab", .sizes = kSeaHorse, .knockbackResist = 1.0f,
      .levelOffset = -1, .thinkRange = 100, .expBase = 4, .moneyBase = 30, .bonusBase = 4,
      .base = {15, 30, 10, 12, 250}, .growth = {20, 25, 20, 25, 25},
      .drops = {{{15, 1, 40}, {15, 2, 40}, {15, 3, 40}, {16, 7, 23}}}, .statBonus = 28, .defaultElement = 1,
      .floating = 50, .elementRates = {1, 0.5f, 1.5f, 1, 1, 1, 1}}},
    {8,
     {.name = "シャドウリッチ", .key = "zlic", .key2 = "zlii", .sizes = {44, 28, 144, 32, 24, 144},
      .knockbackResist = 1.1f, .levelOffset = -3, .thinkRange = 100, .expBase = 8, .moneyBase = 70,
      .bonusBase = 8, .base = {15, 28, 10, 23, 250}, .growth = {25, 50, 25, 20, 50},
      .drops = {{{14, 4, 500}, {14, 7, 26}, {14, 5, 13}, {14, 8, 8}, {6, 13, 23}}}, .weaponKey = "WB000",
      .spawnX = 1000, .statBonus = 33, .defaultElement = 5,
      .elementRates = {1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}}},
    {9,
     {.name = "メタルスコーピオン", .key = "zsco", .key2 = "zscb", .sizes = {50, 28, 64, 30, 20, 80},
      .knockbackResist = 0.8f, .levelOffset = -3, .thinkRange = 100, .expBase = 5, .moneyBase = 8,
      .bonusBase = 1, .base = {18, 5, 15, 25, 200}, .growth = {25, 15, 25, 25, 50},
      .drops = {{{15, 2, 70}, {15, 1, 70}, {7, 6, 30}, {13, 7, 5}, {13, 7, 30}}}, .statBonus = 21, .blink = 2,
      .elementRates = {0.5f, 0.5f, 1.5f, 1, 0.5f, 1, 1}}},
    {15,
     {.name = "ミルメコレオ", .key = "zmil", .key2 = "zmil", .sizes = {120, 35, 64, 62, 34, 64},
      .knockbackResist = 0.5f, .levelOffset = 0, .thinkRange = 100, .expBase = 10, .moneyBase = 100,
      .bonusBase = 10, .base = {25, 24, 20, 25, 250}, .growth = {50, 25, 25, 30, 50},
      .drops = {{{8, 4, 20}, {15, 7, 50}, {8, 6, 20}, {7, 9, 20}}}, .weaponKey = "Wb00", .spawnX = 1000,
      .statBonus = 25, .defaultElement = 4, .blink = 1, .elementRates = {1, 0.6f, 1, 1, 0.8f, 1, 1}}},
    {16,  // the boss of the four boss rooms
     {.name = "ワイバーン", .key = "zwyv", .key2 = "zwyv", .sizes = {120, 35, 80, 80, 35, 64},
      .knockbackResist = 0.5f, .levelOffset = 5, .thinkRange = 70, .expBase = 5, .moneyBase = 50,
      .bonusBase = 5, .base = {20, 15, 40, 25, 400}, .growth = {40, 15, 25, 40, 50},
      .drops = {{{}, {}, {8, 11, 30}, {7, 11, 30}, {8, 7, 30}}}, .weaponKey = "WB00", .spawnX = 600,
      .spawnY = 380, .statBonus = 25, .defaultElement = 3, .blink = 2, .floating = 70,
      .elementRates = {1, 1, 1, 0.5f, 1.5f, 1, 1}, .resists = {100, 100, 100, 100, 100}}},
};

// The actors of (1, 0): the demon temple's entrance effect and the gate
// keeper, who is drawn as a person.
const MapFrame::PlacedActorRow kPlacedActors[] = {
    {20, "魔の神殿入口用エフェクト", "pefe", "pefe", kPlaced, 1000, 0, 0, 100},
    {26, FILESYSTEM::PersonName[FILESYSTEM::kPersonEls], "pels", "pam", kPlaced},
};

// ---- the rooms ----

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::P;
using MapFrame::T;
using MapFrame::TileRow;

constexpr MapFrame::RoomDefaults kRoomDefaults = {
    .title = "魔法の森",
    .labelY = 192,
    .bgm = "mori",
    .look = 2,
    .backdrop = "ZI-for1.vbg",
    .layer1 = "SH-for1.vbn",
    .layer2 = "SH-for2.vbn",
    .surface = "cloud.vnn",
    .surfaceScroll = 2.0f,
    .waterLevel = -400,   // below every ground of the map: no water
    .hazardDepth = -600,  // below every ground of the map: no floor damage
    .maxEnemies = 4,
    .enemyRefill = 4,
    .encounterCount = 9,
    .respawnDelay = 15,
};

// entry, type, spread (type + Int(Rnd x spread), anew per room), percent
constexpr MapFrame::EncounterRow kEncounters[] = {
    {1, 1, 3, 10}, {2, 1, 3, 10},                                 // the lost bodies
    {3, 4, 4, 15}, {4, 4, 4, 15}, {5, 4, 4, 15}, {6, 4, 4, 15},  // the skulls and the horses
    {7, 8, 1, 5},                                                 // the lich
    {8, 15, 1, 5},                                                // the myrmecoleon
    {9, 9, 1, 10},                                                // the scorpion
};
constexpr int16_t kDefaultRooms = 15;  // the default pass over rows and columns 0 to 15
constexpr int16_t kMazeFirst = 1, kMazeLast = 8;
constexpr int16_t kFrameLast = 9;

struct RoomAt {
    int16_t x, y;
};
constexpr RoomAt kBossRooms[] = {{3, 3}, {6, 3}, {3, 6}, {6, 6}};
constexpr int16_t kBossType = 16, kBossRefill = 3;
constexpr RoomAt kEntrance = {1, 1};
constexpr RoomAt kToGateRoom = {1, 8};
constexpr RoomAt kToWasteland = {8, 1};
constexpr int16_t kGateChapter = 10;  // from then on the entrance leads up to the gate keeper

// The rooms outside the maze; the gate room also gets the exits the maze
// never writes for it (its seed's codes would shut it).
constexpr MapFrame::RoomRow kGateKeeperRoom = {1, 0, 0, 1, 0, 0};
constexpr MapFrame::RoomRow kGateRoom = {
    0, 8, 0, 0, 2, 1, {.backdrop = "ZI-sinO3.vbg", .layer1 = "SH-sin11.vbn"}};

// The forest room's sides (tiles of layer 1 behind the actors, layer 2 in
// front; boxes over the level floor).
struct SideGeometry {
    std::array<TileRow, 4> tiles;
    std::array<BoxRow, 3> boxes;
};
constexpr BoxRow kFloor = B(0, 104, 0, 48, 0);
constexpr SideGeometry kTopOpen = {{T(1, -10, -50), T(1, 720, -50)}, {B(0, 37, 0, 15, 500), B(71, 104, 0, 15, 500)}};
constexpr SideGeometry kTopClosed[] = {
    {{T(1, 200, -60), T(1, 450, -60), T(1, -10, -50), T(1, 720, -50)}, {B(0, 104, 0, 15, 500)}},
    {{T(1, 200, -100), T(1, 450, -100), T(1, -10, -50), T(1, 720, -50)},
     {B(0, 104, 0, 15, 500), B(35, 70, 10, 15, 0)}},  // with a recess
};
constexpr SideGeometry kLeftClosed = {{T(5, -160, 50)}, {B(0, 10, 0, 48, 500)}};
constexpr SideGeometry kRightClosed = {{T(5, 800, 0)}, {B(92, 104, 0, 48, 500)}};
constexpr SideGeometry kBottomOpen = {{T(2, 630, 320), T(2, -500, 310)},
                                      {B(0, 37, 45, 48, 500), B(71, 104, 45, 48, 500)}};
constexpr SideGeometry kBottomClosed = {{T(2, -100, 330), T(2, 400, 330)}, {B(0, 104, 45, 48, 500)}};

void AddBack(const SideGeometry& g) { MapFrame::AddRoomGeometry({}, g.tiles, {}, g.boxes); }
void AddFront(const SideGeometry& g) { MapFrame::AddRoomGeometry({}, {}, g.tiles, g.boxes); }

// The gate room: a stair of six steps rising to the left under its front
// picture.
constexpr BoxRow kGateBoxes[] = {
    B(0, 104, 0, 48, 0),   B(0, 104, 0, 15, 500),  B(57, 61, 16, 44, 10), B(52, 56, 16, 44, 20),
    B(47, 51, 16, 44, 30), B(42, 46, 16, 44, 40),  B(38, 41, 16, 44, 50), B(0, 37, 16, 44, 60),
    B(0, 40, 0, 21, 500),  B(0, 104, 45, 48, 500), B(0, 37, 45, 48, 60),
};
constexpr TileRow kGateFront[] = {P(1, {602, 30, 1024, 450}, -22, 30), T(2, 320, 310)};

modMAP::RoomRecord& Room(int x, int y) { return modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)]; }

// A maze room's wall codes as exits: open 2 becomes 1, every wall 0.
void CodesToExits(modMAP::RoomRecord& room) {
    for (int16_t* exit : {&room.ExitLeft, &room.ExitRight, &room.ExitUp, &room.ExitDown}) {
        if (*exit == kWallOpen) *exit = 1;
        if (*exit < 0) *exit = 0;
    }
}

bool Is(RoomAt r, int x, int y) { return r.x == x && r.y == y; }

}  // namespace

void SetMapMonsters() {
    MapFrame::ClearFirstDrops();
    MapFrame::SetTypeRows(kTypes);
    for (const MapFrame::PlacedActorRow& r : kPlacedActors) MapFrame::SetPlacedActorType(r);
    MapFrame::ScaleByDifficulty(kHighestType);
}

void BuildRoom() {
    const modMAP::RoomRecord& room = modMAP::BuildRoom();
    modMAP::AddHeightBox(kFloor.x0, kFloor.x1, kFloor.y0, kFloor.y1, kFloor.height);
    if (room.ExitUp > 0) {
        AddBack(kTopOpen);
    } else {
        AddBack(kTopClosed[static_cast<size_t>(vb::Int(vb::Rnd() * 2))]);
    }
    if (room.ExitLeft == 0) AddFront(kLeftClosed);
    if (room.ExitRight == 0) AddFront(kRightClosed);
    AddFront(room.ExitDown > 0 ? kBottomOpen : kBottomClosed);
}

void BuildGateRoom() {
    modMAP::BuildCursorX = kGateRoom.x;
    modMAP::BuildCursorY = kGateRoom.y;
    MapFrame::AddRoomGeometry({}, {}, kGateFront, kGateBoxes);
}

void BuildMap() {
    MapFrame::StartMapBuild(kMapNumber);

    for (int x = 0; x <= kDefaultRooms; ++x)
        for (int y = 0; y <= kDefaultRooms; ++y) {
            modMAP::RoomRecord& room = Room(x, y);
            MapFrame::SetRoomDefaults(room, kRoomDefaults);
            MapFrame::SetEncounters(room, kEncounters);
        }

    SeedMaze();
    MakeForestMaze();
    CheckMazeReach();

    const bool gateOpen = hensu::ProgressCounters[1] >= kGateChapter;
    for (int16_t y = kMazeFirst; y <= kMazeLast; ++y)
        for (int16_t x = kMazeFirst; x <= kMazeLast; ++x) {
            modMAP::BuildCursorX = x;
            modMAP::BuildCursorY = y;
            modMAP::RoomRecord& room = modMAP::BuildRoom();
            CodesToExits(room);
            for (const RoomAt& b : kBossRooms)
                if (Is(b, x, y)) {
                    room.BossType = kBossType;
                    room.EnemyRefill = kBossRefill;
                }
            // The entrance is built with its way up, so its top shows the gap
            // in every chapter; the way opens from the gate's chapter on.
            if (Is(kEntrance, x, y)) room.ExitUp = 1;
            if (Is(kToGateRoom, x, y)) room.ExitLeft = 1;
            if (Is(kToWasteland, x, y)) room.ExitRight = 2;
            BuildRoom();
            if (Is(kEntrance, x, y) && !gateOpen) room.ExitUp = 0;
        }

    MapFrame::BuildRoomRow(kGateKeeperRoom);
    BuildRoom();
    modMAP::RoomRecord& gateKeeper = modMAP::BuildRoom();
    gateKeeper.MaxEnemies = 0;
    gateKeeper.EnemyRefill = 0;

    MapFrame::BuildRoomRow(kGateRoom);
    BuildGateRoom();

    for (RoomAt spot : {RoomAt{kGateRoom.x, kGateRoom.y}, kEntrance}) modMAP::SetRoomHealingSpot(spot.x, spot.y);

    modMAP::ApplyEnemyLevelRule(kMapNumber, MapFrame::LeaderLevel());  // no first-build items

    for (int x = 0; x <= kFrameLast; ++x)
        for (int y = 0; y <= kFrameLast; ++y) Room(x, y).Visited = 0;
}

}  // namespace dataMAP9
