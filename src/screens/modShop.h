// The shop (game mode 9).
#pragma once

namespace modShop {

void ShopFrame();

}  // namespace modShop
