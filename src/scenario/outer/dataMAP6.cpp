// The ground temple's garden: the dispatcher as rules over the garden
// counter, and tia's two monologues as rows.
#include "scenario/outer/dataMAP6.h"

#include <cstdint>

#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"

namespace dataMAP6 {

namespace {

using MapFrame::LeaderMotion;
using MapFrame::SceneLine;

// Every window of the garden scenes: window 2, low, style 2, tia's face.
constexpr SceneLine TiaSays(const char* text) {
    return MapFrame::SayAt(2, 2, "tiaF5", MapFrame::kWindow1X, MapFrame::kWindow1Y, text);
}

constexpr SceneLine kGardenArrival[] = {
    LeaderMotion("tiaTOKU1"),
    TiaSays("Pここが、E神殿の庭……なのかな。"),
    TiaSays("P昔は、Eきっときれいな所だったんだろうな。"),
    LeaderMotion("tiacom1"),
};

constexpr SceneLine kTempleEntrance[] = {
    LeaderMotion("tiaTOKU1"),
    TiaSays("Pこの下が、E地の神殿……。"),
    TiaSays("Pちょっとだけ、E怖いな。"),
    TiaSays("Pでも、E私が行かなくちゃ。"),
    LeaderMotion("tiacom1"),
};

int16_t& GardenCounter() { return hensu::ProgressCounters[3]; }
bool ArrivalUnseen(int16_t) { return GardenCounter() < kArrivalSeen; }
bool EntranceUnseen(int16_t) { return GardenCounter() < kEntranceSeen; }

constexpr MapFrame::EventRule kRules[] = {
    // room, condition, scene (with the counter it sets as it is queued)
    {8, 1, ArrivalUnseen, SceneGardenArrival},
    {0, 3, EntranceUnseen, SceneTempleEntrance},
};

}  // namespace

std::span<const SceneLine> GardenArrivalLines() { return kGardenArrival; }
std::span<const SceneLine> TempleEntranceLines() { return kTempleEntrance; }

void SceneGardenArrival() {
    GardenCounter() = kArrivalSeen;
    MapFrame::WriteScene(kGardenArrival);
}

void SceneTempleEntrance() {
    GardenCounter() = kEntranceSeen;
    MapFrame::WriteScene(kTempleEntrance);
}

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger, MapFrame::OtherRooms::Keep); }

}  // namespace dataMAP6
