#include "events/stageNameWindow.h"

namespace stageNameWindow {

void StageWindowFrame() {}

}  // namespace stageNameWindow
