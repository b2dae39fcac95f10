/*
 * Registers a recording module for each listed map, so that tests can see which builder, event
 * dispatcher or hook ran and in what order. Install adds the modules, Answers steers what the
 * dispatchers do, and Clear undoes both and empties the log.
 */
#include "field/ProbeModules.h"

#include <utility>

#include "field/MapModules.h"
#include "field/modMAP.h"
#include "scenario/home/dataMAP1.h"

namespace probe {

std::vector<std::string> Log;
std::array<Answer, 38> Answers{};

namespace {

void Build(int16_t n) {
    Log.push_back("build " + std::to_string(n));
    const modMAP::MapTableRow* row = modMAP::FindMapRow(n);
    // The row is used unchecked, so n must be a number of the map table.
    modMAP::MapName = row->name;
    modMAP::MapMaxX = row->maxX;
    modMAP::MapMaxY = row->maxY;
}

void Event(int16_t n, int16_t trigger) {
    Log.push_back("event " + std::to_string(n) + " trigger " + std::to_string(trigger));
    switch (Answers[static_cast<size_t>(n)]) {
        case Answer::Ignore: break;
        case Answer::Queue:
            dataMAP1::SetEventCommand(1, 41, 0, "", n, 0, "");
            dataMAP1::SetEventCommand(2, 0, 0, "", 0, 0, "");
            break;
        case Answer::Decline: modMAP::EventResult = -1; break;
    }
}

// The module entries are static functions without a map number among their arguments; the template
// parameter gives each map its own set that knows its number.
template <int16_t N>
struct Probe {
    static void BuildMap() { Build(N); }
    static void MapEvent(int16_t& trigger) { Event(N, trigger); }
    static void RoomEnterHook() { Log.push_back("hook " + std::to_string(N)); }
    static void Register() { modMAP::ReplaceMapModule(N, {nullptr, BuildMap, MapEvent, RoomEnterHook}); }
};

template <int16_t... N>
void RegisterAll(std::integer_sequence<int16_t, N...>) {
    (Probe<N>::Register(), ...);
}

}  // namespace

void Install() {
    RegisterAll(std::integer_sequence<int16_t, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23, 24, 25, 26, 27, 28, 29,
                                      30, 31, 32, 33, 34, 35, 36, 37>{});
}

void Clear() {
    Log.clear();
    Answers.fill(Answer::Ignore);
    modMAP::ClearMapModuleReplacements();
}

// Matches plain text: "build 2" also finds "build 22", so end the prefix after the full number
// where that matters.
std::vector<std::string> Calls(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& s : Log)
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

}  // namespace probe
