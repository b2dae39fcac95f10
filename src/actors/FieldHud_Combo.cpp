/*
 * Holds the storage for the best-combo records, both starting at zero.
 */
#include "actors/FieldHud_Combo.h"

namespace FieldHud {

int32_t BestComboHits = 0;
int32_t BestComboDamage = 0;

}  // namespace FieldHud
