#include "events/stageNameWindow.h"

namespace stageNameWindow {

// STAND-IN: empty until its module is built.
void StageWindowFrame() {}

}  // namespace stageNameWindow
