// Hit tests and damage.
//
// Not built yet: attacks hit nothing and no damage number is shown.
#pragma once

namespace modDAMAGE {

// Tests the leader's active attack row against slots 5 to 10.
void CheckPlayerHits();
// Draws the floating damage numbers.
void DrawDamageNumbers();

}  // namespace modDAMAGE
