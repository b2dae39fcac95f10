#include "screens/modmenuSTS.h"

namespace modmenuSTS {

// STAND-IN: empty until its module is built.
void StatusScreenFrame() {}

}  // namespace modmenuSTS
