#include "events/stageNameWindow.h"

namespace stageNameWindow {

// STAND-IN (page window): opens nothing; the scene goes on.
void OpenStageWindow() {}

// STAND-IN: empty until its module is built.
void StageWindowFrame() {}

}  // namespace stageNameWindow
