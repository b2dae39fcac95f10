#include "screens/modShop.h"

namespace modShop {

void ShopFrame() {}

}  // namespace modShop
