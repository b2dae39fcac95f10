// The page window (game mode 7).
#pragma once

namespace stageNameWindow {

void StageWindowFrame();

}  // namespace stageNameWindow
