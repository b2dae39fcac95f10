#include "screens/modmenuTX.h"

namespace modmenuTX {

void DrawItemGetPopup() {}

}  // namespace modmenuTX
