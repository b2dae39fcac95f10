#include "party/actOTOMO.h"

namespace actOTOMO {

int16_t CompanionTarget = 0;

// STAND-IN: empty until its module is built.
void UpdateCompanion(int16_t) {}

}  // namespace actOTOMO
