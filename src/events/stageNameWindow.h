// The page window (game mode 7).
#pragma once

namespace stageNameWindow {

// Opens the page window on its first page.
void OpenStageWindow();
void StageWindowFrame();

}  // namespace stageNameWindow
