#include "screens/modShop.h"

namespace modShop {

// STAND-IN: empty until its module is built.
void ShopFrame() {}

// STAND-IN (shop trading): nothing is rebuilt or raised yet.
void ApplyStockWeaponBonus() {}

}  // namespace modShop
