// The companion monster (actor slot 4).
//
// Not built yet: the companion stands where it was put.
#pragma once

#include <cstdint>

namespace actOTOMO {

// One frame of the companion: effects, movement, decisions and drawing.
void UpdateCompanion(int16_t slot);

}  // namespace actOTOMO
