// The field: one frame of game mode 1 and the actor update in depth order.
#pragma once

namespace gameMain {

// One field frame (game mode 1, while the field is not frozen).
void FieldFrame();

}  // namespace gameMain
