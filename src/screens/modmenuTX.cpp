#include "screens/modmenuTX.h"

namespace modmenuTX {

// STAND-IN: empty until its module is built.
void DrawItemGetPopup() {}

}  // namespace modmenuTX
