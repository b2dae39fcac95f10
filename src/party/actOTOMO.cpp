#include "party/actOTOMO.h"

namespace actOTOMO {

// STAND-IN: empty until its module is built.
void UpdateCompanion(int16_t) {}

}  // namespace actOTOMO
