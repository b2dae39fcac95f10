// A small map module for the tests: builds map 7 (the coast's number, name
// and 10 x 3 extent) with a few rooms, one monster type, the four pets (types
// 1 to 4, met in room (4, 1)) and one first-build item, in the way the game's
// map modules do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testmap {

// The leader's level that the builder hands to the enemy-level rule.
extern int16_t LeaderLevel;
// "monsters" and "build", in the order the module was called.
extern std::vector<std::string> Calls;

void SetMapMonsters();
void BuildMap();

// Makes map 7 build through this module (until the replacements are cleared).
void Install();

}  // namespace testmap
