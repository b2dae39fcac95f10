// The status and equipment screen (game mode 8, menu level 2).
#pragma once

namespace modmenuSTS {

void StatusScreenFrame();

}  // namespace modmenuSTS
