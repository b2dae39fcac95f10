// The settings screen (game mode 3).
#pragma once

namespace config {

void ConfigFrame();

}  // namespace config
