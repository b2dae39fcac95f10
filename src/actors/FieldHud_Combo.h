// The best-combo records the head-up display shows: kept by the damage code
// as combos grow, stored with the leader's record by the party set-up.
#pragma once

#include <cstdint>

namespace FieldHud {

extern int32_t BestComboHits;
extern int32_t BestComboDamage;

}  // namespace FieldHud
