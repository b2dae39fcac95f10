// The shop (game mode 9).
#pragma once

#include <cstdint>

namespace modShop {

void ShopFrame();

// Opens the shop from a scene's question (game mode 9); the scene goes on
// when the shop closes.
void OpenShop();
// Until the shop is built, its openings are counted.
extern int32_t OpenShopCalls;

// Rebuilds the weapon table and raises the bonuses of well-stocked
// equipment; after the shop closes and after a saved game is loaded.
void ApplyStockWeaponBonus();

}  // namespace modShop
