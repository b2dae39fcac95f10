// The menu pages and the item-get pop-up.
//
// Not built yet: the pop-up draws nothing.
#pragma once

namespace modmenuTX {

// Draws the item-get pop-up while ItemPopupTimer runs.
void DrawItemGetPopup();

}  // namespace modmenuTX
