// The shop (game mode 9).
#pragma once

namespace modShop {

void ShopFrame();

// Rebuilds the weapon table and raises the bonuses of well-stocked
// equipment; after the shop closes and after a saved game is loaded.
void ApplyStockWeaponBonus();

}  // namespace modShop
