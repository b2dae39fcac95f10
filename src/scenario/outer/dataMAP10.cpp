// The light temple's garden: the dispatcher as a rule over the garden
// counter; its arrival scene is the ground garden's.
#include "scenario/outer/dataMAP10.h"

#include <cstdint>

#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/outer/dataMAP6.h"

namespace dataMAP10 {

namespace {

bool ArrivalUnseen(int16_t) { return hensu::ProgressCounters[3] < dataMAP6::kArrivalSeen; }

constexpr MapFrame::EventRule kRules[] = {
    {8, 1, ArrivalUnseen, SceneGardenArrival},
};

}  // namespace

void SceneGardenArrival() { dataMAP6::SceneGardenArrival(); }

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger, MapFrame::OtherRooms::Keep); }

}  // namespace dataMAP10
