#include "party/actOTOMO.h"

namespace actOTOMO {

void UpdateCompanion(int16_t) {}

}  // namespace actOTOMO
