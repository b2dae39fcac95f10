#include "screens/modmenuSTS.h"

namespace modmenuSTS {

void StatusScreenFrame() {}

}  // namespace modmenuSTS
