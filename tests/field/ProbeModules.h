// Probe map modules for the tests: one for every map of the map table, each
// recording what it is called for. A probe's builder sets MapName and the
// extent of its map's row and nothing else; its dispatcher answers as told
// (nothing, a scene of its own, or a decline); its hook only records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace probe {

enum class Answer : uint8_t {
    Ignore,   // returns without touching the queue or EventResult
    Queue,    // writes a scene: a wait of n frames (n the map number), the end
    Decline,  // EventResult := -1
};

// "build 24", "event 24 trigger -2", "hook 24", in the order of the calls.
extern std::vector<std::string> Log;
// Per map number, what its dispatcher does (Ignore at first).
extern std::array<Answer, 38> Answers;

// Registers a probe for every map of the table.
void Install();
// Clears the log and the answers, and the module replacements.
void Clear();
// The entries of Log that begin with prefix.
std::vector<std::string> Calls(const std::string& prefix);

}  // namespace probe
