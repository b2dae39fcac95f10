// The coast's events: the temple garden's two scenes and the dispatcher of
// rooms (8, 1) and (0, 3) over the shared garden counter.
#include "scenario/outer/dataMAP7.h"

#include <array>
#include <cstdint>

#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"

namespace dataMAP7 {

namespace {

using MapFrame::SceneLine;

constexpr int16_t kGardenCounter = 3;
constexpr int16_t kArrived = 3, kEntered = 4;

constexpr SceneLine Says(const char* text) {
    return MapFrame::SayAt(2, MapFrame::kFaceRight, "tiaF5", MapFrame::kWindow1X, MapFrame::kWindow1Y, text);
}

// The temple garden's two scenes. The ground-temple garden plays the same
// arrival; its entrance differs only in the second line and the closing
// motion, so one shape serves both gardens.
constexpr SceneLine kGardenArrival[] = {
    MapFrame::LeaderMotion("tiaTOKU1"),
    Says("Pここが、E神殿の庭……なのかな。"),
    Says("Pきっと昔は、Eきれいな場所だったんだろうな。"),
    MapFrame::LeaderMotion("tiacom1"),
};
constexpr std::array<SceneLine, 5> TempleEntrance(const char* secondLine, const char* closingMotion) {
    return {{
        MapFrame::LeaderMotion("tiaTOKU1"),
        Says("Pここが、E地の神殿……。"),
        Says(secondLine),
        Says("Pでも、E私がやらなくちゃ。"),
        MapFrame::LeaderMotion(closingMotion),
    }};
}
constexpr auto kTempleEntrance = TempleEntrance("Pちょっと……E怖いかな？", "tiasta2");

bool NotArrived(int16_t) { return hensu::ProgressCounters[kGardenCounter] < kArrived; }
bool NotEntered(int16_t) { return hensu::ProgressCounters[kGardenCounter] < kEntered; }
void QueueArrival() {
    hensu::ProgressCounters[kGardenCounter] = kArrived;
    SceneGardenArrival();
}
void QueueEntrance() {
    hensu::ProgressCounters[kGardenCounter] = kEntered;
    SceneTempleEntrance();
}

constexpr MapFrame::EventRule kRules[] = {
    {8, 1, NotArrived, QueueArrival},
    {0, 3, NotEntered, QueueEntrance},
};

}  // namespace

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger, MapFrame::OtherRooms::Keep); }

void SceneGardenArrival() { MapFrame::WriteScene(kGardenArrival); }

void SceneTempleEntrance() { MapFrame::WriteScene(kTempleEntrance); }

}  // namespace dataMAP7
