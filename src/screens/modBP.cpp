#include "screens/modBP.h"

namespace modBP {

// STAND-IN: empty until its module is built.
void BonusPointFrame() {}
// STAND-IN: empty until its module is built.
void PartnerSelectFrame() {}

}  // namespace modBP
