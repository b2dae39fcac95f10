// Whole-program replays: the game binary run headless and unpaced on a game
// folder with a seeded key script and its state log (--state-log), and the
// log read back line by line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/Process.h"

namespace testsupport {

// One line of the state log: the pass, what it records ("frame" after the
// pass's frame, "enter" as a room entry begins) and its fields.
struct StateLine {
    int64_t pass = 0;
    std::string what;
    std::map<std::string, std::string> fields;

    // The field's text; "" when the line has none.
    std::string Get(const std::string& key) const;
    long long Int(const std::string& key) const;
    double Num(const std::string& key) const;
    bool InRoom(int x, int y) const { return Get("room") == std::to_string(x) + "," + std::to_string(y); }
    // A story flag (the log lists those that are not 0).
    int Flag(int index) const;
    // The actor in a slot of 4 to 10 as "key:state:hp"; "" when the slot is free.
    std::string Actor(int slot) const;
};
std::vector<StateLine> ReadStateLog(const std::filesystem::path& file);

struct ReplayRun {
    CommandResult result;
    std::vector<StateLine> log;
    // The first line from `from` on (by index) that holds; -1 when none.
    template <typename Pred>
    int Find(Pred pred, int from = 0) const {
        for (int i = std::max(from, 0); i < static_cast<int>(log.size()); ++i)
            if (pred(log[static_cast<size_t>(i)])) return i;
        return -1;
    }
    // The frame line of a pass; null when the log has none.
    const StateLine* Frame(int64_t pass) const;
};

// Runs the game on `root` for `frames` passes with the key script, the seed
// and shots ("pass:file", files under root), and reads its state log.
ReplayRun RunReplay(const std::filesystem::path& root, const std::string& keys, int64_t frames, uint64_t seed,
                    const std::vector<std::string>& shots = {});

// A key script of tests/replays/ ("opening.keys").
std::string ReplayKeys(const std::string& name);

}  // namespace testsupport
