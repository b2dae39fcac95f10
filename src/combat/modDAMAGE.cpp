#include "combat/modDAMAGE.h"

namespace modDAMAGE {

void CheckPlayerHits() {}
void DrawDamageNumbers() {}

}  // namespace modDAMAGE
