// The party set-up: the live leader and companion built from their records.
// Only the chain marks are here yet; the set-up itself comes with the menus.
#pragma once

#include <array>
#include <cstdint>

namespace modCASTSET {

// 1 once the technique of that charge level (1 to 5) has started in the
// current attack chain; the leader's action layer marks and clears it.
extern std::array<int16_t, 6> TechniqueUsed;

}  // namespace modCASTSET
