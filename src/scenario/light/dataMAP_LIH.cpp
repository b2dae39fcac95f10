// The simple light temple: every room a walled floor with a doorway in the
// middle of each open side and a wall picture over each closed one.
#include "scenario/light/dataMAP_LIH.h"

#include <array>
#include <cstdint>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapRooms.h"
#include "scenario/common/TempleFrame.h"
#include "scenario/light/LightTempleRooms.h"
#include "scenario/light/dataMAP_LI.h"

namespace dataMAP_LIH {

namespace {

using MapFrame::B;
using MapFrame::BoxRow;
using MapFrame::P;
using MapFrame::SceneLine;
using MapFrame::TileRow;

constexpr int16_t kWall = 1000;
constexpr int16_t kRoomPicture = 1;

// A piece of the room drawn or cut while a side is closed or open.
enum class When : int8_t { Always, UpClosed, LeftClosed, DownClosed, RightClosed, UpOpen, LeftOpen, DownOpen, RightOpen };

struct TilePiece {
    When when;
    TileRow tile;
};
struct BoxPiece {
    When when;
    BoxRow box;
};

constexpr TilePiece kWallTiles[] = {
    {When::LeftClosed, P(kRoomPicture, {0, 110, 90, 220}, 0, 203)},
    {When::RightClosed, P(kRoomPicture, {0, 110, 90, 220}, 960, 203)},
    {When::UpClosed, P(kRoomPicture, {0, 0, 290, 60}, 380, 30)},
    {When::DownClosed, P(kRoomPicture, {0, 70, 290, 100}, 380, 420)},
};
// The room walled in, its floor, then a doorway on each open side; a later
// box wins.
constexpr BoxPiece kBoxes[] = {
    {When::Always, B(0, 104, 0, 48, kWall)},
    {When::Always, B(11, 94, 11, 43, 0)},
    {When::UpOpen, B(40, 65, 0, 11, 0)},
    {When::DownOpen, B(40, 65, 40, 48, 0)},
    {When::LeftOpen, B(0, 15, 22, 32, 0)},
    {When::RightOpen, B(92, 104, 22, 32, 0)},
};

bool Holds(When when, int16_t up, int16_t left, int16_t down, int16_t right) {
    switch (when) {
        case When::Always: return true;
        case When::UpClosed: return up == 0;
        case When::LeftClosed: return left == 0;
        case When::DownClosed: return down == 0;
        case When::RightClosed: return right == 0;
        case When::UpOpen: return up >= 1;
        case When::LeftOpen: return left >= 1;
        case When::DownOpen: return down >= 1;
        case When::RightOpen: return right >= 1;
    }
    return false;
}

}  // namespace

void SetMapMonsters() { dataMAP_LI::SetLightTempleMonsters(dataMAP_LI::kSimpleTempleGuards); }

void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right) {
    dataMAP_LI::SetRoomExits(up, left, down, right);
    std::array<TileRow, std::size(kWallTiles)> tiles{};
    for (size_t i = 0; i < tiles.size(); ++i)
        if (Holds(kWallTiles[i].when, up, left, down, right)) tiles[i] = kWallTiles[i].tile;
    std::array<BoxRow, std::size(kBoxes)> boxes{};
    for (size_t i = 0; i < boxes.size(); ++i)
        if (Holds(kBoxes[i].when, up, left, down, right)) boxes[i] = kBoxes[i].box;
    MapFrame::AddRoomGeometry({}, tiles, {}, boxes);
}

void BuildMap() { LightTempleRooms::BuildLightTempleMap(LightTempleRooms::kSimple, BuildRoom); }

// ---- the events ----

namespace {

using namespace TempleFrame::Lines;

// The floors' story, with the pedestal in (8, 4).
constexpr TempleFrame::Temple kSimpleTemple = [] {
    TempleFrame::Temple t = dataMAP_LI::kTemple;
    t.pedestal = {8, 4};
    return t;
}();

void QueueGuardian() { dataMAP_LI::StartGuardian(7, SceneGuardianIntro); }

bool PedestalWaits(int16_t) { return TempleFrame::StaffNotPlaced<kSimpleTemple>(); }

// The guardian's room (7, 4) is reached only through (6, 4), which the
// lights hint walls off until all three are found.
constexpr MapFrame::EventRule kRules[] = {
    TempleFrame::NoStaffRule<kSimpleTemple>(dataMAP_LI::LightTempleNoStaffScene),
    TempleFrame::ArrivalRule<kSimpleTemple>(dataMAP_LI::LightTempleArrivalScene),
    {8, 4, PedestalWaits, dataMAP_LI::LightTemplePedestalScene},
    {6, 4, dataMAP_LI::LightsMissing, LightTempleLightsHintScene},
    TempleFrame::GuardianRule<kSimpleTemple>({7, 4}, QueueGuardian),
};

constexpr MapFrame::PlacementRow kPedestalRow[] = {
    TempleFrame::PedestalPlacement<kSimpleTemple>(22, 512, 268, 0),
};

constexpr SceneLine kLightsHint[] = {
    Says("damF1", "Pここより先、自然の光は届かぬ……。"),
    Says("damF1", "P神殿内の三つの光を探すがよい。Eそれまで、この先へは通さぬ。"),
};

// The wall across the right doorway while lights are missing: columns 95
// to 104 of rows 10 to 30, until the room's ground is laid again.
constexpr int16_t kWallHeight = 1000;
constexpr int kWallX0 = 95, kWallX1 = 104, kWallY0 = 10, kWallY1 = 30;

}  // namespace

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger); }

void RoomEnterHook() { MapFrame::PlaceByRows(kPedestalRow); }

void SceneGuardianIntro() { dataMAP_LI::SceneGuardianIntro(); }

void LightTempleLightsHintScene() {
    dataMAP_LI::WriteLightsHint(kLightsHint);
    for (int x = kWallX0; x <= kWallX1; ++x)
        for (int y = kWallY0; y <= kWallY1; ++y) modMAP::HeightGrid[x][y] = kWallHeight;
}

}  // namespace dataMAP_LIH
