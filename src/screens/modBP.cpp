#include "screens/modBP.h"

namespace modBP {

void BonusPointFrame() {}
void PartnerSelectFrame() {}

}  // namespace modBP
