// The companion monster (actor slot 4).
//
// Not built yet: the companion stands where it was put.
#pragma once

#include <cstdint>

namespace actOTOMO {

// The slot the companion acts on: 1 the leader, 5 to 10 a monster, 0 none.
extern int16_t CompanionTarget;

// One frame of the companion: effects, movement, decisions and drawing.
void UpdateCompanion(int16_t slot);

}  // namespace actOTOMO
